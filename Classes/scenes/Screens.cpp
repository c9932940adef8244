/*
 * Forwards each call to GameScene or MapScene, so callers can change screens through one header;
 * only goToMap acts on the director, while createLevel hands its scene back for the caller to
 * show.
 */
#include "layers/Screens.h"

#include "engine/core/Director.h"
#include "scenes/GameScene.h"
#include "scenes/MapScene.h"

namespace screens {

void goToMap() {
    engine::Director::getInstance()->replaceScene(MapScene::createScene());
}

int chooseLevelBackground() {
    return GameScene::chooseBackground();
}

std::vector<std::string> levelPictures(int background) {
    return GameScene::pictures(background);
}

std::string unplayableLevel(int mode, int levelInMode) {
    return GameScene::unplayable(mode, levelInMode);
}

engine::Scene* createLevel(int mode, int levelInMode, int chapter, int background) {
    return GameScene::createScene(mode, levelInMode, chapter, background);
}

}  // namespace screens

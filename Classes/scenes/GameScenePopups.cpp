// Where the game scene opens the popups over the level. Each is added at z 200; the level-end
// popups are scaled with the scene, the pause popup is not.
#include "board/BubbleClear.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "layers/FailureLayer.h"
#include "layers/PauseLayer.h"
#include "layers/SuccessLayer.h"
#include "scenes/GameScene.h"
#include "scenes/MapScene.h"

using namespace scene_layout;

namespace {

// A level whose end popup cannot be made would stand still with shooting off: it goes back
// to the map, as the popup's buttons would have. The success popup has recorded the win by then.
void leaveForTheMap() {
    if (engine::Scene* map = MapScene::createScene())
        engine::Director::getInstance()->replaceScene(map);
}

}  // namespace

engine::Node* GameScene::openSuccessPopup(int stars, int score) {
    SuccessLayer* popup = SuccessLayer::create(chapter, stars, score);
    if (!popup) {
        engine::log("GameScene: the success popup of chapter %d could not be made; back to the map", chapter);
        leaveForTheMap();
        return nullptr;
    }
    popup->setScale(uiScale);
    addChild(popup, kPopupZ);
    return popup;
}

engine::Node* GameScene::openFailurePopup() {
    FailureLayer* popup = FailureLayer::create(chapter);
    if (!popup) {
        engine::log("GameScene: the failure popup of chapter %d could not be made; back to the map", chapter);
        leaveForTheMap();
        return nullptr;
    }
    popup->setScale(uiScale);
    addChild(popup, kPopupZ);
    return popup;
}

engine::Node* GameScene::openPausePopup() {
    PauseLayer* popup = PauseLayer::create();
    if (!popup) {
        // Without its popup the level could never be resumed: it goes on at once.
        engine::log("GameScene: the pause popup could not be made; the level goes on");
        resumeAllActions();
        return nullptr;
    }
    addChild(popup, kPopupZ);
    popup->registerResumeCallbackFunc(this, &GameScene::resumeAllActions);
    return popup;
}

void GameScene::openOutOfBubblesOffer() {
    // The offer of five more bubbles is not in the game yet: the player is taken to decline
    // it, which loses the level as the offer's close button does.
    engine::log("GameScene: chapter %d is out of bubbles; the offer of more bubbles is not in the game yet",
                chapter);
    if (board)
        board->gameLose();
}

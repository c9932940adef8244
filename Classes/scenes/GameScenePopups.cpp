// Where the game scene opens the popups over the level. Each popup is added at z 200; the
// level-end popups are scaled with the scene. Until a popup is in the game its request is
// logged, so a level still ends cleanly.
#include "board/BubbleClear.h"
#include "engine/core/Log.h"
#include "scenes/GameScene.h"

using namespace scene_layout;

engine::Node* GameScene::openSuccessPopup(int stars, int score) {
    engine::log(
        "GameScene: chapter %d won with %d stars and %d points; the success popup is not in the game yet",
        chapter, stars, score);
    return nullptr;
}

engine::Node* GameScene::openFailurePopup() {
    engine::log("GameScene: chapter %d lost; the failure popup is not in the game yet", chapter);
    return nullptr;
}

engine::Node* GameScene::openPausePopup() {
    engine::log("GameScene: the pause popup is not in the game yet; the level resumes");
    resumeAllActions();
    return nullptr;
}

void GameScene::openOutOfBubblesOffer() {
    // The offer of five more bubbles is not in the game yet: the player is taken to decline
    // it, which loses the level as the offer's close button does.
    engine::log("GameScene: chapter %d is out of bubbles; the offer of more bubbles is not in the game yet",
                chapter);
    if (board)
        board->gameLose();
}

// Where the game scene opens the popups over the level. Each is added at z 200; the level-end
// popups and the out-of-bubbles offer are scaled with the scene, the pause popup is not.
#include "board/BubbleClear.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "layers/FailureLayer.h"
#include "layers/PauseLayer.h"
#include "layers/ShopLayer.h"
#include "layers/SuccessLayer.h"
#include "scenes/GameScene.h"
#include "scenes/MapScene.h"
#include "shooter/NoBubbleSlideTag.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"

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
    takeHeldTouchesAway();
    SuccessLayer* popup = SuccessLayer::create(chapter, stars, score);
    if (!popup) {
        engine::log("GameScene: the success popup of chapter %d could not be made; back to the map", chapter);
        leaveForTheMap();
        return nullptr;
    }
    popup->setScale(uiScale);
    addChild(popup, kPopupZ);
    keepOverlaysOnScreen();
    return popup;
}

engine::Node* GameScene::openFailurePopup() {
    takeHeldTouchesAway();
    FailureLayer* popup = FailureLayer::create(chapter);
    if (!popup) {
        engine::log("GameScene: the failure popup of chapter %d could not be made; back to the map", chapter);
        leaveForTheMap();
        return nullptr;
    }
    popup->showResult(scoreNumber ? scoreNumber->getNumber() : 0, taskManager);
    popup->setScale(uiScale);
    addChild(popup, kPopupZ);
    keepOverlaysOnScreen();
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
    keepOverlaysOnScreen();
    popup->registerResumeCallbackFunc(this, &GameScene::resumeAllActions);
    return popup;
}

void GameScene::openShopPopup(bool* openFlag, int z) {
    takeHeldTouchesAway();
    openShopOver(this, peasNumber, openFlag, z);
    keepOverlaysOnScreen();
}

void GameScene::openOutOfBubblesOffer() {
    takeHeldTouchesAway();
    NoBubbleSlideTag* offer = board && cat ? NoBubbleSlideTag::create(board, cat, peasNumber) : nullptr;
    if (!offer) {
        // Without its offer the level could never end: the player is taken to decline it.
        engine::log("GameScene: the offer of more bubbles could not be made; chapter %d is lost", chapter);
        offerReady = true;
        if (board)
            board->gameLose();
        return;
    }
    offer->setScale(uiScale);
    offer->setPtrSelf(&offerReady);
    offer->setPosition(visibleSize.width / 2, kOfferStartYShare * visibleSize.height);
    addChild(offer, kPopupZ);
    offer->runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(kOfferDropSeconds, {visibleSize.width / 2, visibleSize.height / 2})));
    AudioMgr::goodSound();
}

void GameScene::takeHeldTouchesAway() {
    // A finger held on the level as a popup opens over it acts no more: its end would use an
    // item or fire under the popup.
    engine::Director::getInstance()->getEventDispatcher()->cancelTouchesOf(this);
}

NoBubbleSlideTag* GameScene::getOffer() const {
    return dynamic_cast<NoBubbleSlideTag*>(getChildByName(NoBubbleSlideTag::kName));
}

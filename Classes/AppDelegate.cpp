#include "AppDelegate.h"

#include "bridge/PurchaseUtil.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "layers/StatusBarLayer.h"
#include "scenes/LoadingScene.h"
#include "utility/AudioMgr.h"

namespace {

constexpr double kFrameInterval = 1.0 / 60.0;
// The picture around the game where the window is wider or narrower than a phone or tablet.
constexpr const char* kSideArt = "map/bj3.jpg";

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    // The drawing surface is the host's, and the 800 × 1280 fixed-height fit is the director's
    // own rule, so what is left to choose here is the frame rate and the first scene.
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(kFrameInterval);
    // A window wider than a tablet or narrower than a phone shows the game in a column with
    // the title's sky around it.
    director->setSideArt(kSideArt);
    // Answers to purchases are heard from the first frame, also those asked before the game
    // last ended; a purchase that waited in an earlier start no longer holds the shop.
    PurchaseUtil::getInstance()->restart();
    engine::Scene* loading = LoadingScene::createScene();
    if (!loading) {
        engine::log("AppDelegate: the loading scene could not be made");
        return false;
    }
    director->runWithScene(loading);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioPlayer::get().pauseBackgroundMusic();
    // The claws go on coming back while the app is away; the bar on screen notes when it left.
    StatusBarLayer::enterBackground();
    // A phone may end a backgrounded app without warning: what is written must be on disk.
    engine::SettingsStore::get().flush();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    StatusBarLayer::enterForeground();
    // A tune the player switched off stays off.
    AudioMgr::resumeBgMusic();
}

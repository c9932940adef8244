/*
 * Sets an interval of 60 frames a second, then builds the demo scene and runs it. The launch
 * returns false if no scene can be made, before the director has anything to run.
 */
#include "DemoApplication.h"

#include "DemoScene.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"

bool DemoApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    engine::Scene* scene = DemoScene::createScene();
    if (!scene)
        return false;
    director->runWithScene(scene);
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioPlayer::get().pauseBackgroundMusic();
}

void DemoApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioPlayer::get().resumeBackgroundMusic();
}

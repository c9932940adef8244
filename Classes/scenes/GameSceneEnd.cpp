// The end of a level as the scene sees it: the win bonus and the success popup, the loss and
// the failure popup, the empty shooter, and pausing the whole level.
#include <algorithm>

#include "board/BubbleClear.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "scenes/GameScene.h"
#include "shooter/Cats.h"
#include "shooter/NoBubbleSlideTag.h"
#include "targets/TaskManager.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"

using namespace scene_layout;

// ---- win ---------------------------------------------------------------------------------

void GameScene::gameWin() {
    // A level ends once: a second report (a loss after the win, say) changes nothing.
    if (!shootingEnabled)
        return;
    shootingEnabled = false;
    // A win that comes while the offer of more bubbles is up (a creature freed late, a
    // bubble landing in a bucket) takes the offer away unchosen.
    if (NoBubbleSlideTag* offer = getOffer())
        offer->withdrawOffer();
    const int left = chapterFinished();
    scheduleOnce([this](float dt) { showSuccessLayer(dt); }, static_cast<float>(left) * kSecondsPerBubbleLeft,
                 "showSuccessLayer");
}

int GameScene::chapterFinished() {
    const FunnyNumber* counter = cat ? cat->getRemainderBubbleCount() : nullptr;
    const int left = counter ? std::max(counter->getNumber(), 0) : 0;
    scoreNumber->setNumberDuration(scoreNumber->getNumber() + kBonusPerBubble * left, kBonusCountFrames);
    if (left > 0)
        spurtBubbles();
    return left;
}

void GameScene::spurtBubble(engine::Sprite* bubble, float seconds) {
    // A bubble already on its way out is not sent again: moves stack, it would fly twice as far.
    if (!bubble || bubble->getActionByTag(kSpurtActionTag))
        return;
    bubble->setCascadeOpacityEnabled(true);
    engine::Action* spurt =
        engine::Sequence::create(engine::MoveTo::create(seconds, {bubble->getPositionX(), kSpurtHeight}),
                                 engine::FadeOut::create(kSpurtFadeSeconds));
    spurt->setTag(kSpurtActionTag);
    bubble->runAction(spurt);
}

void GameScene::spurtBubbles() {
    if (!cat || !board)
        return;
    spurtBubble(cat->getPreparedBubble(), kSpurtFirstSeconds);
    FunnyNumber* counter = cat->getRemainderBubbleCount();
    const int left = counter->getNumber() - 1;
    counter->setNumber(left);
    if (left > 0) {
        cat->createNewBubble(board->getColorVal());
        spurtBubble(cat->getPreparedBubble(), kSpurtNextSeconds);
        runAction(engine::Sequence::create(engine::DelayTime::create(kSpurtInterval),
                                           engine::CallFunc::create([this] { spurtBubbles(); })));
    }
    spurtBubble(cat->getReservedBubble(), kSpurtFirstSeconds);
    AudioMgr::energySound();
}

void GameScene::showSuccessLayer(float) {
    // Wait for the bubbles still falling, less the panel's target number, for at most 5 s.
    // A target without a counter subtracts nothing.
    const FunnyNumber* target = taskManager ? taskManager->getTarShow() : nullptr;
    const int falling = board ? *board->getFallNum() : 0;
    const int waitFor = std::min(falling - (target ? target->getNumber() : 0), kMaxFallWaitBubbles);
    const float delay = std::max(static_cast<float>(waitFor) * kSecondsPerFallingBubble, 0.0f);
    scheduleOnce([this](float dt) { popSuccessLayer(dt); }, delay, "popSuccessLayer");
}

void GameScene::popSuccessLayer(float) {
    const int score = scoreNumber->getNumber();
    const int stars = taskManager ? taskManager->getStars(score) : 1;
    openSuccessPopup(stars, score);
    engine::AudioPlayer::get().pauseBackgroundMusic();
    AudioMgr::winSound();
}

// ---- loss and the empty shooter ------------------------------------------------------------

void GameScene::gameLose() {
    if (!shootingEnabled)
        return;
    shootingEnabled = false;
    scheduleOnce([this](float dt) { popFailureLayer(dt); }, kFailureDelay, "popFailureLayer");
}

void GameScene::popFailureLayer(float) {
    openFailurePopup();
    AudioMgr::failSound();
    engine::AudioPlayer::get().pauseBackgroundMusic();
}

void GameScene::popNoBubbleSlide() {
    if (!offerReady || !shootingEnabled)
        return;
    offerReady = false;
    openOutOfBubblesOffer();
}

// ---- pause -------------------------------------------------------------------------------

void GameScene::pauseChildrenActions(engine::Node* node) {
    node->pause();
    for (engine::Node* child : node->getChildren())
        pauseChildrenActions(child);
}

void GameScene::resumeChildrenActions(engine::Node* node) {
    node->resume();
    for (engine::Node* child : node->getChildren())
        resumeChildrenActions(child);
}

void GameScene::pauseAllActions() {
    pauseChildrenActions(this);
    // Added after the pause, the popup runs while everything under it stands still.
    openPausePopup();
}

void GameScene::resumeAllActions() {
    resumeChildrenActions(this);
}

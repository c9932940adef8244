// The game scene's clock: the start of play, the launch and flight of a shot, and the rest
// of the per-frame step (physics, skill charge, peas display, aiming line).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "board/BubbleClear.h"
#include "board/CellCode.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/core/Director.h"
#include "scenes/GameScene.h"
#include "shooter/Cats.h"
#include "shooter/ShooterConstants.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"
#include "utility/Rewards.h"
#include "utility/SkillButton.h"

using namespace scene_layout;

// ---- the start of play ---------------------------------------------------------------

void GameScene::catMove(float) {
    const engine::Vec2 rise{0, kBucketLayerDropShare * visibleSize.height};
    if (cat)
        cat->runAction(engine::MoveTo::create(kCatMoveSeconds, launchPoint));
    bucketBackLayer->runAction(engine::MoveBy::create(kCatMoveSeconds, rise));
    bucketFrontLayer->runAction(engine::MoveBy::create(kCatMoveSeconds, rise));
    scheduleOnce([this](float dt) { catReady(dt); }, kCatReadyDelay, "catReady");
}

void GameScene::catReady(float) {
    if (!cat || !board)
        return;
    // Two draws in a fixed order: the first colour is the one shot first.
    const char first = board->getColorVal();
    const char second = board->getColorVal();
    const float delay = cat->catReady(first, second, board->getTotalBubbles());
    scheduleOnce([this](float dt) { setGameStartStatus(dt); }, delay, "setGameStartStatus");
}

void GameScene::setGameStartStatus(float) {
    gameStarted = true;
    showFirstTimeHints();
}

// ---- the launch ------------------------------------------------------------------------

engine::Sprite* GameScene::createShotSprite(char code) const {
    if (code < CellCode::kEmpty) {
        // A cat's skill flies as its animation on an empty sprite.
        engine::Sprite* shot = engine::Sprite::create();
        // The pink cat's skill code flies as the same ball that waits in its paws.
        const char* name = code == CellCode::kPinkSkill ? kPurpleSkillAnimation : kPinkSkillAnimation;
        if (engine::Armature* animation = engine::Armature::create(name)) {
            animation->getAnimation()->playWithIndex(0);
            shot->addChild(animation);
        }
        return shot;
    }
    engine::Sprite* shot =
        engine::Sprite::createWithSpriteFrameNameOrEmpty(CellCode::frameName(code));  // it still flies
    shot->setAnchorPoint(BubbleClear::kBubbleAnchor);
    if (code != CellCode::kBombItem) {
        if (engine::Sprite* shine = engine::Sprite::createWithSpriteFrameName(kShotShine)) {
            shine->setAnchorPoint(BubbleClear::kBubbleAnchor);
            const engine::Size size = shot->getContentSize();
            shine->setPosition(size.width / 2, size.height / 2);
            shot->addChild(shine, kShotShineZ);
        }
    }
    return shot;
}

void GameScene::shootBubble(engine::Touch*) {
    if (!cat || !board)
        return;
    const char code = cat->shootBubble(board->getColorVal());
    if (code == 0)
        return;
    flyingBubble = createShotSprite(code);
    flyingBubble->setScale(boardScale);
    flyingBubble->setTag(code);
    flyingBubble->setPosition(launchPoint);
    addChild(flyingBubble, kFlyingBubbleZ);

    flightPace = cat->getPaceRatio();
    const engine::Vec2 direction = aimDirection(cat->getAimingDirection());
    flightDirX = direction.x;
    flightDirY = direction.y;
    cat->playShootSound();
}

// ---- the per-frame step ----------------------------------------------------------------

void GameScene::update(float dt) {
    const auto physicsStart = std::chrono::steady_clock::now();
    zone->step(dt);  // the bodies that landed during the step are destroyed with it
    const std::chrono::duration<double> physics = std::chrono::steady_clock::now() - physicsStart;
    engine::Director::getInstance()->addPhysicsTime(physics.count());

    flyShot(dt);
    chargeSkill();
    keepPeasPanelClearOfFalls();
    keepShooterColoursOnBoard();
    // The balance as the profile holds it; a count already on its way there (the offer's
    // purchase counts its price off) is left to finish.
    const int peas = Rewards::getPeas();
    if (peas != peasNumber->getNumber())
        peasNumber->setNumber(peas);
    if (aimVisible)
        updateAimingLine();
}

void GameScene::keepShooterColoursOnBoard() {
    const bool over = board && board->getRoundOver();
    if (over && !roundWasOver && cat) {
        // A round just ended: a colour the shot cleared away may still wait in the shooter.
        const std::string colours = board->coloursOnBoard();
        if (!colours.empty()) {
            cat->refreshWaitingColours(
                [&colours](char code) { return colours.find(code) != std::string::npos; },
                [this] { return board->getColorVal(); });
        }
    }
    roundWasOver = over;
}

void GameScene::keepPeasPanelClearOfFalls() {
    const bool falling = zone && zone->hasBubblesFalling();
    if (!peasPanel || falling == peasPanelAway)
        return;
    peasPanelAway = falling;
    peasPanel->stopActionByTag(kPeasPanelFadeTag);
    engine::Action* fade = engine::FadeTo::create(kPeasPanelFadeSeconds, falling ? 0 : 255);
    fade->setTag(kPeasPanelFadeTag);
    peasPanel->runAction(fade);
}

ShotPath GameScene::getShotPath() const {
    return ShotPath({leftEdge + shotRadius, rightEdge - shotRadius}, shotRadius);
}

void GameScene::flyShot(float dt) {
    lastFlightSteps = 0;
    lastLongestStep = 0;
    if (!flyingBubble)
        return;
    // At 60 frames a second and pace 1.0 the shot flies 55 units a frame, in sub-steps short
    // enough that it can never pass through a bubble between two tests.
    FlyingShot shot{flyingBubble->getPosition(), {flightDirX, flightDirY}};
    getShotPath().fly(shot, flightDistance(flightPace, dt), [this](FlyingShot& at, float length) {
        ++lastFlightSteps;
        lastLongestStep = std::max(lastLongestStep, length);
        flightDirX = at.direction.x;
        flightDirY = at.direction.y;
        if (bubbleTouched(at.position))
            return true;
        at.direction = {flightDirX, flightDirY};
        if (cat && at.position.y < cat->getPositionY()) {
            dropLooseShot(at.position);
            return true;
        }
        return false;
    });
}

bool GameScene::bubbleTouched(engine::Vec2 position) {
    flyingBubble->setPosition(position);
    const engine::Vec2 worldPoint = convertToWorldSpace(position);
    if (!board || !board->touchedBubble(worldPoint, flightDirX, flightDirY, false))
        return false;

    const auto code = static_cast<char>(flyingBubble->getTag());
    engine::Sprite* shot = flyingBubble;
    flyingBubble = nullptr;
    shot->setSpriteFrame(kHitFlash);
    shot->setScale(kHitFlashScale);
    shot->runAction(engine::Sequence::create(engine::FadeOut::create(kHitFlashFadeSeconds),
                                             engine::RemoveSelf::create()));
    board->dockBubble(worldPoint, code, flightPace);
    return true;
}

void GameScene::dropLooseShot(engine::Vec2 position) {
    const auto code = static_cast<char>(flyingBubble->getTag());
    flyingBubble->removeFromParent();
    flyingBubble = nullptr;
    if (!board)
        return;
    // The board counts what it drops; a loose shot is one more bubble on its way to a bucket,
    // and the landing counts it down like any other.
    if (board->initBubbles(code, convertToWorldSpace(position)))
        ++*board->getFallNum();
    // No docking follows: the board checks what the shot's passing broke, and notices when
    // the last bubble has gone.
    board->shotFellBack(cat && cat->getRemainderCount() <= 0);
}

// ---- the skill charge ------------------------------------------------------------------

void GameScene::chargeSkill() {
    // The bonus of a won level scores too, but the skill can no longer be used then.
    if (!gameStarted || !shootingEnabled || !cat || !skillButton)
        return;
    const int score = scoreNumber->getNumber();
    if (score <= lastScore)
        return;
    const bool wasReady = skillButton->getPercentage() > kChargeReady;
    const float charge = std::min(
        skillButton->getPercentage() + static_cast<float>(score - lastScore) / kPointsPerCharge, kFullCharge);
    skillButton->setPercentageDuration(charge, 1);
    lastScore = score;
    glowSkillButton(charge);
    // The skill has just become ready: a chime tells the player without a look at the button.
    if (!wasReady && charge > kChargeReady)
        AudioMgr::energyfulSound();
}

void GameScene::glowSkillButton(float charge) {
    skillButton->removeChildByTag(kSkillGlowTag);
    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName(kSkillGlow);
    if (!glow)
        return;
    const engine::Size size = skillButton->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    skillButton->addChild(glow, kSkillGlowZ, kSkillGlowTag);
    if (charge > kChargeReady) {
        glow->setScale(kReadyGlowScale);
        glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeOut::create(kReadyGlowFadeSeconds), engine::FadeIn::create(kReadyGlowFadeSeconds))));
    } else {
        glow->setScale(kGainGlowScale);
        glow->setOpacity(0);
        glow->runAction(engine::Sequence::create(engine::FadeIn::create(kGainGlowFadeInSeconds),
                                                 engine::FadeOut::create(kGainGlowFadeOutSeconds),
                                                 engine::RemoveSelf::create()));
    }
}

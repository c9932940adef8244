// The aiming line: 32 dots that crawl outward along the aiming direction, fold off the side
// walls and stop at the first bubble they touch.
#include <algorithm>
#include <array>
#include <cmath>

#include "board/BubbleClear.h"
#include "board/CellCode.h"
#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Random.h"
#include "scenes/GameScene.h"
#include "shooter/Cats.h"
#include "utility/AimingPoint.h"

using namespace scene_layout;

void GameScene::initAimingLine() {
    aimLength = kAimLength * uiScale;
    aimVisible = false;
    aimColour = kStartAimColour;
    for (std::size_t i = 0; i < aimDots.size(); ++i) {
        AimingPoint* dot = AimingPoint::createWithSpriteFrameName(CellCode::frameName(aimColour));
        if (!dot)
            dot = AimingPoint::create();  // the picture is missing (logged); the line still works
        dot->setDistance(kAimDotSpacing * static_cast<float>(i));
        // Unseen until the line is first shown, so nothing stands at the scene's corner.
        dot->setOpacity(0);
        addChild(dot, kAimDotZ);
        aimDots[i] = dot;
    }
}

void GameScene::setAimDotsColour(char code) {
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(CellCode::frameName(code));
    if (!frame)
        return;
    for (AimingPoint* dot : aimDots)
        dot->setSpriteFrame(frame);
}

void GameScene::showAimingLine() {
    if (!cat || !cat->getShowAimingFlag())
        return;
    char code = cat->getPreparedBubbleColor();
    if (aimColour != code) {
        // Items and skills have no colour of their own; the line shows a random one.
        if (!CellCode::isColour(code))
            code =
                static_cast<char>(CellCode::kFirstColour + engine::Random::nextInt(CellCode::kColourCount));
        aimColour = code;
        setAimDotsColour(code);
    }
    for (AimingPoint* dot : aimDots) {
        dot->stopAllActions();
        dot->runAction(engine::FadeIn::create(kAimFadeInSeconds));
    }
    aimVisible = true;
}

void GameScene::hideAimingLine() {
    if (!aimVisible)
        return;
    for (AimingPoint* dot : aimDots) {
        dot->stopAllActions();
        dot->runAction(engine::FadeOut::create(kAimFadeOutSeconds));
    }
    aimVisible = false;
}

void GameScene::updateAimingLine() {
    if (!cat || !board)
        return;
    float limit = aimLength;
    // The dots crawl outward and wrap; then one walk along the shot's path places them all,
    // nearest first.
    std::array<AimingPoint*, kAimDotCount> nearestFirst = aimDots;
    for (AimingPoint* dot : aimDots) {
        const float distance = dot->getDistance() + kAimDotCrawl;
        dot->setDistance(distance >= kAimPathLength ? 0 : distance);
    }
    std::stable_sort(
        nearestFirst.begin(), nearestFirst.end(),
        [](const AimingPoint* a, const AimingPoint* b) { return a->getDistance() < b->getDistance(); });
    // The shot's own path, tested at every sub-step as the flight will be: against the board as
    // it will stand when the shot gets there, turned back at the top edge as the shot would be.
    const ShotPath path = getShotPath();
    const float unitsPerSecond = flightDistance(cat->getPaceRatio(), 1);
    FlyingShot shot{convertToNodeSpace(cat->getPreparedBubbleWorldVec()),
                    aimDirection(cat->getAimingDirection())};
    float walked = 0;
    bool stopped = false;
    auto meets = [&](FlyingShot& at, float length) {
        walked += length;
        if (stopped)
            return false;
        const engine::Vec2 inWorld = convertToWorldSpace(at.position);
        const engine::Vec2 onBoard = board->worldToBoardIn(walked / unitsPerSecond).apply(inWorld);
        float vx = at.direction.x;
        float vy = at.direction.y;
        if (board->touchesAt(inWorld, onBoard, vx, vy)) {
            stopped = true;
            limit = std::min(limit, walked);
        }
        at.direction = {vx, vy};
        return false;
    };
    for (AimingPoint* dot : nearestFirst) {
        const float distance = dot->getDistance();
        path.fly(shot, std::max(distance - walked, 0.0f), meets);
        dot->setPosition(shot.position);
    }
    for (AimingPoint* dot : aimDots) {
        const float distance = dot->getDistance();
        dot->setScale(std::max(kAimDotScale - distance * kAimDotShrink, kAimDotMinScale));
        dot->setVisible(distance < limit);
    }
}

// Bombs: the first docking next to a bomb lights its fuse, the second sets it off, and its
// six neighbours pop with 50 points each.
#include "board/BubbleClear.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "utility/AudioMgr.h"

float BubbleClear::lightBomb(int row, int col) {
    cellCode[row][col] = CellCode::kLitBomb;
    if (engine::Sprite* bomb = cellSprite[row][col]) {
        bomb->setSpriteFrame(CellCode::frameName(CellCode::kLitBomb));
        if (engine::ParticleSystem* fuse = engine::ParticleSystem::create(SpecialRules::kFuseParticles)) {
            const engine::Size size = bomb->getContentSize();
            fuse->setScale(SpecialRules::kFuseScale);
            fuse->setPosition(size.width * SpecialRules::kFuseAt.x, size.height * SpecialRules::kFuseAt.y);
            bomb->addChild(fuse, SpecialRules::kFuseZOrder);
        }
    }
    AudioMgr::mistSound();
    return 0;
}

// The blast pops what a clear pops. What stands fast (the large monsters, the spider, the spin
// centre) stays, and a bubble holding something breaks instead, so its fish is caught or its
// rabbit freed rather than lost with the glass.
float BubbleClear::bombBubbleTransform(int row, int col) {
    for (CellIndex next : BoardGeometry::neighbours(row, col)) {
        if (!isInGrid(next.row, next.col) || !isBreakableBubble(next.row, next.col))
            continue;
        const CellTraits& traits = traitsAt(next.row, next.col);
        if (traits.hollow() || traits.counts != TargetCount::Nothing) {
            addCarrierNode(cellPosition[next.row][next.col], cellIndex(next.row, next.col),
                           SpecialRules::kBombSeconds,
                           [this](engine::Node* carrier) { delayToBreakBubble(carrier); });
        } else {
            createClearAction(next.row, next.col, SpecialRules::kBombSeconds, SpecialRules::kBombPoints);
        }
    }
    const engine::Vec2 centre = cellPosition[row][col];
    if (engine::Sprite* bomb = cellSprite[row][col])
        bomb->removeFromParent();
    vacateCell(row, col);
    playBoardAnimation(SpecialRules::kExplosionAnimation, centre, SpecialRules::kExplosionZOrder,
                       SpecialRules::kExplosionSeconds);
    createShowScore(centre, SpecialRules::kBombPoints);
    AudioMgr::playBubblebombSound();
    return SpecialRules::kBombSeconds;
}

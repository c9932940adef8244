// Bombs: the first docking next to a bomb lights its fuse, the second sets it off, and its
// six neighbours pop with 50 points each.
#include "board/CellCode.h"
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "board/specials/SpecialRules.h"
#include "engine/core/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "utility/AudioMgr.h"

namespace {

float lightBomb(SpecialBoard& board, int row, int col) {
    board.setCode(row, col, CellCode::kLitBomb);
    if (engine::Sprite* bomb = board.nodeAt(row, col)) {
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
float bombBubbleTransform(SpecialBoard& board, int row, int col) {
    for (CellIndex next : BoardGeometry::neighbours(row, col)) {
        if (!board.isInGrid(next.row, next.col) || !board.isBreakable(next.row, next.col))
            continue;
        const CellTraits& traits = board.traitsAt(next.row, next.col);
        if (traits.hollow() || traits.counts != TargetCount::Nothing) {
            board.addCarrier(board.positionOf(next.row, next.col), board.cellIndex(next.row, next.col),
                             SpecialRules::kBombSeconds,
                             [board](engine::Node* carrier) mutable { board.breakCarried(carrier); });
        } else {
            board.pop(next.row, next.col, SpecialRules::kBombSeconds, SpecialRules::kBombPoints);
        }
    }
    const engine::Vec2 centre = board.positionOf(row, col);
    if (engine::Sprite* bomb = board.nodeAt(row, col))
        bomb->removeFromParent();
    board.vacate(row, col);
    board.playAnimation(SpecialRules::kExplosionAnimation, centre, SpecialRules::kExplosionZOrder,
                        SpecialRules::kExplosionSeconds);
    board.showScore(centre, SpecialRules::kBombPoints);
    AudioMgr::playBubblebombSound();
    return SpecialRules::kBombSeconds;
}

}  // namespace

namespace specials {

const SpecialEffects bomb{.touched = lightBomb};
const SpecialEffects litBomb{.touched = bombBubbleTransform};

}  // namespace specials

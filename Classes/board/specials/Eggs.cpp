// Eggs: a docking next to an egg hatches it, and its cell and every empty cell around it fill
// with bubbles of the shot's colour.
#include "board/CellCode.h"
#include "board/specials/GrowIn.h"
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "utility/AudioMgr.h"

namespace {

// One hatched bubble of the shot's colour in an empty cell inside the grid.
void createNewBubbleByEgg(SpecialBoard& board, int row, int col) {
    const char shot = board.lastShotCode();
    if (!board.isInGrid(row, col) || board.codeAt(row, col) != CellCode::kEmpty || !CellCode::isColour(shot))
        return;
    board.placeBubble(row, col, shot);
    engine::Sprite* hatched = board.nodeAt(row, col);
    if (!hatched)
        return;
    growIn(hatched, SpecialRules::kHatchStartScale,
           engine::Sequence::create(engine::DelayTime::create(SpecialRules::kHatchWaitSeconds),
                                    engine::ScaleTo::create(SpecialRules::kHatchGrowSeconds, 1)));
}

float eggBubbleTransform(SpecialBoard& board, int row, int col) {
    const engine::Vec2 centre = board.positionOf(row, col);
    if (engine::Sprite* flash = engine::Sprite::createWithSpriteFrameName(SpecialRules::kEggFlashFrame)) {
        flash->setPosition(centre);
        flash->setScale(SpecialRules::kEggFlashStartScale);
        board.addChild(flash, SpecialRules::kEggFlashZOrder);
        flash->runAction(engine::Sequence::create(
            engine::ScaleTo::create(SpecialRules::kEggFlashGrowSeconds, 1),
            engine::Spawn::create(
                engine::ScaleTo::create(SpecialRules::kEggFlashFadeSeconds, SpecialRules::kEggFlashEndScale),
                engine::FadeOut::create(SpecialRules::kEggFlashFadeSeconds)),
            engine::RemoveSelf::create()));
    }
    if (engine::Sprite* shell = board.nodeAt(row, col)) {
        shell->setLocalZOrder(SpecialRules::kShellZOrder);
        shell->runAction(engine::Sequence::create(
            engine::ScaleTo::create(SpecialRules::kEggSeconds, SpecialRules::kShellScale),
            engine::RemoveSelf::create()));
    }
    board.vacate(row, col);

    createNewBubbleByEgg(board, row, col);
    // The neighbours come above and beside first, then the two below.
    const auto around = BoardGeometry::neighbours(row, col);
    constexpr std::size_t kFirstBelow = 4;
    for (std::size_t i = 0; i < kFirstBelow; ++i)
        createNewBubbleByEgg(board, around[i].row, around[i].col);
    // The cells below an egg in the lowest row become part of the board.
    board.keepRowInUse(row + 1);
    for (std::size_t i = kFirstBelow; i < around.size(); ++i)
        createNewBubbleByEgg(board, around[i].row, around[i].col);
    AudioMgr::playEggSound();
    return SpecialRules::kEggSeconds;
}

}  // namespace

namespace specials {

const SpecialEffects egg{.touched = eggBubbleTransform};

}  // namespace specials

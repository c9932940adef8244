// Eggs: a docking next to an egg hatches it, and its cell and every empty cell around it fill
// with bubbles of the shot's colour.
#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "board/specials/GrowIn.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "utility/AudioMgr.h"

float BubbleClear::eggBubbleTransform(int row, int col) {
    const engine::Vec2 centre = cellPosition[row][col];
    if (engine::Sprite* flash = engine::Sprite::createWithSpriteFrameName(SpecialRules::kEggFlashFrame)) {
        flash->setPosition(centre);
        flash->setScale(SpecialRules::kEggFlashStartScale);
        addChild(flash, SpecialRules::kEggFlashZOrder);
        flash->runAction(engine::Sequence::create(
            engine::ScaleTo::create(SpecialRules::kEggFlashGrowSeconds, 1),
            engine::Spawn::create(
                engine::ScaleTo::create(SpecialRules::kEggFlashFadeSeconds, SpecialRules::kEggFlashEndScale),
                engine::FadeOut::create(SpecialRules::kEggFlashFadeSeconds)),
            engine::RemoveSelf::create()));
    }
    if (engine::Sprite* shell = cellSprite[row][col]) {
        shell->setLocalZOrder(SpecialRules::kShellZOrder);
        shell->runAction(engine::Sequence::create(
            engine::ScaleTo::create(SpecialRules::kEggSeconds, SpecialRules::kShellScale),
            engine::RemoveSelf::create()));
    }
    vacateCell(row, col);

    createNewBubbleByEgg(row, col);
    // The neighbours come above and beside first, then the two below.
    const auto around = BoardGeometry::neighbours(row, col);
    constexpr std::size_t kFirstBelow = 4;
    for (std::size_t i = 0; i < kFirstBelow; ++i)
        createNewBubbleByEgg(around[i].row, around[i].col);
    // The cells below an egg in the lowest row become part of the board.
    if (row + 1 >= rowCount && rowCount < kMaxRows)
        rowCount = row + 2;
    for (std::size_t i = kFirstBelow; i < around.size(); ++i)
        createNewBubbleByEgg(around[i].row, around[i].col);
    AudioMgr::playEggSound();
    return SpecialRules::kEggSeconds;
}

void BubbleClear::createNewBubbleByEgg(int row, int col) {
    if (!isInGrid(row, col) || cellCode[row][col] != CellCode::kEmpty || !CellCode::isColour(lastShotCode))
        return;
    initBubbles(row, col, lastShotCode);
    engine::Sprite* hatched = cellSprite[row][col];
    if (!hatched)
        return;
    growIn(hatched, SpecialRules::kHatchStartScale,
           engine::Sequence::create(engine::DelayTime::create(SpecialRules::kHatchWaitSeconds),
                                    engine::ScaleTo::create(SpecialRules::kHatchGrowSeconds, 1)));
}

// What hollow bubbles hold under their glass: peas, clocks and fish, set free when the bubble
// breaks; and the fish that swim into the top row of a collect-fish level.
#include <algorithm>

#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "board/specials/GrowIn.h"
#include "engine/actions/Actions.h"

void BubbleClear::releaseContent(int row, int col) {
    engine::Sprite* node = getCellSprite(row, col);
    if (!node)
        return;
    node->removeChildByTag(kOverlayTag);
    node->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(BoardRules::kCollectSeconds, BoardRules::kCollectScale),
                              engine::FadeOut::create(BoardRules::kCollectSeconds)),
        engine::RemoveSelf::create()));
}

void BubbleClear::gotPeas(int row, int col) {
    releaseContent(row, col);
}

void BubbleClear::gotClock(int row, int col) {
    releaseContent(row, col);
}

void BubbleClear::gotFish(int row, int col) {
    const char code = getCellCode(row, col);
    releaseContent(row, col);
    if (countForTarget(code))
        gameWin();
}

void BubbleClear::replaceByFish(engine::Node* node) {
    const int row = node->getTag() / columnCount;
    const int col = node->getTag() % columnCount;
    if (!refillsTopRowWithFish() || getCellCode(row, col) != CellCode::kEmpty ||
        (row == dockRow && col == dockCol))
        return;
    initBubbles(row, col, CellCode::kFish);
    engine::Sprite* fish = cellSprite[row][col];
    if (!fish)
        return;
    // The board may have been emptied: the new fish's row is in use again, so shots meet it.
    rowCount = std::max(rowCount, row + 1);
    growIn(fish, BoardRules::kFishStartScale, engine::ScaleTo::create(BoardRules::kFishGrowSeconds, 1));
}

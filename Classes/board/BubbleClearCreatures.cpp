// The creatures and collectibles of the board: the rabbit freed from its bubble, the large
// monsters cut loose, the peas, clocks and fish of broken hollow bubbles, the fish that refill
// the top row, and what each reports to the level target.
#include <algorithm>
#include <vector>

#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "scenes/TaskManager.h"
#include "utility/AudioMgr.h"

void BubbleClear::winAfterBoardFalls(float seconds) {
    // A timer node, so the board comes down after the step that met the target has finished
    // with its cells.
    engine::Node* timer = engine::Node::create();
    addChild(timer);
    timer->runAction(engine::Sequence::create(
        engine::CallFunc::create([this] { fallAllBubble(); }), engine::DelayTime::create(seconds),
        engine::CallFunc::create([this] { gameWin(); }), engine::RemoveSelf::create()));
}

void BubbleClear::gotMonster1(int row, int col) {
    engine::Sprite* node = getCellSprite(row, col);
    if (!node)
        return;
    node->removeChildByTag(BoardRules::kCreatureFrameTag);
    if (gameTask && gameTask->getAnimal(BoardRules::kRabbitAnimal))
        winAfterBoardFalls(BoardRules::kRabbitWinSeconds);
    node->setLocalZOrder(BoardRules::kFreedRabbitZOrder);
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(BoardRules::kFreedRabbitSeconds, BoardRules::kFreedRabbitScale),
        engine::RemoveSelf::create()));
    AudioMgr::animalSound();
}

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
    releaseContent(row, col);
    if (gameTask && gameTask->getFish())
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
    fish->setScale(BoardRules::kFishStartScale);
    fish->runAction(engine::ScaleTo::create(BoardRules::kFishGrowSeconds, 1))
        ->setTag(BoardRules::kGrowInActionTag);
}

// ---- large monsters ------------------------------------------------------------------------

void BubbleClear::dropMonster(int row, int col, int kind) {
    monsterTargetMet = false;
    engine::Sprite* node = getCellSprite(row, col);
    if (!node)
        return;
    switch (kind) {
        case BoardRules::kTriangleKind:
            dropMonster3(row, col);
            monsterTargetMet = gameTask && gameTask->getAnimal(BoardRules::kTriangleAnimal);
            break;
        case BoardRules::kRhombusKind:
            dropMonster4(row, col);
            monsterTargetMet = gameTask && gameTask->getAnimal(BoardRules::kRhombusAnimal);
            break;
        case BoardRules::kHexagonKind:
            dropMonster7(row, col);
            monsterTargetMet = gameTask && gameTask->getMonster();
            break;
        default:
            engine::log("BubbleClear: no large monster of kind %d to drop at (%d, %d)", kind, row, col);
            return;
    }
    // The node stays in this cell: it is the one that falls.
    cellSprite[row][col] = node;
    cellCode[row][col] = CellCode::kEmpty;
    if (monsterTargetMet)
        winAfterBoardFalls(0);
}

void BubbleClear::dropMonster3(int row, int col) {
    engine::Sprite* node = getCellSprite(row, col);
    for (CellIndex next : BoardGeometry::neighbours(row, col))
        clearMonsterStatus(next.row, next.col, node);
}

void BubbleClear::dropMonster4(int row, int col) {
    engine::Sprite* node = getCellSprite(row, col);
    clearMonsterStatus(row - 2, col, node);
    clearMonsterStatus(row + 2, col, node);
    dropMonster3(row, col);
}

// The hexagon is followed from cell to cell through its node, so all seven cells are freed
// from whichever cell it is cut loose: cells left holding a fallen monster would drop and
// count it again.
void BubbleClear::dropMonster7(int row, int col) {
    engine::Sprite* node = getCellSprite(row, col);
    if (!node)
        return;
    std::vector<CellIndex> reached = {{row, col}};
    while (!reached.empty()) {
        const CellIndex cell = reached.back();
        reached.pop_back();
        for (CellIndex next : BoardGeometry::neighbours(cell.row, cell.col)) {
            if (getCellSprite(next.row, next.col) != node)
                continue;
            clearMonsterStatus(next.row, next.col, node);
            reached.push_back(next);
        }
    }
}

void BubbleClear::clearMonsterStatus(int row, int col, engine::Node* node) {
    if (!node || !isInGrid(row, col) || cellSprite[row][col] != node)
        return;
    cellSprite[row][col] = nullptr;
    cellCode[row][col] = CellCode::kEmpty;
}

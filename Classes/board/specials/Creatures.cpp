// The creatures of the board: the rabbit caught in a bubble, freed when it breaks, and the
// large monsters over three, four or seven cells, which leave only when cut loose, whole.
// Each reports to the level target; the last one it needs brings the board down and wins.
#include <algorithm>
#include <vector>

#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "board/CellTraits.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "utility/AudioMgr.h"

namespace {

constexpr int kTriangleFrame = 120;
constexpr int kRhombusFrame = 121;
constexpr int kHexagonFrame = 122;
constexpr float kTriangleCentreDrop = 42.147804f;
constexpr engine::Vec2 kTriangleAnchor{0.5f, 0.4226485f};

}  // namespace

// ---- building ------------------------------------------------------------------------------

void BubbleClear::addCreatureAnimation(engine::Node* node, const char* name, int zOrder) {
    engine::Armature* animation = engine::Armature::create(name);
    if (!animation)
        return;  // the engine logged the missing animation; the creature shows its frame alone
    node->addChild(animation, zOrder, BoardRules::kCreatureAnimationTag);
    animation->getAnimation()->playWithIndex(0);  // the idle movement, which loops
}

// The rabbit sits under the glass that a passing shot breaks.
void BubbleClear::initMonster1(int row, int col, char code) {
    engine::Sprite* node = addCellNode(row, col, code);
    addCreatureAnimation(node, BoardRules::kRabbitAnimation, 0);
    if (engine::Sprite* glass = engine::Sprite::createWithSpriteFrameName(CellCode::frameName(kGlassFrame))) {
        glass->setAnchorPoint(kBubbleAnchor);
        node->addChild(glass, kGlassZOrder, BoardRules::kCreatureFrameTag);
    }
}

bool BubbleClear::cellsAreFree(const std::vector<CellIndex>& cells) const {
    return std::all_of(cells.begin(), cells.end(), [this](CellIndex cell) {
        return getCellCode(cell.row, cell.col) == CellCode::kEmpty;
    });
}

void BubbleClear::placeLargeMonster(int row, int col, char code, const std::vector<CellIndex>& cells,
                                    engine::Vec2 position, int frameValue, const char* animation) {
    if (!cellsAreFree(cells)) {
        initEmptyBubble(row, col);
        return;
    }
    engine::Sprite* node = engine::Sprite::create();
    node->setPosition(position);
    node->setTag(row * columnCount + col);
    addChild(node);
    // The hexagon's figure lies over its frame; the smaller monsters' frames lie over theirs.
    const bool frameOnTop = code != CellCode::kMonster7;
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(CellCode::frameName(frameValue))) {
        if (code == CellCode::kMonster3)
            frame->setAnchorPoint(kTriangleAnchor);
        node->addChild(frame, frameOnTop ? kGlassZOrder : 0, BoardRules::kCreatureFrameTag);
    }
    addCreatureAnimation(node, animation, frameOnTop ? 0 : kGlassZOrder);
    for (CellIndex cell : cells) {
        cellCode[cell.row][cell.col] = code;
        cellSprite[cell.row][cell.col] = node;
        // A monster in the level's last rows reaches below them: its cells are rows in use,
        // which shots, shakes and searches reach.
        rowCount = std::max(rowCount, cell.row + 1);
    }
}

void BubbleClear::initMonster3(int row, int col, char code) {
    const std::vector<CellIndex> cells =
        BoardGeometry::largeCreatureCells(CellTraits::kTriangleKind, row, col);
    const engine::Vec2 position = getCellPosition(row, col) - engine::Vec2{0, kTriangleCentreDrop};
    placeLargeMonster(row, col, code, cells, position, kTriangleFrame, BoardRules::kTriangleAnimation);
}

void BubbleClear::initMonster4(int row, int col, char code) {
    const int odd = row % 2;
    const std::vector<CellIndex> cells =
        BoardGeometry::largeCreatureCells(CellTraits::kRhombusKind, row, col);
    const engine::Vec2 position =
        (getCellPosition(row + 1, col + odd - 1) + getCellPosition(row + 1, col + odd)) * 0.5f;
    placeLargeMonster(row, col, code, cells, position, kRhombusFrame, BoardRules::kRhombusAnimation);
}

void BubbleClear::initMonster7(int row, int col, char code) {
    const int odd = row % 2;
    const std::vector<CellIndex> cells =
        BoardGeometry::largeCreatureCells(CellTraits::kHexagonKind, row, col);
    placeLargeMonster(row, col, code, cells, getCellPosition(row + 1, col + odd), kHexagonFrame,
                      BoardRules::kHexagonAnimation);
}

// ---- set free ------------------------------------------------------------------------------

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
    if (countForTarget(cellCode[row][col]))
        winAfterBoardFalls(BoardRules::kRabbitWinSeconds);
    node->setLocalZOrder(BoardRules::kFreedRabbitZOrder);
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(BoardRules::kFreedRabbitSeconds, BoardRules::kFreedRabbitScale),
        engine::RemoveSelf::create()));
    AudioMgr::animalSound();
}

void BubbleClear::dropMonster(int row, int col, int kind) {
    monsterTargetMet = false;
    engine::Sprite* node = getCellSprite(row, col);
    if (!node)
        return;
    const char code = cellCode[row][col];
    switch (kind) {
        case CellTraits::kTriangleKind:
            dropMonster3(row, col);
            break;
        case CellTraits::kRhombusKind:
            dropMonster4(row, col);
            break;
        case CellTraits::kHexagonKind:
            dropMonster7(row, col);
            break;
        default:
            engine::log("BubbleClear: no large monster of kind %d to drop at (%d, %d)", kind, row, col);
            return;
    }
    monsterTargetMet = countForTarget(code);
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
    vacateCell(row, col);
}

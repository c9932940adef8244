// The creatures of the board: the rabbit caught in a bubble, freed when it breaks, and the
// large monsters over three, four or seven cells, which leave only when cut loose, whole.
// Each reports to the level target; the last one it needs brings the board down and wins.
#include <algorithm>
#include <vector>

#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "board/CellTraits.h"
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "targets/CreatureAnimations.h"
#include "utility/AudioMgr.h"

namespace {

constexpr float kTriangleCentreDrop = 42.147804f;
constexpr engine::Vec2 kTriangleAnchor{0.5f, 0.4226485f};

// ---- building ------------------------------------------------------------------------------

// A creature's skeletal animation under `node`, playing its idle movement, which loops.
void addCreatureAnimation(engine::Node* node, const char* name, int zOrder) {
    engine::Armature* animation = engine::Armature::create(name);
    if (!animation)
        return;  // the engine logged the missing animation; the creature shows its frame alone
    node->addChild(animation, zOrder, BoardRules::kCreatureAnimationTag);
    animation->getAnimation()->playWithIndex(0);
}

// The rabbit sits under the glass that a passing shot breaks.
void initMonster1(SpecialBoard& board, int row, int col, char code) {
    engine::Sprite* node = board.addNode(row, col, code);
    addCreatureAnimation(node, creature_animations::kRabbit, 0);
    if (engine::Sprite* glass =
            engine::Sprite::createWithSpriteFrameName(CellCode::frameName(BubbleClear::kGlassFrame))) {
        glass->setAnchorPoint(BubbleClear::kBubbleAnchor);
        node->addChild(glass, BubbleClear::kGlassZOrder, BoardRules::kCreatureFrameTag);
    }
}

bool cellsAreFree(const SpecialBoard& board, const std::vector<CellIndex>& cells) {
    return std::all_of(cells.begin(), cells.end(), [&board](CellIndex cell) {
        return board.codeAt(cell.row, cell.col) == CellCode::kEmpty;
    });
}

// The monster's node over its cells, with its frame (the picture of its code) and animation,
// or an empty bubble at the top cell when it does not fit.
void placeLargeMonster(SpecialBoard& board, int row, int col, char code, const std::vector<CellIndex>& cells,
                       engine::Vec2 position, const char* animation) {
    if (!cellsAreFree(board, cells)) {
        board.placeEmptyBubble(row, col);
        return;
    }
    engine::Sprite* node = engine::Sprite::create();
    node->setPosition(position);
    node->setTag(board.cellIndex(row, col));
    board.addChild(node, 0);
    // The hexagon's figure lies over its frame; the smaller monsters' frames lie over theirs.
    const bool frameOnTop = code != CellCode::kMonster7;
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(CellCode::frameName(code))) {
        if (code == CellCode::kMonster3)
            frame->setAnchorPoint(kTriangleAnchor);
        node->addChild(frame, frameOnTop ? BubbleClear::kGlassZOrder : 0, BoardRules::kCreatureFrameTag);
    }
    addCreatureAnimation(node, animation, frameOnTop ? 0 : BubbleClear::kGlassZOrder);
    for (CellIndex cell : cells) {
        board.setCell(cell.row, cell.col, code, node);
        // A monster in the level's last rows reaches below them: its cells are rows in use,
        // which shots, shakes and searches reach.
        board.keepRowInUse(cell.row);
    }
}

void initMonster3(SpecialBoard& board, int row, int col, char code) {
    const std::vector<CellIndex> cells =
        BoardGeometry::largeCreatureCells(CellTraits::kTriangleKind, row, col);
    const engine::Vec2 position = board.positionOf(row, col) - engine::Vec2{0, kTriangleCentreDrop};
    placeLargeMonster(board, row, col, code, cells, position, creature_animations::kTriangle);
}

void initMonster4(SpecialBoard& board, int row, int col, char code) {
    const int odd = row % 2;
    const std::vector<CellIndex> cells =
        BoardGeometry::largeCreatureCells(CellTraits::kRhombusKind, row, col);
    const engine::Vec2 position =
        (board.positionOf(row + 1, col + odd - 1) + board.positionOf(row + 1, col + odd)) * 0.5f;
    placeLargeMonster(board, row, col, code, cells, position, creature_animations::kRhombus);
}

void initMonster7(SpecialBoard& board, int row, int col, char code) {
    const int odd = row % 2;
    const std::vector<CellIndex> cells =
        BoardGeometry::largeCreatureCells(CellTraits::kHexagonKind, row, col);
    placeLargeMonster(board, row, col, code, cells, board.positionOf(row + 1, col + odd),
                      creature_animations::kHexagon);
}

// ---- set free ------------------------------------------------------------------------------

// A timer node, so the board comes down after the step that met the target has finished with
// its cells; the level is won `seconds` later.
void winAfterBoardFalls(SpecialBoard& board, float seconds) {
    engine::Node* timer = engine::Node::create();
    board.addChild(timer, 0);
    timer->runAction(engine::Sequence::create(
        engine::CallFunc::create([board]() mutable { board.fallAll(); }), engine::DelayTime::create(seconds),
        engine::CallFunc::create([board]() mutable { board.win(); }), engine::RemoveSelf::create()));
}

void gotMonster1(SpecialBoard& board, int row, int col) {
    engine::Sprite* node = board.nodeAt(row, col);
    if (!node)
        return;
    node->removeChildByTag(BoardRules::kCreatureFrameTag);
    if (board.countForTarget(board.codeAt(row, col)))
        winAfterBoardFalls(board, BoardRules::kRabbitWinSeconds);
    node->setLocalZOrder(BoardRules::kFreedRabbitZOrder);
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(BoardRules::kFreedRabbitSeconds, BoardRules::kFreedRabbitScale),
        engine::RemoveSelf::create()));
    AudioMgr::animalSound();
}

// Empties a cell inside the grid whose node is `node`.
void clearMonsterStatus(SpecialBoard& board, int row, int col, engine::Node* node) {
    if (!node || !board.isInGrid(row, col) || board.nodeAt(row, col) != node)
        return;
    board.vacate(row, col);
}

// Frees the cells of the triangle monster around (row, col).
void dropMonster3(SpecialBoard& board, int row, int col) {
    engine::Sprite* node = board.nodeAt(row, col);
    for (CellIndex next : BoardGeometry::neighbours(row, col))
        clearMonsterStatus(board, next.row, next.col, node);
}

// Frees the cells of the rhombus monster around (row, col).
void dropMonster4(SpecialBoard& board, int row, int col) {
    engine::Sprite* node = board.nodeAt(row, col);
    clearMonsterStatus(board, row - 2, col, node);
    clearMonsterStatus(board, row + 2, col, node);
    dropMonster3(board, row, col);
}

// The hexagon is followed from cell to cell through its node, so all seven cells are freed
// from whichever cell it is cut loose: cells left holding a fallen monster would drop and
// count it again.
void dropMonster7(SpecialBoard& board, int row, int col) {
    engine::Sprite* node = board.nodeAt(row, col);
    if (!node)
        return;
    std::vector<CellIndex> reached = {{row, col}};
    while (!reached.empty()) {
        const CellIndex cell = reached.back();
        reached.pop_back();
        for (CellIndex next : BoardGeometry::neighbours(cell.row, cell.col)) {
            if (board.nodeAt(next.row, next.col) != node)
                continue;
            clearMonsterStatus(board, next.row, next.col, node);
            reached.push_back(next);
        }
    }
}

// Cuts a large monster of `kind` loose and counts it: frees its cells, keeping its node in
// (row, col); the last one a target needs brings the board down and wins.
void dropMonster(SpecialBoard& board, int row, int col, int kind) {
    engine::Sprite* node = board.nodeAt(row, col);
    if (!node)
        return;
    const char code = board.codeAt(row, col);
    switch (kind) {
        case CellTraits::kTriangleKind:
            dropMonster3(board, row, col);
            break;
        case CellTraits::kRhombusKind:
            dropMonster4(board, row, col);
            break;
        case CellTraits::kHexagonKind:
            dropMonster7(board, row, col);
            break;
        default:
            engine::log("BubbleClear: no large monster of kind %d to drop at (%d, %d)", kind, row, col);
            return;
    }
    const bool monsterTargetMet = board.countForTarget(code);
    // The node stays in this cell: it is the one that falls.
    board.setCell(row, col, CellCode::kEmpty, node);
    if (monsterTargetMet)
        winAfterBoardFalls(board, 0);
}

// The fall of a cut-loose monster's node: the figure plays its fall, grows and fades.
void fallMonster(engine::Node* node) {
    if (engine::Node* figure = node->getChildByTag(BoardRules::kCreatureAnimationTag)) {
        if (auto* animation = dynamic_cast<engine::Armature*>(figure))
            animation->getAnimation()->playWithIndex(BoardRules::kCreatureFallMovement);
        figure->runAction(engine::Sequence::create(
            engine::ScaleTo::create(BoardRules::kCreatureGrowSeconds, BoardRules::kCreatureGrowScale),
            engine::FadeOut::create(BoardRules::kCreatureFadeSeconds)));
    }
    if (engine::Node* frame = node->getChildByTag(BoardRules::kCreatureFrameTag))
        frame->runAction(engine::FadeOut::create(BoardRules::kCreatureFrameFadeSeconds));
    AudioMgr::animalSound();
    node->runAction(engine::Sequence::create(engine::DelayTime::create(BoardRules::kCreatureRemoveSeconds),
                                             engine::RemoveSelf::create()));
}

// A large monster found cut off leaves from this cell, its node tagged with its kind, and
// falls `delay` later; no cell keeps its node.
void cutLooseWhole(SpecialBoard& board, int row, int col, float delay) {
    const int kind = board.traitsAt(row, col).creatureKind;
    engine::Sprite* node = board.nodeAt(row, col);
    dropMonster(board, row, col, kind);
    if (node) {
        node->setTag(kind);
        node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                 engine::CallFuncN::create(fallMonster)));
    }
    board.setCell(row, col, board.codeAt(row, col), nullptr);
}

}  // namespace

namespace specials {

const SpecialEffects rabbit{.build = initMonster1, .released = gotMonster1};
const SpecialEffects triangle{.build = initMonster3, .cutLoose = cutLooseWhole};
const SpecialEffects rhombus{.build = initMonster4, .cutLoose = cutLooseWhole};
const SpecialEffects hexagon{.build = initMonster7, .cutLoose = cutLooseWhole};

}  // namespace specials

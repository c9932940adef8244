// Wood gears: after every shot each gear still hanging turns the ring of cells around it one
// place clockwise, carrying bubbles and empty places alike.
#include <algorithm>
#include <array>
#include <vector>

#include "board/BubbleClear.h"
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "utility/AudioMgr.h"

namespace {

// The ring clockwise from the upper left, as places in the neighbour order: upper-left,
// upper-right, right, lower-right, lower-left, left.
constexpr std::array<int, BoardGeometry::kNeighbourCount> kClockwise = {0, 1, 3, 5, 4, 2};

// Moves one cell's content (`sprite` may be none) into (row, col) as part of a gear's turn.
void bubbleRotate(SpecialBoard& board, engine::Sprite* sprite, char code, int row, int col, float seconds) {
    board.setCell(row, col, code, sprite);
    if (!CellCode::isVacant(code))
        board.keepRowInUse(row);
    if (!sprite)
        return;
    engine::FiniteTimeAction* move = engine::MoveTo::create(2 * seconds, board.positionOf(row, col));
    engine::FiniteTimeAction* dip = engine::Sequence::create(
        engine::ScaleTo::create(seconds, SpecialRules::kRingDipScale), engine::ScaleTo::create(seconds, 1));
    if (CellTraits::of(code).keepsUpright) {
        sprite->runAction(engine::Spawn::create(move, dip));
        return;
    }
    sprite->runAction(engine::Spawn::create(
        move, dip, engine::RotateBy::create(2 * seconds, SpecialRules::kGearTurnDegrees)));
    // Its shine or glass turns back, so it stays upright.
    if (engine::Node* overlay = sprite->getChildByTag(BubbleClear::kOverlayTag))
        overlay->runAction(engine::RotateBy::create(2 * seconds, -SpecialRules::kGearTurnDegrees));
}

// Turns the ring of six cells around a wood gear one place clockwise in 2 × `seconds`. At the
// board's edge the ring is the cells it has, turned the same way. A ring holding what never
// moves (a large monster, the spider, the spin centre) jams the gear.
void woodGearRotate(SpecialBoard& board, int row, int col, float seconds) {
    const auto around = BoardGeometry::neighbours(row, col);
    std::vector<CellIndex> ring;
    for (int place : kClockwise) {
        const CellIndex cell = around[static_cast<std::size_t>(place)];
        if (board.codeAt(cell.row, cell.col) != CellCode::kOutsideBoard)
            ring.push_back(cell);
    }
    const bool jammed = std::any_of(ring.begin(), ring.end(), [&board](CellIndex cell) {
        return !board.isBreakable(cell.row, cell.col);
    });
    if (jammed || ring.size() < 2)
        return;
    std::vector<char> codes;
    std::vector<engine::Sprite*> sprites;
    for (CellIndex cell : ring) {
        codes.push_back(board.codeAt(cell.row, cell.col));
        sprites.push_back(board.nodeAt(cell.row, cell.col));
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const CellIndex to = ring[(i + 1) % ring.size()];
        bubbleRotate(board, sprites[i], codes[i], to.row, to.col, seconds);
    }
    if (engine::Sprite* gear = board.nodeAt(row, col))
        gear->runAction(engine::RotateBy::create(2 * seconds, SpecialRules::kGearTurnDegrees));
    AudioMgr::playWoodgearSound();
}

// After a docking shot every gear still hanging turns.
void turnAfterShot(SpecialBoard& board, int row, int col) {
    woodGearRotate(board, row, col, SpecialRules::kGearTurnSeconds);
}

}  // namespace

namespace specials {

const SpecialEffects woodGear{.afterShot = turnAfterShot};

}  // namespace specials

// Wood gears: after every shot each gear still hanging turns the ring of cells around it one
// place clockwise, carrying bubbles and empty places alike.
#include <algorithm>
#include <array>
#include <vector>

#include "board/BubbleClear.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "utility/AudioMgr.h"

namespace {

// The ring clockwise from the upper left, as places in the neighbour order: upper-left,
// upper-right, right, lower-right, lower-left, left.
constexpr std::array<int, BoardGeometry::kNeighbourCount> kClockwise = {0, 1, 3, 5, 4, 2};

}  // namespace

// At the board's edge the ring is the cells it has, turned the same way. A ring holding what
// never moves (a large monster, the spider, the spin centre) jams the gear.
void BubbleClear::woodGearRotate(int row, int col, float seconds) {
    const auto around = BoardGeometry::neighbours(row, col);
    std::vector<CellIndex> ring;
    for (int place : kClockwise) {
        const CellIndex cell = around[static_cast<std::size_t>(place)];
        if (getCellCode(cell.row, cell.col) != CellCode::kOutsideBoard)
            ring.push_back(cell);
    }
    const bool jammed = std::any_of(
        ring.begin(), ring.end(), [this](CellIndex cell) { return !isBreakableBubble(cell.row, cell.col); });
    if (jammed || ring.size() < 2)
        return;
    std::vector<char> codes;
    std::vector<engine::Sprite*> sprites;
    for (CellIndex cell : ring) {
        codes.push_back(cellCode[cell.row][cell.col]);
        sprites.push_back(cellSprite[cell.row][cell.col]);
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const CellIndex to = ring[(i + 1) % ring.size()];
        bubbleRotate(sprites[i], codes[i], to.row, to.col, seconds);
    }
    if (engine::Sprite* gear = cellSprite[row][col])
        gear->runAction(engine::RotateBy::create(2 * seconds, SpecialRules::kGearTurnDegrees));
    AudioMgr::playWoodgearSound();
}

void BubbleClear::bubbleRotate(engine::Sprite* sprite, char code, int row, int col, float seconds) {
    cellCode[row][col] = code;
    cellSprite[row][col] = sprite;
    if (!CellCode::isVacant(code))
        rowCount = std::max(rowCount, row + 1);
    if (!sprite)
        return;
    engine::FiniteTimeAction* move = engine::MoveTo::create(2 * seconds, cellPosition[row][col]);
    engine::FiniteTimeAction* dip = engine::Sequence::create(
        engine::ScaleTo::create(seconds, SpecialRules::kRingDipScale), engine::ScaleTo::create(seconds, 1));
    if (CellTraits::of(code).keepsUpright) {
        sprite->runAction(engine::Spawn::create(move, dip));
        return;
    }
    sprite->runAction(engine::Spawn::create(
        move, dip, engine::RotateBy::create(2 * seconds, SpecialRules::kGearTurnDegrees)));
    // Its shine or glass turns back, so it stays upright.
    if (engine::Node* overlay = sprite->getChildByTag(kOverlayTag))
        overlay->runAction(engine::RotateBy::create(2 * seconds, -SpecialRules::kGearTurnDegrees));
}

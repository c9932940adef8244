/*
 * Foretells a shot in two steps: trace flies the bubble through the moving board to its first
 * touch, then settle works out, on a copy of the cells, where it docks, what pops and what falls.
 * Only the second step depends on the colour. value turns a settled forecast into points, reading
 * codes from the board itself, which still stands as it did before the shot. The support list
 * value keeps between calls is the one thing a planner changes in itself, so a planner belongs to
 * one standing of the board.
 */
#include "tools/levelbot/ShotPlanner.h"

#include <algorithm>
#include <cmath>

#include "board/BoardRules.h"
#include "board/BoardSearch.h"
#include "board/CellCode.h"
#include "board/CellTraits.h"
#include "board/HexagonBoard.h"
#include "scenes/GameScene.h"
#include "shooter/Cats.h"
#include "targets/TaskManager.h"

std::optional<ShotPlanner::Forecast> ShotPlanner::forecast(float degrees, char colour) const {
    std::optional<Forecast> shot = trace(degrees);
    if (shot)
        settle(*shot, colour);
    return shot;
}

std::optional<ShotPlanner::Forecast> ShotPlanner::trace(float degrees) const {
    const BubbleClear* board = game->getBoard();
    const engine::Vec2 launch = game->getLaunchPoint();
    const float top = game->getVisibleSize().height;
    // Frame by frame, as the flight goes, so the path meets the board where the shot will.
    const float perFrame = scene_layout::flightDistance(game->getCat()->getPaceRatio(), kFrameSeconds);
    const ShotPath path = game->getShotPath();
    FlyingShot shot{launch, scene_layout::aimDirection(degrees)};
    Forecast result;
    result.degrees = degrees;
    bool touched = false;
    engine::AffineTransform toBoard;
    auto arrived = [&](FlyingShot& at, float) {
        const engine::Vec2 world = game->convertToWorldSpace(at.position);
        const engine::Vec2 onBoard = toBoard.apply(world);
        notePassed(onBoard, result.passed);
        float vx = at.direction.x;
        float vy = at.direction.y;
        if (board->touchesAt(world, onBoard, vx, vy)) {
            result.contact = world;
            result.contactOnBoard = onBoard;
            touched = true;
            return true;
        }
        at.direction = {vx, vy};
        // Off the top of the screen, or back down past the shooter: it touches nothing.
        return at.position.y >= top || at.position.y < launch.y;
    };
    // Counting starts at 1 because the shot has already moved one step when it is first tested.
    // With leadFrames 6, frame 30 meets the board as it stands (6 + 30) / 60 = 0.6 seconds from
    // now.
    for (int frame = 1; frame <= kLongestFlightFrames; ++frame) {
        // The board as it will stand in this frame of the flight.
        toBoard = board->worldToBoardIn(static_cast<float>(leadFrames + frame) * kFrameSeconds);
        if (path.fly(shot, perFrame, arrived))
            break;
    }
    if (!touched)
        return std::nullopt;
    return result;
}

// A shot at 150 degrees that pops 3 bubbles and drops 2, none of them targets or supports, earns 3
// × 10 + 2 × 8 = 46, less 60 / 30 = 2 for the slant: 44. The cast drops the fraction, so aims less
// than 30 degrees off straight up lose nothing.
int ShotPlanner::value(const Forecast& shot) const {
    const BubbleClear* board = game->getBoard();
    int points = 0;
    for (CellIndex cell : shot.passed)
        points += targetCounts(board->getCellCode(cell.row, cell.col)) ? kTargetValue : 1;
    std::vector<const engine::Node*> monsters;  // a large monster counts once, not per cell
    for (CellIndex cell : shot.cutOff) {
        const char code = board->getCellCode(cell.row, cell.col);
        const engine::Node* node = board->getCellSprite(cell.row, cell.col);
        const bool large = CellTraits::of(code).cutOff == CutOffFate::FallsWhole;
        // The cells of one large monster share a sprite node, so a node seen before means its
        // points are already given.
        if (large && std::find(monsters.begin(), monsters.end(), node) != monsters.end())
            continue;
        if (large)
            monsters.push_back(node);
        points += targetCounts(code) ? kTargetValue : kPerCutOffBubble;
    }
    if (!cachedSupports)
        cachedSupports = creatureSupports();
    const std::vector<CellIndex>& supports = *cachedSupports;
    auto supportsRemoved = [&](const std::vector<CellIndex>& cells) {
        int removed = 0;
        for (CellIndex cell : cells)
            removed += std::find(supports.begin(), supports.end(), cell) != supports.end() ? 1 : 0;
        return removed;
    };
    points += kPerSupportRemoved * (supportsRemoved(shot.cleared) + supportsRemoved(shot.cutOff));
    if (!shot.cleared.empty()) {
        points += kPerPoppedBubble * static_cast<int>(shot.cleared.size());
        if (collectsFish()) {
            for (CellIndex cell : shot.cleared)
                points += cell.row == 0 ? kPerOpenedTopCell : 0;
        }
    } else {
        // Two neighbours of its colour give 2 × 4 = 8, but beside a creature the sum falls to 8 -
        // 60 = -52.
        points += kPerFutureNeighbour * shot.sameColourNeighbours;
        // A shot that stays beside a creature holds it up all the more.
        if (shot.dockCell && besideCreature(*shot.dockCell))
            points -= kPerSupportRemoved;
    }
    if (shot.freesAnchor)
        points += kTargetValue;
    // Straight-up shots are the tie-break: they land where the player can see.
    return points - static_cast<int>(std::abs(shot.degrees - 90) / 30);
}

// settleOn adds to the neighbour count and fills the popped group only when one pops, so without
// these resets a second colour on the same path would keep results of the first.
void ShotPlanner::settle(Forecast& shot, char colour) const {
    shot.dockCell.reset();
    shot.cleared.clear();
    shot.cutOff.clear();
    shot.sameColourNeighbours = 0;
    settleOn(shot, colour);
}

bool ShotPlanner::targetCounts(char code) const {
    const TaskManager* task = game->getTaskManager();
    return task && CellTraits::of(code).countedBy(task->getTaskType(), task->getAnimalKind());
}

std::vector<CellIndex> ShotPlanner::creatureSupports() const {
    const BubbleClear* board = game->getBoard();
    std::vector<CellIndex> supports;
    for (int row = board->getRowOffset(); row < board->getRowCount(); ++row) {
        for (int col = 0; col < board->getColumnCount(); ++col) {
            const char code = board->getCellCode(row, col);
            // In a fish level each filled top cell is a support, fish aside. A cell may enter the
            // list twice this way, which changes no score because value only asks whether a cell
            // is in it.
            if (collectsFish() && row == 0 && !CellCode::isVacant(code) && code != CellCode::kFish)
                supports.push_back({row, col});
            if (!targetCounts(code) && !isAnchor(code))
                continue;
            for (CellIndex next : BoardGeometry::neighbours(row, col)) {
                const char held = board->getCellCode(next.row, next.col);
                if (!CellCode::isVacant(held) && !targetCounts(held) &&
                    std::find(supports.begin(), supports.end(), next) == supports.end())
                    supports.push_back(next);
            }
        }
    }
    return supports;
}

bool ShotPlanner::besideCreature(CellIndex cell) const {
    const BubbleClear* board = game->getBoard();
    for (CellIndex next : BoardGeometry::neighbours(cell.row, cell.col)) {
        const char code = board->getCellCode(next.row, next.col);
        if (targetCounts(code) || isAnchor(code))
            return true;
    }
    return false;
}

bool ShotPlanner::isAnchor(char code) const {
    const auto* hexagon = dynamic_cast<const HexagonBoard*>(game->getBoard());
    return hexagon && code == hexagon->anchorCode();
}

bool ShotPlanner::collectsFish() const {
    const TaskManager* task = game->getTaskManager();
    return task && task->getTaskType() == TaskType::GetFish;
}

void ShotPlanner::notePassed(engine::Vec2 point, std::vector<CellIndex>& passed) const {
    // The board keeps its bubbles while the path is traced, so points a frame apart may report the
    // same one again; a repeat would earn its points twice in value.
    for (CellIndex cell : BoardSearch::contact(game->getBoard()->getGrid(), point).broken) {
        if (std::find(passed.begin(), passed.end(), cell) == passed.end())
            passed.push_back(cell);
    }
}

void ShotPlanner::settleOn(Forecast& shot, char colour) const {
    const BubbleClear* board = game->getBoard();
    // The board as the shot would leave it, in a copy the searches read: what it breaks on
    // its way is gone, then it takes its cell, then its group pops.
    BoardGrid grid = board->getGrid();
    // The grid points at the board's own cells. Without the copy and the new pointer, the searches
    // below would read the live board and miss the changes written to `codes`.
    BoardGrid::Cells codes = *grid.codes;
    grid.codes = &codes;
    for (CellIndex cell : shot.passed)
        codes[cell.row][cell.col] = CellCode::kEmpty;

    shot.dockCell = board->chooseDock(grid, shot.contactOnBoard).cell;
    if (!shot.dockCell)
        return;
    const CellIndex dock = *shot.dockCell;
    codes[dock.row][dock.col] = colour;
    // A dock below the last row has to come inside the searched range: with 7 rows and a dock in
    // row 7, rowCount becomes 8; a dock in row 4 leaves it at 7.
    grid.rowCount = std::max(grid.rowCount, dock.row + 1);
    for (CellIndex next : BoardGeometry::neighbours(dock.row, dock.col)) {
        if (grid.inSearch(next.row, next.col) && grid.at(next) == colour)
            ++shot.sameColourNeighbours;
    }

    BoardGrid::Cells marks{};
    // The popped cells are emptied before the search for what hangs, or bubbles held only by the
    // group would still seem attached. This search and the next are both read back by
    // kMarkInGroup, so each needs an array of its own.
    if (BoardSearch::markGroup(grid, dock, colour, marks) >= BoardRules::kMatchThreshold) {
        shot.cleared = BoardSearch::cellsMarked(grid, marks, BoardRules::kMarkInGroup);
        for (CellIndex cell : shot.cleared)
            codes[cell.row][cell.col] = CellCode::kEmpty;
    }

    BoardGrid::Cells hangs{};
    for (CellIndex anchor : board->connectionAnchors(grid))
        BoardSearch::markConnected(grid, anchor, hangs);
    shot.cutOff = BoardSearch::cutOff(grid, hangs);
    if (const auto* hexagon = dynamic_cast<const HexagonBoard*>(board)) {
        const std::vector<CellIndex> hanging =
            BoardSearch::cellsMarked(grid, hangs, BoardRules::kMarkInGroup);
        // True when each cell still hanging carries the anchor's code; one other bubble left makes
        // it false.
        shot.freesAnchor = std::none_of(hanging.begin(), hanging.end(), [&](CellIndex cell) {
            return grid.at(cell) != hexagon->anchorCode();
        });
    }
}

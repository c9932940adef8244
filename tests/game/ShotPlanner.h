#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BubbleClear.h"
#include "board/CellCode.h"
#include "scenes/GameScene.h"
#include "scenes/TaskManager.h"

/// Foresees what a shot in one direction would do on the board as it stands, and weighs it
/// against the level's target, the way a player reads the board before shooting. It follows
/// the shot's path (folding off the walls like the aiming line) to where the board reports a
/// touch, notes the fragile bubbles it passes on the way, the free cell it would settle in,
/// the group of its colour that would pop and what would then hang from nothing.
///
/// It only reads the board (the collision test it asks is the aiming line's, which changes
/// nothing) and knows no test framework, so bots and benchmarks can use it too.
class ShotPlanner {
public:
    /// What one shot would do.
    struct Forecast {
        float degrees = 0;
        engine::Vec2 contact;               ///< where the board reports the touch (world)
        std::optional<CellIndex> dockCell;  ///< the free cell it settles in
        std::vector<CellIndex> passed;      ///< fragile bubbles it breaks on its way
        std::vector<CellIndex> cleared;     ///< the group that pops, the shot's cell included
        std::vector<CellIndex> cutOff;      ///< what then hangs from nothing
        int sameColourNeighbours = 0;       ///< bubbles of its colour beside the cell it takes
    };

    /// Points a forecast earns for each creature or fish the target counts.
    static constexpr int kTargetValue = 1000;
    /// Points for each bubble of a popping group, each bubble cut off, and each top-row cell a
    /// pop opens in a collect-fish level (a fish swims into it).
    static constexpr int kPerPoppedBubble = 10;
    static constexpr int kPerCutOffBubble = 8;
    static constexpr int kPerOpenedTopCell = 300;
    /// Points for each bubble of its colour a shot that pops nothing settles beside.
    static constexpr int kPerFutureNeighbour = 4;
    /// Points for each bubble popped or dropped that holds up a creature the target counts:
    /// digging a creature free takes several shots.
    static constexpr int kPerSupportRemoved = 60;

    explicit ShotPlanner(GameScene* game) : game(game) {}

    /// The forecast of a shot of `colour` at `degrees`, or nothing when it would touch nothing.
    std::optional<Forecast> forecast(float degrees, char colour) const {
        std::optional<Forecast> shot = trace(degrees);
        if (shot)
            settle(*shot, colour);
        return shot;
    }

    /// The path of a shot at `degrees`, whatever its colour: where it touches and what it
    /// breaks on the way; nothing when it would touch nothing.
    std::optional<Forecast> trace(float degrees) const {
        BubbleClear* board = game->getBoard();
        const float radians = degrees * 3.14159265f / 180;
        float dx = std::cos(radians);
        float dy = std::sin(radians);
        engine::Vec2 p = game->getLaunchPoint();
        const float radius = game->getShotRadius();
        const float lo = game->getLeftEdge() + radius;
        const float hi = game->getRightEdge() - radius;
        const float stepLength = radius * 0.4f;
        const float top = game->getVisibleSize().height;
        Forecast result;
        result.degrees = degrees;
        while (p.y < top && p.y >= game->getLaunchPoint().y) {
            p = p + engine::Vec2{dx, dy} * stepLength;
            if (p.x < lo) {
                p.x = lo + (lo - p.x);
                dx = -dx;
            } else if (p.x > hi) {
                p.x = hi - (p.x - hi);
                dx = -dx;
            }
            float vx = dx;
            float vy = dy;
            const engine::Vec2 world = game->convertToWorldSpace(p);
            notePassed(board->convertToNodeSpace(world), result.passed);
            if (board->touchedBubble(world, vx, vy, true)) {
                result.contact = world;
                return result;
            }
        }
        return std::nullopt;
    }

    /// How much a forecast helps the level along: creatures and fish the target counts first,
    /// then popping and dropping bubbles, then building groups for later shots.
    int value(const Forecast& shot) const {
        const BubbleClear* board = game->getBoard();
        int points = 0;
        for (CellIndex cell : shot.passed)
            points += targetCounts(board->getCellCode(cell.row, cell.col)) ? kTargetValue : 1;
        std::vector<const engine::Node*> monsters;  // a large monster counts once, not per cell
        for (CellIndex cell : shot.cutOff) {
            const char code = board->getCellCode(cell.row, cell.col);
            const engine::Node* node = board->getCellSprite(cell.row, cell.col);
            const bool large =
                code == CellCode::kMonster3 || code == CellCode::kMonster4 || code == CellCode::kMonster7;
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
            points += kPerFutureNeighbour * shot.sameColourNeighbours;
            // A shot that stays beside a creature holds it up all the more.
            if (shot.dockCell && besideCreature(*shot.dockCell))
                points -= kPerSupportRemoved;
        }
        // Straight-up shots are the tie-break: they land where the player can see.
        return points - static_cast<int>(std::abs(shot.degrees - 90) / 30);
    }

    /// Works out, for a traced path, where a shot of `colour` settles, what pops and what is
    /// then cut off.
    void settle(Forecast& shot, char colour) const {
        shot.dockCell.reset();
        shot.cleared.clear();
        shot.cutOff.clear();
        shot.sameColourNeighbours = 0;
        settleOn(shot, colour);
    }

private:
    /// True when the level's target counts a creature or fish of this code.
    bool targetCounts(char code) const {
        const TaskManager* task = game->getTaskManager();
        if (!task)
            return false;
        const int animal = task->getAnimalKind();
        switch (task->getTaskType()) {
            case TaskType::SaveAnimal:
                if (code == CellCode::kMonster1)
                    return animal == 1 || animal == 4;
                if (code == CellCode::kMonster4)
                    return animal == 2 || animal == 4;
                if (code == CellCode::kMonster3)
                    return animal == 3 || animal == 4;
                return false;
            case TaskType::BeatMonster:
                return code == CellCode::kMonster7;
            case TaskType::GetFish:
                return code == CellCode::kFish;
            default:
                return false;
        }
    }

    /// The bubbles beside the creatures the target counts (for a collect-fish level, the top
    /// row, where fish swim in): what holds them up.
    std::vector<CellIndex> creatureSupports() const {
        const BubbleClear* board = game->getBoard();
        std::vector<CellIndex> supports;
        for (int row = board->getRowOffset(); row < board->getRowCount(); ++row) {
            for (int col = 0; col < board->getColumnCount(); ++col) {
                const char code = board->getCellCode(row, col);
                if (collectsFish() && row == 0 && !CellCode::isVacant(code) && code != CellCode::kFish)
                    supports.push_back({row, col});
                if (!targetCounts(code))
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

    /// True when a cell touches a creature the target counts.
    bool besideCreature(CellIndex cell) const {
        const BubbleClear* board = game->getBoard();
        for (CellIndex next : BoardGeometry::neighbours(cell.row, cell.col)) {
            if (targetCounts(board->getCellCode(next.row, next.col)))
                return true;
        }
        return false;
    }

    bool collectsFish() const {
        const TaskManager* task = game->getTaskManager();
        return task && task->getTaskType() == TaskType::GetFish;
    }

    /// Adds the fragile bubbles within breaking reach of a board point, once each.
    void notePassed(engine::Vec2 point, std::vector<CellIndex>& passed) const {
        const BubbleClear* board = game->getBoard();
        const float reach = 2.4f * board->getBubbleRadius();
        const float pitch = BoardGeometry::rowPitch(board->getBubbleRadius());
        const int nearRow = static_cast<int>((board->getCellPosition(0, 0).y - point.y) / pitch);
        const int first = std::max(board->getRowOffset(), nearRow - 2);
        const int last = std::min(board->getRowCount(), nearRow + 3);
        for (int row = first; row < last; ++row) {
            for (int col = 0; col < board->getColumnCount(); ++col) {
                const CellIndex cell{row, col};
                if (board->isFrangibleBubble(row, col) &&
                    board->getCellPosition(row, col).distance(point) < reach &&
                    std::find(passed.begin(), passed.end(), cell) == passed.end())
                    passed.push_back(cell);
            }
        }
    }

    /// A grid of what would be vacant once the shot's effects were done, for the searches.
    using Vacancy = std::array<std::array<bool, BubbleClear::kMaxColumns>, BubbleClear::kMaxRows>;

    void settleOn(Forecast& shot, char colour) const {
        const BubbleClear* board = game->getBoard();
        const int columns = board->getColumnCount();
        Vacancy vacant{};
        // Rows below the lowest bubble are empty; a shot settles at most one row below it.
        const int rowsInUse = std::min(board->getRowCount() + 2, BubbleClear::kMaxRows);
        for (int row = 0; row < BubbleClear::kMaxRows; ++row) {
            for (int col = 0; col < columns; ++col)
                vacant[row][col] = row >= rowsInUse || CellCode::isVacant(board->getCellCode(row, col));
        }
        for (CellIndex cell : shot.passed)
            vacant[cell.row][cell.col] = true;

        shot.dockCell = dockCell(board->convertToNodeSpace(shot.contact), vacant);
        if (!shot.dockCell)
            return;
        const CellIndex dock = *shot.dockCell;
        const int rows = std::max(board->getRowCount(), dock.row + 1);
        for (CellIndex next : BoardGeometry::neighbours(dock.row, dock.col)) {
            if (inside(next, rows) && !vacant[next.row][next.col] &&
                board->getCellCode(next.row, next.col) == colour)
                ++shot.sameColourNeighbours;
        }

        // The group the shot joins: its colour and colourful bubbles, from the cell it takes.
        std::vector<CellIndex> group = {dock};
        std::vector<CellIndex> reach = {dock};
        while (!reach.empty()) {
            const CellIndex cell = reach.back();
            reach.pop_back();
            for (CellIndex next : BoardGeometry::neighbours(cell.row, cell.col)) {
                if (!inside(next, rows) || vacant[next.row][next.col] ||
                    std::find(group.begin(), group.end(), next) != group.end())
                    continue;
                const char code = board->getCellCode(next.row, next.col);
                if (code != colour && code != CellCode::kColourful)
                    continue;
                group.push_back(next);
                reach.push_back(next);
            }
        }
        if (group.size() >= 3) {
            shot.cleared = group;
            for (CellIndex cell : group)
                vacant[cell.row][cell.col] = true;
        } else {
            vacant[dock.row][dock.col] = false;  // the shot stays in its cell
        }

        // What still hangs from the top row on screen after the pop.
        Vacancy hangs{};
        std::vector<CellIndex> linked;
        for (int col = 0; col < columns; ++col) {
            const CellIndex cell{board->getRowOffset(), col};
            if (inside(cell, rows) && !vacant[cell.row][cell.col]) {
                hangs[cell.row][cell.col] = true;
                linked.push_back(cell);
            }
        }
        while (!linked.empty()) {
            const CellIndex cell = linked.back();
            linked.pop_back();
            for (CellIndex next : BoardGeometry::neighbours(cell.row, cell.col)) {
                if (!inside(next, rows) || vacant[next.row][next.col] || hangs[next.row][next.col])
                    continue;
                hangs[next.row][next.col] = true;
                linked.push_back(next);
            }
        }
        for (int row = board->getRowOffset(); row < rows; ++row) {
            for (int col = 0; col < columns; ++col) {
                if (!vacant[row][col] && !hangs[row][col] && !(CellIndex{row, col} == dock))
                    shot.cutOff.push_back({row, col});
            }
        }
    }

    /// The free cell nearest the contact within two radii, in the row the contact lies in or
    /// the one below, as the board chooses it.
    std::optional<CellIndex> dockCell(engine::Vec2 point, const Vacancy& vacant) const {
        const BubbleClear* board = game->getBoard();
        const float r = board->getBubbleRadius();
        const float ceiling = board->getCellPosition(0, 0).y;
        point.y = std::min(point.y, ceiling);
        const int startRow = static_cast<int>((ceiling - point.y) / BoardGeometry::rowPitch(r));
        std::optional<CellIndex> best;
        float bestDistance = 3 * r;
        for (int row = startRow; row < std::min(startRow + 2, BubbleClear::kMaxRows); ++row) {
            for (int col = 0; col < board->getColumnCount(); ++col) {
                const bool free = board->getCellCode(row, col) == CellCode::kEmpty || vacant[row][col];
                const float distance = board->getCellPosition(row, col).distance(point);
                if (free && board->getCellCode(row, col) != CellCode::kOutsideBoard && distance <= 2 * r &&
                    distance < bestDistance) {
                    best = CellIndex{row, col};
                    bestDistance = distance;
                }
            }
        }
        return best;
    }

    bool inside(CellIndex cell, int rows) const {
        return cell.row >= game->getBoard()->getRowOffset() && cell.row < rows && cell.col >= 0 &&
               cell.col < game->getBoard()->getColumnCount();
    }

    GameScene* game;
    /// What holds up the creatures the target counts, worked out once per board.
    mutable std::optional<std::vector<CellIndex>> cachedSupports;
};

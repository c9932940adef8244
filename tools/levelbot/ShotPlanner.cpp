#include "tools/levelbot/ShotPlanner.h"

#include <algorithm>
#include <cmath>

#include "board/CellCode.h"
#include "board/CellTraits.h"
#include "scenes/GameScene.h"
#include "scenes/TaskManager.h"

std::optional<ShotPlanner::Forecast> ShotPlanner::forecast(float degrees, char colour) const {
    std::optional<Forecast> shot = trace(degrees);
    if (shot)
        settle(*shot, colour);
    return shot;
}

std::optional<ShotPlanner::Forecast> ShotPlanner::trace(float degrees) const {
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

bool ShotPlanner::besideCreature(CellIndex cell) const {
    const BubbleClear* board = game->getBoard();
    for (CellIndex next : BoardGeometry::neighbours(cell.row, cell.col)) {
        if (targetCounts(board->getCellCode(next.row, next.col)))
            return true;
    }
    return false;
}

bool ShotPlanner::collectsFish() const {
    const TaskManager* task = game->getTaskManager();
    return task && task->getTaskType() == TaskType::GetFish;
}

void ShotPlanner::notePassed(engine::Vec2 point, std::vector<CellIndex>& passed) const {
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

void ShotPlanner::settleOn(Forecast& shot, char colour) const {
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

std::optional<CellIndex> ShotPlanner::dockCell(engine::Vec2 point, const Vacancy& vacant) const {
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

bool ShotPlanner::inside(CellIndex cell, int rows) const {
    return cell.row >= game->getBoard()->getRowOffset() && cell.row < rows && cell.col >= 0 &&
           cell.col < game->getBoard()->getColumnCount();
}

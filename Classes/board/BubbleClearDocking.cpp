// A shot meets the board: the collision test of the flying bubble, the choice of the free
// cell it settles in (or its burst), and the start of what follows.
#include <algorithm>
#include <limits>

#include "board/BoardRules.h"
#include "board/BoardSearch.h"
#include "board/BubbleClear.h"
#include "board/specials/SpecialEffects.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "utility/AudioMgr.h"

// Carries a flying shot from its collision test to its cell. touchedBubble asks approachOf whether
// the shot is out of reach, must dock at once or is among the cells, and in the last case breaks
// fragile bubbles and lists the solid ones in touchedCells. dockBubble then picks a cell, stores
// it in dockRow and dockCol, places the bubble and clears matches, or hands an item shot to its
// effect. It reads the shotVelocity left by touchedBubble, and ends by scheduling
// checkBubbleConnection for after the longest wait.
BubbleClear::Approach BubbleClear::approachOf(engine::Vec2 worldPoint, engine::Vec2 p, float& vy,
                                              bool testOnly) const {
    if (topKickBackEnabled) {
        // Only a shot still rising turns: one already on its way down stays on it.
        if (worldPoint.y > topLine.y && vy > 0)
            vy = -vy;
        if (!withinReachOfCells(p))
            return Approach::Away;
        if (!testOnly && worldPoint.y < BoardRules::kKickBackDockHeightFraction * visibleSize.height)
            return Approach::DockNow;  // it came back down: docked where it is, where it will burst
    } else if (p.y >= cellPosition[0][0].y) {
        return Approach::DockNow;  // the ceiling line
    }
    return Approach::AmongCells;
}

// The board's outline in its own frame, which turns with a board that turns: a shot may meet
// its cells from any side, so every point within touch reach of a cell is looked at.
bool BubbleClear::withinReachOfCells(engine::Vec2 p) const {
    // Only the top and the two sides are limited: any point lower than the board still counts as
    // within reach, and the contact search decides about it.
    const float reach = BoardRules::kTouchReachRadii * bubbleRadius;
    const engine::Vec2 topLeft = cellPosition[0][0];
    const float right = cellPosition[1][columnCount - 1].x;  // odd rows reach a radius further
    return p.y <= topLeft.y + reach && p.x >= topLeft.x - reach && p.x <= right + reach;
}

// The trial form of touchedBubble: it breaks nothing and records nothing. The caller's vy can
// still be turned round, because approachOf does that in test mode too.
bool BubbleClear::touchesAt(engine::Vec2 worldPoint, engine::Vec2 boardPoint, float&, float& vy) const {
    const Approach approach = approachOf(worldPoint, boardPoint, vy, true);
    if (approach != Approach::AmongCells)
        return approach == Approach::DockNow;
    return !BoardSearch::contact(getGrid(), boardPoint).touched.empty();
}

bool BubbleClear::touchedBubble(engine::Vec2 worldPoint, float& vx, float& vy, bool testOnly) {
    const engine::Vec2 p = convertToNodeSpace(worldPoint);
    if (testOnly)
        return touchesAt(worldPoint, p, vx, vy);
    const Approach approach = approachOf(worldPoint, p, vy, false);
    if (approach != Approach::AmongCells)
        return approach == Approach::DockNow;
    const ShotContact met = BoardSearch::contact(getGrid(), p);
    shotVelocity = {vx, vy};
    touchedCells.clear();
    for (CellIndex cell : met.broken)
        breakBubble(cell.row, cell.col);  // the shot flies on
    shotBrokeBubbles = shotBrokeBubbles || !met.broken.empty();
    // A bubble a break has just taken away holds nothing to stick to.
    for (CellIndex cell : met.touched) {
        if (!CellCode::isVacant(cellCode[cell.row][cell.col]))
            touchedCells.push_back(cellIndex(cell.row, cell.col));
    }
    return !touchedCells.empty();
}

engine::AffineTransform BubbleClear::worldToBoardIn(float) const {
    return getWorldToNodeTransform();
}

// The contact point is first turned into a dock point, which sets both the row where the search
// starts and the place it measures from. The cell is empty when no free one is found.
DockChoice BubbleClear::chooseDock(const BoardGrid& grid, engine::Vec2 contact) const {
    const engine::Vec2 point = BoardSearch::dockPoint(grid, contact);
    return {point, BoardSearch::freeCell(grid, BoardSearch::dockStartRow(grid, point), point)};
}

float BubbleClear::dockBubble(engine::Vec2 worldPoint, char code, float pace) {
    roundOver = false;
    dockBusy = true;
    shotBrokeBubbles = false;  // the check after the docking looks at what the breaks left
    lastShotCode = code;
    const DockChoice dock = chooseDock(getGrid(), convertToNodeSpace(worldPoint));
    const engine::Vec2 p = dock.point;
    gamezoneElastic(shotVelocity.y > 0);

    // The item shots' own animations are not waited for.
    float delay = 0;
    if (SpecialEffects::of(code).shot) {
        if (CellTraits::of(code).shotChoosesCell)
            takeDockCell(dock.cell);
        specialShot(code, p);
    } else {
        const bool found = takeDockCell(dock.cell);
        bubbleTouchEffect(worldPoint, pace);
        // The slack keeps a pace of 1.2 at three rings despite its float rounding.
        const int shakeReach =
            static_cast<int>(pace / BoardRules::kPacePerShakeCell + BoardRules::kWholeRadiusSlack);
        if (found) {
            delay = dockBubbleMatch3(shakeReach, code, p);
        } else {
            burstShot(p);
        }
        delay = std::max(delay, bubbleTouchInstantEffect());
    }
    scheduleOnce([this](float dt) { checkBubbleConnection(dt); }, delay + BoardRules::kConnectionCheckPause,
                 BoardRules::kConnectionCheckKey);
    AudioMgr::playBubbleDockSound();
    touchedCells.clear();
    return delay;
}

void BubbleClear::shotFellBack(bool shooterEmpty) {
    if (!shotBrokeBubbles) {
        // Nothing changed on the board, so the marks of the last check still hold.
        if (shooterEmpty)
            specialWinOrLose();
        return;
    }
    shotBrokeBubbles = false;
    roundOver = false;
    dockBusy = false;  // no docking: the wood gears do not turn
    scheduleOnce([this](float dt) { checkBubbleConnection(dt); }, BoardRules::kConnectionCheckPause,
                 BoardRules::kConnectionCheckKey);
}

// Without a cell both indices become -1, which bubbleTouchInstantEffect tests for and which
// matches no real cell in replaceByFish.
bool BubbleClear::takeDockCell(std::optional<CellIndex> cell) {
    dockRow = cell ? cell->row : -1;
    dockCol = cell ? cell->col : -1;
    return cell.has_value();
}

void BubbleClear::burstShot(engine::Vec2 point) {
    playBoardAnimation(BoardRules::kBurstAnimation, point, 0, BoardRules::kBurstSeconds);
    AudioMgr::playBubbleClearSound();
}

bool BubbleClear::findDockIndex(int startRow, engine::Vec2 point) {
    return takeDockCell(BoardSearch::freeCell(getGrid(), startRow, point));
}

// Needs a valid dockRow and dockCol, which it uses as array indices unchecked: call it only after
// takeDockCell has returned true.
float BubbleClear::dockBubbleMatch3(int shakeReach, char code, engine::Vec2 point) {
    float delay = shakeBubbles(dockRow, dockCol, shakeReach);
    initBubbles(dockRow, dockCol, code);
    const engine::Vec2 centre = cellPosition[dockRow][dockCol];
    if (engine::Sprite* sprite = cellSprite[dockRow][dockCol]) {
        // The grid holds the bubble in its cell at once; only the picture starts at the dock
        // point, transparent, and slides to the centre.
        sprite->setPosition(point);
        sprite->setOpacity(0);
        sprite->runAction(
            engine::Spawn::create(engine::FadeIn::create(BoardRules::kDockSlideSeconds),
                                  engine::MoveTo::create(BoardRules::kDockSlideSeconds, centre)));
    }
    // Docking below the last used row extends the board: with rowCount 5, a bubble in row 5 makes
    // it 6. This comes before the match so that the new row already counts.
    rowCount = std::max(rowCount, dockRow + 1);
    if (matchBubbles(dockRow, dockCol, BoardRules::kMatchThreshold))
        delay = std::max(delay, clearBubbles(centre));
    return delay;
}

std::optional<CellIndex> BubbleClear::nearestTouchedCell(engine::Vec2 point) const {
    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int index : touchedCells) {
        const float distance = point.distance(cellPosition[index / columnCount][index % columnCount]);
        if (distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    if (nearest < 0)
        return std::nullopt;
    return CellIndex{nearest / columnCount, nearest % columnCount};
}

float BubbleClear::dockBubbleMatch2(int shakeReach, char code, engine::Vec2 point) {
    lastShotCode = code;
    float delay = 0;
    if (const auto nearest = nearestTouchedCell(point))
        delay = shakeBubbles(nearest->row, nearest->col, shakeReach);
    for (int index : touchedCells) {
        const int row = index / columnCount;
        const int col = index % columnCount;
        if (cellCode[row][col] == code && matchBubbles(row, col, 2))
            delay = std::max(delay, clearBubbles(cellPosition[row][col]));
    }
    return delay;
}

float BubbleClear::bubbleTouchInstantEffect() {
    if (dockRow < 0 || dockCol < 0)
        return 0;
    float delay = 0;
    for (CellIndex neighbour : BoardGeometry::neighbours(dockRow, dockCol)) {
        if (isInGrid(neighbour.row, neighbour.col))
            delay = std::max(delay, bubbleTransform(neighbour.row, neighbour.col));
    }
    return delay;
}

float BubbleClear::bubbleTouchEffect(engine::Vec2, float) {
    return 0;
}

// The animation removes itself after the given seconds, so the returned pointer must not be kept
// longer. It is null when the armature cannot be created.
engine::Node* BubbleClear::playBoardAnimation(const std::string& name, engine::Vec2 point, int zOrder,
                                              float seconds) {
    engine::Armature* animation = engine::Armature::create(name);
    if (!animation)
        return nullptr;
    animation->setPosition(point);
    addChild(animation, zOrder);
    animation->getAnimation()->playWithIndex(0);
    animation->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
    return animation;
}

// Delays a callback for one cell. The tag holds the cell index, which delayToBreakBubble and
// replaceByFish decode from the carrier, so the callback must come before RemoveSelf in the
// sequence.
engine::Node* BubbleClear::addCarrierNode(engine::Vec2 point, int tag, float delay,
                                          std::function<void(engine::Node*)> then) {
    engine::Node* carrier = engine::Node::create();
    carrier->setPosition(point);
    addChild(carrier, 0, tag);
    carrier->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                engine::CallFuncN::create(std::move(then)),
                                                engine::RemoveSelf::create()));
    return carrier;
}

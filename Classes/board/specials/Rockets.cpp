// Rockets: an arrow under a hollow glass that, set off by a docking next to it, a shot passing
// close or a line clear reaching it, flies along its line and hits every cell of it.
#include <vector>

#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "board/specials/LineClears.h"
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "utility/AudioMgr.h"

namespace {

// Degrees (clockwise) the arrow of each rocket kind is turned by.
float arrowAngle(char code) {
    switch (code) {
        case CellCode::kRocketLeft:
            return -90;
        case CellCode::kRocketUpLeft:
            return -30;
        case CellCode::kRocketUpRight:
            return 30;
        default:
            return 90;
    }
}

// The cells of a row from `col` outwards in one direction (`step` −1 or +1).
std::vector<CellIndex> rowLine(int row, int col, int step, int columns) {
    std::vector<CellIndex> line;
    for (int c = col + step; c >= 0 && c < columns; c += step)
        line.push_back({row, c});
    return line;
}

// The cells up a diagonal from (row, col), to the left or the right, while on screen.
std::vector<CellIndex> diagonalLine(int row, int col, bool left, int firstRow, int columns) {
    std::vector<CellIndex> line;
    int r = row;
    int c = col;
    while (true) {
        // The upper neighbour on that side: odd rows are shifted right by half a bubble.
        c += left ? r % 2 - 1 : r % 2;
        r -= 1;
        if (r < firstRow || c < 0 || c >= columns)
            return line;
        line.push_back({r, c});
    }
}

// The arrow, every rocket's, is the picture of the rocket to the left, turned its own way.
void initRocket(SpecialBoard& board, int row, int col, char code) {
    engine::Sprite* node = board.addNode(row, col, code);
    const std::string arrowFrame = CellCode::frameName(CellCode::kRocketLeft);
    if (engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName(arrowFrame)) {
        arrow->setAnchorPoint(BubbleClear::kBubbleAnchor);
        arrow->setRotation(arrowAngle(code));
        node->addChild(arrow, 0, SpecialRules::kArrowTag);
    }
    const std::string glassFrame = CellCode::frameName(BubbleClear::kGlassFrame);
    if (engine::Sprite* glass = engine::Sprite::createWithSpriteFrameName(glassFrame)) {
        glass->setAnchorPoint(BubbleClear::kBubbleAnchor);
        node->addChild(glass, BubbleClear::kGlassZOrder, SpecialRules::kRocketGlassTag);
    }
}

// The rocket's flight by `offset` in `seconds` with its exhaust; it leaves its cell.
void rocketLaunchingEffect(SpecialBoard& board, int row, int col, engine::Vec2 offset, float seconds) {
    engine::Sprite* rocket = board.nodeAt(row, col);
    board.vacate(row, col);
    AudioMgr::playRocketSound();
    if (!rocket)
        return;
    rocket->removeChildByTag(SpecialRules::kRocketGlassTag);
    board.playAnimation(BoardRules::kBreakAnimation, board.positionOf(row, col),
                        BoardRules::kBreakAnimationZOrder, BoardRules::kBreakAnimationSeconds);
    if (seconds <= 0) {
        rocket->removeFromParent();  // nothing in its line: it is gone at once
        return;
    }
    if (engine::Node* arrow = rocket->getChildByTag(SpecialRules::kArrowTag)) {
        if (engine::ParticleSystem* exhaust =
                engine::ParticleSystem::create(SpecialRules::kExhaustParticles)) {
            exhaust->setPosition(arrow->getContentSize().width / 2, 0);
            arrow->addChild(exhaust, SpecialRules::kExhaustZOrder);
        }
    }
    rocket->setLocalZOrder(SpecialRules::kFlyingRocketZOrder);
    rocket->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::MoveTo::create(seconds, rocket->getPosition() + offset)),
        engine::RemoveSelf::create()));
}

// Fires the rocket at (row, col) along `line` and sends it off by `offset`: every cell of the
// line is hit outwards at 0.05 s a cell. The rocket leaves the grid before its line is hit, so
// a chain of rockets never comes back to it. Returns how long the line takes.
float launchRocket(SpecialBoard& board, int row, int col, const std::vector<CellIndex>& line,
                   engine::Vec2 offset) {
    board.setCode(row, col, CellCode::kEmpty);
    float longest = 0;
    int dist = 1;
    for (CellIndex cell : line) {
        if (line_clears::rocketLaunchingFilter(board, cell.row, cell.col, dist))
            longest = static_cast<float>(dist + 1) * SpecialRules::kLineSecondsPerCell;
        ++dist;
    }
    rocketLaunchingEffect(board, row, col, offset, longest);
    return longest;
}

float rocketLaunching1(SpecialBoard& board, int row, int col) {
    const float width = board.screenWidth();
    return launchRocket(board, row, col, rowLine(row, col, -1, board.columnCount()),
                        {-SpecialRules::kSidewaysFlightWidths * width, 0});
}

float rocketLaunching2(SpecialBoard& board, int row, int col) {
    const float width = board.screenWidth();
    return launchRocket(board, row, col,
                        diagonalLine(row, col, true, board.firstRowOnScreen(), board.columnCount()),
                        {-width, SpecialRules::kDiagonalRise * width});
}

float rocketLaunching3(SpecialBoard& board, int row, int col) {
    const float width = board.screenWidth();
    return launchRocket(board, row, col,
                        diagonalLine(row, col, false, board.firstRowOnScreen(), board.columnCount()),
                        {width, SpecialRules::kDiagonalRise * width});
}

float rocketLaunching4(SpecialBoard& board, int row, int col) {
    const float width = board.screenWidth();
    return launchRocket(board, row, col, rowLine(row, col, 1, board.columnCount()),
                        {SpecialRules::kSidewaysFlightWidths * width, 0});
}

// A broken rocket fires.
void breakRocket(SpecialBoard& board, int row, int col) {
    line_clears::rocketLaunchingFilter(board, row, col, 1);
}

}  // namespace

namespace specials {

const SpecialEffects rocketLeft{.build = initRocket, .touched = rocketLaunching1, .released = breakRocket};
const SpecialEffects rocketUpLeft{.build = initRocket, .touched = rocketLaunching2, .released = breakRocket};
const SpecialEffects rocketUpRight{.build = initRocket, .touched = rocketLaunching3, .released = breakRocket};
const SpecialEffects rocketRight{.build = initRocket, .touched = rocketLaunching4, .released = breakRocket};

}  // namespace specials

// Rockets: an arrow under a hollow glass that, set off by a docking next to it, a shot passing
// close or a line clear reaching it, flies along its line and hits every cell of it.
#include <vector>

#include "board/BoardRules.h"
#include "board/BubbleClear.h"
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

}  // namespace

void BubbleClear::initRocket(int row, int col, char code) {
    engine::Sprite* node = addCellNode(row, col, code);
    const std::string arrowFrame = CellCode::frameName(SpecialRules::kArrowFrame);
    if (engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName(arrowFrame)) {
        arrow->setAnchorPoint(kBubbleAnchor);
        arrow->setRotation(arrowAngle(code));
        node->addChild(arrow, 0, SpecialRules::kArrowTag);
    }
    if (engine::Sprite* glass = engine::Sprite::createWithSpriteFrameName(CellCode::frameName(kGlassFrame))) {
        glass->setAnchorPoint(kBubbleAnchor);
        node->addChild(glass, kGlassZOrder, SpecialRules::kRocketGlassTag);
    }
}

float BubbleClear::rocketLaunching1(int row, int col) {
    const float width = visibleSize.width;
    return launchRocket(row, col, rowLine(row, col, -1, columnCount),
                        {-SpecialRules::kSidewaysFlightWidths * width, 0});
}

float BubbleClear::rocketLaunching2(int row, int col) {
    const float width = visibleSize.width;
    return launchRocket(row, col, diagonalLine(row, col, true, rowOffset, columnCount),
                        {-width, SpecialRules::kDiagonalRise * width});
}

float BubbleClear::rocketLaunching3(int row, int col) {
    const float width = visibleSize.width;
    return launchRocket(row, col, diagonalLine(row, col, false, rowOffset, columnCount),
                        {width, SpecialRules::kDiagonalRise * width});
}

float BubbleClear::rocketLaunching4(int row, int col) {
    const float width = visibleSize.width;
    return launchRocket(row, col, rowLine(row, col, 1, columnCount),
                        {SpecialRules::kSidewaysFlightWidths * width, 0});
}

float BubbleClear::launchRocket(int row, int col, const std::vector<CellIndex>& line, engine::Vec2 offset) {
    // The rocket is on its way: a line that reaches this cell (another rocket's) passes it.
    cellCode[row][col] = CellCode::kEmpty;
    float longest = 0;
    int dist = 1;
    for (CellIndex cell : line) {
        if (rocketLaunchingFilter(cell.row, cell.col, dist))
            longest = static_cast<float>(dist + 1) * SpecialRules::kLineSecondsPerCell;
        ++dist;
    }
    rocketLaunchingEffect(row, col, offset, longest);
    return longest;
}

void BubbleClear::rocketLaunchingEffect(int row, int col, engine::Vec2 offset, float seconds) {
    engine::Sprite* rocket = cellSprite[row][col];
    vacateCell(row, col);
    AudioMgr::playRocketSound();
    if (!rocket)
        return;
    rocket->removeChildByTag(SpecialRules::kRocketGlassTag);
    playBoardAnimation(BoardRules::kBreakAnimation, cellPosition[row][col], BoardRules::kBreakAnimationZOrder,
                       BoardRules::kBreakAnimationSeconds);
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

void BubbleClear::breakRocket(int row, int col) {
    rocketLaunchingFilter(row, col, 1);
}

// Where the board stands in the game scene: its placement, the scroll after each shot,
// the rows on screen and the docking bump.
#include <algorithm>
#include <cmath>

#include "board/BubbleClear.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kBaseCentreFraction = 0.5f;
constexpr float kBoardKindWidthPerHeight = 9.0f / 16.0f;
constexpr float kScrollSeconds = 1.0f;
constexpr float kScrollSlackRows = 3;  // the lowest row may stray this many rows from the centre line
constexpr float kBumpRadii = 0.3f;
constexpr float kBumpSeconds = 0.15f;
constexpr float kRadiansPerDegree = 3.14159265f / 180;

}  // namespace

engine::Vec2 BubbleClear::getVecInParent(engine::Vec2 boardPoint) {
    const engine::Vec2 world = convertToWorldSpace(boardPoint);
    return getParent() ? getParent()->convertToNodeSpace(world) : world;
}

engine::Vec2 BubbleClear::sceneToBoard(engine::Vec2 scenePoint) const {
    const engine::Vec2 world = getParent() ? getParent()->convertToWorldSpace(scenePoint) : scenePoint;
    return convertToNodeSpace(world);
}

float BubbleClear::boardKindScale() const {
    return kBoardKindWidthPerHeight * visibleSize.height / getContentSize().width;
}

// The base board lies centred with its lowest row on the middle of the screen, at once.
float BubbleClear::locatePosition() {
    setTopKickBackEnabled(false);
    centrePoint = {kBaseCentreFraction * visibleSize.width, kBaseCentreFraction * visibleSize.height};
    setScale(visibleSize.width / getContentSize().width);
    const float low = getVecInParent(cellPosition[lowestRow()][0]).y;
    setPosition(getPosition() + engine::Vec2{kBaseCentreFraction * visibleSize.width, centrePoint.y - low});
    return 0;
}

void BubbleClear::placeBelowScreen(float centreHeightFraction) {
    setTopKickBackEnabled(false);
    setScale(boardKindScale());
    centrePoint = {kBaseCentreFraction * visibleSize.width, centreHeightFraction * visibleSize.height};
    const float top = getVecInParent(cellPosition[0][0]).y;
    setPosition(getPosition() + engine::Vec2{centrePoint.x, -top});
}

void BubbleClear::relocatePosition(float) {
    refreshMaxRow();
    // Measured where the board comes to rest, so a scroll or bump still running is counted in
    // and the new scroll lands where the rule puts it instead of adding to the old one.
    const engine::Vec2 toRest = restOffset();
    localCentre = sceneToBoard(centrePoint - toRest);
    if (rowCount > 0) {
        const float pitch = BoardGeometry::rowPitch(bubbleRadius);
        const float limit = kScrollSlackRows * pitch;
        const float offCentre = cellPosition[rowCount - 1][0].y - localCentre.y;
        const float low = getVecInParent(cellPosition[rowCount - 1][0]).y + toRest.y;
        const float top = getVecInParent(cellPosition[0][0]).y + toRest.y;
        float dy = 0;
        if (offCentre > limit && top > topLine.y) {
            // Come down until the lowest row reaches the centre line or the top row the top
            // line, whichever is nearer.
            dy = std::max(centrePoint.y - low, topLine.y - top);
        } else if (offCentre < -limit) {
            dy = centrePoint.y - low;
        }
        if (dy != 0)
            scrollBy(dy);
    }
    roundOver = true;
}

engine::AffineTransform BubbleClear::worldToBoardTurnedBy(float degrees) const {
    // Turned about the pivot, which stands at the board's position in its parent; clockwise
    // positive in a y-up space, as nodes turn.
    const float radians = degrees * kRadiansPerDegree;
    engine::AffineTransform turn;
    turn.a = turn.d = std::cos(radians);
    turn.b = -std::sin(radians);
    turn.c = std::sin(radians);
    const engine::Vec2 pivot = getPosition();
    turn.tx = pivot.x - (turn.a * pivot.x + turn.c * pivot.y);
    turn.ty = pivot.y - (turn.b * pivot.x + turn.d * pivot.y);
    const engine::AffineTransform parentToWorld =
        getParent() ? getParent()->getNodeToWorldTransform() : engine::AffineTransform::identity();
    return (parentToWorld * turn * getNodeToParentTransform()).inverse();
}

engine::Vec2 BubbleClear::restOffset() const {
    return getSettledPosition() - getPosition();
}

void BubbleClear::scrollBy(float dy) {
    // A move by, not a move to: moves stack, so this one adds exactly dy to wherever the moves
    // still running take the board.
    runAction(engine::MoveBy::create(kScrollSeconds, {0, dy}));
}

void BubbleClear::refreshMaxRow() {
    for (int row = std::min(rowCount, kMaxRows) - 1; row >= 0; --row) {
        for (int col = 0; col < columnCount; ++col) {
            if (!CellCode::isVacant(cellCode[row][col])) {
                rowCount = row + 1;
                return;
            }
        }
    }
    rowCount = 0;
}

void BubbleClear::refreshRowOffset() {
    rowOffset = 0;
    const float topInScene = getVecInParent(cellPosition[0][0]).y;
    if (topInScene <= visibleSize.height)
        return;
    const engine::Vec2 screenTopLeft = convertToNodeSpace({0, visibleSize.height});
    const float rowsAbove = (cellPosition[0][0].y - screenTopLeft.y) / BoardGeometry::rowPitch(bubbleRadius);
    rowOffset = std::max(static_cast<int>(rowsAbove), 0);
}

void BubbleClear::gamezoneElastic(bool upFirst) {
    const engine::Vec2 bump{0, kBumpRadii * bubbleRadius};
    auto* up = engine::EaseSineOut::create(engine::MoveBy::create(kBumpSeconds, bump));
    auto* down = engine::EaseSineIn::create(engine::MoveBy::create(kBumpSeconds, -bump));
    if (upFirst) {
        runAction(engine::Sequence::create(up, down));
    } else {
        runAction(engine::Sequence::create(down, up));
    }
}

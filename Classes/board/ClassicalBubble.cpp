/*
 * Places the board under the screen and lifts it into view with one timed move, whose length it
 * hands back to the caller.
 */
#include "board/ClassicalBubble.h"

#include "board/BoardKinds.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kCentreHeightFraction = 0.55f;
constexpr float kRiseSeconds = 2.0f;

}  // namespace

ClassicalBubble* ClassicalBubble::create(int level) {
    return engine::createAndInit<ClassicalBubble>(level);
}

void ClassicalBubble::initXMLfilename() {
    levelFileName = BoardKinds::levelFileOf(BoardKinds::kClassic);
}

float ClassicalBubble::locatePosition() {
    placeBelowScreen(kCentreHeightFraction);
    const float low = getVecInParent(cellPosition[lowestRow()][0]).y;
    const float toCentre = centrePoint.y - low;
    // The longer distance wins: with 300 to the centre and topLine.y at 900, the board rises 900.
    const float rise = toCentre >= topLine.y ? toCentre : topLine.y;
    runAction(engine::MoveTo::create(kRiseSeconds, getPosition() + engine::Vec2{0, rise}));
    return kRiseSeconds;
}

/*
 * Moves the board by timed actions: a rise, a pause, then an endless creep that later scrolls are
 * added to.
 */
#include "board/SlideBubble.h"

#include "board/BoardKinds.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kCentreHeightFraction = 0.8f;
constexpr float kRiseSeconds = 2.0f;
constexpr float kPauseBeforeCreep = 1.0f;
constexpr float kCreepSecondsPerScreen = 120.0f;
constexpr float kScrollSlackRows = 3;

}  // namespace

SlideBubble* SlideBubble::create(int level) {
    return engine::createAndInit<SlideBubble>(level);
}

void SlideBubble::initXMLfilename() {
    levelFileName = BoardKinds::levelFileOf(BoardKinds::kSlide);
}

float SlideBubble::locatePosition() {
    placeBelowScreen(kCentreHeightFraction);
    const float low = getVecInParent(cellPosition[lowestRow()][0]).y;
    runAction(engine::Sequence::create(engine::MoveBy::create(kRiseSeconds, {0, centrePoint.y - low}),
                                       engine::DelayTime::create(kPauseBeforeCreep),
                                       engine::CallFunc::create([this] { beginfall(); })));
    // The pause is left out: the creep starts 3 s in, one second after the time returned.
    return kRiseSeconds;
}

void SlideBubble::beginfall() {
    // On a screen 960 high this is 8 units a second.
    runAction(engine::RepeatForever::create(
        engine::MoveBy::create(kCreepSecondsPerScreen, {0, -visibleSize.height})));
}

void SlideBubble::relocatePosition(float) {
    refreshMaxRow();
    // Measured where the scroll or bump still running leaves the board (the creep goes on).
    const engine::Vec2 toRest = restOffset();
    // Once the board has moved by toRest, the centre line will meet the board point that now lies
    // toRest short of it.
    localCentre = sceneToBoard(centrePoint - toRest);
    if (rowCount > 0) {
        const float limit = kScrollSlackRows * BoardGeometry::rowPitch(bubbleRadius);
        // Only a row too far above the line passes this test, so the scroll below is downward; a
        // row under the line is left alone.
        if (cellPosition[rowCount - 1][0].y - localCentre.y > limit) {
            const float low = getVecInParent(cellPosition[rowCount - 1][0]).y + toRest.y;
            scrollBy(centrePoint.y - low);
        }
    }
    roundOver = true;
}

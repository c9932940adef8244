#include "board/SpinBubble.h"

#include "board/BoardKinds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"

namespace {

constexpr float kPivotWidthFraction = 0.5f;
constexpr float kPivotHeightFraction = 0.65f;
constexpr float kSpinInSeconds = 2.0f;
constexpr float kSpinInTurn = 360;
constexpr int kSpinInExtraDegrees = 90;  // the entry ends at a random angle of 0 … 89 degrees

}  // namespace

SpinBubble* SpinBubble::create(int level) {
    return engine::createAndInit<SpinBubble>(level);
}

void SpinBubble::initXMLfilename() {
    levelFileName = BoardKinds::levelFileOf(BoardKinds::kSpin);
}

float SpinBubble::locatePosition() {
    setTopKickBackEnabled(true);
    setScale(boardKindScale());
    const engine::Vec2 pivot = cellPosition[rowCount / 2][columnCount / 2];
    const engine::Size size = getContentSize();
    setAnchorPoint({pivot.x / size.width, pivot.y / size.height});
    setPosition(kPivotWidthFraction * visibleSize.width, kPivotHeightFraction * visibleSize.height);
    const float extra = static_cast<float>(engine::Random::next() % kSpinInExtraDegrees);
    runAction(engine::EaseSineOut::create(engine::RotateBy::create(kSpinInSeconds, kSpinInTurn + extra)));
    return kSpinInSeconds;
}

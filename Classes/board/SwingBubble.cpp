#include "board/SwingBubble.h"

#include "board/BoardKinds.h"
#include "engine/actions/Actions.h"

namespace {

constexpr engine::Vec2 kPivotAnchor{0.5f, 1.5f};  // half the web's height above its top edge
constexpr float kPivotWidthFraction = 0.5f;
constexpr float kPivotHeightFraction = 1.05f;
constexpr float kSwingDegrees = 7.5f;
constexpr float kSwingSeconds = 1.5f;
constexpr float kEntrySeconds = 1.0f;
constexpr int kMarginColumns =
    2;  // the web is drawn as if two columns wider, so it swings clear of the walls

}  // namespace

SwingBubble* SwingBubble::create(int level) {
    return engine::createAndInit<SwingBubble>(level);
}

void SwingBubble::initXMLfilename() {
    levelFileName = BoardKinds::levelFileOf(BoardKinds::kSwing);
}

float SwingBubble::locatePosition() {
    setTopKickBackEnabled(true);
    const float columns = static_cast<float>(columnCount);
    setScale(boardKindScale() * columns / (columns + kMarginColumns));
    setAnchorPoint(kPivotAnchor);
    setPosition(kPivotWidthFraction * visibleSize.width, kPivotHeightFraction * visibleSize.height);
    auto swing = [](float degrees, bool easeOut) -> engine::FiniteTimeAction* {
        auto* turn = engine::RotateBy::create(kSwingSeconds, degrees);
        if (easeOut)
            return engine::EaseSineOut::create(turn);
        return engine::EaseSineIn::create(turn);
    };
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(swing(kSwingDegrees, true), swing(-kSwingDegrees, false),
                                 swing(-kSwingDegrees, true), swing(kSwingDegrees, false))));
    return kEntrySeconds;
}

#include "board/SwingBubble.h"

#include <algorithm>
#include <cmath>

#include "board/BoardKinds.h"
#include "engine/actions/Actions.h"
#include "targets/TaskManager.h"

namespace {

constexpr engine::Vec2 kPivotAnchor{0.5f, 1.5f};  // half the web's height above its top edge
constexpr float kPivotWidthFraction = 0.5f;
constexpr float kPivotHeightFraction = 1.05f;
constexpr float kEntrySeconds = 1.0f;
constexpr int kMarginColumns =
    2;  // the web is drawn as if two columns wider, so it swings clear of the walls
constexpr int kSwingSteps = 4;
constexpr double kHalfPi = 1.5707963267948966;
constexpr float kSwingDrawInterval = 1.0f / 30;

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
    swinging = true;
    swingSeconds = 0;
    // The web turns less than a pixel a frame at its rim: shown at 30 frames a second, the
    // swing looks the same and the frames between redraw nothing.
    setMotionDrawInterval(kSwingDrawInterval);
    return kEntrySeconds;
}

void SwingBubble::update(float dt) {
    // The clock stands still until locatePosition() has started the swing, because the formula
    // takes second 0 as the start of the first turn.
    HexagonBoard::update(dt);
    if (swinging)
        swingSeconds += dt;
}

float SwingBubble::swingAngleAt(double seconds) {
    const double cycle = kSwingSteps * kSwingSeconds;
    const double within = std::fmod(seconds, cycle);
    // The cap keeps the index inside shapes should the division round up to 4.
    const int step = std::min(static_cast<int>(within / kSwingSeconds), kSwingSteps - 1);
    const double share = (within - step * kSwingSeconds) / kSwingSeconds;
    // Out along a sine and back along a cosine, to the right and then to the left.
    const double out = std::sin(share * kHalfPi);
    // The return turn eases in, so the part of the angle still left follows a cosine from 1 to 0.
    const double back = std::cos(share * kHalfPi);
    // At 2.25 s the step is 1 and the share 0.5, so the angle is 7.5 × 0.707, about 5.3 degrees.
    const double shapes[kSwingSteps] = {out, back, -out, -back};
    return static_cast<float>(kSwingDegrees * shapes[step]);
}

engine::AffineTransform SwingBubble::worldToBoardIn(float seconds) const {
    // Only the difference is passed on, since the node already stands at the present angle.
    const float turn = swingAngleAt(swingSeconds + seconds) - swingAngleAt(swingSeconds);
    return worldToBoardTurnedBy(turn);
}

char SwingBubble::anchorCode() const {
    return CellCode::kSpider;
}

void SwingBubble::countAnchorFreed() {
    if (gameTask)
        gameTask->getSpider();
}

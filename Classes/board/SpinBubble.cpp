#include "board/SpinBubble.h"

#include <cmath>

#include "board/BoardKinds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "targets/TaskManager.h"

namespace {

constexpr float kPivotWidthFraction = 0.5f;
constexpr float kPivotHeightFraction = 0.65f;
constexpr float kSpinInSeconds = 2.0f;
constexpr float kSpinInTurn = 360;
constexpr int kSpinInExtraDegrees = 90;  // the entry ends at a random angle of 0 … 89 degrees
constexpr int kTurnActionTag = 301;      // every turn of the board, the entry's included
constexpr float kPi = 3.14159f;
const float kRightAngleShare = std::sin(kPi / 2 / 180 * kPi);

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
    const CellIndex centre = anchorCell();
    const engine::Vec2 pivot = cellPosition[centre.row][centre.col];
    const engine::Size size = getContentSize();
    setAnchorPoint({pivot.x / size.width, pivot.y / size.height});
    setPosition(kPivotWidthFraction * visibleSize.width, kPivotHeightFraction * visibleSize.height);
    const float extra = static_cast<float>(engine::Random::next() % kSpinInExtraDegrees);
    runAction(engine::EaseSineOut::create(engine::RotateBy::create(kSpinInSeconds, kSpinInTurn + extra)))
        ->setTag(kTurnActionTag);
    return kSpinInSeconds;
}

float SpinBubble::turnShare(engine::Vec2 contact, engine::Vec2 direction, engine::Vec2 centre, float pace) {
    const engine::Vec2 v = contact - centre;
    const engine::Vec2 w = direction;
    const float lengths = v.length() * w.length();
    if (lengths == 0)
        return 0;
    // The push a hit gives the board grows with sin θ, θ the angle from v to w, as a lever's
    // would: nothing for a hit aimed through the centre from either side, the most at a right
    // angle, where it is sin(π ÷ 2 ÷ 180 × π) (about 49 degrees at pace 1).
    const float sine = (v.x * w.y - v.y * w.x) / lengths;
    return sine * kRightAngleShare * pace;
}

float SpinBubble::bubbleTouchEffect(engine::Vec2 worldPoint, float pace) {
    const CellIndex centreCell = anchorCell();
    const engine::Vec2 centre = convertToWorldSpace(cellPosition[centreCell.row][centreCell.col]);
    const float share = turnShare(worldPoint, shotVelocity, centre, pace);
    if (share == 0)
        return 0;  // straight through the centre: no turn
    runAction(engine::EaseSineOut::create(engine::RotateBy::create(kTurnSecondsPerSine * std::abs(share),
                                                                   -kTurnDegreesPerSine * share)))
        ->setTag(kTurnActionTag);
    return 0;
}

bool SpinBubble::isTurning() const {
    return getActionByTag(kTurnActionTag) != nullptr;
}

void SpinBubble::update(float dt) {
    HexagonBoard::update(dt);
    const CellIndex centre = anchorCell();
    if (isInGrid(centre.row, centre.col) && cellCode[centre.row][centre.col] == CellCode::kSpinCentre) {
        if (engine::Sprite* chick = cellSprite[centre.row][centre.col])
            chick->setRotation(-getRotation());
    }
}

char SpinBubble::anchorCode() const {
    return CellCode::kSpinCentre;
}

void SpinBubble::countAnchorFreed() {
    if (gameTask)
        gameTask->getSpinAnimal();
}

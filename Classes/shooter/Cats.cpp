/*
 * Keeps the shooter's two waiting bubbles, one prepared at the launch point and one reserved, and
 * the count of those left. A bubble's code lives in its node tag. catReady fills both places;
 * shootBubble hands out the prepared code, moves the reserved bubble up and starts a timer node
 * carrying the next code. The timer adds the new bubble and schedules bubbleReady, and until that
 * is true no shot or swap is accepted. Derived cats add their body, parts and shot effect by
 * overriding the hooks called here.
 */
#include "shooter/Cats.h"

#include "board/BubbleClear.h"
#include "board/CellCode.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "shooter/ShooterConstants.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"

namespace {

// Shared by the timer and the swap, so removeWaitingBubbles cancels either with one unschedule.
constexpr const char* kReadyKey = "setBubbleReadyFlag";
constexpr const char* kIdleKey = "playNormalAnimation";
// Name of the empty nodes that create a reserved bubble after a delay.
constexpr const char* kBubbleTimerName = "bubbleTimer";

// The unsigned step keeps tags positive where char is signed: code 0xC8 becomes 200, not -56, and
// casting back to char restores it.
int tagOf(char code) {
    return static_cast<unsigned char>(code);
}

}  // namespace

Cats* Cats::create() {
    return engine::createAndInit<Cats>();
}

bool Cats::init() {
    return Sprite::init() && initCat();
}

bool Cats::initCat() {
    catArmature = nullptr;
    preparedBubble = nullptr;
    preparedPos = shooter::kPreparedPos;
    reservedBubble = nullptr;
    reservedPos = shooter::kReservedPos;
    remainderCount = 0;
    bubbleReady = false;
    exchangeTouched = false;
    paceRatio = shooter::kStartPaceRatio;
    aimingDirection = shooter::kStartAimingDirection;
    showAimingFlag = false;

    // Without its animation the shooter still plays; it just has no swap button.
    exchangeArmature = engine::Armature::create(shooter::kSwapButtonAnimation);
    if (exchangeArmature) {
        exchangeArmature->setPosition((preparedPos + reservedPos) / 2);
        addChild(exchangeArmature);
        exchangeArmature->getAnimation()->playWithIndex(0);
    }

    // The overrides run after the positions and the default pace are set, so they can use the
    // first and change the second. The counter does not exist yet, so they must not touch it.
    initCatAnimation();
    initOthers();
    initLayout();

    remainderCount = shooter::kStartRemainderCount;
    remainderNumber = FunnyNumber::create(NumberType::Yellow, false, 0, 0);
    // The counter is the one part set-up cannot do without, since catReady and shootBubble use it
    // unchecked.
    if (!remainderNumber)
        return false;
    remainderNumber->setScale(shooter::kCounterScale);
    remainderNumber->setPosition(reservedPos + shooter::kCounterOffset);
    remainderNumber->setNumber(remainderCount);
    remainderNumber->setVisible(false);
    addChild(remainderNumber, shooter::kCounterZOrder);
    return true;
}

float Cats::catReady(char first, char second, int count) {
    // Must come first: a timer left from an earlier load could add an old colour or set
    // bubbleReady too early.
    removeWaitingBubbles();
    bubbleReady = false;
    remainderCount = count;
    remainderNumber->setNumber(remainderCount);
    remainderNumber->setVisible(true);

    // A count of one still gets its bubble, in the launch point with no reserved one.
    float delay = 0;
    if (remainderCount >= 1) {
        preparedBubble = addWaitingBubble(first);
        delay = shooter::kReadyAfterNewBubble;
        engine::Action* move = engine::Sequence::create(engine::DelayTime::create(delay),
                                                        arcIntoLaunchPoint(shooter::kFillArcTime));
        move->setTag(shooter::kIntoLaunchPointActionTag);
        preparedBubble->runAction(move);
        // Needed even for a single bubble, because the timer is also what leads to bubbleReady.
        addBubbleTimer(second, delay + shooter::kNextBubbleDelay);
    } else {
        engine::log("Cats::catReady: no bubbles to load (count %d); the shooter stays empty", count);
    }
    AudioMgr::playBubbleCollisionSound();
    // Time until ready with two or more bubbles: the delay, the timer's extra wait, then the
    // second bubble's own delay. With 0.5 s and 0.2 s, say, that is 0.5 + 0.2 + 0.5 = 1.2 s. A
    // single bubble is ready one delay sooner; with none, no timer starts.
    return 2 * delay + shooter::kNextBubbleDelay;
}

float Cats::createNewBubble(char code) {
    // The count includes the prepared bubble, so at 1 nothing is left to reserve, and the caller
    // has no new bubble to wait for.
    if (remainderCount <= 1)
        return 0;
    reservedBubble = addWaitingBubble(code);
    return shooter::kReadyAfterNewBubble;
}

// When the reserved place is already taken, the code in the tag is dropped.
void Cats::delayToCreateNewBubble(engine::Node* node) {
    // An item or skill loaded meanwhile may already have put a bubble in the reserved place.
    const float delay = reservedBubble ? 0.0f : createNewBubble(static_cast<char>(node->getTag()));
    scheduleOnce([this](float dt) { setBubbleReadyFlag(dt); }, delay, kReadyKey);
}

void Cats::setBubbleReadyFlag(float) {
    bubbleReady = true;
}

char Cats::shootBubble(char nextCode) {
    // Zero means that no shot was made, so callers must test for it before using the result as a
    // code.
    if (!bubbleReady || remainderCount <= 0 || !preparedBubble)
        return 0;
    remainderCount -= 1;
    remainderNumber->setNumber(remainderCount);
    bubbleReady = false;
    // Runs before the bubbles change places, so an override still finds the bubble being shot in
    // preparedBubble, with the count already lowered.
    shootEffect();

    // Read before the bubble is removed, after which the old pointer must not be used.
    const auto code = static_cast<char>(preparedBubble->getTag());
    preparedBubble->removeFromParent();
    preparedBubble = reservedBubble;
    reservedBubble = nullptr;

    // Going from 2 to 1, the reserved bubble moves up and the timer only restores readiness. Going
    // from 1 to 0, there is none to move, no timer starts and the shooter stays unready.
    if (preparedBubble) {
        engine::Action* move = arcIntoLaunchPoint(shooter::kShotArcTime);
        move->setTag(shooter::kIntoLaunchPointActionTag);
        preparedBubble->runAction(move);
        addBubbleTimer(nextCode, shooter::kNextBubbleDelay);
    }
    return code;
}

void Cats::exchangeBubble() {
    if (!reservedBubble || !preparedBubble || !bubbleReady)
        return;
    bubbleReady = false;
    // Only the pointers change here; the actions below move the sprites, so preparedBubble is now
    // the one heading for the launch point.
    std::swap(preparedBubble, reservedBubble);
    // A bubble still arriving in the launch point stops its arc: moves stack, so the arc
    // would otherwise carry it past the place the swap sends it to.
    preparedBubble->stopActionByTag(shooter::kIntoLaunchPointActionTag);
    reservedBubble->stopActionByTag(shooter::kIntoLaunchPointActionTag);

    engine::Action* in = arcIntoLaunchPoint(shooter::kSwapTime);
    in->setTag(shooter::kIntoLaunchPointActionTag);
    preparedBubble->runAction(in);

    // The bubble leaving the launch point stops breathing with the cat and settles.
    reservedBubble->stopActionByTag(shooter::kBreathingActionTag);
    const engine::BezierConfig back{
        preparedPos, {(reservedPos.x + preparedPos.x) / 2, shooter::kSwapBackArcHeight}, reservedPos};
    reservedBubble->runAction(engine::Spawn::create(engine::BezierTo::create(shooter::kSwapTime, back),
                                                    engine::ScaleTo::create(shooter::kSwapTime, 1.0f)));

    // Lasts as long as both moves, so shots and swaps are accepted again as the bubbles arrive.
    scheduleOnce([this](float dt) { setBubbleReadyFlag(dt); }, shooter::kSwapTime, kReadyKey);
    AudioMgr::exchageSound();
}

void Cats::addCatArmature(const char* name, engine::Vec2 position) {
    // A missing animation is logged by the engine; the cat then plays without a body.
    catArmature = engine::Armature::create(name);
    if (!catArmature)
        return;
    catArmature->setPosition(position);
    addChild(catArmature);
    catArmature->getAnimation()->playWithIndex(shooter::kIdleMovement);
}

void Cats::playShotMovement(float seconds) {
    if (!catArmature)
        return;
    catArmature->getAnimation()->playWithIndex(shooter::kShootMovement);
    // The return to idle is timed by the argument, not by the movement's end, so too short a time
    // cuts the throw off.
    scheduleOnce([this](float) { playIdleMovement(); }, seconds, kIdleKey);
}

void Cats::playIdleMovement() {
    if (catArmature)
        catArmature->getAnimation()->playWithIndex(shooter::kIdleMovement);
}

// Converts the place and not the bubble, so the result holds while a bubble is still arriving or
// none is loaded.
engine::Vec2 Cats::getPreparedBubbleWorldVec() const {
    return convertToWorldSpace(preparedPos);
}

void Cats::refreshWaitingColours(const std::function<bool(char)>& onBoard,
                                 const std::function<char()>& draw) {
    for (engine::Sprite* bubble : {preparedBubble, reservedBubble}) {
        if (!bubble)
            continue;
        const auto code = static_cast<char>(bubble->getTag());
        if (!CellCode::isColour(code) || onBoard(code))
            continue;
        const char fresh = draw();
        // The draw may give no colour, or the same one again; the bubble then stays as it is.
        if (!CellCode::isColour(fresh) || fresh == code)
            continue;
        // Tag and picture change together, because shootBubble returns the tag: with only the
        // picture changed, another colour than the one shown would be fired.
        bubble->setTag(tagOf(fresh));
        bubble->setSpriteFrame(CellCode::frameName(fresh));
    }
}

// With no bubble loaded this still returns a code, so the answer does not tell whether one is
// waiting.
char Cats::getPreparedBubbleColor() const {
    return preparedBubble ? static_cast<char>(preparedBubble->getTag()) : CellCode::kFirstColour;
}

engine::Sprite* Cats::addWaitingBubble(char code) {
    // A missing picture must not empty the queue: the bubble stays, unseen.
    engine::Sprite* bubble = engine::Sprite::createWithSpriteFrameNameOrEmpty(CellCode::frameName(code));
    bubble->setAnchorPoint(BubbleClear::kBubbleAnchor);
    // The shine is optional, and as a child it moves, scales and disappears with its bubble.
    if (engine::Sprite* shine = engine::Sprite::createWithSpriteFrameName(shooter::kShineFrame)) {
        shine->setAnchorPoint(BubbleClear::kBubbleAnchor);
        const engine::Size size = bubble->getContentSize();
        shine->setPosition(size.width / 2, size.height / 2);
        bubble->addChild(shine, shooter::kShineZOrder);
    }
    // Even the first bubble of a load starts here and then arcs over to the launch point.
    bubble->setPosition(reservedPos);
    bubble->setScale(shooter::kNewBubbleStartScale);
    addChild(bubble, shooter::kBubbleZOrder, tagOf(code));
    bubble->runAction(engine::scaleThrough(shooter::kPopIn));
    return bubble;
}

// Expects the bubble to stand at reservedPos. The middle point lies halfway in x: places at 200
// and 320 give 260.
engine::BezierTo* Cats::arcIntoLaunchPoint(float seconds) const {
    const engine::BezierConfig arc{
        reservedPos, {(reservedPos.x + preparedPos.x) / 2, shooter::kArcHeight}, preparedPos};
    return engine::BezierTo::create(seconds, arc);
}

// A node serves as the timer because its tag can carry the code and removing it cancels the wait.
// RemoveSelf comes last, since the callback reads that tag.
void Cats::addBubbleTimer(char code, float delay) {
    engine::Node* timer = engine::Node::create();
    timer->setName(kBubbleTimerName);
    addChild(timer, 0, tagOf(code));
    timer->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFuncN::create([this](engine::Node* node) { delayToCreateNewBubble(node); }),
        engine::RemoveSelf::create()));
}

void Cats::removeWaitingBubbles() {
    // Timers share one name and several may be waiting, so this repeats until none is found.
    while (engine::Node* timer = getChildByName(kBubbleTimerName))
        timer->removeFromParent();
    unschedule(kReadyKey);
    // Goes through the members' addresses, so the members themselves become null and not copies of
    // them.
    for (engine::Sprite** slot : {&preparedBubble, &reservedBubble}) {
        if (*slot)
            (*slot)->removeFromParent();
        *slot = nullptr;
    }
}

/*
 * Drives a game scene by sending touches to the engine's event dispatcher and stepping frames
 * between them. For a shot it traces a path for each whole degree, rates the paths for a bubble's
 * colour, then drags and releases along the chosen aim. The player lets time pass only through
 * `step`, so a forecast has to allow for the frames that the drag itself will take. The order to
 * keep is the one in play: waitUntilReady, playShot, waitForRoundOver.
 */
#include "tools/levelbot/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "board/BubbleClear.h"
#include "board/SpinBubble.h"
#include "engine/armature/Armature.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "scenes/GameScene.h"
#include "shooter/Cats.h"
#include "shooter/NoBubbleSlideTag.h"

// The generator is seeded once, so the same seed gives the same series of strays over the whole
// game.
ScriptedPlayer::ScriptedPlayer(GameScene* game, StepFrame step, std::optional<Noise> noise)
    : game(game), step(std::move(step)), noise(noise), wobble(noise ? noise->seed : 1) {}

bool ScriptedPlayer::waitUntilReady() {
    for (int frame = 0; frame < kPatience; ++frame) {
        // Tested before readiness, so that an ended level or an open offer returns at once instead
        // of using up all the patience.
        if (!game->isShootingEnabled() || offerShown())
            return false;
        if (readyToShoot())
            return true;
        step(kFrame);
    }
    return false;
}

bool ScriptedPlayer::readyToShoot() const {
    const Cats* cat = game->getCat();
    // A careful player lets a spinning board come to rest before aiming at it.
    const auto* spin = dynamic_cast<const SpinBubble*>(game->getBoard());
    // The cat is tested for null before it is asked anything, and `spin` is null on boards of
    // other kinds, which then have no turning to wait for.
    return game->isGameStarted() && cat && cat->isBubbleReady() && cat->getPreparedBubble() &&
           !game->getFlyingBubble() && game->getBoard()->getRoundOver() && !(spin && spin->isTurning());
}

std::vector<ShotPlanner::Forecast> ScriptedPlayer::paths() const {
    std::vector<ShotPlanner::Forecast> found;
    const ShotPlanner planner(game, leadFrames());
    // Both limits are left out, the same range to which strayed clamps. Angles without a path are
    // skipped, so the list can be shorter than the range, or empty.
    for (float angle = shooter::kMinAimingDirection + 1; angle < shooter::kMaxAimingDirection; angle += 1) {
        if (std::optional<ShotPlanner::Forecast> path = planner.trace(angle))
            found.push_back(std::move(*path));
    }
    return found;
}

// A path of 5 points takes 4 steps between its points and 1 before the release, 5 in all, which is
// the size of the path. The start direction serves as the sample, so the count is exact for aims
// whose paths have as many points.
int ScriptedPlayer::leadFrames() const {
    // shootAt steps a frame before each move of the drag after the first, and one before the
    // release.
    return static_cast<int>(game->getCat()->touchPathToAim(shooter::kStartAimingDirection).size());
}

ScriptedPlayer::Aim ScriptedPlayer::bestAim(std::vector<ShotPlanner::Forecast>& shots, char colour) const {
    Aim best;
    const ShotPlanner planner(game, leadFrames());
    for (ShotPlanner::Forecast& shot : shots) {
        planner.settle(shot, colour);
        const int value = planner.value(shot);
        // Only a strictly better value replaces the best, so of equal shots the first in the list
        // wins. An empty list leaves the start direction with the lowest possible value.
        if (value > best.value)
            best = {shot.degrees, value};
    }
    return best;
}

ScriptedPlayer::Aim ScriptedPlayer::worstAim(std::vector<ShotPlanner::Forecast>& shots, char colour) const {
    Aim worst{shooter::kStartAimingDirection, std::numeric_limits<int>::max()};
    const ShotPlanner planner(game, leadFrames());
    for (ShotPlanner::Forecast& shot : shots) {
        planner.settle(shot, colour);
        const int value = planner.value(shot);
        if (value < worst.value)
            worst = {shot.degrees, value};
    }
    return worst;
}

float ScriptedPlayer::chooseAim() const {
    std::vector<ShotPlanner::Forecast> shots = paths();
    return bestAim(shots, game->getCat()->getPreparedBubbleColor()).degrees;
}

void ScriptedPlayer::tap(engine::Vec2 point) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouchBegan(nextTouchId, point);
    dispatcher->dispatchTouchEnded(nextTouchId, point);
    ++nextTouchId;
}

bool ScriptedPlayer::swapBubbles() {
    Cats* cat = game->getCat();
    const engine::Node* button = cat->getExchangeArmature();
    if (!button || !button->getParent() || !cat->getReservedBubble())
        return false;
    // The swap is judged by whether the prepared bubble is another object right after the tap,
    // with no frame stepped in between.
    const engine::Sprite* before = cat->getPreparedBubble();
    tapNode(button);
    return cat->getPreparedBubble() != before && waitUntilReady();
}

bool ScriptedPlayer::playShot() {
    const Cats* cat = game->getCat();
    std::vector<ShotPlanner::Forecast> shots = paths();
    const Aim prepared = bestAim(shots, cat->getPreparedBubbleColor());
    // Leaves before the reserved bubble is looked at, which is what keeps a noisy player from
    // swapping.
    if (noise)
        return shootAt(strayed(prepared.degrees));
    if (const engine::Sprite* reserved = cat->getReservedBubble()) {
        // The reserved bubble's tag holds its colour. The same paths are settled again for it, so
        // they need not be traced twice.
        const Aim other = bestAim(shots, static_cast<char>(reserved->getTag()));
        // With the prepared shot worth 100, a reserved one worth 120 is not enough and 121 is.
        // After a swap the aim is chosen afresh, since frames may have passed and the colour has
        // changed.
        if (other.value > prepared.value + kSwapMargin && swapBubbles())
            return shootAt(chooseAim());
    }
    return shootAt(prepared.degrees);
}

float ScriptedPlayer::strayed(float degrees) {
    // The sum of two even draws: as often a little off as a person is, rarely the whole spread.
    std::uniform_real_distribution<float> half(-0.5f, 0.5f);
    // Each draw lies within half a degree of 0, so their sum stays within 1 and the stray within
    // the spread: draws of 0.3 and 0.2 with a spread of 3 give 1.5 degrees. `noise` must be set.
    const float off = (half(wobble) + half(wobble)) * noise->spreadDegrees;
    return std::clamp(degrees + off, shooter::kMinAimingDirection + 1, shooter::kMaxAimingDirection - 1);
}

bool ScriptedPlayer::playPoorShot() {
    std::vector<ShotPlanner::Forecast> shots = paths();
    return shootAt(worstAim(shots, game->getCat()->getPreparedBubbleColor()).degrees);
}

// The steps taken here must agree with leadFrames, or the forecasts would be made for the wrong
// moment. One touch id runs through the whole drag, and the path must hold at least one point.
bool ScriptedPlayer::shootAt(float degrees) {
    const std::vector<engine::Vec2> path = game->getCat()->touchPathToAim(degrees);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouchBegan(nextTouchId, path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        step(kFrame);
        dispatcher->dispatchTouchMoved(nextTouchId, path[i]);
    }
    step(kFrame);
    dispatcher->dispatchTouchEnded(nextTouchId, path.back());
    ++nextTouchId;
    return game->getFlyingBubble() != nullptr;
}

bool ScriptedPlayer::offerShown() const {
    const NoBubbleSlideTag* offer = game->getOffer();
    // An offer that is already closing counts as gone, so it is not answered twice.
    return offer && !offer->isClosing();
}

bool ScriptedPlayer::declineOffer() {
    if (!offerShown())
        return false;
    tapNode(game->getOffer()->getCloseButton());
    return true;
}

bool ScriptedPlayer::acceptOffer() {
    if (!offerShown())
        return false;
    tapNode(game->getOffer()->getBuyButton());
    return true;
}

void ScriptedPlayer::tapNode(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    // The box is taken in the parent's coordinates, so the parent converts its middle to world
    // space; the node must have a parent.
    tap(node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
}

bool ScriptedPlayer::waitForRoundOver() {
    for (int frame = 0; frame < kPatience; ++frame) {
        if (!game->getFlyingBubble() && game->getBoard()->getRoundOver())
            return true;
        step(kFrame);
    }
    return false;
}

int ScriptedPlayer::play(int shots) {
    int fired = 0;
    // The count is tested first, so no frames are spent getting ready after the last shot.
    for (int i = 0; i < shots && waitUntilReady(); ++i) {
        if (!playShot())
            break;
        // Counted before the wait, so a shot whose round does not finish in time is still
        // included.
        ++fired;
        if (!waitForRoundOver())
            break;
    }
    return fired;
}

void ScriptedPlayer::wait(float seconds) {
    // Whole frames are stepped, so the time is rounded up: 0.02 seconds take two frames of 1/60 s.
    for (float t = 0; t < seconds; t += kFrame)
        step(kFrame);
}

#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "ShotPlanner.h"
#include "board/BubbleClear.h"
#include "board/CellCode.h"
#include "engine/armature/Armature.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "scenes/GameScene.h"
#include "shooter/Cats.h"
#include "shooter/ShooterConstants.h"

/// Plays a game scene the way a player would, through the scene's real touch handlers: it
/// waits until the shooter is ready, picks an aim, drags from the launch point towards it,
/// releases, and waits until the round is over. It knows no test framework, so bots and
/// benchmarks can use it as well as tests.
///
/// Its aim: it foresees the shot at each whole degree the cat allows (ShotPlanner) and picks
/// the direction that helps the level most: creatures and fish the target counts, then the
/// biggest pop and drop, then a place beside bubbles of its colour.
class ScriptedPlayer {
public:
    /// One frame of the game: the caller's step of the engine by `dt` seconds.
    using StepFrame = std::function<void(float dt)>;

    static constexpr float kFrame = 1.0f / 60.0f;
    /// Frames to wait for the shooter or the board before giving up (a minute of play).
    static constexpr int kPatience = 3600;

    ScriptedPlayer(GameScene* game, StepFrame step) : game(game), step(std::move(step)) {}

    /// Plays frames until a shot may go: the level has started, the shooter holds a bubble and
    /// is ready, nothing is in flight and the board has finished the last shot. False when that
    /// does not happen within kPatience frames or the level has ended.
    bool waitUntilReady() {
        for (int frame = 0; frame < kPatience; ++frame) {
            if (!game->isShootingEnabled())
                return false;
            if (readyToShoot())
                return true;
            step(kFrame);
        }
        return false;
    }

    /// True when a release now would fire.
    bool readyToShoot() const {
        const Cats* cat = game->getCat();
        return game->isGameStarted() && cat && cat->isBubbleReady() && cat->getPreparedBubble() &&
               !game->getFlyingBubble() && game->getBoard()->getRoundOver();
    }

    /// A direction and how much a shot there would help the level.
    struct Aim {
        float degrees = shooter::kStartAimingDirection;
        int value = std::numeric_limits<int>::min();
    };

    /// The paths of shots at each whole degree the cat allows.
    std::vector<ShotPlanner::Forecast> paths() const {
        std::vector<ShotPlanner::Forecast> found;
        const ShotPlanner planner(game);
        for (float angle = shooter::kMinAimingDirection + 1; angle < shooter::kMaxAimingDirection;
             angle += 1) {
            if (std::optional<ShotPlanner::Forecast> path = planner.trace(angle))
                found.push_back(std::move(*path));
        }
        return found;
    }

    /// The aim along one of `shots` that helps the level most for a bubble of `colour`.
    Aim bestAim(std::vector<ShotPlanner::Forecast>& shots, char colour) const {
        Aim best;
        const ShotPlanner planner(game);
        for (ShotPlanner::Forecast& shot : shots) {
            planner.settle(shot, colour);
            const int value = planner.value(shot);
            if (value > best.value)
                best = {shot.degrees, value};
        }
        return best;
    }

    /// The aim that helps the level most with the prepared bubble, in degrees.
    float chooseAim() const {
        std::vector<ShotPlanner::Forecast> shots = paths();
        return bestAim(shots, game->getCat()->getPreparedBubbleColor()).degrees;
    }

    /// Swaps the prepared and reserved bubbles with a tap on the swap button, and waits until
    /// the shooter is ready again; false when there is no button or the swap did not happen.
    bool swapBubbles() {
        Cats* cat = game->getCat();
        const engine::Node* button = cat->getExchangeArmature();
        if (!button || !button->getParent() || !cat->getReservedBubble())
            return false;
        const engine::Sprite* before = cat->getPreparedBubble();
        const engine::Rect box = button->getBoundingBox();
        const engine::Vec2 centre = button->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouchBegan(nextTouchId, centre);
        dispatcher->dispatchTouchEnded(nextTouchId, centre);
        ++nextTouchId;
        return cat->getPreparedBubble() != before && waitUntilReady();
    }

    /// Fires one shot: swaps first when the reserved bubble would help the level clearly more,
    /// then shoots the best aim; true when a shot left.
    bool playShot() {
        const Cats* cat = game->getCat();
        std::vector<ShotPlanner::Forecast> shots = paths();
        const Aim prepared = bestAim(shots, cat->getPreparedBubbleColor());
        if (const engine::Sprite* reserved = cat->getReservedBubble()) {
            const Aim other = bestAim(shots, static_cast<char>(reserved->getTag()));
            if (other.value > prepared.value + kSwapMargin && swapBubbles())
                return shootAt(chooseAim());
        }
        return shootAt(prepared.degrees);
    }

    /// Drags from just above the launch point in the direction `degrees` and releases, through
    /// the event dispatcher; true when a shot left.
    bool shootAt(float degrees) {
        const float radians = degrees * 3.14159265f / 180;
        const engine::Vec2 launch = game->convertToWorldSpace(game->getLaunchPoint());
        const engine::Vec2 direction{std::cos(radians), std::sin(radians)};
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouchBegan(nextTouchId, launch + direction * kDragStart);
        step(kFrame);
        dispatcher->dispatchTouchMoved(nextTouchId, launch + direction * kDragEnd);
        step(kFrame);
        dispatcher->dispatchTouchEnded(nextTouchId, launch + direction * kDragEnd);
        ++nextTouchId;
        return game->getFlyingBubble() != nullptr;
    }

    /// Waits until the shot has docked or burst and the board has finished its round.
    bool waitForRoundOver() {
        for (int frame = 0; frame < kPatience; ++frame) {
            if (!game->getFlyingBubble() && game->getBoard()->getRoundOver())
                return true;
            step(kFrame);
        }
        return false;
    }

    /// Plays up to `shots` shots, each by playShot; returns how many left the shooter.
    /// Stops early when the level ends or the shooter cannot be made ready.
    int play(int shots) {
        int fired = 0;
        for (int i = 0; i < shots && waitUntilReady(); ++i) {
            if (!playShot())
                break;
            ++fired;
            if (!waitForRoundOver())
                break;
        }
        return fired;
    }

    /// Plays frames for about `seconds`.
    void wait(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            step(kFrame);
    }

private:
    static constexpr float kDragStart = 120;
    static constexpr float kDragEnd = 240;
    /// A swap costs a moment; it is worth it only for a clearly better shot.
    static constexpr int kSwapMargin = 20;

    GameScene* game;
    StepFrame step;
    int nextTouchId = 1000;
};

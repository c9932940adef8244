#pragma once

#include <cmath>
#include <functional>
#include <optional>

#include "board/BubbleClear.h"
#include "board/CellCode.h"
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
/// Its aim: it follows the path a shot would take at each whole degree the cat allows
/// (folding off the walls like the aiming line) until the board reports a touch, and picks
/// the direction whose touching point has the most bubbles of the prepared colour around it.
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

    /// The aim at the group that a shot of the prepared colour would join best, in degrees.
    float chooseAim() const {
        float bestAngle = shooter::kStartAimingDirection;
        int bestScore = -1;
        const char colour = game->getCat()->getPreparedBubbleColor();
        for (float angle = shooter::kMinAimingDirection + 1; angle < shooter::kMaxAimingDirection;
             angle += 1) {
            const std::optional<engine::Vec2> contact = predictContact(angle);
            if (!contact)
                continue;
            // Straight-up shots are the tie-break: they land where the player can see.
            const int score =
                10 * sameColourAround(*contact, colour) - static_cast<int>(std::abs(angle - 90) / 30);
            if (score > bestScore) {
                bestScore = score;
                bestAngle = angle;
            }
        }
        return bestAngle;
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

    /// Plays up to `shots` shots, each aimed by chooseAim; returns how many left the shooter.
    /// Stops early when the level ends or the shooter cannot be made ready.
    int play(int shots) {
        int fired = 0;
        for (int i = 0; i < shots && waitUntilReady(); ++i) {
            if (!shootAt(chooseAim()))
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

    /// Where a shot at `degrees` first touches the board, in world coordinates.
    std::optional<engine::Vec2> predictContact(float degrees) const {
        BubbleClear* board = game->getBoard();
        const float radians = degrees * 3.14159f / 180;
        float dx = std::cos(radians);
        float dy = std::sin(radians);
        engine::Vec2 p = game->getLaunchPoint();
        const float radius = game->getShotRadius();
        const float lo = game->getLeftEdge() + radius;
        const float hi = game->getRightEdge() - radius;
        const float stepLength = radius * 0.4f;
        const float top = game->getVisibleSize().height;
        while (p.y < top && p.y >= game->getLaunchPoint().y) {
            p = p + engine::Vec2{dx, dy} * stepLength;
            if (p.x < lo) {
                p.x = lo + (lo - p.x);
                dx = -dx;
            } else if (p.x > hi) {
                p.x = hi - (p.x - hi);
                dx = -dx;
            }
            float vx = dx;
            float vy = dy;
            const engine::Vec2 world = game->convertToWorldSpace(p);
            if (board->touchedBubble(world, vx, vy, true))
                return world;
        }
        return std::nullopt;
    }

    /// Bubbles of `colour` within two and a half radii of a world point.
    int sameColourAround(engine::Vec2 world, char colour) const {
        const BubbleClear* board = game->getBoard();
        const engine::Vec2 point = board->convertToNodeSpace(world);
        const float reach = 2.5f * board->getBubbleRadius();
        int count = 0;
        for (int row = board->getRowOffset(); row < board->getRowCount(); ++row) {
            for (int col = 0; col < board->getColumnCount(); ++col) {
                if (board->getCellCode(row, col) == colour &&
                    board->getCellPosition(row, col).distance(point) <= reach)
                    ++count;
            }
        }
        return count;
    }

    GameScene* game;
    StepFrame step;
    int nextTouchId = 1000;
};

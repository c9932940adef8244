#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "shooter/ShooterConstants.h"
#include "tools/levelbot/ShotPlanner.h"

class GameScene;

/// Plays a game scene the way a player would, through the scene's real touch handlers: it
/// waits until the shooter is ready, picks an aim, drags from the launch point towards it,
/// releases, and waits until the round is over. It knows no test framework, so the level bot,
/// tests and benchmarks share it.
///
/// Its aim: it foresees the shot at each whole degree the cat allows (ShotPlanner) and picks
/// the direction that helps the level most: creatures and fish the target counts, then the
/// biggest pop and drop, then a place beside bubbles of its colour.
class ScriptedPlayer {
public:
    /// One frame of the game: the caller's step of the engine by `dt` seconds.
    using StepFrame = std::function<void(float dt)>;

    static constexpr float kFrame = ShotPlanner::kFrameSeconds;
    /// Frames to wait for the shooter or the board before giving up (a minute of play).
    static constexpr int kPatience = 3600;

    /// How a person's aim strays: each shot lands up to `spreadDegrees` either side of the aim
    /// chosen, nearer it more often than not, drawn from a generator of its own seeded with
    /// `seed` (the game's own randomness is left alone). A noisy player never swaps bubbles.
    struct Noise {
        float spreadDegrees = 0;
        std::uint32_t seed = 1;
    };

    /// A player of `game` whose frames pass through `step`; `noise` makes it aim as a person.
    ScriptedPlayer(GameScene* game, StepFrame step, std::optional<Noise> noise = std::nullopt);

    /// Plays frames until a shot may go: the level has started, the shooter holds a bubble and
    /// is ready, nothing is in flight and the board has finished the last shot. False when that
    /// does not happen within kPatience frames, the level has ended or the offer of more
    /// bubbles waits for an answer.
    bool waitUntilReady();
    /// True when a release now would fire.
    bool readyToShoot() const;

    /// A direction and how much a shot there would help the level.
    struct Aim {
        float degrees = shooter::kStartAimingDirection;
        int value = std::numeric_limits<int>::min();
    };

    /// The paths of shots at each whole degree the cat allows.
    std::vector<ShotPlanner::Forecast> paths() const;
    /// The aim along one of `shots` that helps the level most for a bubble of `colour`.
    Aim bestAim(std::vector<ShotPlanner::Forecast>& shots, char colour) const;
    /// The aim that helps the level least with a bubble of `colour`: a shot that pops and
    /// drops nothing where one exists (the scenario of a lost level plays these).
    Aim worstAim(std::vector<ShotPlanner::Forecast>& shots, char colour) const;
    /// The aim that helps the level most with the prepared bubble, in degrees.
    float chooseAim() const;

    /// Swaps the prepared and reserved bubbles with a tap on the swap button, and waits until
    /// the shooter is ready again; false when there is no button or the swap did not happen.
    bool swapBubbles();
    /// Fires one shot: swaps first when the reserved bubble would help the level clearly more
    /// (unless noisy), then shoots the best aim, strayed by the noise; true when a shot left.
    bool playShot();
    /// Fires one shot that helps the level as little as the board allows; true when it left.
    bool playPoorShot();
    /// Aims at `degrees` the way the level's cat is aimed (a drag towards the target, or a pull
    /// away from it) and releases, through the event dispatcher; true when a shot left.
    bool shootAt(float degrees);
    /// True while the offer of more bubbles is up.
    bool offerShown() const;
    /// Taps the offer's close button (the level is then lost); false when no offer is up.
    bool declineOffer();
    /// Taps the offer's buy button; false when no offer is up.
    bool acceptOffer();
    /// Waits until the shot has docked or burst and the board has finished its round.
    bool waitForRoundOver();

    /// Plays up to `shots` shots, each by playShot; returns how many left the shooter.
    /// Stops early when the level ends or the shooter cannot be made ready.
    int play(int shots);
    /// Plays frames for about `seconds`.
    void wait(float seconds);

private:
    /// A swap costs a moment; it is worth it only for a clearly better shot.
    static constexpr int kSwapMargin = 20;

    /// Frames between choosing an aim and the shot leaving the shooter.
    int leadFrames() const;
    /// Presses and releases at a world point, as a finger's tap.
    void tap(engine::Vec2 point);
    /// Taps the middle of a node.
    void tapNode(const engine::Node* node);

    /// The aim a noisy player's hand gives for an intended `degrees`, within the cat's range.
    float strayed(float degrees);

    GameScene* game;
    StepFrame step;
    std::optional<Noise> noise;
    std::mt19937 wobble;
    int nextTouchId = 1000;
};

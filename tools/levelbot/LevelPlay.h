#pragma once

#include <optional>
#include <string>
#include <utility>

#include "tools/levelbot/ScriptedPlayer.h"

class GameScene;

/// How one game of a level ended, and what it took.
struct PlayResult {
    enum class Outcome {
        Won,      ///< the success popup opened
        Lost,     ///< the failure popup opened
        TooLong,  ///< neither popup opened within the frame cap: counted as lost
    };
    Outcome outcome = Outcome::TooLong;
    int shotsFired = 0;  ///< shots that left the shooter
    int shotsGiven = 0;  ///< bubbles the level gives
    int stars = 0;       ///< stars of the success popup, 0 unless won
    int frames = 0;      ///< frames from the start of play to the popup (or the cap)
    int counted = 0;     ///< what the target panel counted when play ended
    int needed = 0;      ///< what the target asks for

    bool won() const { return outcome == Outcome::Won; }
    /// Bubbles the shooter still held when play ended.
    int shotsLeft() const { return shotsGiven - shotsFired; }
};

/// Plays one opened level to its end with the scripted player, one frame of exactly 1/60 s
/// at a time: shot after shot until the level is won or lost, then on until its popup opens.
/// It plays with the bubbles the level gives: the offer of more is declined.
/// The level bot and the tests that play whole levels share it.
class LevelPlay {
public:
    /// Frames before a game counts as running too long: ten minutes of play.
    static constexpr int kFrameCap = 10 * 60 * 60;

    /// A play of `game`, whose frames pass through `step`, stopped after `frameCap` frames;
    /// `noise` makes the player aim as a person does.
    LevelPlay(GameScene* game, ScriptedPlayer::StepFrame step, int frameCap = kFrameCap,
              std::optional<ScriptedPlayer::Noise> noise = std::nullopt);

    /// Plays until the success or failure popup opens, or the frame cap is reached.
    PlayResult playToEnd();

    /// The success or failure popup over the level, if one is open.
    static bool successShown(const GameScene* game);
    static bool failureShown(const GameScene* game);
    /// The stars of the open success popup, or 0.
    static int starsShown(const GameScene* game);

private:
    /// Steps frames until a popup opens; false when the cap comes first.
    bool waitForPopup();
    bool capReached() const { return frames >= frameCap; }
    PlayResult finish(PlayResult::Outcome outcome) const;

    GameScene* game;
    ScriptedPlayer::StepFrame step;
    int frameCap;
    std::optional<ScriptedPlayer::Noise> noise;
    int frames = 0;
    int fired = 0;
};

/// "won", "lost" or "too long".
std::string outcomeName(PlayResult::Outcome outcome);

/// One game's result as `levelbot --each-game` prints it, so another process can add it up:
/// "game SEED OUTCOME FIRED GIVEN STARS FRAMES COUNTED NEEDED" (OUTCOME: won, lost, too-long).
std::string gameLine(int seed, const PlayResult& result);
/// A line gameLine wrote, read back: the seed and the result; nothing for any other line.
std::optional<std::pair<int, PlayResult>> readGameLine(const std::string& line);

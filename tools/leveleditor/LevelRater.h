#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tools/levelbot/LevelPlay.h"

/// What the level bot's games of one level came to so far.
struct LevelRating {
    int games = 0;               ///< noisy games asked for
    int played = 0;              ///< noisy games finished
    int won = 0;                 ///< of those, won
    double medianShotsLeft = 0;  ///< in the won games, as `levelbot --noisy --curve` gives it
    int carefulGames = 0;        ///< careful games asked for
    int carefulPlayed = 0;
    bool carefulWon = false;  ///< the careful bot won at least one
    bool failed = false;      ///< a worker ended without its games (the level bot could not play the level)

    bool running() const {
        return !failed && (played < games || (carefulPlayed < carefulGames && !carefulWon));
    }
};

/// The level to rate and how: the level file holding it, the target file, and the games.
struct RatingRequest {
    std::string kindName;  ///< the board kind as the level bot names it ("classic")
    int level = 0;
    std::string levelText;      ///< a level file that holds the level
    std::string targetText;     ///< a target file that holds the chapter's target
    std::string levelFileName;  ///< the kind's level file name, as the level bot replaces it
    int games = 0;              ///< noisy games, seeded 1 … games
    int carefulGames = 0;       ///< careful games, seeded 1 … carefulGames
    int cat = 1;
};

/// Rates a level with the level bot in worker processes, so that the figures are the level
/// bot's own: the noisy games are shared out among `workers` processes (`levelbot --noisy
/// --each-game` on seeds of their own) and one more plays the careful games. Nothing waits:
/// poll() reads what the workers wrote so far.
class LevelRater {
public:
    /// The noisy games of the editor's rating, as many as the difficulty curve plays.
    static constexpr int kNoisyGames = 32;
    /// The careful games: a win in any says the level can be won.
    static constexpr int kCarefulGames = 4;

    /// A rater that runs the level bot at `levelbot` on the built asset tree at `assetRoot`,
    /// with up to `workers` noisy processes at once (0: no rating at all).
    LevelRater(std::string levelbot, std::string assetRoot, int workers);
    ~LevelRater();
    LevelRater(const LevelRater&) = delete;
    LevelRater& operator=(const LevelRater&) = delete;

    /// The workers the machine gives: all its cores but one.
    static int defaultWorkers();
    /// The level bot beside the running program in the build tree, or "" when it is not built.
    static std::string findLevelbot();

    /// True when ratings can be made (workers allowed and the level bot found).
    bool available() const { return workers > 0 && !levelbot.empty(); }
    /// Stops the rating under way and starts one of `request`.
    void start(const RatingRequest& request);
    /// Stops the workers under way; the figures so far stay.
    void cancel();
    /// Reads what the workers wrote since the last poll, and notes the ones that ended.
    void poll();
    /// Waits until every worker has ended (tests and scripted runs).
    void finish();
    const LevelRating& rating() const { return current; }

private:
    struct Worker {
        pid_t pid = -1;
        int output = -1;  // the read end of its standard output
        bool careful = false;
        std::string pending;  // a line not yet ended
        int expected = 0;
        int received = 0;
    };

    bool spawn(const std::vector<std::string>& arguments, bool careful, int games);
    void take(Worker& worker, const std::string& line);
    void reap(Worker& worker, bool wait);
    void summarise();

    std::string levelbot;
    std::string assetRoot;
    int workers;
    std::string folder;  // where the level and target files the workers read are written
    std::vector<Worker> running;
    std::vector<PlayResult> noisyResults;
    LevelRating current;
};

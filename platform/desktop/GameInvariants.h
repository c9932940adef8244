#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {
class FileSettingsStore;
}

/// What the game must never do, checked after every frame of a monkey or a replay: peas
/// never negative, claws between 0 and their limit (one more after a win on a full bar), no
/// chapter's stars going down, no chapter open before the one below it is won, the profile on
/// disk always loading as what the game holds, and no log line telling of something the game
/// asked for and did not get.
/// It reads only the profile and the log, so it holds whatever screen is up.
class GameInvariants {
public:
    /// Notes one line the game logged.
    void noteLogLine(const std::string& line);
    /// Checks the profile in `store` and the lines logged since the last check; the first
    /// broken invariant, in words, or nothing.
    std::optional<std::string> check(const engine::FileSettingsStore& store);

private:
    std::optional<std::string> checkProgress(const engine::FileSettingsStore& store);
    static std::optional<std::string> checkProfileOnDisk(const engine::FileSettingsStore& store);

    std::map<int, int> bestStars_;  // the most stars seen for each chapter
    std::optional<std::string> failedLookup_;
};

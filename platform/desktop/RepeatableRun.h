#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "DesktopOptions.h"
#include "GameInvariants.h"
#include "Monkey.h"
#include "engine/core/Clock.h"
#include "engine/input/InputRecording.h"

class DesktopInput;

namespace engine {
class FileSettingsStore;
}

/// A run of the desktop program that can be played again. With --seed, --record, --replay or
/// --monkey the random generator is pinned to a seed and the clock starts at a set moment and
/// moves only with the frames, so the same inputs give the same game to the last pixel and
/// the last byte of the profile. The run records every input the game is given (--record, and
/// always for the monkey), plays a recording back in place of the window's input (--replay),
/// or lets the monkey play, checking the game after every frame (monkey and replay).
class RepeatableRun {
public:
    /// Where a seeded run's clock starts when no recording says otherwise.
    static constexpr engine::ClockStart kSeededClockStart{2025, 6, 1, 12, 0, 0};
    /// The options a recording may carry, as the command line names them.
    static constexpr const char* kRecordedOptions[] = {"level", "cat", "decline-purchases", "hints", "edit"};

    /// The run the options ask for, or nothing for an ordinary run. A replay's recording is
    /// read here and its seed, screen, options and frames are taken into `options`. Nothing,
    /// with the reason in `error`, when the recording cannot be used or the run cannot start.
    static std::unique_ptr<RepeatableRun> prepare(DesktopOptions& options, std::string* error);

    /// Pins the seed and installs the run's clock.
    void install();
    /// Takes the profile the game starts from: a replay puts the recording's into the store,
    /// any other run records the store's.
    void startProfile(engine::FileSettingsStore& store);
    /// Hears every input `input` delivers; a replay or a monkey takes the window's input away.
    /// `screen` is the frame size the game starts on.
    void attach(DesktopInput& input, int screenWidth, int screenHeight);
    /// Delivers this frame's scripted inputs (replay or monkey), before the frame is stepped.
    void beforeStep(DesktopInput& input);
    /// Counts a stepped frame of `seconds`, moves the clock and checks the game; false when the
    /// monkey found a fault and the run should stop there.
    bool afterStep(double seconds);
    /// Asked when the game has ended by itself: true when the host should start it again on the
    /// profile it left (the monkey always does, a replay where its recording did).
    bool relaunchesTheEndedGame();
    /// Takes the store and the input of the game started again.
    void relaunched(engine::FileSettingsStore& store, DesktopInput& input);
    /// True when the window's input is ignored and the run never waits for it.
    bool isScripted() const { return recording_ != nullptr || monkey_ != nullptr; }
    /// Writes the recording (when asked for, or when the monkey found a fault) and says how the
    /// run went; the run's part of the exit code.
    int finish();
    /// Uninstalls the clock and the seed, once the game has gone.
    void uninstall();

private:
    RepeatableRun() = default;
    void recordInput(const engine::InputEvent& event);
    void jumpClock(std::int64_t seconds);
    void noteLogLine(const std::string& line);
    bool writeRecording(const std::string& path);
    const char* modeName() const;

    std::uint32_t seed_ = 0;
    engine::ClockStart clockStart_;
    engine::SteppedClock clock_;
    engine::InputRecording recorded_;                          // what this run is given
    std::unique_ptr<const engine::InputRecording> recording_;  // what a replay plays
    std::size_t nextEvent_ = 0;
    std::unique_ptr<Monkey> monkey_;
    std::optional<GameInvariants> invariants_;
    engine::FileSettingsStore* store_ = nullptr;
    DesktopInput* input_ = nullptr;
    std::string recordPath_;
    std::optional<std::string> fault_;
    int steps_ = 0;
    std::optional<std::chrono::steady_clock::time_point> awaySince_;
    bool recordOptions_ = false;
    std::vector<std::pair<std::string, std::string>> options_;
};

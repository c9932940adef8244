/*
 * Runs a game whose random numbers, clock and inputs can be reproduced, taking the inputs from a
 * recording, a monkey or the player while noting them for a new recording. The calls build on each
 * other: prepare settles the options, install pins the randomness and the clock, startProfile must
 * come before attach, and then beforeStep and afterStep enclose each frame. The step count ties it
 * together: it stamps recorded events, decides when replayed ones fall due and names the frame of
 * a fault. finish writes the recording and gives the exit code, and uninstall gives back the clock
 * and the seed.
 */
#include "RepeatableRun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "DesktopInput.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/FileSettingsStore.h"

namespace {

namespace fs = std::filesystem;

/// The local date and time now, where a recorded run without a seed starts its clock.
engine::ClockStart localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    // The C library counts years from 1900 and months from 0, so a tm_year of 125 with a tm_mon of
    // 0 becomes 2025 and 1.
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

/// The recording in `path`, or nothing with the reason in `error`.
std::optional<engine::InputRecording> readRecording(const std::string& path, std::string* error) {
    std::error_code failed;
    const fs::file_status status = fs::status(path, failed);
    if (failed || !fs::is_regular_file(status)) {
        *error = failed || !fs::exists(status) ? "there is no such file" : "it is not a file";
        return std::nullopt;
    }
    // The size is checked before anything is read, so a file over the limit is turned down without
    // being loaded into memory.
    const auto size = fs::file_size(path, failed);
    if (failed || size > engine::InputRecording::kMaxFileSize) {
        *error = failed ? failed.message()
                        : "the file is " + std::to_string(size) + " bytes, larger than the limit of " +
                              std::to_string(engine::InputRecording::kMaxFileSize);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A stream that failed to open is neither good nor at its end, which is how a file that exists
    // but may not be opened is told here.
    if (!in.good() && !in.eof()) {
        *error = "it cannot be read";
        return std::nullopt;
    }
    engine::InputRecordingParse parsed = engine::InputRecording::parse(text);
    if (!parsed.recording)
        *error = parsed.error;
    // The explicit move is needed because a member of a local is not moved on return by itself;
    // without it the whole event list would be copied.
    return std::move(parsed.recording);
}

/// True when `folder` holds a profile or its backup.
bool holdsProfile(const std::string& folder) {
    const fs::path main = fs::path(folder) / engine::FileSettingsStore::kFileName;
    std::error_code ignored;
    // symlink_status looks at the link and not its target, so even a link that leads nowhere
    // counts as a profile. A backup alone counts too.
    return fs::exists(fs::symlink_status(main, ignored)) ||
           fs::exists(fs::symlink_status(main.string() + ".bak", ignored));
}

/// Takes a recording's options into `options` through the command line's own reader; an
/// empty string or what is wrong.
std::string takeRecordedOptions(const engine::InputRecording& recording, DesktopOptions& options) {
    // Each option is parsed alone, so what is set in `parsed` comes from that one option. A
    // recorded level or cat replaces the command line's. When an option fails, the ones before it
    // are already in `options`, so the caller has to give up the run.
    for (const auto& [name, value] : recording.options) {
        if (std::find(std::begin(RepeatableRun::kRecordedOptions), std::end(RepeatableRun::kRecordedOptions),
                      name) == std::end(RepeatableRun::kRecordedOptions)) {
            return "it asks for the option --" + name + ", which a recording may not carry";
        }
        // A flag is recorded with an empty value and becomes a single argument, while "cat" with
        // "2" becomes the two arguments "--cat" and "2".
        std::vector<std::string> arguments = {"--" + name};
        if (!value.empty())
            arguments.push_back(value);
        std::string problem;
        const std::optional<DesktopOptions> parsed = DesktopOptions::parse(arguments, &problem);
        if (!parsed)
            return "its option " + problem;
        if (parsed->level)
            options.level = parsed->level;
        if (parsed->cat)
            options.cat = parsed->cat;
        // An --edit on the command line edits another copy of the recorded level file.
        if (!parsed->edit.empty() && options.edit.empty())
            options.edit = parsed->edit;
        // Flags only add up: the command line can turn one on that the recording lacks, but cannot
        // turn a recorded one off.
        options.declinePurchases = options.declinePurchases || parsed->declinePurchases;
        options.hints = options.hints || parsed->hints;
    }
    return {};
}

/// Why a recording cannot be written to `path` at the end of the run, or nothing: found at
/// the start, not after the whole game.
std::string recordingPathProblem(const std::string& path) {
    std::error_code failed;
    if (fs::is_directory(path, failed))
        return path + " is a folder; give the recording a file name";
    // A bare name such as "run.rec" has no parent path, so the working folder is the one tested.
    const fs::path folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
    if (!fs::is_directory(folder, failed))
        return "there is no folder " + folder.string() + " to write " + path + " in; make it first";
    if (::access(folder.c_str(), W_OK) != 0)
        return "the folder " + folder.string() + " cannot be written to";
    return {};
}

}  // namespace

// Returns nullptr in two cases: with `error` untouched when no option asks for such a run, and
// with `error` filled when the run cannot be made. It also rewrites `options`, so the window size
// and frame count must be read from there afterwards.
std::unique_ptr<RepeatableRun> RepeatableRun::prepare(DesktopOptions& options, std::string* error) {
    if (!options.seed && options.record.empty() && options.replay.empty() && !options.monkey)
        return nullptr;
    std::unique_ptr<RepeatableRun> run(new RepeatableRun());

    if (!options.replay.empty()) {
        std::string problem;
        std::optional<engine::InputRecording> recording = readRecording(options.replay, &problem);
        if (recording && recording->frames < 1)
            problem = "it holds no frames";
        if (recording && problem.empty())
            problem = takeRecordedOptions(*recording, options);
        // An empty `problem` is taken below to mean that `recording` holds a value, so every
        // failure above has to leave a reason.
        if (!problem.empty()) {
            *error = "cannot replay " + options.replay + ": " + problem;
            return nullptr;
        }
        // startProfile puts the recorded profile into the store, so a folder that already holds
        // one is refused before its progress can be replaced.
        if (options.profileDir.empty() || holdsProfile(options.profileDir)) {
            *error =
                "--replay plays on a profile of its own, from the recording: give --profile-dir an empty "
                "folder" +
                (options.profileDir.empty() ? std::string()
                                            : " (" + options.profileDir + " holds a profile)");
            return nullptr;
        }
        run->seed_ = recording->seed;
        run->clockStart_ = recording->clock;
        options.seed = recording->seed;
        options.windowWidth = recording->screenWidth;
        options.windowHeight = recording->screenHeight;
        options.frames = recording->frames;
        // The move comes last because the lines above still read from `recording`.
        run->recording_ = std::make_unique<const engine::InputRecording>(std::move(*recording));
        run->invariants_.emplace();
    } else {
        // A seed drawn here is kept in seed_ and written to the recording, so a run started
        // without one can be replayed as well. With a given seed the clock start is fixed too,
        // since a game begun on another date could play differently.
        run->seed_ = options.seed ? *options.seed : std::random_device()();
        run->clockStart_ = options.seed ? kSeededClockStart : localNow();
    }

    if (options.monkey) {
        if (options.profileDir.empty()) {
            *error =
                "the monkey plays on a profile folder of its own, never the player's: give --profile-dir DIR";
            return nullptr;
        }
        run->monkey_ = std::make_unique<Monkey>(run->seed_);
        run->invariants_.emplace();
        // The monkey's frame count wins over a replay's: a recording of 500 frames with a monkey
        // of 2000 gives 2000.
        options.frames = options.monkey;
    }
    // What is recorded must replay: no more frames than a recording may hold, and a file
    // that can be written.
    const int recordedFrames = options.monkey.value_or(options.frames.value_or(0));
    // A monkey is held to the limit even without --record, since a fault makes finish write a
    // recording. A run with no frame count passes as 0 and is stopped by afterStep instead.
    if ((!options.record.empty() || options.monkey) && recordedFrames > engine::InputRecording::kMaxFrames) {
        *error = "a recording holds at most " + std::to_string(engine::InputRecording::kMaxFrames) +
                 " frames (about nineteen days); ask for no more";
        return nullptr;
    }
    if (!options.record.empty()) {
        if (const std::string problem = recordingPathProblem(options.record); !problem.empty()) {
            *error = "cannot record: " + problem;
            return nullptr;
        }
    }
    run->recordPath_ = options.record;
    // Collected after a recording's options were merged in, so recording a replay carries them
    // along. Mode 1, level 12, chapter 3 is kept as "1,12,3", and the names must be among
    // kRecordedOptions or takeRecordedOptions will refuse them.
    if (options.level) {
        run->options_.emplace_back("level", std::to_string(options.level->mode) + "," +
                                                std::to_string(options.level->levelInMode) + "," +
                                                std::to_string(options.level->chapter));
    }
    if (options.cat)
        run->options_.emplace_back("cat", std::to_string(*options.cat));
    if (options.declinePurchases)
        run->options_.emplace_back("decline-purchases", "");
    if (options.hints)
        run->options_.emplace_back("hints", "");
    if (!options.edit.empty())
        run->options_.emplace_back("edit", options.edit);
    return run;
}

void RepeatableRun::install() {
    engine::Random::pinSeed(seed_);
    clock_.set(clockStart_.year, clockStart_.month, clockStart_.day, clockStart_.hour, clockStart_.minute,
               clockStart_.second);
    // The engine is handed the address of clock_, so this object must stay alive until uninstall.
    engine::Clock::install(&clock_);
    if (invariants_)
        engine::setLogSink([this](const std::string& line) { noteLogLine(line); });
}

void RepeatableRun::noteLogLine(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    // invariants_ needs no test here, because install sets this sink only when it holds a value.
    invariants_->noteLogLine(line);
}

void RepeatableRun::startProfile(engine::FileSettingsStore& store) {
    store_ = &store;
    if (recording_) {
        store.assign(recording_->profile);
    } else {
        // The values are copied as they are now, so this has to run before the game changes the
        // store; a later copy would start the replay from another profile.
        recorded_.profile = store.getValues();
    }
}

void RepeatableRun::attach(DesktopInput& input, int screenWidth, int screenHeight) {
    recorded_.screenWidth = screenWidth;
    recorded_.screenHeight = screenHeight;
    relaunched(*store_, input);
}

void RepeatableRun::beforeStep(DesktopInput& input) {
    if (recording_) {
        const std::vector<engine::InputEvent>& events = recording_->events;
        // Takes the events that are due and leaves the rest: at step 10, events of frames 10, 10
        // and 12 give the first two, and the third waits. nextEvent_ keeps the place between
        // frames.
        for (; nextEvent_ < events.size() && events[nextEvent_].frame <= steps_; ++nextEvent_) {
            const engine::InputEvent& event = events[nextEvent_];
            // Stopping without moving past the Launch also holds back the events behind it, which
            // belong to the next game. relaunchesTheEndedGame is what steps over it.
            if (event.kind == engine::InputEvent::Kind::Launch)
                break;  // the host starts the game again once it has ended, as it did when recorded
            if (event.kind == engine::InputEvent::Kind::Clock) {
                jumpClock(event.seconds);
            } else {
                input.deliver(event);
            }
        }
    }
    if (monkey_)
        monkey_->play(steps_, input, [this](std::int64_t seconds) { jumpClock(seconds); });
}

// To be asked only once the game has ended, because a yes has effects: it uses up the replay's
// Launch event and records a new one. A replay whose next event is no Launch stays ended, a monkey
// alone goes on, and a plain run ends.
bool RepeatableRun::relaunchesTheEndedGame() {
    if (recording_) {
        const std::vector<engine::InputEvent>& events = recording_->events;
        if (nextEvent_ >= events.size() || events[nextEvent_].kind != engine::InputEvent::Kind::Launch)
            return false;
        ++nextEvent_;
    } else if (!monkey_) {
        return false;
    }
    if (monkey_)
        monkey_->gameRestarted();
    recorded_.events.push_back({.frame = steps_, .kind = engine::InputEvent::Kind::Launch});
    return true;
}

// Also the second half of attach, so a first start and a later one are wired alike. Both arguments
// are kept as pointers and must outlive their use here, `input` until finish or the next relaunch.
void RepeatableRun::relaunched(engine::FileSettingsStore& store, DesktopInput& input) {
    store_ = &store;
    input_ = &input;
    input.setScripted(isScripted());
    input.setRecorder([this](const engine::InputEvent& event) { recordInput(event); });
}

void RepeatableRun::recordInput(const engine::InputEvent& event) {
    using Kind = engine::InputEvent::Kind;
    // A window's trip to the background moves the clock on by the time really spent away, so
    // lives refill as they would; the jump is recorded like any input.
    if (!isScripted() && event.kind == Kind::Background)
        awaySince_ = std::chrono::steady_clock::now();
    // Scripted runs are left out because their clock jumps come from the recording or the monkey.
    // Emptying awaySince_ keeps a second Foreground from counting the same absence again. An
    // absence of 90.7 seconds moves the clock by 90, and the jump is recorded ahead of the
    // Foreground, so a replay also moves the clock first.
    if (!isScripted() && event.kind == Kind::Foreground && awaySince_) {
        const auto away = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::steady_clock::now() - *std::exchange(awaySince_, std::nullopt));
        if (away.count() >= 1)
            jumpClock(std::min<std::int64_t>(away.count(), engine::InputRecording::kMaxClockJump));
    }
    engine::InputEvent stamped = event;
    // The frame an event arrives with is replaced by the step it was really delivered in, which
    // keeps the recorded events in the order beforeStep relies on.
    stamped.frame = steps_;
    recorded_.events.push_back(stamped);
}

void RepeatableRun::jumpClock(std::int64_t seconds) {
    clock_.advance(seconds);
    recorded_.events.push_back(
        {.frame = steps_, .kind = engine::InputEvent::Kind::Clock, .seconds = seconds});
}

bool RepeatableRun::afterStep(double seconds) {
    // Counted before the checks, so a fault in the very first step is named "frame 1", although
    // the inputs of that step are stamped 0.
    ++steps_;
    clock_.step(seconds);
    // Stopping at exactly the limit still leaves a valid recording, since only more frames than
    // that are refused.
    if (!recordPath_.empty() && steps_ >= engine::InputRecording::kMaxFrames) {
        engine::log("pawpop: the recording holds its most frames (%d); the game stops here", steps_);
        return false;
    }
    // Once a fault is noted the checks end, so the first one is kept and not overwritten by what
    // follows from it.
    if (!invariants_ || !store_ || fault_)
        return true;
    if (std::optional<std::string> broken = invariants_->check(*store_)) {
        fault_ = "frame " + std::to_string(steps_) + ": " + *broken;
        // The monkey stops there, so its recording ends on the fault; a replay plays on to the
        // end it was recorded to, and names the first fault it met.
        return !monkey_;
    }
    return true;
}

const char* RepeatableRun::modeName() const {
    return monkey_ ? "monkey" : recording_ ? "replay" : "run";
}

bool RepeatableRun::writeRecording(const std::string& path) {
    recorded_.seed = seed_;
    recorded_.clock = clockStart_;
    recorded_.options = options_;
    recorded_.frames = steps_;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << recorded_.write();
    // Closed before the test because buffered bytes may reach the disk only now, and a full disk
    // would otherwise go unnoticed.
    out.close();
    if (!out) {
        engine::log("pawpop: cannot write the recording %s; check the folder exists and is writable",
                    path.c_str());
        return false;
    }
    return true;
}

int RepeatableRun::finish() {
    int exitCode = fault_ ? 1 : 0;
    std::string path = recordPath_;
    // Without --record a faulty monkey run still leaves its evidence in the working folder: seed
    // 42 gives "pawpop-monkey-42.rec".
    if (path.empty() && monkey_ && fault_)
        path = "pawpop-monkey-" + std::to_string(seed_) + ".rec";
    const bool written = !path.empty() && writeRecording(path);
    if (!path.empty() && !written)
        exitCode = 1;

    if (fault_) {
        engine::log("pawpop: %s: %s%s%s", modeName(), fault_->c_str(),
                    written && monkey_ ? "; the recording that shows it is in " : "",
                    written && monkey_ ? path.c_str() : "");
    } else if (monkey_) {
        std::string screens;
        for (const auto& [screen, frames] : monkey_->getFramesOnScreens())
            screens += (screens.empty() ? "" : ", ") + screen + " " + std::to_string(frames);
        engine::log(
            "pawpop: monkey: %d frames with seed %u, every check held; levels entered %d, won %d; frames on "
            "each "
            "screen: %s",
            steps_, seed_, monkey_->getLevelsEntered(), monkey_->getLevelsWon(), screens.c_str());
    } else if (recording_) {
        engine::log("pawpop: replayed %d frames, every check held", steps_);
    }
    if (written && !fault_)
        engine::log("pawpop: recorded %d frames in %s", steps_, path.c_str());

    // The sink and the recorder both hold `this`, so they are taken away before the object can go.
    // This comes last so that the messages above still pass through the sink.
    if (invariants_)
        engine::setLogSink({});
    if (input_)
        input_->setRecorder({});
    return exitCode;
}

// Undoes install and must run before this object is destroyed, as the engine still points at
// clock_ until then.
void RepeatableRun::uninstall() {
    engine::Clock::install(nullptr);
    engine::Random::unpinSeed();
}

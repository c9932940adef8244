#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/SettingsCodec.h"

namespace engine {

/// One input a host hands the game, stamped with the number of frames stepped before it.
struct InputEvent {
    enum class Kind {
        TouchDown,    ///< a finger touched the screen at (x, y)
        TouchMove,    ///< a held finger moved to (x, y)
        TouchUp,      ///< a held finger lifted at (x, y)
        TouchCancel,  ///< the system took a held finger away at (x, y)
        BackDown,     ///< the back key went down
        BackUp,       ///< the back key came up
        Background,   ///< the app left the screen
        Foreground,   ///< the app came back
        Screen,       ///< the screen became `x` × `y` pixels
        Clock,        ///< the clock jumped `seconds` ahead (time spent away from the game)
        Launch,       ///< the game had ended and was started again, on the profile it left
    };

    int frame = 0;
    Kind kind = Kind::TouchDown;
    int pointer = 0;  ///< which finger, for touches
    int x = 0;        ///< touches: window pixel, from the left; screen: width
    int y = 0;        ///< touches: window pixel, from the top; screen: height
    std::int64_t seconds = 0;

    bool operator==(const InputEvent&) const = default;
};

struct InputRecordingParse;

/// A local date and time of day, as the recording's clock starts at it.
struct ClockStart {
    int year = 2025;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const ClockStart&) const = default;
};

/// A game's inputs together with everything the game started from, so that playing the
/// inputs again gives the same game: the random seed, the clock, the screen, the host's
/// options and the profile. Its text form is described in docs/formats.md.
struct InputRecording {
    /// The first word of every recording, and the format version this code reads and writes.
    static constexpr std::string_view kMagic = "pawpop-recording";
    static constexpr int kVersion = 1;
    /// Limits that keep a damaged or hostile file from making the game do anything absurd.
    static constexpr std::size_t kMaxFileSize = std::size_t{64} * 1024 * 1024;
    static constexpr int kMaxFrames = 100'000'000;  ///< about nineteen days at 60 frames a second
    static constexpr int kMaxPointers = 10;         ///< fingers 0 … 9
    static constexpr int kMinScreenSide = 16;
    static constexpr int kMaxScreenSide = 16384;
    static constexpr int kMaxCoordinate = 65536;                       ///< a touch lies within ± this
    static constexpr std::int64_t kMaxClockJump = 10LL * 366 * 86400;  ///< ten years
    static constexpr std::size_t kMaxOptions = 16;

    std::uint32_t seed = 0;
    ClockStart clock;
    int screenWidth = 720;
    int screenHeight = 1280;
    /// Command-line options of the host that shape the game, name and value ("--level", "1,1,1").
    std::vector<std::pair<std::string, std::string>> options;
    /// The profile the game started with.
    SettingsMap profile;
    /// Every input, in the order delivered; frames never go down.
    std::vector<InputEvent> events;
    /// Frames stepped in all.
    int frames = 0;

    /// The recording in its text form.
    std::string write() const;

    /// Reads a recording's text, refusing anything damaged, inconsistent or beyond the limits.
    static InputRecordingParse parse(std::string_view text);
};

/// What reading a recording gave: the recording, or the reason it was refused.
struct InputRecordingParse {
    std::optional<InputRecording> recording;
    std::string error;  ///< "line N: what is wrong", empty when `recording` is set
};

}  // namespace engine

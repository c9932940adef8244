#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlRenderBackend.h"

/// A level to open straight after loading, as the map would start it.
struct LevelOption {
    int mode = 0;         ///< board kind: 1 classic, 2 slide, 3 spin, 4 swing
    int levelInMode = 0;  ///< level number in the kind's level file
    int chapter = 0;      ///< chapter shown (and recorded when the level is won)
    bool operator==(const LevelOption&) const = default;
};

/// The desktop program's command line.
struct DesktopOptions {
    bool help = false;
    bool headless = false;              ///< no window, no video, no sound
    std::optional<int> frames;          ///< stop after this many frames of exactly 1/60 s
    std::string screenshot;             ///< write the last frame here as PNG
    std::optional<std::uint32_t> seed;  ///< seed of the random generator
    std::string profileDir;             ///< where the player's data lives (empty: per-user folder)
    std::optional<int> windowWidth;     ///< window (or headless frame) size in pixels
    std::optional<int> windowHeight;
    std::string assets;                ///< asset root (empty: the build's assets folder)
    bool declinePurchases = false;     ///< the desktop peer declines purchases instead of approving them
    std::optional<LevelOption> level;  ///< open this level after loading instead of the title
    std::string record;                ///< write every input of the run to this recording
    std::string replay;                ///< play this recording again instead of taking input
    std::optional<int> monkey;         ///< play this many frames of random input, checking the game
    std::optional<int> cat;            ///< play as this cat from now on (saved in the profile)
    std::optional<engine::RendererKind> renderer;  ///< how the window is drawn (empty: chosen by the display)
    bool timings = false;                          ///< print the start-up's steps and the longest frame
    bool pixelCounts = false;    ///< print the pixels redrawn and changed a frame, on average, at the end
    bool verbose = false;        ///< log the platform traffic too
    bool hints = false;          ///< show the first-time hints (a plain game always does)
    std::string edit;            ///< open the level editor on "FILE[:N]"
    std::optional<int> workers;  ///< the editor's rating processes (empty: all cores but one, none headless)

    /// Reads the arguments after the program name; nothing and a message in `error` when one is wrong.
    static std::optional<DesktopOptions> parse(const std::vector<std::string>& arguments, std::string* error);
    /// How to call the program.
    static std::string usage();
    /// Why a folder the options name cannot be used (an asset folder that is missing or is a
    /// file), or an empty string.
    std::string checkFolders() const;
};

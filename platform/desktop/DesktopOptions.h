#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    std::string assets;  ///< asset root (empty: the build's assets folder)
    bool declinePurchases = false;  ///< the desktop peer declines purchases instead of approving them

    /// Reads the arguments after the program name; nothing and a message in `error` when one is wrong.
    static std::optional<DesktopOptions> parse(const std::vector<std::string>& arguments, std::string* error);
    /// How to call the program.
    static std::string usage();
};

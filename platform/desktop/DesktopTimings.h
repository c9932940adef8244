#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

/// The start-up's steps and the frames' cost, printed with --timings: each step as
/// "timings: 0.123 s STEP" since the program started, and when the program ends the longest
/// frame after loading (the work of one frame: events, logic and drawing; not the wait for the
/// next frame's beat, nor a counted run's wait for background loads, which is printed apart).
class DesktopTimings {
public:
    /// `enabled` prints the steps and frames; `pixels` the pixels a frame redrew and changed.
    DesktopTimings(bool enabled, bool pixels) : enabled_(enabled), pixels_(pixels) {}

    /// Seconds since the program started.
    double sinceStart() const;
    /// Prints that `step` is done now (when enabled).
    void mark(const std::string& step) const;
    /// The loading is over: frames from now on count for the longest.
    void loadingDone() { loaded_ = true; }
    /// One frame took `seconds` of work.
    void frameDone(double seconds);
    /// A counted frame waited `seconds` for background loads before its work began.
    void loadWaited(double seconds);
    /// A frame after loading redrew `redrawn` pixels, of which `changed` changed colour.
    void framePixels(std::size_t redrawn, std::size_t changed);
    /// A new screen shows: the pixel counts start again, so they are of the last screen.
    void restartPixelCounts() {
        redrawn_ = changed_ = 0;
        framesPixelled_ = 0;
    }
    /// Prints the longest frame after loading and the pixels a frame (when enabled).
    void report() const;

private:
    bool enabled_ = false;
    bool pixels_ = false;
    std::uint64_t redrawn_ = 0;
    std::uint64_t changed_ = 0;
    int framesPixelled_ = 0;
    bool loaded_ = false;
    double longest_ = 0;
    double longestAt_ = 0;
    int framesCounted_ = 0;
    double loadWaits_ = 0;
    double longestLoadWait_ = 0;
};

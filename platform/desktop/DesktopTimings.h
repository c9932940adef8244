#pragma once

#include <chrono>
#include <string>

/// The start-up's steps and the frames' cost, printed with --timings: each step as
/// "timings: 0.123 s STEP" since the program started, and when the program ends the longest
/// frame after loading (the work of one frame: events, logic and drawing, not the wait).
class DesktopTimings {
public:
    explicit DesktopTimings(bool enabled) : enabled_(enabled) {}

    /// Seconds since the program started.
    double sinceStart() const;
    /// Prints that `step` is done now (when enabled).
    void mark(const std::string& step) const;
    /// The loading is over: frames from now on count for the longest.
    void loadingDone() { loaded_ = true; }
    /// One frame took `seconds` of work.
    void frameDone(double seconds);
    /// Prints the longest frame after loading (when enabled).
    void report() const;

private:
    bool enabled_ = false;
    bool loaded_ = false;
    double longest_ = 0;
    double longestAt_ = 0;
    int framesCounted_ = 0;
};

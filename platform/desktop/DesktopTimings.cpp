/*
 * Collects the timings and pixel counts of a run and logs them. `mark` prints at once, while the
 * frame methods just add up numbers until `report` prints them. Frame work and pixels count only
 * after `loadingDone`; waits for background loads are added from the start.
 */
#include "DesktopTimings.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

// Taken when the program's statics are set up, before main runs.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

}  // namespace

// The steady clock does not jump when the system's time is changed, so the differences never go
// negative.
double DesktopTimings::sinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProgramStart).count();
}

void DesktopTimings::mark(const std::string& step) const {
    if (enabled_)
        engine::log("timings: %.3f s %s", sinceStart(), step.c_str());
}

void DesktopTimings::frameDone(double seconds) {
    if (!loaded_)
        return;
    ++framesCounted_;
    // On a tie the earlier frame stays. The time noted is taken after the frame's work, so it
    // marks its end and not its start.
    if (seconds > longest_) {
        longest_ = seconds;
        longestAt_ = sinceStart();
    }
}

void DesktopTimings::loadWaited(double seconds) {
    loadWaits_ += seconds;
    longestLoadWait_ = std::max(longestLoadWait_, seconds);
}

void DesktopTimings::framePixels(std::size_t redrawn, std::size_t changed) {
    if (!loaded_)
        return;
    redrawn_ += redrawn;
    changed_ += changed;
    ++framesPixelled_;
}

void DesktopTimings::report() const {
    // The pixel line has its own switch and so comes before the `enabled_` test. The frame count
    // must be above 0 because it is the divisor: 9000 pixels over 3 frames print as 3000.
    if (pixels_ && framesPixelled_ > 0) {
        engine::log(
            "pixels: %.0f redrawn, %.0f changed a frame on average, over the last screen's %d frames after "
            "loading",
            static_cast<double>(redrawn_) / framesPixelled_, static_cast<double>(changed_) / framesPixelled_,
            framesPixelled_);
    }
    if (!enabled_)
        return;
    if (framesCounted_ > 0) {
        engine::log("timings: longest frame after loading %.1f ms (at %.2f s, of %d frames)", longest_ * 1000,
                    longestAt_, framesCounted_);
    }
    if (loadWaits_ > 0) {
        engine::log("timings: frames waited %.1f ms for background loads in all, at most %.1f ms at once",
                    loadWaits_ * 1000, longestLoadWait_ * 1000);
    }
}

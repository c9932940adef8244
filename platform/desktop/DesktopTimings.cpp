/*
 * Measures seconds on the steady clock, which clock changes do not disturb, and keeps the longest
 * frame seen. Frames count only once loadingDone was called, and are recorded even when printing
 * is disabled.
 */
#include "DesktopTimings.h"

#include "engine/core/Log.h"

namespace {

// Taken when the program's statics are set up, before main runs.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

}  // namespace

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
    // Of two equally long frames the earlier stays, because only a strictly longer one replaces
    // it.
    if (seconds > longest_) {
        longest_ = seconds;
        longestAt_ = sinceStart();
    }
}

void DesktopTimings::report() const {
    if (enabled_ && framesCounted_ > 0) {
        engine::log("timings: longest frame after loading %.1f ms (at %.2f s, of %d frames)", longest_ * 1000,
                    longestAt_, framesCounted_);
    }
}

#include "engine/core/Clock.h"

namespace engine {
namespace {

const Clock* installed = nullptr;

std::tm breakDownUtc(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm fields{};
    gmtime_r(&t, &fields);
    return fields;
}

}  // namespace

const Clock& Clock::get() {
    static const SystemClock system;
    return installed ? *installed : system;
}

void Clock::install(const Clock* clock) {
    installed = clock;
}

std::int64_t SystemClock::now() const {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::tm SystemClock::localNow() const {
    std::time_t t = std::time(nullptr);
    std::tm fields{};
    localtime_r(&t, &fields);
    return fields;
}

void FakeClock::set(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    seconds_ = static_cast<std::int64_t>(timegm(&fields));
}

void FakeClock::advance(std::int64_t seconds) {
    seconds_ += seconds;
}

void SteppedClock::step(double seconds) {
    pending_ += seconds;
    // A hair's tolerance, so sixty frames of 1/60 s make a whole second.
    const auto whole = static_cast<std::int64_t>(pending_ + 1e-9);
    if (whole > 0) {
        advance(whole);
        pending_ -= static_cast<double>(whole);
    }
}

// The fake keeps its seconds in UTC and reports them as local fields, so no time zone
// or daylight-saving change of the test machine can move a test across a day.
std::tm FakeClock::localNow() const {
    return breakDownUtc(seconds_);
}

}  // namespace engine

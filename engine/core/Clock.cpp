#include "engine/core/Clock.h"

namespace engine {
namespace {

const Clock* installed = nullptr;

// The fake clocks count their own calendar (proleptic Gregorian, in 64 bits) instead of asking
// timegm and gmtime_r: a 32-bit processor's time_t ends in 2038 and starts in 1901.
constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Days from 1 January 1970 to a date; a day past the month's end runs on into the next.
std::int64_t daysFromCivil(std::int64_t year, int month, std::int64_t day) {
    const std::int64_t y = year - (month <= 2);
    const std::int64_t era = floorDivide(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::tm breakDownUtc(std::int64_t seconds) {
    const std::int64_t days = floorDivide(seconds, kSecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    const std::int64_t shifted = days + 719468;
    const std::int64_t era = floorDivide(shifted, 146097);
    const std::int64_t dayOfEra = shifted - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2);

    std::tm fields{};
    fields.tm_year = static_cast<int>(year - 1900);
    fields.tm_mon = month - 1;
    fields.tm_mday = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    fields.tm_hour = static_cast<int>(secondOfDay / 3600);
    fields.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    fields.tm_sec = static_cast<int>(secondOfDay % 60);
    fields.tm_wday = static_cast<int>(days + 4 - floorDivide(days + 4, 7) * 7);  // 1970-01-01 was a Thursday
    fields.tm_yday = static_cast<int>(days - daysFromCivil(year, 1, 1));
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
    // A month outside 1 ... 12 moves the year, as timegm's normalising does.
    const std::int64_t monthIndex = month - 1;
    const std::int64_t years = floorDivide(monthIndex, 12);
    const std::int64_t days = daysFromCivil(year + years, static_cast<int>(monthIndex - years * 12 + 1), day);
    seconds_ = days * kSecondsPerDay + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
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

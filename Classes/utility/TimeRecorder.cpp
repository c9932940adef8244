/*
 * Turns readings of the local clock into date codes and seconds of the day, writes them to the
 * settings store under the caller's keys, and answers questions by comparing a stored mark with a
 * fresh reading. The methods are static and keep nothing between calls, so whatever lasts is in
 * the store. The date and the time of day are recorded by separate calls, and getDiscrepantSeconds
 * needs both keys. Instants are a separate kind of mark, written as text and read back by their
 * own pair of methods.
 */
#include "utility/TimeRecorder.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/store/SettingsStore.h"
#include "utility/ProfileKeys.h"

namespace {

// Leaves three decimal digits for the day of the year, so date codes sort as plain integers:
// 2024366 comes before 2025001.
constexpr int kDateCodeYearFactor = 1000;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// tm_year counts from 1900 and tm_yday from 0, so 23 December 2026 (126 and 356) gives 2026357.
int dateCodeOf(const std::tm& fields) {
    return (fields.tm_year + 1900) * kDateCodeYearFactor + fields.tm_yday + 1;
}

int timeOfDayOf(const std::tm& fields) {
    return fields.tm_hour * kSecondsPerHour + fields.tm_min * kSecondsPerMinute + fields.tm_sec;
}

// A key that was never written reads as profile::kNoDate, which the callers compare like any other
// date code.
int storedDate(const std::string& key) {
    return engine::SettingsStore::get().getIntegerForKey(key, profile::kNoDate);
}

}  // namespace

int TimeRecorder::getCurrentTime(int selector) {
    const std::tm now = engine::Clock::get().localNow();
    switch (selector) {
        case kYear:
            return now.tm_year + 1900;
        case kMonth:
            return now.tm_mon + 1;
        case kDayOfYear:
            return now.tm_yday + 1;
        case kDayOfMonth:
            return now.tm_mday;
        case kDayOfWeek:
            return now.tm_wday;
        case kHour:
            return now.tm_hour;
        case kMinute:
            return now.tm_min;
        case kSecond:
            return now.tm_sec;
        default:
            return 0;
    }
}

bool TimeRecorder::isLeapYear(int year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// A date code comes from one reading of the clock, so a mark taken at midnight on New
// Year's Eve cannot mix the old year with the new day.
int TimeRecorder::currentDateCode() {
    return dateCodeOf(engine::Clock::get().localNow());
}

int TimeRecorder::currentTimeOfDay() {
    return timeOfDayOf(engine::Clock::get().localNow());
}

void TimeRecorder::recordCurrentDate(const std::string& key) {
    engine::SettingsStore::get().setIntegerForKey(key, currentDateCode());
}

void TimeRecorder::recordCurrentTime(const std::string& key) {
    engine::SettingsStore::get().setIntegerForKey(key, currentTimeOfDay());
}

bool TimeRecorder::isSameDate(const std::string& key) {
    return storedDate(key) == currentDateCode();
}

bool TimeRecorder::isContinuousRecord(const std::string& key) {
    return isDayAfter(storedDate(key), currentDateCode());
}

// Adding 1 to the code is not enough at the turn of a year: 2023365 is followed by 2024001, not
// 2023366.
bool TimeRecorder::isDayAfter(int earlier, int later) {
    const int earlierYear = earlier / kDateCodeYearFactor;
    const int earlierDay = earlier % kDateCodeYearFactor;
    const int year = later / kDateCodeYearFactor;
    const int day = later % kDateCodeYearFactor;
    if (earlierYear == year)
        return earlierDay + 1 == day;
    if (earlierYear + 1 == year) {
        const int lastDayOfEarlierYear = isLeapYear(earlierYear) ? 366 : 365;
        return earlierDay == lastDayOfEarlierYear && day == 1;
    }
    return false;
}

// The arguments are swapped on purpose: with today at 2026357, a record of 2026358 passes and
// 2026359 does not.
bool TimeRecorder::isBelievableRecord(int recorded, int today) {
    return recorded <= today || isDayAfter(today, recorded);
}

int TimeRecorder::getDiscrepantSeconds(const std::string& dateKey, const std::string& timeKey) {
    const int stored = storedDate(dateKey);
    // The date and the time of day share this reading; two readings around midnight could pair the
    // old date with a time from the new day.
    const std::tm now = engine::Clock::get().localNow();
    const int today = dateCodeOf(now);
    if (today < stored)
        return 0;
    // A hand-edited store may hold any integer; a time of day outside one day is limited to it.
    const int storedTime =
        std::clamp(engine::SettingsStore::get().getIntegerForKey(timeKey, 0), 0, kSecondsPerDay - 1);
    const int timeNow = timeOfDayOf(now);
    if (today % kDateCodeYearFactor == stored % kDateCodeYearFactor) {
        // Negative when the clock was set back within the day, which counts as no time passed.
        const int elapsed = timeNow - storedTime;
        return elapsed < 0 ? 0 : elapsed;
    }
    // The rest of the stored day plus the part of today: 23:55 (86100) to 00:05 (300) gives 300 +
    // 300 = 600.
    return (kSecondsPerDay - storedTime) + timeNow;
}

void TimeRecorder::recordCurrentInstant(const std::string& key) {
    engine::SettingsStore::get().setStringForKey(key, std::to_string(engine::Clock::get().now()));
}

std::optional<std::int64_t> TimeRecorder::getSecondsSinceInstant(const std::string& key) {
    const std::string text = engine::SettingsStore::get().getStringForKey(key, "");
    std::int64_t stored = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no digit, so the end is compared below: "12x"
    // is refused, as is a number too big for 64 bits.
    const auto [stop, error] = std::from_chars(text.data(), end, stored);
    // A hand-edited profile may hold anything; an instant before 1970 is none we wrote.
    if (text.empty() || error != std::errc() || stop != end || stored < 0)
        return std::nullopt;
    return engine::Clock::get().now() - stored;
}

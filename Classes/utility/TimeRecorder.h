#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Local calendar date and time of day from the engine's clock, and marks of when
/// something last happened, kept in the profile under keys the caller names.
///
/// A date code is year × 1000 + day of the year (1 … 366); a time of day is seconds since
/// midnight (0 … 86399). Both are stored as plain integers.
class TimeRecorder {
public:
    /// Field selectors of getCurrentTime.
    enum Field {
        kYear = 1,
        kMonth = 2,
        kDayOfYear = 3,
        kDayOfMonth = 4,
        kDayOfWeek = 5,
        kHour = 6,
        kMinute = 7,
        kSecond = 8,
    };

    /// Reads the clock once and returns one local calendar field; 0 for an unknown selector.
    static int getCurrentTime(int selector);
    /// The full year, e.g. 2024.
    static int getCurrentYear() { return getCurrentTime(kYear); }
    /// Month 1 … 12.
    static int getCurrentMonth() { return getCurrentTime(kMonth); }
    /// Day of the year 1 … 366.
    static int getCurrentDayOfYear() { return getCurrentTime(kDayOfYear); }
    /// Day of the month 1 … 31.
    static int getCurrentDayOfMonth() { return getCurrentTime(kDayOfMonth); }
    /// Day of the week 0 … 6, 0 being Sunday.
    static int getCurrentDayOfWeek() { return getCurrentTime(kDayOfWeek); }
    /// Hour 0 … 23.
    static int getCurrentHour() { return getCurrentTime(kHour); }
    /// Minute 0 … 59.
    static int getCurrentMinute() { return getCurrentTime(kMinute); }
    /// Second 0 … 60.
    static int getCurrentSecond() { return getCurrentTime(kSecond); }

    /// Gregorian leap year: divisible by 400, or by 4 and not by 100.
    static bool isLeapYear(int year);

    /// Stores today's date code under `key`.
    static void recordCurrentDate(const std::string& key);
    /// Stores the current time of day under `key`.
    static void recordCurrentTime(const std::string& key);
    /// True when the date stored under `key` is today.
    static bool isSameDate(const std::string& key);
    /// True when the date stored under `key` is exactly yesterday.
    static bool isContinuousRecord(const std::string& key);
    /// Today's date code.
    static int getCurrentDateCode() { return currentDateCode(); }
    /// True when the day of date code `later` comes right after that of `earlier`, across
    /// the turn of a year too (31 December, or the 366th day of a leap year, then 1 January).
    static bool isDayAfter(int earlier, int later);
    /// True when a date code the game recorded can be believed on the day `today`: no later
    /// than the day after it (a trip across time zones explains one day). A later one was
    /// taken on a clock set ahead, and trusting it would hold a daily gift back until then.
    static bool isBelievableRecord(int recorded, int today);
    /// Seconds since the moment stored under the two keys: 0 when the clock went back to an
    /// earlier day; at most one day's worth added when the day of the year differs.
    static int getDiscrepantSeconds(const std::string& dateKey, const std::string& timeKey);

    /// Stores the clock's seconds since the epoch under `key`, as decimal text (a count of
    /// seconds outgrows an int in 2038). Time zones and daylight saving do not change it.
    static void recordCurrentInstant(const std::string& key);
    /// Seconds from the instant stored under `key` to now, negative when the clock was set
    /// back; nothing when the key holds no instant.
    static std::optional<std::int64_t> getSecondsSinceInstant(const std::string& key);

private:
    static int currentDateCode();
    static int currentTimeOfDay();
};

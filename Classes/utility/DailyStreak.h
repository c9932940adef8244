#pragma once

/// Where the week of daily sign-in rewards stands on one calendar day: how many days of the
/// current streak are collected, whether today's reward is taken, and whether the streak
/// starts again. Pure: it reads neither the clock nor the profile.
///
/// A reward collected yesterday continues the streak (across the turn of a year too); a
/// missed day, or a week completed, starts it again at day 1. A last collection dated the day
/// after today means the clock was set back a day (or a time zone crossed): today counts as
/// collected and the streak is kept, so the player neither gets a second reward for a day nor
/// loses the streak. A collection dated further ahead was made on a clock set ahead: it is not
/// believed, the streak starts again and today's reward is offered, so a clock put right is
/// never locked out until the wrong date.
struct DailyStreak {
    /// Days in a week of rewards; the seventh is the last of a streak.
    static constexpr int kDaysInWeek = 7;

    /// Days of the current streak collected, 0 … 7 (today's included once collected).
    int serialDay = 0;
    /// Today's reward is taken (or the clock stands before the last collection).
    bool collectedToday = false;
    /// The stored count goes back to 0: the streak starts again today.
    bool restarted = false;

    /// The streak on the day of date code `today`, from the stored count of days collected
    /// and the date code of the last collection (a missing key's default is no collection).
    static DailyStreak on(int storedSerialDay, int lastDate, int today);

    /// The day of the week offered today, 1 … 7 (meaningful while not collected).
    int offeredDay() const { return serialDay + 1; }
};

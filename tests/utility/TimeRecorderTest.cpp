// Date codes and times of day against the fake clock: year boundaries, leap years, the
// clock set back, and keys that were never written.
#include <optional>

#include "GameFixture.h"
#include "utility/TimeRecorder.h"

namespace game::testing {
namespace {

// Sets a fake clock to chosen moments and checks what TimeRecorder stores and how it compares
// stored values with now. A date is kept as year × 1000 + day of the year and a time as seconds
// since midnight, under two separate keys. The comparison tests write such codes straight into the
// store, then set the clock, then ask, so odd or missing values can be tried as well. A moment
// given without a time means noon.
struct Moment {
    int year, month, day, hour = 12, minute = 0, second = 0;
};

class TimeRecorderTest : public GameFixture {
protected:
    void setNow(const Moment& m) { clock.set(m.year, m.month, m.day, m.hour, m.minute, m.second); }
    const std::string dateKey = "last_quit_date";
    const std::string timeKey = "last_quit_time";
};

TEST_F(TimeRecorderTest, CalendarFieldsOfTheClock) {
    setNow({2024, 2, 12, 13, 5, 9});  // a Monday
    // Selectors 1 to 8 give year, month, day of the year, day of the month, weekday, hour, minute
    // and second; 0 and 9 lie outside and give 0. Day 43 is the 31 days of January plus 12.
    const std::pair<int, int> fields[] = {{1, 2024}, {2, 2}, {3, 43}, {4, 12}, {5, 1},
                                          {6, 13},   {7, 5}, {8, 9},  {0, 0},  {9, 0}};
    for (auto [selector, value] : fields)
        EXPECT_EQ(TimeRecorder::getCurrentTime(selector), value) << selector;
    EXPECT_EQ(TimeRecorder::getCurrentDayOfYear(), 43);
    EXPECT_EQ(TimeRecorder::getCurrentDayOfWeek(), 1);
}

TEST_F(TimeRecorderTest, RecordsDateCodesAndTimesOfDay) {
    setNow({2024, 2, 12, 13, 5, 9});
    TimeRecorder::recordCurrentDate(dateKey);
    TimeRecorder::recordCurrentTime(timeKey);
    // 2024 × 1000 + 43.
    EXPECT_EQ(store.getIntegerForKey(dateKey), 2024043);
    // 13 × 3600 + 5 × 60 + 9 = 47109.
    EXPECT_EQ(store.getIntegerForKey(timeKey), 47109);

    setNow({2024, 12, 31, 23, 59, 59});  // the last day of a leap year
    TimeRecorder::recordCurrentDate(dateKey);
    EXPECT_EQ(store.getIntegerForKey(dateKey), 2024366);
    // One second crosses midnight and the year at once: the code goes from 2024366 to 2025001 and
    // the time returns to 0.
    clock.advance(1);
    TimeRecorder::recordCurrentDate(dateKey);
    TimeRecorder::recordCurrentTime(timeKey);
    EXPECT_EQ(store.getIntegerForKey(dateKey), 2025001);
    EXPECT_EQ(store.getIntegerForKey(timeKey), 0);
}

TEST_F(TimeRecorderTest, LeapYears) {
    // Years divisible by 100 are leap years only when 400 divides them too, so 2000 and 2400 are,
    // 1900 and 2100 are not.
    const std::pair<int, bool> years[] = {{2024, true},  {2023, false}, {2000, true},
                                          {1900, false}, {2100, false}, {2400, true}};
    for (auto [year, leap] : years)
        EXPECT_EQ(TimeRecorder::isLeapYear(year), leap) << year;
}

// The two answers are never both true: a record counts as continuous only when it is from
// yesterday, not from today.
struct DateCase {
    const char* name;
    std::optional<int> stored;  // nothing: the key was never written
    Moment today;
    bool sameDate;
    bool continuous;
};

TEST_F(TimeRecorderTest, SameDateAndYesterday) {
    // Across New Year the codes are not neighbours, so the length of the old year decides: 2023365
    // is the day before 1 January 2024, but 2024365 is not the day before 1 January 2025, because
    // 2024 has a day 366.
    const DateCase cases[] = {
        {"yesterday within a year", 2024042, {2024, 2, 12}, false, true},
        {"today", 2024043, {2024, 2, 12}, true, false},
        {"two days ago", 2024041, {2024, 2, 12}, false, false},
        {"31 December of a common year", 2023365, {2024, 1, 1}, false, true},
        {"day 365 of a leap year is not its last", 2024365, {2025, 1, 1}, false, false},
        {"31 December of a leap year", 2024366, {2025, 1, 1}, false, true},
        {"a century that is a leap year", 2000366, {2001, 1, 1}, false, true},
        {"a century that is not", 1900365, {1901, 1, 1}, false, true},
        {"the last day of the year before last", 2022365, {2024, 1, 1}, false, false},
        {"the last day, but today is 2 January", 2023365, {2024, 1, 2}, false, false},
        {"a date after today", 2024044, {2024, 2, 12}, false, false},
        {"never written", std::nullopt, {2024, 2, 12}, false, false},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the row that was never written would see the date of the row before it.
        store.clear();
        if (c.stored)
            store.setIntegerForKey(dateKey, *c.stored);
        setNow(c.today);
        EXPECT_EQ(TimeRecorder::isSameDate(dateKey), c.sameDate);
        EXPECT_EQ(TimeRecorder::isContinuousRecord(dateKey), c.continuous);
    }
}

// Date and time are optional separately, as they live under separate keys; the expected result is
// in seconds.
struct ElapsedCase {
    const char* name;
    std::optional<int> storedDate;
    std::optional<int> storedTime;
    Moment now;
    int expected;
};

TEST_F(TimeRecorderTest, SecondsSinceTheRecordedMoment) {
    // A later date adds one day of 86400: over midnight gives 86400 - 86340 + 60 = 120. An equal
    // day of the year adds none, even a year later, and results below 0 become 0. Missing keys act
    // as midnight on an earlier day, hence 86400 + 600. Stored times are first held within 0 to
    // 86399, so the huge one gives 86400 - 86399 = 1.
    const ElapsedCase cases[] = {
        {"same day", 2024043, 36000, {2024, 2, 12, 12, 0, 0}, 7200},
        {"over midnight", 2024043, 86340, {2024, 2, 13, 0, 1, 0}, 120},
        {"over New Year", 2023365, 86000, {2024, 1, 1, 0, 0, 10}, 410},
        {"a week away adds one day at most", 2024036, 43200, {2024, 2, 12, 12, 0, 0}, 86400},
        {"same day of the year a year later", 2023043, 36000, {2024, 2, 12, 11, 0, 0}, 3600},
        {"a year later but earlier in the day", 2023043, 36000, {2024, 2, 12, 9, 0, 0}, 0},
        {"clock set back within the day", 2024043, 43200, {2024, 2, 12, 11, 0, 0}, 0},
        {"clock set back to an earlier day", 2024044, 100, {2024, 2, 12, 12, 0, 0}, 0},
        {"never written", std::nullopt, std::nullopt, {2024, 2, 12, 0, 10, 0}, 86400 + 600},
        {"a hand-edited time beyond one day", 2024043, 2000000000, {2024, 2, 13, 0, 0, 0}, 1},
        {"a hand-edited negative time", 2024043, -2000000000, {2024, 2, 12, 0, 0, 30}, 30},
    };
    for (const ElapsedCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.clear();
        if (c.storedDate)
            store.setIntegerForKey(dateKey, *c.storedDate);
        if (c.storedTime)
            store.setIntegerForKey(timeKey, *c.storedTime);
        setNow(c.now);
        EXPECT_EQ(TimeRecorder::getDiscrepantSeconds(dateKey, timeKey), c.expected);
    }
}

}  // namespace
}  // namespace game::testing

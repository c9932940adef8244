// The process-wide 48-bit generator and the injectable wall clock.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace engine::testing {
namespace {

TEST(RandomTest, MatchesTheDrand48FamilyForTheSameSeed) {
    // Both generators keep their state between calls, so they are seeded side by side and then
    // drawn in step; one value too many on either side would shift every later comparison.
    for (unsigned seed : {0u, 1u, 1766448000u}) {
        Random::seed(seed);
        srand48(seed);
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(Random::next(), lrand48());
    }
}

TEST(RandomTest, SeedingAgainRepeatsTheSequence) {
    Random::seed(42);
    int first[5];
    for (int& v : first)
        v = Random::nextInt(6);
    Random::seed(42);
    for (int v : first)
        EXPECT_EQ(Random::nextInt(6), v);
    // A range of zero gives 0 instead of a division by zero.
    EXPECT_EQ(Random::nextInt(0), 0);
}

/// The first values after each of `reseeds` reseeds, with `drawsBetween` values drawn
/// (and the clock moved on) between them.
std::vector<std::int32_t> valuesAfterReseeds(FakeClock& clock, int reseeds, int drawsBetween) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < reseeds; ++i) {
        for (int d = 0; d < drawsBetween; ++d)
            Random::next();
        // The extra second moves the clock even when nothing is drawn: 0 draws advance it by 1 and
        // 13 draws by 14. Two runs with different draws therefore differ both in the clock and in
        // the position of the stream.
        clock.advance(drawsBetween + 1);
        Random::reseedFromClock();
        values.push_back(Random::next());
    }
    return values;
}

TEST(RandomTest, AReseedReadsTheClockUnlessASeedIsPinned) {
    FakeClock clock;
    clock.set(2025, 6, 1, 12);
    Clock::install(&clock);

    // Unpinned, a reseed is a seed from the clock's seconds, as the game has always done.
    Random::reseedFromClock();
    const std::int32_t fromClock = Random::next();
    // The fake clock has not moved since the reseed, so seeding by hand with its seconds must give
    // the same first value.
    Random::seed(static_cast<std::uint32_t>(clock.now()));
    EXPECT_EQ(Random::next(), fromClock);

    // Pinned, the reseeds follow the seed alone: not the clock, nor how much was drawn between.
    Random::pinSeed(7);
    const std::vector<std::int32_t> quiet = valuesAfterReseeds(clock, 4, 0);
    // Pinning the same seed again starts the series of reseeds over. Without it the second run
    // would carry on from the fifth reseed and could not be compared with the first.
    Random::pinSeed(7);
    EXPECT_EQ(valuesAfterReseeds(clock, 4, 13), quiet);
    Random::pinSeed(8);
    EXPECT_NE(valuesAfterReseeds(clock, 4, 0), quiet);
    EXPECT_NE(quiet[0], quiet[1]) << "each level gets a seed of its own";

    // The pin belongs to the whole process, so it is also lifted here for the tests that run
    // afterwards.
    Random::unpinSeed();
    EXPECT_FALSE(Random::isPinned());
    Random::reseedFromClock();
    EXPECT_EQ(Random::next(), [&] {
        Random::seed(static_cast<std::uint32_t>(clock.now()));
        return Random::next();
    }());
    Clock::install(nullptr);
}

TEST(RandomTest, APeekAtTheFirstDrawAfterAReseedForetellsItAndMovesNoStream) {
    FakeClock clock;
    clock.set(2025, 6, 1, 12);
    Clock::install(&clock);
    // The unpinned round has to come first: the lambda below pins but does not unpin, so a pin set
    // in the first round would still hold in the second.
    for (const bool pinned : {false, true}) {
        const auto start = [pinned] {
            Random::seed(42);
            if (pinned)
                Random::pinSeed(7);
            Random::next();  // whatever was drawn before
        };
        start();
        const int peeked = Random::peekAfterReseed(1000);
        // This draw lies between the peek and the reseed. It is compared below with the same draw
        // in a run without a peek, which would differ if the peek had moved the current stream.
        const std::int32_t after = Random::next();
        Random::reseedFromClock();
        const int drawn = Random::nextInt(1000);
        EXPECT_EQ(drawn, peeked) << (pinned ? "pinned" : "from the clock");

        // The same run without the peek draws the same numbers: neither stream moved.
        start();
        EXPECT_EQ(Random::next(), after);
        Random::reseedFromClock();
        EXPECT_EQ(Random::nextInt(1000), drawn);
    }
    Random::unpinSeed();
    Clock::install(nullptr);
}

TEST(ClockTest, FakeClockCrossesMidnightAndYears) {
    FakeClock clock;
    Clock::install(&clock);
    // tm_yday counts from 0, so the last day of a common year is 364. Two minutes on from 23:59:00
    // it is 00:01:00, 60 seconds into day 0 of 2024.
    clock.set(2023, 12, 31, 23, 59, 0);
    EXPECT_EQ(Clock::get().localNow().tm_yday, 364);
    clock.advance(120);
    std::tm now = Clock::get().localNow();
    EXPECT_EQ(now.tm_year + 1900, 2024);
    EXPECT_EQ(now.tm_yday, 0);
    EXPECT_EQ(now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec, 60);
    clock.set(2024, 12, 31);
    EXPECT_EQ(Clock::get().localNow().tm_yday, 365);  // a leap year's last day
    // The installed clock is a local of this test, so it is taken out before it goes out of scope.
    // The time read next shows that a running clock answers again.
    Clock::install(nullptr);
    EXPECT_GT(Clock::get().now(), 1700000000);
}

// The fake clock's calendar holds on every processor, also where time_t is 32 bits wide and
// ends in January 2038 (32-bit ARM) and before 1901.
TEST(ClockTest, FakeClockKeepsTheCalendarBeyondA32BitTime) {
    struct DateCase {
        int year, month, day, hour, minute, second;
        std::int64_t seconds;
        int weekday, dayOfYear;
    };
    // The expected seconds are written out, not computed with the platform's own calendar, which
    // may have the very limit under test. Weekdays count from Sunday as 0 and days of the year
    // from 0: 29 February 2040 is 31 + 28 = 59, and so is 1 March 1900.
    const DateCase cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, 4, 0},
        {2038, 1, 19, 3, 14, 8, 2147483648, 2, 18},  // one second past a 32-bit time_t
        {2040, 2, 29, 12, 0, 0, 2214129600, 3, 59},
        {2101, 1, 1, 0, 0, 0, 4133980800, 6, 0},
        {1901, 1, 1, 0, 0, 0, -2177452800, 2, 0},
        {1900, 3, 1, 0, 0, 0, -2203891200, 4, 59},  // 1900 has no 29 February
        {1601, 1, 1, 0, 0, 0, -11644473600, 1, 0},
    };
    FakeClock clock;
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.year);
        clock.set(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(clock.now(), c.seconds);
        const std::tm fields = clock.localNow();
        EXPECT_EQ(fields.tm_year + 1900, c.year);
        EXPECT_EQ(fields.tm_mon + 1, c.month);
        EXPECT_EQ(fields.tm_mday, c.day);
        EXPECT_EQ(fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec,
                  c.hour * 3600 + c.minute * 60 + c.second);
        EXPECT_EQ(fields.tm_wday, c.weekday);
        EXPECT_EQ(fields.tm_yday, c.dayOfYear);
    }
}

TEST(ClockTest, FakeClockRunsFieldsOutOfRangeOnAsTimegmDoes) {
    FakeClock clock;
    FakeClock expected;
    // Month 13 runs on into the next January and month 0 back into the last December. Day 0 is the
    // last day of the month before, the 29th in the leap year 2024, and 29 February 2023 becomes 1
    // March.
    const std::pair<std::array<int, 3>, std::array<int, 3>> dates[] = {
        {{2024, 13, 1}, {2025, 1, 1}},
        {{2024, 0, 15}, {2023, 12, 15}},
        {{2024, 3, 0}, {2024, 2, 29}},
        {{2023, 2, 29}, {2023, 3, 1}},
    };
    for (const auto& [given, date] : dates) {
        clock.set(given[0], given[1], given[2]);
        expected.set(date[0], date[1], date[2]);
        EXPECT_EQ(clock.now(), expected.now()) << given[0] << "-" << given[1] << "-" << given[2];
    }
}

TEST(ClockTest, ASteppedClockMovesWithTheFramesAndShowsWholeSeconds) {
    SteppedClock clock;
    clock.set(2025, 12, 31, 23, 59, 59);
    const std::int64_t start = clock.now();
    // 1/60 has no exact binary form, so a sum of such steps can end a hair short of the whole
    // second. The clock must still turn at the 60th step, neither one frame early nor one late.
    for (int frame = 0; frame < 59; ++frame)
        clock.step(1.0 / 60.0);
    EXPECT_EQ(clock.now(), start) << "59 frames are not a second yet";
    clock.step(1.0 / 60.0);
    EXPECT_EQ(clock.now(), start + 1) << "60 frames of 1/60 s are a second exactly";
    EXPECT_EQ(clock.localNow().tm_year + 1900, 2026);
    // 36000 frames are 600 seconds, which with the second already passed makes 601.
    for (int frame = 0; frame < 10 * 60 * 60; ++frame)
        clock.step(1.0 / 60.0);
    EXPECT_EQ(clock.now(), start + 601) << "ten minutes of frames, no drift";
    clock.advance(3600);
    // A quarter of a second is below the resolution shown, so only the 3600 seconds of the advance
    // appear.
    clock.step(0.25);
    EXPECT_EQ(clock.now(), start + 601 + 3600);
}

}  // namespace
}  // namespace engine::testing

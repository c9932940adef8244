// The process-wide 48-bit generator and the injectable wall clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace engine::testing {
namespace {

TEST(RandomTest, MatchesTheDrand48FamilyForTheSameSeed) {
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
    EXPECT_EQ(Random::nextInt(0), 0);
}

TEST(ClockTest, FakeClockCrossesMidnightAndYears) {
    FakeClock clock;
    Clock::install(&clock);
    clock.set(2023, 12, 31, 23, 59, 0);
    EXPECT_EQ(Clock::get().localNow().tm_yday, 364);
    clock.advance(120);
    std::tm now = Clock::get().localNow();
    EXPECT_EQ(now.tm_year + 1900, 2024);
    EXPECT_EQ(now.tm_yday, 0);
    EXPECT_EQ(now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec, 60);
    clock.set(2024, 12, 31);
    EXPECT_EQ(Clock::get().localNow().tm_yday, 365);  // a leap year's last day
    Clock::install(nullptr);
    EXPECT_GT(Clock::get().now(), 1700000000);
}

}  // namespace
}  // namespace engine::testing

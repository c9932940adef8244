// The claws and peas bar: claws coming back one per 300 s up to the limit, counted on screen
// and credited for the time away on the injectable clock; clocks set back and forward,
// daylight saving and time zones; spending and refilling; peas; and every change in the
// profile at once, so a game ended without warning loses nothing.
#include <ctime>
#include <optional>
#include <string>

#include "GameFixture.h"
#include "layers/StatusBarLayer.h"
#include "utility/FunnyNumber.h"
#include "utility/ProfileKeys.h"
#include "utility/TimeRecorder.h"

namespace game::testing {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kYear = 365 * 24 * kHour;

/// A clock in a time zone of its own: real seconds, and local fields shifted by an offset
/// that a test changes as daylight saving or a trip across zones would.
class ZonedClock : public engine::Clock {
public:
    std::int64_t now() const override { return seconds; }
    std::tm localNow() const override {
        const std::time_t local = static_cast<std::time_t>(seconds + offset);
        std::tm fields{};
        gmtime_r(&local, &fields);
        return fields;
    }
    std::int64_t seconds = 1709294400;  // 1 March 2024, 12:00 UTC
    std::int64_t offset = 0;
};

class StatusBarLayerTest : public GameFixture {
protected:
    /// The profile as a bar leaving the screen left it: claws, the countdown, and now as the
    /// moment (through the recorder, as the bar writes it).
    void savedBar(int claws, std::optional<int> remainder) {
        store.setIntegerForKey(profile::kCurrentClaws, claws);
        if (remainder)
            store.setIntegerForKey(profile::kClawRemainderTime, *remainder);
        TimeRecorder::recordCurrentInstant(profile::kLastQuitInstant);
        TimeRecorder::recordCurrentDate(profile::kLastQuitDate);
        TimeRecorder::recordCurrentTime(profile::kLastQuitTime);
    }

    /// A new bar on the running scene, as the map adds it.
    StatusBarLayer* showBar() {
        StatusBarLayer* bar = StatusBarLayer::create();
        EXPECT_NE(bar, nullptr);
        scene->addChild(bar);
        return bar;
    }

    /// Runs the bar's one-second ticks for `seconds` seconds.
    void tick(int seconds) {
        for (int i = 0; i < 2 * seconds; ++i)
            director->step(0.5f);
    }

    /// Expects the bar and the profile to hold `claws`, counting with `secondsLeft` to go, or full.
    void expectClaws(const StatusBarLayer* bar, int claws, std::optional<int> secondsLeft) {
        EXPECT_EQ(bar->getCurrentClaws(), claws);
        EXPECT_EQ(bar->getClawCount()->getNumber(), claws);
        EXPECT_EQ(store.getIntegerForKey(profile::kCurrentClaws, -1), claws) << "the profile holds the claws";
        EXPECT_EQ(bar->isTimerRunning(), secondsLeft.has_value());
        EXPECT_EQ(bar->getFullLabel()->isVisible(), !secondsLeft.has_value()) << "the full label";
        EXPECT_EQ(bar->getTimerMinutes()->isVisible(), secondsLeft.has_value()) << "the countdown";
        if (secondsLeft) {
            EXPECT_EQ(bar->getSecondsToNextClaw(), *secondsLeft);
            EXPECT_EQ(bar->getTimerMinutes()->getNumber(), *secondsLeft / 60);
            EXPECT_EQ(bar->getTimerSeconds()->getNumber(), *secondsLeft % 60);
        }
    }
};

// The time away counts as the countdown's ticks would have: the tick after 0:00 gives a
// claw, and each further claw takes 300 ticks, up to the limit.
TEST_F(StatusBarLayerTest, CreditsTheTimeAwayAsTheCountdownWouldAndNeverPastTheLimit) {
    struct Case {
        const char* name;
        std::optional<int> claws;  // nothing: a new profile, no keys at all
        std::optional<int> remainder;
        std::int64_t away;
        int expectedClaws;
        std::optional<int> expectedLeft;  // nothing: full
    };
    const Case cases[] = {
        {"new profile", std::nullopt, std::nullopt, 0, 5, std::nullopt},
        {"full", 5, 120, 0, 5, std::nullopt},
        {"full and long away", 5, 120, 2 * kHour, 5, std::nullopt},
        {"one short", 4, 120, 0, 4, 120},
        {"remainder 300, nothing away: the countdown just began", 4, 300, 0, 4, 300},
        {"away 0", 2, 180, 0, 2, 180},
        {"0:00 shown, straight back: the claw still waits for its tick", 0, 0, 0, 0, 0},
        {"0:00 shown, one second away", 0, 0, 1, 1, 299},
        {"away 299 of 300", 2, 300, 299, 2, 1},
        {"away 300 of 300: 0:00", 2, 300, 300, 2, 0},
        {"away 301 of 300: the first claw", 0, 300, 301, 1, 299},
        {"2 claws, 3:00 left, 1 minute away", 2, 180, kMinute, 2, 120},
        {"2 claws, 3:00 left, 10 minutes away: two claws", 2, 180, 10 * kMinute, 4, 180},
        {"none, 3:00 left, 1000 s away: three claws", 0, 180, 1000, 3, 80},
        {"none, 3:00 left, 1381 s away: the fifth claw", 0, 180, 1381, 5, std::nullopt},
        {"a year away", 0, 180, kYear, 5, std::nullopt},
        {"away negative: the clock went back", 2, 180, -kHour, 2, 180},
        {"a won level left 6", 6, 300, 0, 5, std::nullopt},
        {"a hand-edited remainder past 300", 3, 9999, 10, 3, 290},
        {"a hand-edited negative count", -4, 100, 0, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.clear();
        clock.set(2024, 3, 1, 12, 0, 0);
        if (c.claws)
            savedBar(*c.claws, c.remainder);
        clock.advance(c.away);
        StatusBarLayer* bar = showBar();
        expectClaws(bar, c.expectedClaws, c.expectedLeft);
        EXPECT_EQ(store.getIntegerForKey(profile::kClawUpperLimit), 5);
        bar->removeFromParent();
    }
}

TEST_F(StatusBarLayerTest, TheCountdownGivesAClawEvery300TicksAndStopsAtTheLimit) {
    savedBar(5, 300);
    StatusBarLayer* bar = showBar();
    ASSERT_TRUE(bar->deductClaw());
    expectClaws(bar, 4, 300);
    tick(300);
    expectClaws(bar, 4, 0);
    tick(1);  // the 301st tick
    expectClaws(bar, 5, std::nullopt);
    EXPECT_EQ(bar->getSecondsToNextClaw(), 299) << "stopped at 4:59, hidden";
    tick(600);
    expectClaws(bar, 5, std::nullopt);

    bar->deductClaw();
    bar->deductClaw();
    tick(301);
    {
        SCOPED_TRACE("the next claw 300 ticks after the one before");
        expectClaws(bar, 4, 299);
    }
    scene->removeChild(bar);
    EXPECT_EQ(store.getIntegerForKey(profile::kClawRemainderTime), 299)
        << "the exit hook saves the countdown";
}

TEST_F(StatusBarLayerTest, SpendingRefillingAndTheLimit) {
    savedBar(1, 200);
    StatusBarLayer* bar = showBar();
    ASSERT_TRUE(bar->deductClaw());
    {
        SCOPED_TRACE("spending below the limit leaves the countdown running");
        expectClaws(bar, 0, 200);
    }
    EXPECT_FALSE(bar->deductClaw()) << "no claw left";
    expectClaws(bar, 0, 200);

    store.setBoolForKey(profile::kSoundOn, true);
    audio.clear();
    bar->fullClaw();
    expectClaws(bar, 5, std::nullopt);
    EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/energyfull.ogg"});

    bar->upgradeUpLimit(8);
    EXPECT_EQ(store.getIntegerForKey(profile::kClawUpperLimit), 8);
    {
        SCOPED_TRACE("a full bar counts towards the higher limit from 5:00");
        expectClaws(bar, 5, 300);
    }
    tick(301);
    expectClaws(bar, 6, 299);
    scene->removeChild(bar);
    StatusBarLayer* next = showBar();
    EXPECT_EQ(store.getIntegerForKey(profile::kClawUpperLimit), 5) << "every new bar sets the limit back";
    expectClaws(next, 5, std::nullopt);
}

TEST_F(StatusBarLayerTest, PeasAreSpentOnlyWhenTheyAreThereAndEveryChangeIsStoredAtOnce) {
    store.setIntegerForKey(profile::kCurrentPeas, 99);
    StatusBarLayer* bar = showBar();
    EXPECT_FALSE(bar->deductPeas(100));
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentPeas), 99);
    EXPECT_FALSE(bar->deductPeas(-5)) << "a negative price is refused, not paid out";
    bar->addPeas(1);
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentPeas), 100) << "stored before the next frame";
    EXPECT_TRUE(bar->deductPeas(100));
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentPeas), 0);
    EXPECT_EQ(bar->getCurrentPeas(), 0);
    stepSeconds(1.1f);
    EXPECT_EQ(bar->getTotalPeas()->getShownValue(), 0) << "the display counted down";

    bar->delayToAddPeas(40);
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentPeas), 40) << "a gift is the player's at once";
    stepSeconds(3.9f);
    EXPECT_EQ(bar->getTotalPeas()->getShownValue(), 0) << "the display waits for the gift to land";
    bar->deductPeas(10);  // spent meanwhile: the display must not count the gift twice
    stepSeconds(1.5f);
    EXPECT_EQ(bar->getTotalPeas()->getShownValue(), 30);
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentPeas), 30);
}

TEST_F(StatusBarLayerTest, LeavingAndComingBackCreditsTheTimeOffScreen) {
    savedBar(3, 100);
    StatusBarLayer* bar = showBar();
    tick(40);
    expectClaws(bar, 3, 60);

    // A title pushed over the map takes the bar off screen; its exit hook saves it.
    engine::Scene* over = engine::Scene::create();
    director->pushScene(over);
    stepFrames(1);
    EXPECT_EQ(store.getIntegerForKey(profile::kClawRemainderTime), 60);
    clock.advance(30);
    director->popScene();
    stepFrames(1);
    {
        SCOPED_TRACE("the 30 s away are credited");
        expectClaws(bar, 3, 30);
    }

    // The app in the background: frames stop, the clock goes on, and the time away gives what
    // as many ticks on the map would.
    StatusBarLayer::enterBackground();
    clock.advance(45);
    StatusBarLayer::enterForeground();
    {
        SCOPED_TRACE("the countdown passed 0:00 once while the app was away");
        expectClaws(bar, 4, 285);
    }
    ASSERT_TRUE(bar->deductClaw());
    ASSERT_TRUE(bar->deductClaw());
    StatusBarLayer::enterBackground();
    clock.advance(300);
    StatusBarLayer::enterForeground();
    {
        SCOPED_TRACE("300 s in the background give one claw, as 300 s on the map do");
        expectClaws(bar, 3, 285);
    }
}

TEST_F(StatusBarLayerTest, AClockSetBackCreditsNothingAndFreezesNoLongerThanTheCountdown) {
    savedBar(2, 200);
    clock.advance(-kYear);
    StatusBarLayer* bar = showBar();
    {
        SCOPED_TRACE("nothing credited, nothing taken");
        expectClaws(bar, 2, 200);
    }
    tick(201);
    {
        SCOPED_TRACE("the claw comes after the countdown, not a year later");
        expectClaws(bar, 3, 299);
    }
    scene->removeChild(bar);

    // Put right again a year later, the next bar counts from the last save, not from the wrong year.
    clock.advance(kYear);
    expectClaws(showBar(), 5, std::nullopt);
}

TEST_F(StatusBarLayerTest, AClockSetForwardFillsTheClawsToTheLimitAndNoMore) {
    savedBar(0, 250);
    clock.advance(kYear);
    StatusBarLayer* bar = showBar();
    expectClaws(bar, 5, std::nullopt);
    EXPECT_EQ(store.getIntegerForKey(profile::kClawRemainderTime), 300);
}

TEST_F(StatusBarLayerTest, DaylightSavingAndTimeZonesNeitherGrantNorCostAClaw) {
    struct Case {
        const char* name;
        std::int64_t shift;  // of the local clock while away
    };
    const Case cases[] = {{"spring forward", kHour},
                          {"fall back", -kHour},
                          {"flown east", 9 * kHour},
                          {"flown west", -9 * kHour}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZonedClock zoned;
        zoned.offset = 2 * kHour;
        engine::Clock::install(&zoned);
        store.clear();
        savedBar(2, 200);
        zoned.seconds += 100;  // really away for 100 s
        zoned.offset += c.shift;
        StatusBarLayer* bar = showBar();
        expectClaws(bar, 2, 100);
        bar->removeFromParent();
        engine::Clock::install(&clock);
    }
}

TEST_F(StatusBarLayerTest, AProfileSavedWithoutTheInstantCountsWithTheDateAndTime) {
    store.setIntegerForKey(profile::kCurrentClaws, 2);
    store.setIntegerForKey(profile::kClawRemainderTime, 200);
    TimeRecorder::recordCurrentDate(profile::kLastQuitDate);
    TimeRecorder::recordCurrentTime(profile::kLastQuitTime);
    clock.advance(50);
    expectClaws(showBar(), 2, 150);
}

TEST_F(StatusBarLayerTest, EveryChangeOfClawsIsInTheProfileWithTheMomentItHappened) {
    savedBar(5, 300);
    StatusBarLayer* bar = showBar();
    clock.advance(kMinute);
    bar->deductClaw();
    // What a game ended now leaves behind: 4 claws, the countdown from 5:00, and now.
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentClaws), 4);
    EXPECT_EQ(store.getIntegerForKey(profile::kClawRemainderTime), 300);
    EXPECT_EQ(TimeRecorder::getSecondsSinceInstant(profile::kLastQuitInstant), 0);

    // A bar made from that profile at the same moment, as after a restart, gives nothing back.
    expectClaws(showBar(), 4, 300);
}

}  // namespace
}  // namespace game::testing

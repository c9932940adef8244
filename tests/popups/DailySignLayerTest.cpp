// The daily sign-in reward over calendar days: the streak along sequences of days (one after
// another, a gap, a full week, the turn of a year and of a leap year, a clock set back), what
// each day gives, the two states of the popup and its ways out.
#include "EconomyFixture.h"
#include "layers/DailySignLayer.h"
#include "utility/DailyStreak.h"
#include "utility/FunnyNumber.h"

namespace popups::testing {
namespace {

/// A calendar day of the device's clock.
struct Day {
    int year, month, day;
};

class DailySignLayerTest : public EconomyFixture {
protected:
    /// The popup over the scene on a day (noon), handed the scene's flag.
    DailySignLayer* openOn(Day day) {
        clock.set(day.year, day.month, day.day, 12);
        dailyOpen = true;
        DailySignLayer* popup = DailySignLayer::create(widget);
        EXPECT_NE(popup, nullptr);
        if (popup) {
            popup->setPtrSelf(&dailyOpen);
            scene->addChild(popup, 200);
        }
        return popup;
    }

    /// True when the sign of `day` shows the taken picture.
    static bool shownTaken(const DailySignLayer* popup, int day) {
        auto* sign = dynamic_cast<engine::Sprite*>(nodeOf(popup, "daily_reward_sign" + std::to_string(day)));
        const char* taken = day == 7 ? "daily_reward_got2.png" : "daily_reward_got1.png";
        return sign &&
               sign->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(taken);
    }

    FunnyNumber* widget = nullptr;
    bool dailyOpen = false;
};

// One visit: the day the clock shows, whether the player collects, and what the popup
// offers (the day of the week, or 0 when today counts as collected already).
struct Visit {
    Day day;
    int offered;
    bool collect = true;
};

struct Sequence {
    const char* what;
    std::vector<Visit> visits;
    int serialDayAfter;
};

TEST_F(DailySignLayerTest, TheStreakAlongSequencesOfCalendarDays) {
    const Sequence sequences[] = {
        {"a week day after day, then the next starts again",
         {{{2024, 3, 1}, 1},
          {{2024, 3, 2}, 2},
          {{2024, 3, 3}, 3},
          {{2024, 3, 4}, 4},
          {{2024, 3, 5}, 5},
          {{2024, 3, 6}, 6},
          {{2024, 3, 7}, 7},
          {{2024, 3, 8}, 1}},
         1},
        {"a missed day", {{{2024, 3, 1}, 1}, {{2024, 3, 2}, 2}, {{2024, 3, 3}, 3}, {{2024, 3, 5}, 1}}, 1},
        {"a day seen but not collected breaks the streak",
         {{{2024, 3, 1}, 1}, {{2024, 3, 2}, 2, false}, {{2024, 3, 3}, 1}},
         1},
        {"twice on one day", {{{2024, 3, 1}, 1}, {{2024, 3, 1}, 0}, {{2024, 3, 2}, 2}}, 2},
        {"the turn of a year", {{{2023, 12, 30}, 1}, {{2023, 12, 31}, 2}, {{2024, 1, 1}, 3}}, 3},
        {"the turn of a leap year, day 366",
         {{{2024, 12, 30}, 1}, {{2024, 12, 31}, 2}, {{2025, 1, 1}, 3}, {{2025, 1, 2}, 4}},
         4},
        {"a year and a day later", {{{2023, 3, 1}, 1}, {{2024, 3, 2}, 1}}, 1},
        {"a clock set back a day gives nothing and keeps the streak",
         {{{2024, 3, 10}, 1}, {{2024, 3, 11}, 2}, {{2024, 3, 10}, 0}, {{2024, 3, 11}, 0}, {{2024, 3, 12}, 3}},
         3},
        {"a collection on a clock a year ahead locks nothing once the clock is right",
         {{{2024, 3, 10}, 1}, {{2025, 3, 10}, 1}, {{2024, 3, 11}, 1}, {{2024, 3, 12}, 2}},
         2},
        {"a clock set back further starts the streak again",
         {{{2024, 3, 10}, 1}, {{2024, 3, 11}, 2}, {{2023, 6, 1}, 1}},
         1},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        store.clear();
        for (const Visit& visit : sequence.visits) {
            SCOPED_TRACE(std::to_string(visit.day.year) + "-" + std::to_string(visit.day.month) + "-" +
                         std::to_string(visit.day.day));
            engine::RefPtr<DailySignLayer> popup = openOn(visit.day);
            ASSERT_NE(popup.get(), nullptr);
            EXPECT_EQ(popup->isCollectedToday(), visit.offered == 0);
            if (visit.offered > 0) {
                EXPECT_EQ(popup->getSerialDay() + 1, visit.offered);
                for (int day = 1; day <= 7; ++day)
                    EXPECT_EQ(shownTaken(popup.get(), day), day < visit.offered) << "sign " << day;
                // The day on offer glows behind its picture and swells.
                engine::Node* sign = nodeOf(popup.get(), "daily_reward_sign" + std::to_string(visit.offered));
                ASSERT_NE(popup->getTodayGlow(), nullptr);
                EXPECT_EQ(popup->getTodayGlow()->getParent(), sign->getChildByName("daily_reward"));
                stepSeconds(0.25f);
                EXPECT_GT(sign->getScale(), 1.0f);
            } else {
                EXPECT_EQ(popup->getTodayGlow(), nullptr);
            }
            if (visit.collect && visit.offered > 0) {
                tap(nodeOf(popup.get(), "btn_bg_green"));
                EXPECT_TRUE(popup->isCollectedToday());
                EXPECT_TRUE(shownTaken(popup.get(), visit.offered));
                EXPECT_EQ(popup->getTodayGlow(), nullptr);
            }
            stepSeconds(0.5f);
            if (visit.collect && visit.offered > 0) {  // the swell gave way to the bounce, which rests
                EXPECT_FLOAT_EQ(
                    nodeOf(popup.get(), "daily_reward_sign" + std::to_string(visit.offered))->getScale(),
                    1.0f);
            }
            tap(nodeOf(popup.get(), "btn_close"));
            EXPECT_EQ(popup->getParent(), nullptr);
        }
        EXPECT_EQ(store.getIntegerForKey("Daily_Reward_Serial_Day", -1), sequence.serialDayAfter);
    }
}

// Seven days collected one after another give the week's rewards, each added to what was
// stored (a booster stock never written counts as 0).
TEST_F(DailySignLayerTest, AWeekCollectedGivesEachDaysReward) {
    store.setIntegerForKey("current_peas", 20);
    store.setIntegerForKey("gameitem3_count", 4);
    struct Expected {
        int peas, hammers, paints, lines, bombs;
    };
    const Expected afterDay[] = {{70, 0, 0, 4, 0},  {70, 1, 0, 4, 0},  {70, 1, 2, 4, 0}, {160, 1, 2, 4, 0},
                                 {160, 1, 2, 4, 1}, {160, 1, 2, 7, 1}, {250, 1, 2, 7, 3}};
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        DailySignLayer* popup = openOn({2024, 5, day});
        tap(nodeOf(popup, "btn_bg_green"));
        const Expected& e = afterDay[day - 1];
        EXPECT_EQ(store.getIntegerForKey("current_peas", -1), e.peas);
        EXPECT_EQ(store.getIntegerForKey("gameitem1_count", 0), e.hammers);
        EXPECT_EQ(store.getIntegerForKey("gameitem2_count", 0), e.paints);
        EXPECT_EQ(store.getIntegerForKey("gameitem3_count", 0), e.lines);
        EXPECT_EQ(store.getIntegerForKey("gameitem4_count", 0), e.bombs);
        EXPECT_EQ(store.getIntegerForKey("Daily_Reward_Last_Date", 0), 2024000 + 121 + day);
        popup->removeFromParent();
    }
}

// Collectable, the button glows and a tap collects once however quick the taps; collected,
// it shows "OK" and a tap closes the popup.
TEST_F(DailySignLayerTest, TheButtonCollectsOnceThenCloses) {
    widget = FunnyNumber::create(NumberType::Yellow, true, -3, 0);
    scene->addChild(widget);
    widget->setNumber(50);
    store.setIntegerForKey("current_peas", 50);
    engine::RefPtr<DailySignLayer> popup = openOn({2024, 3, 1});
    ASSERT_NE(popup->getButtonGlow(), nullptr);
    EXPECT_EQ(popup->getButtonGlow()->getParent(), nodeOf(popup.get(), "btn_bg_green"));
    audio.clear();
    doubleTap(nodeOf(popup.get(), "btn_bg_green"));
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 100);
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_EQ(popup->getButtonGlow(), nullptr);
    auto* label = dynamic_cast<engine::Sprite*>(nodeOf(popup.get(), "font_reward"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("font_ok.png"));
    const auto played = audio.getPlayedEffects();
    EXPECT_EQ(std::count(played.begin(), played.end(), "audio/energyfull.ogg"), 1);
    EXPECT_EQ(widget->getNumber(), 100);

    stepSeconds(0.5f);
    tap(nodeOf(popup.get(), "btn_bg_green"));
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(dailyOpen);
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 100);
}

TEST_F(DailySignLayerTest, CloseTheBackKeyAndATouchBesideTheFrameCloseItWithoutAReward) {
    const std::vector<std::pair<const char*, std::function<void(DailySignLayer*)>>> ways = {
        {"close", [this](DailySignLayer* popup) { tap(nodeOf(popup, "btn_close")); }},
        {"back key", [this](DailySignLayer*) { pressBack(); }},
        {"beside the frame",
         [this](DailySignLayer*) {
             touch({20, 20}, {20, 20});
         }},
    };
    for (const auto& [way, act] : ways) {
        SCOPED_TRACE(way);
        engine::RefPtr<DailySignLayer> popup = openOn({2024, 3, 1});
        act(popup.get());
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_FALSE(dailyOpen);
        EXPECT_FALSE(store.getIntegerForKey("Daily_Reward_Last_Date", 0) > 0);
    }
    // A touch on the frame beside the buttons does nothing.
    engine::RefPtr<DailySignLayer> popup = openOn({2024, 3, 1});
    touch({100, 1000}, {100, 1000});
    EXPECT_EQ(popup->getParent(), scene);
}

// Counts from a hand-edited profile are read as the nearest the week has, and a last
// collection dated further ahead than tomorrow is not believed.
TEST(DailyStreakTest, CountsOutsideTheWeekAndDatesAheadAreReadAsTheWeekAllows) {
    struct Case {
        int stored, lastDate, today;
        int serialDay;
        bool collected, restarted;
    };
    const Case cases[] = {
        {12, 2024060, 2024061, 0, false, true},   // past the week: a new week
        {-4, 2024060, 2024061, 0, false, false},  // below 0: day 1 of an unbroken streak
        {12, 2024061, 2024061, 7, true, false},   // taken today: shown as a full week
        {3, 1000000, 2024061, 0, false, true},    // never collected
        {3, 2024062, 2024061, 3, true, false},    // dated tomorrow: a clock set back a day
        {3, 2025001, 2024366, 3, true, false},    // tomorrow across a leap year's last day
        {3, 2024063, 2024061, 0, false, true},    // further ahead: not believed, a new streak
        {3, 2025001, 2024061, 0, false, true},    // months ahead
    };
    for (const Case& c : cases) {
        const DailyStreak streak = DailyStreak::on(c.stored, c.lastDate, c.today);
        EXPECT_EQ(streak.serialDay, c.serialDay) << c.stored << " " << c.lastDate;
        EXPECT_EQ(streak.collectedToday, c.collected) << c.stored << " " << c.lastDate;
        EXPECT_EQ(streak.restarted, c.restarted) << c.stored << " " << c.lastDate;
    }
}

}  // namespace
}  // namespace popups::testing

// The lucky wheel: the free spin of a calendar day and the paid ones, the shop for a player
// who cannot pay, the steps of a spin and the prize of every segment, the results of the
// seeded generator, the reward display and the ways out.
#include <array>

#include "EconomyFixture.h"
#include "engine/core/Random.h"
#include "engine/input/EventListener.h"
#include "engine/ui/ActionTimeline.h"
#include "layers/ShopLayer.h"
#include "layers/ShowBonus.h"
#include "layers/SpinLayer.h"
#include "utility/FunnyNumber.h"

namespace popups::testing {
namespace {

class SpinLayerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        widget = FunnyNumber::create(NumberType::Yellow, true, -3, 0);
        scene->addChild(widget);
        setPeas(500);
    }

    void setPeas(int peas) {
        store.setIntegerForKey("current_peas", peas);
        widget->setNumber(peas);
    }

    /// The popup over the scene, handed the scene's flag.
    SpinLayer* openSpin() {
        spinOpen = true;
        SpinLayer* popup = SpinLayer::create(widget);
        EXPECT_NE(popup, nullptr);
        if (popup) {
            popup->setPtrSelf(&spinOpen);
            scene->addChild(popup, 200);
        }
        peer.sent.clear();
        return popup;
    }

    /// A seed whose first draw of one in eight is `result`.
    static std::uint32_t seedFor(int result) {
        for (std::uint32_t seed = 1;; ++seed) {
            engine::Random::seed(seed);
            if (engine::Random::nextInt(8) == result) {
                engine::Random::seed(seed);
                return seed;
            }
        }
    }

    /// Marks today's free spin as used.
    void useFreeSpin() { store.setIntegerForKey("last_spin_date", 2024061); }  // 1 March 2024

    /// True when the prize of `segment` points straight up at the pointer.
    static bool underPointer(const SpinLayer* popup, int segment) {
        const engine::Node* wheel = popup->findDescendantByName("spin_frame_bg");
        const engine::Node* prize = wheel->getChildByName("spin_reward_" + std::to_string(segment));
        const engine::Vec2 at = prize->convertToWorldSpaceAR({0, 0}) - wheel->convertToWorldSpaceAR({0, 0});
        return std::fabs(at.x) < 1.0f && at.y > 0;
    }

    FunnyNumber* widget = nullptr;
    bool spinOpen = false;
};

TEST_F(SpinLayerTest, OpensFreeOncePerDayWithItsCloseButtonAndUserActions) {
    SpinLayer* popup = SpinLayer::create(widget);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup, 200);
    EXPECT_EQ(sentEvents(), (std::vector<std::string>{"hideAdmobB", "hideAdmobBP", "showAdmobBM"}));
    EXPECT_FALSE(popup->isShowingPrice());
    EXPECT_FLOAT_EQ(popup->getLayout().getRoot()->getPositionY(), 1280 * 0.6f);
    EXPECT_TRUE(popup->getLayout().getTimeline()->isPlaying());
    tap(nodeOf(popup, "btn_spin"));
    EXPECT_TRUE(popup->isSpinning());
    EXPECT_TRUE(popup->isShowingPrice());
    EXPECT_EQ(store.getIntegerForKey("last_spin_date", 0), 2024061);
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 500 + SpinLayer::segmentOf(popup->getResult()).peas);
    popup->removeFromParent();

    // Later the same day the label shows the price from the start; the day after, free again.
    clock.set(2024, 3, 1, 23, 59, 59);
    EXPECT_TRUE(openSpin()->isShowingPrice());
    clock.set(2024, 3, 2, 0, 0, 1);
    EXPECT_FALSE(openSpin()->isShowingPrice());
}

// A spin takes 1.5 s winding up, 2.0 s at full speed and 0.4 s slowing down; then the prize
// shows, the wheel rests with that prize at the pointer, and every prize is already stored.
TEST_F(SpinLayerTest, EverySegmentStopsUnderThePointerWithItsPrizeStored) {
    struct Prize {
        int peas, hammers, paints, lines, bombs;
    };
    const std::array<Prize, 8> prizes = {{{10, 0, 0, 0, 0},
                                          {0, 5, 0, 0, 0},
                                          {0, 0, 0, 0, 1},
                                          {0, 0, 0, 5, 0},
                                          {0, 0, 0, 0, 2},
                                          {0, 3, 0, 0, 0},
                                          {50, 0, 0, 0, 0},
                                          {0, 0, 3, 0, 0}}};
    for (int r = 0; r < 8; ++r) {
        SCOPED_TRACE(r);
        store.clear();
        setPeas(500);
        engine::RefPtr<SpinLayer> popup = openSpin();
        seedFor(r);
        tap(nodeOf(popup.get(), "btn_spin"));
        ASSERT_EQ(popup->getResult(), r);
        const Prize& p = prizes[static_cast<std::size_t>(r)];
        EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 500 + p.peas);
        EXPECT_EQ(store.getIntegerForKey("gameitem1_count", 0), p.hammers);
        EXPECT_EQ(store.getIntegerForKey("gameitem2_count", 0), p.paints);
        EXPECT_EQ(store.getIntegerForKey("gameitem3_count", 0), p.lines);
        EXPECT_EQ(store.getIntegerForKey("gameitem4_count", 0), p.bombs);

        stepSeconds(3.85f);
        EXPECT_EQ(countOfKind<ShowBonus>(popup.get()), 0);
        EXPECT_TRUE(popup->isSpinning());
        stepSeconds(0.1f);
        ASSERT_EQ(countOfKind<ShowBonus>(popup.get()), 1);
        EXPECT_FALSE(popup->isSpinning());
        ShowBonus* bonus = childOfKind<ShowBonus>(popup.get());
        EXPECT_EQ(bonus->getLocalZOrder(), 100);
        EXPECT_NE(bonus->getChildByName(SpinLayer::segmentOf(r).picture), nullptr);
        for (int segment = 1; segment <= 8; ++segment)
            EXPECT_EQ(underPointer(popup.get(), segment), segment == r + 1) << segment;
        // The peas display counts a peas prize there.
        stepSeconds(1.5f);
        EXPECT_EQ(widget->getShownValue(), 500 + p.peas);
        // The display goes with a touch; the wheel stays on its prize.
        tap(bonus);
        EXPECT_EQ(countOfKind<ShowBonus>(popup.get()), 0);
        EXPECT_TRUE(underPointer(popup.get(), r + 1));
        popup->removeFromParent();
    }
}

// Once the day's spin is used, a spin costs 1000 peas, taken from the stored balance at once;
// a player with fewer is offered the shop, once, and the wheel stays ready.
TEST_F(SpinLayerTest, PaidSpinsWithEnoughAndTooFewPeas) {
    struct Case {
        int peas;
        bool spins;
    };
    for (const Case c : {Case{1000, true}, Case{2400, true}, Case{999, false}, Case{0, false}}) {
        SCOPED_TRACE(c.peas);
        useFreeSpin();
        setPeas(c.peas);
        engine::RefPtr<SpinLayer> popup = openSpin();
        ASSERT_TRUE(popup->isShowingPrice());
        seedFor(2);  // a bomb: no peas in the prize
        doubleTap(nodeOf(popup.get(), "btn_spin"));
        EXPECT_EQ(popup->isSpinning(), c.spins);
        EXPECT_EQ(store.getIntegerForKey("current_peas", -1), c.spins ? c.peas - 1000 : c.peas);
        EXPECT_EQ(store.getIntegerForKey("gameitem4_count", 0), c.spins ? 1 : 0);
        EXPECT_EQ(countOfKind<ShopLayer>(scene), c.spins ? 0 : 1);
        if (c.spins) {
            stepSeconds(1);
            EXPECT_EQ(widget->getShownValue(), c.peas - 1000);
        } else {
            EXPECT_EQ(childOfKind<ShopLayer>(scene)->getLocalZOrder(), 1000);
            EXPECT_FALSE(popup->isVisible()) << "one popup in front: the wheel waits behind the shop";
            // The wheel is still ready: with the peas bought, it spins.
            childOfKind<ShopLayer>(scene)->close();
            EXPECT_TRUE(popup->isVisible()) << "back once the shop closes";
            setPeas(1000);
            tap(nodeOf(popup.get(), "btn_spin"));
            EXPECT_TRUE(popup->isSpinning());
            EXPECT_EQ(store.getIntegerForKey("current_peas", -1), 0);
        }
        stepFrames(1);
        popup->removeFromParent();
        for (ShopLayer* shop = childOfKind<ShopLayer>(scene); shop; shop = childOfKind<ShopLayer>(scene))
            shop->removeFromParent();
        store.clear();
    }
}

// Taps on the button of a turning wheel do nothing: no second spin, no second price.
TEST_F(SpinLayerTest, TheButtonOfATurningWheelDoesNothing) {
    useFreeSpin();
    setPeas(5000);
    SpinLayer* popup = openSpin();
    tap(nodeOf(popup, "btn_spin"));
    const int result = popup->getResult();
    for (const float wait : {0.5f, 1.5f, 1.8f}) {
        stepSeconds(wait);
        tap(nodeOf(popup, "btn_spin"));
    }
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 4000 + SpinLayer::segmentOf(result).peas);
    stepSeconds(0.5f);
    EXPECT_FALSE(popup->isSpinning());
}

// A prize is the player's from the moment the wheel starts: closing during the spin keeps it,
// and the peas display shows the stored balance.
TEST_F(SpinLayerTest, ClosingDuringASpinKeepsItsPrize) {
    engine::RefPtr<SpinLayer> popup = openSpin();
    seedFor(6);  // 50 peas
    tap(nodeOf(popup.get(), "btn_spin"));
    stepSeconds(2);
    touch({20, 20}, {20, 20});
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(spinOpen);
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 550);
    EXPECT_EQ(widget->getNumber(), 550);
    stepSeconds(3);  // nothing of the closed popup runs on
}

// A clock set back a day to before the last spin frees no spin, and a paid spin then never
// moves the day of the last spin back.
TEST_F(SpinLayerTest, AClockSetBackADayFreesNoSpin) {
    store.setIntegerForKey("last_spin_date", 2024062);  // 2 March, the day after the clock's
    setPeas(3000);
    SpinLayer* popup = openSpin();
    EXPECT_TRUE(popup->isShowingPrice());
    tap(nodeOf(popup, "btn_spin"));
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0),
              2000 + SpinLayer::segmentOf(popup->getResult()).peas);
    EXPECT_EQ(store.getIntegerForKey("last_spin_date", 0), 2024062);
}

// A spin taken on a clock set a year ahead does not hold the free spin back for a year once
// the clock is right again: a date past tomorrow is not believed, and today replaces it.
TEST_F(SpinLayerTest, ASpinOnAClockSetAheadLocksNothingOnceTheClockIsRight) {
    clock.set(2025, 3, 1, 12, 0, 0);
    engine::RefPtr<SpinLayer> ahead = openSpin();
    tap(nodeOf(ahead.get(), "btn_spin"));
    EXPECT_EQ(store.getIntegerForKey("last_spin_date", 0), 2025060);
    ahead->removeFromParent();

    clock.set(2024, 3, 1, 12, 0, 0);
    SpinLayer* popup = openSpin();
    EXPECT_FALSE(popup->isShowingPrice()) << "today's spin is free";
    tap(nodeOf(popup, "btn_spin"));
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 500 + SpinLayer::segmentOf(ahead->getResult()).peas +
                                                             SpinLayer::segmentOf(popup->getResult()).peas)
        << "no price was taken";
    EXPECT_EQ(store.getIntegerForKey("last_spin_date", 0), 2024061);
    EXPECT_TRUE(popup->isShowingPrice());
}

// The results come from the game's generator: a seed gives the same results again, and over
// many spins each of the eight segments comes up about an eighth of the time.
TEST_F(SpinLayerTest, ResultsAreRepeatableFromASeedAndEquallyLikely) {
    constexpr int kSpins = 2000;
    SpinLayer* popup = openSpin();
    auto results = [&](std::uint32_t seed, int spins) {
        engine::Random::seed(seed);
        std::vector<int> drawn;
        for (int i = 0; i < spins; ++i) {
            popup->spinForReward();
            drawn.push_back(popup->getResult());
        }
        return drawn;
    };
    const std::vector<int> first = results(77, kSpins);
    const std::vector<int> start(first.begin(), first.begin() + 100);
    EXPECT_EQ(results(77, 100), start);
    EXPECT_NE(results(78, 100), start);
    std::array<int, 8> counts{};
    for (const int r : first) {
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 8);
        ++counts[static_cast<std::size_t>(r)];
    }
    // An eighth of 2000 is 250, with a standard deviation of about 15: 5 of them either way.
    for (int r = 0; r < 8; ++r)
        EXPECT_NEAR(counts[static_cast<std::size_t>(r)], kSpins / 8, 75) << "segment " << r + 1;
}

// The spin opens the shop over the map and may be closed before it; the shop then clears
// nothing when it goes.
TEST_F(SpinLayerTest, TheShopItOpenedOutlivesItSafely) {
    useFreeSpin();
    setPeas(10);
    SpinLayer* popup = openSpin();
    tap(nodeOf(popup, "btn_spin"));
    ShopLayer* shop = childOfKind<ShopLayer>(scene);
    ASSERT_NE(shop, nullptr);
    popup->close();
    stepFrames(1);
    shop->close();
    stepFrames(1);
    EXPECT_EQ(countOfKind<ShopLayer>(scene), 0);
}

// The back key takes the reward display away first, then the wheel; the screen under it never
// hears the key.
TEST_F(SpinLayerTest, TheBackKeyClosesTheRewardDisplayThenTheWheel) {
    int screenHeard = 0;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&screenHeard](engine::KeyCode) { ++screenHeard; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, widget);
    engine::RefPtr<SpinLayer> popup = openSpin();
    tap(nodeOf(popup.get(), "btn_spin"));
    stepSeconds(4);
    ASSERT_EQ(countOfKind<ShowBonus>(popup.get()), 1);
    pressBack();
    EXPECT_EQ(countOfKind<ShowBonus>(popup.get()), 0);
    EXPECT_EQ(popup->getParent(), scene);
    pressBack();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(spinOpen);
    EXPECT_EQ(screenHeard, 0);
    pressBack();
    EXPECT_EQ(screenHeard, 1);
}

TEST_F(SpinLayerTest, TheRewardDisplayShowsEachPrizeAndGoesWithATouch) {
    for (int picture = 1; picture <= 8; ++picture) {
        engine::RefPtr<ShowBonus> bonus = ShowBonus::create(picture);
        ASSERT_NE(bonus.get(), nullptr);
        EXPECT_NE(bonus->getChildByName(SpinLayer::segmentOf(picture - 1).picture), nullptr);
    }
    EXPECT_EQ(ShowBonus::create(0), nullptr);
    EXPECT_EQ(ShowBonus::create(9), nullptr);

    audio.clear();
    engine::RefPtr<ShowBonus> bonus = ShowBonus::create(3);
    scene->addChild(bonus.get(), 300);
    EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/winbom.ogg"});
    director->getEventDispatcher()->dispatchTouchBegan(1, {300, 300});
    EXPECT_EQ(bonus->getParent(), scene);
    director->getEventDispatcher()->dispatchTouchEnded(1, {300, 300});
    EXPECT_EQ(bonus->getParent(), nullptr);
    EXPECT_EQ(audio.getPlayedEffects(), (std::vector<std::string>{"audio/winbom.ogg", "audio/throught.ogg"}));
}

}  // namespace
}  // namespace popups::testing

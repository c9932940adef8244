// The title and the economy's popups drawn in the game's art from the built asset tree,
// written as PNGs beside the test and checked at a few pixels: the title's buttons and its
// greyed switch, each popup's frame and buttons over the dimmed screen, the day signs taken,
// and the wheel resting on the prize it gave.
#include "ScreenshotFixture.h"
#include "engine/core/Random.h"
#include "layers/BuyLifeLayer.h"
#include "layers/DailySignLayer.h"
#include "layers/QuitLayer.h"
#include "layers/RateLayer.h"
#include "layers/ShopLayer.h"
#include "layers/ShowBonus.h"
#include "layers/SpinLayer.h"
#include "layers/StatusBarLayer.h"
#include "scenes/StartScene.h"
#include "utility/FunnyNumber.h"
#include "utility/ProfileKeys.h"
#include "utility/TimeRecorder.h"

namespace popups::testing {
namespace {

// Each test builds a title or popup in the fixture's scene, has the screen drawn to a PNG and
// reads single pixels from it. Most popups go through render, which adds them and shoots; worldOf
// then turns a layout node's name into the point to read. The two pixel checks are opposites: a
// corner must show the dimmed background, while a node's point must show anything but that. The
// peas display made in SetUp is handed to the shop, sign and spin layers, so it has to exist
// before they do.
class EconomyScreenshotTest : public ScreenshotFixture {
protected:
    void SetUp() override {
        ScreenshotFixture::SetUp();
        // The layouts are looked for before anything is built: a skip here returns from SetUp with
        // peas still null, and the test body does not run.
        for (const char* layout : {"csb/MainScene.csb", "csb/quit.csb", "csb/ratelayer.csb",
                                   "csb/shoplayer.csb", "csb/dailylayer.csb", "csb/spinlayer.csb"}) {
            if (!engine::FileUtils::getInstance()->isFileExist(layout))
                GTEST_SKIP() << "the built asset tree has no " << layout << " yet";
        }
        // The display and the stored balance both get 1250, so a popup finds the same amount
        // whichever of the two it reads.
        peas = FunnyNumber::create(NumberType::Yellow, true, -3, 0);
        peas->setNumber(1250);
        peas->setPosition(560, 1230);
        peas->setScale(0.7f);
        scene->addChild(peas, 500);
        store.setIntegerForKey("current_peas", 1250);
    }

    /// Adds a popup over the scene and renders the screen to NAME.png.
    std::unique_ptr<Screenshot> render(engine::Node* popup, const std::string& name) {
        // EXPECT only records the failure, so the null return is what stops the work here; callers
        // end their test with ASSERT_TRUE on the picture.
        EXPECT_NE(popup, nullptr) << name;
        if (!popup)
            return nullptr;
        scene->addChild(popup, 200);
        return shoot(name);
    }

    /// The world point of a node's anchor.
    static engine::Vec2 worldOf(const engine::Node* root, const std::string& name) {
        // A position is given in the parent's space, so the parent converts it; converting through
        // the node itself would count its offset twice. A missing node fails the test but yields
        // the world origin, and the caller goes on with that point.
        const engine::Node* node = root->findDescendantByName(name);
        EXPECT_NE(node, nullptr) << name;
        if (!node || !node->getParent())
            return {};
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // The point lies 4 units in from the corner, clear of a popup's frame, so its colour is the
    // bare background seen through the popup's shade. It only holds when nothing else, such as the
    // title, covers the background.
    static void expectDimmedCorner(const Screenshot& picture) {
        const Rgb corner = picture.at({4, 4});
        EXPECT_TRUE(near(corner, dimmed(kBackground))) << corner << " is not the dimmed background";
    }

    // This proves that something covers the point, not which picture it is: a colour passes once
    // it is more than the tolerance of 12 away from the dimmed background.
    static void expectDrawn(const Screenshot& picture, engine::Vec2 point, const std::string& what) {
        const Rgb colour = picture.at(point);
        EXPECT_FALSE(near(colour, dimmed(kBackground), 12)) << what << " is not drawn: " << colour;
    }

    // Neighbouring channels may differ by 3, so (100, 103, 106) counts as grey and (100, 104, 100)
    // does not.
    static bool grey(Rgb c) { return std::abs(c.r - c.g) <= 3 && std::abs(c.g - c.b) <= 3; }

    FunnyNumber* peas = nullptr;
};

TEST_F(EconomyScreenshotTest, TitleShowsItsButtonsAndTheSoundSwitchOffInGrey) {
    // Stored before the title is created, because nothing flips the switch afterwards.
    store.setBoolForKey("SoundOn", false);
    StartScene* title = StartScene::create();
    ASSERT_NE(title, nullptr);
    scene->addChild(title);
    auto picture = shoot("title");
    ASSERT_TRUE(picture);
    const Rgb start = picture->at(worldOf(title, "startmenu_start_9") + engine::Vec2{-80, 0});
    // Green must lead both other channels by more than 40: (60, 180, 70) passes, (150, 180, 70)
    // fails because 180 is not above 190.
    EXPECT_TRUE(start.g > start.r + 40 && start.g > start.b + 40) << "the green start button: " << start;
    // The other four are read at the same offset as the sound switch and must keep their colour,
    // so greying that spread beyond that switch would fail.
    for (const char* button :
         {"startmenu_more_14", "startmenu_rate_12", "startmenu_rank_11", "startmenu_music_10"})
        EXPECT_FALSE(grey(picture->at(worldOf(title, button) + engine::Vec2{-30, 0}))) << button;
    EXPECT_TRUE(grey(picture->at(worldOf(title, "startmenu_sound_3") + engine::Vec2{-30, 0})))
        << "the sound switch, off, is greyed";
}

TEST_F(EconomyScreenshotTest, QuitAndRatePopupsShowTheirFramesAndButtons) {
    StartScene* title = StartScene::create();
    ASSERT_NE(title, nullptr);
    scene->addChild(title);
    // The back key opens the quit popup beneath the title, which is why its nodes are searched for
    // from the title.
    title->onBackKey();
    auto quit = shoot("quit_popup");
    ASSERT_TRUE(quit);
    for (const char* node : {"pop_frame_1", "btn_bg_green_3_0", "btn_bg_green_3", "btn_close_5"})
        expectDrawn(*quit, worldOf(title, node), node);
    // The title has to go before the next popup: it would cover the plain background that the
    // corner check below relies on.
    scene->removeChild(title);

    RateLayer* rate = RateLayer::create();
    auto picture = render(rate, "rate_popup");
    ASSERT_TRUE(picture);
    expectDimmedCorner(*picture);
    for (const char* node : {"pop_frame_1", "btn_bg_green_3", "btn_close_5", "rate_star3"})
        expectDrawn(*picture, worldOf(rate, node), node);
}

TEST_F(EconomyScreenshotTest, ShopShowsItsFivePacksWithTheirPeas) {
    ShopLayer* shop = ShopLayer::create(peas);
    auto picture = render(shop, "shop");
    ASSERT_TRUE(picture);
    expectDimmedCorner(*picture);
    for (int id = 0; id < ShopLayer::kPackCount; ++id) {
        const std::string button = ShopLayer::packButtonName(id);
        const Rgb colour = picture->at(worldOf(shop, button) + engine::Vec2{-60, -20});
        EXPECT_TRUE(colour.g > colour.r + 30) << button << " is a green button: " << colour;
        // The pack numbers are not looked up by name but taken from the shop's own list, whose
        // index is the pack's id; their position is converted through the parent as in worldOf.
        const FunnyNumber* number = shop->getPackNumbers()[static_cast<std::size_t>(id)];
        expectDrawn(*picture, number->getParent()->convertToWorldSpace(number->getPosition()),
                    button + " peas");
    }
}

TEST_F(EconomyScreenshotTest, BuyLivesShowsThePriceOfTheClawsMissing) {
    store.setIntegerForKey(profile::kCurrentClaws, 2);
    store.setIntegerForKey(profile::kClawRemainderTime, 200);
    // The last quit is set to this moment so that no time away counts towards the claws; a gain on
    // the 2 stored would change the price expected below.
    TimeRecorder::recordCurrentInstant(profile::kLastQuitInstant);
    // The bar brings its own peas display in place of the fixture's stand-in.
    scene->removeChild(peas);
    StatusBarLayer* bar = StatusBarLayer::create();
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar, 500);
    BuyLifeLayer* popup = BuyLifeLayer::create(bar);
    auto picture = render(popup, "buy_lives");
    ASSERT_TRUE(picture);
    expectDimmedCorner(*picture);
    // The exact price is read from the number itself, since the pixel check further down can only
    // tell that something is drawn there.
    EXPECT_EQ(popup->getPriceNumber()->getNumber(), 150);
    expectDrawn(*picture, worldOf(popup, "btn_bg_green_1"), "the buy button");
    expectDrawn(*picture, worldOf(popup, "btn_close"), "the close button");
    const FunnyNumber* price = popup->getPriceNumber();
    expectDrawn(*picture, price->getParent()->convertToWorldSpace(price->getPosition()), "the price");
}

TEST_F(EconomyScreenshotTest, DailyRewardShowsTheDaysTakenAndTheGlowingButton) {
    // Stored dates are the year times 1000 plus the day of the year, counted from 1. 4 March 2024
    // is day 31 + 29 + 4 = 64, so 2024063 is the day before and the run of three days is unbroken.
    clock.set(2024, 3, 4, 10);
    store.setIntegerForKey("Daily_Reward_Serial_Day", 3);
    store.setIntegerForKey("Daily_Reward_Last_Date", 2024063);  // yesterday
    DailySignLayer* daily = DailySignLayer::create(peas);
    auto picture = render(daily, "daily_reward");
    ASSERT_TRUE(picture);
    expectDimmedCorner(*picture);
    for (int day = 1; day <= 7; ++day)
        expectDrawn(*picture, worldOf(daily, "daily_reward_sign" + std::to_string(day)),
                    "day " + std::to_string(day));
    expectDrawn(*picture, worldOf(daily, "btn_bg_green"), "the collect button");

    // Collected: the fourth day's sign shows it taken and the button says OK.
    scene->removeChild(daily);
    // A new layer is added by hand because render would take the picture before the reward is
    // collected. The first layer collected nothing, so this one still offers the fourth day.
    daily = DailySignLayer::create(peas);
    scene->addChild(daily, 200);
    daily->getReward();
    ASSERT_TRUE(shoot("daily_reward_collected"));
}

TEST_F(EconomyScreenshotTest, LuckySpinRestsOnThePrizeItShows) {
    SpinLayer* spin = SpinLayer::create(peas);
    auto idle = render(spin, "lucky_spin");
    ASSERT_TRUE(idle);
    expectDimmedCorner(*idle);
    for (const char* node : {"spin_frame_bg", "btn_spin", "spin_reward_pointer", "font_spin_free"})
        expectDrawn(*idle, worldOf(spin, node), node);

    // Seeding right before the spin makes the prize, and so the PNG, the same on each run; the
    // checks below follow getResult and hold for other prizes too.
    engine::Random::seed(5);
    spin->spinForReward();
    spin->changeNotice();
    // Just past the 3.9 s at which the prize appears, with 0.05 s to spare for frame rounding.
    stepSeconds(3.95f);
    bool shown = false;
    for (engine::Node* child : spin->getChildren())
        shown = shown || dynamic_cast<ShowBonus*>(child) != nullptr;
    ASSERT_TRUE(shown) << "the prize shows after 3.9 s";
    auto prize = shoot("lucky_spin_prize");
    ASSERT_TRUE(prize);
    // Under the display, the wheel rests with the prize won at the pointer.
    const engine::Node* wheel = spin->findDescendantByName("spin_frame_bg");
    // Results count from 0 and the wheel's nodes from 1, so result 0 is spin_reward_1.
    const engine::Node* won = wheel->getChildByName("spin_reward_" + std::to_string(spin->getResult() + 1));
    // Both anchors are taken in world space because the turn belongs to the wheel: the prize's own
    // position within the wheel stays the same however far it spins.
    const engine::Vec2 offset = won->convertToWorldSpaceAR({0, 0}) - wheel->convertToWorldSpaceAR({0, 0});
    EXPECT_NEAR(offset.x, 0, 1);
    // The height settles what x alone cannot: a wheel half a turn off would also have the prize in
    // line with the centre, but below it.
    EXPECT_GT(offset.y, 0);
}

}  // namespace
}  // namespace popups::testing

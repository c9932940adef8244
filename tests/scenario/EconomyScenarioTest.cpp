// The economy as a player goes through it on the launched game, with the desktop's own peer
// answering the platform's side: a pack bought while the peer approves and another while it
// declines, the day's reward, the day's free spin, and a level started, with the peas in the
// profile right after each step and the bar showing them.
#include <gtest/gtest.h>

#include <memory>

#include "AppDelegate.h"
#include "DesktopPeer.h"
#include "ScenarioSteps.h"
#include "layers/DailySignLayer.h"
#include "layers/ShopLayer.h"
#include "layers/ShowBonus.h"
#include "layers/SpinLayer.h"
#include "layers/StatusBarLayer.h"
#include "utility/FunnyNumber.h"
#include "utility/ProfileKeys.h"

namespace {

class EconomyScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        usePeer(false);
        ASSERT_TRUE(game.hasBuiltAssets()) << "build the asset tree first";
        ASSERT_TRUE(application.applicationDidFinishLaunching());
    }
    void TearDown() override { engine::MessageBridge::get().setPeer(nullptr); }

    /// The desktop's peer, approving purchases or declining them.
    void usePeer(bool declining) {
        peer = std::make_unique<DesktopPeer>(declining);
        engine::MessageBridge::get().setPeer(peer.get());
    }

    int storedPeas() const {
        return engine::SettingsStore::get().getIntegerForKey(profile::kCurrentPeas, -1);
    }

    /// The popup of type T over the map, once its opening has settled.
    template <class T>
    T* popupOn(MapScene* map) {
        steps.runFor(0.6f);
        return ScenarioSteps::childOf<T>(map);
    }

    /// Buys a pack in the open shop and gives the peer its frame to answer.
    void buy(ShopLayer* shop, const char* pack) {
        ASSERT_TRUE(steps.tapNode(shop->getLayout().find(pack))) << pack;
        steps.runFor(0.1f);
    }

    HeadlessGame game{PAWPOP_ASSET_TREE};
    std::unique_ptr<DesktopPeer> peer;
    AppDelegate application;
    ScenarioSteps steps{game};
};

TEST_F(EconomyScenarioTest, PeasBoughtWonAndSpentAreRightInTheProfileAtEveryStep) {
    MapScene* map = steps.reachTheMap();
    ASSERT_NE(map, nullptr);
    steps.runFor(2.2f);
    StatusBarLayer* bar = map->getStatusBar();
    const int start = storedPeas();
    ASSERT_EQ(start, profile::kCurrentPeasDefault) << "a new player's peas";

    // The shop button; the first pack approved, the second declined.
    ASSERT_TRUE(steps.tapNode(map->getShopButton()));
    ShopLayer* shop = popupOn<ShopLayer>(map);
    ASSERT_NE(shop, nullptr) << "the shop button opens the shop";
    buy(shop, "shop_199");
    EXPECT_EQ(storedPeas(), start + 1000) << "an approved pack is credited";
    usePeer(true);
    buy(shop, "shop_899");
    EXPECT_EQ(storedPeas(), start + 1000) << "a declined pack credits nothing";
    EXPECT_FALSE(shop->getPendingProduct().has_value());
    usePeer(false);
    steps.runFor(1.2f);
    EXPECT_EQ(bar->getTotalPeas()->getShownValue(), start + 1000) << "the bar shows the balance";
    ASSERT_TRUE(steps.tapNode(shop->getLayout().find("btn_close")));

    // The day's reward: day 1, 50 peas.
    ASSERT_TRUE(steps.tapNode(map->getDailyButton()));
    DailySignLayer* daily = popupOn<DailySignLayer>(map);
    ASSERT_NE(daily, nullptr) << "the daily button opens the daily reward";
    ASSERT_TRUE(steps.tapNode(daily->findDescendantByName("btn_bg_green")));
    EXPECT_EQ(storedPeas(), start + 1050);
    steps.runFor(0.5f);
    ASSERT_TRUE(steps.tapNode(daily->findDescendantByName("btn_close")));

    // The day's free spin, to its prize and back.
    ASSERT_TRUE(steps.tapNode(map->getSpinButton()));
    SpinLayer* spin = popupOn<SpinLayer>(map);
    ASSERT_NE(spin, nullptr) << "the spin button opens the lucky wheel";
    ASSERT_TRUE(steps.tapNode(spin->findDescendantByName("btn_spin")));
    const int won = SpinLayer::segmentOf(spin->getResult()).peas;
    EXPECT_EQ(storedPeas(), start + 1050 + won);
    ASSERT_TRUE(steps.runUntil([spin] { return ScenarioSteps::childOf<ShowBonus>(spin) != nullptr; }, 5));
    steps.runFor(0.5f);
    ASSERT_TRUE(steps.tapNode(ScenarioSteps::childOf<ShowBonus>(spin)));
    steps.runFor(1.5f);
    EXPECT_EQ(bar->getTotalPeas()->getShownValue(), start + 1050 + won);
    steps.tap({5, 5});  // beside the wheel

    // A level started spends a claw and saves the bar: the peas stay as the popups left them.
    GameScene* level = steps.play(steps.openLevel(map, 1));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(storedPeas(), start + 1050 + won);
    EXPECT_EQ(ScenarioSteps::failedLookups(game.getLog()), std::vector<std::string>{});
}

}  // namespace

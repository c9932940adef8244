// The economy as a player goes through it on the launched game, with the desktop's own peer
// answering the platform's side: a pack bought while the peer approves and another while it
// declines, the day's reward, the day's free spin, and a level started, with the peas in the
// profile right after each step and the bar showing them; and purchases the platform answers
// only after the player left the shop and the map, or after the game started again.
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <memory>

#include "AppDelegate.h"
#include "DesktopPeer.h"
#include "ScenarioSteps.h"
#include "bridge/PurchaseUtil.h"
#include "layers/DailySignLayer.h"
#include "layers/ShopLayer.h"
#include "layers/ShowBonus.h"
#include "layers/SpinLayer.h"
#include "layers/StatusBarLayer.h"
#include "utility/FunnyNumber.h"
#include "utility/ProfileKeys.h"

namespace {

/// The platform's side when its answers take their time: it keeps every purchase asked, and
/// the test answers when it chooses, naming the purchase as the request did.
class SlowStorePeer : public engine::BridgePeer {
public:
    struct Asked {
        std::string group, callback, product, purchase;
    };
    void receive(const std::string& jsonText) override {
        rapidjson::Document request;
        request.Parse(jsonText.c_str());
        const rapidjson::Value& params = request["calling_method_params"];
        if (std::string(params["eventcode"].GetString()) == "buyGoods")
            asked.push_back({params["to_group"].GetString(), params["to_be_called"].GetString(),
                             params["info"].GetString(), params["purchase_id"].GetString()});
    }
    /// Answers the purchase asked `index`-th: sold or not.
    void answer(std::size_t index, bool sold) const {
        const Asked& a = asked.at(index);
        engine::MessageBridge::get().deliver(
            R"({"to_group":")" + a.group + R"(","calling_method_name":")" + a.callback +
            R"(","calling_method_params":{"buyCallBack":{"resultCode":)" + (sold ? "1" : "0") + R"(,"sku":)" +
            a.product + R"(,"purchaseId":)" + a.purchase + "}}}");
    }
    std::vector<Asked> asked;
};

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

    /// How often the coin sounded so far.
    long coins() {
        const auto played = game.getAudio().getPlayedEffects();
        return std::count(played.begin(), played.end(), "audio/rewardcoin.mp3");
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
    EXPECT_FALSE(PurchaseUtil::getInstance()->getWaiting().has_value());
    EXPECT_FALSE(shop->showsPurchaseWaiting());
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

// A sale is the player's whatever the screens did meanwhile: asked in the map's shop and
// answered in a level, or asked in the level's shop and answered after the game started
// again; the same answer twice credits once.
TEST_F(EconomyScenarioTest, APurchaseAnsweredAfterItsScreensWentIsCreditedOnce) {
    SlowStorePeer store;
    engine::MessageBridge::get().setPeer(&store);
    MapScene* map = steps.reachTheMap();
    ASSERT_NE(map, nullptr);
    steps.runFor(2.2f);
    const int start = storedPeas();

    ASSERT_TRUE(steps.tapNode(map->getShopButton()));
    ShopLayer* shop = popupOn<ShopLayer>(map);
    ASSERT_NE(shop, nullptr);
    buy(shop, "shop_3499");
    ASSERT_EQ(store.asked.size(), 1u);
    ASSERT_TRUE(steps.tapNode(shop->getLayout().find("btn_close")));
    GameScene* level = steps.play(steps.openLevel(map, 1));
    ASSERT_NE(level, nullptr) << "the player leaves the map before the answer";

    store.answer(0, true);
    store.answer(0, true);
    EXPECT_EQ(storedPeas(), start + 25000);
    EXPECT_EQ(coins(), 1);
    steps.runFor(1.2f);
    EXPECT_EQ(level->getPeasNumber()->getShownValue(), start + 25000) << "the level's display counts there";

    // The level's own shop asks; the game ends before the answer and starts again.
    ASSERT_TRUE(steps.runUntil([level] { return level->isGameStarted(); }, 10));
    ASSERT_TRUE(steps.tapNode(level->getPeasPanel()));
    steps.runFor(0.6f);
    shop = ScenarioSteps::childOf<ShopLayer>(level);
    ASSERT_NE(shop, nullptr) << "the peas panel opens the shop";
    buy(shop, "shop_199");
    ASSERT_EQ(store.asked.size(), 2u);
    engine::Director::getInstance()->reset();
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    map = steps.reachTheMap();
    ASSERT_NE(map, nullptr);
    steps.runFor(2.2f);

    store.answer(1, true);
    store.answer(1, true);
    EXPECT_EQ(storedPeas(), start + 25000 + 1000);
    EXPECT_EQ(coins(), 2);
    steps.runFor(1.2f);
    EXPECT_EQ(map->getStatusBar()->getTotalPeas()->getShownValue(), start + 26000) << "the bar counts there";
    EXPECT_EQ(engine::SettingsStore::get().getStringForKey(profile::kPendingPurchases, "?"), "");
}

}  // namespace

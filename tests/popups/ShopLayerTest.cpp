// The peas shop: its packs and what it sends on opening, asking for a purchase and showing
// its answer, and the ways out, also with a purchase still waiting.
#include <algorithm>

#include "EconomyFixture.h"
#include "engine/ui/ActionTimeline.h"
#include "layers/ShopLayer.h"
#include "utility/FunnyNumber.h"

namespace popups::testing {
namespace {

class ShopLayerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        widget = FunnyNumber::create(NumberType::Yellow, true, -3, 0);
        widget->setScale(0.7f, 0.8f);  // as the bar shows it
        scene->addChild(widget);
        store.setIntegerForKey("current_peas", 120);
        widget->setNumber(120);
    }

    /// A shop over the scene, handed the scene's flag.
    ShopLayer* openShop() {
        shopOpen = true;
        ShopLayer* shop = ShopLayer::create(widget);
        EXPECT_NE(shop, nullptr);
        if (shop) {
            shop->setPtrSelf(&shopOpen);
            scene->addChild(shop, 200);
        }
        peer.sent.clear();
        audio.clear();
        return shop;
    }

    static engine::Node* packButton(const ShopLayer* shop, int id) {
        return nodeOf(shop, ShopLayer::packButtonName(id));
    }

    FunnyNumber* widget = nullptr;
    bool shopOpen = false;
};

TEST_F(ShopLayerTest, ShowsEachPacksPeasAndSendsItsUserActions) {
    ShopLayer* shop = ShopLayer::create(widget);
    ASSERT_NE(shop, nullptr);
    scene->addChild(shop, 200);
    EXPECT_EQ(sentEvents(), (std::vector<std::string>{"hideAdmobB", "hideAdmobBP", "showAdmobBM"}));
    const int peas[] = {1000, 5000, 10000, 25000, 50000};
    ASSERT_EQ(shop->getPackNumbers().size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const FunnyNumber* number = shop->getPackNumbers()[static_cast<std::size_t>(k)];
        EXPECT_EQ(number->getNumber(), peas[k]);
        EXPECT_EQ(number->getParent(), nodeOf(shop, "shoplist" + std::to_string(k + 1)));
        EXPECT_FLOAT_EQ(number->getPositionX(), 560 * 0.45f);
        EXPECT_FLOAT_EQ(number->getScale(), 0.85f);
    }
    EXPECT_TRUE(shop->getLayout().getTimeline()->isPlaying());
}

// A pack asks the platform to sell it, once however quick the taps, and the packs show the
// purchase waiting until its answer; the rules of the answers are the purchase owner's.
TEST_F(ShopLayerTest, APackIsAskedForOnceAndThePacksWaitForTheAnswer) {
    ShopLayer* shop = openShop();
    EXPECT_FALSE(shop->showsPurchaseWaiting());
    doubleTap(packButton(shop, 3));
    EXPECT_EQ(peer.sent, (std::vector<SentAction>{{"buyGoods", "3"}}));
    EXPECT_TRUE(shop->showsPurchaseWaiting());
    EXPECT_EQ(packButton(shop, 0)->getOpacity(), 150);
    tap(packButton(shop, 1));
    EXPECT_EQ(peer.sent.size(), 1u) << "one purchase at a time";

    answerPurchase(purchaseResult(0, 3));
    EXPECT_FALSE(shop->showsPurchaseWaiting());
    EXPECT_EQ(packButton(shop, 0)->getOpacity(), 255);
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 120);
    EXPECT_EQ(widget->getNumber(), 120);
}

// A reply that does not name the pack being bought (a cancel without it, a malformed one,
// another pack) credits nothing and never locks the shop: every later tap asks, and reopening
// the shop changes nothing.
TEST_F(ShopLayerTest, AReplyThatDoesNotNameThePackNeverLocksTheShop) {
    const std::string replies[] = {R"({"buyCallBack":{"resultCode":-1005}})",
                                   R"({"buyCallBack":{"resultCode":0,"sku":"3"}})", purchaseResult(1, 4)};
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        ShopLayer* shop = openShop();
        tap(packButton(shop, 3));
        ASSERT_EQ(peer.sent, (std::vector<SentAction>{{"buyGoods", "3"}}));
        answerPurchase(reply);
        EXPECT_FALSE(shop->showsPurchaseWaiting());
        EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 120);
        shop->close();
    }
    ShopLayer* shop = openShop();
    for (int k = 0; k < 3; ++k) {
        tap(packButton(shop, 0));
        answerPurchase(purchaseResult(0, 0));
    }
    EXPECT_EQ(peer.sent.size(), 3u) << "each of three later taps asks";
}

// The credit starts from the stored balance, whatever the display showed, and the display
// counts there over a second.
TEST_F(ShopLayerTest, TheCreditAddsToTheStoredBalanceAndTheDisplayCountsThere) {
    widget->setNumber(999);
    ShopLayer* shop = openShop();
    tap(packButton(shop, 0));
    answerPurchase(purchaseResult(1, 0));
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 1120);
    EXPECT_EQ(widget->getNumber(), 1120);
    EXPECT_TRUE(widget->isCounting());
    stepSeconds(1.1f);
    EXPECT_EQ(widget->getShownValue(), 1120);
    EXPECT_NEAR(widget->getScaleX(), 0.7f, 1e-4f) << "the display settles back to its own size";
    EXPECT_NEAR(widget->getScaleY(), 0.8f, 1e-4f);
    // Another pack may be bought once the first is answered.
    peer.sent.clear();
    tap(packButton(shop, 1));
    EXPECT_EQ(peer.sent, (std::vector<SentAction>{{"buyGoods", "1"}}));
}

// A sale answered while the shop is up shows there, on its pack's row; a declined one does not.
TEST_F(ShopLayerTest, ACreditWhileTheShopIsUpShowsOnItsPacksRow) {
    ShopLayer* shop = openShop();
    const auto creditOf = [shop] {
        return shop->getLayout().find("pop_frame")->getChildByName("shop_credit");
    };
    tap(packButton(shop, 2));
    answerPurchase(purchaseResult(0, 2));
    EXPECT_EQ(creditOf(), nullptr) << "a declined sale brings nothing";
    tap(packButton(shop, 2));
    audio.clear();
    answerPurchase(purchaseResult(1, 2));
    const engine::Node* credit = creditOf();
    ASSERT_NE(credit, nullptr);
    const FunnyNumber* peas = nullptr;
    for (const engine::Node* child : credit->getChildren()) {
        if (auto* number = dynamic_cast<const FunnyNumber*>(child))
            peas = number;
    }
    ASSERT_NE(peas, nullptr);
    EXPECT_EQ(peas->getNumber(), PurchaseUtil::packOf(2)->peas);
    const engine::Node* row = shop->getLayout().find("shoplist3");
    EXPECT_GT(credit->getPositionY(), row->getPositionY()) << "it rises from its row";
    const std::vector<std::string> played = audio.getPlayedEffects();
    EXPECT_NE(std::find(played.begin(), played.end(), "audio/rewardcoin.mp3"), played.end())
        << "with the coin's sound";
    stepSeconds(1.3f);
    EXPECT_EQ(creditOf(), nullptr);
}

// The purchase outlives its shop: closed before the answer, the shop goes at once; the sale
// is still credited, once, and a shop opened meanwhile shows the purchase waiting.
TEST_F(ShopLayerTest, APurchaseOutlivesTheShopThatAskedIt) {
    engine::RefPtr<ShopLayer> first = openShop();
    tap(packButton(first.get(), 2));
    tap(nodeOf(first.get(), "btn_close"));
    EXPECT_FALSE(shopOpen);
    EXPECT_EQ(first->getParent(), nullptr);

    ShopLayer* second = openShop();
    EXPECT_TRUE(second->showsPurchaseWaiting());
    tap(packButton(second, 4));
    EXPECT_TRUE(peer.sent.empty()) << "the purchase of the first shop still waits";
    second->close();

    answerPurchase(purchaseResult(1, 2));
    answerPurchase(purchaseResult(1, 2));
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 120 + 10000);
    const auto played = audio.getPlayedEffects();
    EXPECT_EQ(std::count(played.begin(), played.end(), "audio/rewardcoin.mp3"), 1);
    EXPECT_EQ(widget->getNumber(), 120) << "no shop is up to count the credit on its display";
}

TEST_F(ShopLayerTest, CloseTheBackKeyAndATouchBesideTheFrameCloseItButNotATouchOnTheFrame) {
    struct Case {
        const char* way;
        std::function<void(ShopLayer*)> act;
        bool closes;
    };
    const Case cases[] = {
        {"close", [this](ShopLayer* shop) { doubleTap(nodeOf(shop, "btn_close")); }, true},
        {"back key", [this](ShopLayer*) { pressBack(); }, true},
        {"beside the frame",
         [this](ShopLayer*) {
             touch({20, 20}, {20, 20});
         },
         true},
        {"on the frame",
         [this](ShopLayer*) {
             touch({100, 1000}, {100, 1000});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        engine::RefPtr<ShopLayer> shop = openShop();
        c.act(shop.get());
        stepFrames(1);
        EXPECT_EQ(shop->getParent() == nullptr, c.closes);
        EXPECT_EQ(shopOpen, !c.closes);
        EXPECT_TRUE(peer.sent.empty());
        if (!c.closes)
            shop->removeFromParent();
    }
}

}  // namespace
}  // namespace popups::testing

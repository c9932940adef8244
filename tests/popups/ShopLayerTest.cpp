// The peas shop: its packs and what it sends on opening, the purchase request and every kind
// of reply the platform may give, and the ways out, also with a purchase still waiting.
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
        return nodeOf(shop, ShopLayer::packOf(id)->button);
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

// A pack asks the platform to sell it, once however quick the taps; the peas come only with
// the platform's success for that very purchase, once.
TEST_F(ShopLayerTest, EveryPurchaseReplyCreditsOnlyAnApprovedPurchaseOnce) {
    struct Case {
        const char* what;
        std::vector<std::string> replies;  // parameters of the replies, in order
        int peas;                          // stored afterwards
        bool stillWaiting;
    };
    const Case cases[] = {
        {"approved", {purchaseResult(1, 3)}, 120 + 25000, false},
        {"declined", {purchaseResult(0, 3)}, 120, false},
        {"cancelled", {purchaseResult(-1005, 3)}, 120, false},
        {"approved twice", {purchaseResult(1, 3), purchaseResult(1, 3)}, 120 + 25000, false},
        {"declined, then approved", {purchaseResult(0, 3), purchaseResult(1, 3)}, 120, false},
        {"another pack", {purchaseResult(1, 4)}, 120, true},
        {"unknown product", {purchaseResult(1, 9)}, 120, true},
        {"no product", {R"({"buyCallBack":{"resultCode":1}})"}, 120, true},
        {"not an object", {R"("sold")"}, 120, true},
        {"malformed, then approved",
         {R"({"buyCallBack":{"resultCode":"1","sku":"3"}})", purchaseResult(1, 3)},
         120 + 25000,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.setIntegerForKey("current_peas", 120);
        ShopLayer* shop = openShop();
        doubleTap(packButton(shop, 3));
        EXPECT_EQ(peer.sent, (std::vector<SentAction>{{"buyGoods", "3"}}));
        for (const std::string& reply : c.replies)
            replyToPurchase(shop->getGroupName(), reply);
        EXPECT_EQ(store.getIntegerForKey("current_peas", 0), c.peas);
        EXPECT_EQ(shop->getPendingProduct().has_value(), c.stillWaiting);
        const auto played = audio.getPlayedEffects();
        EXPECT_EQ(std::count(played.begin(), played.end(), "audio/rewardcoin.mp3"), c.peas > 120 ? 1 : 0);
        shop->removeFromParent();
    }
}

TEST_F(ShopLayerTest, AReplyForAPurchaseNeverAskedForChangesNothing) {
    ShopLayer* shop = openShop();
    replyToPurchase(shop->getGroupName(), purchaseResult(1, 0));
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 120);
    EXPECT_EQ(widget->getNumber(), 120);
    EXPECT_EQ(linesMentioning("sku : 0 , result : 1"), 1u);
}

// The credit starts from the stored balance, whatever the display showed, and the display
// counts there over a second.
TEST_F(ShopLayerTest, TheCreditAddsToTheStoredBalanceAndTheDisplayCountsThere) {
    widget->setNumber(999);
    ShopLayer* shop = openShop();
    tap(packButton(shop, 0));
    replyToPurchase(shop->getGroupName(), purchaseResult(1, 0));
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

// A shop closed while its purchase waits stays unseen until the reply, so a sale approved
// after the player closed it is still credited; the opener may open a new shop meanwhile.
TEST_F(ShopLayerTest, AShopClosedWhileItsPurchaseWaitsStillCreditsTheApprovedSale) {
    engine::RefPtr<ShopLayer> shop = openShop();
    tap(packButton(shop.get(), 2));
    tap(nodeOf(shop.get(), "btn_close"));
    EXPECT_FALSE(shopOpen);
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(shop->getParent(), scene);
    // Unseen, it hears no touch and no back key.
    pressBack();
    tap(packButton(shop.get(), 2));
    EXPECT_EQ(peer.sent.size(), 1u);

    replyToPurchase(shop->getGroupName(), purchaseResult(1, 2));
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 120 + 10000);
    stepFrames(2);
    EXPECT_EQ(shop->getParent(), nullptr);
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

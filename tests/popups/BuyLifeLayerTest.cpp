// The buy-lives popup on the map, in the game's art: the price of the claws missing, the
// refill paid for once, the shop for a player who cannot pay, and the ways out.
#include "MapFixture.h"
#include "engine/input/EventDispatcher.h"
#include "layers/BuyLifeLayer.h"
#include "layers/ShopLayer.h"
#include "utility/FunnyNumber.h"
#include "utility/TimeRecorder.h"

namespace game::testing {
namespace {

class BuyLifeLayerTest : public MapFixture {
protected:
    /// The map with `claws` claws and `peas` peas, and its buy-lives popup open from the
    /// claws panel.
    BuyLifeLayer* openWith(int claws, int peas, int secondsToNextClaw = 200) {
        // A map shown before saves its bar as it goes: it goes first.
        director->replaceScene(engine::Scene::create());
        stepFrames(1);
        store.setIntegerForKey(profile::kCurrentClaws, claws);
        store.setIntegerForKey(profile::kClawRemainderTime, secondsToNextClaw);
        TimeRecorder::recordCurrentInstant(profile::kLastQuitInstant);  // the bar left just now
        store.setIntegerForKey(profile::kCurrentPeas, peas);
        map = openMap();
        stepSeconds(2.2f);
        tap(centreOf(map->getStatusBar()->getLeftPanel()));
        BuyLifeLayer* popup = childOfType<BuyLifeLayer>(map);
        EXPECT_NE(popup, nullptr);
        return popup;
    }

    int shopsOpen() const {
        int count = 0;
        for (engine::Node* child : map->getChildren())
            count += dynamic_cast<ShopLayer*>(child) != nullptr;
        return count;
    }

    engine::Node* buyButton(BuyLifeLayer* popup) const {
        return popup->findDescendantByName("btn_bg_green_1");
    }

    MapScene* map = nullptr;
};

TEST_F(BuyLifeLayerTest, TheRefillCostsFiftyPeasAClawMissingAndIsPaidOnce) {
    struct Case {
        int claws, peas;
        bool refilled;
    };
    const Case cases[] = {{2, 150, true}, {2, 149, false}, {4, 1000, true}, {0, 250, true}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.claws) + " claws, " + std::to_string(c.peas) + " peas");
        engine::RefPtr<BuyLifeLayer> popup = openWith(c.claws, c.peas);
        ASSERT_NE(popup.get(), nullptr);
        const int price = (5 - c.claws) * 50;
        EXPECT_EQ(popup->getPriceNumber()->getNumber(), price);
        EXPECT_EQ(popup->getPriceNumber()->getParent(), buyButton(popup.get()));
        EXPECT_FALSE(popup->findDescendantByName("btn_bg_green_2")->isVisible());

        const engine::Vec2 at = centreOf(buyButton(popup.get()));
        tap(at);
        tap(at);  // a second quick tap: the popup is gone, nothing more is paid or opened
        stepFrames(1);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_FALSE(map->isBuyLifeOpen());
        StatusBarLayer* bar = map->getStatusBar();
        EXPECT_EQ(bar->getCurrentClaws(), c.refilled ? 5 : c.claws);
        EXPECT_EQ(store.getIntegerForKey(profile::kCurrentClaws, -1), c.refilled ? 5 : c.claws);
        EXPECT_EQ(store.getIntegerForKey(profile::kCurrentPeas, -1), c.refilled ? c.peas - price : c.peas);
        EXPECT_EQ(shopsOpen(), c.refilled ? 0 : 1)
            << "the shop opens in its place when the peas do not reach";
    }
}

// A claw that comes back while the popup is up makes the refill cheaper at once.
TEST_F(BuyLifeLayerTest, ThePriceFollowsAClawThatComesBack) {
    BuyLifeLayer* popup = openWith(3, 500, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPriceNumber()->getNumber(), 100);
    stepSeconds(2);
    EXPECT_EQ(popup->getPriceNumber()->getNumber(), 50);
    tap(centreOf(buyButton(popup)));
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentPeas, -1), 450);
}

TEST_F(BuyLifeLayerTest, CloseAndTheBackKeyCloseItAndTheMapCanOpenItAgain) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close");
        engine::RefPtr<BuyLifeLayer> popup = openWith(1, 0);
        ASSERT_NE(popup.get(), nullptr);
        if (backKey) {
            pressBack();
        } else {
            tap(centreOf(popup->findDescendantByName("btn_close")));
        }
        stepFrames(1);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_FALSE(map->isBuyLifeOpen());
        EXPECT_EQ(runningMap(), map) << "the map under the popup does not hear the key";
        tap(centreOf(map->getStatusBar()->getLeftPanel()));
        EXPECT_NE(childOfType<BuyLifeLayer>(map), nullptr);
    }
}

}  // namespace
}  // namespace game::testing

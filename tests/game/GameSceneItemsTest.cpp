// The four item buttons in a level, end to end through the scene's touches: one from the
// stock, one bought on the spot with peas (both saved at once), the shop when the peas do not
// reach, a locked item, and an item tapped while a shot is under way; and the paint pen.
#include <functional>
#include <string>

#include "GameSceneFixture.h"
#include "board/CellCode.h"
#include "layers/ShopStandIn.h"
#include "utility/FunnyNumber.h"
#include "utility/GameItems.h"

namespace game::testing {
namespace {

// Checks what tapping or dragging an item button does to the saved stock, the peas and the
// shooter. Tests write the unlock flag, stock and peas into the in-memory store first, then open a
// level, send touches to the scene and read the same store back. Effects on the shooter are read
// only after frames have been stepped, while stock and peas are read straight after the touch.
// Tests that loop over items take the level off the scene and step one frame before the next case,
// so cases share the fixture but not a level.
class GameSceneItemsTest : public GameSceneFixture {
protected:
    // Call it before the level is opened, as every test here does, so that the scene starts with
    // these values.
    void offerItem(int index, int stock, bool unlocked = true) {
        store.setBoolForKey(profile::itemOpenKey(index), unlocked);
        store.setIntegerForKey(profile::itemCountKey(index), stock);
    }
    // The fallback of -1 keeps a key that was not written apart from a real balance of 0.
    int peas() const { return store.getIntegerForKey(profile::kCurrentPeas, -1); }
    int stock(int index) const { return store.getIntegerForKey(profile::itemCountKey(index), -1); }
    // Looks at direct children only; the cast gives null for any other kind of node, which adds 0.
    int shopsShown(const GameScene* game) const {
        int shops = 0;
        for (const engine::Node* child : game->getChildren())
            shops += dynamic_cast<const ShopStandIn*>(child) ? 1 : 0;
        return shops;
    }
    void tapItem(GameScene* game, int index) { tap(centreOf(game->getItemButton(index))); }
};

/// An item with a button that loads the shooter or lengthens the line, and how to tell it
/// took effect.
struct ItemCase {
    const char* name;
    int index;
    // The peas the scene is expected to charge; the purchase test derives its balances from it, so
    // it has to follow the game's price.
    int price;
    // Reads the live scene, so the same check proves both that an item worked and that a refused
    // one left no trace.
    std::function<bool(const GameScene*)> tookEffect;
};

// Index 2, the paint pen, is left out because it is dragged rather than tapped and has its own
// test.
const ItemCase kItems[] = {
    {"hammer", 1, 500,
     [](const GameScene* g) { return g->getCat()->getPreparedBubbleColor() == CellCode::kHammerItem; }},
    {"long aiming line", 3, 850, [](const GameScene* g) { return g->getAimLength() > 1599; }},
    {"bomb", 4, 1000,
     [](const GameScene* g) { return g->getCat()->getPreparedBubbleColor() == CellCode::kBombItem; }},
};

TEST_F(GameSceneItemsTest, AnItemFromTheStockTakesEffectAndSavesTheStockAtOnce) {
    for (const ItemCase& item : kItems) {
        SCOPED_TRACE(item.name);
        offerItem(item.index, 2);
        store.setIntegerForKey(profile::kCurrentPeas, 5000);
        GameScene* game = openReadyLevel();
        ASSERT_NE(game, nullptr);
        tapItem(game, item.index);
        EXPECT_EQ(stock(item.index), 1);
        EXPECT_EQ(game->getItemButton(item.index)->getItemCount(), 1);
        EXPECT_EQ(peas(), 5000) << "nothing is bought while the stock lasts";
        // Rounds to 18 frames of 1/60 s, the time given for the item to reach the shooter.
        stepSeconds(0.3f);
        EXPECT_TRUE(item.tookEffect(game));
        EXPECT_EQ(game->getFlyingBubble(), nullptr) << "the tap does not also shoot";
        game->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(GameSceneItemsTest, AnEmptyStockBuysOneWhenThePeasExceedThePriceAndOpensTheShopOtherwise) {
    for (const ItemCase& item : kItems) {
        for (const bool enough : {true, false}) {
            SCOPED_TRACE(std::string(item.name) + (enough ? ", price + 1 peas" : ", exactly the price"));
            offerItem(item.index, 0);
            // The two balances sit on either side of a strict comparison: for the hammer at 500,
            // 501 peas buy it and leave 1, while 500 open the shop and stay 500.
            const int balance = item.price + (enough ? 1 : 0);
            store.setIntegerForKey(profile::kCurrentPeas, balance);
            GameScene* game = openReadyLevel();
            ASSERT_NE(game, nullptr);
            GameItems* button = game->getItemButton(item.index);
            ASSERT_TRUE(button->getPriceNumber()->isVisible()) << "an empty stock shows the price";
            tapItem(game, item.index);
            EXPECT_EQ(peas(), enough ? 1 : balance) << "paid at once";
            EXPECT_EQ(stock(item.index), 0) << "a bought item is used, not stocked";
            EXPECT_EQ(shopsShown(game), enough ? 0 : 1);
            if (!enough) {
                tapItem(game, item.index);  // the shop is modal: the tap closes nothing, opens nothing
                EXPECT_EQ(shopsShown(game), 1);
            }
            // These 30 frames run in both cases, so the pulse check below also covers a tap that
            // only opened the shop.
            stepSeconds(0.5f);
            EXPECT_EQ(item.tookEffect(game), enough);
            EXPECT_NEAR(game->getPeasNumber()->getScaleX(), 0.7f, 1e-3f) << "the pulse ends at rest";
            game->removeFromParent();
            stepFrames(1);
        }
    }
}

TEST_F(GameSceneItemsTest, ALockedItemShowsGreyAndATapDoesNothing) {
    for (const ItemCase& item : kItems) {
        SCOPED_TRACE(item.name);
        // With 3 in stock and 5000 peas, the lock is the only reason left for a refusal.
        offerItem(item.index, 3, false);
        store.setIntegerForKey(profile::kCurrentPeas, 5000);
        GameScene* game = openReadyLevel();
        ASSERT_NE(game, nullptr);
        GameItems* button = game->getItemButton(item.index);
        EXPECT_TRUE(button->isGreyed());
        EXPECT_FALSE(button->getCountNumber()->isVisible());
        EXPECT_FALSE(button->getPriceNumber()->isVisible());
        tapItem(game, item.index);
        stepSeconds(0.5f);
        EXPECT_FALSE(item.tookEffect(game));
        EXPECT_EQ(stock(item.index), 3);
        EXPECT_EQ(peas(), 5000);
        EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(button->getRotation(), 0) << "the refusal's shake has settled";
        game->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(GameSceneItemsTest, AnItemTappedWhileAShotIsUnderWayIsRefusedAndCostsNothing) {
    for (const ItemCase& item : kItems) {
        // Covers both ways of paying: 2 owned would draw on the stock, 0 would spend peas, and
        // 5000 exceeds even the bomb's 1000.
        for (const int owned : {2, 0}) {
            SCOPED_TRACE(std::string(item.name) + (owned ? ", owned" : ", to be bought"));
            offerItem(item.index, owned);
            store.setIntegerForKey(profile::kCurrentPeas, 5000);
            GameScene* game = openReadyLevel();
            ASSERT_NE(game, nullptr);
            ScriptedPlayer player = playerFor(game);
            // The call returns true only while a bubble is in flight, so the tap that follows is
            // sure to land in mid-shot.
            ASSERT_TRUE(player.shootAt(90));
            tapItem(game, item.index);
            EXPECT_EQ(stock(item.index), owned);
            EXPECT_EQ(peas(), 5000);
            EXPECT_EQ(shopsShown(game), 0);
            ASSERT_TRUE(player.waitForRoundOver());
            // Checked after the round rather than right after the tap, so a tap merely held back
            // until the shot landed would show up here.
            EXPECT_FALSE(item.tookEffect(game));

            // Once the board has finished, the same tap works.
            ASSERT_TRUE(player.waitUntilReady());
            // A round that is over is not enough for this tap: waitUntilReady also needs the
            // shooter to hold a ready bubble.
            tapItem(game, item.index);
            stepSeconds(0.3f);
            EXPECT_TRUE(item.tookEffect(game));
            game->removeFromParent();
            stepFrames(1);
        }
    }
}

TEST_F(GameSceneItemsTest, TheHammerAndTheBombAreRefusedOverAnItemAlreadyLoaded) {
    offerItem(1, 3);
    offerItem(4, 3);
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    tapItem(game, 1);
    stepSeconds(0.3f);
    tapItem(game, 4);
    // Tapping the hammer again shows that the same item is refused too: a second one accepted
    // would leave 1 in stock, not 2.
    tapItem(game, 1);
    EXPECT_EQ(stock(1), 2);
    EXPECT_EQ(stock(4), 3);
    EXPECT_EQ(game->getCat()->getPreparedBubbleColor(), CellCode::kHammerItem);
}

TEST_F(GameSceneItemsTest, ThePaintPenFollowsTheFingerAndFliesOffWhereNoBubbleTakesIt) {
    offerItem(2, 2);
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    GameItems* button = game->getItemButton(2);
    const engine::Vec2 start = centreOf(button);
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouchBegan(7, start);
    // The scene drops its own pointer on release, so this reference keeps the sprite alive for the
    // parent check at the end.
    const engine::RefPtr<engine::Sprite> pen = game->getPenSprite();  // held past its removal
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->getLocalZOrder(), 120);
    // The pen sits 80 left of and 80 above the finger in the scene's coordinates, both on touch
    // and after a move.
    expectNear(pen->getPosition(), game->convertToNodeSpace(start) + engine::Vec2{-80, 80});
    const engine::Vec2 overBoard{360, 900};
    dispatcher->dispatchTouchMoved(7, overBoard);
    expectNear(pen->getPosition(), game->convertToNodeSpace(overBoard) + engine::Vec2{-80, 80});
    dispatcher->dispatchTouchEnded(7, overBoard);
    EXPECT_EQ(game->getPenSprite(), nullptr);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.1f);
    EXPECT_EQ(stock(2), 2) << "no bubble under the pen: nothing is spent";
    // Lasts 66 frames, enough for the flight to end and the sprite to leave its parent.
    stepSeconds(1.1f);
    EXPECT_EQ(pen->getParent(), nullptr) << "it flew off and went";

    // Locked, or while a shot is under way, the button gives no pen.
    ScriptedPlayer player = playerFor(game);
    ASSERT_TRUE(player.shootAt(90));
    // Touch 8 is separate from the shot's own touch, as ScriptedPlayer numbers its touches from
    // 1000.
    dispatcher->dispatchTouchBegan(8, start);
    EXPECT_EQ(game->getPenSprite(), nullptr);
    dispatcher->dispatchTouchEnded(8, start);
}

}  // namespace
}  // namespace game::testing

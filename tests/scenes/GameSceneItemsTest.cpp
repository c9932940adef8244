// The four item buttons in a level, end to end through the scene's touches: one from the
// stock, one bought on the spot with peas (both saved at once), the shop when the peas do not
// reach, a locked item, and an item tapped while a shot is under way; and the paint pen.
#include <functional>
#include <string>

#include "GameSceneFixture.h"
#include "board/CellCode.h"
#include "layers/ShopLayer.h"
#include "utility/FunnyNumber.h"
#include "utility/GameItems.h"

namespace game::testing {
namespace {

// Every test writes the profile through offerItem and the peas key before it opens the level, then
// reads the same store back, so the stock and peas checks are about what was saved and not only
// what the buttons show.
class GameSceneItemsTest : public GameSceneFixture {
protected:
    void offerItem(int index, int stock, bool unlocked = true) {
        store.setBoolForKey(profile::itemOpenKey(index), unlocked);
        store.setIntegerForKey(profile::itemCountKey(index), stock);
    }
    // The default of -1 keeps a key that was never written from passing for a balance of 0;
    // stock() does the same.
    int peas() const { return store.getIntegerForKey(profile::kCurrentPeas, -1); }
    int stock(int index) const { return store.getIntegerForKey(profile::itemCountKey(index), -1); }
    // Counts the direct children of the level instead of stopping at the first match, so a second
    // shop opened over the first would show up as 2.
    int shopsShown(const GameScene* game) const {
        int shops = 0;
        for (const engine::Node* child : game->getChildren())
            shops += dynamic_cast<const ShopLayer*>(child) ? 1 : 0;
        return shops;
    }
    // The centre is worked out at each tap, so a button that has moved or is being scaled is still
    // hit in its middle.
    void tapItem(GameScene* game, int index) { tap(centreOf(game->getItemButton(index))); }
};

/// An item with a button that loads the shooter or lengthens the line, and how to tell it
/// took effect.
struct ItemCase {
    const char* name;
    int index;
    // Must equal what the game charges: the purchase test sets the balance to this value or one
    // more and expects exactly 1 pea to be left.
    int price;
    // Reads only the level it is given and changes nothing, so the tests also call it to prove
    // that a refused item did not act.
    std::function<bool(const GameScene*)> tookEffect;
};

// Index 2, the paint pen, is left out because it is dragged and not tapped; it has its own two
// tests at the end.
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
        // No frame has been stepped since the tap, so the saved stock has to change within the
        // touch itself. Only the effect is given time, 0.3 s, further down.
        EXPECT_EQ(stock(item.index), 1);
        EXPECT_EQ(game->getItemButton(item.index)->getItemCount(), 1);
        EXPECT_EQ(peas(), 5000) << "nothing is bought while the stock lasts";
        stepSeconds(0.3f);
        EXPECT_TRUE(item.tookEffect(game));
        EXPECT_EQ(game->getFlyingBubble(), nullptr) << "the tap does not also shoot";
        // The next round opens another level in the same running scene, so this one has to leave
        // first or two levels would share the touches.
        game->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(GameSceneItemsTest, AnEmptyStockBuysOneWhenThePeasExceedThePriceAndOpensTheShopOtherwise) {
    for (const ItemCase& item : kItems) {
        for (const bool enough : {true, false}) {
            SCOPED_TRACE(std::string(item.name) + (enough ? ", price + 1 peas" : ", exactly the price"));
            offerItem(item.index, 0);
            // The price has to be exceeded, not just met. For the hammer at 500, a balance of 501
            // buys and leaves 1, while 500 opens the shop and stays 500.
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
            // The tap lands where the item button lies. If it got through to the button, the
            // balance would still be too small and a shop would be open again, so the count of 0
            // below covers both the closing and the blocking.
            if (!enough) {
                // The shop is modal: a tap beside its frame closes it and reaches nothing under it.
                tapItem(game, item.index);
                stepFrames(1);
                EXPECT_EQ(shopsShown(game), 0);
            }
            stepSeconds(0.5f);
            EXPECT_EQ(item.tookEffect(game), enough);
            EXPECT_NEAR(game->getPeasNumber()->getScaleX(), 0.7f, 1e-3f) << "the pulse ends at rest";
            game->removeFromParent();
            stepFrames(1);
        }
    }
}

TEST_F(GameSceneItemsTest, ALockedItemShowsGreyAndATapOnlySaysWhenItOpens) {
    const int openingLevels[] = {6, 21, 36, 56};
    for (const ItemCase& item : kItems) {
        SCOPED_TRACE(item.name);
        // With three in stock and 5000 peas, neither an empty stock nor a low balance can explain
        // the refusal; only the lock is left.
        offerItem(item.index, 3, false);
        store.setIntegerForKey(profile::kCurrentPeas, 5000);
        GameScene* game = openReadyLevel();
        ASSERT_NE(game, nullptr);
        GameItems* button = game->getItemButton(item.index);
        EXPECT_TRUE(button->isGreyed());
        EXPECT_FALSE(button->getCountNumber()->isVisible());
        EXPECT_FALSE(button->getPriceNumber()->isVisible());
        tapItem(game, item.index);
        const engine::Node* note = game->getChildByName("font_opens_at_level.png");
        ASSERT_NE(note, nullptr) << "the tap says when the item opens";
        ASSERT_FALSE(note->getChildren().empty());
        // The number has to be the first child of the note. Another child added before it would
        // make this cast fail.
        const auto* level = dynamic_cast<const FunnyNumber*>(note->getChildren().front());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getNumber(), openingLevels[item.index - 1]);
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
        // Covers both ways to get an item. With none owned, 5000 peas would pay for any of the
        // three, so an unchanged balance means the tap was refused and not that the item was too
        // dear.
        for (const int owned : {2, 0}) {
            SCOPED_TRACE(std::string(item.name) + (owned ? ", owned" : ", to be bought"));
            offerItem(item.index, owned);
            store.setIntegerForKey(profile::kCurrentPeas, 5000);
            GameScene* game = openReadyLevel();
            ASSERT_NE(game, nullptr);
            ScriptedPlayer player = playerFor(game);
            ASSERT_TRUE(player.shootAt(90));
            tapItem(game, item.index);
            EXPECT_EQ(stock(item.index), owned);
            EXPECT_EQ(peas(), 5000);
            EXPECT_EQ(shopsShown(game), 0);
            ASSERT_TRUE(player.waitForRoundOver());
            // A refused tap must not be remembered either: the item has still not acted once the
            // round is over.
            EXPECT_FALSE(item.tookEffect(game));

            // Once the board has finished, the same tap works.
            ASSERT_TRUE(player.waitUntilReady());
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
    // Gives the hammer time to load, so the two taps that follow meet a loaded item. They try a
    // different item first and then the same one; only the first hammer is taken from the stock, 3
    // to 2.
    stepSeconds(0.3f);
    tapItem(game, 4);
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
    // The touch is sent in separate steps because touch() begins and ends in one call, which
    // leaves no moment to look at the pen in mid-drag.
    dispatcher->dispatchTouchBegan(7, start);
    // The level forgets the pen on release while the sprite is still flying off, so this reference
    // is what keeps it valid for the parent check after the flight.
    const engine::RefPtr<engine::Sprite> pen = game->getPenSprite();  // held past its removal
    ASSERT_NE(pen, nullptr);
    EXPECT_GT(pen->getLocalZOrder(), button->getLocalZOrder()) << "the pen leaves over its button";
    expectNear(pen->getPosition(), game->convertToNodeSpace(start) + engine::Vec2{-80, 80});
    // Below the board's lowest row, where no bubble is.
    const engine::Vec2 belowBoard{360, 520};
    dispatcher->dispatchTouchMoved(7, belowBoard);
    // The pen sits 80 left of the finger and 80 above it: a finger at 360, 520 in the level's own
    // space puts the pen at 280, 600.
    expectNear(pen->getPosition(), game->convertToNodeSpace(belowBoard) + engine::Vec2{-80, 80});
    dispatcher->dispatchTouchEnded(7, belowBoard);
    EXPECT_EQ(game->getPenSprite(), nullptr);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.1f);
    EXPECT_EQ(stock(2), 2) << "no bubble under the pen: nothing is spent";
    stepSeconds(1.1f);
    EXPECT_EQ(pen->getParent(), nullptr) << "it flew off and went";

    // A drag the system takes away puts the pen back unused.
    dispatcher->dispatchTouchBegan(9, start);
    ASSERT_NE(game->getPenSprite(), nullptr);
    // Unlike a release over no bubble, which leaves the button at 1.1 for the moment, a cancelled
    // touch has it back at 1.0 at once.
    dispatcher->dispatchTouchCancelled(9, belowBoard);
    EXPECT_EQ(game->getPenSprite(), nullptr);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_EQ(stock(2), 2);

    // While a shot is under way the button gives no pen.
    ScriptedPlayer player = playerFor(game);
    ASSERT_TRUE(player.shootAt(90));
    dispatcher->dispatchTouchBegan(8, start);
    EXPECT_EQ(game->getPenSprite(), nullptr);
    dispatcher->dispatchTouchEnded(8, start);
}

TEST_F(GameSceneItemsTest, APenLetGoOverAColourBubblePaintsItsRowAndSpendsOneItem) {
    offerItem(2, 2);
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    BubbleClear* board = game->getBoard();
    // The second lowest row, so that row + 1 is still on the board and the pen can pass from one
    // row to the other.
    const int row = board->getRowCount() - 2;
    // The finger that puts the pen's tip on a cell, and the pen's tip over it.
    auto fingerOn = [&](int r, int col) {
        // Undoes the pen's offset from the finger: for a cell at 300, 700 the finger goes to 380,
        // 620, which brings the pen back to 300, 700.
        return board->convertToWorldSpace(board->getCellPosition(r, col)) - engine::Vec2{-80, 80};
    };
    auto lit = [&](int r) {
        int count = 0;
        for (int col = 0; col < board->getColumnCount(); ++col) {
            const engine::Sprite* sprite = board->getCellSprite(r, col);
            // A highlighted bubble is told by its additive blending. Cells without a sprite count
            // as unlit.
            count += sprite && sprite->getBlendMode() == engine::BlendMode::Additive ? 1 : 0;
        }
        return count;
    };
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouchBegan(7, centreOf(game->getItemButton(2)));
    dispatcher->dispatchTouchMoved(7, fingerOn(row + 1, 5));
    EXPECT_GT(lit(row + 1), 0);
    dispatcher->dispatchTouchMoved(7, fingerOn(row, 5));
    EXPECT_EQ(lit(row + 1), 0) << "the row the pen left has its look back";
    EXPECT_GT(lit(row), 0);
    // Read before the release, since painting rewrites the row and the expected colour is the one
    // the bubble had under the pen.
    const char paint = board->getCellCode(row, 5);
    ASSERT_TRUE(CellCode::isColour(paint));
    dispatcher->dispatchTouchEnded(7, fingerOn(row, 5));
    EXPECT_EQ(stock(2), 1);
    EXPECT_EQ(lit(row), 0);
    for (int col = 0; col < board->getColumnCount(); ++col) {
        const char code = board->getCellCode(row, col);
        // Only colour cells have to match the paint; cells that hold no colour pass whatever their
        // code.
        EXPECT_TRUE(!CellCode::isColour(code) || code == paint) << col;
    }
}

}  // namespace
}  // namespace game::testing

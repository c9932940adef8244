// The item buttons: what each state shows, taking an item from the stock, and buying one
// with peas when the stock is empty.
#include <optional>

#include "GameFixture.h"
#include "utility/FunnyNumber.h"
#include "utility/GameItems.h"
#include "utility/ProfileKeys.h"

namespace game::testing {
namespace {

// Drives item buttons over the fixture's profile store. The button helper fills the store first
// and creates the button second, and the tests read the parts straight after that with no refresh
// call in between. Using and buying change both the button and the stored keys, so those tests
// check the two sides against each other. The picture frame, the price and the profile index are
// independent inputs: the tests use one picture throughout and let the index pick the keys.
class GameItemsTest : public GameFixture {
protected:
    /// An item button as the game scene builds it, with the profile holding `open` and,
    /// unless absent, `stock`.
    GameItems* button(int index, bool open, std::optional<int> stock, int price = 500) {
        store.setBoolForKey(profile::itemOpenKey(index), open);
        // Leaving the key unwritten is different from writing 0: the button then takes the item's
        // default stock, such as 5 for item 3, and shows a count instead of a price.
        if (stock)
            store.setIntegerForKey(profile::itemCountKey(index), *stock);
        GameItems* item = GameItems::createWithSpriteFrameName("hammer.png", index, price);
        // ASSERT_NE needs a function that returns void, so this only records the failure and the
        // null still reaches the caller.
        EXPECT_NE(item, nullptr);
        return item;
    }

    // A null node counts as hidden, so expecting false also passes for a part that does not exist,
    // while expecting true needs it to be there.
    static bool shows(const engine::Node* node) { return node && node->isVisible(); }
};

TEST_F(GameItemsTest, EachStateShowsItsParts) {
    struct StateCase {
        const char* name;
        int index;
        bool open;
        std::optional<int> stock;
        bool greyed, price, count;
        int countShown;
        bool plus;
    };
    // The last three rows surround the limit of two digits: 99 is shown plainly, while 100 and 150
    // are both shown as 99 with the plus.
    const StateCase cases[] = {
        {"locked", 1, false, 3, true, false, false, 3, false},
        {"never written: the default stock", 3, true, std::nullopt, false, false, true, 5, false},
        {"never written, bomb", 4, true, std::nullopt, false, false, true, 1, false},
        {"none left", 1, true, 0, false, true, false, 0, false},
        {"a few", 2, true, 7, false, false, true, 7, false},
        {"99", 1, true, 99, false, false, true, 99, false},
        {"100", 1, true, 100, false, false, true, 99, true},
        {"150", 1, true, 150, false, false, true, 99, true},
    };
    // The store is not cleared between rows. The unwritten rows work because no other row writes a
    // stock for items 3 and 4; an unwritten row for item 1 or 2 placed after the others would read
    // their stock.
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameItems* item = button(c.index, c.open, c.stock);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getAvailable(), c.open);
        EXPECT_EQ(item->isGreyed(), c.greyed);
        EXPECT_EQ(shows(item->getPriceNumber()), c.price);
        EXPECT_EQ(shows(item->getPeasIcon()), c.price);
        EXPECT_EQ(shows(item->getCountNumber()), c.count);
        // The number is compared even where the count is hidden: the locked row still holds its 3.
        EXPECT_EQ(item->getCountNumber()->getNumber(), c.countShown);
        EXPECT_EQ(shows(item->getPlusSign()), c.plus);
        EXPECT_EQ(item->getPriceNumber()->getNumber(), 500);
    }
}

TEST_F(GameItemsTest, PartsSitUnderThePictureAtTheirPlaces) {
    // A stock of 150 brings up the plus, whose place is checked last. The price and the peas icon
    // have their places even though this state hides them.
    GameItems* item = button(1, true, 150);
    expectNear(item->getPriceNumber()->getPosition(), {0.8f * 79, 7.7f});
    EXPECT_FLOAT_EQ(item->getPriceNumber()->getScale(), 0.6f);
    expectNear(item->getPeasIcon()->getPosition(), {0.15f * 79, 7.7f});
    EXPECT_FLOAT_EQ(item->getPeasIcon()->getScale(), 0.6f);
    expectNear(item->getCountNumber()->getPosition(), {0.75f * 79, 7.7f});
    // This scale does not enter the plus's place as such: 59.25 for the count, 0.3 × 40 = 12 and
    // 0.4 × 79 = 31.6 give x = 102.85.
    EXPECT_FLOAT_EQ(item->getCountNumber()->getScale(), 0.8f);
    // "99" is two 20-wide digits; the plus is 79 wide.
    expectNear(item->getPlusSign()->getPosition(), {0.75f * 79 + 0.3f * 40 + 0.4f * 79, 7.7f});
}

TEST_F(GameItemsTest, UsingTheLastItemSwitchesFromTheCountToThePrice) {
    GameItems* item = button(2, true, 1);
    EXPECT_TRUE(item->useItem());
    EXPECT_EQ(item->getItemCount(), 0);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.getIntegerForKey(profile::itemCountKey(2), -1), 0);
    EXPECT_TRUE(shows(item->getPriceNumber()));
    EXPECT_TRUE(shows(item->getPeasIcon()));
    EXPECT_FALSE(shows(item->getCountNumber()));

    // A use with nothing left is refused and must not take the stock below 0.
    EXPECT_FALSE(item->useItem());
    EXPECT_EQ(item->getItemCount(), 0);
    EXPECT_EQ(store.getIntegerForKey(profile::itemCountKey(2), -1), 0);
}

TEST_F(GameItemsTest, AStockShownAsNinetyNinePlusCountsDownFromItsRealSize) {
    GameItems* item = button(1, true, 150);
    EXPECT_TRUE(item->useItem());
    // The cap at 99 holds for a newly made button; after a use the number is the real stock, and
    // the plus stays because 149 is still above 99.
    EXPECT_EQ(item->getCountNumber()->getNumber(), 149);
    EXPECT_TRUE(shows(item->getPlusSign()));
    EXPECT_EQ(store.getIntegerForKey(profile::itemCountKey(1), -1), 149);
    // The plus follows the wider count.
    EXPECT_FLOAT_EQ(item->getPlusSign()->getPositionX(), 0.75f * 79 + 0.3f * 60 + 0.4f * 79);

    // Going from 100 to 99 leaves the digits as they were, so the plus disappearing is the only
    // visible change.
    GameItems* hundred = button(3, true, 100);
    EXPECT_TRUE(hundred->useItem());
    EXPECT_EQ(hundred->getCountNumber()->getNumber(), 99);
    EXPECT_FALSE(shows(hundred->getPlusSign()));
}

TEST_F(GameItemsTest, BuyingNeedsMorePeasThanThePrice) {
    struct BuyCase {
        std::optional<int> peas;
        bool bought;
        int balanceAfter;
    };
    // A balance equal to the price is refused, and 501 leaves 1. With no balance stored the player
    // counts as having 50, too few for 500.
    const BuyCase cases[] = {
        {500, false, 500}, {501, true, 1}, {10000, true, 9500}, {std::nullopt, false, 50}};
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.peas.value_or(-1));
        // Clearing has to come before the balance and the button are set up, or the row without a
        // balance would inherit the 9500 left by the row before it.
        store.clear();
        if (c.peas)
            store.setIntegerForKey(profile::kCurrentPeas, *c.peas);
        GameItems* item = button(1, true, 0, 500);
        EXPECT_EQ(item->buyItem(), c.bought);
        EXPECT_EQ(store.getIntegerForKey(profile::kCurrentPeas, 50), c.balanceAfter);
        EXPECT_EQ(item->getItemCount(), 0) << "a bought item is used at once";
        EXPECT_EQ(store.getIntegerForKey(profile::itemCountKey(1), -1), 0);
        EXPECT_TRUE(shows(item->getPriceNumber()));
    }
}

TEST_F(GameItemsTest, AMissingPictureMakesNoButton) {
    EXPECT_EQ(GameItems::createWithSpriteFrameName("no_such_item.png", 1, 500), nullptr);
    EXPECT_EQ(linesMentioning("Invalid spriteFrameName: no_such_item.png"), 1u);
    // A null frame is turned down as well, without relying on a name lookup.
    EXPECT_EQ(GameItems::createWithSpriteFrame(nullptr, 1, 500), nullptr);
}

}  // namespace
}  // namespace game::testing

// First-time hints: what a level shows a newcomer (its board kind, the specials on its board,
// the boosters it offers, then how the cat shoots), one at a time, each taken away by a tap,
// each once per player as the profile keeps it; and nothing where hints are off.
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "layers/AimHint.h"
#include "layers/FirstTimeHints.h"
#include "layers/HintLayer.h"
#include "layers/PauseLayer.h"
#include "utility/ProfileKeys.h"

namespace game::testing {
namespace {

// Checks the choice of hints from plain level data first, then their run in an open level, and
// last the art behind them. Whether hints show at all is a switch outside the fixture, so a test
// that wants them turns it on before opening its level. Which ones remain is read from the seen
// flags in the store; setting those beforehand lets a test start further along the sequence. A tap
// or the back key takes a card away, and a frame is stepped before the next hint is looked for.
class FirstTimeHintsTest : public GameSceneFixture {
protected:
    void TearDown() override {
        // The switch would outlive the fixture and reach later tests; the one that expects no
        // hints never sets it itself.
        first_time_hints::setShown(false);
        GameSceneFixture::TearDown();
    }

    /// The names of `hints`, in order.
    static std::vector<std::string> names(const std::vector<const first_time_hints::Hint*>& hints) {
        std::vector<std::string> shown;
        for (const first_time_hints::Hint* hint : hints)
            shown.push_back(hint->name);
        return shown;
    }
    /// The hint card over the level, or nullptr.
    static HintLayer* card(const GameScene* game) { return childOfType<HintLayer>(game); }
    /// The name of the hint whose words the card shows.
    static std::string wordsOn(const HintLayer* layer) {
        // rfind from position 0 matches only a name that begins with "hint_". The result is empty
        // when the card has no such child.
        for (const engine::Node* child : layer->getCard()->getChildren()) {
            if (child->getName().rfind("hint_", 0) == 0)
                return child->getName();
        }
        return "";
    }
};

TEST_F(FirstTimeHintsTest, ALevelHoldsItsBoardKindThenItsSpecialsThenItsBoosters) {
    struct Case {
        int mode;
        std::string codes;
        std::vector<int> items;
        std::vector<std::string> hints;
    };
    // Modes 1 and 2 share the classic board. Codes may add nothing or share a hint: the seven of
    // "3344w5w" yield only "rabbit". Boosters keep the order of the item list, so {4, 2} gives
    // booster4 before booster2.
    const Case cases[] = {
        {1, "3344w5w", {}, {"board_classic", "rabbit"}},
        {3, "34v", {1}, {"board_spin", "booster1"}},
        {4, "u3ghdez", {4, 2}, {"board_swing", "monster", "bomb", "rocket", "booster4", "booster2"}},
        {1, "2kr0sxy", {}, {"board_classic", "creature", "fish", "glass"}},
        {2, "abcflpq", {3}, {"board_classic", "stone", "rainbow", "egg", "light", "ice", "gear", "booster3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes);
        const std::vector<char> codes(c.codes.begin(), c.codes.end());
        EXPECT_EQ(names(first_time_hints::forLevel(c.mode, codes, c.items)), c.hints);
    }
    EXPECT_STREQ(first_time_hints::catHint(2).name, "cat2");
    // A cat number without a hint of its own, such as 9, falls back to the first cat's.
    EXPECT_STREQ(first_time_hints::catHint(9).name, "cat1");
}

TEST_F(FirstTimeHintsTest, LevelOneShowsItsCardsOneByOneThenTheHandThatTheFirstTouchTakesAway) {
    first_time_hints::setShown(true);
    GameScene* game = openReadyLevel(1, 1, 1);
    ASSERT_NE(game, nullptr);
    stepFrames(2);
    for (const char* expected : {"hint_board_classic.png", "hint_rabbit.png"}) {
        SCOPED_TRACE(expected);
        HintLayer* shown = card(game);
        // Stops the test here when a card is missing, since wordsOn() goes straight through the
        // pointer.
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(wordsOn(shown), expected);
        EXPECT_EQ(childOfType<AimHint>(game), nullptr) << "one hint at a time";
        // Counted before the tap, so that a shot fired by the same touch would show as a
        // difference.
        const int shots = game->getCat()->getRemainderCount();
        tap(game->getLaunchPoint() + engine::Vec2{0, 300});
        EXPECT_EQ(game->getCat()->getRemainderCount(), shots)
            << "the tap that takes a card away shoots nothing";
        stepFrames(1);
    }
    EXPECT_EQ(card(game), nullptr);
    AimHint* hand = childOfType<AimHint>(game);
    ASSERT_NE(hand, nullptr) << "then the hand shows how to aim";
    // The hand counts as seen as soon as it is up, before any touch has answered it. The default
    // of false makes a key that was never written fail.
    EXPECT_TRUE(store.getBoolForKey(profile::hintSeenKey("cat1"), false));
    // The first touch aims as usual, and the hand goes.
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    // The touch is begun and moved but not yet ended, because the aim is checked while the finger
    // is still down.
    dispatcher->dispatchTouchBegan(61, game->getLaunchPoint() + engine::Vec2{-60, 250});
    dispatcher->dispatchTouchMoved(61, game->getLaunchPoint() + engine::Vec2{-80, 300});
    stepFrames(2);
    EXPECT_EQ(childOfType<AimHint>(game), nullptr);
    EXPECT_TRUE(game->isAimVisible()) << "the touch aimed";
    dispatcher->dispatchTouchEnded(61, game->getLaunchPoint() + engine::Vec2{-80, 300});
    for (const char* seen : {"board_classic", "rabbit", "cat1"})
        EXPECT_TRUE(store.getBoolForKey(profile::hintSeenKey(seen), false)) << seen;
    // The first level goes before the second opens; the seen flags stay in the store, and they are
    // what keeps the second one bare.
    game->removeFromParent();
    stepFrames(1);

    // Never again.
    GameScene* again = openReadyLevel(1, 1, 1);
    ASSERT_NE(again, nullptr);
    stepFrames(2);
    EXPECT_EQ(card(again), nullptr);
    EXPECT_EQ(childOfType<AimHint>(again), nullptr);
}

TEST_F(FirstTimeHintsTest, TheBackKeyTakesACardAwayAndAnotherCatGetsItsOwnHand) {
    first_time_hints::setShown(true);
    // With the board and rabbit cards already seen, the booster's card is the first one left to
    // show.
    for (const char* seen : {"board_classic", "rabbit"})
        store.setBoolForKey(profile::hintSeenKey(seen), true);
    // Cat 2 is both opened and chosen, so the hand that follows the card should carry the words of
    // cat2 and not of cat1.
    store.setBoolForKey(profile::kCat2Open, true);
    store.setIntegerForKey(profile::kCurrentCat, 2);
    store.setBoolForKey(profile::itemOpenKey(1), true);
    GameScene* game = openReadyLevel(1, 1, 1);
    ASSERT_NE(game, nullptr);
    stepFrames(2);
    ASSERT_NE(card(game), nullptr);
    EXPECT_EQ(wordsOn(card(game)), "hint_booster1.png") << "the hammer, new in this level";
    // The key goes to the card while it is up, so one press should bring on the hand and leave the
    // pause popup closed.
    pressBack();
    stepFrames(1);
    EXPECT_EQ(childOfType<PauseLayer>(game), nullptr) << "the key was the card's, not the level's";
    AimHint* hand = childOfType<AimHint>(game);
    ASSERT_NE(hand, nullptr);
    EXPECT_NE(hand->getChildByName("hint_cat2.png"), nullptr) << "the slingshot's own words";
    EXPECT_LT(hand->getDragEnd().y, hand->getDragStart().y) << "the pouch is pulled down";
}

TEST_F(FirstTimeHintsTest, EveryHintHasItsWordsAndItsPictureInTheBuiltArt) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* shared : {"hint_card.png", "hint_hand.png", "font_tap_continue.png"})
        EXPECT_NE(frames->getSpriteFrameByName(shared), nullptr) << shared;
    for (const first_time_hints::Hint* hint : first_time_hints::all()) {
        SCOPED_TRACE(hint->name);
        // Ties each picture name to the hint's name, as "rabbit" to "hint_rabbit.png"; wordsOn()
        // and the names expected above depend on this pattern.
        EXPECT_EQ(std::string(hint->words), std::string("hint_") + hint->name + ".png");
        EXPECT_NE(frames->getSpriteFrameByName(hint->words), nullptr);
        // A hint may come without a picture, and then there is no frame to look up.
        if (hint->picture)
            EXPECT_NE(frames->getSpriteFrameByName(hint->picture), nullptr);
        // Cleared for each hint, so that a failed lookup is charged to the hint whose layer is
        // being built.
        clearLog();
        // No parent takes this layer, so the RefPtr holds it and lets it go at the end of the
        // round.
        engine::RefPtr<HintLayer> layer(HintLayer::create(*hint));
        ASSERT_NE(layer, nullptr);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(failedLookups().empty()) << failedLookups().front();
    }
}

TEST_F(FirstTimeHintsTest, WhereHintsAreOffNoneShowsAndNoneIsMarkedSeen) {
    GameScene* game = openReadyLevel(1, 1, 1);
    ASSERT_NE(game, nullptr);
    stepFrames(2);
    EXPECT_EQ(card(game), nullptr);
    EXPECT_EQ(childOfType<AimHint>(game), nullptr);
    // Goes through the complete list and not just this level's hints, so a flag written for any of
    // them is caught.
    for (const first_time_hints::Hint* hint : first_time_hints::all())
        EXPECT_FALSE(store.getBoolForKey(profile::hintSeenKey(hint->name), false)) << hint->name;
}

}  // namespace
}  // namespace game::testing

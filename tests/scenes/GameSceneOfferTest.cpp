// The offer of five more bubbles when the shooter runs dry: how it drops in and holds every
// touch, buying with enough peas and with too few (the shop, once), closing it to lose, one
// choice per offer, and a win that comes while it is up.
#include <string>

#include "GameSceneFixture.h"
#include "layers/FailureLayer.h"
#include "layers/PauseLayer.h"
#include "layers/ShopLayer.h"
#include "layers/SuccessLayer.h"
#include "shooter/NoBubbleSlideTag.h"
#include "utility/FunnyNumber.h"

namespace game::testing {
namespace {

class GameSceneOfferTest : public GameSceneFixture {
protected:
    /// Chapter 1's level with `bubbles` to shoot and no rabbit to save: it is never won by
    /// play, so the shooter runs dry.
    GameScene* openDryingLevel(int bubbles, int peas) {
        writeAsset("levels/classicalbubble.xml",
                   "<levels><level a=\"1\" b=\"" + std::to_string(bubbles) +
                       "\" c=\"11\" d=\"4\"><row>33334444555</row>"
                       "<row>3334444555</row><row>55666333440</row></level></levels>");
        store.setIntegerForKey(profile::kCurrentPeas, peas);
        return openReadyLevel();
    }

    /// Fires every bubble left; returns the offer in the frame it appears.
    NoBubbleSlideTag* runDry(GameScene* game) {
        ScriptedPlayer player = playerFor(game);
        while (player.waitUntilReady())
            EXPECT_TRUE(player.playPoorShot());
        return game->getOffer();
    }

    /// A level run dry with `peas` to spend, once its offer has come to rest in the middle.
    struct Offered {
        GameScene* game = nullptr;
        NoBubbleSlideTag* offer = nullptr;
    };
    Offered offerWith(int peas) {
        Offered offered{openDryingLevel(2, peas)};
        if (!offered.game)
            return offered;
        offered.offer = runDry(offered.game);
        stepSeconds(1.05f);
        return offered;
    }

    int peas() const { return store.getIntegerForKey(profile::kCurrentPeas, -1); }

    template <class Popup>
    int shown(const GameScene* game) const {
        int count = 0;
        for (const engine::Node* child : game->getChildren())
            count += dynamic_cast<const Popup*>(child) ? 1 : 0;
        return count;
    }
};

TEST_F(GameSceneOfferTest, TheOfferDropsInOnceTheLastBubbleIsGoneAndHoldsEveryTouch) {
    GameScene* game = openDryingLevel(2, 500);
    ASSERT_NE(game, nullptr);
    audio.clear();
    NoBubbleSlideTag* offer = runDry(game);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getLocalZOrder(), 200);
    EXPECT_FALSE(game->isOfferReady());
    EXPECT_TRUE(game->isShootingEnabled()) << "nothing is lost while the offer is up";
    EXPECT_EQ(timesPlayed("audio/so.wav"), 1);
    const engine::Size visible = game->getVisibleSize();
    EXPECT_GT(offer->getPositionY(), visible.height / 2) << "it comes down from above";
    stepSeconds(1.05f);
    expectNear(offer->getPosition(), {visible.width / 2, visible.height / 2}, 0.5f);

    tap(centreOf(game->getPauseButton()));
    EXPECT_EQ(shown<PauseLayer>(game), 0) << "the offer takes the touch";
    EXPECT_EQ(shown<FailureLayer>(game), 0);
}

TEST_F(GameSceneOfferTest, BuyingWithExactlyTheHundredPeasRefillsFiveAndTheOfferComesAgain) {
    const auto [game, offer] = offerWith(100);
    ASSERT_NE(offer, nullptr);
    audio.clear();
    tap(centreOf(offer->getBuyButton()));
    EXPECT_EQ(peas(), 0) << "saved at once";
    EXPECT_EQ(game->getCat()->getRemainderCount(), 5);
    EXPECT_EQ(timesPlayed("audio/rewardcoin.mp3"), 2) << "the press and the purchase";
    EXPECT_NE(game->getCat()->getChildByTag(1), nullptr) << "the shooter glows";
    stepFrames(30);
    EXPECT_GT(game->getPeasNumber()->getShownValue(), 0) << "the price counts off";
    EXPECT_LT(game->getPeasNumber()->getShownValue(), 100);
    stepFrames(31);
    EXPECT_EQ(game->getPeasNumber()->getShownValue(), 0);
    EXPECT_EQ(game->getOffer(), nullptr);
    EXPECT_TRUE(game->isOfferReady());

    ScriptedPlayer player = playerFor(game);
    int fired = 0;
    while (player.waitUntilReady()) {
        ASSERT_TRUE(player.playPoorShot());
        ++fired;
        ASSERT_TRUE(player.waitForRoundOver());
    }
    EXPECT_EQ(fired, 5);
    stepSeconds(1);
    EXPECT_NE(game->getOffer(), nullptr) << "dry again: the offer comes again";
}

TEST_F(GameSceneOfferTest, TooFewPeasOpenTheShopOnceAndKeepTheOfferUp) {
    const auto [game, offer] = offerWith(99);
    ASSERT_NE(offer, nullptr);
    tap(centreOf(offer->getBuyButton()));
    ASSERT_EQ(shown<ShopLayer>(game), 1);
    EXPECT_TRUE(offer->isShopOpen());
    EXPECT_EQ(childOfType<ShopLayer>(game)->getLocalZOrder(), 1000);
    EXPECT_FALSE(offer->isVisible()) << "one popup in front: the offer waits behind the shop";
    offer->buyBubbles();  // pressed again while the shop shows
    EXPECT_EQ(shown<ShopLayer>(game), 1);
    EXPECT_EQ(peas(), 99);
    EXPECT_EQ(game->getCat()->getRemainderCount(), 0);
    EXPECT_FALSE(offer->isClosing());

    tap(centreOf(childOfType<ShopLayer>(game)->getLayout().find("btn_close")));
    stepFrames(1);
    EXPECT_EQ(shown<ShopLayer>(game), 0);
    EXPECT_FALSE(offer->isShopOpen());
    EXPECT_TRUE(offer->isVisible());
    store.setIntegerForKey(profile::kCurrentPeas, 150);  // topped up in the shop
    stepFrames(1);
    tap(centreOf(offer->getBuyButton()));
    EXPECT_EQ(peas(), 50);
    EXPECT_EQ(game->getCat()->getRemainderCount(), 5);
}

TEST_F(GameSceneOfferTest, TheOfferPaysFromTheStoredBalanceNotFromWhatTheDisplayLastShowed) {
    // A purchase answered (or peas spent) since the display last looked at the profile: the
    // stored balance decides, in the same frame.
    struct Case {
        int shown;
        int stored;
        int peasAfter;
        int bubblesAfter;
    };
    for (const Case& c : {Case{99, 150, 50, 5}, Case{150, 99, 99, 0}}) {
        SCOPED_TRACE(::testing::Message() << "shown " << c.shown << ", stored " << c.stored);
        const auto [game, offer] = offerWith(c.shown);
        ASSERT_NE(offer, nullptr);
        store.setIntegerForKey(profile::kCurrentPeas, c.stored);
        tap(centreOf(offer->getBuyButton()));
        EXPECT_EQ(peas(), c.peasAfter);
        EXPECT_EQ(game->getCat()->getRemainderCount(), c.bubblesAfter);
        EXPECT_EQ(shown<ShopLayer>(game), c.bubblesAfter == 0 ? 1 : 0);
    }
}

TEST_F(GameSceneOfferTest, ClosingShrinksTheOfferAwayAndLosesTheLevelWithOneChoiceOnly) {
    const auto [game, offer] = offerWith(500);
    ASSERT_NE(offer, nullptr);
    const engine::Vec2 buy = centreOf(offer->getBuyButton());
    tap(centreOf(offer->getCloseButton()));
    EXPECT_FALSE(game->isShootingEnabled()) << "the level is lost";
    stepFrames(3);
    EXPECT_NEAR(offer->getFrame()->getScale(), 1.1f, 1e-3f);
    tap(buy);  // a second choice while it shrinks
    EXPECT_EQ(peas(), 500);
    EXPECT_EQ(game->getCat()->getRemainderCount(), 0);
    stepFrames(30);  // 0.55 s
    EXPECT_NEAR(offer->getFrame()->getScale(), 0.001f, 1e-3f);
    EXPECT_EQ(game->getOffer(), offer);
    stepFrames(4);  // past 0.6 s
    EXPECT_EQ(game->getOffer(), nullptr);
    stepSeconds(0.5f);
    EXPECT_EQ(shown<FailureLayer>(game), 1);
    EXPECT_EQ(shown<SuccessLayer>(game), 0);
}

TEST_F(GameSceneOfferTest, AWinWhileTheOfferIsUpTakesItAwayUnchosenAndTheShopOutlivesIt) {
    const auto [game, offer] = offerWith(99);
    ASSERT_NE(offer, nullptr);
    tap(centreOf(offer->getBuyButton()));
    ASSERT_EQ(shown<ShopLayer>(game), 1);

    // A creature freed late, or a bubble landing in a bucket, wins the level meanwhile.
    game->getBoard()->gameWin();
    EXPECT_TRUE(offer->isClosing());
    offer->buyBubbles();
    offer->gameLose();
    EXPECT_EQ(game->getCat()->getRemainderCount(), 0);
    stepSeconds(0.7f);
    EXPECT_EQ(game->getOffer(), nullptr);

    // The shop closes after the offer has gone, and tells nobody.
    tap(centreOf(childOfType<ShopLayer>(game)->getLayout().find("btn_close")));
    stepSeconds(1);
    EXPECT_EQ(shown<SuccessLayer>(game), 1);
    EXPECT_EQ(shown<FailureLayer>(game), 0);
    EXPECT_EQ(peas(), 99 + childOfType<SuccessLayer>(game)->getScore() / 300);

    // The board may still say it is out of bubbles: a won level offers nothing.
    game->popNoBubbleSlide();
    EXPECT_EQ(game->getOffer(), nullptr);
}

}  // namespace
}  // namespace game::testing

// Loading the hammer and the bomb into the shooter: the free shot, the colour kept in the
// queue, the fly-in to the launch point, and the glow that follows.
#include <functional>

#include "ShooterFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "shooter/CatPink.h"

namespace game::testing {
namespace {

using ShooterItemsTest = ShooterFixture;

struct ItemCase {
    const char* name;
    std::function<void(Cats*)> load;
    char code;
    const char* frame;
    engine::Vec2 start;
};

// The hammer is used where the finger lifted off its button; the bomb always flies in
// from the lower right.
constexpr engine::Vec2 kRelease{70, 150};

const ItemCase kItems[] = {
    {"hammer", [](Cats* cat) { cat->useFishItem(kRelease); }, 't', "hammer.png", {-230, -150}},
    {"bomb", [](Cats* cat) { cat->useBomb(); }, 'm', "bubble109.png", {300, -300}},
};

TEST_F(ShooterItemsTest, AnItemWithOneBubbleLeftKeepsItsColourQueuedAndShowsTwo) {
    for (const ItemCase& item : kItems) {
        SCOPED_TRACE(item.name);
        Cats* cat = addCat<CatPink>();
        fillAndSettle(cat, kRed, kBlue, 2);
        shootAndSettle(cat, kGreen);
        ASSERT_EQ(cat->getRemainderCount(), 1);
        EXPECT_FALSE(cat->isGameItem());

        item.load(cat);
        EXPECT_EQ(cat->getRemainderCount(), 2);
        EXPECT_EQ(shownCount(cat), 2);
        EXPECT_EQ(codeOf(cat->getReservedBubble()), kBlue);
        engine::Sprite* loaded = cat->getPreparedBubble();
        EXPECT_EQ(codeOf(loaded), item.code);
        EXPECT_EQ(loaded->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(item.frame));
        expectNear(loaded->getPosition(), item.start);
        EXPECT_TRUE(cat->isGameItem());
        EXPECT_TRUE(cat->isBubbleReady()) << "an item may be fired as soon as it is loaded";

        stepFrames(12);  // 0.2 s
        expectNear(loaded->getPosition(), {0, 0}, 0.01f);

        // The item shot is free; the blue bubble is the last one again.
        EXPECT_EQ(shootAndSettle(cat, kRed), item.code);
        EXPECT_EQ(cat->getRemainderCount(), 1);
        EXPECT_EQ(codeOf(cat->getPreparedBubble()), kBlue);
        EXPECT_EQ(cat->getReservedBubble(), nullptr);
        cat->removeFromParent();
    }
}

TEST_F(ShooterItemsTest, AnEmptyShooterTakesNoItem) {
    for (const ItemCase& item : kItems) {
        SCOPED_TRACE(item.name);
        Cats* cat = addCat<CatPink>();
        fillAndSettle(cat, kRed, kBlue, 1);
        shootAndSettle(cat, kGreen);
        item.load(cat);
        EXPECT_EQ(cat->getRemainderCount(), 0);
        EXPECT_TRUE(waitingBubbles(cat).empty());
        cat->removeFromParent();
    }
}

TEST_F(ShooterItemsTest, AnItemLoadedRightAfterAShotLeavesOneReservedBubble) {
    for (const ItemCase& item : kItems) {
        SCOPED_TRACE(item.name);
        Cats* cat = addCat<CatPink>();
        fillAndSettle(cat, kRed, kBlue, 10);
        cat->shootBubble(kGreen);
        stepFrames(3);  // blue is still on its way in; green is due at 0.2 s
        item.load(cat);
        EXPECT_EQ(codeOf(cat->getReservedBubble()), kBlue);
        stepSeconds(0.5f);

        // The bubble due after the shot is not made on top of the one the item kept.
        EXPECT_EQ(waitingBubbles(cat).size(), 2u);
        EXPECT_EQ(codeOf(cat->getReservedBubble()), kBlue);
        expectNear(cat->getPreparedBubble()->getPosition(), {0, 0}, 0.01f);
        EXPECT_TRUE(cat->isBubbleReady());
        EXPECT_EQ(cat->getRemainderCount(), 10);
        cat->removeFromParent();
    }
}

TEST_F(ShooterItemsTest, TheGlowShinesBehindThePreparedBubbleAndGoes) {
    Cats* cat = addCat<CatPink>();
    fillAndSettle(cat, kRed, kBlue, 10);
    cat->useBomb();
    audio.clear();
    cat->shineLightAtCat();
    EXPECT_EQ(timesPlayed("audio/winbom.ogg"), 1);
    engine::Node* glow = cat->getPreparedBubble()->getChildByTag(1);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(glow->getScale(), 0.4f);
    expectNear(glow->getPosition(), {39.5f, 38.5f});
    EXPECT_EQ(glow->getOpacity(), 0);
    stepFrames(18);  // 0.3 s: faded in
    EXPECT_EQ(glow->getOpacity(), 255);
    stepFrames(24);  // 0.7 s: faded out and gone
    EXPECT_EQ(cat->getPreparedBubble()->getChildByTag(1), nullptr);
}

}  // namespace
}  // namespace game::testing

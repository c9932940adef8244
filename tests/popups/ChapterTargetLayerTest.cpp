// The level-start popup over the map, on the built layouts and art: the stars and target it
// shows, play spending one claw and starting the level a second later, no claw leading to
// buy-lives, closing, and the cat slots choosing the cat that plays.
#include <algorithm>
#include <string>

#include "MapFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "layers/BuyLifeLayer.h"
#include "targets/TaskMapTag.h"
#include "utility/FunnyNumber.h"
#include "utility/TimeRecorder.h"

namespace game::testing {
namespace {

// These tests use the popup as a player does: they set the stored profile, open the map, tap a
// level and then tap inside the popup, stepping time so that its animations and the delayed start
// can run. What a tap did is read in several places that must agree: the status bar, the stored
// profile, the log and the running scene. Two tests build the popup themselves, to choose its
// stars or to ask for a level that does not exist. The map is held by a plain pointer, so it and
// what was taken from it may be used only until a level replaces it.
class ChapterTargetLayerTest : public MapFixture {
protected:
    /// The map at `level` with that level's start popup open by a tap.
    ChapterTargetLayer* openPopup(int level) {
        // The profile is set before the map opens. Values that a test stores before calling this
        // must survive it: the test without a claw stores 0 first and still counts on 0
        // afterwards.
        profileAt(level);
        map = openMap();
        if (!map)
            return nullptr;
        tapLevel(map, level);
        // A missing popup is noted here but does not stop the test, so each caller asserts the
        // pointer before using it.
        ChapterTargetLayer* popup = startPopup(map);
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // Null as long as the map is running, which is how the tests tell that no level has started.
    GameScene* runningLevel() const {
        engine::Scene* running = director->getRunningScene();
        return running ? childOfType<GameScene>(running) : nullptr;
    }

    MapScene* map = nullptr;
};

TEST_F(ChapterTargetLayerTest, ShowsTheLevelItsStarsAndItsTarget) {
    MapScene* shown = openMap();
    for (int stars = 0; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        // The arguments are the level on the map, its stars, its mode, its number within that mode
        // and the point the claw flies from.
        ChapterTargetLayer* popup = ChapterTargetLayer::create(7, stars, 4, 1, {60, 1230});
        ASSERT_NE(popup, nullptr);
        shown->addChild(popup, 200);
        for (int star = 1; star <= 3; ++star) {
            // With 2 stars earned, stars 1 and 2 show and star 3 stays hidden.
            EXPECT_EQ(popup->getLayout().find("success_star" + std::to_string(star))->isVisible(),
                      star <= stars)
                << star;
        }
        EXPECT_EQ(popup->getLevelNumber()->getNumber(), 7);
        ASSERT_NE(popup->getTargetView(), nullptr);
        EXPECT_EQ(popup->getTargetView()->getParent(), popup->getLayout().find("frame_target"));
        EXPECT_FALSE(popup->getFlyingClaw()->isVisible()) << "the claw waits for play";
        // Each round ends its popup through the close handler itself, with no tap and no time
        // stepped, before the next one is added.
        popup->frameClosed(0);
    }
}

TEST_F(ChapterTargetLayerTest, PlaySpendsOneClawFliesItInAndStartsTheLevelASecondLater) {
    ChapterTargetLayer* popup = openPopup(7);
    ASSERT_NE(popup, nullptr);
    StatusBarLayer* bar = map->getStatusBar();
    tapInPopup(popup, "btn_bg_green");
    tap(centreOf(popup->getLayout().find("btn_bg_green")));  // a second quick tap
    tap(centreOf(popup->getLayout().find("btn_close")));     // and close: the claw is on its way
    // The player starts with five claws: a second tap that counted would leave 3.
    EXPECT_EQ(bar->getCurrentClaws(), 4) << "one claw for two taps";
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentClaws), 4) << "in the profile at once";
    EXPECT_TRUE(bar->isTimerRunning());
    EXPECT_EQ(bar->getSecondsToNextClaw(), 300);
    EXPECT_TRUE(popup->getFlyingClaw()->isVisible());
    // The claw's position is relative to its parent, so the parent converts it to world space,
    // where the bar gives its own.
    const engine::Vec2 start =
        popup->getFlyingClaw()->getParent()->convertToWorldSpace(popup->getFlyingClaw()->getPosition());
    expectNear(start, bar->getClawWorldPos(), 1);  // the claw leaves from the bar

    // The two steps close in on the one-second delay: no level yet at 0.9 seconds, and one by 1.1.
    stepSeconds(0.9f);
    EXPECT_EQ(runningLevel(), nullptr);
    stepSeconds(0.2f);
    GameScene* level = runningLevel();
    ASSERT_NE(level, nullptr) << "the level replaced the map";
    EXPECT_EQ(level->getChapter(), 7);
    EXPECT_EQ(level->getMode(), 4);
    EXPECT_EQ(level->getLevelInMode(), 1);
    EXPECT_EQ(store.getIntegerForKey(profile::kLastPlayedChapter), 7);
}

TEST_F(ChapterTargetLayerTest, ALevelThatCannotBePlayedIsRefusedInOneLineAndGivesTheClawBack) {
    profileAt(7);
    map = openMap();
    ASSERT_NE(map, nullptr);
    // Level 7's popup, asking for a level its board kind's file does not hold.
    ChapterTargetLayer* popup =
        ChapterTargetLayer::create(7, 0, 4, 999, map->getStatusBar()->getClawWorldPos());
    ASSERT_NE(popup, nullptr);
    // A popup made by hand has not come through the map's own tap, so it is given the bar here,
    // before play takes a claw from it.
    popup->setStatusBar(map->getStatusBar());
    map->addChild(popup, 200);
    stepSeconds(0.7f);
    // Cleared only once the popup is up, so that the counts below cover what play logs and nothing
    // from opening the map.
    clearLog();
    tapInPopup(popup, "btn_bg_green");
    EXPECT_EQ(map->getStatusBar()->getCurrentClaws(), 4) << "play spends the claw as usual";
    // Long enough for the second before the start, the refusal and the way back to the map.
    stepSeconds(1.8f);
    EXPECT_EQ(runningLevel(), nullptr) << "no empty level";
    EXPECT_EQ(startPopup(map), nullptr) << "back on the map";
    EXPECT_EQ(map->getStatusBar()->getCurrentClaws(), 5);
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentClaws), 5);
    ASSERT_EQ(linesMentioning("cannot be played"), 1u);
    EXPECT_EQ(
        linesMentioning("Level 7 cannot be played (levels/swingbubble.xml has no level 999); back to the "
                        "map with its claw given back"),
        1u);
    // Together with the full text matched above, this rules out a second line from whatever reads
    // the file.
    EXPECT_EQ(linesMentioning("swingbubble.xml"), 1u) << "one line tells it all";
}

TEST_F(ChapterTargetLayerTest, WithoutAClawPlayHandsOverToBuyLivesOnceAndCloses) {
    store.setIntegerForKey(profile::kCurrentClaws, 0);
    // The claw is still 200 seconds away and the player left just now, so none comes back during
    // the few seconds of this test and the count stays at 0.
    store.setIntegerForKey(profile::kClawRemainderTime, 200);
    TimeRecorder::recordCurrentInstant(profile::kLastQuitInstant);  // left just now
    ChapterTargetLayer* popup = openPopup(3);
    ASSERT_NE(popup, nullptr);
    clearLog();
    tapInPopup(popup, "btn_bg_green");
    tap(centreOf(popup->getLayout().find("btn_bg_green")));
    EXPECT_EQ(linesMentioning("no no no!!"), 1u);
    // The children are counted one by one, since a search for the first buy-lives popup would not
    // notice a second.
    int buyLives = 0;
    for (engine::Node* child : map->getChildren())
        buyLives += dynamic_cast<BuyLifeLayer*>(child) != nullptr;
    EXPECT_EQ(buyLives, 1) << "handed over once";
    stepSeconds(0.7f);
    EXPECT_EQ(startPopup(map), nullptr) << "the popup closed";
    EXPECT_FALSE(map->isLevelPopupOpen());
    EXPECT_EQ(map->getStatusBar()->getCurrentClaws(), 0);
    EXPECT_EQ(runningLevel(), nullptr);
}

TEST_F(ChapterTargetLayerTest, ATouchOutsideTheFrameOrTheBackKeyClosesItAndOneOnTheStarBannerDoesNot) {
    ChapterTargetLayer* popup = openPopup(2);
    ASSERT_NE(popup, nullptr);
    tapInPopup(popup, "pop_frame_starbg");
    stepSeconds(0.7f);
    EXPECT_EQ(startPopup(map), popup) << "the star banner keeps it open";
    tap({20, 20});
    stepSeconds(0.7f);
    EXPECT_EQ(startPopup(map), nullptr);
    EXPECT_EQ(map->getStatusBar()->getCurrentClaws(), 5) << "closing costs nothing";

    // The back key closes it too, and the map under it does not go to the title.
    tap(centreOf(map->getLevelButton(2)));
    // This popup is opened by a tap on the same map, not by openPopup, which would open another
    // map; that also shows that closing left the map usable.
    ASSERT_NE(startPopup(map), nullptr);
    stepSeconds(0.7f);
    // Sound is switched on and the record emptied just before the key, so a click found below was
    // made by the key and not by an earlier tap.
    store.setBoolForKey("SoundOn", true);
    audio.clear();
    pressBack();
    const auto& played = audio.getPlayedEffects();
    EXPECT_NE(std::find(played.begin(), played.end(), "audio/dockover.ogg"), played.end())
        << "with the click of its buttons";
    stepSeconds(0.7f);
    EXPECT_EQ(startPopup(map), nullptr);
    EXPECT_EQ(runningMap(), map) << "the map stays";
}

TEST_F(ChapterTargetLayerTest, AnOpenCatsSlotChoosesItAndTheMarkerFollowsAClosedOneDoesNothing) {
    // Only cat 2 is opened, and level 12 is short of the 30 that cat 3 needs, so the popup shows
    // an open slot and a closed one side by side.
    store.setBoolForKey(profile::kCat2Open, true);
    ChapterTargetLayer* popup = openPopup(12);
    ASSERT_NE(popup, nullptr);
    auto* cache = engine::SpriteFrameCache::getInstance();
    const auto* slot3 = dynamic_cast<const engine::Sprite*>(popup->getCatSlot(3));
    ASSERT_NE(slot3, nullptr);
    EXPECT_EQ(slot3->getSpriteFrame(), cache->getSpriteFrameByName("pop_disable3.png"))
        << "closed cats are greyed";
    // A closed slot names the level that opens its cat; an open one names nothing.
    const auto* opening = dynamic_cast<const FunnyNumber*>(slot3->getChildByName("opening_level"));
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getNumber(), 30);
    for (int cat : {1, 2})
        EXPECT_EQ(popup->getCatSlot(cat)->getChildByName("opening_level"), nullptr) << cat;

    tapInPopup(popup, "pop_select3");
    // The stored cat is still the first, and the slot's unchanged scale shows that the tap did not
    // mark it as chosen either.
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentCat), 1) << "a closed cat is not chosen";
    EXPECT_EQ(popup->getCatSlot(3)->getScale(), 1);
    // It says when it opens, in a note that floats up from it.
    const engine::Node* note = popup->getCatSlot(3)->getParent()->getChildByName("font_opens_at_level.png");
    // The note hangs beside the slot, under the same parent, so it is looked up there and not
    // among the slot's children.
    ASSERT_NE(note, nullptr);
    // Calling front on an empty list is undefined, so this must stop the test and not just note a
    // failure.
    ASSERT_FALSE(note->getChildren().empty());
    const auto* level = dynamic_cast<const FunnyNumber*>(note->getChildren().front());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getNumber(), 30);

    tap(centreOf(popup->getCatSlot(2)));
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentCat), 2);
    // The choice also shows on the map under the popup at once, before the popup closes.
    EXPECT_EQ(map->getCatTag()->getSpriteFrame(), cache->getSpriteFrameByName("cat_tag2.png"));
    const engine::Node* mark = popup->getLayout().find("pop_select_mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    // The mark may sit a little off the slot's centre, hence the 80. The positions are compared
    // without conversion, which holds only while both are given in the same space.
    EXPECT_LT(mark->getPosition().distance(popup->getCatSlot(2)->getPosition()), 80)
        << "the mark is on the chosen slot";
    // Going back to the first cat shows that a choice can be undone, and that stored value and map
    // tag follow every change, not just the first.
    tap(centreOf(popup->getCatSlot(1)));
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentCat), 1);
    EXPECT_EQ(map->getCatTag()->getSpriteFrame(), cache->getSpriteFrameByName("cat_tag1.png"));
}

}  // namespace
}  // namespace game::testing

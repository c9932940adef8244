// The success popup: what a win records in the profile, the stars and bonus it shows, its
// buttons, and the user actions it sends.
#include <climits>
#include <optional>

#include "PopupFixture.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ActionTimeline.h"
#include "layers/SuccessLayer.h"
#include "utility/FunnyNumber.h"

namespace popups::testing {
namespace {

// Puts real success popups on the scene the fixture provides and reads their effects back from the
// profile store, the audio log and the list of sent actions. Creating a popup is itself the win:
// the profile is written during creation, before any button is touched. A test therefore prepares
// the store first and opens the popup second. Loops that open several popups either remove each
// one or start a new level scene before the next round.
class SuccessLayerTest : public PopupFixture {
protected:
    // Uses EXPECT_NE because the ASSERT macros return without a value and cannot stand in a
    // function that returns a pointer.
    SuccessLayer* open(int chapter, int stars, int score) {
        SuccessLayer* popup = SuccessLayer::create(chapter, stars, score);
        EXPECT_NE(popup, nullptr);
        // The failed expectation above does not leave the function, so this check keeps a null
        // popup out of the scene.
        if (popup)
            scene->addChild(popup, 200);
        return popup;
    }

    // Keeps a key that was never written apart from one that holds 0. That matters for chapters,
    // where 0 means open without stars: a missing write then compares unequal to an expected 0.
    std::optional<int> storedInt(const std::string& key) const {
        if (!store.hasKey(key))
            return std::nullopt;
        return store.getIntegerForKey(key);
    }
};

// Stars are kept at their best, and the next chapter is opened only from locked (−1).
TEST_F(SuccessLayerTest, WinKeepsTheBestStarsAndOpensTheNextChapterOnlyFromLocked) {
    // Every row wins chapter 5, so c5 is the chapter won and c6 the one that follows it. An empty
    // "before" leaves the key unwritten.
    struct Case {
        std::optional<int> c5Before;
        std::optional<int> c6Before;
        int stars;
        int c5After;
        int c6After;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 2, 2, 0},  // first win: stored, next opened
        {-1, -1, 2, 2, 0},                      // locked counts like absent
        {0, 0, 1, 1, 0},                        // open without stars
        {3, 2, 2, 3, 2},                        // fewer stars never lower the best
        {2, 3, 2, 2, 3},                        // as many stars leave it
        {1, 1, 3, 3, 1},                        // more stars raise it; a played next stays
    };
    for (const Case& c : cases) {
        // In the trace, -99 stands for an absent key, because -1 is already a real value, locked.
        SCOPED_TRACE(::testing::Message() << "c5 " << c.c5Before.value_or(-99) << ", c6 "
                                          << c.c6Before.value_or(-99) << ", stars " << c.stars);
        // Without this, the c5 and c6 left by one row would be the starting values of the next.
        store.clear();
        if (c.c5Before)
            store.setIntegerForKey("c5", *c.c5Before);
        if (c.c6Before)
            store.setIntegerForKey("c6", *c.c6Before);
        SuccessLayer* popup = open(5, c.stars, 1000);
        EXPECT_EQ(storedInt("c5"), c.c5After);
        EXPECT_EQ(storedInt("c6"), c.c6After);
        popup->removeFromParent();
    }
}

TEST_F(SuccessLayerTest, BonusIsOnePeaPerThreeHundredPointsCountedUpOnScreen) {
    struct Case {
        int score;
        std::optional<int> peasBefore;
        int bonus;
    };
    // The division drops the remainder: 29999 / 300 gives 99 and 299 gives 0. A score of -500 must
    // give 0 as well, so that a bonus never takes peas away.
    const Case cases[] = {
        {29999, std::nullopt, 99}, {299, std::nullopt, 0}, {300, 120, 1}, {0, 7, 0}, {-500, 7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "score " << c.score);
        store.clear();
        if (c.peasBefore)
            store.setIntegerForKey("current_peas", *c.peasBefore);
        SuccessLayer* popup = open(3, 1, c.score);
        // A profile without a pea count starts from 50, so the first row ends at 50 + 99 = 149.
        EXPECT_EQ(storedInt("current_peas"), c.peasBefore.value_or(50) + c.bonus);

        FunnyNumber* bonus = popup->getBonusNumber();
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->getParent(), popup->getPopFrame());
        // A bonus of 0 has nothing to count up to, so either state is accepted for it.
        EXPECT_TRUE(bonus->isCounting() || c.bonus == 0);
        // Sixty frames have to be enough for the longest count here, up to 99.
        stepFrames(60);
        EXPECT_EQ(bonus->getShownValue(), c.bonus);  // 0 is drawn too, not left blank
        EXPECT_FLOAT_EQ(bonus->getScale(), 0.8f);
        popup->removeFromParent();
    }
}

TEST_F(SuccessLayerTest, HighestChapterOnlyRisesWhileLastPlayedIsAlwaysTheChapterWon) {
    struct Case {
        std::optional<int> highBefore;
        int chapter;
        int highAfter;
    };
    // The rows cover no record yet, a record beaten, a higher record that must survive replaying
    // chapter 5, and a record equalled.
    const Case cases[] = {{std::nullopt, 1, 1}, {3, 5, 5}, {10, 5, 10}, {5, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chapter " << c.chapter);
        store.clear();
        // 42 is a chapter no row wins, so finding the row's chapter afterwards proves that this
        // win wrote it.
        store.setIntegerForKey("last_played_chapter", 42);
        if (c.highBefore)
            store.setIntegerForKey("high_played_chapter", *c.highBefore);
        open(c.chapter, 2, 1000)->removeFromParent();
        EXPECT_EQ(storedInt("high_played_chapter"), c.highAfter);
        EXPECT_EQ(storedInt("last_played_chapter"), c.chapter);
    }
}

TEST_F(SuccessLayerTest, WinGivesOneClawBackWithoutACap) {
    // An absent count is read as 5, so one claw back makes 6. At INT_MAX there is no room for one
    // more, and the count has to stay there.
    const std::pair<std::optional<int>, int> cases[] = {
        {5, 6}, {std::nullopt, 6}, {0, 1}, {9, 10}, {INT_MAX, INT_MAX}};
    for (const auto& [before, after] : cases) {
        store.clear();
        if (before)
            store.setIntegerForKey("current_claws", *before);
        open(8, 3, 0)->removeFromParent();
        EXPECT_EQ(storedInt("current_claws"), after) << before.value_or(-1);
    }
}

// Peas near the top of an int (a hand-edited profile) stay at the top instead of wrapping.
TEST_F(SuccessLayerTest, PeasBonusNeverWrapsPastTheLargestInt) {
    // This leaves room for 10 peas, while the 30000 points below earn 100.
    store.setIntegerForKey("current_peas", INT_MAX - 10);
    open(4, 3, 30000);
    EXPECT_EQ(storedInt("current_peas"), INT_MAX);
}

TEST_F(SuccessLayerTest, ProfileIsWrittenInTheOrderOfTheWin) {
    // Chapter 2 has to beat the stored record, so that the write of high_played_chapter belongs in
    // the expected list.
    store.setIntegerForKey("high_played_chapter", 1);
    // The log also holds the line above, so its length is taken here and only later writes are
    // compared. The type is signed because it serves as an iterator offset.
    const auto before = static_cast<std::ptrdiff_t>(store.getWriteLog().size());
    open(2, 2, 900);
    const std::vector<std::string> writes(store.getWriteLog().begin() + before, store.getWriteLog().end());
    EXPECT_EQ(writes, (std::vector<std::string>{"c3", "c2", "last_played_chapter", "current_peas",
                                                "high_played_chapter", "current_claws"}));
}

TEST_F(SuccessLayerTest, ShowsTheStarsWonAndPlaysTheirTimelineAfterASecond) {
    for (int stars = 1; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        SuccessLayer* popup = open(1, stars, 0);
        EXPECT_TRUE(nodeOf(popup, "success_star1")->isVisible());
        EXPECT_EQ(nodeOf(popup, "success_star2")->isVisible(), stars >= 2);
        EXPECT_EQ(nodeOf(popup, "success_star3")->isVisible(), stars >= 3);

        engine::ActionTimeline* timeline = popup->getLayout().getTimeline();
        ASSERT_NE(timeline, nullptr);
        // Frames add up across the two steps: 20 must still lie within the opening, and 65 in all
        // must have reached the stars' own part.
        stepFrames(20);
        EXPECT_LE(timeline->getCurrentFrame(), kOpenEnd);  // the opening plays first
        stepFrames(45);
        // The table counts from zero, so three stars read entry 2. The checks accept a window
        // because the part may still be playing.
        const int start = kStarStart[stars - 1];
        EXPECT_GE(timeline->getCurrentFrame(), start);
        EXPECT_LE(timeline->getCurrentFrame(), start + kStarLength);
        popup->removeFromParent();
    }
}

TEST_F(SuccessLayerTest, OpeningTurnsTheLightAndSetsTheCheeringCatOverIt) {
    SuccessLayer* popup = open(6, 2, 100);
    engine::Node* light = nodeOf(popup, "success_light");
    engine::Armature* cat = nullptr;
    // The cat is looked up by its type among the frame's direct children, so it has to be added
    // there and not deeper down.
    for (engine::Node* child : popup->getPopFrame()->getChildren()) {
        if (auto* armature = dynamic_cast<engine::Armature*>(child))
            cat = armature;
    }
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->getLocalZOrder(), 10);
    EXPECT_EQ(cat->getPosition(), light->getPosition() + engine::Vec2(0, -40));
    EXPECT_EQ(cat->getAnimation()->getCurrentMovementID(), "won");

    stepSeconds(1.0f);
    // Two readings a second apart, 90 and then 180 degrees, show a steady turn rather than one
    // that stops after the first quarter.
    EXPECT_NEAR(light->getRotation(), 90.0f, 0.01f);
    stepSeconds(1.0f);
    EXPECT_NEAR(light->getRotation(), 180.0f, 0.01f);
    EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/rabbit.ogg"});
}

// The final score stands on the cat's ribbon: under the cat's feet, over the cat, above the
// bonus line; a negative score reads 0.
TEST_F(SuccessLayerTest, TheFinalScoreStandsOnTheCatsRibbon) {
    const std::pair<int, int> scores[] = {{12000, 12000}, {999999, 999999}, {0, 0}, {-40, 0}};
    for (const auto& [score, shown] : scores) {
        SCOPED_TRACE(score);
        SuccessLayer* popup = open(6, 2, score);
        FunnyNumber* number = popup->getScoreNumber();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getParent(), popup->getPopFrame());
        // No frame has been stepped yet, so the score has to show its final value at once, unlike
        // the bonus, which counts up.
        EXPECT_EQ(number->getShownValue(), shown);
        const engine::Vec2 cat = nodeOf(popup, "success_light")->getPosition() + engine::Vec2(0, -40);
        EXPECT_FLOAT_EQ(number->getPositionX(), cat.x);
        EXPECT_LT(number->getPositionY(), cat.y);
        EXPECT_GT(number->getPositionY(), nodeOf(popup, "success_bonus")->getPositionY());
        // The cat is drawn at order 10, so the number needs a higher one to appear in front of it.
        EXPECT_GT(number->getLocalZOrder(), 10);
        popup->removeFromParent();
    }
}

TEST_F(SuccessLayerTest, SendsItsUserActionsInOrder) {
    open(12, 3, 5000);
    // The whole list is compared, so an extra or repeated action fails too. The finish report
    // carries the chapter, 12, not the stars or the score.
    EXPECT_EQ(peer.sent, (std::vector<SentAction>{{"showAdmobIWIN", ""},
                                                  {"um_finishlevel", "12"},
                                                  {"hideAdmobB", ""},
                                                  {"hideAdmobBP", ""},
                                                  {"showAdmobBM", ""}}));
}

TEST_F(SuccessLayerTest, MenuLeadsToTheMapWithoutReopeningTheLevel) {
    SuccessLayer* popup = open(9, 2, 0);
    engine::Node* menu = nodeOf(popup, "btn_menu");
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouchBegan(1, centreOf(menu));
    EXPECT_FLOAT_EQ(menu->getScale(), 0.9f);
    EXPECT_EQ(audio.getPlayedEffects().back(), "audio/dockover.ogg");
    dispatcher->dispatchTouchEnded(1, centreOf(menu));
    EXPECT_FLOAT_EQ(menu->getScale(), 1.0f);

    // The scene change takes effect on the next step, so the map is looked for only after a frame.
    stepFrames(1);
    EXPECT_TRUE(mapIsRunning());
    EXPECT_FALSE(store.getBoolForKey("pop_last_played_chapter"));
    EXPECT_EQ(storedInt("last_played_chapter"), 9);
}

// The back key is the menu button: the map, without the next level's popup, one click however
// often it is pressed.
TEST_F(SuccessLayerTest, TheBackKeyLeadsToTheMapOnceWithoutOpeningTheNextLevel) {
    open(9, 2, 0);
    // Drops the sounds of the opening, so that the list below holds only the clicks.
    audio.clear();
    pressBack();
    // Comes before any frame has run, while the popup is still on screen and could answer a second
    // time.
    pressBack();
    EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/dockover.ogg"});
    stepFrames(1);
    EXPECT_TRUE(mapIsRunning());
    EXPECT_FALSE(store.getBoolForKey("pop_last_played_chapter"));
    EXPECT_EQ(storedInt("last_played_chapter"), 9);
}

TEST_F(SuccessLayerTest, NextMarksTheFollowingChapterForTheMapToOpen) {
    for (int chapter : {9, 60}) {  // after the last chapter the map limits 61 itself
        store.clear();
        tap(nodeOf(open(chapter, 2, 0), "btn_next"));
        // Opening the popup stored the chapter won, and the tap overwrites it with the next: 9
        // becomes 10, and 60 becomes 61 without a limit here.
        EXPECT_EQ(storedInt("last_played_chapter"), chapter + 1);
        EXPECT_TRUE(store.getBoolForKey("pop_last_played_chapter"));
        stepFrames(1);
        EXPECT_TRUE(mapIsRunning());
        // The map is running by now, so the next round needs a level scene again for its popup to
        // stand on and take the tap.
        runNewLevelScene();
    }
}

TEST_F(SuccessLayerTest, ShareSendsTheHighestChapterToTheLeaderboard) {
    store.setIntegerForKey("high_played_chapter", 17);
    // Winning chapter 1 leaves the record at 17, which shows that the record is sent and not the
    // chapter just won.
    SuccessLayer* popup = open(1, 1, 0);
    peer.sent.clear();
    tap(nodeOf(popup, "btn_share_1"));
    EXPECT_EQ(peer.sent, (std::vector<SentAction>{{"GoogleSbLeader", "17"}, {"GoogleJia", ""}}));

    // Has to come after the popup is opened, because the win itself writes this key.
    store.erase("high_played_chapter");  // a hand-edited profile: the send reads it with 1
    peer.sent.clear();
    tap(nodeOf(popup, "btn_share_1"));
    EXPECT_EQ(peer.sent, (std::vector<SentAction>{{"GoogleSbLeader", "1"}, {"GoogleJia", ""}}));
    stepFrames(1);
    EXPECT_FALSE(mapIsRunning());
}

TEST_F(SuccessLayerTest, PressLetGoElsewhereBringsTheMusicBackOnlyWhileMusicIsOn) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn);
        store.setBoolForKey("MusicOn", musicOn);
        SuccessLayer* popup = open(2, 2, 0);
        audio.clear();
        // The press lands on the button and the release near the screen's corner, so the button
        // must spring back without acting.
        touch(centreOf(nodeOf(popup, "btn_next")), {5, 5});
        EXPECT_FLOAT_EQ(nodeOf(popup, "btn_next")->getScale(), 1.0f);
        const auto& requests = audio.getRequests();
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "resume-music"), musicOn ? 1 : 0);
        // A scene change asked for by mistake would show only after a step.
        stepFrames(1);
        EXPECT_FALSE(mapIsRunning());
        EXPECT_FALSE(store.getBoolForKey("pop_last_played_chapter"));
        popup->removeFromParent();
    }
}

// The win is the player's before any picture is made: a popup whose layout cannot be built
// still records everything a win gives.
TEST_F(SuccessLayerTest, AWinIsRecordedEvenWhenThePopupCannotBeBuilt) {
    writeAsset("csb/successlayer.csb", "not a layout");
    store.setIntegerForKey("current_claws", 3);
    store.setIntegerForKey("high_played_chapter", 4);
    // Calls create directly, because the helper reports a null popup as a failure and here null is
    // the expected result.
    EXPECT_EQ(SuccessLayer::create(5, 2, 3000), nullptr);
    EXPECT_EQ(storedInt("c5"), 2);
    EXPECT_EQ(storedInt("c6"), 0);
    EXPECT_EQ(storedInt("last_played_chapter"), 5);
    EXPECT_EQ(storedInt("high_played_chapter"), 5);
    // The starting 50 plus 3000 / 300 = 10.
    EXPECT_EQ(storedInt("current_peas"), 60);
    EXPECT_EQ(storedInt("current_claws"), 4);
}

TEST_F(SuccessLayerTest, TheFirstWinsOfChapters10And30OpenTheBlueAndThePurpleCat) {
    struct Case {
        int chapter;
        bool blue;
        bool purple;
    };
    // The store is deliberately not cleared between rows, so opened cats add up: 10 opens the blue
    // one, 29 keeps it, 30 adds the purple one, and winning 10 again closes neither.
    for (const Case c : {Case{9, false, false}, Case{10, true, false}, Case{29, true, false},
                         Case{30, true, true}, Case{10, true, true}}) {
        SCOPED_TRACE(c.chapter);
        open(c.chapter, 1, 0)->removeFromParent();
        EXPECT_EQ(store.getBoolForKey("cat2_open"), c.blue);
        EXPECT_EQ(store.getBoolForKey("cat3_open"), c.purple);
    }
    EXPECT_FALSE(store.hasKey("current_cat")) << "opening a cat does not choose it";
}

}  // namespace
}  // namespace popups::testing

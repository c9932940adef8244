// Each cat in a real level: the shot it fires through the scene's touches and its pace, the
// slingshot's aiming line following the pull, the skill charged by the score and used by a
// tap on its button (and refused while it cannot be loaded), and a scripted run that fires
// the hammer, the bomb and both skills into the board.
#include <cmath>
#include <string>

#include "GameSceneFixture.h"
#include "board/CellCode.h"
#include "shooter/CatCerulean.h"
#include "utility/FunnyNumber.h"
#include "utility/GameItems.h"
#include "utility/SkillButton.h"

namespace game::testing {
namespace {

constexpr int kPink = 1;
constexpr int kCerulean = 2;
constexpr int kPurple = 3;

class GameSceneCatsTest : public GameSceneFixture {
protected:
    // The cat is stored before the level opens, because the scene is expected to come up with it
    // already at the launch point.
    GameScene* openWithCat(int cat) {
        store.setIntegerForKey(profile::kCurrentCat, cat);
        return openReadyLevel();
    }

    /// Scores `points` more, and lets the scene charge the skill with them.
    void score(GameScene* game, int points) {
        // Raises the number directly instead of landing bubbles, so the charge can be worked out
        // exactly. The frame afterwards is what lets the scene notice the difference: 3000 more
        // points show up as 50 percent.
        FunnyNumber* number = game->getScoreNumber();
        number->setNumber(number->getNumber() + points);
        stepFrames(1);
    }

    void tapSkill(GameScene* game) { tap(centreOf(game->getSkillButton())); }

    /// Does a cell of the board hold `code`?
    static bool boardHolds(const GameScene* game, char code) {
        // Looks through every row and column up to the board's current counts and stops at the
        // first match.
        const BubbleClear* board = game->getBoard();
        for (int row = 0; row < board->getRowCount(); ++row) {
            for (int col = 0; col < board->getColumnCount(); ++col) {
                if (board->getCellCode(row, col) == code)
                    return true;
            }
        }
        return false;
    }
};

TEST_F(GameSceneCatsTest, EachCatFiresAlongItsAimAtItsOwnPace) {
    const struct {
        int cat;
        // Equal bounds demand an exact pace, as for the pink and purple cats; the cerulean cat may
        // fire anywhere from 0.8 to 1.3.
        float lowestPace, highestPace;
    } cases[] = {{kPink, 0.9f, 0.9f}, {kCerulean, 0.8f, 1.3f}, {kPurple, 1.2f, 1.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cat);
        GameScene* game = openWithCat(c.cat);
        ASSERT_NE(game, nullptr);
        ScriptedPlayer player = playerFor(game);
        ASSERT_TRUE(player.shootAt(60));
        const engine::Vec2 direction = game->getFlightDirection();
        // Turns the flight direction back into degrees, so a shot aimed at 60 must read 60 again
        // to within a hundredth.
        EXPECT_NEAR(std::atan2(direction.y, direction.x) * 180 / 3.14159265f, 60, 0.01f);
        EXPECT_GE(game->getFlightPace(), c.lowestPace);
        EXPECT_LE(game->getFlightPace(), c.highestPace);
        // The round is played out before the scene is removed, so the next cat starts without a
        // shot still under way.
        EXPECT_TRUE(player.waitForRoundOver());
        game->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(GameSceneCatsTest, TheSlingshotsAimingLineFollowsThePullAndAPullEndingOnTheSkillStillShoots) {
    GameScene* game = openWithCat(kCerulean);
    ASSERT_NE(game, nullptr);
    auto* cat = dynamic_cast<CatCerulean*>(game->getCat());
    // Also confirms that the stored choice produced this cat, as the cast gives null for another
    // type.
    ASSERT_NE(cat, nullptr);
    // Fully charged by hand, so that the release over the button further down would spend the
    // charge if it were taken for a tap.
    game->getSkillButton()->setPercentage(100);
    const engine::Vec2 launch = game->convertToWorldSpace(game->getLaunchPoint());
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouchBegan(3, launch + engine::Vec2{0, -20});
    // The line points opposite to the pull. A finger at (-100, -150) from the launch point aims
    // along (100, 150), which is 56.31 degrees; one at (80, -160) aims along (-80, 160), which is
    // 116.57.
    for (const auto& [finger, direction] :
         {std::pair{engine::Vec2{-100, -150}, 56.31f}, {{80, -160}, 116.57f}}) {
        dispatcher->dispatchTouchMoved(3, launch + finger);
        dispatcher->dispatchTouchMoved(3, launch + finger);
        stepFrames(2);
        EXPECT_TRUE(game->isAimVisible());
        EXPECT_NEAR(cat->getAimingDirection(), direction, 0.05f);
    }
    // Straight down, to a release over the charged skill button: a pull, not a tap on it.
    const engine::Vec2 onSkill = centreOf(game->getSkillButton());
    dispatcher->dispatchTouchMoved(3, onSkill);
    dispatcher->dispatchTouchMoved(3, onSkill);
    dispatcher->dispatchTouchEnded(3, onSkill);
    EXPECT_NE(game->getFlyingBubble(), nullptr) << "the pull fires";
    EXPECT_FLOAT_EQ(game->getSkillButton()->getPercentage(), 100) << "and leaves the skill charged";
    EXPECT_FALSE(game->isAimVisible());
    // The release must also let go of the slingshot, or the next touch would start with it still
    // held.
    EXPECT_FALSE(cat->isSlotGrabbed());
}

TEST_F(GameSceneCatsTest, TheScoreChargesTheSkillAndATapOnItUsesIt) {
    const struct {
        int cat;
        // Zero means that no skill bubble is loaded; the check at the end then expects the colour
        // read before the tap.
        char loaded;  // the skill bubble, or the colour that stays for the cerulean cat
        // How far the remaining count rises on use: by one where a skill bubble is loaded, by
        // three for the cerulean cat, whose prepared bubble stays.
        int extraBubbles;
    } cases[] = {{kPink, CellCode::kPinkSkill, 1}, {kCerulean, 0, 3}, {kPurple, CellCode::kPurpleSkill, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cat);
        GameScene* game = openWithCat(c.cat);
        ASSERT_NE(game, nullptr);
        SkillButton* skill = game->getSkillButton();
        // Clears the sounds for each cat, so that the chime counts below start from zero and not
        // from the previous pass.
        audio.clear();
        score(game, 3000);
        EXPECT_NEAR(skill->getPercentage(), 50, 1e-3f) << "one percent per 60 points";
        tapSkill(game);
        EXPECT_NEAR(skill->getPercentage(), 50, 1e-3f) << "half a charge does nothing";

        EXPECT_EQ(timesPlayed("audio/energyfull.ogg"), 0);
        // 3600 points are worth 60 percent, which on top of 50 would make 110; the button must
        // stop at 100.
        score(game, 3600);
        EXPECT_FLOAT_EQ(skill->getPercentage(), 100) << "held at a full charge";
        ASSERT_NE(skill->getChildByTag(1), nullptr) << "the ready glow";
        // Ten percent more on a full button: the charge must not count as newly ready, so the
        // chime stays at one.
        score(game, 600);
        EXPECT_EQ(timesPlayed("audio/energyfull.ogg"), 1) << "a chime when it becomes ready, once";
        // Count and colour are read before the tap, since using the skill may change both.
        const int before = game->getCat()->getRemainderCount();
        const char colour = game->getCat()->getPreparedBubbleColor();
        tapSkill(game);
        EXPECT_FLOAT_EQ(skill->getPercentage(), 0);
        EXPECT_EQ(skill->getChildByTag(1), nullptr);
        EXPECT_EQ(game->getCat()->getRemainderCount(), before + c.extraBubbles);
        EXPECT_EQ(game->getCat()->getPreparedBubbleColor(), c.loaded ? c.loaded : colour);
        EXPECT_EQ(game->getFlyingBubble(), nullptr) << "the tap does not also shoot";
        game->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(GameSceneCatsTest, AChargedSkillWaitsWhileAShotIsUnderWayOrAnItemIsLoaded) {
    // The hammer is opened and stocked before the level is made, so its button has one to give.
    store.setBoolForKey(profile::itemOpenKey(1), true);
    store.setIntegerForKey(profile::itemCountKey(1), 1);
    GameScene* game = openWithCat(kPink);
    ASSERT_NE(game, nullptr);
    SkillButton* skill = game->getSkillButton();
    skill->setPercentage(100);
    ScriptedPlayer player = playerFor(game);
    ASSERT_TRUE(player.shootAt(90));
    // The shot has only just left, so this tap falls in the middle of a round and must leave the
    // charge untouched.
    tapSkill(game);
    EXPECT_FLOAT_EQ(skill->getPercentage(), 100);
    ASSERT_TRUE(player.waitForRoundOver());
    // The end of the round is not enough by itself: the cat must also be ready again before the
    // item button is pressed.
    ASSERT_TRUE(player.waitUntilReady());

    tap(centreOf(game->getItemButton(1)));
    ASSERT_EQ(game->getCat()->getPreparedBubbleColor(), CellCode::kHammerItem);
    // With the hammer loaded, the skill would have to replace it; the tap is refused, and both the
    // hammer and the charge remain.
    tapSkill(game);
    EXPECT_FLOAT_EQ(skill->getPercentage(), 100) << "the charge is kept for later";
    EXPECT_EQ(game->getCat()->getPreparedBubbleColor(), CellCode::kHammerItem);
}

TEST_F(GameSceneCatsTest, AScriptedRunFiresTheHammerTheBombAndBothSkillsIntoTheBoard) {
    struct Shot {
        const char* name;
        int cat;
        char code;
    };
    const Shot shots[] = {{"hammer", kPink, CellCode::kHammerItem},
                          {"bomb", kPurple, CellCode::kBombItem},
                          {"pink skill", kPink, CellCode::kPinkSkill},
                          {"purple skill", kPurple, CellCode::kPurpleSkill}};
    // One hammer (item 1) and one bomb (item 4) are enough for the whole run, as each is fired by
    // a single entry of the table.
    for (int item : {1, 4}) {
        store.setBoolForKey(profile::itemOpenKey(item), true);
        store.setIntegerForKey(profile::itemCountKey(item), 1);
    }
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        GameScene* game = openWithCat(shot.cat);
        ASSERT_NE(game, nullptr);
        // Read before the special bubble is loaded, so the last check covers loading and firing
        // together: the two must cancel out.
        const int before = game->getCat()->getRemainderCount();
        if (shot.code == CellCode::kHammerItem || shot.code == CellCode::kBombItem) {
            tap(centreOf(game->getItemButton(shot.code == CellCode::kHammerItem ? 1 : 4)));
        } else {
            // 6000 points at 60 a percent are exactly a full charge, the least that lets the tap
            // work.
            score(game, 6000);
            tapSkill(game);
        }
        // Gives the special bubble time to be loaded before the prepared code is checked.
        stepSeconds(0.3f);
        ASSERT_EQ(game->getCat()->getPreparedBubbleColor(), shot.code);
        ScriptedPlayer player = playerFor(game);
        ASSERT_TRUE(player.shootAt(90));
        ASSERT_NE(game->getFlyingBubble(), nullptr);
        // The flying bubble carries its cell code as its tag, which shows that the special bubble
        // itself was fired and not a coloured one.
        EXPECT_EQ(game->getFlyingBubble()->getTag(), static_cast<int>(shot.code));
        ASSERT_TRUE(player.waitForRoundOver()) << "the board took the shot and finished its round";
        // Checked only after the round is over; earlier, the shot could still be in flight and its
        // absence would prove nothing.
        EXPECT_FALSE(boardHolds(game, shot.code)) << "a special shot never docks as a bubble";
        EXPECT_EQ(game->getCat()->getRemainderCount(), before) << "the special shot was free";
        game->removeFromParent();
        stepFrames(1);
    }
}

}  // namespace
}  // namespace game::testing

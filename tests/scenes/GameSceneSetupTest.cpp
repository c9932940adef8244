// The game scene's set-up: every element of the level screen at its place, z-order and
// scale, the walls on screens of other shapes, the cat the profile names, the background and
// its tune, the platform messages on entry, and the start of play.
#include <box2d/box2d.h>
#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "board/ClassicalBubble.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Assert.h"
#include "engine/core/ProgressTimer.h"
#include "engine/input/EventDispatcher.h"
#include "layers/ShopLayer.h"
#include "shooter/CatCerulean.h"
#include "shooter/CatPink.h"
#include "shooter/CatPurple.h"
#include "support/DeathTests.h"
#include "targets/TaskManager.h"
#include "targets/TaskSlidingTag.h"
#include "utility/FunnyNumber.h"
#include "utility/GameItems.h"
#include "utility/SkillButton.h"

namespace game::testing {
namespace {

/// A platform peer that keeps the event names and infos of the game's user actions.
class ActionPeer : public engine::BridgePeer {
public:
    // Flattens one platform message into a single string: the event code alone, or the code, a
    // space and the info when there is any. A message with code "um_starlvel" and info "12" is
    // kept as "um_starlvel 12", so a test can compare a whole run of messages, order included,
    // with one list of strings.
    void receive(const std::string& jsonText) override {
        rapidjson::Document document;
        document.Parse(jsonText.c_str());
        const auto& params = document["calling_method_params"];
        std::string action = params["eventcode"].GetString();
        // An empty info counts the same as a missing one, so such an event is kept without a
        // trailing space.
        if (params.HasMember("info") && params["info"].GetStringLength() > 0)
            action += std::string(" ") + params["info"].GetString();
        sent.push_back(action);
    }
    std::vector<std::string> sent;
};

class GameSceneSetupTest : public GameSceneFixture {};

// One row of the placement table. The node is given as a function, not a pointer, so it is fetched
// inside the checking loop, where the trace already names the element.
struct Placement {
    const char* element;
    engine::Node* (*node)(const GameScene*);
    int z;
    std::optional<engine::Vec2> position;  // nothing: placed by the board itself
    float scale;                           // 0: the board's scale
};

// These small functions give every getter one signature. The getters return different node types,
// and a function pointer does not convert between return types, whereas a returned derived pointer
// converts to engine::Node* here.
engine::Node* bucketBacks(const GameScene* g) {
    return g->getBucketBackLayer();
}
engine::Node* bucketFronts(const GameScene* g) {
    return g->getBucketFrontLayer();
}
engine::Node* targetPanel(const GameScene* g) {
    return g->getTaskManager();
}
engine::Node* chapterNumber(const GameScene* g) {
    return g->getLevelNumber();
}
engine::Node* scoreNumber(const GameScene* g) {
    return g->getScoreNumber();
}
engine::Node* pauseButton(const GameScene* g) {
    return g->getPauseButton();
}
// Item buttons are numbered from 1 to 4, not from 0.
engine::Node* hammer(const GameScene* g) {
    return g->getItemButton(1);
}
engine::Node* paintPen(const GameScene* g) {
    return g->getItemButton(2);
}
engine::Node* longLine(const GameScene* g) {
    return g->getItemButton(3);
}
engine::Node* bomb(const GameScene* g) {
    return g->getItemButton(4);
}
engine::Node* skill(const GameScene* g) {
    return g->getSkillButton();
}
engine::Node* cat(const GameScene* g) {
    return g->getCat();
}
engine::Node* board(const GameScene* g) {
    return g->getBoard();
}

TEST_F(GameSceneSetupTest, PutsEveryElementAtItsPlaceOrderAndScale) {
    // The third argument is what the level number must show. Its 7 differs from the two 1s, so a
    // mix-up of the arguments would be noticed.
    GameScene* game = openLevel(1, 1, 7);
    ASSERT_NE(game, nullptr);
    // A 720 × 1280 screen: W = 720, H = 1280, s = 1.
    const std::vector<Placement> table = {
        {"bucket backs", bucketBacks, 10, engine::Vec2{0, -320}, 1},
        {"bucket fronts", bucketFronts, 50, engine::Vec2{0, -320}, 1},
        {"target panel", targetPanel, 120, engine::Vec2{160, 1230}, 1},
        {"chapter", chapterNumber, 120, engine::Vec2{360, 1222.4f}, 0.7f},
        {"score", scoreNumber, 120, engine::Vec2{540, 1222.4f}, 0.7f},
        {"pause", pauseButton, 110, engine::Vec2{669.6f, 1228.8f}, 1},
        // The item and skill buttons stand on the ground strip, under the buckets.
        {"hammer", hammer, 125, engine::Vec2{74, 72}, 1},
        {"paint pen", paintPen, 125, engine::Vec2{218, 72}, 1},
        {"long line", longLine, 125, engine::Vec2{507, 72}, 1},
        {"bomb", bomb, 125, engine::Vec2{651, 72}, 1},
        {"skill", skill, 125, engine::Vec2{364.32f, 72}, 1},
        {"cat, one screen to the left", cat, 5, engine::Vec2{-360, 384}, 0},
        {"board", board, 30, std::nullopt, 0},
    };
    // An ASSERT inside the loop ends the whole test, since the lines after it would use a null
    // node; a failed EXPECT lets the remaining rows run.
    for (const Placement& row : table) {
        SCOPED_TRACE(row.element);
        engine::Node* node = row.node(game);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getParent(), game);
        EXPECT_EQ(node->getLocalZOrder(), row.z);
        if (row.position)
            expectNear(node->getPosition(), *row.position);
        // Only the cat and the board carry 0 in the table. Their expected scale is read from the
        // scene, because they must follow whatever scale it worked out for the board.
        const float scale = row.scale > 0 ? row.scale : game->getBoardScale();
        EXPECT_NEAR(node->getScaleX(), scale, 1e-4f);
        EXPECT_NEAR(node->getScaleY(), scale, 1e-4f);
    }
    EXPECT_EQ(game->getLevelNumber()->getNumber(), 7);
    EXPECT_EQ(game->getScoreNumber()->getNumber(), 0);
    EXPECT_EQ(game->getPeasNumber()->getNumber(), 50);
    EXPECT_EQ(game->getPeasNumber()->getParent(), game->getPeasPanel());
    // The radius of a shot grows and shrinks with the board: 36.5 units at board scale 1, 18.25 at
    // 0.5.
    EXPECT_NEAR(game->getShotRadius(), game->getBoardScale() * 36.5f, 1e-4f);
    const auto failed = failedLookups();
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(failed.empty()) << failed.front();
}

// A screen width, at a height of 1280, with the edges the play field must have on it. The field
// stays 720 wide and the spare width is split evenly: at 960 there are 240 units to spare, so the
// edges lie at 120 and 840.
struct Screen {
    float width;
    float left;
    float right;
};

class GameSceneScreenTest : public GameSceneFixture, public ::testing::WithParamInterface<Screen> {};

TEST_P(GameSceneScreenTest, CentresThePlayFieldAndTheBuckets) {
    // The frame size has to be in place before the level opens, because the scene's edges and
    // positions are measured straight afterwards.
    director->setFrameSize({GetParam().width, 1280});
    GameScene* game = openLevel();
    ASSERT_NE(game, nullptr);
    EXPECT_FLOAT_EQ(game->getLeftEdge(), GetParam().left);
    EXPECT_FLOAT_EQ(game->getRightEdge(), GetParam().right);
    expectNear(game->getLaunchPoint(), {GetParam().width / 2, 384});
    // Five buckets over 552 units, 138 apart, centred.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // At width 960 the five centres are 204, 342, 480, 618 and 756, so the middle bucket
        // stands on the screen's centre line. The height, 0.17 × 1280 = 217.6, does not depend on
        // the width.
        EXPECT_NEAR(game->getBucket(i)->getPositionX(), GetParam().width / 2 - 276 + 138 * i, 1e-3f);
        EXPECT_NEAR(game->getBucket(i)->getPositionY(), 0.17f * 1280, 1e-3f);
    }
}

TEST_F(GameSceneSetupTest, ABucketOrAnAimingDotPastTheLastIsAProgrammersError) {
    // With contracts compiled out a bad index would not stop the program with this message, so the
    // death checks could not pass.
    if (!engine::kContractsChecked)
        GTEST_SKIP() << "contracts are compiled out of this build";
    engine::testing::useThisBuildsDeathTestStyle();
    GameScene* game = openLevel();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->getBucket(4), nullptr);
    // The statement runs in a child process that is expected to die. The scene in this process is
    // untouched and can be used for the next check.
    EXPECT_DEATH(game->getBucket(5), "contract broken: no such bucket");
    EXPECT_DEATH(game->getBucket(-1), "contract broken: no such bucket");
    // The last valid index is tried beside the first invalid one, which pins the bound exactly.
    EXPECT_NE(game->getAimDot(scene_layout::kAimDotCount - 1), nullptr);
    EXPECT_DEATH(game->getAimDot(scene_layout::kAimDotCount), "contract broken: no such dot");
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameSceneScreenTest,
                         ::testing::Values(Screen{960, 120, 840}, Screen{720, 0, 720}, Screen{800, 40, 760}));

// Bubbles fall into the buckets from above: no button stands on a bucket, and the peas panel
// over the right-hand buckets fades away while anything falls, taking no press meanwhile.
TEST_F(GameSceneSetupTest, NothingStandsOnTheBucketsAndThePeasPanelMakesWayForFallingBubbles) {
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    // A node's bounding box is expressed in its parent's space, so the conversion goes through the
    // parent and not the node itself. Both corners are converted, so a parent's scale reaches the
    // size as well as the origin. Boxes of nodes under different parents can then be compared.
    const auto worldBox = [](const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        const engine::Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
        const engine::Vec2 high = node->getParent()->convertToWorldSpace(
            box.origin + engine::Vec2{box.size.width, box.size.height});
        return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    std::vector<const engine::Node*> buttons = {game->getSkillButton()};
    for (int item = 1; item <= 4; ++item)
        buttons.push_back(game->getItemButton(item));
    for (int bucket = 0; bucket < 5; ++bucket) {
        const engine::Rect bucketBox = worldBox(game->getBucket(bucket));
        for (const engine::Node* button : buttons)
            EXPECT_FALSE(worldBox(button).intersectsRect(bucketBox)) << "a button on bucket " << bucket;
    }

    engine::Node* panel = game->getPeasPanel();
    EXPECT_EQ(panel->getOpacity(), 255);
    // A dynamic body put straight into the physics world plays the part of a falling bubble,
    // without a shot or a match on the board. Box2D copies the definition and the shape, so both
    // may be locals.
    b2BodyDef falling;
    falling.type = b2_dynamicBody;
    falling.position.Set(3.0f, 5.0f);
    b2Body* body = game->getWorld()->CreateBody(&falling);
    b2CircleShape ball;
    ball.m_radius = 0.2f;
    body->CreateFixture(&ball, 1.0f);
    // The fade must be complete within this quarter second, as the opacity is expected to be
    // exactly 0 and not merely lower.
    stepSeconds(0.25f);
    EXPECT_EQ(panel->getOpacity(), 0) << "faded while a bubble falls";
    // The scale is taken after the fade and before the touch, so any change to it can only show
    // that the panel reacted to the press.
    const float restScale = panel->getScaleX();
    director->getEventDispatcher()->dispatchTouchBegan(41, centreOf(panel));
    EXPECT_FLOAT_EQ(panel->getScaleX(), restScale) << "a faded panel takes no press";
    // The touch is ended with the same id, 41, to complete the tap. Had the panel accepted it, the
    // shop could have opened by the next check.
    director->getEventDispatcher()->dispatchTouchEnded(41, centreOf(panel));
    EXPECT_EQ(childOfType<ShopLayer>(game), nullptr);

    // Destroying the body removes its fixture too, and the pointer must not be used afterwards.
    // With the ball gone the panel has to return to full opacity.
    game->getWorld()->DestroyBody(body);
    stepSeconds(0.25f);
    EXPECT_EQ(panel->getOpacity(), 255) << "back once nothing falls";
}

TEST_F(GameSceneSetupTest, EveryCatChoiceGetsItsShooterAndItsOwnSkillButton) {
    // Choice is the number stored in the profile, cat the number expected in the skill button's
    // picture name. The values 0 and 7 lie outside 1 to 3 and must both end up as cat 3.
    const struct {
        int choice;
        int cat;
        const char* kind;
    } cases[] = {{1, 1, "CatPink"},
                 {2, 2, "CatCerulean"},
                 {3, 3, "CatPurple"},
                 {0, 3, "CatPurple"},
                 {7, 3, "CatPurple"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // The choice is stored before the level opens, as the cat already exists when openLevel
        // returns.
        store.setIntegerForKey(profile::kCurrentCat, c.choice);
        clearLog();
        GameScene* game = openLevel();
        ASSERT_NE(game, nullptr);
        Cats* cat = game->getCat();
        ASSERT_NE(cat, nullptr);
        const bool rightKind = (std::string(c.kind) == "CatPink" && dynamic_cast<CatPink*>(cat)) ||
                               (std::string(c.kind) == "CatCerulean" && dynamic_cast<CatCerulean*>(cat)) ||
                               (std::string(c.kind) == "CatPurple" && dynamic_cast<CatPurple*>(cat));
        EXPECT_TRUE(rightKind) << c.kind;
        ASSERT_NE(cat->getCatArmature(), nullptr) << "the cat's body is in the built animations";
        // The skill button is the built cat's, so the skill and its button belong together.
        SkillButton* skill = game->getSkillButton();
        ASSERT_NE(skill, nullptr);
        auto* bar = dynamic_cast<engine::ProgressTimer*>(skill->getChildByName("progressBar"));
        ASSERT_NE(bar, nullptr);
        // The button is recognised by its sprite frame, compared with the one the cache holds
        // under the expected name. For choice 7 that is cat 3, hence "btn_cat_skill3.png".
        EXPECT_EQ(bar->getSprite()->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                      "btn_cat_skill" + std::to_string(c.cat) + ".png"));
        const auto failed = failedLookups();
        EXPECT_TRUE(failed.empty()) << failed.front();
        // The scene is taken out before the next row opens its own, so the scenes do not pile up.
        game->removeFromParent();
    }
}

TEST_F(GameSceneSetupTest, TheBackgroundAndItsTuneAlwaysAgree) {
    std::vector<bool> seen(3, false);
    for (int second = 0; second < 12; ++second) {
        // Each start gets its own second, from 12:00:00 to 12:00:11, so no two of the twelve share
        // a clock reading.
        clock.set(2024, 3, 1, 12, 0, second);
        // Emptied before the scene opens, so the first request found below belongs to this start
        // and not to an earlier one.
        audio.clear();
        GameScene* game = openLevel();
        ASSERT_NE(game, nullptr);
        engine::Sprite* background = nullptr;
        for (engine::Node* child : game->getChildren()) {
            // The background has no getter here; it is found as the sprite at z-order -1.
            if (child->getLocalZOrder() == -1)
                background = dynamic_cast<engine::Sprite*>(child);
        }
        ASSERT_NE(background, nullptr);
        int picture = 0;
        // The picture's number is recovered by matching the sprite's texture against the three
        // cached ones. It stays 0 when none matches, which the check below rejects before the
        // number is used as an index.
        for (int k = 1; k <= 3; ++k) {
            if (background->getTexture() ==
                engine::TextureCache::getInstance()->getTextureForKey("map/bj" + std::to_string(k) + ".jpg"))
                picture = k;
        }
        ASSERT_NE(picture, 0);
        seen[static_cast<std::size_t>(picture - 1)] = true;
        EXPECT_EQ(audio.getRequests().front(), "music:audio/bgmusic" + std::to_string(picture) + ".ogg");
        game->removeFromParent();
    }
    EXPECT_EQ(seen, std::vector<bool>(3, true)) << "twelve starts should show every background";
}

TEST_F(GameSceneSetupTest, TellsThePlatformTheLevelStartedAndHidesTheBanners) {
    ActionPeer peer;
    // The peer is attached first because the messages are sent while the level opens.
    engine::MessageBridge::get().setPeer(&peer);
    ASSERT_NE(openLevel(1, 1, 12), nullptr);
    // Comparing the whole list fixes the order and also rules out extra messages. The 12 is the
    // third argument of openLevel.
    EXPECT_EQ(peer.sent,
              (std::vector<std::string>{"um_starlvel 12", "hideAdmobB", "hideAdmobBM", "hideAdmobBP"}));
    // The bridge was given the address of a local, so it has to let go before the peer goes out of
    // scope.
    engine::MessageBridge::get().setPeer(nullptr);
}

TEST_F(GameSceneSetupTest, TheCatWalksInAfterTheBoardAndTakesTouchesOnceItHoldsItsBubbles) {
    GameScene* game = openLevel();
    ASSERT_NE(game, nullptr);
    Cats* cat = game->getCat();
    const engine::Vec2 offScreen = cat->getPosition();
    // The classic board rises for 2 s; the cat waits for it.
    stepSeconds(1.95f);
    expectNear(cat->getPosition(), offScreen);
    EXPECT_NEAR(game->getBucketBackLayer()->getPositionY(), -320, 0.1f);
    EXPECT_EQ(cat->getPreparedBubble(), nullptr);
    // Then it walks in for a second while the buckets rise, and gets its two bubbles and the
    // level's count as it arrives.
    stepSeconds(1.1f);
    expectNear(cat->getPosition(), game->getLaunchPoint());
    EXPECT_NEAR(game->getBucketBackLayer()->getPositionY(), 0, 0.1f);
    EXPECT_NEAR(game->getBucketFrontLayer()->getPositionY(), 0, 0.1f);
    EXPECT_NE(cat->getPreparedBubble(), nullptr);
    EXPECT_EQ(cat->getRemainderCount(), game->getBoard()->getTotalBubbles());
    // Holding the bubbles is not yet the start: at 3.05 s play is still closed, and it must have
    // opened by 3.4 s.
    EXPECT_FALSE(game->isGameStarted());
    stepSeconds(0.35f);
    EXPECT_TRUE(game->isGameStarted());
    const auto failed = failedLookups();
    EXPECT_TRUE(failed.empty()) << failed.front();
}

TEST_F(GameSceneSetupTest, TheTargetBannerDropsInAndFallsOut) {
    GameScene* game = openLevel();
    ASSERT_NE(game, nullptr);
    // The reference keeps the banner alive after the scene has dropped it, so its parent can still
    // be asked for at the end.
    const engine::RefPtr<engine::Node> banner(game->getTaskBanner());
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->getLocalZOrder(), 150);
    // The banner starts 128 units above the top edge of the 1280-high screen; a second later it
    // must rest at the middle, 640.
    expectNear(banner->getPosition(), {360, 1408});
    stepSeconds(1.0f);
    expectNear(banner->getPosition(), {360, 640}, 1.0f);
    stepSeconds(1.05f);
    EXPECT_EQ(banner->getParent(), nullptr) << "the banner removes itself once it has fallen out";
}

TEST_F(GameSceneSetupTest, AModeTheMapNeverGivesPlaysOnTheClassicBoard) {
    // The first argument selects the kind of board. An unknown one must still give a playable
    // level, with exactly one line in the log naming the bad value.
    GameScene* game = openLevel(9, 1, 1);
    ASSERT_NE(game, nullptr);
    EXPECT_NE(dynamic_cast<ClassicalBubble*>(game->getBoard()), nullptr);
    EXPECT_EQ(linesMentioning("board kind 9 does not exist"), 1u);
}

}  // namespace
}  // namespace game::testing

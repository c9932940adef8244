// The level drawn in the game's art: a frame mid-level with the board, the shooter holding
// its two bubbles, the aiming line and bubbles falling, rendered headless to a PNG beside the
// test and checked at the pixels of the line and of a falling bubble; and the three popups
// over the level, and the creatures in their frames, rendered for a person to look at.
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "ScreenshotPicture.h"
#include "engine/armature/Armature.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screenshot.h"
#include "layers/AimHint.h"
#include "layers/FailureLayer.h"
#include "layers/FirstTimeHints.h"
#include "layers/HintLayer.h"
#include "layers/PauseLayer.h"
#include "layers/SuccessLayer.h"
#include "shooter/CatCerulean.h"
#include "shooter/CatPink.h"
#include "shooter/CatPurple.h"
#include "utility/AimingPoint.h"
#include "utility/ScorePopup.h"

namespace game::testing {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

using test_support::Screenshot;

class GameSceneScreenshotTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        director->setFrameSize({kWidth, kHeight});
        std::filesystem::create_directories(test_support::screenshotFolder(PAWPOP_SCREENSHOT_DIR));
    }

    /// Renders the running scene to NAME.png beside the test and reads it back.
    std::unique_ptr<Screenshot> render(const std::string& name) {
        const std::string path = test_support::screenshotFolder(PAWPOP_SCREENSHOT_DIR) + "/" + name + ".png";
        EXPECT_TRUE(engine::saveScreenshot(path, kWidth, kHeight)) << path;
        auto picture = std::make_unique<Screenshot>(path);
        EXPECT_TRUE(picture->loaded()) << path;
        return picture;
    }

    /// Plays until a shot has cut bubbles off and several are falling; true when that happened.
    bool playUntilBubblesFall(GameScene* game) {
        ScriptedPlayer player = playerFor(game);
        for (int shot = 0; shot < 20 && player.waitUntilReady(); ++shot) {
            if (!player.shootAt(player.chooseAim()))
                return false;
            for (int frame = 0; frame < 90; ++frame) {
                stepFrames(1);
                if (fallingSprite(game)) {
                    stepFrames(25);  // well on their way down
                    return fallingSprite(game) != nullptr;
                }
            }
            player.waitForRoundOver();
        }
        return false;
    }

    /// A falling bubble's sprite well inside the screen, or nullptr.
    static engine::Node* fallingSprite(const GameScene* game) {
        for (b2Body* body = game->getWorld()->GetBodyList(); body; body = body->GetNext()) {
            auto* node = reinterpret_cast<engine::Node*>(body->GetUserData().pointer);
            if (body->GetType() != b2_dynamicBody || !node)
                continue;
            const engine::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
            if (at.y > 450 && at.y < 900)
                return node;
        }
        return nullptr;
    }
};

TEST_F(GameSceneScreenshotTest, MidLevelShowsTheBoardTheShooterTheAimingLineAndFallingBubbles) {
    GameScene* game = openReadyLevel(1, 1, 1);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(playUntilBubblesFall(game));
    // Aim while the cut-off bubbles fall.
    const engine::Vec2 launch = game->getLaunchPoint();
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouchBegan(77, launch + engine::Vec2{-60, 150});
    dispatcher->dispatchTouchMoved(77, launch + engine::Vec2{-90, 260});
    stepFrames(4);
    ASSERT_TRUE(game->isAimVisible());
    ASSERT_NE(game->getCat()->getPreparedBubble(), nullptr);
    ASSERT_NE(game->getCat()->getReservedBubble(), nullptr);
    engine::Node* falling = fallingSprite(game);
    ASSERT_NE(falling, nullptr);

    const auto shown = render("gamescene_midlevel");
    // The same frame without the dots and without the falling bubble: both were drawn.
    for (int i = 0; i < 32; ++i)
        game->getAimDot(i)->setOpacity(0);
    falling->setVisible(false);
    const auto hidden = render("gamescene_midlevel_bare");
    int dotsSeen = 0;
    for (int i = 0; i < 32; ++i) {
        const AimingPoint* dot = game->getAimDot(i);
        if (dot->isVisible() && shown->difference(*hidden, dot->getPosition()) > 60)
            ++dotsSeen;
    }
    EXPECT_GE(dotsSeen, 4) << "the aiming line shows in front of the background";
    EXPECT_GT(shown->difference(*hidden, falling->getParent()->convertToWorldSpace(falling->getPosition())),
              60)
        << "the falling bubble shows in front of the buckets' backs";
    const auto failed = failedLookups();
    EXPECT_TRUE(failed.empty()) << failed.front();
}

TEST_F(GameSceneScreenshotTest, TurningBoardsShowWholeTurnedAfterAHitAndMidSwing) {
    struct Case {
        const char* name;
        int mode;
        int level;
        int chapter;
    };
    const Case cases[] = {{"gamescene_spin_turned", 3, 1, 3}, {"gamescene_swing_midswing", 4, 1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene* game = openReadyLevel(c.mode, c.level, c.chapter);
        ASSERT_NE(game, nullptr);
        BubbleClear* board = game->getBoard();
        if (c.mode == 3) {
            // A hit turns the board; the picture is taken while it still turns.
            const float before = board->getRotation();
            ScriptedPlayer player = playerFor(game);
            ASSERT_TRUE(player.playShot());
            for (int frame = 0; frame < 120 && std::abs(board->getRotation() - before) < 8; ++frame)
                stepFrames(1);
            stepFrames(20);
            EXPECT_GT(std::abs(board->getRotation() - before), 8) << "the hit turned the board";
        } else {
            for (int frame = 0; frame < 400 && std::abs(board->getRotation()) < 6.5f; ++frame)
                stepFrames(1);
            EXPECT_GT(std::abs(board->getRotation()), 6.5f) << "the web swings out";
        }
        render(c.name);

        // Nothing of the board is cut off: every bubble lies inside the screen's width and
        // under the frame along the top.
        float frameBottom = kHeight;
        for (const engine::Node* child : game->getChildren()) {
            const engine::Rect box = child->getBoundingBox();
            const bool bar = box.size.height < kHeight / 4;  // not the background behind everything
            if (dynamic_cast<const engine::Sprite*>(child) && bar && box.getMaxY() >= kHeight - 1 &&
                box.size.width >= kWidth - 1)
                frameBottom = std::min(frameBottom, box.getMinY());
        }
        const float radius = board->getBubbleRadius() * board->getScale();
        int bubbles = 0;
        for (int row = 0; row < board->getRowCount(); ++row) {
            for (int col = 0; col < board->getColumnCount(); ++col) {
                const char code = board->getCellCode(row, col);
                if (!CellCode::isColour(code))
                    continue;
                ++bubbles;
                const engine::Vec2 at = board->convertToWorldSpace(board->getCellPosition(row, col));
                EXPECT_GE(at.x - radius, 0) << row << "," << col;
                EXPECT_LE(at.x + radius, kWidth) << row << "," << col;
                EXPECT_LE(at.y + radius, frameBottom) << row << "," << col;
            }
        }
        EXPECT_GT(bubbles, 30);
        game->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(GameSceneScreenshotTest, MidExplosionShowsTheBlastsTheSparksAndTheDroppedBubbles) {
    // A first shot at (6, 5) fires the rocket beside it along the bottom row and lights a bomb.
    // The second, at (5, 5), sets off two lit bombs and two rockets; the one up to the left
    // flies through the light bubble (2, 5), whose row holds up everything below it.
    writeAsset("levels/classicalbubble.xml",
               "<levels><level a=\"1\" b=\"30\" c=\"11\" d=\"6\">"
               "<row>33445566334</row><row>34455663344</row><row>55566f44333</row>"
               "<row>66334455666</row><row>7d443ih3d77</row><row>4455d0d5566</row>"
               "<row>3445g067788</row></level></levels>");
    GameScene* game = openReadyLevel(1, 1, 1);
    ASSERT_NE(game, nullptr);
    BubbleClear* board = game->getBoard();
    for (CellIndex bomb : {CellIndex{4, 1}, CellIndex{4, 8}, CellIndex{5, 6}})
        board->bubbleTransform(bomb.row, bomb.col);  // their fuses are lit
    stepSeconds(0.5f);
    const char shot = board->getPalette()[5];
    auto dockAt = [&](int row, int col) {
        board->dockBubble(board->convertToWorldSpace(board->getCellPosition(row, col)), shot, 1.0f);
    };
    dockAt(6, 5);
    stepSeconds(0.9f);
    dockAt(5, 5);
    stepSeconds(0.22f);

    int sparks = 0;
    std::function<void(const engine::Node*)> countSparks = [&](const engine::Node* node) {
        if (auto* emitter = dynamic_cast<const engine::ParticleSystem*>(node))
            sparks += static_cast<int>(emitter->getParticleCount());
        for (const engine::Node* child : node->getChildren())
            countSparks(child);
    };
    countSparks(game);
    std::vector<engine::Node*> fallen;
    for (b2Body* body = game->getWorld()->GetBodyList(); body; body = body->GetNext()) {
        auto* node = reinterpret_cast<engine::Node*>(body->GetUserData().pointer);
        if (body->GetType() == b2_dynamicBody && node &&
            node->getParent()->convertToWorldSpace(node->getPosition()).y < 600)
            fallen.push_back(node);
    }
    std::vector<engine::Node*> blasts;
    for (engine::Node* child : board->getChildren()) {
        if (child->getName() == "fire_bomb")
            blasts.push_back(child);
    }
    EXPECT_GT(sparks, 20) << "fuses and rocket exhaust spark";
    EXPECT_GE(fallen.size(), 3u) << "the first rocket's bubbles are on their way down";
    ASSERT_EQ(blasts.size(), 2u);

    const auto shown = render("gamescene_explosion");
    for (engine::Node* blast : blasts)
        blast->setVisible(false);
    for (engine::Node* node : fallen)
        node->setVisible(false);
    const auto bare = render("gamescene_explosion_bare");
    for (engine::Node* blast : blasts) {
        const engine::Vec2 at = board->convertToWorldSpace(blast->getPosition());
        EXPECT_GT(shown->difference(*bare, at), 60) << "an explosion shows at " << at.x << "," << at.y;
    }
    for (engine::Node* node : fallen) {
        const engine::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
        EXPECT_GT(shown->difference(*bare, at), 60) << "a dropped bubble shows at " << at.x << "," << at.y;
    }
    const auto failed = failedLookups();
    EXPECT_TRUE(failed.empty()) << failed.front();
}

// A shot into a long row pops ten bubbles one after another, and the row under them falls
// into the buckets: each place shows one total that rises, never a line of numbers.
TEST_F(GameSceneScreenshotTest, ACascadeShowsOneRisingTotalWhereItPopsAndOnePerBucket) {
    writeAsset("levels/classicalbubble.xml",
               "<levels><level a=\"1\" b=\"30\" c=\"11\" d=\"6\">"
               "<row>33333333333</row><row>44444044444</row><row>55555555555</row></level></levels>");
    GameScene* game = openReadyLevel(1, 1, 1);
    ASSERT_NE(game, nullptr);
    BubbleClear* board = game->getBoard();
    const auto popupsUnder = [](const engine::Node* parent) {
        std::vector<ScorePopup*> found;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* popup = dynamic_cast<ScorePopup*>(child))
                found.push_back(popup);
        }
        return found;
    };
    board->dockBubble(board->convertToWorldSpace(board->getCellPosition(1, 5)), board->getPalette()[1], 1.0f);
    stepSeconds(0.5f);
    std::vector<ScorePopup*> pops = popupsUnder(game);
    ASSERT_EQ(pops.size(), 1u) << "one total for the group's pops";
    EXPECT_EQ(pops[0]->getTotal(), 2 * 20 + 2 * 40 + 2 * 60) << "the pops so far; the shot's own shows no 0";
    const auto shown = render("gamescene_score_pops");
    pops[0]->setVisible(false);
    const auto bare = render("gamescene_score_pops_bare");
    pops[0]->setVisible(true);
    EXPECT_GT(shown->difference(*bare, pops[0]->getParent()->convertToWorldSpace(pops[0]->getPosition())), 60)
        << "the total shows over the bubbles";

    // The row that hung from the popped one lands: one number over each bucket it reaches.
    int landedIn = 0;
    for (int frame = 0; frame < 400 && landedIn < 3; ++frame) {
        stepFrames(1);
        landedIn = 0;
        for (int i = 0; i < 5; ++i)
            landedIn += popupsUnder(game->getBucket(i)).empty() ? 0 : 1;
    }
    ASSERT_GE(landedIn, 3) << "the fallen row reaches several buckets";
    for (int i = 0; i < 5; ++i)
        EXPECT_LE(popupsUnder(game->getBucket(i)).size(), 1u) << "bucket " << i;
    render("gamescene_score_buckets");
    const auto failed = failedLookups();
    EXPECT_TRUE(failed.empty()) << failed.front();
}

// A newcomer's level 1: the first hint's card over the board, then the hand over the shooter.
TEST_F(GameSceneScreenshotTest, ANewcomersFirstLevelShowsItsHintCardThenTheAimingHand) {
    first_time_hints::setShown(true);
    GameScene* game = openReadyLevel(1, 1, 1);
    first_time_hints::setShown(false);
    ASSERT_NE(game, nullptr);
    stepFrames(20);
    const HintLayer* card = childOfType<HintLayer>(game);
    ASSERT_NE(card, nullptr);
    const auto shown = render("gamescene_hint_card");
    const engine::Vec2 onCard = card->getCard()->getPosition() + engine::Vec2{-250, 0};
    EXPECT_GT(shown->brightness(static_cast<int>(onCard.x), kHeight - static_cast<int>(onCard.y)), 180)
        << "the card's cream face";
    tap({360, 640});
    stepFrames(1);
    tap({360, 640});
    stepSeconds(1.2f);
    ASSERT_NE(childOfType<AimHint>(game), nullptr);
    render("gamescene_hint_hand");
    const auto failed = failedLookups();
    EXPECT_TRUE(failed.empty()) << failed.front();
}

TEST_F(GameSceneScreenshotTest, CreaturesShowTheirFiguresInTheirFrames) {
    // Zoo day holds rabbits, a triangle and a rhombus; the first monster level a hexagon.
    struct Case {
        int level, chapter;
        const char* name;
        std::vector<CellIndex> creatures;  // each creature's top cell
    };
    const Case cases[] = {
        {5, 9, "gamescene_creatures", {{1, 1}, {2, 2}, {2, 8}}},
        {4, 6, "gamescene_hexagon", {{2, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene* game = openReadyLevel(1, c.level, c.chapter);
        ASSERT_NE(game, nullptr);
        BubbleClear* board = game->getBoard();
        std::vector<engine::Node*> figures;
        for (CellIndex cell : c.creatures) {
            engine::Sprite* node = board->getCellSprite(cell.row, cell.col);
            ASSERT_NE(node, nullptr) << cell.row << "," << cell.col;
            ASSERT_NE(node->getChildByTag(1), nullptr) << "an animated figure";
            figures.push_back(node->getChildByTag(1));
        }
        const auto shown = render(c.name);
        for (engine::Node* figure : figures)
            figure->setVisible(false);
        const auto bare = render(std::string(c.name) + "_bare");
        for (engine::Node* figure : figures) {
            const engine::Vec2 at = figure->getParent()->convertToWorldSpace(figure->getPosition());
            // The glass of the smaller monsters lies over their figures and softens them.
            EXPECT_GT(shown->difference(*bare, at), 40) << "a figure shows at " << at.x << "," << at.y;
        }
        game->removeFromParent();
        stepFrames(1);
    }
    const auto failed = failedLookups();
    EXPECT_TRUE(failed.empty()) << failed.front();
}

TEST_F(GameSceneScreenshotTest, EachCatShowsItsBodyAndItsLauncher) {
    struct CatCase {
        int cat;
        const char* name;
        std::function<void(GameScene*)> pose;  // a touch held mid-aim
        std::function<std::vector<engine::Node*>(Cats*)> launcher;
    };
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    auto aimAt = [this, dispatcher](GameScene* game, engine::Vec2 from, engine::Vec2 to) {
        const engine::Vec2 launch = game->convertToWorldSpace(game->getLaunchPoint());
        dispatcher->dispatchTouchBegan(60, launch + from);
        dispatcher->dispatchTouchMoved(60, launch + to);
        dispatcher->dispatchTouchMoved(60, launch + to);
        stepFrames(4);
    };
    const CatCase cases[] = {
        {1, "gamescene_cat_pink",
         [&](GameScene* g) {
             aimAt(g, {-40, 160}, {-110, 300});
         },
         [](Cats* cat) -> std::vector<engine::Node*> {
             return {dynamic_cast<CatPink*>(cat)->getPropSprite()};
         }},
        {2, "gamescene_cat_cerulean",
         [&](GameScene* g) {
             aimAt(g, {0, -20}, {90, -170});
         },
         [](Cats* cat) -> std::vector<engine::Node*> {
             auto* cerulean = dynamic_cast<CatCerulean*>(cat);
             return {cerulean->getSlingshot(), cerulean->getSlingshotSlot()};
         }},
        {3, "gamescene_cat_purple",
         [&](GameScene* g) {
             aimAt(g, {60, 120}, {150, 260});
         },
         [](Cats* cat) -> std::vector<engine::Node*> {
             auto* purple = dynamic_cast<CatPurple*>(cat);
             return {purple->getCannon(), purple->getCannonBase()};
         }},
    };
    for (const CatCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.setIntegerForKey(profile::kCurrentCat, c.cat);
        GameScene* game = openReadyLevel(1, 1, 1);
        ASSERT_NE(game, nullptr);
        Cats* cat = game->getCat();
        stepSeconds(0.5f);  // the first bubble has landed in the launcher
        c.pose(game);
        EXPECT_TRUE(game->isAimVisible()) << "the aiming line follows the aim";
        render(c.name);  // the frame a player sees

        // The same frame without the waiting bubbles, then also without the body or the
        // launcher: each was drawn where it stands.
        for (engine::Node* bubble : {static_cast<engine::Node*>(cat->getPreparedBubble()),
                                     static_cast<engine::Node*>(cat->getReservedBubble())})
            bubble->setVisible(false);
        const auto whole = render(std::string(c.name) + "_whole");
        auto shownAt = [](const engine::Node* node) {
            const engine::Rect box = node->getBoundingBox();
            return node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
        };
        engine::Node* body = cat->getCatArmature();
        ASSERT_NE(body, nullptr);
        body->setVisible(false);
        EXPECT_GT(whole->difference(*render(std::string(c.name) + "_nobody"), shownAt(body)), 40)
            << "the body";
        body->setVisible(true);
        for (engine::Node* part : c.launcher(cat)) {
            ASSERT_NE(part, nullptr);
            part->setVisible(false);
            EXPECT_GT(whole->difference(*render(std::string(c.name) + "_nopart"), shownAt(part)), 40)
                << "a part of the launcher";
            part->setVisible(true);
        }
        director->getEventDispatcher()->dispatchTouchEnded(60, {0, 0});
        game->removeFromParent();
        stepFrames(1);
    }
    const auto failed = failedLookups();
    EXPECT_TRUE(failed.empty()) << failed.front();
}

TEST_F(GameSceneScreenshotTest, TheOfferOfMoreBubblesAndTheShopItOpens) {
    writeAsset("levels/classicalbubble.xml",
               "<levels><level a=\"1\" b=\"2\" c=\"11\" d=\"4\"><row>33334444555</row>"
               "<row>3334444555</row><row>55666333440</row></level></levels>");
    store.setIntegerForKey(profile::kCurrentPeas, 40);
    GameScene* game = openReadyLevel(1, 1, 1);
    ASSERT_NE(game, nullptr);
    ScriptedPlayer player = playerFor(game);
    while (player.waitUntilReady())
        ASSERT_TRUE(player.playPoorShot());
    ASSERT_TRUE(player.offerShown());
    stepSeconds(1.2f);
    render("gamescene_offer");
    player.acceptOffer();  // 40 peas are not enough: the shop opens
    stepSeconds(0.5f);
    render("gamescene_offer_shop");
    const auto failed = failedLookups();
    EXPECT_TRUE(failed.empty()) << failed.front();
}

TEST_F(GameSceneScreenshotTest, ThePopupsOverTheLevel) {
    GameScene* game = openReadyLevel(1, 1, 1);
    ASSERT_NE(game, nullptr);
    const auto level = render("gamescene_ready");

    tap(centreOf(game->getPauseButton()));
    stepSeconds(1.0f);
    ASSERT_NE(childOfType<PauseLayer>(game), nullptr);
    const auto paused = render("gamescene_pause");
    childOfType<PauseLayer>(game)->resumeToGame();
    stepFrames(1);

    game->getBoard()->gameLose();
    stepSeconds(2.5f);
    ASSERT_NE(childOfType<FailureLayer>(game), nullptr);
    const auto failure = render("gamescene_failure");
    // The dimmed level shows around the popup.
    EXPECT_GT(level->difference(*failure, {30, 60}), 20);

    childOfType<FailureLayer>(game)->removeFromParent();
    GameScene* next = openReadyLevel(1, 1, 1);
    ASSERT_NE(next, nullptr);
    game->removeFromParent();
    next->getBoard()->gameWin();
    // Half a second per bubble left, then the popup's own entrance.
    for (int frame = 0; frame < 40 * 60 && !childOfType<SuccessLayer>(next); ++frame)
        stepFrames(1);
    stepSeconds(2.5f);
    ASSERT_NE(childOfType<SuccessLayer>(next), nullptr);
    render("gamescene_success");
}

}  // namespace
}  // namespace game::testing

// Resizing the window lays the running screen out again: on the title, the map and a level,
// a window dragged to another shape (and on to a third) keeps every control inside the
// screen, the screen's layout fitted to it, and the controls answering touches where they
// now stand.
#include <algorithm>
#include <cmath>

#include "MapFixture.h"
#include "board/CellCode.h"
#include "layers/PauseLayer.h"
#include "scenes/StartScene.h"
#include "utility/FunnyNumber.h"
#include "utility/GameItems.h"
#include "utility/SkillButton.h"

namespace game::testing {
namespace {

/// A node's bounding box in world coordinates.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    if (!parent)
        return box;
    const engine::Vec2 a = parent->convertToWorldSpace(box.origin);
    const engine::Vec2 b = parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// The windows a player drags the fixture's 720 × 1280 (9:16) window to, one after another.
struct Resize {
    const char* name;
    std::vector<engine::Size> windows;
    float visibleWidth;  // of the last window
};

class ScreenResizeTest : public MapFixture, public ::testing::WithParamInterface<Resize> {
protected:
    float resize() {
        for (const engine::Size& window : GetParam().windows)
            director->setFrameSize(window);
        stepFrames(1);
        EXPECT_FLOAT_EQ(director->getVisibleSize().width, GetParam().visibleWidth);
        return GetParam().visibleWidth;
    }

    static void expectOnScreen(const engine::Node* node, float visibleWidth, const std::string& what) {
        ASSERT_NE(node, nullptr) << what;
        const engine::Rect box = worldBox(node);
        EXPECT_GE(box.getMinX(), -0.5f) << what;
        EXPECT_LE(box.getMaxX(), visibleWidth + 0.5f) << what;
        EXPECT_GE(box.getMinY(), -0.5f) << what;
        EXPECT_LE(box.getMaxY(), engine::Director::kDesignHeight + 0.5f) << what;
    }
};

TEST_P(ScreenResizeTest, TheTitleKeepsItsLayoutCentredAndItsButtonsOnScreenAndAtHand) {
    director->pushScene(StartScene::createScene());
    stepFrames(1);
    auto* title = childOfType<StartScene>(director->getRunningScene());
    ASSERT_NE(title, nullptr);
    const float width = resize();

    // The layout stays centred: the play button stands in the middle.
    engine::Node* start = title->findDescendantByName("startmenu_start_9");
    ASSERT_NE(start, nullptr);
    EXPECT_NEAR(centreOf(start).x, width / 2, 1e-3f);
    const float fit = std::min(width / engine::Director::kDesignWidth, 1.0f);
    EXPECT_FLOAT_EQ(title->getFitScale(), fit);
    for (const char* name : {"startmenu_start_9", "startmenu_more_14", "startmenu_rate_12",
                             "startmenu_rank_11", "startmenu_sound_3", "startmenu_music_4"}) {
        engine::Node* button = title->findDescendantByName(name);
        expectOnScreen(button, width, name);
        EXPECT_FLOAT_EQ(button ? button->getScale() : 0, fit) << name;
    }

    // The play button, where it stands now, opens the map.
    tap(centreOf(start));
    stepFrames(1);
    EXPECT_NE(runningMap(), nullptr);
}

TEST_P(ScreenResizeTest, TheMapFitsItsViewAndPathToTheScreenAndKeepsItsButtonsInTheCorners) {
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    const float width = resize();

    EXPECT_FLOAT_EQ(map->getMapScroll()->getContentSize().width, width);
    EXPECT_NEAR(worldBox(map->getMapScroll()).getMinX(), 0, 0.5f);
    for (int level = 1; level <= 12; ++level) {
        const engine::Rect box = worldBox(map->getLevelButton(level));
        EXPECT_GE(box.getMinX(), -0.5f) << "level " << level;
        EXPECT_LE(box.getMaxX(), width + 0.5f) << "level " << level;
    }
    expectOnScreen(map->getBackButton(), width, "back");
    expectOnScreen(map->getShopButton(), width, "shop");
    expectOnScreen(map->getSpinButton(), width, "spin");
    expectOnScreen(map->getDailyButton(), width, "daily");
    expectOnScreen(map->getStatusBar()->getLeftPanel(), width, "claws panel");
    expectOnScreen(map->getStatusBar()->getRightPanel(), width, "peas panel");
    // The meadow still spans the screen.
    EXPECT_FLOAT_EQ(map->getBackgrounds()->getPositionX(), width / 2);
    EXPECT_FLOAT_EQ(map->getBackgrounds()->getScale(), width / engine::Director::kDesignWidth);

    // The back button, where it stands now, leads to the title.
    tap(centreOf(map->getBackButton()));
    stepFrames(1);
    EXPECT_NE(childOfType<StartScene>(director->getRunningScene()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenResizeTest,
                         ::testing::Values(Resize{"ToATablet", {{960, 1280}}, 960},
                                           Resize{"ToATallPhone", {{1080, 2400}}, 720},
                                           Resize{"TallThenWide", {{1080, 2400}, {1280, 720}}, 960},
                                           Resize{"WideThenBackNarrower", {{1280, 720}, {600, 1000}}, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

using LevelResizeTest = ScreenResizeTest;

TEST_P(LevelResizeTest, ALevelKeepsItsFieldCentredItsControlsOnScreenAndItsPopupsCoveringIt) {
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    const float width = resize();

    EXPECT_NEAR(game->convertToWorldSpace(game->getLaunchPoint()).x, width / 2, 1e-3f);
    expectOnScreen(game->getPauseButton(), width, "pause");
    expectOnScreen(game->getSkillButton(), width, "skill");
    expectOnScreen(game->getPeasPanel(), width, "peas panel");
    expectOnScreen(game->getScoreNumber(), width, "score");
    for (int item = 1; item <= 4; ++item)
        expectOnScreen(game->getItemButton(item), width, "item " + std::to_string(item));

    // The pause button, where it stands now, pauses; its popup covers the whole screen.
    tap(centreOf(game->getPauseButton()));
    PauseLayer* popup = childOfType<PauseLayer>(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(game->isPaused());
    EXPECT_NEAR(popup->convertToWorldSpace({0, 0}).x, 0, 1e-3f);
    EXPECT_FLOAT_EQ(popup->getContentSize().width, width);

    // A popup that is up when the window changes again follows it too.
    director->setFrameSize({900, 1280});
    EXPECT_NEAR(popup->convertToWorldSpace({0, 0}).x, 0, 1e-3f);
    EXPECT_FLOAT_EQ(popup->getContentSize().width, 900);
}

// A bubble dropped after the window changed width starts where it was dropped and falls
// through the field into a bucket, as before: the physics world lies in the level's own space,
// which the window's change moves on the screen.
TEST_P(LevelResizeTest, ABubbleDroppedAfterTheChangeFallsFromWhereItWasIntoABucket) {
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    resize();
    BubbleClear* board = game->getBoard();
    const int scoreBefore = game->getScoreNumber()->getNumber();
    std::vector<std::pair<engine::Sprite*, engine::Vec2>> dropped;
    for (const float share : {0.15f, 0.5f, 0.85f}) {
        // The loose shot's way: a bubble made at a world point, counted as falling.
        const engine::Vec2 inLevel{game->getLeftEdge() + share * (game->getRightEdge() - game->getLeftEdge()),
                                   700};
        const engine::Vec2 world = game->convertToWorldSpace(inLevel);
        engine::Sprite* bubble = board->initBubbles(CellCode::kFirstColour, world);
        ASSERT_NE(bubble, nullptr);
        ++*board->getFallNum();
        dropped.emplace_back(bubble, world);
    }
    stepFrames(1);
    for (const auto& [bubble, world] : dropped)
        EXPECT_LT(bubble->getParent()->convertToWorldSpace(bubble->getPosition()).distance(world), 20)
            << "it starts where it was dropped";
    for (int frame = 0; frame < 600 && *board->getFallNum() > 0; ++frame)
        stepFrames(1);
    EXPECT_EQ(*board->getFallNum(), 0) << "every bubble landed in a bucket";
    EXPECT_GE(game->getScoreNumber()->getNumber(), scoreBefore + 3 * 100);
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelResizeTest,
                         ::testing::Values(Resize{"ToATablet", {{960, 1280}}, 960},
                                           Resize{"WideThenBackToAPhone", {{1280, 720}, {1080, 1920}}, 720},
                                           Resize{"ToATallPhone", {{1080, 2400}}, 720},
                                           Resize{"WideThenNarrower", {{1280, 720}, {600, 1000}}, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing

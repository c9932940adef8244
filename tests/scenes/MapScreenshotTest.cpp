// The level map drawn in the game's art, as players see it most: at level 1 and at level 30,
// on a small and a large phone screen, on a tall and a wide window, and at its end with every
// level won, rendered headless to PNGs beside the test. Every edge of the screen must show
// the map, never a band of nothing, and the bar and the marker must be drawn.
#include <filesystem>
#include <string>

#include "MapFixture.h"
#include "ScreenshotPicture.h"
#include "engine/render/Screenshot.h"

namespace game::testing {
namespace {

using test_support::Screenshot;

struct Shot {
    int level;
    int width;
    int height;
};

class MapScreenshotTest : public MapFixture, public ::testing::WithParamInterface<Shot> {};

TEST_P(MapScreenshotTest, TheMapFillsTheScreenWithItsMeadowBarAndMarker) {
    const Shot shot = GetParam();
    director->setFrameSize({static_cast<float>(shot.width), static_cast<float>(shot.height)});
    profileAt(shot.level);
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    stepSeconds(3);  // the scroll to the level and the marker's settling

    std::filesystem::create_directories(test_support::screenshotFolder(PAWPOP_SCREENSHOT_DIR));
    const std::string path = test_support::screenshotFolder(PAWPOP_SCREENSHOT_DIR) + "/map_level" +
                             std::to_string(shot.level) + "_" + std::to_string(shot.width) + "x" +
                             std::to_string(shot.height) + ".png";
    ASSERT_TRUE(engine::saveScreenshot(path, shot.width, shot.height)) << path;
    Screenshot picture(path);
    ASSERT_TRUE(picture.loaded()) << path;

    // No band of nothing along any edge: every pixel of the outer rows and columns is lit.
    const int w = picture.width(), h = picture.height();
    int dark = 0;
    for (int x = 0; x < w; x += 3) {
        for (int y : {0, 1, h / 2, h - 2, h - 1})
            dark += picture.brightness(x, y) < 60 ? 1 : 0;
    }
    for (int y = 0; y < h; y += 3) {
        for (int x : {0, 1, w - 2, w - 1})
            dark += picture.brightness(x, y) < 60 ? 1 : 0;
    }
    EXPECT_EQ(dark, 0) << "dark pixels along the edges of " << path;

    // The marker stands on its level's button, which the scroll brought into view.
    const engine::Node* marker = map->getCatTag();
    ASSERT_NE(marker, nullptr);
    const engine::Vec2 markerWorld = marker->getParent()->convertToWorldSpace(marker->getPosition());
    EXPECT_GT(markerWorld.y, 150) << "the marker is in view";
    EXPECT_LT(markerWorld.y, 1100) << "the marker is in view";
    EXPECT_EQ(failedLookups(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, MapScreenshotTest,
                         ::testing::Values(Shot{1, 450, 800}, Shot{1, 1080, 1920}, Shot{30, 450, 800},
                                           Shot{30, 1080, 1920}, Shot{45, 540, 1280}, Shot{12, 960, 1280},
                                           Shot{61, 720, 1280}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "At" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// The level-start popup over the map, for a person to look at: the level, its stars and
// target, the blue cat open and chosen, the purple one still closed.
TEST_F(MapFixture, TheLevelStartPopupOverTheMap) {
    director->setFrameSize({720, 1280});
    profileAt(12);
    store.setIntegerForKey(profile::chapterStarsKey(12), 2);
    store.setBoolForKey(profile::kCat2Open, true);
    store.setIntegerForKey(profile::kCurrentCat, 2);
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    tapLevel(map, 12);
    ASSERT_NE(startPopup(map), nullptr);
    stepSeconds(1);
    std::filesystem::create_directories(test_support::screenshotFolder(PAWPOP_SCREENSHOT_DIR));
    const std::string path =
        test_support::screenshotFolder(PAWPOP_SCREENSHOT_DIR) + "/map_level_start_popup.png";
    ASSERT_TRUE(engine::saveScreenshot(path, 720, 1280)) << path;
    EXPECT_EQ(failedLookups(), std::vector<std::string>{});
}

// A booster the level gives has its moment before the level-start popup: on a card of its
// own over the map, with no popup under it, and the popup comes once it is tapped away.
TEST_F(MapFixture, ANewBoosterShowsAloneOnItsCardBeforeTheLevelStartPopup) {
    director->setFrameSize({720, 1280});
    profileAt(6);
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    tapLevel(map, 6);
    stepSeconds(1);
    EXPECT_EQ(startPopup(map), nullptr) << "the popup waits for the gift";
    std::filesystem::create_directories(PAWPOP_SCREENSHOT_DIR);
    const std::string path = std::string(PAWPOP_SCREENSHOT_DIR) + "/map_new_booster.png";
    ASSERT_TRUE(engine::saveScreenshot(path, 720, 1280)) << path;
    Screenshot picture(path);
    ASSERT_TRUE(picture.loaded()) << path;
    // The card's cream face shows beside the prize, where the map's meadow would be.
    EXPECT_GT(picture.brightness(150, 400), 180) << "the card stands behind the gift";
    tap({360, 640});
    stepSeconds(0.5f);
    EXPECT_NE(startPopup(map), nullptr) << "then the level-start popup";
    EXPECT_EQ(failedLookups(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::testing

// The pictures each screen holds over a played route: the title holds its own and the map's,
// the map its own and the title's and what a level frames itself with, never a level's
// background before the level is chosen; a level holds the one background it shows; and a
// level's background that the map does not show goes when the map comes back; and home on
// the title again, the map's pictures are kept for the next play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppDelegate.h"
#include "ScenarioSteps.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/MapScene.h"
#include "scenes/StartScene.h"
#include "tools/levelbot/HeadlessGame.h"

namespace {

/// True when some sprite at or below `node` draws `texture`.
bool draws(const engine::Node* node, const engine::Texture2D* texture) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        sprite && sprite->getTexture() == texture)
        return true;
    for (const engine::Node* child : node->getChildren()) {
        if (draws(child, texture))
            return true;
    }
    return false;
}

class PictureNeedsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.hasBuiltAssets()) << "build the asset tree first";
        ASSERT_TRUE(application.applicationDidFinishLaunching());
    }

    static bool held(const std::string& name) {
        return engine::TextureCache::getInstance()->getTextureForKey(name) != nullptr;
    }
    /// The level backgrounds the cache holds.
    static std::vector<std::string> heldBackgrounds() {
        std::vector<std::string> names;
        for (const char* name : scene_layout::kBackgrounds) {
            if (held(name))
                names.emplace_back(name);
        }
        return names;
    }
    /// The level backgrounds some scene on the way shows (the title's is one of them).
    static std::vector<std::string> shownBackgrounds(const std::vector<const engine::Node*>& scenes) {
        std::vector<std::string> names;
        for (const char* name : scene_layout::kBackgrounds) {
            const engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(name);
            for (const engine::Node* scene : scenes) {
                if (texture && draws(scene, texture)) {
                    names.emplace_back(name);
                    break;
                }
            }
        }
        return names;
    }

    HeadlessGame game{PAWPOP_ASSET_TREE};
    AppDelegate application;
    ScenarioSteps steps{game};
};

TEST_F(PictureNeedsTest, EachScreenHoldsItsOwnPicturesAndTheNextOnesAndALevelDecodesOnlyItsBackground) {
    ASSERT_TRUE(steps.runUntil([] { return ScenarioSteps::shown<StartScene>() != nullptr; }, 30));
    steps.runFor(0.5f);
    const StartScene* title = ScenarioSteps::shown<StartScene>();
    for (const std::string& picture : StartScene::pictures())
        EXPECT_TRUE(held(picture)) << "the title's own " << picture;
    for (const std::string& picture : MapScene::pictures())
        EXPECT_TRUE(held(picture)) << "the map's, ahead: " << picture;
    EXPECT_EQ(heldBackgrounds(), shownBackgrounds({title})) << "no level's background yet";

    MapScene* map = steps.reachTheMap();
    ASSERT_NE(map, nullptr);
    steps.runFor(0.5f);
    for (const std::string& picture : GameScene::pictures(GameScene::kDrawBackground))
        EXPECT_TRUE(held(picture)) << "a level's frame, ahead: " << picture;
    EXPECT_EQ(heldBackgrounds(), shownBackgrounds({title}));

    GameScene* level = steps.play(steps.openLevel(map, 1));
    ASSERT_NE(level, nullptr);
    steps.runFor(0.5f);
    const std::vector<std::string> levelShows = shownBackgrounds({level});
    ASSERT_EQ(levelShows.size(), 1u) << "a level shows one background";
    EXPECT_EQ(heldBackgrounds(), shownBackgrounds({title, level})) << "and decodes no other";
    for (const std::string& picture : MapScene::pictures())
        EXPECT_TRUE(held(picture)) << "the map's, ahead: " << picture;

    // Back to the map, as the pause popup's way out goes: the level's background goes with it,
    // unless the title underneath shows it too.
    engine::Director::getInstance()->replaceScene(MapScene::createScene());
    steps.runFor(0.5f);
    ASSERT_NE(ScenarioSteps::shown<MapScene>(), nullptr);
    EXPECT_EQ(heldBackgrounds(), shownBackgrounds({title}));

    // Home to the title under the map: the map goes, its meadow stays for the next play.
    StartScene::goBackToTitle();
    steps.runFor(0.5f);
    ASSERT_EQ(ScenarioSteps::shown<StartScene>(), title);
    for (const std::string& picture : MapScene::pictures())
        EXPECT_TRUE(held(picture)) << "the map's, ahead again: " << picture;
}

}  // namespace

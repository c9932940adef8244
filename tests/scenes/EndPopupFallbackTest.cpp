// A level whose end popup cannot be made must not stand still with shooting off: it goes
// back to the map, and a win is recorded all the same.
#include <filesystem>

#include "GameSceneFixture.h"
#include "scenes/MapScene.h"

namespace game::testing {
namespace {

class EndPopupFallbackTest : public GameSceneFixture {
protected:
    /// The asset tree without the level-end layouts: the test's "csb" folder links every
    /// layout of the built tree but those two.
    void withoutEndLayouts() {
        namespace fs = std::filesystem;
        const fs::path csb = fs::path(engine::FileUtils::getInstance()->getAssetRoot()) / "csb";
        fs::remove(csb);
        fs::create_directories(csb);
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(PAWPOP_ASSET_TREE) / "csb")) {
            const std::string name = entry.path().filename().string();
            if (name != "successlayer.csb" && name != "failurelayer.csb")
                fs::create_symlink(entry.path(), csb / name);
        }
    }
    bool mapIsRunning() const {
        engine::Scene* running = director->getRunningScene();
        return running && childOfType<MapScene>(running) != nullptr;
    }
};

TEST_F(EndPopupFallbackTest, ALevelWhoseEndPopupCannotBeMadeGoesBackToTheMap) {
    withoutEndLayouts();
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        store.clear();
        scene = engine::Scene::create();
        director->replaceScene(scene);
        stepFrames(1);
        GameScene* game = openReadyLevel(1, 1, 1);
        ASSERT_NE(game, nullptr);
        if (won)
            game->popSuccessLayer(0);
        else
            game->popFailureLayer(0);
        stepFrames(1);
        EXPECT_TRUE(mapIsRunning());
        EXPECT_EQ(store.getIntegerForKey(profile::chapterStarsKey(2), -1), won ? 0 : -1)
            << "a win opens the next level";
        EXPECT_EQ(store.getIntegerForKey(profile::kHighPlayedChapter, 0), won ? 1 : 0);
    }
}

}  // namespace
}  // namespace game::testing

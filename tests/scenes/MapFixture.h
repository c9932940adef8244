#pragma once

#include <string>

#include "GameSceneFixture.h"
#include "layers/ChapterTargetLayer.h"
#include "layers/StatusBarLayer.h"
#include "scenes/MapScene.h"
#include "utility/Profile.h"

namespace game::testing {

/// The level map in the game's real art and layouts, on a profile the test sets up, with
/// taps on its buttons and the level-start popup it opens.
class MapFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Profile::initializeFirstRun();
    }

    /// The stars a profile made by profileAt holds for a won level: 3, 2, 1, 3, 2, 1 …
    static int starsOfWon(int level) { return 3 - (level - 1) % 3; }

    /// The profile of a player who has won every level before `level` (with starsOfWon),
    /// has `level` open and unplayed, and played it last. `level` 61 means all 60 are won.
    void profileAt(int level) {
        for (int won = 1; won < level; ++won)
            store.setIntegerForKey(profile::chapterStarsKey(won), starsOfWon(won));
        if (level > 1) {
            store.setIntegerForKey(profile::chapterStarsKey(level), profile::kChapterStarsOpen);
            store.setIntegerForKey(profile::kHighPlayedChapter, level - 1);
        }
        store.setIntegerForKey(profile::kLastPlayedChapter, level);
    }

    /// A new map as the running scene, after its first frame.
    MapScene* openMap() {
        director->replaceScene(MapScene::createScene());
        stepFrames(1);
        MapScene* map = runningMap();
        EXPECT_NE(map, nullptr);
        return map;
    }

    /// The map the running scene shows, or nullptr.
    MapScene* runningMap() const {
        engine::Scene* running = director->getRunningScene();
        return running ? childOfType<MapScene>(running) : nullptr;
    }

    /// The level-start popup over the map, or nullptr.
    static ChapterTargetLayer* startPopup(const MapScene* map) {
        return map ? childOfType<ChapterTargetLayer>(map) : nullptr;
    }

    /// Waits for the map's scroll to come to rest, then taps the button of `level`.
    void tapLevel(MapScene* map, int level) {
        stepSeconds(2.2f);
        ASSERT_NE(map->getLevelButton(level), nullptr) << level;
        tap(centreOf(map->getLevelButton(level)));
    }

    /// Taps a named node of the level-start popup once its opening has settled.
    void tapInPopup(ChapterTargetLayer* popup, const std::string& name) {
        stepSeconds(0.7f);
        engine::Node* node = popup->getLayout().find(name);
        ASSERT_NE(node, nullptr) << name;
        tap(centreOf(node));
    }
};

}  // namespace game::testing

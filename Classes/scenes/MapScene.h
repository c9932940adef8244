#pragma once

#include "bridge/QuorvelUtil.h"
#include "engine/core/Scene.h"

/// The level map, for now a stand-in: the map's meadow, its tune, and the one duty the
/// level-end and pause popups rely on: a set "pop_last_played_chapter" is taken and cleared,
/// and the last played chapter named for its level-start popup.
class MapScene : public engine::Layer, public QuorvelUtil {
public:
    /// The number of chapters on the map.
    static constexpr int kChapterCount = 60;

    /// A new scene holding a new map.
    static engine::Scene* createScene();
    /// A new map; yields nothing on failure.
    static MapScene* create();
    /// Lays out the background, plays the map tune and waits to reopen the last chapter.
    bool init() override;

    /// Opens the level-start popup of the last played chapter when the popups asked for it,
    /// and clears the request (run once, 1 s after the map opens).
    void moveCatTag(float dt);
    /// Starts the last played chapter's level in place of the map (a tap, until the real map
    /// and its level-start popup exist).
    void playLastChapter();

private:
    /// The path of level buttons from the map layout, scrolled to its first level.
    void addLevelPath();
    /// Where the map opens a chapter's level-start popup.
    void openLevelStart(int chapter);
};

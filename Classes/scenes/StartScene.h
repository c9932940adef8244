#pragma once

#include "bridge/QuorvelUtil.h"
#include "engine/core/Scene.h"

/// The title screen, for now a stand-in that the real title replaces in place: a background,
/// the title layout and one particle effect when the asset tree has them, and taps that are
/// only logged. The loading scene pushes it once everything is loaded.
class StartScene : public engine::Layer, public QuorvelUtil {
public:
    /// A new scene holding a title screen.
    static engine::Scene* createScene();
    /// A title screen; nothing when the layer cannot be set up.
    static StartScene* create();
    /// Builds the screen. False only when the layer fails.
    bool init() override;

    /// The next title made opens this level at once instead of waiting for a tap (the
    /// desktop's --level option, until the map starts levels). Used once.
    static void playLevelOnEntry(int mode, int levelInMode, int chapter);

private:
    void addBackground();
    void addTitleLayout();
    void addSparkles();
    void listenForTaps();
    /// Pushes the level asked for with playLevelOnEntry, if any.
    void openRequestedLevel();
};

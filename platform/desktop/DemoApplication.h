#pragma once

#include "engine/core/Application.h"

/// Stands in for the game's application object until it exists: shows the demo scene and
/// handles the life cycle as the game will (frames and music stop in the background).
class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

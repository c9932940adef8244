#pragma once

#include "engine/core/Application.h"

/// The game as the host sees it: starts the loading scene at launch, and stops and restarts
/// frames and music when the player leaves and comes back. Holds no data of its own.
class AppDelegate : public engine::Application {
public:
    /// Sets the frame interval and runs the loading scene; false when it cannot be made.
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop, then pauses the music, then makes the saved profile durable.
    void applicationDidEnterBackground() override;
    /// Restarts the frame loop, then resumes the music.
    void applicationWillEnterForeground() override;
};

#pragma once

namespace engine {

/// The game's entry points, called by the host (the desktop program or the phone's activity).
class Application {
public:
    virtual ~Application() = default;

    /// The host is ready: set the screen up and run the first scene. False aborts the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The app went to the background: stop frames and music, make saved data durable.
    virtual void applicationDidEnterBackground() = 0;
    /// The app came back: restart frames and music.
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine

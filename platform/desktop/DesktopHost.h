#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "DesktopInput.h"
#include "DesktopOptions.h"
#include "DesktopPeer.h"
#include "DesktopTimings.h"
#include "ProfileLock.h"
#include "RepeatableRun.h"
#include "engine/host/HostCore.h"

struct SDL_Window;

namespace engine {
class Application;
class SdlRenderBackend;
class Scene;
}  // namespace engine

/// Runs an application on the desktop: SDL, the window and its renderer (or none when
/// headless), SDL's sound device on the engine's mixer, the asset and profile folders (the
/// engine's side of them brought up by the host core), and the frame loop at 60 frames a
/// second.
class DesktopHost {
public:
    /// The longest step after a stall, in seconds: a dragged window does not make the game jump.
    static constexpr double kLongestStep = 0.1;

    explicit DesktopHost(DesktopOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Makes the run repeatable (seeded, recorded, replayed or played by the monkey); call before init.
    void setRepeatableRun(std::unique_ptr<RepeatableRun> run) { run_ = std::move(run); }
    /// Starts SDL, opens the window and sound, sets the folders; false (logged) when it cannot.
    bool init();
    /// Launches the application (its first scene); false when it refuses to start.
    bool launch(engine::Application& application);
    /// True until the window closes, the game ends or the frame count is reached.
    bool isRunning() const { return running_; }
    /// Handles pending events, steps and draws one frame, and waits for the next one.
    void frame();
    /// Writes the screenshot, saves the profile and closes everything; the exit code.
    int shutdown();
    /// Tells the host how to name the first screen after loading ("title", or nothing while
    /// loading): --timings prints when it is drawn, and counts the longest frame from then on.
    void setScreenNamer(std::function<const char*()> nameScreen) { nameScreen_ = std::move(nameScreen); }

private:
    bool openWindow();
    /// Starts the ended game again on the profile it left (a monkey or a replay asks for it).
    void relaunch();
    /// Gives the window the screen size a script (a replay, the monkey) set, once a size.
    void fitWindowToScreen();
    double nextStep();
    void waitForNextFrame();
    void noteFirstFrames();

    DesktopOptions options_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderBackend> backend_;
    engine::HostCore core_;  // a window's game has sound, a headless one none
    engine::Application* application_ = nullptr;
    std::unique_ptr<DesktopInput> input_;
    std::unique_ptr<DesktopPeer> peer_;
    std::unique_ptr<ProfileLock> profileLock_;
    std::unique_ptr<RepeatableRun> run_;
    bool running_ = false;
    int framesDone_ = 0;
    std::uint64_t lastFrameTicks_ = 0;  // when the last step's time was measured
    std::uint64_t nextFrameDue_ = 0;    // when the next frame should start
    DesktopTimings timings_;
    std::function<const char*()> nameScreen_;
    bool firstFrameDrawn_ = false;
    bool loadingOver_ = false;
    const engine::Scene* lastShownScene_ = nullptr;  // the screen the pixel counts are of
    int fittedWidth_ = 0;                            // the last screen size fitWindowToScreen gave the window
    int fittedHeight_ = 0;
};

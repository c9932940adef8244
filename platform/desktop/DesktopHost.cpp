#include "DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/assets/AssetSource.h"
#include "engine/assets/AsyncLoader.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Mixer.h"
#include "engine/backends/sdl/SdlAudioDevice.h"
#include "engine/backends/sdl/SdlPaths.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/backends/sdl/SdlRendererChoice.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/store/FileSettingsStore.h"

namespace {

// Headless frames are as large as a typical phone's; a window starts at a size that fits a
// laptop screen, in the portrait 9:16 shape.
constexpr int kHeadlessWidth = 720;
constexpr int kHeadlessHeight = 1280;
constexpr int kWindowWidth = 450;
constexpr int kWindowHeight = 800;
constexpr int kSmallestWindowHeight = 320;

/// "WHEN: N MiB of pictures held": what the texture cache holds now.
std::string heldPictures(const char* when) {
    char line[96];
    std::snprintf(line, sizeof line, "%s: %.1f MiB of pictures held", when,
                  static_cast<double>(engine::TextureCache::getInstance()->getHeldBytes()) / (1 << 20));
    return line;
}

/// Seconds between two readings of SDL's performance counter.
double secondsBetween(std::uint64_t from, std::uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

/// The default window size: 450 × 800, shrunk to fit the usable part of a smaller screen.
void defaultWindowSize(int* width, int* height) {
    *width = kWindowWidth;
    *height = kWindowHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return;
    const int fitting = usable.h * 9 / 10;  // leave room for the title bar
    if (fitting < kWindowHeight) {
        *height = std::max(kSmallestWindowHeight, fitting);
        *width = *height * 9 / 16;
    }
}

}  // namespace

DesktopHost::DesktopHost(DesktopOptions options)
    : options_(std::move(options)),
      core_(options_.headless ? engine::HostCore::Sound::Silent : engine::HostCore::Sound::Mixed),
      timings_(options_.timings, options_.pixelCounts) {}

DesktopHost::~DesktopHost() {
    if (sdlStarted_)
        shutdown();
}

bool DesktopHost::init() {
    const Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options_.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) {
        engine::log("pawpop: cannot start SDL (%s)%s", SDL_GetError(),
                    options_.headless ? "" : "; without a display, run with --headless");
        return false;
    }
    sdlStarted_ = true;
    timings_.mark("SDL started");

    engine::HostSetup setup;
    setup.assets = options_.assets.empty() ? engine::openAssetFolder(sdl_paths::defaultAssetRoot())
                                           : engine::openAssetSource(options_.assets);
    if (!setup.assets) {
        SDL_Quit();
        sdlStarted_ = false;
        return false;  // the source said why
    }
    setup.writableFolder = options_.profileDir.empty() ? sdl_paths::defaultProfileDir() : options_.profileDir;
    setup.claimFolder = [this](const std::string& folder) {
        std::string lockProblem;
        profileLock_ = ProfileLock::acquire(folder, &lockProblem);
        if (!profileLock_) {
            engine::log("pawpop: %s", lockProblem.c_str());
            return false;
        }
        engine::log("pawpop: progress is saved in %s", folder.c_str());
        return true;
    };
    if (!options_.headless)
        setup.openSoundDevice = [](engine::Mixer& mixer) {
            return std::make_unique<engine::SdlAudioDevice>(mixer);
        };
    peer_ = std::make_unique<DesktopPeer>(options_.declinePurchases);
    setup.peer = peer_.get();
    setup.seedFromTime = !run_;
    if (options_.headless)
        setup.frameSize = {static_cast<float>(options_.windowWidth.value_or(kHeadlessWidth)),
                           static_cast<float>(options_.windowHeight.value_or(kHeadlessHeight))};
    if (!core_.start(std::move(setup))) {
        peer_.reset();
        SDL_Quit();
        sdlStarted_ = false;
        return false;
    }
    if (run_) {
        run_->install();
        run_->startProfile(*core_.getProfileFile());
    }
    if (options_.headless)
        return true;
    timings_.mark("sound started (the device opens meanwhile)");
    return openWindow();
}

bool DesktopHost::openWindow() {
    int width = 0;
    int height = 0;
    defaultWindowSize(&width, &height);
    width = options_.windowWidth.value_or(width);
    height = options_.windowHeight.value_or(height);
    // The drawing surface the game asks for: 8 bits a channel with alpha, depth and stencil.
    for (auto [attribute, bits] : {std::pair{SDL_GL_RED_SIZE, 8},
                                   {SDL_GL_GREEN_SIZE, 8},
                                   {SDL_GL_BLUE_SIZE, 8},
                                   {SDL_GL_ALPHA_SIZE, 8},
                                   {SDL_GL_DEPTH_SIZE, 24},
                                   {SDL_GL_STENCIL_SIZE, 8}}) {
        SDL_GL_SetAttribute(attribute, bits);
    }
    const engine::RendererChoice renderer = engine::chooseRenderer(options_.renderer);
    window_ = SDL_CreateWindow(
        "Pawpop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | engine::prepareWindowFor(renderer.kind));
    if (!window_) {
        engine::log("pawpop: cannot open a %d x %d window (%s); try --headless", width, height,
                    SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kSmallestWindowHeight * 9 / 16, kSmallestWindowHeight);
    backend_ = engine::SdlRenderBackend::createForWindow(window_, renderer.kind);
    if (!backend_)
        return false;

    // Touches arrive in window points; the renderer draws in pixels (more on a high-DPI screen).
    SDL_GetWindowSize(window_, &width, &height);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    director->setRenderBackend(backend_.get());
    backend_->setCountChangedPixels(options_.pixelCounts);
    engine::log("pawpop: %d x %d window, %s renderer (%s)", width, height,
                backend_->getRendererName().c_str(), renderer.reason.c_str());
    timings_.mark("window made");
    return true;
}

bool DesktopHost::launch(engine::Application& application) {
    application_ = &application;
    input_ = std::make_unique<DesktopInput>(*engine::Director::getInstance(), application);
    input_->setRightButtonTouches(!options_.edit.empty());
    if (run_) {
        const engine::Size screen = engine::Director::getInstance()->getFrameSize();
        run_->attach(*input_, static_cast<int>(screen.width), static_cast<int>(screen.height));
    }
    if (!application.applicationDidFinishLaunching()) {
        engine::log("pawpop: the game did not start");
        return false;
    }
    running_ = true;
    lastFrameTicks_ = SDL_GetPerformanceCounter();
    nextFrameDue_ = lastFrameTicks_;
    timings_.mark("game launched");
    return true;
}

double DesktopHost::nextStep() {
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    // Counted and recorded frames are exact, so such a run gives the same result every time.
    if (options_.frames || !options_.record.empty())
        return interval;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double elapsed = secondsBetween(lastFrameTicks_, now);
    lastFrameTicks_ = now;
    return std::min(elapsed, kLongestStep);
}

void DesktopHost::waitForNextFrame() {
    // Counted headless runs go as fast as they can; every window keeps 60 frames a second.
    if (options_.headless && options_.frames)
        return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto interval =
        static_cast<std::uint64_t>(engine::Director::getInstance()->getAnimationInterval() * frequency);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // Frames are due on a steady beat; one that ran late starts the beat again from now.
    nextFrameDue_ = now > nextFrameDue_ + interval ? now + interval : nextFrameDue_ + interval;
    if (nextFrameDue_ > now)
        SDL_Delay(static_cast<Uint32>(static_cast<double>(nextFrameDue_ - now) * 1000 / frequency));
}

void DesktopHost::noteFirstFrames() {
    if (!firstFrameDrawn_) {
        firstFrameDrawn_ = true;
        timings_.mark("first frame drawn");
    }
    const char* screen = !loadingOver_ && nameScreen_ ? nameScreen_() : nullptr;
    if (screen) {
        loadingOver_ = true;
        timings_.mark(std::string(screen) + " drawn");
        timings_.loadingDone();
    }
}

void DesktopHost::frame() {
    const std::uint64_t started = SDL_GetPerformanceCounter();
    engine::Director* director = engine::Director::getInstance();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Pixels the window lost (uncovered, or the renderer's own reset) are drawn again whole.
        const bool exposed = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
        if (backend_ &&
            (exposed || event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET))
            backend_->invalidate();
        input_->handle(event);
    }
    if (run_) {
        run_->beforeStep(*input_);
        if (run_->isScripted())
            fitWindowToScreen();
    }
    if (director->hasEnded() && !input_->isQuitRequested() && run_ && run_->relaunchesTheEndedGame())
        relaunch();
    if (input_->isQuitRequested() || director->hasEnded()) {
        running_ = false;
        return;
    }
    if (!director->isAnimating()) {
        // In the background: sleep until something happens, then restart the clock. A script
        // brings the game back by itself.
        if (!run_ || !run_->isScripted())
            SDL_WaitEventTimeout(nullptr, 100);
        lastFrameTicks_ = SDL_GetPerformanceCounter();
        nextFrameDue_ = lastFrameTicks_;
        return;
    }
    // Counted frames are repeatable: each one first lets the background loads asked for
    // before it finish, so their completions arrive on this frame however fast the machine is.
    // That wait is the loader's work, not the frame's: the frame's work is timed from its end.
    std::uint64_t workStarted = started;
    if (options_.frames || !options_.record.empty()) {
        engine::AsyncLoader::getInstance()->waitUntilIdle();
        workStarted = SDL_GetPerformanceCounter();
        timings_.loadWaited(secondsBetween(started, workStarted));
    }
    const double step = nextStep();
    director->step(static_cast<float>(step));
    if (run_ && !run_->afterStep(step))
        running_ = false;
    noteFirstFrames();
    timings_.frameDone(secondsBetween(workStarted, SDL_GetPerformanceCounter()));
    if (const engine::Scene* shown = director->getRunningScene(); shown != lastShownScene_) {
        // The pixel counts are of the screen shown last: a new screen starts them again.
        lastShownScene_ = shown;
        timings_.restartPixelCounts();
        timings_.mark(heldPictures("a new screen shows"));
    }
    if (backend_ && options_.pixelCounts)
        timings_.framePixels(backend_->getLastRedrawnPixels(), backend_->getLastChangedPixels());
    if (options_.frames && ++framesDone_ >= *options_.frames)
        running_ = false;
    if (running_)
        waitForNextFrame();
}

void DesktopHost::fitWindowToScreen() {
    if (!window_)
        return;
    const engine::Size screen = engine::Director::getInstance()->getFrameSize();
    const int width = static_cast<int>(screen.width), height = static_cast<int>(screen.height);
    if (width == fittedWidth_ && height == fittedHeight_)
        return;
    fittedWidth_ = width;
    fittedHeight_ = height;
    // A script's screen sizes are the window's: the replay shows what was played, at its size.
    SDL_SetWindowSize(window_, width, height);
    int shownWidth = 0, shownHeight = 0;
    SDL_GetWindowSize(window_, &shownWidth, &shownHeight);
    if (shownWidth != width || shownHeight != height)
        engine::log("pawpop: the window cannot be %d x %d here; it shows %d x %d", width, height, shownWidth,
                    shownHeight);
}

void DesktopHost::relaunch() {
    // As a player starts the game again after leaving it: every scene goes, and the profile is
    // read afresh from the disk.
    core_.restartGame();
    input_ = std::make_unique<DesktopInput>(*engine::Director::getInstance(), *application_);
    input_->setRightButtonTouches(!options_.edit.empty());
    run_->relaunched(*core_.getProfileFile(), *input_);
    if (!application_->applicationDidFinishLaunching())
        engine::log("pawpop: the game did not start again");
}

int DesktopHost::shutdown() {
    if (!sdlStarted_)
        return 0;
    int exitCode = 0;
    timings_.report();
    timings_.mark(heldPictures("at the end"));
    engine::Director* director = engine::Director::getInstance();
    if (!options_.screenshot.empty()) {
        int width = static_cast<int>(director->getFrameSize().width);
        int height = static_cast<int>(director->getFrameSize().height);
        if (window_)
            SDL_GetWindowSizeInPixels(window_, &width, &height);
        if (engine::saveScreenshot(options_.screenshot, width, height)) {
            engine::log("pawpop: wrote %s (%d x %d)", options_.screenshot.c_str(), width, height);
        } else {
            exitCode = 1;
        }
    }
    if (run_)
        exitCode = std::max(exitCode, run_->finish());
    core_.stop();
    // A repeatable run's clock and seed stay until the scenes have gone: what they save on
    // their way out is the same in every run.
    if (run_)
        run_->uninstall();
    profileLock_.reset();
    input_.reset();
    peer_.reset();
    backend_.reset();
    if (window_)
        SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_Quit();
    sdlStarted_ = false;
    return exitCode;
}

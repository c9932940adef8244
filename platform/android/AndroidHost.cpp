#include "AndroidHost.h"

#include <EGL/egl.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "bridge/FaceBookUtil.h"
#include "engine/assets/AsyncLoader.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/backends/gles/GlesRenderBackend.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screenshot.h"
#include "engine/store/FileSettingsStore.h"
#include "engine/store/SettingsStore.h"

namespace {

/// Marks the game busy for the length of one of its own calls.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy), was_(std::exchange(busy, true)) {}
    ~BusyScope() { busy_ = was_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
    bool was_;
};

bool usableSize(int width, int height) {
    return width > 0 && height > 0;
}

bool contextIsCurrent() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

}  // namespace

AndroidHost::AndroidHost(engine::BridgePeer& peer, engine::Application& application)
    : peer_(peer), application_(application) {}

AndroidHost::~AndroidHost() {
    if (started_)
        stop();
}

bool AndroidHost::start(const Setup& setup) {
    if (started_) {
        engine::log("AndroidHost: start while the game runs; ignored");
        return false;
    }
    if (setup.dataFolder.empty() || !usableSize(setup.width, setup.height)) {
        engine::log("AndroidHost: start needs a data folder and a surface size (got \"%s\", %d x %d)",
                    setup.dataFolder.c_str(), setup.width, setup.height);
        return false;
    }
    std::shared_ptr<engine::AssetSource> assets =
        setup.assetPath.empty() ? nullptr : engine::openAssetSource(setup.assetPath, setup.assetPrefix);
    if (!assets) {
        engine::log("AndroidHost: no assets can be read from \"%s\"; the game does not start",
                    setup.assetPath.c_str());
        return false;
    }
    gameThread_ = std::this_thread::get_id();
    BusyScope busy(busy_);
    // Anything queued for a game that has gone must not reach this one.
    engine::MainThreadQueue::getInstance()->clear();

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetSource(std::move(assets));
    files->setWritablePath(setup.dataFolder);
    store_ = engine::FileSettingsStore::open(files->getWritablePath() + engine::FileSettingsStore::kFileName);
    engine::SettingsStore::install(store_.get());
    audio_.resumeOutput();  // a game stopped while away starts with its sound on
    engine::AudioPlayer::install(&audio_);
    engine::registerPictureDecoders();
    engine::MessageBridge::get().setPeer(&peer_);
    engine::Random::seed(static_cast<std::uint32_t>(std::time(nullptr)));

    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->startAnimation();
    director->setFrameSize({static_cast<float>(setup.width), static_cast<float>(setup.height)});
    director->setRenderBackend(&renderer_);
    attachRenderer(setup.width, setup.height);
    inBackground_ = false;
    fingersDown_.clear();
    FaceBookUtil::getInstance()->restart();  // the process may outlive an earlier start
    if (!application_.applicationDidFinishLaunching()) {
        engine::log("AndroidHost: the game did not start");
        shutdown();
        return false;
    }
    started_ = true;
    engine::log("AndroidHost: started on a %d x %d surface", setup.width, setup.height);
    return true;
}

void AndroidHost::stop() {
    if (!started_)
        return;
    if (!onGameThreadNow()) {
        engine::log("AndroidHost: stop must come from the game's thread, outside its own calls; ignored");
        return;
    }
    BusyScope busy(busy_);
    shutdown();
    engine::log("AndroidHost: stopped");
}

void AndroidHost::shutdown() {
    started_ = false;
    // No load may finish after this: its completion would reach a game that is gone.
    engine::AsyncLoader::getInstance()->shutdown();
    engine::MainThreadQueue::getInstance()->clear();
    engine::Director* director = engine::Director::getInstance();
    director->setRenderBackend(nullptr);
    releaseRenderer();
    gles_.reset();
    director->reset();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::SettingsStore::get().flush();
    engine::SettingsStore::install(nullptr);
    store_.reset();
    engine::AudioPlayer::install(nullptr);
    audio_.stopAllEffects();
    audio_.stopBackgroundMusic();
    engine::FileUtils::getInstance()->setAssetSource(nullptr);  // lets go of the package
    engine::MessageBridge::get().setPeer(nullptr);
    fingersDown_.clear();
}

bool AndroidHost::onGameThreadNow() const {
    return std::this_thread::get_id() == gameThread_.load() && !busy_;
}

void AndroidHost::onGameThread(const char* what, std::function<void()> call) {
    if (!started_) {
        engine::log("AndroidHost: %s while the game is not running; ignored", what);
        return;
    }
    if (!onGameThreadNow()) {
        engine::MainThreadQueue::getInstance()->post(std::move(call));
        return;
    }
    BusyScope busy(busy_);
    call();
}

void AndroidHost::setSurfaceSize(int width, int height) {
    if (!usableSize(width, height)) {
        engine::log("AndroidHost: a %d x %d surface is not usable; the size stays", width, height);
        return;
    }
    onGameThread("a surface change", [this, width, height] {
        engine::Director::getInstance()->setFrameSize(
            {static_cast<float>(width), static_cast<float>(height)});
        if (gles_)
            gles_->setSurfaceSize(width, height);
        else
            attachRenderer(width, height);
    });
}

void AndroidHost::surfaceCreated() {
    onGameThread("a new surface", [this] {
        if (gles_) {
            gles_->contextLost();
            engine::log("AndroidHost: a new surface; the pictures go up again in its context");
        }
    });
}

void AndroidHost::attachRenderer(int width, int height) {
    if (gles_ || !contextIsCurrent())
        return;
    gles_ = engine::GlesRenderBackend::create(width, height);
    if (gles_)
        engine::Director::getInstance()->setRenderBackend(gles_.get());
    else
        engine::log("AndroidHost: OpenGL ES does not draw here; drawing nothing");
}

void AndroidHost::releaseRenderer() {
    if (!gles_)
        return;
    if (contextIsCurrent())
        gles_->releaseContext();
    else
        gles_->contextLost();
}

bool AndroidHost::step(double seconds) {
    if (!started_)
        return false;
    if (!onGameThreadNow()) {
        engine::log(
            "AndroidHost: a frame asked for from another thread or inside the game's own call; skipped");
        return true;
    }
    BusyScope busy(busy_);
    engine::Director* director = engine::Director::getInstance();
    if (director->hasEnded())
        return false;
    if (!director->isAnimating()) {
        engine::MainThreadQueue::getInstance()->runPending();  // a resume may be waiting
        return true;
    }
    const double dt = std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLongestStep) : 0.0;
    director->step(static_cast<float>(dt));
    return !director->hasEnded();
}

void AndroidHost::touchDown(int id, float x, float y) {
    touch(TouchPhase::Down, id, x, y);
}
void AndroidHost::touchMove(int id, float x, float y) {
    touch(TouchPhase::Move, id, x, y);
}
void AndroidHost::touchUp(int id, float x, float y) {
    touch(TouchPhase::Up, id, x, y);
}
void AndroidHost::touchCancel(int id, float x, float y) {
    touch(TouchPhase::Cancel, id, x, y);
}

void AndroidHost::touch(TouchPhase phase, int id, float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        engine::log("AndroidHost: a touch at a point that is not a number; ignored");
        return;
    }
    onGameThread("a touch", [this, phase, id, x, y] {
        dispatchTouch(phase, id, engine::Director::getInstance()->convertToGL({x, y}));
    });
}

void AndroidHost::dispatchTouch(TouchPhase phase, int id, engine::Vec2 world) {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    const bool down = fingersDown_.contains(id);
    // A phone may repeat or lose an event; each finger goes down once and ends once.
    switch (phase) {
        case TouchPhase::Down:
            if (down || inBackground_)
                return;
            fingersDown_[id] = world;
            events->dispatchTouchBegan(id, world);
            return;
        case TouchPhase::Move:
            if (!down)
                return;
            fingersDown_[id] = world;
            events->dispatchTouchMoved(id, world);
            return;
        case TouchPhase::Up:
        case TouchPhase::Cancel:
            if (!down)
                return;
            fingersDown_.erase(id);
            if (phase == TouchPhase::Up)
                events->dispatchTouchEnded(id, world);
            else
                events->dispatchTouchCancelled(id, world);
            return;
    }
}

void AndroidHost::cancelAllTouches() {
    const auto fingers = std::exchange(fingersDown_, {});
    for (const auto& [id, where] : fingers)
        engine::Director::getInstance()->getEventDispatcher()->dispatchTouchCancelled(id, where);
}

void AndroidHost::backKey() {
    onGameThread("the back key", [] {
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        events->dispatchKey(engine::KeyCode::Back, true);
        events->dispatchKey(engine::KeyCode::Back, false);
    });
}

void AndroidHost::pause() {
    onGameThread("a pause", [this] {
        if (inBackground_)
            return;
        inBackground_ = true;
        cancelAllTouches();
        releaseRenderer();  // a phone destroys the context in the background
        application_.applicationDidEnterBackground();
        audio_.pauseOutput();
    });
}

void AndroidHost::resume() {
    onGameThread("a resume", [this] {
        if (!inBackground_)
            return;
        inBackground_ = false;
        audio_.resumeOutput();
        application_.applicationWillEnterForeground();
    });
}

void AndroidHost::message(std::string jsonText) {
    if (!started_) {
        engine::log("AndroidHost: a message while the game is not running; dropped");
        return;
    }
    // Always the next frame: never inside the request it answers, never on the caller's thread.
    engine::MainThreadQueue::getInstance()->post(
        [text = std::move(jsonText)] { engine::MessageBridge::get().deliver(text); });
}

bool AndroidHost::saveScreenshot(const std::string& path) const {
    if (!started_ || std::this_thread::get_id() != gameThread_.load()) {
        engine::log(
            "AndroidHost: a screenshot asked for off the game's thread or with no game running; none taken");
        return false;
    }
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    if (readGlesScreen(&rgba, &width, &height))
        return engine::writePng(path, {width, height, rgba});
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    return engine::saveScreenshot(path, static_cast<int>(frame.width), static_cast<int>(frame.height));
}

bool AndroidHost::readGlesScreen(std::vector<std::uint8_t>* rgba, int* width, int* height) const {
    if (!gles_ || !started_ || std::this_thread::get_id() != gameThread_.load())
        return false;
    engine::RenderQueue queue;
    engine::Director::getInstance()->renderScene(queue);
    gles_->render(queue);
    *rgba = gles_->readPixels();
    *width = gles_->getSurfaceWidth();
    *height = gles_->getSurfaceHeight();
    return true;
}

/*
 * Runs the game on an Android device, from its start through frames, touches, the back key,
 * background and foreground, messages and screenshots to its end. The life state, the owning
 * thread and the test of whether that thread still lives are shared under lifeMutex_; start claims
 * the game there before launch brings the engine up. Surface, input and pause calls go through
 * onGameThread, which runs them at once when the owner is idle and otherwise queues them in
 * waiting_. Messages join the same queue, and step drains it before the director advances. A stop,
 * a takeover and a launch the application refuses all end in shutdown.
 */
#include "AndroidHost.h"

#include <EGL/egl.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "bridge/FaceBookUtil.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/backends/gles/GlesRenderBackend.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Application.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screenshot.h"
#include "layers/FirstTimeHints.h"

namespace {

/// Marks the game busy for the length of one of its own calls. The outermost one ends as a
/// frame does, letting go of what the call made and nothing holds: the pool of those is the
/// calling thread's, and a thread that ends (the game then goes to another) would leave it.
class BusyScope {
public:
    // Remembers the flag's earlier value, so scopes can nest: an outer scope saves false and an
    // inner one saves true, and the inner one's end puts true back and leaves the pool alone.
    explicit BusyScope(bool& busy) : busy_(busy), was_(std::exchange(busy, true)) {}
    ~BusyScope() {
        busy_ = was_;
        if (!was_)
            engine::AutoreleasePool::getInstance().clear();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
    bool was_;
};

bool usableSize(int width, int height) {
    return width > 0 && height > 0;
}

// EGL keeps a current context per thread, so the answer holds for the calling thread alone.
bool contextIsCurrent() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

/// Whether the calling thread still runs, asked from any thread: a token of the thread's own
/// that goes when the thread ends.
std::function<bool()> watchThisThread() {
    // A token rather than a thread id, because an id may be given out again once its thread has
    // ended. The returned function holds it weakly, so watching does not keep the token alive.
    thread_local const auto token = std::make_shared<int>(0);
    return [life = std::weak_ptr<const int>(token)] { return !life.expired(); };
}

}  // namespace

AndroidHost::AndroidHost(engine::BridgePeer& peer, engine::Application& application)
    : peer_(peer), application_(application) {}

AndroidHost::~AndroidHost() {
    if (isStarted())
        stop();
}

// False while a start or stop is still under way as well, so calls that arrive then are treated as
// if no game ran.
bool AndroidHost::isStarted() const {
    std::lock_guard lock(lifeMutex_);
    return life_ == Life::Running;
}

// The caller holds lifeMutex_, which guards ownerAlive_. With no test set, the owner counts as
// still there.
bool AndroidHost::ownerGoneLocked() const {
    return ownerAlive_ && !ownerAlive_();
}

bool AndroidHost::start(const Setup& setup, Link link) {
    if (setup.dataFolder.empty() || !usableSize(setup.width, setup.height)) {
        engine::log("AndroidHost: start needs a data folder and a surface size (got \"%s\", %d x %d)",
                    setup.dataFolder.c_str(), setup.width, setup.height);
        return false;
    }
    // The package is opened before the game is claimed, so a failure here returns with the life
    // state, and a game that may be running, untouched. An empty path ends in the same refusal.
    std::shared_ptr<engine::AssetSource> assets =
        setup.assetPath.empty() ? nullptr : engine::openAssetSource(setup.assetPath, setup.assetPrefix);
    if (!assets) {
        engine::log("AndroidHost: no assets can be read from \"%s\"; the game does not start",
                    setup.assetPath.c_str());
        return false;
    }
    bool takesOver = false;
    {
        // The claim comes first and whole: of two starts at once, or a stop during a start,
        // exactly one gets the game.
        std::lock_guard lock(lifeMutex_);
        // Two states let a start through: Stopped, and Running with an owner thread that has
        // ended. A start or stop in progress refuses it.
        if (life_ != Life::Stopped) {
            if (life_ != Life::Running || !ownerGoneLocked()) {
                engine::log("AndroidHost: start while the game runs; ignored");
                return false;
            }
            takesOver = true;
        }
        // Either state makes isStarted false, which keeps other threads' calls out until launch
        // sets Running. The owner changes under the same lock, so state and owner are seen
        // together.
        life_ = takesOver ? Life::Stopping : Life::Starting;
        owner_ = std::this_thread::get_id();
        ownerAlive_ = link.threadAlive ? std::move(link.threadAlive) : watchThisThread();
    }
    if (takesOver) {
        engine::log("AndroidHost: the thread the game belonged to has ended; this start takes it over");
        // The scope closes before launch opens its own, so what the old game's end leaves in this
        // thread's pool is let go before the new game is built.
        BusyScope busy(busy_);
        if (gles_)
            gles_->contextLost();  // the old thread's context went with it
        shutdown();
    }
    return launch(setup, std::move(assets), link);
}

// Runs with the game already claimed by start and without lifeMutex_ held. Each way out settles
// the claim: fail puts the state back to Stopped, success sets Running.
bool AndroidHost::launch(const Setup& setup, std::shared_ptr<engine::AssetSource> assets, Link& link) {
    BusyScope busy(busy_);
    const auto fail = [this](const char* why) {
        engine::log("AndroidHost: %s", why);
        std::lock_guard lock(lifeMutex_);
        life_ = Life::Stopped;
        return false;
    };
    if (link.connect && !link.connect())
        return fail("the platform's side did not connect; the game does not start");
    // Kept only once connect has succeeded, so a connection that was refused is not disconnected.
    disconnect_ = std::move(link.disconnect);
    engine::HostSetup run;
    run.assets = std::move(assets);
    run.writableFolder = setup.dataFolder;
    run.peer = &peer_;
    run.frameSize = {static_cast<float>(setup.width), static_cast<float>(setup.height)};
    run.renderer = &renderer_;
    if (!core_.start(std::move(run))) {
        // The exchange empties disconnect_ before calling it, so a later shutdown cannot run it a
        // second time.
        if (disconnect_)
            std::exchange(disconnect_, {})();
        return fail("the engine did not come up; the game does not start");
    }
    // Without a current context this attaches nothing and the game still starts; a later
    // setSurfaceSize tries again.
    attachRenderer(setup.width, setup.height);
    inBackground_ = false;
    fingersDown_.clear();
    FaceBookUtil::getInstance()->restart();  // the process may outlive an earlier start
    first_time_hints::setShown(true);
    // The engine is fully up by now, so a refusal needs the whole shutdown, not just the
    // disconnect used above.
    if (!application_.applicationDidFinishLaunching()) {
        shutdown();
        return fail("the game did not start");
    }
    {
        std::lock_guard lock(lifeMutex_);
        life_ = Life::Running;
    }
    engine::log("AndroidHost: started on a %d x %d surface", setup.width, setup.height);
    return true;
}

// Returns true when this call ended the game. The owner may stop it while not busy; another thread
// may do so only once the owner has ended. For example, a stop made from inside a touch handler
// finds busy_ set and is refused, since it would destroy the game beneath its own call.
bool AndroidHost::stop() {
    {
        std::lock_guard lock(lifeMutex_);
        if (life_ == Life::Stopped)
            return false;
        const bool owned = owner_ == std::this_thread::get_id();
        // busy_ is read only when the caller is the owner: it has no lock of its own and belongs
        // to the game's thread.
        if (life_ != Life::Running || (owned && busy_) || (!owned && !ownerGoneLocked())) {
            engine::log("AndroidHost: stop must come from the game's thread, outside its own calls; ignored");
            return false;
        }
        if (!owned)
            engine::log("AndroidHost: the thread the game belonged to has ended; this stop ends the game");
        life_ = Life::Stopping;
        owner_ = std::this_thread::get_id();
    }
    {
        // This block ends before Stopped is set, so the pool is emptied before another thread can
        // claim the game.
        BusyScope busy(busy_);
        shutdown();
    }
    std::lock_guard lock(lifeMutex_);
    life_ = Life::Stopped;
    engine::log("AndroidHost: stopped");
    return true;
}

void AndroidHost::shutdown() {
    // The renderer's GPU objects go while their context may still be current; then the core
    // ends the game and lets go of the package.
    engine::Director::getInstance()->setRenderBackend(nullptr);
    releaseRenderer();
    // The director was given a plain pointer to this object, so it had to be cleared above before
    // the object goes.
    gles_.reset();
    core_.stop();
    if (disconnect_)
        std::exchange(disconnect_, {})();
    {
        // The calls were for the game that has gone; the messages wait for the next one (a
        // purchase answered while the app was away is credited when it comes back).
        std::lock_guard lock(waitingMutex_);
        std::erase_if(waiting_, [](const Waiting& w) { return static_cast<bool>(w.call); });
    }
    fingersDown_.clear();
}

bool AndroidHost::onGameThreadNow() const {
    std::lock_guard lock(lifeMutex_);
    // The owner test comes first so that other threads do not read busy_, which the game's thread
    // changes without a lock.
    return owner_ == std::this_thread::get_id() && !busy_;
}

// Runs the call now or leaves it for the next step, so what it captures must stay valid until
// then; the callers here capture plain values and the host itself. A call that runs at once can go
// ahead of others still queued.
void AndroidHost::onGameThread(const char* what, std::function<void()> call) {
    if (!isStarted()) {
        engine::log("AndroidHost: %s while the game is not running; ignored", what);
        return;
    }
    if (!onGameThreadNow()) {
        std::lock_guard lock(waitingMutex_);
        // An entry holds either a call or a message. The message part stays empty here, and
        // runWaiting tells the two apart by whether a call is set.
        waiting_.push_back({std::move(call), {}});
        return;
    }
    // No lock is held from here on, because the call may come back into the host, where isStarted
    // takes lifeMutex_. Such a nested call finds busy_ set and is queued.
    BusyScope busy(busy_);
    call();
}

void AndroidHost::runWaiting() {
    std::deque<Waiting> due;
    {
        std::lock_guard lock(waitingMutex_);
        // Taking the whole queue at once lets the entries run unlocked and in order of arrival.
        // Whatever they add goes into the emptied queue and waits for the next step, so a reply
        // that prompts another cannot hold this frame forever.
        due.swap(waiting_);
    }
    for (Waiting& waiting : due) {
        if (waiting.call)
            waiting.call();
        else
            engine::MessageBridge::get().deliver(waiting.message);
    }
}

void AndroidHost::setSurfaceSize(int width, int height) {
    if (!usableSize(width, height)) {
        engine::log("AndroidHost: a %d x %d surface is not usable; the size stays", width, height);
        return;
    }
    onGameThread("a surface change", [this, width, height] {
        engine::Director::getInstance()->setFrameSize(
            {static_cast<float>(width), static_cast<float>(height)});
        // A game started without a context has no renderer yet, so the first size change that
        // comes with one creates it.
        if (gles_)
            gles_->setSurfaceSize(width, height);
        else
            attachRenderer(width, height);
    });
}

void AndroidHost::surfaceCreated() {
    onGameThread("a new surface", [this] {
        if (gles_) {
            // The old context's objects cannot be freed from the new one, so they are given up as
            // lost rather than released.
            gles_->contextLost();
            engine::log("AndroidHost: a new surface; the pictures go up again in its context");
        }
    });
}

void AndroidHost::attachRenderer(int width, int height) {
    // Does nothing when a renderer exists, so repeated calls are harmless. After a failed create
    // gles_ stays null, and the next size change tries again.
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
    // Freeing GPU objects takes GL calls, which need a current context; without one the renderer
    // is told they are lost. The renderer object itself stays, so a pause keeps it for the resume.
    if (contextIsCurrent())
        gles_->releaseContext();
    else
        gles_->contextLost();
}

// False tells the caller that the game is over or not running. A skipped frame returns true, so a
// frame loop that stops on false carries on.
bool AndroidHost::step(double seconds) {
    if (!isStarted())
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
    runWaiting();
    // Asked again because a queued call, such as the back key, may just have ended the game.
    if (director->hasEnded())
        return false;
    if (!director->isAnimating()) {
        engine::MainThreadQueue::getInstance()->runPending();  // a load may finish meanwhile
        return true;
    }
    // The finite test comes before the clamp, which would hand a NaN straight through. So NaN and
    // infinity give 0, -0.5 gives 0, and a long gap is cut to kLongestStep.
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
    // The point is converted inside the call, so the director is used on the game's thread and
    // with any surface change queued earlier already applied.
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
            // A finger that lands in the background is not recorded, so its later moves and its
            // end are dropped too.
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
    // The map is emptied first, so an Up that arrives after the cancel finds no finger and is
    // dropped. Each finger is cancelled at its last known point.
    const auto fingers = std::exchange(fingersDown_, {});
    for (const auto& [id, where] : fingers)
        engine::Director::getInstance()->getEventDispatcher()->dispatchTouchCancelled(id, where);
}

void AndroidHost::backKey() {
    onGameThread("the back key", [] {
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        // Press and release are sent together within one call, so the key is not left held down
        // between frames.
        events->dispatchKey(engine::KeyCode::Back, true);
        events->dispatchKey(engine::KeyCode::Back, false);
    });
}

void AndroidHost::pause() {
    onGameThread("a pause", [this] {
        if (inBackground_)
            return;
        inBackground_ = true;
        // Touches end before the application hears of the background, so no drag is still open
        // when it reacts. The flag set above makes a repeated pause do nothing.
        cancelAllTouches();
        releaseRenderer();  // a phone destroys the context in the background
        application_.applicationDidEnterBackground();
        core_.getMixer()->pauseOutput();
    });
}

void AndroidHost::resume() {
    onGameThread("a resume", [this] {
        if (!inBackground_)
            return;
        inBackground_ = false;
        // The reverse of pause: sound output is back before the application is told it is in the
        // foreground.
        core_.getMixer()->resumeOutput();
        application_.applicationWillEnterForeground();
    });
}

void AndroidHost::message(std::string jsonText) {
    // Always a later frame: never inside the request it answers, never on the caller's thread.
    // Kept whatever the life cycle does, so no answer (a purchase's) is lost to it.
    bool droppedOldest = false;
    {
        std::lock_guard lock(waitingMutex_);
        waiting_.push_back({{}, std::move(jsonText)});
        const auto messages =
            std::count_if(waiting_.begin(), waiting_.end(), [](const Waiting& w) { return !w.call; });
        // Calls in the queue do not count towards the limit and are not dropped for it. Each
        // message added removes at most one, which is enough to hold the limit because both happen
        // under one lock.
        if (static_cast<std::size_t>(messages) > kMostWaitingMessages) {
            waiting_.erase(
                std::find_if(waiting_.begin(), waiting_.end(), [](const Waiting& w) { return !w.call; }));
            droppedOldest = true;
        }
    }
    if (droppedOldest)
        engine::log("AndroidHost: more than %zu messages wait for a game to run; the oldest is dropped",
                    kMostWaitingMessages);
}

// Unlike onGameThreadNow this ignores busy_, so the game can ask for a screenshot from inside its
// own calls.
bool AndroidHost::ownsRunningGame() const {
    std::lock_guard lock(lifeMutex_);
    return life_ == Life::Running && owner_ == std::this_thread::get_id();
}

bool AndroidHost::saveScreenshot(const std::string& path) const {
    if (!ownsRunningGame()) {
        engine::log(
            "AndroidHost: a screenshot asked for off the game's thread or with no game running; none taken");
        return false;
    }
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    // When there is no GLES renderer to read, the picture comes from the engine's own screenshot
    // at the director's frame size.
    if (readGlesScreen(&rgba, &width, &height))
        return engine::writePng(path, {width, height, rgba});
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    return engine::saveScreenshot(path, static_cast<int>(frame.width), static_cast<int>(frame.height));
}

bool AndroidHost::readGlesScreen(std::vector<std::uint8_t>* rgba, int* width, int* height) const {
    if (!gles_ || !ownsRunningGame())
        return false;
    // Draws the scene afresh before reading, so the pixels do not depend on what the last frame
    // left in the buffer. On a false return above, the outputs are left as they were.
    engine::RenderQueue queue;
    engine::Director::getInstance()->renderScene(queue);
    gles_->render(queue);
    *rgba = gles_->readPixels();
    *width = gles_->getSurfaceWidth();
    *height = gles_->getSurfaceHeight();
    return true;
}

/*
 * Keeps a stack of scenes and drives the game frame by frame. Push, replace and pop edit only the
 * stack; switchSceneIfNeeded later brings runningScene_ into line with its top, during step or,
 * for the first scene, at once. Visible size, scale, margins and texture halvings are all worked
 * out from frameSize_ through fitFor, with no cached copy to go stale. Each step runs logic, then
 * the switch, then drawing, then the release of objects, and that order decides what a frame shows
 * and when memory goes.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <chrono>

#include "engine/actions/ActionManager.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Assert.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

// Around the visible area: the side art dimmed to two thirds, or this plain colour without it.
constexpr Color4B kSideArtTint{170, 170, 190, 255};
constexpr Color4B kSideColour{28, 22, 48, 255};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      renderQueue_(std::make_unique<RenderQueue>()) {}

void Director::setFrameSize(Size pixels) {
    // An unusable size leaves the last good one in place, so the scale that other methods divide
    // by never becomes zero.
    if (pixels.width <= 0 || pixels.height <= 0)
        return;
    const Size before = getVisibleSize();
    frameSize_ = pixels;
    // Set before the early return because the scale can change while the visible size does not:
    // 720 × 1280 and 1440 × 2560 both show 720 × 1280 units, at scales 1 and 2.
    TextureCache::getInstance()->setHalvings(halvingsFor(fitFor(pixels).scale));
    const Size visible = getVisibleSize();
    if (visible == before)
        return;
    // The loop walks a copy, which holds each scene and stays valid even if a handler changes the
    // stack.
    std::vector<RefPtr<Scene>> scenes = sceneStack_;
    const auto isRunning = [this](const RefPtr<Scene>& scene) { return scene.get() == runningScene_.get(); };
    if (runningScene_ && std::none_of(scenes.begin(), scenes.end(), isRunning))
        scenes.push_back(runningScene_);  // replaced, and shown until the next step
    for (const RefPtr<Scene>& scene : scenes)
        scene->onVisibleSizeChanged(visible);
}

ScreenFit Director::fitFor(Size pixels) {
    ScreenFit fit;
    if (pixels.width <= 0 || pixels.height <= 0)
        return fit;
    const float heightScale = pixels.height / kDesignHeight;
    // Example: 1080 × 2400 pixels give a height scale of 1.875 and a width of 576, raised to 720.
    // The smaller scale is then 1080 / 720 = 1.5, so the area is 1920 pixels high with 240 above
    // and below.
    const float width = std::clamp(pixels.width / heightScale, kNarrowestVisibleWidth, kWidestVisibleWidth);
    fit.visible = {width, kDesignHeight};
    fit.scale = std::min(heightScale, pixels.width / width);
    fit.offset = {(pixels.width - width * fit.scale) / 2, (pixels.height - kDesignHeight * fit.scale) / 2};
    return fit;
}

Size Director::getVisibleSize() const {
    return fitFor(frameSize_).visible;
}

Vec2 Director::convertToGL(Vec2 windowPixel) const {
    const ScreenFit fit = fitFor(frameSize_);
    // The margin comes off before scaling, and y is flipped last: on a 1080 × 2400 screen, pixel
    // (540, 240) becomes (360, 1280), the top edge.
    return {(windowPixel.x - fit.offset.x) / fit.scale,
            kDesignHeight - (windowPixel.y - fit.offset.y) / fit.scale};
}

Vec2 Director::convertToUI(Vec2 worldPoint) const {
    const float scale = getScale();
    return {worldPoint.x * scale, frameSize_.height - worldPoint.y * scale};
}

void Director::runWithScene(Scene* scene) {
    PAWPOP_ASSERT(sceneStack_.empty(), "runWithScene while a scene runs (replaceScene changes it)");
    if (!scene || !sceneStack_.empty())
        return;
    pushScene(scene);
    // The first scene starts at once, before any frame: its actions and schedules count the
    // first frame whole (a pause it waits at launch ends when it should, not a frame later).
    switchSceneIfNeeded();
}

void Director::pushScene(Scene* scene) {
    if (!scene)
        return;
    ended_ = false;
    sceneStack_.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene)
        return;
    if (sceneStack_.empty()) {
        pushScene(scene);
        return;
    }
    // Only the top slot changes; runningScene_ still holds the old scene, so it outlives the
    // callback that asked for the change.
    sceneStack_.back() = scene;
}

void Director::popScene() {
    if (sceneStack_.empty())
        return;
    sceneStack_.pop_back();
    if (sceneStack_.empty())
        ended_ = true;
}

void Director::switchSceneIfNeeded() {
    Scene* next = sceneStack_.empty() ? nullptr : sceneStack_.back().get();
    if (runningScene_.get() == next)
        return;
    if (runningScene_) {
        RefPtr<Scene> leaving = runningScene_;
        leaving->onExit();
        // A scene covered by a push is still stacked, so it only exits and can enter again after a
        // pop; cleanup is for one that has left the stack.
        const bool stillStacked = std::any_of(sceneStack_.begin(), sceneStack_.end(),
                                              [&](const auto& s) { return s.get() == leaving.get(); });
        if (!stillStacked)
            leaving->cleanup();
    }
    runningScene_ = next;
    if (runningScene_)
        runningScene_->onEnter();
    sceneSwitched_ = true;
}

void Director::step(float dt) {
    auto start = std::chrono::steady_clock::now();
    // Zeroed before any logic runs, so that addPhysicsTime calls add up for this frame alone.
    pendingPhysics_ = 0;
    // Loads that finished on the loader thread arrive as if just before this frame.
    MainThreadQueue::getInstance()->runPending();
    // From here on, what the frame's actions schedule starts counting with the next frame.
    scheduler_->beginFrame();
    actionManager_->update(dt);
    scheduler_->update(dt);
    // Switching after the updates lets a change they asked for show in this same frame's drawing.
    switchSceneIfNeeded();
    totalTime_ += dt;
    profile_.logic = secondsSince(start);
    profile_.physics = pendingPhysics_;

    auto drawStart = std::chrono::steady_clock::now();
    if (backend_) {
        renderScene(*renderQueue_);
        backend_->render(*renderQueue_);
        profile_.batches = renderQueue_->getBatches().size();
    }
    profile_.draw = secondsSince(drawStart);

    // Released before the texture sweep below, so pictures held only by these objects already
    // count as unused.
    AutoreleasePool::getInstance().clear();
    if (sceneSwitched_) {
        // The screen that left is gone by now: what only it showed goes with it.
        sceneSwitched_ = false;
        TextureCache::getInstance()->removeUnusedTextures();
    }
}

int Director::halvingsFor(float scale) {
    int halvings = 0;
    // Each pass tests one more halving: at scale 0.5 a texel halved once covers 1 pixel and
    // passes, twice covers 2 and fails, so the result is 1. Without the check for a positive
    // scale, zero would pass forever.
    while (scale > 0 && scale * static_cast<float>(2 << halvings) <= kLargestHalvedTexel)
        ++halvings;
    return halvings;
}

void Director::renderScene(RenderQueue& queue) const {
    queue.clear();
    const ScreenFit fit = fitFor(frameSize_);
    queue.setUnitsPerPixel(1 / fit.scale);
    // The whole screen in design units, the visible area inside it.
    const Rect screen{-fit.offset.x / fit.scale, -fit.offset.y / fit.scale, frameSize_.width / fit.scale,
                      frameSize_.height / fit.scale};
    queue.setView(screen);
    // Offsets under half a pixel, such as rounding leftovers, count as no margin. The same flag
    // guards pushClip and popClip, which must stay paired.
    const bool margins = fit.offset.x >= 0.5f || fit.offset.y >= 0.5f;
    if (margins) {
        drawSideArt(queue, screen);
        queue.pushClip({0, 0, fit.visible.width, fit.visible.height});
    }
    if (runningScene_)
        runningScene_->visit(queue, AffineTransform::identity(), 255, Color3B::white());
    if (margins)
        queue.popClip();
}

void Director::drawSideArt(RenderQueue& queue, const Rect& screen) const {
    queue.beginNode(0);
    if (!sideArtPicture_ && !sideArt_.empty())
        sideArtPicture_ = TextureCache::getInstance()->addImage(sideArt_);
    const Texture2D* art = sideArtPicture_.get();
    if (!art) {
        queue.addQuad(AffineTransform::identity(), screen, nullptr, {}, kSideColour, BlendMode::Normal,
                      false);
        return;
    }
    // The picture covers the screen, centred, its shape kept, dimmed so the column stands out.
    const Size size = art->getContentSize();
    // The larger ratio leaves no gap, and the excess hangs over the other sides: a 1000 × 1000
    // picture on a 720 × 1600 screen is drawn at 1600 × 1600, 440 units past each side.
    const float cover = std::max(screen.size.width / size.width, screen.size.height / size.height);
    const Size drawn = size * cover;
    const Rect area{screen.getMidX() - drawn.width / 2, screen.getMidY() - drawn.height / 2, drawn.width,
                    drawn.height};
    queue.addQuad(AffineTransform::identity(), area, art, {0, 0, 1, 1}, kSideArtTint, BlendMode::Normal,
                  false);
}

void Director::setSideArt(const std::string& pictureName) {
    sideArt_ = pictureName;
    // drawSideArt loads only when no picture is held, so dropping the old one is what makes the
    // new name take effect.
    sideArtPicture_ = nullptr;
}

void Director::reset() {
    // Cleared first, so no waiting completion runs after its scene has gone. The frame size, the
    // backend and the side art's name survive a reset.
    MainThreadQueue::getInstance()->clear();
    eventDispatcher_->removeAllEventListeners();
    sceneStack_.clear();
    switchSceneIfNeeded();
    AutoreleasePool::getInstance().clear();
    ended_ = false;
    animating_ = true;
    totalTime_ = 0;
    profile_ = {};
    sideArtPicture_ = nullptr;
}

}  // namespace engine

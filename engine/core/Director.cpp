#include "engine/core/Director.h"

#include <algorithm>
#include <chrono>

#include "engine/actions/ActionManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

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
    if (pixels.width > 0 && pixels.height > 0)
        frameSize_ = pixels;
}

Size Director::getVisibleSize() const {
    return {frameSize_.width / getScale(), kDesignHeight};
}

Vec2 Director::convertToGL(Vec2 windowPixel) const {
    const float scale = getScale();
    return {windowPixel.x / scale, (frameSize_.height - windowPixel.y) / scale};
}

Vec2 Director::convertToUI(Vec2 worldPoint) const {
    const float scale = getScale();
    return {worldPoint.x * scale, frameSize_.height - worldPoint.y * scale};
}

void Director::runWithScene(Scene* scene) {
    if (!scene || !sceneStack_.empty())
        return;
    pushScene(scene);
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
        const bool stillStacked = std::any_of(sceneStack_.begin(), sceneStack_.end(),
                                              [&](const auto& s) { return s.get() == leaving.get(); });
        if (!stillStacked)
            leaving->cleanup();
    }
    runningScene_ = next;
    if (runningScene_)
        runningScene_->onEnter();
}

void Director::step(float dt) {
    auto start = std::chrono::steady_clock::now();
    pendingPhysics_ = 0;
    // Loads that finished on the loader thread arrive as if just before this frame.
    MainThreadQueue::getInstance()->runPending();
    // From here on, what the frame's actions schedule starts counting with the next frame.
    scheduler_->beginFrame();
    actionManager_->update(dt);
    scheduler_->update(dt);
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

    AutoreleasePool::getInstance().clear();
}

void Director::renderScene(RenderQueue& queue) const {
    queue.clear();
    if (runningScene_)
        runningScene_->visit(queue, AffineTransform::identity(), 255, Color3B::white());
}

void Director::reset() {
    MainThreadQueue::getInstance()->clear();
    eventDispatcher_->removeAllEventListeners();
    sceneStack_.clear();
    switchSceneIfNeeded();
    AutoreleasePool::getInstance().clear();
    ended_ = false;
    animating_ = true;
    totalTime_ = 0;
    profile_ = {};
}

}  // namespace engine

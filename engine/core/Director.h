#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class RenderBackend;
class RenderQueue;
class Scene;
class Scheduler;
class Texture2D;

/// What the last frame spent, in seconds.
struct FrameProfile {
    double logic = 0;    ///< actions, schedules and updates, physics included
    double physics = 0;  ///< the part of logic the game reported as physics
    double draw = 0;     ///< walking the scene and handing it to the backend
    std::size_t batches = 0;
};

/// Where the visible area lies in a picture: its size in design units, the pixels per unit,
/// and the pixels from the picture's left and top edges to the area's.
struct ScreenFit {
    Size visible;
    float scale = 1;
    Vec2 offset;
};

/// Runs the game: the scene stack, the frame step, the screen's size and the services
/// every node uses (scheduler, actions, input). One per process.
///
/// The design size is 800 × 1280 with a fixed height: scale = screen height / 1280, the
/// visible height is 1280 and the visible width is screen width / scale, kept between the
/// play field's 720 units (a 9:16 phone) and a tablet's 960. A screen wider than that shows
/// the visible area as a portrait column in its middle with the side art around it; a
/// taller one shows it across its whole width, with the side art above and below.
class Director {
public:
    static constexpr float kDesignWidth = 800;
    static constexpr float kDesignHeight = 1280;
    /// The widest visible area: a 3:4 tablet's.
    static constexpr float kWidestVisibleWidth = 960;
    /// The narrowest visible area: the 720 units of the play field, a 9:16 phone's. A taller
    /// phone shows it across its width, centred in height, so no wall or button is cut off.
    static constexpr float kNarrowestVisibleWidth = 720;

    /// The fit of the visible area into a picture of `pixels`.
    static ScreenFit fitFor(Size pixels);
    /// A picture is held halved while a halved texel still covers at most this many pixels:
    /// a small screen draws a texel at well under a pixel, and holds a quarter of the memory.
    static constexpr float kLargestHalvedTexel = 1.25f;
    /// How many times the pictures are halved at `scale` pixels per design unit (0 at 1:1).
    static int halvingsFor(float scale);

    /// The one director.
    static Director* getInstance();

    // ---- screen ----------------------------------------------------------------------

    /// Sets the drawing surface's size in pixels (the host calls it on start and resize). When
    /// that changes the visible area's size, every scene on the stack lays itself out again
    /// (Node::onVisibleSizeChanged), the ones waiting underneath too. Pictures decoded from
    /// then on are held at the screen's resolution (halvingsFor); those held keep theirs.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    /// Pixels per design unit.
    float getScale() const { return fitFor(frameSize_).scale; }
    /// The visible area in design units: 1280 high, as wide as the screen's aspect gives.
    Size getVisibleSize() const;
    /// The lower-left corner of the visible area (always the origin with the fixed height).
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    /// The same as the visible size.
    Size getWinSize() const { return getVisibleSize(); }
    /// Converts a window pixel (y down) into world coordinates (design units, y up).
    Vec2 convertToGL(Vec2 windowPixel) const;
    /// Converts a world point into a window pixel (y down): the inverse of convertToGL.
    Vec2 convertToUI(Vec2 worldPoint) const;

    // ---- scenes ----------------------------------------------------------------------

    /// Starts the first scene at once (it enters before the first frame).
    void runWithScene(Scene* scene);
    /// Puts a scene over the running one, which waits underneath.
    void pushScene(Scene* scene);
    /// Swaps the running scene for another; the old one is cleaned up.
    void replaceScene(Scene* scene);
    /// Goes back to the scene underneath; popping the last one ends the game.
    void popScene();
    /// The scene being shown (it changes at the next step after a push, replace or pop).
    Scene* getRunningScene() const { return runningScene_.get(); }
    /// Number of scenes on the stack.
    std::size_t getSceneCount() const { return sceneStack_.size(); }
    /// The scene that waits right under the top of the stack (a pop shows it); nullptr if none.
    Scene* getPreviousScene() const {
        return sceneStack_.size() < 2 ? nullptr : sceneStack_[sceneStack_.size() - 2].get();
    }
    /// True once the last scene was popped or end() was called; the host quits.
    bool hasEnded() const { return ended_; }
    /// Ends the game: the host quits after this frame (the scenes go with reset or exit).
    void end() { ended_ = true; }

    // ---- frames ----------------------------------------------------------------------

    /// Runs one frame: the completions of background loads, actions, updates and callbacks
    /// by `dt`, then the scene switch, drawing (when a backend is set), the release of
    /// unattached objects and, after a switch, of the pictures no screen holds.
    void step(float dt);
    /// The frame interval the host aims for (1/60 s).
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    /// Stops frame delivery (going to the background): the host stops calling step.
    void stopAnimation() { animating_ = false; }
    /// Restarts frame delivery.
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// What the last frame spent.
    const FrameProfile& getFrameProfile() const { return profile_; }
    /// The game reports time spent in its physics step during this frame.
    void addPhysicsTime(double seconds) { pendingPhysics_ += seconds; }
    /// Total time stepped since the start, in seconds.
    double getTotalTime() const { return totalTime_; }

    /// Sets the backend that draws frames; nullptr draws nothing.
    void setRenderBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend* getRenderBackend() const { return backend_; }
    /// Walks the running scene into a render queue (what step draws): the side art first
    /// where the screen is wider or narrower than the visible area, then the scene cut to it.
    /// The queue is told the screen's pixel size, so what moved by less than a pixel since its
    /// last frame is drawn where it was, and the screen's rectangle, so what lies wholly off
    /// the screen is left out.
    void renderScene(RenderQueue& queue) const;
    /// The picture that fills the screen around the visible area (loaded when first needed;
    /// empty: plain dark colour).
    void setSideArt(const std::string& pictureName);

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    /// Ends every scene and forgets all state (tests call it between cases).
    void reset();

private:
    Director();
    void switchSceneIfNeeded();
    void drawSideArt(RenderQueue& queue, const Rect& screen) const;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<RenderQueue> renderQueue_;
    RenderBackend* backend_ = nullptr;

    std::vector<RefPtr<Scene>> sceneStack_;
    RefPtr<Scene> runningScene_;
    bool ended_ = false;
    bool sceneSwitched_ = false;  // the pictures only the leaving screen showed go after the step

    Size frameSize_{720, 1280};
    std::string sideArt_;
    mutable RefPtr<Texture2D> sideArtPicture_;  // held: the cache releases what no one holds
    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    FrameProfile profile_;
    double pendingPhysics_ = 0;
    double totalTime_ = 0;
};

}  // namespace engine

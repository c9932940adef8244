#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutData.h"

namespace engine {

/// A layout's timeline: keyed properties of its named nodes over frames, with named frame
/// ranges. Run it on the layout's root node (`root->runAction(timeline)`), then play.
/// It stays on the node for as long as the node lives, idle between plays. Its nodes show
/// whole frames of the layout's own frame rate, as an animator's timeline does: a layout
/// made at 30 frames a second changes its nodes on every other frame of a 60 Hz game.
class ActionTimeline : public Action {
public:
    /// A timeline of parsed layout data (CSLoader::createTimeline makes them from files).
    static ActionTimeline* create(std::shared_ptr<const LayoutData> data);

    /// Plays the named animation once or looping (logged and ignored when unknown).
    void play(const std::string& animationName, bool loop);
    /// Plays the frames `start` … `end` once or looping.
    void gotoFrameAndPlay(int start, int end, bool loop);
    /// Plays from `start` to the timeline's last frame.
    void gotoFrameAndPlay(int start, bool loop);
    /// Shows one frame and stops there.
    void gotoFrameAndPause(int frame);
    /// Stops where it is.
    void pause() { playing_ = false; }
    /// True while frames advance.
    bool isPlaying() const { return playing_; }
    /// The frame shown now.
    float getCurrentFrame() const { return static_cast<float>(frame_); }
    /// The last frame any track or animation uses.
    int getDuration() const { return lastFrame_; }
    /// True when the layout has an animation of this name.
    bool IsAnimationInfoExists(const std::string& animationName) const;
    /// Called each time play reaches the end of its range (every loop, when looping).
    void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
    /// Stops calling the last-frame callback.
    void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    /// Never done: the timeline waits on its node for the next play.
    bool isDone() const override { return false; }

private:
    struct BoundTrack {
        const TimelineTrackData* track;
        RefPtr<Node> node;
        std::string shownFrame;  // the frame a Frame track last set
    };

    ActionTimeline() = default;
    void showFrame(double frame);

    std::shared_ptr<const LayoutData> data_;
    std::vector<BoundTrack> bound_;
    int lastFrame_ = 0;
    double frame_ = 0;
    int start_ = 0;
    int end_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    std::function<void()> lastFrameCallback_;
};

}  // namespace engine

/*
 * Plays a parsed layout's keyed properties on the nodes of a running layout. create shares the
 * data and works out its last frame, then startWithTarget ties each track that has keys to the
 * node it names. The gotoFrame methods set the range and position and show that frame at once,
 * while step moves the position on by elapsed time. Both end in showFrame, which writes one whole
 * frame to the bound tracks. Tracks are bound only when the action starts on a target, so a play
 * before that sets the position but changes no node.
 */
#include "engine/ui/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Sprite.h"

namespace engine {
namespace {

// A step that lands within this much of a whole frame has reached it (float steps of a frame
// add up to a hair under the whole).
constexpr double kFrameSlack = 1e-6;

/// The whole frame a timeline shows at `frame`: the last one reached.
double wholeFrame(double frame) {
    // A position of 2.9999999 shows frame 3, while 2.99 still shows frame 2.
    return std::floor(frame + kFrameSlack);
}

/// The value of a number track at a frame: held before the first and after the last key.
float numberAt(const TimelineTrackData& track, double frame) {
    const auto& keys = track.keys;
    // Finds the first key beyond the frame, so when several keys share a frame the last of them
    // counts once it is reached. This binary search needs the keys sorted by frame.
    auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                  [](double f, const TimelineKeyData& key) { return f < key.frame; });
    if (after == keys.begin())
        return keys.front().value;
    const TimelineKeyData& before = *(after - 1);
    if (after == keys.end())
        return before.value;
    // The divisor cannot be zero, because before.frame <= frame < after->frame. Keys at frames 10
    // and 20 give t = 0.5 at frame 15, and the earlier key's tween shapes the way to the later
    // one.
    const float t = static_cast<float>((frame - before.frame) / (after->frame - before.frame));
    return before.value + (after->value - before.value) * applyTween(before.tween, t);
}

/// The key a switch track (visible, frame) shows at a frame: the last one reached.
const TimelineKeyData& switchAt(const TimelineTrackData& track, double frame) {
    const auto& keys = track.keys;
    auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                  [](double f, const TimelineKeyData& key) { return f < key.frame; });
    // Ahead of the first key its value already holds. The track must have at least one key, which
    // startWithTarget sees to.
    return after == keys.begin() ? keys.front() : *(after - 1);
}

void apply(const TimelineTrackData& track, Node* node, double frame, std::string& shownFrame) {
    switch (track.property) {
        case TimelineProperty::X:
            node->setPositionX(numberAt(track, frame));
            break;
        case TimelineProperty::Y:
            node->setPositionY(numberAt(track, frame));
            break;
        case TimelineProperty::Scale:
            node->setScale(numberAt(track, frame));
            break;
        case TimelineProperty::ScaleX:
            node->setScaleX(numberAt(track, frame));
            break;
        case TimelineProperty::ScaleY:
            node->setScaleY(numberAt(track, frame));
            break;
        case TimelineProperty::Rotation:
            node->setRotation(numberAt(track, frame));
            break;
        case TimelineProperty::Opacity:
            // Rounded and clamped before the narrowing cast, as a key may hold any number: 300
            // would otherwise wrap round to 44.
            node->setOpacity(
                static_cast<std::uint8_t>(std::clamp(std::lround(numberAt(track, frame)), 0L, 255L)));
            break;
        case TimelineProperty::Visible:
            node->setVisible(switchAt(track, frame).flag);
            break;
        case TimelineProperty::Frame:
            // A Frame track bound to a node that is no Sprite does nothing.
            if (auto* sprite = dynamic_cast<Sprite*>(node)) {
                // Only look the frame up when it changes; an unknown one logs once per switch.
                const std::string& name = switchAt(track, frame).text;
                if (name != shownFrame) {
                    shownFrame = name;
                    sprite->setSpriteFrame(name);
                }
            }
            break;
    }
}

}  // namespace

ActionTimeline* ActionTimeline::create(std::shared_ptr<const LayoutData> data) {
    if (!data)
        return nullptr;
    auto* timeline = new ActionTimeline();
    timeline->data_ = std::move(data);
    // back() is the latest key because LayoutData::parse leaves each track's keys sorted.
    for (const auto& track : timeline->data_->tracks) {
        if (!track.keys.empty())
            timeline->lastFrame_ = std::max(timeline->lastFrame_, track.keys.back().frame);
    }
    // An animation may run on past the last key, and its end then sets the duration.
    for (const auto& animation : timeline->data_->animations) {
        timeline->lastFrame_ = std::max(timeline->lastFrame_, animation.end);
    }
    timeline->autorelease();
    return timeline;
}

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Starting again binds afresh and forgets each shownFrame, so Frame tracks set their sprite
    // frame anew.
    bound_.clear();
    for (const auto& track : data_->tracks) {
        if (track.keys.empty())
            continue;
        // The target is tried first, since a track may name the root itself. A name that matches
        // no node drops the track without a log line. The stored track pointer stays valid because
        // data_ keeps the layout alive.
        Node* node = target->getName() == track.node ? target : target->findDescendantByName(track.node);
        if (node)
            bound_.push_back({&track, node, {}});
    }
}

bool ActionTimeline::IsAnimationInfoExists(const std::string& animationName) const {
    return std::any_of(data_->animations.begin(), data_->animations.end(),
                       [&](const auto& animation) { return animation.name == animationName; });
}

void ActionTimeline::play(const std::string& animationName, bool loop) {
    for (const auto& animation : data_->animations) {
        if (animation.name == animationName) {
            // With duplicate names the first animation wins. An unknown name leaves the current
            // play running.
            gotoFrameAndPlay(animation.start, animation.end, loop);
            return;
        }
    }
    log("ActionTimeline: no animation named %s", animationName.c_str());
}

void ActionTimeline::gotoFrameAndPlay(int start, int end, bool loop) {
    start_ = std::clamp(start, 0, LayoutData::kMaxFrame);
    // Clamped against the start already limited above, so the range is never reversed: 50 to 20
    // becomes 50 to 50, a single frame.
    end_ = std::clamp(end, start_, LayoutData::kMaxFrame);
    loop_ = loop;
    playing_ = true;
    frame_ = start_;
    showFrame(frame_);
}

void ActionTimeline::gotoFrameAndPlay(int start, bool loop) {
    gotoFrameAndPlay(start, lastFrame_, loop);
}

void ActionTimeline::gotoFrameAndPause(int frame) {
    playing_ = false;
    frame_ = std::clamp(frame, 0, LayoutData::kMaxFrame);
    showFrame(frame_);
}

void ActionTimeline::showFrame(double frame) {
    // Only the shown frame is rounded down. frame_ keeps its fraction, so short steps still add
    // up.
    for (BoundTrack& bound : bound_)
        apply(*bound.track, bound.node.get(), wholeFrame(frame), bound.shownFrame);
}

double ActionTimeline::step(double dt) {
    if (!playing_ || dt <= 0)
        return 0;
    RefPtr<ActionTimeline> keepAlive(this);  // the callback may stop the action
    const double length = end_ - start_;
    // At 30 frames a second, a step of 1/60 s moves the position half a frame.
    double frame = frame_ + dt * data_->frameRate;
    if (frame < end_) {
        frame_ = frame;
        showFrame(frame_);
        return 0;
    }
    // A range of one frame ends here even when looping, because fmod by a length of 0 would give
    // no number.
    if (!loop_ || length <= 0) {
        frame_ = end_;
        playing_ = false;
    } else {
        // Carries the overshoot into the next round: in the range 10 to 20, reaching 23.5 goes on
        // from 13.5, and landing on 20 shows 10. A step longer than several rounds still calls the
        // callback once.
        frame_ = start_ + std::fmod(frame - start_, length);
    }
    showFrame(loop_ && length > 0 ? frame_ : end_);
    // Called last, when position and playing_ are settled, so a play started by the callback is
    // not overwritten here.
    if (lastFrameCallback_) {
        auto callback = lastFrameCallback_;  // the callback may replace itself
        callback();
    }
    return 0;
}

}  // namespace engine

/*
 * Turns elapsed time into bone poses and callbacks. Starting a movement resets the playhead and
 * poses its first frame at once; later updates move the playhead, pose the bones at the new
 * position and only then send the events passed and the loop or completion notice. Callbacks run
 * in the middle of an update and may start or stop a movement, so generation_ and playing_ tell
 * the interrupted step to give up. The posing and sending helpers use movement_ without testing
 * it, so a movement must have been started first.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Frame positions are sums of float steps; an event this close to the position counts as
// reached, so an event at frame 12 fires on the 12th step of 1/60 s at 60 frames a second.
constexpr double kFrameEpsilon = 1e-4;

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Rotation is mixed as a plain number, so going from 350 to 10 turns back through 180 rather than
// taking the short way.
BonePose blend(const BonePose& a, const BonePose& b, float t) {
    return {lerp(a.x, b.x, t),           lerp(a.y, b.y, t),           lerp(a.rotation, b.rotation, t),
            lerp(a.scaleX, b.scaleX, t), lerp(a.scaleY, b.scaleY, t), lerp(a.opacity, b.opacity, t)};
}

/// The pose of a track at a frame position, and the frame it shows (empty: the rest frame).
BonePose poseAt(const BoneTrack& track, double frame, const BonePose& rest, std::string* display) {
    if (track.keys.empty())
        return rest;
    const BoneKey* before = nullptr;
    // Relies on keys sorted by frame: the scan ends at the first later key, leaving the last one
    // reached in `before` and the latest non-empty display name in `display`.
    for (const BoneKey& key : track.keys) {
        if (key.frame > frame)
            break;
        before = &key;
        if (!key.display.empty())
            *display = key.display;
    }
    // Ahead of the first key its pose already holds, but its display does not apply yet.
    if (!before)
        return track.keys.front().pose;
    const BoneKey* after = before + 1;
    if (after == track.keys.data() + track.keys.size())
        return before->pose;
    const double span = after->frame - before->frame;
    // With keys at frames 10 and 20, position 15 gives t = 0.5. The earlier key's tween shapes the
    // whole stretch up to the next key.
    const float t = span > 0 ? static_cast<float>((frame - before->frame) / span) : 1.0f;
    return blend(before->pose, after->pose, applyTween(before->tween, t));
}

}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature* armature, std::shared_ptr<const ArmatureData> data)
    : armature_(armature), data_(std::move(data)) {}

int ArmatureAnimation::getMovementCount() const {
    return static_cast<int>(data_->movements.size());
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string none;
    return movement_ ? movement_->name : none;
}

void ArmatureAnimation::playWithIndex(int index) {
    if (index < 0 || index >= getMovementCount()) {
        log("Armature %s: no movement with index %d", data_->name.c_str(), index);
        return;
    }
    startMovement(&data_->movements[static_cast<std::size_t>(index)]);
}

void ArmatureAnimation::play(const std::string& name) {
    for (const MovementData& movement : data_->movements) {
        if (movement.name == name) {
            startMovement(&movement);
            return;
        }
    }
    log("Armature %s: no movement named %s", data_->name.c_str(), name.c_str());
}

void ArmatureAnimation::startMovement(const MovementData* movement) {
    // Points into data_, whose shared ownership keeps the movement alive while it is selected.
    movement_ = movement;
    frame_ = 0;
    playing_ = true;
    startSent_ = false;
    atSegmentStart_ = true;
    // Changes even when the same movement is restarted, so a step that was under way can tell that
    // its positions are out of date.
    ++generation_;
    poseBones(0);
}

void ArmatureAnimation::poseBones(double frame) {
    // Marks the bones that have a track; the others return to rest below, so no pose lingers from
    // the previous movement.
    std::vector<bool> posed(data_->bones.size(), false);
    for (const BoneTrack& track : movement_->tracks) {
        const BoneData& bone = data_->bones[static_cast<std::size_t>(track.bone)];
        std::string display;
        const BonePose pose = poseAt(track, frame, bone.rest, &display);
        Bone* node = armature_->getBoneAt(track.bone);
        node->applyPose(pose);
        node->setDisplayFrame(display.empty() ? bone.frame : display);
        posed[static_cast<std::size_t>(track.bone)] = true;
    }
    for (std::size_t i = 0; i < posed.size(); ++i) {
        if (posed[i])
            continue;
        Bone* node = armature_->getBoneAt(static_cast<int>(i));
        node->applyPose(data_->bones[i].rest);
        node->setDisplayFrame(data_->bones[i].frame);
    }
}

bool ArmatureAnimation::sendEvents(double from, double to, bool includeFrom, unsigned generation) {
    for (const FrameEventData& event : movement_->events) {
        const bool afterFrom =
            includeFrom ? event.frame >= from - kFrameEpsilon : event.frame > from + kFrameEpsilon;
        const bool reached = afterFrom && event.frame <= to + kFrameEpsilon;
        if (!reached || !frameEventCallback_)
            continue;
        // Copies: the callback may replace the callbacks or the movement.
        const std::string name = event.name;
        FrameEventCallback callback = frameEventCallback_;
        callback(name);
        if (generation != generation_ || !playing_)
            return false;
    }
    return true;
}

bool ArmatureAnimation::notify(MovementEventType type, unsigned generation) {
    if (movementCallback_) {
        MovementEventCallback callback = movementCallback_;
        callback(type, movement_->name);
    }
    // Reports only a change of movement. A callback that merely stops playback still yields true,
    // so callers that go on must test playing_ too.
    return generation == generation_;
}

void ArmatureAnimation::update(float dt) {
    if (!playing_ || !movement_ || dt < 0)
        return;
    const unsigned generation = generation_;
    const double duration = movement_->duration;
    if (!startSent_) {
        startSent_ = true;
        if (!notify(MovementEventType::Start, generation) || !playing_)
            return;
    }
    double from = frame_;
    // Positions count frames, not seconds: 0.5 s at 24 frames a second advances 12.
    double to = frame_ + static_cast<double>(dt) * data_->frameRate;
    // The first step of a movement also sends the events at its first frame.
    bool includeFrom = atSegmentStart_;
    atSegmentStart_ = false;

    if (!movement_->loop) {
        const bool finished = to >= duration;
        frame_ = finished ? duration : to;
        // Posed before the events go out, so callbacks see the bones where this step leaves them.
        poseBones(frame_);
        if (!sendEvents(from, frame_, finished || includeFrom, generation) || !finished)
            return;
        // Cleared before the notice, so a callback that starts another movement is not undone
        // afterwards.
        playing_ = false;
        notify(MovementEventType::Complete, generation);
        return;
    }

    // A frame longer than many loops (a stall) skips the whole loops it spans.
    if (to - from > 2 * duration)
        to = from + duration + std::fmod(to - from, duration);
    frame_ = to >= duration - kFrameEpsilon ? std::max(0.0, std::fmod(to, duration)) : to;
    if (frame_ > duration - kFrameEpsilon)
        frame_ = 0;
    poseBones(frame_);
    // Splits the step at each wrap. With a duration of 30, going from 28 to 33 sends the events up
    // to 30, reports the loop, then leaves 0 to 3 for the call after the loop.
    while (to >= duration) {
        if (!sendEvents(from, duration, includeFrom, generation))
            return;
        if (!notify(MovementEventType::LoopComplete, generation) || !playing_)
            return;
        from = 0;
        to -= duration;
        includeFrom = true;  // each loop sends its frame-0 events again
    }
    sendEvents(from, to, includeFrom, generation);
}

}  // namespace engine

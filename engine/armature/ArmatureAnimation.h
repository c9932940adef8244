#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/armature/ArmatureData.h"

namespace engine {

class Armature;

/// What a movement reports as it plays.
enum class MovementEventType {
    Start,         ///< the movement began (on its first frame step)
    Complete,      ///< a movement that does not loop reached its end and holds it
    LoopComplete,  ///< a looping movement wrapped round to its start
};

/// Plays an armature's movements: poses its bones frame by frame, sends the movement's
/// frame events and reports start, completion and loops. Driven by the armature's update.
class ArmatureAnimation {
public:
    using FrameEventCallback = std::function<void(const std::string& event)>;
    using MovementEventCallback =
        std::function<void(MovementEventType type, const std::string& movementName)>;

    /// The animation of `armature`, which owns it and outlives it.
    ArmatureAnimation(Armature* armature, std::shared_ptr<const ArmatureData> data);

    /// Plays the movement at this index of the file, with its own duration and loop setting
    /// (logged and ignored when there is none).
    void playWithIndex(int index);
    /// Plays the movement of this name (logged and ignored when there is none).
    void play(const std::string& name);
    /// Number of movements of the armature.
    int getMovementCount() const;
    /// The name of the movement playing or last played (empty before any).
    const std::string& getCurrentMovementID() const;
    /// The frame position in the current movement.
    float getCurrentFrame() const { return static_cast<float>(frame_); }

    /// Called with each frame event's name, in frame order, each time its frame is reached.
    void setFrameEventCallback(FrameEventCallback callback) { frameEventCallback_ = std::move(callback); }
    /// Called when a movement starts, completes or loops.
    void setMovementEventCallback(MovementEventCallback callback) { movementCallback_ = std::move(callback); }

    /// True while a movement plays (a finished movement that does not loop is not playing).
    bool isPlaying() const { return playing_; }
    /// Stops where it is; the bones keep their pose.
    void stop() { playing_ = false; }

    /// Advances by `dt` seconds (the armature's update calls it).
    void update(float dt);

private:
    void startMovement(const MovementData* movement);
    void poseBones(double frame);
    /// Sends the events after `from` (or at it, when `includeFrom`) up to `to`; false when a
    /// callback started another movement or stopped this one.
    bool sendEvents(double from, double to, bool includeFrom, unsigned generation);
    bool notify(MovementEventType type, unsigned generation);

    Armature* armature_;
    std::shared_ptr<const ArmatureData> data_;
    const MovementData* movement_ = nullptr;
    double frame_ = 0;
    bool playing_ = false;
    bool startSent_ = false;
    bool atSegmentStart_ = false;  // the next step also sends the events at its first frame
    unsigned generation_ = 0;      // changes whenever a movement starts
    FrameEventCallback frameEventCallback_;
    MovementEventCallback movementCallback_;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/animgen/BoneSheet.h"
#include "tools/formats/ArmatureWriter.h"

namespace animgen {

using formats::Tween;

/// A key of a bone's track, written as a chain: `K(30).y(6).rot(-5).ease(Tween::SineInOut)`.
/// Fields left out hold the track's previous key (the first key's, the bone's rest pose);
/// `show` switches the bone to another picture of the same armature from this key on.
class K {
public:
    /// A key at this frame of the movement.
    explicit K(int frame) { key_.frame = frame; }
    /// Sets the x position.
    K& x(float v) {
        key_.x = v;
        return *this;
    }
    /// Sets the y position.
    K& y(float v) {
        key_.y = v;
        return *this;
    }
    /// Sets the position.
    K& at(float vx, float vy) {
        key_.x = vx;
        key_.y = vy;
        return *this;
    }
    /// Sets the rotation, degrees clockwise.
    K& rot(float degreesClockwise) {
        key_.rotation = degreesClockwise;
        return *this;
    }
    /// Sets both scales.
    K& scale(float v) {
        key_.scaleX = v;
        key_.scaleY = v;
        return *this;
    }
    /// Sets the x and y scales.
    K& scale(float vx, float vy) {
        key_.scaleX = vx;
        key_.scaleY = vy;
        return *this;
    }
    /// Sets the opacity, 0 … 255.
    K& alpha(int v) {
        key_.opacity = v;
        return *this;
    }
    /// Shows another picture of the armature from this key on.
    K& show(std::string picture) {
        key_.display = std::move(picture);
        return *this;
    }
    /// Sets how the values move on to the next key.
    K& ease(Tween tween) {
        key_.tween = tween;
        return *this;
    }
    /// The key as the writer takes it (`display` still a picture name).
    const formats::BoneKeyDesc& desc() const { return key_; }

private:
    formats::BoneKeyDesc key_;
};

/// A bone's rest pose and drawing order among its siblings.
struct Rest {
    float x = 0, y = 0;
    int z = 0;
    float rotation = 0, scaleX = 1, scaleY = 1;
    int opacity = 255;
};

class Rig;

/// One movement being built: tracks of keys and frame events.
class Movement {
public:
    /// Adds a bone's keys (any order; sorted by frame).
    Movement& track(const std::string& bone, const std::vector<K>& keys);
    /// Sends the named event when the movement reaches the frame.
    Movement& event(int frame, const std::string& name);

private:
    friend class Rig;
    Movement(Rig* rig, formats::MovementDesc desc) : rig_(rig), desc_(std::move(desc)) {}
    Rig* rig_;
    formats::MovementDesc desc_;
};

/// Builds one armature: its bone pictures (a BoneSheet), its skeleton and its movements, in
/// the order the game plays them by index. Mistakes (an unknown bone or picture, a repeated
/// name) are collected as problems rather than written.
class Rig {
public:
    /// An empty armature of this name.
    explicit Rig(std::string name);
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    /// Adds a bone picture that turns about its pivot (pixels from the top left).
    void picture(const std::string& name, int width, int height, double pivotX, double pivotY,
                 DrawFunction draw);
    /// Adds a bone picture that turns about its centre.
    void picture(const std::string& name, int width, int height, DrawFunction draw);
    /// Adds a bone under `parent` (empty: the root) drawing `picture` (empty: nothing).
    void bone(const std::string& name, const std::string& parent, const std::string& picture, Rest rest = {});
    /// Starts the next movement; the reference stays valid until the next call.
    Movement& movement(const std::string& name, int duration, bool loop);

    /// The armature's name.
    const std::string& name() const { return name_; }
    /// The bone pictures added so far.
    const BoneSheet& sheet() const { return sheet_; }
    /// The skeleton and movements for the writer.
    formats::ArmatureDesc desc() const;
    /// What went wrong while building, one line each; empty when the armature is sound.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    friend class Movement;
    void problem(const std::string& text) { problems_.push_back(name_ + ": " + text); }
    bool hasBone(const std::string& bone) const;

    std::string name_;
    BoneSheet sheet_;
    std::vector<formats::BoneDesc> bones_;
    std::vector<Movement> movements_;
    std::vector<std::string> problems_;
};

}  // namespace animgen

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Tween.h"

namespace engine {

/// A bone's pose in its parent's space.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float opacity = 255;
};

/// A bone and its rest pose. `parent` indexes an earlier bone, or is −1 for the root.
struct BoneData {
    std::string name;
    int parent = -1;
    std::string frame;  ///< sprite frame drawn by the bone; empty draws nothing
    int z = 0;
    BonePose rest;
    Vec2 anchor{0.5f, 0.5f};
};

/// A key of a bone's track; fields the file leaves out hold the bone's rest values.
struct BoneKey {
    int frame = 0;
    BonePose pose;
    std::string display;  ///< switches the bone's frame from this key on, when not empty
    Tween tween = Tween::Linear;
};

/// One bone's keys within a movement, sorted by frame.
struct BoneTrack {
    int bone = 0;
    std::vector<BoneKey> keys;
};

/// A named event sent when a movement reaches its frame.
struct FrameEventData {
    int frame = 0;
    std::string name;
};

/// A movement: `duration` frames that loop or hold the last one.
struct MovementData {
    std::string name;
    int duration = 1;
    bool loop = false;
    std::vector<BoneTrack> tracks;
    std::vector<FrameEventData> events;  ///< sorted by frame
};

/// A skeletal animation as its "NAME.ExportJson" file describes it (see docs/formats.md).
struct ArmatureData {
    static constexpr int kMaxBones = 512;
    static constexpr int kMaxFrame = 100000;

    std::string name;
    float frameRate = 60;
    std::vector<BoneData> bones;  ///< parents before children
    std::vector<MovementData> movements;

    /// Parses the JSON text (`file` only names it in the log); nothing, with one log line,
    /// when it is malformed.
    static std::optional<ArmatureData> parse(const std::string& file, const std::string& text);
    /// The index of the bone of this name, or −1.
    int boneIndex(const std::string& boneName) const;
};

}  // namespace engine

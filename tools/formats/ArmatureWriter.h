#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/formats/Tween.h"

namespace formats {

/// One bone and its rest pose in its parent's space. `parent` names an earlier bone, or is
/// empty for the armature's root; `frame` is a frame of "NAME0.plist", or empty to draw nothing.
struct BoneDesc {
    std::string name;
    std::string parent;
    std::string frame;
    int z = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    int opacity = 255;
    float anchorX = 0.5f, anchorY = 0.5f;
};

/// A key of a bone's track. Fields left empty keep the bone's rest values; `display`
/// switches the bone's frame from this key on.
struct BoneKeyDesc {
    int frame = 0;
    std::optional<float> x, y, rotation, scaleX, scaleY;
    std::optional<int> opacity;
    std::string display;
    Tween tween = Tween::Linear;
};

/// One bone's keys within a movement, in frame order.
struct BoneTrackDesc {
    std::string bone;
    std::vector<BoneKeyDesc> keys;
};

/// A named event sent when the movement reaches a frame.
struct FrameEventDesc {
    int frame = 0;
    std::string name;
};

/// A movement: `duration` frames that loop or hold the last frame.
struct MovementDesc {
    std::string name;
    int duration = 0;
    bool loop = false;
    std::vector<BoneTrackDesc> tracks;
    std::vector<FrameEventDesc> events;
};

/// A whole skeletal animation ("NAME.ExportJson"): bones, parents first, and movements in
/// the order they are played by index.
struct ArmatureDesc {
    std::string name;
    int frameRate = 60;
    std::vector<BoneDesc> bones;
    std::vector<MovementDesc> movements;
};

/// The JSON text of a skeletal animation.
std::string writeArmature(const ArmatureDesc& armature);

}  // namespace formats

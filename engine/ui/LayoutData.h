#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Tween.h"

namespace engine {

/// The kinds of node a layout holds.
enum class LayoutNodeType { Node, Sprite, Panel, ScrollView };

/// One node of a layout file and its children.
struct LayoutNodeData {
    LayoutNodeType type = LayoutNodeType::Node;
    std::string name;
    std::string frame;    ///< Sprite: a sprite frame name
    std::string picture;  ///< Sprite: a picture file
    Vec2 position;
    std::optional<Vec2> anchor;  ///< unset: the type's own default
    float scaleX = 1, scaleY = 1, rotation = 0;
    std::uint8_t opacity = 255;
    bool visible = true;
    int z = 0;
    int tag = -1;
    Size size;                     ///< Panel and ScrollView
    std::optional<Color3B> color;  ///< Panel fill
    Size innerSize;                ///< ScrollView's inner container
    std::vector<LayoutNodeData> children;
};

/// The properties a timeline track sets.
enum class TimelineProperty { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Visible, Frame };

/// A key of a timeline track: `value` for numbers, `flag` for Visible, `text` for Frame.
struct TimelineKeyData {
    int frame = 0;
    float value = 0;
    bool flag = true;
    std::string text;
    Tween tween = Tween::Linear;
};

/// One property of one named node over frames; keys sorted by frame.
struct TimelineTrackData {
    std::string node;
    TimelineProperty property = TimelineProperty::X;
    std::vector<TimelineKeyData> keys;
};

/// A named frame range of the timeline.
struct TimelineAnimationData {
    std::string name;
    int start = 0;
    int end = 0;
};

/// A layout file ("csb/NAME.csb", JSON): its node tree and timeline (see docs/formats.md).
struct LayoutData {
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxFrame = 100000;

    Size size;
    LayoutNodeData root;
    std::vector<TimelineAnimationData> animations;
    float frameRate = 60;
    std::vector<TimelineTrackData> tracks;

    /// Parses the JSON text (`file` only names it in the log); nothing, with one log line,
    /// when it is malformed.
    static std::optional<LayoutData> parse(const std::string& file, const std::string& text);
};

}  // namespace engine

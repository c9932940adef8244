#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/formats/Tween.h"

namespace formats {

/// The kinds of node a layout holds.
enum class LayoutNodeType { Node, Sprite, Panel, ScrollView };

/// One node of a layout and its children. Fields keep the values of a new node of its type
/// unless set: a Sprite's anchor is the centre, every other node's the lower-left corner.
struct LayoutNodeDesc {
    LayoutNodeType type = LayoutNodeType::Node;
    std::string name;
    std::string frame;    ///< Sprite: a sprite frame of a loaded sheet
    std::string picture;  ///< Sprite: a whole picture file (when no frame is given)
    float x = 0, y = 0;
    std::optional<float> anchorX, anchorY;
    float scaleX = 1, scaleY = 1, rotation = 0;
    int opacity = 255;
    bool visible = true;
    int z = 0;
    int tag = -1;
    float width = 0, height = 0;              ///< Panel and ScrollView: the node's size
    std::optional<std::array<int, 3>> color;  ///< Panel: filled with this colour at `opacity`
    float innerWidth = 0, innerHeight = 0;    ///< ScrollView: its inner container's size
    std::vector<LayoutNodeDesc> children;     ///< a ScrollView's go into its inner container
};

/// The properties a timeline track can set.
enum class TimelineProperty { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Visible, Frame };

/// A key of a timeline track: `value` for the number properties, `visible` for Visible,
/// `frameName` for Frame. Visible and Frame switch at the key, never blend.
struct TimelineKeyDesc {
    int frame = 0;
    float value = 0;
    bool visible = true;
    std::string frameName;
    Tween tween = Tween::Linear;
};

/// One property of one named node over frames.
struct TimelineTrackDesc {
    std::string node;
    TimelineProperty property = TimelineProperty::X;
    std::vector<TimelineKeyDesc> keys;
};

/// A named frame range of the timeline, played by name.
struct TimelineAnimationDesc {
    std::string name;
    int start = 0, end = 0;
};

/// A whole layout ("csb/NAME.csb"): the root's size, its node tree and its timeline.
struct LayoutDesc {
    float width = 800, height = 1280;
    LayoutNodeDesc root;
    std::vector<TimelineAnimationDesc> animations;
    int frameRate = 60;
    std::vector<TimelineTrackDesc> tracks;
};

/// The name a layout file uses for a node type ("Node", "Sprite", "Panel", "ScrollView").
const char* layoutNodeTypeName(LayoutNodeType type);
/// The name a layout file uses for a timeline property ("x", "scale", "visible", …).
const char* timelinePropertyName(TimelineProperty property);
/// The JSON text of a layout.
std::string writeLayout(const LayoutDesc& layout);

}  // namespace formats

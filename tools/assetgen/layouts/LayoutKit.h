#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/formats/LayoutWriter.h"

// Small builders that keep the layout recipes readable: nodes by kind, keys and tracks of the
// timeline, and the pieces every popup shares. Positions are design units, y up, relative to
// the parent's lower-left corner (a sprite's children sit in its picture's pixels).
namespace assetgen::layouts {

using formats::LayoutDesc;
using formats::LayoutNodeDesc;
using formats::LayoutNodeType;
using formats::TimelineAnimationDesc;
using formats::TimelineKeyDesc;
using formats::TimelineProperty;
using formats::TimelineTrackDesc;
using formats::Tween;

/// The frame sizes the layouts place pictures by (the catalog draws them at these sizes).
inline constexpr float kPopFrameW = 640, kPopFrameH = 800;
inline constexpr float kSmallFrameW = 600, kSmallFrameH = 420;
inline constexpr float kGreenButtonW = 300, kGreenButtonH = 110;
inline constexpr float kClawsPanelW = 300, kClawsPanelH = 96;
inline constexpr float kPeasPanelW = 340, kPeasPanelH = 96;
inline constexpr float kWheelSide = 560;

/// A sprite showing the sheet frame `frame`, centred on (x, y).
inline LayoutNodeDesc sprite(std::string name, std::string frame, float x, float y,
                             std::vector<LayoutNodeDesc> children = {}) {
    LayoutNodeDesc node;
    node.type = LayoutNodeType::Sprite;
    node.name = std::move(name);
    node.frame = std::move(frame);
    node.x = x;
    node.y = y;
    node.children = std::move(children);
    return node;
}

/// A plain node at (x, y) that groups its children.
inline LayoutNodeDesc group(std::string name, float x, float y, std::vector<LayoutNodeDesc> children) {
    LayoutNodeDesc node;
    node.name = std::move(name);
    node.x = x;
    node.y = y;
    node.children = std::move(children);
    return node;
}

/// An unfilled panel of w × h centred on (x, y): it scales about its centre.
inline LayoutNodeDesc centredPanel(std::string name, float x, float y, float w, float h,
                                   std::vector<LayoutNodeDesc> children) {
    LayoutNodeDesc node;
    node.type = LayoutNodeType::Panel;
    node.name = std::move(name);
    node.x = x;
    node.y = y;
    node.anchorX = 0.5f;
    node.anchorY = 0.5f;
    node.width = w;
    node.height = h;
    node.children = std::move(children);
    return node;
}

/// The node with its scale set to `s`.
inline LayoutNodeDesc scaled(LayoutNodeDesc node, float s) {
    node.scaleX = s;
    node.scaleY = s;
    return node;
}

/// The node with its anchor at (ax, ay) of its size (a sprite is anchored at its centre).
inline LayoutNodeDesc anchored(LayoutNodeDesc node, float ax, float ay) {
    node.anchorX = ax;
    node.anchorY = ay;
    return node;
}

/// The node drawn `z` among its siblings.
inline LayoutNodeDesc atZ(LayoutNodeDesc node, int z) {
    node.z = z;
    return node;
}

/// The node hidden until the game shows it.
inline LayoutNodeDesc hidden(LayoutNodeDesc node) {
    node.visible = false;
    return node;
}

/// A layout of w × h with this tree.
inline LayoutDesc layout(float w, float h, std::vector<LayoutNodeDesc> children) {
    LayoutDesc desc;
    desc.width = w;
    desc.height = h;
    desc.root.children = std::move(children);
    return desc;
}

/// A key of a number track.
inline TimelineKeyDesc key(int frame, float value, Tween tween = Tween::Linear) {
    TimelineKeyDesc k;
    k.frame = frame;
    k.value = value;
    k.tween = tween;
    return k;
}

/// A track of one property of one node.
inline TimelineTrackDesc track(std::string node, TimelineProperty property,
                               std::vector<TimelineKeyDesc> keys) {
    return {std::move(node), property, std::move(keys)};
}

/// A popup's opening: from small, a little past full size, then settling, over 24 frames
/// from `start`.
inline std::vector<TimelineKeyDesc> popInKeys(int start) {
    return {key(start, 0.3f, Tween::SineOut), key(start + 14, 1.08f, Tween::SineInOut),
            key(start + 19, 0.97f, Tween::SineInOut), key(start + 24, 1.0f)};
}

/// A popup's closing: a small swell, then shrinking away, over 24 frames from `start`.
inline std::vector<TimelineKeyDesc> popOutKeys(int start) {
    return {key(start, 1.0f, Tween::SineOut), key(start + 6, 1.06f, Tween::SineIn), key(start + 24, 0.0f)};
}

/// The red title ribbon across the top of a popup frame `frameW` wide, with its label.
inline LayoutNodeDesc titleRibbon(const std::string& label, float frameW, float topY) {
    return sprite("pop_title", "pop_title.png", frameW / 2, topY, {sprite(label, label + ".png", 260, 66)});
}

/// A pill button of w × h with a label picture on it.
inline LayoutNodeDesc labelledButton(std::string name, std::string frame, float x, float y, float w, float h,
                                     const std::string& label) {
    return sprite(std::move(name), std::move(frame), x, y, {sprite(label, label + ".png", w / 2, h / 2 + 4)});
}

}  // namespace assetgen::layouts

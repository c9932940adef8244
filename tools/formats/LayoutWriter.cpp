/*
 * Turns a layout into JSON text through a single JsonOut: size, node tree, animation ranges, frame
 * rate and tracks, in that order. Nodes are written by recursion, and a track's property decides
 * the form of its keys. Enum values go out as names, so changing a name here changes the file
 * format.
 */
#include "tools/formats/LayoutWriter.h"

#include "tools/formats/JsonOut.h"

namespace formats {
namespace {

// Writes the node's own members, then calls itself for the children, so the recursion goes as deep
// as the tree. Members outside the conditions are written even at their default values.
void writeNode(JsonOut& out, const LayoutNodeDesc& node) {
    out.beginObject();
    out.text("type", layoutNodeTypeName(node.type));
    if (!node.name.empty())
        out.text("name", node.name);
    if (node.type == LayoutNodeType::Sprite) {
        // Frame and picture are tested separately: when both are set, both are written, and the
        // choice between them is left to the reader.
        if (!node.frame.empty())
            out.text("frame", node.frame);
        if (!node.picture.empty())
            out.text("picture", node.picture);
    }
    out.number("x", node.x);
    out.number("y", node.y);
    // An unset anchor is left out rather than written as a number, because its default depends on
    // the node's type. An anchor set to 0 is still written: the test asks whether a value is
    // present, not whether it is nonzero.
    if (node.anchorX)
        out.number("anchorX", *node.anchorX);
    if (node.anchorY)
        out.number("anchorY", *node.anchorY);
    out.number("scaleX", node.scaleX);
    out.number("scaleY", node.scaleY);
    out.number("rotation", node.rotation);
    out.integer("opacity", node.opacity);
    out.flag("visible", node.visible);
    out.integer("z", node.z);
    out.integer("tag", node.tag);
    if (node.type == LayoutNodeType::Panel || node.type == LayoutNodeType::ScrollView) {
        out.number("width", node.width);
        out.number("height", node.height);
    }
    // A colour set on another type of node is dropped. A panel coloured 255, 128, 0 gets an array
    // of those three integers.
    if (node.type == LayoutNodeType::Panel && node.color) {
        out.key("color");
        out.beginArray();
        for (int channel : *node.color)
            out.integer(channel);
        out.endArray();
    }
    if (node.type == LayoutNodeType::ScrollView) {
        out.number("innerWidth", node.innerWidth);
        out.number("innerHeight", node.innerHeight);
    }
    // A leaf gets this key too, with an empty array.
    out.key("children");
    out.beginArray();
    for (const LayoutNodeDesc& child : node.children)
        writeNode(out, child);
    out.endArray();
    out.endObject();
}

// The property comes from the track, because a key does not say which of its value fields counts.
// A Visible key at frame 10 that hides the node gives frame 10 and value false, without a tween,
// since it switches and never blends.
void writeKey(JsonOut& out, TimelineProperty property, const TimelineKeyDesc& key) {
    out.beginObject();
    out.integer("frame", key.frame);
    if (property == TimelineProperty::Visible) {
        out.flag("value", key.visible);
    } else if (property == TimelineProperty::Frame) {
        out.text("value", key.frameName);
    } else {
        out.number("value", key.value);
        out.text("tween", tweenName(key.tween));
    }
    out.endObject();
}

}  // namespace

const char* layoutNodeTypeName(LayoutNodeType type) {
    switch (type) {
        case LayoutNodeType::Node:
            return "Node";
        case LayoutNodeType::Sprite:
            return "Sprite";
        case LayoutNodeType::Panel:
            return "Panel";
        case LayoutNodeType::ScrollView:
            return "ScrollView";
    }
    // Reached only by a value outside the enum, as the switch names all four types.
    return "Node";
}

const char* timelinePropertyName(TimelineProperty property) {
    switch (property) {
        case TimelineProperty::X:
            return "x";
        case TimelineProperty::Y:
            return "y";
        case TimelineProperty::Scale:
            return "scale";
        case TimelineProperty::ScaleX:
            return "scaleX";
        case TimelineProperty::ScaleY:
            return "scaleY";
        case TimelineProperty::Rotation:
            return "rotation";
        case TimelineProperty::Opacity:
            return "opacity";
        case TimelineProperty::Visible:
            return "visible";
        case TimelineProperty::Frame:
            return "frame";
    }
    return "x";
}

std::string writeLayout(const LayoutDesc& layout) {
    JsonOut out;
    out.beginObject();
    out.key("size");
    // The two numbers have no names in the file, so their order, width then height, is part of the
    // format.
    out.beginArray();
    out.number(layout.width);
    out.number(layout.height);
    out.endArray();
    out.key("root");
    writeNode(out, layout.root);
    out.key("animations");
    out.beginArray();
    for (const TimelineAnimationDesc& animation : layout.animations) {
        out.beginObject();
        out.text("name", animation.name);
        out.integer("start", animation.start);
        out.integer("end", animation.end);
        out.endObject();
    }
    out.endArray();
    out.integer("frameRate", layout.frameRate);
    out.key("tracks");
    out.beginArray();
    // Tracks and keys keep the order they were given in; nothing is sorted here, nor is a track's
    // node name looked up in the tree.
    for (const TimelineTrackDesc& track : layout.tracks) {
        out.beginObject();
        out.text("node", track.node);
        out.text("property", timelinePropertyName(track.property));
        out.key("keys");
        out.beginArray();
        for (const TimelineKeyDesc& key : track.keys)
            writeKey(out, track.property, key);
        out.endArray();
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.str();
}

}  // namespace formats

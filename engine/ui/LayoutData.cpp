/*
 * Reads a layout's JSON into plain structs, checking fields on the way. LayoutData::parse reads
 * the top level and hands the root to readNode, which calls itself for children, and each track to
 * readTrack. They all report into one problem string, and the loops stop once something has
 * failed. Readers may return half-filled structs after a failure; that is harmless only because
 * parse looks at the string at the end and gives out the layout just when it is empty.
 */
#include "engine/ui/LayoutData.h"

#include <algorithm>

#include "engine/assets/JsonFields.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Also the limit for the layout's size and for the values of number keys, not just for positions.
constexpr float kMaxCoordinate = 1e6f;
constexpr int kMaxFrameRate = 240;

// The spellings a file may use for "type", compared exactly, so "sprite" is unknown. A new type
// needs an entry here and a case in the loader's makeNode.
constexpr struct {
    LayoutNodeType type;
    const char* name;
} kNodeTypes[] = {{LayoutNodeType::Node, "Node"},
                  {LayoutNodeType::Sprite, "Sprite"},
                  {LayoutNodeType::Panel, "Panel"},
                  {LayoutNodeType::ScrollView, "ScrollView"}};

// The spellings for a track's "property", also compared exactly. A new property needs an entry
// here, a case in the timeline's apply and, if its value is not a number, a branch in readTrack.
constexpr struct {
    TimelineProperty property;
    const char* name;
} kProperties[] = {{TimelineProperty::X, "x"},
                   {TimelineProperty::Y, "y"},
                   {TimelineProperty::Scale, "scale"},
                   {TimelineProperty::ScaleX, "scaleX"},
                   {TimelineProperty::ScaleY, "scaleY"},
                   {TimelineProperty::Rotation, "rotation"},
                   {TimelineProperty::Opacity, "opacity"},
                   {TimelineProperty::Visible, "visible"},
                   {TimelineProperty::Frame, "frame"}};

// Raises a negative width or height to 0.
float size(JsonFields& fields, const char* key) {
    return std::max(0.0f, fields.number(key, 0, kMaxCoordinate));
}

LayoutNodeData readNode(const rapidjson::Value& value, const std::string& where, int depth,
                        std::string* problem) {
    JsonFields fields(value, where, problem);
    LayoutNodeData node;
    // The root is at depth 0, so depth 64 still passes and 65 fails. Checking before any child is
    // read keeps the recursion bounded whatever the file holds.
    if (depth > LayoutData::kMaxDepth) {
        fields.fail("is nested deeper than 64 levels");
        return node;
    }
    const std::string type = fields.text("type");
    const auto known = std::find_if(std::begin(kNodeTypes), std::end(kNodeTypes),
                                    [&](const auto& entry) { return type == entry.name; });
    // There is no fallback to a plain node: an unknown type fails the whole layout.
    if (known == std::end(kNodeTypes)) {
        fields.fail("has an unknown type \"" + type + "\"");
        return node;
    }
    node.type = known->type;
    node.name = fields.text("name");
    node.frame = fields.text("frame");
    node.picture = fields.text("picture");
    node.position = {fields.number("x", 0, kMaxCoordinate), fields.number("y", 0, kMaxCoordinate)};
    // One coordinate is enough to set the anchor, and the other takes the type's default: a Sprite
    // with only anchorX 0 gets (0, 0.5). With neither, the anchor stays unset and the loader
    // leaves the created node's own.
    if (fields.has("anchorX") || fields.has("anchorY")) {
        const float defaultAnchor = node.type == LayoutNodeType::Sprite ? 0.5f : 0.0f;
        node.anchor = Vec2{fields.number("anchorX", defaultAnchor, 1000),
                           fields.number("anchorY", defaultAnchor, 1000)};
    }
    node.scaleX = fields.number("scaleX", 1, 1000);
    node.scaleY = fields.number("scaleY", 1, 1000);
    node.rotation = fields.number("rotation", 0, kMaxCoordinate);
    node.opacity = static_cast<std::uint8_t>(fields.integer("opacity", 255, 0, 255));
    node.visible = fields.flag("visible", true);
    node.z = fields.integer("z", 0, -100000, 100000);
    node.tag = fields.integer("tag", -1, -1, 1 << 30);
    node.size = {size(fields, "width"), size(fields, "height")};
    node.innerSize = {size(fields, "innerWidth"), size(fields, "innerHeight")};
    if (const rapidjson::Value* color = fields.array("color")) {
        // The count is tested first and the channels are read only when valid, so a short array is
        // never indexed past its end. IsInt also turns away fractions and strings: [255, 128] and
        // [255, 128, 0.5] both fail.
        const bool valid =
            color->Size() == 3 && std::all_of(color->Begin(), color->End(), [](const auto& channel) {
                return channel.IsInt() && channel.GetInt() >= 0 && channel.GetInt() <= 255;
            });
        if (!valid)
            fields.fail("color is not three numbers 0 … 255");
        if (valid) {
            node.color = Color3B{static_cast<std::uint8_t>((*color)[0].GetInt()),
                                 static_cast<std::uint8_t>((*color)[1].GetInt()),
                                 static_cast<std::uint8_t>((*color)[2].GetInt())};
        }
    }
    const rapidjson::Value* children = fields.array("children");
    // Stops at the first child with a problem, as the rest could not save the layout. The index
    // goes into the child's place name for the message.
    for (rapidjson::SizeType i = 0; children && i < children->Size() && fields.ok(); ++i) {
        node.children.push_back(readNode((*children)[i], fields.child("children", i), depth + 1, problem));
    }
    return node;
}

TimelineTrackData readTrack(const rapidjson::Value& value, const std::string& where, std::string* problem) {
    JsonFields fields(value, where, problem);
    TimelineTrackData track;
    track.node = fields.text("node");
    const std::string property = fields.text("property");
    const auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                    [&](const auto& entry) { return property == entry.name; });
    if (known == std::end(kProperties)) {
        fields.fail("has an unknown property \"" + property + "\"");
        return track;
    }
    // Must be known before the keys are read, because it decides whether a key's "value" is a
    // flag, a text or a number.
    track.property = known->property;
    const rapidjson::Value* keys = fields.array("keys");
    for (rapidjson::SizeType k = 0; keys && k < keys->Size() && fields.ok(); ++k) {
        JsonFields keyFields((*keys)[k], fields.child("keys", k), problem);
        TimelineKeyData key;
        key.frame = keyFields.integer("frame", 0, 0, LayoutData::kMaxFrame);
        if (track.property == TimelineProperty::Visible) {
            key.flag = keyFields.flag("value", true);
        } else if (track.property == TimelineProperty::Frame) {
            key.text = keyFields.text("value");
        } else {
            key.value = keyFields.number("value", 0, kMaxCoordinate);
            const std::string tween = keyFields.text("tween", "linear");
            auto parsed = tweenFromName(tween);
            if (!parsed)
                keyFields.fail("has an unknown tween \"" + tween + "\"");
            // After an unknown tween, Linear merely fills the field, since the failure just
            // recorded discards the layout.
            key.tween = parsed.value_or(Tween::Linear);
        }
        track.keys.push_back(std::move(key));
    }
    // The timeline's binary searches rely on this order. Keys on one frame keep their order in the
    // file, which allows jumps: with values 0 at frame 0, then 5 and 50 at frame 10, the track
    // moves towards 5 and shows 50 from frame 10 on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const TimelineKeyData& a, const TimelineKeyData& b) { return a.frame < b.frame; });
    return track;
}

}  // namespace

std::optional<LayoutData> LayoutData::parse(const std::string& file, const std::string& text) {
    std::string problem;
    rapidjson::Document document;
    LayoutData layout;
    if (parseJson(text, document, &problem)) {
        JsonFields top(document, "", &problem);
        if (const rapidjson::Value* size = top.array("size")) {
            // The order matters: the count guards the indexing, and IsNumber guards GetDouble,
            // which may only be called on a number. The negated range tests would refuse a NaN
            // too.
            if (size->Size() != 2 || !(*size)[0].IsNumber() || !(*size)[1].IsNumber() ||
                !((*size)[0].GetDouble() >= 0 && (*size)[0].GetDouble() <= kMaxCoordinate) ||
                !((*size)[1].GetDouble() >= 0 && (*size)[1].GetDouble() <= kMaxCoordinate)) {
                top.fail("size is not two numbers");
            } else {
                layout.size = {static_cast<float>((*size)[0].GetDouble()),
                               static_cast<float>((*size)[1].GetDouble())};
            }
        }
        const rapidjson::Value* root = top.object("root");
        if (top.ok() && !root)
            top.fail("has no root node");
        // A missing root has been failed just above, so root is not null when ok() holds here.
        if (top.ok())
            layout.root = readNode(*root, "root", 0, &problem);
        layout.frameRate = static_cast<float>(top.integer("frameRate", 60, 1, kMaxFrameRate));
        const rapidjson::Value* animations = top.array("animations");
        for (rapidjson::SizeType i = 0; animations && i < animations->Size() && top.ok(); ++i) {
            JsonFields fields((*animations)[i], top.child("animations", i), &problem);
            TimelineAnimationData animation;
            animation.name = fields.text("name");
            animation.start = fields.integer("start", 0, 0, kMaxFrame);
            // Without an "end" the animation is the single frame it starts on: start 12 alone
            // gives 12 to 12.
            animation.end = fields.integer("end", animation.start, 0, kMaxFrame);
            if (animation.end < animation.start)
                fields.fail("ends before it starts");
            layout.animations.push_back(std::move(animation));
        }
        const rapidjson::Value* tracks = top.array("tracks");
        for (rapidjson::SizeType i = 0; tracks && i < tracks->Size() && top.ok(); ++i) {
            // Node names are not checked against the tree. A track naming no node still parses and
            // is left out when the timeline starts.
            layout.tracks.push_back(readTrack((*tracks)[i], top.child("tracks", i), &problem));
        }
    }
    // The one place that decides the result: whatever reader failed, the caller gets nothing and
    // the log one line.
    if (!problem.empty()) {
        log("Layout: %s: %s", file.c_str(), problem.c_str());
        return std::nullopt;
    }
    return layout;
}

}  // namespace engine

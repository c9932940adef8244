/*
 * Reads the JSON description of a skeletal animation into ArmatureData, or rejects it as a whole.
 * parse reads the bones first, then the movements, whose tracks name bones and are stored with
 * bone indexes instead. The readers share one problem string: they report into it and return what
 * they have, and parse drops the data and logs the problem if the string is not empty at the end.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>

#include "engine/assets/JsonFields.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxFrameRate = 240;

// `fallback` supplies the values the file leaves out: the default pose for a bone's rest, the
// bone's rest pose for a key.
BonePose readPose(JsonFields& fields, const BonePose& fallback) {
    BonePose pose;
    pose.x = fields.number("x", fallback.x);
    pose.y = fields.number("y", fallback.y);
    pose.rotation = fields.number("rotation", fallback.rotation);
    pose.scaleX = fields.number("scaleX", fallback.scaleX, 1000);
    pose.scaleY = fields.number("scaleY", fallback.scaleY, 1000);
    // Opacity is read as a whole number. The cast of the fallback loses nothing, since it is
    // either the default 255 or a rest opacity read here before.
    pose.opacity = static_cast<float>(fields.integer("opacity", static_cast<int>(fallback.opacity), 0, 255));
    return pose;
}

Tween readTween(JsonFields& fields) {
    const std::string name = fields.text("tween", "linear");
    auto tween = tweenFromName(name);
    if (!tween)
        fields.fail("has an unknown tween \"" + name + "\"");
    // Linear only lets the reading go on after an unknown name; the reported problem still makes
    // parse reject the file.
    return tween.value_or(Tween::Linear);
}

void readBones(const rapidjson::Value& list, JsonFields& top, std::string* problem, ArmatureData& data) {
    if (list.Size() > ArmatureData::kMaxBones)
        top.fail("has more than 512 bones");
    for (rapidjson::SizeType i = 0; i < list.Size() && top.ok(); ++i) {
        JsonFields fields(list[i], top.child("bones", i), problem);
        BoneData bone;
        bone.name = fields.text("name");
        const std::string parent = fields.text("parent");
        bone.frame = fields.text("frame");
        bone.z = fields.integer("z", 0, -100000, 100000);
        bone.rest = readPose(fields, BonePose{});
        bone.anchor = {fields.number("anchorX", 0.5f, 1000), fields.number("anchorY", 0.5f, 1000)};
        if (bone.name.empty())
            fields.fail("has no name");
        // Parents and tracks refer to bones by name and boneIndex returns the first match, so a
        // second bone of the same name could not be reached. The new bone is not in the list yet
        // and cannot match itself.
        if (data.boneIndex(bone.name) >= 0)
            fields.fail("repeats the bone name " + bone.name);
        if (!parent.empty()) {
            // Searches only the bones read so far, so a bone cannot name itself or a later one.
            // That rules out cycles and gives the parents-first order that Armature::init needs.
            bone.parent = data.boneIndex(parent);
            if (bone.parent < 0)
                fields.fail("names a parent that is not an earlier bone: " + parent);
        }
        data.bones.push_back(std::move(bone));
    }
}

BoneTrack readTrack(const rapidjson::Value& value, const std::string& where, std::string* problem,
                    const ArmatureData& data) {
    JsonFields fields(value, where, problem);
    BoneTrack track;
    const std::string boneName = fields.text("bone");
    track.bone = data.boneIndex(boneName);
    // Has to return here: the index −1 would reach outside the bone list when the rest pose is
    // fetched below.
    if (track.bone < 0) {
        fields.fail("names an unknown bone \"" + boneName + "\"");
        return track;
    }
    // Keys fall back to the rest pose, not to the key before. With a rest x of 0, a key with x 50
    // followed by one without x moves the bone back to 0.
    const BonePose& rest = data.bones[static_cast<std::size_t>(track.bone)].rest;
    const rapidjson::Value* keys = fields.array("keys");
    for (rapidjson::SizeType k = 0; keys && k < keys->Size() && fields.ok(); ++k) {
        JsonFields keyFields((*keys)[k], fields.child("keys", k), problem);
        BoneKey key;
        key.frame = keyFields.integer("frame", 0, 0, ArmatureData::kMaxFrame);
        key.pose = readPose(keyFields, rest);
        key.display = keyFields.text("display");
        key.tween = readTween(keyFields);
        track.keys.push_back(std::move(key));
    }
    // The player stops looking at the first key beyond its position, so the order matters. Keys at
    // the same frame keep their order in the file, and the last of them is the one that takes
    // effect from that frame.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const BoneKey& a, const BoneKey& b) { return a.frame < b.frame; });
    return track;
}

MovementData readMovement(const rapidjson::Value& value, const std::string& where, std::string* problem,
                          const ArmatureData& data) {
    JsonFields fields(value, where, problem);
    MovementData movement;
    movement.name = fields.text("name");
    // The lower limit of 1 matters to looping movements: the player takes remainders by the
    // duration and subtracts it until the step is used up, which a duration of 0 would never
    // finish.
    movement.duration = fields.integer("duration", 1, 1, ArmatureData::kMaxFrame);
    movement.loop = fields.flag("loop", false);
    const rapidjson::Value* tracks = fields.array("tracks");
    for (rapidjson::SizeType t = 0; tracks && t < tracks->Size() && fields.ok(); ++t) {
        movement.tracks.push_back(readTrack((*tracks)[t], fields.child("tracks", t), problem, data));
    }
    const rapidjson::Value* events = fields.array("events");
    for (rapidjson::SizeType e = 0; events && e < events->Size() && fields.ok(); ++e) {
        JsonFields eventFields((*events)[e], fields.child("events", e), problem);
        FrameEventData event;
        event.frame = eventFields.integer("frame", 0, 0, ArmatureData::kMaxFrame);
        event.name = eventFields.text("name");
        movement.events.push_back(std::move(event));
    }
    // The player sends events in list order, so this sort gives them their frame order; events at
    // the same frame go out as the file lists them.
    std::stable_sort(movement.events.begin(), movement.events.end(),
                     [](const FrameEventData& a, const FrameEventData& b) { return a.frame < b.frame; });
    return movement;
}

}  // namespace

std::optional<ArmatureData> ArmatureData::parse(const std::string& file, const std::string& text) {
    std::string problem;
    rapidjson::Document document;
    ArmatureData data;
    if (parseJson(text, document, &problem)) {
        JsonFields top(document, "", &problem);
        data.name = top.text("name");
        data.frameRate = static_cast<float>(top.integer("frameRate", 60, 1, kMaxFrameRate));
        const rapidjson::Value* bones = top.array("bones");
        const rapidjson::Value* movements = top.array("movements");
        if (top.ok() && (!bones || !movements))
            top.fail("needs the lists \"bones\" and \"movements\"");
        // Bones come before movements because readTrack looks up their indexes and rest poses.
        if (top.ok())
            readBones(*bones, top, &problem, data);
        // ok() is tested before the list is touched, as `movements` may be null when the file
        // lacks it.
        for (rapidjson::SizeType m = 0; top.ok() && m < movements->Size(); ++m) {
            data.movements.push_back(
                readMovement((*movements)[m], top.child("movements", m), &problem, data));
        }
    }
    // Covers malformed JSON as well as bad fields; whatever was read up to then is thrown away.
    if (!problem.empty()) {
        log("Armature: %s: %s", file.c_str(), problem.c_str());
        return std::nullopt;
    }
    return data;
}

// Linear search by exact name. During parsing it sees only the bones added so far, which readBones
// relies on.
int ArmatureData::boneIndex(const std::string& boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine

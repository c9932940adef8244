/*
 * Turns an ArmatureDesc into JSON text. writeArmature creates one JsonOut and passes it by
 * reference down to the bone, movement and key writers, so the order of calls is the order of the
 * document. Each begin needs its matching end, and key() names the array opened right after it.
 * Bones are written in full, while keys leave out the fields that aren't set.
 */
#include "tools/formats/ArmatureWriter.h"

#include "tools/formats/JsonOut.h"

namespace formats {
namespace {

// Fields at their defaults are written too, so a bone's rest pose is complete in the output.
void writeBone(JsonOut& out, const BoneDesc& bone) {
    out.beginObject();
    out.text("name", bone.name);
    out.text("parent", bone.parent);
    out.text("frame", bone.frame);
    out.integer("z", bone.z);
    out.number("x", bone.x);
    out.number("y", bone.y);
    out.number("rotation", bone.rotation);
    out.number("scaleX", bone.scaleX);
    out.number("scaleY", bone.scaleY);
    out.integer("opacity", bone.opacity);
    out.number("anchorX", bone.anchorX);
    out.number("anchorY", bone.anchorY);
    out.endObject();
}

void writeKey(JsonOut& out, const BoneKeyDesc& key) {
    out.beginObject();
    out.integer("frame", key.frame);
    // This asks whether the field is set, not whether it is nonzero, so an x of 0 is still
    // written. A key that sets just the rotation yields frame, rotation and tween.
    if (key.x)
        out.number("x", *key.x);
    if (key.y)
        out.number("y", *key.y);
    if (key.rotation)
        out.number("rotation", *key.rotation);
    if (key.scaleX)
        out.number("scaleX", *key.scaleX);
    if (key.scaleY)
        out.number("scaleY", *key.scaleY);
    if (key.opacity)
        out.integer("opacity", *key.opacity);
    // The display isn't optional in the struct, so an empty string stands for unset.
    if (!key.display.empty())
        out.text("display", key.display);
    out.text("tween", tweenName(key.tween));
    out.endObject();
}

void writeMovement(JsonOut& out, const MovementDesc& movement) {
    out.beginObject();
    out.text("name", movement.name);
    out.integer("duration", movement.duration);
    out.flag("loop", movement.loop);
    // A movement without tracks or events still gets both arrays, empty.
    out.key("tracks");
    out.beginArray();
    for (const BoneTrackDesc& track : movement.tracks) {
        out.beginObject();
        out.text("bone", track.bone);
        out.key("keys");
        out.beginArray();
        for (const BoneKeyDesc& key : track.keys)
            writeKey(out, key);
        out.endArray();
        out.endObject();
    }
    out.endArray();
    out.key("events");
    out.beginArray();
    for (const FrameEventDesc& event : movement.events) {
        out.beginObject();
        out.integer("frame", event.frame);
        out.text("name", event.name);
        out.endObject();
    }
    out.endArray();
    out.endObject();
}

}  // namespace

std::string writeArmature(const ArmatureDesc& armature) {
    JsonOut out;
    out.beginObject();
    out.text("name", armature.name);
    out.integer("frameRate", armature.frameRate);
    out.key("bones");
    out.beginArray();
    // Bones and movements keep the order of the vectors, which isn't checked here, so the caller
    // must already have parents first and movements in index order.
    for (const BoneDesc& bone : armature.bones)
        writeBone(out, bone);
    out.endArray();
    out.key("movements");
    out.beginArray();
    for (const MovementDesc& movement : armature.movements)
        writeMovement(out, movement);
    out.endArray();
    out.endObject();
    return out.str();
}

}  // namespace formats

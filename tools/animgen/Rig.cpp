/*
 * Collects an armature from recipe calls into the description the writer takes. Pictures go in
 * first, then the bones that draw them, then the movements whose tracks move those bones, because
 * names are checked against what has been added so far. A mistake is noted as a problem and
 * building goes on, so one run can report several. The description is produced either way and does
 * not carry the problems; they are read separately.
 */
#include "tools/animgen/Rig.h"

#include <algorithm>
#include <tuple>

namespace animgen {

// Copies the keys, turns picture names into sheet frame names, sorts by frame and then fills the
// gaps. An unknown bone drops the whole track; an unknown picture or a key outside the frames is
// noted but kept.
Movement& Movement::track(const std::string& bone, const std::vector<K>& keys) {
    if (!rig_->hasBone(bone)) {
        rig_->problem("movement " + desc_.name + " animates an unknown bone " + bone);
        return *this;
    }
    formats::BoneTrackDesc track{bone, {}};
    for (const K& k : keys) {
        formats::BoneKeyDesc key = k.desc();
        if (!key.display.empty()) {
            if (!rig_->sheet_.has(key.display))
                rig_->problem("movement " + desc_.name + " shows an unknown picture " + key.display);
            key.display = rig_->sheet_.frameName(key.display);
        }
        // Both ends count: a 60-frame movement takes keys on 0 to 60, so a loop can repeat its
        // first pose on 60.
        if (key.frame < 0 || key.frame > desc_.duration)
            rig_->problem("movement " + desc_.name + " has a key outside its frames on " + bone);
        track.keys.push_back(std::move(key));
    }
    // The filling below reads the key before, so the keys must be in frame order first. Keys on
    // the same frame keep the order they were given in.
    std::stable_sort(
        track.keys.begin(), track.keys.end(),
        [](const formats::BoneKeyDesc& a, const formats::BoneKeyDesc& b) { return a.frame < b.frame; });
    // A field a key leaves out holds the previous key's value, as an animator expects; only
    // the first key falls back to the rest pose.
    for (std::size_t i = 1; i < track.keys.size(); ++i) {
        // Going forward carries a value across several keys: opacity 160 on the first reaches the
        // third through the second. The picture and the tween are not carried.
        const formats::BoneKeyDesc& before = track.keys[i - 1];
        formats::BoneKeyDesc& key = track.keys[i];
        if (!key.x)
            key.x = before.x;
        if (!key.y)
            key.y = before.y;
        if (!key.rotation)
            key.rotation = before.rotation;
        if (!key.scaleX)
            key.scaleX = before.scaleX;
        if (!key.scaleY)
            key.scaleY = before.scaleY;
        if (!key.opacity)
            key.opacity = before.opacity;
    }
    desc_.tracks.push_back(std::move(track));
    return *this;
}

Movement& Movement::event(int frame, const std::string& name) {
    if (frame < 0 || frame > desc_.duration)
        rig_->problem("movement " + desc_.name + " has the event " + name + " outside its frames");
    desc_.events.push_back({frame, name});
    return *this;
}

// name_ is declared before sheet_, so it is already filled when the sheet reads it; the parameter
// has been moved from by then.
Rig::Rig(std::string name) : name_(std::move(name)), sheet_(name_) {}

void Rig::picture(const std::string& name, int width, int height, double pivotX, double pivotY,
                  DrawFunction draw) {
    if (!sheet_.add(name, width, height, pivotX, pivotY, std::move(draw)))
        problem("picture " + name + " is repeated or has a bad size");
}

// Dividing by 2.0 keeps the half pixel of an odd size: a width of 79 gives a pivot at 39.5.
void Rig::picture(const std::string& name, int width, int height, DrawFunction draw) {
    picture(name, width, height, width / 2.0, height / 2.0, std::move(draw));
}

void Rig::bone(const std::string& name, const std::string& parent, const std::string& picture, Rest rest) {
    if (hasBone(name))
        problem("bone " + name + " is repeated");
    // The new bone is not in the list yet, so a bone that names itself as parent is caught here
    // too.
    if (!parent.empty() && !hasBone(parent))
        problem("bone " + name + " names a parent that is not an earlier bone: " + parent);
    if (!picture.empty() && !sheet_.has(picture))
        problem("bone " + name + " draws an unknown picture " + picture);
    formats::BoneDesc bone;
    bone.name = name;
    bone.parent = parent;
    bone.frame = picture.empty() ? std::string() : sheet_.frameName(picture);
    bone.z = rest.z;
    bone.x = rest.x;
    bone.y = rest.y;
    bone.rotation = rest.rotation;
    bone.scaleX = rest.scaleX;
    bone.scaleY = rest.scaleY;
    bone.opacity = rest.opacity;
    std::tie(bone.anchorX, bone.anchorY) = sheet_.anchorOf(picture);
    bones_.push_back(std::move(bone));
}

Movement& Rig::movement(const std::string& name, int duration, bool loop) {
    if (duration < 1)
        problem("movement " + name + " has no frames");
    formats::MovementDesc desc;
    desc.name = name;
    desc.duration = duration;
    desc.loop = loop;
    movements_.push_back(Movement(this, std::move(desc)));
    return movements_.back();
}

// Sorts copies of the events, so the rig stays as it was and this can be called again. At 60
// frames a second, a duration of 120 lasts two seconds.
formats::ArmatureDesc Rig::desc() const {
    formats::ArmatureDesc armature;
    armature.name = name_;
    armature.frameRate = 60;
    armature.bones = bones_;
    for (const Movement& m : movements_) {
        formats::MovementDesc movement = m.desc_;
        std::stable_sort(movement.events.begin(), movement.events.end(),
                         [](const formats::FrameEventDesc& a, const formats::FrameEventDesc& b) {
                             return a.frame < b.frame;
                         });
        armature.movements.push_back(std::move(movement));
    }
    return armature;
}

bool Rig::hasBone(const std::string& bone) const {
    return std::any_of(bones_.begin(), bones_.end(),
                       [&](const formats::BoneDesc& b) { return b.name == bone; });
}

}  // namespace animgen

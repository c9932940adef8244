#pragma once

#include "tools/animgen/Paint.h"
#include "tools/animgen/Rig.h"

// The pictures of a cat, shared by the three shooter cats, the level-end banners and the
// loading screen. Every cat has the same parts, so one rig shape fits them all; the coats,
// ears and accessories make each cat read as a different character.
namespace animgen {

/// What sets one cat apart.
struct CatLook {
    enum class Ears { Round, Pointed };
    enum class Extra { Bow, Scarf, Hat };
    Rgb coat;
    Ears ears = Ears::Round;
    Extra extra = Extra::Bow;
    bool stripes = false;
    /// Where the pupils look: −1 left … 1 right.
    double gaze = 0;
};

/// The pink cat: round ears, a red bow. The cerulean cat: pointed ears, stripes, an orange
/// scarf. The purple cat: round ears, a captain's hat.
CatLook pinkCat();
CatLook ceruleanCat();
CatLook purpleCat();

/// Adds the cat's pictures to the rig: "head" (pivot at the neck), "body" (pivot at the
/// hips), "arm" and "arm_long" (pivot at the shoulder,
/// paw down), "foot", "tail" (pivot at the root),
/// "eyes", "eyes_happy", "eyes_sad", "mouth_open", "tear" and the extra ("bow", "scarf" or
/// "hat", pivot where it sits).
void addCatPictures(Rig& rig, const CatLook& look);
/// Adds the bones every cat has, under a root bone "cat": "body" (hips at `hipsY`), "tail",
/// "footL", "footR", "head" with "eyes", "mouth" (hidden) and the extra, "armL" and "armR".
/// `above` raises the long arms over the head (holding a bubble up); otherwise the arms hang
/// at the belly. The pose at rest is the idle pose.
void addCatBones(Rig& rig, const CatLook& look, bool above, float hipsY);

}  // namespace animgen

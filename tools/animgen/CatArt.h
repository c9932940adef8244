#pragma once

#include "tools/animgen/Paint.h"
#include "tools/animgen/Rig.h"
#include "tools/assetgen/art/CatArt.h"
#include "utility/CatTable.h"

// The pictures of a cat, shared by the three shooter cats, the level-end banners and the
// loading screen. Every cat has the same parts, so one rig shape fits them all; the coats,
// ears and accessories make each cat read as a different character.
namespace animgen {

/// Which of the three cats (its number in the game's cat table, utility/CatTable.h) and which
/// accessory moves on a bone of its own.
struct CatLook {
    enum class Extra { Bow, Goggles, Hat };
    int cat = cat_table::kPinkCat;
    Extra extra = Extra::Bow;
};

/// Where the head's parts sit above its bone (the neck), in the head's own units.
inline constexpr float kEyesY = 46;
inline constexpr float kMouthY = 27;
inline constexpr float kBowBoneX = 29, kBowBoneY = 77;
inline constexpr float kHatBoneY = 71;

/// The pink cat with its bow, the cerulean cat with goggles and scarf, the purple cat with its
/// captain's hat: drawn with the sheets' cat parts (art/CatArt), so they look the same here
/// as on the map and in the popups.
CatLook pinkCat();
CatLook ceruleanCat();
CatLook purpleCat();

/// Adds the cat's pictures to the rig: "head" and "head_sad" (pivot at the neck), "body" (pivot at the
/// hips), "arm" and "arm_long" (pivot at the shoulder,
/// paw down), "foot", "tail" (pivot at the root),
/// "eyes", "eyes_happy", "eyes_sad", "mouth_open", "tear" and the extra that moves ("bow" or
/// "hat", pivot where it sits; the goggles are part of the cerulean cat's head).
void addCatPictures(Rig& rig, const CatLook& look);
/// Adds the bones every cat has, under a root bone "cat": "body" (hips at `hipsY`), "tail",
/// "footL", "footR", "head" with "eyes", "mouth" (hidden) and the extra, "armL" and "armR".
/// `above` raises the long arms over the head (holding a bubble up); otherwise the arms hang
/// at the belly. The pose at rest is the idle pose.
void addCatBones(Rig& rig, const CatLook& look, bool above, float hipsY);

}  // namespace animgen

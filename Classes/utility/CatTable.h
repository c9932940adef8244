#pragma once

#include <array>
#include <cstdio>
#include <string>

/// The three cats as the game and the content tools both name them: their numbers, as
/// "current_cat" holds them, and the pictures named after a number. Header-only, so the
/// asset generator reads it as the game does.
namespace cat_table {

/// 1 pink, 2 cerulean (the blue cat with the slingshot), 3 purple (the cannon).
inline constexpr int kPinkCat = 1;
inline constexpr int kCeruleanCat = 2;
inline constexpr int kPurpleCat = 3;
inline constexpr std::array<int, 3> kCats = {kPinkCat, kCeruleanCat, kPurpleCat};
inline constexpr int kCatCount = static_cast<int>(kCats.size());

// ---- pictures named after a cat's number ------------------------------------------------
/// The skill button, and the greyed picture it fills while the skill charges.
inline constexpr const char* kSkillButtonPicture = "btn_cat_skill%d.png";
inline constexpr const char* kChargingSkillButtonPicture = "btn_cat_skill%dg.png";
/// The cat's marker on the map.
inline constexpr const char* kMapMarkerPicture = "cat_tag%d.png";
/// The cat's slot in the level-start popup (the layout node of the same name without
/// ".png" shows it), and the cover over it while the cat is closed.
inline constexpr const char* kSlotPicture = "pop_select%d.png";
inline constexpr const char* kClosedSlotPicture = "pop_disable%d.png";
/// The first-time hint of how the cat shoots.
inline constexpr const char* kHintPicture = "hint_cat%d.png";

/// A name of `cat` in one of the patterns above.
inline std::string nameOf(const char* pattern, int cat) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, cat);
    return name;
}

}  // namespace cat_table

#pragma once

#include <array>
#include <string>

/// What the loading scene loads and shows, in the order it loads it. No other screen loads
/// sprite sheets or skeletal animations: they take frames and armatures from these.
namespace loading_content {

/// One sprite sheet: an encrypted texture container and the frame list cut from it.
struct Sheet {
    const char* texture;
    const char* frameList;
};

/// The six sheets, loaded strictly one after another in this order.
inline constexpr std::array<Sheet, 6> kSheets = {{
    {"pictures/layouts.pvr.ccz", "pictures/layouts.plist"},
    {"pictures/bubbles.pvr.ccz", "pictures/bubbles.plist"},
    {"pictures/selects.pvr.ccz", "pictures/selects.plist"},
    {"pictures/signs.pvr.ccz", "pictures/signs.plist"},
    {"pictures/others.pvr.ccz", "pictures/others.plist"},
    {"pictures/numbers.pvr.ccz", "pictures/numbers.plist"},
}};

/// The skeletal animations the game creates, loaded one at a time in this order.
inline constexpr std::array<const char*, 18> kArmatures = {
    "bubble_break",    "bubble_clear",     "cat_cerulean",    "cat_pink",        "cat_pink_skill",
    "cat_purple",      "cat_purple_skill", "colorful",        "exchange_bubble", "fire_bomb",
    "hexagon_sprite",  "light_bubble",     "light_effect",    "rabbit_sprite",   "rhombus_sprite",
    "success_failure", "triangle_sprite",  "lightbombeffect",
};

/// The loading screen's own animation, loaded at once when the screen opens.
inline constexpr const char* kLoadingArmature = "app_loading";
/// The movement of the loading animation that plays (it loops by itself).
inline constexpr int kLoadingMovement = 0;

/// The cover behind the loading animation, drawn for a 320 × 480 screen and scaled, the same
/// both ways, to fill whatever screen the game runs on (its edges cut where the shape differs).
inline constexpr const char* kCoverPicture = "map/app_loading_cover.png";
inline constexpr float kCoverDrawnWidth = 320;
inline constexpr float kCoverDrawnHeight = 480;

/// The pause before the first sheet is asked for, in seconds: the cover and the animation
/// show before the loader competes with them.
inline constexpr float kStartDelay = 0.5f;

/// The three files of a skeletal animation.
struct ArmatureFiles {
    std::string texture;    ///< "animations/NAME/NAME0.png"
    std::string frameList;  ///< "animations/NAME/NAME0.plist"
    std::string data;       ///< "animations/NAME/NAME.ExportJson"
};

/// The file names of the skeletal animation called `name`.
inline ArmatureFiles armatureFiles(const std::string& name) {
    const std::string folder = "animations/" + name + "/" + name;
    return {folder + "0.png", folder + "0.plist", folder + ".ExportJson"};
}

}  // namespace loading_content

// The loading screen's animation ("app_loading"), looping over the cover picture: three
// bubbles hop in turn with squash and stretch while the pink cat's head bobs along. It sits
// in the lower part of the screen, so the cover's own picture stays clear.
#include <string>

#include "tools/animgen/CatArt.h"
#include "tools/animgen/Pieces.h"
#include "tools/animgen/Recipes.h"

namespace animgen {
namespace {

constexpr float kGroundY = -440;  // below the middle of the screen, where the armature is placed

void appLoading(Rig& rig) {
    addCatPictures(rig, pinkCat());
    constexpr int kColours[3] = {0, 3, 1};
    for (int i = 0; i < 3; ++i)
        addBubble(rig, "bubble" + std::to_string(i), 28,
                  palette::kBubbleColours[static_cast<std::size_t>(kColours[i])]);
    rig.picture("shadow", 60, 16, [](cairo_t* cr) {
        ellipsePath(cr, 30, 8, 27, 6);
        setSource(cr, palette::kInk, 0.3);
        cairo_fill(cr);
    });
    rig.bone("cat", "", "head", {.x = -150, .y = kGroundY - 30, .z = 1, .scaleX = 0.8f, .scaleY = 0.8f});
    rig.bone("eyes", "cat", "eyes", {.y = kEyesY, .z = 1});
    rig.bone("bow", "cat", "bow", {.x = kBowBoneX, .y = kBowBoneY, .z = 2});
    for (int i = 0; i < 3; ++i) {
        const float x = -40.0f + 80.0f * static_cast<float>(i);
        rig.bone("shadow" + std::to_string(i), "", "shadow", {.x = x, .y = kGroundY - 30});
        rig.bone("bubble" + std::to_string(i), "", "bubble" + std::to_string(i),
                 {.x = x, .y = kGroundY, .z = 2});
    }

    // One second: each bubble crouches, leaps, stretches in the air and lands with a squash,
    // a third of a second after the one before.
    Movement& hop = rig.movement("loading", 60, true);
    for (int i = 0; i < 3; ++i) {
        const int at = i * 20;
        const float x = -40.0f + 80.0f * static_cast<float>(i);
        const std::string n = std::to_string(i);
        // The bubble's centre keeps its bottom on the ground while it squashes.
        hop.track("bubble" + n,
                  {K(0).at(x, kGroundY).scale(1, 1), K(at).at(x, kGroundY).scale(1, 1).ease(Tween::SineOut),
                   K(at + 3).at(x, kGroundY - 4).scale(1.18, 0.84).ease(Tween::SineOut),
                   K(at + 10).at(x, kGroundY + 70).scale(0.9, 1.12).ease(Tween::SineIn),
                   K(at + 16).at(x, kGroundY - 2).scale(1.12, 0.9).ease(Tween::SineOut),
                   K(at + 20).at(x, kGroundY).scale(1, 1), K(60).at(x, kGroundY)});
        hop.track("shadow" + n, {K(0).scale(1).alpha(255), K(at + 3).scale(1).alpha(255).ease(Tween::SineOut),
                                 K(at + 10).scale(0.6).alpha(120).ease(Tween::SineIn),
                                 K(at + 16).scale(1).alpha(255), K(60).scale(1)});
    }
    hop.track("cat",
              {K(0).rot(-8).ease(Tween::SineInOut), K(30).rot(8).ease(Tween::SineInOut), K(60).rot(-8)});
    hop.track("eyes", {K(0).x(-3).ease(Tween::SineInOut), K(30).x(4).ease(Tween::SineInOut), K(60).x(-3)});
}

}  // namespace

std::vector<ArmatureRecipe> loadingRecipes() {
    return {{"app_loading", appLoading}};
}

}  // namespace animgen

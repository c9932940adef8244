#pragma once

#include <string>
#include <vector>

#include "engine/particles/ParticleConfig.h"
#include "tools/animgen/Rig.h"

// The recipes of every armature and particle effect, one file per family.
namespace animgen {

/// How to build one armature: its name and the function that fills its rig.
struct ArmatureRecipe {
    std::string name;
    void (*build)(Rig& rig);
};

/// How to build one particle effect: "plist/NAME.plist" and its picture "plist/NAME.png"
/// (white, tinted by the particles' colours), `size` pixels square.
struct ParticleRecipe {
    std::string name;
    int size;
    void (*draw)(cairo_t* cr, int size);
    engine::ParticleConfig (*config)();
};

/// The three cats.
std::vector<ArmatureRecipe> catRecipes();
/// The rabbit and the three large monsters.
std::vector<ArmatureRecipe> creatureRecipes();
/// Pops and bursts of the board: a bubble popping or shattering, the colourful burst, the bomb.
std::vector<ArmatureRecipe> burstRecipes();
/// The light bubble, its row-clearing flash and the light bomb's blast.
std::vector<ArmatureRecipe> lightRecipes();
/// What the shooter shows besides the cats: the two skill bubbles and the swap button.
std::vector<ArmatureRecipe> shooterRecipes();
/// The success and failure banners of the level-end popups.
std::vector<ArmatureRecipe> bannerRecipes();
/// The loading screen's animation.
std::vector<ArmatureRecipe> loadingRecipes();
/// The bomb's fuse sparks and the rocket's energy trail.
std::vector<ParticleRecipe> particleRecipes();

}  // namespace animgen

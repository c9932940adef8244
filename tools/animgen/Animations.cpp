/*
 * Turns armature and particle recipes into asset files on disk. One table of recipe functions
 * feeds the name lists and the build loop alike, while particle recipes come from a list of their
 * own and follow the armatures. An armature recipe fills a Rig, whose recorded problems are
 * checked before its pictures are packed and its files written; a particle recipe draws on a cairo
 * surface and supplies a config. A failed recipe marks the whole run as failed but does not stop
 * the recipes after it.
 */
#include "tools/animgen/Animations.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tools/animgen/BoneSheet.h"
#include "tools/animgen/Recipes.h"
#include "tools/assetgen/AssetWriter.h"
#include "tools/formats/FrameListWriter.h"
#include "tools/formats/ParticleWriter.h"

namespace animgen {
namespace {

struct ArmatureFamily {
    const char* name;
    std::vector<ArmatureRecipe> (*recipes)();
};
// The order here is the order of names, families and builds, so moving an entry reorders what
// callers list.
const ArmatureFamily kArmatureFamilies[] = {
    {"cats", catRecipes},        {"shooter", shooterRecipes}, {"creatures", creatureRecipes},
    {"bursts", burstRecipes},    {"lights", lightRecipes},    {"banners", bannerRecipes},
    {"loading", loadingRecipes},
};

std::vector<ArmatureRecipe> allArmatures() {
    std::vector<ArmatureRecipe> all;
    for (const ArmatureFamily& family : kArmatureFamilies) {
        std::vector<ArmatureRecipe> recipes = family.recipes();
        all.insert(all.end(), recipes.begin(), recipes.end());
    }
    return all;
}

// An unchanged recipe leaves its files (and their times) alone.
bool writeIfChanged(const std::filesystem::path& path, const std::string& text) {
    return assetgen::writeTextIfChanged(path.string(), text);
}

bool writeIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    return assetgen::writeIfChanged(path.string(), bytes);
}

// Prints the whole list of recorded problems before giving up, so one run shows them together, and
// a rig with problems writes no file.
bool buildArmature(const ArmatureRecipe& recipe, const std::filesystem::path& outDir) {
    Rig rig(recipe.name);
    recipe.build(rig);
    for (const std::string& problem : rig.problems())
        std::fprintf(stderr, "animgen: %s\n", problem.c_str());
    if (!rig.problems().empty())
        return false;
    const auto packed = rig.sheet().pack();
    if (!packed)
        return false;
    const std::filesystem::path folder = outDir / "animations" / recipe.name;
    // Joined with &&, so the first failed write skips the rest, and an unchanged file has to count
    // as success for the chain to go on.
    return writeIfChanged(folder / (recipe.name + "0.png"), packed->png) &&
           writeIfChanged(folder / (recipe.name + "0.plist"), formats::writeFrameList(packed->frames)) &&
           writeIfChanged(folder / (recipe.name + ".ExportJson"), formats::writeArmature(rig.desc()));
}

bool buildParticles(const ParticleRecipe& recipe, const std::filesystem::path& outDir) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, recipe.size, recipe.size);
    cairo_t* cr = cairo_create(surface);
    recipe.draw(cr, recipe.size);
    cairo_destroy(cr);
    // cairo may hold back drawing, so the surface is flushed before its pixels are encoded.
    cairo_surface_flush(surface);
    const std::vector<std::uint8_t> png = assetgen::encodePng(surface);
    cairo_surface_destroy(surface);
    if (png.empty()) {
        std::fprintf(stderr, "animgen: %s: drawing the particle picture failed\n", recipe.name.c_str());
        return false;
    }
    engine::ParticleConfig config = recipe.config();
    // Set after the recipe's own config is made, so the texture path matches the picture written
    // below.
    config.texture = "plist/" + recipe.name + ".png";
    const std::filesystem::path folder = outDir / "plist";
    return writeIfChanged(folder / (recipe.name + ".png"), png) &&
           writeIfChanged(folder / (recipe.name + ".plist"), formats::writeParticles(config));
}

}  // namespace

std::vector<std::string> animationNames() {
    std::vector<std::string> names;
    for (const ArmatureRecipe& recipe : allArmatures())
        names.push_back(recipe.name);
    for (const ParticleRecipe& recipe : particleRecipes())
        names.push_back(recipe.name);
    return names;
}

std::vector<AnimationFamily> animationFamilies() {
    std::vector<AnimationFamily> families;
    for (const ArmatureFamily& family : kArmatureFamilies) {
        // The reference into `families` holds only until the next emplace_back, which may move the
        // elements; it is used up within this turn of the loop.
        AnimationFamily& f = families.emplace_back(AnimationFamily{family.name, {}});
        for (const ArmatureRecipe& recipe : family.recipes())
            f.members.push_back(recipe.name);
    }
    AnimationFamily& particles = families.emplace_back(AnimationFamily{"particles", {}});
    for (const ParticleRecipe& recipe : particleRecipes())
        particles.members.push_back(recipe.name);
    return families;
}

bool generateAnimations(const std::string& outDir, const std::vector<std::string>& only) {
    const std::vector<std::string> known = animationNames();
    bool ok = true;
    for (const std::string& name : only) {
        // An unknown name does not stop the others: with {"colorful", "nope"}, colorful is still
        // built and the result is false.
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            std::fprintf(stderr,
                         "animgen: no animation or particle effect is named \"%s\"; run assetgen --list\n",
                         name.c_str());
            ok = false;
        }
    }
    auto wanted = [&](const std::string& name) {
        return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
    };
    for (const ArmatureRecipe& recipe : allArmatures()) {
        if (wanted(recipe.name) && !buildArmature(recipe, outDir))
            ok = false;
    }
    for (const ParticleRecipe& recipe : particleRecipes()) {
        if (wanted(recipe.name) && !buildParticles(recipe, outDir))
            ok = false;
    }
    return ok;
}

}  // namespace animgen

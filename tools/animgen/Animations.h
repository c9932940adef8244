#pragma once

#include <string>
#include <vector>

namespace animgen {

/// Writes the skeletal animations ("animations/NAME/NAME0.png", "NAME0.plist",
/// "NAME.ExportJson") and particle files ("plist/NAME.plist" with "plist/NAME.png") under
/// `outDir`; only those named in `only` when it is not empty. A file is written only when
/// its bytes change. False (reasons on stderr) for an unknown name or a failed recipe.
bool generateAnimations(const std::string& outDir, const std::vector<std::string>& only);

/// The names of every armature and particle effect the generator makes, armatures first.
std::vector<std::string> animationNames();

/// A family of recipes that share one recipe file, built together as one asset group.
struct AnimationFamily {
    std::string name;                  ///< "cats", "bursts", …, "particles"
    std::vector<std::string> members;  ///< the armatures or particle effects it makes
};
/// Every family, in the order of animationNames().
std::vector<AnimationFamily> animationFamilies();

}  // namespace animgen

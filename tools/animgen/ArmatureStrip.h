#pragma once

#include <string>

namespace animgen {

/// How a strip of frames is laid out.
struct StripOptions {
    int columns = 8;         ///< frames sampled across each movement
    float cell = 220;        ///< pixels of each frame's square
    float scale = 1;         ///< the armature's scale
    float markerRadius = 0;  ///< a see-through disc where a bubble sits, when above 0
    float originY = 0;       ///< the armature's origin moved up (or down) in its cell
};

/// Draws every movement of the built armature `name` (from the asset tree `assets`) as one
/// row of frames sampled across the movement, on alternating light and dark squares, and
/// writes it as a PNG. False (said on stderr) when the armature cannot be loaded or written.
bool writeArmatureStrip(const std::string& assets, const std::string& name, const StripOptions& options,
                        const std::string& png);

/// Draws a particle file of the asset tree: an emitter that stood still for a second, then
/// one that crossed its cell in half a second (a rocket's trail), each on light and dark.
bool writeParticleStrip(const std::string& assets, const std::string& file, float cell,
                        const std::string& png);

}  // namespace animgen

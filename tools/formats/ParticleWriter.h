#pragma once

#include <string>

#include "engine/particles/ParticleConfig.h"

namespace formats {

/// The XML text of a particle file ("plist/NAME.plist") holding one emitter. Fill in an
/// `engine::ParticleConfig`: its fields start at the values a file without them gets.
std::string writeParticles(const engine::ParticleConfig& emitter);

}  // namespace formats

#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"

namespace engine {

/// A colour of floating-point channels, 0 … 1 (red, green, blue, alpha).
struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const ParticleColor&) const = default;
};

/// The settings of one particle emitter, as a particle file holds them. Every field has
/// the value a file that leaves it out gets. "Var" fields are the ± spread around a value.
struct ParticleConfig {
    static constexpr int kMaxParticlesLimit = 2000;

    std::string texture;                        ///< a sprite frame name, or a picture file
    int maxParticles = 60;                      ///< 1 … 2000 alive at once
    float duration = -1;                        ///< seconds of emission; −1 emits for ever
    float emissionRate = 30;                    ///< particles per second
    float life = 1.0f, lifeVar = 0.3f;          ///< seconds
    float angle = 90, angleVar = 40;            ///< degrees, counter-clockwise from +x
    float speed = 180, speedVar = 40;           ///< units per second
    float gravityX = 0, gravityY = -200;        ///< units per second²
    float positionVarX = 20, positionVarY = 0;  ///< spread of the start position
    float startSize = 24, startSizeVar = 8;
    float endSize = 4, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 90;  ///< degrees, clockwise
    float endSpin = 0, endSpinVar = 0;
    ParticleColor startColor{1, 1, 1, 1};
    ParticleColor startColorVar{0, 0, 0, 0};
    ParticleColor endColor{1, 1, 1, 0};
    ParticleColor endColorVar{0, 0, 0, 0};
    BlendMode blend = BlendMode::Additive;

    bool operator==(const ParticleConfig&) const = default;

    /// Parses a particle file's XML text (`file` only names it in the log); nothing, with
    /// one log line, when it is malformed. Values outside their ranges are brought in.
    static std::optional<ParticleConfig> parse(const std::string& file, const std::string& text);
};

}  // namespace engine

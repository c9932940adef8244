/*
 * Converts tweens to and from their file names through one table and computes their curves from
 * parts of a sine or cosine wave.
 */
#include "engine/core/Tween.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

// Both lookups read this table, so a new tween needs a row here and a case in applyTween.
constexpr struct {
    Tween tween;
    const char* name;
} kNames[] = {{Tween::Linear, "linear"},
              {Tween::None, "none"},
              {Tween::SineIn, "sineIn"},
              {Tween::SineOut, "sineOut"},
              {Tween::SineInOut, "sineInOut"}};

}  // namespace

const char* tweenName(Tween tween) {
    for (const auto& entry : kNames) {
        if (entry.tween == tween)
            return entry.name;
    }
    return "linear";
}

std::optional<Tween> tweenFromName(const std::string& name) {
    for (const auto& entry : kNames) {
        if (name == entry.name)
            return entry.tween;
    }
    return std::nullopt;
}

float applyTween(Tween tween, float t) {
    switch (tween) {
        case Tween::Linear:
            return t;
        case Tween::None:
            return 0;
        case Tween::SineIn:
            // Starts slowly: halfway, t 0.5 gives about 0.29, where SineOut gives about 0.71 and
            // SineInOut 0.5.
            return 1 - std::cos(t * kHalfPi);
        case Tween::SineOut:
            return std::sin(t * kHalfPi);
        case Tween::SineInOut:
            return -0.5f * (std::cos(t * 2 * kHalfPi) - 1);
    }
    return t;
}

}  // namespace engine

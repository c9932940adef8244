#pragma once

#include <span>

#include "engine/actions/CompositeActions.h"

namespace engine {

/// One step of a scale animation: to `scale` in `seconds`.
struct ScaleStep {
    float seconds;
    float scale;
};

/// A sequence that scales through `steps` in turn, each scale multiplied by `factor`: a
/// pop-in that overshoots and settles, a bounce, a swell before a shrink.
Sequence* scaleThrough(std::span<const ScaleStep> steps, float factor = 1.0f);

}  // namespace engine

#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// The cat of the level-end popups: the "success_failure" animation, standing just below the
/// spot the popup's layout gives it, over "pop_frame". It cheers on the success popup and
/// cries on the failure popup, over a ribbon that can carry a line (the success popup's score).
class LevelEndCat {
public:
    /// Movements of the animation.
    static constexpr int kCheering = 0;
    static constexpr int kCrying = 1;
    /// Where the popup puts what it adds over its frame (the cat, the bonus number).
    static constexpr int kOverFrameZ = 10;

    /// Adds the cat to `popFrame` under `spot` (a node anywhere in the layout; the frame's
    /// origin when missing), playing `movement`. Nothing when the animation is missing
    /// (logged by the engine): the popup goes on without its cat.
    /// Returns where the middle of the cat's ribbon stands in `popFrame`.
    static engine::Vec2 add(engine::Node* popFrame, const engine::Node* spot, int movement);
};

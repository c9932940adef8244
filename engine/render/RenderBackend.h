#pragma once

#include "engine/core/Color.h"

namespace engine {

class RenderQueue;

/// Draws a frame's render queue somewhere: a window, an off-screen picture, or nowhere.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Draws one frame (world coordinates are design units, y up).
    virtual void render(const RenderQueue& queue) = 0;
};

}  // namespace engine

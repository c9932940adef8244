#pragma once

#include <cstddef>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"

namespace engine {

/// Draws nothing; remembers the size of the last frame (tests, bots, benchmarks).
class NullRenderBackend : public RenderBackend {
public:
    void render(const RenderQueue& queue) override {
        batches_ = queue.getBatches().size();
        vertices_ = queue.getVertices().size();
        ++frames_;
    }
    std::size_t getLastBatchCount() const { return batches_; }
    std::size_t getLastVertexCount() const { return vertices_; }
    std::size_t getFrameCount() const { return frames_; }

private:
    std::size_t batches_ = 0;
    std::size_t vertices_ = 0;
    std::size_t frames_ = 0;
};

}  // namespace engine

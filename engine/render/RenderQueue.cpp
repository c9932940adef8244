#include "engine/render/RenderQueue.h"

#include <algorithm>

namespace engine {

void RenderQueue::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
}

Batch& RenderQueue::batchFor(const Texture2D* texture, BlendMode blend, bool greyed) {
    const bool clipped = !clips_.empty();
    const Rect clip = clipped ? clips_.back() : Rect{};
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.blend == blend && last.greyed == greyed &&
            last.clipped == clipped && (!clipped || last.clip == clip)) {
            return last;
        }
    }
    Batch batch;
    batch.texture = texture;
    batch.blend = blend;
    batch.greyed = greyed;
    batch.clipped = clipped;
    batch.clip = clip;
    batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
    batches_.push_back(batch);
    return batches_.back();
}

void RenderQueue::addQuad(const AffineTransform& toWorld, const Rect& local, const Texture2D* texture,
                          const Rect& uv, Color4B color, BlendMode blend, bool greyed) {
    Batch& batch = batchFor(texture, blend, greyed);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // Corners: lower-left, lower-right, upper-left, upper-right; texture v runs downwards.
    vertices_.push_back(
        {toWorld.apply({local.getMinX(), local.getMinY()}), {uv.getMinX(), uv.getMaxY()}, color});
    vertices_.push_back(
        {toWorld.apply({local.getMaxX(), local.getMinY()}), {uv.getMaxX(), uv.getMaxY()}, color});
    vertices_.push_back(
        {toWorld.apply({local.getMinX(), local.getMaxY()}), {uv.getMinX(), uv.getMinY()}, color});
    vertices_.push_back(
        {toWorld.apply({local.getMaxX(), local.getMaxY()}), {uv.getMaxX(), uv.getMinY()}, color});
    for (std::uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u})
        indices_.push_back(base + i);
    batch.indexCount += 6;
}

void RenderQueue::addTriangles(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                               const Texture2D* texture, BlendMode blend, bool greyed) {
    if (indices.empty())
        return;
    Batch& batch = batchFor(texture, blend, greyed);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::uint32_t i : indices)
        indices_.push_back(base + i);
    batch.indexCount += static_cast<std::uint32_t>(indices.size());
}

void RenderQueue::pushClip(const Rect& worldRect) {
    if (clips_.empty()) {
        clips_.push_back(worldRect);
        return;
    }
    const Rect& outer = clips_.back();
    const float minX = std::max(outer.getMinX(), worldRect.getMinX());
    const float minY = std::max(outer.getMinY(), worldRect.getMinY());
    const float maxX = std::min(outer.getMaxX(), worldRect.getMaxX());
    const float maxY = std::min(outer.getMaxY(), worldRect.getMaxY());
    clips_.push_back({minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)});
}

void RenderQueue::popClip() {
    if (!clips_.empty())
        clips_.pop_back();
}

}  // namespace engine

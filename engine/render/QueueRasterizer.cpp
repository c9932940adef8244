/*
 * Replays a range of a queue's records onto a canvas, in queue order, so later calls land over
 * earlier ones. For each batch, draw() finds the pixels it may touch, then projects the corners
 * and rebases the indices of each record overlapping them. Both vectors are members reused from
 * call to call, so a returned reference holds only until the same method runs again.
 */
#include "engine/render/QueueRasterizer.h"

#include <algorithm>

#include "engine/render/RenderQueue.h"

namespace engine {

PixelRect QueueRasterizer::batchArea(const Batch& batch, const PixelRect& rect) const {
    if (isEmptyRect(batch.bounds) || !pixelRectsOverlap(projection_.cover(batch.bounds), rect))
        return {};
    // An unclipped batch gets all of `rect`, not its own bounds; draw() narrows the work by
    // testing each record.
    return batch.clipped ? intersectPixelRects(projection_.clip(batch.clip), rect) : rect;
}

const std::vector<CanvasVertex>& QueueRasterizer::canvasVertices(const RenderQueue& queue,
                                                                 const DrawRecord& record, bool greyed) {
    canvasVertices_.clear();
    const std::vector<Vertex>& vertices = queue.getVertices();
    for (std::uint32_t i = record.firstVertex; i < record.firstVertex + record.vertexCount; ++i)
        canvasVertices_.push_back(projection_.toCanvas(vertices[i], greyed));
    return canvasVertices_;
}

const std::vector<std::uint32_t>& QueueRasterizer::recordIndices(const RenderQueue& queue,
                                                                 const DrawRecord& record) {
    recordIndices_.clear();
    const std::vector<std::uint32_t>& indices = queue.getIndices();
    // With firstVertex 8, the indices 8, 9, 10, 10, 9, 11 become 0, 1, 2, 2, 1, 3, matching a
    // corner vector that starts at zero.
    for (std::uint32_t i = record.firstIndex; i < record.firstIndex + record.indexCount; ++i)
        recordIndices_.push_back(indices[i] - record.firstVertex);
    return recordIndices_;
}

std::size_t QueueRasterizer::draw(const RenderQueue& queue, const PixelRect& rect, std::size_t first,
                                  std::size_t end, const PixelCanvas& canvas) {
    std::size_t drawingBatches = 0;
    const std::vector<DrawRecord>& records = queue.getRecords();
    for (const Batch& batch : queue.getBatches()) {
        if (batch.firstRecord + batch.recordCount <= first || batch.firstRecord >= end)
            continue;
        const PixelRect area = batchArea(batch, rect);
        if (area.w <= 0 || area.h <= 0)
            continue;
        bool drew = false;
        // The range may start or stop inside a batch: for records 4 to 6 with first 5 and end 9,
        // records 5 and 6 are drawn.
        const std::size_t from = std::max<std::size_t>(first, batch.firstRecord);
        const std::size_t to = std::min<std::size_t>(end, batch.firstRecord + batch.recordCount);
        for (std::size_t r = from; r < to; ++r) {
            const DrawRecord& record = records[r];
            if (isEmptyRect(record.bounds) || !pixelRectsOverlap(projection_.cover(record.bounds), area))
                continue;
            const std::vector<CanvasVertex>& vertices = canvasVertices(queue, record, batch.greyed);
            const std::vector<std::uint32_t>& indices = recordIndices(queue, record);
            SoftwareRasterizer::draw(canvas, area, vertices.data(), vertices.size(), indices.data(),
                                     indices.size(), batch.texture, batch.blend, batch.greyed);
            drew = true;
        }
        if (drew)
            ++drawingBatches;
    }
    return drawingBatches;
}

}  // namespace engine

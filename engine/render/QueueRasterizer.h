#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/ScreenProjection.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

struct Batch;
struct DrawRecord;
class RenderQueue;

/// A render queue's drawing calls in the pixels of a picture of some size (design units to
/// pixels with the fixed-height fit, y flipped): the area each batch may draw in, each call's
/// corners and indices, and the calls drawn on the CPU with the engine's rasterizer. Every
/// renderer that draws on the CPU draws through it; SDL's renderer takes its corners.
class QueueRasterizer {
public:
    /// Projects onto a picture of `width` × `height` pixels from now on.
    void setPictureSize(int width, int height) { projection_ = ScreenProjection::forPicture(width, height); }
    const ScreenProjection& projection() const { return projection_; }

    /// The pixels a batch may draw in inside `rect` (its clip cut to it); empty when none.
    PixelRect batchArea(const Batch& batch, const PixelRect& rect) const;
    /// The corners of one drawing call in pixels, greyed when the batch is.
    const std::vector<CanvasVertex>& canvasVertices(const RenderQueue& queue, const DrawRecord& record,
                                                    bool greyed);
    /// Its indices, counted from its first vertex.
    const std::vector<std::uint32_t>& recordIndices(const RenderQueue& queue, const DrawRecord& record);

    /// Draws into `canvas` the calls `first` … `end` − 1 that touch `rect`, cut to it; returns
    /// how many batches drew.
    std::size_t draw(const RenderQueue& queue, const PixelRect& rect, std::size_t first, std::size_t end,
                     const PixelCanvas& canvas);

private:
    ScreenProjection projection_;
    std::vector<CanvasVertex> canvasVertices_;
    std::vector<std::uint32_t> recordIndices_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PictureCodecs.h"
#include "engine/render/QueueRasterizer.h"
#include "engine/render/RenderBackend.h"

namespace engine {

/// Draws each frame whole on the CPU into a picture of its own, with the engine's
/// rasterizer and the fixed-height fit: screenshots without a window or an OpenGL ES
/// context, and the CPU's picture that the other renderers are compared with.
class PictureRenderBackend : public RenderBackend {
public:
    /// A black picture of `width` × `height` pixels; nothing (logged) for a size no picture has.
    static std::unique_ptr<PictureRenderBackend> create(int width, int height);

    /// Draws the frame over the whole picture, from black.
    void render(const RenderQueue& queue) override;
    int getWidth() const { return canvas_.width; }
    int getHeight() const { return canvas_.height; }
    /// The picture as drawn: rows of R, G, B, A bytes from the top, every pixel opaque.
    Picture toPicture() const;
    /// Writes the picture as a PNG file; false (logged) when it cannot.
    bool savePng(const std::string& path) const;

private:
    PictureRenderBackend(int width, int height);

    std::vector<std::uint32_t> pixels_;
    PixelCanvas canvas_;
    QueueRasterizer calls_;
};

}  // namespace engine

/*
 * Draws a frame into a pixel buffer in memory and hands it out as bytes or a PNG. Each render()
 * blackens the whole buffer, then replays every record of the queue through the QueueRasterizer.
 * The canvas only points into the buffer, so the buffer must keep its size after construction.
 */
#include "engine/render/PictureRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/RenderQueue.h"

namespace engine {

std::unique_ptr<PictureRenderBackend> PictureRenderBackend::create(int width, int height) {
    if (width < 1 || height < 1 || width > kLargestPictureSide || height > kLargestPictureSide) {
        log("PictureRenderBackend: cannot make a %d x %d picture", width, height);
        return nullptr;
    }
    return std::unique_ptr<PictureRenderBackend>(new PictureRenderBackend(width, height));
}

// The buffer is declared before the canvas, so its storage exists when the canvas takes the
// pointer. Rows follow one another without a gap: the stride equals the width.
PictureRenderBackend::PictureRenderBackend(int width, int height)
    : pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xff000000u),
      canvas_{pixels_.data(), width, height, width} {
    calls_.setPictureSize(width, height);
}

void PictureRenderBackend::render(const RenderQueue& queue) {
    const PixelRect all{0, 0, canvas_.width, canvas_.height};
    SoftwareRasterizer::fill(canvas_, all, Color3B::black());
    calls_.draw(queue, all, 0, queue.getRecords().size(), canvas_);
}

Picture PictureRenderBackend::toPicture() const {
    Picture picture{canvas_.width, canvas_.height, {}};
    picture.rgba.reserve(pixels_.size() * 4);
    // The canvas's words are 0xAARRGGBB with an alpha that is never read: the picture is opaque.
    for (const std::uint32_t pixel : pixels_) {
        picture.rgba.push_back(static_cast<std::uint8_t>(pixel >> 16));
        picture.rgba.push_back(static_cast<std::uint8_t>(pixel >> 8));
        picture.rgba.push_back(static_cast<std::uint8_t>(pixel));
        picture.rgba.push_back(0xff);
    }
    return picture;
}

bool PictureRenderBackend::savePng(const std::string& path) const {
    return writePng(path, toPicture());
}

}  // namespace engine

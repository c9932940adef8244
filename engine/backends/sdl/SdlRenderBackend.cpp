/*
 * Runs the frame that the window and off-screen backends share. render has the subclass get ready,
 * turns the tracker's damage into rectangles on the screen, chooses between those and the whole
 * picture, then calls beginRedraw, redraw for each rectangle, and present. The subclass supplies
 * the drawing, while the damage state, the last size and the counters stay here.
 */
#include "engine/backends/sdl/SdlRenderBackend.h"

#include <algorithm>

#include "engine/backends/sdl/SdlGlesBackend.h"
#include "engine/backends/sdl/SdlGpuBackend.h"
#include "engine/backends/sdl/SdlSoftwareBackend.h"
#include "engine/render/RenderQueue.h"

namespace engine {

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::createForWindow(SDL_Window* window, RendererKind kind) {
    if (kind == RendererKind::Gpu)
        return SdlGpuBackend::create(window);
    if (kind == RendererKind::Gles)
        return SdlGlesBackend::create(window);
    return SdlSoftwareBackend::createForWindow(window);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::createOffscreen(int width, int height) {
    return SdlSoftwareBackend::createOffscreen(width, height);
}

SdlRenderBackend::~SdlRenderBackend() = default;

void SdlRenderBackend::render(const RenderQueue& queue) {
    // Reset before the early returns, so a frame that draws nothing reports zeros.
    lastDrawCalls_ = 0;
    lastRedrawnPixels_ = 0;
    lastChangedPixels_ = 0;
    if (!beginFrame())
        return;
    int width = 0;
    int height = 0;
    outputSize(&width, &height);
    if (width <= 0 || height <= 0)
        return;
    // Damage is only meaningful against a picture of the same size. Forgetting the last frame
    // makes the tracker report everything as changed, which is also how partial redraw is switched
    // off.
    if (width != lastWidth_ || height != lastHeight_ || !partial_) {
        tracker_.forget();
        lastWidth_ = width;
        lastHeight_ = height;
    }
    // Must come before the update, which uses the projection for this size.
    calls_.setPictureSize(width, height);

    const Damage damage = tracker_.update(queue, calls_.projection());
    const PixelRect screen{0, 0, width, height};
    std::vector<PixelRect> rects;
    bool whole = damage.whole;
    if (!whole) {
        std::size_t covered = 0;
        for (const PixelRect& damaged : damage.rects) {
            const PixelRect rect = intersectPixelRects(damaged, screen);
            if (rect.w <= 0 || rect.h <= 0)
                continue;
            rects.push_back(rect);
            // Overlapping rectangles are counted twice, which can only tip the choice towards a
            // whole redraw.
            covered += static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h);
        }
        // For 1000 x 500 pixels the limit is 300,000: two rectangles of 400 x 400 cover 320,000,
        // so the whole picture is redrawn.
        whole = static_cast<float>(covered) >
                    kWholeRedrawShare * static_cast<float>(width) * static_cast<float>(height) ||
                (drawsWholeFrames() && !rects.empty());
    }
    if (whole)
        rects = {screen};
    if (rects.empty())
        return;  // nothing changed: nothing to draw or show
    beginRedraw(queue, tracker_.getUnchangedPrefix());
    for (const PixelRect& rect : rects) {
        redraw(queue, rect);
        lastRedrawnPixels_ += static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h);
    }
    if (countChanged_)
        countChangedPixels(rects);
    present(rects, whole);
}

void SdlRenderBackend::setCountChangedPixels(bool enabled) {
    // Dropping the copy, whether turning on or off, makes the next counted picture count as
    // entirely new.
    countChanged_ = enabled;
    lastPicture_.clear();
    lastPicture_.shrink_to_fit();
}

void SdlRenderBackend::countChangedPixels(const std::vector<PixelRect>& rects) {
    const PixelCanvas* canvas = drawnPixels();
    if (!canvas)
        return;
    const std::size_t size =
        static_cast<std::size_t>(canvas->width) * static_cast<std::size_t>(canvas->height);
    if (lastPicture_.size() != size) {
        // The first picture, or a new size: every pixel is new.
        lastPicture_.assign(size, 0);
        // Copied row by row because the canvas pitch, here in pixels, may exceed its width, while
        // the copy has no gaps.
        for (int y = 0; y < canvas->height; ++y) {
            const std::uint32_t* row = canvas->pixels + static_cast<std::ptrdiff_t>(y) * canvas->pitch;
            std::copy(row, row + canvas->width,
                      lastPicture_.begin() + static_cast<std::ptrdiff_t>(y) * canvas->width);
        }
        lastChangedPixels_ = size;
        return;
    }
    // Pixels outside the redrawn rectangles were not touched. A pixel of two overlapping
    // rectangles counts once: the first visit keeps its new colour.
    for (const PixelRect& rect : rects) {
        // The rectangles were already cut to the screen in render, so no bounds are checked here.
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            const std::uint32_t* now =
                canvas->pixels + static_cast<std::ptrdiff_t>(y) * canvas->pitch + rect.x;
            std::uint32_t* before =
                lastPicture_.data() + static_cast<std::ptrdiff_t>(y) * canvas->width + rect.x;
            for (int x = 0; x < rect.w; ++x) {
                // Only the low 24 bits are compared: 0xFF102030 and 0x00102030 count as the same
                // colour.
                if ((now[x] & 0xFFFFFFu) != (before[x] & 0xFFFFFFu)) {
                    ++lastChangedPixels_;
                    before[x] = now[x];
                }
            }
        }
    }
}

}  // namespace engine

#include "engine/backends/sdl/SdlRenderBackend.h"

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
    lastDrawCalls_ = 0;
    lastRedrawnPixels_ = 0;
    if (!beginFrame())
        return;
    int width = 0;
    int height = 0;
    outputSize(&width, &height);
    if (width <= 0 || height <= 0)
        return;
    if (width != lastWidth_ || height != lastHeight_ || !partial_) {
        tracker_.forget();
        lastWidth_ = width;
        lastHeight_ = height;
    }
    calls_.setPictureSize(width, height);

    const Damage damage = tracker_.update(queue);
    const PixelRect screen{0, 0, width, height};
    std::vector<PixelRect> rects;
    bool whole = damage.whole;
    if (!whole) {
        std::size_t covered = 0;
        for (const Rect& world : damage.rects) {
            const PixelRect rect = intersectPixelRects(calls_.projection().cover(world), screen);
            if (rect.w <= 0 || rect.h <= 0)
                continue;
            rects.push_back(rect);
            covered += static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h);
        }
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
    present(rects, whole);
}

}  // namespace engine

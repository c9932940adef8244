#include "engine/backends/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/PictureCodecs.h"
#include "engine/backends/sdl/SdlGpuBackend.h"
#include "engine/backends/sdl/SdlSoftwareBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/GreyScale.h"
#include "engine/render/RenderQueue.h"

namespace engine {

bool pixelRectsOverlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

PixelRect intersectPixelRects(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::createForWindow(SDL_Window* window, RendererKind kind) {
    if (kind == RendererKind::Gpu)
        return SdlGpuBackend::create(window);
    return SdlSoftwareBackend::createForWindow(window);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::createOffscreen(int width, int height) {
    return SdlSoftwareBackend::createOffscreen(width, height);
}

SdlRenderBackend::~SdlRenderBackend() = default;

Vec2 SdlRenderBackend::Projection::toPixels(Vec2 world) const {
    return {offsetX + world.x * scale, offsetY + (Director::kDesignHeight - world.y) * scale};
}

PixelRect SdlRenderBackend::Projection::cover(const Rect& world) const {
    const Vec2 topLeft = toPixels({world.getMinX(), world.getMaxY()});
    const Vec2 bottomRight = toPixels({world.getMaxX(), world.getMinY()});
    const int left = static_cast<int>(std::floor(topLeft.x)) - 1;
    const int top = static_cast<int>(std::floor(topLeft.y)) - 1;
    const int right = static_cast<int>(std::ceil(bottomRight.x)) + 1;
    const int bottom = static_cast<int>(std::ceil(bottomRight.y)) + 1;
    return {left, top, right - left, bottom - top};
}

PixelRect SdlRenderBackend::Projection::clip(const Rect& world) const {
    const Vec2 topLeft = toPixels({world.getMinX(), world.getMaxY()});
    const Vec2 bottomRight = toPixels({world.getMaxX(), world.getMinY()});
    const int left = static_cast<int>(std::lround(topLeft.x));
    const int top = static_cast<int>(std::lround(topLeft.y));
    const int right = static_cast<int>(std::lround(bottomRight.x));
    const int bottom = static_cast<int>(std::lround(bottomRight.y));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelRect SdlRenderBackend::batchArea(const Batch& batch, const PixelRect& rect) const {
    if (isEmptyRect(batch.bounds) || !pixelRectsOverlap(projection_.cover(batch.bounds), rect))
        return {};
    return batch.clipped ? intersectPixelRects(projection_.clip(batch.clip), rect) : rect;
}

const std::vector<CanvasVertex>& SdlRenderBackend::canvasVertices(const RenderQueue& queue,
                                                                  const DrawRecord& record, bool greyed) {
    canvasVertices_.clear();
    const std::vector<Vertex>& vertices = queue.getVertices();
    for (std::uint32_t i = record.firstVertex; i < record.firstVertex + record.vertexCount; ++i) {
        const Vertex& v = vertices[i];
        const Vec2 p = projection_.toPixels(v.position);
        Color4B color = v.color;
        if (greyed) {
            const std::uint8_t grey = greyLevel(color.r, color.g, color.b);
            color = {grey, grey, grey, color.a};
        }
        canvasVertices_.push_back({p.x, p.y, v.texCoord.x, v.texCoord.y, color});
    }
    return canvasVertices_;
}

const std::vector<std::uint32_t>& SdlRenderBackend::recordIndices(const RenderQueue& queue,
                                                                  const DrawRecord& record) {
    recordIndices_.clear();
    const std::vector<std::uint32_t>& indices = queue.getIndices();
    for (std::uint32_t i = record.firstIndex; i < record.firstIndex + record.indexCount; ++i)
        recordIndices_.push_back(indices[i] - record.firstVertex);
    return recordIndices_;
}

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
    const ScreenFit fit = Director::fitFor({static_cast<float>(width), static_cast<float>(height)});
    projection_.scale = fit.scale;
    projection_.offsetX = fit.offset.x;
    projection_.offsetY = fit.offset.y;

    const Damage damage = tracker_.update(queue);
    const PixelRect screen{0, 0, width, height};
    std::vector<PixelRect> rects;
    bool whole = damage.whole;
    if (!whole) {
        std::size_t covered = 0;
        for (const Rect& world : damage.rects) {
            const PixelRect rect = intersectPixelRects(projection_.cover(world), screen);
            if (rect.w <= 0 || rect.h <= 0)
                continue;
            rects.push_back(rect);
            covered += static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h);
        }
        whole = static_cast<float>(covered) >
                kWholeRedrawShare * static_cast<float>(width) * static_cast<float>(height);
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

bool SdlRenderBackend::savePng(const std::string& path) const {
    SDL_Surface* surface = getSurface();
    if (!surface) {
        log("SdlRenderBackend: %s: only an off-screen backend can be saved", path.c_str());
        return false;
    }
    // RGBA32 is R, G, B, A in memory on every machine, as the engine's pictures are.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        log("SdlRenderBackend: cannot write %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    Picture picture{rgba->w, rgba->h, {}};
    const auto row = static_cast<std::size_t>(rgba->w) * 4;
    picture.rgba.resize(row * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(picture.rgba.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y),
                    row);
    }
    SDL_FreeSurface(rgba);
    return writePng(path, picture);
}

}  // namespace engine

/*
 * Turns a queue of draw calls into pixels on the CPU, for a window or an off-screen picture.
 * beginFrame points canvas_ at the surface to draw into, beginRedraw settles which leading calls a
 * kept layer covers, redraw paints one rectangle, and present shows the result. The order matters,
 * since redraw relies on canvas_ and layerCalls_ as the earlier steps left them. The size of
 * layerCalls_ tells both whether there is a layer and which call is the first still to draw.
 */
#include "engine/backends/sdl/SdlSoftwareBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

// The rasterizer writes 0xAARRGGBB words; SDL calls that layout ARGB8888, or RGB888 without alpha.
constexpr Uint32 kCanvasFormat = SDL_PIXELFORMAT_RGB888;

// A beginning of the frame that stayed the same this many frames is kept as a layer.
constexpr int kFramesBeforeKeeping = 3;

// Both layouts keep red, green and blue in the same bits and differ only in the top byte, so the
// rasterizer's words fit either as they are.
bool isCanvasFormat(const SDL_Surface* surface) {
    return surface->format->format == SDL_PIXELFORMAT_RGB888 ||
           surface->format->format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlSoftwareBackend::createForWindow(SDL_Window* window) {
    // Left to itself SDL backs a window's pixels with an OpenGL texture, which is the very
    // cost this backend is here to avoid.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) {
        log("SdlRenderBackend: the window gives no pixels to draw into: %s", SDL_GetError());
        return nullptr;
    }
    // The surface just obtained only proves that there is one; target_ stays null until beginFrame
    // asks for it again.
    return std::unique_ptr<SdlRenderBackend>(new SdlSoftwareBackend(window, nullptr));
}

std::unique_ptr<SdlRenderBackend> SdlSoftwareBackend::createOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kCanvasFormat);
    if (!surface) {
        log("SdlRenderBackend: cannot make a %d x %d picture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlSoftwareBackend(nullptr, surface));
}

SdlSoftwareBackend::SdlSoftwareBackend(SDL_Window* window, SDL_Surface* offscreen)
    : window_(window), target_(offscreen) {}

// A window's surface belongs to SDL and goes with the window, so target_ is freed only when there
// is no window.
SdlSoftwareBackend::~SdlSoftwareBackend() {
    if (!window_ && target_)
        SDL_FreeSurface(target_);
    if (staging_)
        SDL_FreeSurface(staging_);
}

void SdlSoftwareBackend::outputSize(int* width, int* height) {
    *width = target_ ? target_->w : 0;
    *height = target_ ? target_->h : 0;
}

bool SdlSoftwareBackend::beginFrame() {
    if (window_) {
        // The window's surface is made anew when the window changes size.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface)
            return false;
        if (surface != target_) {
            target_ = surface;
            invalidate();
        }
    }
    SDL_Surface* drawn = target_;
    if (!isCanvasFormat(target_)) {
        if (!staging_ || staging_->w != target_->w || staging_->h != target_->h) {
            if (staging_)
                SDL_FreeSurface(staging_);
            staging_ = SDL_CreateRGBSurfaceWithFormat(0, target_->w, target_->h, 32, kCanvasFormat);
            invalidate();
        }
        if (!staging_)
            return false;
        drawn = staging_;
    }
    // SDL counts pitch in bytes, the canvas in 4-byte words: a pitch of 2560 becomes 640.
    canvas_ = {static_cast<std::uint32_t*>(drawn->pixels), drawn->w, drawn->h, drawn->pitch / 4};
    return true;
}

// Compares the frame's leading calls, in order, with those drawn into the layer. The size test
// comes first, so records[i] stays in range; a canvas of another size fails as well.
bool SdlSoftwareBackend::layerStillHolds(const RenderQueue& queue) const {
    const std::vector<DrawRecord>& records = queue.getRecords();
    if (layerCalls_.empty() || records.size() < layerCalls_.size() || layer_.width != canvas_.width ||
        layer_.height != canvas_.height) {
        return false;
    }
    for (std::size_t i = 0; i < layerCalls_.size(); ++i) {
        const LayerCall& call = layerCalls_[i];
        if (records[i].key != call.key || records[i].fingerprint != call.fingerprint ||
            !(records[i].bounds == call.bounds)) {
            return false;
        }
    }
    return true;
}

// Draws the first callCount calls over black into a picture the size of the canvas; callCount must
// not exceed the queue's records. layer_ points into layerPixels_, so it is set after assign,
// which may move them.
void SdlSoftwareBackend::buildLayer(const RenderQueue& queue, std::size_t callCount) {
    layerPixels_.assign(static_cast<std::size_t>(canvas_.width) * static_cast<std::size_t>(canvas_.height),
                        0);
    layer_ = {layerPixels_.data(), canvas_.width, canvas_.height, canvas_.width};
    const PixelRect all{0, 0, canvas_.width, canvas_.height};
    SoftwareRasterizer::fill(layer_, all, Color3B::black());
    layerCalls_.clear();
    const std::vector<DrawRecord>& records = queue.getRecords();
    for (std::size_t i = 0; i < callCount; ++i)
        layerCalls_.push_back({records[i].key, records[i].fingerprint, records[i].bounds});
    lastDrawCalls_ += calls().draw(queue, all, 0, callCount, layer_);
}

void SdlSoftwareBackend::beginRedraw(const RenderQueue& queue, std::size_t unchangedPrefix) {
    if (!layerStillHolds(queue)) {
        layerCalls_.clear();
        layerPixels_.clear();
        layerPixels_.shrink_to_fit();
        layer_ = {};
    }
    if (unchangedPrefix == candidate_) {
        ++candidateFrames_;
    } else {
        candidate_ = unchangedPrefix;
        candidateFrames_ = 1;
    }
    // With no layer, a prefix of 5 calls on three frames in a row counts 1, 2, 3 and builds a
    // layer of 5. On the next frame 5 > 5 fails, so it is not built again, while a steady prefix
    // of 8 would replace it. A prefix of 0 builds nothing.
    if (candidate_ > layerCalls_.size() && candidateFrames_ >= kFramesBeforeKeeping)
        buildLayer(queue, candidate_);
}

void SdlSoftwareBackend::redraw(const RenderQueue& queue, const PixelRect& rect) {
    if (layerCalls_.empty()) {
        SoftwareRasterizer::fill(canvas_, rect, Color3B::black());
    } else {
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            const std::uint32_t* from =
                layer_.pixels + static_cast<std::ptrdiff_t>(y) * layer_.pitch + rect.x;
            std::copy(from, from + rect.w,
                      canvas_.pixels + static_cast<std::ptrdiff_t>(y) * canvas_.pitch + rect.x);
        }
    }
    // The calls before layerCalls_.size() are already in the copied pixels; drawing them again
    // would blend translucent ones twice. Without a layer the size is 0 and drawing starts at the
    // first call.
    lastDrawCalls_ += calls().draw(queue, rect, layerCalls_.size(), queue.getRecords().size(), canvas_);
}

void SdlSoftwareBackend::present(const std::vector<PixelRect>& rects, bool whole) {
    if (staging_) {
        for (const PixelRect& rect : rects) {
            SDL_Rect area{rect.x, rect.y, rect.w, rect.h};
            // The blit converts to the target's own format. kCanvasFormat has no alpha, so the
            // pixels overwrite and do not blend.
            SDL_BlitSurface(staging_, &area, target_, &area);
        }
    }
    if (!window_)
        return;
    if (whole) {
        SDL_UpdateWindowSurface(window_);
        return;
    }
    std::vector<SDL_Rect> shown;
    for (const PixelRect& rect : rects)
        shown.push_back({rect.x, rect.y, rect.w, rect.h});
    SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
}

}  // namespace engine

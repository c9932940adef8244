/*
 * Draws the queue's batches as SDL geometry, normally into a target texture that carries the
 * picture from one frame to the next. beginFrame uploads waiting textures and readies that canvas,
 * redraw repaints one damaged rectangle of it, and present copies it to the window. SDL copies of
 * engine textures are cached by texture id in two maps, coloured and greyed, and a release
 * observer drops them when the engine's texture goes.
 */
#include "engine/backends/sdl/SdlGpuBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/render/GreyScale.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The textures' own byte order (RGBA in memory): uploaded without a conversion copy.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_RGBA32;

// Every mode other than Additive becomes ordinary alpha blending.
SDL_BlendMode toSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlGpuBackend::create(SDL_Window* window) {
    // Index -1 lets SDL pick the first driver that meets the flags. The second try asks for no
    // flags, so SDL's software renderer can serve as well.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        log("SdlRenderBackend: cannot create SDL's renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlGpuBackend(renderer));
}

SdlGpuBackend::SdlGpuBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    // The callback captures this, so the observer must not outlive the object; the destructor
    // removes it by the number kept here.
    releaseObserver_ = Texture2D::addReleaseObserver([this](std::uint64_t id) { forget(id); });
}

SdlGpuBackend::~SdlGpuBackend() {
    // The observer goes first, so no release can reach the maps while they are torn down. The
    // renderer goes last, because destroying it also frees its textures and would leave the
    // handles here dangling.
    Texture2D::removeReleaseObserver(releaseObserver_);
    for (auto& [id, texture] : textures_)
        SDL_DestroyTexture(texture);
    for (auto& [id, texture] : greyed_)
        SDL_DestroyTexture(texture);
    if (canvas_)
        SDL_DestroyTexture(canvas_);
    SDL_DestroyRenderer(renderer_);
}

std::string SdlGpuBackend::getRendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0)
        return "unknown";
    return info.name;
}

void SdlGpuBackend::forget(std::uint64_t textureId) {
    // An id may be in both maps, in one or in neither, so a miss in the first must not end the
    // search.
    for (auto* map : {&textures_, &greyed_}) {
        auto it = map->find(textureId);
        if (it == map->end())
            continue;
        SDL_DestroyTexture(it->second);
        map->erase(it);
    }
}

SDL_Texture* SdlGpuBackend::upload(const Texture2D& texture, const std::vector<std::uint8_t>& rgba) {
    const int width = texture.getHeldWidth();
    const int height = texture.getHeldHeight();
    SDL_Texture* uploaded =
        SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!uploaded) {
        log("SdlRenderBackend: cannot upload a %d x %d texture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // The pitch is in bytes at four per pixel: a row 100 pixels wide takes 400. The data must hold
    // height such rows.
    SDL_UpdateTexture(uploaded, nullptr, rgba.data(), width * 4);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    return uploaded;
}

// Finds or makes the SDL copy of a texture. A failed upload is not cached, so the next use tries
// again; the caller must be ready for nullptr.
SDL_Texture* SdlGpuBackend::textureFor(const Texture2D& texture, bool greyed) {
    auto& cache = greyed ? greyed_ : textures_;
    if (auto it = cache.find(texture.getId()); it != cache.end())
        return it->second;

    const std::vector<std::uint8_t>& pixels = texture.getPixels();
    if (pixels.empty()) {
        if (!reportedMissingPixels_) {
            log("SdlRenderBackend: texture %llu has no pixels left to upload; keep pixels until drawn",
                static_cast<unsigned long long>(texture.getId()));
            reportedMissingPixels_ = true;
        }
        // A greyed copy can still fall back to the colour texture when that one is up.
        return greyed ? textureFor(texture, false) : nullptr;
    }
    SDL_Texture* uploaded = upload(texture, greyed ? greyCopy(pixels) : pixels);
    if (uploaded)
        cache[texture.getId()] = uploaded;
    return uploaded;
}

void SdlGpuBackend::uploadCachedTextures() {
    const Uint64 start = SDL_GetPerformanceCounter();
    // The budget in counter ticks: at 10,000,000 ticks a second, 0.008 seconds is 80,000.
    const auto budget =
        static_cast<Uint64>(kUploadBudget * static_cast<double>(SDL_GetPerformanceFrequency()));
    TextureCache::getInstance()->forEachTexture([&](const Texture2D& texture) {
        // Time is checked before an upload, not during it, so the last one may overrun the budget.
        // Once time is up the remaining textures are passed over, and a later frame takes them.
        if (SDL_GetPerformanceCounter() - start < budget && !textures_.count(texture.getId()))
            textureFor(texture, false);
    });
}

void SdlGpuBackend::outputSize(int* width, int* height) {
    SDL_GetRendererOutputSize(renderer_, width, height);
}

bool SdlGpuBackend::beginFrame() {
    uploadCachedTextures();
    int width = 0;
    int height = 0;
    outputSize(&width, &height);
    int canvasWidth = 0;
    int canvasHeight = 0;
    if (canvas_)
        SDL_QueryTexture(canvas_, nullptr, nullptr, &canvasWidth, &canvasHeight);
    const bool targets = SDL_RenderTargetSupported(renderer_);
    if (targets && (!canvas_ || canvasWidth != width || canvasHeight != height)) {
        if (canvas_)
            SDL_DestroyTexture(canvas_);
        canvas_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height);
        // A new target texture has undefined contents, so nothing of the old picture can be
        // reused. This works for the current frame because render calls beginFrame before it asks
        // the tracker for damage.
        invalidate();
    }
    if (!canvas_)
        invalidate();  // no kept picture: each frame is drawn whole
    // With no canvas this passes nullptr, which makes the window itself the target.
    SDL_SetRenderTarget(renderer_, canvas_);
    return true;
}

void SdlGpuBackend::redraw(const RenderQueue& queue, const PixelRect& rect) {
    const SDL_Rect area{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderSetClipRect(renderer_, &area);
    // Blending must be off for the clear. The mode persists between calls, and an additive one
    // left by an untextured batch would add black, leaving the old picture in place.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &area);

    const std::vector<DrawRecord>& records = queue.getRecords();
    for (const Batch& batch : queue.getBatches()) {
        // Testing the area first spares batches outside the rectangle a texture upload and a
        // geometry call.
        const PixelRect inside = calls().batchArea(batch, rect);
        if (inside.w <= 0 || inside.h <= 0)
            continue;
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            texture = textureFor(*batch.texture, batch.greyed);
            if (!texture)
                continue;
            // SDL takes the blend mode from the texture when there is one and from the renderer
            // otherwise. It is set for each batch because batches sharing a texture may blend
            // differently.
            SDL_SetTextureBlendMode(texture, toSdl(batch.blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, toSdl(batch.blend));
        }
        vertices_.clear();
        indices_.clear();
        for (std::uint32_t r = batch.firstRecord; r < batch.firstRecord + batch.recordCount; ++r) {
            const DrawRecord& record = records[r];
            // Records that miss the area are left out one by one; the rest keep their queue order,
            // which blending depends on.
            if (isEmptyRect(record.bounds) ||
                !pixelRectsOverlap(calls().projection().cover(record.bounds), inside))
                continue;
            // A record's indices count from its own first vertex, so they are shifted by the
            // vertices already gathered. After one record of four vertices, index 2 of the next
            // becomes 6.
            const int base = static_cast<int>(vertices_.size());
            for (const CanvasVertex& v : calls().canvasVertices(queue, record, batch.greyed))
                vertices_.push_back({{v.x, v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
            for (std::uint32_t i : calls().recordIndices(queue, record))
                indices_.push_back(base + static_cast<int>(i));
        }
        if (indices_.empty())
            continue;
        // Records may reach beyond the damaged area. Without this clip they would blend a second
        // time over pixels that were not cleared.
        const SDL_Rect clip{inside.x, inside.y, inside.w, inside.h};
        SDL_RenderSetClipRect(renderer_, &clip);
        if (SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size())) == 0) {
            ++lastDrawCalls_;
        }
    }
}

void SdlGpuBackend::present(const std::vector<PixelRect>&, bool) {
    // The clip left by the last batch would otherwise still limit drawing on this target.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (canvas_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        // The whole canvas is copied even after a small redraw, because SDL does not promise to
        // keep the back buffer after a present.
        SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace engine

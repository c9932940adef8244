#include "engine/backends/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/GreyScale.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Textures are kept in the format SDL's software blitters handle fastest; GPUs take it too.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// The off-screen picture is opaque: a screenshot shows what a player would see.
constexpr Uint32 kOffscreenFormat = SDL_PIXELFORMAT_XRGB8888;

// Every live backend hears about destroyed textures through one observer.
std::vector<SdlRenderBackend*>& liveBackends() {
    static std::vector<SdlRenderBackend*> backends;
    return backends;
}

SDL_BlendMode toSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color toSdl(Color4B color, bool greyed) {
    if (greyed) {
        const Uint8 grey = greyLevel(color.r, color.g, color.b);
        return {grey, grey, grey, color.a};
    }
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::createForWindow(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        log("SdlRenderBackend: no GPU renderer (%s); using the software renderer", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        log("SdlRenderBackend: cannot create a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::createOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kOffscreenFormat);
    if (!surface) {
        log("SdlRenderBackend: cannot make a %d x %d picture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("SdlRenderBackend: cannot create the software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface));
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    liveBackends().push_back(this);
    Texture2D::setReleaseObserver([](std::uint64_t id) {
        for (SdlRenderBackend* backend : liveBackends())
            backend->forget(id);
    });
}

SdlRenderBackend::~SdlRenderBackend() {
    auto& backends = liveBackends();
    backends.erase(std::remove(backends.begin(), backends.end(), this), backends.end());
    if (backends.empty())
        Texture2D::setReleaseObserver({});
    for (auto& [id, texture] : textures_)
        SDL_DestroyTexture(texture);
    for (auto& [id, texture] : greyed_)
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

std::string SdlRenderBackend::getRendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0)
        return "unknown";
    return info.name;
}

void SdlRenderBackend::forget(std::uint64_t textureId) {
    for (auto* map : {&textures_, &greyed_}) {
        auto it = map->find(textureId);
        if (it == map->end())
            continue;
        SDL_DestroyTexture(it->second);
        map->erase(it);
    }
}

SDL_Texture* SdlRenderBackend::upload(const Texture2D& texture, const std::vector<std::uint8_t>& rgba) {
    const int width = texture.getPixelsWide();
    const int height = texture.getPixelsHigh();
    SDL_Texture* uploaded =
        SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!uploaded) {
        log("SdlRenderBackend: cannot upload a %d x %d texture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> converted(rgba.size());
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4, kTextureFormat,
                      converted.data(), width * 4);
    SDL_UpdateTexture(uploaded, nullptr, converted.data(), width * 4);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    return uploaded;
}

SDL_Texture* SdlRenderBackend::textureFor(const Texture2D& texture, bool greyed) {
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

void SdlRenderBackend::render(const RenderQueue& queue) {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const float scale = static_cast<float>(outputHeight) / Director::kDesignHeight;
    const float height = static_cast<float>(outputHeight);

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const std::vector<Vertex>& vertices = queue.getVertices();
    const std::vector<std::uint32_t>& indices = queue.getIndices();
    lastDrawCalls_ = 0;
    for (const Batch& batch : queue.getBatches()) {
        if (batch.indexCount == 0)
            continue;
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            texture = textureFor(*batch.texture, batch.greyed);
            if (!texture)
                continue;
            SDL_SetTextureBlendMode(texture, toSdl(batch.blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, toSdl(batch.blend));
        }

        if (batch.clipped) {
            const int left = static_cast<int>(std::lround(batch.clip.getMinX() * scale));
            const int right = static_cast<int>(std::lround(batch.clip.getMaxX() * scale));
            const int top = static_cast<int>(std::lround(height - batch.clip.getMaxY() * scale));
            const int bottom = static_cast<int>(std::lround(height - batch.clip.getMinY() * scale));
            if (right <= left || bottom <= top)
                continue;  // clipped away entirely
            const SDL_Rect clip{left, top, right - left, bottom - top};
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }

        // Only this batch's vertices go to SDL, so its cost follows the batch, not the frame.
        const auto first = indices.begin() + batch.firstIndex;
        const auto last = first + batch.indexCount;
        const auto [lowest, highest] = std::minmax_element(first, last);
        const std::uint32_t base = *lowest;
        vertices_.clear();
        for (std::uint32_t i = base; i <= *highest; ++i) {
            const Vertex& v = vertices[i];
            vertices_.push_back({{v.position.x * scale, height - v.position.y * scale},
                                 toSdl(v.color, batch.greyed),
                                 {v.texCoord.x, v.texCoord.y}});
        }
        indices_.clear();
        for (auto it = first; it != last; ++it)
            indices_.push_back(static_cast<int>(*it - base));

        if (SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size())) == 0) {
            ++lastDrawCalls_;
        }
    }

    if (surface_) {
        SDL_RenderFlush(renderer_);
    } else {
        SDL_RenderPresent(renderer_);
    }
}

bool SdlRenderBackend::savePng(const std::string& path) const {
    if (!surface_) {
        log("SdlRenderBackend: %s: only an off-screen backend can be saved", path.c_str());
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        log("SdlRenderBackend: cannot write %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine

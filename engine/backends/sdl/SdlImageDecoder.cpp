/*
 * Turns encoded picture bytes into an engine texture by way of two SDL surfaces: the one SDL_image
 * decodes and its RGBA copy. Each surface is freed on every path once it exists, and the texture
 * receives its own packed pixels.
 */
#include "engine/backends/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

Texture2D* decodeWithSdlImage(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // SDL refuses a zero-length memory stream, so empty input ends in the same log line as a bad
    // picture. The 1 makes IMG_Load_RW close the stream, even on failure.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        log("SdlImageDecoder: %s: not a readable picture: %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    // SDL surfaces keep straight alpha; RGBA32 is R, G, B, A in memory on every machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        log("SdlImageDecoder: %s: cannot convert to RGBA: %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        // SDL may pad rows, so pitch can exceed rowBytes; copying row by row drops the padding. A
        // picture 3 wide keeps 12 bytes a row.
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(row),
                    source + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(row), rowBytes);
    }
    SDL_UnlockSurface(rgba);
    Texture2D* texture = Texture2D::create(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

void registerSdlImageDecoders() {
    TextureCache* cache = TextureCache::getInstance();
    cache->registerDecoder(".png", decodeWithSdlImage);
    cache->registerDecoder(".jpg", decodeWithSdlImage);
}

}  // namespace engine

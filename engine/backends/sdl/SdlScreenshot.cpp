#include "engine/backends/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/RenderQueue.h"

namespace engine {

bool saveScreenshot(const std::string& path, int width, int height) {
    auto backend = SdlRenderBackend::createOffscreen(width, height);
    if (!backend)
        return false;
    RenderQueue queue;
    Director::getInstance()->renderScene(queue);
    backend->render(queue);
    return backend->savePng(path);
}

bool savePixelsAsPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        log("savePixelsAsPng: %s: %d x %d does not match %zu bytes", path.c_str(), width, height,
            rgba.size());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("savePixelsAsPng: %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written)
        log("savePixelsAsPng: cannot write %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace engine

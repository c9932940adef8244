/*
 * Draws a window's frames through GlesRenderBackend on an OpenGL context that this object owns;
 * the window stays the caller's. The context is made first and destroyed last, because the
 * renderer's GL objects live in it. In a frame, beginFrame makes the context current and matches
 * the surface size, redraw renders the queue, and present swaps the buffers.
 */
#include "engine/backends/sdl/SdlGlesBackend.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/backends/gles/GlesRenderBackend.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlRenderBackend> SdlGlesBackend::create(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        log("SdlRenderBackend: cannot make an OpenGL ES 2 context for the window: %s; try --renderer gpu "
            "or software",
            SDL_GetError());
        return nullptr;
    }
    // The host keeps the beat of 60 frames a second itself, as with the other renderers.
    SDL_GL_SetSwapInterval(0);
    // The drawable size is in pixels and can be larger than the window's size on a high-density
    // display.
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::unique_ptr<GlesRenderBackend> gles = GlesRenderBackend::create(width, height);
    if (!gles) {
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlGlesBackend(window, context, std::move(gles)));
}

SdlGlesBackend::SdlGlesBackend(SDL_Window* window, void* context, std::unique_ptr<GlesRenderBackend> gles)
    : window_(window), context_(context), gles_(std::move(gles)) {}

SdlGlesBackend::~SdlGlesBackend() {
    // GL deletes objects in whichever context is current, and that may by now be another window's.
    SDL_GL_MakeCurrent(window_, context_);
    gles_.reset();  // frees its textures, buffer and programs while their context is current
    SDL_GL_DeleteContext(context_);
}

std::size_t SdlGlesBackend::getUploadedTextureCount() const {
    return gles_->getUploadedTextureCount();
}

std::string SdlGlesBackend::getRendererName() const {
    // glGetString gives null when no context is current, hence the fallback text.
    const char* gpu = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string("gles on ") + (gpu ? gpu : "an unnamed GPU");
}

void SdlGlesBackend::outputSize(int* width, int* height) {
    SDL_GL_GetDrawableSize(window_, width, height);
}

bool SdlGlesBackend::beginFrame() {
    if (SDL_GL_MakeCurrent(window_, context_) != 0)
        return false;
    int width = 0;
    int height = 0;
    outputSize(&width, &height);
    if (width != gles_->getSurfaceWidth() || height != gles_->getSurfaceHeight())
        gles_->setSurfaceSize(width, height);
    return true;
}

// The rectangle is ignored: drawsWholeFrames makes the base class pass the whole picture.
void SdlGlesBackend::redraw(const RenderQueue& queue, const PixelRect&) {
    gles_->render(queue);
    lastDrawCalls_ = gles_->getLastDrawCalls();
    // Must happen before present, since a swap leaves the back buffer's contents undefined.
    if (keepFramePixels_)
        lastFramePixels_ = gles_->readPixels();
}

void SdlGlesBackend::present(const std::vector<PixelRect>&, bool) {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine

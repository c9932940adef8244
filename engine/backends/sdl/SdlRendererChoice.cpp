#include "engine/backends/sdl/SdlRendererChoice.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstring>

namespace engine {
namespace {

/// Whether the X server lets clients render on a graphics card: Mesa's direct rendering
/// (DRI2, DRI3) or NVIDIA's own GLX. Without either, OpenGL falls back to a CPU rasterizer.
bool xServerRendersDirectly() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return true;  // SDL reached the display some other way; let SDL's renderer decide
    int opcode = 0, event = 0, error = 0;
    bool direct = false;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
        direct = direct || XQueryExtension(display, extension, &opcode, &event, &error);
    XCloseDisplay(display);
    return direct;
}

}  // namespace

RendererChoice chooseRenderer(std::optional<RendererKind> asked) {
    if (asked)
        return {*asked, "as asked"};
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0 && !xServerRendersDirectly())
        return {RendererKind::Software, "the display offers no graphics card"};
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
        return {RendererKind::Software, "no display"};
    return {RendererKind::Gpu, "the display has a graphics card"};
}

std::uint32_t prepareWindowFor(RendererKind kind) {
    if (kind == RendererKind::Software)
        return 0;
    if (kind == RendererKind::Gles) {
        // The phone's API and nothing more, whatever else the driver offers; on X11 SDL makes
        // it through GLX's ES profile, or EGL where GLX has none.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        return SDL_WINDOW_OPENGL;
    }
    // SDL's renderer on Linux and Windows is OpenGL's unless told otherwise; a window made
    // for it up front is not made again when the renderer arrives.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && (std::strcmp(driver, "software") == 0 || std::strcmp(driver, "direct3d") == 0 ||
                   std::strcmp(driver, "direct3d11") == 0 || std::strcmp(driver, "direct3d12") == 0)) {
        return 0;
    }
    if (driver && std::strcmp(driver, "metal") == 0)
        return SDL_WINDOW_METAL;
    return SDL_WINDOW_OPENGL;
}

}  // namespace engine

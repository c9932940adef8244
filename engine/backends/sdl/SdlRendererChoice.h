#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/backends/sdl/SdlRenderBackend.h"

namespace engine {

/// The renderer a window gets, and why, in words for the log.
struct RendererChoice {
    RendererKind kind = RendererKind::Software;
    std::string reason;
};

/// Picks the renderer of a window: `asked` when given; otherwise the graphics card's, unless
/// the display offers no direct rendering (a virtual X server, a remote display), where the
/// only OpenGL would be a software rasterizer slower and hungrier than the engine's own.
/// Call after SDL's video is up and before the window is made.
RendererChoice chooseRenderer(std::optional<RendererKind> asked);

/// Tells SDL what a renderer of this kind needs of the window before it is made (Gles: an
/// OpenGL ES 2.0 context), and gives the flags SDL_CreateWindow needs for it.
std::uint32_t prepareWindowFor(RendererKind kind);

}  // namespace engine

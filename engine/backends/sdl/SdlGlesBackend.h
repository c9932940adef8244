#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlRenderBackend.h"

namespace engine {

class GlesRenderBackend;

/// Draws a window with the phone's renderer (GlesRenderBackend) on an OpenGL ES 2 context
/// that SDL makes for the window, so a desktop with a graphics card draws exactly as a
/// phone does. The window's buffer is not kept after a swap: a frame in which anything
/// changed is drawn whole, and one in which nothing changed draws and swaps nothing.
class SdlGlesBackend : public SdlRenderBackend {
public:
    /// A backend on a new OpenGL ES 2 context of `window`, which must have been made for it
    /// (see prepareWindowFor); nothing (logged) when SDL or the shaders fail.
    static std::unique_ptr<SdlRenderBackend> create(SDL_Window* window);
    ~SdlGlesBackend() override;

    std::size_t getUploadedTextureCount() const override;
    /// "gles on" the GPU's own name (llvmpipe when Mesa draws on the CPU).
    std::string getRendererName() const override;
    /// The window's pixels as the last frame drew them, read back before the swap showed
    /// them: RGBA, top row first (empty when no frame was drawn).
    const std::vector<std::uint8_t>& getLastFramePixels() const { return lastFramePixels_; }
    /// Keeps a copy of each drawn frame's pixels for getLastFramePixels (tests; it costs a
    /// read-back a frame).
    void setKeepFramePixels(bool keep) { keepFramePixels_ = keep; }

private:
    SdlGlesBackend(SDL_Window* window, void* context, std::unique_ptr<GlesRenderBackend> gles);

    void outputSize(int* width, int* height) override;
    bool beginFrame() override;
    bool drawsWholeFrames() const override { return true; }
    void redraw(const RenderQueue& queue, const PixelRect& rect) override;
    void present(const std::vector<PixelRect>& rects, bool whole) override;

    SDL_Window* window_ = nullptr;  // not owned
    void* context_ = nullptr;       // SDL_GLContext
    std::unique_ptr<GlesRenderBackend> gles_;
    bool keepFramePixels_ = false;
    std::vector<std::uint8_t> lastFramePixels_;
};

}  // namespace engine

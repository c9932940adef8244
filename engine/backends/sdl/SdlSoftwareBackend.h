#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlRenderBackend.h"

namespace engine {

/// Draws on the CPU with the engine's rasterizer, straight into the window's own pixels
/// (shown rectangle by rectangle) or into an off-screen picture. Keeps no copy of any
/// texture: it samples the textures' own pixels.
///
/// The calls a frame begins with that have stayed the same for a few frames (backgrounds,
/// mostly) are kept drawn in a picture of their own, so a redrawn rectangle starts from a
/// copy of it and draws only the calls above.
class SdlSoftwareBackend : public SdlRenderBackend {
public:
    /// Draws into the window's surface; nothing (logged) when SDL gives none.
    static std::unique_ptr<SdlRenderBackend> createForWindow(SDL_Window* window);
    /// Draws into a picture of its own.
    static std::unique_ptr<SdlRenderBackend> createOffscreen(int width, int height);
    ~SdlSoftwareBackend() override;

    SDL_Surface* getSurface() const override { return window_ ? nullptr : target_; }
    std::string getRendererName() const override { return "software"; }

private:
    SdlSoftwareBackend(SDL_Window* window, SDL_Surface* offscreen);

    void outputSize(int* width, int* height) override;
    bool beginFrame() override;
    void beginRedraw(const RenderQueue& queue, std::size_t unchangedPrefix) override;
    void redraw(const RenderQueue& queue, const PixelRect& rect) override;
    bool layerStillHolds(const RenderQueue& queue) const;
    void buildLayer(const RenderQueue& queue, std::size_t callCount);
    void present(const std::vector<PixelRect>& rects, bool whole) override;
    const PixelCanvas* drawnPixels() const override { return &canvas_; }

    SDL_Window* window_ = nullptr;   // not owned
    SDL_Surface* target_ = nullptr;  // what is drawn into: the picture, or the window's surface
    SDL_Surface* staging_ =
        nullptr;  // owned: a picture the rasterizer can draw into, when the window's cannot be
    PixelCanvas canvas_;

    /// A call the kept layer holds, to tell whether a frame still begins with it.
    struct LayerCall {
        std::uint64_t key;
        std::uint64_t fingerprint;
        Rect bounds;
    };
    std::vector<std::uint32_t> layerPixels_;
    PixelCanvas layer_;
    std::vector<LayerCall> layerCalls_;  // empty: no layer
    std::size_t candidate_ = 0;          // the unchanged beginning seen on the last frames
    int candidateFrames_ = 0;
};

}  // namespace engine

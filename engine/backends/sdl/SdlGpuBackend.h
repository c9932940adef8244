#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/SdlRenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

/// Draws with SDL's renderer (the graphics card's, or SDL's own on the CPU when that is all
/// the window has) into a picture kept on the renderer's side, so a frame redraws only what
/// changed and then shows the whole picture. One geometry call per batch and rectangle.
///
/// Textures are copied to the renderer as soon as the texture cache holds them (a few
/// milliseconds' worth a frame, so the sheets go up while the loading screen shows rather
/// than in a screen's first frame), or on first use, and freed when the engine destroys
/// them. The CPU pixels stay: greyed copies and screenshots need them.
class SdlGpuBackend : public SdlRenderBackend {
public:
    /// Seconds a frame may spend copying the cache's new textures ahead of their first use.
    static constexpr double kUploadBudget = 0.008;

    /// A backend on the window's renderer; nothing (logged) when SDL cannot make one.
    static std::unique_ptr<SdlRenderBackend> create(SDL_Window* window);
    ~SdlGpuBackend() override;

    std::size_t getUploadedTextureCount() const override { return textures_.size() + greyed_.size(); }
    std::string getRendererName() const override;

private:
    explicit SdlGpuBackend(SDL_Renderer* renderer);

    void outputSize(int* width, int* height) override;
    bool beginFrame() override;
    void redraw(const RenderQueue& queue, const PixelRect& rect) override;
    void present(const std::vector<PixelRect>& rects, bool whole) override;

    SDL_Texture* textureFor(const Texture2D& texture, bool greyed);
    /// Uploads the cache's textures not up yet, for at most kUploadBudget seconds.
    void uploadCachedTextures();
    SDL_Texture* upload(const Texture2D& texture, const std::vector<std::uint8_t>& rgba);
    void forget(std::uint64_t textureId);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;  // the kept picture; nullptr: every frame is drawn whole
    std::unordered_map<std::uint64_t, SDL_Texture*> textures_;
    std::unordered_map<std::uint64_t, SDL_Texture*> greyed_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool reportedMissingPixels_ = false;
    int releaseObserver_ = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class Texture2D;

/// Draws the render queue with SDL's geometry call, one call per batch, into a window or an
/// off-screen picture. Design units map to pixels with the fixed-height fit (y flipped).
///
/// Textures are uploaded on first use and freed when the engine destroys them. The CPU
/// pixels are kept: a greyed copy, a second backend (screenshots) or a lost device may
/// still need them.
class SdlRenderBackend : public RenderBackend {
public:
    /// A backend drawing into a window: the GPU renderer when there is one, SDL's software
    /// renderer otherwise. Yields nothing (logged) when neither can be made.
    static std::unique_ptr<SdlRenderBackend> createForWindow(SDL_Window* window);
    /// A backend drawing into an RGBA picture of `width` × `height` pixels with the software
    /// renderer; needs no video subsystem. Yields nothing (logged) on failure.
    static std::unique_ptr<SdlRenderBackend> createOffscreen(int width, int height);

    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    /// Clears to black, draws every batch and shows the frame (window) or finishes it (picture).
    void render(const RenderQueue& queue) override;

    /// The off-screen picture (nullptr for a window backend); valid after render().
    SDL_Surface* getSurface() const { return surface_; }
    /// Writes the off-screen picture as PNG; false (logged) for a window backend or on failure.
    bool savePng(const std::string& path) const;
    /// Geometry calls made by the last frame (one per drawn batch).
    std::size_t getLastDrawCalls() const { return lastDrawCalls_; }
    /// Textures held on the GPU side now, greyed copies included.
    std::size_t getUploadedTextureCount() const { return textures_.size() + greyed_.size(); }
    /// The name of SDL's renderer in use ("software", "opengl", …).
    std::string getRendererName() const;

private:
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Texture* textureFor(const Texture2D& texture, bool greyed);
    SDL_Texture* upload(const Texture2D& texture, const std::vector<std::uint8_t>& rgba);
    void forget(std::uint64_t textureId);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned when off-screen
    std::unordered_map<std::uint64_t, SDL_Texture*> textures_;
    std::unordered_map<std::uint64_t, SDL_Texture*> greyed_;
    std::vector<SDL_Vertex> vertices_;  // this frame's vertices in pixels
    std::vector<int> indices_;          // one batch's indices, rebased to its first vertex
    std::size_t lastDrawCalls_ = 0;
    bool reportedMissingPixels_ = false;
};

}  // namespace engine

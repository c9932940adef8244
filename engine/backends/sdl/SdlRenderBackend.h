#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/QueueRasterizer.h"
#include "engine/render/RenderBackend.h"

struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Texture2D;

/// How a window is drawn: by the engine's own rasterizer on the CPU, by SDL's renderer on
/// the graphics card, or by the phone's OpenGL ES 2 renderer on the graphics card.
enum class RendererKind { Software, Gpu, Gles };

/// Draws the render queue into a window or an off-screen picture with the fixed-height fit
/// (design units to pixels, y flipped), redrawing only what changed since the last frame.
///
/// Each frame the damage tracker names the rectangles whose pixels can differ; the backend
/// clears and redraws just those (the drawing calls that touch them, cut to them) and shows
/// just those. When they cover most of the picture, or after invalidate, it redraws the
/// whole. A frame that changed nothing costs the comparison alone.
class SdlRenderBackend : public RenderBackend {
public:
    /// Redraw the whole picture once damage covers more than this share of it.
    static constexpr float kWholeRedrawShare = 0.6f;

    /// A backend drawing into a window, of the kind asked for; the window must have been made
    /// after prepareWindowFor(kind), with its flags (see SdlRendererChoice). Nothing (logged)
    /// on failure.
    static std::unique_ptr<SdlRenderBackend> createForWindow(SDL_Window* window, RendererKind kind);
    /// A backend drawing into a picture of `width` × `height` pixels on the CPU; needs no
    /// video subsystem. Nothing (logged) on failure.
    static std::unique_ptr<SdlRenderBackend> createOffscreen(int width, int height);

    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    /// Redraws what changed since the last frame (everything the first time) and shows it.
    void render(const RenderQueue& queue) override;
    /// Redraws the whole picture at the next frame (the window was uncovered, say).
    void invalidate() { tracker_.forget(); }
    /// Redraws the whole picture every frame when off (to compare with partial redraws).
    void setPartialRedraw(bool enabled) { partial_ = enabled; }

    /// The off-screen picture (nullptr for a window backend); valid after render().
    virtual SDL_Surface* getSurface() const { return nullptr; }
    /// Drawing calls made by the last frame (one per batch and redrawn rectangle).
    std::size_t getLastDrawCalls() const { return lastDrawCalls_; }
    /// Pixels cleared and redrawn by the last frame (0 when nothing changed).
    std::size_t getLastRedrawnPixels() const { return lastRedrawnPixels_; }
    /// When on, each frame counts the pixels whose colour it changed (the floor of what any
    /// redraw must touch), against a copy of the last picture; the CPU backend only.
    void setCountChangedPixels(bool enabled);
    /// Pixels whose colour the last frame changed (0 when not counted).
    std::size_t getLastChangedPixels() const { return lastChangedPixels_; }
    /// Textures copied to the renderer now, greyed copies included (none on the CPU path).
    virtual std::size_t getUploadedTextureCount() const { return 0; }
    /// The name of the renderer in use ("software", "opengl", …).
    virtual std::string getRendererName() const = 0;

protected:
    SdlRenderBackend() = default;

    /// The drawing surface's size in pixels now.
    virtual void outputSize(int* width, int* height) = 0;
    /// Gets ready to draw a frame; false when nothing can be drawn now.
    virtual bool beginFrame() { return true; }
    /// Called before the rectangles of a frame are redrawn, with the number of calls the
    /// frame begins with that are as they were the frame before.
    virtual void beginRedraw(const RenderQueue& queue, std::size_t unchangedPrefix) {}
    /// Clears `rect` and draws into it every call of the queue that touches it.
    virtual void redraw(const RenderQueue& queue, const PixelRect& rect) = 0;
    /// Shows the redrawn rectangles (`whole`: the whole picture was redrawn).
    virtual void present(const std::vector<PixelRect>& rects, bool whole) = 0;
    /// The pixels the frames are drawn into, where the CPU can read them (nullptr otherwise).
    virtual const PixelCanvas* drawnPixels() const { return nullptr; }
    /// True when the picture is not kept from one frame to the next, so a frame in which
    /// anything changed is redrawn whole (one rectangle, the whole picture).
    virtual bool drawsWholeFrames() const { return false; }

    /// The queue's calls in the drawing surface's pixels, as this frame projects them.
    QueueRasterizer& calls() { return calls_; }

    std::size_t lastDrawCalls_ = 0;

private:
    DamageTracker tracker_;
    QueueRasterizer calls_;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    bool partial_ = true;
    /// Counts the pixels of `rects` that differ from the last picture, and keeps them.
    void countChangedPixels(const std::vector<PixelRect>& rects);

    std::size_t lastRedrawnPixels_ = 0;
    bool countChanged_ = false;
    std::size_t lastChangedPixels_ = 0;
    std::vector<std::uint32_t> lastPicture_;  // a copy of the last picture, when counting
};

}  // namespace engine

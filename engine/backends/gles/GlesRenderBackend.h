#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/backends/gles/GlesGeometry.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenProjection.h"

namespace engine {

class Texture2D;
struct Batch;

/// Draws the render queue with OpenGL ES 2.0 into the framebuffer bound on the calling
/// thread's current context, with the same pixels as the CPU rasterizer: nearest texels,
/// corners on a sixteenth of a pixel, straight-alpha blending, the same fit. Every frame is
/// drawn whole, one draw call per batch of the queue. A batch that can only cover what lies
/// below (an opaque picture, untinted or tinted opaquely) is drawn without blending, and an
/// untinted one with a shader that only copies texels; a large upright picture leaves out
/// the squares of the screen where it would blend only transparent texels. The same pixels
/// for less work.
///
/// Textures go up from the engine's decoded pictures: those a frame draws before it draws,
/// and the texture cache's others a few milliseconds' worth a frame, so a screen's pictures
/// are up while the loading screen shows. A texture the engine destroys is freed at the next
/// frame. The textures' own pixels stay in memory, so when the context goes every texture,
/// buffer and program is made again from them on the next frame (see contextLost).
///
/// Call everything on the thread whose context it draws with.
class GlesRenderBackend : public RenderBackend {
public:
    /// Seconds a frame may spend uploading the cache's textures ahead of their first use.
    static constexpr double kUploadBudget = 0.008;

    /// A backend for a drawing surface of `width` × `height` pixels, on the current context;
    /// nothing (logged) when its shaders do not build.
    static std::unique_ptr<GlesRenderBackend> create(int width, int height);
    /// Frees what it holds on the GPU (the context must still be current, or gone: see contextLost).
    ~GlesRenderBackend() override;
    GlesRenderBackend(const GlesRenderBackend&) = delete;
    GlesRenderBackend& operator=(const GlesRenderBackend&) = delete;

    /// Draws the whole frame.
    void render(const RenderQueue& queue) override;
    /// The drawing surface changed size (pixels).
    void setSurfaceSize(int width, int height);
    int getSurfaceWidth() const { return width_; }
    int getSurfaceHeight() const { return height_; }

    /// The context is about to go while still current (the app goes to the background):
    /// frees every texture, buffer and program now; the next frame makes them again.
    void releaseContext();
    /// The context has gone with everything in it (a new surface brought a new one): forgets
    /// every name without a GL call; the next frame makes them again in the current context.
    void contextLost();

    /// The framebuffer's pixels as drawn: RGBA, top row first, width × height × 4 bytes.
    std::vector<std::uint8_t> readPixels() const;

    /// Draw calls of the last frame.
    std::size_t getLastDrawCalls() const { return lastDrawCalls_; }
    /// Textures on the GPU now.
    std::size_t getUploadedTextureCount() const { return textures_.size(); }
    /// Draw calls of the last frame made without blending (see the class comment).
    std::size_t getLastOpaqueDrawCalls() const { return lastOpaqueDrawCalls_; }
    /// The GPU's texture name of an engine texture, or 0 when it is not up.
    unsigned getTextureName(std::uint64_t textureId) const;
    /// Textures uploaded in the frame that first drew them, since the backend was made.
    std::size_t getLateUploadCount() const { return lateUploads_; }
    /// Bytes of texture pixels on the GPU now.
    std::size_t getUploadedBytes() const { return uploadedBytes_; }

private:
    GlesRenderBackend(int width, int height);

    /// Makes the programs, the white texel and the vertex buffer when the context has none.
    bool ensureObjects();
    void freeDroppedTextures();
    void uploadFrameTextures(const RenderQueue& queue);
    void uploadCachedTextures();
    unsigned upload(const Texture2D& texture);
    void drawBatch(const Batch& batch, const GlesGeometry::Range& range);

    struct Program {
        unsigned name = 0;
        int position = -1;
        int texCoord = -1;
        int color = -1;
        int toClip = -1;
        int sampler = -1;
    };
    static Program buildProgram(const char* fragmentSource);

    /// A texture on the GPU.
    struct Uploaded {
        unsigned name = 0;
        std::size_t bytes = 0;
    };

    int width_ = 0;
    int height_ = 0;
    ScreenProjection projection_;
    Program plain_;
    Program copy_;  // the texel alone: the untinted pictures (a GPU's plainest, fastest shader)
    Program greyed_;
    unsigned white_ = 0;
    unsigned buffer_ = 0;
    std::unordered_map<std::uint64_t, Uploaded> textures_;
    GlesGeometry geometry_;
    std::size_t lastDrawCalls_ = 0;
    std::size_t lastOpaqueDrawCalls_ = 0;
    std::size_t lateUploads_ = 0;
    std::size_t uploadedBytes_ = 0;
    bool failed_ = false;
    int releaseObserver_ = 0;
    std::mutex droppedMutex_;
    std::vector<std::uint64_t> dropped_;  // textures destroyed since the last frame, any thread
};

}  // namespace engine

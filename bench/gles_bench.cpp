// The phone's renderer against the CPU rasterizer on one busy level frame (a full classic
// board, a shot in flight, 100 bubbles falling through the pegs, 720 × 1280 pixels), in one
// run: OpenGL ES 2 on an EGL pbuffer (Mesa's llvmpipe here), each frame finished on the GPU
// (glFinish), and the CPU rasterizer redrawing the whole frame. Then what a lost context
// costs: the first frame on a context that has nothing, with the bytes it uploads again.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdio>
#include <memory>

#include "ShotFrameLevel.h"
#include "engine/assets/TextureCache.h"
#include "engine/backends/gles/EglOffscreen.h"
#include "engine/backends/gles/GlesRenderBackend.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// Frames played before the measured one, so the falling bubbles spread over the screen.
constexpr int kFramesBefore = 40;

/// Bytes and count of the textures the cache holds: what a rebuilt context has to take up again.
struct CacheSize {
    std::size_t textures = 0;
    std::size_t bytes = 0;
};

CacheSize cacheSize() {
    CacheSize size;
    engine::TextureCache::getInstance()->forEachTexture([&](const engine::Texture2D& texture) {
        ++size.textures;
        size.bytes += texture.getPixels().size();
    });
    return size;
}

/// Draws frames until every texture of the cache is up, as the loading screen's frames do.
void uploadEverything(engine::GlesRenderBackend& gles, const engine::RenderQueue& queue) {
    const std::size_t wanted = cacheSize().textures;
    for (int frame = 0; frame < 1000 && gles.getUploadedTextureCount() < wanted; ++frame)
        gles.render(queue);
    glFinish();
}

void BM_BusyFrameGles(benchmark::State& state, const engine::RenderQueue* queue) {
    auto gles = engine::GlesRenderBackend::create(kWidth, kHeight);
    if (!gles) {
        state.SkipWithError("the shaders do not build");
        return;
    }
    uploadEverything(*gles, *queue);
    for (auto _ : state) {
        gles->render(*queue);
        glFinish();
    }
    state.counters["draw_calls"] = static_cast<double>(gles->getLastDrawCalls());
    state.counters["unblended_draw_calls"] = static_cast<double>(gles->getLastOpaqueDrawCalls());
    state.counters["texture_bytes_on_gpu"] = static_cast<double>(gles->getUploadedBytes());
}

void BM_BusyFrameCpuWholeRedraw(benchmark::State& state, const engine::RenderQueue* queue) {
    auto cpu = engine::SdlRenderBackend::createOffscreen(kWidth, kHeight);
    if (!cpu) {
        state.SkipWithError("no off-screen picture");
        return;
    }
    cpu->setPartialRedraw(false);
    for (auto _ : state)
        cpu->render(*queue);
    state.counters["draw_calls"] = static_cast<double>(cpu->getLastDrawCalls());
}

/// The first frame after the context went (the app came back from the background): the
/// programs and buffer made again, the frame's textures uploaded from the engine's pixels
/// and the cache's others within the frame's upload budget, the frame drawn and finished.
void BM_FrameAfterContextLoss(benchmark::State& state, const engine::RenderQueue* queue) {
    auto gles = engine::GlesRenderBackend::create(kWidth, kHeight);
    if (!gles) {
        state.SkipWithError("the shaders do not build");
        return;
    }
    uploadEverything(*gles, *queue);
    std::size_t bytesAgain = 0;
    std::size_t texturesAgain = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gles->releaseContext();
        glFinish();
        state.ResumeTiming();
        gles->render(*queue);
        glFinish();
        state.PauseTiming();
        bytesAgain = gles->getUploadedBytes();
        texturesAgain = gles->getUploadedTextureCount();
        state.ResumeTiming();
    }
    const CacheSize cache = cacheSize();
    state.counters["bytes_uploaded_again"] = static_cast<double>(bytesAgain);
    state.counters["textures_uploaded_again"] = static_cast<double>(texturesAgain);
    state.counters["cache_bytes"] = static_cast<double>(cache.bytes);
    state.counters["cache_textures"] = static_cast<double>(cache.textures);
}

/// Every texture of the cache up again after a loss: the frames it takes, all together.
void BM_WholeRebuildAfterContextLoss(benchmark::State& state, const engine::RenderQueue* queue) {
    auto gles = engine::GlesRenderBackend::create(kWidth, kHeight);
    if (!gles) {
        state.SkipWithError("the shaders do not build");
        return;
    }
    uploadEverything(*gles, *queue);
    for (auto _ : state) {
        state.PauseTiming();
        gles->releaseContext();
        glFinish();
        state.ResumeTiming();
        uploadEverything(*gles, *queue);
    }
    state.counters["bytes_uploaded_again"] = static_cast<double>(gles->getUploadedBytes());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    auto context = engine::EglOffscreen::create(kWidth, kHeight);
    if (!context) {
        std::fprintf(stderr, "gles_bench: EGL gives no OpenGL ES context (scripts/setup installs Mesa's)\n");
        return 1;
    }
    {
        ShotFrameLevel level;
        for (int frame = 0; frame < kFramesBefore; ++frame) {
            level.prepareFrame();
            level.frame();
        }
        const engine::RenderQueue* queue = &level.getQueue();
        benchmark::RegisterBenchmark("BM_BusyFrameGles", BM_BusyFrameGles, queue)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_BusyFrameCpuWholeRedraw", BM_BusyFrameCpuWholeRedraw, queue)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_FrameAfterContextLoss", BM_FrameAfterContextLoss, queue)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_WholeRebuildAfterContextLoss", BM_WholeRebuildAfterContextLoss,
                                     queue)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}

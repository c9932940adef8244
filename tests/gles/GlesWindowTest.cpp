// The desktop's window drawn by the phone's renderer (--renderer gles): an OpenGL ES 2
// context that SDL makes for the window, here through SDL's off-screen video driver (EGL,
// no display), drawing as the CPU rasterizer does; a frame in which nothing changed draws
// nothing, and one in which anything changed draws whole. And the desktop program opening
// such a window and naming its renderer. (That driver keeps a window's surface at the size
// it was made: resizing is tried by hand under a virtual X server.)
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "DesktopHost.h"
#include "GlesComparison.h"
#include "engine/backends/sdl/SdlGlesBackend.h"
#include "engine/backends/sdl/SdlRendererChoice.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/PictureRenderBackend.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 320;

/// A 16 × 16 picture: opaque on top, half transparent below, a gradient across.
engine::Texture2D* makePicture() {
    std::vector<std::uint8_t> rgba(16 * 16 * 4);
    for (int i = 0; i < 16 * 16; ++i) {
        rgba[i * 4 + 0] = static_cast<std::uint8_t>((i % 16) * 16);
        rgba[i * 4 + 1] = 200;
        rgba[i * 4 + 2] = static_cast<std::uint8_t>(255 - (i / 16) * 16);
        rgba[i * 4 + 3] = i < 128 ? 255 : 120;
    }
    return engine::Texture2D::create(16, 16, std::move(rgba));
}

/// SDL's off-screen driver ends its EGL display when video stops, and Mesa then unloads its
/// driver, whose own allocations LeakSanitizer can no longer reach: a display of the test's
/// own, kept to the end, keeps the driver loaded.
void keepTheDriverLoaded() {
    static const std::unique_ptr<engine::EglOffscreen> display = engine::EglOffscreen::create(8, 8);
}

class GlesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        keepTheDriverLoaded();
        // The off-screen driver makes its windows' OpenGL ES contexts through EGL, with no display.
        ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
        window = SDL_CreateWindow("gles", 0, 0, kWidth, kHeight,
                                  engine::prepareWindowFor(engine::RendererKind::Gles));
        ASSERT_NE(window, nullptr) << SDL_GetError();
        backend = engine::SdlRenderBackend::createForWindow(window, engine::RendererKind::Gles);
        ASSERT_NE(backend, nullptr);
        gles = dynamic_cast<engine::SdlGlesBackend*>(backend.get());
        ASSERT_NE(gles, nullptr);
        gles->setKeepFramePixels(true);
        picture = makePicture();
    }
    void TearDown() override {
        backend.reset();
        if (window)
            SDL_DestroyWindow(window);
        SDL_VideoQuit();
        engine::AutoreleasePool::getInstance().clear();
    }

    /// A backdrop, the picture upright, turned and scaled, greyed and as added light; the
    /// last one `shift` design units to the right.
    void fillQueue(float shift = 0) {
        const engine::Rect screen{0, 0, engine::Director::kDesignWidth, engine::Director::kDesignHeight};
        queue.clear();
        queue.addQuad({}, screen, nullptr, {0, 0, 1, 1}, {30, 60, 120, 255}, engine::BlendMode::Normal,
                      false);
        const engine::Rect box{0, 0, 160, 160};
        queue.addQuad({1, 0, 0, 1, 100, 900}, box, picture.get(), {0, 0, 1, 1}, {255, 255, 255, 255},
                      engine::BlendMode::Normal, false);
        queue.addQuad({0.9f, -0.5f, 0.5f, 0.9f, 420, 700}, box, picture.get(), {0, 0, 1, 1},
                      {255, 220, 180, 230}, engine::BlendMode::Normal, false);
        queue.addQuad({1, 0, 0, 1, 150, 300}, box, picture.get(), {0, 0, 1, 1}, {255, 255, 255, 255},
                      engine::BlendMode::Normal, true);
        queue.addQuad({1.5f, 0, 0, 1.5f, 400 + shift, 200}, box, picture.get(), {0, 0, 1, 1},
                      {255, 255, 255, 200}, engine::BlendMode::Additive, false);
    }

    /// Success when the window's last frame is the CPU rasterizer's picture of the queue.
    ::testing::AssertionResult drawnAsOnTheCpu(const std::string& name) {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        const test_support::RgbaPicture onWindow{width, height, gles->getLastFramePixels()};
        auto cpu = engine::PictureRenderBackend::create(width, height);
        cpu->render(queue);
        const test_support::RgbaPicture onCpu = cpu->toPicture();
        const test_support::PictureDifference difference = test_support::comparePictures(onWindow, onCpu);
        if (difference.within({}))
            return ::testing::AssertionSuccess();
        const std::string written =
            test_support::writeDifference(PAWPOP_TEST_OUTPUT, name, "window", onWindow, "cpu", onCpu);
        return ::testing::AssertionFailure() << name << ": " << difference.describe() << "; see " << written;
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<engine::SdlRenderBackend> backend;
    engine::SdlGlesBackend* gles = nullptr;
    engine::RefPtr<engine::Texture2D> picture;
    engine::RenderQueue queue;
};

TEST_F(GlesWindowTest, DrawsAsTheCpuWholeWhenAnythingChangedAndNothingWhenNothingDid) {
    fillQueue();
    backend->render(queue);
    EXPECT_GE(backend->getLastDrawCalls(), 3u);
    EXPECT_TRUE(drawnAsOnTheCpu("window-first"));

    fillQueue();
    backend->render(queue);
    EXPECT_EQ(backend->getLastDrawCalls(), 0u) << "nothing changed: nothing drawn or swapped";
    EXPECT_EQ(backend->getLastRedrawnPixels(), 0u);

    // One small picture moved: the buffer was not kept, so the whole window is drawn again.
    fillQueue(7);
    backend->render(queue);
    EXPECT_EQ(backend->getLastRedrawnPixels(), static_cast<std::size_t>(kWidth) * kHeight);
    EXPECT_TRUE(drawnAsOnTheCpu("window-moved"));

    backend->invalidate();  // the window was uncovered
    backend->render(queue);
    EXPECT_GE(backend->getLastDrawCalls(), 3u);
}

TEST(GlesDesktopTest, TheProgramOpensItsWindowWithTheRendererAskedForAndSaysSo) {
    keepTheDriverLoaded();
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    DesktopOptions options;
    options.renderer = engine::RendererKind::Gles;
    options.frames = 3;
    options.seed = 1;
    options.assets = PAWPOP_ASSET_TREE;
    options.profileDir = std::string(PAWPOP_TEST_OUTPUT) + "/desktop-gles-profile";
    {
        AppDelegate application;
        DesktopHost host(options);
        ASSERT_TRUE(host.init());
        ASSERT_TRUE(host.launch(application));
        while (host.isRunning())
            host.frame();
        EXPECT_EQ(host.shutdown(), 0);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    engine::setLogSink({});
    bool named = false;
    for (const std::string& line : lines)
        named = named || (line.find("window, gles on ") != std::string::npos &&
                          line.find("renderer (as asked)") != std::string::npos);
    EXPECT_TRUE(named) << "no log line names the renderer";
}

}  // namespace

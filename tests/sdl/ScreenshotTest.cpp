// The SDL renderer, off-screen: transforms, opacity, greying, blending, clipping and the
// radial timer, checked at pixels of the PNG it writes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "EngineFixture.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/assets/TextureCache.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/ProgressTimer.h"
#include "engine/core/Sprite.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screenshot.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

// 400 × 640 pixels: half a design unit per pixel, so the fit and the y flip both show.
constexpr int kWidth = 400;
constexpr int kHeight = 640;

struct Rgb {
    int r, g, b;
};

/// The colour of the pixel under a design point of a picture (y up in design units).
Rgb pixelAt(SDL_Surface* surface, Vec2 design) {
    // The design is 1280 units high. On a 640-pixel surface the scale is 0.5, so design point
    // (200, 1080) is pixel x 100 and y 640 - 540 = 100, counted from the top.
    const float scale = static_cast<float>(surface->h) / 1280.0f;
    const int x = static_cast<int>(design.x * scale);
    const int y = static_cast<int>(static_cast<float>(surface->h) - design.y * scale);
    // The converted copy has its bytes in the order red, green, blue, alpha whatever the source's
    // format, so they can be read by index. It belongs to this function and is freed once the
    // colour is taken.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are stepped by the pitch, which may be larger than the width times four.
    const auto* pixel = static_cast<const Uint8*>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch +
                        static_cast<std::ptrdiff_t>(x) * 4;
    Rgb colour{pixel[0], pixel[1], pixel[2]};
    SDL_FreeSurface(rgb);
    return colour;
}

::testing::AssertionResult near(Rgb actual, Rgb expected, int tolerance = 3) {
    // Each channel is compared by itself, which leaves room for rounding: with a tolerance of 3,
    // an expected 128 accepts 125 to 131.
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), wanted (" << expected.r
           << ", " << expected.g << ", " << expected.b << ")";
}

// A texture of one flat colour, four bytes per pixel, so a probe anywhere inside it reads the same
// value however it was sampled.
Texture2D* solid(int width, int height, Color4B colour) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    return Texture2D::create(width, height, std::move(rgba));
}

// Holds an off-screen backend the size of the frame, but does not attach it. Tests that step
// frames hand it to the director themselves; others render a queue into it directly or go through
// saveScreenshot.
class ScreenshotTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        director->setFrameSize({kWidth, kHeight});
        backend = SdlRenderBackend::createOffscreen(kWidth, kHeight);
        ASSERT_NE(backend, nullptr);
    }
    // The director lets go of the backend before anything is taken down, and the backend is
    // destroyed last, so no pointer to it is left behind.
    void TearDown() override {
        director->setRenderBackend(nullptr);
        EngineFixture::TearDown();
        backend.reset();
    }

    // The sprite is centred on `position`, which the probe points below count on. The scene takes
    // it as a child, and the returned pointer is for further settings.
    Sprite* add(Texture2D* texture, Vec2 position) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(position);
        scene->addChild(sprite);
        return sprite;
    }

    std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(ScreenshotTest, PngShowsRotationScaleOpacityGreyBlendingAndTheRadialTimer) {
    Texture2D* white = solid(80, 80, {255, 255, 255, 255});
    Texture2D* red = solid(80, 80, {255, 0, 0, 255});
    Texture2D* green = solid(80, 80, {0, 255, 0, 255});

    // Turned by 90 degrees, the 200 × 20 bar covers x 190 to 210 and y 900 to 1100. The probe at
    // (200, 1080) is on it; (280, 1000) would be only if the bar still lay flat.
    add(solid(200, 20, {255, 255, 255, 255}), {200, 1000})->setRotation(90);  // a vertical bar
    // Covers x 520 to 680 and y 990 to 1010, so (670, 1000) shows the stretch and (600, 1030) the
    // squash: the unscaled square would reach y 1040.
    add(white, {600, 1000})->setScale(2, 0.25f);                              // 160 × 20
    // White at 128 of 255 over black gives 128 in each channel.
    add(white, {200, 700})->setOpacity(128);
    add(red, {400, 700});
    // Red's luminance is 0.299 × 255, about 76.
    add(red, {600, 700})->setGreyed(true);
    add(red, {200, 250});
    // Drawn after the red square in the same place, so the channels add up to (255, 255, 0).
    // Normal blending would leave pure green.
    add(green, {200, 250})->setBlendMode(BlendMode::Additive);
    // At scale 2 the timer covers x 420 to 580 and y 220 to 380. Half of the sweep fills the right
    // half, so one probe lies in each quarter.
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(green));
    timer->setScale(2);
    timer->setPosition(500, 300);
    timer->setPercentage(50);
    scene->addChild(timer);

    TempFolder folder;
    // No backend is attached to the director here; the screenshot has to draw the scene by itself.
    ASSERT_TRUE(saveScreenshot(folder.file("frame.png"), kWidth, kHeight));
    std::optional<Picture> picture = decodePng("frame.png", folder.read("frame.png"));
    ASSERT_TRUE(picture);
    // The surface borrows the decoded pixels rather than copying them, so `picture` must stay
    // alive until the surface is freed.
    SDL_Surface* png =
        SDL_CreateRGBSurfaceWithFormatFrom(picture->rgba.data(), picture->width, picture->height, 32,
                                           picture->width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, kWidth);
    EXPECT_EQ(png->h, kHeight);

    const Rgb black{0, 0, 0}, whiteRgb{255, 255, 255}, redRgb{255, 0, 0}, greenRgb{0, 255, 0};
    struct Probe {
        const char* what;
        Vec2 at;
        Rgb expected;
    } probes[] = {
        {"rotated bar, along its new length", {200, 1080}, whiteRgb},
        {"rotated bar, where its old length was", {280, 1000}, black},
        {"stretched square, far along x", {670, 1000}, whiteRgb},
        {"squashed square, where its height was", {600, 1030}, black},
        {"half-opaque white over black", {200, 700}, {128, 128, 128}},
        {"red as it is", {400, 700}, redRgb},
        {"greyed red: its luminance", {600, 700}, {76, 76, 76}},
        {"additive green over red", {200, 250}, {255, 255, 0}},
        {"timer at half: upper right shows", {560, 360}, greenRgb},
        {"timer at half: lower right shows", {560, 240}, greenRgb},
        {"timer at half: upper left is empty", {440, 360}, black},
        {"timer at half: lower left is empty", {440, 240}, black},
        {"background", {780, 1250}, black},
    };
    // Expectations rather than assertions, so one wrong probe does not hide the others.
    for (const Probe& probe : probes)
        EXPECT_TRUE(near(pixelAt(png, probe.at), probe.expected)) << probe.what;
    SDL_FreeSurface(png);
}

TEST_F(ScreenshotTest, ClippedBatchesDrawOnlyInsideTheirRectangle) {
    Texture2D* white = solid(4, 4, {255, 255, 255, 255});
    RenderQueue queue;
    queue.pushClip({100, 100, 200, 200});
    queue.pushClip({200, 0, 400, 400});  // nested: (200, 100) … (300, 300)
    queue.addQuad(AffineTransform::identity(), {0, 0, 800, 1280}, white, {0, 0, 1, 1}, {255, 255, 255, 255},
                  BlendMode::Normal, false);
    queue.popClip();
    queue.popClip();
    // A quad without a texture is filled with its plain colour. Both clips have been popped, so it
    // may land outside them.
    queue.addQuad(AffineTransform::identity(), {600, 600, 100, 100}, nullptr, {}, {0, 0, 255, 255},
                  BlendMode::Normal, false);
    backend->render(queue);

    SDL_Surface* frame = backend->getSurface();
    EXPECT_TRUE(near(pixelAt(frame, {250, 200}), {255, 255, 255}));
    EXPECT_TRUE(near(pixelAt(frame, {150, 200}), {0, 0, 0}));  // inside the outer clip only
    // Inside the inner clip only: y 350 is below its top at 400 but above the outer one's at 300.
    // Together with the probe before it, this shows that nested clips intersect instead of
    // replacing each other.
    EXPECT_TRUE(near(pixelAt(frame, {250, 350}), {0, 0, 0}));
    EXPECT_TRUE(near(pixelAt(frame, {650, 650}), {0, 0, 255}));  // unclipped plain colour after the clip
    // The two quads differ in clip and texture, so they cannot share a draw call.
    EXPECT_EQ(backend->getLastDrawCalls(), 2u);
}

TEST_F(ScreenshotTest, TintedGreyedSpritesStayGrey) {
    Sprite* sprite = add(solid(80, 80, {255, 255, 255, 255}), {400, 640});
    // The tint has to come before the greying: white tinted red is (255, 0, 0), whose luminance is
    // 76. Greying first would leave white, and the tint would then turn it red.
    sprite->setColor({255, 0, 0});
    sprite->setGreyed(true);
    director->setRenderBackend(backend.get());
    stepFrames(1);
    EXPECT_TRUE(near(pixelAt(backend->getSurface(), {400, 640}), {76, 76, 76}));
}

TEST_F(ScreenshotTest, AWideWindowShowsTheGameInAColumnWithTheSideArtAround) {
    // 1280 × 720: the 960-unit column is 540 pixels wide in the middle; anything the scene
    // draws beyond it is cut off, and the side art fills the rest.
    director->setFrameSize({1280, 720});
    // The scale is 720 / 1280 = 0.5625, so 960 units make 540 pixels and (1280 - 540) / 2 = 370
    // are left on each side. The column runs from x 370 to 910; the probes at 366, 372 and 914 sit
    // close to its edges.
    auto wide = SdlRenderBackend::createOffscreen(1280, 720);
    ASSERT_NE(wide, nullptr);
    // The director is given the side art by name, so the texture is put in the cache under that
    // name first.
    TextureCache::getInstance()->addTexture("side.png", solid(4, 4, {0, 0, 255, 255}));
    director->setSideArt("side.png");
    Sprite* floor = add(solid(4, 4, {255, 255, 255, 255}), {480, 640});
    floor->setScale(600, 400);  // 2400 units wide: far past the column on both sides
    director->setRenderBackend(wide.get());
    stepFrames(1);
    // `wide` is local to this test, so the director must let go of it. The side art and the cache
    // entry are undone as well, as both would outlast the test; the pixels already drawn stay
    // readable.
    director->setRenderBackend(nullptr);
    director->setSideArt("");
    TextureCache::getInstance()->removeTextureForKey("side.png");

    auto colourAt = [&](int x, int y) {
        // Reads window pixels directly, because pixelAt maps design points without the column's
        // offset. The pixel is taken as one 32-bit value with red in bits 16 to 23, green in 8 to
        // 15 and blue in the lowest eight.
        const auto* row =
            static_cast<const Uint8*>(wide->getSurface()->pixels) + y * wide->getSurface()->pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + x * 4, 4);
        return Rgb{static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                   static_cast<int>(pixel & 0xFF)};
    };
    EXPECT_TRUE(near(colourAt(640, 360), {255, 255, 255})) << "the column's middle";
    EXPECT_TRUE(near(colourAt(372, 360), {255, 255, 255})) << "just inside the column's left edge";
    for (int x : {10, 366, 914, 1270})
        EXPECT_TRUE(near(colourAt(x, 360), {0, 0, 190}, 4)) << "side art, dimmed, at x " << x;
}

TEST_F(ScreenshotTest, SdlsRendererUploadsTexturesOnceAndFreesThemWithTheirTexture) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner block makes sure the backend is destroyed before the window it draws to.
        auto onScreen = SdlRenderBackend::createForWindow(window, RendererKind::Gpu);
        ASSERT_NE(onScreen, nullptr);
        // This reference keeps the texture alive apart from the sprites, so it can go only after
        // the reset below.
        RefPtr<Texture2D> picture = solid(8, 8, {255, 255, 255, 255});
        Sprite* plain = add(picture, {100, 100});
        Sprite* greyed = add(picture, {300, 100});
        greyed->setGreyed(true);
        director->setRenderBackend(onScreen.get());
        stepFrames(3);
        // Three frames still make two uploads; uploading anew each frame would give a higher
        // count.
        EXPECT_EQ(onScreen->getUploadedTextureCount(), 2u);  // the picture and its greyed copy

        plain->removeFromParent();
        greyed->removeFromParent();
        picture.reset();
        stepFrames(1);  // the sprites and the texture go at the end of the frame
        EXPECT_EQ(onScreen->getUploadedTextureCount(), 0u);

        // A texture the cache holds goes up before anything draws it.
        TextureCache::getInstance()->addTexture("ahead.png", solid(8, 8, {255, 0, 0, 255}));
        // No sprite uses this texture, so the frame itself must have sent it up from the cache.
        stepFrames(1);
        EXPECT_EQ(onScreen->getUploadedTextureCount(), 1u);
        TextureCache::getInstance()->removeTextureForKey("ahead.png");
        director->setRenderBackend(nullptr);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(ScreenshotTest, TheCpuPathKeepsNoCopyOfAnyTexture) {
    add(solid(8, 8, {255, 255, 255, 255}), {100, 100})->setGreyed(true);
    director->setRenderBackend(backend.get());
    stepFrames(2);
    // Even a greyed sprite leaves no uploaded copy behind on this path. Grey of pure white is
    // white again, hence the colour expected below.
    EXPECT_EQ(backend->getUploadedTextureCount(), 0u);
    EXPECT_TRUE(near(pixelAt(backend->getSurface(), {100, 100}), {255, 255, 255}));
}

TEST_F(ScreenshotTest, AThousandSpritesOfOneSheetAreOneDrawCall) {
    Texture2D* sheet = solid(128, 128, {255, 255, 255, 255});
    // The frames cycle through four 32-pixel columns of the sheet. The sprites fill 25 columns and
    // 40 rows, 32 units apart: the integer division puts the last one, 999, at (768, 1248).
    for (int i = 0; i < 1000; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrame(
            SpriteFrame::create(sheet, {static_cast<float>(i % 4) * 32, 0, 32, 32}));
        sprite->setPosition(static_cast<float>(i % 25) * 32, static_cast<float>(i / 25 * 32));
        sprite->setRotation(static_cast<float>(i));
        scene->addChild(sprite);
    }
    director->setRenderBackend(backend.get());
    stepFrames(1);
    // Different frames, positions and rotations must not split the batch, as the sprites share one
    // texture and the same blending.
    EXPECT_EQ(backend->getLastDrawCalls(), 1u);
}

TEST_F(ScreenshotTest, WindowBackendsOfBothKindsDrawAndAScreenshotThatCannotBeWrittenSaysWhere) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    add(solid(8, 8, {255, 255, 255, 255}), {100, 100});
    for (RendererKind kind : {RendererKind::Software, RendererKind::Gpu}) {
        // Each pass destroys its backend before the next one is created for the same window.
        auto onScreen = SdlRenderBackend::createForWindow(window, kind);
        ASSERT_NE(onScreen, nullptr);
        // Cleared for each kind, so a line found afterwards was logged by this backend. The
        // message reads the first line only when the check fails, and then there is one.
        logLines.clear();
        director->setRenderBackend(onScreen.get());
        stepFrames(1);
        director->setRenderBackend(nullptr);
        EXPECT_EQ(onScreen->getLastDrawCalls(), 1u);
        EXPECT_TRUE(logLines.empty()) << logLines[0];
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    logLines.clear();
    // The folder does not exist, so the write fails: the call returns false and logs one line
    // naming the path.
    EXPECT_FALSE(saveScreenshot("no-such-folder/frame.png", kWidth, kHeight));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("no-such-folder/frame.png"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing

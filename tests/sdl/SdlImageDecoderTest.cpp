// PNG and JPEG pictures through SDL_image: exact straight-alpha pixels, and damaged files
// logged by name without a texture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/backends/sdl/SdlImageDecoder.h"
#include "engine/core/Sprite.h"

namespace engine::testing {
namespace {

// 3 × 2 pixels, RGBA: opaque, half transparent (straight alpha must survive), invisible.
const std::vector<std::uint8_t> kPixels = {
    255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 255, 40, 50, 60, 64, 70, 80, 90, 200,
};

/// Writes pixels (RGBA rows) to a picture file with SDL_image; `jpeg` picks the format.
void writePicture(const std::string& path, int width, int height, std::vector<std::uint8_t> rgba, bool jpeg) {
    // The surface uses the caller's bytes without copying them, so the vector must outlive it.
    // Taking the vector by value ensures that and gives SDL the writable memory it asks for, which
    // the constant kPixels could not.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    // A failed ASSERT leaves only this helper; the calling test goes on and then fails at its own
    // checks.
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(jpeg ? IMG_SaveJPG(surface, path.c_str(), 95) : IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
}

class SdlImageDecoderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registerSdlImageDecoders();
        previousRoot = FileUtils::getInstance()->getAssetRoot();
        FileUtils::getInstance()->setAssetRoot(folder.path());
    }
    void TearDown() override {
        // The cache is a shared instance, so it is emptied to keep one test's pictures from
        // reaching the next.
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setAssetRoot(previousRoot);
        EngineFixture::TearDown();
    }

    TempFolder folder;
    std::string previousRoot;
};

TEST_F(SdlImageDecoderTest, PngKeepsEveryPixelAndItsAlpha) {
    writePicture(folder.file("pic.png"), 3, 2, kPixels, false);
    Texture2D* texture = TextureCache::getInstance()->decode("pic.png", folder.read("pic.png"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    // Exact equality rules out premultiplied alpha: 0, 255, 0, 128 would turn into 0, 128, 0, 128.
    // The invisible pixel must keep its blue of 255 too.
    EXPECT_EQ(texture->getPixels(), kPixels);
}

TEST_F(SdlImageDecoderTest, JpegDecodesToOpaqueRgba) {
    std::vector<std::uint8_t> orange;
    // 256 pixels of one flat colour, 1024 bytes, so that JPEG compression has no edges to blur.
    for (int i = 0; i < 16 * 16; ++i)
        orange.insert(orange.end(), {200, 100, 50, 255});
    writePicture(folder.file("photo.jpg"), 16, 16, orange, true);
    Texture2D* texture = TextureCache::getInstance()->decode("photo.jpg", folder.read("photo.jpg"));
    ASSERT_NE(texture, nullptr);
    // The size is asserted first because the loop reads four bytes at a time.
    ASSERT_EQ(texture->getPixels().size(), 16u * 16u * 4u);
    for (std::size_t i = 0; i < texture->getPixels().size(); i += 4) {
        // JPEG is lossy even at quality 95, so each colour may be off by 6, for example 194 to 206
        // for red. Alpha is compared exactly: JPEG stores none, and the decoder has to fill in
        // 255.
        EXPECT_NEAR(texture->getPixels()[i], 200, 6);
        EXPECT_NEAR(texture->getPixels()[i + 1], 100, 6);
        EXPECT_NEAR(texture->getPixels()[i + 2], 50, 6);
        EXPECT_EQ(texture->getPixels()[i + 3], 255);
    }
}

TEST_F(SdlImageDecoderTest, SpritesLoadPicturesByAssetName) {
    writePicture(folder.file("cover.png"), 3, 2, kPixels, false);
    // Only the bare name is given; it is found because SetUp made the temporary folder the asset
    // root. The content size equals the pixel size here.
    Sprite* sprite = Sprite::create("cover.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(3, 2));
}

TEST_F(SdlImageDecoderTest, DamagedPicturesAreLoggedByNameAndYieldNothing) {
    writePicture(folder.file("good.png"), 3, 2, kPixels, false);
    // Its first 40 bytes make the truncated case: the signature (8) and the header chunk (25)
    // survive, and the cut falls inside the next chunk. Any PNG is longer than that, so the
    // iterator range stays valid.
    const std::vector<std::uint8_t> good = folder.read("good.png");
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"noise.png", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"truncated.png", {good.begin(), good.begin() + 40}},
        {"empty.jpg", {}},
        {"png-called.jpg", {'n', 'o', 'p', 'e'}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count below means one line per damaged picture.
        logLines.clear();
        // The bytes are passed in directly, so no file of these names has to exist; the name
        // serves for the log.
        EXPECT_EQ(TextureCache::getInstance()->decode(c.name, c.bytes), nullptr) << c.name;
        ASSERT_EQ(logLines.size(), 1u) << c.name;
        EXPECT_NE(logLines[0].find(c.name), std::string::npos) << logLines[0];
    }
}

}  // namespace
}  // namespace engine::testing

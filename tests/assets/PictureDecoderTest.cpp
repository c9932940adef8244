// PNG and JPEG pictures through the engine's decoders: exact straight-alpha pixels, a PNG
// written and read back whole, and damaged or hostile files logged by name without a texture.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <jpeglib.h>

#include "engine/EngineFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Sprite.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

// 3 × 2 pixels, RGBA: opaque, half transparent (straight alpha must survive), invisible.
const std::vector<std::uint8_t> kPixels = {
    255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 255, 40, 50, 60, 64, 70, 80, 90, 200,
};

/// Writes RGBA pixels as a JPEG file of quality 95 with libjpeg (alpha dropped).
void writeJpeg(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    jpeg_compress_struct encoder;
    jpeg_error_mgr errors;
    // The error manager has to be in place before jpeg_create_compress, which reports through it.
    // The standard one ends the process on a fatal error, so a failed encode stops the whole test
    // run.
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    jpeg_stdio_dest(&encoder, file);
    encoder.image_width = static_cast<JDIMENSION>(width);
    encoder.image_height = static_cast<JDIMENSION>(height);
    // Four bytes per pixel must agree with JCS_EXT_RGBA, and both are set before
    // jpeg_set_defaults, which derives the file's colour space from the input's.
    encoder.input_components = 4;
    encoder.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 95, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        // jpeg_write_scanlines advances next_scanline, which drives both the loop and this offset:
        // with width 3, row 1 starts at byte 12. The cast is needed because JSAMPROW is not const,
        // though the encoder only reads the row.
        JSAMPROW row = const_cast<std::uint8_t*>(rgba.data()) +
                       encoder.next_scanline * static_cast<std::size_t>(width) * 4;
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    // Finishing writes the last buffered bytes through the file, so fclose must come after it.
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::fclose(file);
}

/// Writes pixels (RGBA rows) to a picture file; `jpeg` picks the format.
void writePicture(const std::string& path, int width, int height, std::vector<std::uint8_t> rgba, bool jpeg) {
    // A failed assertion in either branch returns from the helper only; the calling test goes on
    // and fails later, at its own checks.
    if (jpeg)
        writeJpeg(path, width, height, rgba);
    else
        ASSERT_TRUE(writePng(path, {width, height, std::move(rgba)}));
}

class PictureDecoderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registerPictureDecoders();
        // The old root is read before it is replaced, so that TearDown can put it back for later
        // tests.
        previousRoot = FileUtils::getInstance()->getAssetRoot();
        FileUtils::getInstance()->setAssetRoot(folder.path());
    }
    void TearDown() override {
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setAssetRoot(previousRoot);
        EngineFixture::TearDown();
    }

    TempFolder folder;
    std::string previousRoot;
};

TEST_F(PictureDecoderTest, PngKeepsEveryPixelAndItsAlpha) {
    writePicture(folder.file("pic.png"), 3, 2, kPixels, false);
    Texture2D* texture = TextureCache::getInstance()->decode("pic.png", folder.read("pic.png"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    // Whole vectors are compared, so a premultiplied result would show: the second pixel's green
    // would be 128 instead of 255, and the invisible third pixel would lose its blue.
    EXPECT_EQ(texture->getPixels(), kPixels);
}

TEST_F(PictureDecoderTest, JpegDecodesToOpaqueRgba) {
    std::vector<std::uint8_t> orange;
    for (int i = 0; i < 16 * 16; ++i)
        orange.insert(orange.end(), {200, 100, 50, 255});
    writePicture(folder.file("photo.jpg"), 16, 16, orange, true);
    Texture2D* texture = TextureCache::getInstance()->decode("photo.jpg", folder.read("photo.jpg"));
    ASSERT_NE(texture, nullptr);
    // An assertion, because the loop below reads four bytes at a time and relies on the full 1024.
    ASSERT_EQ(texture->getPixels().size(), 16u * 16u * 4u);
    for (std::size_t i = 0; i < texture->getPixels().size(); i += 4) {
        // JPEG is lossy, so a red of 200 may come back as 194 to 206. Alpha is compared exactly,
        // since the file holds none and the decoder has to supply 255.
        EXPECT_NEAR(texture->getPixels()[i], 200, 6);
        EXPECT_NEAR(texture->getPixels()[i + 1], 100, 6);
        EXPECT_NEAR(texture->getPixels()[i + 2], 50, 6);
        EXPECT_EQ(texture->getPixels()[i + 3], 255);
    }
}

TEST_F(PictureDecoderTest, SpritesLoadPicturesByAssetName) {
    writePicture(folder.file("cover.png"), 3, 2, kPixels, false);
    Sprite* sprite = Sprite::create("cover.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(3, 2));
}

TEST_F(PictureDecoderTest, DamagedPicturesAreLoggedByNameAndYieldNothing) {
    writePicture(folder.file("good.png"), 3, 2, kPixels, false);
    const std::vector<std::uint8_t> good = folder.read("good.png");
    writePicture(folder.file("good.jpg"), 3, 2, kPixels, true);
    const std::vector<std::uint8_t> jpeg = folder.read("good.jpg");
    // A PNG header that says 100000 pixels a side: refused before any memory is set aside.
    std::vector<std::uint8_t> huge = good;
    // A PNG keeps its width in bytes 16 to 19, behind the 8-byte signature and the length and type
    // of the IHDR chunk, high byte first: 00 01 86 A0 is 100000.
    huge[16] = 0;
    huge[17] = 1;
    huge[18] = 0x86;
    huge[19] = 0xA0;
    // The signature and IHDR chunk take 33 bytes, so the 40-byte cut ends inside the next chunk.
    // The intact PNG under a .jpg name has to fail too: valid contents do not make up for the
    // wrong ending.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"noise.png", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"truncated.png", {good.begin(), good.begin() + 40}},
        {"empty.jpg", {}},
        {"png-called.jpg", {'n', 'o', 'p', 'e'}},
        {"png-as.jpg", good},
        {"truncated.jpg", {jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 3)}},
        {"huge.png", huge},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the single line counted below belongs to this picture alone.
        logLines.clear();
        EXPECT_EQ(TextureCache::getInstance()->decode(c.name, c.bytes), nullptr) << c.name;
        // Stops the test when the count is wrong, because the next line reads the first entry.
        ASSERT_EQ(logLines.size(), 1u) << c.name;
        EXPECT_NE(logLines[0].find(c.name), std::string::npos) << logLines[0];
    }
}

}  // namespace
}  // namespace engine::testing

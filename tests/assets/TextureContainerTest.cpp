/*
 * Checks the texture container in both directions: formats::writeTextureContainer packs pixels,
 * plain or encrypted, and TextureContainer::decodePixels has to give them back. The fixture
 * collects log output in logLines, so that a failed decode can be held to exactly one line with
 * the file's name and the reason. Damage cases each start from a good encrypted container and
 * alter one thing. The cipher is also held to published vectors, because a round trip alone would
 * not notice a mistake made the same way on both sides.
 */
#include "engine/assets/TextureContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TextureCache.h"
#include "engine/assets/Xtea.h"
#include "engine/core/Log.h"
#include "tools/formats/TextureContainerWriter.h"

namespace {

using engine::TextureContainer;
using engine::XteaKey;

constexpr XteaKey kKey = {0x01234567u, 0x89abcdefu, 0xfedcba98u, 0x76543210u};

// Four bytes a pixel, row by row, each channel following its own formula, so swapped rows, columns
// or channels give a mismatch. Pixel (3, 2) is 21, 26, 1, 252. The casts wrap: at y = 20 the
// second byte is 260 − 256 = 4.
std::vector<std::uint8_t> gradient(int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.insert(pixels.end(),
                          {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                           static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x)});
        }
    }
    return pixels;
}

class TextureContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    // The sink holds a pointer to this fixture, so it has to be replaced before the fixture is
    // destroyed.
    void TearDown() override { engine::setLogSink({}); }

    std::vector<std::string> logLines;
};

TEST(XteaTest, MatchesPublishedVectors) {
    // Published XTEA test vectors, with the key and blocks read as big-endian words.
    struct Case {
        XteaKey key;
        std::uint32_t plain[2];
        std::uint32_t cipher[2];
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0}, {0xdee9d4d8u, 0xf7131ed9u}},
        {{0x00010203u, 0x04050607u, 0x08090a0bu, 0x0c0d0e0fu},
         {0x41424344u, 0x45464748u},
         {0x497df3d0u, 0x72612cb5u}},
    };
    for (const Case& c : cases) {
        // encryptBlock works in place, so it gets a copy of the constant test case.
        std::uint32_t block[2] = {c.plain[0], c.plain[1]};
        engine::Xtea::encryptBlock(block, c.key);
        EXPECT_EQ(block[0], c.cipher[0]);
        EXPECT_EQ(block[1], c.cipher[1]);
    }
}

TEST_F(TextureContainerTest, RoundTripsPlainAndEncryptedPixels) {
    const auto pixels = gradient(37, 21);  // odd sizes: the last keystream block is partial
    for (bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted ? "encrypted" : "plain");
        auto bytes =
            formats::writeTextureContainer(pixels, 37, 21, encrypted ? std::optional(kKey) : std::nullopt);
        ASSERT_FALSE(bytes.empty());
        int width = 0, height = 0;
        // The key is passed in both rounds; for a plain container it must make no difference to
        // the pixels.
        auto decoded = TextureContainer::decodePixels("t.pvr.ccz", bytes, kKey, &width, &height);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(width, 37);
        EXPECT_EQ(height, 21);
        EXPECT_EQ(*decoded, pixels);
    }
    EXPECT_TRUE(logLines.empty());
}

TEST_F(TextureContainerTest, EncryptionHidesThePayload) {
    const auto pixels = gradient(16, 16);
    auto plain = formats::writeTextureContainer(pixels, 16, 16);
    auto secret = formats::writeTextureContainer(pixels, 16, 16, kKey);
    // Vectors of different lengths would differ whatever they hold, so equal sizes are required
    // before the payloads are compared.
    ASSERT_EQ(plain.size(), secret.size());
    // Starting at byte 24 leaves out the leading fields, so a difference in those alone would not
    // satisfy the test.
    EXPECT_NE(std::vector(plain.begin() + 24, plain.end()), std::vector(secret.begin() + 24, secret.end()));
}

TEST_F(TextureContainerTest, WrongKeyFailsWithOneLine) {
    auto bytes = formats::writeTextureContainer(gradient(8, 8), 8, 8, kKey);
    XteaKey wrong = kKey;
    // A single bit of the last key word is flipped, which checks that even the closest wrong key
    // is noticed.
    wrong[3] ^= 1;
    int width = 0, height = 0;
    EXPECT_FALSE(TextureContainer::decodePixels("pictures/x.pvr.ccz", bytes, wrong, &width, &height));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("pictures/x.pvr.ccz"), std::string::npos);
    EXPECT_NE(logLines[0].find("wrong key"), std::string::npos);
}

TEST_F(TextureContainerTest, DamagedContainersFailWithOneLineNamingTheFile) {
    const auto good = formats::writeTextureContainer(gradient(8, 8), 8, 8, kKey);
    // Each call alters a fresh copy, so the damage of one case does not reach the next.
    auto withByte = [&](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* expected;
    };
    // The offsets follow the header: magic at 0, version at 4, width at 8 to 11, height at 12 to
    // 15, checksum from 16. Byte 15 is the height's top byte, so 0x7f there turns 8 into
    // 2130706440. The payload and checksum cases use XOR because a fixed value might equal the
    // byte already there and damage nothing.
    const Case cases[] = {
        {"empty", {}, "truncated"},
        {"header cut", std::vector(good.begin(), good.begin() + 10), "truncated"},
        {"payload cut", std::vector(good.begin(), good.end() - 3), "payload size"},
        {"bad magic", withByte(0, 'X'), "magic"},
        {"future version", withByte(4, 2), "version"},
        {"zero width",
         [&] {
             auto bytes = good;
             std::fill(bytes.begin() + 8, bytes.begin() + 12, 0);
             return bytes;
         }(),
         "size"},
        {"huge height", withByte(15, 0x7f), "size"},
        {"flipped payload bit", withByte(good.size() - 1, good.back() ^ 0x10), "damaged"},
        {"flipped crc", withByte(16, good[16] ^ 1), "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so the count of one below belongs to this decode alone.
        logLines.clear();
        int width = 0, height = 0;
        EXPECT_FALSE(TextureContainer::decodePixels("bad.pvr.ccz", c.bytes, kKey, &width, &height));
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("bad.pvr.ccz"), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(c.expected), std::string::npos) << logLines[0];
    }
}

TEST_F(TextureContainerTest, WriterRefusesBadSizesAndIsDeterministic) {
    // 2 × 2 pixels are 16 bytes where 2 × 3 needs 24, so the buffer and the stated size disagree.
    EXPECT_TRUE(formats::writeTextureContainer(gradient(2, 2), 2, 3).empty());
    EXPECT_TRUE(formats::writeTextureContainer({}, 0, 0).empty());
    // The buffer has the right length for 4097 × 1, so the width itself is the reason for the
    // refusal.
    EXPECT_TRUE(formats::writeTextureContainer(std::vector<std::uint8_t>(4097 * 4), 4097, 1).empty());
    // Two separate writes with the same key must agree byte for byte, which rules out a random or
    // time-based value in the output.
    EXPECT_EQ(formats::writeTextureContainer(gradient(9, 5), 9, 5, kKey),
              formats::writeTextureContainer(gradient(9, 5), 9, 5, kKey));
}

}  // namespace

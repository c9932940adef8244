/*
 * Checks the path from a frame list to usable sprites: the writer produces the text,
 * SpriteFrameCache parses it and registers frames against a texture, and Sprite looks them up by
 * name. Lists are loaded either from a file, which also finds the texture, or from text with a
 * texture handed in. The failure tests count log lines as well as frames, since bad entries must
 * be reported without losing the good ones.
 */
#include "engine/assets/FrameList.h"

#include "AssetFixture.h"
#include "engine/core/Sprite.h"
#include "tools/formats/FrameListWriter.h"

namespace engine::testing {
namespace {

class FrameListTest : public AssetFixture {};

// The three frames differ in how the picture relates to the original size: equal to it, smaller
// than it (10x12 in 16x16), and wider than it (14 against 10).
TEST_F(FrameListTest, RoundTripRegistersTrimmedOverhungAndPlainFrames) {
    writePicture("pictures/bubbles.pvr.ccz", 64, 32);
    writeAsset(
        "pictures/bubbles.plist",
        formats::writeFrameList({.texture = "bubbles.pvr.ccz",
                                 .width = 64,
                                 .height = 32,
                                 .frames = {{.name = "bubble051.png", .x = 0, .y = 0, .w = 20, .h = 18},
                                            {.name = "btnpause.png",
                                             .x = 20,
                                             .y = 4,
                                             .w = 10,
                                             .h = 12,
                                             .offsetX = 1.5f,
                                             .offsetY = -2,
                                             .originalW = 16,
                                             .originalH = 16},
                                            // A glyph whose outline overhangs its 10-wide advance.
                                            {.name = "white4.png",
                                             .x = 40,
                                             .y = 0,
                                             .w = 14,
                                             .h = 12,
                                             .offsetX = -1,
                                             .originalW = 10,
                                             .originalH = 12}}}));

    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("pictures/bubbles.plist"));
    SpriteFrame* plain = SpriteFrameCache::getInstance()->getSpriteFrameByName("bubble051.png");
    SpriteFrame* trimmed = SpriteFrameCache::getInstance()->getSpriteFrameByName("btnpause.png");
    ASSERT_TRUE(plain && trimmed);
    EXPECT_EQ(plain->getRect(), Rect(0, 0, 20, 18));
    // The list gives no original size for this frame, so it falls back to the size of the
    // rectangle, 20x18.
    EXPECT_EQ(plain->getOriginalSize(), Size(20, 18));
    EXPECT_EQ(trimmed->getRect(), Rect(20, 4, 10, 12));
    EXPECT_EQ(trimmed->getOffset(), Vec2(1.5f, -2));
    EXPECT_EQ(trimmed->getOriginalSize(), Size(16, 16));
    // The texture came from the folder of the frame list and is shared through the cache.
    EXPECT_EQ(plain->getTexture(), TextureCache::getInstance()->getTextureForKey("pictures/bubbles.pvr.ccz"));
    // Also shows that a picture wider than its original size, as in "white4.png", is accepted
    // without complaint.
    EXPECT_TRUE(logLines.empty());

    Sprite* sprite = Sprite::createWithSpriteFrameName("btnpause.png");
    ASSERT_NE(sprite, nullptr);
    // A sprite takes the untrimmed size, so layout does not shift when a picture is trimmed: 16x16
    // here, although only 10x12 pixels are stored.
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    // An overhung frame measures its advance, not its picture.
    Sprite* glyph = Sprite::createWithSpriteFrameName("white4.png");
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->getContentSize(), Size(10, 12));
}

// Each bad frame breaks a different rule: "outside.png" reaches x = 30 + 8 = 38 in a 32-wide
// sheet, the next has no name, and "empty.png" has no width.
TEST_F(FrameListTest, BadFramesAreSkippedWithOneLineAndTheRestRegister) {
    Texture2D* texture = Texture2D::create(32, 32, std::vector<std::uint8_t>(32 * 32 * 4));
    const std::string text =
        formats::writeFrameList({.texture = "t.png",
                                 .width = 32,
                                 .height = 32,
                                 .frames = {{.name = "good.png", .w = 8, .h = 8},
                                            {.name = "outside.png", .x = 30, .w = 8, .h = 8},
                                            {.name = "", .w = 4, .h = 4},
                                            {.name = "empty.png", .w = 0, .h = 4}}});
    // Bad entries do not fail the load as a whole; the call still returns true. The texture is
    // passed in, so "t.png" need not exist and adds no log line of its own.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithData("sheet.plist", text, texture));
    EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("good.png"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->size(), 1u);
    // Stops the test here if nothing was logged, because the next lines index the first entry.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("sheet.plist"), std::string::npos);
    EXPECT_NE(logLines[0].find("skipped 3"), std::string::npos) << logLines[0];
}

// The bounds that count are those of the real texture, not the size the list claims. "out" ends at
// 20 + 8 = 28, which fits the claimed 64 but not the actual 16, while "in" fills the texture
// exactly and is still allowed.
TEST_F(FrameListTest, FramesOutsideASmallerTextureAreSkipped) {
    Texture2D* texture = Texture2D::create(16, 16, std::vector<std::uint8_t>(16 * 16 * 4));
    const std::string text = formats::writeFrameList(
        {.texture = "t.png",
         .width = 64,
         .height = 64,
         .frames = {{.name = "in", .w = 16, .h = 16}, {.name = "out", .x = 20, .w = 8, .h = 8}}});
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithData("sheet.plist", text, texture));
    EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("in"));
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("out"));
    EXPECT_EQ(linesMentioning("sheet.plist"), 1u);
}

TEST_F(FrameListTest, UnknownFrameNameLogsAndYieldsNothing) {
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nosuch.png"), nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    // Compares the whole message, so a change of its wording breaks this test and the layout test
    // that expects the same text.
    EXPECT_EQ(logLines[0], "Invalid spriteFrameName: nosuch.png");
}

}  // namespace
}  // namespace engine::testing

// The number glyphs in the built tree: each digit's frame is its advance, narrower than its
// outlined picture by the same amount on every side, so the digits FunnyNumber sets side by
// side join evenly; and every glyph stands on one baseline at one height.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <pawpop/TextureKey.h>

#include "BuiltTree.h"
#include "engine/assets/TextureContainer.h"
#include "tools/assetgen/art/NumberArt.h"

namespace {

// A pixel this opaque is part of the drawn glyph (its outline included).
constexpr int kInkAlpha = 128;

// Where a glyph's ink lies, in pixels of its frame's box: its left and right overhang past
// the frame's edges and its lowest row.
struct GlyphInk {
    std::string name;
    int frameW = 0, frameH = 0, keptH = 0;
    double overhangLeft = 0, overhangRight = 0;
    int bottomRow = -1;
};

class NumberGlyphs : public ::testing::Test {
protected:
    void SetUp() override {
        list = content::readSheetList(content::kAssetDir, "numbers");
        const auto bytes = content::readBytes(content::kAssetDir + "/pictures/numbers.pvr.ccz");
        ASSERT_TRUE(list && bytes) << "the built tree has no numbers sheet";
        const engine::XteaKey key = {pawpop::kTextureKey[0], pawpop::kTextureKey[1], pawpop::kTextureKey[2],
                                     pawpop::kTextureKey[3]};
        pixels = engine::TextureContainer::decodePixels("numbers", *bytes, key, &width, &height);
        ASSERT_TRUE(pixels) << "the numbers sheet does not decode";
    }

    GlyphInk inkOf(const std::string& name) const {
        GlyphInk ink{name};
        const auto found = list->frames.find(name);
        EXPECT_NE(found, list->frames.end()) << name;
        if (found == list->frames.end())
            return ink;
        const content::FrameRect& r = found->second;
        int first = r.w, last = -1;
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x) {
                const std::size_t at = (static_cast<std::size_t>(r.y + y) * width + r.x + x) * 4 + 3;
                if ((*pixels)[at] > kInkAlpha) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                    ink.bottomRow = y;
                }
            }
        }
        // The frame's box inside the kept picture: centred on it, moved by the offset.
        const double frameLeft = (r.w - r.originalW) / 2.0 - r.offsetX;
        ink.frameW = r.originalW;
        ink.frameH = r.originalH;
        ink.keptH = r.h;
        ink.overhangLeft = frameLeft - first;
        ink.overhangRight = (last + 1) - (frameLeft + r.originalW);
        return ink;
    }

    std::optional<content::SheetList> list;
    std::optional<std::vector<std::uint8_t>> pixels;
    int width = 0, height = 0;
};

TEST_F(NumberGlyphs, EachDigitsOutlineOverhangsItsAdvanceEvenlySoNeighboursJoin) {
    // Two neighbours' outlines overlap by one's right overhang plus the other's left: more
    // than nothing, so they join, and no more than the dark ring outside the letters' fill,
    // so neither outline reaches into the other's letter.
    const double ring = assetgen::art::digitStyle(assetgen::art::DigitColour::White).outlineWidth;
    for (const char* prefix : {"white", "yellow", "green"}) {
        std::vector<GlyphInk> glyphs;
        for (int digit = 0; digit <= 9; ++digit)
            glyphs.push_back(inkOf(prefix + std::to_string(digit) + ".png"));
        glyphs.push_back(inkOf(std::string(prefix) + "dot.png"));

        double least = 1e9, most = -1e9;
        for (const GlyphInk& g : glyphs) {
            for (const double overhang : {g.overhangLeft, g.overhangRight}) {
                least = std::min(least, overhang);
                most = std::max(most, overhang);
            }
        }
        EXPECT_GT(2 * least, 0) << prefix << ": a glyph's frame is wider than its ink, so a gap opens";
        EXPECT_LE(2 * most, ring) << prefix << ": a glyph's outline reaches into its neighbour's letter";
        EXPECT_LE(most - least, 1.0) << prefix << ": the digits' gaps are uneven";
    }
}

TEST_F(NumberGlyphs, EveryGlyphHasOneHeightAndStandsOnOneBaseline) {
    const GlyphInk zero = inkOf("white0.png");
    for (const char* prefix : {"white", "yellow", "green"}) {
        std::vector<std::string> names;
        for (int digit = 0; digit <= 9; ++digit)
            names.push_back(prefix + std::to_string(digit) + ".png");
        names.push_back(std::string(prefix) + "dot.png");
        for (const std::string& name : names) {
            const GlyphInk g = inkOf(name);
            EXPECT_EQ(g.frameH, assetgen::art::kGlyphHeight) << name;
            EXPECT_EQ(g.keptH, assetgen::art::kGlyphHeight) << name << " is cut or padded vertically";
            EXPECT_NEAR(g.bottomRow, zero.bottomRow, 1) << name << " does not stand on the digits' baseline";
        }
    }
}

}  // namespace

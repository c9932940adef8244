// The sheet packer keeps frames apart, inside the sheet, and independent of input order.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/assetgen/SheetPacker.h"

namespace {

using assetgen::kFramePadding;
using assetgen::NamedPicture;
using assetgen::PackedSheet;

// A picture filled with one value, so the packed copy can be found again.
NamedPicture solid(const std::string& name, int w, int h, std::uint8_t value) {
    // The buffer takes w * h * 4 bytes, four per pixel, and every byte equals `value`, so a single
    // byte is enough to recognise the picture in a sheet.
    NamedPicture p{name, {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, value)}};
    return p;
}

// Sizes come from fixed arithmetic, not chance, so a failure repeats. For i = 5 the width is 10 +
// 185 % 190 = 195 and the height 8 + 265 % 150 = 123. The fill values, 1 to 40 and then 200 and
// 201, are all different, which lets a pixel tell whose frame it lies in.
std::vector<NamedPicture> mixedSizes() {
    std::vector<NamedPicture> pictures;
    for (int i = 0; i < 40; ++i) {
        const int w = 10 + (i * 37) % 190, h = 8 + (i * 53) % 150;
        pictures.push_back(solid("frame" + std::to_string(i), w, h, static_cast<std::uint8_t>(i + 1)));
    }
    // The generated sides stay below 200, so these two strips add the long, thin shapes that are
    // hard to fit among the rest.
    pictures.push_back(solid("wide", 700, 20, 200));
    pictures.push_back(solid("tall", 30, 600, 201));
    return pictures;
}

TEST(SheetPacker, FramesStayInsideTheSheetApartByThePaddingWithTheirPixels) {
    const auto pictures = mixedSizes();
    PackedSheet sheet;
    std::string error;
    ASSERT_TRUE(assetgen::packSheet(pictures, sheet, error)) << error;
    // The loop uses one index for both lists, so a differing count has to end the test here.
    ASSERT_EQ(sheet.frames.size(), pictures.size());
    for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
        const auto& f = sheet.frames[i];
        EXPECT_EQ(f.name, pictures[i].name) << "frames keep the catalog's order";
        EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.w <= sheet.texture.width &&
                    f.y + f.h <= sheet.texture.height)
            << f.name;
        // The frame's top left pixel starts at byte (y * sheet width + x) * 4. Finding the fill
        // value there ties the reported position to where the picture was really copied.
        EXPECT_EQ(sheet.texture.rgba[(static_cast<std::size_t>(f.y) * sheet.texture.width + f.x) * 4],
                  pictures[i].picture.rgba[0])
            << f.name;
        for (std::size_t j = i + 1; j < sheet.frames.size(); ++j) {
            const auto& g = sheet.frames[j];
            // One true condition is enough: along x or y, one frame must end at least the padding
            // before the other begins. Frames sharing a row therefore pass by their x gap alone.
            const bool apart = f.x + f.w + kFramePadding <= g.x || g.x + g.w + kFramePadding <= f.x ||
                               f.y + f.h + kFramePadding <= g.y || g.y + g.h + kFramePadding <= f.y;
            EXPECT_TRUE(apart) << f.name << " and " << g.name << " overlap or touch";
        }
    }
}

TEST(SheetPacker, TheInputOrderDoesNotChangeWhereFramesGo) {
    auto pictures = mixedSizes();
    PackedSheet a, b;
    std::string error;
    ASSERT_TRUE(assetgen::packSheet(pictures, a, error));
    std::reverse(pictures.begin(), pictures.end());
    ASSERT_TRUE(assetgen::packSheet(pictures, b, error));
    EXPECT_EQ(a.texture.rgba, b.texture.rgba);
    for (const auto& f : a.frames) {
        // Frames follow the input's order, so the reversed run lists them the other way round and
        // they have to be matched by name, not by index.
        const auto g =
            std::find_if(b.frames.begin(), b.frames.end(), [&](const auto& x) { return x.name == f.name; });
        ASSERT_NE(g, b.frames.end());
        EXPECT_EQ(std::make_pair(f.x, f.y), std::make_pair(g->x, g->y)) << f.name;
    }
}

TEST(SheetPacker, RefusesWhatCannotMakeASheet) {
    struct Case {
        const char* what;
        std::vector<NamedPicture> pictures;
    };
    // Each case breaks one rule. The two frames of one name differ in size and fill, so the name
    // is what clashes. Of the 1500-pixel squares, two already need 4,500,000 pixels, while 2048 x
    // 2048 holds 4,194,304.
    const Case cases[] = {
        {"no frames", {}},
        {"two frames of one name", {solid("a.png", 4, 4, 1), solid("a.png", 5, 5, 2)}},
        {"a frame wider than 2048", {solid("huge.png", 2100, 10, 1)}},
        {"more than 2048 x 2048 in all",
         {solid("q1.png", 1500, 1500, 1), solid("q2.png", 1500, 1500, 2), solid("q3.png", 1500, 1500, 3)}},
        {"a frame with no pixels", {NamedPicture{"empty.png", {}}}},
    };
    for (const Case& c : cases) {
        PackedSheet sheet;
        std::string error;
        EXPECT_FALSE(assetgen::packSheet(c.pictures, sheet, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace

// The built asset tree holds every picture of the catalog, in sheets the game can load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <pawpop/TextureKey.h>

#include "BuiltTree.h"
#include "engine/assets/TextureContainer.h"
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/SheetPacker.h"

namespace {

using assetgen::GroupKind;

// Whole pictures are left out because they have no frame list or texture container to load.
std::vector<std::string> sheetNames() {
    std::vector<std::string> names;
    for (const auto& group : assetgen::catalogGroups()) {
        if (group.kind == GroupKind::Sheet) {
            names.push_back(group.name);
        }
    }
    return names;
}

// The two checks work together: each recipe must be found by name, and the equal counts then rule
// out frames that no recipe made. As frames are keyed by name, two recipes sharing a name would
// also show up as a lower count.
TEST(CatalogInTree, EverySheetFrameIsInItsSheetsFrameListAndEveryPictureIsAFile) {
    for (const auto& group : assetgen::catalogGroups()) {
        const auto recipes = group.recipes();
        ASSERT_FALSE(recipes.empty()) << group.name;
        if (group.kind == GroupKind::Sheet) {
            const auto list = content::readSheetList(content::kAssetDir, group.name);
            ASSERT_TRUE(list) << "pictures/" << group.name << ".plist is missing or malformed";
            EXPECT_EQ(list->texture, group.name + ".pvr.ccz");
            for (const auto& recipe : recipes) {
                EXPECT_EQ(list->frames.count(recipe.name), 1u)
                    << recipe.name << " is not in sheet " << group.name;
            }
            EXPECT_EQ(list->frames.size(), recipes.size())
                << "sheet " << group.name << " holds frames of no recipe";
        } else {
            for (const auto& recipe : recipes) {
                const auto bytes = content::readBytes(content::kAssetDir + "/" + recipe.name);
                ASSERT_TRUE(bytes) << recipe.name << " is missing";
                EXPECT_TRUE(content::pictureSize(*bytes)) << recipe.name << " is neither a PNG nor a JPEG";
            }
        }
    }
}

TEST(SheetsInTree, EachDecodesWithTheBuildKeyFitsTheLimitAndHasNoBlankFrame) {
    const engine::XteaKey key = {pawpop::kTextureKey[0], pawpop::kTextureKey[1], pawpop::kTextureKey[2],
                                 pawpop::kTextureKey[3]};
    for (const std::string& sheet : sheetNames()) {
        const auto list = content::readSheetList(content::kAssetDir, sheet);
        const auto bytes = content::readBytes(content::kAssetDir + "/pictures/" + sheet + ".pvr.ccz");
        // Both optionals are dereferenced below, so the test has to stop here if either file could
        // not be read.
        ASSERT_TRUE(list && bytes) << sheet;
        int width = 0, height = 0;
        const auto pixels = engine::TextureContainer::decodePixels(sheet, *bytes, key, &width, &height);
        ASSERT_TRUE(pixels) << sheet << " does not decode with the build's key";
        EXPECT_LE(width, assetgen::kMaxSheetSide) << sheet;
        EXPECT_LE(height, assetgen::kMaxSheetSide) << sheet;
        // Frame rectangles come from the list but index the decoded pixels, so the two sources
        // must agree on the size.
        EXPECT_EQ(width, list->width) << sheet;
        EXPECT_EQ(height, list->height) << sheet;
        for (const auto& [name, r] : list->frames) {
            // This has to be an ASSERT: the loops below index the pixels with these numbers, and a
            // frame that leaves the sheet would read outside the buffer.
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= width &&
                        r.y + r.h <= height)
                << name << " leaves sheet " << sheet;
            // A frame whose recipe drew nothing visible (a missing font leaves labels blank).
            int opaque = 0;
            for (int y = r.y; y < r.y + r.h; ++y) {
                for (int x = r.x; x < r.x + r.w; ++x) {
                    // Pixels are four bytes each with alpha last, hence the + 3. The comparison
                    // adds 1 for each pixel that is more than about half opaque.
                    opaque += (*pixels)[(static_cast<std::size_t>(y) * width + x) * 4 + 3] > 128;
                }
            }
            // More than a fiftieth of the frame must be visible. For a 79 by 77 frame, 6083 / 50
            // gives 121, so at least 122 pixels are needed. Under 50 pixels the division gives 0
            // and one visible pixel is enough.
            EXPECT_GT(opaque, r.w * r.h / 50) << name << " in sheet " << sheet << " is (almost) blank";
        }
    }
}

// Sizes the game's anchors and placements are built on.
TEST(FixedSizes, PicturesHaveTheSizesTheGamePlacesThemBy) {
    struct Expected {
        const char* sheet;  // nullptr: a whole picture
        const char* name;
        int w, h;
    };
    const Expected table[] = {
        {"bubbles", "bubble050.png", 79, 77},
        {"bubbles", "bubble051.png", 79, 77},
        {"bubbles", "bubble056.png", 79, 77},
        {"bubbles", "bubble109.png", 79, 77},
        {"bubbles", "bubble113.png", 79, 77},
        {"bubbles", "bubblelight.png", 79, 77},
        {"bubbles", "high_light.png", 79, 77},
        {"bubbles", "bubble117.png", 80, 427},
        {"bubbles", "bubble120.png", 146, 136},
        {"bubbles", "bubble121.png", 146, 200},
        {"bubbles", "bubble122.png", 219, 200},
        {"bubbles", "slingshot.png", 185, 201},
        {"bubbles", "slingshot_slot.png", 73, 30},
        {"bubbles", "light051.png", 120, 200},
        {nullptr, "map/app_loading_cover.png", 320, 480},
        {nullptr, "map/gamescenetop.png", 800, 120},
        {nullptr, "map/mapbg.jpg", 800, 1280},
    };
    for (const Expected& e : table) {
        if (e.sheet) {
            const auto list = content::readSheetList(content::kAssetDir, e.sheet);
            ASSERT_TRUE(list && list->frames.count(e.name)) << e.name;
            const auto r = list->frames.at(e.name);
            // This is the size of the part kept in the sheet, not originalW and originalH, so a
            // frame that starts being trimmed fails here even if its full size is unchanged.
            EXPECT_EQ(r.w, e.w) << e.name;
            EXPECT_EQ(r.h, e.h) << e.name;
        } else {
            const auto bytes = content::readBytes(content::kAssetDir + "/" + e.name);
            ASSERT_TRUE(bytes) << e.name;
            // pictureSize returns an optional, and an empty one never equals a pair, so an
            // unrecognised format fails here without a separate check.
            EXPECT_EQ(content::pictureSize(*bytes), std::make_pair(e.w, e.h)) << e.name;
        }
    }
}

// The limit is 25 * 1024 * 1024 = 26214400 bytes, summed over the regular files in all
// subdirectories. It counts file lengths, not the disk blocks they occupy, so new content of any
// kind uses up the same allowance.
TEST(TreeSize, TheWholeTreeStaysWithin25Megabytes) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content::kAssetDir)) {
        if (entry.is_regular_file()) {
            total += entry.file_size();
        }
    }
    EXPECT_LE(total, 25u * 1024 * 1024);
}

}  // namespace

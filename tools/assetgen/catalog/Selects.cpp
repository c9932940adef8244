// The "selects" sheet: the level map's buttons, stars, markers and decorations.
#include <cstdio>

#include "board/BoardKinds.h"
#include "scenes/MapSceneLayout.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/CatArt.h"
#include "tools/assetgen/art/MapArt.h"
#include "tools/assetgen/art/SceneryArt.h"
#include "tools/assetgen/art/UiArt.h"
#include "tools/assetgen/catalog/RecipeKit.h"
#include "utility/CatTable.h"

namespace assetgen {

// Builds the recipes for the level map: a closed and an open button for each board kind, stars,
// cat markers, the corner buttons and the scenery along the path. The board kinds and the cats
// come from the game's own tables, so a new entry there gets its pictures without an edit here.
// The list is only gathered here; painting waits until a recipe is run, which is why the painters
// copy the loop values they need.
std::vector<Recipe> selectsSheet() {
    using namespace art;
    std::vector<Recipe> r;
    // Every board kind has its buttons, the sliding one too, which no chapter plays yet.
    for (const BoardKind& kind : BoardKinds::all()) {
        // `open` is used twice: as the 0 or 1 in the file name and as the state the button is
        // painted in.
        for (int open = 0; open <= 1; ++open) {
            char name[24];
            // The mode is passed as a character, so 3 becomes '3'; this gives a digit only for
            // modes 0 to 9. The buffer holds 23 characters, and a longer name would be cut short.
            std::snprintf(name, sizeof name, map_layout::kLevelPicture, '0' + kind.mode, open);
            const int mode = kind.mode;
            r.push_back(
                drawn(name, 112, 104, [mode, open](cairo_t* cr) { levelButton(cr, mode, open == 1); }));
        }
    }
    r.push_back(drawn("map_star.png", 44, 44, [](cairo_t* cr) { bigStar(cr, 22, 22, 19, true); }));
    r.push_back(drawn("map_star_gray.png", 44, 44, mapStarSlot));
    for (int cat : cat_table::kCats) {
        r.push_back(drawn(cat_table::nameOf(cat_table::kMapMarkerPicture, cat), 96, 110,
                          [cat](cairo_t* cr) { catMarker(cr, cat); }));
    }
    r.push_back(drawn("back_to_main.png", 110, 110,
                      [](cairo_t* cr) { iconButton(cr, 110, Icon::Home, palette::kBlue); }));
    // The canvas is 10 taller than the button's size of 124, which gives the caption's ribbon room
    // below. The home button has no caption, so its canvas is square.
    r.push_back(drawn("btn_map_shop.png", 124, 134,
                      [](cairo_t* cr) { iconButton(cr, 124, Icon::Shop, palette::kGreen, "Shop"); }));
    r.push_back(drawn("btn_map_spin.png", 124, 134,
                      [](cairo_t* cr) { iconButton(cr, 124, Icon::Spin, palette::kPurple, "Spin"); }));
    r.push_back(drawn("btn_map_daily.png", 124, 134,
                      [](cairo_t* cr) { iconButton(cr, 124, Icon::Gift, palette::kOrange, "Daily"); }));
    // The cover pictures paint this cloud under the same name; keep the size and opacity equal in
    // both.
    r.push_back(
        drawn("mapcloud.png", 280, 140, [](cairo_t* cr) { cloud(cr, 280, 140, art::kMapCloudOpacity); }));
    r.push_back(drawn("map_path.png", 34, 36, pathStone));
    r.push_back(drawn("map_track.png", 56, 40, trodden));
    r.push_back(drawn("map_pine.png", 76, 130, mapPine));
    r.push_back(drawn("map_rock.png", 64, 44, mapRock));
    r.push_back(drawn("map_mushroom.png", 44, 48, mapMushroom));
    r.push_back(drawn("map_flowers.png", 90, 56, flowerPatch));
    r.push_back(drawn("map_pond.png", 220, 120, mapPond));
    // The sign at the end of the path: the "more levels" picture drawn 1.3 times as large.
    r.push_back(drawn("map_more_levels.png", 390, 195, [](cairo_t* cr) {
        // The sign is painted in its own 300 × 150 units, so the scale must come before it: 300 ×
        // 1.3 = 390 and 150 × 1.3 = 195, exactly the canvas. Changing the factor means changing
        // the canvas too.
        cairo_scale(cr, 1.3, 1.3);
        moreLevelsSign(cr);
    }));
    r.push_back(drawn("map_tree.png", 90, 120, mapTree));
    r.push_back(drawn("map_bush.png", 90, 60, mapBush));
    return r;
}

}  // namespace assetgen

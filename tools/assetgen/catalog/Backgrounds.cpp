// Whole pictures: the level backgrounds and the map's meadow.
#include "tools/assetgen/art/SceneryArt.h"
#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> backgroundPictures() {
    std::vector<Recipe> r;
    for (int k = 0; k < 3; ++k) {
        r.push_back(drawn(nameOf("map/bj%d.jpg", k + 1), 960, 1280,
                          [k](cairo_t* cr) { art::levelBackground(cr, k); }));
    }
    r.push_back(drawn("map/mapbg.jpg", 800, 1280, art::mapMeadow));
    return r;
}

}  // namespace assetgen

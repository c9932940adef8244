// Whole pictures: the loading cover, the map's "more levels" sign and its cloud.
#include "tools/assetgen/art/MapArt.h"
#include "tools/assetgen/art/SceneryArt.h"
#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> coverPictures() {
    return {
        drawn("map/app_loading_cover.png", 320, 480, art::loadingCover),
        drawn("san/morelevels.png", 300, 150, art::moreLevelsSign),
        // The map may load its cloud by file name as well as from the "selects" sheet.
        drawn("mapcloud.png", 280, 140, [](cairo_t* cr) { art::cloud(cr, 280, 140, art::kMapCloudOpacity); }),
    };
}

}  // namespace assetgen

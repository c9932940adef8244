// Whole pictures: the frames laid around the level's play field.
#include "tools/assetgen/art/SceneryArt.h"
#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> framePictures() {
    return {
        drawn("map/whiteside.png", 960, 1280, art::sideFrame),
        drawn("map/gamescenetop.png", 800, 120, art::topBand),
        drawn("map/gamescenebottom.png", 800, 130, art::bottomGround),
        drawn("map/framegrass.png", 960, 70, art::grassEdge),
    };
}

}  // namespace assetgen

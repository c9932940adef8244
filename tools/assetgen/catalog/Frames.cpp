#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> framePictures() {
    return {};
}

}  // namespace assetgen

#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> backgroundPictures() {
    return {};
}

}  // namespace assetgen

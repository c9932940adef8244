#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> coverPictures() {
    return {};
}

}  // namespace assetgen

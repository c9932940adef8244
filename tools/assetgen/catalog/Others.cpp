#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> othersSheet() {
    return {};
}

}  // namespace assetgen

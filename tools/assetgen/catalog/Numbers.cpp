#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> numbersSheet() {
    return {};
}

}  // namespace assetgen

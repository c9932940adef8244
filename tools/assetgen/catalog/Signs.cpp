#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> signsSheet() {
    return {};
}

}  // namespace assetgen

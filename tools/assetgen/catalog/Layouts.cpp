#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> layoutsSheet() {
    return {};
}

}  // namespace assetgen

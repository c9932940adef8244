#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> selectsSheet() {
    return {};
}

}  // namespace assetgen

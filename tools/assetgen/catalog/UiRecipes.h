#pragma once

#include <string>

#include "tools/assetgen/art/UiArt.h"
#include "tools/assetgen/catalog/RecipeKit.h"

// Recipes of the interface pieces the catalog files list by the dozen.
namespace assetgen {

/// A w × h picture of `text` in the style.
inline Recipe labelRecipe(std::string name, int w, int h, const std::string& text, const TextStyle& style) {
    return drawn(std::move(name), w, h,
                 [w, h, text, style](cairo_t* cr) { art::textLabel(cr, w, h, text, style); });
}

/// A w × h pill button in `colour` with `text` on it.
inline Recipe buttonRecipe(std::string name, int w, int h, const std::string& text, Rgb colour) {
    return drawn(std::move(name), w, h,
                 [w, h, text, colour](cairo_t* cr) { art::textButton(cr, w, h, text, colour); });
}

/// A round button of `size` in `colour` with an icon.
inline Recipe iconButtonRecipe(std::string name, int size, art::Icon icon, Rgb colour) {
    return drawn(std::move(name), size, size,
                 [size, icon, colour](cairo_t* cr) { art::iconButton(cr, size, icon, colour); });
}

}  // namespace assetgen

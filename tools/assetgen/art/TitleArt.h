#pragma once

#include <cairo.h>

// The title screen's logo and its three cats.
namespace assetgen::art {

/// "Pawpop" in round bubble letters with cat ears and bubbles around (660 × 330).
void titleLogo(cairo_t* cr);
/// The three cats sitting side by side (520 × 300).
void titleCats(cairo_t* cr);

}  // namespace assetgen::art

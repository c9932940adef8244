#pragma once

#include <cairo.h>

namespace assetgen {

/// The family every label and digit is set in: a rounded, bold face from a Debian font
/// package (see scripts/setup), found through fontconfig by name so that the pictures never
/// depend on the machine's default font.
inline constexpr const char* kFontFamily = "Comfortaa";
inline constexpr const char* kFontStyle = "Bold";

/// The label font face, loaded on first use; nullptr (with one log line saying what to
/// install) when fontconfig cannot find the family.
cairo_font_face_t* labelFont();

/// Releases the font face and fontconfig's caches (so leak checkers stay quiet at exit).
void releaseFonts();

}  // namespace assetgen

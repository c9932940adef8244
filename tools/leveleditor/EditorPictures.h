#pragma once

#include <string>

#include "tools/assetgen/Draw.h"

namespace engine {
class Sprite;
}

/// The editor's own pictures, drawn at run time with the game's label face and button look
/// (its texts change as the level does, so they cannot come from a sheet).
namespace editor_pictures {

/// A line of text `size` units high, in white with an ink outline, at most `maxWidth` wide.
engine::Sprite* text(const std::string& words, double size, double maxWidth = 0);
/// A text in a colour of its own (the checks in red, the verdicts in green).
engine::Sprite* colouredText(const std::string& words, double size, assetgen::Rgb colour,
                             double maxWidth = 0);
/// A pill button `width` × `height` in `colour` with its label.
engine::Sprite* button(const std::string& label, int width, int height, assetgen::Rgb colour);
/// A ring `size` across: the selected palette entry, a cell a check points at.
engine::Sprite* ring(int size, assetgen::Rgb colour, double thickness);
/// A faint dot marking a free cell of the board that can be painted.
engine::Sprite* cellDot(int size);
/// A rounded dark plate `width` × `height` behind a panel of the editor.
engine::Sprite* plate(int width, int height);

}  // namespace editor_pictures

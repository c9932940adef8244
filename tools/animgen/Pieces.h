#pragma once

#include <string>

#include "tools/animgen/Paint.h"
#include "tools/animgen/Rig.h"

// Bone pictures that many armatures share: glows, rings, sparkles and bubbles. Each adds a
// picture centred on its pivot to the rig.
namespace animgen {

/// A soft round glow of radius `r`.
void addGlow(Rig& rig, const std::string& name, int r, Rgb colour, double alpha = 1.0);
/// A ring of radius `r` and stroke `width`, brighter at its middle line.
void addRing(Rig& rig, const std::string& name, int r, double width, Rgb colour);
/// A four-pointed sparkle of radius `r`.
void addTwinkle(Rig& rig, const std::string& name, int r, Rgb colour);
/// A glossy bubble of radius `r` with its shine, as the board draws its bubbles.
void addBubble(Rig& rig, const std::string& name, double r, Rgb colour);
/// A five-pointed star of radius `r` with the ink outline.
void addStar(Rig& rig, const std::string& name, int r, Rgb colour);

/// Path of a lightning bolt `height` tall centred on (cx, cy).
void boltPath(cairo_t* cr, double cx, double cy, double height);

/// The x and y of a point at `radius` and `degrees` (counter-clockwise from +x, y up).
float polarX(float radius, float degrees);
float polarY(float radius, float degrees);

}  // namespace animgen

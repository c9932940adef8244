#pragma once

/// The skeletal animations of the four creatures a level's target may ask for. The board
/// plays them where the creatures stand (movement 0 idles, movement 1 falls) and the target's
/// picture shows a still of them, so a creature looks the same in both.
namespace creature_animations {

inline constexpr const char* kRabbit = "rabbit_sprite";
inline constexpr const char* kTriangle = "triangle_sprite";
inline constexpr const char* kRhombus = "rhombus_sprite";
inline constexpr const char* kHexagon = "hexagon_sprite";

}  // namespace creature_animations

#pragma once

namespace engine {
class Texture2D;
}

/// Pictures the demo scene draws, made in code (white, so sprites tint them).
namespace demo_textures {

/// A shaded ball lit from the upper left, with a soft edge; 2 × radius pixels wide.
engine::Texture2D* makeBall(int radius);
/// A ring between `inner` and `radius`, for the radial timer.
engine::Texture2D* makeRing(int radius, int inner);
/// A glow that fades from the centre to nothing, for additive highlights.
engine::Texture2D* makeGlow(int radius);

}  // namespace demo_textures

#pragma once

#include <string>

namespace engine {

/// Draws the running scene off-screen at `width` × `height` pixels with the CPU rasterizer
/// and writes it as a PNG. Needs no window and no graphics context. False (logged) on failure.
bool saveScreenshot(const std::string& path, int width, int height);

}  // namespace engine

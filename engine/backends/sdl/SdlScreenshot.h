#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Draws the running scene off-screen at `width` × `height` pixels with the CPU rasterizer
/// and writes it as a PNG. Needs no window. False (logged) on failure.
bool saveScreenshot(const std::string& path, int width, int height);

/// Writes `width` × `height` RGBA pixels (top row first) as a PNG file; false (logged) on failure.
bool savePixelsAsPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/Xtea.h"

namespace formats {

/// The bytes of a texture container holding `width` × `height` RGBA pixels (straight alpha,
/// first row at the top), encrypted when a key is given. Empty when a side is outside
/// 1 … 4096 or `rgba` does not hold width × height × 4 bytes.
std::vector<std::uint8_t> writeTextureContainer(const std::vector<std::uint8_t>& rgba, int width, int height,
                                                const std::optional<engine::XteaKey>& key = std::nullopt);

}  // namespace formats

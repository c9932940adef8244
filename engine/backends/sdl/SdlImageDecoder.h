#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

/// Decodes PNG or JPEG bytes with SDL_image into an RGBA (straight alpha) texture; nullptr
/// and one log line naming the file when the bytes are not a picture.
Texture2D* decodeWithSdlImage(const std::string& name, const std::vector<std::uint8_t>& bytes);

/// Registers the ".png" and ".jpg" decoders with the texture cache (no video needed).
void registerSdlImageDecoders();

}  // namespace engine

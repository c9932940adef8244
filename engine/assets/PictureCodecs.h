#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels of a picture: rows of R, G, B, A bytes from the top, straight alpha.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Pictures wider or taller than this are refused: a hostile file's size is not trusted.
inline constexpr int kLargestPictureSide = 8192;

/// Decodes PNG bytes with libpng; nothing, and one log line naming the file, when they are
/// not a picture.
std::optional<Picture> decodePng(const std::string& name, const std::vector<std::uint8_t>& bytes);
/// Decodes JPEG bytes with libjpeg-turbo; nothing (logged) when they are not a picture.
std::optional<Picture> decodeJpeg(const std::string& name, const std::vector<std::uint8_t>& bytes);
/// Writes a picture as a PNG file (screenshots); false (logged) when it cannot.
bool writePng(const std::string& path, const Picture& picture);

/// Registers the ".png", ".jpg" and ".jpeg" decoders with the texture cache.
void registerPictureDecoders();

}  // namespace engine

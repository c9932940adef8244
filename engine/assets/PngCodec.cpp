// PNG through libpng's simplified interface, which reads any PNG into 8-bit RGBA with
// straight alpha and checks every chunk's CRC.
#include <png.h>

#include "engine/assets/PictureCodecs.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<Picture> decodePng(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        log("PictureCodecs: %s: not a readable PNG picture: %s", name.c_str(), image.message);
        return std::nullopt;
    }
    // The header's size is checked before any pixels are allocated: at the limit, 8192 x 8192 x 4
    // bytes is already 256 MB.
    if (image.width == 0 || image.height == 0 || image.width > kLargestPictureSide ||
        image.height > kLargestPictureSide) {
        log("PictureCodecs: %s: a %u x %u picture is refused (at most %d a side)", name.c_str(), image.width,
            image.height, kLargestPictureSide);
        // Leaving between the begin and finish calls means libpng's read state must be freed by
        // hand; the finish call frees it itself.
        png_image_free(&image);
        return std::nullopt;
    }
    // Must be set before PNG_IMAGE_SIZE, which works out the bytes per pixel from the format.
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, as Picture keeps them.
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        log("PictureCodecs: %s: damaged PNG data: %s", name.c_str(), image.message);
        return std::nullopt;
    }
    return picture;
}

bool writePng(const std::string& path, const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    // libpng gets only a pointer, so the buffer must match the dimensions before it is read: a 2 x
    // 2 picture needs exactly 16 bytes.
    if (picture.rgba.size() !=
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4 ||
        !png_image_write_to_file(&image, path.c_str(), 0, picture.rgba.data(), 0, nullptr)) {
        // The message is still empty when the size check failed, because libpng was never called.
        log("PictureCodecs: cannot write %s: %s", path.c_str(),
            image.message[0] ? image.message : "no pixels");
        return false;
    }
    return true;
}

}  // namespace engine

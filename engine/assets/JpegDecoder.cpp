// JPEG through libjpeg-turbo, straight into RGBA. libjpeg reports errors by jumping out of
// the decoder; the jump lands in a function that holds nothing to destroy.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "engine/assets/PictureCodecs.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct ErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jumpOut(j_common_ptr decoder) {
    auto* error = reinterpret_cast<ErrorExit*>(decoder->err);
    (*decoder->err->format_message)(decoder, error->message);
    std::longjmp(error->jump, 1);
}

void ignoreWarning(j_common_ptr, int) {}

/// Decodes into `picture` (kept by the caller, so nothing here is skipped by the jump);
/// false with `message` filled when the bytes are not a picture.
bool decodeInto(const std::vector<std::uint8_t>& bytes, Picture& picture, ErrorExit& error) {
    jpeg_decompress_struct decoder;
    decoder.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = &jumpOut;
    error.manager.emit_message = &ignoreWarning;  // a recoverable flaw is decoded through
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decoder, TRUE);
    if (decoder.image_width > static_cast<JDIMENSION>(kLargestPictureSide) ||
        decoder.image_height > static_cast<JDIMENSION>(kLargestPictureSide)) {
        std::snprintf(error.message, sizeof error.message, "a %u x %u picture is refused (at most %d a side)",
                      decoder.image_width, decoder.image_height, kLargestPictureSide);
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    picture.width = static_cast<int>(decoder.output_width);
    picture.height = static_cast<int>(decoder.output_height);
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    picture.rgba.assign(row * static_cast<std::size_t>(picture.height), 0);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW line = picture.rgba.data() + row * decoder.output_scanline;
        jpeg_read_scanlines(&decoder, &line, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return true;
}

}  // namespace

std::optional<Picture> decodeJpeg(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    Picture picture;
    ErrorExit error{};
    if (bytes.empty() || !decodeInto(bytes, picture, error)) {
        log("PictureCodecs: %s: not a readable JPEG picture: %s", name.c_str(),
            bytes.empty() ? "no bytes" : error.message);
        return std::nullopt;
    }
    return picture;
}

}  // namespace engine

/*
 * Turns drawn pictures and packed sheets into the bytes of their file formats and writes them out.
 * Each encoder builds the whole file in memory, so the writer can compare it with what is on disk
 * and leave an unchanged file alone. A single picture becomes one PNG or JPEG; a sheet becomes a
 * frame list and a texture container that share a base name, and both must be written for the
 * sheet to count as done.
 */
#include "tools/assetgen/AssetWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

#include <pawpop/TextureKey.h>

#include "engine/core/Log.h"
#include "tools/formats/FrameListWriter.h"
#include "tools/formats/TextureContainerWriter.h"

namespace assetgen {

namespace {

// Cairo calls this repeatedly with pieces of the PNG; `closure` is the vector that gathers them in
// order.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Picture& picture) {
    cairo_surface_t* surface = toSurface(picture);
    std::vector<std::uint8_t> bytes = encodePng(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

std::vector<std::uint8_t> encodePng(cairo_surface_t* surface) {
    std::vector<std::uint8_t> bytes;
    // A failure can come after some pieces have arrived, so they are dropped and the caller sees
    // either a whole PNG or nothing.
    if (cairo_surface_write_to_png_stream(surface, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
        bytes.clear();
    }
    return bytes;
}

std::vector<std::uint8_t> encodeJpeg(const Picture& picture, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Starting from null and zero makes libjpeg allocate the buffer itself with malloc, which is
    // why it is released with free below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width) * 3);
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* in =
            &picture.rgba[static_cast<std::size_t>(info.next_scanline) * picture.width * 4];
        for (int x = 0; x < picture.width; ++x) {
            const unsigned a = in[x * 4 + 3];
            for (int c = 0; c < 3; ++c) {
                // Blends straight alpha over white; adding 127 rounds to the nearest value. For
                // colour 100 and alpha 128: (12800 + 32385 + 127) / 255 = 177. Alpha 0 gives 255
                // and alpha 255 leaves the colour as it is.
                row[static_cast<std::size_t>(x) * 3 + c] =
                    static_cast<JSAMPLE>((in[x * 4 + c] * a + 255 * (255 - a) + 127) / 255);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        // This call advances next_scanline, which ends the loop.
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer and its size are final only after jpeg_finish_compress has flushed the last
    // bytes.
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

bool writePicture(const std::string& outDir, const std::string& name, const Picture& picture) {
    // The match is exact, so a name ending in .JPG or .jpeg is written as PNG.
    const bool jpeg = endsWith(name, ".jpg");
    return writeIfChanged(outDir + "/" + name, jpeg ? encodeJpeg(picture) : encodePng(picture));
}

bool writeSheet(const std::string& outDir, const std::string& name, const PackedSheet& sheet) {
    formats::FrameListDesc list;
    list.texture = name + ".pvr.ccz";
    list.width = sheet.texture.width;
    list.height = sheet.texture.height;
    for (const PackedFrame& f : sheet.frames) {
        formats::FrameDesc frame{f.name, f.x, f.y, f.w, f.h};
        if (f.frameWidth > 0) {
            // The frame is narrower than its picture: the picture's centre sits this far right
            // of the frame's.
            frame.originalW = f.frameWidth;
            frame.originalH = f.h;
            // With a picture 100 wide and a frame 60 wide starting at 10, this is 40 / 2 - 10 =
            // 10: the centres are at 50 and 40. The cast before dividing keeps the half pixel of
            // an odd difference.
            frame.offsetX = static_cast<float>(f.w - f.frameWidth) / 2 - static_cast<float>(f.frameLeft);
        }
        list.frames.push_back(frame);
    }
    const std::string text = formats::writeFrameList(list);
    const engine::XteaKey key = {pawpop::kTextureKey[0], pawpop::kTextureKey[1], pawpop::kTextureKey[2],
                                 pawpop::kTextureKey[3]};
    const std::vector<std::uint8_t> container =
        formats::writeTextureContainer(sheet.texture.rgba, sheet.texture.width, sheet.texture.height, key);
    // Checked before anything is written, so a sheet that cannot be packed leaves both old files
    // in place.
    if (container.empty()) {
        engine::log("assetgen: sheet %s (%d x %d) cannot be put in a texture container", name.c_str(),
                    sheet.texture.width, sheet.texture.height);
        return false;
    }
    const std::string base = outDir + "/pictures/" + name;
    // The result is kept rather than tested at once, so the container is still written when the
    // list fails.
    const bool listWritten = writeTextIfChanged(base + ".plist", text);
    return writeIfChanged(base + ".pvr.ccz", container) && listWritten;
}

}  // namespace assetgen

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

#include "tools/assetgen/Picture.h"
#include "tools/assetgen/SheetPacker.h"
#include "tools/formats/FileOutput.h"

namespace assetgen {

/// Writes the bytes to `path` unless the file already holds exactly these bytes (the tools'
/// one writer, formats::writeFileIfChanged). False, with one log line, on failure.
inline bool writeIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return formats::writeFileIfChanged(path, bytes) != formats::WriteResult::Failed;
}
/// As writeIfChanged, for a text file.
inline bool writeTextIfChanged(const std::string& path, const std::string& text) {
    return formats::writeFileIfChanged(path, text) != formats::WriteResult::Failed;
}

/// The picture as PNG bytes (cairo's encoder; no dates or other varying fields).
std::vector<std::uint8_t> encodePng(const Picture& picture);
/// A cairo image surface as PNG bytes, as above; empty when cairo cannot encode it.
std::vector<std::uint8_t> encodePng(cairo_surface_t* surface);
/// The picture as baseline JPEG bytes at the given quality (alpha is dropped onto white).
std::vector<std::uint8_t> encodeJpeg(const Picture& picture, int quality = 90);

/// Writes a whole picture to OUTDIR/NAME, as JPEG or PNG by the name's extension.
bool writePicture(const std::string& outDir, const std::string& name, const Picture& picture);

/// Writes a packed sheet as the game loads it: the texture container "pictures/NAME.pvr.ccz"
/// (encrypted with the build's texture key) and its frame list "pictures/NAME.plist".
bool writeSheet(const std::string& outDir, const std::string& name, const PackedSheet& sheet);

}  // namespace assetgen

/*
 * Loads files of the built asset tree and turns them into values that tests can compare. The sheet
 * reader gets its text through the byte reader, while the picture reader works on bytes its caller
 * has already loaded. Failures come back as an empty optional, so callers must check before use.
 */
#include "BuiltTree.h"

#include <fstream>
#include <iterator>

#include <tinyxml2.h>

namespace content {

std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, not nullopt.
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<SheetList> readSheetList(const std::string& assetDir, const std::string& sheet) {
    const auto bytes = readBytes(assetDir + "/pictures/" + sheet + ".plist");
    if (!bytes) {
        return std::nullopt;
    }
    tinyxml2::XMLDocument doc;
    if (doc.Parse(reinterpret_cast<const char*>(bytes->data()), bytes->size()) != tinyxml2::XML_SUCCESS) {
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement("sheet");
    if (!root) {
        return std::nullopt;
    }
    SheetList list;
    list.width = root->IntAttribute("width");
    list.height = root->IntAttribute("height");
    list.texture = root->Attribute("texture") ? root->Attribute("texture") : "";
    for (const tinyxml2::XMLElement* f = root->FirstChildElement("frame"); f;
         f = f->NextSiblingElement("frame")) {
        const char* name = f->Attribute("name");
        if (name) {
            FrameRect r{f->IntAttribute("x"), f->IntAttribute("y"), f->IntAttribute("w"),
                        f->IntAttribute("h")};
            // A frame without original sizes counts as untrimmed: the size falls back to w and h,
            // the offsets to 0.
            r.originalW = f->IntAttribute("originalW", r.w);
            r.originalH = f->IntAttribute("originalH", r.h);
            r.offsetX = f->FloatAttribute("offsetX");
            r.offsetY = f->FloatAttribute("offsetY");
            list.frames[name] = r;
        }
    }
    return list;
}

std::optional<std::pair<int, int>> pictureSize(const std::vector<std::uint8_t>& b) {
    auto be16 = [&](std::size_t i) { return (b[i] << 8) | b[i + 1]; };
    auto be32 = [&](std::size_t i) { return (b[i] << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]; };
    static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() >= 24 && std::equal(png, png + 8, b.begin())) {
        // The IHDR chunk comes first in a PNG, with width at byte 16 and height at 20.
        return std::pair{be32(16), be32(20)};
    }
    // JPEG: walk the markers to the start of frame.
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) {
        return std::nullopt;
    }
    std::size_t i = 2;
    while (i + 9 < b.size()) {
        if (b[i] != 0xff) {
            return std::nullopt;
        }
        const int marker = b[i + 1];
        if (marker >= 0xc0 && marker <= 0xc3) {
            return std::pair{be16(i + 7), be16(i + 5)};
        }
        // The segment length includes its own two bytes but not the marker's two. A length of 16
        // at i = 2 moves on to 20.
        i += 2 + static_cast<std::size_t>(be16(i + 2));
    }
    return std::nullopt;
}

}  // namespace content

/*
 * Turns a frame list's XML into a FrameList. parse settles the sheet's size first, because
 * readFrame measures each frame against it, then walks the frame elements in document order.
 * readFrame either returns an entry or describes the problem, so one bad frame is left out while
 * the rest are kept.
 */
#include "engine/assets/FrameList.h"

#include <tinyxml2.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxSheetSide = 4096;

/// Reads one <frame>; an empty result says why it was skipped.
std::optional<FrameListEntry> readFrame(const tinyxml2::XMLElement& element, int sheetWidth, int sheetHeight,
                                        std::string* problem) {
    const char* name = element.Attribute("name");
    // A failed query leaves its variable alone, so these starting values make a missing or
    // non-numeric attribute fail the rectangle check below.
    int x = -1, y = -1, w = 0, h = 0;
    element.QueryIntAttribute("x", &x);
    element.QueryIntAttribute("y", &y);
    element.QueryIntAttribute("w", &w);
    element.QueryIntAttribute("h", &h);
    if (!name || !*name) {
        *problem = "a frame without a name";
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || x < 0 || y < 0) {
        *problem = std::string(name) + " has no valid rectangle";
        return std::nullopt;
    }
    // Subtracting keeps the test free of overflow, where x + w could exceed int for huge values.
    // On a sheet 256 wide, a frame with w 64 may start at x 192 but not at 193.
    if (x > sheetWidth - w || y > sheetHeight - h) {
        *problem = std::string(name) + " leaves the sheet";
        return std::nullopt;
    }
    // Without trim attributes the frame counts as untrimmed: its original size is its own and its
    // offset is zero.
    int originalW = w, originalH = h;
    float offsetX = 0, offsetY = 0;
    element.QueryIntAttribute("originalW", &originalW);
    element.QueryIntAttribute("originalH", &originalH);
    element.QueryFloatAttribute("offsetX", &offsetX);
    element.QueryFloatAttribute("offsetY", &offsetY);
    // The original size may be smaller than the kept part: a picture that overhangs its
    // frame (a glyph's outline reaching into its neighbours') is drawn past the frame's box.
    if (originalW <= 0 || originalH <= 0 || originalW > kMaxSheetSide || originalH > kMaxSheetSide ||
        !std::isfinite(offsetX) || !std::isfinite(offsetY) || std::abs(offsetX) > kMaxSheetSide ||
        std::abs(offsetY) > kMaxSheetSide) {
        *problem = std::string(name) + " has a bad trim";
        return std::nullopt;
    }
    return FrameListEntry{
        name,
        Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)),
        Vec2(offsetX, offsetY), Size(static_cast<float>(originalW), static_cast<float>(originalH))};
}

}  // namespace

std::optional<FrameList> FrameList::parse(const std::string& name, const std::string& text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        log("FrameList: %s: not valid XML (%s)", name.c_str(), document.ErrorStr());
        return std::nullopt;
    }
    const tinyxml2::XMLElement* sheet = document.FirstChildElement("sheet");
    if (!sheet) {
        log("FrameList: %s: no <sheet> element", name.c_str());
        return std::nullopt;
    }
    FrameList list;
    if (const char* texture = sheet->Attribute("texture"))
        list.texture = texture;
    sheet->QueryIntAttribute("width", &list.width);
    sheet->QueryIntAttribute("height", &list.height);
    // This also bounds the arithmetic in readFrame, which relies on sheet sides between 1 and
    // 4096. A missing attribute leaves 0 and is refused here.
    if (list.width < 1 || list.height < 1 || list.width > kMaxSheetSide || list.height > kMaxSheetSide) {
        log("FrameList: %s: the sheet's width and height must be 1 … 4096", name.c_str());
        return std::nullopt;
    }

    int skipped = 0;
    std::string firstProblem;
    for (auto* element = sheet->FirstChildElement("frame"); element;
         element = element->NextSiblingElement("frame")) {
        std::string problem;
        // Only the first problem is kept while skipped counts them all, so a list with 500 bad
        // frames logs one line.
        if (auto entry = readFrame(*element, list.width, list.height, &problem)) {
            list.frames.push_back(std::move(*entry));
        } else if (skipped++ == 0) {
            firstProblem = problem;
        }
    }
    if (skipped > 0)
        log("FrameList: %s: skipped %d frame(s), first: %s", name.c_str(), skipped, firstProblem.c_str());
    return list;
}

}  // namespace engine

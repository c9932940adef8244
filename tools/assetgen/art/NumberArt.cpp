#include "tools/assetgen/art/NumberArt.h"

#include <cmath>

#include "tools/assetgen/Palette.h"

namespace assetgen::art {
namespace {

// Clear pixels kept beyond a glyph's outline inside its picture, for the antialiased edge.
constexpr double kEdgeMargin = 2;

// How far a glyph's outline reaches beyond its letter.
double outlineReach(const TextStyle& style) {
    return style.outlineWidth + style.weight / 2;
}

// The glyph of `text` with its letter `inkLeft` pixels from the picture's left edge; the
// picture is as wide as the letter with at least `inkLeft` clear on both sides.
Picture drawGlyph(const std::string& text, const TextStyle& style, const TextBox& box, double inkLeft) {
    const int width = static_cast<int>(std::ceil(box.width + 2 * inkLeft));
    // A glyph that hangs below the baseline (the comma) is lifted to sit on it.
    const double bottom = box.top + box.height;
    const double lift = bottom > 4 ? bottom - 4 : 0;
    Canvas canvas(width, kGlyphHeight);
    drawLabelAt(canvas.cr(), text, inkLeft - box.left, kGlyphBaseline - lift, style);
    return canvas.toPicture();
}

}  // namespace

TextStyle digitStyle(DigitColour colour) {
    TextStyle style;
    style.size = kGlyphSize;
    style.outlineWidth = 5;
    style.dropOffset = 3;
    style.weight = 5;
    switch (colour) {
        case DigitColour::White:
            style.fillTop = palette::kWhite;
            style.fillBottom = hex(0xdfe4ff);
            style.outline = palette::kInk;
            break;
        case DigitColour::Yellow:
            style.fillTop = hex(0xfff27a);
            style.fillBottom = hex(0xffa800);
            style.outline = hex(0x6e3200);
            break;
        case DigitColour::Green:
            style.fillTop = hex(0xe4ff9a);
            style.fillBottom = hex(0x46b81c);
            style.outline = hex(0x1c5208);
            break;
    }
    return style;
}

Picture numberGlyph(const std::string& text, DigitColour colour) {
    const TextStyle style = digitStyle(colour);
    const TextBox box = measureLabel(text, style);
    if (box.width <= 0) {
        return {};
    }
    // The letter starts on a whole pixel, so its left bearing is exactly kDigitSideBearing
    // and its right one within half a pixel of it.
    const double inkLeft = std::ceil(outlineReach(style) + kEdgeMargin);
    Picture picture = drawGlyph(text, style, box, inkLeft);
    picture.frameLeft = static_cast<int>(inkLeft) - kDigitSideBearing;
    picture.frameWidth = static_cast<int>(std::lround(box.width + 2 * kDigitSideBearing));
    return picture;
}

Picture signGlyph(const std::string& text, DigitColour colour) {
    const TextStyle style = digitStyle(colour);
    const TextBox box = measureLabel(text, style);
    if (box.width <= 0) {
        return {};
    }
    return drawGlyph(text, style, box, outlineReach(style) + kEdgeMargin);
}

}  // namespace assetgen::art

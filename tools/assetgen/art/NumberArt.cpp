#include "tools/assetgen/art/NumberArt.h"

#include <cmath>

#include "tools/assetgen/Palette.h"

namespace assetgen::art {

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

Picture glyph(const std::string& text, DigitColour colour) {
    const TextStyle style = digitStyle(colour);
    const TextBox box = measureLabel(text, style);
    if (box.width <= 0) {
        return {};
    }
    const double pad = style.outlineWidth + style.weight / 2 + 2;
    const int width = static_cast<int>(std::ceil(box.width + 2 * pad));
    // A glyph that hangs below the baseline (the comma) is lifted to sit on it.
    const double bottom = box.top + box.height;
    const double lift = bottom > 4 ? bottom - 4 : 0;
    Canvas canvas(width, kGlyphHeight);
    drawLabelAt(canvas.cr(), text, pad - box.left, kGlyphBaseline - lift, style);
    return canvas.toPicture();
}

}  // namespace assetgen::art

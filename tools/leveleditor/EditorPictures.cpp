/*
 * Draws texts, buttons, rings, dots and plates on a cairo canvas and turns each into a sprite. The
 * public functions choose the style or the shape, and all of them end in spriteOf, which moves the
 * pixels into a new texture. Each call draws its picture afresh, with nothing cached here.
 */
#include "tools/leveleditor/EditorPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Picture.h"
#include "tools/assetgen/art/UiArt.h"

namespace editor_pictures {
namespace {

engine::Sprite* spriteOf(const assetgen::Canvas& canvas) {
    assetgen::Picture picture = canvas.toPicture();
    engine::Texture2D* texture =
        engine::Texture2D::create(picture.width, picture.height, std::move(picture.rgba));
    // Falls back to an empty sprite when there is no texture, as callers place the result without
    // testing it.
    return texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
}

engine::Sprite* styledText(const std::string& words, const assetgen::TextStyle& style, double maxWidth) {
    const assetgen::TextBox box = assetgen::measureLabel(words, style);
    // Room on each side for the outline and the drop, with 4 to spare.
    const double margin = style.outlineWidth + style.dropOffset + 4;
    double width = box.width + 2 * margin;
    if (maxWidth > 0)
        width = std::min(width, maxWidth);
    const int w = std::max(8, static_cast<int>(std::ceil(width)));
    // At size 20 and a margin of 6 this is 28 + 12, so 40 high; the floor of 8 keeps a tiny text
    // from giving an empty canvas.
    const int h = std::max(8, static_cast<int>(std::ceil(style.size * 1.4 + 2 * margin)));
    assetgen::Canvas canvas(w, h);
    assetgen::drawLabel(canvas.cr(), words, w / 2.0, h / 2.0, style, w - 2 * margin);
    return spriteOf(canvas);
}

}  // namespace

engine::Sprite* text(const std::string& words, double size, double maxWidth) {
    return styledText(words, assetgen::art::captionText(size), maxWidth);
}

engine::Sprite* colouredText(const std::string& words, double size, assetgen::Rgb colour, double maxWidth) {
    assetgen::TextStyle style = assetgen::art::captionText(size);
    style.fillTop = style.fillBottom = colour;
    return styledText(words, style, maxWidth);
}

engine::Sprite* button(const std::string& label, int width, int height, assetgen::Rgb colour) {
    assetgen::Canvas canvas(width, height);
    assetgen::art::textButton(canvas.cr(), width, height, label, colour);
    return spriteOf(canvas);
}

engine::Sprite* ring(int size, assetgen::Rgb colour, double thickness) {
    assetgen::Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    // The line is centred on this circle, so a size of 80 and a thickness of 7 give a radius of 33
    // and a line from 29.5 to 36.5, inside the edge at 40.
    cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - thickness, 0, 2 * M_PI);
    assetgen::setSource(cr, colour, 1);
    cairo_set_line_width(cr, thickness);
    cairo_stroke(cr);
    return spriteOf(canvas);
}

engine::Sprite* cellDot(int size) {
    assetgen::Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 2, 0, 2 * M_PI);
    assetgen::setSource(cr, assetgen::palette::kWhite, 0.12);
    // Keeps the path, so the stroke below runs round the same circle.
    cairo_fill_preserve(cr);
    assetgen::setSource(cr, assetgen::palette::kWhite, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return spriteOf(canvas);
}

engine::Sprite* plate(int width, int height) {
    assetgen::Canvas canvas(width, height);
    assetgen::art::hudPlate(canvas.cr(), width, height);
    return spriteOf(canvas);
}

}  // namespace editor_pictures

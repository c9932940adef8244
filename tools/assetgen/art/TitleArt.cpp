/*
 * Paints the logo and the three cats of the title screen onto the caller's cairo context.
 * titleLogo works from back to front: loose bubbles, then the ears, then the letters over them,
 * then sparkles. Ears and letters are drawn in local coordinates that are saved and restored, so
 * one letter's tilt does not carry over to the next.
 */
#include "tools/assetgen/art/TitleArt.h"

#include <string>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/BubbleArt.h"
#include "tools/assetgen/art/CatArt.h"
#include "tools/assetgen/art/Shapes.h"
#include "utility/CatTable.h"

namespace assetgen::art {
void titleLogo(cairo_t* cr) {
    // Bubbles floating behind the word.
    const double bubbles[][4] = {{250, 300, 22, 0}, {590, 70, 30, 3}, {620, 230, 24, 1},
                                 {40, 240, 22, 2},  {330, 40, 18, 4}, {520, 290, 16, 5}};
    for (const auto& b : bubbles) {
        // The fourth number is an index into the bubble colours, cast back because the table holds
        // doubles.
        shinyBall(cr, b[0], b[1], b[2], palette::kBubbleColours[static_cast<std::size_t>(b[3])]);
    }
    // Cat ears on the "P", drawn behind its top like ears behind a head.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 112 + side * 30, 96);
        // Gives -0.42 for the left ear and 0.22 for the right, so both lean outwards, the left one
        // further.
        cairo_rotate(cr, side * 0.32 - 0.1);
        cairo_move_to(cr, -22, 10);
        cairo_line_to(cr, 0, -34);
        cairo_line_to(cr, 22, 10);
        cairo_close_path(cr);
        setSource(cr, palette::kBubbleColours[0]);
        cairo_fill_preserve(cr);
        setSource(cr, palette::kInk);
        cairo_set_line_width(cr, 7);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_move_to(cr, -10, 4);
        cairo_line_to(cr, 0, -18);
        cairo_line_to(cr, 10, 4);
        cairo_close_path(cr);
        setSource(cr, hex(0xffc9dc));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The word, one letter at a time, each tilted and coloured like a bubble.
    const std::string letters = "Pawpop";
    // xs and tilt need one entry for each letter, six here, since the loop below runs over
    // letters.
    const double xs[] = {120, 210, 300, 390, 480, 560};
    const double tilt[] = {-0.12, 0.08, -0.05, 0.1, -0.08, 0.12};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Rgb c = palette::kBubbleColours[i % 6];
        TextStyle style;
        style.size = i == 0 ? 170 : 140;
        style.fillTop = lighter(c, 0.55);
        style.fillBottom = c;
        style.outline = palette::kInk;
        style.outlineWidth = 10;
        style.dropOffset = 8;
        style.weight = 10;
        cairo_save(cr);
        // Even letters move up 6 and odd ones down 10: the P sits at y = 169, the first a at 185.
        cairo_translate(cr, xs[i], 175 + (i % 2 ? 10 : -6));
        cairo_rotate(cr, tilt[i]);
        drawLabel(cr, std::string(1, letters[i]), 0, 0, style);
        cairo_restore(cr);
    }
    sparkle(cr, 250, 70, 34, palette::kWhite);
    sparkle(cr, 450, 280, 26, palette::kWhite);
    sparkle(cr, 640, 140, 20, palette::kWhite);
}

void titleCats(cairo_t* cr) {
    catFigure(cr, cat_table::kCeruleanCat, 110, 292, 230);
    catFigure(cr, cat_table::kPurpleCat, 410, 292, 230);
    // Drawn last, so the middle cat stands in front where the figures overlap.
    catFigure(cr, cat_table::kPinkCat, 260, 296, 270);
}

}  // namespace assetgen::art

/*
 * Draws the interface pieces with cairo: text styles, buttons, icons, panels, the ribbon, and the
 * small pea, claw and star figures. iconButton places a round button and lets drawIcon put the
 * symbol on it, and drawIcon in turn calls peaIcon for the shop bag. Buttons and ribbon work out
 * their text size and spacing from the size passed in. Order is depth: shadows and backs come
 * first, faces and labels later. Line caps and joins can stay changed on the context, except where
 * drawIcon, peaIcon and clawIcon save and restore it.
 */
#include "tools/assetgen/art/UiArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen::art {
namespace {

// The toolkit's strokeFill with round line ends, which the icons' open strokes after it keep.
void roundStrokeFill(cairo_t* cr, Rgb fill, Rgb line, double width) {
    // The round cap stays set after this call: the trophy's handles are stroked with a bare
    // cairo_stroke and get their round ends from here.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeFill(cr, fill, line, width);
}

// Strokes the current path as a thick white line with an ink edge (line icons).
void inkLine(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, palette::kInk);
    // The extra 5 leaves an ink edge of 2.5 on both sides whatever the width, so small icons get a
    // relatively heavier edge. The path is preserved for the white pass, which then clears it.
    cairo_set_line_width(cr, width + 5);
    cairo_stroke_preserve(cr);
    setSource(cr, palette::kWhite);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Adds two heads, two stems and a beam as overlapping pieces of one path, without painting them.
// They all run the same way round, so the winding rule fills them as a single note; reversing one
// piece could cut holes where it overlaps another.
void noteShape(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - 0.22 * s, cy + 0.26 * s);
    cairo_scale(cr, 0.16 * s, 0.12 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + 0.24 * s, cy + 0.18 * s);
    cairo_scale(cr, 0.16 * s, 0.12 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_rectangle(cr, cx - 0.12 * s, cy - 0.34 * s, 0.07 * s, 0.6 * s);
    cairo_rectangle(cr, cx + 0.34 * s, cy - 0.42 * s, 0.07 * s, 0.6 * s);
    cairo_move_to(cr, cx - 0.12 * s, cy - 0.34 * s);
    cairo_line_to(cr, cx + 0.41 * s, cy - 0.46 * s);
    cairo_line_to(cr, cx + 0.41 * s, cy - 0.3 * s);
    cairo_line_to(cr, cx - 0.12 * s, cy - 0.18 * s);
    cairo_close_path(cr);
}

// Leaves a closed outline for the caller to paint. It reaches only 0.02 * s to the right of cx,
// which leaves that side free for the sound waves.
void speakerShape(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - 0.42 * s, cy - 0.14 * s);
    cairo_line_to(cr, cx - 0.22 * s, cy - 0.14 * s);
    cairo_line_to(cr, cx + 0.02 * s, cy - 0.36 * s);
    cairo_line_to(cr, cx + 0.02 * s, cy + 0.36 * s);
    cairo_line_to(cr, cx - 0.22 * s, cy + 0.14 * s);
    cairo_line_to(cr, cx - 0.42 * s, cy + 0.14 * s);
    cairo_close_path(cr);
}

void crossOut(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - 0.4 * s, cy - 0.4 * s);
    cairo_line_to(cr, cx + 0.4 * s, cy + 0.4 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, palette::kInk);
    cairo_set_line_width(cr, s * 0.2);
    cairo_stroke_preserve(cr);
    setSource(cr, palette::kRed);
    cairo_set_line_width(cr, s * 0.11);
    cairo_stroke(cr);
}

}  // namespace

// Derives a label's proportions from its size, with lower limits for small text: size 20 gets an
// outline of 3 rather than 2, size 50 gets 5. The outline is a dark shade of the button, so it
// follows the button's colour.
TextStyle buttonText(double size, Rgb button) {
    TextStyle style;
    style.size = size;
    style.fillTop = palette::kWhite;
    style.fillBottom = hex(0xf2f2ff);
    style.outline = darker(button, 0.6);
    style.outlineWidth = std::max(3.0, size * 0.1);
    style.dropOffset = std::max(2.0, size * 0.06);
    style.weight = std::max(2.0, size * 0.07);
    return style;
}

// Follows buttonText's size rules except for a slightly deeper drop, and has a fixed ink outline
// because it takes no button colour.
TextStyle titleText(double size) {
    TextStyle style;
    style.size = size;
    style.fillTop = hex(0xfff6a0);
    style.fillBottom = hex(0xffb21a);
    style.outline = palette::kInk;
    style.outlineWidth = std::max(3.0, size * 0.1);
    style.dropOffset = std::max(2.0, size * 0.07);
    style.weight = std::max(2.0, size * 0.07);
    return style;
}

TextStyle captionText(double size) {
    TextStyle style = buttonText(size, palette::kInk);
    // buttonText has set a darkened ink here, so the outline is put back to plain ink.
    style.outline = palette::kInk;
    return style;
}

void textButton(cairo_t* cr, int w, int h, const std::string& text, Rgb colour) {
    pillButton(cr, 2, 2, w - 4, h - 4, colour);
    if (!text.empty()) {
        // The lip is the strip left out at the bottom when centring the text. At h = 84 it is 8,
        // so the label is centred at y = 39; at h = 40 the minimum of 4 applies and the centre is
        // 19.
        const double lip = std::max(4.0, (h - 4) * 0.1);
        drawLabel(cr, text, w / 2.0, (h - lip) / 2.0 + 1, buttonText(h * 0.42, colour), w * 0.84);
    }
}

void iconButton(cairo_t* cr, int size, Icon icon, Rgb colour, const std::string& caption) {
    const double c = size / 2.0;
    // With a caption the circle shrinks and moves up to make room. For size 100 it has radius 47
    // around y = 50 without one, and radius 41 around y = 44 with one.
    const double r = caption.empty() ? c - 3 : c * 0.82;
    const double cy = caption.empty() ? c : r + 3;
    roundButton(cr, c, cy, r, colour);
    drawIcon(cr, icon, c, cy - r * 0.06, r * 1.05);
    if (!caption.empty()) {
        // For size 100 the caption strip is centred at y = 79 and runs from 69 to 89, so it covers
        // the foot of the circle, which ends at 85. It must therefore be painted after the button
        // and icon.
        const double ry = size - c * 0.42;
        roundedRectPath(cr, c * 0.14, ry - c * 0.2, size - c * 0.28, c * 0.4, c * 0.2);
        roundStrokeFill(cr, palette::kOrange, palette::kInk, 3);
        drawLabel(cr, caption, c, ry, buttonText(c * 0.3, palette::kOrange), size - c * 0.4);
    }
}

// Draws an icon around (cx, cy) with offsets as fractions of s, half the given size, while many
// outline widths are fixed and do not scale. The save and restore pair confines line caps, joins
// and dashes to the icon. The path is outside that saved state, so each case has to use up its own
// path before it breaks.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_save(cr);
    switch (icon) {
        case Icon::Close:
            cairo_move_to(cr, cx - 0.42 * s, cy - 0.42 * s);
            cairo_line_to(cr, cx + 0.42 * s, cy + 0.42 * s);
            cairo_move_to(cr, cx + 0.42 * s, cy - 0.42 * s);
            cairo_line_to(cr, cx - 0.42 * s, cy + 0.42 * s);
            // Both bars lie in one path, so all the ink goes down before any white and no dark
            // edge crosses the middle. The plus sign relies on the same order.
            inkLine(cr, s * 0.26);
            break;
        case Icon::Pause:
            for (int side = -1; side <= 1; side += 2) {
                roundedRectPath(cr, cx + side * 0.24 * s - 0.13 * s, cy - 0.45 * s, 0.26 * s, 0.9 * s,
                                0.08 * s);
                roundStrokeFill(cr, palette::kWhite, palette::kInk, 3);
            }
            break;
        case Icon::Map:
            cairo_move_to(cr, cx - 0.55 * s, cy - 0.4 * s);
            cairo_line_to(cr, cx - 0.18 * s, cy - 0.52 * s);
            cairo_line_to(cr, cx + 0.18 * s, cy - 0.4 * s);
            cairo_line_to(cr, cx + 0.55 * s, cy - 0.52 * s);
            cairo_line_to(cr, cx + 0.55 * s, cy + 0.4 * s);
            cairo_line_to(cr, cx + 0.18 * s, cy + 0.52 * s);
            cairo_line_to(cr, cx - 0.18 * s, cy + 0.4 * s);
            cairo_line_to(cr, cx - 0.55 * s, cy + 0.52 * s);
            cairo_close_path(cr);
            roundStrokeFill(cr, palette::kWhite, palette::kInk, 3);
            cairo_move_to(cr, cx - 0.3 * s, cy + 0.15 * s);
            cairo_curve_to(cr, cx - 0.1 * s, cy - 0.2 * s, cx + 0.1 * s, cy + 0.2 * s, cx + 0.32 * s,
                           cy - 0.18 * s);
            // cairo copies the dash lengths, so the temporary array need not outlive this call.
            cairo_set_dash(cr, std::array<double, 2>{0.1 * s, 0.08 * s}.data(), 2, 0);
            setSource(cr, palette::kRed);
            cairo_set_line_width(cr, 0.08 * s);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            break;
        case Icon::Home:
            cairo_move_to(cr, cx, cy - 0.55 * s);
            cairo_line_to(cr, cx + 0.6 * s, cy);
            cairo_line_to(cr, cx + 0.42 * s, cy);
            cairo_line_to(cr, cx + 0.42 * s, cy + 0.5 * s);
            cairo_line_to(cr, cx - 0.42 * s, cy + 0.5 * s);
            cairo_line_to(cr, cx - 0.42 * s, cy);
            cairo_line_to(cr, cx - 0.6 * s, cy);
            cairo_close_path(cr);
            roundStrokeFill(cr, palette::kWhite, palette::kInk, 3);
            roundedRectPath(cr, cx - 0.13 * s, cy + 0.12 * s, 0.26 * s, 0.38 * s, 0.06 * s);
            roundStrokeFill(cr, palette::kOrange, palette::kInk, 2.5);
            break;
        case Icon::Share:
            // The lines go first so that the discs cover their ends. The first pair is the hub
            // itself, so its line has no length; the list simply matches the one used for the
            // discs.
            for (const auto& p : {std::pair{-0.35, 0.0}, std::pair{0.32, -0.36}, std::pair{0.32, 0.36}}) {
                cairo_move_to(cr, cx - 0.35 * s, cy);
                cairo_line_to(cr, cx + p.first * s, cy + p.second * s);
            }
            inkLine(cr, s * 0.12);
            for (const auto& p : {std::pair{-0.35, 0.0}, std::pair{0.32, -0.36}, std::pair{0.32, 0.36}}) {
                cairo_arc(cr, cx + p.first * s, cy + p.second * s, 0.18 * s, 0, 2 * kPi);
                roundStrokeFill(cr, palette::kWhite, palette::kInk, 3);
            }
            break;
        case Icon::Sound:
        case Icon::SoundOff:
            speakerShape(cr, cx - 0.08 * s, cy, s);
            roundStrokeFill(cr, palette::kWhite, palette::kInk, 3);
            if (icon == Icon::Sound) {
                for (int i = 1; i <= 2; ++i) {
                    // Keeps the two waves apart; without it a line would join the end of the first
                    // arc to the start of the second.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, cx - 0.02 * s, cy, 0.22 * s * i, -0.3 * kPi, 0.3 * kPi);
                }
                inkLine(cr, s * 0.09);
            } else {
                crossOut(cr, cx, cy, s);
            }
            break;
        case Icon::Music:
        case Icon::MusicOff:
            noteShape(cr, cx, cy, s);
            roundStrokeFill(cr, palette::kWhite, palette::kInk, 3);
            if (icon == Icon::MusicOff) {
                crossOut(cr, cx, cy, s);
            }
            break;
        case Icon::Retry:
            // Runs from 45 to 315 degrees by way of the bottom, left and top, so the gap faces
            // right. The arrowhead below covers the upper end.
            cairo_arc(cr, cx, cy, 0.42 * s, 0.25 * kPi, 1.75 * kPi);
            inkLine(cr, s * 0.18);
            cairo_move_to(cr, cx + 0.14 * s, cy - 0.62 * s);
            cairo_line_to(cr, cx + 0.52 * s, cy - 0.3 * s);
            cairo_line_to(cr, cx + 0.06 * s, cy - 0.12 * s);
            cairo_close_path(cr);
            roundStrokeFill(cr, palette::kWhite, palette::kInk, 3);
            break;
        case Icon::Play:
            cairo_move_to(cr, cx - 0.3 * s, cy - 0.48 * s);
            cairo_line_to(cr, cx + 0.5 * s, cy);
            cairo_line_to(cr, cx - 0.3 * s, cy + 0.48 * s);
            cairo_close_path(cr);
            roundStrokeFill(cr, palette::kWhite, palette::kInk, 3.5);
            break;
        case Icon::Next:
            cairo_move_to(cr, cx - 0.45 * s, cy - 0.15 * s);
            cairo_line_to(cr, cx + 0.05 * s, cy - 0.15 * s);
            cairo_line_to(cr, cx + 0.05 * s, cy - 0.42 * s);
            cairo_line_to(cr, cx + 0.5 * s, cy);
            cairo_line_to(cr, cx + 0.05 * s, cy + 0.42 * s);
            cairo_line_to(cr, cx + 0.05 * s, cy + 0.15 * s);
            cairo_line_to(cr, cx - 0.45 * s, cy + 0.15 * s);
            cairo_close_path(cr);
            roundStrokeFill(cr, palette::kWhite, palette::kInk, 3.5);
            break;
        case Icon::Star:
            softStarPath(cr, cx, cy + 0.04 * s, 0.62 * s, 0.3 * s);
            roundStrokeFill(cr, palette::kGold, palette::kInk, 3);
            break;
        case Icon::Trophy:
            cairo_move_to(cr, cx - 0.4 * s, cy - 0.45 * s);
            cairo_line_to(cr, cx + 0.4 * s, cy - 0.45 * s);
            cairo_curve_to(cr, cx + 0.4 * s, cy, cx + 0.2 * s, cy + 0.15 * s, cx + 0.08 * s, cy + 0.18 * s);
            cairo_line_to(cr, cx + 0.08 * s, cy + 0.35 * s);
            cairo_line_to(cr, cx + 0.26 * s, cy + 0.5 * s);
            cairo_line_to(cr, cx - 0.26 * s, cy + 0.5 * s);
            cairo_line_to(cr, cx - 0.08 * s, cy + 0.35 * s);
            cairo_line_to(cr, cx - 0.08 * s, cy + 0.18 * s);
            cairo_curve_to(cr, cx - 0.2 * s, cy + 0.15 * s, cx - 0.4 * s, cy, cx - 0.4 * s, cy - 0.45 * s);
            cairo_close_path(cr);
            roundStrokeFill(cr, palette::kGold, palette::kInk, 3);
            for (int side = -1; side <= 1; side += 2) {
                // The right handle sweeps from -90 to 90 degrees and the left from 90 to 270, so
                // both bulge away from the cup.
                cairo_arc(cr, cx + side * 0.42 * s, cy - 0.22 * s, 0.16 * s,
                          side > 0 ? -0.5 * kPi : 0.5 * kPi, side > 0 ? 0.5 * kPi : 1.5 * kPi);
                setSource(cr, palette::kInk);
                cairo_set_line_width(cr, 0.1 * s);
                cairo_stroke(cr);
            }
            softStarPath(cr, cx, cy - 0.18 * s, 0.16 * s, 0.07 * s);
            setSource(cr, palette::kWhite);
            cairo_fill(cr);
            break;
        case Icon::MoreGames:
            for (int i = 0; i < 4; ++i) {
                // i % 2 picks the column and i / 2 the row. Tiles of 0.42 starting at -0.46 and
                // 0.04 leave a gap of 0.08 and span -0.46 to 0.46, centred on the icon.
                const double x = cx + ((i % 2) ? 0.04 : -0.46) * s, y = cy + ((i / 2) ? 0.04 : -0.46) * s;
                roundedRectPath(cr, x, y, 0.42 * s, 0.42 * s, 0.1 * s);
                roundStrokeFill(cr, i == 3 ? palette::kGold : palette::kWhite, palette::kInk, 3);
            }
            break;
        case Icon::Shop:
            cairo_move_to(cr, cx - 0.45 * s, cy - 0.2 * s);
            cairo_line_to(cr, cx + 0.45 * s, cy - 0.2 * s);
            cairo_line_to(cr, cx + 0.36 * s, cy + 0.5 * s);
            cairo_line_to(cr, cx - 0.36 * s, cy + 0.5 * s);
            cairo_close_path(cr);
            roundStrokeFill(cr, palette::kWhite, palette::kInk, 3);
            cairo_arc(cr, cx, cy - 0.2 * s, 0.24 * s, kPi, 2 * kPi);
            inkLine(cr, 0.08 * s);
            peaIcon(cr, cx, cy + 0.16 * s, 0.5 * s);
            break;
        case Icon::Spin:
            cairo_arc(cr, cx, cy, 0.55 * s, 0, 2 * kPi);
            roundStrokeFill(cr, palette::kWhite, palette::kInk, 3);
            for (int i = 0; i < 8; ++i) {
                cairo_move_to(cr, cx, cy);
                cairo_arc(cr, cx, cy, 0.47 * s, i * kPi / 4, (i + 1) * kPi / 4);
                cairo_close_path(cr);
                // Eight wedges share six colours, so wedges 6 and 7 reuse colours 0 and 1. Wedge 7
                // then meets wedge 0 with colour 1 against colour 0, so no two neighbours share an
                // index.
                setSource(cr, palette::kBubbleColours[static_cast<std::size_t>(i % 6)]);
                cairo_fill(cr);
            }
            cairo_arc(cr, cx, cy, 0.14 * s, 0, 2 * kPi);
            roundStrokeFill(cr, palette::kGold, palette::kInk, 2.5);
            cairo_move_to(cr, cx - 0.12 * s, cy - 0.7 * s);
            cairo_line_to(cr, cx + 0.12 * s, cy - 0.7 * s);
            cairo_line_to(cr, cx, cy - 0.44 * s);
            cairo_close_path(cr);
            roundStrokeFill(cr, palette::kRed, palette::kInk, 2.5);
            break;
        case Icon::Gift:
            roundedRectPath(cr, cx - 0.46 * s, cy - 0.12 * s, 0.92 * s, 0.62 * s, 0.08 * s);
            roundStrokeFill(cr, palette::kRed, palette::kInk, 3);
            roundedRectPath(cr, cx - 0.54 * s, cy - 0.34 * s, 1.08 * s, 0.26 * s, 0.08 * s);
            roundStrokeFill(cr, hex(0xff6b5e), palette::kInk, 3);
            // From the lid's top at -0.34, a height of 0.84 brings the ribbon to 0.5, the bottom
            // of the box.
            cairo_rectangle(cr, cx - 0.09 * s, cy - 0.34 * s, 0.18 * s, 0.84 * s);
            roundStrokeFill(cr, palette::kGold, palette::kInk, 2.5);
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, cx, cy - 0.34 * s);
                cairo_curve_to(cr, cx + side * 0.2 * s, cy - 0.7 * s, cx + side * 0.5 * s, cy - 0.5 * s, cx,
                               cy - 0.34 * s);
                roundStrokeFill(cr, palette::kGold, palette::kInk, 2.5);
            }
            break;
        case Icon::Plus:
            cairo_move_to(cr, cx - 0.4 * s, cy);
            cairo_line_to(cr, cx + 0.4 * s, cy);
            cairo_move_to(cr, cx, cy - 0.4 * s);
            cairo_line_to(cr, cx, cy + 0.4 * s);
            inkLine(cr, s * 0.26);
            break;
    }
    cairo_restore(cr);
}

void textLabel(cairo_t* cr, int w, int h, const std::string& text, const TextStyle& style) {
    drawLabel(cr, text, w / 2.0, h / 2.0, style, w - 4);
}

// Works from back to front: shadow, frame, cream face, then seam. The shadow shape ends at h - 8
// and the frame at h - 12, so the shadow reaches out below it.
void popupPanel(cairo_t* cr, int w, int h) {
    softShadow(
        cr, w, h,
        [&](cairo_t* c) {
            roundedRectPath(c, 10, 14, w - 20, h - 22, 46);
            cairo_fill(c);
        },
        0, 4, 4, palette::kInk, 0.45);
    candyPanel(cr, 8, 8, w - 16, h - 20, 46, palette::kFrame, palette::kInk, 5);
    // The cream inside, inset, with a dotted seam.
    const double inset = 30;
    roundedRectPath(cr, inset, inset + 10, w - 2 * inset, h - 2 * inset - 22, 30);
    cairo_pattern_t* cream = cairo_pattern_create_linear(0, inset, 0, h - inset);
    addStop(cream, 0.0, hex(0xfffaf0));
    addStop(cream, 1.0, hex(0xffe9c2));
    gradientStrokeFill(cr, cream, darker(palette::kFrame, 0.35), 3);
    // Grows the cream rectangle by 12 on each side, hence 24 more in width and height, which puts
    // the seam on the frame between its outer edge and the cream.
    roundedRectPath(cr, inset - 12, inset - 2, w - 2 * inset + 24, h - 2 * inset - 22 + 24, 40);
    const double dash[] = {2, 12};
    cairo_set_dash(cr, dash, 2, 0);
    // A dash of 2 with round ends from a pen 5 wide becomes a dot 7 long, and the gap of 12
    // shrinks to 7.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, palette::kWhite, 0.8);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // There is no save and restore in this function, so the dashes have to be switched off by
    // hand.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void titleRibbon(cairo_t* cr, int w, int h, const std::string& text) {
    // With w = 500 and h = 100, fold is 30: the left tail runs from x = 4 to 52 with its notch at
    // 25, and the band starts at 36. The band is painted later, so it hides the tails' inner 16.
    const double fold = h * 0.3;
    for (int side = -1; side <= 1; side += 2) {
        const double x = side < 0 ? 4 : w - 4;
        cairo_move_to(cr, x, h * 0.3);
        cairo_line_to(cr, x - side * fold * 1.6, h * 0.3);
        cairo_line_to(cr, x - side * fold * 1.6, h - 4);
        cairo_line_to(cr, x, h - 4);
        cairo_line_to(cr, x - side * fold * 0.7, h * 0.65);
        cairo_close_path(cr);
        roundStrokeFill(cr, darker(palette::kRed, 0.25), palette::kInk, 4);
    }
    roundedRectPath(cr, fold * 1.2, 4, w - fold * 2.4, h - fold - 6, 18);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 4, 0, h - fold);
    addStop(band, 0.0, hex(0xff7a6e));
    addStop(band, 1.0, palette::kRed);
    gradientStrokeFill(cr, band, palette::kInk, 4);
    roundedRectPath(cr, fold * 1.2 + 14, 10, w - fold * 2.4 - 28, (h - fold) * 0.3, 8);
    setSource(cr, palette::kWhite, 0.3);
    cairo_fill(cr);
    if (!text.empty()) {
        // The text is centred on the band rather than the whole ribbon: for h = 100 the band spans
        // y = 4 to 68 and the label sits at 37.
        drawLabel(cr, text, w / 2.0, (h - fold) / 2.0 + 2, titleText(h * 0.42), w - fold * 3);
    }
}

// Opaque, so whatever passes behind (a map button, a bucket's flash) never mixes into the
// figures drawn on it.
void hudPlate(cairo_t* cr, int w, int h) {
    roundedRectPath(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 3, 0, h - 3);
    addStop(face, 0.0, hex(0x4d3a86));
    addStop(face, 1.0, hex(0x33245e));
    cairo_set_source(cr, face);
    // The context keeps its own reference to the pattern, so it can be released before the fill.
    cairo_pattern_destroy(face);
    cairo_fill_preserve(cr);
    setSource(cr, palette::kWhite, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void peaIcon(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_save(cr);
    // Leaf behind, then a big glossy pea and a small one.
    cairo_move_to(cr, cx + 0.1 * s, cy - 0.55 * s);
    cairo_curve_to(cr, cx + 0.5 * s, cy - 1.0 * s, cx + 0.95 * s, cy - 0.8 * s, cx + 0.9 * s, cy - 0.5 * s);
    cairo_curve_to(cr, cx + 0.6 * s, cy - 0.4 * s, cx + 0.35 * s, cy - 0.45 * s, cx + 0.1 * s, cy - 0.55 * s);
    cairo_close_path(cr);
    roundStrokeFill(cr, hex(0x3f9a2e), palette::kInk, std::max(1.5, s * 0.08));
    // The ink disc at 0.72 * s is larger than the ball at 0.64 * s by the rim that shows. It also
    // covers the leaf's lower end, so it has to come after the leaf.
    cairo_arc(cr, cx - 0.05 * s, cy + 0.08 * s, 0.72 * s, 0, 2 * kPi);
    setSource(cr, palette::kInk);
    cairo_fill(cr);
    shinyBall(cr, cx - 0.05 * s, cy + 0.08 * s, 0.64 * s, palette::kPea, 0.9);
    cairo_restore(cr);
}

void clawIcon(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_save(cr);
    cairo_arc(cr, cx, cy + 0.22 * s, 0.5 * s, 0, 2 * kPi);
    roundStrokeFill(cr, palette::kCatPink, palette::kInk, std::max(2.0, s * 0.08));
    const double toes[][2] = {{-0.55, -0.25}, {-0.2, -0.6}, {0.2, -0.6}, {0.55, -0.25}};
    for (const auto& t : toes) {
        // Each toe with a little claw tip.
        cairo_move_to(cr, cx + t[0] * s, cy + (t[1] - 0.3) * s);
        cairo_line_to(cr, cx + t[0] * s - 0.07 * s, cy + (t[1] - 0.1) * s);
        cairo_line_to(cr, cx + t[0] * s + 0.07 * s, cy + (t[1] - 0.1) * s);
        cairo_close_path(cr);
        roundStrokeFill(cr, palette::kWhite, palette::kInk, std::max(1.2, s * 0.05));
        cairo_arc(cr, cx + t[0] * s, cy + t[1] * s, 0.2 * s, 0, 2 * kPi);
        roundStrokeFill(cr, palette::kCatPink, palette::kInk, std::max(2.0, s * 0.08));
    }
    cairo_arc(cr, cx, cy + 0.26 * s, 0.28 * s, 0, 2 * kPi);
    setSource(cr, hex(0xff6f9c));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Fill and outline share one path, which is why both fills preserve it. A smaller translucent
// white star then brightens the middle, more strongly on gold, and only the gold star gets a
// sparkle.
void bigStar(cairo_t* cr, double cx, double cy, double radius, bool gold) {
    softStarPath(cr, cx, cy + radius * 0.06, radius, radius * 0.5);
    if (gold) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - radius, 0, cy + radius);
        addStop(g, 0.0, hex(0xfff27a));
        addStop(g, 1.0, hex(0xffa800));
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
    } else {
        setSource(cr, hex(0xb9bfd0));
        cairo_fill_preserve(cr);
    }
    setSource(cr, gold ? hex(0x8a4a00) : hex(0x5a607a));
    // At radius 20 the outline would be 1.8, so the lower limit of 2 applies; at radius 50 it is
    // 4.5.
    cairo_set_line_width(cr, std::max(2.0, radius * 0.09));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    softStarPath(cr, cx, cy + radius * 0.02, radius * 0.55, radius * 0.28);
    setSource(cr, palette::kWhite, gold ? 0.35 : 0.2);
    cairo_fill(cr);
    if (gold) {
        sparkle(cr, cx - radius * 0.4, cy - radius * 0.35, radius * 0.35, palette::kWhite);
    }
}

}  // namespace assetgen::art

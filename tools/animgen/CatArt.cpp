#include "tools/animgen/CatArt.h"

#include <cmath>

namespace animgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

void drawEar(cairo_t* cr, const CatLook& look, double x, double side) {
    const double tipY = look.ears == CatLook::Ears::Pointed ? 2 : 10;
    cairo_move_to(cr, x - side * 4, 44);
    cairo_curve_to(cr, x - side * 6, 30, x + side * 6, tipY + 4, x + side * 12, tipY);
    cairo_curve_to(cr, x + side * 22, tipY + 10, x + side * 30, 26, x + side * 32, 42);
    cairo_close_path(cr);
    fillShaded(cr, look.coat, tipY, 44);
    cairo_move_to(cr, x + side * 4, 38);
    cairo_curve_to(cr, x + side * 6, 28, x + side * 10, tipY + 10, x + side * 13, tipY + 8);
    cairo_curve_to(cr, x + side * 20, tipY + 16, x + side * 24, 30, x + side * 24, 38);
    cairo_close_path(cr);
    setSource(cr, palette::kPink, 0.8);
    cairo_fill(cr);
}

void drawHead(cairo_t* cr, const CatLook& look) {
    drawEar(cr, look, 18, 1);
    drawEar(cr, look, 92, -1);
    ellipsePath(cr, 55, 62, 48, 38);
    fillShaded(cr, look.coat, 24, 100);
    if (look.stripes) {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, 55 + i * 10 - 3, 25);
            cairo_line_to(cr, 55 + i * 9, 38 - std::abs(i) * 4);
            cairo_line_to(cr, 55 + i * 10 + 3, 25);
            cairo_close_path(cr);
            setSource(cr, darker(look.coat, 0.35));
            cairo_fill(cr);
        }
    }
    ellipsePath(cr, 55, 78, 22, 15);
    setSource(cr, palette::kCream);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, 55 + side * 32, 74, 8, 5);
        setSource(cr, palette::kPink, 0.55);
        cairo_fill(cr);
        for (int w = 0; w < 2; ++w) {
            cairo_move_to(cr, 55 + side * 20, 76 + w * 5);
            cairo_line_to(cr, 55 + side * 44, 72 + w * 9);
        }
        setSource(cr, palette::kInk, 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    heartPath(cr, 55, 71, 10);
    fillInked(cr, palette::kPink, 1.5);
    cairo_move_to(cr, 47, 80);
    cairo_curve_to(cr, 50, 85, 55, 84, 55, 77);
    cairo_curve_to(cr, 55, 84, 60, 85, 63, 80);
    setSource(cr, palette::kInk);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawEyes(cairo_t* cr, const CatLook& look, int mood) {
    for (int side = -1; side <= 1; side += 2) {
        const double x = 28 + side * 17;
        if (mood == 1) {  // happy: closed arcs
            cairo_arc(cr, x, 20, 9, kPi * 1.1, kPi * 1.9);
            setSource(cr, palette::kInk);
            cairo_set_line_width(cr, 3.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            continue;
        }
        ellipsePath(cr, x, 16, 9, 11);
        setSource(cr, palette::kInk);
        cairo_fill(cr);
        cairo_arc(cr, x - 3 + look.gaze * 2, 11, 3.6, 0, 2 * kPi);
        setSource(cr, palette::kWhite);
        cairo_fill(cr);
        cairo_arc(cr, x + 3 + look.gaze * 2, 21, 1.8, 0, 2 * kPi);
        cairo_fill(cr);
        if (mood == 2) {  // sad: brows tilted up in the middle
            cairo_move_to(cr, x - side * 10, 2);
            cairo_line_to(cr, x + side * 8, 5);
            setSource(cr, palette::kInk);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
}

void drawExtra(cairo_t* cr, const CatLook& look) {
    switch (look.extra) {
        case CatLook::Extra::Bow:
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, 22, 16);
                cairo_curve_to(cr, 22 + side * 8, 2, 22 + side * 22, 4, 22 + side * 20, 16);
                cairo_curve_to(cr, 22 + side * 22, 28, 22 + side * 8, 30, 22, 16);
                cairo_close_path(cr);
                fillShaded(cr, palette::kRed, 4, 30);
            }
            cairo_arc(cr, 22, 16, 5, 0, 2 * kPi);
            fillInked(cr, lighter(palette::kRed, 0.2), 2.5);
            break;
        case CatLook::Extra::Scarf:
            roundedRectPath(cr, 4, 4, 72, 16, 8);
            fillShaded(cr, palette::kOrange, 4, 20);
            cairo_move_to(cr, 52, 14);
            cairo_line_to(cr, 66, 40);
            cairo_line_to(cr, 52, 42);
            cairo_line_to(cr, 46, 16);
            cairo_close_path(cr);
            fillShaded(cr, palette::kOrange, 14, 42);
            break;
        case CatLook::Extra::Hat:
            ellipsePath(cr, 40, 34, 36, 8);
            fillShaded(cr, hex(0x2b3a86), 26, 42);
            cairo_move_to(cr, 14, 34);
            cairo_curve_to(cr, 12, 10, 68, 10, 66, 34);
            cairo_close_path(cr);
            fillShaded(cr, hex(0x3b4fb0), 8, 34);
            roundedRectPath(cr, 16, 26, 48, 6, 3);
            setSource(cr, palette::kWhite);
            cairo_fill(cr);
            starPath(cr, 40, 18, 7, 3);
            fillInked(cr, palette::kGold, 1.5);
            break;
    }
}

}  // namespace

CatLook pinkCat() {
    return {palette::kCatPink, CatLook::Ears::Round, CatLook::Extra::Bow, false, 0};
}
CatLook ceruleanCat() {
    return {palette::kCatCerulean, CatLook::Ears::Pointed, CatLook::Extra::Scarf, true, 0.8};
}
CatLook purpleCat() {
    return {palette::kCatPurple, CatLook::Ears::Round, CatLook::Extra::Hat, false, 0.8};
}

void addCatBones(Rig& rig, const CatLook& look, bool above, float hipsY) {
    rig.bone("cat", "", "", {.scaleX = above ? 0.85f : 1.0f, .scaleY = above ? 0.85f : 1.0f});
    rig.bone("body", "cat", "body", {.y = hipsY});
    rig.bone("tail", "body", "tail", {.x = 26, .y = 10, .z = -2, .rotation = 20});
    rig.bone("footL", "cat", "foot", {.x = -20, .y = hipsY - 2, .z = 1});
    rig.bone("footR", "cat", "foot", {.x = 20, .y = hipsY - 2, .z = 1});
    if (look.extra == CatLook::Extra::Scarf)
        rig.bone("scarf", "body", "scarf", {.y = 70, .z = 2});
    rig.bone("head", "body", "head", {.y = 72, .z = 3});
    rig.bone("eyes", "head", "eyes", {.y = 40, .z = 1});
    rig.bone("mouth", "head", "mouth_open", {.y = 12, .z = 1, .opacity = 0});
    if (look.extra == CatLook::Extra::Bow)
        rig.bone("bow", "head", "bow", {.x = -26, .y = 82, .z = 2, .rotation = -15});
    if (look.extra == CatLook::Extra::Hat)
        rig.bone("hat", "head", "hat", {.x = 4, .y = 74, .z = 2, .rotation = 6});
    if (above) {
        rig.bone("armL", "head", "arm_long", {.x = -42, .y = 52, .z = -1, .rotation = 170});
        rig.bone("armR", "head", "arm_long", {.x = 42, .y = 52, .z = -1, .rotation = 190});
    } else {
        rig.bone("armL", "body", "arm", {.x = -30, .y = 58, .z = 4, .rotation = 18});
        rig.bone("armR", "body", "arm", {.x = 30, .y = 58, .z = 4, .rotation = -18});
    }
}

void addCatPictures(Rig& rig, const CatLook& look) {
    rig.picture("head", 110, 104, 55, 96, [look](cairo_t* cr) { drawHead(cr, look); });
    rig.picture("body", 84, 86, 42, 78, [look](cairo_t* cr) {
        cairo_move_to(cr, 42, 4);
        cairo_curve_to(cr, 70, 4, 82, 56, 78, 70);
        cairo_curve_to(cr, 74, 84, 10, 84, 6, 70);
        cairo_curve_to(cr, 2, 56, 14, 4, 42, 4);
        cairo_close_path(cr);
        fillShaded(cr, look.coat, 4, 82);
        ellipsePath(cr, 42, 54, 22, 24);
        setSource(cr, palette::kCream);
        cairo_fill(cr);
    });
    rig.picture("arm", 28, 62, 14, 8, [look](cairo_t* cr) {
        roundedRectPath(cr, 4, 3, 20, 54, 10);
        fillShaded(cr, look.coat, 3, 57);
        ellipsePath(cr, 14, 50, 10, 9);
        fillInked(cr, palette::kCream, 2.5);
    });
    rig.picture("arm_long", 28, 82, 14, 8, [look](cairo_t* cr) {
        roundedRectPath(cr, 4, 3, 20, 74, 10);
        fillShaded(cr, look.coat, 3, 77);
        ellipsePath(cr, 14, 70, 10, 9);
        fillInked(cr, palette::kCream, 2.5);
    });
    rig.picture("foot", 34, 22, [](cairo_t* cr) {
        ellipsePath(cr, 17, 11, 14, 8);
        fillInked(cr, palette::kCream);
        for (int i = -1; i <= 1; i += 2) {
            cairo_move_to(cr, 17 + i * 4, 6);
            cairo_line_to(cr, 17 + i * 4, 11);
        }
        setSource(cr, palette::kInk, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    });
    rig.picture("tail", 40, 84, 10, 80, [look](cairo_t* cr) {
        cairo_move_to(cr, 10, 80);
        cairo_curve_to(cr, 0, 50, 36, 40, 26, 12);
        setSource(cr, palette::kInk);
        cairo_set_line_width(cr, 16);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setSource(cr, look.stripes ? darker(look.coat, 0.2) : look.coat);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        cairo_arc(cr, 26, 12, 6, 0, 2 * kPi);
        setSource(cr, palette::kCream);
        cairo_fill(cr);
    });
    rig.picture("eyes", 56, 34, [look](cairo_t* cr) { drawEyes(cr, look, 0); });
    rig.picture("eyes_happy", 56, 34, [look](cairo_t* cr) { drawEyes(cr, look, 1); });
    rig.picture("eyes_sad", 56, 34, [look](cairo_t* cr) { drawEyes(cr, look, 2); });
    rig.picture("mouth_open", 22, 18, [](cairo_t* cr) {
        cairo_move_to(cr, 3, 4);
        cairo_curve_to(cr, 5, 18, 17, 18, 19, 4);
        cairo_close_path(cr);
        fillInked(cr, hex(0x8c2f4a), 2);
        ellipsePath(cr, 11, 12, 4, 2.5);
        setSource(cr, palette::kPink);
        cairo_fill(cr);
    });
    rig.picture("tear", 14, 20, [](cairo_t* cr) {
        cairo_move_to(cr, 7, 2);
        cairo_curve_to(cr, 12, 10, 13, 18, 7, 18);
        cairo_curve_to(cr, 1, 18, 2, 10, 7, 2);
        cairo_close_path(cr);
        cairo_set_line_width(cr, 1.5);
        setSource(cr, hex(0x8fd3ff));
        cairo_fill_preserve(cr);
        setSource(cr, hex(0x3a7fc4));
        cairo_stroke(cr);
    });
    switch (look.extra) {
        case CatLook::Extra::Bow:
            rig.picture("bow", 44, 32, [look](cairo_t* cr) { drawExtra(cr, look); });
            break;
        case CatLook::Extra::Scarf:
            rig.picture("scarf", 80, 46, 40, 12, [look](cairo_t* cr) { drawExtra(cr, look); });
            break;
        case CatLook::Extra::Hat:
            rig.picture("hat", 80, 44, 40, 36, [look](cairo_t* cr) { drawExtra(cr, look); });
            break;
    }
}

}  // namespace animgen

// The creatures of the board: the rabbit in its bubble ("rabbit_sprite") and the three large
// monsters covering 3, 4 and 7 cells ("triangle_sprite", "rhombus_sprite", "hexagon_sprite").
// Each has an idle loop (movement 0) and a falling movement (1) with wide eyes and flailing
// arms, which the board plays while the creature drops out, grows and fades.
#include <cmath>
#include <string>

#include "tools/animgen/Pieces.h"
#include "tools/animgen/Recipes.h"

namespace animgen {
namespace {

/// A pair of eyes `gap` apart: white, a big pupil and a spark; `scared` draws them round and
/// small-pupilled.
void drawEyes(cairo_t* cr, double cx, double cy, double gap, double r, bool scared) {
    // The two eyes are centred half a gap either side of cx: the triangle's gap of 30 in a picture
    // 60 wide puts them at x 15 and 45.
    for (int side = -1; side <= 1; side += 2) {
        const double x = cx + side * gap / 2;
        ellipsePath(cr, x, cy, r * (scared ? 1.1 : 0.9), r * (scared ? 1.15 : 1.1));
        fillInked(cr, palette::kWhite, 2.5);
        // Fear shows in the contrast: the pupil halves from 0.6 to 0.3 of r while the white grows.
        // It sits slightly outward, mirrored by side, and a little low.
        const double pr = scared ? r * 0.3 : r * 0.6;
        cairo_arc(cr, x + side * r * 0.08, cy + r * 0.12, pr, 0, 2 * kPi);
        setSource(cr, palette::kInk);
        cairo_fill(cr);
        // The spark's offset is not multiplied by side, so it falls up and to the left in both
        // eyes, as from one light. It scales with the pupil and shrinks with it.
        cairo_arc(cr, x - pr * 0.3, cy - pr * 0.2, pr * 0.35, 0, 2 * kPi);
        setSource(cr, palette::kWhite);
        cairo_fill(cr);
    }
}

/// Adds the "eyes" and "eyes_scared" pictures, pivot at their middle.
void addEyes(Rig& rig, int width, int height, double gap, double r) {
    // Both pictures share one size and one eye centre, so swapping them on the bone doesn't shift
    // the face. Capturing by value keeps the painters independent of this call's parameters.
    rig.picture("eyes", width, height,
                [=](cairo_t* cr) { drawEyes(cr, width / 2.0, height / 2.0, gap, r, false); });
    rig.picture("eyes_scared", width, height,
                [=](cairo_t* cr) { drawEyes(cr, width / 2.0, height / 2.0, gap, r, true); });
}

/// Adds "mouth" (a smile) and "mouth_scared" (a round "oh").
void addMouths(Rig& rig, int width, bool teeth) {
    // The height follows the width in whole numbers: 30 gives 21 and 70 gives 41. Both mouths use
    // it, so their middles coincide when addFalling swaps them.
    const int height = width / 2 + 6;
    rig.picture("mouth", width, height, [=](cairo_t* cr) {
        const double w = width - 6.0;
        cairo_move_to(cr, 3, 4);
        // A cubic dips three quarters of the way to its control points, so the lip hangs about
        // 0.41 of w below the corners: 26 pixels for width 70, well inside the 41 high picture.
        cairo_curve_to(cr, 3 + w * 0.2, 4 + w * 0.55, 3 + w * 0.8, 4 + w * 0.55, 3 + w, 4);
        cairo_close_path(cr);
        fillInked(cr, hex(0x8c2f4a), 2.5);
        if (teeth) {
            // The fangs have a fixed size, 10 wide and 9 tall, so they suit a wide mouth; a narrow
            // one would be filled by them. At width 70 their tips stand at x 22.2 and 41.4, above
            // the lip.
            for (int i = 0; i < 2; ++i) {
                const double x = 3 + w * (0.3 + 0.3 * i);
                cairo_move_to(cr, x - 5, 5);
                cairo_line_to(cr, x, 14);
                cairo_line_to(cr, x + 5, 5);
                cairo_close_path(cr);
                fillInked(cr, palette::kWhite, 1.5);
            }
        }
    });
    rig.picture("mouth_scared", width, height, [=](cairo_t* cr) {
        // The two factors differ because the picture is about twice as wide as it is high: width
        // 70 gives radii of 15.4 and 14.8, nearly a circle.
        ellipsePath(cr, width / 2.0, height / 2.0, width * 0.22, height * 0.36);
        fillInked(cr, hex(0x8c2f4a), 2.5);
    });
}

/// A little arm: a rounded stub with its pivot at the shoulder (top middle).
void addArm(Rig& rig, const std::string& name, int length, double thickness, Rgb colour) {
    // Six extra pixels leave a margin of three on either side for the outline.
    const int w = static_cast<int>(thickness) + 6;
    // The pivot is the centre of the rounded top, so the shoulder keeps its place at any angle.
    // For thickness 12 the stub starts at y 2 with a cap of radius 6, which puts the pivot at y 8.
    rig.picture(name, w, length + 4, w / 2.0, thickness / 2 + 2, [=](cairo_t* cr) {
        roundedRectPath(cr, 3, 2, thickness, length, thickness / 2);
        fillShaded(cr, colour, 2, length, 2.5);
    });
}

/// The falling movement every creature shares: eyes and mouth turn scared, arms flail above
/// the head, the body wobbles. It loops while the board lets the creature drop.
void addFalling(Rig& rig, const std::string& body, float armSwing, const std::string& armL,
                const std::string& armR) {
    // Creatures call this after adding "idle", which keeps the movement order given at the top.
    // The rig must already have bones "eyes" and "mouth" and the pictures "eyes_scared" and
    // "mouth_scared".
    Movement& fall = rig.movement("fall", 24, true);
    fall.track("eyes", {K(0).show("eyes_scared").scale(1.1)});
    fall.track("mouth", {K(0).show("mouth_scared").scale(1.0).ease(Tween::SineInOut),
                         K(12).scale(1.15, 1.25).ease(Tween::SineInOut), K(24).scale(1.0)});
    // Width and height change in opposite directions, so the body seems to keep its volume. The
    // other bones hang from it and wobble along. The key at 24 repeats the one at 0 so the loop
    // has no jump; keep them equal.
    fall.track(body,
               {K(0).rot(-6).scale(1.03, 0.97).ease(Tween::SineInOut),
                K(12).rot(6).scale(0.97, 1.03).ease(Tween::SineInOut), K(24).rot(-6).scale(1.03, 0.97)});
    // An empty armL skips both arms; armR is not tested, so pass two names or none.
    if (!armL.empty()) {
        // An arm hangs at 0 and points straight up at 180. A swing of 40 moves it 140, 196, 140,
        // 196, 140: two flails for one wobble of the body.
        fall.track(armL,
                   {K(0).rot(180 - armSwing).ease(Tween::SineInOut),
                    K(6).rot(180 + armSwing * 0.4f).ease(Tween::SineInOut),
                    K(12).rot(180 - armSwing).ease(Tween::SineInOut),
                    K(18).rot(180 + armSwing * 0.4f).ease(Tween::SineInOut), K(24).rot(180 - armSwing)});
        // The same swing mirrored about 180: for 40 it goes 220, 164, 220, 164, 220. Change both
        // tracks together.
        fall.track(armR,
                   {K(0).rot(180 + armSwing).ease(Tween::SineInOut),
                    K(6).rot(180 - armSwing * 0.4f).ease(Tween::SineInOut),
                    K(12).rot(180 + armSwing).ease(Tween::SineInOut),
                    K(18).rot(180 - armSwing * 0.4f).ease(Tween::SineInOut), K(24).rot(180 + armSwing)});
    }
}

/// The keys of one blink at `at`: the eyes close to a line for a tenth of a second.
std::vector<K> blinkAt(int at) {
    // The height stops at 0.1, not 0, so a thin line remains visible. The blink needs six frames
    // after its start, so begin it at least that long before the movement ends.
    return {K(at).scale(1, 1).ease(Tween::SineIn), K(at + 3).scale(1.05, 0.1).ease(Tween::SineOut),
            K(at + 6).scale(1, 1)};
}

// The rabbit has no arms and does not use addFalling; it builds its own second movement, "freed",
// after the idle.
void rabbit(Rig& rig) {
    const Rgb fur = hex(0xfdfbff), inner = palette::kPink;
    // The pivot lies two pixels above the bottom of the belly, so squashing the body presses it
    // down onto its seat instead of shrinking it about the middle.
    rig.picture("body", 40, 30, 20, 26, [fur](cairo_t* cr) {
        ellipsePath(cr, 20, 16, 16, 12);
        fillShaded(cr, fur, 4, 28, 2.5);
    });
    rig.picture("head", 46, 40, 23, 32, [fur, inner](cairo_t* cr) {
        ellipsePath(cr, 23, 20, 20, 17);
        fillShaded(cr, fur, 3, 37, 2.5);
        for (int side = -1; side <= 1; side += 2) {
            ellipsePath(cr, 23 + side * 12, 26, 4.5, 3);
            setSource(cr, inner, 0.6);
            cairo_fill(cr);
        }
        ellipsePath(cr, 23, 24, 3, 2.2);
        setSource(cr, inner);
        cairo_fill(cr);
        // The two curves meet at (23, 27), just under the nose, and are stroked as an open line:
        // this is the closed mouth, part of the head picture.
        cairo_move_to(cr, 19, 28);
        cairo_curve_to(cr, 21, 31, 23, 30, 23, 27);
        cairo_curve_to(cr, 23, 30, 25, 31, 27, 28);
        setSource(cr, palette::kInk);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    });
    rig.picture("ear", 16, 34, 8, 31, [fur, inner](cairo_t* cr) {
        ellipsePath(cr, 8, 17, 6, 15);
        fillShaded(cr, fur, 2, 32, 2.5);
        ellipsePath(cr, 8, 18, 2.8, 11);
        setSource(cr, inner, 0.85);
        cairo_fill(cr);
    });
    addEyes(rig, 30, 14, 15, 4.5);
    addMouths(rig, 12, false);
    rig.bone("body", "", "body", {.y = -22});
    // The head's top is 35 above the body's pivot: its bone is at 6 and the picture reaches 29
    // above its own pivot. The ears root at 36, so move them if the head's height changes.
    rig.bone("earL", "body", "ear", {.x = -7, .y = 36, .z = -1, .rotation = -14});
    rig.bone("earR", "body", "ear", {.x = 7, .y = 36, .z = -1, .rotation = 14});
    rig.bone("head", "body", "head", {.y = 6});
    rig.bone("eyes", "head", "eyes", {.y = 17});
    // Hidden at rest, because the head picture already has a closed mouth; "freed" turns this open
    // one on.
    rig.bone("mouth", "head", "mouth", {.y = 3, .opacity = 0});
    // Ears belong to the head but draw behind it, so they hang from the body at the head's
    // top and turn with their own tracks.
    Movement& idle = rig.movement("idle", 120, true);
    idle.track("body",
               {K(0).scale(1, 1).ease(Tween::SineInOut), K(30).scale(1.04, 0.96).ease(Tween::SineInOut),
                K(60).scale(1, 1).ease(Tween::SineInOut), K(90).scale(1.04, 0.96).ease(Tween::SineInOut),
                K(120).scale(1, 1)});
    // The head turns six degrees by frame 60, and the left ear below turns the same six, from -14
    // to -20, with the same keys and easing. That makes it follow the head although it hangs from
    // the body.
    idle.track("head",
               {K(0).rot(0).ease(Tween::SineInOut), K(60).rot(-6).ease(Tween::SineInOut), K(120).rot(0)});
    idle.track("earL", {K(0).rot(-14).ease(Tween::SineInOut), K(60).rot(-20).ease(Tween::SineInOut),
                        K(120).rot(-14)});
    // The right ear rests until frame 70, then flicks 34, 10, 26 and settles by 90, so the idle
    // has one livelier moment. The equal keys at 0 and 70 hold it still until then.
    idle.track("earR",
               {K(0).rot(14), K(70).rot(14).ease(Tween::SineOut), K(74).rot(34).ease(Tween::SineIn),
                K(78).rot(10).ease(Tween::SineOut), K(82).rot(26).ease(Tween::SineInOut), K(90).rot(14)});
    idle.track("eyes", blinkAt(40));
    // Falling is a happy hop here: the rabbit is freed, not lost.
    Movement& freed = rig.movement("freed", 40, true);
    // The hop's heights are positions, not offsets: -22 repeats the body bone's resting y, so
    // change both together. It climbs 18 to the top at frame 22, lands squashed at 34 and sinks a
    // little further until the loop restarts.
    freed.track(
        "body",
        {K(0).y(-22).scale(1.15, 0.85).ease(Tween::SineOut),
         K(10).y(-8).scale(0.9, 1.12).ease(Tween::SineInOut), K(22).y(-4).scale(1, 1).ease(Tween::SineIn),
         K(34).y(-22).scale(1.12, 0.88).ease(Tween::SineOut), K(40).y(-22).scale(1.15, 0.85)});
    // The ears spread to 30 degrees on the ground and close to 8 near the top of the hop, like
    // something light trailing behind the body.
    freed.track("earL",
                {K(0).rot(-30).ease(Tween::SineInOut), K(20).rot(-8).ease(Tween::SineInOut), K(40).rot(-30)});
    freed.track("earR",
                {K(0).rot(30).ease(Tween::SineInOut), K(20).rot(8).ease(Tween::SineInOut), K(40).rot(30)});
    freed.track("mouth", {K(0).alpha(255)});
    // Squeezing the ordinary eyes to half height gives a happy squint without another picture.
    freed.track("eyes", {K(0).scale(1, 0.5)});
}

/// Monster 3: a lime jelly with one wobbly antenna, a triangle of a body.
void triangle(Rig& rig) {
    const Rgb jelly = hex(0x8ee03c);
    // The outline is symmetric about x 68, where the pivot also lies, so the wobble tips evenly to
    // both sides.
    rig.picture("body", 136, 124, 68, 70, [jelly](cairo_t* cr) {
        cairo_move_to(cr, 68, 6);
        cairo_curve_to(cr, 96, 8, 134, 88, 126, 106);
        cairo_curve_to(cr, 118, 122, 18, 122, 10, 106);
        cairo_curve_to(cr, 2, 88, 40, 8, 68, 6);
        cairo_close_path(cr);
        fillShaded(cr, jelly, 6, 120, 3);
        ellipsePath(cr, 52, 40, 10, 16);
        setSource(cr, palette::kWhite, 0.45);
        cairo_fill(cr);
    });
    rig.picture("antenna", 20, 40, 10, 38, [jelly](cairo_t* cr) {
        cairo_move_to(cr, 10, 38);
        cairo_curve_to(cr, 6, 28, 14, 20, 10, 12);
        setSource(cr, palette::kInk);
        cairo_set_line_width(cr, 5);
        // The path is kept for a second, thinner stroke: 5 of ink under 2.5 of colour leaves an
        // outline of 1.25 on both sides. A plain stroke would drop the path here.
        cairo_stroke_preserve(cr);
        setSource(cr, darker(jelly, 0.1));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_arc(cr, 10, 9, 6.5, 0, 2 * kPi);
        fillInked(cr, palette::kGold, 2.5);
    });
    addArm(rig, "arm", 26, 12, jelly);
    addEyes(rig, 60, 30, 30, 11);
    addMouths(rig, 30, false);
    rig.bone("body", "", "body", {.y = -6});
    // The body's tip is 64 above its pivot, so a root at 58, drawn behind, hides the stalk's lower
    // end while it sways.
    rig.bone("antenna", "body", "antenna", {.y = 58, .z = -1});
    rig.bone("armL", "body", "arm", {.x = -46, .y = -18, .z = -1, .rotation = 40});
    rig.bone("armR", "body", "arm", {.x = 46, .y = -18, .z = -1, .rotation = -40});
    rig.bone("eyes", "body", "eyes", {.y = 2, .z = 1});
    rig.bone("mouth", "body", "mouth", {.y = -26, .z = 1});

    Movement& idle = rig.movement("idle", 90, true);
    // The jelly alternates between wide and tall at uneven strengths, 1.05 then 1.04, which looks
    // less mechanical. The antenna and the arms reach their far point at 45, when the body is
    // tallest.
    idle.track("body",
               {K(0).scale(1.0, 1.0).ease(Tween::SineInOut), K(22).scale(1.05, 0.95).ease(Tween::SineInOut),
                K(45).scale(0.97, 1.03).ease(Tween::SineInOut),
                K(68).scale(1.04, 0.96).ease(Tween::SineInOut), K(90).scale(1.0, 1.0)});
    idle.track("antenna",
               {K(0).rot(-10).ease(Tween::SineInOut), K(45).rot(12).ease(Tween::SineInOut), K(90).rot(-10)});
    idle.track("armL",
               {K(0).rot(40).ease(Tween::SineInOut), K(45).rot(55).ease(Tween::SineInOut), K(90).rot(40)});
    idle.track("armR",
               {K(0).rot(-40).ease(Tween::SineInOut), K(45).rot(-55).ease(Tween::SineInOut), K(90).rot(-40)});
    idle.track("eyes", blinkAt(60));
    addFalling(rig, "body", 40, "armL", "armR");
}

/// Monster 4: a round orange owl, tall as the rhombus, flapping its wings.
void rhombus(Rig& rig) {
    const Rgb feathers = hex(0xff9a3c), belly = palette::kCream;
    rig.picture("body", 128, 176, 64, 96, [=](cairo_t* cr) {
        cairo_move_to(cr, 64, 12);
        cairo_curve_to(cr, 112, 12, 124, 70, 120, 112);
        cairo_curve_to(cr, 116, 160, 90, 172, 64, 172);
        cairo_curve_to(cr, 38, 172, 12, 160, 8, 112);
        cairo_curve_to(cr, 4, 70, 16, 12, 64, 12);
        cairo_close_path(cr);
        fillShaded(cr, feathers, 12, 172, 3);
        ellipsePath(cr, 64, 124, 38, 42);
        setSource(cr, belly);
        cairo_fill(cr);
        for (int row = 0; row < 3; ++row) {
            for (int i = -1; i <= 1; ++i) {
                // Odd rows shift by 9, half the spacing of 18, so the feathers interlock: row 0
                // has x 42, 60, 78 and row 1 has 51, 69, 87. The 4 taken off keeps the staggered
                // pattern roughly centred on 64.
                const double x = 64 + i * 18 + (row % 2) * 9 - 4, y = 104 + row * 18;
                // With y pointing down these angles trace the lower part of a circle, a small
                // hanging curve.
                cairo_arc(cr, x, y, 6, 0.2 * kPi, 0.8 * kPi);
                setSource(cr, darker(belly, 0.25));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        }
        // The ear tufts are painted after the body so that their inner edges overlap its outline.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 64 + side * 22, 26);
            cairo_line_to(cr, 64 + side * 44, 0 + 2);
            cairo_line_to(cr, 64 + side * 46, 36);
            cairo_close_path(cr);
            fillInked(cr, darker(feathers, 0.15), 3);
        }
    });
    // The wing is symmetric about its pivot's x, so one picture serves both sides and the bones
    // need just opposite rotations.
    rig.picture("wing", 34, 70, 17, 6, [feathers](cairo_t* cr) {
        cairo_move_to(cr, 17, 3);
        cairo_curve_to(cr, 34, 14, 32, 52, 17, 67);
        cairo_curve_to(cr, 2, 52, 0, 14, 17, 3);
        cairo_close_path(cr);
        fillShaded(cr, darker(feathers, 0.1), 3, 67, 3);
    });
    rig.picture("beak", 20, 18, [](cairo_t* cr) {
        cairo_move_to(cr, 3, 3);
        cairo_line_to(cr, 17, 3);
        cairo_line_to(cr, 10, 15);
        cairo_close_path(cr);
        fillInked(cr, palette::kGold, 2.5);
    });
    addEyes(rig, 80, 40, 40, 15);
    addMouths(rig, 22, false);
    rig.bone("body", "", "body", {.y = -8});
    rig.bone("wingL", "body", "wing", {.x = -58, .y = 26, .z = -1, .rotation = 20});
    rig.bone("wingR", "body", "wing", {.x = 58, .y = 26, .z = -1, .rotation = -20});
    rig.bone("eyes", "body", "eyes", {.y = 48, .z = 1});
    rig.bone("beak", "body", "beak", {.y = 26, .z = 2});
    rig.bone("mouth", "body", "mouth", {.y = 10, .z = 1, .opacity = 0});

    Movement& idle = rig.movement("idle", 120, true);
    idle.track("body", {K(0).scale(1, 1).rot(0).ease(Tween::SineInOut),
                        K(30).scale(1.03, 0.97).rot(-4).ease(Tween::SineInOut),
                        K(60).scale(1, 1).rot(0).ease(Tween::SineInOut),
                        K(90).scale(1.03, 0.97).rot(4).ease(Tween::SineInOut), K(120).scale(1, 1).rot(0)});
    // The wings rest until 80, flap twice, the second time weaker (50, then 44), and are back at
    // 20 by 108. wingR holds the same keys with the signs turned; keep the two in step.
    idle.track("wingL",
               {K(0).rot(20), K(80).rot(20).ease(Tween::SineOut), K(86).rot(50).ease(Tween::SineInOut),
                K(92).rot(14).ease(Tween::SineInOut), K(98).rot(44).ease(Tween::SineInOut), K(108).rot(20)});
    idle.track("wingR", {K(0).rot(-20), K(80).rot(-20).ease(Tween::SineOut),
                         K(86).rot(-50).ease(Tween::SineInOut), K(92).rot(-14).ease(Tween::SineInOut),
                         K(98).rot(-44).ease(Tween::SineInOut), K(108).rot(-20)});
    idle.track("eyes", blinkAt(40));
    addFalling(rig, "body", 50, "wingL", "wingR");
}

/// Monster 7: a big fluffy one-eyed blue monster with two horns and a toothy grin.
void hexagon(Rig& rig) {
    const Rgb fluff = hex(0x3ba6f5);
    rig.picture("body", 212, 200, 106, 104, [fluff](cairo_t* cr) {
        cairo_new_sub_path(cr);
        // A point every five degrees, with radius 98 for even and 92 for odd ones, makes the
        // zigzag of fur. The count must stay even: point 72 then lands exactly on point 0 and the
        // outline closes without a seam.
        for (int i = 0; i <= 72; ++i) {
            const double a = i * 2 * kPi / 72;
            const double r = 92 + ((i % 2) ? 0 : 6);
            cairo_line_to(cr, 106 + r * std::cos(a), 106 + r * 0.9 * std::sin(a));
        }
        cairo_close_path(cr);
        fillShaded(cr, fluff, 20, 190, 3);
        ellipsePath(cr, 106, 150, 56, 34);
        setSource(cr, lighter(fluff, 0.4));
        cairo_fill(cr);
        for (int i = 0; i < 5; ++i) {
            const double a = 0.6 + i * 1.3;
            // The remainder is taken before the multiplication, so the spots alternate between
            // radius 7 and 10.
            cairo_arc(cr, 106 + 62 * std::cos(a), 100 + 52 * std::sin(a), 7 + i % 2 * 3, 0, 2 * kPi);
            setSource(cr, darker(fluff, 0.2), 0.5);
            cairo_fill(cr);
        }
    });
    rig.picture("horn", 30, 44, 15, 40, [](cairo_t* cr) {
        cairo_move_to(cr, 4, 40);
        cairo_curve_to(cr, 4, 20, 14, 8, 26, 2);
        cairo_curve_to(cr, 22, 16, 26, 30, 26, 40);
        cairo_close_path(cr);
        fillShaded(cr, palette::kCream, 2, 40, 3);
    });
    // The single eye keeps the plural names "eyes" and "eyes_scared", because addFalling looks for
    // them. Both pictures are 70 square, so the swap stays centred.
    rig.picture("eyes", 70, 70, [](cairo_t* cr) {
        cairo_arc(cr, 35, 35, 30, 0, 2 * kPi);
        fillInked(cr, palette::kWhite, 3);
        cairo_arc(cr, 37, 38, 16, 0, 2 * kPi);
        fillInked(cr, hex(0x4cc41f), 2);
        cairo_arc(cr, 37, 38, 8, 0, 2 * kPi);
        setSource(cr, palette::kInk);
        cairo_fill(cr);
        cairo_arc(cr, 31, 31, 5, 0, 2 * kPi);
        setSource(cr, palette::kWhite);
        cairo_fill(cr);
    });
    rig.picture("eyes_scared", 70, 70, [](cairo_t* cr) {
        cairo_arc(cr, 35, 35, 32, 0, 2 * kPi);
        fillInked(cr, palette::kWhite, 3);
        cairo_arc(cr, 35, 36, 7, 0, 2 * kPi);
        setSource(cr, palette::kInk);
        cairo_fill(cr);
    });
    addMouths(rig, 70, true);
    addArm(rig, "arm", 40, 20, fluff);
    rig.bone("body", "", "body");
    rig.bone("hornL", "body", "horn", {.x = -50, .y = 70, .z = -1, .rotation = -20});
    // The horn's picture leans to one side, so the right one needs the flip in scaleX as well as
    // the opposite rotation.
    rig.bone("hornR", "body", "horn", {.x = 50, .y = 70, .z = -1, .rotation = 20, .scaleX = -1});
    rig.bone("armL", "body", "arm", {.x = -84, .y = -10, .z = -1, .rotation = 50});
    rig.bone("armR", "body", "arm", {.x = 84, .y = -10, .z = -1, .rotation = -50});
    rig.bone("eyes", "body", "eyes", {.y = 22, .z = 1});
    rig.bone("mouth", "body", "mouth", {.y = -40, .z = 1});

    Movement& idle = rig.movement("idle", 150, true);
    idle.track("body",
               {K(0).scale(1, 1).ease(Tween::SineInOut), K(38).scale(1.03, 0.97).ease(Tween::SineInOut),
                K(75).scale(1, 1).ease(Tween::SineInOut), K(112).scale(1.03, 0.97).ease(Tween::SineInOut),
                K(150).scale(1, 1)});
    // The eye glances to one side, holds, glances to the other and holds, then blinks from 110 to
    // 116 before drifting back. The blink is written out here with the scales of blinkAt, since it
    // shares the track with the glances.
    idle.track("eyes", {K(0).x(0).scale(1, 1).ease(Tween::SineInOut), K(30).x(-6).ease(Tween::SineInOut),
                        K(60).x(-6).ease(Tween::SineInOut), K(80).x(6).ease(Tween::SineInOut),
                        K(110).x(6).ease(Tween::SineIn), K(113).scale(1.05, 0.1).ease(Tween::SineOut),
                        K(116).scale(1, 1).ease(Tween::SineInOut), K(150).x(0)});
    idle.track("armL",
               {K(0).rot(50).ease(Tween::SineInOut), K(75).rot(64).ease(Tween::SineInOut), K(150).rot(50)});
    // One arm waves: it rests until 90, swings up to -130, dips to -110 and rises again, then
    // drops by 130. The grin below opens widest at 100 and relaxes at 130, timed to this wave.
    idle.track("armR", {K(0).rot(-50), K(90).rot(-50).ease(Tween::SineOut),
                        K(100).rot(-130).ease(Tween::SineInOut), K(108).rot(-110).ease(Tween::SineInOut),
                        K(116).rot(-130).ease(Tween::SineInOut), K(130).rot(-50)});
    idle.track("mouth", {K(0).scale(1, 1).ease(Tween::SineInOut),
                         K(100).scale(1.05, 1.2).ease(Tween::SineInOut), K(130).scale(1, 1)});
    addFalling(rig, "body", 35, "armL", "armR");
}

}  // namespace

std::vector<ArmatureRecipe> creatureRecipes() {
    // The builders are local to this file, so this table is how other code reaches them. A new
    // creature needs an entry here; the names are kept in alphabetical order, as in catRecipes.
    return {{"hexagon_sprite", hexagon},
            {"rabbit_sprite", rabbit},
            {"rhombus_sprite", rhombus},
            {"triangle_sprite", triangle}};
}

}  // namespace animgen

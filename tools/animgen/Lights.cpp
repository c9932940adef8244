// The light bubble ("light_bubble", a glowing bulb that waits on the board), the flash that
// clears its row ("light_effect") and the light bomb's blast ("lightbombeffect").
#include <cmath>
#include <string>

#include "tools/animgen/Pieces.h"
#include "tools/animgen/Recipes.h"
#include "tools/assetgen/art/BubbleArt.h"

namespace animgen {
namespace {

constexpr Rgb kLight = hex(0xffe45c);   // the bulb's warm yellow
constexpr Rgb kEnergy = hex(0x8f6bff);  // the light bomb's violet

/// A horizontal beam: a white core in a yellow glow, soft at both ends.
void addBeam(Rig& rig, const std::string& name, int width, int height, Rgb colour) {
    // The lambda copies the size and colour, so the painter needs nothing from this call once it
    // returns.
    rig.picture(name, width, height, [width, height, colour](cairo_t* cr) {
        // The beam is the product of two gradients. This one runs top to bottom and holds the
        // colours: clear edges, a glow at 0.3 and 0.7, and a nearly white core at 0.5. Its stops
        // mirror each other, so the beam is symmetric about its middle line.
        cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 0, height);
        const Rgb core = lighter(colour, 0.85);
        cairo_pattern_add_color_stop_rgba(across, 0, colour.r, colour.g, colour.b, 0);
        cairo_pattern_add_color_stop_rgba(across, 0.3, colour.r, colour.g, colour.b, 0.6);
        cairo_pattern_add_color_stop_rgba(across, 0.5, core.r, core.g, core.b, 1);
        cairo_pattern_add_color_stop_rgba(across, 0.7, colour.r, colour.g, colour.b, 0.6);
        cairo_pattern_add_color_stop_rgba(across, 1, colour.r, colour.g, colour.b, 0);
        cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, width, 0);
        // Only the alpha of these stops counts, because the pattern serves as a mask; their black
        // never shows. The beam fades in over the first 15% of its length and out over the last
        // 15%, about 38 px at each end when the width is 256.
        cairo_pattern_add_color_stop_rgba(along, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(along, 0.15, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(along, 0.85, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(along, 1, 0, 0, 0, 0);
        cairo_set_source(cr, across);
        cairo_mask(cr, along);
        // The context holds its own reference to the source pattern, so dropping these two
        // references here frees nothing still in use.
        cairo_pattern_destroy(across);
        cairo_pattern_destroy(along);
    });
}

/// A zigzag spark of lightning running along x.
void addZigzag(Rig& rig, const std::string& name, int width, int seed) {
    rig.picture(name, width, 36, [width, seed](cairo_t* cr) {
        const int steps = 9;
        // The spark starts and ends on the middle line, y 18 of 36, and 4 px in from the sides,
        // which leaves room for the round caps of the 7 px stroke.
        cairo_move_to(cr, 4, 18);
        for (int i = 1; i <= steps; ++i) {
            const double x = 4 + (width - 8.0) * i / steps;
            // The parity of i + seed picks the side, so corners alternate and seeds 0 and 1 start
            // on opposite sides: the first corner is at y 12 for seed 0 and at y 27 for seed 1.
            const double y = 18 + ((i + seed) % 2 ? -1 : 1) * (6 + (i * 7 + seed * 3) % 7);
            cairo_line_to(cr, x, i == steps ? 18 : y);
        }
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 7);
        setSource(cr, kLight, 0.55);
        // The path is kept so that the thin white core can follow exactly the same line over the
        // wide yellow glow.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        setSource(cr, palette::kWhite);
        cairo_stroke(cr);
    });
}

/// Sunburst rays around the centre, fading outwards.
void addRays(Rig& rig, const std::string& name, int r, int rays, Rgb colour) {
    rig.picture(name, 2 * r, 2 * r, [r, rays, colour](cairo_t* cr) {
        for (int i = 0; i < rays; ++i) {
            // Each ray fills 0.6 of half its share of the circle. With 12 rays the share is 30
            // degrees, so a ray is 9 degrees wide and the gap after it 21.
            const double a0 = i * 2 * kPi / rays, a1 = a0 + kPi / rays * 0.6;
            cairo_move_to(cr, r, r);
            cairo_arc(cr, r, r, r, a0, a1);
            cairo_close_path(cr);
        }
        // All wedges are filled together with one gradient about their common centre. Its alpha
        // reaches 0 at r, so the arcs that close the wedges leave no visible rim.
        cairo_pattern_t* fade = cairo_pattern_create_radial(r, r, 0, r, r, r);
        cairo_pattern_add_color_stop_rgba(fade, 0, colour.r, colour.g, colour.b, 0.9);
        cairo_pattern_add_color_stop_rgba(fade, 0.6, colour.r, colour.g, colour.b, 0.4);
        cairo_pattern_add_color_stop_rgba(fade, 1, colour.r, colour.g, colour.b, 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    });
}

// Builds the bulb in layers: the bolt sits between the ball and a separate shine picture, so the
// gloss passes over the bolt too. The movement loops, so every track must come back at its end to
// the pose of frame 0, or the bulb would jump every two seconds.
void lightBubble(Rig& rig) {
    addGlow(rig, "halo", 52, kLight, 0.8);
    rig.picture("ball", 79, 79, [](cairo_t* cr) {
        glossyBall(cr, 39.5, 39.5, assetgen::art::kCellRadius, hex(0xffd23f));
        radialGlow(cr, 39.5, 41, 26, palette::kWhite, 0.7);
    });
    rig.picture("bolt", 40, 50, [](cairo_t* cr) {
        // With height 44 centred on y 25 the bolt spans y 3 to 47, the same two values that the
        // gradient below takes as its top and bottom. Change them together.
        boltPath(cr, 20, 25, 44);
        fillShaded(cr, palette::kOrange, 3, 47, 2.5);
    });
    rig.picture("shine", 79, 79, [](cairo_t* cr) { ballShine(cr, 39.5, 39.5, assetgen::art::kCellRadius); });
    addTwinkle(rig, "spark", 9, palette::kWhite);
    rig.bone("halo", "", "halo");
    rig.bone("ball", "", "ball", {.z = 1});
    rig.bone("bolt", "ball", "bolt", {.z = 1});
    rig.bone("shine", "ball", "shine", {.z = 2});
    // A bone without a picture, used as a pivot: turning it carries both sparks round the bulb.
    // They sit on nearly opposite sides, each about 33 px from the centre.
    rig.bone("orbit", "", "", {.z = 3});
    rig.bone("spark0", "orbit", "spark", {.x = 30, .y = 14});
    rig.bone("spark1", "orbit", "spark", {.x = -28, .y = -18});

    // Two seconds: the halo breathes twice, the bolt flickers, sparks circle the bulb.
    Movement& glow = rig.movement("glow", 120, true);
    glow.track("halo", {K(0).scale(0.9).alpha(150).ease(Tween::SineInOut),
                        K(30).scale(1.1).alpha(255).ease(Tween::SineInOut),
                        K(60).scale(0.9).alpha(150).ease(Tween::SineInOut),
                        K(90).scale(1.1).alpha(255).ease(Tween::SineInOut), K(120).scale(0.9).alpha(150)});
    glow.track("ball", {K(0).scale(1.0).ease(Tween::SineInOut),
                        K(60).scale(1.03, 0.97).ease(Tween::SineInOut), K(120).scale(1.0)});
    // The flicker fills frames 48 to 66, about 0.8 to 1.1 s into the loop, and its last key
    // repeats the pose of frame 0.
    glow.track("bolt", {K(0).scale(1.0).alpha(255), K(48).scale(1.0).alpha(255).ease(Tween::SineOut),
                        K(52).scale(1.25).alpha(255).ease(Tween::SineIn), K(56).scale(0.95).alpha(200),
                        K(60).scale(1.1).alpha(255), K(66).scale(1.0).alpha(255)});
    // A full turn ends where it began, so the loop point does not show.
    glow.track("orbit", {K(0).rot(0), K(120).rot(360)});
    // The two sparks pulse in opposite phase: one is largest at frame 60, when the other is
    // smallest.
    glow.track("spark0", {K(0).scale(0.6).ease(Tween::SineInOut), K(60).scale(1.2).ease(Tween::SineInOut),
                          K(120).scale(0.6)});
    glow.track("spark1", {K(0).scale(1.2).ease(Tween::SineInOut), K(60).scale(0.6).ease(Tween::SineInOut),
                          K(120).scale(1.2)});
}

// Builds the row flash from bones that start at opacity 0 and are brought up by the alpha keys of
// their tracks. Each track ends at alpha 0, the last at frame 44 of 48, so nothing is left showing
// when this one-shot movement ends.
void lightEffect(Rig& rig) {
    addBeam(rig, "beam", 256, 84, kLight);
    addGlow(rig, "flash", 80, hex(0xfff6c8));
    addZigzag(rig, "zigzag0", 240, 0);
    addZigzag(rig, "zigzag1", 240, 1);
    addTwinkle(rig, "spark", 14, kLight);
    rig.bone("beam", "", "beam", {.opacity = 0});
    rig.bone("flash", "", "flash", {.z = 1, .opacity = 0});
    // The sparks are 240 px wide, so the near pair covers 30 to 270 px from the centre and the far
    // pair 270 to 510. They meet end to end, and swapping the two pictures keeps neighbours from
    // looking alike.
    rig.bone("boltL", "", "zigzag0", {.x = -150, .z = 2, .opacity = 0});
    rig.bone("boltR", "", "zigzag1", {.x = 150, .z = 2, .opacity = 0});
    rig.bone("boltFarL", "", "zigzag1", {.x = -390, .z = 2, .opacity = 0});
    rig.bone("boltFarR", "", "zigzag0", {.x = 390, .z = 2, .opacity = 0});
    for (int i = 0; i < 6; ++i)
        rig.bone("spark" + std::to_string(i), "", "spark", {.z = 3, .opacity = 0});

    // The beam shoots out to both ends of the row in 0.17 s, flickers and thins away by 0.75 s.
    Movement& flash = rig.movement("flash", 48, false);
    // Scale stretches the 256 px picture to about 1178 px by frame 10 and 1280 px by frame 44,
    // while its height shrinks from about 118 px to 8.
    flash.track("beam",
                {K(0).scale(0.1, 1.4).alpha(255).ease(Tween::SineOut), K(10).scale(4.6, 1.0),
                 K(24).scale(4.8, 0.7).alpha(230).ease(Tween::SineIn), K(44).scale(5.0, 0.1).alpha(0)});
    flash.track("flash", {K(0).scale(0.3).alpha(255).ease(Tween::SineOut), K(8).scale(1.3),
                          K(26).scale(1.6).alpha(0)});
    const char* const bolts[4] = {"boltL", "boltR", "boltFarL", "boltFarR"};
    for (int i = 0; i < 4; ++i) {
        // The near pair must come first in the array: it lights at frame 2 and the far pair at
        // frame 7, so the lightning runs outwards.
        const int start = i < 2 ? 2 : 7;
        // A y scale of -1 mirrors the zigzag top to bottom, which gives a second shape without
        // another picture. Its ends lie on the middle line, so they stay in place.
        flash.track(bolts[i], {K(0).alpha(0).scale(0.3, 1).ease(Tween::None), K(start).alpha(255).scale(1, 1),
                               K(start + 6).alpha(120).scale(1, -1).ease(Tween::None),
                               K(start + 12).alpha(255).scale(1, 1).ease(Tween::None),
                               K(start + 18).alpha(160).scale(1, -1), K(start + 30).alpha(0).scale(1, 0.3)});
    }
    for (int i = 0; i < 6; ++i) {
        const int pair = i / 2;  // a spark to each side, three pairs ever farther out
        const float side = i % 2 ? 1.0f : -1.0f;
        // Sparks 0 and 1 reach -120 and 120, sparks 2 and 3 reach 250 to each side, and sparks 4
        // and 5 reach 380. Each pair appears two frames after the one before, at 0.3 of its reach.
        const float reach = side * (120.0f + 130.0f * static_cast<float>(pair));
        flash.track(
            "spark" + std::to_string(i),
            {K(0).alpha(0), K(3 + 2 * pair).x(reach * 0.3f).alpha(255).scale(0.5).ease(Tween::SineOut),
             K(20 + 2 * pair).x(reach).y(i % 3 == 0 ? 12.0f : -10.0f).rot(90).scale(1.2),
             K(40).x(reach * 1.1f).rot(180).scale(0.2).alpha(0)});
    }
}

// Builds the blast around one shared beat: most parts burst at frame 5, when the core has shrunk
// to its smallest, while the second wave and the sparks follow later. As in the row flash, bones
// start hidden and their tracks end at alpha 0.
void lightBombEffect(Rig& rig) {
    addGlow(rig, "core", 100, hex(0xe9ddff));
    addRays(rig, "rays", 140, 12, hex(0xc9b6ff));
    addRing(rig, "wave", 90, 12, kEnergy);
    addStar(rig, "star", 16, palette::kGold);
    addTwinkle(rig, "spark", 14, hex(0xd9ccff));
    rig.bone("rays", "", "rays", {.opacity = 0});
    rig.bone("core", "", "core", {.z = 1, .opacity = 0});
    rig.bone("wave", "", "wave", {.z = 2, .opacity = 0});
    rig.bone("wave2", "", "wave", {.z = 2, .opacity = 0});
    for (int i = 0; i < 8; ++i) {
        // These names are built again in the track loop below, so both loops must keep the same
        // count and spelling.
        rig.bone("star" + std::to_string(i), "", "star", {.z = 3, .opacity = 0});
        rig.bone("spark" + std::to_string(i), "", "spark", {.z = 3, .opacity = 0});
    }

    // A short gather (anticipation), then the blast reaches five bubble radii by 0.3 s.
    Movement& blast = rig.movement("blast", 54, false);
    blast.track("core", {K(0).scale(0.4).alpha(200).ease(Tween::SineIn),
                         K(5).scale(0.25).alpha(255).ease(Tween::SineOut), K(14).scale(1.6).alpha(255),
                         K(36).scale(2.0).alpha(0)});
    blast.track("rays", {K(0).scale(0.2).alpha(0), K(5).scale(0.3).alpha(255).ease(Tween::SineOut),
                         K(20).scale(1.4).rot(30).alpha(230), K(48).scale(1.6).rot(70).alpha(0)});
    // The ring's radius is 90, so scale 2.0 puts it at 180 px on frame 24, just ahead of the
    // stars, which are then at 170.
    blast.track("wave", {K(0).alpha(0), K(5).scale(0.2).alpha(255).ease(Tween::SineOut),
                         K(24).scale(2.0).alpha(200), K(34).scale(2.15).alpha(0)});
    // The same picture again, seven frames later, fainter and smaller: it ends at about 167 px
    // against 194 for the first.
    blast.track("wave2", {K(0).alpha(0), K(12).scale(0.2).alpha(220).ease(Tween::SineOut),
                          K(32).scale(1.7).alpha(150), K(44).scale(1.85).alpha(0)});
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * static_cast<float>(i);
        // Stars fly out every 45 degrees and sparks halfway between them, so star 1 leaves at 45
        // degrees and spark 1 at 67.5.
        const float b = a + 22.5f;
        blast.track("star" + std::to_string(i),
                    {K(0).alpha(0), K(5).scale(0.3).alpha(255).ease(Tween::SineOut),
                     K(24).at(polarX(170, a), polarY(170, a)).scale(1.2).rot(144).alpha(255),
                     K(40).at(polarX(190, a), polarY(190, a) - 10).scale(0.3).rot(216).alpha(0)});
        blast.track("spark" + std::to_string(i),
                    {K(0).alpha(0), K(8).scale(0.4).alpha(255).ease(Tween::SineOut),
                     K(26).at(polarX(120, b), polarY(120, b)).scale(1.0).rot(90).alpha(220),
                     K(42).at(polarX(130, b), polarY(130, b)).scale(0.2).rot(135).alpha(0)});
    }
}

}  // namespace

// The builders are local to this file, so this list is how the rest of the program reaches them.
std::vector<ArmatureRecipe> lightRecipes() {
    return {
        {"light_bubble", lightBubble}, {"light_effect", lightEffect}, {"lightbombeffect", lightBombEffect}};
}

}  // namespace animgen

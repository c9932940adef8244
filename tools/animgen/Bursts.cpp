// Bursts of the board: a bubble popping ("bubble_clear"), a glass bubble shattering
// ("bubble_break"), the colourful bubble's burst in the shot's colour ("colorful") and the
// bomb's explosion ("fire_bomb"). Each plays once and ends fully faded.
#include <cmath>
#include <string>

#include "tools/animgen/Pieces.h"
#include "tools/animgen/Recipes.h"

namespace animgen {
namespace {

/// A glass shard: a sliver of the bubble's skin, pale and see-through.
void addShard(Rig& rig, const std::string& name, int variant) {
    rig.picture(name, 26, 22, [variant](cairo_t* cr) {
        // Odd variants lean their tip right to x 19, even ones left to x 9, and the right corner
        // rises by 3 for each step of variant % 3: y 17, 14, 11. Variants 0 to 2 therefore give
        // three different slivers.
        const double lean = variant % 2 ? 6 : -4;
        cairo_move_to(cr, 3, 19);
        cairo_line_to(cr, 13 + lean, 3);
        cairo_line_to(cr, 23, 17 - variant % 3 * 3);
        cairo_close_path(cr);
        setSource(cr, hex(0xdff6ff), 0.75);
        cairo_fill_preserve(cr);
        setSource(cr, hex(0x7fb8e6), 0.95);
        cairo_set_line_width(cr, 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_move_to(cr, 9, 15);
        cairo_line_to(cr, 13 + lean * 0.6, 8);
        setSource(cr, palette::kWhite, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
}

/// A tongue of fire pointing up, its pivot at the root.
void addFlame(Rig& rig, const std::string& name) {
    // The pivot (20, 56) lies just below the flame's foot at y 53, so turning or scaling the bone
    // leaves the root in place and swings the tip.
    rig.picture(name, 40, 62, 20, 56, [](cairo_t* cr) {
        cairo_move_to(cr, 20, 2);
        cairo_curve_to(cr, 30, 20, 38, 34, 36, 44);
        cairo_curve_to(cr, 34, 56, 6, 56, 4, 44);
        cairo_curve_to(cr, 2, 34, 10, 20, 20, 2);
        cairo_close_path(cr);
        cairo_pattern_t* fire = cairo_pattern_create_linear(0, 2, 0, 58);
        cairo_pattern_add_color_stop_rgb(fire, 0, 0.94, 0.27, 0.23);
        cairo_pattern_add_color_stop_rgb(fire, 0.45, 1.0, 0.54, 0.12);
        cairo_pattern_add_color_stop_rgb(fire, 1, 1.0, 0.86, 0.3);
        cairo_set_source(cr, fire);
        cairo_fill_preserve(cr);
        // The context holds its own reference to the pattern, so ours can go while the source is
        // still set.
        cairo_pattern_destroy(fire);
        setSource(cr, hex(0xb3261e), 0.9);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        ellipsePath(cr, 20, 42, 8, 11);
        setSource(cr, hex(0xfff2a8), 0.9);
        cairo_fill(cr);
    });
}

/// The ball of the explosion: white-hot in the middle, orange and red towards a lumpy edge.
void addFireball(Rig& rig, const std::string& name, int r) {
    rig.picture(name, 2 * r + 8, 2 * r + 8, [r](cairo_t* cr) {
        // Leaves 4 pixels around the ball: with r = 60 the canvas is 128 and the centre 64.
        const double c = r + 4;
        cairo_new_sub_path(cr);
        for (int i = 0; i <= 48; ++i) {
            const double a = i * 2 * kPi / 48;
            // The wobble keeps the radius between 0.8 r and r, so the lumps never leave the
            // canvas. Whole multiples of the angle, 7 and 3, make the last point meet the first
            // without a step.
            const double bump = r * (0.9 + 0.1 * std::cos(a * 7) * std::sin(a * 3 + 1));
            cairo_line_to(cr, c + bump * std::cos(a), c + bump * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_pattern_t* heat = cairo_pattern_create_radial(c, c - r * 0.1, 0, c, c, r);
        cairo_pattern_add_color_stop_rgb(heat, 0, 1, 0.98, 0.85);
        cairo_pattern_add_color_stop_rgb(heat, 0.35, 1, 0.86, 0.3);
        cairo_pattern_add_color_stop_rgb(heat, 0.75, 1, 0.54, 0.12);
        cairo_pattern_add_color_stop_rgb(heat, 1, 0.9, 0.27, 0.2);
        cairo_set_source(cr, heat);
        cairo_fill(cr);
        cairo_pattern_destroy(heat);
    });
}

/// A puff of smoke: a soft lilac-grey cloud of three lobes.
void addPuff(Rig& rig, const std::string& name) {
    rig.picture(name, 60, 48, [](cairo_t* cr) {
        const Rgb smoke = hex(0x8d86a8);
        radialGlow(cr, 20, 28, 18, smoke, 0.9);
        radialGlow(cr, 38, 26, 20, smoke, 0.9);
        radialGlow(cr, 30, 18, 16, lighter(smoke, 0.3), 0.9);
    });
}

void bubbleClear(Rig& rig) {
    addGlow(rig, "flash", 48, hex(0xfff6c8));
    addRing(rig, "ring", 34, 6, palette::kWhite);
    addTwinkle(rig, "drop", 12, hex(0xfff4dc));
    addBubble(rig, "dot", 5, hex(0xdff6ff));
    // Pieces rest at opacity 0, so nothing shows until the movement's own entries set an alpha.
    rig.bone("flash", "", "flash", {.opacity = 0});
    rig.bone("ring", "", "ring", {.z = 1, .opacity = 0});
    for (int i = 0; i < 6; ++i) {
        rig.bone("drop" + std::to_string(i), "", "drop", {.z = 2, .opacity = 0});
        rig.bone("dot" + std::to_string(i), "", "dot", {.z = 2, .opacity = 0});
    }
    Movement& pop = rig.movement("pop", 36, false);
    pop.track("flash", {K(0).scale(0.3).alpha(255).ease(Tween::SineOut), K(8).scale(1.1).alpha(200),
                        K(20).scale(1.4).alpha(0)});
    pop.track("ring", {K(0).scale(0.6).alpha(255).ease(Tween::SineOut), K(22).scale(1.7).alpha(0)});
    for (int i = 0; i < 6; ++i) {
        // Drops fly at 30, 90, 150 and so on, the dots halfway between at 60, 120, 180, so the two
        // rings interleave.
        const float a = 30.0f + 60.0f * static_cast<float>(i);
        const float b = a + 30.0f;
        pop.track("drop" + std::to_string(i),
                  {K(0).scale(0.4).alpha(255).ease(Tween::SineOut),
                   K(18).at(polarX(58, a), polarY(58, a)).scale(1.0).rot(90).alpha(255),
                   K(32).at(polarX(68, a), polarY(68, a)).scale(0.2).rot(140).alpha(0)});
        // Dots travel less far than the drops and sag by 4 and then 14, as if falling.
        pop.track("dot" + std::to_string(i),
                  {K(0).scale(0.6).alpha(255).ease(Tween::SineOut),
                   K(16).at(polarX(44, b), polarY(44, b) - 4).scale(1.0).alpha(230),
                   K(28).at(polarX(50, b), polarY(50, b) - 14).scale(0.5).alpha(0)});
    }
}

void bubbleBreak(Rig& rig) {
    addGlow(rig, "flash", 44, hex(0xc8f0ff));
    addRing(rig, "skin", 35, 4, hex(0xbfe9ff));
    for (int v = 0; v < 3; ++v)
        addShard(rig, "shard" + std::to_string(v), v);
    addTwinkle(rig, "spark", 10, hex(0xe6f8ff));
    rig.bone("flash", "", "flash", {.opacity = 0});
    // Visible from the start, unlike the flash, shards and sparks, so the bubble's outline is
    // there at frame 0 before it swells to 1.3 and fades by frame 10.
    rig.bone("skin", "", "skin", {.z = 1});
    Movement& shatter = rig.movement("shatter", 48, false);
    shatter.track("flash", {K(0).scale(0.5).alpha(230).ease(Tween::SineOut), K(12).scale(1.3).alpha(0)});
    shatter.track("skin", {K(0).scale(1.0).alpha(255).ease(Tween::SineOut), K(4).scale(1.15).alpha(140),
                           K(10).scale(1.3).alpha(0)});
    for (int i = 0; i < 7; ++i) {
        const std::string name = "shard" + std::to_string(i);
        // Seven even steps of about 51.4 degrees: 12, 63.4, 114.9 and on to 320.6.
        const float a = 12.0f + 360.0f / 7.0f * static_cast<float>(i);
        // Direction alternates and the amount cycles through 160, 180 and 200: shard 0 turns -160,
        // shard 1 +180, shard 2 -200.
        const float spin = (i % 2 ? 1.0f : -1.0f) * (160.0f + 20.0f * static_cast<float>(i % 3));
        // Seven bones share three pictures, so bone shard3 shows picture shard0 again. Turning by
        // 90 - a points a sliver drawn upright along its own flight: no turn at 90 degrees, 78 at
        // 12.
        rig.bone(name, "", "shard" + std::to_string(i % 3), {.z = 2, .rotation = 90 - a, .opacity = 0});
        // The first 18 frames throw the shards out fast; after that the radius grows little, 72 to
        // 86, while the drop deepens from 0 to 52, so they seem to fall. They are gone at 46,
        // before the 48 frames are up.
        shatter.track(
            name,
            {K(0).at(polarX(22, a), polarY(22, a)).rot(90 - a).alpha(255).ease(Tween::SineOut),
             K(18).at(polarX(72, a), polarY(72, a)).rot(90 - a + spin * 0.5f).alpha(255).ease(Tween::SineIn),
             K(28).at(polarX(80, a), polarY(80, a) - 14).rot(90 - a + spin * 0.75f).alpha(230),
             K(46).at(polarX(86, a), polarY(86, a) - 52).rot(90 - a + spin).scale(0.7).alpha(0)});
    }
    for (int i = 0; i < 4; ++i) {
        const std::string name = "spark" + std::to_string(i);
        const float a = 45.0f + 90.0f * static_cast<float>(i);
        rig.bone(name, "", "spark", {.z = 3, .opacity = 0});
        shatter.track(name, {K(0).scale(0.2).alpha(0), K(3).scale(0.6).alpha(255).ease(Tween::SineOut),
                             K(20).at(polarX(50, a), polarY(50, a)).scale(1.0).rot(45).alpha(200),
                             K(32).at(polarX(56, a), polarY(56, a)).scale(0.2).rot(90).alpha(0)});
    }
}

void colorful(Rig& rig) {
    // These names and kBubbleColours are both indexed by c, so their orders must agree; a name
    // moved alone would label the wrong colour.
    static const char* const kSlots[6] = {"vermilion", "yellow", "green", "sky", "magenta", "blue"};
    for (int c = 0; c < 6; ++c) {
        const Rgb colour = palette::kBubbleColours[static_cast<std::size_t>(c)];
        const std::string slot = std::to_string(c);
        addGlow(rig, "glow" + slot, 40, lighter(colour, 0.3));
        addRing(rig, "ring" + slot, 30, 7, colour);
        addBubble(rig, "ball" + slot, 9, colour);
    }
    addTwinkle(rig, "star", 22, palette::kWhite);
    // One set of bones serves the six colours. Slot 0's pictures are just what they start with,
    // since the first entry of each movement shows its own slot's picture; the white star is
    // shared unchanged.
    rig.bone("glow", "", "glow0", {.opacity = 0});
    rig.bone("ring", "", "ring0", {.z = 1, .opacity = 0});
    for (int i = 0; i < 8; ++i)
        rig.bone("ball" + std::to_string(i), "", "ball0", {.z = 2, .opacity = 0});
    rig.bone("star", "", "star", {.z = 3, .opacity = 0});
    // One movement per colour slot, in slot order: the game plays the shot colour's index.
    for (int c = 0; c < 6; ++c) {
        const std::string slot = std::to_string(c);
        Movement& burst = rig.movement(kSlots[c], 48, false);
        burst.track("glow", {K(0).scale(0.3).alpha(255).show("glow" + slot).ease(Tween::SineOut),
                             K(10).scale(1.2).alpha(220), K(30).scale(1.6).alpha(0)});
        burst.track("ring", {K(0).scale(0.4).alpha(255).show("ring" + slot).ease(Tween::SineOut),
                             K(24).scale(1.8).alpha(0)});
        for (int i = 0; i < 8; ++i) {
            const float a = 22.5f + 45.0f * static_cast<float>(i);
            burst.track("ball" + std::to_string(i),
                        {K(0).at(polarX(10, a), polarY(10, a))
                             .scale(0.3)
                             .alpha(255)
                             .show("ball" + slot)
                             .ease(Tween::SineOut),
                         K(18).at(polarX(50, a), polarY(50, a)).scale(1.0).alpha(255),
                         K(30).at(polarX(56, a), polarY(56, a)).scale(1.5).alpha(0)});
        }
        burst.track("star", {K(0).scale(0.2).alpha(255).ease(Tween::SineOut), K(10).scale(1.2).rot(45),
                             K(30).scale(0.1).rot(90).alpha(0)});
    }
}

void fireBomb(Rig& rig) {
    addGlow(rig, "core", 70, hex(0xfff0a0));
    addFireball(rig, "fireball", 60);
    addFlame(rig, "flame");
    addPuff(rig, "puff");
    addRing(rig, "shock", 60, 8, palette::kOrange);
    addTwinkle(rig, "ember", 10, palette::kGold);
    // Depth runs from the shock ring at the back through smoke, flames, fireball and core to the
    // embers at 5, so the smoke rises behind the fire and the embers cross in front.
    rig.bone("shock", "", "shock", {.opacity = 0});
    for (int i = 0; i < 6; ++i)
        rig.bone("puff" + std::to_string(i), "", "puff", {.z = 1, .opacity = 0});
    for (int i = 0; i < 8; ++i)
        rig.bone("flame" + std::to_string(i), "", "flame", {.z = 2, .opacity = 0});
    rig.bone("fireball", "", "fireball", {.z = 3, .opacity = 0});
    rig.bone("core", "", "core", {.z = 4, .opacity = 0});
    for (int i = 0; i < 6; ++i)
        rig.bone("ember" + std::to_string(i), "", "ember", {.z = 5, .opacity = 0});

    Movement& blast = rig.movement("explode", 54, false);
    blast.track("core", {K(0).scale(0.2).alpha(255).ease(Tween::SineOut), K(8).scale(1.2).alpha(255),
                         K(24).scale(1.5).alpha(0)});
    blast.track("fireball", {K(0).scale(0.3).alpha(255).ease(Tween::SineOut), K(10).scale(1.15).rot(10),
                             K(20).scale(1.2).rot(16).alpha(230), K(32).scale(1.3).rot(22).alpha(0)});
    blast.track("shock", {K(0).scale(0.3).alpha(255).ease(Tween::SineOut), K(18).scale(2.0).alpha(0)});
    // The offset (i * 13) % 21 - 10 lies between -10 and 10: flames 0, 1 and 2 point at 80, 138
    // and 175 rather than 90, 135 and 180. Computing it instead of drawing random numbers gives
    // the same keys on each run, so an unchanged recipe can leave its files alone.
    for (int i = 0; i < 8; ++i) {
        // Uneven angles, sizes and reaches, so the flames burst rather than bloom like petals.
        const float a = 90.0f + 45.0f * static_cast<float>(i) + static_cast<float>((i * 13) % 21 - 10);
        const float turn = 90 - a;
        // Reach alternates from flame to flame and size repeats every third, so the pair repeats
        // only after six: 78 with 0.8, 58 with 1.0, 78 with 1.2, 58 with 0.8.
        const float reach = i % 2 ? 58.0f : 78.0f;
        const float size = 0.8f + 0.2f * static_cast<float>(i % 3);
        // The flame overshoots its turn by 8, then swings 6 the other way before settling, which
        // makes it flicker, and it lifts by 6 and then 14 as it shrinks.
        blast.track(
            "flame" + std::to_string(i),
            {K(0).at(polarX(14, a), polarY(14, a)).rot(turn).scale(0.3).alpha(255).ease(Tween::SineOut),
             K(10)
                 .at(polarX(reach, a), polarY(reach, a))
                 .rot(turn + 8)
                 .scale(size * 1.1f, size * 1.3f)
                 .alpha(255)
                 .ease(Tween::SineInOut),
             K(18)
                 .at(polarX(reach + 8, a), polarY(reach + 8, a) + 6)
                 .rot(turn - 6)
                 .scale(size, size * 1.1f)
                 .alpha(230),
             K(30).at(polarX(reach + 18, a), polarY(reach + 18, a) + 14).rot(turn).scale(0.4, 0.3).alpha(0)});
    }
    // Smoke stays hidden until frame 10, then drifts out to 92 and up 40. Its last entry at 54
    // matches the length of the blast; the other pieces are gone by 40, so a shorter movement
    // would cut the smoke off.
    for (int i = 0; i < 6; ++i) {
        const float a = 30.0f + 60.0f * static_cast<float>(i);
        blast.track(
            "puff" + std::to_string(i),
            {K(0).alpha(0), K(10).at(polarX(34, a), polarY(34, a)).scale(0.5).alpha(0).ease(Tween::SineOut),
             K(16).at(polarX(62, a), polarY(62, a) + 8).scale(1.0).alpha(200),
             K(54).at(polarX(92, a), polarY(92, a) + 40).scale(1.4).alpha(0)});
    }
    for (int i = 0; i < 6; ++i) {
        // Sits 20 degrees short of the puffs, so embers do not fly along the smoke.
        const float a = 10.0f + 60.0f * static_cast<float>(i);
        blast.track("ember" + std::to_string(i),
                    {K(0).alpha(0), K(4).scale(0.8).alpha(255).ease(Tween::SineOut),
                     K(26).at(polarX(118, a), polarY(118, a)).scale(0.6).rot(120).alpha(220),
                     K(40).at(polarX(128, a), polarY(128, a) - 24).scale(0.2).rot(180).alpha(0)});
    }
}

}  // namespace

// Each name becomes the folder and the file names in buildArmature, so renaming one writes new
// files and leaves the old ones where they are.
std::vector<ArmatureRecipe> burstRecipes() {
    return {{"bubble_break", bubbleBreak},
            {"bubble_clear", bubbleClear},
            {"colorful", colorful},
            {"fire_bomb", fireBomb}};
}

}  // namespace animgen

// What the shooter shows besides the cats: the two skill bubbles, which wait in the launcher
// and fly like a bubble, and the swap button between the two waiting bubbles
// ("exchange_bubble"). All three loop. The game names the pink cat's skill bubble
// "cat_purple_skill" and the purple cat's "cat_pink_skill"; each looks like its own cat.
#include <cmath>
#include <string>

#include "tools/animgen/Pieces.h"
#include "tools/animgen/Recipes.h"
#include "tools/assetgen/art/BubbleArt.h"

namespace animgen {
namespace {

constexpr double kBubbleRadius = assetgen::art::kCellRadius;

/// A paw print: a big pad and four toes.
void pawPath(cairo_t* cr, double cx, double cy, double size) {
    ellipsePath(cr, cx, cy + size * 0.18, size * 0.3, size * 0.25);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi * (1.2 + 0.2 * i);
        ellipsePath(cr, cx + size * 0.42 * std::cos(a), cy + size * 0.36 * std::sin(a) - size * 0.02,
                    size * 0.11, size * 0.14);
    }
}

/// A skill bubble: a glossy ball of the cat's colour carrying a white emblem.
void addSkillBall(Rig& rig, Rgb colour, bool paw) {
    rig.picture("ball", 79, 79, [colour, paw](cairo_t* cr) {
        glossyBall(cr, 39.5, 39.5, kBubbleRadius, colour);
        radialGlow(cr, 39.5, 42, 28, lighter(colour, 0.7), 0.8);
        if (paw) {
            pawPath(cr, 39.5, 42, 40);
        } else {
            starPath(cr, 39.5, 42, 19, 8);
        }
        setSource(cr, palette::kWhite, 0.95);
        cairo_fill_preserve(cr);
        setSource(cr, darker(colour, 0.4), 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    rig.picture("shine", 79, 79, [](cairo_t* cr) { ballShine(cr, 39.5, 39.5, kBubbleRadius); });
}

/// Bones and the one looping movement shared by both skill bubbles; `charm` circles it.
void skillBubble(Rig& rig, Rgb colour, bool paw) {
    addGlow(rig, "aura", 56, lighter(colour, 0.4));
    addRing(rig, "ring", 40, 4, lighter(colour, 0.3));
    addSkillBall(rig, colour, paw);
    rig.bone("aura", "", "aura");
    rig.bone("ring", "", "ring", {.z = 1});
    rig.bone("ball", "", "ball", {.z = 2});
    rig.bone("shine", "ball", "shine", {.z = 1});
    rig.bone("orbit", "", "", {.z = 3});
    for (int i = 0; i < 3; ++i) {
        const float a = 90.0f + 120.0f * static_cast<float>(i);
        rig.bone("charm" + std::to_string(i), "orbit", "charm", {.x = polarX(40, a), .y = polarY(40, a)});
    }
    Movement& charged = rig.movement("charged", 60, true);
    charged.track("aura", {K(0).scale(0.85).alpha(160).ease(Tween::SineInOut),
                           K(30).scale(1.1).alpha(255).ease(Tween::SineInOut), K(60).scale(0.85).alpha(160)});
    charged.track("ring", {K(0).scale(0.9).alpha(255).ease(Tween::SineOut), K(40).scale(1.25).alpha(0),
                           K(60).scale(0.9).alpha(0)});
    charged.track(
        "ball", {K(0).scale(1.0, 1.0).ease(Tween::SineInOut), K(15).scale(1.04, 0.96).ease(Tween::SineInOut),
                 K(30).scale(1.0, 1.0).ease(Tween::SineInOut), K(45).scale(0.96, 1.04).ease(Tween::SineInOut),
                 K(60).scale(1.0, 1.0)});
    charged.track("orbit", {K(0).rot(0), K(60).rot(120)});
    for (int i = 0; i < 3; ++i) {
        // The charms turn against the orbit so they stay upright.
        charged.track("charm" + std::to_string(i), {K(0).rot(0), K(60).rot(-120)});
    }
}

void pinkCatSkillBall(Rig& rig) {
    rig.picture("charm", 20, 20, [](cairo_t* cr) {
        heartPath(cr, 10, 10, 15);
        fillInked(cr, palette::kPink, 2);
    });
    skillBubble(rig, hex(0xff6fae), true);
}

void purpleCatSkillBall(Rig& rig) {
    addTwinkle(rig, "charm", 11, palette::kWhite);
    skillBubble(rig, palette::kPurple, false);
}

/// Two bent arrows chasing each other round a cream badge.
void exchangeBubble(Rig& rig) {
    rig.picture("badge", 60, 60, [](cairo_t* cr) {
        cairo_arc(cr, 30, 30, 26, 0, 2 * kPi);
        fillShaded(cr, palette::kCream, 4, 56, 3);
    });
    rig.picture("arrows", 44, 44, [](cairo_t* cr) {
        for (int half = 0; half < 2; ++half) {
            cairo_save(cr);
            cairo_translate(cr, 22, 22);
            cairo_rotate(cr, half * kPi);
            const double r = 13;
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, r, kPi * 1.08, kPi * 1.78);
            cairo_set_line_width(cr, 6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setSource(cr, palette::kInk);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 3);
            setSource(cr, palette::kGreen);
            cairo_stroke(cr);
            const double a = kPi * 1.86;
            const double tx = r * std::cos(a), ty = r * std::sin(a);
            cairo_move_to(cr, tx + 5, ty + 2);
            cairo_line_to(cr, tx - 4, ty - 7);
            cairo_line_to(cr, tx - 5, ty + 6);
            cairo_close_path(cr);
            fillInked(cr, palette::kGreen, 2);
            cairo_restore(cr);
        }
    });
    addGlow(rig, "glow", 38, palette::kGreen, 0.5);
    rig.bone("glow", "", "glow", {.opacity = 0});
    rig.bone("badge", "", "badge", {.z = 1});
    rig.bone("arrows", "badge", "arrows");
    // Two seconds: it breathes, then winds back and flips half a turn to say "swap me".
    Movement& idle = rig.movement("idle", 120, true);
    idle.track("badge", {K(0).scale(1.0).ease(Tween::SineInOut), K(40).scale(1.04).ease(Tween::SineInOut),
                         K(76).scale(1.0).ease(Tween::SineIn), K(82).scale(1.08, 0.92).ease(Tween::SineOut),
                         K(92).scale(0.95, 1.06).ease(Tween::SineInOut), K(104).scale(1.0)});
    idle.track("arrows",
               {K(0).rot(0), K(76).rot(0).ease(Tween::SineIn), K(82).rot(-20).ease(Tween::SineInOut),
                K(100).rot(190).ease(Tween::SineInOut), K(108).rot(180)});
    idle.track("glow", {K(0).alpha(0), K(80).alpha(0).scale(0.8).ease(Tween::SineOut),
                        K(92).alpha(255).scale(1.1).ease(Tween::SineIn), K(110).alpha(0).scale(1.2)});
}

}  // namespace

std::vector<ArmatureRecipe> shooterRecipes() {
    return {{"cat_pink_skill", purpleCatSkillBall},
            {"cat_purple_skill", pinkCatSkillBall},
            {"exchange_bubble", exchangeBubble}};
}

}  // namespace animgen

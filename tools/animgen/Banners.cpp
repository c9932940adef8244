// The level-end banner ("success_failure"): movement 0 for a won level, the pink cat cheering
// on a gold ribbon among bouncing stars; movement 1 for a lost one, the cat crying on a grey
// ribbon. Both loop for as long as the popup shows.
#include <string>

#include "tools/animgen/CatArt.h"
#include "tools/animgen/Pieces.h"
#include "tools/animgen/Recipes.h"

namespace animgen {
namespace {

// Goes to addCatBones and also into the lost movement's body entries, which set y outright to -34,
// so the two must share this value.
constexpr float kHips = -30;

/// A ribbon banner with folded tails, in `colour`.
void addRibbon(Rig& rig, const std::string& name, Rgb colour) {
    rig.picture(name, 300, 70, [colour](cairo_t* cr) {
        for (int side = -1; side <= 1; side += 2) {
            // For side 1 the tail runs from 268 out to tips at 298 with a notch cut back to 288;
            // side -1 mirrors it about 150. Both stay 2 pixels inside the 300-pixel canvas.
            const double x = 150 + side * 118;
            cairo_move_to(cr, x, 22);
            cairo_line_to(cr, x + side * 30, 22);
            cairo_line_to(cr, x + side * 20, 42);
            cairo_line_to(cr, x + side * 30, 62);
            cairo_line_to(cr, x, 62);
            cairo_close_path(cr);
            fillShaded(cr, darker(colour, 0.2), 22, 62);
        }
        cairo_move_to(cr, 38, 10);
        // Top and bottom edges bend by the same amount, so the band is 40 pixels high all along;
        // it dips at the middle to about 20.5 on top and 60.5 below, y pointing down.
        cairo_curve_to(cr, 100, 24, 200, 24, 262, 10);
        cairo_line_to(cr, 262, 50);
        cairo_curve_to(cr, 200, 64, 100, 64, 38, 50);
        cairo_close_path(cr);
        fillShaded(cr, colour, 12, 60);
        cairo_move_to(cr, 50, 22);
        cairo_curve_to(cr, 110, 34, 190, 34, 250, 22);
        setSource(cr, palette::kWhite, 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
}

// `success` is created before `failure`, which gives them movement indexes 0 and 1; swapping the
// two calls would swap what a won and a lost level show.
void successFailure(Rig& rig) {
    const CatLook look = pinkCat();
    addCatPictures(rig, look);
    addRibbon(rig, "ribbon_gold", palette::kGold);
    addRibbon(rig, "ribbon_grey", hex(0x8d9ab8));
    addStar(rig, "star", 22, palette::kGold);
    addGlow(rig, "glow", 120, hex(0xfff3b0), 0.8);
    rig.picture("cloud", 110, 56, [](cairo_t* cr) {
        ellipsePath(cr, 34, 34, 26, 18);
        ellipsePath(cr, 58, 26, 26, 22);
        ellipsePath(cr, 80, 34, 24, 18);
        fillShaded(cr, hex(0xaab4cc), 4, 54);
    });
    rig.bone("glow", "", "glow", {.y = 20});
    // The won movement has no track for the cloud or the tears, so their opacity of 0 at rest is
    // what hides them there.
    rig.bone("cloud", "", "cloud", {.x = 70, .y = 150, .opacity = 0});
    addCatBones(rig, look, false, kHips);
    rig.bone("ribbon", "", "ribbon_gold", {.y = -70, .z = 5});
    for (int i = 0; i < 3; ++i)
        rig.bone("star" + std::to_string(i), "", "star",
                 {.x = -90.0f + 90.0f * static_cast<float>(i), .y = 120, .z = 6});
    rig.bone("tearL", "head", "tear", {.x = -18, .y = 30, .z = 2, .opacity = 0});
    rig.bone("tearR", "head", "tear", {.x = 18, .y = 30, .z = 2, .opacity = 0});

    // Won: the cat hops with its arms up, the stars take turns to bounce, the glow breathes.
    Movement& won = rig.movement("success", 60, true);
    // Two hops in 60 frames. Easing out on the way up and in on the way down slows the cat near
    // the top, and the last entry repeats the first so the loop has no jump.
    won.track("cat", {K(0).y(0).ease(Tween::SineOut), K(15).y(22).ease(Tween::SineIn),
                      K(30).y(0).ease(Tween::SineOut), K(45).y(22).ease(Tween::SineIn), K(60).y(0)});
    // Squashed wide at 0, 30 and 60, when the cat is down, and stretched tall at 15 and 45, the
    // tops of its hops.
    won.track("body",
              {K(0).scale(1.08, 0.92).ease(Tween::SineOut), K(15).scale(0.96, 1.06).ease(Tween::SineIn),
               K(30).scale(1.08, 0.92).ease(Tween::SineOut), K(45).scale(0.96, 1.06).ease(Tween::SineIn),
               K(60).scale(1.08, 0.92)});
    won.track("armL",
              {K(0).rot(140).ease(Tween::SineInOut), K(15).rot(165).ease(Tween::SineInOut),
               K(30).rot(140).ease(Tween::SineInOut), K(45).rot(165).ease(Tween::SineInOut), K(60).rot(140)});
    won.track("armR", {K(0).rot(-140).ease(Tween::SineInOut), K(15).rot(-165).ease(Tween::SineInOut),
                       K(30).rot(-140).ease(Tween::SineInOut), K(45).rot(-165).ease(Tween::SineInOut),
                       K(60).rot(-140)});
    won.track("head", {K(0).show("head")});
    won.track("eyes", {K(0).show("eyes_happy")});
    won.track("mouth", {K(0).alpha(255)});
    won.track("tail",
              {K(0).rot(30).ease(Tween::SineInOut), K(30).rot(0).ease(Tween::SineInOut), K(60).rot(30)});
    won.track("glow", {K(0).scale(0.95).alpha(200).ease(Tween::SineInOut),
                       K(30).scale(1.08).alpha(255).ease(Tween::SineInOut), K(60).scale(0.95).alpha(200)});
    for (int i = 0; i < 3; ++i) {
        // Hops start at 0, 20 and 40 and last 16 frames, so one is over before the next begins and
        // the third lands at 56, inside the 60.
        const int at = i * 20;
        const float x = -90.0f + 90.0f * static_cast<float>(i);
        const float y = i == 1 ? 170.0f : 120.0f;
        won.track("star" + std::to_string(i),
                  {K(0).at(x, y).scale(1).rot(0), K(at).at(x, y).scale(1).ease(Tween::SineOut),
                   K(at + 8).at(x, y + 16).scale(1.25, 1.15).rot(-10).ease(Tween::SineIn),
                   K(at + 16).at(x, y).scale(1).rot(0), K(60).at(x, y)});
    }

    // Lost: head down, tears run and drop, a little cloud hangs over the ribbon gone grey.
    Movement& lost = rig.movement("failure", 120, true);
    lost.track("ribbon", {K(0).show("ribbon_grey").rot(0).ease(Tween::SineInOut),
                          K(60).rot(-2).ease(Tween::SineInOut), K(120).rot(0)});
    lost.track("body", {K(0).y(kHips - 4).scale(1.02, 0.96).ease(Tween::SineInOut),
                        K(60).y(kHips - 4).scale(1.05, 0.93).ease(Tween::SineInOut),
                        K(120).y(kHips - 4).scale(1.02, 0.96)});
    // The head nods twice, every 60 frames, to one slow breath of the body over 120.
    lost.track("head", {K(0).show("head_sad").y(66).rot(-8).ease(Tween::SineInOut),
                        K(30).rot(-4).ease(Tween::SineInOut), K(60).rot(-8).ease(Tween::SineInOut),
                        K(90).rot(-4).ease(Tween::SineInOut), K(120).rot(-8)});
    lost.track("armL", {K(0).rot(-8)});
    lost.track("armR", {K(0).rot(8)});
    lost.track("eyes", {K(0).show("eyes_sad")});
    lost.track("tail", {K(0).rot(60)});
    // Glow and stars are visible by default, so the lost movement has to hide them itself.
    lost.track("glow", {K(0).alpha(0)});
    lost.track("cloud", {K(0).alpha(230).x(60).ease(Tween::SineInOut), K(60).x(76).ease(Tween::SineInOut),
                         K(120).x(60)});
    for (int i = 0; i < 3; ++i)
        lost.track("star" + std::to_string(i), {K(0).alpha(0)});
    const char* const tears[2] = {"tearL", "tearR"};
    for (int t = 0; t < 2; ++t) {
        // The right tear follows 30 frames after the left. It grows to full at 42, has slid from
        // 30 down to -10 and out to 23.4 by 80, where it is gone, and returns to its start unseen
        // by 120.
        const int at = t * 30;
        const float x = t ? 18.0f : -18.0f;
        lost.track(tears[t],
                   {K(0).at(x, 30).alpha(0), K(at).at(x, 30).scale(0.4).alpha(0).ease(Tween::SineOut),
                    K(at + 12).at(x, 26).scale(1).alpha(255).ease(Tween::SineIn),
                    K(at + 50).at(x * 1.3f, -10).scale(0.9, 1.1).alpha(0), K(120).at(x, 30).alpha(0)});
    }
}

}  // namespace

std::vector<ArmatureRecipe> bannerRecipes() {
    return {{"success_failure", successFailure}};
}

}  // namespace animgen

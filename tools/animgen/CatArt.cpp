#include "tools/animgen/CatArt.h"

#include <cmath>

namespace animgen {
namespace {

using assetgen::art::CatEyes;

// The sheets' cat parts at the sizes of the rig: a head 96 pixels across the face, a body 80
// tall. Each picture places the part so its pivot falls where the bone turns it.
constexpr double kHeadSize = 96;
constexpr double kBodySize = 80;
// The head picture: the face centred at (62, 70), the neck (the chin) 42 below it.
constexpr int kHeadW = 124, kHeadH = 120;
constexpr double kHeadX = 62, kHeadY = 70, kChin = 0.44 * kHeadSize;
// The eyes sit 0.04 of the head above its centre, so 46 above the neck.
constexpr double kEyesAboveCentre = 0.04 * kHeadSize;
// The bow's knot: 0.3 of the head right of its centre and 0.36 above; the hat's brim 0.3 above.
constexpr double kBowX = 0.3 * kHeadSize, kBowAboveCentre = 0.36 * kHeadSize;
constexpr double kHatAboveCentre = 0.3 * kHeadSize;

}  // namespace

CatLook pinkCat() {
    return {cat_table::kPinkCat, CatLook::Extra::Bow};
}
CatLook ceruleanCat() {
    return {cat_table::kCeruleanCat, CatLook::Extra::Goggles};
}
CatLook purpleCat() {
    return {cat_table::kPurpleCat, CatLook::Extra::Hat};
}

void addCatBones(Rig& rig, const CatLook& look, bool above, float hipsY) {
    rig.bone("cat", "", "", {.scaleX = above ? 0.85f : 1.0f, .scaleY = above ? 0.85f : 1.0f});
    rig.bone("body", "cat", "body", {.y = hipsY});
    rig.bone("tail", "body", "tail", {.x = 22, .y = 12, .z = -2, .rotation = 20});
    rig.bone("footL", "cat", "foot", {.x = -20, .y = hipsY - 2, .z = 1});
    rig.bone("footR", "cat", "foot", {.x = 20, .y = hipsY - 2, .z = 1});
    rig.bone("head", "body", "head", {.y = 72, .z = 3});
    rig.bone("eyes", "head", "eyes", {.y = kEyesY, .z = 1});
    rig.bone("mouth", "head", "mouth_open", {.y = kMouthY, .z = 1, .opacity = 0});
    if (look.extra == CatLook::Extra::Bow)
        rig.bone("bow", "head", "bow", {.x = kBowBoneX, .y = kBowBoneY, .z = 2});
    if (look.extra == CatLook::Extra::Hat)
        rig.bone("hat", "head", "hat", {.y = kHatBoneY, .z = 2});
    if (above) {
        rig.bone("armL", "head", "arm_long", {.x = -42, .y = 52, .z = -1, .rotation = 170});
        rig.bone("armR", "head", "arm_long", {.x = 42, .y = 52, .z = -1, .rotation = 190});
    } else {
        rig.bone("armL", "body", "arm", {.x = -30, .y = 58, .z = 4, .rotation = 18});
        rig.bone("armR", "body", "arm", {.x = 30, .y = 58, .z = 4, .rotation = -18});
    }
}

void addCatPictures(Rig& rig, const CatLook& look) {
    namespace art = assetgen::art;
    const int cat = look.cat;
    rig.picture("head", kHeadW, kHeadH, kHeadX, kHeadY + kChin, [cat](cairo_t* cr) {
        art::catFace(cr, cat, kHeadX, kHeadY, kHeadSize);
        if (cat == cat_table::kCeruleanCat)
            art::catAccessory(cr, cat, kHeadX, kHeadY, kHeadSize);  // the goggles stay on the head
    });
    rig.picture("head_sad", kHeadW, kHeadH, kHeadX, kHeadY + kChin, [cat](cairo_t* cr) {
        art::catFace(cr, cat, kHeadX, kHeadY, kHeadSize, art::CatMood::Sad);
        if (cat == cat_table::kCeruleanCat)
            art::catAccessory(cr, cat, kHeadX, kHeadY, kHeadSize);
    });
    const struct {
        const char* name;
        CatEyes eyes;
    } eyes[] = {{"eyes", CatEyes::Open}, {"eyes_happy", CatEyes::Happy}, {"eyes_sad", CatEyes::Sad}};
    for (const auto& e : eyes) {
        rig.picture(e.name, 64, 44, 32, 20, [cat, look = e.eyes](cairo_t* cr) {
            art::catEyes(cr, cat, 32, 20 + kEyesAboveCentre, kHeadSize, look);
        });
    }
    rig.picture("body", 96, 88, 48, 84, [cat](cairo_t* cr) { art::catBody(cr, cat, 48, 4, kBodySize); });
    rig.picture("arm", 30, 64, 15, 6, [cat](cairo_t* cr) { art::catArm(cr, cat, 15, 3, 20, 58); });
    rig.picture("arm_long", 30, 84, 15, 6, [cat](cairo_t* cr) { art::catArm(cr, cat, 15, 3, 20, 78); });
    rig.picture("foot", 36, 28, [cat](cairo_t* cr) { art::catPaw(cr, cat, 18, 14, 30); });
    rig.picture("tail", 84, 84, 12, 76, [cat](cairo_t* cr) { art::catTail(cr, cat, 12, 76, 70); });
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
    // The bow and the hat move on their own; each picture puts the sheets' accessory where
    // its pivot (the bow's knot, the hat's brim) is.
    if (look.extra == CatLook::Extra::Bow) {
        rig.picture("bow", 60, 50, 30, 25, [cat](cairo_t* cr) {
            art::catAccessory(cr, cat, 30 - kBowX, 25 + kBowAboveCentre, kHeadSize);
        });
    } else if (look.extra == CatLook::Extra::Hat) {
        rig.picture("hat", 104, 56, 52, 40,
                    [cat](cairo_t* cr) { art::catAccessory(cr, cat, 52, 40 + kHatAboveCentre, kHeadSize); });
    }
}

}  // namespace animgen

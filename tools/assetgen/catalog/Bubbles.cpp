// The "bubbles" sheet: every bubble and board special, the shot items, the shooter's
// launchers, the buckets and the board's effects.
#include "board/CellCode.h"
#include "tools/assetgen/art/BubbleArt.h"
#include "tools/assetgen/art/EffectArt.h"
#include "tools/assetgen/art/ShooterArt.h"
#include "tools/assetgen/catalog/RecipeKit.h"
#include "utility/CatTable.h"

namespace assetgen {

// Builds the list of recipes for one sheet, each a file name joined to a paint function. Nothing
// is painted here: a recipe opens its own canvas and runs its paint function when it is called
// later. Pictures of board codes go through the two local helpers, which take the file name from
// the code, while the rest are given their names directly. The painters handed to recipes hold
// their values by copy because they outlive this function; the helpers may hold references because
// they run only inside it.
std::vector<Recipe> bubblesSheet() {
    using namespace art;
    using C = CellCode;
    // One size serves the cell pictures sent through `bubble`, and also the shine, the aiming line
    // and the dock flash, so a change here resizes them all together.
    const int w = kBubbleWidth, h = kBubbleHeight;
    std::vector<Recipe> r;
    // The picture of a code of the cell list, drawn at `width` × `height`.
    auto picture = [&](char code, int width, int height, std::function<void(cairo_t*)> paint) {
        // The name comes from the code itself, so a code must have a frame name in the cell list
        // before it can be given a picture here.
        r.push_back(drawn(C::frameName(code), width, height, std::move(paint)));
    };
    auto bubble = [&](char code, std::function<void(cairo_t*)> paint) {
        picture(code, w, h, std::move(paint));
    };
    bubble(C::kEmptyBubble, hollowBubble);
    // The loop index picks the colour to paint, counted from 0, while the code that names the
    // picture is counted from `kFirstColour`. The sum is an int, hence the cast back to char.
    for (int i = 0; i < C::kColourCount; ++i) {
        bubble(static_cast<char>(C::kFirstColour + i), [i](cairo_t* cr) { colourBubble(cr, i); });
    }
    bubble(C::kPlainBubble, plainBubble);
    bubble(C::kEgg, eggBubble);
    bubble(C::kColourful, colourfulBubble);
    bubble(C::kBomb, [](cairo_t* cr) { bombBubble(cr, false); });
    bubble(C::kLitBomb, [](cairo_t* cr) { bombBubble(cr, true); });
    bubble(C::kLightBubble, lightBubble);
    bubble(C::kRocketLeft, rocketArrow);
    bubble(C::kPeas, peasInside);
    bubble(C::kWoodGear, woodGear);
    bubble(C::kBombItem, bombItem);
    bubble(C::kPaintPen, paintPen);
    bubble(C::kIceCake, [](cairo_t* cr) { iceCake(cr, false); });
    bubble(C::kCrackedIceCake, [](cairo_t* cr) { iceCake(cr, true); });
    bubble(C::kClock, clockInside);
    bubble(C::kFish, fishInside);
    bubble(C::kSpinCentre, spinCentre);
    // These four do not fit the common bubble size, so they skip `bubble` and give their own width
    // and height.
    picture(C::kSpider, kSpiderWidth, kSpiderHeight, spiderOnThread);
    picture(C::kMonster3, 146, 136, triangleCage);
    picture(C::kMonster4, 146, 200, rhombusCage);
    picture(C::kMonster7, 219, 200, hexagonNest);
    r.push_back(drawn("bubblelight.png", w, h, bubbleShine));
    r.push_back(drawn("bubbleframe.png", kTopFrameWidth, kTopFrameHeight, topFramePiece));
    bubble(C::kHammerItem, hammerItem);
    r.push_back(drawn("aiming_line.png", w, h, aimingLineItem));

    // Effects on the board and over the buckets.
    r.push_back(drawn("high_light.png", w, h, dockFlash));
    r.push_back(drawn("egglight.png", 160, 160, eggBurst));
    r.push_back(drawn("bluestoneclear01.png", 100, 100, iceFlash));
    r.push_back(drawn("bluestoneclear02.png", 64, 64, frostRing));
    // The colour's code goes into the name as a number padded to three digits, not as a character:
    // a code of 65 would give "light065.png".
    for (int i = 0; i < C::kColourCount; ++i) {
        r.push_back(drawn(nameOf("light%03d.png", C::kFirstColour + i), 120, 200,
                          [i](cairo_t* cr) { bucketBeam(cr, i); }));
    }

    // The shooters' launchers and skill buttons, and the buckets.
    r.push_back(drawn("slingshot.png", kSlingshotWidth, kSlingshotHeight, slingshot));
    r.push_back(drawn("slingshot_slot.png", kPouchWidth, kPouchHeight, slingshotPouch));
    r.push_back(drawn("elastic.png", 24, 24, elasticBead));
    r.push_back(drawn("elastic_band.png", kElasticBandWidth, kElasticBandHeight, elasticBand));
    r.push_back(drawn("cannon.png", kCannonWidth, kCannonHeight, cannon));
    r.push_back(drawn("cannon_base.png", kCannonWidth, kCannonBaseHeight, cannonBase));
    r.push_back(drawn("muzhuang.png", 70, 120, woodenPost));
    // Each cat gets two pictures of equal size, and the flag passed to the painter is what tells
    // the charging one apart.
    for (int cat : cat_table::kCats) {
        r.push_back(drawn(cat_table::nameOf(cat_table::kSkillButtonPicture, cat), 110, 110,
                          [cat](cairo_t* cr) { skillButton(cr, cat, false); }));
        r.push_back(drawn(cat_table::nameOf(cat_table::kChargingSkillButtonPicture, cat), 110, 110,
                          [cat](cairo_t* cr) { skillButton(cr, cat, true); }));
    }
    r.push_back(drawn("vatbehind.png", kBucketWidth, kBucketHeight, bucketBack));
    r.push_back(drawn("vatfront.png", kBucketWidth, kBucketHeight, bucketFront));
    return r;
}

}  // namespace assetgen

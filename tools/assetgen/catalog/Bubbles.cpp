// The "bubbles" sheet: every bubble and board special, the shot items, the shooter's
// launchers, the buckets and the board's effects.
#include "tools/assetgen/art/BubbleArt.h"
#include "tools/assetgen/art/EffectArt.h"
#include "tools/assetgen/art/ShooterArt.h"
#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

// Collects one recipe per picture, in a fixed order, from a file name, a size and a painter. A
// painter gets only the cairo context, so the size given here has to agree with the coordinates it
// draws in.
std::vector<Recipe> bubblesSheet() {
    using namespace art;
    const int w = kBubbleWidth, h = kBubbleHeight;
    std::vector<Recipe> r;
    // The code is a character whose number goes into the name: '2' is 50 and gives bubble050.png,
    // 'a' is 97 and gives bubble097.png. Changing a character therefore renames the picture.
    auto bubble = [&](int code, std::function<void(cairo_t*)> paint) {
        r.push_back(drawn(nameOf("bubble%03d.png", code), w, h, std::move(paint)));
    };
    bubble('2', hollowBubble);
    // The six colours take '3' to '8', so bubble051.png to bubble056.png. The index is captured by
    // value because the painter is kept in the list after the loop variable is gone.
    for (int i = 0; i < 6; ++i) {
        bubble('3' + i, [i](cairo_t* cr) { colourBubble(cr, i); });
    }
    bubble('a', plainBubble);
    bubble('b', eggBubble);
    bubble('c', colourfulBubble);
    bubble('d', [](cairo_t* cr) { bombBubble(cr, false); });
    bubble('e', [](cairo_t* cr) { bombBubble(cr, true); });
    bubble('f', lightBubble);
    bubble('g', rocketArrow);
    bubble('k', peasInside);
    bubble('l', woodGear);
    bubble('m', bombItem);
    bubble('n', paintPen);
    bubble('p', [](cairo_t* cr) { iceCake(cr, false); });
    bubble('q', [](cairo_t* cr) { iceCake(cr, true); });
    bubble('r', clockInside);
    bubble('s', fishInside);
    bubble('v', spinCentre);
    // These follow the same naming but bypass the helper, which always uses the size of a single
    // bubble.
    r.push_back(drawn(nameOf("bubble%03d.png", 'u'), kSpiderWidth, kSpiderHeight, spiderOnThread));
    r.push_back(drawn(nameOf("bubble%03d.png", 'x'), 146, 136, triangleCage));
    r.push_back(drawn(nameOf("bubble%03d.png", 'y'), 146, 200, rhombusCage));
    r.push_back(drawn(nameOf("bubble%03d.png", 'z'), 219, 200, hexagonNest));
    r.push_back(drawn("bubblelight.png", w, h, bubbleShine));
    r.push_back(drawn("bubbleframe.png", kTopFrameWidth, kTopFrameHeight, topFramePiece));
    r.push_back(drawn("hammer.png", w, h, hammerItem));
    r.push_back(drawn("aiming_line.png", w, h, aimingLineItem));

    // Effects on the board and over the buckets.
    r.push_back(drawn("high_light.png", w, h, dockFlash));
    r.push_back(drawn("egglight.png", 160, 160, eggBurst));
    r.push_back(drawn("bluestoneclear01.png", 100, 100, iceFlash));
    r.push_back(drawn("bluestoneclear02.png", 64, 64, frostRing));
    // The beams reuse the codes of the coloured bubbles: index 0 gives light051.png beside
    // bubble051.png, so both loops must keep the same order of colours.
    for (int i = 0; i < 6; ++i) {
        r.push_back(
            drawn(nameOf("light%03d.png", '3' + i), 120, 200, [i](cairo_t* cr) { bucketBeam(cr, i); }));
    }

    // The shooters' launchers and skill buttons, and the buckets.
    r.push_back(drawn("slingshot.png", kSlingshotWidth, kSlingshotHeight, slingshot));
    r.push_back(drawn("slingshot_slot.png", kPouchWidth, kPouchHeight, slingshotPouch));
    r.push_back(drawn("elastic.png", 24, 24, elasticBead));
    r.push_back(drawn("elastic_band.png", kElasticBandWidth, kElasticBandHeight, elasticBand));
    r.push_back(drawn("cannon.png", kCannonWidth, kCannonHeight, cannon));
    r.push_back(drawn("cannon_base.png", kCannonWidth, kCannonBaseHeight, cannonBase));
    r.push_back(drawn("muzhuang.png", 70, 120, woodenPost));
    // Cats count from 1, unlike the colours. Each gets two pictures, for example
    // btn_cat_skill1.png for the charged state and btn_cat_skill1g.png for the grey one; the g
    // after the number is plain text in the pattern.
    for (int cat = 1; cat <= 3; ++cat) {
        r.push_back(drawn(nameOf("btn_cat_skill%d.png", cat), 110, 110,
                          [cat](cairo_t* cr) { skillButton(cr, cat, false); }));
        r.push_back(drawn(nameOf("btn_cat_skill%dg.png", cat), 110, 110,
                          [cat](cairo_t* cr) { skillButton(cr, cat, true); }));
    }
    r.push_back(drawn("vatbehind.png", kBucketWidth, kBucketHeight, bucketBack));
    r.push_back(drawn("vatfront.png", kBucketWidth, kBucketHeight, bucketFront));
    return r;
}

}  // namespace assetgen

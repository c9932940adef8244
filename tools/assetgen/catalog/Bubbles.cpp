// The "bubbles" sheet: every bubble and board special, the shot items, the shooter's
// launchers, the buckets and the board's effects.
#include "tools/assetgen/art/BubbleArt.h"
#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> bubblesSheet() {
    using namespace art;
    const int w = kBubbleWidth, h = kBubbleHeight;
    std::vector<Recipe> r;
    auto bubble = [&](int code, std::function<void(cairo_t*)> paint) {
        r.push_back(drawn(nameOf("bubble%03d.png", code), w, h, std::move(paint)));
    };
    bubble('2', hollowBubble);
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
    r.push_back(drawn(nameOf("bubble%03d.png", 'u'), kSpiderWidth, kSpiderHeight, spiderOnThread));
    r.push_back(drawn(nameOf("bubble%03d.png", 'x'), 146, 136, triangleCage));
    r.push_back(drawn(nameOf("bubble%03d.png", 'y'), 146, 200, rhombusCage));
    r.push_back(drawn(nameOf("bubble%03d.png", 'z'), 219, 200, hexagonNest));
    r.push_back(drawn("bubblelight.png", w, h, bubbleShine));
    r.push_back(drawn("hammer.png", w, h, hammerItem));
    r.push_back(drawn("aiming_line.png", w, h, aimingLineItem));
    return r;
}

}  // namespace assetgen

// The first-time hints' pictures, on the "signs" sheet: the card a hint stands on, the hand
// that shows how to aim, and the words of every hint (the game draws no text of its own).
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/BubbleArt.h"
#include "tools/assetgen/art/UiArt.h"
#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {
namespace {

using namespace art;

// Makes the recipes for the hints: a blank card, a hand, an example group of bubbles, and the
// words as ready pictures. Card texts are two-line pictures without a background, while the cats'
// shooting tips are single lines already set on a plate. `hintPictures` only collects the recipes;
// the signs sheet moves them to the end of its own list, and the drawing happens when a recipe is
// run. A new text therefore needs just a new row in one of the tables.
constexpr int kWordsWidth = 540, kWordsHeight = 110;
constexpr int kPlateWidth = 600, kPlateHeight = 80;

// Two lines of words, each shrunk to the width when it must be.
void twoLines(cairo_t* cr, const char* first, const char* second) {
    // The lines sit at 0.28 and 0.72 of the height, 30.8 and 79.2 of 110, so they are equally far
    // from the middle. The width limit of 532 keeps long words clear of the sides.
    const TextStyle style = captionText(36);
    drawLabel(cr, first, kWordsWidth / 2.0, kWordsHeight * 0.28, style, kWordsWidth - 8);
    drawLabel(cr, second, kWordsWidth / 2.0, kWordsHeight * 0.72, style, kWordsWidth - 8);
}

// A white glove pointing up, its fingertip at (32, 10) of 110 × 130.
void pointingHand(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The shadow goes down first so that the hand covers it. Its outline repeats the finger and
    // the palm painted below, so moving either of those means moving it here too.
    softShadow(
        cr, 110, 130,
        [](cairo_t* c) {
            roundedRectPath(c, 22, 8, 22, 70, 11);
            cairo_fill(c);
            roundedRectPath(c, 20, 52, 72, 66, 22);
            cairo_fill(c);
        },
        3, 4, 5, palette::kInk, 0.35);
    // The thumb reaches from x 9 to 31 and comes before the palm, which starts at x 20 and hides
    // its inner part.
    ellipsePath(cr, 20, 88, 11, 18);
    strokeFill(cr, palette::kWhite, palette::kInk, 4);
    roundedRectPath(cr, 20, 52, 72, 66, 22);
    strokeFill(cr, palette::kWhite, palette::kInk, 4);
    // Three folded fingers start at x 42, 58 and 74. Each is 18 wide on a step of 16, so
    // neighbours overlap by 2 and the last one ends at 92, the palm's right edge.
    for (int i = 0; i < 3; ++i) {
        roundedRectPath(cr, 42 + i * 16, 46, 18, 30, 9);
        strokeFill(cr, palette::kWhite, palette::kInk, 4);
    }
    // The pointing finger comes after the palm and the folded fingers, so its outline stays whole
    // where they overlap.
    roundedRectPath(cr, 22, 8, 22, 70, 11);
    strokeFill(cr, palette::kWhite, palette::kInk, 4);
    // The cuff.
    roundedRectPath(cr, 26, 108, 62, 18, 8);
    strokeFill(cr, palette::kGold, palette::kInk, 4);
}

}  // namespace

std::vector<Recipe> hintPictures() {
    std::vector<Recipe> r;
    r.push_back(drawn("hint_card.png", 600, 360, [](cairo_t* cr) { popupPanel(cr, 600, 360); }));
    r.push_back(drawn("hint_hand.png", 110, 130, pointingHand));
    // Three bubbles of a colour, about to pop.
    r.push_back(drawn("hint_match.png", 154, 132, [](cairo_t* cr) {
        // Offsets of the three bubbles: two side by side 74 apart, and one above them at 37, half
        // that step, so it nests between them as on the board.
        const double at[][2] = {{0, 54}, {74, 54}, {37, 0}};
        for (const auto& p : at) {
            // Each offset is meant from the canvas corner. Without the save and restore they would
            // add up, and the second bubble would land at (74, 108).
            cairo_save(cr);
            cairo_translate(cr, p[0], p[1]);
            colourBubble(cr, 0);
            bubbleShine(cr);
            cairo_restore(cr);
        }
    }));
    // How each cat shoots, on a plate over the level.
    const std::pair<const char*, const char*> cats[] = {
        {"hint_cat1.png", "Drag to aim, let go to shoot"},
        {"hint_cat2.png", "Pull the pouch back, let go to shoot"},
        {"hint_cat3.png", "Point the cannon, let go to fire"},
    };
    // The painter copies the pointer under the same name, since a structured binding cannot
    // portably be captured directly. It points to a string literal, so it is still valid when the
    // recipe runs.
    for (const auto& [name, words] : cats) {
        r.push_back(drawn(name, kPlateWidth, kPlateHeight, [words = words](cairo_t* cr) {
            hudPlate(cr, kPlateWidth, kPlateHeight);
            drawLabel(cr, words, kPlateWidth / 2.0, kPlateHeight / 2.0, captionText(34), kPlateWidth - 40);
        }));
    }
    struct Words {
        const char* name;
        const char* first;
        const char* second;
    };
    const Words cards[] = {
        {"hint_board_classic.png", "Pop 3 or more of a colour", "What falls scores in the buckets"},
        {"hint_board_spin.png", "Clear the bubbles around the chick", "to set it free"},
        {"hint_board_swing.png", "Clear the bubbles off the web", "to set the spider free"},
        {"hint_rabbit.png", "Shoot close by a rabbit", "to break its glass and save it"},
        {"hint_creature.png", "Cut the creatures loose", "to save them"},
        {"hint_monster.png", "Cut the monster loose", "to beat it"},
        {"hint_fish.png", "Shoot close by the fish bubbles", "to break them and catch the fish"},
        {"hint_glass.png", "Glass bubbles break", "when a shot flies close by"},
        {"hint_stone.png", "Stone bubbles never pop:", "cut them loose to drop them"},
        {"hint_rainbow.png", "A rainbow bubble", "matches every colour"},
        {"hint_egg.png", "Hit an egg and it hatches", "bubbles of your colour"},
        {"hint_bomb.png", "Hit a bomb twice", "and it blows up around it"},
        {"hint_rocket.png", "Hit a rocket or fly close by:", "it clears a line of bubbles"},
        {"hint_light.png", "Fly close by a light bubble", "to clear its whole row"},
        {"hint_ice.png", "Pop a group beside an ice cake", "to thaw it"},
        {"hint_gear.png", "A wood gear turns", "the bubbles around it"},
        {"hint_booster1.png", "Hammer: tap it, then shoot it", "to clear a whole row"},
        {"hint_booster2.png", "Paint: drag it onto a bubble", "to paint its row that colour"},
        {"hint_booster3.png", "Long aim: tap it", "for a longer aiming line"},
        {"hint_booster4.png", "Bomb: tap it, then shoot it", "to drop all the bubbles near"},
    };
    // Each painter copies its whole row, because the table is gone by the time the recipe runs.
    for (const Words& words : cards) {
        r.push_back(drawn(words.name, kWordsWidth, kWordsHeight,
                          [words](cairo_t* cr) { twoLines(cr, words.first, words.second); }));
    }
    return r;
}

}  // namespace assetgen

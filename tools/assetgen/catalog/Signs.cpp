// The "signs" sheet: the level's HUD, the target panel and banner, the out-of-bubbles offer,
// the reward pictures of the daily reward and the lucky spin, and the first-time hints.
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/CatArt.h"
#include "tools/assetgen/art/CreatureArt.h"
#include "tools/assetgen/art/EffectArt.h"
#include "tools/assetgen/art/RewardArt.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/UiArt.h"
#include "tools/assetgen/catalog/RecipeKit.h"
#include "utility/CatTable.h"

namespace assetgen {

std::vector<Recipe> signsSheet() {
    using namespace art;
    std::vector<Recipe> r;
    for (int kind = 1; kind <= 8; ++kind) {
        r.push_back(
            drawn(nameOf("task_tag%d.png", kind), 80, 80, [kind](cairo_t* cr) { targetIcon(cr, kind); }));
    }
    // The target panel: a plate holding "current / target" and a framed icon beside it.
    r.push_back(drawn("task_bg.png", 164, 67, [](cairo_t* cr) { hudPlate(cr, 164, 67); }));
    r.push_back(drawn("task_frame.png", 86, 89, [](cairo_t* cr) {
        candyPanel(cr, 3, 3, 80, 80, 20, palette::kCream, palette::kFrame, 5);
    }));
    r.push_back(drawn("tag_level.png", 130, 40,
                      [](cairo_t* cr) { textLabel(cr, 130, 40, "Level", captionText(28)); }));
    r.push_back(drawn("highscore.png", 130, 40,
                      [](cairo_t* cr) { textLabel(cr, 130, 40, "Score", captionText(28)); }));
    r.push_back(
        drawn("btnpause.png", 80, 80, [](cairo_t* cr) { iconButton(cr, 80, Icon::Pause, palette::kBlue); }));

    // The sliding banner of the target and of the out-of-bubbles offer.
    r.push_back(drawn("slider_frame_bg.png", 960, 250, [](cairo_t* cr) {
        candyPanel(cr, 4, 30, 952, 200, 40, hex(0x7a5cf0), palette::kInk, 5);
        roundedRectPath(cr, 24, 50, 912, 160, 28);
        setSource(cr, hex(0x4a34a8), 0.45);
        cairo_fill(cr);
        // Bubbles tucked along the lower edge, and a few twinkles.
        for (int i = 0; i < 6; ++i) {
            const double x = 70 + i * 164, r = 14 + (i % 3) * 4;
            glossyBall(cr, x, 226 - r * 0.3, r, palette::kBubbleColours[static_cast<std::size_t>(i)]);
            ballShine(cr, x, 226 - r * 0.3, r);
        }
        for (int i = 0; i < 5; ++i) {
            sparkle(cr, 150 + i * 170, 70 + (i % 2) * 110, 16, palette::kWhite, 0.8);
        }
    }));
    r.push_back(drawn("slider_tag.png", 190, 180, [](cairo_t* cr) {
        radialGlow(cr, 95, 95, 90, hex(0xfff3b0), 0.6);
        catHead(cr, cat_table::kPinkCat, 95, 100, 150);
    }));
    r.push_back(drawn("font_target.png", 260, 70,
                      [](cairo_t* cr) { textLabel(cr, 260, 70, "Target", titleText(52)); }));
    r.push_back(drawn("font_outofbubbles.png", 440, 80,
                      [](cairo_t* cr) { textLabel(cr, 440, 80, "Out of bubbles!", titleText(50)); }));
    r.push_back(drawn("buy_bubbles.png", 280, 110, [](cairo_t* cr) {
        // The game writes the price centred at 40 % of the width; the pea follows it.
        textButton(cr, 280, 110, "", palette::kGreen);
        peaIcon(cr, 178, 50, 38);
        drawLabel(cr, "+5", 236, 50, buttonText(40, palette::kGreen));
    }));
    r.push_back(
        drawn("btn_close.png", 84, 84, [](cairo_t* cr) { iconButton(cr, 84, Icon::Close, palette::kRed); }));
    r.push_back(drawn("peas_btn.png", 60, 60, [](cairo_t* cr) { peaIcon(cr, 30, 32, 52); }));
    // The pink cat is open from the start: only the others have a closed slot.
    for (int cat : {cat_table::kCeruleanCat, cat_table::kPurpleCat})
        r.push_back(drawn(cat_table::nameOf(cat_table::kClosedSlotPicture, cat), 130, 130, catSlotLocked));

    // Daily reward: the collected day cards and the button's "OK".
    r.push_back(
        drawn("daily_reward_got1.png", 136, 164, [](cairo_t* cr) { dayCard(cr, 136, 164, true, false); }));
    r.push_back(
        drawn("daily_reward_got2.png", 290, 164, [](cairo_t* cr) { dayCard(cr, 290, 164, true, true); }));
    r.push_back(drawn("font_ok.png", 140, 64,
                      [](cairo_t* cr) { textLabel(cr, 140, 64, "OK", buttonText(50, palette::kGreen)); }));

    // Lucky spin: the eight prizes, the rays behind a won prize and the price label.
    struct PrizeFrame {
        const char* name;
        Prize prize;
        const char* count;
    };
    const PrizeFrame prizes[] = {
        {"spin_reward_10.png", Prize::Peas, "+10"},
        {"spin_reward_hammer5.png", Prize::Hammer, "\u00d75"},
        {"spin_reward_bomb1.png", Prize::Bomb, "\u00d71"},
        {"spin_reward_aiming5.png", Prize::Aiming, "\u00d75"},
        {"spin_reward_bomb2.png", Prize::Bomb, "\u00d72"},
        {"spin_reward_hammer3.png", Prize::Hammer, "\u00d73"},
        {"spin_reward_50.png", Prize::Peas, "+50"},
        {"spin_reward_dye3.png", Prize::Paint, "\u00d73"},
    };
    for (const PrizeFrame& p : prizes) {
        r.push_back(drawn(p.name, 150, 150, [p](cairo_t* cr) { prizePicture(cr, 150, p.prize, p.count); }));
    }
    r.push_back(drawn("spin_bglight.png", 512, 512, [](cairo_t* cr) { rewardRays(cr, 512); }));
    // The line over a booster the map gives when it opens, the card it stands on and the
    // line under it.
    r.push_back(drawn("font_new_booster.png", 460, 80,
                      [](cairo_t* cr) { textLabel(cr, 460, 80, "New booster!", titleText(54)); }));
    r.push_back(drawn("bonus_card.png", 580, 600, [](cairo_t* cr) { popupPanel(cr, 580, 600); }));
    r.push_back(drawn("font_tap_continue.png", 420, 60, [](cairo_t* cr) {
        textLabel(cr, 420, 60, "Tap to continue", buttonText(38, palette::kOrange));
    }));
    // The note a button of the phone's own services shows where no phone answers.
    r.push_back(drawn("font_on_the_phone.png", 260, 64, [](cairo_t* cr) {
        hudPlate(cr, 260, 64);
        drawLabel(cr, "On the phone", 130, 32, captionText(30), 230);
    }));
    // And the note of a locked button: the game sets the level's number in the room at the right.
    r.push_back(drawn("font_opens_at_level.png", 340, 64, [](cairo_t* cr) {
        hudPlate(cr, 340, 64);
        drawLabel(cr, "Opens at level", 140, 32, captionText(30), 230);
    }));
    r.push_back(drawn("font_spin_costs.png", 240, 64, [](cairo_t* cr) {
        peaIcon(cr, 84, 32, 44);
        drawLabel(cr, "Spin", 170, 32, buttonText(40, palette::kOrange));
    }));
    r.push_back(drawn("font_spin_free.png", 240, 64, [](cairo_t* cr) {
        textLabel(cr, 240, 64, "Free spin", buttonText(40, palette::kOrange));
    }));
    for (Recipe& hint : hintPictures())
        r.push_back(std::move(hint));
    return r;
}

}  // namespace assetgen

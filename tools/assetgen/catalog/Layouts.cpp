// The "layouts" sheet: the pictures the popup and title layouts are built from. Frames are
// named after the layout nodes that show them ("btn_menu" shows "btn_menu.png").
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/CatArt.h"
#include "tools/assetgen/art/EffectArt.h"
#include "tools/assetgen/art/RewardArt.h"
#include "tools/assetgen/art/TitleArt.h"
#include "tools/assetgen/art/UiArt.h"
#include "tools/assetgen/catalog/UiRecipes.h"
#include "utility/CatTable.h"

namespace assetgen {
using namespace art;

// Builds the recipes for the popups, the map bar and the title screen. Some buttons come complete
// with their word, while others are split into a blank button and a separate word picture, so that
// one background can serve several words. Painters that fill their canvas are given its size a
// second time, so the two pairs of numbers in such a line must change together. As with the other
// sheets, the function only lists the work, and each picture is painted when its recipe is run.
std::vector<Recipe> layoutsSheet() {
    std::vector<Recipe> r;
    // Popup frames, the title ribbon and the star banner.
    r.push_back(drawn("pop_frame.png", 640, 800, [](cairo_t* cr) { popupPanel(cr, 640, 800); }));
    r.push_back(drawn("pop_frame_small.png", 600, 420, [](cairo_t* cr) { popupPanel(cr, 600, 420); }));
    // The ribbon is left blank because the popup titles are pictures of their own, listed below.
    r.push_back(drawn("pop_title.png", 520, 120, [](cairo_t* cr) { titleRibbon(cr, 520, 120, ""); }));
    r.push_back(drawn("pop_frame_starbg.png", 460, 150, [](cairo_t* cr) {
        // The margins are 4 at the sides and 20 above and below, filling 460 × 150. The corner
        // radius of 55 is half the height of 110, which makes the ends full half circles.
        candyPanel(cr, 4, 20, 452, 110, 55, hex(0x7a5cf0), palette::kInk, 5);
    }));
    r.push_back(drawn("success_light.png", 420, 420, [](cairo_t* cr) { rewardRays(cr, 420); }));
    // The gold star and its grey slot share centre, radius and canvas, so one can take the other's
    // place without a shift.
    r.push_back(drawn("success_star.png", 130, 130, [](cairo_t* cr) { bigStar(cr, 65, 65, 58, true); }));
    r.push_back(
        drawn("success_star_gray.png", 130, 130, [](cairo_t* cr) { bigStar(cr, 65, 65, 58, false); }));
    r.push_back(drawn("frame_cat_bg.png", 300, 260, [](cairo_t* cr) {
        // The glow is painted first and shows through the half-clear white disc laid over it. Its
        // radius of 140 is more than the 130 from its centre to the top and bottom edges, so the
        // canvas trims it there.
        radialGlow(cr, 150, 130, 140, hex(0xbfe6ff), 0.9);
        // 6.2832 is a full turn rounded slightly up, so the circle closes without a gap.
        cairo_arc(cr, 150, 136, 110, 0, 6.2832);
        setSource(cr, palette::kWhite, 0.55);
        cairo_fill(cr);
    }));
    r.push_back(drawn("frame_target.png", 380, 200, [](cairo_t* cr) {
        candyPanel(cr, 4, 4, 372, 192, 28, hex(0xfff4dc), palette::kFrame, 5);
        // The word stays near the top of the panel, with its centre at 36 of 200, which leaves the
        // space below it free.
        drawLabel(cr, "Target", 190, 36, titleText(36));
    }));

    // Titles of the popups.
    const std::pair<const char*, const char*> titles[] = {
        {"font_success.png", "Level complete!"},
        {"font_failure.png", "Level failed"},
        {"font_pause.png", "Paused"},
        {"font_level.png", "Level"},
        {"font_shop.png", "Peas shop"},
        {"font_buylife.png", "Refill claws"},
        {"font_daily.png", "Daily reward"},
        {"font_luckyspin.png", "Lucky spin"},
        {"font_quit.png", "Leaving already?"},
        {"font_rate.png", "Enjoying Pawpop?"},
    };
    // All titles share one canvas size and one letter size, so "Paused" takes up the same bounds
    // as "Level complete!".
    for (const auto& [name, text] : titles) {
        r.push_back(labelRecipe(name, 460, 80, text, titleText(54)));
    }
    r.push_back(labelRecipe("font_rate_ask.png", 460, 60, "Give us five stars!", captionText(34)));
    r.push_back(labelRecipe("font_buylife_ask.png", 460, 60, "All your claws back now!", captionText(34)));
    r.push_back(labelRecipe("success_bonus.png", 160, 60, "Bonus", captionText(40)));
    // The line the crying cat's grey ribbon carries on the failure popup.
    r.push_back(labelRecipe("font_try_again.png", 220, 50, "Try again!", captionText(34)));
    r.push_back(labelRecipe("font_full.png", 110, 46, "FULL", buttonText(34, palette::kGreen)));

    // Buttons with their labels drawn in.
    r.push_back(iconButtonRecipe("btn_menu.png", 110, Icon::Map, palette::kBlue));
    r.push_back(iconButtonRecipe("btn_share.png", 110, Icon::Share, palette::kPurple));
    r.push_back(buttonRecipe("btn_next.png", 240, 100, "Next", palette::kGreen));
    r.push_back(buttonRecipe("btn_retry.png", 240, 100, "Retry", palette::kOrange));
    r.push_back(buttonRecipe("btn_resume.png", 320, 104, "Resume", palette::kGreen));
    r.push_back(buttonRecipe("btn_quit.png", 320, 104, "Quit", palette::kRed));
    r.push_back(buttonRecipe("btn_restart.png", 320, 104, "Restart", palette::kOrange));
    // The on and off pictures of a switch differ only in the icon; keep their size and colour
    // equal so that nothing jumps when it is toggled.
    r.push_back(iconButtonRecipe("btn_sound.png", 110, Icon::Sound, palette::kBlue));
    r.push_back(iconButtonRecipe("btn_sound_off.png", 110, Icon::SoundOff, palette::kBlue));
    r.push_back(iconButtonRecipe("btn_music.png", 110, Icon::Music, palette::kBlue));
    r.push_back(iconButtonRecipe("btn_music_off.png", 110, Icon::MusicOff, palette::kBlue));
    // Blank buttons for the separate words listed next.
    r.push_back(buttonRecipe("btn_bg_green.png", 300, 110, "", palette::kGreen));
    r.push_back(buttonRecipe("btn_bg_orange.png", 300, 110, "", palette::kOrange));
    const std::pair<const char*, const char*> buttonLabels[] = {
        {"font_play.png", "Play"}, {"font_reward.png", "Collect"}, {"font_yes.png", "Yes"},
        {"font_no.png", "No"},     {"font_rate_now.png", "Rate"},  {"font_upgrade.png", "More claws"},
    };
    // These words stand alone, yet still take a button colour, because the style derives the
    // outline from it.
    for (const auto& [name, text] : buttonLabels) {
        r.push_back(labelRecipe(name, 240, 70, text, buttonText(50, palette::kGreen)));
    }

    // Lives and peas panels of the map bar.
    r.push_back(drawn("bar_claws.png", 300, 96, [](cairo_t* cr) { hudPlate(cr, 300, 96); }));
    // The peas panel leaves its middle free for the balance, up to "99,999".
    r.push_back(drawn("bar_peas.png", 340, 96, [](cairo_t* cr) {
        // The pea spans x 13 to 71 and the plus button x 270 to 332, so about 199 of the 340 stays
        // open between them. A wider icon on either side eats into the room for the number.
        hudPlate(cr, 340, 96);
        peaIcon(cr, 42, 48, 58);
        cairo_save(cr);
        // `iconButton` takes no position, so the origin is moved to where the button goes.
        cairo_translate(cr, 270, 16);
        iconButton(cr, 62, Icon::Plus, palette::kGreen);
        cairo_restore(cr);
    }));
    r.push_back(drawn("cat_claw.png", 76, 76, [](cairo_t* cr) { clawIcon(cr, 38, 40, 66); }));
    // The buy-lives popup's claw, drawn at the size it shows.
    r.push_back(drawn("buylife_claw.png", 200, 200, [](cairo_t* cr) { clawIcon(cr, 100, 106, 176); }));
    // These share the 130 × 130 size of the closed slots on the signs sheet, so an open slot can
    // replace a closed one in place.
    for (int cat : cat_table::kCats) {
        r.push_back(drawn(cat_table::nameOf(cat_table::kSlotPicture, cat), 130, 130,
                          [cat](cairo_t* cr) { catSlot(cr, cat); }));
    }
    // The mark on the slot of the cat that plays.
    r.push_back(drawn("pop_select_mark.png", 56, 56, [](cairo_t* cr) { tickBadge(cr, 28, 28, 24); }));

    // The title screen.
    r.push_back(drawn("title_logo.png", 660, 330, titleLogo));
    r.push_back(buttonRecipe("startmenu_start.png", 340, 140, "Play", palette::kGreen));
    r.push_back(iconButtonRecipe("startmenu_more.png", 110, Icon::MoreGames, palette::kPurple));
    r.push_back(iconButtonRecipe("startmenu_rate.png", 110, Icon::Star, palette::kOrange));
    r.push_back(iconButtonRecipe("startmenu_rank.png", 110, Icon::Trophy, palette::kBlue));
    // The same four switch pictures as the popups' sound and music buttons, repeated under the
    // title screen's names; a change of look belongs in both places.
    r.push_back(iconButtonRecipe("startmenu_sound.png", 110, Icon::Sound, palette::kBlue));
    r.push_back(iconButtonRecipe("startmenu_sound_off.png", 110, Icon::SoundOff, palette::kBlue));
    r.push_back(iconButtonRecipe("startmenu_music.png", 110, Icon::Music, palette::kBlue));
    r.push_back(iconButtonRecipe("startmenu_music_off.png", 110, Icon::MusicOff, palette::kBlue));
    r.push_back(drawn("title_cats.png", 520, 300, titleCats));

    return r;
}

}  // namespace assetgen

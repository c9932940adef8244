// The popups around a level: the level start on the map ("csb/targetlayer.csb"), and the
// success, failure and pause popups over the level ("csb/successlayer.csb",
// "csb/failurelayer.csb", "csb/pauselayer.csb").
#include <cstdio>

#include "tools/assetgen/layouts/LayoutCatalog.h"
#include "tools/assetgen/layouts/LayoutKit.h"
#include "utility/CatTable.h"
#include "utility/LayoutNames.h"

namespace assetgen {
namespace {
using namespace layouts;
namespace names = layout_names;

constexpr float kCentreX = 400;
// The popup frame's top edge, where its title ribbon sits, in the frame's own pixels.
constexpr float kRibbonY = kPopFrameH + 10;

// The three stars of a level, over their grey slots, centred at `y` with the middle one raised.
void addStars(std::vector<LayoutNodeDesc>& nodes, float centreX, float y, float spread, float scale) {
    for (int i = 0; i < 3; ++i) {
        const float x = centreX + static_cast<float>(i - 1) * spread;
        const float sy = y + (i == 1 ? spread * 0.2f : 0.0f);
        const float s = i == 1 ? scale * 1.15f : scale;
        const std::string n = std::to_string(i + 1);
        nodes.push_back(atZ(scaled(sprite("star_slot" + n, "success_star_gray.png", x, sy), s), 2));
        nodes.push_back(atZ(
            scaled(sprite(names::level_start::kStars[static_cast<std::size_t>(i)], "success_star.png", x, sy),
                   s),
            3));
    }
}

// A cat's slot in the level start, showing the cat's slot picture.
LayoutNodeDesc catSlot(int cat, float x) {
    char name[24];
    std::snprintf(name, sizeof name, names::level_start::kCatSlot, cat);
    return sprite(name, cat_table::nameOf(cat_table::kSlotPicture, cat), x, 470);
}

LayoutDesc levelStart() {
    // Everything sits in the layout's own space: the popup places the level number at
    // (500, 888) beside "font_level" and tests touches against "pop_frame" and the star banner.
    std::vector<LayoutNodeDesc> nodes = {
        sprite(names::level_start::kPopFrame, "pop_frame.png", kCentreX, 600),
        sprite(names::level_start::kStarFrame, "pop_frame_starbg.png", kCentreX, 1040),
        sprite("font_level", "font_level.png", 370, 888),
        sprite(names::level_start::kTargetFrame, "frame_target.png", kCentreX, 705),
        catSlot(cat_table::kPinkCat, 240),
        catSlot(cat_table::kCeruleanCat, kCentreX),
        catSlot(cat_table::kPurpleCat, 560),
        // The game puts the mark on the chosen cat's slot.
        atZ(sprite(names::level_start::kChosenMark, "pop_select_mark.png", 284, 426), 5),
        sprite(names::level_start::kPlay, "btn_bg_green.png", kCentreX, 305,
               {sprite("font_play", "font_play.png", 160, kGreenButtonH / 2 + 4),
                hidden(sprite(names::level_start::kFlyingClaw, "cat_claw.png", 52, kGreenButtonH / 2 + 2))}),
        sprite(names::level_start::kClose, "btn_close.png", 690, 975),
    };
    addStars(nodes, kCentreX, 1050, 120, 0.68f);
    return layout(800, 1280, nodes);
}

// Frames of the success timeline: the opening, then one range per star count. Each range
// first hides the stars, then drops them in one after another.
constexpr int kOpenEnd = 24;
constexpr int kStarDrop = 16;  // frames one star takes to land
constexpr int kStarGap = 12;   // frames between two stars
constexpr int kStarRangeStart[3] = {40, 100, 170};

std::vector<TimelineTrackDesc> successStarTracks() {
    std::vector<TimelineTrackDesc> tracks;
    for (int star = 0; star < 3; ++star) {
        const std::string node = names::success::kStars[static_cast<std::size_t>(star)];
        std::vector<TimelineKeyDesc> opacity = {key(0, 0, Tween::None)};
        std::vector<TimelineKeyDesc> scale = {key(0, 2.4f, Tween::None)};
        for (int range = 0; range < 3; ++range) {
            const int start = kStarRangeStart[range];
            const int land = start + star * (kStarDrop + kStarGap);
            // Hidden until its turn; stars past the range's count stay hidden.
            if (star > range || land > start) {
                opacity.push_back(key(start, 0, Tween::None));
                scale.push_back(key(start, 2.4f, Tween::None));
            }
            if (star <= range) {
                opacity.push_back(key(land, 0, Tween::SineOut));
                opacity.push_back(key(land + kStarDrop / 2, 255, Tween::None));
                scale.push_back(key(land, 2.4f, Tween::SineIn));
                scale.push_back(key(land + kStarDrop, 0.92f, Tween::SineOut));
                scale.push_back(key(land + kStarDrop + 6, 1.0f, Tween::None));
            }
        }
        tracks.push_back(track(node, TimelineProperty::Opacity, opacity));
        tracks.push_back(track(node, TimelineProperty::Scale, scale));
    }
    return tracks;
}

// The bonus line. The game centres the bonus number kBonusNumberX right of "success_bonus"
// at scale 0.8, so that node anchors the line: the caption ends, and the pea begins, clear of
// the widest bonus it shows (four digits, 4 × 45 glyph pixels at 0.8) with a little air.
constexpr float kBonusNumberX = 100;
constexpr float kBonusHalfWidth = 4 * 45 * 0.8f / 2;
constexpr float kBonusAir = 6;

LayoutNodeDesc bonusLine(float x, float y) {
    return group(
        names::success::kBonus, x, y,
        {anchored(
             sprite("bonus_caption", "success_bonus.png", kBonusNumberX - kBonusHalfWidth - kBonusAir, 0), 1,
             0.5f),
         anchored(scaled(sprite("bonus_pea", "peas_btn.png", kBonusNumberX + kBonusHalfWidth + kBonusAir, 0),
                         0.9f),
                  0, 0.5f)});
}

LayoutDesc success() {
    std::vector<LayoutNodeDesc> inFrame = {
        titleRibbon("font_success", kPopFrameW, kRibbonY),
        atZ(sprite(names::success::kLight, "success_light.png", 320, 440), 1),
        bonusLine(270, 230),
        sprite(names::success::kMenu, "btn_menu.png", 130, 100),
        sprite(names::success::kNext, "btn_next.png", 330, 100),
        sprite(names::success::kShare, "btn_share.png", 530, 100),
    };
    // The stars stand above the cheering cat the popup adds under "success_light".
    for (int i = 0; i < 3; ++i) {
        const float x = 320 + static_cast<float>(i - 1) * 150;
        const float y = i == 1 ? 700 : 672;
        const std::string n = std::to_string(i + 1);
        inFrame.push_back(atZ(scaled(sprite("star_slot" + n, "success_star_gray.png", x, y), 0.8f), 2));
        // The timeline scales the stars from 1.0, so they rest at full size.
        inFrame.push_back(
            atZ(sprite(names::success::kStars[static_cast<std::size_t>(i)], "success_star.png", x, y), 3));
    }
    LayoutDesc d =
        layout(800, 1280, {sprite(names::success::kPopFrame, "pop_frame.png", kCentreX, 620, inFrame)});
    const auto& stars = names::success::kStarAnimations;
    d.animations = {{names::success::kOpening, 0, kOpenEnd},
                    {stars[0], kStarRangeStart[0], kStarRangeStart[0] + kStarDrop + 6},
                    {stars[1], kStarRangeStart[1], kStarRangeStart[1] + 2 * kStarDrop + kStarGap + 6},
                    {stars[2], kStarRangeStart[2], kStarRangeStart[2] + 3 * kStarDrop + 2 * kStarGap + 6}};
    d.tracks = successStarTracks();
    d.tracks.push_back(track(names::success::kPopFrame, TimelineProperty::Scale, popInKeys(0)));
    d.tracks.push_back(track(names::success::kLight, TimelineProperty::Opacity,
                             {key(0, 0, Tween::SineOut), key(kOpenEnd, 255)}));
    return d;
}

LayoutDesc failure() {
    LayoutDesc d = layout(800, 1280,
                          {sprite(names::failure::kPopFrame, "pop_frame.png", kCentreX, 620,
                                  {
                                      titleRibbon("font_failure", kPopFrameW, kRibbonY),
                                      sprite(names::failure::kCatBackground, "frame_cat_bg.png", 320, 480),
                                      sprite(names::failure::kMenu, "btn_menu.png", 200, 130),
                                      sprite(names::failure::kRetry, "btn_retry.png", 400, 130),
                                      sprite(names::failure::kClose, "btn_close.png", 622, 770),
                                  })});
    d.animations = {{names::failure::kOpening, 0, kOpenEnd}};
    d.tracks = {track(names::failure::kPopFrame, TimelineProperty::Scale, popInKeys(0))};
    return d;
}

// The pause popup tests touches in the layout's own space, so its buttons are children of a
// panel that covers the layout exactly and only scales while the popup opens and closes.
constexpr int kCloseStart = 30;

LayoutDesc pause() {
    std::vector<LayoutNodeDesc> panel = {
        sprite("pop_frame", "pop_frame.png", kCentreX, 640),
        sprite("pop_title", "pop_title.png", kCentreX, 1050,
               {sprite("font_pause", "font_pause.png", 260, 66)}),
        sprite(names::pause::kResume, "btn_resume.png", kCentreX, 850),
        sprite(names::pause::kRetry, "btn_restart.png", kCentreX, 715),
        sprite(names::pause::kQuit, "btn_quit.png", kCentreX, 580),
        sprite(names::pause::kSound, "btn_sound.png", 310, 410),
        sprite(names::pause::kSoundOff, "btn_sound_off.png", 310, 410),
        sprite(names::pause::kMusic, "btn_music.png", 490, 410),
        sprite(names::pause::kMusicOff, "btn_music_off.png", 490, 410),
    };
    LayoutDesc d = layout(800, 1280, {centredPanel("pause_panel", 400, 640, 800, 1280, panel)});
    d.animations = {{names::pause::kOpening, 0, kOpenEnd},
                    {names::pause::kClosing, kCloseStart, kCloseStart + 24}};
    std::vector<TimelineKeyDesc> scale = popInKeys(0);
    for (const TimelineKeyDesc& k : popOutKeys(kCloseStart)) {
        scale.push_back(k);
    }
    d.tracks = {track("pause_panel", TimelineProperty::Scale, scale)};
    return d;
}

}  // namespace

std::vector<LayoutRecipe> levelLayouts() {
    return {
        {names::level_start::kFile, levelStart},
        {names::success::kFile, success},
        {names::failure::kFile, failure},
        {names::pause::kFile, pause},
    };
}

}  // namespace assetgen

// The title screen ("csb/MainScene.csb") and the two popups that open over the title and the
// map: leaving the game ("csb/quit.csb") and asking for a rating ("csb/ratelayer.csb").
#include "tools/assetgen/layouts/LayoutCatalog.h"
#include "tools/assetgen/layouts/LayoutKit.h"

namespace assetgen {
namespace {
using namespace layouts;

// The title's idle loop: the game plays frames 0 … 45 for ever, so every track ends where it
// starts. It is made at 30 frames a second (a breath of 1.5 s): the logo, the cats and the
// glow cover half the screen, and a window without a graphics card redraws them on every
// other frame instead of on each.
constexpr int kTitleLoop = 45;
constexpr int kTitleFrameRate = 30;
// The row of round buttons along the bottom, inside the width a 9:16 screen shows.
constexpr float kTitleButtonRowY = 190;
// The quit and rate popups are scaled 0.8 and placed with their lower-left corner at 5 % of
// the screen's width and 10 % of its height; their frame sits where that puts it mid-screen.
constexpr float kSmallPopupX = 430, kSmallPopupY = 640;

LayoutDesc mainScene() {
    LayoutDesc d = layout(800, 1280,
                          {
                              atZ(scaled(sprite("title_glow", "buylife_light.png", 400, 400), 2.2f), -1),
                              sprite("title_logo", "title_logo.png", 400, 1030),
                              sprite("title_cats", "title_cats.png", 400, 660),
                              sprite("startmenu_start_9", "startmenu_start.png", 400, 400),
                              sprite("startmenu_more_14", "startmenu_more.png", 160, kTitleButtonRowY),
                              sprite("startmenu_rate_12", "startmenu_rate.png", 280, kTitleButtonRowY),
                              sprite("startmenu_rank_11", "startmenu_rank.png", 400, kTitleButtonRowY),
                              sprite("startmenu_sound_13", "startmenu_sound.png", 520, kTitleButtonRowY),
                              sprite("startmenu_sound_3", "startmenu_sound_off.png", 520, kTitleButtonRowY),
                              sprite("startmenu_music_10", "startmenu_music.png", 640, kTitleButtonRowY),
                              sprite("startmenu_music_4", "startmenu_music_off.png", 640, kTitleButtonRowY),
                          });
    d.animations = {{"idle", 0, kTitleLoop}};
    d.frameRate = kTitleFrameRate;
    const int half = kTitleLoop / 2;
    d.tracks = {
        track("title_logo", TimelineProperty::Y,
              {key(0, 1030, Tween::SineInOut), key(half, 1042, Tween::SineInOut), key(kTitleLoop, 1030)}),
        track("title_logo", TimelineProperty::Rotation,
              {key(0, -1.5f, Tween::SineInOut), key(half, 1.5f, Tween::SineInOut), key(kTitleLoop, -1.5f)}),
        track("title_cats", TimelineProperty::ScaleY,
              {key(0, 1, Tween::SineInOut), key(half, 1.025f, Tween::SineInOut), key(kTitleLoop, 1)}),
        track("title_glow", TimelineProperty::Opacity,
              {key(0, 110, Tween::SineInOut), key(half, 230, Tween::SineInOut), key(kTitleLoop, 110)}),
        track("title_glow", TimelineProperty::Scale,
              {key(0, 2.0f, Tween::SineInOut), key(half, 2.3f, Tween::SineInOut), key(kTitleLoop, 2.0f)}),
    };
    return d;
}

LayoutDesc quitPopup() {
    // The buttons rest at 0.7: the popup presses them to 0.6.
    LayoutDesc d = layout(800, 1280,
                          {sprite("pop_frame_1", "pop_frame_small.png", kSmallPopupX, kSmallPopupY,
                                  {
                                      titleRibbon("font_quit", kSmallFrameW, kSmallFrameH),
                                      scaled(sprite("quit_cat", "slider_tag.png", 300, 240), 0.85f),
                                      scaled(labelledButton("btn_bg_green_3_0", "btn_bg_orange.png", 160, 80,
                                                            kGreenButtonW, kGreenButtonH, "font_yes"),
                                             0.7f),
                                      scaled(labelledButton("btn_bg_green_3", "btn_bg_green.png", 440, 80,
                                                            kGreenButtonW, kGreenButtonH, "font_no"),
                                             0.7f),
                                      scaled(sprite("btn_close_5", "btn_close.png", 572, 392), 0.7f),
                                  })});
    d.animations = {{"show", 0, 32}};
    d.tracks = {track("pop_frame_1", TimelineProperty::Scale, popInKeys(0))};
    return d;
}

LayoutDesc ratePopup() {
    std::vector<LayoutNodeDesc> stars;
    for (int i = 0; i < 5; ++i) {
        stars.push_back(scaled(sprite("rate_star" + std::to_string(i + 1), "success_star.png",
                                      160 + static_cast<float>(i) * 70, 205 + (i % 2 == 0 ? 0 : 10)),
                               0.5f));
    }
    std::vector<LayoutNodeDesc> inFrame = {
        titleRibbon("font_rate", kSmallFrameW, kSmallFrameH),
        sprite("font_rate_ask", "font_rate_ask.png", 300, 300),
        labelledButton("btn_bg_green_3", "btn_bg_green.png", 300, 85, kGreenButtonW, kGreenButtonH,
                       "font_rate_now"),
        sprite("btn_close_5", "btn_close.png", 566, 386),
    };
    inFrame.insert(inFrame.begin() + 2, stars.begin(), stars.end());
    return layout(800, 1280,
                  {sprite("pop_frame_1", "pop_frame_small.png", kSmallPopupX, kSmallPopupY, inFrame)});
}

}  // namespace

std::vector<LayoutRecipe> titleLayouts() {
    return {
        {"csb/MainScene.csb", mainScene},
        {"csb/quit.csb", quitPopup},
        {"csb/ratelayer.csb", ratePopup},
    };
}

}  // namespace assetgen

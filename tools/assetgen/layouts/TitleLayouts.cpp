// The title screen ("csb/MainScene.csb") and the two popups that open over the title and the
// map: leaving the game ("csb/quit.csb") and asking for a rating ("csb/ratelayer.csb").
#include "tools/assetgen/layouts/LayoutCatalog.h"
#include "tools/assetgen/layouts/LayoutKit.h"
#include "utility/LayoutNames.h"

namespace assetgen {
namespace {
using namespace layouts;
namespace names = layout_names;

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
    LayoutDesc d =
        layout(800, 1280,
               {
                   atZ(scaled(sprite("title_glow", "buylife_light.png", 400, 400), 2.2f), -1),
                   sprite("title_logo", "title_logo.png", 400, 1030),
                   sprite("title_cats", "title_cats.png", 400, 660),
                   sprite(names::title::kStart, "startmenu_start.png", 400, 400),
                   sprite(names::title::kMore, "startmenu_more.png", 160, kTitleButtonRowY),
                   sprite(names::title::kRate, "startmenu_rate.png", 280, kTitleButtonRowY),
                   sprite(names::title::kRank, "startmenu_rank.png", 400, kTitleButtonRowY),
                   sprite(names::title::kSoundOn, "startmenu_sound.png", 520, kTitleButtonRowY),
                   sprite(names::title::kSoundOff, "startmenu_sound_off.png", 520, kTitleButtonRowY),
                   sprite(names::title::kMusicOn, "startmenu_music.png", 640, kTitleButtonRowY),
                   sprite(names::title::kMusicOff, "startmenu_music_off.png", 640, kTitleButtonRowY),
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
                          {sprite(names::quit::kFrame, "pop_frame_small.png", kSmallPopupX, kSmallPopupY,
                                  {
                                      titleRibbon("font_quit", kSmallFrameW, kSmallFrameH),
                                      scaled(sprite("quit_cat", "slider_tag.png", 300, 240), 0.85f),
                                      scaled(labelledButton(names::quit::kYes, "btn_bg_orange.png", 160, 80,
                                                            kGreenButtonW, kGreenButtonH, "font_yes"),
                                             0.7f),
                                      scaled(labelledButton(names::quit::kNo, "btn_bg_green.png", 440, 80,
                                                            kGreenButtonW, kGreenButtonH, "font_no"),
                                             0.7f),
                                      scaled(sprite(names::quit::kClose, "btn_close.png", 572, 392), 0.7f),
                                  })});
    d.animations = {{"show", 0, 32}};
    d.tracks = {track(names::quit::kFrame, TimelineProperty::Scale, popInKeys(0))};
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
        labelledButton(names::rate::kYes, "btn_bg_green.png", 300, 85, kGreenButtonW, kGreenButtonH,
                       "font_rate_now"),
        sprite(names::rate::kClose, "btn_close.png", 566, 386),
    };
    inFrame.insert(inFrame.begin() + 2, stars.begin(), stars.end());
    return layout(800, 1280,
                  {sprite("pop_frame_1", "pop_frame_small.png", kSmallPopupX, kSmallPopupY, inFrame)});
}

}  // namespace

std::vector<LayoutRecipe> titleLayouts() {
    return {
        {names::title::kFile, mainScene},
        {names::quit::kFile, quitPopup},
        {names::rate::kFile, ratePopup},
    };
}

}  // namespace assetgen

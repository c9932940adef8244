// The popups of the economy: the peas shop ("csb/shoplayer.csb"), buying lives
// ("csb/buylifelayer.csb"), the daily reward ("csb/dailylayer.csb") and the lucky wheel
// ("csb/spinlayer.csb").
#include <cmath>

#include "tools/assetgen/layouts/LayoutCatalog.h"
#include "tools/assetgen/layouts/LayoutKit.h"
#include "utility/LayoutNames.h"

namespace assetgen {
namespace {
using namespace layouts;
namespace names = layout_names;

constexpr float kCentreX = 400;
constexpr float kFullTurn = 360;
constexpr float kFrameY = 620;
constexpr float kRibbonY = kPopFrameH + 10;
constexpr float kCloseX = 622, kCloseY = 770;

// The shop's five rows, top to bottom, each with its pea pile and its price button. The popup
// adds the pack's peas at 45 % of the row's width.
constexpr int kPacks = static_cast<int>(names::shop::kPackButtons.size());
constexpr float kRowH = 112;
constexpr float kTopRowY = 660, kRowPitch = 125;
constexpr int kShopLoop = 90;

LayoutDesc shop() {
    std::vector<LayoutNodeDesc> inFrame = {titleRibbon("font_shop", kPopFrameW, kRibbonY)};
    for (int k = 1; k <= kPacks; ++k) {
        const std::string n = std::to_string(k);
        const std::string button = names::shop::kPackButtons[static_cast<std::size_t>(k - 1)];
        inFrame.push_back(sprite(names::shop::kRowPrefix + n, "shoplist.png", kPopFrameW / 2,
                                 kTopRowY - static_cast<float>(k - 1) * kRowPitch,
                                 {sprite("shop_peas" + n, "shop_peas" + n + ".png", 66, kRowH / 2),
                                  sprite(button, button + ".png", 458, kRowH / 2)}));
    }
    inFrame.push_back(sprite(names::shop::kClose, "btn_close.png", kCloseX, kCloseY));
    LayoutDesc d =
        layout(800, 1280, {sprite(names::shop::kFrame, "pop_frame.png", kCentreX, kFrameY, inFrame)});
    // The pea piles swell one after another, a wave down the rows.
    d.animations = {{names::shop::kLoop, 0, kShopLoop}};
    for (int k = 1; k <= kPacks; ++k) {
        const int start = 10 * k;
        d.tracks.push_back(
            track("shop_peas" + std::to_string(k), TimelineProperty::Scale,
                  {key(0, 1), key(start, 1, Tween::SineInOut), key(start + 20, 1.12f, Tween::SineInOut),
                   key(start + 40, 1), key(kShopLoop, 1)}));
    }
    return d;
}

LayoutDesc buyLife() {
    return layout(
        800, 1280,
        {sprite("pop_frame", "pop_frame.png", kCentreX, kFrameY,
                {
                    titleRibbon("font_buylife", kPopFrameW, kRibbonY),
                    atZ(sprite(names::buy_life::kLight, "success_light.png", 320, 470), 1),
                    atZ(sprite("buylife_claw", "buylife_claw.png", 320, 480), 2),
                    sprite("font_buylife_ask", "font_buylife_ask.png", 320, 285),
                    // The popup writes the price at 60 % of the button's width.
                    sprite(names::buy_life::kBuy, "btn_bg_green.png", 320, 150,
                           {sprite("peas_btn", "peas_btn.png", 80, kGreenButtonH / 2 + 2)}),
                    hidden(labelledButton(names::buy_life::kUpgrade, "btn_bg_orange.png", 320, 290,
                                          kGreenButtonW, kGreenButtonH, names::buy_life::kUpgradeLabel)),
                    sprite(names::buy_life::kClose, "btn_close.png", kCloseX, kCloseY),
                })});
}

// The week of the daily reward: days 1 … 6 in two rows of three, day 7 wide below them.
constexpr int kDays = 7;
constexpr float kSignW = 136, kBigSignW = 290;
constexpr float kFirstSignX = 140, kSignPitchX = 180;
constexpr float kFirstRowY = 640, kSignPitchY = 185;

LayoutDesc daily() {
    std::vector<LayoutNodeDesc> inFrame = {titleRibbon("font_daily", kPopFrameW, kRibbonY)};
    for (int day = 1; day < kDays; ++day) {
        const std::string n = std::to_string(day);
        const int row = (day - 1) / 3, column = (day - 1) % 3;
        inFrame.push_back(
            sprite(names::daily::kSignPrefix + n, "daily_sign.png",
                   kFirstSignX + static_cast<float>(column) * kSignPitchX,
                   kFirstRowY - static_cast<float>(row) * kSignPitchY,
                   {sprite(names::daily::kSignPicture, "daily_reward" + n + ".png", kSignW / 2, 94),
                    scaled(sprite("font_day", "font_day" + n + ".png", kSignW / 2, 24), 0.85f)}));
    }
    inFrame.push_back(sprite(names::daily::kSignPrefix + std::to_string(kDays), "daily_sign7.png",
                             kPopFrameW / 2, kFirstRowY - 2 * kSignPitchY,
                             {sprite(names::daily::kSignPicture, "daily_reward7.png", kBigSignW / 2 - 48, 94),
                              sprite("daily_reward_extra", "daily_reward7b.png", kBigSignW / 2 + 48, 94),
                              scaled(sprite("font_day", "font_day7.png", kBigSignW / 2, 24), 0.85f)}));
    inFrame.push_back(labelledButton(names::daily::kRewardButton, "btn_bg_green.png", kPopFrameW / 2, 95,
                                     kGreenButtonW, kGreenButtonH, names::daily::kRewardLabel));
    inFrame.push_back(sprite(names::daily::kClose, "btn_close.png", kCloseX, kCloseY));
    return layout(800, 1280, {sprite(names::daily::kFrame, "pop_frame.png", kCentreX, kFrameY, inFrame)});
}

// The lucky wheel. Segment k (1 … 8) is centred (k − 1) × 45° clockwise from straight up,
// where the pointer is, so a wheel turned by 360° − (k − 1) × 45° (or a whole turn more)
// rests on segment k. The wheel turns inside "spin_wheel", which the game turns to keep a
// stopped wheel on its prize while the idle animation puts the wheel itself back at rest.
constexpr int kSegments = 8;
constexpr float kSegmentDegrees = 45;
constexpr float kPrizeRadius = 170;
// What each segment wins, in the order the game's results count them.
constexpr const char* kPrizeFrames[kSegments] = {
    "spin_reward_10.png",    "spin_reward_hammer5.png", "spin_reward_bomb1.png", "spin_reward_aiming5.png",
    "spin_reward_bomb2.png", "spin_reward_hammer3.png", "spin_reward_50.png",    "spin_reward_dye3.png"};
constexpr float kWheelX = 400, kWheelY = 560;
// Timeline frames: idle loop, wind-up, full-speed loop, then one stop per segment. The game
// plays the wind-up for 1.5 s, the loop for 2.0 s (ten whole turns, so the stop starts where
// the loop started) and the stop for 0.4 s before it shows the prize.
constexpr int kIdleEnd = 60;
constexpr int kStartSpin = 70, kStartSpinEnd = 160;
constexpr int kWindBack = 15;
constexpr float kWindUpTurns = 7;
constexpr int kSpin = 170, kSpinEnd = 182;  // one turn in 0.2 s
constexpr int kFirstStop = 200, kStopPitch = 40, kStopLength = 24;
// A stop eases out from about the loop's speed: with a sine ease over 0.4 s that covers about
// 460°, so each segment stops after the turn nearest that.
constexpr float kStopNear = 460;

float stopAngle(int segment) {
    float angle = kFullTurn - static_cast<float>(segment - 1) * kSegmentDegrees;
    while (angle + kFullTurn / 2 < kStopNear)
        angle += kFullTurn;
    return angle;
}

LayoutDesc spin() {
    std::vector<LayoutNodeDesc> prizes;
    for (int k = 1; k <= kSegments; ++k) {
        const float degrees = static_cast<float>(k - 1) * kSegmentDegrees;
        const float radians = degrees * 3.14159265f / 180;
        LayoutNodeDesc prize = scaled(sprite("spin_reward_" + std::to_string(k), kPrizeFrames[k - 1],
                                             kWheelSide / 2 + kPrizeRadius * std::sin(radians),
                                             kWheelSide / 2 + kPrizeRadius * std::cos(radians)),
                                      0.72f);
        prize.rotation = degrees;
        prizes.push_back(prize);
    }
    LayoutDesc d = layout(800, 1280,
                          {
                              sprite("pop_title", "pop_title.png", kCentreX, 990,
                                     {sprite("font_luckyspin", "font_luckyspin.png", 260, 66)}),
                              group(names::spin::kWheelHolder, kWheelX, kWheelY,
                                    {sprite(names::spin::kWheel, "spin_frame_bg.png", 0, 0, prizes)}),
                              atZ(sprite(names::spin::kSpinButton, "btn_spin.png", kWheelX, kWheelY), 4),
                              atZ(sprite(names::spin::kPointer, "spin_reward_pointer.png", kWheelX, 880), 5),
                              sprite(names::spin::kPriceLabel, "font_spin_free.png", kCentreX, 230),
                          });
    d.animations = {{names::spin::kIdle, 0, kIdleEnd},
                    {names::spin::kStart, kStartSpin, kStartSpinEnd},
                    {names::spin::kSpin, kSpin, kSpinEnd}};
    std::vector<TimelineKeyDesc> wheel = {
        key(0, 0, Tween::None),
        key(kStartSpin, 0, Tween::SineOut),
        key(kStartSpin + kWindBack, -15, Tween::SineIn),
        key(kStartSpinEnd, kWindUpTurns * kFullTurn, Tween::None),
        key(kSpin, 0),
        key(kSpinEnd, kFullTurn, Tween::None),
    };
    for (int k = 1; k <= kSegments; ++k) {
        const int start = kFirstStop + (k - 1) * kStopPitch;
        d.animations.push_back({names::spin::kStopPrefix + std::to_string(k), start, start + kStopLength});
        wheel.push_back(key(start, 0, Tween::SineOut));
        wheel.push_back(key(start + kStopLength, stopAngle(k), Tween::None));
    }
    d.tracks = {
        track(names::spin::kWheel, TimelineProperty::Rotation, wheel),
        // Idle: the pointer ticks from side to side and the spin button breathes.
        track(names::spin::kPointer, TimelineProperty::Rotation,
              {key(0, 0, Tween::SineInOut), key(15, -6, Tween::SineInOut), key(45, 6, Tween::SineInOut),
               key(kIdleEnd, 0)}),
        track(names::spin::kSpinButton, TimelineProperty::Scale,
              {key(0, 1, Tween::SineInOut), key(kIdleEnd / 2, 1.08f, Tween::SineInOut), key(kIdleEnd, 1)}),
    };
    return d;
}

}  // namespace

std::vector<LayoutRecipe> economyLayouts() {
    return {
        {names::shop::kFile, shop},
        {names::buy_life::kFile, buyLife},
        {names::daily::kFile, daily},
        {names::spin::kFile, spin},
    };
}

}  // namespace assetgen

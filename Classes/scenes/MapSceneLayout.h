#pragma once

#include "engine/core/Geometry.h"

/// The numbers the map's design fixes, in one place: its layout and pictures, z-orders,
/// the level buttons' numbers and stars, the marker, the meadow and clouds, the map bar's
/// buttons and their animations, the taps, and the level rewards.
///
/// W and H are the visible width and height, sY the map's scaleY (H / 1280).
namespace map_layout {

// ---- layout and pictures -----------------------------------------------------------------
/// A level's button: its board kind's digit, then 0 locked or 1 open.
inline constexpr const char* kLevelPicture = "mapbtn%c%d.png";
inline constexpr const char* kStarPicture = "map_star.png";
inline constexpr const char* kGreyStarPicture = "map_star_gray.png";
inline constexpr const char* kMeadowPicture = "map/mapbg.jpg";
inline constexpr const char* kCloudPicture = "mapcloud.png";
inline constexpr const char* kBackPicture = "back_to_main.png";
inline constexpr const char* kShopPicture = "btn_map_shop.png";
inline constexpr const char* kSpinPicture = "btn_map_spin.png";
inline constexpr const char* kDailyPicture = "btn_map_daily.png";
// The line over a booster the map gives.
inline constexpr const char* kNewBoosterCaption = "font_new_booster.png";

// ---- z-orders ----------------------------------------------------------------------------
inline constexpr int kBackgroundZ = -3;
inline constexpr int kMapLayoutZ = -1;
inline constexpr int kMapButtonZ = 100;
inline constexpr int kPopupZ = 200;
inline constexpr int kRewardZ = 201;
inline constexpr int kStatusBarZ = 500;
inline constexpr int kCatTagZ = 100;  // in "Panel_1", over the buttons
inline constexpr int kLevelNumberZ = 1;
inline constexpr int kStarZ = 2;

// ---- fitting the path to the width -------------------------------------------------------
/// The path's buttons reach this far either side of the map's middle (a 220 swing and half
/// a button); a screen narrower than that, plus a margin, draws the path narrower.
inline constexpr float kPathHalfWidth = 276;
inline constexpr float kPathEdgeMargin = 8;

// ---- level buttons -----------------------------------------------------------------------
/// A button's tag is mode × 1000 + its ordinal within the mode.
inline constexpr int kModeTagFactor = 1000;
inline constexpr float kLevelNumberSpacing = -3;
inline constexpr int kLevelNumberDigits = 2;
/// Levels up to 20 have their number at 0.9; later ones are squeezed to 0.8 across.
inline constexpr int kWideNumberLastLevel = 20;
inline constexpr float kLevelNumberScale = 0.9f;
inline constexpr float kNarrowNumberScaleX = 0.8f;
/// The number sits this much above the button's middle, on its plate.
inline constexpr float kLevelNumberRaise = 2;
inline constexpr int kStarsPerLevel = 3;
/// Star k of a button stands at (k × 46 + 10, −15) in the button's space.
inline const engine::Vec2 kFirstStarPosition{10, -15};
inline constexpr float kStarSpacing = 46;
/// A touch that moves farther than this is a drag of the path, not a tap on a level.
inline constexpr float kTapSlop = 20;
/// A pressed level button shrinks to 0.95 and counts as pressed below 0.98.
inline constexpr float kPressScale = 0.95f;
inline constexpr float kReleaseThreshold = 0.98f;

// ---- scrolling and the marker ------------------------------------------------------------
inline constexpr int kLastPlayedDefault = 1;
/// The map scrolls to its level over 2 s, slowing down.
inline constexpr float kScrollSeconds = 2.0f;
/// The marker pulses between 1.1 and 0.9, a second each way.
/// The marker's foot stands this share of half the button and marker widths beside the
/// button's centre, and this share of the button's height below it.
inline constexpr float kMarkerBesideShare = 0.9f;
inline constexpr float kMarkerDropShare = 0.2f;
inline constexpr float kMarkerPulseSeconds = 1.0f;
inline constexpr float kMarkerPulseHigh = 1.1f;
inline constexpr float kMarkerPulseLow = 0.9f;
/// A second after the map opens the marker goes to its level and the last level reopens.
inline constexpr float kMarkerDelay = 1.0f;
inline constexpr const char* kMarkerKey = "moveCatTag";
/// The marker's hop to a new level.
inline constexpr float kMarkerHopSeconds = 0.6f;
inline constexpr float kMarkerHopHeight = 90;
inline constexpr int kMarkerHopTag = 0x4d;

// ---- meadow and clouds -------------------------------------------------------------------
inline constexpr int kMeadowCopies = 5;
inline constexpr float kMeadowParallax = 0.3f;
inline constexpr float kCloudParallax = 0.4f;
inline constexpr int kCloudCount = 7;
/// Cloud j drifts 800 units one way and back, d = rand mod 15 + 45 seconds each way, at
/// scale 1 + (rand mod 10) / 5, from x = rand mod 600 + 100, y = rand mod 100 + j × 720 + 600.
inline constexpr int kCloudSecondsSpread = 15;
inline constexpr int kCloudSecondsMin = 45;
inline constexpr int kCloudScaleSteps = 10;
inline constexpr float kCloudScaleDivisor = 5;
inline constexpr int kCloudXSpread = 600;
inline constexpr int kCloudXMin = 100;
inline constexpr int kCloudYSpread = 100;
inline constexpr int kCloudYPitch = 720;
inline constexpr int kCloudYMin = 600;
inline constexpr float kCloudDrift = 800;

// ---- the map bar -------------------------------------------------------------------------
/// The bottom buttons stand on 8 % of the height; a button stands 0.8 of its width in from
/// its edge, the spin button 1.3 widths further in; the daily button two heights below the
/// top, on the side the path leaves free, sliding across in 0.3 s when the path comes under it.
inline constexpr float kBarHeightShare = 0.08f;
inline constexpr float kBarInset = 0.8f;
inline constexpr float kSpinGap = 1.3f;
inline constexpr float kDailyDrop = 2;
inline constexpr float kDailySlideSeconds = 0.3f;
inline constexpr int kDailySlideTag = 0x44;
inline constexpr const char* kDailyClearKey = "keepDailyButtonClear";
/// The spin button wobbles ±5° every few seconds.
inline constexpr float kWobblePause = 1.5f;
inline constexpr float kWobbleHalfStep = 0.03f;
inline constexpr float kWobbleStep = 0.06f;
inline constexpr float kWobbleDegrees = 5;
/// The daily button swells to 1.2 and back, 3 s each way.
inline constexpr float kPulseSeconds = 3;
inline constexpr float kPulseScale = 1.2f;

// ---- level rewards -----------------------------------------------------------------------
/// A booster opened on the map: the level index that opens it, its reward picture and the
/// stock it brings.
struct ItemReward {
    int index;
    int item;
    int picture;
    int count;
};
inline constexpr ItemReward kItemRewards[] = {
    {5, 1, 6, 3},   // level 6: three hammers
    {20, 2, 8, 3},  // level 21: three paint pens
    {35, 3, 4, 5},  // level 36: five long aiming lines
    {55, 4, 3, 1},  // level 56: one bomb
};
/// The level whose start popup opens booster `item` (1 … 4), or 0.
constexpr int itemOpeningLevel(int item) {
    for (const ItemReward& reward : kItemRewards) {
        if (reward.item == item)
            return reward.index + 1;
    }
    return 0;
}
/// The level indices (level − 1) that ask for a rating, in order.
inline constexpr int kRatingIndices[] = {7, 21, 36, 59};

}  // namespace map_layout

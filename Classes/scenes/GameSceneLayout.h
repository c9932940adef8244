#pragma once

#include <array>
#include <cmath>

#include "board/CellCode.h"
#include "engine/core/Geometry.h"

/// The numbers the game scene's design fixes, in one place: where every element of the
/// level screen stands, its z-order and scale, the shot's flight, the aiming line, the
/// touch feedback, the items, the win bonus and the delays of the turn flow.
///
/// W and H are the visible width and height, s the scene's uiScale (H / 1280). Shares are of
/// W or H; offsets given "× s" are in design units and scaled by s.
namespace scene_layout {

// ---- the play field ----------------------------------------------------------------------
/// The play field between the walls is this many design units wide, centred.
inline constexpr float kPlayFieldWidth = 720;
/// The shooter stands, and every shot starts, at (W/2, kLaunchHeightShare × H).
inline constexpr float kLaunchHeightShare = 0.3f;

// ---- z-orders ----------------------------------------------------------------------------
inline constexpr int kBackgroundZ = -1;
inline constexpr int kAimDotZ = 0;
inline constexpr int kSideFrameZ = 0;
inline constexpr int kCatZ = 5;
inline constexpr int kFlyingBubbleZ = 10;
inline constexpr int kBoardZ = 30;
inline constexpr int kFrameZ = 100;
inline constexpr int kItemButtonZ = 125;  // on the ground strip, over its grass
inline constexpr int kSkillButtonZ = 125;
inline constexpr int kPauseButtonZ = 110;
inline constexpr int kPeasPanelZ = 110;
inline constexpr int kTopBarZ = 120;
inline constexpr int kPeasNumberZ = 120;
inline constexpr int kPenZ = 130;  // over the item buttons it is dragged from
inline constexpr int kBannerZ = 150;
inline constexpr int kHintZ = 160;  // the first-time hints, under the popups
inline constexpr int kPopupZ = 200;

// ---- pictures ----------------------------------------------------------------------------
/// One of the backgrounds is picked at random, and picture k plays tune k + 1.
inline constexpr std::array<const char*, 3> kBackgrounds = {"map/bj1.jpg", "map/bj2.jpg", "map/bj3.jpg"};
inline constexpr int kBackgroundCount = static_cast<int>(kBackgrounds.size());
inline constexpr const char* kSideFrame = "map/whiteside.png";
inline constexpr const char* kBottomFrame = "map/gamescenebottom.png";
inline constexpr const char* kTopFrame = "map/gamescenetop.png";
inline constexpr const char* kGrassFrame = "map/framegrass.png";
inline constexpr const char* kLevelLabel = "tag_level.png";
inline constexpr const char* kScoreLabel = "highscore.png";
inline constexpr const char* kPauseButton = "btnpause.png";
inline constexpr const char* kPauseButtonName = "btn_pause";
inline constexpr const char* kTopBounceFrame = "bubbleframe.png";
inline constexpr const char* kShotShine = "bubblelight.png";
inline constexpr const char* kHitFlash = "high_light.png";
inline constexpr const char* kSkillGlow = "buylife_light.png";
inline constexpr const char* kPenFrame = CellCode::frameName(CellCode::kPaintPen);
inline constexpr const char* kAimItemIcon = "aiming_line.png";
inline constexpr const char* kPurpleSkillAnimation = "cat_purple_skill";
inline constexpr const char* kPinkSkillAnimation = "cat_pink_skill";

// ---- the layout table --------------------------------------------------------------------
/// The bucket layers start a quarter of the screen low and rise by as much as the cat walks in.
inline constexpr float kBucketLayerDropShare = 0.25f;
/// The target panel stands at (W/2 + kTaskPanelOffset.x × s, H + kTaskPanelOffset.y × s).
inline constexpr engine::Vec2 kTaskPanelOffset{-200, -50};
/// The level and score labels hang this share of their own height below the top.
inline constexpr float kLabelDropShare = 0.6f;
inline constexpr float kScoreXShare = 0.75f;
/// The chapter and score numbers stand at this share of H, at 0.7 s.
inline constexpr float kNumberYShare = 0.955f;
inline constexpr float kNumberScale = 0.7f;
inline constexpr engine::Vec2 kPauseButtonShare{0.93f, 0.96f};
/// The peas panel: its centre 0.4 of its own width in from the right edge, at 0.25 H, 0.8 s.
inline constexpr float kPeasPanelInsetShare = 0.4f;
inline constexpr float kPeasPanelYShare = 0.25f;
inline constexpr float kPeasPanelScale = 0.8f;
inline constexpr float kPeasNumberSpacing = -3;
inline constexpr float kPeasNumberScaleX = 0.7f;
inline constexpr float kPeasNumberScaleY = 0.8f;
/// While bubbles fall the peas panel fades away, so it never hides the rims of the buckets it
/// stands over nor the points they show, and comes back once every bubble has landed. It
/// takes no press while faded.
inline constexpr float kPeasPanelFadeSeconds = 0.2f;
inline constexpr int kPeasPanelFadeTag = 5;

/// The four item buttons, at (W/2 + dx × s, kItemButtonY × s): on the ground strip, clear of
/// the buckets above it, so nothing stands on a bucket while bubbles fall in.
struct ItemButtonPlace {
    const char* frame;
    int price;
    float dx;
};
inline constexpr float kItemButtonY = 72;
inline constexpr std::array<ItemButtonPlace, 4> kItemButtons = {{
    {CellCode::frameName(CellCode::kHammerItem), 500, -286},
    {kPenFrame, 520, -142},
    {"aiming_line.png", 850, 147},
    {CellCode::frameName(CellCode::kBombItem), 1000, 291},
}};
inline constexpr int kHammerItem = 1;
inline constexpr int kPaintItem = 2;
inline constexpr int kAimingItem = 3;
inline constexpr int kBombItem = 4;

/// The skill button stands at (kSkillButtonXShare × W, kSkillButtonY × s).
inline constexpr float kSkillButtonXShare = 0.506f;
inline constexpr float kSkillButtonY = 72;

/// The frames along the top of a board that throws shots back: seven, 120 board units apart.
inline constexpr int kTopBounceFrameCount = 7;
inline constexpr engine::Vec2 kTopBounceFrameAnchor{0.4690265f, 0.2195122f};
inline constexpr float kTopBounceFrameFirstX = 60;
inline constexpr float kTopBounceFrameStep = 120;
inline constexpr float kTopBounceFrameYShare = 0.915f;

// ---- the start of the level --------------------------------------------------------------
/// The target banner drops from kBannerStartYShare × H to the middle in 1 s, waits, and falls
/// to kBannerEndYShare × H in 1 s more.
inline constexpr float kBannerStartYShare = 1.1f;
inline constexpr float kBannerEndYShare = -0.1f;
inline constexpr float kBannerMoveSeconds = 1.0f;
/// The cat walks in and the buckets rise in this time; it gets its bubbles right after.
inline constexpr float kCatMoveSeconds = 1.0f;
inline constexpr float kCatReadyDelay = 1.0f;

// ---- the shot ----------------------------------------------------------------------------
/// Scene units a shot flies per frame of 1/60 s at pace 1.0.
inline constexpr float kFlightUnitsPerFrame = 55;
inline constexpr float kFramesPerSecond = 60;
/// How far a shot of the shooter's `pace` flies in a frame of `dt` seconds.
inline constexpr float flightDistance(float pace, float dt) {
    return pace * kFlightUnitsPerFrame * dt * kFramesPerSecond;
}
inline constexpr float kPi = 3.14159f;
/// The unit direction a shot aimed at `degrees` (counter-clockwise from the right) flies in.
inline engine::Vec2 aimDirection(float degrees) {
    const float radians = degrees / 180 * kPi;
    return {std::cos(radians), std::sin(radians)};
}
inline constexpr int kShotShineZ = 1;
/// The flash of a shot that docks: this scale, faded out in this time.
inline constexpr float kHitFlashScale = 1.15f;
inline constexpr float kHitFlashFadeSeconds = 0.3f;

// ---- the skill charge --------------------------------------------------------------------
/// One percent of charge per this many points scored.
inline constexpr float kPointsPerCharge = 60;
inline constexpr float kFullCharge = 100;
/// The charge counts as full from here (the display is a float).
inline constexpr float kChargeReady = 99.99f;
inline constexpr int kSkillGlowTag = 1;
inline constexpr int kSkillGlowZ = -1;
inline constexpr float kReadyGlowScale = 0.4f;
inline constexpr float kReadyGlowFadeSeconds = 1.0f;
inline constexpr float kGainGlowScale = 0.3f;
inline constexpr float kGainGlowFadeInSeconds = 0.3f;
inline constexpr float kGainGlowFadeOutSeconds = 0.4f;

// ---- touches -----------------------------------------------------------------------------
/// Action tag of the pause button's press and release.
inline constexpr int kPauseButtonActionTag = 1;
inline constexpr float kPauseButtonPressScale = 0.9f;
inline constexpr float kPauseButtonPressSeconds = 0.2f;
/// Item and skill buttons shrink to this on a press and count as pressed below the threshold.
inline constexpr float kButtonPressScale = 0.9f;
inline constexpr float kButtonPressedBelow = 0.95f;
/// The paint button comes back a little larger after the pen is let go.
inline constexpr float kPaintButtonReleaseScale = 1.1f;
/// A button that cannot be used now shakes: to ±kRefuseDegrees and back, each leg this long.
inline constexpr float kRefuseDegrees = 8;
inline constexpr float kRefuseLegSeconds = 0.06f;
inline constexpr int kRefuseActionTag = 4;
/// The peas panel shrinks to 0.75 s on a press and counts as pressed below 0.78 s.
inline constexpr float kPeasPanelPressScale = 0.75f;
inline constexpr float kPeasPanelPressedBelow = 0.78f;
/// The pen and the item-3 icon are held this far up-left of the finger.
inline constexpr engine::Vec2 kPenOffset{-80, 80};
inline constexpr engine::Vec2 kPenAnchor{0.1f, 0.8f};
/// A pen let go where no bubble is flies here and fades out.
inline constexpr engine::Vec2 kPenParking{200, 155};
inline constexpr float kPenFlySeconds = 1.0f;

// ---- the aiming line ---------------------------------------------------------------------
inline constexpr int kAimDotCount = 32;
inline constexpr float kAimDotSpacing = 50;
/// Dots crawl outward this far per frame and wrap at the end of the path.
inline constexpr float kAimDotCrawl = 0.5f;
inline constexpr float kAimPathLength = 1600;
inline constexpr float kAimLength = 400;
inline constexpr float kLongAimLength = 1600;
inline constexpr char kStartAimColour = '3';
/// A dot's scale: kAimDotScale − distance × kAimDotShrink, at least kAimDotMinScale.
inline constexpr float kAimDotScale = 0.25f;
inline constexpr float kAimDotShrink = 0.0001f;
inline constexpr float kAimDotMinScale = 0.125f;
inline constexpr float kAimFadeInSeconds = 0.05f;
inline constexpr float kAimFadeOutSeconds = 1.0f;
inline constexpr float kAimIconFlySeconds = 0.5f;

// ---- items -------------------------------------------------------------------------------
/// The shop opened by an item stands over everything; the one of the peas panel over the level.
inline constexpr int kItemShopZ = 1000;
inline constexpr int kPeasShopZ = 200;
/// The peas display pulses when a purchase spends peas.
inline constexpr float kPeasPulseSeconds = 0.2f;
inline constexpr float kPeasPulseScale = 1.0f;
inline constexpr float kPeasRestScale = 0.7f;
/// A sale the platform confirms counts the peas display up over a second.
inline constexpr int kPeasCreditFrames = 60;

// ---- the end of the level ----------------------------------------------------------------
/// Each bubble left in the shooter is worth this much on a win, counted in over 5 frames.
inline constexpr int kBonusPerBubble = 500;
inline constexpr int kBonusCountFrames = 5;
/// The success popup waits this long per bubble left, then this long per falling bubble (at
/// most kMaxFallWaitBubbles of them).
inline constexpr float kSecondsPerBubbleLeft = 0.5f;
inline constexpr float kSecondsPerFallingBubble = 0.5f;
inline constexpr int kMaxFallWaitBubbles = 10;
/// The bubbles left fly up to this height in the shooter's space, one every 0.2 s.
inline constexpr float kSpurtHeight = 400;
inline constexpr float kSpurtInterval = 0.2f;
inline constexpr float kSpurtFirstSeconds = 0.3f;
inline constexpr float kSpurtNextSeconds = 0.5f;
inline constexpr float kSpurtFadeSeconds = 0.1f;
inline constexpr int kSpurtActionTag = 3;
/// The out-of-bubbles offer drops from kOfferStartYShare × H to the middle, elastically.
inline constexpr float kOfferStartYShare = 1.1f;
inline constexpr float kOfferDropSeconds = 1.0f;
/// The failure popup opens this long after the level is lost.
inline constexpr float kFailureDelay = 1.0f;

}  // namespace scene_layout

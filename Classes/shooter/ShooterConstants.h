#pragma once

#include <array>

#include "engine/actions/ScaleSteps.h"
#include "engine/core/Geometry.h"

/// The numbers the shooter's design fixes: places, times, sizes, tags and picture names.
/// Places are in the shooter's own space, whose origin is the launch point.
namespace shooter {

// ---- places ------------------------------------------------------------------------------

/// Where the prepared bubble waits and every shot starts.
inline constexpr engine::Vec2 kPreparedPos{0, 0};
/// Where the reserved bubble waits, left of and a little below the launch point.
inline constexpr engine::Vec2 kReservedPos{-250, -30};
/// The bubble counter sits this far from the reserved bubble.
inline constexpr engine::Vec2 kCounterOffset{0, -80};
inline constexpr float kCounterScale = 0.8f;
/// Height of the second control point of the arc into the launch point, and of the lower
/// arc a swapped bubble takes back to the reserved place.
inline constexpr float kArcHeight = 200;
inline constexpr float kSwapBackArcHeight = 150;

// ---- the queue ---------------------------------------------------------------------------

/// Bubbles a shooter holds before the level hands it its own count.
inline constexpr int kStartRemainderCount = 100;
/// Straight up, counter-clockwise from the positive x axis.
inline constexpr float kStartAimingDirection = 90;
inline constexpr float kStartPaceRatio = 1.0f;

/// The pop-in of a new waiting bubble: times and scale targets, 0.2 s in all.
inline constexpr float kNewBubbleStartScale = 0.01f;
inline constexpr std::array<engine::ScaleStep, 5> kPopIn = {
    {{0.08f, 1.1f}, {0.04f, 0.95f}, {0.04f, 1.05f}, {0.02f, 0.98f}, {0.02f, 1.0f}}};

/// After a new reserved bubble appears, the shooter is ready this much later.
inline constexpr float kReadyAfterNewBubble = 0.1f;
/// The second bubble of a fill appears this long after the first starts its arc, and the
/// bubble behind a shot this long after the shot.
inline constexpr float kNextBubbleDelay = 0.2f;
/// How long the first bubble of a fill takes to arc into the launch point.
inline constexpr float kFillArcTime = 0.5f;
/// How long the reserved bubble takes to arc into the launch point after a shot.
inline constexpr float kShotArcTime = 0.25f;
/// How long a swap of the two waiting bubbles takes.
inline constexpr float kSwapTime = 0.2f;

// ---- aiming ------------------------------------------------------------------------------

/// Shots leave at least this steeply, so they never run flat along the shooter's row.
inline constexpr float kMinAimingDirection = 15;
inline constexpr float kMaxAimingDirection = 165;
inline constexpr float kDegreesPerRadian = 180.0f / 3.14159f;

// ---- items and glows ---------------------------------------------------------------------

/// The hammer flies in from the release point shifted by this much; the bomb from a fixed
/// place low on the right, where its button is.
inline constexpr engine::Vec2 kHammerStartOffset{-300, -300};
inline constexpr engine::Vec2 kBombStart{300, -300};
inline constexpr float kItemFlyTime = 0.2f;

/// The glow behind the prepared bubble after an item was loaded.
inline constexpr float kGlowScale = 0.4f;
inline constexpr float kGlowFadeInTime = 0.3f;
inline constexpr float kGlowFadeOutTime = 0.4f;

/// The glow behind the whole shooter after it was refilled: fade in, out, in, out.
inline constexpr float kRefillGlowScale = 0.7f;
inline constexpr float kRefillGlowFirstFadeTime = 0.3f;
inline constexpr float kRefillGlowFadeTime = 0.4f;
/// The bubble counter swells and settles when bubbles are added.
inline constexpr float kCounterPulseScale = 1.3f;
inline constexpr float kCounterPulseTime = 0.15f;

// ---- z-orders and tags -------------------------------------------------------------------

inline constexpr int kBubbleZOrder = 10;
inline constexpr int kCounterZOrder = 10;
inline constexpr int kShineZOrder = 1;
inline constexpr int kGlowZOrder = -1;
inline constexpr int kGlowTag = 1;
/// Action tag of the scale a cat's body animation gives the prepared bubble.
inline constexpr int kBreathingActionTag = 1;
/// Action tag of every move that brings a bubble into the launch point.
inline constexpr int kIntoLaunchPointActionTag = 2;
/// Action tag of the bubble counter's swell.
inline constexpr int kCounterPulseActionTag = 3;

// ---- the cats ----------------------------------------------------------------------------

/// Movements of a cat's body animation: idle (played from the start) and the throw.
inline constexpr int kIdleMovement = 0;
inline constexpr int kShootMovement = 1;

inline constexpr float kPinkPaceRatio = 0.9f;
/// The shoot movement lasts this long before the idle movement comes back.
inline constexpr float kPinkShootAnimationTime = 0.3125f;
/// The prepared bubble breathes with the cat between these sizes.
inline constexpr float kBreathInScale = 1.05f;
inline constexpr float kBreathOutScale = 1.0f;
inline constexpr float kBreathTime = 0.75f;

/// The cerulean and purple cats toss the next bubble into the launcher as a shot leaves;
/// the toss lasts this long before the idle movement comes back.
inline constexpr float kTossAnimationTime = 0.5f;

// ---- the slingshot (the cerulean cat) ----------------------------------------------------

/// Anchors of the frame and of the pouch, which hangs just below the bubble it holds.
inline constexpr engine::Vec2 kSlingshotAnchor{0.4972973f, 0.7412935f};
inline constexpr engine::Vec2 kPouchAnchor{0.5f, 1.5f};
inline constexpr int kSlingshotZOrder = -1;
/// The pouch and the elastic are drawn over the bubble they hold.
inline constexpr int kPouchZOrder = 20;
inline constexpr int kElasticZOrder = 20;
/// Where the elastic is tied: on the frame's fork tips and on the pouch's upper corners.
inline constexpr engine::Vec2 kLeftPost{33, 193};
inline constexpr engine::Vec2 kRightPost{151, 193};
inline constexpr engine::Vec2 kLeftSlotPoint{3, 23};
inline constexpr engine::Vec2 kRightSlotPoint{70, 23};
/// Each band is a row of beads from the frame to the pouch, growing towards the pouch:
/// bead i (1 … kElasticBeads) has scale kElasticScaleStep × i + kElasticScaleBase.
inline constexpr int kElasticBeads = 4;
inline constexpr float kElasticScaleStep = 0.2f;
inline constexpr float kElasticScaleBase = 0.1f;
/// Under the beads a strip of rubber runs from the frame to the pouch, drawn behind the pouch;
/// it thins as it stretches, down to this share of its width at rest.
inline constexpr int kElasticBandZOrder = 19;
inline constexpr float kThinnestElasticBand = 0.55f;
/// The pouch is held at most this far from the launch point.
inline constexpr float kMaxPull = 200;
/// A pull arms the shot once the bubble is this far from the launch point.
inline constexpr float kArmingPull = 15;
/// A pull only counts downwards, between these angles of the finger (degrees).
inline constexpr float kLowestPullAngle = -165;
inline constexpr float kHighestPullAngle = -15;
/// The pace grows with the pull: kPullPaceBase + (pull / kMaxPull) × kPullPaceRange.
inline constexpr float kPullPaceBase = 0.8f;
inline constexpr float kPullPaceRange = 0.5f;
/// Action tag of the pouch snapping back; no touch is taken while it runs.
inline constexpr int kSnapBackActionTag = 350;
/// A released shot: the pouch flies past the launch point to this share of its pull on the
/// other side, then comes back; each leg takes kSnapLegTime.
inline constexpr float kSnapOvershoot = -0.5f;
inline constexpr float kSnapLegTime = 0.1f;
/// The elastic follows the snapping pouch, redrawn every kElasticRefreshInterval.
inline constexpr float kElasticRefreshInterval = 0.01f;
inline constexpr unsigned kElasticRefreshesAfterShot = 20;
inline constexpr unsigned kElasticRefreshesAfterCancel = 10;
/// The cerulean cat's skill tosses this many more bubbles into the shooter.
inline constexpr int kCeruleanSkillBubbles = 3;
/// A scripted pull starts just under the launch point, on the pouch, and ends this far from it.
inline constexpr float kScriptedPullStart = 20;
inline constexpr float kScriptedPull = 240;

// ---- the cannon (the purple cat) ---------------------------------------------------------

inline constexpr float kPurplePaceRatio = 1.2f;
inline constexpr engine::Vec2 kCannonAnchor{0.5110410f, 0.5024390f};
inline constexpr engine::Vec2 kCannonBaseAnchor{0.5110410f, 0.5609756f};
inline constexpr int kCannonZOrder = -1;
inline constexpr int kCannonBaseZOrder = -2;
inline constexpr float kCannonScale = 0.9f;
/// The cannon kicks back along its barrel as it fires, and rolls forward again.
inline constexpr float kCannonRecoil = 14;
inline constexpr float kCannonRecoilTime = 0.05f;
inline constexpr float kCannonReturnTime = 0.15f;

// ---- the out-of-bubbles offer ------------------------------------------------------------

/// Five more bubbles for 100 peas; the balance must hold the price.
inline constexpr int kOfferPrice = 100;
inline constexpr int kOfferBubbles = 5;
/// The peas display counts the price off in this many frames.
inline constexpr int kOfferPeasCountFrames = 60;
/// The panel's parts, in its own space, with w the visible width at the design height:
/// x = base + share × w.
struct PanelPlace {
    float base;
    float share;
    float y;
};
inline constexpr PanelPlace kOfferTagPlace{480, -0.35f, 120};
inline constexpr PanelPlace kOfferTitlePlace{480, 0.1f, 110};
inline constexpr PanelPlace kOfferClosePlace{50, 1.0f, 190};
inline constexpr PanelPlace kOfferBuyPlace{480, 0.25f, 0};
/// The price on the buy button: at (width / 2.5, height / 1.9) of the button, scale 0.75.
inline constexpr float kOfferPriceXDivisor = 2.5f;
inline constexpr float kOfferPriceYDivisor = 1.9f;
inline constexpr float kOfferPriceScale = 0.75f;
inline constexpr int kOfferPriceZOrder = 10;
/// The offer's buttons shrink to this when pressed and count as pressed below the threshold.
inline constexpr float kOfferPressScale = 0.95f;
inline constexpr float kOfferPressedBelow = 0.98f;
/// Closing: a swell to 1.1 in 0.05 s, a shrink to nothing in 0.5 s, gone after 0.6 s.
inline constexpr float kOfferSwellScale = 1.1f;
inline constexpr float kOfferSwellTime = 0.05f;
inline constexpr float kOfferShrinkScale = 0.001f;
inline constexpr float kOfferShrinkTime = 0.5f;
inline constexpr float kOfferGoneAfter = 0.6f;
/// The shop opened from the offer stands over everything.
inline constexpr int kOfferShopZOrder = 1000;

// ---- a scripted finger -------------------------------------------------------------------

/// A scripted aim touches down this far from the launch point towards the target and
/// moves on to twice as far (the pink and purple cats).
inline constexpr float kScriptedAimStart = 120;
inline constexpr float kScriptedAimEnd = 240;

// ---- pictures and animations -------------------------------------------------------------

inline constexpr const char* kShineFrame = "bubblelight.png";
inline constexpr const char* kGlowFrame = "buylife_light.png";
inline constexpr const char* kPinkPropFrame = "muzhuang.png";
inline constexpr const char* kSwapButtonAnimation = "exchange_bubble";
inline constexpr const char* kPinkBodyAnimation = "cat_pink";
inline constexpr const char* kCeruleanBodyAnimation = "cat_cerulean";
inline constexpr const char* kPurpleBodyAnimation = "cat_purple";
inline constexpr const char* kSlingshotFrame = "slingshot.png";
inline constexpr const char* kPouchFrame = "slingshot_slot.png";
inline constexpr const char* kElasticFrame = "elastic.png";
inline constexpr const char* kElasticBandFrame = "elastic_band.png";
inline constexpr const char* kCannonFrame = "cannon.png";
inline constexpr const char* kCannonBaseFrame = "cannon_base.png";
inline constexpr const char* kOfferFrame = "slider_frame_bg.png";
inline constexpr const char* kOfferTagFrame = "slider_tag.png";
inline constexpr const char* kOfferTitleFrame = "font_outofbubbles.png";
inline constexpr const char* kOfferCloseFrame = "btn_close.png";
inline constexpr const char* kOfferBuyFrame = "buy_bubbles.png";
/// The skill bubble that waits in the pink cat's paws, and the one in the purple cat's
/// cannon: each the ball its shot flies as, so the bubble keeps its look as it leaves.
inline constexpr const char* kPinkSkillBubbleAnimation = "cat_purple_skill";
inline constexpr const char* kPurpleSkillBubbleAnimation = "cat_pink_skill";
/// Frame events of a cat's idle movement: breathe in, breathe out.
inline constexpr const char* kBreathInEvent = "Small";
inline constexpr const char* kBreathOutEvent = "Big";

}  // namespace shooter

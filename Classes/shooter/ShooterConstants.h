#pragma once

#include <array>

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

/// The pop-in of a new waiting bubble: scale targets and their times, 0.2 s in all.
struct ScaleStep {
    float scale;
    float seconds;
};
inline constexpr float kNewBubbleStartScale = 0.01f;
inline constexpr std::array<ScaleStep, 5> kPopIn = {
    {{1.1f, 0.08f}, {0.95f, 0.04f}, {1.05f, 0.04f}, {0.98f, 0.02f}, {1.0f, 0.02f}}};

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

// ---- pictures and animations -------------------------------------------------------------

inline constexpr const char* kShineFrame = "bubblelight.png";
inline constexpr const char* kGlowFrame = "buylife_light.png";
inline constexpr const char* kHammerFrame = "hammer.png";
inline constexpr const char* kPinkPropFrame = "muzhuang.png";
inline constexpr const char* kSwapButtonAnimation = "exchange_bubble";
inline constexpr const char* kPinkBodyAnimation = "cat_pink";
/// The skill bubble that waits in the pink cat's paws.
inline constexpr const char* kPinkSkillBubbleAnimation = "cat_purple_skill";
/// Frame events of a cat's idle movement: breathe in, breathe out.
inline constexpr const char* kBreathInEvent = "Small";
inline constexpr const char* kBreathOutEvent = "Big";

}  // namespace shooter

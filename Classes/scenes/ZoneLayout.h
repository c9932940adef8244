#pragma once

#include "engine/core/Geometry.h"

/// The game zone under the board: where the walls, pegs and buckets stand in the world the
/// cut-off bubbles fall through (board/PhysicsWorld.h), and how a landing looks. Lengths
/// given as shares are shares of the visible height H (or width W); everything else is in
/// scene units, and physics_world::kPhysicsScale of them are one metre of the world.
namespace zone_layout {

// ---- the four edges ----------------------------------------------------------------------
inline constexpr float kEdgeTopShare = 1.5f;  // the ceiling stands half a screen above the top
inline constexpr float kEdgeFriction = 0;
inline constexpr float kEdgeRestitution = 0.5f;

// ---- the five buckets --------------------------------------------------------------------
inline constexpr int kBucketCount = 5;
inline constexpr const char* kBucketBack = "vatbehind.png";
inline constexpr const char* kBucketFront = "vatfront.png";
inline constexpr int kBucketBackZOrder = 10;
inline constexpr int kBucketFrontZOrder = 50;
/// Bucket sprite i stands at (W/2 + (kBucketFirstDx + i × kBucketStep) × s, kBucketYShare × H).
inline constexpr float kBucketFirstDx = -276;
inline constexpr float kBucketStep = 138;
inline constexpr float kBucketYShare = 0.17f;
/// A bucket body is a box standing on the floor, as high as 2 × kBucketHalfHeightShare × H.
inline constexpr float kBucketHalfHeightShare = 0.07f;
inline constexpr float kBucketFriction = 0.2f;
inline constexpr float kBucketRestitution = 0;

// ---- the six pegs: a post with a round cap -----------------------------------------------
inline constexpr int kPegCount = 6;
/// Peg j stands at x = W/2 + (kPegFirstShare + j × kPegStepShare) × H.
inline constexpr float kPegFirstShare = -0.27f;
inline constexpr float kPegStepShare = 0.108f;
inline constexpr float kPostYShare = 0.16f;
inline constexpr float kPostHalfWidthShare = 0.018f;
inline constexpr float kPostHalfHeightShare = 0.02f;
inline constexpr float kPostFriction = 0;
inline constexpr float kPostRestitution = 0.5f;
inline constexpr float kCapYShare = 0.19f;
inline constexpr float kCapRadiusShare = 0.018f;
inline constexpr float kCapFriction = 0;
inline constexpr float kCapRestitution = 0.8f;

// ---- scoring -----------------------------------------------------------------------------
/// What each peg cap touched adds to a bubble's points.
inline constexpr int kCapBonus = 100;
/// Bucket notes "audio/piano0.ogg" … "audio/piano21.ogg".
inline constexpr int kBucketNoteCount = 22;
/// The level score counts up to a landing's points over this many frames.
inline constexpr int kScoreCountFrames = 20;

// ---- the flash at a bucket ---------------------------------------------------------------
/// "light%03d.png" with kFirstLight + one of kLightCount.
inline constexpr const char* kLightFormat = "light%03d.png";
inline constexpr int kFirstLight = 51;
inline constexpr int kLightCount = 6;
inline constexpr engine::Vec2 kLightAnchor{0.5f, 0};
/// Position in shares of the bucket's content size.
inline constexpr engine::Vec2 kLightPositionShare{0.5f, 0.6f};
inline constexpr float kLightStartScale = 0.5f;
inline constexpr float kLightEndScale = 1.0f;
inline constexpr float kLightGrowSeconds = 0.4f;
inline constexpr float kLightFadeSeconds = 1.5f;

// ---- the points pop-up at a bucket -------------------------------------------------------
inline constexpr float kPointsSpacing = -5;
/// Points above these show green, and above the second yellow; the rest white.
inline constexpr int kGreenPointsAbove = 400;
inline constexpr int kYellowPointsAbove = 900;
/// Position in shares of the bucket's content size.
inline constexpr engine::Vec2 kPointsPositionShare{0.5f, 1.5f};
inline constexpr float kPointsStartScale = 0.3f;
inline constexpr float kPointsEndScale = 0.7f;
/// The pop-up rises by this share of the bucket's height.
inline constexpr float kPointsRiseShare = 0.3f;
inline constexpr float kPointsRiseSeconds = 0.5f;
inline constexpr float kPointsGrowSeconds = 0.4f;
inline constexpr float kPointsFadeSeconds = 0.4f;

}  // namespace zone_layout

#pragma once

#include <cstdint>

/// The world the cut-off bubbles fall through: its scale and settings and the collision
/// categories of what stands in it. The board drops its bubbles into the world; the game
/// zone builds the walls, pegs and buckets (scenes/ZoneLayout.h) and scores the landings.
namespace physics_world {

// ---- the world ---------------------------------------------------------------------------
inline constexpr float kPhysicsScale = 160;
inline constexpr float kGravityY = -2.8f;  // metres per second squared
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;

// ---- collision categories ----------------------------------------------------------------
inline constexpr std::uint16_t kBubbleCategory = 0x0002;
inline constexpr std::uint16_t kEdgeCategory = 0x0004;
inline constexpr std::uint16_t kPostCategory = 0x0008;
inline constexpr std::uint16_t kCapCategory = 0x0010;
/// Bucket i has category kFirstBucketCategory << i.
inline constexpr std::uint16_t kFirstBucketCategory = 0x0020;
/// Walls, posts, caps and every bucket: what a falling bubble collides with (falling bubbles
/// pass through each other).
inline constexpr std::uint16_t kBubbleMask = 0x03FC;
/// Categories up to this one are walls, posts and bubbles: their contacts score nothing.
inline constexpr std::uint16_t kHighestPlainCategory = 15;

}  // namespace physics_world

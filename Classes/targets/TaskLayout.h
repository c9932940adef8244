#pragma once

#include "engine/core/Geometry.h"

/// Pictures and places of the target displays: the panel of the game scene, the compact
/// view of the map's popup and the banner shown when a level starts. Positions are in the
/// parent's space, in design units.
namespace task_layout {

// ---- the panel (TaskManager) -----------------------------------------------------------
inline constexpr const char* kPanelBackground = "task_bg.png";
inline constexpr engine::Vec2 kPanelBackgroundAnchor{0.4756097f, 0.5522388f};
inline constexpr engine::Vec2 kPanelBackgroundPosition{23, 0};

inline constexpr const char* kPictureFrame = "task_frame.png";
inline constexpr engine::Vec2 kPictureFrameAnchor{0.4534884f, 0.5617977f};
inline constexpr engine::Vec2 kPictureFramePosition{-70, 5};

/// "task_tag%d.png": 1 … 4 the animals (4 any animal), 5 monster, 6 fish, 7 the spinning
/// animal, 8 the spider.
inline constexpr const char* kTargetPictureFormat = "task_tag%d.png";
inline constexpr int kMonsterPicture = 5;
inline constexpr int kFishPicture = 6;
inline constexpr int kSpinAnimalPicture = 7;
inline constexpr int kSpiderPicture = 8;

// The numbers sit on the background and read "current / target".
inline constexpr engine::Vec2 kCurrentNumberPosition{60, 37};
inline constexpr const char* kSlash = "whiteitalic.png";
inline constexpr engine::Vec2 kSlashPosition{90, 37};
inline constexpr engine::Vec2 kTargetNumberPosition{120, 37};
inline constexpr float kNumberScale = 0.7f;

/// The share of the three-star score that still earns two stars.
inline constexpr double kTwoStarShare = 0.65;

// ---- the compact view (TaskMapTag): picture × count ---------------------------------------
inline constexpr engine::Vec2 kMapPicturePosition{-80, 0};
inline constexpr const char* kTimes = "whitemulti.png";
inline constexpr engine::Vec2 kMapTimesPosition{20, 0};
inline constexpr engine::Vec2 kMapCountPosition{90, 0};

// ---- the banner (TaskSlidingTag) ----------------------------------------------------------
inline constexpr const char* kBannerFrame = "slider_frame_bg.png";
inline constexpr const char* kBannerTag = "slider_tag.png";
inline constexpr const char* kBannerTitle = "font_target.png";
/// Banner x positions are kBannerCentreX + share × the visible width at design height.
inline constexpr float kBannerCentreX = 480;
inline constexpr float kBannerTagShare = -0.25f;
inline constexpr float kBannerTagY = 120;
inline constexpr float kBannerTitleShare = 0.15f;
inline constexpr float kBannerTitleY = 198;
inline constexpr float kBannerTargetY = 100;
inline constexpr float kBannerTargetScale = 1.5f;

}  // namespace task_layout

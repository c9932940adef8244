#pragma once

#include <array>

/// The layout files under "csb/" and the names of the nodes and timeline animations in them
/// that the game looks up or plays, one namespace per file. The screens and popups read them,
/// and the asset generator writes the layouts with them (tools/assetgen/layouts/), so a name
/// is spelled once. Header-only, so the content tools include it without the game.
namespace layout_names {

/// The title screen.
namespace title {
inline constexpr const char* kFile = "csb/MainScene.csb";
inline constexpr const char* kStart = "startmenu_start_9";
inline constexpr const char* kMore = "startmenu_more_14";
inline constexpr const char* kRate = "startmenu_rate_12";
inline constexpr const char* kRank = "startmenu_rank_11";
inline constexpr const char* kSoundOn = "startmenu_sound_13";
inline constexpr const char* kSoundOff = "startmenu_sound_3";
inline constexpr const char* kMusicOn = "startmenu_music_10";
inline constexpr const char* kMusicOff = "startmenu_music_4";
}  // namespace title

/// Leaving the game.
namespace quit {
inline constexpr const char* kFile = "csb/quit.csb";
inline constexpr const char* kFrame = "pop_frame_1";
inline constexpr const char* kYes = "btn_bg_green_3_0";
inline constexpr const char* kNo = "btn_bg_green_3";
inline constexpr const char* kClose = "btn_close_5";
}  // namespace quit

/// Asking for a rating.
namespace rate {
inline constexpr const char* kFile = "csb/ratelayer.csb";
inline constexpr const char* kYes = "btn_bg_green_3";
inline constexpr const char* kClose = "btn_close_5";
}  // namespace rate

/// The level map: a scroll view over the panel that holds the level buttons.
namespace level_map {
inline constexpr const char* kFile = "csb/maplayer.csb";
inline constexpr const char* kScroll = "mapscroll";
inline constexpr const char* kPanel = "Panel_1";
/// A chapter's button, by its number.
inline constexpr const char* kLevelButton = "mapbtn%03d";
}  // namespace level_map

/// The claws panel of the lives and peas bar.
namespace claws_panel {
inline constexpr const char* kFile = "csb/maptopleftlayer.csb";
inline constexpr const char* kClaw = "cat_claw";
inline constexpr const char* kFull = "font_full";
}  // namespace claws_panel

/// The peas panel of the lives and peas bar, which the level screen shows too.
namespace peas_panel {
inline constexpr const char* kFile = "csb/maptoprightlayer.csb";
}  // namespace peas_panel

/// The level-start popup.
namespace level_start {
inline constexpr const char* kFile = "csb/targetlayer.csb";
inline constexpr const char* kPopFrame = "pop_frame";
inline constexpr const char* kStarFrame = "pop_frame_starbg";
inline constexpr const char* kTargetFrame = "frame_target";
inline constexpr std::array<const char*, 3> kStars = {"success_star1", "success_star2", "success_star3"};
/// The play button, and the claw on it that flies to the bar.
inline constexpr const char* kPlay = "btn_bg_green";
inline constexpr const char* kFlyingClaw = "cat_claw";
inline constexpr const char* kClose = "btn_close";
/// A cat's slot, by the cat's number, and the mark on the chosen one.
inline constexpr const char* kCatSlot = "pop_select%d";
inline constexpr const char* kChosenMark = "pop_select_mark";
}  // namespace level_start

/// The level won.
namespace success {
inline constexpr const char* kFile = "csb/successlayer.csb";
inline constexpr const char* kPopFrame = "pop_frame";
inline constexpr const char* kLight = "success_light";
inline constexpr std::array<const char*, 3> kStars = {"success_star1", "success_star2", "success_star3"};
inline constexpr const char* kBonus = "success_bonus";
inline constexpr const char* kMenu = "btn_menu";
inline constexpr const char* kNext = "btn_next";
inline constexpr const char* kShare = "btn_share_1";
/// The opening, then the stars' drop for one, two or three stars.
inline constexpr const char* kOpening = "animation0";
inline constexpr std::array<const char*, 3> kStarAnimations = {"star1", "star2", "star3"};
}  // namespace success

/// The level lost.
namespace failure {
inline constexpr const char* kFile = "csb/failurelayer.csb";
inline constexpr const char* kPopFrame = "pop_frame";
inline constexpr const char* kCatBackground = "frame_cat_bg";
inline constexpr const char* kMenu = "btn_menu";
inline constexpr const char* kRetry = "btn_retry";
inline constexpr const char* kClose = "btn_close";
inline constexpr const char* kOpening = "show";
}  // namespace failure

/// The pause popup.
namespace pause {
inline constexpr const char* kFile = "csb/pauselayer.csb";
inline constexpr const char* kResume = "btn_resume";
inline constexpr const char* kRetry = "btn_retry";
inline constexpr const char* kQuit = "btn_quit";
/// The sound and music switches, each with the picture it shows while off.
inline constexpr const char* kSound = "btn_sound";
inline constexpr const char* kSoundOff = "btn_sound_1";
inline constexpr const char* kMusic = "btn_music";
inline constexpr const char* kMusicOff = "btn_music_1";
inline constexpr const char* kOpening = "animation0";
inline constexpr const char* kClosing = "animation1";
}  // namespace pause

/// The peas shop.
namespace shop {
inline constexpr const char* kFile = "csb/shoplayer.csb";
inline constexpr const char* kFrame = "pop_frame";
inline constexpr const char* kClose = "btn_close";
/// The five rows, "shoplist1" … "shoplist5" from the top, and their price buttons in order.
inline constexpr const char* kRowPrefix = "shoplist";
inline constexpr std::array<const char*, 5> kPackButtons = {"shop_199", "shop_899", "shop_1599", "shop_3499",
                                                            "shop_4999"};
inline constexpr const char* kLoop = "animation0";
}  // namespace shop

/// Buying lives.
namespace buy_life {
inline constexpr const char* kFile = "csb/buylifelayer.csb";
inline constexpr const char* kLight = "success_light";
inline constexpr const char* kBuy = "btn_bg_green_1";
inline constexpr const char* kClose = "btn_close";
/// The upgrade offer, which the game keeps hidden.
inline constexpr const char* kUpgrade = "btn_bg_green_2";
inline constexpr const char* kUpgradeLabel = "font_upgrade";
}  // namespace buy_life

/// The daily reward.
namespace daily {
inline constexpr const char* kFile = "csb/dailylayer.csb";
inline constexpr const char* kFrame = "pop_frame";
inline constexpr const char* kClose = "btn_close";
/// The day cards, "daily_reward_sign1" … 7, each with its reward's picture.
inline constexpr const char* kSignPrefix = "daily_reward_sign";
inline constexpr const char* kSignPicture = "daily_reward";
/// The reward button and its label.
inline constexpr const char* kRewardButton = "btn_bg_green";
inline constexpr const char* kRewardLabel = "font_reward";
}  // namespace daily

/// The lucky wheel.
namespace spin {
inline constexpr const char* kFile = "csb/spinlayer.csb";
/// The wheel turns inside its holder, which the game turns to keep a stopped wheel on its prize.
inline constexpr const char* kWheelHolder = "spin_wheel";
inline constexpr const char* kWheel = "spin_frame_bg";
inline constexpr const char* kPointer = "spin_reward_pointer";
inline constexpr const char* kSpinButton = "btn_spin";
inline constexpr const char* kPriceLabel = "font_spin_free";
/// The idle loop, the wind-up, the full-speed loop, and the stop on segment k, "spinend1" … 8.
inline constexpr const char* kIdle = "noticespin";
inline constexpr const char* kStart = "startspin";
inline constexpr const char* kSpin = "spin";
inline constexpr const char* kStopPrefix = "spinend";
}  // namespace spin

}  // namespace layout_names

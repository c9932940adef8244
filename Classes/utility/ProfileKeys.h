#pragma once

#include <string>

/// Every key of the player's profile, in one place. The profile is the engine's settings
/// store; nothing else in the game spells a key. Each entry gives the key's type, the
/// default its readers pass, and which part of the game writes it.
namespace profile {

// ---- first run -------------------------------------------------------------------------

/// int, read with 0: the first-run values have all been written when greater than 0.
/// Written last by the first-run routine.
inline const std::string kFirstRunDone = "velmora_settings";
/// int, read nowhere: the number of chapters, written at first run.
inline const std::string kTotalChapter = "total_chapter";
/// bool, read nowhere: the advertising flag, written at first run.
inline const std::string kAdOpen = "ad_open";

// ---- map progress ----------------------------------------------------------------------

/// int, read with 1: the chapter the map scrolls to. Written at first run, when a level
/// starts, when it is won, and by the success popup's "next".
inline const std::string kLastPlayedChapter = "last_played_chapter";
/// int, read with 0 by the map, the title and the success update, with 1 by the success
/// popup's leaderboard send: the highest chapter won. Written at first run and on a win.
inline const std::string kHighPlayedChapter = "high_played_chapter";
/// bool, read with false: the next map opens the level-start popup of the last played
/// chapter. Written by the level-end and pause popups, cleared by the map.
inline const std::string kPopLastPlayedChapter = "pop_last_played_chapter";
/// int, read with 0: 0-based index of the last chapter where the rating popup was offered.
/// Written at first run and by the map.
inline const std::string kFiveStarLevel = "5starlevel";

/// int "c%d": best stars of a chapter (−1 locked, 0 open, 1 … 3 stars). Read with
/// kChapterStarsLocked, except chapter 1 on the map, read with kChapterStarsOpen. Written on a win.
std::string chapterStarsKey(int chapter);
inline constexpr int kChapterStarsLocked = -1;
inline constexpr int kChapterStarsOpen = 0;

// ---- economy ---------------------------------------------------------------------------

/// int, read with 50 (the daily reward reads with 0): the peas balance. Written at first
/// run and by every purchase, reward and win.
inline const std::string kCurrentPeas = "current_peas";
inline constexpr int kCurrentPeasDefault = 50;
/// int, read with 5 (the level-start popup's check reads with 0): claws left. Written by
/// the lives bar and on a win.
inline const std::string kCurrentClaws = "current_claws";
inline constexpr int kCurrentClawsDefault = 5;
/// int, read with 5: the most claws the player can hold; set by the lives bar.
inline const std::string kClawUpperLimit = "claw_upper_limit";
inline constexpr int kClawUpperLimitDefault = 5;
/// int seconds, read with 300: time left to the next claw when the lives bar last left.
inline const std::string kClawRemainderTime = "claw_remainder_time";
inline constexpr int kClawRemainderTimeDefault = 300;
/// date code, read with kNoDate through the time recorder: when the lives bar last left.
inline const std::string kLastQuitDate = "last_quit_date";
/// time of day, read with 0 through the time recorder: when the lives bar last left.
inline const std::string kLastQuitTime = "last_quit_time";
/// seconds since the epoch as decimal text, read through the time recorder: the same moment
/// as kLastQuitDate and kLastQuitTime, unaffected by time zones and daylight saving. Absent in
/// profiles saved before it existed; the lives bar then counts with the date and time.
inline const std::string kLastQuitInstant = "last_quit_instant";

/// string, read with "": the purchases of peas asked of the platform and not yet answered,
/// oldest first, one "id:product;" each. Written by the purchase owner when it asks and when
/// an answer comes.
inline const std::string kPendingPurchases = "pending_purchases";
/// int, read with 0: the id of the last purchase asked of the platform. Written with it.
inline const std::string kLastPurchaseId = "last_purchase_id";

/// Date codes are read with this default: year 1000, day 0, before any real date.
inline constexpr int kNoDate = 1000000;

// ---- cats and items --------------------------------------------------------------------

/// int, read with 1: the shooter (1 pink, 2 cerulean, any other purple). Written at first run.
inline const std::string kCurrentCat = "current_cat";
inline constexpr int kCurrentCatDefault = 1;
/// bool, read with false: the second and third cat choices. Written at first run.
inline const std::string kCat2Open = "cat2_open";
inline const std::string kCat3Open = "cat3_open";

/// The number of items: 1 hammer, 2 paint pen, 3 long aiming line, 4 bomb.
inline constexpr int kItemCount = 4;
/// bool "gameitem%d_open", read with false: the item is unlocked. Written at first run and
/// by the map.
std::string itemOpenKey(int item);
/// int "gameitem%d_count": items owned. The item button reads it with itemCountDefault;
/// rewards that add to it read with 0.
std::string itemCountKey(int item);
/// What the item button shows for an item whose count was never written: 3, 3, 5 and 1.
int itemCountDefault(int item);

// ---- first-time hints ------------------------------------------------------------------

/// bool "hint_%s_seen", read with false: the first-time hint of that name was shown (and is
/// never shown again).
std::string hintSeenKey(const std::string& hint);

// ---- settings --------------------------------------------------------------------------

/// bool: sound effects on. The sound module reads it with no default (false); the title
/// and pause popups read it with true. Written at first run and by those popups.
inline const std::string kSoundOn = "SoundOn";
/// bool: background music on. Read and written like kSoundOn.
inline const std::string kMusicOn = "MusicOn";

// ---- daily reward and spin -------------------------------------------------------------

/// int, read with 0: consecutive daily rewards taken (0 … 7).
inline const std::string kDailyRewardSerialDay = "Daily_Reward_Serial_Day";
/// date code, read with kNoDate: when the last daily reward was taken.
inline const std::string kDailyRewardLastDate = "Daily_Reward_Last_Date";
/// date code, read with kNoDate: the day of the last free lucky spin.
inline const std::string kLastSpinDate = "last_spin_date";

// ---- social ----------------------------------------------------------------------------

/// bool, read with false: the player has logged in to Facebook on this device.
inline const std::string kFaceBookEverLogin = "FaceBookEverLogin";
/// string, read with "": the stored list of Facebook messages.
inline const std::string kLoadMsg = "loadMsg";

}  // namespace profile

/*
 * Maps action codes to event names and screen moments to sequences of codes, all from constant
 * tables. A moment yields its sequence through actionsAt, and each code in it is a key for
 * findAdEvent, whose row gives the name and form to send. Facebook codes have a table and a lookup
 * of their own. Nothing here changes at run time, so the returned pointers and spans stay valid
 * for the whole program.
 */
#include "bridge/UserActionTable.h"

namespace user_action {

namespace {

// Codes must stay unique within this table, since the lookup stops at the first match. The
// leaderboard row and the three "um_" rows carry the caller's info; the others go out in the ad
// group without any.
constexpr AdEvent kAdEvents[] = {
    {SHOW_ADMOB_B, "showAdmobB", Form::AdGroup},
    {SHOW_ADMOB_I, "showAdmobI", Form::AdGroup},
    {SHOW_FULL, "showFull", Form::AdGroup},
    {SHOW_EXIT, "showExit", Form::AdGroup},
    {HIDE_ADMOB_B, "hideAdmobB", Form::AdGroup},
    {HIDE_ADMOB_I, "hideAdmobI", Form::AdGroup},
    {MORE, "More", Form::AdGroup},
    {RATING, "Rating", Form::AdGroup},
    {SHOW_STAR, "ShowStar", Form::AdGroup},
    {GOOGLE_JIA, "GoogleJia", Form::AdGroup},
    {GOOGLE_SB_LEADER, "GoogleSbLeader", Form::OwnGroupWithInfo},
    {SHOW_CHARTBOOST_I, "showChartboostI", Form::AdGroup},
    {UM_START_LEVEL, "um_starlvel", Form::OwnGroupWithInfo},
    {UM_FAIL_LEVEL, "um_faillevel", Form::OwnGroupWithInfo},
    {UM_FINISH_LEVEL, "um_finishlevel", Form::OwnGroupWithInfo},
    {HIDE_ADMOB_BM, "hideAdmobBM", Form::AdGroup},
    {SHOW_ADMOB_BM, "showAdmobBM", Form::AdGroup},
    {SHOW_ADMOB_I_WIN, "showAdmobIWIN", Form::AdGroup},
    {SHOW_ADMOB_I_FAIL, "showAdmobIFAIL", Form::AdGroup},
    {SHOW_ADMOB_I_PAUSE, "showAdmobIPAUSE", Form::AdGroup},
    {HIDE_ADMOB_BP, "hideAdmobBP", Form::AdGroup},
    {SHOW_ADMOB_BP, "showAdmobBP", Form::AdGroup},
};

struct FaceBookEvent {
    int code;
    const char* name;
};

// Kept apart from the ad table because code 28 is in both: here it gives "fb_delMsg", there
// "um_starlvel".
constexpr FaceBookEvent kFaceBookEvents[] = {
    {FB_LOGIN, "fb_login"},        {FB_LOGOUT, "fb_logout"},           {FB_SEND_HEART, "fb_sendSheart"},
    {FB_ASK_LIVES, "fb_askLives"}, {FB_GET_MSG_INFO, "fb_getMsgInfo"}, {FB_INVITE, "fb_inviteFb"},
    {FB_GET_STATE, "fb_getState"}, {FB_DEL_MSG, "fb_delMsg"},
};

// The moments' sequences. The banners are hidden and shown around each screen: "B" the
// plain banner, "BM" the map's, "BP" the popups'.
constexpr MomentAction kLoadingEntry[] = {
    {HIDE_ADMOB_BM, Info::None}, {HIDE_ADMOB_BP, Info::None}, {SHOW_ADMOB_B, Info::None}};
// The sequences hold ad-table codes, so 28 in them means "um_starlvel".
constexpr MomentAction kTitleStartOnFirstLevel[] = {{UM_START_LEVEL, Info::Zero}};
constexpr MomentAction kRatingOnly[] = {{RATING, Info::None}};
// Only the first code takes the screen's info; the second goes without.
constexpr MomentAction kLeaderboard[] = {{GOOGLE_SB_LEADER, Info::Given}, {GOOGLE_JIA, Info::None}};
constexpr MomentAction kMapFirstLevelTap[] = {{UM_FINISH_LEVEL, Info::Zero}};
constexpr MomentAction kMapBackKey[] = {{SHOW_ADMOB_I, Info::None}};
// Hides all three banners and shows none, so a level begins without one, whichever screen came
// before.
constexpr MomentAction kGameEntry[] = {{UM_START_LEVEL, Info::Given},
                                       {HIDE_ADMOB_B, Info::None},
                                       {HIDE_ADMOB_BM, Info::None},
                                       {HIDE_ADMOB_BP, Info::None}};
// The other two banners are hidden before the map's is shown, which leaves one banner up whatever
// was showing. The success, failure and pause sequences end in the same pattern.
constexpr MomentAction kMapPopupEntry[] = {
    {HIDE_ADMOB_B, Info::None}, {HIDE_ADMOB_BP, Info::None}, {SHOW_ADMOB_BM, Info::None}};
// The interstitial comes first, then the level result, then the banner changes; the array order is
// the sending order.
constexpr MomentAction kSuccessEntry[] = {{SHOW_ADMOB_I_WIN, Info::None},
                                          {UM_FINISH_LEVEL, Info::Given},
                                          {HIDE_ADMOB_B, Info::None},
                                          {HIDE_ADMOB_BP, Info::None},
                                          {SHOW_ADMOB_BM, Info::None}};
constexpr MomentAction kFailureEntry[] = {{SHOW_ADMOB_I_FAIL, Info::None},
                                          {UM_FAIL_LEVEL, Info::Given},
                                          {HIDE_ADMOB_B, Info::None},
                                          {HIDE_ADMOB_BM, Info::None},
                                          {SHOW_ADMOB_BP, Info::None}};
constexpr MomentAction kPauseEntry[] = {{SHOW_ADMOB_I_PAUSE, Info::None},
                                        {HIDE_ADMOB_B, Info::None},
                                        {HIDE_ADMOB_BM, Info::None},
                                        {SHOW_ADMOB_BP, Info::None}};
constexpr MomentAction kQuitYes[] = {{SHOW_EXIT, Info::None}};

}  // namespace

// A linear search; the result points into the table, so the caller must not free it.
const AdEvent* findAdEvent(int code) {
    for (const AdEvent& event : kAdEvents) {
        if (event.code == code)
            return &event;
    }
    return nullptr;
}

const char* faceBookEventName(int code) {
    for (const FaceBookEvent& event : kFaceBookEvents) {
        if (event.code == code)
            return event.name;
    }
    return nullptr;
}

// The spans view namespace-scope arrays. An array local to this function would leave the caller
// with a dangling span.
std::span<const MomentAction> actionsAt(UserMoment moment) {
    switch (moment) {
        case UserMoment::LoadingEntry:
            return kLoadingEntry;
        case UserMoment::TitleStartOnFirstLevel:
            return kTitleStartOnFirstLevel;
        case UserMoment::TitleMore:
        case UserMoment::TitleRate:
        // These three moments share one array, so editing it changes them all; a moment that needs
        // other codes needs its own array.
        case UserMoment::RateYes:
            return kRatingOnly;
        case UserMoment::TitleRank:
        case UserMoment::SuccessShare:
            return kLeaderboard;
        case UserMoment::MapFirstLevelTap:
            return kMapFirstLevelTap;
        case UserMoment::MapBackKey:
            return kMapBackKey;
        case UserMoment::GameEntry:
            return kGameEntry;
        case UserMoment::LevelStartEntry:
        case UserMoment::ShopEntry:
        case UserMoment::SpinEntry:
            return kMapPopupEntry;
        case UserMoment::SuccessEntry:
            return kSuccessEntry;
        case UserMoment::FailureEntry:
            return kFailureEntry;
        case UserMoment::PauseEntry:
            return kPauseEntry;
        case UserMoment::QuitYes:
            return kQuitYes;
    }
    // Reached only by a value outside the enum, because each enumerator has a case. The empty span
    // makes a loop over it do nothing.
    return {};
}

}  // namespace user_action

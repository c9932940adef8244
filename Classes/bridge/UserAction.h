#pragma once

/// The codes of the user actions the screens raise: ads, analytics, rating and leaderboards
/// through QuorvelUtil::addAdEvent, the Facebook requests through addFaceBookEvent. Code 28
/// is "um_starlvel" for the first and "fb_delMsg" for the second.
enum USER_ACTION {
    SHOW_ADMOB_B = 1,
    SHOW_ADMOB_I = 2,
    SHOW_FULL = 3,
    SHOW_EXIT = 4,
    HIDE_ADMOB_B = 5,
    HIDE_ADMOB_I = 6,
    MORE = 7,
    RATING = 8,
    SHOW_STAR = 9,
    GOOGLE_JIA = 10,
    GOOGLE_SB_LEADER = 11,
    SHOW_CHARTBOOST_I = 12,

    FB_LOGIN = 20,
    FB_LOGOUT = 21,
    FB_SEND_HEART = 23,
    FB_ASK_LIVES = 24,
    FB_GET_MSG_INFO = 25,
    FB_INVITE = 26,
    FB_GET_STATE = 27,
    FB_DEL_MSG = 28,

    UM_START_LEVEL = 28,
    UM_FAIL_LEVEL = 29,
    UM_FINISH_LEVEL = 30,
    HIDE_ADMOB_BM = 31,
    SHOW_ADMOB_BM = 32,
    SHOW_ADMOB_I_WIN = 33,
    SHOW_ADMOB_I_FAIL = 34,
    SHOW_ADMOB_I_PAUSE = 35,
    HIDE_ADMOB_BP = 36,
    SHOW_ADMOB_BP = 37,
};

/// The moments at which a screen raises user actions. Each has a fixed sequence of codes
/// (UserActionTable.cpp); a screen sends them all with one QuorvelUtil::addScreenEvents call.
enum class UserMoment {
    LoadingEntry,            ///< the loading scene is shown
    TitleStartOnFirstLevel,  ///< title "start" while the highest played level is 1
    TitleMore,               ///< title "more"
    TitleRate,               ///< title "star"
    TitleRank,               ///< title leaderboard; info: the highest played level
    MapFirstLevelTap,        ///< the map's level-button case that reports a finished level 0
    MapBackKey,              ///< the back key on the map
    GameEntry,               ///< a level starts; info: the level number
    LevelStartEntry,         ///< the level-start popup opens
    ShopEntry,               ///< the shop popup opens
    SpinEntry,               ///< the lucky-spin popup opens
    SuccessEntry,            ///< the success popup opens; info: the level number
    SuccessShare,            ///< the success popup's share; info: the highest played level
    FailureEntry,            ///< the failure popup opens; info: the level number
    PauseEntry,              ///< the pause popup opens
    QuitYes,                 ///< the quit popup's "yes"
    RateYes,                 ///< the rate popup's "yes"
};

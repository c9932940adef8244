#pragma once

#include <string>

#include "engine/bridge/MessageBridge.h"

/// The codes of the user actions the screens raise (ads, analytics, rating, leaderboards).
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

/// The bridge mixin of every scene and most popups: turns user actions into requests for
/// the platform and receives the platform's replies as named callbacks under a group name
/// of its own ("group_1", "group_2", … never reused).
class QuorvelUtil {
public:
    QuorvelUtil();
    virtual ~QuorvelUtil();
    QuorvelUtil(const QuorvelUtil&) = delete;
    QuorvelUtil& operator=(const QuorvelUtil&) = delete;

    /// The name this instance's callbacks are registered under.
    const std::string& getGroupName() const { return groupName; }

    /// Registers one more callback under this instance's group.
    void AddSelectorOpt(const std::string& name, engine::MessageBridge::Callback callback);
    /// Sends one "userActions" request from this instance's group.
    void sendUserActionsOpt(const std::string& eventName, const std::string& callbackName,
                            const std::string& info);
    /// Sends the request of an ad or analytics code; codes outside the table send nothing.
    void addAdEvent(int code, const std::string& info = "");
    /// Asks the platform to sell a product; the answer comes back to getBuyResult.
    void addBuyEvent(int productId);

    /// Facebook replies; the base versions only log.
    virtual void FbStatusCallBack(std::string text);
    virtual void FbLoginCallBack(const std::string& text);
    virtual void FbLogoutCallBack(const std::string& text);
    virtual void FbUserCallBack(std::string text);
    virtual void setUserPic();
    /// The result of a purchase: resultCode 1 is success; −1 marks a missing value.
    virtual void getBuyResult(int sku, int resultCode) {}
    virtual void getMsgResult();
    virtual int getDiamonds();
    virtual void getFbState(int state);
    void FbMsgCallBack(const std::string& text);

private:
    void onBuyCallBack(const std::string& text);

    std::string groupName;
    bool pendingAutoLogin = false;
};

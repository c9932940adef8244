#pragma once

#include <string>

#include "bridge/UserAction.h"
#include "engine/bridge/MessageBridge.h"

/// The bridge mixin of every scene and most popups: turns user actions into requests for
/// the platform and receives the platform's replies as named callbacks under a group name
/// of its own ("group_1", "group_2", … never reused). Its callbacks live exactly as long as
/// the instance, so a reply to a screen that is gone is dropped by the bridge.
class QuorvelUtil {
public:
    /// Takes the next group name and registers the reply callbacks every screen has.
    QuorvelUtil();
    /// Removes every callback of this instance's group (logged).
    virtual ~QuorvelUtil();
    QuorvelUtil(const QuorvelUtil&) = delete;
    QuorvelUtil& operator=(const QuorvelUtil&) = delete;

    /// The name this instance's callbacks are registered under.
    const std::string& getGroupName() const { return groupName; }

    /// Registers one more callback under this instance's group.
    void AddSelectorOpt(const std::string& name, engine::MessageBridge::Callback callback);
    /// Sends one "userActions" request from this instance's group; the callback name and
    /// the info go along only when not empty.
    void sendUserActionsOpt(const std::string& eventName, const std::string& callbackName,
                            const std::string& info);
    /// Sends one "userActions" request from `group`, as sendUserActionsOpt does from its own
    /// (for senders that are no screen), with `extra` parameters after the usual ones.
    static void sendFromGroup(const std::string& group, const std::string& eventName,
                              const std::string& callbackName, const std::string& info,
                              const engine::MessageBridge::Params& extra = {});
    /// Sends the request of an ad or analytics code; codes outside the table send nothing.
    void addAdEvent(int code, const std::string& info = "");
    /// Sends every code a screen raises at `moment`, in order; `info` goes to the codes that
    /// carry the screen's info (the level number, the highest played level).
    void addScreenEvents(UserMoment moment, const std::string& info = "");
    /// Asks the platform to sell a product; the answer comes back to getBuyResult.
    void addBuyEvent(int productId);
    /// Sends a Facebook request; refused (logged) while not logged in, except the login (20)
    /// and the state query (27).
    void addFaceBookEvent(int code, const std::string& callbackName, const std::string& info);
    /// Asks for the Facebook state when the player logged in before, and logs in again when
    /// the state arrives.
    void autoLoginFaceBook();

    /// The session state: stored, then getFbState is called (and a pending login sent).
    virtual void FbStatusCallBack(const std::string& text);
    /// The platform finished a login; only logged.
    virtual void FbLoginCallBack(const std::string& text);
    /// The platform finished a logout; only logged.
    virtual void FbLogoutCallBack(const std::string& text);
    /// The player's user record: it becomes the current user and the player is logged in.
    virtual void FbUserCallBack(const std::string& text);
    /// The current user's picture may be shown; the base only logs.
    virtual void setUserPic();
    /// The result of a purchase: resultCode 1 is success; −1 marks a missing value.
    virtual void getBuyResult(int sku, int resultCode) {}
    /// The message list changed; the base only logs.
    virtual void getMsgResult();
    /// The premium balance; the base logs and has none.
    virtual int getDiamonds();
    /// The session state arrived; the base only logs.
    virtual void getFbState(int state);
    /// Friends' requests: added to the social record, then getMsgResult is called.
    void FbMsgCallBack(const std::string& text);

private:
    /// The "BuyCallBack" reply: its sku and result code, or −1 for each one missing.
    void onBuyCallBack(const std::string& text);

    std::string groupName;
    bool pendingAutoLogin = false;
};

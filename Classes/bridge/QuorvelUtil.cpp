/*
 * Turns a screen's actions into "userActions" requests to the message bridge and routes the
 * platform's replies back to that screen. Outgoing calls look their code up in the user_action
 * tables and, apart from the fixed ad group, end in sendFromGroup, which builds the parameter
 * list. Incoming replies arrive through callbacks registered in the constructor under the
 * instance's own group; the handlers read the JSON with reply_json, store results in FaceBookUtil
 * and then call virtual hooks that a screen overrides. The Facebook login state is shared by all
 * instances through FaceBookUtil, while a pending automatic login belongs to one instance.
 */
#include "bridge/QuorvelUtil.h"

#include <rapidjson/document.h>

#include "bridge/FaceBookUtil.h"
#include "bridge/ReplyJson.h"
#include "bridge/UserActionTable.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kMethod = "userActions";
constexpr const char* kAdGroup = "AdsNormalGroup";

// The counter is shared by all instances and incremented before it is returned, so the first group
// is "group_1". Two screens alive together have different groups, and removing one leaves the
// other's callbacks in place.
int nextGroupNumber() {
    static int counter = 0;
    return ++counter;
}

}  // namespace

// The lambdas capture this, which is why the class can't be copied and the destructor has to
// remove the group. They call the virtual handlers when a reply arrives, so a derived class's
// override runs although registration happens in the base constructor.
QuorvelUtil::QuorvelUtil() : groupName("group_" + std::to_string(nextGroupNumber())) {
    AddSelectorOpt("FbStatusCallBack", [this](const std::string& t) { FbStatusCallBack(t); });
    AddSelectorOpt("FbLoginCallBack", [this](const std::string& t) { FbLoginCallBack(t); });
    AddSelectorOpt("FbLogoutCallBack", [this](const std::string& t) { FbLogoutCallBack(t); });
    AddSelectorOpt("FbMsgCallBack", [this](const std::string& t) { FbMsgCallBack(t); });
    AddSelectorOpt("FbUserCallBack", [this](const std::string& t) { FbUserCallBack(t); });
    AddSelectorOpt("BuyCallBack", [this](const std::string& t) { onBuyCallBack(t); });
}

QuorvelUtil::~QuorvelUtil() {
    engine::logDetail("QuorvelUtil::RemoveSelector,Group Name is %s", groupName.c_str());
    engine::MessageBridge::get().removeGroup(groupName);
}

void QuorvelUtil::AddSelectorOpt(const std::string& name, engine::MessageBridge::Callback callback) {
    engine::MessageBridge::get().registerCallback(groupName, name, std::move(callback));
}

void QuorvelUtil::sendUserActionsOpt(const std::string& eventName, const std::string& callbackName,
                                     const std::string& info) {
    sendFromGroup(groupName, eventName, callbackName, info);
}

// Parameters go out in a fixed order: group, event, optional callback, optional info, then the
// extra ones. For example, addBuyEvent(3) from "group_2" sends to_group "group_2", eventcode
// "buyGoods", to_be_called "BuyCallBack" and info "3".
void QuorvelUtil::sendFromGroup(const std::string& group, const std::string& eventName,
                                const std::string& callbackName, const std::string& info,
                                const engine::MessageBridge::Params& extra) {
    engine::logDetail("QuorvelUtil::sendUserActionsOpt-----EventStr:%s,FunName:%s,info:%s", eventName.c_str(),
                      callbackName.c_str(), info.c_str());
    engine::MessageBridge::Params params{{"to_group", group}, {"eventcode", eventName}};
    if (!callbackName.empty())
        params.emplace_back("to_be_called", callbackName);
    if (!info.empty())
        params.emplace_back("info", info);
    params.insert(params.end(), extra.begin(), extra.end());
    engine::MessageBridge::get().call(kMethod, params);
}

void QuorvelUtil::addAdEvent(int code, const std::string& info) {
    const user_action::AdEvent* event = user_action::findAdEvent(code);
    if (!event)
        return;
    // Only the OwnGroupWithInfo form carries info; for a code of the other form, whatever info the
    // caller passed is dropped and the request goes out under the shared ad group.
    if (event->form == user_action::Form::OwnGroupWithInfo)
        sendUserActionsOpt(event->name, "", info);
    else
        engine::MessageBridge::get().call(kMethod, {{"to_group", kAdGroup}, {"eventcode", event->name}});
}

// The table decides where each code's info comes from, so one call can mix codes with no info,
// with the screen's text and with a literal "0". The order of the table row is the order of
// sending.
void QuorvelUtil::addScreenEvents(UserMoment moment, const std::string& info) {
    for (const user_action::MomentAction& action : user_action::actionsAt(moment)) {
        switch (action.info) {
            case user_action::Info::None:
                addAdEvent(action.code);
                break;
            case user_action::Info::Given:
                addAdEvent(action.code, info);
                break;
            case user_action::Info::Zero:
                addAdEvent(action.code, "0");
                break;
        }
    }
}

void QuorvelUtil::addBuyEvent(int productId) {
    sendUserActionsOpt("buyGoods", "BuyCallBack", std::to_string(productId));
}

// The codes are looked up in the Facebook table, not the ad table: 28 is a message deletion here
// but a level start in addAdEvent. The login check comes before the lookup, so an unknown code
// sent while logged out is logged as a missing login.
void QuorvelUtil::addFaceBookEvent(int code, const std::string& callbackName, const std::string& info) {
    engine::logDetail("QuorvelUtil::addFaceBookEvent,uAction:%d,callBackMethod:%s,actionInfo:%s", code,
                      callbackName.c_str(), info.c_str());
    // The state query and the login must pass while logged out, because they are the requests that
    // lead to being logged in; autoLoginFaceBook depends on both.
    if (code != FB_GET_STATE && code != FB_LOGIN && !FaceBookUtil::getInstance()->getIsFbLogin()) {
        engine::logDetail("QuorvelUtil::addFaceBookEvent,NO LOGIN");
        return;
    }
    const char* name = user_action::faceBookEventName(code);
    if (!name) {
        engine::log("---->>>>>> addFaceBookEvent err ");
        return;
    }
    engine::logDetail("QuorvelUtil::addFaceBookEvent,will SendUserActionsOpt");
    sendUserActionsOpt(name, callbackName, info);
}

void QuorvelUtil::autoLoginFaceBook() {
    engine::logDetail("QuorvelUtil::autoLoginFaceBook");
    if (!FaceBookUtil::getInstance()->IsFbNeedToAutoLogin())
        return;
    addFaceBookEvent(FB_GET_STATE, "", "");
    // The login itself waits: this flag makes the next status reply that carries an mState send
    // FB_LOGIN from FbStatusCallBack.
    pendingAutoLogin = true;
}

// A reply that can't be read still reaches getBuyResult, with -1 for both values, so an override
// hears of it and must not take -1 for a product.
void QuorvelUtil::onBuyCallBack(const std::string& text) {
    engine::logDetail("QuorvelUtil :: BuyCallBack");
    const reply_json::BuyResult result = reply_json::buyResult(text);
    getBuyResult(result.sku, result.resultCode);
}

void QuorvelUtil::FbStatusCallBack(const std::string& text) {
    engine::logDetail("QuorvelUtil::FbStatusCallBack");
    if (text.empty()) {
        engine::log("QuorvelUtil::FbStatusCallBack------data size is 0=======");
        return;
    }
    engine::logDetail("QuorvelUtil::FbStatusCallBack------ data is:%s", text.c_str());
    rapidjson::Document document;
    if (!reply_json::parse(document, text))
        return;
    const rapidjson::Value* callBack = reply_json::paramsMember(document, "callBack");
    // intMember itself returns nothing when callBack is not an object, so only a null pointer
    // needs guarding here.
    const std::optional<int> state =
        callBack ? reply_json::intMember(*callBack, "mState") : std::optional<int>();
    if (!state) {
        // Without a state there is nothing to store, and no reason to log in.
        engine::log("QuorvelUtil::FbStatusCallBack------no mState; ignored");
        return;
    }
    // The state is stored before getFbState runs, so an override that asks FaceBookUtil already
    // finds the new value.
    FaceBookUtil::getInstance()->setFaceBookState(*state);
    engine::logDetail("QuorvelUtil::FbStatusCallBack-------State : %d", *state);
    // Replies that are empty, unparsable or without a state return earlier and leave the flag set,
    // so a later good reply can still trigger the login. Clearing it here limits one
    // autoLoginFaceBook call to one login request.
    if (pendingAutoLogin) {
        addFaceBookEvent(FB_LOGIN, "", "");
        pendingAutoLogin = false;
    }
    getFbState(*state);
}

void QuorvelUtil::FbLoginCallBack(const std::string&) {
    engine::logDetail("QuorvelUtil :: FbLoginCallBack");
}

void QuorvelUtil::FbLogoutCallBack(const std::string&) {
    engine::logDetail("QuorvelUtil :: FbLogoutCallBack");
}

void QuorvelUtil::FbUserCallBack(const std::string& text) {
    engine::logDetail("QuorvelUtil::FbUserCallBack");
    if (text.empty()) {
        engine::log("QuorvelUtil::FbUserCallBack------data size is 0=======");
        return;
    }
    engine::logDetail("QuorvelUtil::FbUserCallBack------ data is:%s", text.c_str());
    rapidjson::Document document;
    reply_json::parse(document, text);
    const rapidjson::Value* callBack = reply_json::paramsMember(document, "callBack");
    // Only mUserId is required. A missing picture path or name becomes an empty string below and
    // does not stop the login.
    const std::optional<std::string> userId =
        callBack && callBack->IsObject() ? reply_json::stringMember(*callBack, "mUserId") : std::nullopt;
    if (!userId) {
        // A reply without a user is no login: the player stays as they were.
        engine::log("QuorvelUtil::FbUserCallBack------no user record; ignored");
        return;
    }
    const std::string path = reply_json::stringMember(*callBack, "path").value_or("");
    const std::string userName = reply_json::stringMember(*callBack, "mUser").value_or("");
    engine::RefPtr<UserInfo> user = UserInfo::create(*userId, userName, path, true);
    engine::logDetail("QuorvelUtil::FbUserCallBack-------UserId : %s", userId->c_str());
    engine::logDetail("QuorvelUtil::FbUserCallBack-------mUser : %s", userName.c_str());
    engine::logDetail("QuorvelUtil::FbUserCallBack-------path : %s", path.c_str());

    // The user, the state and both login flags are set before setUserPic, so an override can read
    // the complete record. From here on addFaceBookEvent lets the other Facebook codes through.
    FaceBookUtil* social = FaceBookUtil::getInstance();
    social->setMyUserInfo(user);
    social->setFaceBookState(1);
    social->setIsFbLogin(true);
    social->setFaceBookEverLogin(true);
    setUserPic();
}

void QuorvelUtil::setUserPic() {
    engine::logDetail("UserPic :: setUserPic");
}

void QuorvelUtil::getMsgResult() {
    engine::logDetail("FbMsgCallBack getMsgResult");
}

int QuorvelUtil::getDiamonds() {
    engine::logDetail("QuorvelUtil :: getDiamonds");
    return 0;
}

void QuorvelUtil::getFbState(int state) {
    engine::logDetail("QuorvelUtil::getFbState,state is %d", state);
}

void QuorvelUtil::FbMsgCallBack(const std::string& text) {
    engine::logDetail("QuorvelUtil :: FbMsgCallBack");
    if (text.empty())
        return;
    engine::logDetail("FbMsgCallBack-- %s", text.c_str());
    // The messages are handed to the social record first, so a getMsgResult override sees them. It
    // is called for every non-empty text, whatever parseMsg made of it.
    FaceBookUtil::getInstance()->parseMsg(text);
    getMsgResult();
}

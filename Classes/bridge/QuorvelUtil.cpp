#include "bridge/QuorvelUtil.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/core/Log.h"

namespace {

constexpr const char* kAdGroup = "AdsNormalGroup";

enum class Form { AdGroup, OwnGroupWithInfo };

struct AdEvent {
    int code;
    const char* name;
    Form form;
};

constexpr AdEvent kAdEvents[] = {
    {1, "showAdmobB", Form::AdGroup},
    {2, "showAdmobI", Form::AdGroup},
    {3, "showFull", Form::AdGroup},
    {4, "showExit", Form::AdGroup},
    {5, "hideAdmobB", Form::AdGroup},
    {6, "hideAdmobI", Form::AdGroup},
    {7, "More", Form::AdGroup},
    {8, "Rating", Form::AdGroup},
    {9, "ShowStar", Form::AdGroup},
    {10, "GoogleJia", Form::AdGroup},
    {11, "GoogleSbLeader", Form::OwnGroupWithInfo},
    {12, "showChartboostI", Form::AdGroup},
    {28, "um_starlvel", Form::OwnGroupWithInfo},
    {29, "um_faillevel", Form::OwnGroupWithInfo},
    {30, "um_finishlevel", Form::OwnGroupWithInfo},
    {31, "hideAdmobBM", Form::AdGroup},
    {32, "showAdmobBM", Form::AdGroup},
    {33, "showAdmobIWIN", Form::AdGroup},
    {34, "showAdmobIFAIL", Form::AdGroup},
    {35, "showAdmobIPAUSE", Form::AdGroup},
    {36, "hideAdmobBP", Form::AdGroup},
    {37, "showAdmobBP", Form::AdGroup},
};

int nextGroupNumber() {
    static int counter = 0;
    return ++counter;
}

}  // namespace

QuorvelUtil::QuorvelUtil() : groupName("group_" + std::to_string(nextGroupNumber())) {
    AddSelectorOpt("FbStatusCallBack", [this](const std::string& t) { FbStatusCallBack(t); });
    AddSelectorOpt("FbLoginCallBack", [this](const std::string& t) { FbLoginCallBack(t); });
    AddSelectorOpt("FbLogoutCallBack", [this](const std::string& t) { FbLogoutCallBack(t); });
    AddSelectorOpt("FbMsgCallBack", [this](const std::string& t) { FbMsgCallBack(t); });
    AddSelectorOpt("FbUserCallBack", [this](const std::string& t) { FbUserCallBack(t); });
    AddSelectorOpt("BuyCallBack", [this](const std::string& t) { onBuyCallBack(t); });
}

QuorvelUtil::~QuorvelUtil() {
    engine::log("QuorvelUtil::RemoveSelector,Group Name is %s", groupName.c_str());
    engine::MessageBridge::get().removeGroup(groupName);
}

void QuorvelUtil::AddSelectorOpt(const std::string& name, engine::MessageBridge::Callback callback) {
    engine::MessageBridge::get().registerCallback(groupName, name, std::move(callback));
}

void QuorvelUtil::sendUserActionsOpt(const std::string& eventName, const std::string& callbackName,
                                     const std::string& info) {
    engine::log("QuorvelUtil::sendUserActionsOpt-----EventStr:%s,FunName:%s,info:%s", eventName.c_str(),
                callbackName.c_str(), info.c_str());
    engine::MessageBridge::Params params{{"to_group", groupName}, {"eventcode", eventName}};
    if (!callbackName.empty())
        params.emplace_back("to_be_called", callbackName);
    if (!info.empty())
        params.emplace_back("info", info);
    engine::MessageBridge::get().call("userActions", params);
}

void QuorvelUtil::addAdEvent(int code, const std::string& info) {
    for (const AdEvent& event : kAdEvents) {
        if (event.code != code)
            continue;
        if (event.form == Form::OwnGroupWithInfo) {
            sendUserActionsOpt(event.name, "", info);
        } else {
            engine::MessageBridge::get().call("userActions",
                                              {{"to_group", kAdGroup}, {"eventcode", event.name}});
        }
        return;
    }
}

void QuorvelUtil::addBuyEvent(int productId) {
    sendUserActionsOpt("buyGoods", "BuyCallBack", std::to_string(productId));
}

void QuorvelUtil::onBuyCallBack(const std::string& text) {
    engine::log("QuorvelUtil :: BuyCallBack");
    int sku = -1;
    int resultCode = -1;
    if (!text.empty()) {
        rapidjson::Document document;
        document.Parse(text.c_str(), text.size());
        if (document.HasParseError()) {
            engine::log("GetParseError %s\n", rapidjson::GetParseError_En(document.GetParseError()));
        } else if (document.IsObject()) {
            auto params = document.FindMember("calling_method_params");
            if (params != document.MemberEnd() && params->value.IsObject()) {
                auto result = params->value.FindMember("buyCallBack");
                if (result != params->value.MemberEnd() && result->value.IsObject()) {
                    auto code = result->value.FindMember("resultCode");
                    if (code != result->value.MemberEnd() && code->value.IsInt())
                        resultCode = code->value.GetInt();
                    auto id = result->value.FindMember("sku");
                    if (id != result->value.MemberEnd() && id->value.IsInt())
                        sku = id->value.GetInt();
                    engine::log("%s", resultCode == 1 ? "购买成功" : "购买失败");
                }
            }
        }
    }
    getBuyResult(sku, resultCode);
}

void QuorvelUtil::FbStatusCallBack(std::string text) {
    engine::log("QuorvelUtil::FbStatusCallBack");
}
void QuorvelUtil::FbLoginCallBack(const std::string&) {
    engine::log("QuorvelUtil :: FbLoginCallBack");
}
void QuorvelUtil::FbLogoutCallBack(const std::string&) {
    engine::log("QuorvelUtil :: FbLogoutCallBack");
}
void QuorvelUtil::FbUserCallBack(std::string) {
    engine::log("QuorvelUtil::FbUserCallBack");
}
void QuorvelUtil::setUserPic() {
    engine::log("UserPic :: setUserPic");
}
void QuorvelUtil::getMsgResult() {
    engine::log("FbMsgCallBack getMsgResult");
}

int QuorvelUtil::getDiamonds() {
    engine::log("QuorvelUtil :: getDiamonds");
    return 0;
}

void QuorvelUtil::getFbState(int state) {
    engine::log("QuorvelUtil::getFbState,state is %d", state);
}

void QuorvelUtil::FbMsgCallBack(const std::string& text) {
    engine::log("QuorvelUtil :: FbMsgCallBack");
    if (text.empty())
        return;
    engine::log("FbMsgCallBack-- %s", text.c_str());
    getMsgResult();
}

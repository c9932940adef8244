/*
 * Answers the game's JSON requests in place of a phone. `receive` picks the event, group and info
 * out of a request and branches on the event: a purchase and a login query get an answer, the exit
 * request ends the director, and the rest is logged. Answers go through `reply`, which wraps them
 * as a bridge call and queues them, so the game never hears an answer while it is still inside its
 * request.
 */
#include "DesktopPeer.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace {

// Gives an empty string for a missing member, for one that is not text and for a value that is no
// object, so callers cannot tell these apart. The tests come first because RapidJSON asserts on
// looking up a member that is not there.
std::string textMember(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsString())
        return {};
    return object[key].GetString();
}

}  // namespace

void DesktopPeer::receive(const std::string& jsonText) {
    rapidjson::Document request;
    request.Parse(jsonText.c_str(), jsonText.size());
    // The object test must come before HasMember, which may only be asked of an object.
    if (request.HasParseError() || !request.IsObject() || !request.HasMember("calling_method_params")) {
        engine::log("desktop peer: ignored a request that is not a bridge call");
        return;
    }
    const rapidjson::Value& params = request["calling_method_params"];
    const std::string event = textMember(params, "eventcode");
    const std::string group = textMember(params, "to_group");
    const std::string info = textMember(params, "info");

    if (event == "buyGoods") {
        const int sku = std::atoi(info.c_str());
        // The id is read as text, and a missing one becomes 0, as atoi also gives for text without
        // a number.
        const int purchase = std::atoi(textMember(params, "purchase_id").c_str());
        const int result = declinePurchases_ ? 0 : 1;
        engine::logDetail("desktop peer: purchase of product %d %s", sku,
                          result == 1 ? "approved" : "declined");
        // The answer names the purchase the request named, as a store's answer must.
        reply(group, "BuyCallBack",
              R"({"buyCallBack":{"resultCode":)" + std::to_string(result) + R"(,"sku":)" +
                  std::to_string(sku) + R"(,"purchaseId":)" + std::to_string(purchase) + "}}");
    } else if (event == "showExit") {
        engine::logDetail("desktop peer: exit");
        engine::Director::getInstance()->end();
    } else if (event == "fb_getState") {
        // This branch must stay above the "fb_" prefix test, which would also match it and send no
        // answer.
        engine::logDetail("desktop peer: social login: not logged in");
        reply(group, "FbStatusCallBack", R"({"callBack":{"mState":0}})");
    } else if (event.rfind("fb_", 0) == 0) {
        engine::logDetail("desktop peer: social %s: not logged in", event.c_str());
    } else {
        engine::logDetail("desktop peer: %s%s%s", event.c_str(), info.empty() ? "" : " ", info.c_str());
    }
}

// `paramsJson` is inserted without quotes, so it must be a complete JSON value itself, such as
// {"callBack":{"mState":0}}.
void DesktopPeer::reply(const std::string& group, const std::string& method, const std::string& paramsJson) {
    const std::string text = R"({"to_group":")" + group + R"(","calling_method_name":")" + method +
                             R"(","calling_method_params":)" + paramsJson + "}";
    // The lambda holds its own copy of the text and not the peer, because it runs after this
    // method has returned.
    engine::MainThreadQueue::getInstance()->post([text] { engine::MessageBridge::get().deliver(text); });
}

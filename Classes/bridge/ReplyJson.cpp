/*
 * Reads values out of the platform's JSON replies without assuming that they are present or of the
 * right type. Lookups go through one checked helper, and the typed readers return nullptr or an
 * empty optional when something doesn't fit. Returned pointers point into the parsed document, so
 * they are usable only while it lives unchanged.
 */
#include "bridge/ReplyJson.h"

#include "engine/bridge/ReplyParser.h"
#include "engine/core/Log.h"

namespace reply_json {
namespace {

/// The member `key` of `object`, or nullptr when it is missing or `object` is no object.
const rapidjson::Value* member(const rapidjson::Value& object, const char* key) {
    // FindMember may only be called on an object, so this check lets callers pass a value of
    // another type.
    if (!object.IsObject())
        return nullptr;
    auto found = object.FindMember(key);
    return found != object.MemberEnd() ? &found->value : nullptr;
}

}  // namespace

bool parse(rapidjson::Document& document, const std::string& text) {
    const std::string problem = engine::parseReply(text, document);
    if (problem.empty())
        return true;
    engine::log("GetParseError %s\n", problem.c_str());
    return false;
}

const rapidjson::Value* paramsMember(const rapidjson::Value& reply, const char* key) {
    const rapidjson::Value* params = objectMember(reply, "calling_method_params");
    return params ? member(*params, key) : nullptr;
}

const rapidjson::Value* objectMember(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = member(object, key);
    return value && value->IsObject() ? value : nullptr;
}

std::optional<std::string> stringMember(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = member(object, key);
    if (!value || !value->IsString())
        return std::nullopt;
    // The explicit length keeps text after an embedded NUL, which a plain C string constructor
    // would cut off.
    return std::string(value->GetString(), value->GetStringLength());
}

std::optional<int> intMember(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = member(object, key);
    // IsInt rejects 3.0, the string "3" and numbers beyond the int range alike.
    if (!value || !value->IsInt())
        return std::nullopt;
    return value->GetInt();
}

BuyResult buyResult(const std::string& text) {
    BuyResult result;
    rapidjson::Document document;
    if (text.empty() || !parse(document, text))
        return result;
    // A buyCallBack of {"resultCode":1,"sku":2} gives result code 1, sku 2 and purchaseId -1.
    // Without such an object all three stay -1 and no outcome is logged.
    if (const rapidjson::Value* reply = paramsMember(document, "buyCallBack"); reply && reply->IsObject()) {
        result.resultCode = intMember(*reply, "resultCode").value_or(-1);
        result.sku = intMember(*reply, "sku").value_or(-1);
        result.purchaseId = intMember(*reply, "purchaseId").value_or(-1);
        engine::logDetail("%s", result.resultCode == 1 ? "购买成功" : "购买失败");
    }
    return result;
}

}  // namespace reply_json

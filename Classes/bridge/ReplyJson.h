#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

/// Reading the JSON replies of the platform: every value is checked for its type, and texts
/// keep every byte (NUL included).
namespace reply_json {

/// Parses a reply (engine::parseReply: iteratively, and at most engine::kMaxReplyDepth deep);
/// false (logged as "GetParseError ...") when it is not JSON or nests deeper.
bool parse(rapidjson::Document& document, const std::string& text);
/// The member `key` of the reply's "calling_method_params" object, or nullptr when either
/// is missing or the reply is not an object.
const rapidjson::Value* paramsMember(const rapidjson::Value& reply, const char* key);
/// The object member `key` of `object`, or nullptr when it is missing or not an object.
const rapidjson::Value* objectMember(const rapidjson::Value& object, const char* key);
/// The text of a string member, or nothing when it is missing or not a string.
std::optional<std::string> stringMember(const rapidjson::Value& object, const char* key);
/// The value of an integer member that fits an int, or nothing.
std::optional<int> intMember(const rapidjson::Value& object, const char* key);

/// What a "BuyCallBack" reply says: the product, the result code (1 is a sale) and the
/// purchase it answers, as the request named it ("purchaseId"); −1 for each one missing or
/// unreadable.
struct BuyResult {
    int sku = -1;
    int resultCode = -1;
    int purchaseId = -1;
};
/// Reads a "BuyCallBack" reply, logging whether it reports a sale.
BuyResult buyResult(const std::string& text);

}  // namespace reply_json

/*
 * Parses JSON text and reads checked fields out of one object. The typed readers look a key up
 * through find, return the fallback when it is absent, and call fail when the value is unfit. The
 * problem string belongs to the caller, so readers given the same string share one first error,
 * and ok turns false for all of them.
 */
#include "engine/assets/JsonFields.h"

#include <rapidjson/error/en.h>

#include <cmath>

namespace engine {

bool parseJson(const std::string& text, rapidjson::Document& document, std::string* problem) {
    // Stopping when done means that text after the first complete value is ignored instead of
    // rejected.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag>(text.data(),
                                                                                       text.size());
    if (document.HasParseError()) {
        *problem = std::string("not valid JSON (") + rapidjson::GetParseError_En(document.GetParseError()) +
                   " at byte " + std::to_string(document.GetErrorOffset()) + ")";
        return false;
    }
    if (!document.IsObject()) {
        *problem = "the top level is not an object";
        return false;
    }
    return true;
}

// Keeps a reference and a pointer, so both the JSON value and the problem string must outlive this
// reader. The string must start empty, or ok is false from the outset.
JsonFields::JsonFields(const rapidjson::Value& object, std::string where, std::string* problem)
    : object_(object), where_(std::move(where)), problem_(problem) {
    if (!object_.IsObject())
        fail("is not an object");
}

void JsonFields::fail(const std::string& what) {
    if (problem_->empty())
        *problem_ = (where_.empty() ? "" : where_ + " ") + what;
}

const rapidjson::Value* JsonFields::find(const char* key) const {
    // FindMember requires an object; after the constructor has recorded a wrong type, lookups
    // behave as if the field were missing.
    if (!object_.IsObject())
        return nullptr;
    auto member = object_.FindMember(key);
    return member == object_.MemberEnd() ? nullptr : &member->value;
}

bool JsonFields::has(const char* key) const {
    return find(key) != nullptr;
}

float JsonFields::number(const char* key, float fallback, float limit) {
    const rapidjson::Value* value = find(key);
    if (!value)
        return fallback;
    if (!value->IsNumber() || !std::isfinite(value->GetDouble()) || std::abs(value->GetDouble()) > limit) {
        fail(std::string(key) + " is not a number in range");
        return fallback;
    }
    return static_cast<float>(value->GetDouble());
}

int JsonFields::integer(const char* key, int fallback, int low, int high) {
    const rapidjson::Value* value = find(key);
    if (!value)
        return fallback;
    // The range is tested before rounding, which keeps huge values away from lround. With high 10,
    // 9.6 gives 10, while 10.4 is refused rather than rounded down.
    if (!value->IsNumber() || !std::isfinite(value->GetDouble()) || value->GetDouble() < low ||
        value->GetDouble() > high) {
        fail(std::string(key) + " is not a number in " + std::to_string(low) + " … " + std::to_string(high));
        return fallback;
    }
    return static_cast<int>(std::lround(value->GetDouble()));
}

bool JsonFields::flag(const char* key, bool fallback) {
    const rapidjson::Value* value = find(key);
    if (!value)
        return fallback;
    if (!value->IsBool()) {
        fail(std::string(key) + " is not true or false");
        return fallback;
    }
    return value->GetBool();
}

std::string JsonFields::text(const char* key, const std::string& fallback) {
    const rapidjson::Value* value = find(key);
    if (!value)
        return fallback;
    if (!value->IsString()) {
        fail(std::string(key) + " is not a text");
        return fallback;
    }
    // The explicit length keeps text that follows an embedded NUL character.
    return std::string(value->GetString(), value->GetStringLength());
}

const rapidjson::Value* JsonFields::array(const char* key) {
    const rapidjson::Value* value = find(key);
    if (value && !value->IsArray()) {
        fail(std::string(key) + " is not a list");
        return nullptr;
    }
    return value;
}

const rapidjson::Value* JsonFields::object(const char* key) {
    const rapidjson::Value* value = find(key);
    if (value && !value->IsObject()) {
        fail(std::string(key) + " is not an object");
        return nullptr;
    }
    return value;
}

std::string JsonFields::child(const char* key, std::size_t index) const {
    // Index 2 of "bones" gives "bones[2]" when where_ is empty, or "skin.bones[2]" when where_ is
    // "skin".
    return (where_.empty() ? "" : where_ + ".") + key + "[" + std::to_string(index) + "]";
}

}  // namespace engine

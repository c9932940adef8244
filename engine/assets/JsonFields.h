#pragma once

#include <rapidjson/document.h>

#include <string>

namespace engine {

/// Parses JSON text into `document`; false with the reason in `problem` when it is not JSON.
/// Iterative, so deep nesting in a hostile file cannot exhaust the stack.
bool parseJson(const std::string& text, rapidjson::Document& document, std::string* problem);

/// Reads the typed fields of one JSON object for the loaders. A missing field gives its
/// fallback; a field of the wrong type records the first problem ("bones[2].x is not a
/// number") and also gives the fallback, so a loader checks `ok()` once at the end.
class JsonFields {
public:
    /// Fields of `object`; `where` names it in problems ("movements[1]").
    JsonFields(const rapidjson::Value& object, std::string where, std::string* problem);

    /// True when the value handed in is an object and no field had a wrong type so far.
    bool ok() const { return problem_->empty(); }
    /// A number field, which must be finite and within ±`limit`.
    float number(const char* key, float fallback, float limit = 1e6f);
    /// An integer field within `low` … `high`.
    int integer(const char* key, int fallback, int low, int high);
    bool flag(const char* key, bool fallback);
    std::string text(const char* key, const std::string& fallback = "");
    /// True when the field is present (of any type).
    bool has(const char* key) const;
    /// An array field, or nullptr when missing (a wrong type is a problem).
    const rapidjson::Value* array(const char* key);
    /// An object field, or nullptr when missing (a wrong type is a problem).
    const rapidjson::Value* object(const char* key);
    /// The name of this object's element `index` of array `key`, for nested problems.
    std::string child(const char* key, std::size_t index) const;

    /// Records a problem of this object unless one is known already.
    void fail(const std::string& what);

private:
    const rapidjson::Value* find(const char* key) const;

    const rapidjson::Value& object_;
    std::string where_;
    std::string* problem_;
};

}  // namespace engine

/*
 * Carries JSON texts between the game and its peer. call wraps a method name and its string
 * parameters in one object and hands it to the peer; deliver parses a reply and searches
 * registrations_ for the callback it is addressed to. Nothing ties a reply to an earlier request:
 * the group and name inside the reply alone decide where it goes.
 */
#include "engine/bridge/MessageBridge.h"

#include <algorithm>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/bridge/ReplyParser.h"
#include "engine/core/Log.h"

namespace engine {

MessageBridge& MessageBridge::get() {
    static MessageBridge bridge;
    return bridge;
}

// For example, call("open", {{"id", "7"}}) sends
// {"calling_method_name":"open","calling_method_params":{"id":"7"}}. The writer escapes control
// characters, so a zero byte inside a value does not cut the text short.
void MessageBridge::call(const std::string& method, const Params& params) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    writer.Key("calling_method_name");
    writer.String(method.c_str(), static_cast<rapidjson::SizeType>(method.size()));
    writer.Key("calling_method_params");
    writer.StartObject();
    for (const auto& [key, value] : params) {
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    writer.EndObject();

    if (!peer_) {
        if (!warnedNoPeer_)
            log("MessageBridge: no peer; requests are dropped");
        warnedNoPeer_ = true;
        return;
    }
    peer_->receive(text.GetString());
}

// A second callback with the same group and name is kept and counted but not reached, as deliver
// stops at the first.
void MessageBridge::registerCallback(const std::string& group, const std::string& name, Callback callback) {
    registrations_.push_back({group, name, std::move(callback)});
}

void MessageBridge::removeGroup(const std::string& group) {
    std::erase_if(registrations_, [&](const Registration& r) { return r.group == group; });
}

std::size_t MessageBridge::callbackCount(const std::string& group) const {
    return static_cast<std::size_t>(std::count_if(registrations_.begin(), registrations_.end(),
                                                  [&](const Registration& r) { return r.group == group; }));
}

void MessageBridge::deliver(const std::string& jsonText) {
    rapidjson::Document document;
    if (const std::string problem = parseReply(jsonText, document); !problem.empty()) {
        log("MessageBridge: dropped a reply that is not JSON: %s (%zu bytes)", problem.c_str(),
            jsonText.size());
        return;
    }
    // FindMember below needs an object; a reply such as [1] is valid JSON but has no members to
    // look up.
    if (!document.IsObject()) {
        log("MessageBridge: dropped a reply that is not a JSON object (%zu bytes)", jsonText.size());
        return;
    }
    auto text = [&](const char* key) -> std::string {
        auto it = document.FindMember(key);
        return it != document.MemberEnd() && it->value.IsString()
                   ? std::string(it->value.GetString(), it->value.GetStringLength())
                   : std::string();
    };
    const std::string group = text("to_group");
    const std::string name = text("calling_method_name");
    for (const Registration& r : registrations_) {
        if (r.group == group && r.name == name) {
            // A change to registrations_ during the call can leave r and the loop's iterators
            // dangling, so a copy runs and the function returns without touching them again.
            Callback callback = r.callback;  // it may unregister its own group
            callback(jsonText);
            return;
        }
    }
    log("MessageBridge: no callback %s in group %s; reply dropped", name.c_str(), group.c_str());
}

}  // namespace engine

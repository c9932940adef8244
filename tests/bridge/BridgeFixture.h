#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "bridge/FaceBookUtil.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SettingsStore.h"

namespace bridge_testing {

/// One request as the platform reads it; absent keys are empty, as the game never sends an
/// empty value.
struct Request {
    std::string method;
    std::string group;
    std::string event;
    std::string callback;
    std::string info;
    bool operator==(const Request&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Request& r) {
    return out << r.method << "(" << r.group << ", " << r.event << ", " << r.callback << ", " << r.info
               << ")";
}

/// Keeps every request the game sends, as JSON text and as read back.
class RecordingPeer : public engine::BridgePeer {
public:
    void receive(const std::string& jsonText) override {
        texts.push_back(jsonText);
        rapidjson::Document document;
        document.Parse(jsonText.c_str(), jsonText.size());
        Request request;
        auto text = [](const rapidjson::Value& object, const char* key) {
            auto it = object.FindMember(key);
            return it == object.MemberEnd() ? std::string()
                                            : std::string(it->value.GetString(), it->value.GetStringLength());
        };
        request.method = text(document, "calling_method_name");
        const rapidjson::Value& params = document["calling_method_params"];
        request.group = text(params, "to_group");
        request.event = text(params, "eventcode");
        request.callback = text(params, "to_be_called");
        request.info = text(params, "info");
        requests.push_back(request);
    }
    /// The parameter `key` of the last request, or "" when it has none.
    std::string lastParam(const char* key) const {
        if (texts.empty())
            return {};
        rapidjson::Document document;
        document.Parse(texts.back().c_str(), texts.back().size());
        const rapidjson::Value& params = document["calling_method_params"];
        auto it = params.FindMember(key);
        return it == params.MemberEnd() || !it->value.IsString() ? std::string() : it->value.GetString();
    }
    /// The event names sent, in order.
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const Request& r : requests)
            names.push_back(r.event);
        return names;
    }
    void clear() {
        texts.clear();
        requests.clear();
    }

    std::vector<std::string> texts;
    std::vector<Request> requests;
};

/// The bridge with a recording peer, a fresh in-memory profile, the social record read from
/// it, and the log captured.
class BridgeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        engine::SettingsStore::install(&store);
        engine::MessageBridge::get().setPeer(&peer);
        FaceBookUtil::getInstance()->restart();
    }
    void TearDown() override {
        engine::MessageBridge::get().setPeer(nullptr);
        FaceBookUtil::getInstance()->restart();
        engine::AutoreleasePool::getInstance().clear();  // no frame ran to let go of what was made
        engine::SettingsStore::install(nullptr);
        engine::setLogSink({});
    }

    /// A reply of the platform to `group`, for the callback `method`.
    static std::string reply(const std::string& group, const std::string& method, const std::string& params) {
        return R"({"to_group":")" + group + R"(","calling_method_name":")" + method +
               R"(","calling_method_params":)" + params + "}";
    }
    /// Delivers a reply on this (the main) thread.
    static void deliver(const std::string& text) { engine::MessageBridge::get().deliver(text); }

    /// True when some logged line holds `text`.
    bool logged(const std::string& text) const {
        for (const std::string& line : logLines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    static FaceBookUtil& social() { return *FaceBookUtil::getInstance(); }

    engine::MemorySettingsStore store;
    RecordingPeer peer;
    std::vector<std::string> logLines;
};

}  // namespace bridge_testing

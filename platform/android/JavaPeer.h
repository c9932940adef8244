#pragma once

#include <jni.h>

#include <string>

#include "engine/bridge/MessageBridge.h"

/// The Java side of the bridge: each request of the game is handed to the activity's
/// listener, `void onGameMessage(String json)`, on the game's thread. A listener that
/// throws is logged and the error cleared, so the game goes on.
class JavaPeer : public engine::BridgePeer {
public:
    /// A peer that reaches Java through `vm`; it sends nothing until a listener is attached.
    explicit JavaPeer(JavaVM* vm) : vm_(vm) {}

    /// Takes the listener (a global reference); false (logged, the JVM's error cleared) when
    /// it is null or has no onGameMessage(String).
    bool attach(JNIEnv* env, jobject listener);
    /// Lets the listener go (any thread the JVM knows).
    void detach();

    void receive(const std::string& jsonText) override;

private:
    JavaVM* vm_;
    jobject listener_ = nullptr;
    jmethodID onGameMessage_ = nullptr;
};

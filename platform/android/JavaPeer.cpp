/*
 * Connects the game's outgoing messages to one Java object: attach looks up its method and pins
 * it, receive calls it through the current thread's JNIEnv, and with nothing attached the text is
 * dropped silently.
 */
#include "JavaPeer.h"

#include "JniStrings.h"
#include "engine/core/Log.h"

bool JavaPeer::attach(JNIEnv* env, jobject listener) {
    // Lets go of an earlier listener first, so its global reference does not leak; a refused
    // attach therefore leaves none.
    detach();
    if (!listener) {
        engine::log("PawpopJni: start needs a message listener");
        return false;
    }
    jclass kind = env->GetObjectClass(listener);
    const jmethodID method = env->GetMethodID(kind, "onGameMessage", "(Ljava/lang/String;)V");
    env->DeleteLocalRef(kind);
    if (!method) {
        env->ExceptionClear();
        engine::log("PawpopJni: the message listener has no void onGameMessage(String)");
        return false;
    }
    // The argument is a local reference that dies when the native call returns, but receive needs
    // it later.
    listener_ = env->NewGlobalRef(listener);
    onGameMessage_ = method;
    return listener_ != nullptr;
}

void JavaPeer::detach() {
    JNIEnv* env = nullptr;
    if (listener_ && vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK)
        env->DeleteGlobalRef(listener_);
    else if (listener_)
        engine::log("PawpopJni: the listener is let go from a thread the JVM does not know; it stays held");
    listener_ = nullptr;
    onGameMessage_ = nullptr;
}

void JavaPeer::receive(const std::string& jsonText) {
    if (!listener_)
        return;
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        engine::log("PawpopJni: a message from a thread the JVM does not know; dropped");
        return;
    }
    jstring text = jni_strings::toJava(env, jsonText);
    if (!text)
        return;
    env->CallVoidMethod(listener_, onGameMessage_, text);
    if (env->ExceptionCheck()) {
        engine::log("PawpopJni: the message listener threw; the game goes on");
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    // Several messages may be sent within one native call, and their local references would pile
    // up until it returns.
    env->DeleteLocalRef(text);
}

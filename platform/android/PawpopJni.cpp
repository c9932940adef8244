// The native methods of org.pawpop.app.PawpopNative, registered when the JVM loads the
// library. Each forwards to the one AndroidHost; see docs/android.md.
#include "PawpopJni.h"

#include <functional>
#include <iterator>
#include <memory>
#include <utility>

#include "AndroidHost.h"
#include "AppDelegate.h"
#include "JavaPeer.h"
#include "JniStrings.h"
#include "engine/core/Log.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace {

constexpr const char* kNativeClass = "org/pawpop/app/PawpopNative";
constexpr jint kJniVersion = JNI_VERSION_1_6;

/// Everything the native methods share. Made when the library is loaded and never destroyed:
/// the JVM may call in until the process ends.
struct FrontEnd {
    explicit FrontEnd(JavaVM* javaVm) : vm(javaVm), peer(javaVm), host(peer, application) {}
    JavaVM* vm;
    JavaPeer peer;
    AppDelegate application;
    AndroidHost host;
};

// Null until JNI_OnLoad succeeds. The native methods use it without a check, so they depend on the
// library having finished loading.
FrontEnd* frontEnd = nullptr;

/// Whether the calling Java thread still runs, as Java sees it (Thread.isAlive): asked from
/// other Java threads, so a thread that Java has joined counts as gone at once. Empty when Java
/// cannot be asked (the host then watches the thread itself).
std::function<bool()> javaThreadAlive(JNIEnv* env, JavaVM* vm) {
    // Each call may throw (a class or method missing): checked before the next one.
    const auto failed = [env] {
        const bool thrown = env->ExceptionCheck();
        if (thrown)
            env->ExceptionClear();
        return thrown;
    };
    jclass threadClass = env->FindClass("java/lang/Thread");
    if (failed() || !threadClass)
        return {};
    const jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    const jmethodID isAlive = failed() ? nullptr : env->GetMethodID(threadClass, "isAlive", "()Z");
    jobject local =
        failed() || !current || !isAlive ? nullptr : env->CallStaticObjectMethod(threadClass, current);
    if (failed())
        local = nullptr;
    env->DeleteLocalRef(threadClass);
    if (!local)
        return {};
    std::shared_ptr<_jobject> thread(env->NewGlobalRef(local), [vm](jobject ref) {
        JNIEnv* any = nullptr;
        if (ref && vm->GetEnv(reinterpret_cast<void**>(&any), kJniVersion) == JNI_OK)
            any->DeleteGlobalRef(ref);
    });
    env->DeleteLocalRef(local);
    return [vm, thread, isAlive] {
        JNIEnv* asking = nullptr;
        if (!thread || vm->GetEnv(reinterpret_cast<void**>(&asking), kJniVersion) != JNI_OK)
            return true;  // no way to ask: taken as alive, so nothing is taken from it
        const bool alive = asking->CallBooleanMethod(thread.get(), isAlive) == JNI_TRUE;
        if (asking->ExceptionCheck()) {
            asking->ExceptionClear();
            return true;
        }
        return alive;
    };
}

jboolean nativeStart(JNIEnv* env, jclass, jstring assetPath, jstring assetPrefix, jstring dataFolder,
                     jint width, jint height, jobject listener) {
    const AndroidHost::Setup setup{jni_strings::fromJava(env, assetPath),
                                   jni_strings::fromJava(env, dataFolder), width, height,
                                   assetPrefix ? jni_strings::fromJava(env, assetPrefix) : std::string()};
    // The listener is taken only once the game is this thread's, and let go when its game ends.
    AndroidHost::Link link;
    link.connect = [env, listener] { return frontEnd->peer.attach(env, listener); };
    link.disconnect = [] { frontEnd->peer.detach(); };
    link.threadAlive = javaThreadAlive(env, frontEnd->vm);
    return frontEnd->host.start(setup, std::move(link)) ? JNI_TRUE : JNI_FALSE;
}

void nativeStop(JNIEnv*, jclass) {
    frontEnd->host.stop();
}

void nativeSurfaceChanged(JNIEnv*, jclass, jint width, jint height) {
    frontEnd->host.setSurfaceSize(width, height);
}

void nativeSurfaceCreated(JNIEnv*, jclass) {
    frontEnd->host.surfaceCreated();
}

jboolean nativeStep(JNIEnv*, jclass, jdouble seconds) {
    return frontEnd->host.step(seconds) ? JNI_TRUE : JNI_FALSE;
}

// The touch methods pass the id and the position on as Java gave them; no scaling or flipping of y
// happens here.
void nativeTouchDown(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    frontEnd->host.touchDown(id, x, y);
}
void nativeTouchMove(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    frontEnd->host.touchMove(id, x, y);
}
void nativeTouchUp(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    frontEnd->host.touchUp(id, x, y);
}
void nativeTouchCancel(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    frontEnd->host.touchCancel(id, x, y);
}

void nativeBackKey(JNIEnv*, jclass) {
    frontEnd->host.backKey();
}
void nativePause(JNIEnv*, jclass) {
    frontEnd->host.pause();
}
void nativeResume(JNIEnv*, jclass) {
    frontEnd->host.resume();
}

/// The activity's audio thread: fills the array with interleaved 16-bit stereo. The array is
/// held without a copy for the length of the mix, which neither blocks nor calls into Java.
void nativeMixAudio(JNIEnv* env, jclass, jshortArray frames) {
    if (!frames)
        return;
    const jsize samples = env->GetArrayLength(frames);
    void* memory = env->GetPrimitiveArrayCritical(frames, nullptr);
    if (!memory)
        return;  // out of memory: an exception is pending for the caller
    frontEnd->host.mixAudio(static_cast<std::int16_t*>(memory), static_cast<std::size_t>(samples / 2));
    env->ReleasePrimitiveArrayCritical(frames, memory, 0);
}

// Goes through the shared function, so the test library's messages take the same path as the real
// ones.
void nativeMessage(JNIEnv* env, jclass, jstring json) {
    pawpop_jni::messageFromJava(env, json);
}

// The names and signatures the Java class declares.
const JNINativeMethod kNativeMethods[] = {
    {const_cast<char*>("start"),
     const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IILorg/pawpop/app/"
                       "PawpopNative$MessageListener;)Z"),
     reinterpret_cast<void*>(nativeStart)},
    {const_cast<char*>("stop"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativeStop)},
    {const_cast<char*>("surfaceChanged"), const_cast<char*>("(II)V"),
     reinterpret_cast<void*>(nativeSurfaceChanged)},
    {const_cast<char*>("surfaceCreated"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(nativeSurfaceCreated)},
    {const_cast<char*>("step"), const_cast<char*>("(D)Z"), reinterpret_cast<void*>(nativeStep)},
    {const_cast<char*>("touchDown"), const_cast<char*>("(IFF)V"), reinterpret_cast<void*>(nativeTouchDown)},
    {const_cast<char*>("touchMove"), const_cast<char*>("(IFF)V"), reinterpret_cast<void*>(nativeTouchMove)},
    {const_cast<char*>("touchUp"), const_cast<char*>("(IFF)V"), reinterpret_cast<void*>(nativeTouchUp)},
    {const_cast<char*>("touchCancel"), const_cast<char*>("(IFF)V"),
     reinterpret_cast<void*>(nativeTouchCancel)},
    {const_cast<char*>("backKey"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativeBackKey)},
    {const_cast<char*>("pause"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativePause)},
    {const_cast<char*>("resume"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativeResume)},
    {const_cast<char*>("mixAudio"), const_cast<char*>("([S)V"), reinterpret_cast<void*>(nativeMixAudio)},
    {const_cast<char*>("message"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(nativeMessage)},
};

}  // namespace

namespace pawpop_jni {

// The reference points into frontEnd, so this may be called only after JNI_OnLoad has succeeded.
AndroidHost& host() {
    return frontEnd->host;
}

void messageFromJava(JNIEnv* env, jstring json) {
    // fromJava turns null into an empty text, so without this check a null would reach the host as
    // an empty message.
    if (!json) {
        engine::log("PawpopJni: a null message; dropped");
        return;
    }
    frontEnd->host.message(jni_strings::fromJava(env, json));
}

}  // namespace pawpop_jni

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK)
        return JNI_ERR;
#ifdef __ANDROID__
    // The sink is set before the steps that can fail, so their log lines already reach the Android
    // log.
    engine::setLogSink(
        [](const std::string& line) { __android_log_write(ANDROID_LOG_INFO, "pawpop", line.c_str()); });
#endif
    // Inside JNI_OnLoad, FindClass uses the class loader of the class that loads the library,
    // which is how the app's own class is found.
    jclass nativeClass = env->FindClass(kNativeClass);
    if (!nativeClass) {
        engine::log("PawpopJni: the class %s is missing; the library cannot be used", kNativeClass);
        return JNI_ERR;  // the pending NoClassDefFoundError tells the caller why
    }
    // The JVM matches each entry by name and signature; one that the Java class does not declare
    // as native makes the call fail, so the table and the class must change together.
    const jint registered =
        env->RegisterNatives(nativeClass, kNativeMethods, static_cast<jint>(std::size(kNativeMethods)));
    env->DeleteLocalRef(nativeClass);
    if (registered != JNI_OK) {
        engine::log("PawpopJni: the native methods of %s do not match this library", kNativeClass);
        return JNI_ERR;
    }
    // If JNI_OnLoad runs again, the existing front end stays, along with its host and listener.
    if (!frontEnd)
        frontEnd = new FrontEnd(vm);
    return kJniVersion;
}

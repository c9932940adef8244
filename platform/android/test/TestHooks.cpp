// The test program's view into the game, loaded beside libpawpop.so in the same JVM: which
// screen shows, where a named node is, a probe screen that hears the Facebook replies like a
// real screen does and tells the Java side what it heard, the profile, many frames inside one
// native call, and the string conversions on their own.
#include <jni.h>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "AndroidHost.h"
#include "JniStrings.h"
#include "PawpopJni.h"
#include "PictureDifference.h"
#include "bridge/FaceBookUtil.h"
#include "bridge/QuorvelUtil.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/backends/gles/EglOffscreen.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureRenderBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/store/SettingsStore.h"

namespace {

/// A screen with no picture of its own that answers every social reply with a message the
/// Java side can check: "probeFbState", "probeUser" (the current user's name) and
/// "probeMessages" (the stored form of the message list). Purchases go through the real shop.
class Probe : public engine::Node, public QuorvelUtil {
public:
    static Probe* open;  // the probe on screen, if any

    bool init() override {
        if (!Node::init())
            return false;
        open = this;
        sendUserActionsOpt("probeOpened", "", "");
        return true;
    }
    ~Probe() override {
        if (open == this)
            open = nullptr;
    }

    void getFbState(int state) override { sendUserActionsOpt("probeFbState", "", std::to_string(state)); }
    void setUserPic() override {
        UserInfo* user = FaceBookUtil::getInstance()->getMyUserInfo();
        sendUserActionsOpt("probeUser", "", user ? user->userName : "");
    }
    void getMsgResult() override {
        sendUserActionsOpt("probeMessages", "", FaceBookUtil::getInstance()->getMsgCountInfoString());
    }
};

Probe* Probe::open = nullptr;

// The OpenGL ES context and surface this thread draws into, standing in for a GLSurfaceView's.
std::unique_ptr<engine::EglOffscreen> glSurface;

std::string className(const engine::Node* node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(*node).name();
}

bool shown(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

/// The first shown node named `name` under `node`, depth first.
const engine::Node* findShown(const engine::Node* node, const std::string& name) {
    if (node->getName() == name && shown(node))
        return node;
    for (const engine::Node* child : node->getChildren()) {
        if (const engine::Node* found = findShown(child, name))
            return found;
    }
    return nullptr;
}

jstring javaText(JNIEnv* env, const std::string& text) {
    return jni_strings::toJava(env, text);
}

}  // namespace

extern "C" {

// The running scene's layers and the screens over them, e.g. "GameScene/PauseLayer".
JNIEXPORT jstring JNICALL Java_org_pawpop_test_TestHooks_runningScreen(JNIEnv* env, jclass) {
    std::string screens;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    for (const engine::Node* layer : scene ? scene->getChildren() : std::vector<engine::Node*>{}) {
        screens += (screens.empty() ? "" : "/") + className(layer);
        for (const engine::Node* child : layer->getChildren()) {
            if (dynamic_cast<const QuorvelUtil*>(child))
                screens += "/" + className(child);
        }
    }
    return javaText(env, screens);
}

// The surface pixel (y down) at the middle of the first shown node of that name, or null.
JNIEXPORT jfloatArray JNICALL Java_org_pawpop_test_TestHooks_nodeCenter(JNIEnv* env, jclass, jstring name) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    const engine::Node* node = scene ? findShown(scene, jni_strings::fromJava(env, name)) : nullptr;
    if (!node || !node->getParent())
        return nullptr;
    const engine::Rect box = node->getBoundingBox();
    const engine::Vec2 world = node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
    const float pixel[2] = {world.x * director->getScale(),
                            director->getFrameSize().height - world.y * director->getScale()};
    jfloatArray result = env->NewFloatArray(2);
    if (result)
        env->SetFloatArrayRegion(result, 0, 2, pixel);
    return result;
}

JNIEXPORT jboolean JNICALL Java_org_pawpop_test_TestHooks_openProbe(JNIEnv*, jclass) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty() || Probe::open)
        return JNI_FALSE;
    Probe* probe = engine::createAndInit<Probe>();
    scene->getChildren()[0]->addChild(probe);
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_org_pawpop_test_TestHooks_closeProbe(JNIEnv*, jclass) {
    if (Probe::open)
        Probe::open->removeFromParent();
}

JNIEXPORT void JNICALL Java_org_pawpop_test_TestHooks_probeFaceBook(JNIEnv* env, jclass, jint code,
                                                                    jstring callback, jstring info) {
    if (Probe::open)
        Probe::open->addFaceBookEvent(code, jni_strings::fromJava(env, callback),
                                      jni_strings::fromJava(env, info));
}

JNIEXPORT void JNICALL Java_org_pawpop_test_TestHooks_probeAutoLogin(JNIEnv*, jclass) {
    if (Probe::open)
        Probe::open->autoLoginFaceBook();
}

JNIEXPORT jstring JNICALL Java_org_pawpop_test_TestHooks_profileString(JNIEnv* env, jclass, jstring key) {
    return javaText(env, engine::SettingsStore::get().getStringForKey(jni_strings::fromJava(env, key), ""));
}

JNIEXPORT jint JNICALL Java_org_pawpop_test_TestHooks_profileInt(JNIEnv* env, jclass, jstring key,
                                                                 jint absent) {
    return engine::SettingsStore::get().getIntegerForKey(jni_strings::fromJava(env, key), absent);
}

JNIEXPORT jboolean JNICALL Java_org_pawpop_test_TestHooks_profileBool(JNIEnv* env, jclass, jstring key) {
    return engine::SettingsStore::get().getBoolForKey(jni_strings::fromJava(env, key), false) ? JNI_TRUE
                                                                                              : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_org_pawpop_test_TestHooks_storedMessages(JNIEnv* env, jclass) {
    return javaText(env, FaceBookUtil::getInstance()->getMsgCountInfoString());
}

JNIEXPORT jboolean JNICALL Java_org_pawpop_test_TestHooks_needsAutoLogin(JNIEnv*, jclass) {
    return FaceBookUtil::getInstance()->IsFbNeedToAutoLogin() ? JNI_TRUE : JNI_FALSE;
}

// Frames run inside one native call, each after `reply` (if not null) came in as message()
// brings it: whatever a frame leaves in JNI's local references piles up in this one call.
JNIEXPORT jint JNICALL Java_org_pawpop_test_TestHooks_stepFramesInOneCall(JNIEnv* env, jclass, jint frames,
                                                                          jdouble seconds, jstring reply) {
    jint done = 0;
    for (; done < frames; ++done) {
        if (reply)
            pawpop_jni::messageFromJava(env, reply);
        if (!pawpop_jni::host().step(seconds))
            break;
    }
    return done;
}

JNIEXPORT jbyteArray JNICALL Java_org_pawpop_test_TestHooks_utf8Of(JNIEnv* env, jclass, jstring text) {
    const std::string utf8 = jni_strings::fromJava(env, text);
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(utf8.size()));
    if (bytes)
        env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()),
                                reinterpret_cast<const jbyte*>(utf8.data()));
    return bytes;
}

JNIEXPORT jstring JNICALL Java_org_pawpop_test_TestHooks_stringOfUtf8(JNIEnv* env, jclass, jbyteArray bytes) {
    std::string utf8(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
    return javaText(env, utf8);
}

// Writes the surface as OpenGL ES drew it into a PNG file, after checking it against the CPU
// rasterizer's picture of the same frame; a difference beyond the tolerance writes both
// pictures and their difference beside it and fails.
JNIEXPORT jboolean JNICALL Java_org_pawpop_test_TestHooks_screenshot(JNIEnv* env, jclass, jstring path) {
    const std::string file = jni_strings::fromJava(env, path);
    test_support::RgbaPicture onGpu;
    if (!pawpop_jni::host().readGlesScreen(&onGpu.rgba, &onGpu.width, &onGpu.height)) {
        std::fprintf(stderr, "TestHooks: %s: the game does not draw with OpenGL ES\n", file.c_str());
        return JNI_FALSE;
    }
    auto cpu = engine::PictureRenderBackend::create(onGpu.width, onGpu.height);
    if (!cpu)
        return JNI_FALSE;
    engine::RenderQueue queue;
    engine::Director::getInstance()->renderScene(queue);
    cpu->render(queue);
    const test_support::RgbaPicture onCpu = cpu->toPicture();
    const test_support::PictureDifference difference = test_support::comparePictures(onGpu, onCpu);
    if (!difference.within({})) {
        const std::string stem = file.substr(0, file.rfind('.'));
        const std::string folder = stem.substr(0, stem.rfind('/'));
        const std::string picture = test_support::writeDifference(folder, stem.substr(stem.rfind('/') + 1),
                                                                  "gles", onGpu, "cpu", onCpu);
        std::fprintf(stderr, "TestHooks: %s: OpenGL ES and the CPU rasterizer differ: %s; see %s\n",
                     file.c_str(), difference.describe().c_str(), picture.c_str());
        return JNI_FALSE;
    }
    return engine::writePng(file, onGpu) ? JNI_TRUE : JNI_FALSE;
}

// An OpenGL ES context with a surface of that size, current on the calling thread.
JNIEXPORT jboolean JNICALL Java_org_pawpop_test_TestHooks_makeGlSurface(JNIEnv*, jclass, jint width,
                                                                        jint height) {
    glSurface = engine::EglOffscreen::create(width, height);
    return glSurface ? JNI_TRUE : JNI_FALSE;
}

// The surface takes another size; the context stays.
JNIEXPORT jboolean JNICALL Java_org_pawpop_test_TestHooks_resizeGlSurface(JNIEnv*, jclass, jint width,
                                                                          jint height) {
    return glSurface && glSurface->resize(width, height) ? JNI_TRUE : JNI_FALSE;
}

// The context is destroyed with everything in it, as a phone does in the background.
JNIEXPORT void JNICALL Java_org_pawpop_test_TestHooks_destroyGlSurface(JNIEnv*, jclass) {
    glSurface.reset();
}

JNIEXPORT jboolean JNICALL Java_org_pawpop_test_TestHooks_drawsWithGles(JNIEnv*, jclass) {
    return pawpop_jni::host().drawsWithGles() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"

// The native methods of the Java side's GameLib and NativeBridge classes, and the library's
// load hook. The Java host runs them on its render thread, except the NativeBridge
// callbacks, which may come from any thread. Inside a plain JVM there is no window, so the
// library draws into a headless EGL context of the surface's size.

#include "GameRuntime.h"
#include "JniJavaHost.h"
#include "JniSetup.h"
#include "platform/Log.h"
#include "render/HeadlessContext.h"

#include <jni.h>

#include <memory>
#include <string>

namespace {

JavaVM* loadedVm = nullptr;
std::unique_ptr<JniJavaHost> javaHost;
std::unique_ptr<eng::HeadlessContext> glContext;

std::string toString(JNIEnv* env, jstring text) {
    if (!text) {
        return {};
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        return {};
    }
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    loadedVm = vm;
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_GameLib_nativeInit(JNIEnv*, jclass, jint width,
                                                                 jint height) {
    if (GameRuntime::started()) {
        GameRuntime::surfaceRecreated([] {
            std::string error;
            if (glContext && !glContext->recreate(error)) {
                eng::log("headless GL context lost for good: %s", error.c_str());
            }
        });
        return;
    }
    std::string error;
    glContext = eng::HeadlessContext::create(width, height, error);
    if (!glContext) {
        eng::log("no headless GL context (%s); running without drawing", error.c_str());
    }
    javaHost = std::make_unique<JniJavaHost>(loadedVm);
    GameRuntime::Setup setup = JniSetup::fromEnvironment(width, height);
    setup.javaHost = javaHost.get();
    setup.render = glContext != nullptr;
    GameRuntime::start(setup);
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_GameLib_nativeRender(JNIEnv*, jclass) {
    GameRuntime::frame();
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_GameLib_nativeOnPause(JNIEnv*, jclass) {
    GameRuntime::enterBackground();
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_GameLib_nativeOnResume(JNIEnv*, jclass) {
    GameRuntime::enterForeground();
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_GameLib_nativeTouchesBegin(JNIEnv*, jclass, jint id,
                                                                         jfloat x, jfloat y) {
    GameRuntime::touchBegan(id, x, y);
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_GameLib_nativeTouchesMove(JNIEnv*, jclass, jint id,
                                                                        jfloat x, jfloat y) {
    GameRuntime::touchMoved(id, x, y);
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_GameLib_nativeTouchesEnd(JNIEnv*, jclass, jint id,
                                                                       jfloat x, jfloat y) {
    GameRuntime::touchEnded(id, x, y);
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_GameLib_nativeBackKey(JNIEnv*, jclass) {
    GameRuntime::backKey();
}

JNIEXPORT jstring JNICALL Java_org_vantrelle_app_GameLib_nativeStateJson(JNIEnv* env, jclass) {
    return env->NewStringUTF(GameRuntime::stateJson().c_str());
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_NativeBridge_ScaleMyView(JNIEnv* env, jclass,
                                                                       jstring room) {
    GameRuntime::bannerRoomReported(toString(env, room));
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_NativeBridge_isAdColonyAdAvailable(JNIEnv*, jclass) {
    GameRuntime::adColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_NativeBridge_AdColonyVideoShown(JNIEnv*, jclass) {
    GameRuntime::adColonyVideoShown();
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_NativeBridge_saveShareCallback(JNIEnv*, jclass) {
    GameRuntime::shareDone();
}

} // extern "C"

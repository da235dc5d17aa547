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

// Set by JNI_OnLoad and read when the first nativeInit makes the Java host.
JavaVM* loadedVm = nullptr;
// Owned here because the runtime is handed just a plain pointer to it.
std::unique_ptr<JniJavaHost> javaHost;
// Null when no context could be made; the game then runs without drawing.
std::unique_ptr<eng::HeadlessContext> glContext;

// GetStringUTFChars would hand out the JVM's modified UTF-8; the game speaks UTF-8.
std::string toString(JNIEnv* env, jstring text) {
    if (!text) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        return {};
    }
    std::string out;
    for (jsize i = 0; i < length; ++i) {
        char32_t code = chars[i];
        // A high surrogate followed by a low one is joined into one character, and `++i` consumes
        // the second unit. For d83d de00 the parts are 0x3d << 10 = 0xf400 and 0x200, so the code
        // is 0x10000 + 0xf400 + 0x200 = 0x1f600. The length test comes before the look at the next
        // unit, so a high surrogate at the end is not read past.
        if (code >= 0xd800 && code < 0xdc00 && i + 1 < length && chars[i + 1] >= 0xdc00 &&
            chars[i + 1] < 0xe000) {
            code = 0x10000 + ((code - 0xd800) << 10) + (chars[++i] - 0xdc00);
        } else if (code >= 0xd800 && code < 0xe000) {
            code = 0xfffd; // a lone surrogate
        }
        // One to four bytes by size of the code. U+00E9 takes two: 0xc0 | 3 and 0x80 | 0x29, which
        // is c3 a9.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xc0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xe0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (code & 0x3f));
        }
    }
    // The characters belong to the VM until released; both early returns come before there is
    // anything to release.
    env->ReleaseStringChars(text, chars);
    return out;
}

// NewStringUTF wants the JVM's modified UTF-8, which differs from UTF-8 for characters
// beyond the 16-bit range; going through UTF-16 keeps any text intact. `utf8` is valid UTF-8.
jstring toJavaString(JNIEnv* env, const std::string& utf8) {
    std::u16string utf16;
    // UTF-16 never needs more units than UTF-8 has bytes, since four bytes become at most two
    // units, so this one allocation is enough.
    utf16.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow, and the mask on the next line keeps its
        // payload: 0x1f for one extra byte, 0x0f for two, 0x07 for three.
        const int extra = byte < 0x80 ? 0 : byte < 0xe0 ? 1 : byte < 0xf0 ? 2 : 3;
        char32_t code = extra == 0 ? byte : byte & (0x3f >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        }
        i += extra + 1;
        if (code >= 0x10000) {
            // The reverse of the joining in toString: 0x1f600 leaves 0xf600, whose upper part 0x3d
            // gives d83d and whose lower ten bits 0x200 give de00.
            code -= 0x10000;
            utf16.push_back(static_cast<char16_t>(0xd800 + (code >> 10)));
            utf16.push_back(static_cast<char16_t>(0xdc00 + (code & 0x3ff)));
        } else {
            utf16.push_back(static_cast<char16_t>(code));
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                          static_cast<jsize>(utf16.size()));
}

} // namespace

extern "C" {

// The VM calls this when the library is loaded, before any native method can run. The version
// returned matches the one JniJavaHost asks for when it looks up a thread's environment.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    loadedVm = vm;
    return JNI_VERSION_1_4;
}

// The first call launches the game. Later ones mean that Java has a new surface for a game already
// running, so the state is kept and the GL side alone is renewed.
JNIEXPORT void JNICALL Java_org_vantrelle_app_GameLib_nativeInit(JNIEnv*, jclass, jint width,
                                                                 jint height) {
    if (GameRuntime::started()) {
        // The context is recreated inside a callback, which leaves the moment to the runtime. A
        // run without a context skips it, and a failure is logged while the game goes on.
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
    // Both fields must be filled before start(), which receives the finished setup. The host
    // object stays in the global above, so the pointer remains valid after this function returns.
    setup.javaHost = javaHost.get();
    setup.render = glContext != nullptr;
    GameRuntime::start(setup);
}

// One call plays one frame. Nothing here waits or measures time, so the pace is up to the Java
// side.
JNIEXPORT void JNICALL Java_org_vantrelle_app_GameLib_nativeRender(JNIEnv*, jclass) {
    GameRuntime::frame();
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_GameLib_nativeOnPause(JNIEnv*, jclass) {
    GameRuntime::enterBackground();
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_GameLib_nativeOnResume(JNIEnv*, jclass) {
    GameRuntime::enterForeground();
}

// Java's coordinates are passed on unchanged, as they are already in the view coordinates
// GameRuntime takes. SimSession has to convert its script positions first.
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
    // toJavaString relies on its input being valid UTF-8, so the state text has to be that too.
    return toJavaString(env, GameRuntime::stateJson());
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_NativeBridge_ScaleMyView(JNIEnv* env, jclass,
                                                                       jstring room) {
    // A null string from Java reaches the game as empty text and is still reported.
    GameRuntime::bannerRoomReported(toString(env, room));
}

// Despite its name this answers nothing: the call itself is the news that a video is available.
JNIEXPORT void JNICALL Java_org_vantrelle_app_NativeBridge_isAdColonyAdAvailable(JNIEnv*, jclass) {
    GameRuntime::adColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_org_vantrelle_app_NativeBridge_AdColonyVideoShown(JNIEnv*, jclass) {
    GameRuntime::adColonyVideoShown();
}

// Carries no result, so the game learns that sharing is done but not how it went.
JNIEXPORT void JNICALL Java_org_vantrelle_app_NativeBridge_saveShareCallback(JNIEnv*, jclass) {
    GameRuntime::shareDone();
}

} // extern "C"

/*
 * Calls a static Java method by name with text arguments, from whatever thread the game is on. The
 * signature is checked before the VM is touched, then the thread is attached if needed, the class
 * and method are looked up, and the arguments become Java strings. Java exceptions are cleared
 * here and do not reach the game. The answer tells whether the method was found and called, not
 * whether it succeeded.
 */
#include "JniJavaHost.h"

#include "platform/Log.h"

#include <string_view>

namespace {

constexpr std::string_view kStringParam = "Ljava/lang/String;";

// Our bridge methods take only strings; anything else in the signature would make the
// arguments we pass lie about their types, so such a call is refused.
bool stringParametersMatch(const std::string& signature, std::size_t argCount) {
    if (signature.empty() || signature[0] != '(') {
        return false;
    }
    const auto close = signature.find(')');
    if (close == std::string::npos) {
        return false;
    }
    // A view of the text between the brackets. For `(Ljava/lang/String;Ljava/lang/String;)V` it is
    // 36 characters, and the loop strips 18 at a time to count 2; for `()V` it is empty and counts
    // 0.
    std::string_view params(signature.data() + 1, close - 1);
    std::size_t count = 0;
    while (!params.empty()) {
        if (!params.starts_with(kStringParam)) {
            return false;
        }
        params.remove_prefix(kStringParam.size());
        ++count;
    }
    return count == argCount;
}

// Most JNI functions must not be called while an exception is pending, so each failed step clears
// it before going on. Answers whether there was one.
bool clearPendingException(JNIEnv* env) {
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

// Results are of no use to the game, but JNI wants the call that matches the return type.
void callStatic(JNIEnv* env, jclass cls, jmethodID id, char returnType, const jvalue* args) {
    switch (returnType) {
    case 'V':
        env->CallStaticVoidMethodA(cls, id, args);
        break;
    case 'Z':
        env->CallStaticBooleanMethodA(cls, id, args);
        break;
    case 'B':
        env->CallStaticByteMethodA(cls, id, args);
        break;
    case 'C':
        env->CallStaticCharMethodA(cls, id, args);
        break;
    case 'S':
        env->CallStaticShortMethodA(cls, id, args);
        break;
    case 'I':
        env->CallStaticIntMethodA(cls, id, args);
        break;
    case 'J':
        env->CallStaticLongMethodA(cls, id, args);
        break;
    case 'F':
        env->CallStaticFloatMethodA(cls, id, args);
        break;
    case 'D':
        env->CallStaticDoubleMethodA(cls, id, args);
        break;
    // Objects and arrays land here. The returned local reference is dropped at once, because a
    // thread that stays in native code would otherwise keep it.
    default:
        if (jobject result = env->CallStaticObjectMethodA(cls, id, args)) {
            env->DeleteLocalRef(result);
        }
        break;
    }
}

// Attaches the calling thread for the duration of one call when the VM does not know it.
class AttachedEnv {
  public:
    explicit AttachedEnv(JavaVM* vm) : vm_(vm) {
        if (vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_4) == JNI_EDETACHED) {
            if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr) == JNI_OK) {
                // Remembered so that the destructor detaches only a thread attached here; one the
                // VM already knew must stay attached for its other users.
                attached_ = true;
            } else {
                env_ = nullptr;
            }
        }
    }
    ~AttachedEnv() {
        if (attached_) {
            vm_->DetachCurrentThread();
        }
    }
    AttachedEnv(const AttachedEnv&) = delete;
    AttachedEnv& operator=(const AttachedEnv&) = delete;
    JNIEnv* get() const { return env_; }

  private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

} // namespace

bool JniJavaHost::call(const std::string& className, const std::string& method,
                       const std::string& signature, const std::vector<std::string>& args) {
    if (!vm_) {
        return false;
    }
    if (!stringParametersMatch(signature, args.size())) {
        eng::log("Java call %s.%s refused: signature %s does not fit %zu text arguments",
                 className.c_str(), method.c_str(), signature.c_str(), args.size());
        return false;
    }
    // Has to outlive each use of `env` below. Its destructor covers the early returns as well.
    AttachedEnv attached(vm_);
    JNIEnv* env = attached.get();
    if (!env) {
        return false;
    }
    jclass cls = env->FindClass(className.c_str());
    if (!cls) {
        clearPendingException(env);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (!id) {
        clearPendingException(env);
        env->DeleteLocalRef(cls);
        return false;
    }

    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        values[i].l = env->NewStringUTF(args[i].c_str());
    }
    // The character after the closing bracket is the return type, such as `V` in
    // `(Ljava/lang/String;)V`.
    callStatic(env, cls, id, signature[signature.find(')') + 1], values.data());
    // A method that threw still counts as called, so the answer stays true.
    if (clearPendingException(env)) {
        eng::log("Java call %s.%s threw; ignored", className.c_str(), method.c_str());
    }
    for (jvalue& v : values) {
        env->DeleteLocalRef(v.l);
    }
    env->DeleteLocalRef(cls);
    return true;
}

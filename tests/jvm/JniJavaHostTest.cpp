/*
 * Runs the Java call bridge against a real virtual machine inside the test process. One machine is
 * created for the suite, and each test makes its own host on it, calls static methods of standard
 * Java classes, and checks the result through its own JNI environment or through the recorded log.
 */
#include "JniJavaHost.h"
#include "platform/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <jni.h>

#include <thread>

namespace {

// One virtual machine per process: the JNI allows no second one.
class JniJavaHostTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.ignoreUnrecognized = JNI_TRUE;
        JNIEnv* env = nullptr;
        // If creation fails, the null check in SetUp fails each test before it can use the
        // machine.
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    }

    void SetUp() override {
        ASSERT_NE(vm, nullptr);
        // An environment pointer belongs to one thread, so this one serves only the thread that
        // runs the tests.
        vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
        eng::setLogSink(&log);
    }
    void TearDown() override { eng::setLogSink(nullptr); }

    // Reads a system property without going through the host, so a test can see that a call really
    // arrived. An unset property gives empty text.
    std::string property(const char* name) {
        jclass system = env->FindClass("java/lang/System");
        jmethodID get =
            env->GetStaticMethodID(system, "getProperty", "(Ljava/lang/String;)Ljava/lang/String;");
        auto value =
            static_cast<jstring>(env->CallStaticObjectMethod(system, get, env->NewStringUTF(name)));
        if (!value) {
            return {};
        }
        const char* chars = env->GetStringUTFChars(value, nullptr);
        // Copied before the release, after which the characters may no longer be used.
        std::string out(chars);
        env->ReleaseStringUTFChars(value, chars);
        return out;
    }

    static inline JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    eng::RecordingLogSink log;
};

constexpr const char* kSetProperty = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

TEST_F(JniJavaHostTest, CallsAStaticMethodWithTextArguments) {
    JniJavaHost host(vm);
    EXPECT_TRUE(host.call("java/lang/System", "setProperty", kSetProperty, {"vantrelle.a", "13"}));
    EXPECT_EQ(property("vantrelle.a"), "13");
    EXPECT_TRUE(host.call("java/lang/System", "gc", "()V", {}));
}

TEST_F(JniJavaHostTest, AMissingClassOrMethodIsSkippedWithNoExceptionLeftBehind) {
    JniJavaHost host(vm);
    EXPECT_FALSE(host.call("java/lang/System", "noSuchMethod", "()V", {}));
    // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed until it
    // is cleared.
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_FALSE(host.call("java/lang/System", "gc", "(Ljava/lang/String;)V", {"x"}))
        << "a method is found by name and signature";
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_FALSE(host.call("org/vantrelle/app/NoSuchClass", "gc", "()V", {}));
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniJavaHostTest, ASignatureThatDoesNotFitTheArgumentsIsRefused) {
    JniJavaHost host(vm);
    EXPECT_FALSE(host.call("java/lang/System", "setProperty", kSetProperty, {"only one"}));
    // Were this call to get through, it would end the whole test process.
    EXPECT_FALSE(host.call("java/lang/System", "exit", "(I)V", {"0"})) << "only text parameters";
    EXPECT_FALSE(host.call("java/lang/System", "gc", "", {}));
    // One line for each of the three refusals.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(JniJavaHostTest, AJavaExceptionIsClearedAndTheGameGoesOn) {
    JniJavaHost host(vm);
    // True although parseInt throws on "x": the method was found and called, and the exception is
    // only logged.
    EXPECT_TRUE(host.call("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", {"x"}));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_THAT(log.lines(), ::testing::Contains(::testing::HasSubstr("threw")));
}

TEST_F(JniJavaHostTest, WorksFromAThreadTheMachineDoesNotKnow) {
    JniJavaHost host(vm);
    bool called = false;
    // A new native thread has no JNI environment, so the host must attach it for the call.
    std::thread other([&] {
        called = host.call("java/lang/System", "setProperty", kSetProperty, {"vantrelle.b", "x"});
        JNIEnv* otherEnv = nullptr;
        // Detached again after the call.
        EXPECT_EQ(vm->GetEnv(reinterpret_cast<void**>(&otherEnv), JNI_VERSION_1_4), JNI_EDETACHED);
    });
    // Joining first means the plain bool is read only after the other thread has finished with it.
    other.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(property("vantrelle.b"), "x");
}

} // namespace

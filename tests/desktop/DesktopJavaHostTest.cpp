/*
 * Checks which calls to the Java side have an effect on the desktop. The tests pass a class,
 * method, signature and arguments to host.call, then look at its result and at what the recording
 * player received.
 */
#include "DesktopJavaHost.h"
#include "JavaClassNames.h"

#include <gtest/gtest.h>

namespace {

// Keeps what the host asks for, so a test can check both the requests and their number.
class Player : public DesktopJavaHost::Player {
  public:
    void shareRequested(const std::string& fileName) override { shared.push_back(fileName); }
    void leaveRequested() override { ++leaves; }
    std::vector<std::string> shared;
    int leaves = 0;
};

} // namespace

TEST(DesktopJavaHost, OnlySharingAndTheBackRequestReachThePlayer) {
    Player player;
    DesktopJavaHost host(player);
    using namespace java_names;
    // These must be accepted, since false would mean a missing method, but they must leave the
    // player untouched.
    const std::vector<std::pair<const char*, const char*>> quiet = {
        {kMainActivity, "showMore"},
        {kMainActivity, "hideMore"},
        {kMainActivity, "mainScreenTrue"},
        {kMainActivity, "mainScreenFalse"},
        {kMainActivity, "call_multilang"},
        {kGameActivity, "showInterstitialAd"},
        {kAnalyticsBridge, "setTrackerWithTrackingId"},
        {kAnalyticsBridge, "sendScreen"},
    };
    for (const auto& [className, method] : quiet) {
        EXPECT_TRUE(host.call(className, method, "()V", {"x"})) << method;
    }
    EXPECT_TRUE(player.shared.empty());
    EXPECT_EQ(player.leaves, 0);

    EXPECT_TRUE(host.call(kNativeBridge, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                          {"Image_Save.png"}));
    // Asking the main activity for its instance is what counts as the back request, and it raises
    // leaves to 1.
    EXPECT_TRUE(host.call(kMainActivity, "getInstance", "()Lorg/vantrelle/app/MainActivity;", {}));
    EXPECT_EQ(player.shared, std::vector<std::string>{"Image_Save.png"});
    EXPECT_EQ(player.leaves, 1);
}

TEST(DesktopJavaHost, AMethodTheJavaSideLacksIsReportedMissing) {
    Player player;
    DesktopJavaHost host(player);
    EXPECT_FALSE(host.call(java_names::kMainActivity, "launchRocket", "()V", {}));
    // "showMore" exists on the main activity only, so the class is part of the match.
    EXPECT_FALSE(host.call(java_names::kGameActivity, "showMore", "()V", {}));
    // The name is right but the signature is not, and nothing may be shared.
    EXPECT_FALSE(host.call(java_names::kNativeBridge, "SaveImageAndroidJNI", "()V", {}));
    EXPECT_TRUE(player.shared.empty());
}

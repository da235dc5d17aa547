/*
 * Exercises both directions of the bridge between the game and Java: callbacks that arrive from
 * the Java side, and requests the game sends to it. Callback tests launch the game and look at
 * message boxes, settings and the log. Request tests skip the launch and install a recording host,
 * which must be taken out again before it goes out of scope. The last tests follow the analytics
 * tracking id from its sources to the call made at launch.
 */
#include "AnalyticsTrackingId.h"
#include "GameFixture.h"
#include "GoogleAnalytics.h"
#include "JavaHost.h"
#include "demoClass.h"
#include "platform/RecordingMessageBox.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

using ::testing::ElementsAre;

namespace {

using NativeCallbacks = GameFixture;

TEST_F(NativeCallbacks, VideoAdCallbacksShowAMessageAndStoreTheFlag) {
    launch();
    eng::RecordingMessageBox& boxes = eng::RecordingMessageBox::instance();
    // The recorder is a singleton, so boxes left by earlier code are dropped before counting.
    boxes.clear();
    eng::SettingsStore& store = eng::SettingsStore::instance();

    GameRuntime::adColonyAdAvailable();
    EXPECT_TRUE(store.getBool("isAdColonyAdAvailable"));
    GameRuntime::adColonyVideoShown();
    // Showing the video uses up the ad, so the flag set by the first callback has to be cleared
    // again.
    EXPECT_FALSE(store.getBool("isAdColonyAdAvailable"));
    // Fatal, because the next lines index both boxes.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].title, "AdColony ad Available");
    EXPECT_EQ(boxes.shown()[0].message, "AdColony ad Available");
    EXPECT_EQ(boxes.shown()[1].message, "AdColony Video Compelte");

    GameRuntime::shareDone();
    EXPECT_EQ(countLines("Sharing Done"), 1);
}

// Every request of the game, as the Java side receives it.
TEST(JavaRequests, ReachTheirClassesWithTheirSignatures) {
    // Without a launch the recording starts empty, so the list below holds nothing but the
    // requests made here.
    RecordingJavaHost host(nullptr);
    JavaHost::install(&host);
    demoClass::QELPromotion_ShowMoreButton();
    demoClass::QELPromotion_HideMoreButton();
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::BackRequest();
    demoClass::My_LanguageCodeIs(13);
    demoClass::ShowFullScreenAd();
    demoClass::Open_Share_Sheet();
    // This request and the next one reach no Java method. Twelve requests are made in all, and the
    // expected list has ten calls.
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadQELPromotion();
    GoogleAnalytics::setTrackerWithTrackingId("UA-1-2");
    GoogleAnalytics::sendScreen("Vantrelle_SpaView");
    // The host is a local object and was installed by pointer, so it is removed before the test
    // can end.
    JavaHost::install(nullptr);

    const std::string main = "org/vantrelle/app/MainActivity";
    const std::string returnsMain = "()Lorg/vantrelle/app/MainActivity;";
    const std::string text = "(Ljava/lang/String;)V";
    using Call = std::tuple<std::string, std::string, std::string, std::vector<std::string>>;
    // Plain tuples let one matcher compare class, method, signature, arguments and order together.
    std::vector<Call> calls;
    for (const auto& c : host.calls()) {
        calls.emplace_back(c.className, c.method, c.signature, c.args);
    }
    EXPECT_THAT(
        calls,
        ElementsAre(
            Call{main, "showMore", returnsMain, {}}, Call{main, "hideMore", returnsMain, {}},
            Call{main, "mainScreenTrue", returnsMain, {}},
            Call{main, "mainScreenFalse", returnsMain, {}},
            Call{main, "getInstance", returnsMain, {}}, Call{main, "call_multilang", text, {"13"}},
            Call{"org/vantrelle/app/GameActivity", "showInterstitialAd", "()V", {}},
            Call{"org/vantrelle/app/NativeBridge", "SaveImageAndroidJNI", text, {"Image_Save.png"}},
            Call{"org/vantrelle/app/AnalyticsBridge", "setTrackerWithTrackingId", text, {"UA-1-2"}},
            Call{"org/vantrelle/app/AnalyticsBridge", "sendScreen", text, {"Vantrelle_SpaView"}}));
}

TEST(JavaRequests, AMissingAnalyticsMethodIsSkippedAndLogged) {
    eng::RecordingLogSink log;
    // The sink and the host are both locals installed by pointer, which is why both are reset
    // before the checks.
    eng::setLogSink(&log);
    RecordingJavaHost host(nullptr);
    // Only this one method is missing; others on the same host still resolve, as the showMore call
    // proves.
    host.setMissing("org/vantrelle/app/AnalyticsBridge", "sendScreen");
    JavaHost::install(&host);
    GoogleAnalytics::sendScreen("Vantrelle_HairSalon");
    demoClass::QELPromotion_ShowMoreButton();
    JavaHost::install(nullptr);
    eng::setLogSink(nullptr);

    // Both lines belong to sendScreen: the failure comes last, so the later showMore request adds
    // nothing to the log.
    EXPECT_THAT(log.lines(), ElementsAre("called", "GoogleAnalyticsJni: Failed to find static "
                                                   "method of sendScreen"));
    ASSERT_EQ(host.calls().size(), 1u) << "the game goes on after the skipped call";
    EXPECT_EQ(host.calls()[0].method, "showMore");
}

TEST_F(NativeCallbacks, TheTrackingIdComesFromTheEnvironmentThenTheFileThenTheDefault) {
    const std::string folder = folder_.string();
    ::unsetenv(AnalyticsTrackingId::kEnvironmentVariable);
    // With no variable set and a fresh, empty folder, only the built-in default is left.
    EXPECT_EQ(AnalyticsTrackingId::resolve(folder), AnalyticsTrackingId::kDefault);

    // The temporary stream closes at the end of the statement, so the text is on disk before
    // resolve() reads it. The comment and the blank line are skipped, the spaces around UA-555-1
    // are trimmed, and the later UA-9 is ignored because the first id wins.
    std::ofstream(folder_ / AnalyticsTrackingId::kFileName) << "# ours\n\n  UA-555-1  \nUA-9\n";
    EXPECT_EQ(AnalyticsTrackingId::resolve(folder), "UA-555-1");

    ::setenv(AnalyticsTrackingId::kEnvironmentVariable, "UA-777-2", 1);
    // The file is still there, so this shows that the variable takes precedence over it.
    EXPECT_EQ(AnalyticsTrackingId::resolve(folder), "UA-777-2");
    ::setenv(AnalyticsTrackingId::kEnvironmentVariable, "  ", 1);
    EXPECT_EQ(AnalyticsTrackingId::resolve(folder), "UA-555-1") << "a blank variable is unset";
    ::unsetenv(AnalyticsTrackingId::kEnvironmentVariable);
}

TEST_F(NativeCallbacks, TheLaunchGivesAnalyticsTheConfiguredId) {
    ::setenv(AnalyticsTrackingId::kEnvironmentVariable, "UA-31-4", 1);
    // The launch reads the variable, so it has to run between setting and unsetting it.
    launch();
    ::unsetenv(AnalyticsTrackingId::kEnvironmentVariable);
    // Picking the calls by method name keeps the test independent of their place among the other
    // launch calls.
    const auto trackers = GameRuntime::bridgeCalls()->callsOf("setTrackerWithTrackingId");
    ASSERT_EQ(trackers.size(), 1u);
    EXPECT_THAT(trackers[0].args, ElementsAre("UA-31-4"));
}

} // namespace

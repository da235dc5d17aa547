/*
 * Checks what a launch of the game leaves behind: global variables, the settings file, calls to
 * the Java side, the running scene, and the sound and pause state across background and
 * foreground. Apart from the window size table, the tests drive the real runtime through the
 * fixture and then read process-wide singletons and globals. Saved values must be preset before
 * launch(), because the launch reads and rewrites them. Globals outlive a single test, so a test
 * that changes them sets its own starting values.
 */
#include "AppDelegate.h"
#include "GameFixture.h"
#include "Globals.h"
#include "audio/AudioEngine.h"
#include "platform/NotificationCenter.h"
#include "scene/Scene.h"
#include "time/Director.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

using Launch = GameFixture;

TEST(DeviceClass, FollowsTheWindowInPixels) {
    // The table pins the edges of the rule. 1000 x 1000 is still small, while 1001 on either side
    // is not. Orientation counts too: 720 x 960 is small but 960 x 720 is not. Short sides alone
    // are not enough, since 320 x 568 is not small either.
    struct Case {
        float width, height;
        bool small;
    };
    const Case cases[] = {
        {720, 960, true},   {960, 720, false},  {320, 568, false},  {960, 640, true},
        {480, 320, true},   {768, 1024, false}, {640, 960, true},   {1000, 1000, true},
        {1001, 800, false}, {800, 1001, false}, {1024, 768, false}, {568, 320, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppDelegate::isSmallDeviceWindow({c.width, c.height}), c.small)
            << c.width << " x " << c.height;
    }
}

TEST_F(Launch, SetsTheGlobalsWhateverTheDevice) {
    // Only the first pair spells out its type; the braced pairs after it take the same one. By the
    // table above, the first window is not small and the other two are, so both values of isIphone
    // occur.
    for (auto [w, h] : {std::pair{768, 1024}, {720, 960}, {960, 640}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        launch(w, h);
        EXPECT_EQ(isIphone, AppDelegate::isSmallDeviceWindow({float(w), float(h)}));
        EXPECT_TRUE(isIphone5);
        EXPECT_EQ(I5_Height, 88);
        EXPECT_EQ(myScaleX, 1.0f);
        EXPECT_EQ(myScaleY, 0.8f);
        EXPECT_EQ(My_ScreenSize, eng::Size(768, 1024));
        // The design size stays at 768 x 1024 for each window; only the frame size follows the
        // real pixels.
        EXPECT_EQ(eng::Director::instance().winSize(), eng::Size(768, 1024));
        EXPECT_EQ(eng::Director::instance().frameSize(), eng::Size(float(w), float(h)));
        // Each round needs its own start, so the game is stopped before the next launch. TearDown
        // then stops it once more, which means stop() has to accept a game that is not running.
        GameRuntime::stop();
    }
}

TEST_F(Launch, ClearsTheItemChoicesOfTheMainPanels) {
    // Filling with 7 makes a cleared entry (0) differ from an untouched one.
    std::fill_n(MakeupIteamDefault, kItemChoiceCount, 7);
    std::fill_n(DressupIteamDefault, kItemChoiceCount, 7);
    launch();
    // tests/data/app: 3 makeup and 4 dress-up main-panel objects.
    EXPECT_THAT(std::vector<int>(MakeupIteamDefault, MakeupIteamDefault + 4),
                ElementsAre(0, 0, 0, 7));
    // One entry more than the object count is compared: four zeros for four objects, then the 7
    // that shows the launch stopped there.
    EXPECT_THAT(std::vector<int>(DressupIteamDefault, DressupIteamDefault + 5),
                ElementsAre(0, 0, 0, 0, 7));
}

TEST_F(Launch, WritesAndFlushesThePersistedKeys) {
    // The first two presets are the opposite of what the launch must write, so a launch that wrote
    // nothing would fail below. The third is a key that the launch has to leave alone.
    presetSettings([](eng::SettingsStore& s) {
        s.setFloat("Scale_Ratio", 0.5f);
        s.setBool("Ad_Gravity_Bottom", false);
        s.setInt("sound_UI", 0);
    });
    launch();
    // The running game uses the same store singleton, so it is stopped before the test opens the
    // file itself.
    GameRuntime::stop();

    // What reached the file, read back as the next run would.
    eng::SettingsStore& store = eng::SettingsStore::instance();
    ASSERT_TRUE(store.open(settingsPath()));
    EXPECT_EQ(store.getFloat("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(store.getBool("Ad_Gravity_Bottom"));
    EXPECT_EQ(store.getInt("SpineIndex"), 1);
    EXPECT_FALSE(store.getBool("IsAppOpenFirsTime_Spine"));
    EXPECT_EQ(store.getInt("SpineResetData"), 1000);
    // Presence is checked as well as the value, because a 0 alone might not tell a kept key from
    // an absent one.
    EXPECT_TRUE(store.contains("sound_UI")) << "only the launch's own keys are rewritten";
    EXPECT_EQ(store.getInt("sound_UI"), 0);
    store.close();
}

TEST_F(Launch, TellsTheJavaSideTheLanguageAndTheTracker) {
    launch();
    // Fatal on purpose: the lines below index the first two calls.
    ASSERT_GE(bridge().size(), 2u);
    EXPECT_EQ(bridge()[0].method, "call_multilang");
    EXPECT_EQ(bridge()[0].className, "org/vantrelle/app/MainActivity");
    EXPECT_EQ(bridge()[0].signature, "(Ljava/lang/String;)V");
    // The language code crosses the bridge as text, matching the single String parameter in the
    // signature.
    EXPECT_THAT(bridge()[0].args, ElementsAre("13"));
    EXPECT_EQ(bridge()[1].method, "setTrackerWithTrackingId");
    EXPECT_EQ(bridge()[1].className, "org/vantrelle/app/AnalyticsBridge");
    // Only the number of arguments is checked, because the id itself can come from the
    // environment.
    EXPECT_EQ(bridge()[1].args.size(), 1u);
}

TEST_F(Launch, RunsTheFirstSceneThroughTheSceneChangeRule) {
    launch();
    eng::Director& director = eng::Director::instance();
    eng::Scene* scene = director.runningScene();
    // Stops the test here, since the checks below dereference the scene.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->scaleX(), 1.0f);
    EXPECT_EQ(scene->scaleY(), 1.0f);
    EXPECT_EQ(scene->anchorPoint(), eng::Vec2(0.5f, 1.0f));
    EXPECT_FALSE(scene->anchorPlacesPosition());
    EXPECT_FALSE(director.displayStats());
    // At 1/60 s a frame, 120 frames make two seconds of game time.
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60);
}

TEST_F(Launch, SecondLaunchForgetsTheSkeletonsOfTheFirstRun) {
    const char* atlases[] = {"Charector.atlas", "fish_1.atlas", "fish_3.atlas"};
    // Builds the store of a run that had registered three skeletons. The atlas names sit under the
    // keys 1000 to 1002, SpineResetData is 1003, one past the last name, the index numbers run
    // from 1 to 3, and SpineIndex is 4, the next one.
    presetSettings([&](eng::SettingsStore& s) {
        for (int i = 0; i < 3; ++i) {
            s.setString(std::to_string(1000 + i), atlases[i]);
            s.setBool(std::string("SpineDataFlag_") + atlases[i], true);
            s.setInt(std::string("SpineDataIndexNumber_") + atlases[i], i + 1);
        }
        s.setInt("SpineResetData", 1003);
        s.setInt("SpineIndex", 4);
        s.setBool("IsAppOpenFirsTime_Spine", true);
    });
    launch();

    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (const char* atlas : atlases) {
        EXPECT_FALSE(store.getBool(std::string("SpineDataFlag_") + atlas)) << atlas;
        EXPECT_EQ(countLines(atlas), 1) << "each cleared name is logged";
    }
    // Both counters are back at their starting values, so numbering begins again at key 1000 and
    // index 1.
    EXPECT_EQ(store.getInt("SpineResetData"), 1000);
    EXPECT_EQ(store.getInt("SpineIndex"), 1);
    EXPECT_FALSE(store.getBool("IsAppOpenFirsTime_Spine"));
}

TEST_F(Launch, AStoreWithAnAbsurdSkeletonCountStillLaunches) {
    // Two billion still fits a 32-bit int, so the value is stored intact. A launch that walked
    // from 1000 up to it would visit almost two billion keys and this test would hardly end.
    presetSettings([](eng::SettingsStore& s) { s.setInt("SpineResetData", 2000000000); });
    launch();
    EXPECT_EQ(eng::SettingsStore::instance().getInt("SpineResetData"), 1000);
    EXPECT_NE(eng::Director::instance().runningScene(), nullptr);
}

TEST_F(Launch, BackgroundSilencesAndForegroundRestoresOnlyWhatWasOn) {
    launch();
    struct Case {
        int music, effects;
        float musicAfter, effectsAfter;
    };
    // In the first case music is off and effects are on, so after the return music must stay at 0
    // while effects go back to 1. The second case is its mirror, and the third has both on.
    for (const Case& c : {Case{0, 1, 0.0f, 1.0f}, Case{1, 0, 1.0f, 0.0f}, Case{1, 1, 1.0f, 1.0f}}) {
        SCOPED_TRACE("musicBG " + std::to_string(c.music) + ", musicVocal " +
                     std::to_string(c.effects));
        musicBG = c.music;
        musicVocal = c.effects;
        GameRuntime::enterBackground();
        eng::AudioEngine& audio = eng::AudioEngine::current();
        EXPECT_TRUE(eng::Director::instance().isPaused());
        EXPECT_EQ(audio.backgroundMusicVolume(), 0.0f);
        EXPECT_EQ(audio.effectsVolume(), 0.0f);
        GameRuntime::enterForeground();
        EXPECT_FALSE(eng::Director::instance().isPaused());
        EXPECT_EQ(audio.backgroundMusicVolume(), c.musicAfter);
        EXPECT_EQ(audio.effectsVolume(), c.effectsAfter);
    }
    // These globals outlive the test, so they are left switched on for whatever runs next in the
    // process.
    musicBG = 1;
    musicVocal = 1;
}

TEST_F(Launch, SurfaceRecreationAnnouncesTheComeBack) {
    launch();
    GameRuntime::surfaceRecreated();
    // The list must match exactly, so the launch itself may not post anything and the recreation
    // posts once.
    EXPECT_THAT(eng::NotificationCenter::instance().posted(),
                ElementsAre("event_come_to_foreground"));
}

} // namespace

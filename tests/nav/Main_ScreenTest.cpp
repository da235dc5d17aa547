/*
 * Plays the title screen frame by frame and reads the result from the state dump: when touch and
 * the back key wake up, what starts with the screen, and how the title, play and settings buttons
 * behave. Each test starts at the splash, whose play button opens the title screen, and openTitle
 * adds the two seconds before touches count. The timings rest on 60 frames a second and on each
 * tap using two frames, so inserting a tap or a wait shifts the later checks.
 */
#include "NavFixture.h"

#include "Globals.h"
#include "gameConfigDressup2.h"
#include "gameConfigMakeup.h"

namespace {

using Main_ScreenTest = NavFixture;

TEST_F(Main_ScreenTest, QuietForTwoSecondsAndTheBackKeyForThree) {
    tapNode("play_portrait.png");
    ASSERT_EQ(screen(), "Main_Screen");

    // 90 frames, then 2 for the tap, 1 for the back key and 18 for the next wait make 111, about
    // 1.85 s, so both taps and the back press fall in the quiet time.
    wait(1.5);
    tapNode("MS_1_0.png");
    back();
    wait(0.3); // 1.9 s after the start
    tapNode("MS_1_0.png");
    json d = dump();
    EXPECT_EQ(d["screen"], "Main_Screen");
    EXPECT_FALSE(d["touch_enabled"].get<bool>());
    EXPECT_TRUE(nodes([](const json& n) { return n["type"] == "ParticleSystem"; }).empty());
    EXPECT_EQ(bridgeCount("getInstance"), 0);

    // Another 72 frames after the second tap bring the total to 185, about 3.1 s, when the back
    // key answers too.
    wait(1.2); // past 3.0 s
    d = dump();
    EXPECT_TRUE(d["touch_enabled"].get<bool>());
    EXPECT_TRUE(d["back_enabled"].get<bool>());
    back();
    EXPECT_EQ(bridgeCount("getInstance"), 1);
    EXPECT_EQ(logged("Back Key Click"), 1);
    wait(1.0);
    EXPECT_EQ(screen(), "Main_Screen");
}

TEST_F(Main_ScreenTest, StartsMusicVoiceAndPromotionAfterOneSecond) {
    tapNode("play_portrait.png");
    const long voicesBefore = effectsPlayed("VANTRELLE.mp3");
    // 0.9 s is just short of the one-second start and the further 0.2 s just past it, which pins
    // the moment without depending on the exact frame.
    wait(0.9);
    EXPECT_EQ(effectsPlayed("VANTRELLE.mp3"), voicesBefore);
    wait(0.2);
    const json d = dump();
    EXPECT_EQ(effectsPlayed("VANTRELLE.mp3"), 1);
    EXPECT_EQ(d["audio"]["music"]["file"], "MAIN SCREEN.mp3");
    EXPECT_TRUE(d["audio"]["music"]["loop"].get<bool>());
    EXPECT_EQ(bridgeCount("showMore"), 1);
    EXPECT_EQ(bridgeCount("mainScreenTrue"), 1);
    EXPECT_EQ(bridgeCount("sendScreen"), 1);
}

TEST_F(Main_ScreenTest, ClearsTheChoicesOfTheMainPanelsOnly) {
    const int makeupCount = gameConfigMakeup::getTotalObjectOfMainPanel();
    const int dressupCount = gameConfigDressup2::getTotalObjectOfMainPanel();
    // Both counts must lie strictly inside the array, or the loop below would have no cleared
    // entries or no untouched ones to check.
    ASSERT_GT(makeupCount, 0);
    ASSERT_LT(makeupCount, kItemChoiceCount);
    ASSERT_GT(dressupCount, 0);
    ASSERT_LT(dressupCount, kItemChoiceCount);
    // The fill values differ from 0 and from each other, so an uncleared entry or a mix-up of the
    // two arrays shows.
    std::fill_n(MakeupIteamDefault, kItemChoiceCount, 3);
    std::fill_n(DressupIteamDefault, kItemChoiceCount, 4);

    tapNode("play_portrait.png");
    const json globals = dump()["globals"];
    for (int i = 0; i < kItemChoiceCount; ++i) {
        EXPECT_EQ(globals["MakeupIteamDefault"][i], i < makeupCount ? 0 : 3) << i;
        EXPECT_EQ(globals["DressupIteamDefault"][i], i < dressupCount ? 0 : 4) << i;
    }
}

TEST_F(Main_ScreenTest, BusyTitlePlaysItsVoiceOncePerDance) {
    openTitle(); // 2.0 s in; the title is busy until 4.0 s
    ASSERT_EQ(effectsPlayed("VANTRELLE.mp3"), 1);
    const eng::Vec2 title = centreOf("MS_Title_13.png");
    tap(title);
    EXPECT_EQ(effectsPlayed("VANTRELLE.mp3"), 1);

    // This leads past 4.0 s, so the next tap starts a dance and plays the voice a second time; the
    // tap 0.2 s later falls inside that dance and adds nothing.
    wait(2.1);
    tap(title);
    wait(0.2);
    tap(title);
    EXPECT_EQ(effectsPlayed("VANTRELLE.mp3"), 2);

    // The tap dance lasts 2.6 s; then the title listens again.
    wait(2.6);
    tap(title);
    EXPECT_EQ(effectsPlayed("VANTRELLE.mp3"), 3);
}

TEST_F(Main_ScreenTest, PlayTwiceGivesOneBurstAndOneRoundFadeToTheLevelSelection) {
    openTitle();
    const eng::Vec2 play = centreOf("MS_1_0.png");
    tap(play);
    tap(play);
    const auto bursts = nodes([](const json& n) { return n["type"] == "ParticleSystem"; });
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]["texture"], "eventPartical1.plist");
    EXPECT_NEAR(bursts[0]["position"][0].get<float>(), 479, 0.01);
    EXPECT_NEAR(bursts[0]["position"][1].get<float>(), 345, 0.01);
    EXPECT_EQ(effectsPlayed("particleSound.mp3"), 1);
    EXPECT_EQ(nodeShowing("MS_1_0.png").value()["opacity"], 254);

    // 0.6 s of bouncing and a 0.4 s pause, then a round fade of 1.0 s whose swap comes
    // half-way.
    int transitions = 0;
    int swapFrame = -1;
    // Frames are counted from the release of the first tap. One frame of that tap and two of the
    // second have already run since then, so the first frame here is the fourth.
    for (int frame = 4; frame <= 180; ++frame) {
        GameRuntime::frame();
        const json d = dump();
        if (!d["transition"].is_null()) {
            EXPECT_EQ(d["transition"]["kind"], "round-fade");
            EXPECT_FLOAT_EQ(d["transition"]["duration"].get<float>(), 1.0f);
            EXPECT_EQ(d["transition"]["incoming"], "Level_Selection");
            ++transitions;
        }
        if (swapFrame < 0 && d["screen"] == "Level_Selection") {
            swapFrame = frame;
        }
    }
    // A fade of 1.0 s spans 60 frames. It starts about frame 60, after 0.6 s and 0.4 s, and its
    // swap comes 30 frames later, near frame 90. The margins absorb a frame or so of rounding at
    // each step.
    EXPECT_NEAR(transitions, 60, 2);
    EXPECT_NEAR(swapFrame, 60 + 30, 3);
    EXPECT_EQ(screen(), "Level_Selection");
    EXPECT_EQ(bridgeCount("hideMore"), 3); // splash, play, leaving
}

TEST_F(Main_ScreenTest, SettingsRowOpensAndItsButtonsWaitASecond) {
    openTitle();
    const json closed = nodeShowing("Setting_3_1.png").value();
    EXPECT_NEAR(closed["position"][0].get<float>(), 55, 0.01);
    tapNode("Setting_1_1.png");
    EXPECT_EQ(effectsPlayed("Other button.mp3"), 2); // the splash's and this click

    // Still moving and disabled: the music button does not flip yet.
    wait(0.5);
    tapNode("Setting_3_1.png");
    EXPECT_TRUE(nodeShowing("Setting_3_1.png").has_value());

    // With the 0.5 s before and the two frames of the tap, about 1.13 s have passed since the row
    // was told to open, so its buttons have arrived and listen.
    wait(0.6);
    const json open = nodeShowing("Setting_3_1.png").value();
    // The buttons stand 95 apart from their shared home at 55: 150, 245 and 340.
    EXPECT_NEAR(open["position"][0].get<float>(), 55 + 95, 0.01);
    EXPECT_NEAR(nodeShowing("Setting_4_1.png").value()["position"][0].get<float>(), 55 + 190, 0.01);
    EXPECT_NEAR(nodeShowing("Setting_5_1.png").value()["position"][0].get<float>(), 55 + 285, 0.01);

    tapNode("Setting_3_1.png");
    json d = dump();
    EXPECT_FLOAT_EQ(d["audio"]["music_volume"].get<float>(), 0.0f);
    EXPECT_EQ(d["globals"]["musicBG"], 0);
    EXPECT_TRUE(nodeShowing("Setting_3_2.png").has_value());

    tapNode("Setting_4_1.png");
    d = dump();
    EXPECT_FLOAT_EQ(d["audio"]["effects_volume"].get<float>(), 0.0f);
    EXPECT_EQ(d["settings"]["sound_UI"], 0);
    tapNode("Setting_4_2.png");
    EXPECT_EQ(dump()["settings"]["sound_UI"], 1);

    // Each click stops the one before it.
    const json events = dump()["audio_events"];
    const long stops = std::count_if(events.begin(), events.end(),
                                     [](const json& e) { return e["op"] == "stopEffect"; });
    EXPECT_EQ(stops, 3);

    // Closing sends the row home, disabled.
    tapNode("Setting_1_1.png");
    wait(1.1);
    EXPECT_NEAR(nodeShowing("Setting_3_2.png").value()["position"][0].get<float>(), 55, 0.01);
    tapNode("Setting_1_1.png"); // the settings button is on top: it opens the row again
    // The row was told to open only two frames ago, so the music button does not flip yet and
    // musicBG keeps the 0 from earlier.
    tapNode("Setting_3_2.png");
    EXPECT_EQ(dump()["globals"]["musicBG"], 0);
}

TEST_F(Main_ScreenTest, MusicOffStaysOffOnTheNextTitleScreen) {
    openTitle();
    tapNode("Setting_1_1.png");
    wait(1.1);
    tapNode("Setting_3_1.png");
    tapNode("MS_1_0.png");
    // framesUntilScreen returns -1 when 240 frames, 4 s, pass without the screen, so a positive
    // result means it was reached.
    ASSERT_GT(framesUntilScreen("Level_Selection", 240), 0);
    wait(3.0);
    tapNode("home.png");
    ASSERT_GT(framesUntilScreen("Main_Screen", 240), 0);
    // The music of the title screen starts one second in; waiting longer shows that the track is
    // started again but at volume 0.
    wait(1.5);
    const json d = dump();
    EXPECT_TRUE(nodeShowing("Setting_3_2.png").has_value());
    EXPECT_EQ(d["audio"]["music"]["file"], "MAIN SCREEN.mp3");
    EXPECT_FLOAT_EQ(d["audio"]["music_volume"].get<float>(), 0.0f);
}

TEST_F(Main_ScreenTest, APictureThatCannotBeWrittenIsNotShared) {
    openTitle();
    tapNode("Setting_1_1.png");
    wait(1.1);
    // A folder in the picture's place: the write cannot replace it.
    std::filesystem::create_directories(writablePath() + "/Image_Save.png");
    tapNode("Setting_5_1.png");

    // A failed write has its own log line and makes no bridge call, yet the controls become
    // visible and touch returns after 2.0 s, just as after a successful share.
    EXPECT_EQ(logged("Image Captured Successfully"), 0);
    EXPECT_EQ(logged("Image_Save.png could not be written; nothing is shared"), 1);
    EXPECT_EQ(bridgeCount("SaveImageAndroidJNI"), 0);
    EXPECT_TRUE(nodeShowing("MS_1_0.png").value()["visible"].get<bool>());
    EXPECT_TRUE(nodeShowing("Setting_5_1.png").value()["visible"].get<bool>());
    wait(2.0);
    EXPECT_TRUE(dump()["touch_enabled"].get<bool>());
}

} // namespace

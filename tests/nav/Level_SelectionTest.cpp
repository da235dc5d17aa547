/*
 * Drives the level selection screen frame by frame through taps and the back key, and reads the
 * outcome from a JSON dump of the running game. The tests cover the time during which input is
 * ignored, the ways back to the title, and the choice of each activity. Time is counted in frames,
 * 60 to the second, with a small tolerance. Transitions are followed to their end by
 * roundFadeFrames, which also checks their kind, length and target.
 */
#include "NavFixture.h"

namespace {

using json = NavFixture::json;

using Level_SelectionTest = NavFixture;

// Returns the first child of the scene that has a class, or a null value if none has.
json screenLayer(const json& d) {
    for (const json& child : d["scene"]["children"]) {
        if (!child["class"].is_null()) {
            return child;
        }
    }
    return {};
}

// Frames of the running round fade from now until it is gone, checking what it says.
int roundFadeFrames(const std::string& incoming, float duration) {
    int frames = 0;
    for (json d = NavFixture::dump(); !d["transition"].is_null(); d = NavFixture::dump()) {
        EXPECT_EQ(d["transition"]["kind"], "round-fade");
        EXPECT_FLOAT_EQ(d["transition"]["duration"].get<float>(), duration);
        EXPECT_EQ(d["transition"]["incoming"], incoming);
        GameRuntime::frame();
        // Gives up after ten seconds' worth of frames, so a fade that never ends yields 601 and
        // fails the caller's check instead of hanging.
        if (++frames > 600) {
            break;
        }
    }
    return frames;
}

TEST_F(Level_SelectionTest, QuietForTwoSecondsFromItsStart) {
    openTitle();
    tapNode("MS_1_0.png");
    ASSERT_GT(framesUntilScreen("Level_Selection", 120), 0);
    // The screen starts with the transition; it is half-way through now.
    roundFadeFrames("Level_Selection", 1.0f);

    const json layer = screenLayer(dump());
    EXPECT_EQ(layer["position"], json::array({0, -100}));
    EXPECT_EQ(layer["scale"], json::array({1, 0.8}));
    const json background = nodeShowing("LS_Background.png").value();
    EXPECT_EQ(background["position"], json::array({384, 632}));
    EXPECT_EQ(background["scale"], json::array({1, 1.25}));
    EXPECT_EQ(dump()["audio"]["music"]["file"], "LEVEL SCREEN.mp3");

    // The fade has used up the first second, so the tap and the back key fall in the quiet time
    // and must change nothing. The checks after the wait come at about 1.5 s, and the next wait
    // passes 2.0 s, when touch comes on.
    tapNode("LS_Level2.png");
    back();
    wait(0.5);
    json d = dump();
    EXPECT_EQ(d["globals"]["whichLevel"], 1);
    EXPECT_TRUE(d["transition"].is_null());
    EXPECT_FALSE(d["touch_enabled"].get<bool>());

    wait(0.5);
    EXPECT_TRUE(dump()["touch_enabled"].get<bool>());
    back(); // not yet: the back key comes on at 3.0 s
    EXPECT_TRUE(dump()["transition"].is_null());
}

TEST_F(Level_SelectionTest, HomeButtonOnceThenBackToTheTitle) {
    openLevelSelection();
    const json home = nodeShowing("home.png").value();
    // The second box entry plus half the fourth gives the vertical centre.
    EXPECT_NEAR(home["box"][1].get<float>() + home["box"][3].get<float>() / 2, 860, 1);

    tapNode("home.png");
    EXPECT_EQ(nodeShowing("home.png").value()["opacity"], 254);
    // The repeated tap must do nothing; a second reaction would raise the sound count below to 3.
    tapNode("home.png");
    EXPECT_EQ(effectsPlayed("Other button.mp3"), 2); // the splash's and the home button's

    // 1.0 s of its bounce, then a round fade of 1.0 s.
    int framesToFade = 4;
    // The count starts at 4 because each of the two taps has already used two frames. The limit of
    // 120 keeps a missing fade from looping forever.
    while (dump()["transition"].is_null() && framesToFade < 120) {
        GameRuntime::frame();
        ++framesToFade;
    }
    EXPECT_NEAR(framesToFade, 60, 2);
    EXPECT_NEAR(roundFadeFrames("Main_Screen", 1.0f), 60, 2);
    EXPECT_EQ(screen(), "Main_Screen");
    EXPECT_EQ(logged("Level 2"), 1);
    EXPECT_EQ(bridgeCount("hideMore"), 4); // splash, title play, title leaving, here
}

TEST_F(Level_SelectionTest, BackKeyReturnsToTheTitleWithASlowerFade) {
    openLevelSelection();
    // The back key comes on a second later than touch, hence the extra wait.
    wait(1.0);
    back();
    EXPECT_FLOAT_EQ(dump()["transition"]["duration"].get<float>(), 1.5f);
    // 1.5 s at 60 frames a second make 90.
    EXPECT_NEAR(roundFadeFrames("Main_Screen", 1.5f), 90, 2);
    EXPECT_EQ(screen(), "Main_Screen");
}

} // namespace

// One activity with the button that opens it and what must follow. The screen name also serves as
// the test's name, so it must be unique.
struct ActivityCase {
    int level;
    const char* button;
    const char* screen;
    const char* logLine;
    float x, y; // the button's place in the layer
};

class Level_SelectionChoice : public NavFixture,
                              public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(Level_SelectionChoice, SetsWhichLevelAndOpensTheActivityAfterHalfASecond) {
    const ActivityCase& c = GetParam();
    openLevelSelection();
    // The count runs on from earlier screens, so only its increase is checked.
    const long soundsBefore = effectsPlayed("particleSound.mp3");
    tapNode(c.button);
    json d = dump();
    EXPECT_EQ(d["globals"]["whichLevel"], c.level);
    EXPECT_FALSE(d["touch_enabled"].get<bool>());
    // Both inputs go off with the choice, so no second one can start during the wait.
    EXPECT_FALSE(d["back_enabled"].get<bool>());

    // The burst comes 0.1 s after the choice, at the button, with its sound.
    wait(0.1);
    const auto bursts = nodes([](const json& n) { return n["type"] == "ParticleSystem"; });
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]["position"], json::array({c.x, c.y}));
    EXPECT_EQ(effectsPlayed("particleSound.mp3"), soundsBefore + 1);

    // The tap took two frames; the 0.5 s wait ends 30 frames after it.
    int framesToFade = 2 + 6;
    // Eight frames are already gone, two for the tap and six for the 0.1 s wait, so about 23 more
    // are expected here.
    while (dump()["transition"].is_null() && framesToFade < 100) {
        GameRuntime::frame();
        ++framesToFade;
    }
    EXPECT_NEAR(framesToFade, 31, 1);
    EXPECT_EQ(logged(c.logLine), 1);
    EXPECT_NEAR(roundFadeFrames(c.screen, 1.0f), 60, 2);
    d = dump();
    EXPECT_EQ(d["screen"], c.screen);
    // The level must outlast the change of screen.
    EXPECT_EQ(d["globals"]["whichLevel"], c.level);
}

INSTANTIATE_TEST_SUITE_P(
    EachActivity, Level_SelectionChoice,
    ::testing::Values(ActivityCase{1, "LS_Level1.png", "HairSalon", "Hair Salon", 201, 704},
                      ActivityCase{2, "LS_Level2.png", "SpaView", "Spa View", 518, 865},
                      ActivityCase{3, "LS_Level3.png", "MakeUpView", "Makeup View", 577, 585},
                      ActivityCase{4, "LS_Level4.png", "DressupView", "Dressup View", 600, 207}),
    [](const ::testing::TestParamInfo<ActivityCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in such a name.
        return std::string(info.param.screen);
    });

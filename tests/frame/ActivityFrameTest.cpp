/*
 * Runs the same tests over the four activity screens and checks what they do over time: when the
 * voice, touches and back key start, and how the home button and back key lead to the level
 * selection. The table kActivities holds what differs between the screens, and a test reads its
 * row through GetParam(). The fixture steps the game frame by frame, and the tests look at its
 * state through dump() and at recorded sounds and bridge calls.
 */
#include "DressupView.h"
#include "FrameFixture.h"
#include "HairSalon.h"
#include "MakeUpView.h"
#include "SettingPanel.h"
#include "SpaView.h"
#include "scene/MenuItemImage.h"

namespace {

// What is expected of one activity. Times are seconds after the screen came in, `scene` builds it,
// and `global` is the address of the global panel pointer, so a test can see it both set and
// cleared.
struct Activity {
    const char* name;
    int level;
    eng::Ptr<eng::Scene> (*scene)();
    double touchOnAfter;
    const char* voice;
    int panelZ;
    SettingPanel** global;
    bool hasNext;
    const char* analytics;
};

// Found by googletest through the argument type; failure messages then show the activity's name
// instead of the raw bytes of the struct.
void PrintTo(const Activity& activity, std::ostream* out) {
    *out << activity.name;
}

const Activity kActivities[] = {
    {"HairSalon", 1, &HairSalon::scene, 1.5, "TIME TO VISIT THE SALON.mp3", 1874919424,
     &SettingHair, true, "Vantrelle_HairSalon"},
    {"SpaView", 2, &SpaView::scene, 1.5, "I NEED SPA TREATMENT.mp3", 100, &SettingSpa, true,
     "Vantrelle_SpaView"},
    {"MakeUpView", 3, &MakeUpView::scene, 1.5, "IT'S TIME TO GET READY.mp3", 100, &SettingMakeup,
     true, "Vantrelle_MakeUpView"},
    {"DressupView", 4, &DressupView::scene, 3.0, "I NEED TO GET DRESS UP FOR THE PARTY .mp3", 100,
     &SettingDressup, false, "Vantrelle_DressupView"},
};

class ActivityFrameTest : public FrameFixture, public ::testing::WithParamInterface<Activity> {
  protected:
    // Sets the level before the scene is built and runs one frame so that the new screen is in
    // place. Waits in the tests therefore start one frame after the switch. The tests check the
    // result for null before using it.
    ActivityScreen* openActivity() {
        launch();
        whichLevel = GetParam().level;
        eng::Director::instance().replaceScene(GetParam().scene());
        frames(1);
        return runningScreen<ActivityScreen>();
    }
};

TEST_P(ActivityFrameTest, StartsQuietSpeaksItsInstructionAndReportsItself) {
    const Activity& a = GetParam();
    launch();
    // Launching may already have made such calls, so the test looks for an increase of one rather
    // than a total.
    const long hidePopupsBefore = bridgeCount("mainScreenFalse");
    whichLevel = a.level;
    eng::Director::instance().replaceScene(a.scene());
    frames(1);
    ActivityScreen* activity = runningScreen<ActivityScreen>();
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(screen(), a.name);
    EXPECT_EQ(bridgeCount("mainScreenFalse"), hidePopupsBefore + 1);
    const auto screens = bridgeCalls("sendScreen");
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back()["args"][0], a.analytics);

    SettingPanel* panel = activity->settingPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(*a.global, panel);
    EXPECT_EQ(panel->parent(), activity);
    EXPECT_EQ(panel->zOrder(), a.panelZ);
    EXPECT_EQ(panel->layout(), 4);
    EXPECT_EQ(panel->nextButton() != nullptr, a.hasNext);
    if (eng::MenuItemImage* previous = panel->previousButton()) {
        EXPECT_FALSE(previous->isVisible());
        EXPECT_FALSE(previous->isEnabled());
    } else {
        EXPECT_EQ(a.level, 1) << "only the salon's panel has no previous button";
    }
    ASSERT_NE(activity->homeButton(), nullptr);
    EXPECT_EQ(activity->homeButton()->tag(), 1001);
    EXPECT_EQ(activity->homeButton()->parent()->zOrder(), 1000);

    // Times since the screen came in.
    const double opened = dump()["time"].get<double>();
    // Steps the game until the given number of seconds since opening has passed, by the game's own
    // clock. A moment that is already behind runs no frames, so the calls have to come in rising
    // order to mean anything.
    auto until = [&](double since) {
        while (dump()["time"].get<double>() - opened < since) {
            frames(1);
        }
    };
    // The voice starts at about 0.7 s: it must be silent at 0.65, have played once at 0.75 and, by
    // the last check, not have been repeated.
    until(0.65);
    EXPECT_EQ(effectsPlayed(a.voice), 0);
    until(0.75);
    EXPECT_EQ(effectsPlayed(a.voice), 1);

    // Looks 0.05 s, or three frames, to either side of the expected moment: 1.45 and 1.55 for most
    // rows, 2.95 and 3.05 for DressupView.
    until(a.touchOnAfter - 0.05);
    EXPECT_EQ(dump()["touch_enabled"], false);
    EXPECT_EQ(dump()["back_enabled"], false);
    until(a.touchOnAfter + 0.05);
    EXPECT_EQ(dump()["touch_enabled"], true);
    // The dress-up screen's touches come on with its back key, so it is past this point.
    until(2.95);
    EXPECT_EQ(dump()["back_enabled"], a.touchOnAfter >= 3.0);
    until(3.05);
    EXPECT_EQ(dump()["back_enabled"], true);
    EXPECT_EQ(effectsPlayed(a.voice), 1);
}

TEST_P(ActivityFrameTest, HomeButtonLeadsToTheLevelSelectionInAOneAndAHalfSecondFade) {
    ActivityScreen* activity = openActivity();
    ASSERT_NE(activity, nullptr);
    // Just past 3 s, when touches are on even in DressupView, the slowest of the four.
    wait(3.1);
    tap(centreOf(*activity->homeButton()));
    const json leaving = dump();
    ASSERT_FALSE(leaving["transition"].is_null());
    EXPECT_EQ(leaving["transition"]["kind"], "round-fade");
    EXPECT_EQ(leaving["transition"]["duration"], 1.5);
    EXPECT_EQ(leaving["transition"]["incoming"], "Level_Selection");
    EXPECT_EQ(leaving["screen"], GetParam().name);
    EXPECT_EQ(leaving["touch_enabled"], false);
    EXPECT_EQ(leaving["back_enabled"], false);
    EXPECT_EQ(effectsPlayed("Other button.mp3"), 1);
    // 1.5 s is 90 frames, so a limit of 120 leaves some slack.
    EXPECT_GT(framesUntilNoTransition(120), 0);
    EXPECT_EQ(screen(), "Level_Selection");
    // The old screen is gone by now, and its global panel pointer must not be left pointing at the
    // deleted panel.
    EXPECT_EQ(*GetParam().global, nullptr);
}

TEST_P(ActivityFrameTest, BackKeyWaitsThreeSecondsThenFadesToTheLevelSelectionInOne) {
    ActivityScreen* activity = openActivity();
    ASSERT_NE(activity, nullptr);
    // With the frame from openActivity this is still short of 3 s, so the key must do nothing. The
    // 0.2 s further down moves past that limit, and the same key then works.
    wait(2.9);
    back();
    EXPECT_TRUE(dump()["transition"].is_null());
    EXPECT_EQ(screen(), GetParam().name);

    wait(0.2);
    back();
    const json leaving = dump();
    ASSERT_FALSE(leaving["transition"].is_null());
    EXPECT_EQ(leaving["transition"]["duration"], 1.0);
    EXPECT_EQ(leaving["transition"]["incoming"], "Level_Selection");
    EXPECT_EQ(leaving["touch_enabled"], false);
    EXPECT_EQ(leaving["back_enabled"], false);
    EXPECT_EQ(framesUntilNoTransition(120), 60);
    EXPECT_EQ(screen(), "Level_Selection");
}

TEST_P(ActivityFrameTest, KeybackDisableCancelsEveryPendingStartStep) {
    ActivityScreen* activity = openActivity();
    ASSERT_NE(activity, nullptr);
    // 0.2 s is before the first start step, the voice at 0.7 s. The later wait of 3.5 s passes the
    // moments at which the voice, touches and back key would have come.
    wait(0.2);
    // What the settings panel does on its way out.
    activity->KeybackDisable();
    activity->TouchDisable();
    wait(3.5);
    const json d = dump();
    EXPECT_EQ(d["touch_enabled"], false);
    EXPECT_EQ(d["back_enabled"], false);
    EXPECT_EQ(effectsPlayed(GetParam().voice), 0);
}

// Names the test cases after the screens, as in `/HairSalon`, instead of by index.
INSTANTIATE_TEST_SUITE_P(Activities, ActivityFrameTest, ::testing::ValuesIn(kActivities),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

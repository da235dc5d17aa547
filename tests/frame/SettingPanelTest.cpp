/*
 * Drives the settings panel of the activity screens with taps and checks where its buttons sit,
 * when they react and which screen they lead to. A test launches the game, opens a screen, takes
 * the panel from that screen's global and taps at window points. The next button has to be at
 * least three seconds old, so tests that use it wait 3.1 seconds first. After a tap, whichLevel,
 * the log, the audio events and the dumped transition tell what happened.
 */
#include "SettingPanel.h"
#include "DressupView.h"
#include "FrameFixture.h"
#include "HairSalon.h"
#include "MakeUpView.h"
#include "SpaView.h"
#include "scene/MenuItemImage.h"

namespace {

using SettingPanelTest = FrameFixture;

// Reads the global at the time of the call, so the answer is null when that level's screen is not
// open.
SettingPanel* panelOfLevel(int level) {
    switch (level) {
    case 1:
        return SettingHair;
    case 2:
        return SettingSpa;
    case 3:
        return SettingMakeup;
    case 4:
        return SettingDressup;
    default:
        return nullptr;
    }
}

TEST_F(SettingPanelTest, NextIsInertForThreeSecondsThenTwoQuickTapsMoveOnByOne) {
    launch();
    ASSERT_NE(open<HairSalon>(), nullptr);
    ASSERT_NE(SettingHair, nullptr);
    // The point is taken once and used for all three taps.
    const eng::Vec2 next = centreOf(*SettingHair->nextButton());

    wait(2.9);
    tap(next);
    EXPECT_EQ(logged("TAG NO : 1006"), 0);
    EXPECT_EQ(whichLevel, 1);

    // Now 3.1 seconds have passed. The first tap makes the panel busy, so the second one adds no
    // log line, no click and no level.
    wait(0.2);
    tap(next);
    tap(next);
    EXPECT_EQ(logged("TAG NO : 1006"), 1);
    EXPECT_EQ(logged("NEXT"), 1);
    EXPECT_EQ(whichLevel, 2);
    EXPECT_TRUE(SettingHair->isBusy());
    // The salon is quiet for the rest of its life.
    const json quiet = dump();
    EXPECT_EQ(quiet["touch_enabled"], false);
    EXPECT_EQ(quiet["back_enabled"], false);
    EXPECT_EQ(effectsPlayed("Other button.mp3"), 1);

    // Input went off with the tap itself, but the transition is looked for only after a further
    // 0.1 seconds.
    wait(0.1);
    const json changing = dump();
    ASSERT_FALSE(changing["transition"].is_null());
    EXPECT_EQ(changing["transition"]["kind"], "round-fade");
    EXPECT_EQ(changing["transition"]["duration"], 1.5);
    EXPECT_EQ(changing["transition"]["incoming"], "SpaView");
}

TEST_F(SettingPanelTest, LeadsFromTheSalonThroughSpaAndMakeupToDressup) {
    launch();
    ASSERT_NE(open<HairSalon>(), nullptr);
    for (const char* expected : {"SpaView", "MakeUpView", "DressupView"}) {
        SCOPED_TRACE(expected);
        // Kept from before the tap, because the tap itself raises whichLevel.
        const int level = whichLevel;
        wait(3.1);
        SettingPanel* panel = panelOfLevel(level);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->nextButton(), nullptr);
        tap(centreOf(*panel->nextButton()));
        EXPECT_EQ(whichLevel, level + 1);
        // The tap's own frame, the 0.1 s wait and the 1.5 s transition.
        const int framesToShow = 1 + framesUntilShown(expected, 200);
        // 1.6 seconds at 60 frames a second are 96 frames. If the screen never shows, -1 plus 1
        // gives 0, which fails here as well.
        EXPECT_NEAR(framesToShow, 1.6 * 60, 3);
        EXPECT_EQ(screen(), expected);
    }
    EXPECT_EQ(whichLevel, 4);
}

TEST_F(SettingPanelTest, TheHomeButtonCannotCrossTheNextButtonsWayOut) {
    launch();
    HairSalon* salon = open<HairSalon>();
    ASSERT_NE(salon, nullptr);
    wait(3.1);
    tap(centreOf(*SettingHair->nextButton()));
    // The home button shares the click sound, so a single effect shows that this second tap was
    // refused.
    tap(centreOf(*salon->homeButton()));
    EXPECT_EQ(effectsPlayed("Other button.mp3"), 1);
    EXPECT_GT(framesUntilShown("SpaView", 200), 0);
    EXPECT_EQ(whichLevel, 2);
}

TEST_F(SettingPanelTest, ShowsOnlyTheNextButtonAndNoneOnTheDressupScreen) {
    launch();
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        // Opening a screen directly skips the next button that would have raised the level, so it
        // is set by hand first.
        whichLevel = level;
        switch (level) {
        case 1:
            open<HairSalon>();
            break;
        case 2:
            open<SpaView>();
            break;
        case 3:
            open<MakeUpView>();
            break;
        default:
            open<DressupView>();
            break;
        }
        // Looks at the panel once the three inert seconds are over.
        wait(3.1);
        const auto buttons = reachablePanelButtons(dump()["scene"]);
        if (level < 4) {
            ASSERT_EQ(buttons.size(), 1u);
            EXPECT_EQ(buttons.front()["texture"], "next.png");
        } else {
            EXPECT_TRUE(buttons.empty());
        }
    }
    // Where the settings button and the previous button would sit, a tap finds nothing.
    SettingPanel* panel = SettingDressup;
    ASSERT_NE(panel, nullptr);
    // Panel coordinates are turned into window points, since taps are given in the window. The
    // second place is 90 lower, one button height of 80 and a gap of 10.
    const eng::Vec2 settingsPlace = panel->toWorldSpace({50, 969});
    tap(settingsPlace);
    tap(panel->toWorldSpace({50, 969 - 90}));
    EXPECT_EQ(logged("TAG NO : 1000"), 0);
    EXPECT_EQ(logged("TAG NO : 1005"), 0);
    EXPECT_EQ(whichLevel, 4);
}

TEST_F(SettingPanelTest, NextSitsBesideTheSettingsButtonAndPreviousUnderIt) {
    launch();
    ASSERT_NE(open<SpaView>(), nullptr);
    // The settings button's picture is 80 x 80 and stands at (50, 969) before it is parked.
    const eng::MenuItemImage* next = SettingSpa->nextButton();
    // Next stands one width and a gap to the right, at (140, 969); previous is as far below, at
    // (50, 879).
    EXPECT_EQ(next->position(), eng::Vec2(50 + 80 + 10, 969));
    EXPECT_EQ(SettingSpa->previousButton()->position(), eng::Vec2(50, 969 - 80 - 10));
    // The salon's panel is placed at (10, 200) in its squeezed layer: the button stays
    // clear of the home button beside it.
    open<HairSalon>();
    const eng::Vec2 nextAt = centreOf(*SettingHair->nextButton());
    HairSalon* salon = runningScreen<HairSalon>();
    ASSERT_NE(salon, nullptr);
    const eng::Vec2 homeAt = centreOf(*salon->homeButton());
    // Compared as window points, because the two buttons hang under different parents.
    EXPECT_NEAR(nextAt.y, homeAt.y, 5);
    EXPECT_GT(nextAt.x - homeAt.x, 80);
}

TEST_F(SettingPanelTest, ThePulseOfACompletedActivityRepeatsOnTheNextButton) {
    launch();
    ASSERT_NE(open<SpaView>(), nullptr);
    eng::MenuItemImage* next = SettingSpa->nextButton();
    SettingSpa->nextbtnzoominzoomout();
    // The scale is 0.9 after 0.3 seconds, 1.0 after 0.6 and 0.9 again after 0.9; the third sample
    // shows that the pulse starts over.
    wait(0.3);
    EXPECT_NEAR(next->scaleX(), 0.9f, 1e-4);
    wait(0.3);
    EXPECT_NEAR(next->scaleX(), 1.0f, 1e-4);
    wait(0.3);
    EXPECT_NEAR(next->scaleX(), 0.9f, 1e-4);
    // The whole repeating pulse is one action on the button.
    EXPECT_EQ(next->numberOfRunningActions(), 1);
}

TEST_F(SettingPanelTest, TheGlobalNamesThePanelOnlyWhileItsScreenLives) {
    launch();
    ASSERT_NE(open<HairSalon>(), nullptr);
    ASSERT_NE(SettingHair, nullptr);
    open<SpaView>();
    // The global falls back to null once the salon is replaced, so a panel pointer must be fetched
    // anew after each change of screen.
    EXPECT_EQ(SettingHair, nullptr);
    EXPECT_NE(SettingSpa, nullptr);
}

} // namespace

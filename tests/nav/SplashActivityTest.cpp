/*
 * Checks the splash screen, which waits without limit for its play button. Touches are sent as
 * separate down and up events, so the tests can begin and end them in different places and show
 * that only the release point decides. The back key reaches the bridge but leaves the screen as it
 * is.
 */
#include "NavFixture.h"

namespace {

using SplashActivityTest = NavFixture;

TEST_F(SplashActivityTest, WaitsForItsButtonAndOnlyTheEndOfTheTouchCounts) {
    ASSERT_EQ(screen(), "SplashActivity");
    wait(10.0);
    EXPECT_EQ(screen(), "SplashActivity");

    const eng::Vec2 play = centreOf("play_portrait.png");
    EXPECT_NEAR(play.x, 398, 0.5);
    EXPECT_NEAR(play.y, 177, 0.5);
    const eng::Vec2 outside{100, 900};

    // Starts on the button, ends outside: nothing.
    down(play);
    frames(1);
    up(outside);
    frames(2);
    EXPECT_EQ(screen(), "SplashActivity");
    EXPECT_EQ(effectsPlayed("Other button.mp3"), 0);
    EXPECT_EQ(logged("method called"), 0);
    // The release point is logged even when it misses the button.
    EXPECT_EQ(logged("ccp(POSX*100,POSY*900)"), 1);

    // Starts outside, ends on the button: the title screen, at once, without a transition.
    down(outside);
    frames(1);
    up(play);
    frames(1);
    const json d = dump();
    EXPECT_EQ(d["screen"], "Main_Screen");
    EXPECT_TRUE(d["transition"].is_null());
    EXPECT_EQ(effectsPlayed("Other button.mp3"), 1);
    EXPECT_EQ(logged("method called"), 1);
    EXPECT_EQ(logged("ccp(POSX*398,POSY*177)"), 1);
}

TEST_F(SplashActivityTest, BackKeyAsksTheJavaSideAndStays) {
    EXPECT_EQ(bridgeCount("hideMore"), 1);
    back();
    back();
    wait(1.0);
    // One bridge call for each press: the first does not block the second.
    EXPECT_EQ(bridgeCount("getInstance"), 2);
    EXPECT_EQ(screen(), "SplashActivity");
}

} // namespace

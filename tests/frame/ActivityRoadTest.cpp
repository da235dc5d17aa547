/*
 * Checks the way through the game's activities from the dumps of one scripted headless run. The
 * fixture owns the run, so the test body only loads dumps by name and compares the screen, the
 * globals and the log in them. The next button leads from activity to activity, while home and
 * back both lead to the level selection. expectFade holds what the leaving dumps share: a round
 * fade with touch and back key switched off.
 */
#include "FrameFixture.h"
#include "SimRun.h"

#include <algorithm>

namespace {

using json = nlohmann::json;

// The headless runner plays scripts/activity_road.sim from the launch; its dumps are read
// back here.
class ActivityRoadTest : public ::testing::Test {
  protected:
    // A missing dump counts as a failure and is read as an empty object, because a fatal assertion
    // cannot stand in a function that returns a value.
    json dump(const std::string& name) const {
        EXPECT_TRUE(run_.wrote(name)) << name << " was not written";
        return run_.wrote(name) ? run_.dump(name) : json::object();
    }
    static long count(const json& lines, const std::string& line) {
        return std::count(lines.begin(), lines.end(), line);
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    static void expectFade(const json& d, double duration, const std::string& incoming) {
        ASSERT_FALSE(d["transition"].is_null());
        EXPECT_EQ(d["transition"]["kind"], "round-fade");
        EXPECT_EQ(d["transition"]["duration"], duration);
        EXPECT_EQ(d["transition"]["incoming"], incoming);
        EXPECT_EQ(d["touch_enabled"], false);
        EXPECT_EQ(d["back_enabled"], false);
    }

    const SimRun run_{{.script = "activity_road.sim", .options = {}}};
};

TEST_F(ActivityRoadTest, NextLeadsThroughTheActivitiesAndHomeAndBackLeadOut) {
    // Every expect-screen line of the script held.
    ASSERT_EQ(run_.status(), 0) << run_.errors();

    const json inert = dump("salon_inert.json");
    EXPECT_EQ(inert["screen"], "HairSalon");
    EXPECT_EQ(inert["globals"]["whichLevel"], 1);
    EXPECT_EQ(count(inert["log"], "TAG NO : 1006"), 0);

    const json next = dump("salon_next.json");
    EXPECT_EQ(next["globals"]["whichLevel"], 2);
    EXPECT_EQ(count(next["log"], "TAG NO : 1006"), 1);
    EXPECT_EQ(count(next["log"], "NEXT"), 1);
    expectFade(dump("salon_leaving.json"), 1.5, "SpaView");

    // whichLevel already names the coming activity while the fade to it still runs.
    const json makeup = dump("makeup_leaving.json");
    EXPECT_EQ(makeup["globals"]["whichLevel"], 4);
    expectFade(makeup, 1.5, "DressupView");

    const json dressup = dump("dressup.json");
    EXPECT_TRUE(FrameFixture::reachablePanelButtons(dressup["scene"]).empty());

    expectFade(dump("dressup_back.json"), 1.0, "Level_Selection");

    const json home = dump("spa_home.json");
    expectFade(home, 1.5, "Level_Selection");
    // The home button's click is the last effect (the level selection's music follows it).
    std::string lastEffect;
    // Later effects replace earlier ones; with no effect at all the name stays empty and the check
    // below fails.
    for (const json& e : home["audio_events"]) {
        if (e["op"] == "playEffect") {
            lastEffect = e["file"];
        }
    }
    EXPECT_EQ(lastEffect, "Other button.mp3");
}

} // namespace

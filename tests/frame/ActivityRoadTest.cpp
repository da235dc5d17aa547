#include "FrameFixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

using json = nlohmann::json;

// The headless runner plays scripts/activity_road.sim from the launch; its dumps are read
// back here.
class ActivityRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
#ifndef VANTRELLE_SIM_BINARY
        GTEST_SKIP() << "vantrelle-sim is not built";
#else
        out_ = std::filesystem::temp_directory_path() /
               ("vantrelle-frame-road-" + std::to_string(::getpid()));
        std::filesystem::remove_all(out_);
        std::filesystem::create_directories(out_);
        const std::string command = std::string("'") + VANTRELLE_SIM_BINARY + "' --out '" +
                                    out_.string() + "' '" + VANTRELLE_FRAME_SCRIPTS +
                                    "/activity_road.sim' 2>'" + (out_ / "stderr.txt").string() +
                                    "'";
        status_ = std::system(command.c_str());
#endif
    }

    void TearDown() override {
        std::filesystem::remove_all(out_);
    }

    json dump(const std::string& name) const {
        std::ifstream in(out_ / name);
        EXPECT_TRUE(in.good()) << name << " was not written";
        return in.good() ? json::parse(in) : json::object();
    }
    std::string errors() const {
        std::ifstream in(out_ / "stderr.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static long count(const json& lines, const std::string& line) {
        return std::count(lines.begin(), lines.end(), line);
    }
    static void expectFade(const json& d, double duration, const std::string& incoming) {
        ASSERT_FALSE(d["transition"].is_null());
        EXPECT_EQ(d["transition"]["kind"], "round-fade");
        EXPECT_EQ(d["transition"]["duration"], duration);
        EXPECT_EQ(d["transition"]["incoming"], incoming);
        EXPECT_EQ(d["touch_enabled"], false);
        EXPECT_EQ(d["back_enabled"], false);
    }

    std::filesystem::path out_;
    int status_ = -1;
};

TEST_F(ActivityRoadTest, NextLeadsThroughTheActivitiesAndHomeAndBackLeadOut) {
    // Every expect-screen line of the script held.
    ASSERT_EQ(status_, 0) << errors();

    const json inert = dump("salon_inert.json");
    EXPECT_EQ(inert["screen"], "HairSalon");
    EXPECT_EQ(inert["globals"]["whichLevel"], 1);
    EXPECT_EQ(count(inert["log"], "TAG NO : 1006"), 0);

    const json next = dump("salon_next.json");
    EXPECT_EQ(next["globals"]["whichLevel"], 2);
    EXPECT_EQ(count(next["log"], "TAG NO : 1006"), 1);
    EXPECT_EQ(count(next["log"], "NEXT"), 1);
    expectFade(dump("salon_leaving.json"), 1.5, "SpaView");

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
    for (const json& e : home["audio_events"]) {
        if (e["op"] == "playEffect") {
            lastEffect = e["file"];
        }
    }
    EXPECT_EQ(lastEffect, "Other button.mp3");
}

} // namespace

/*
 * Checks that a number reported as text shrinks the running scene vertically, and that the
 * resulting ratio is stored, written to the settings file and used by the next scene. Every test
 * starts from a launched game with ScalePixels at 100, so a report of 89 gives 90 and a ratio of
 * 0.91. The report acts at once on the test's own thread, but the scaling it starts needs 30
 * frames.
 */
#include "GameFixture.h"
#include "Globals.h"
#include "scene/Scene.h"
#include "time/Director.h"

#include <thread>

namespace {

class BannerScaling : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        ScalePixels = 100.0f;
    }

    static eng::Scene* running() { return eng::Director::instance().runningScene(); }

    // 89 reported: 90 / 100 in single precision, + 0.01 in double, back to single.
    const float ratio = static_cast<float>(static_cast<double>(90.0f / 100.0f) + 0.01);
};

TEST_F(BannerScaling, AReportOf89ShrinksTheSceneTo91PercentFromItsTop) {
    GameRuntime::bannerRoomReported("89");
    EXPECT_EQ(ScalePixels, 90.0f);
    EXPECT_EQ(running()->anchorPoint(), eng::Vec2(0.5f, 1.0f));
    EXPECT_EQ(running()->numberOfRunningActions(), 1);

    frames(30); // the 0.5 s scale-to
    EXPECT_EQ(running()->scaleX(), 1.0f);
    EXPECT_EQ(running()->scaleY(), ratio);
    EXPECT_EQ(running()->numberOfRunningActions(), 0);
    EXPECT_EQ(eng::SettingsStore::instance().getFloat("Scale_Ratio"), ratio);
    const auto lines = logLines();
    const std::vector<std::string> expected = {"Scale : 0.910000", "Scale : 0.910000",
                                               "89 View Scale"};
    // The three lines must follow one another in this order, but other lines may come before or
    // after them.
    EXPECT_TRUE(std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) !=
                lines.end());

    // The next screen starts at the stored ratio at once, hanging from its top edge.
    eng::Ptr<eng::Scene> next = eng::Scene::create();
    eng::Director::instance().replaceScene(next);
    frames(1);
    EXPECT_EQ(next->scaleY(), ratio);
    EXPECT_EQ(next->anchorPoint(), eng::Vec2(0.5f, 1.0f));
}

TEST_F(BannerScaling, TheStoredRatioReachesTheFileAndASecondIdenticalReportWritesNothing) {
    GameRuntime::bannerRoomReported("89");
    frames(30);
    {
        // A second store opened on the same path sees only what has really been written to the
        // file.
        eng::SettingsStore reread;
        reread.open(settingsPath());
        EXPECT_EQ(reread.getFloat("Scale_Ratio"), ratio);
    }
    // With the file gone, any later write would bring it back, so its absence shows that the
    // second report saved nothing.
    std::filesystem::remove(settingsPath());

    GameRuntime::bannerRoomReported("89");
    frames(30);
    EXPECT_FALSE(std::filesystem::exists(settingsPath())) << "nothing was flushed";
    EXPECT_EQ(running()->numberOfRunningActions(), 0);
    // Two lines come from the first report and one from the second.
    EXPECT_EQ(countLines("Scale : 0.910000"), 3) << "the second report only logs its ratio";
    EXPECT_EQ(countLines("89 View Scale"), 2);
}

TEST_F(BannerScaling, TopGravityAnchorsAtTheBottomEdgeWithTheSameRatio) {
    eng::SettingsStore::instance().setBool("Ad_Gravity_Bottom", false);
    GameRuntime::bannerRoomReported("89");
    EXPECT_EQ(countLines("Scale :e 90.000000"), 1);
    EXPECT_EQ(running()->anchorPoint(), eng::Vec2(0.5f, 0.0f));
    frames(30);
    EXPECT_EQ(running()->scaleY(), ratio);
    EXPECT_EQ(eng::SettingsStore::instance().getFloat("Scale_Ratio"), ratio);
}

TEST_F(BannerScaling, AReportFromAnotherThreadWaitsForTheNextFrame) {
    std::thread javaUiThread([] { GameRuntime::bannerRoomReported("89"); });
    // After the join the report has certainly been made, so the unchanged value below means it is
    // waiting for a frame.
    javaUiThread.join();
    EXPECT_EQ(ScalePixels, 100.0f);
    frames(1);
    EXPECT_EQ(ScalePixels, 90.0f);
    EXPECT_EQ(countLines("89 View Scale"), 1);
}

TEST_F(BannerScaling, ATextThatIsNotAWholeNumberIsIgnored) {
    // The cases cover empty text, trailing letters, a leading space and a number too large for an
    // int. The last one is the largest int itself, which leaves no room for the 1 that is added to
    // a report.
    for (const char* text : {"", "abc", "12x", " 12", "99999999999", "2147483647"}) {
        SCOPED_TRACE(text);
        GameRuntime::bannerRoomReported(text);
        EXPECT_EQ(ScalePixels, 100.0f);
        EXPECT_EQ(running()->numberOfRunningActions(), 0);
    }
    EXPECT_EQ(eng::SettingsStore::instance().getFloat("Scale_Ratio"), 1.0f);
}

} // namespace

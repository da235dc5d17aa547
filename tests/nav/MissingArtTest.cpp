#include "NavFixture.h"

namespace {

// A studio folder without any of the pictures, sounds or skeletons.
class MissingArtTest : public NavFixture {
  protected:
    std::vector<std::string> searchPaths() const override {
        const std::filesystem::path empty = folder_ / "no-art";
        std::filesystem::create_directories(empty);
        return {empty.string()};
    }
};

TEST_F(MissingArtTest, TheRoadStillRunsAndNamesWhatIsMissing) {
    EXPECT_EQ(logged("missing file: splash_kelvaro_portarit.png"), 1);
    // An empty button is a point, and a tap on that point still counts.
    tap({398, 177});
    ASSERT_EQ(screen(), "Main_Screen");
    EXPECT_EQ(logged("missing file: Common_bg.png"), 1);
    wait(2.1);
    tap({479, 345});
    ASSERT_GT(framesUntilScreen("Level_Selection", 180), 0);
    EXPECT_EQ(logged("missing file: LS_Background.png"), 1);
    wait(3.0);
    back();
    EXPECT_GT(framesUntilScreen("Main_Screen", 180), 0);
}

} // namespace

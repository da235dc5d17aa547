/*
 * Runs the built desktop program as a child process and judges it by what it leaves behind: exit
 * status, pictures, JSON state dumps and error text. A test writes a script into its own temporary
 * folder, window() starts a virtual X screen and the program on it, and picture() and dump() read
 * the results back. The two tests about early failures start the program directly, with no virtual
 * screen. The first test also replays a recorded session in the headless sim binary and compares
 * both outcomes.
 */
#include "ChildProcess.h"
#include "DialogView.h"
#include "PlayerQuestions.h"
#include "TextRasterizer.h"
#include "XvfbDisplay.h"
#include "io/FileUtils.h"
#include "io/ImageCodec.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A file that is missing reads as an empty string, which dump() then turns into a discarded value.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A file that cannot be read marks the test as failed but does not end it; the caller goes on with
// an image that has no pixels.
eng::Image picture(const fs::path& path) {
    eng::Image image;
    std::string error;
    const auto bytes = eng::FileUtils::readBytesAt(path.string());
    EXPECT_TRUE(bytes) << path;
    if (bytes) {
        EXPECT_TRUE(
            eng::ImageCodec::decode({bytes->begin(), bytes->end()}, path.string(), image, error))
            << error;
    }
    return image;
}

// Mean absolute difference per channel, 0..255.
double difference(const eng::Image& a, const eng::Image& b) {
    // Pictures of different sizes, or empty ones, count as fully different. The check also keeps
    // the loop inside both buffers and the division below away from zero.
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) {
        return 255;
    }
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    }
    return sum / double(a.rgba.size());
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // files. A leftover folder of the same name is removed first, so that an old picture or
        // dump cannot pass for a new one.
        folder_ = fs::temp_directory_path() /
                  ("vantrelle-window-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "out");
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path file(const std::string& name) const { return folder_ / name; }
    fs::path out(const std::string& name) const { return folder_ / "out" / name; }

    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before a program is started to read it.
    void writeScript(const std::string& name, const std::string& text) const {
        std::ofstream(file(name)) << text;
    }

    // The data and pictures folders point into the test's own folder. That keeps the user's real
    // ones untouched and lets a test see whether a picture was saved, by checking that `pictures`
    // exists.
    std::map<std::string, std::string> environment(const std::string& display) const {
        // Under AddressSanitizer the window's system libraries (SDL's D-Bus connection, the
        // X and GL drivers) keep a few allocations until the process ends; the game's own code
        // is leak-checked in process by the other suites. Memory errors still abort.
        return {{"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"},
                {"DISPLAY", display},
                {"WAYLAND_DISPLAY", ""},
                {"SDL_VIDEODRIVER", ""},
                {"SDL_AUDIODRIVER", "dummy"},
                {"XDG_DATA_HOME", file("data").string()},
                {"XDG_PICTURES_DIR", file("pictures").string()}};
    }

    // vantrelle on a virtual screen of `screen` (WxH) with `args`; the exit status.
    int window(const std::string& screen, std::vector<std::string> args) {
        // For "1024x1400" the x is at index 4, which gives 1024 and 1400. The text must have this
        // form, since std::stoi throws on a part without digits.
        const auto cross = screen.find('x');
        // The server has to outlive the program: `display` is destroyed when this method returns,
        // which is after the child's exit status has come in.
        XvfbDisplay display(std::stoi(screen.substr(0, cross)),
                            std::stoi(screen.substr(cross + 1)));
        EXPECT_FALSE(display.name().empty()) << "Xvfb did not start";
        args.insert(args.begin(), VANTRELLE_DESKTOP_BINARY);
        return ChildProcess::run(args, environment(display.name()), file("window.err").string());
    }

    // Runs the headless runner, which gets no display settings and keeps its errors in a file
    // apart from the window's.
    int sim(std::vector<std::string> args) {
        args.insert(args.begin(), VANTRELLE_SIM_BINARY);
        return ChildProcess::run(args, {}, file("sim.err").string());
    }

    std::string windowErrors() const { return readAll(file("window.err")); }

    // The last argument turns off exceptions, so text that is not JSON, an empty one included,
    // comes back as a discarded value. Tests check is_discarded() before they rely on the fields.
    nlohmann::json dump(const std::string& name) const {
        return nlohmann::json::parse(readAll(out(name)), nullptr, false);
    }

    fs::path folder_;
};

} // namespace

// The window's own read-back shows the splash, a click on its play button brings the title
// screen, and the recording of that session (with the banner report it was asked for)
// replays in the headless runner to the same state and the same picture.
TEST_F(WindowTest, SplashClickTitleAndTheRecordingReplaysHeadless) {
    writeScript("session.txt", "frames 10\n"
                               "expect-screen SplashActivity\n"
                               "shot splash.png\n"
                               "tap 398 177\n"
                               "frames 5\n"
                               "expect-screen Main_Screen\n"
                               "shot title.png\n"
                               "dump title.json\n");
    ASSERT_EQ(window("1024x1400",
                     {"--window", "768x1024", "--banner", "89", "--script", file("session.txt"),
                      "--out", file("out"), "--record", file("recorded.txt")}),
              0)
        << windowErrors();

    const eng::Image splash = picture(out("splash.png"));
    const eng::Image title = picture(out("title.png"));
    EXPECT_EQ(splash.width, 768);
    EXPECT_EQ(splash.height, 1024);
    // Guards the comparisons that follow: if the splash and title pictures were alike, a matching
    // replay would say nothing about the click.
    EXPECT_GT(difference(splash, title), 10.0) << "the click changed nothing on screen";
    const nlohmann::json windowState = dump("title.json");
    ASSERT_FALSE(windowState.is_discarded());
    EXPECT_EQ(windowState["screen"], "Main_Screen");
    EXPECT_FLOAT_EQ(windowState["settings"]["Scale_Ratio"].get<float>(), 0.91f);

    // Appending keeps the recorded commands and adds a picture and a dump at the very end, where
    // the session itself took its title picture and state. The stream closes before the runner
    // starts.
    std::ofstream(file("recorded.txt"), std::ios::app) << "shot replay.png\ndump replay.json\n";
    ASSERT_EQ(sim({"--out", file("out"), file("recorded.txt")}), 0) << readAll(file("sim.err"));
    // The whole state has to match, not just the screen name. The pictures may differ by a mean of
    // less than 1 in 255 per channel, which leaves room for small drawing differences between the
    // two programs.
    EXPECT_EQ(dump("replay.json"), windowState);
    EXPECT_LT(difference(picture(out("replay.png")), title), 1.0);
}

// Without --window the window is the largest 3:4 size that fits the screen, and the mouse
// still lands where the game expects it.
TEST_F(WindowTest, OpensAtTheLargestThreeByFourSizeThatFits) {
    // The tap uses the same point as on the 768 x 1024 window, so reaching the title screen shows
    // that script points do not depend on the window's real size.
    writeScript("session.txt",
                "tap 398 177\nframes 2\nexpect-screen Main_Screen\nshot title.png\n");
    ASSERT_EQ(window("900x1000", {"--script", file("session.txt"), "--out", file("out")}), 0)
        << windowErrors();
    const eng::Image shot = picture(out("title.png"));
    // Compared crosswise to stay in whole numbers. At the full screen height of 1000 the width
    // would be 750, and 750 * 4 equals 1000 * 3; heights down to 900 are accepted too.
    EXPECT_EQ(shot.width * 4, shot.height * 3);
    EXPECT_LE(shot.height, 1000);
    EXPECT_GE(shot.height, 900);
}

// Mean of the red, green and blue bytes, 0..255. Alpha is left out of both the sum and the count:
// 16 bytes are 4 pixels and so 12 values. An empty image gives 0.
double brightness(const eng::Image& image) {
    double sum = 0;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        sum += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2];
    }
    return image.rgba.empty() ? 0 : sum / double(image.rgba.size() / 4 * 3);
}

// The title screen's share button opens the grown-up question over the game, which then gets
// no taps; Escape (the script's back) cancels it: nothing is saved and the game hears nothing.
TEST_F(WindowTest, SharingAsksAGrownUpFirstAndCancellingSavesNothing) {
    // The same music tap is sent twice, once under the question and once after it is cancelled.
    // The second one has to switch the music off, which proves that the point does hit the button
    // and that the first tap was really held back.
    writeScript("session.txt", "tap 398 177\n"
                               "wait 3\n"
                               "tap 55 970\n" // the title's settings button opens its panel
                               "wait 1.5\n"
                               "tap 340 970\n" // share
                               "wait 2.5\n"
                               "shot question.png\n"
                               "tap 150 970\n" // music, under the question
                               "dump question.json\n"
                               "back\n"
                               "frames 1\n"
                               "shot cancelled.png\n"
                               "tap 150 970\n"
                               "dump cancelled.json\n");
    ASSERT_EQ(window("1024x1400", {"--window", "768x1024", "--script", file("session.txt"), "--out",
                                   file("out")}),
              0)
        << windowErrors();
    const nlohmann::json asked = dump("question.json");
    const nlohmann::json cancelled = dump("cancelled.json");
    ASSERT_FALSE(asked.is_discarded() || cancelled.is_discarded());
    // Counts the calls with this method and exactly this one-element argument list. One is
    // expected: the share button did reach the game's bridge, and it did so once.
    const auto shares = std::count_if(asked["bridge"].begin(), asked["bridge"].end(),
                                      [](const nlohmann::json& call) {
                                          return call["method"] == "SaveImageAndroidJNI" &&
                                                 call["args"] == nlohmann::json{"Image_Save.png"};
                                      });
    EXPECT_EQ(shares, 1);
    EXPECT_EQ(asked["globals"]["musicBG"], 1) << "a tap went through the question";
    EXPECT_EQ(cancelled["globals"]["musicBG"], 0) << "the game stayed deaf after the question";
    EXPECT_EQ(cancelled["settings"]["Scale_Ratio"], 1.0) << "a banner was reported unasked";
    for (const auto& line : cancelled["log"]) {
        EXPECT_NE(line, "Sharing Done");
    }
    EXPECT_FALSE(fs::exists(file("pictures")));
    // The question has to make the picture darker by more than 20 of 255 on average, measured
    // against the same screen after cancelling.
    EXPECT_LT(brightness(picture(out("question.png"))) + 20,
              brightness(picture(out("cancelled.png"))))
        << "the question is not drawn over the game";
    EXPECT_NE(windowErrors().find("share asked for Image_Save.png"), std::string::npos);
}

// Where the window draws the Leave button of its leave question on a 768 x 1024 window, in
// the runner's window points.
std::string leaveButtonPoint() {
    // Finds the button by asking the view itself, so the test needs no fixed coordinates. It
    // probes every second point of the window and returns the mean of those that answer Accept.
    // The paint size has to match the --window size of the test that uses the point.
    TextRasterizer regular, bold;
    std::string error;
    EXPECT_TRUE(regular.open(VANTRELLE_FONT_REGULAR, error) &&
                bold.open(VANTRELLE_FONT_BOLD, error))
        << error;
    DialogView view(regular, bold);
    view.paint(Dialog(PlayerQuestions::leave(), {}), 768, 1024);
    long sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < 1024; y += 2) {
        for (int x = 0; x < 768; x += 2) {
            if (view.buttonAt(x, y) == Dialog::Choice::Accept) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    EXPECT_GT(count, 0);
    // Keeps the division defined when no point was hit; the expectation above has failed by then.
    count = std::max(count, 1L);
    // The view counts y from the top and the script from the bottom, hence the subtraction: a mean
    // y of 600 becomes 424.
    return std::to_string(sumX / count) + " " + std::to_string(1024 - sumY / count);
}

// The splash screen's back key asks before leaving; the game gets no taps while it asks,
// Escape stays, and Leave closes the window.
TEST_F(WindowTest, TheBackKeyOnTheSplashAsksBeforeLeaving) {
    // Back is sent three times: it opens the question, closes it and opens it again for the Leave
    // tap. The tap at 398 177 is the one that leads to the title screen in the tests above, so
    // staying on the splash shows that the question held it back. The last dump is reached only if
    // the window is still running after Leave.
    writeScript("session.txt", "frames 5\n"
                               "back\n"
                               "tap 398 177\n" // the play button, under the question
                               "frames 2\n"
                               "expect-screen SplashActivity\n"
                               "back\n" // Escape: stay
                               "frames 2\n"
                               "dump stayed.json\n"
                               "back\n"
                               "frames 2\n"
                               "tap " +
                                   leaveButtonPoint() +
                                   "\n"
                                   "frames 2\n"
                                   "dump never.json\n");
    ASSERT_EQ(window("1024x1400", {"--window", "768x1024", "--script", file("session.txt"), "--out",
                                   file("out")}),
              0)
        << windowErrors();
    const nlohmann::json stayed = dump("stayed.json");
    ASSERT_FALSE(stayed.is_discarded());
    EXPECT_EQ(stayed["screen"], "SplashActivity");
    EXPECT_FALSE(fs::exists(out("never.json"))) << "Leave did not close the window";
}

// A picture in an --assets folder is drawn instead of the generated one.
TEST_F(WindowTest, AnAssetsFolderComesBeforeTheGeneratedPack) {
    fs::create_directories(file("art"));
    // An opaque, pure red picture is told apart from the generated splash by a single pixel. Its
    // file name has to be spelled exactly as the game asks for it, or the generated picture is
    // drawn instead.
    eng::Image red{64, 64, {}};
    for (int i = 0; i < 64 * 64; ++i) {
        red.rgba.insert(red.rgba.end(), {255, 0, 0, 255});
    }
    std::string error;
    ASSERT_TRUE(
        eng::ImageCodec::writePng(red, file("art/splash_kelvaro_portarit.png").string(), error))
        << error;
    writeScript("session.txt", "frames 2\nshot splash.png\n");
    ASSERT_EQ(window("1024x1400", {"--window", "768x1024", "--assets", file("art"), "--script",
                                   file("session.txt"), "--out", file("out")}),
              0)
        << windowErrors();
    const eng::Image shot = picture(out("splash.png"));
    ASSERT_EQ(shot.width, 768);
    // Row 512, column 384, four bytes per pixel: the offset is (512 * 768 + 384) * 4 = 1574400.
    // The width is asserted first because 768 is used here as the row length.
    const std::uint8_t* centre = &shot.rgba[(512 * 768 + 384) * 4];
    EXPECT_EQ(int(centre[0]), 255);
    EXPECT_EQ(int(centre[1]), 0);
    EXPECT_EQ(int(centre[2]), 0);
}

// Starts the program directly, because window() would bring up a virtual screen first. Counting
// line ends makes sure that the message is a single line.
TEST_F(WindowTest, WithoutADisplayItSaysSoInOneLineAndPointsToTheRunner) {
    const std::vector<std::string> args = {VANTRELLE_DESKTOP_BINARY};
    const int status = ChildProcess::run(args, environment(""), file("window.err").string());
    EXPECT_NE(status, 0);
    const std::string errors = windowErrors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("vantrelle-sim"), std::string::npos) << errors;
}

TEST_F(WindowTest, ABadScriptLineIsNamedBeforeAnyWindowOpens) {
    writeScript("bad.txt", "frames 2\ntap 10\n");
    // `tap 10` lacks its second number. No X server is started for this run, so getting status 2
    // and the script's line, not the complaint about a display, shows that the script is read
    // first.
    const std::vector<std::string> args = {VANTRELLE_DESKTOP_BINARY, "--script",
                                           file("bad.txt").string()};
    EXPECT_EQ(ChildProcess::run(args, environment(""), file("window.err").string()), 2);
    EXPECT_NE(windowErrors().find("bad.txt:2:"), std::string::npos) << windowErrors();
}

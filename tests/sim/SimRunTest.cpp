// vantrelle-sim run end to end on the scripts under scripts/.

#include "SimRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using nlohmann::json;

// Runs a script file from the scripts folder, as opposed to inline text or standard input.
SimRun runScript(const std::string& script, std::vector<std::string> options = {}) {
    return SimRun({script, false, false, std::move(options)});
}

// Looks for an entry equal to the whole line; part of a line does not match. The dump must have a
// "log" key, as indexing a const json does not add a missing one.
bool hasLogLine(const json& dump, const std::string& line) {
    const auto& log = dump["log"];
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Counts the events in which both the operation and the file match, so callers can tell a sound
// played once from one played twice.
long countEvents(const json& dump, const std::string& op, const std::string& file) {
    return std::count_if(dump["audio_events"].begin(), dump["audio_events"].end(),
                         [&](const json& e) { return e["op"] == op && e["file"] == file; });
}

// Reports each missing key separately and accepts extra ones. The assertion leaves just this
// helper, not the test that called it, so the caller carries on after a failure.
void expectKeys(const json& object, const std::vector<const char*>& keys, const std::string& what) {
    ASSERT_TRUE(object.is_object()) << what;
    for (const char* key : keys) {
        EXPECT_TRUE(object.contains(key)) << what << " lacks \"" << key << "\"";
    }
}

// Walks the tree depth first, so one call on the scene checks the nodes at every depth.
void expectNodeKeys(const json& node) {
    expectKeys(node,
               {"type", "class", "tag", "z", "texture", "position", "anchor", "scale", "rotation",
                "opacity", "color", "visible", "content_size", "box", "actions", "children"},
               "node");
    for (const json& child : node["children"]) {
        expectNodeKeys(child);
    }
}

TEST(SimLaunch, OpensOnTheSplashWithEveryKeyOfTheDump) {
    const SimRun run = runScript("launch.sim");
    // The status comes first, with stderr as the message: after a failed run the files may be
    // missing, and the later checks would hide the real cause.
    ASSERT_EQ(run.status(), 0) << run.errors();
    const json dump = run.dump("launch.json");
    expectKeys(dump,
               {"frame", "time", "screen", "transition", "touch_enabled", "back_enabled", "globals",
                "settings", "scene", "audio", "audio_events", "bridge", "log", "files"},
               "dump");
    expectKeys(dump["globals"],
               {"whichLevel", "musicBG", "musicVocal", "isIphone", "isIphone5", "I5_Height",
                "myScaleX", "myScaleY", "ScalePixels", "My_ScreenSize", "MakeupIteamDefault",
                "DressupIteamDefault"},
               "globals");
    expectKeys(dump["audio"], {"music", "music_volume", "effects_volume", "effects"}, "audio");
    expectNodeKeys(dump["scene"]);

    // 30 frames are half a second at 60 frames per second.
    EXPECT_EQ(dump["frame"], 30);
    EXPECT_EQ(dump["screen"], "SplashActivity");
    EXPECT_TRUE(dump["transition"].is_null());
    EXPECT_EQ(dump["globals"]["MakeupIteamDefault"].size(), 50u);
    EXPECT_EQ(dump["globals"]["isIphone"], false); // 768 x 1024 is not the small class
    EXPECT_EQ(dump["settings"]["Scale_Ratio"], 1.0);
    EXPECT_EQ(dump["scene"]["type"], "Scene");
    EXPECT_EQ(dump["scene"]["children"][0]["class"], "SplashActivity");
    // Nothing of the machine the run happened on.
    EXPECT_EQ(run.bytes("launch.json").find(std::filesystem::temp_directory_path().string()),
              std::string::npos);

    const eng::Image shot = run.shot("launch.png");
    ASSERT_EQ(shot.width, 768);
    ASSERT_EQ(shot.height, 1024);
    // The picture is drawn (not the clear colour) and opaque.
    const auto pixel = [&shot](int x, int y) {
        // Rows follow one another with four bytes per pixel: in a shot 768 wide, pixel (10, 10)
        // starts at byte (10 * 768 + 10) * 4 = 30760.
        const std::uint8_t* p = &shot.rgba[(std::size_t(y) * shot.width + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_NE(pixel(10, 10), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_EQ(pixel(10, 10)[3], 255);
}

// The first window is exactly half of the default 768 x 1024 in both directions. The second, 300 x
// 700, has other proportions, so a shot with a fixed size or shape would show up.
TEST(SimLaunch, TheWindowSizeReachesTheGameTheShotAndTheTouches) {
    const SimRun small = runScript("splash_to_title.sim", {"--window", "384x512"});
    ASSERT_EQ(small.status(), 0) << small.errors();
    const json dump = small.dump("title.json");
    EXPECT_EQ(dump["globals"]["isIphone"], true); // a portrait window within 1000 x 1000
    EXPECT_EQ(dump["screen"], "Main_Screen");     // the tap in window points still hit play

    const SimRun shot = runScript("launch.sim", {"--window", "300x700"});
    ASSERT_EQ(shot.status(), 0) << shot.errors();
    const eng::Image image = shot.shot("launch.png");
    EXPECT_EQ(image.width, 300);
    EXPECT_EQ(image.height, 700);
}

// Both folders hold a picture of the same name in different colours. The size shows that a folder
// beat the pack, and the colour shows which folder it was.
TEST(SimLaunch, AssetFoldersComeBeforeThePackAndTheFirstOneWins) {
    std::string error;
    const auto red = TempFolder::create("vantrelle-simart-", error);
    const auto blue = TempFolder::create("vantrelle-simart-", error);
    ASSERT_TRUE(red && blue) << error;
    const auto paint = [](const TempFolder& folder, std::uint8_t r, std::uint8_t b) {
        // The pixel list starts empty and grows by four bytes per pixel, to 16 * 16 * 4 = 1024
        // bytes, the length the width and height call for.
        eng::Image image{16, 16, {}};
        for (int i = 0; i < 16 * 16; ++i) {
            image.rgba.insert(image.rgba.end(), {r, 0, b, 255});
        }
        std::string error;
        // An assertion returns from the enclosing function, here the lambda, which therefore
        // returns nothing; the test itself goes on.
        ASSERT_TRUE(eng::ImageCodec::writePng(
            image, (folder.path() / "splash_kelvaro_portarit.png").string(), error))
            << error;
    };
    paint(*red, 255, 0);
    paint(*blue, 0, 255);

    const SimRun run = runScript(
        "launch.sim", {"--assets", red->path().string(), "--assets", blue->path().string()});
    ASSERT_EQ(run.status(), 0) << run.errors();
    const json splash = run.dump("launch.json")["scene"]["children"][0]["children"][0];
    // The node takes its size from the 16 x 16 replacement picture.
    EXPECT_EQ(splash["content_size"], json::array({16.0, 16.0}));
    const eng::Image shot = run.shot("launch.png");
    // The middle of the 768 x 1024 shot: row 512, column 384. Byte 0 is red and byte 2 is blue, so
    // 255 and 0 mean the folder named first was used.
    const std::uint8_t* centre = &shot.rgba[(std::size_t(512) * shot.width + 384) * 4];
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[2], 0);
}

TEST(SimScreens, TheSplashPlayButtonOpensTheTitleScreen) {
    const SimRun run = runScript("splash_to_title.sim");
    ASSERT_EQ(run.status(), 0) << run.errors();
    const json dump = run.dump("title.json");
    EXPECT_EQ(dump["screen"], "Main_Screen");
    EXPECT_TRUE(hasLogLine(dump, "method called"));
    // Exactly one sound, so a tap handled twice would fail here.
    EXPECT_EQ(countEvents(dump, "playEffect", "Other button.mp3"), 1);
}

TEST(SimScreens, TheTitleScreenIgnoresTapsDuringItsFirstTwoSeconds) {
    const SimRun run = runScript("title_quiet_start.sim");
    ASSERT_EQ(run.status(), 0) << run.errors(); // and the level selection came in the end

    const json quiet = run.dump("quiet.json");
    EXPECT_EQ(quiet["screen"], "Main_Screen");
    // Touches are on at this point, so a tap that has no effect was ignored by the screen itself
    // and not stopped by the global switch.
    EXPECT_TRUE(quiet["touch_enabled"]);
    EXPECT_EQ(countEvents(quiet, "playEffect", "particleSound.mp3"), 0);

    const json pressed = run.dump("pressed.json");
    // The accepted press plays its sound once and turns touches off.
    EXPECT_FALSE(pressed["touch_enabled"]);
    EXPECT_EQ(countEvents(pressed, "playEffect", "particleSound.mp3"), 1);
}

// Two runs with equal input must agree byte for byte, in dumps and pictures, in the middle of a
// transition and after it. A third run with another seed must differ, or the seed would have no
// effect and the comparison would prove less.
TEST(SimRuns, TheSameScriptAndSeedGiveTheSameBytes) {
    const SimRun first = runScript("title_to_levels.sim");
    const SimRun second = runScript("title_to_levels.sim");
    ASSERT_EQ(first.status(), 0) << first.errors();
    ASSERT_EQ(second.status(), 0) << second.errors();
    for (const char* file : {"fading.json", "fading.png", "levels.json", "levels.png"}) {
        // Two missing files would both read as empty and compare equal, so their presence is
        // checked first.
        ASSERT_TRUE(first.wrote(file)) << file;
        // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full, as
        // EXPECT_EQ would.
        EXPECT_TRUE(first.bytes(file) == second.bytes(file)) << file << " differs between runs";
    }

    const json fading = first.dump("fading.json");
    // During the fade "screen" still names the outgoing screen; the new one appears as "incoming"
    // and takes over in levels.json.
    EXPECT_EQ(fading["screen"], "Main_Screen");
    ASSERT_TRUE(fading["transition"].is_object());
    EXPECT_EQ(fading["transition"]["kind"], "round-fade");
    EXPECT_EQ(fading["transition"]["incoming"], "Level_Selection");
    EXPECT_EQ(first.dump("levels.json")["screen"], "Level_Selection");
    EXPECT_TRUE(first.bytes("fading.png") != first.bytes("levels.png"));

    // The seed reaches the game's random source: the fish swim elsewhere.
    const SimRun reseeded = runScript("title_to_levels.sim", {"--seed", "2"});
    ASSERT_EQ(reseeded.status(), 0) << reseeded.errors();
    EXPECT_TRUE(reseeded.bytes("fading.json") != first.bytes("fading.json"));
}

TEST(SimScreens, TheTitleScreenSharesAPictureItWrote) {
    const SimRun run = runScript("title_share.sim");
    ASSERT_EQ(run.status(), 0) << run.errors();
    const json dump = run.dump("shared.json");
    // The size is asserted before the first entry is indexed.
    ASSERT_EQ(dump["files"].size(), 1u);
    EXPECT_EQ(dump["files"][0]["name"], "Image_Save.png");
    EXPECT_EQ(dump["files"][0]["format"], "png");
    EXPECT_GT(dump["files"][0]["bytes"].get<long>(), 0);
    const auto& bridge = dump["bridge"];
    // Searches the whole list because other bridge calls may stand before or after this one. The
    // argument list has to match exactly, one file name and nothing else.
    EXPECT_TRUE(std::any_of(bridge.begin(), bridge.end(), [](const json& call) {
        return call["method"] == "SaveImageAndroidJNI" &&
               call["args"] == json::array({"Image_Save.png"});
    }));
    EXPECT_TRUE(hasLogLine(dump, "Image Captured Successfully"));
    EXPECT_TRUE(hasLogLine(dump, "Sharing Done"));
}

// A banner text of 89 ends up as a ScalePixels of 90, and the ratio is 90 / 100 + 0.01 = 0.91. The
// same value must reach both the stored setting and the scene's vertical scale.
TEST(SimCallbacks, ABannerOf89ShrinksTheScreenTo91Percent) {
    const SimRun run = runScript("banner.sim");
    ASSERT_EQ(run.status(), 0) << run.errors();
    const json dump = run.dump("banner.json");
    EXPECT_EQ(dump["globals"]["ScalePixels"], 90.0);
    // 0.9 in single precision plus 0.01 in double, back in single: the float next to 0.91.
    const float ratio = float(double(90.0f / 100.0f) + 0.01);
    // JSON numbers are read as double; going back to float allows an exact comparison with the
    // ratio worked out above.
    EXPECT_EQ(dump["settings"]["Scale_Ratio"].get<float>(), ratio);
    // Guards the expected value itself, so a slip in the formula above cannot go unnoticed.
    EXPECT_NEAR(ratio, 0.91f, 1e-6f);
    EXPECT_EQ(dump["scene"]["scale"][0], 1.0);
    EXPECT_EQ(dump["scene"]["scale"][1].get<float>(), ratio);
    // Horizontally the scene keeps its full scale. With the anchor at the top edge, the vertical
    // shrink leaves the top in place and frees room at the bottom.
    EXPECT_EQ(dump["scene"]["anchor"], json::array({0.5, 1.0}));
    // No action is left running, so the scale read above is the final one and not a step of an
    // animation.
    EXPECT_EQ(dump["scene"]["actions"], 0);
    EXPECT_TRUE(hasLogLine(dump, "89 View Scale"));
}

TEST(SimCallbacks, LifecycleCallbacksAndALostSurface) {
    const SimRun run = runScript("lifecycle.sim");
    ASSERT_EQ(run.status(), 0) << run.errors();

    const json background = run.dump("background.json");
    // Going to the background brings both volumes to zero, and the foreground dump must show them
    // back at full.
    EXPECT_EQ(background["audio"]["music_volume"], 0.0);
    EXPECT_EQ(background["audio"]["effects_volume"], 0.0);

    const json foreground = run.dump("foreground.json");
    EXPECT_EQ(foreground["audio"]["music_volume"], 1.0);
    EXPECT_EQ(foreground["audio"]["effects_volume"], 1.0);
    EXPECT_EQ(foreground["settings"]["isAdColonyAdAvailable"], true);
    EXPECT_TRUE(hasLogLine(foreground, "Sharing Done"));
    EXPECT_TRUE(
        hasLogLine(foreground, "message box \"AdColony ad Available\": AdColony ad Available"));

    // The flag was true in foreground.json and has to be false again by this dump.
    EXPECT_EQ(run.dump("after.json")["settings"]["isAdColonyAdAvailable"], false);
    // A new graphics context draws the same picture.
    EXPECT_TRUE(run.bytes("before.png") == run.bytes("after.png"));
}

// The dumps fall on frames 30, 37, 38 and 44, that is 7, 1 and 6 frames apart. A command that took
// one frame more or less would shift the later counts too.
TEST(SimCallbacks, EachCommandTakesItsFrames) {
    const SimRun run = runScript("timing.sim");
    ASSERT_EQ(run.status(), 0) << run.errors();
    EXPECT_EQ(run.dump("a.json")["frame"], 30);
    EXPECT_EQ(run.dump("b.json")["frame"], 37);
    const json c = run.dump("c.json");
    EXPECT_EQ(c["frame"], 38);
    // Calling back() on an empty array is undefined, so emptiness has to stop the test first.
    ASSERT_FALSE(c["bridge"].empty());
    EXPECT_EQ(c["bridge"].back()["method"], "getInstance"); // the splash's back request
    const json d = run.dump("d.json");
    EXPECT_EQ(d["frame"], 44);
    EXPECT_EQ(d["screen"], "Main_Screen"); // the drag ended on the play button
}

// Status 1 means the script was accepted and an expectation failed while it ran; input rejected
// beforehand gives 2. The message leads with the script's name and line.
TEST(SimExitStatus, AFailedExpectationStopsTheRunWithStatusOne) {
    const SimRun run = runScript("expect_fails.sim");
    EXPECT_EQ(run.status(), 1);
    EXPECT_NE(run.errors().find("expect_fails.sim:4: expected the screen Main_Screen, the screen "
                                "is SplashActivity"),
              std::string::npos)
        << run.errors();
    EXPECT_FALSE(run.wrote("never.json"));
}

// Four kinds of bad input share status 2: a faulty script line, a script that cannot be read, a
// bad option value and an unusable output folder.
TEST(SimExitStatus, ABadLineGivesStatusTwoBeforeAnythingRuns) {
    const SimRun run = runScript("bad_line.sim");
    EXPECT_EQ(run.status(), 2);
    EXPECT_NE(run.errors().find("bad_line.sim:4: tap: \"one-hundred\" is not a number"),
              std::string::npos)
        << run.errors();
    // The bad line is found while the script is being read, so no command has run and no dump
    // exists.
    EXPECT_FALSE(run.wrote("never.json"));

    const SimRun missing = runScript("no-such-script.sim");
    EXPECT_EQ(missing.status(), 2);
    EXPECT_NE(missing.errors().find("cannot read the script"), std::string::npos);

    const SimRun badOption = runScript("launch.sim", {"--window", "wide"});
    EXPECT_EQ(badOption.status(), 2);
    EXPECT_NE(badOption.errors().find("--window wide"), std::string::npos);

    // An output folder that is a file cannot take the pictures.
    const std::string file = std::string(VANTRELLE_SIM_SCRIPTS) + "/launch.sim";
    // The runner puts its own --out first, so this command line holds two, and the fault names the
    // later one.
    const SimRun badOut = runScript("launch.sim", {"--out", file});
    EXPECT_EQ(badOut.status(), 2);
    EXPECT_NE(badOut.errors().find("--out " + file + ": not a folder"), std::string::npos)
        << badOut.errors();
}

TEST(SimInput, AScriptCanComeFromStandardInput) {
    // The fields are the text, inline, through standard input, and the options. A wait of 0.1 s is
    // 6 frames, and the dump sees frame 6.
    const SimRun run({"wait 0.1\ndump piped.json\n", true, true, {}});
    ASSERT_EQ(run.status(), 0) << run.errors();
    EXPECT_EQ(run.dump("piped.json")["frame"], 6);

    const SimRun bad({"wait 0.1\nwait\n", true, true, {}});
    EXPECT_EQ(bad.status(), 2);
    EXPECT_NE(bad.errors().find("<stdin>:2: too few arguments"), std::string::npos) << bad.errors();
}

// Each run gets a fresh folder of its own, so the store sits in a separate one that both runs can
// reach. The first run sets the flag and the second just dumps it, so a true value there can only
// have come through the file.
TEST(SimInput, ASettingsFileCarriesOverToTheNextLaunch) {
    std::string error;
    const auto folder = TempFolder::create("vantrelle-simstore-", error);
    ASSERT_TRUE(folder) << error;
    const std::string store = (folder->path() / "settings.plist").string();

    const SimRun first({"video-available\n", true, false, {"--settings", store}});
    ASSERT_EQ(first.status(), 0) << first.errors();
    const SimRun second({"dump s.json\n", true, false, {"--settings", store}});
    ASSERT_EQ(second.status(), 0) << second.errors();
    EXPECT_EQ(second.dump("s.json")["settings"]["isAdColonyAdAvailable"], true);

    // Without the option every run starts from a fresh store.
    const SimRun fresh({"video-available\ndump a.json\n", true, false, {}});
    const SimRun again({"dump b.json\n", true, false, {}});
    EXPECT_EQ(fresh.dump("a.json")["settings"]["isAdColonyAdAvailable"], true);
    // Checks that the key is absent, not false: a fresh store has no entry until something sets
    // one.
    EXPECT_FALSE(again.dump("b.json")["settings"].contains("isAdColonyAdAvailable"));
}

} // namespace

#pragma once

#include "GameRuntime.h"
#include "Globals.h"
#include "platform/Random.h"
#include "time/Director.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

// The game launched on the generated asset pack in a fresh folder, driven frame by frame
// with taps in window points and read back through the state dump.
class NavFixture : public ::testing::Test {
  public:
    using json = nlohmann::json;

  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vantrelle-nav-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The globals live for the process, not the run: every test starts as a new process.
        whichLevel = 1;
        musicBG = 1;
        musicVocal = 1;
        eng::Random::instance().seed(eng::Random::kDefaultSeed);
        GameRuntime::Setup setup;
        setup.settingsPath = (folder_ / "settings.plist").string();
        setup.writablePath = writablePath();
        setup.searchPaths = searchPaths();
        setup.echoLog = false;
        beforeStart();
        GameRuntime::start(setup);
    }

    void TearDown() override {
        GameRuntime::stop();
        std::filesystem::remove_all(folder_);
    }

    // For fixtures that need more than the logic (a GL context) before the launch.
    virtual void beforeStart() {}
    virtual std::vector<std::string> searchPaths() const { return {VANTRELLE_ASSET_DIR}; }

  public:
    std::string writablePath() const { return (folder_ / "writable").string(); }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            GameRuntime::frame();
        }
    }
    static void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

    // Window points (origin bottom left) to the view the host reports (pixels, top left).
    static eng::Vec2 view(eng::Vec2 window) {
        return eng::Director::instance().engineToView(window);
    }
    static void down(eng::Vec2 p) {
        const eng::Vec2 v = view(p);
        GameRuntime::touchBegan(0, v.x, v.y);
    }
    static void up(eng::Vec2 p) {
        const eng::Vec2 v = view(p);
        GameRuntime::touchEnded(0, v.x, v.y);
    }
    // As the runner's `tap`: down, a frame, up, a frame.
    static void tap(eng::Vec2 p) {
        down(p);
        frames(1);
        up(p);
        frames(1);
    }
    static void back() {
        GameRuntime::backKey();
        frames(1);
    }

    static json dump() { return json::parse(GameRuntime::stateJson()); }
    static std::string screen() {
        const json d = dump();
        return d["screen"].is_null() ? std::string() : d["screen"].get<std::string>();
    }

    // Every node of the running scene for which `match` holds, in draw order.
    static std::vector<json> nodes(const std::function<bool(const json&)>& match) {
        std::vector<json> found;
        std::function<void(const json&)> walk = [&](const json& n) {
            if (match(n)) {
                found.push_back(n);
            }
            for (const json& child : n["children"]) {
                walk(child);
            }
        };
        walk(dump()["scene"]);
        return found;
    }
    static std::vector<json> nodesShowing(const std::string& texture) {
        return nodes([&](const json& n) { return n["texture"] == texture; });
    }
    static std::optional<json> nodeShowing(const std::string& texture) {
        const auto found = nodesShowing(texture);
        return found.empty() ? std::nullopt : std::optional<json>(found.front());
    }
    // The centre of a node's box in window points.
    static eng::Vec2 centreOf(const std::string& texture) {
        const auto node = nodeShowing(texture);
        EXPECT_TRUE(node.has_value()) << texture << " is not on screen";
        if (!node) {
            return {};
        }
        const json& box = (*node)["box"];
        return {box[0].get<float>() + box[2].get<float>() / 2,
                box[1].get<float>() + box[3].get<float>() / 2};
    }
    static void tapNode(const std::string& texture) { tap(centreOf(texture)); }

    static long effectsPlayed(const std::string& file) {
        const json events = dump()["audio_events"];
        return std::count_if(events.begin(), events.end(), [&](const json& e) {
            return e["op"] == "playEffect" && e["file"] == file;
        });
    }
    static long bridgeCalls(const std::string& method) {
        const json calls = dump()["bridge"];
        return std::count_if(calls.begin(), calls.end(),
                             [&](const json& c) { return c["method"] == method; });
    }
    static long logged(const std::string& line) {
        const json lines = dump()["log"];
        return std::count(lines.begin(), lines.end(), line);
    }

    // Frames until the running screen is `name` (at most `limit`); the count, or -1.
    static int framesUntilScreen(const std::string& name, int limit) {
        for (int i = 1; i <= limit; ++i) {
            GameRuntime::frame();
            if (screen() == name) {
                return i;
            }
        }
        return -1;
    }

    // From launch to a title screen that takes touches.
    void openTitle() {
        tapNode("play_portrait.png");
        ASSERT_EQ(screen(), "Main_Screen");
        wait(2.0);
    }
    // From launch to a level selection that takes touches.
    void openLevelSelection() {
        openTitle();
        tapNode("MS_1_0.png");
        ASSERT_GT(framesUntilScreen("Level_Selection", 240), 0);
        while (!dump()["transition"].is_null()) {
            frames(1);
        }
        wait(2.0);
    }

  protected:
    std::filesystem::path folder_;
};

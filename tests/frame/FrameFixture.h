#pragma once

#include "GameRuntime.h"
#include "Globals.h"
#include "platform/Random.h"
#include "scene/Layer.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "time/Director.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

// The game launched on the generated pack in a fresh folder; a test opens an activity screen
// straight after the launch and drives it frame by frame through the runtime.
class FrameFixture : public ::testing::Test {
  public:
    using json = nlohmann::json;

  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vantrelle-frame-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "override");
        // The globals belong to the process: every test starts as a fresh one would.
        whichLevel = 1;
        std::fill(std::begin(MakeupIteamDefault), std::end(MakeupIteamDefault), 0);
        std::fill(std::begin(DressupIteamDefault), std::end(DressupIteamDefault), 0);
        eng::Random::instance().seed(eng::Random::kDefaultSeed);
    }

    void TearDown() override {
        GameRuntime::stop();
        std::filesystem::remove_all(folder_);
    }

    // Files put here are found before the pack's own.
    std::filesystem::path overrideFolder() const { return folder_ / "override"; }

    void launch(int width = 768, int height = 1024) {
        GameRuntime::Setup setup;
        setup.frameWidth = width;
        setup.frameHeight = height;
        setup.settingsPath = (folder_ / "settings.plist").string();
        setup.writablePath = (folder_ / "writable").string();
        setup.searchPaths = {overrideFolder().string(), VANTRELLE_ASSET_DIR};
        setup.echoLog = false;
        GameRuntime::start(setup);
        frames(1);
    }

    // Replaces the running scene at once (no transition) and runs the hand-over frame.
    template <typename Screen> Screen* open() {
        eng::Director::instance().replaceScene(Screen::scene());
        frames(1);
        return runningScreen<Screen>();
    }

    template <typename Screen> static Screen* runningScreen() {
        eng::Scene* scene = eng::Director::instance().runningScene();
        if (!scene || scene->childCount() == 0) {
            return nullptr;
        }
        return dynamic_cast<Screen*>(scene->children().front());
    }

  public:
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            GameRuntime::frame();
        }
    }
    static void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

    // A touch at a window point, as the host reports it (view pixels, origin top left).
    static void down(eng::Vec2 p) {
        const eng::Vec2 v = eng::Director::instance().engineToView(p);
        GameRuntime::touchBegan(0, v.x, v.y);
    }
    static void up(eng::Vec2 p) {
        const eng::Vec2 v = eng::Director::instance().engineToView(p);
        GameRuntime::touchEnded(0, v.x, v.y);
    }
    // As the runner's `tap`: down, a frame, up, a frame.
    static void tap(eng::Vec2 p) {
        down(p);
        frames(1);
        up(p);
        frames(1);
    }
    // The window point at the middle of a node's picture.
    static eng::Vec2 centreOf(const eng::Node& node) {
        const eng::Size size = node.contentSize();
        return node.toWorldSpace({size.width / 2, size.height / 2});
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

    static long logged(const std::string& line) {
        const json lines = dump()["log"];
        return std::count(lines.begin(), lines.end(), line);
    }
    static std::vector<json> audioEvents(const std::string& op) {
        std::vector<json> found;
        const json events = dump()["audio_events"];
        for (const json& e : events) {
            if (e["op"] == op) {
                found.push_back(e);
            }
        }
        return found;
    }
    static long effectsPlayed(const std::string& file) {
        const auto played = audioEvents("playEffect");
        return std::count_if(played.begin(), played.end(),
                             [&](const json& e) { return e["file"] == file; });
    }
    static std::vector<json> bridgeCalls(const std::string& method) {
        std::vector<json> found;
        const json calls = dump()["bridge"];
        for (const json& c : calls) {
            if (c["method"] == method) {
                found.push_back(c);
            }
        }
        return found;
    }

    // Frames until the transition that is running has ended (at most `limit`); the count.
    static int framesUntilNoTransition(int limit) {
        for (int i = 1; i <= limit; ++i) {
            GameRuntime::frame();
            if (dump()["transition"].is_null()) {
                return i;
            }
        }
        return -1;
    }

    // Frames until `name` runs on its own, any transition to it over (at most `limit`); the
    // count, or -1.
    static int framesUntilShown(const std::string& name, int limit) {
        for (int i = 1; i <= limit; ++i) {
            GameRuntime::frame();
            const json d = dump();
            if (d["transition"].is_null() && d["screen"] == name) {
                return i;
            }
        }
        return -1;
    }

    // The buttons of the settings panel in a dumped scene that a finger could find: visible
    // and inside the window.
    static std::vector<json> reachablePanelButtons(const json& scene) {
        std::vector<json> found;
        std::function<void(const json&, bool)> walk = [&](const json& n, bool inPanel) {
            inPanel = inPanel || n["class"] == "SettingPanel";
            if (inPanel && n["type"] == "MenuItem" && n["visible"] == true) {
                const json& box = n["box"];
                const float x = box[0], y = box[1], w = box[2], h = box[3];
                if (w > 0 && h > 0 && x < 768 && y < 1024 && x + w > 0 && y + h > 0) {
                    found.push_back(n);
                }
            }
            for (const json& child : n["children"]) {
                walk(child, inPanel);
            }
        };
        walk(scene, false);
        return found;
    }

  protected:
    std::filesystem::path folder_;
};

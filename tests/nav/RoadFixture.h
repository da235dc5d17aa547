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
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

// The game on the generated pack in a fresh folder of its own, driven frame by frame with
// touches in window points and read back through the state dump. The navigation and the
// activity-frame fixtures build on it.
class RoadFixture : public ::testing::Test {
  public:
    using json = nlohmann::json;

  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vantrelle-road-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The globals belong to the process, not the run: every test starts as a new
        // process would.
        whichLevel = 1;
        musicBG = 1;
        musicVocal = 1;
        std::fill(std::begin(MakeupIteamDefault), std::end(MakeupIteamDefault), 0);
        std::fill(std::begin(DressupIteamDefault), std::end(DressupIteamDefault), 0);
        eng::Random::instance().seed(eng::Random::kDefaultSeed);
    }

    void TearDown() override {
        GameRuntime::stop();
        std::filesystem::remove_all(folder_);
    }

    // Launches on a window of `width` x `height` with `searchPaths`; the settings store and
    // the writable folder live in this test's folder.
    void start(const std::vector<std::string>& searchPaths, int width = 768, int height = 1024) {
        GameRuntime::Setup setup;
        setup.frameWidth = width;
        setup.frameHeight = height;
        setup.settingsPath = (folder_ / "settings.plist").string();
        setup.writablePath = writablePath();
        setup.searchPaths = searchPaths;
        setup.echoLog = false;
        GameRuntime::start(setup);
    }

  public:
    std::string writablePath() const { return (folder_ / "writable").string(); }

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
    // The entries of the dump's array `list` whose `field` is `value`, in order.
    static std::vector<json> entriesOf(const std::string& list, const std::string& field,
                                       const std::string& value) {
        std::vector<json> found;
        const json entries = dump()[list];
        for (const json& e : entries) {
            if (e[field] == value) {
                found.push_back(e);
            }
        }
        return found;
    }
    static std::vector<json> audioEvents(const std::string& op) {
        return entriesOf("audio_events", "op", op);
    }
    static long effectsPlayed(const std::string& file) {
        const auto played = audioEvents("playEffect");
        return std::count_if(played.begin(), played.end(),
                             [&](const json& e) { return e["file"] == file; });
    }
    static std::vector<json> bridgeCalls(const std::string& method) {
        return entriesOf("bridge", "method", method);
    }
    static long bridgeCount(const std::string& method) {
        return static_cast<long>(bridgeCalls(method).size());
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

  protected:
    std::filesystem::path folder_;
};

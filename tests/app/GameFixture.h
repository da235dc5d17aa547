#pragma once

#include "GameRuntime.h"
#include "RecordingJavaHost.h"
#include "io/SettingsStore.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

// A launched game in a fresh folder: its own settings store and writable folder, the small
// configuration files of tests/data/app on the search path, nothing sent to a real Java side.
class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vantrelle-app-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }

    void TearDown() override {
        GameRuntime::stop();
        std::filesystem::remove_all(folder_);
    }

    std::string settingsPath() const { return (folder_ / "settings.plist").string(); }

    // Writes values into the store file before the game opens it, as a previous run would.
    void presetSettings(const std::function<void(eng::SettingsStore&)>& fill) {
        eng::SettingsStore& store = eng::SettingsStore::instance();
        store.open(settingsPath());
        fill(store);
        store.flush();
        store.close();
    }

    void launch(int width = 768, int height = 1024) {
        GameRuntime::Setup setup;
        setup.frameWidth = width;
        setup.frameHeight = height;
        setup.settingsPath = settingsPath();
        setup.writablePath = (folder_ / "writable").string();
        setup.searchPaths = {std::string(VANTRELLE_TEST_DATA) + "/app"};
        setup.echoLog = false;
        GameRuntime::start(setup);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            GameRuntime::frame();
        }
    }

    const std::vector<RecordingJavaHost::Call>& bridge() const {
        return GameRuntime::bridgeCalls()->calls();
    }

    static std::vector<std::string> logLines() {
        // The runtime's sink is a recording one; a fresh copy keeps tests independent of it.
        const auto dump = nlohmann::json::parse(GameRuntime::stateJson());
        return dump["log"].get<std::vector<std::string>>();
    }

    static long countLines(const std::string& line) {
        const auto lines = logLines();
        return std::count(lines.begin(), lines.end(), line);
    }

    std::filesystem::path folder_;
};

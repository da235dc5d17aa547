/*
 * Gives each test a reset director, an emptied texture cache, a recording log and a settings file
 * in its own folder. Director, store and cache are shared by the whole process, so what one test
 * leaves in them could reach the next.
 */
#pragma once

#include "SceneChangeRule.h"
#include "io/SettingsStore.h"
#include "io/TextureCache.h"
#include "platform/Log.h"
#include "time/Director.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

// A fresh director on the 768 x 1024 design with the scene-change rule installed, and a
// settings store of its own.
class RulesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep test processes running side by side out of each other's
        // folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("vantrelle-rules-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        eng::setLogSink(&log_);
        eng::TextureCache::instance().clear();
        store().open((folder_ / "settings.plist").string());
        director().reset();
        director().setFrameSize(768, 1024);
        director().setDesignResolution(768, 1024);
        SceneChangeRule::install();
    }

    void TearDown() override {
        director().reset();
        store().close();
        // The sink is a member of this fixture and must be withdrawn before the fixture is
        // destroyed.
        eng::setLogSink(nullptr);
        std::filesystem::remove_all(folder_);
    }

    static eng::Director& director() { return eng::Director::instance(); }
    static eng::SettingsStore& store() { return eng::SettingsStore::instance(); }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director().tick(1.0f / 60.0f);
        }
    }

    std::filesystem::path folder_;
    eng::RecordingLogSink log_;
};

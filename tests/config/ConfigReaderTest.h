#pragma once

#include "io/FileUtils.h"
#include "platform/Log.h"
#include "time/Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Readers look their file up by a fixed name, so each case points the search path at one
// fixture folder under tests/data/config and captures the log.
class ConfigReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogSink(&log_);
        eng::Director::instance().reset();
        setWindow(768, 1024);
        useFolder("good");
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        eng::FileUtils::instance().setSearchPaths({});
        eng::Director::instance().reset();
    }

    // "" is the config folder itself, which holds no configuration file.
    static void useFolder(const std::string& folder) {
        std::string path = std::string(VANTRELLE_TEST_DATA) + "/config";
        if (!folder.empty()) {
            path += "/" + folder;
        }
        eng::FileUtils::instance().setSearchPaths({path});
    }
    static void setWindow(float width, float height) {
        eng::Director::instance().setFrameSize(width, height);
    }

    // Log lines holding every one of `parts`.
    int linesWith(std::initializer_list<std::string> parts) const {
        return int(std::count_if(log_.lines().begin(), log_.lines().end(), [&](const auto& line) {
            return std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
                return line.find(part) != std::string::npos;
            });
        }));
    }

    eng::RecordingLogSink log_;
};

inline constexpr eng::Vec2 kFarAway{10000, 10000};
inline constexpr eng::Vec2 kPictureFarAway{10000, 10000000};

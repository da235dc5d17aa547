/*
 * Shared base for the skeleton tests: it points file lookup at the fixtures, captures the log and
 * loads the rig atlas and skeleton on request.
 */
#pragma once

#include "../scene/EngineFixture.h"

#include "anim/Atlas.h"
#include "anim/SkeletonJson.h"
#include "io/FileUtils.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace eng::test {

// Finds the fixtures under tests/data/anim and records the log.
class SkeletonTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::instance().setSearchPaths({VANTRELLE_TEST_DATA "/anim"});
        setLogSink(&log);
    }
    void TearDown() override {
        // The sink is a member of this fixture, so the logger must let go of it before the fixture
        // is destroyed.
        setLogSink(nullptr);
        FileUtils::instance().setSearchPaths({});
        EngineFixture::TearDown();
    }
    // Matches a whole line, not a part of one.
    bool logged(const std::string& line) const {
        return std::find(log.lines().begin(), log.lines().end(), line) != log.lines().end();
    }
    static Ptr<Atlas> rigAtlas() {
        AtlasResult atlas = Atlas::load("rig.atlas");
        // An ASSERT macro returns void and cannot be used in a function with a result.
        EXPECT_TRUE(atlas.ok()) << atlas.error;
        return atlas.atlas;
    }
    static Ptr<SkeletonData> rig(float scale = 1) {
        SkeletonDataResult result = SkeletonJson::load("rig.json", rigAtlas(), scale);
        EXPECT_TRUE(result.ok()) << result.error;
        return result.data;
    }
    RecordingLogSink log;
};

} // namespace eng::test

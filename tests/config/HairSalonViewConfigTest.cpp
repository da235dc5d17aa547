/*
 * Checks how the hair salon reader turns HairSalonConfig.plist into strand counts and positions.
 * Tests select sample data with useFolder or keep the fixture's starting folder, then call
 * Initialize, and only then ask for values. The reader is used through static calls, so what one
 * Initialize loaded stays until the next one replaces it.
 */
#include "ConfigReaderTest.h"

#include "HairSalonViewConfig.h"

namespace {

using HairSalonViewConfigTest = ConfigReaderTest;

TEST_F(HairSalonViewConfigTest, CountsEveryPosXKeyAndNoPosYKey) {
    HairSalonViewConfig::Initialize();
    EXPECT_EQ(HairSalonViewConfig::totalFrontHair(), 3); // "PosY" holds 5
    EXPECT_EQ(HairSalonViewConfig::totalBackHair(), 2);  // "0" and "extra"
}

TEST_F(HairSalonViewConfigTest, StrandsAreNumberedFromZeroAndMissingValuesReadAsZero) {
    HairSalonViewConfig::Initialize();
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(0), eng::Vec2(100, 900));
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(2), eng::Vec2(120, 920));
    // Index 3 lies past the count of 3 but still finds its "PosY" value, so the total does not
    // limit what a lookup may answer.
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(3), eng::Vec2(0, 930));
    EXPECT_EQ(HairSalonViewConfig::PositionOfBackHair(0), eng::Vec2(50, 800));
    // The count of 2 includes the key "extra", so strand 1 is counted although no key "1" exists;
    // both halves read as zero.
    EXPECT_EQ(HairSalonViewConfig::PositionOfBackHair(1), eng::Vec2(0, 0));
    // "PosX" is an empty text.
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Lips"), eng::Vec2(0, 600));
}

TEST_F(HairSalonViewConfigTest, AListNumberedFromOneLosesStrandZeroAndItsLastKey) {
    useFolder("shifted");
    HairSalonViewConfig::Initialize();
    ASSERT_EQ(HairSalonViewConfig::totalFrontHair(), 2);
    std::vector<eng::Vec2> seen;
    for (int i = 0; i < HairSalonViewConfig::totalFrontHair(); ++i) {
        seen.push_back(HairSalonViewConfig::PositionOfFrontHair(i));
    }
    // Keys "1" and "2" give a count of 2, so the loop asks for 0 and 1: 0 is absent and key "2" is
    // never reached.
    EXPECT_EQ(seen, (std::vector<eng::Vec2>{{0, 0}, {110, 910}}));
}

TEST_F(HairSalonViewConfigTest, MissingEntriesAreOutOfSightAndLoggedOnce) {
    useFolder("shifted");
    HairSalonViewConfig::Initialize();
    EXPECT_EQ(HairSalonViewConfig::totalBackHair(), 0);
    // The second round repeats the same lookups, so a message written per lookup would show up as
    // 2 below.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_EyeBrow"), kFarAway);
        EXPECT_EQ(HairSalonViewConfig::PositionOfBackHair(0), kFarAway);
    }
    EXPECT_EQ(linesWith({"HairSalonConfig.plist", "\"Character_EyeBrow\""}), 1);
    EXPECT_EQ(linesWith({"HairSalonConfig.plist", "\"BackHair\""}), 1);
}

TEST_F(HairSalonViewConfigTest, AnUnreadableFileLeavesNothingHeldAndSaysWhy) {
    struct Case {
        const char* folder;
        const char* logged;
    };
    for (const Case& c :
         {Case{"", "missing file: HairSalonConfig.plist"},
          Case{"malformed", "HairSalonConfig.plist: the root is not a dictionary"}}) {
        SCOPED_TRACE(c.folder);
        // Good data goes in first, so the zero count below proves that the failed read dropped it.
        useFolder("good");
        HairSalonViewConfig::Initialize();
        useFolder(c.folder);
        log_.clear();
        HairSalonViewConfig::Initialize();
        EXPECT_EQ(linesWith({c.logged}), 1);
        EXPECT_EQ(HairSalonViewConfig::totalFrontHair(), 0);
        EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(0), kFarAway);
    }
}

} // namespace

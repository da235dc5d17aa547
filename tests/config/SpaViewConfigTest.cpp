/*
 * Checks how the spa reader counts and places the items of SpaConfig.plist. The data folder has to
 * be chosen before Initialize, because the lookups answer from what that call loaded. Two kinds of
 * absence are kept apart throughout: a missing key inside a list reads as zero, while a missing
 * entry or list answers kFarAway.
 */
#include "ConfigReaderTest.h"

#include "SpaViewConfig.h"

namespace {

using SpaViewConfigTest = ConfigReaderTest;

TEST_F(SpaViewConfigTest, CountsItemsByTheirPosXKeysOnly) {
    SpaViewConfig::Initialize();
    // The two lists are uneven in opposite directions, so neither the longer nor the shorter half
    // could pass for the count: it is 4 of 4 and 6, then 2 of 2 and 1.
    EXPECT_EQ(SpaViewConfig::totalPimple(), 4);      // "PosY" holds 6
    EXPECT_EQ(SpaViewConfig::totalEyebrowhair(), 2); // "PosY" holds 1
}

TEST_F(SpaViewConfigTest, ItemsAreNumberedFromOneAndMissingKeysReadAsZero) {
    SpaViewConfig::Initialize();
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(1), eng::Vec2(10, 11));
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(4), eng::Vec2(40, 41));
    // Item 5 is beyond the total of 4 and exists only in "PosY", which gives 51 with a zero x.
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(5), eng::Vec2(0, 51));
    EXPECT_EQ(SpaViewConfig::PositionOfEyebrow(1), eng::Vec2(300, 700));
    EXPECT_EQ(SpaViewConfig::PositionOfEyebrow(2), eng::Vec2(310, 0));
    // An entry without "PosY".
    EXPECT_EQ(SpaViewConfig::PositionOfObject("Snow_FaceMask"), eng::Vec2(100, 0));
}

TEST_F(SpaViewConfigTest, AListNumberedFromZeroLosesItsLastItemAndNeverReadsKeyZero) {
    useFolder("shifted");
    SpaViewConfig::Initialize();
    ASSERT_EQ(SpaViewConfig::totalPimple(), 3);
    std::vector<eng::Vec2> seen;
    // Items run from 1 up to and including the total. With keys "0", "1" and "2" the total is 3,
    // so the loop asks for 1, 2 and 3; the last has no key and reads as (0, 0).
    for (int i = 1; i <= SpaViewConfig::totalPimple(); ++i) {
        seen.push_back(SpaViewConfig::PositionOfPimple(i));
    }
    EXPECT_EQ(seen, (std::vector<eng::Vec2>{{10, 11}, {20, 21}, {0, 0}}));
}

TEST_F(SpaViewConfigTest, AMissingEntryIsOutOfSightAndLoggedOnce) {
    SpaViewConfig::Initialize();
    EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterEyesAnimation"), kFarAway);
    EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterEyesAnimation"), kFarAway);
    // A null name must be answered like an unknown one.
    EXPECT_EQ(SpaViewConfig::PositionOfObject(nullptr), kFarAway);
    EXPECT_EQ(linesWith({"SpaConfig.plist", "\"CharacterEyesAnimation\""}), 1);
}

TEST_F(SpaViewConfigTest, AMissingListOrHalfListPutsItsItemsOutOfSight) {
    useFolder("partial");
    SpaViewConfig::Initialize();
    EXPECT_EQ(SpaViewConfig::totalPimple(), 0);
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(1), kFarAway);
    EXPECT_EQ(linesWith({"SpaConfig.plist", "\"Pimple\""}), 1);
    // "EyebrowHair" has "PosX" but no "PosY".
    EXPECT_EQ(SpaViewConfig::totalEyebrowhair(), 1);
    // The count needs only "PosX" and stays 1, but a position needs both halves of the list to
    // exist.
    EXPECT_EQ(SpaViewConfig::PositionOfEyebrow(1), kFarAway);
    EXPECT_EQ(linesWith({"SpaConfig.plist", "\"EyebrowHair/PosY\""}), 1);
}

TEST_F(SpaViewConfigTest, InitializeAgainReplacesWhatWasHeld) {
    SpaViewConfig::Initialize();
    ASSERT_EQ(SpaViewConfig::totalPimple(), 4);
    useFolder("shifted");
    SpaViewConfig::Initialize();
    EXPECT_EQ(SpaViewConfig::totalPimple(), 3);
    // The first folder held 2 eyebrow hairs, so 0 shows that a list absent from the new file does
    // not survive from the old one.
    EXPECT_EQ(SpaViewConfig::totalEyebrowhair(), 0);
    EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterBody"), kFarAway);
}

TEST_F(SpaViewConfigTest, AnUnreadableFileLeavesNothingHeldAndSaysWhy) {
    struct Case {
        const char* folder;
        const char* logged;
    };
    for (const Case& c : {Case{"", "missing file: SpaConfig.plist"},
                          Case{"malformed", "SpaConfig.plist: malformed XML"}}) {
        SCOPED_TRACE(c.folder);
        useFolder("good");
        SpaViewConfig::Initialize();
        useFolder(c.folder);
        // Dropping the earlier lines leaves only the messages of the failing Initialize to be
        // counted.
        log_.clear();
        SpaViewConfig::Initialize();
        EXPECT_EQ(linesWith({c.logged}), 1);
        EXPECT_EQ(SpaViewConfig::totalPimple(), 0);
        EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterBody"), kFarAway);
    }
}

} // namespace

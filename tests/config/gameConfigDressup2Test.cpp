/*
 * Checks the dress-up layout read from DressUpConfig.plist: panel totals, named positions and the
 * settings of each category. Each test calls Initialize before the getters, since they answer from
 * what it loaded. Absent data must give defaults, which are 0, false or one of two far-away
 * points, and a file that cannot be read must also log an assertion without ending the program.
 */
#include "ConfigReaderTest.h"

#include "gameConfigDressup2.h"

namespace {

using gameConfigDressup2Test = ConfigReaderTest;

TEST_F(gameConfigDressup2Test, ReadsTheLayoutAsStored) {
    // The window size is set before loading, so a conversion done during either Initialize or a
    // lookup would change the positions expected below.
    setWindow(1536, 2048);
    gameConfigDressup2::Initialize();
    EXPECT_EQ(gameConfigDressup2::getTotalObjectOfMainPanel(), 5);
    EXPECT_EQ(gameConfigDressup2::getCharacterObjectPosition("LipsPosition"), eng::Vec2(384, 700));
    EXPECT_EQ(gameConfigDressup2::getSubPanelPosition("SubCloseButtonPosition"),
              eng::Vec2(720, 60));
    EXPECT_EQ(gameConfigDressup2::getBigImagePositionOfSubPanel(0), eng::Vec2(384, 500));
    EXPECT_EQ(gameConfigDressup2::getButtonPositionOfSubPanel(0), eng::Vec2(80, 900));
}

TEST_F(gameConfigDressup2Test, CategoriesAreLabelledFromZero) {
    gameConfigDressup2::Initialize();
    struct Row {
        int category, total, visible;
        bool empty;
    };
    // Categories 2 and 4 have a total but a visible count of 0, so neither figure may be derived
    // from the other. Categories 1 and 5 give the defaults for all three getters.
    for (const Row& r : {Row{0, 6, 3, true}, Row{1, 0, 0, false}, Row{2, 4, 0, false},
                         Row{4, 7, 0, false}, Row{5, 0, 0, false}}) {
        SCOPED_TRACE(r.category);
        EXPECT_EQ(gameConfigDressup2::getTotalObjectOfSubPanel(r.category), r.total);
        EXPECT_EQ(gameConfigDressup2::getAtATimeVisibleObjectOfSubPanel(r.category), r.visible);
        EXPECT_EQ(gameConfigDressup2::isNullAvailabel(r.category), r.empty);
    }
}

TEST_F(gameConfigDressup2Test, AbsentEntriesAnswerTheFarAwayPoints) {
    gameConfigDressup2::Initialize();
    // Category 2 has a picture position but no button position, so the two are looked up
    // independently. Positions asked by category fall back to kPictureFarAway, those asked by name
    // to kFarAway.
    EXPECT_EQ(gameConfigDressup2::getButtonPositionOfSubPanel(2), kPictureFarAway);
    EXPECT_EQ(gameConfigDressup2::getBigImagePositionOfSubPanel(2), eng::Vec2(10, 20));
    EXPECT_EQ(gameConfigDressup2::getBigImagePositionOfSubPanel(4), kPictureFarAway);
    EXPECT_EQ(gameConfigDressup2::getButtonPositionOfSubPanel(1), kPictureFarAway);
    EXPECT_EQ(gameConfigDressup2::getSubPanelPosition("SubPanelPosition"), kFarAway);
    EXPECT_EQ(gameConfigDressup2::getCharacterObjectPosition("EarringPosition"), kFarAway);
}

TEST_F(gameConfigDressup2Test, AnUnreadableFileAssertsWithoutStoppingAndAnswersDefaults) {
    struct Case {
        const char* folder;
        const char* logged;
    };
    for (const Case& c : {Case{"", "missing file: DressUpConfig.plist"},
                          Case{"malformed", "DressUpConfig.plist: the root is not a dictionary"}}) {
        SCOPED_TRACE(c.folder);
        // The getters checked below had real values in this folder, for example a total of 7 for
        // category 4 and 3 visible objects for category 0, so the defaults prove that nothing was
        // kept.
        useFolder("good");
        gameConfigDressup2::Initialize();
        useFolder(c.folder);
        log_.clear();
        gameConfigDressup2::Initialize();
        EXPECT_EQ(linesWith({c.logged}), 1);
        // The expected text stops before the line number, so moving the assertion within its
        // source file does not break the test.
        EXPECT_EQ(linesWith({"error: assertion failed: dictionary must be not nill "
                             "(Classes/gameConfigDressup2.cpp, "
                             "function Initialize, line "}),
                  1);
        EXPECT_EQ(gameConfigDressup2::getTotalObjectOfMainPanel(), 0);
        EXPECT_EQ(gameConfigDressup2::getSubPanelPosition("SubCloseButtonPosition"), kFarAway);
        EXPECT_EQ(gameConfigDressup2::getCharacterObjectPosition("LipsPosition"), kFarAway);
        EXPECT_EQ(gameConfigDressup2::getTotalObjectOfSubPanel(4), 0);
        EXPECT_EQ(gameConfigDressup2::getAtATimeVisibleObjectOfSubPanel(0), 0);
        EXPECT_EQ(gameConfigDressup2::getBigImagePositionOfSubPanel(0), kPictureFarAway);
        EXPECT_EQ(gameConfigDressup2::getButtonPositionOfSubPanel(0), kPictureFarAway);
        EXPECT_FALSE(gameConfigDressup2::isNullAvailabel(0));
    }
}

TEST_F(gameConfigDressup2Test, MissingDictionariesAreLoggedAndAnswerDefaults) {
    useFolder("partial");
    gameConfigDressup2::Initialize();
    // The root dictionary was read here, so the assertion must stay quiet; only the inner
    // dictionaries are reported, once each.
    EXPECT_EQ(linesWith({"dictionary must be not nill"}), 0);
    EXPECT_EQ(linesWith({"DressUpConfig.plist", "\"CharacterSetup\""}), 1);
    EXPECT_EQ(linesWith({"DressUpConfig.plist", "\"SubPanel\""}), 1);
    // A missing "SubPanel" must not affect the main panel, which is still read in full.
    EXPECT_EQ(gameConfigDressup2::getTotalObjectOfMainPanel(), 5);
    EXPECT_EQ(gameConfigDressup2::getButtonPositionOfSubPanel(0), kPictureFarAway);
}

} // namespace

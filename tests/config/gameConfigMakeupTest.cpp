/*
 * Checks the make-up layout read from MakeUpConfig.plist, with most attention to how loosely typed
 * values are turned into numbers and flags. Initialize loads the file of the current folder and
 * the getters then answer from it. A value that is present but empty reads as 0, an entry that is
 * absent answers a far-away point, and an unreadable file logs an assertion while the getters fall
 * back to their defaults.
 */
#include "ConfigReaderTest.h"

#include "gameConfigMakeup.h"

namespace {

// The main panel's own key: "Main", the control byte 0x10, "PanelPosition" (18 bytes).
const char kMainPanelKey[] = "Main\x10"
                             "PanelPosition";
// sizeof also counts the closing zero byte, hence the minus one: 4 + 1 + 13 makes 18. The check
// fails the build if an edit drops the control byte.
static_assert(sizeof(kMainPanelKey) - 1 == 18);

using gameConfigMakeupTest = ConfigReaderTest;

TEST_F(gameConfigMakeupTest, ReadsWholeNumbersAsAtoiDoes) {
    gameConfigMakeup::Initialize();
    EXPECT_EQ(gameConfigMakeup::getTotalObjectOfMainPanel(), 8); // the text "8"
    EXPECT_EQ(gameConfigMakeup::getAtATimeVisibleObjectOfMainPanel(), 2);
    // "12.9" as a text reads 12; 100.7 as a real reads 100; "" and absent read 0.
    EXPECT_EQ(gameConfigMakeup::getMainPanelPosition(kMainPanelKey), eng::Vec2(12, 384));
    EXPECT_EQ(gameConfigMakeup::getMainPanelPosition("NextButtonPosition"), eng::Vec2(700, 100));
    // This entry exists but has nothing usable in it, so it gives (0, 0), not kFarAway as an
    // absent entry would.
    EXPECT_EQ(gameConfigMakeup::getMainPanelPosition("PrevButtonPosition"), eng::Vec2(0, 0));
    // The minus sign has to survive the conversion; -20 is a legal coordinate.
    EXPECT_EQ(gameConfigMakeup::getSubPanelPosition("SubPanelPosition"), eng::Vec2(384, -20));
    EXPECT_EQ(gameConfigMakeup::getCharacterObjectPosition("CharacterPosition"),
              eng::Vec2(384, 400));
}

TEST_F(gameConfigMakeupTest, PositionsAreNotConvertedForTheWindow) {
    // The same key is expected to give (12, 384) in the test above, which sets no window size, so
    // equal numbers here show that the window plays no part.
    setWindow(1536, 2048);
    gameConfigMakeup::Initialize();
    EXPECT_EQ(gameConfigMakeup::getMainPanelPosition(kMainPanelKey), eng::Vec2(12, 384));
    EXPECT_EQ(gameConfigMakeup::getBigImagePositionOfSubPanel(0), eng::Vec2(380, 620));
}

TEST_F(gameConfigMakeupTest, CategoriesAreLabelledFromZero) {
    gameConfigMakeup::Initialize();
    struct Row {
        int category, total, visible;
    };
    // Category 7 has no label while 8 has one, so a gap in the numbering must not end the search.
    // A negative category is simply not found and answers 0.
    for (const Row& r : {Row{0, 9, 4}, Row{1, 5, 0}, Row{7, 0, 0}, Row{8, 3, 0}, Row{-1, 0, 0}}) {
        SCOPED_TRACE(r.category);
        EXPECT_EQ(gameConfigMakeup::getTotalObjectOfSubPanel(r.category), r.total);
        EXPECT_EQ(gameConfigMakeup::getAtATimeVisibleObjectOfSubPanel(r.category), r.visible);
    }
}

TEST_F(gameConfigMakeupTest, AbsentEntriesAnswerTheFarAwayPoints) {
    gameConfigMakeup::Initialize();
    EXPECT_EQ(gameConfigMakeup::getMainPanelPosition("NoSuchPosition"), kFarAway);
    // A null name is answered like a name that is not in the file.
    EXPECT_EQ(gameConfigMakeup::getMainPanelPosition(nullptr), kFarAway);
    EXPECT_EQ(gameConfigMakeup::getSubPanelPosition("SubNextButtonPosition"), kFarAway);
    EXPECT_EQ(gameConfigMakeup::getCharacterObjectPosition("EyeClosePosition"), kFarAway);
    EXPECT_EQ(gameConfigMakeup::getBigImagePositionOfSubPanel(1), kPictureFarAway); // no Position
    EXPECT_EQ(gameConfigMakeup::getBigImagePositionOfSubPanel(7), kPictureFarAway); // no Label7
}

TEST_F(gameConfigMakeupTest, TheKeyWithoutTheControlByteIsAnotherKey) {
    gameConfigMakeup::Initialize();
    // Each folder carries one spelling only. Asking for both spellings in both folders shows that
    // the control byte is neither stripped nor added when keys are compared.
    EXPECT_EQ(gameConfigMakeup::getMainPanelPosition("MainPanelPosition"), kFarAway);
    useFolder("shifted"); // carries only the 17-letter spelling
    gameConfigMakeup::Initialize();
    EXPECT_EQ(gameConfigMakeup::getMainPanelPosition(kMainPanelKey), kFarAway);
    EXPECT_EQ(gameConfigMakeup::getMainPanelPosition("MainPanelPosition"), eng::Vec2(384, 384));
}

TEST_F(gameConfigMakeupTest, ReadsTheEmptyItemFlag) {
    gameConfigMakeup::Initialize();
    struct Row {
        int category;
        bool expected;
        const char* stored;
    };
    // Texts are judged by content: "false", "0" and the empty text are false, while "yes please"
    // is true. A real boolean or an integer goes by its value, and a missing label or key is
    // false.
    for (const Row& r :
         {Row{0, true, "<true/>"}, Row{1, false, "<false/>"}, Row{2, false, "\"false\""},
          Row{3, false, "\"0\""}, Row{4, false, "\"\""}, Row{5, true, "\"yes please\""},
          Row{6, true, "integer 1"}, Row{7, false, "no label"}, Row{8, false, "no key"}}) {
        // The stored form is printed on failure, because the category number alone does not tell
        // which kind of value was misread.
        EXPECT_EQ(gameConfigMakeup::isNullAvailabel(r.category), r.expected) << r.stored;
    }
}

TEST_F(gameConfigMakeupTest, AnUnreadableFileAssertsWithoutStoppingAndAnswersDefaults) {
    struct Case {
        const char* folder;
        const char* logged;
    };
    for (const Case& c : {Case{"", "missing file: MakeUpConfig.plist"},
                          Case{"malformed", "MakeUpConfig.plist: malformed XML"}}) {
        SCOPED_TRACE(c.folder);
        // Loading good data first gives the getters something to lose; category 0, for instance,
        // had a total of 9 and a true flag.
        useFolder("good");
        gameConfigMakeup::Initialize();
        useFolder(c.folder);
        // Without this, lines logged by the earlier Initialize could be counted as well.
        log_.clear();
        gameConfigMakeup::Initialize();
        EXPECT_EQ(linesWith({c.logged}), 1);
        // The match ends at "line " so the test does not depend on where the assertion stands in
        // its source file.
        EXPECT_EQ(linesWith({"error: assertion failed: dictionary must be not nill "
                             "(Classes/gameConfigMakeup.cpp, "
                             "function Initialize, line "}),
                  1);
        EXPECT_EQ(gameConfigMakeup::getTotalObjectOfMainPanel(), 0);
        EXPECT_EQ(gameConfigMakeup::getAtATimeVisibleObjectOfMainPanel(), 0);
        EXPECT_EQ(gameConfigMakeup::getMainPanelPosition("NextButtonPosition"), kFarAway);
        EXPECT_EQ(gameConfigMakeup::getSubPanelPosition("SubPanelPosition"), kFarAway);
        EXPECT_EQ(gameConfigMakeup::getCharacterObjectPosition("CharacterPosition"), kFarAway);
        EXPECT_EQ(gameConfigMakeup::getTotalObjectOfSubPanel(0), 0);
        EXPECT_EQ(gameConfigMakeup::getBigImagePositionOfSubPanel(0), kPictureFarAway);
        EXPECT_FALSE(gameConfigMakeup::isNullAvailabel(0));
    }
}

TEST_F(gameConfigMakeupTest, MissingDictionariesAreLoggedAndAnswerDefaults) {
    useFolder("partial");
    gameConfigMakeup::Initialize();
    // The assertion concerns the root dictionary only, and that one was read; missing inner
    // dictionaries get an ordinary log line.
    EXPECT_EQ(linesWith({"dictionary must be not nill"}), 0);
    EXPECT_EQ(linesWith({"MakeUpConfig.plist", "\"MainLabel\""}), 1);
    // An entry of the wrong type is reported in the same way as one that is absent.
    EXPECT_EQ(linesWith({"MakeUpConfig.plist", "\"CharacterSetup\""}), 1); // not a dictionary
    EXPECT_EQ(linesWith({"MakeUpConfig.plist", "\"Labels\""}), 1);
    EXPECT_EQ(gameConfigMakeup::getTotalObjectOfMainPanel(), 0);
    EXPECT_EQ(gameConfigMakeup::getCharacterObjectPosition("CharacterPosition"), kFarAway);
    EXPECT_EQ(gameConfigMakeup::getTotalObjectOfSubPanel(0), 0);
    // The sub panel's own dictionary is intact, so its position is still answered although three
    // others are unusable.
    EXPECT_EQ(gameConfigMakeup::getSubPanelPosition("SubPanelPosition"), eng::Vec2(1, 2));
}

} // namespace

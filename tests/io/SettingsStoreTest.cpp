/*
 * Checks a typed key-value store that keeps its entries in memory and saves them to a property
 * list on flush. Most tests open a store on a path in a fresh folder, set values, flush, and then
 * open a second store on the same path to see what really reached the disk. Others damage the
 * file, leave a half-written temporary file behind or make the path unusable, and check that the
 * store reports this through its return value and the log.
 */
#include "io/SettingsStore.h"
#include "io/AtomicFile.h"
#include "io/PropertyList.h"

#include "LogCapture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using eng::SettingsStore;

namespace {

class SettingsStoreTest : public ::testing::Test {
  protected:
    std::string path() const { return dir.file("settings.plist"); }

    TempDir dir;
    LogCapture log;
};

TEST_F(SettingsStoreTest, UnwrittenKeysReadAsZeroValues) {
    SettingsStore store;
    // A file that does not exist yet is a normal first start, so open() succeeds.
    EXPECT_TRUE(store.open(path()));
    EXPECT_FALSE(store.getBool("never"));
    EXPECT_EQ(store.getInt("never"), 0);
    EXPECT_EQ(store.getFloat("never"), 0.0f);
    EXPECT_EQ(store.getString("never"), "");
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(std::filesystem::exists(path())) << "opening alone writes nothing";
}

TEST_F(SettingsStoreTest, FourTypesSurviveAFlushAndReopen) {
    {
        // The inner scope ends the first store's life, so whatever the second one returns must
        // have come from the file.
        SettingsStore store;
        store.open(path());
        store.setBool("Ad_Gravity_Bottom", true);
        store.setBool("isAdColonyAdAvailable", false);
        store.setInt("SpineResetData", 1003);
        store.setInt("negative", -42);
        store.setFloat("Scale_Ratio", 0.8f);
        store.setString("1000", "title.atlas");
        store.setString("odd\x10key", "a<b>&\"c\"");
        ASSERT_TRUE(store.flush());
    }
    SettingsStore store;
    ASSERT_TRUE(store.open(path()));
    EXPECT_TRUE(store.getBool("Ad_Gravity_Bottom"));
    EXPECT_FALSE(store.getBool("isAdColonyAdAvailable"));
    EXPECT_EQ(store.getInt("SpineResetData"), 1003);
    EXPECT_EQ(store.getInt("negative"), -42);
    // Compared exactly: the float must come back as the same value although it travelled through
    // text.
    EXPECT_EQ(store.getFloat("Scale_Ratio"), 0.8f);
    EXPECT_EQ(store.getString("1000"), "title.atlas");
    EXPECT_EQ(store.getString("odd\x10key"), "a<b>&\"c\"");

    std::map<std::string, std::string> types;
    // Collects the type of each entry, because the getters convert between types and would hide an
    // int that came back as a string.
    for (const auto& [key, value] : store.entries()) {
        types[key] = SettingsStore::typeName(value);
    }
    EXPECT_EQ(types, (std::map<std::string, std::string>{{"1000", "string"},
                                                         {"Ad_Gravity_Bottom", "bool"},
                                                         {"Scale_Ratio", "float"},
                                                         {"SpineResetData", "int"},
                                                         {"isAdColonyAdAvailable", "bool"},
                                                         {"negative", "int"},
                                                         {"odd\x10key", "string"}}));
}

TEST_F(SettingsStoreTest, ReadingAcrossTypesConverts) {
    SettingsStore store;
    // Setting and getting work in memory, with no open() before them.
    store.setString("number", "12.5xyz");
    store.setInt("count", 3);
    store.setBool("flag", true);
    store.setFloat("ratio", 2.75f);
    // Conversion follows the leading number: "12.5xyz" reads as 12 for an int and 12.5 for a
    // float.
    EXPECT_EQ(store.getInt("number"), 12);
    EXPECT_EQ(store.getFloat("number"), 12.5f);
    EXPECT_TRUE(store.getBool("count"));
    EXPECT_EQ(store.getString("count"), "3");
    EXPECT_EQ(store.getInt("flag"), 1);
    EXPECT_EQ(store.getInt("ratio"), 2);
    EXPECT_EQ(store.getString("ratio"), "2.75");
    store.setInt("flag", 0);
    EXPECT_FALSE(store.getBool("flag")) << "a new write replaces the type";
}

TEST_F(SettingsStoreTest, CorruptStoresAreMovedAsideAndTheGameStartsEmpty) {
    // The last entry passes its length explicitly, since a string built from the bare literal
    // would end at the first zero byte and be empty.
    const std::string faults[] = {
        "<plist><dict><key>a</key><integer>1</integer>", // torn: cut mid-document
        "<plist><array/></plist>",                       // root is not a dict
        std::string("\0\0\0\0", 4),                      // zeroed blocks after a crash
    };
    for (const auto& contents : faults) {
        // From the second round on this overwrites the good file which the round before flushed,
        // so each round starts with a damaged store at the same path.
        dir.write("settings.plist", contents);
        SettingsStore store;
        // False tells the caller that the old settings were not loaded, yet the store stays
        // usable: the set and flush below succeed on a new file.
        EXPECT_FALSE(store.open(path()));
        EXPECT_TRUE(store.entries().empty());
        EXPECT_FALSE(std::filesystem::exists(path()));
        store.setInt("after", 1);
        EXPECT_TRUE(store.flush());
    }
    // Nothing lost: each bad file kept under a name of its own.
    EXPECT_EQ(TempDir::read(path() + ".corrupt"), faults[0]);
    // The name ".corrupt" is taken by the first round, so later ones add a number, .1 and then .2,
    // and earlier files are not overwritten.
    EXPECT_EQ(TempDir::read(path() + ".corrupt.1"), faults[1]);
    EXPECT_EQ(TempDir::read(path() + ".corrupt.2"), faults[2]);
    EXPECT_TRUE(log.anyContains(path() + ": malformed XML"));
    EXPECT_TRUE(log.anyContains(path() + ": the root value is not a dict"));
    EXPECT_TRUE(log.anyContains("moved to " + path() + ".corrupt.2"));
}

TEST_F(SettingsStoreTest, InterruptedWriteLeavesTheOldStoreReadable) {
    {
        SettingsStore store;
        store.open(path());
        store.setInt("sound_UI", 1);
        ASSERT_TRUE(store.flush());
    }
    // A crash after writing half the temporary file, before the rename.
    const std::string temp = eng::AtomicFile::temporaryPath(path());
    // A rename can replace a file in one step only within one file system, which sharing the
    // folder ensures.
    ASSERT_EQ(temp.rfind(dir.path(), 0), 0u) << "the temporary file sits in the same folder";
    // The leftover says 0 while the real store says 1, so the value read next shows which of the
    // two files was used.
    dir.write("settings.plist.tmp", "<plist><dict><key>sound_UI</key><integer>0");

    SettingsStore store;
    EXPECT_TRUE(store.open(path()));
    EXPECT_EQ(store.getInt("sound_UI"), 1);
    store.setInt("sound_UI", 0);
    ASSERT_TRUE(store.flush());
    // The next flush takes over the stale temporary name and leaves nothing there.
    EXPECT_FALSE(std::filesystem::exists(temp));

    SettingsStore again;
    again.open(path());
    EXPECT_EQ(again.getInt("sound_UI"), 0);
}

TEST_F(SettingsStoreTest, AStorePathThatCannotBeExaminedIsReportedNotRetriedForever) {
    // Too long a name for the file system: every look at it fails with an error.
    const std::string unusable = dir.file(std::string(300, 's') + ".plist");
    // The name comes to 306 characters, above the 255 that common file systems allow. Searching
    // for a free ".corrupt" name could not end if a failed look counted as a name already taken.
    SettingsStore store;
    EXPECT_FALSE(store.open(unusable));
    EXPECT_TRUE(log.anyContains("settings store unreadable (" + unusable));
    store.setInt("x", 1);
    EXPECT_FALSE(store.flush());
}

TEST_F(SettingsStoreTest, FlushFailuresAreReported) {
    // Without open() there is no path to write to, so flush() fails although the value is held in
    // memory.
    SettingsStore unopened;
    unopened.setInt("x", 1);
    EXPECT_FALSE(unopened.flush());

    SettingsStore store;
    // The folder "gone" is never created, so the failure shows up only when flush() tries to
    // write.
    store.open(dir.file("gone/settings.plist"));
    store.setInt("x", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(log.anyContains("settings store not saved: " + dir.file("gone/settings.plist")));
}

TEST_F(SettingsStoreTest, ProcessWideInstanceIsOneStore) {
    SettingsStore& store = SettingsStore::instance();
    store.open(path());
    store.setFloat("Scale_Ratio", 1.0f);
    EXPECT_EQ(&SettingsStore::instance(), &store);
    EXPECT_TRUE(SettingsStore::instance().contains("Scale_Ratio"));
    // The instance outlives this test. Closing it drops both entries and path, so nothing carries
    // over and the store no longer points into the folder about to be removed.
    store.close();
    EXPECT_FALSE(SettingsStore::instance().contains("Scale_Ratio"));
    EXPECT_EQ(store.path(), "");
}

} // namespace

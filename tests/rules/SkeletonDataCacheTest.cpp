/*
 * Runs small skeletons, written as files into the test's own folder, through SkeletonDataCache and
 * checks that each is parsed once and what is noted about it. State sits in two places: the
 * cache's table of data in memory, and flags, slot numbers and names in the settings store.
 * cache().reset() empties the table and clearBookkeeping() clears the flags in the store, so tests
 * can put the two out of step or start a second run.
 */
#include "SkeletonDataCache.h"
#include "RulesFixture.h"
#include "io/FileUtils.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

// Names a picture file that no test writes, so the data has to load without it.
constexpr const char* kAtlas = R"(rig.png
size: 4,4
format: RGBA8888
filter: Linear,Linear
repeat: none
dot
  rotate: false
  xy: 0, 0
  size: 4, 4
  orig: 4, 4
  offset: 0, 0
  index: -1
)";

// The attachment "dot" must match the atlas region of that name; the tests also count on the one
// bone and on the "Idle" animation.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "dot"}],
  "skins": {"default": {"body": {"dot": {"width": 4, "height": 4}}}},
  "animations": {"Idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0},
                                                      {"time": 1, "angle": 10}]}}}}
})";

class SkeletonDataCacheTest : public RulesFixture {
  protected:
    void SetUp() override {
        RulesFixture::SetUp();
        eng::FileUtils::instance().setSearchPaths({folder_.string()});
        cache().reset();
        // As the launch leaves the store.
        SkeletonDataCache::clearBookkeeping();
        for (const char* name : {"Charector", "fish_1", "fish_3"}) {
            addSkeleton(name);
        }
    }

    void TearDown() override {
        cache().reset();
        eng::FileUtils::instance().setSearchPaths({});
        RulesFixture::TearDown();
    }

    void addSkeleton(const std::string& name) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before anything reads it.
        std::ofstream(folder_ / (name + ".atlas")) << kAtlas;
        std::ofstream(folder_ / (name + ".json")) << kSkeleton;
    }

    static SkeletonDataCache& cache() { return SkeletonDataCache::instance(); }

    static eng::Ptr<eng::SkeletonData> load(const std::string& name) {
        return cache().dataFor(name + ".json", name + ".atlas", 1.0f);
    }

    // What a title screen does with its three skeletons.
    static void buildTitleScreen(std::vector<eng::Ptr<eng::SkeletonNode>>& nodes) {
        // The order matters: it decides that these three take slots 1, 2 and 3.
        for (const char* name : {"Charector", "fish_1", "fish_3"}) {
            nodes.push_back(cache().createNode(std::string(name) + ".json",
                                               std::string(name) + ".atlas", 1.0f));
        }
    }
};

TEST_F(SkeletonDataCacheTest, ParsesEachSkeletonOnceAndKeepsTheBookkeeping) {
    std::vector<eng::Ptr<eng::SkeletonNode>> first;
    buildTitleScreen(first);
    ASSERT_NE(first[0]->data(), nullptr);
    EXPECT_TRUE(store().getBool("IsAppOpenFirsTime_Spine"));
    // Both counters point at the next free entry: three skeletons from slot 1 give 4, and names
    // under 1000 to 1002 give 1003.
    EXPECT_EQ(store().getInt("SpineIndex"), 4);
    EXPECT_EQ(store().getInt("SpineResetData"), 1003);
    EXPECT_EQ(store().getString("1000"), "Charector.atlas");
    EXPECT_EQ(store().getString("1001"), "fish_1.atlas");
    EXPECT_EQ(store().getString("1002"), "fish_3.atlas");
    EXPECT_TRUE(store().getBool("SpineDataFlag_fish_1.atlas"));
    EXPECT_EQ(store().getInt("SpineDataIndexNumber_fish_1.atlas"), 2);
    EXPECT_EQ(cache().slot(2), first[1]->data());
}

TEST_F(SkeletonDataCacheTest, ARebuiltTitleScreenReusesTheDataTheFirstOneLeft) {
    std::vector<eng::Ptr<eng::SkeletonNode>> first;
    buildTitleScreen(first);
    const eng::SkeletonData* character = first[0]->data();
    first.clear(); // the first title screen goes away with its nodes

    std::vector<eng::Ptr<eng::SkeletonNode>> second;
    buildTitleScreen(second);
    EXPECT_EQ(second[0]->data(), character);
    EXPECT_EQ(second[0]->data()->bones.size(), 1u) << "the data outlived the first nodes";
    EXPECT_TRUE(second[0]->setAnimation("Idle", true));
    // A second parse of all three would have moved it on to 7.
    EXPECT_EQ(store().getInt("SpineIndex"), 4) << "nothing parsed twice";
}

TEST_F(SkeletonDataCacheTest, TheNextRunParsesAgainAfterTheLaunchClearedTheFlags) {
    std::vector<eng::Ptr<eng::SkeletonNode>> nodes;
    buildTitleScreen(nodes);
    nodes.clear();
    // A second run: the process starts with an empty table and the stored bookkeeping.
    cache().reset();
    SkeletonDataCache::clearBookkeeping();
    EXPECT_FALSE(store().getBool("SpineDataFlag_Charector.atlas"));

    buildTitleScreen(nodes);
    ASSERT_NE(nodes[0]->data(), nullptr);
    // Numbering starts over at slot 1, and the name counter ends at 1003 again instead of going on
    // to 1006.
    EXPECT_EQ(cache().slot(1), nodes[0]->data());
    EXPECT_EQ(store().getInt("SpineResetData"), 1003);
}

TEST_F(SkeletonDataCacheTest, AFlagWithoutItsDataParsesAgainInsteadOfFailing) {
    load("Charector");
    cache().reset(); // the table is empty, the store still says cached
    eng::Ptr<eng::SkeletonData> data = load("Charector");
    ASSERT_NE(data, nullptr);
    // Asks the store for the slot instead of assuming one, since the second parse may take
    // another.
    EXPECT_EQ(cache().slot(store().getInt("SpineDataIndexNumber_Charector.atlas")), data.get());
}

TEST_F(SkeletonDataCacheTest, UnreadableFilesGiveNoDataAndTheirMessage) {
    EXPECT_EQ(cache().dataFor("none.json", "none.atlas", 1.0f), nullptr);
    EXPECT_THAT(log_.lines(), ::testing::Contains("Error reading atlas file."));

    std::ofstream(folder_ / "broken.atlas") << kAtlas;
    std::ofstream(folder_ / "broken.json") << "{ not json";
    EXPECT_EQ(cache().dataFor("broken.json", "broken.atlas", 1.0f), nullptr);
    EXPECT_FALSE(store().getBool("SpineDataFlag_broken.atlas"));
    // The node is made all the same, with its file name but no data.
    eng::Ptr<eng::SkeletonNode> node = cache().createNode("broken.json", "broken.atlas", 1.0f);
    EXPECT_EQ(node->data(), nullptr);
    EXPECT_EQ(node->fileName(), "broken.json");
}

TEST_F(SkeletonDataCacheTest, NeverWritesBeyondTheLastSlot) {
    std::vector<eng::Ptr<eng::SkeletonData>> loaded;
    for (int i = 0; i < SkeletonDataCache::kSlots + 2; ++i) {
        const std::string name = "rig" + std::to_string(i);
        addSkeleton(name);
        loaded.push_back(load(name));
        ASSERT_NE(loaded.back(), nullptr) << name;
    }
    // The counter stops one past the last slot, although two more skeletons were loaded.
    EXPECT_EQ(store().getInt("SpineIndex"), SkeletonDataCache::kSlots + 1);
    EXPECT_EQ(cache().slot(SkeletonDataCache::kSlots), loaded[SkeletonDataCache::kSlots - 1]);
    // Counting from rig0, rig100 is the 101st skeleton and 1000 + 100 would be its name entry;
    // neither is written.
    EXPECT_FALSE(store().contains("SpineDataIndexNumber_rig100.atlas"));
    EXPECT_FALSE(store().contains("1100"));
    // Past the slots the data is still kept by the cache, once.
    EXPECT_EQ(load("rig101"), loaded.back());
}

} // namespace

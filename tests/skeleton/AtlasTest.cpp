/*
 * Checks the atlas reader against the rig.atlas fixture and against short texts written into the
 * tests. Good input is followed from the page list through lookup by region name to the uv
 * corners, whose expected values are pixel positions divided by the 64 x 64 page. Bad input is
 * checked on two channels: the result carries one general message, while the log carries the exact
 * fault.
 */
#include "SkeletonTestSupport.h"

namespace eng::test {
namespace {

using AtlasTest = SkeletonTest;

TEST_F(AtlasTest, ReadsPagesAndRegions) {
    Ptr<Atlas> atlas = rigAtlas();
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->pages().size(), 1u);
    EXPECT_EQ(atlas->pages()[0].name, "rig.png");
    EXPECT_EQ(atlas->pages()[0].size, Size(64, 64));
    ASSERT_EQ(atlas->regions().size(), 4u);

    const AtlasRegion* body = atlas->findRegion("body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->size, Size(32, 32));
    // The region keeps two sizes: 32 x 32 is what the page holds, 40 x 36 is the whole picture,
    // and the offset 2, 3 places the first within the second.
    EXPECT_EQ(body->original, Size(40, 36));
    EXPECT_EQ(body->offset, Vec2(2, 3));
    ASSERT_NE(atlas->pageTexture(*body), nullptr);
    EXPECT_EQ(atlas->pageTexture(*body)->name(), "rig.png");
    // Upright: bottom-left of the picture is the page's lower left corner of the region.
    expectNear(body->uv[0], {0, 0.5f});
    expectNear(body->uv[1], {0.5f, 0.5f});
    expectNear(body->uv[2], {0, 0});
    expectNear(body->uv[3], {0.5f, 0});

    // Rotated: 16 x 32 upright, so 32 x 16 in the page, turned a quarter clockwise.
    const AtlasRegion* arm = atlas->findRegion("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_TRUE(arm->rotate);
    // The upright picture's bottom edge runs down the page here: corner 0 is at pixel 32, 0 and
    // corner 1 at 32, 16, which gives 0.5, 0 and 0.5, 0.25.
    expectNear(arm->uv[0], {0.5f, 0});
    expectNear(arm->uv[1], {0.5f, 0.25f});
    expectNear(arm->uv[2], {1, 0});
    expectNear(arm->uv[3], {1, 0.25f});

    EXPECT_EQ(atlas->findRegion("eye_closed")->index, 3);
    EXPECT_EQ(atlas->findRegion("eye")->original, Size(32, 32));
    EXPECT_EQ(atlas->findRegion("nose"), nullptr);
}

TEST_F(AtlasTest, AMissingPagePictureStillLoadsAndOrigDefaultsToSize) {
    // The text starts with a UTF-8 byte order mark, which must not end up in the first page name.
    // The escape \xBF ends before "gone" only because g is no hex digit; a name starting with a to
    // f would be swallowed by it. The blank line ends the first page, so rig.png is read as a page
    // and not as a region.
    const std::string text = "\xEF\xBB\xBFgone.png\nsize: 10,10\nfilter: Linear,Linear\n"
                             "r\n  xy: 0, 0\n  size: 5, 4\n\n"
                             "rig.png\nformat: RGBA8888\ns\n  xy: 32, 32\n  size: 32, 32\n";
    AtlasResult atlas = Atlas::parse(text, "two.atlas");
    ASSERT_TRUE(atlas.ok()) << atlas.error;
    EXPECT_TRUE(logged("missing file: gone.png"));
    EXPECT_EQ(atlas.atlas->pageTexture(*atlas.atlas->findRegion("r")), nullptr);
    EXPECT_EQ(atlas.atlas->findRegion("r")->original, Size(5, 4));
    // A page without a size line takes its picture's size.
    EXPECT_EQ(atlas.atlas->pages()[1].size, Size(64, 64));
    // Corner 3 is the upper right: pixel 64, 32 on a 64 x 64 page. The page size comes from the
    // picture here, so a wrong fallback would show in this value too.
    expectNear(atlas.atlas->findRegion("s")->uv[3], {1, 0.5f});
}

TEST_F(AtlasTest, FailuresGiveTheAtlasErrorAndLogTheFault) {
    AtlasResult missing = Atlas::load("nope.atlas");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error, "Error reading atlas file.");
    EXPECT_TRUE(logged("missing file: nope.atlas"));

    struct Case {
        const char* text;
        const char* fault;
    };
    // A fault seen on a particular line names that line, counted from 1. Faults that are something
    // left out, such as a region without a position or a text without pages, have no line to name.
    const Case cases[] = {
        {"size: 64,64\n", "bad.atlas: a property before any page name (line 1)"},
        {"p.png\nsize: 64,x\n", "bad.atlas: bad page size \"64,x\" (line 2)"},
        {"rig.png\nr\n  xy: 1, 2, 3\n", "bad.atlas: bad xy \"1, 2, 3\" for region r (line 3)"},
        {"rig.png\nr\n  size: 4, 4\n", "bad.atlas: region r has no position or size"},
        {"rig.png\nr\n  rotate: 45\n",
         "bad.atlas: unsupported rotate \"45\" for region r (line 3)"},
        {"nopic.png\nr\n  xy: 0, 0\n  size: 4, 4\n", "bad.atlas: page nopic.png has no size"},
        {"\n\n", "bad.atlas: no pages"},
    };
    for (const Case& c : cases) {
        // Without this, a line logged by an earlier case could satisfy a later one.
        log.clear();
        AtlasResult result = Atlas::parse(c.text, "bad.atlas");
        EXPECT_FALSE(result.ok()) << c.text;
        EXPECT_EQ(result.error, "Error reading atlas file.");
        EXPECT_TRUE(logged(c.fault)) << c.text << "\n"
                                     << (log.lines().empty() ? "" : log.lines().back());
    }
}

} // namespace
} // namespace eng::test

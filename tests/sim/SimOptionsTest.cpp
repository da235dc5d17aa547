/*
 * Runs argument lists through the option parser and checks the resulting fields or the fault text.
 * A small wrapper supplies a fixed default pack folder, so the cases differ only in their
 * arguments. Good lists cover the defaults and each option in turn; bad ones are kept in a table
 * beside a piece of the expected message.
 */
#include "SimOptions.h"

#include <gtest/gtest.h>

namespace {

// Set by the build. The option tests need a folder that really exists, because asset and pack
// folders given as options are checked on disk.
const std::string kFolder = VANTRELLE_SIM_SCRIPTS;

// The default pack folder comes out unchanged when no --pack is given, which is why a made-up path
// serves here.
std::optional<SimOptions> parse(const std::vector<std::string>& args, std::string& error) {
    return SimOptions::parse(args, "/the/pack", error);
}

TEST(SimOptions, DefaultsFollowTheContract) {
    std::string error;
    const auto options = parse({"play.sim"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->script, "play.sim");
    EXPECT_EQ(options->outFolder, ".");
    EXPECT_EQ(options->seed, 1u);
    EXPECT_EQ(options->windowWidth, 768);
    EXPECT_EQ(options->windowHeight, 1024);
    EXPECT_TRUE(options->settingsFile.empty());
    EXPECT_TRUE(options->assetFolders.empty());
    EXPECT_EQ(options->packFolder, "/the/pack");
}

TEST(SimOptions, ReadsEveryOption) {
    std::string error;
    // A repeated --assets adds a folder and keeps the order given. A lone "-" is taken as the
    // script, not as an unknown option.
    const auto options = parse({"--assets", kFolder + "/..", "--out", "shots", "--seed",
                                "4294967295", "--window", "1536x2048", "--assets", kFolder,
                                "--settings", kFolder + "/store.plist", "--pack", kFolder, "-"},
                               error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->assetFolders, (std::vector<std::string>{kFolder + "/..", kFolder}));
    EXPECT_EQ(options->outFolder, "shots");
    EXPECT_EQ(options->seed, 4294967295u);
    EXPECT_EQ(options->windowWidth, 1536);
    EXPECT_EQ(options->windowHeight, 2048);
    EXPECT_EQ(options->settingsFile, kFolder + "/store.plist");
    EXPECT_EQ(options->packFolder, kFolder);
    EXPECT_EQ(options->script, "-");
}

TEST(SimOptions, BadCommandLinesNameTheFault) {
    const struct {
        std::vector<std::string> args;
        const char* fault;
    } cases[] = {
        {{}, "no script given"},
        {{"a.sim", "b.sim"}, "one script only"},
        {{"--frobnicate", "a.sim"}, "unknown option --frobnicate"},
        {{"a.sim", "--seed"}, "--seed needs a value"},
        {{"--seed", "-1", "a.sim"}, "--seed -1: not a whole number"},
        {{"--seed", "4294967296", "a.sim"}, "--seed 4294967296: not a whole number"},
        {{"--window", "768", "a.sim"}, "--window 768: expected WxH"},
        {{"--window", "0x1024", "a.sim"}, "expected WxH"},
        {{"--window", "768x1024x2", "a.sim"}, "expected WxH"},
        {{"--window", "8193x100", "a.sim"}, "expected WxH"},
        {{"--assets", "/no/such/folder", "a.sim"}, "--assets /no/such/folder: not a folder"},
        {{"--pack", "/no/such/folder", "a.sim"}, "--pack /no/such/folder: not a folder"},
        {{"--settings", "/no/such/folder/s.plist", "a.sim"}, "not a file in an existing folder"},
        {{"--out", "", "a.sim"}, "--out needs a folder"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.fault;
        // Matching a substring lets several window cases share one fault: 768 lacks a height,
        // 0x1024 has a zero width, 768x1024x2 has a part too many and 8193x100 is too wide.
        EXPECT_NE(error.find(c.fault), std::string::npos) << "got: " << error;
    }
}

} // namespace

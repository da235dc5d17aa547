/*
 * Checks the command line parser of the desktop program. parse returns the options or nothing, and
 * in the second case fills the error text, which must name the argument at fault.
 */
#include "DesktopOptions.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(DesktopOptions, ReadsEveryOption) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    std::string error;
    // Asset folders have to exist, hence the temporary folder and "/". "--assets" may be repeated
    // and keeps its order. The seed is the largest value that fits 32 bits.
    const auto options = DesktopOptions::parse(
        {"--assets", folder, "--assets", "/", "--record", folder + "/r.txt", "--seed", "4294967295",
         "--banner", "89", "--window", "600x800", "--settings", folder + "/s.plist", "--script",
         folder + "/x.txt", "--out", "shots"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->assetFolders, (std::vector<std::string>{folder, "/"}));
    EXPECT_EQ(options->recordFile, folder + "/r.txt");
    EXPECT_EQ(options->seed, 4294967295u);
    EXPECT_EQ(options->banner, "89");
    EXPECT_EQ(options->windowWidth, 600);
    EXPECT_EQ(options->windowHeight, 800);
    EXPECT_EQ(options->settingsFile, folder + "/s.plist");
    EXPECT_EQ(options->scriptFile, folder + "/x.txt");
    EXPECT_EQ(options->outFolder, "shots");

    const auto none = DesktopOptions::parse({}, error);
    ASSERT_TRUE(none);
    // An option that was not given must differ from one that was, so banner is tested for presence
    // and not for an empty text.
    EXPECT_FALSE(none->banner) << "a banner report nobody asked for";
    EXPECT_EQ(none->recordFile, "");
}

TEST(DesktopOptions, NamesWhatIsWrong) {
    // 4294967296 is one above the largest seed and must be refused instead of wrapping to 0.
    // "0x800" means width 0 and height 800, not a hexadecimal number.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--assets", "/nonexistent-art"}, "--assets /nonexistent-art: not a folder"},
        {{"--seed", "-1"}, "--seed -1: not a whole number"},
        {{"--seed", "4294967296"}, "--seed 4294967296"},
        {{"--banner", "tall"}, "--banner tall"},
        {{"--banner", ""}, "--banner : not a banner height"},
        {{"--window", "600"}, "--window 600: expected WxH"},
        {{"--window", "0x800"}, "--window 0x800"},
        {{"--record", "/nonexistent-folder/r.txt"}, "--record /nonexistent-folder/r.txt"},
        {{"--record"}, "--record needs a value"},
        {{"script.txt"}, "unknown argument script.txt"},
    };
    for (const auto& [args, message] : cases) {
        std::string error;
        EXPECT_FALSE(DesktopOptions::parse(args, error)) << message;
        // Only part of the message is compared, so several cases leave the rest of the wording
        // open.
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

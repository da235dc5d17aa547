/*
 * Checks how file names are looked up in an ordered list of search folders and how the writable
 * folder is set up. The fixture fills two temporary folders, user before pack, with one name in
 * both and one name only in each. A name that is missing or would leave the folders gives an empty
 * path and no content.
 */
#include "io/FileUtils.h"

#include "TempDir.h"

#include <gtest/gtest.h>

using eng::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        user.write("shared.txt", "user");
        user.write("sub/only_user.txt", "deep");
        pack.write("shared.txt", "pack");
        // The length is given because the content starts with a zero byte, which would otherwise
        // end the string at once.
        pack.write("only_pack.bin", std::string("\0\1\2", 3));
        files.setSearchPaths({user.path(), pack.path()});
    }

    TempDir user;
    TempDir pack;
    FileUtils files;
};

TEST_F(FileUtilsTest, FirstFolderHoldingTheNameWins) {
    EXPECT_EQ(files.fullPath("shared.txt"), user.file("shared.txt"));
    EXPECT_EQ(files.readText("shared.txt").value(), "user");
    EXPECT_EQ(files.readText("sub/only_user.txt").value(), "deep");
    EXPECT_EQ(files.readBytes("only_pack.bin").value(), (std::vector<unsigned char>{0, 1, 2}));
    EXPECT_FALSE(files.exists("nowhere.txt"));
    EXPECT_FALSE(files.readText("nowhere.txt").has_value());
    EXPECT_FALSE(files.exists("sub")) << "a folder is not a file";
}

TEST_F(FileUtilsTest, NamesCannotLeaveTheSearchFolders) {
    // A file right beside the search folders that an escaping name would reach.
    TempDir outside;
    outside.write("secret.txt", "secret");
    const std::string relativeEscape =
        "../" + std::filesystem::path(outside.path()).filename().string() + "/secret.txt";
    // A climb beside the folder, an absolute path, a climb hidden behind a real subfolder and the
    // bare parent.
    for (const std::string& name : {relativeEscape, outside.file("secret.txt"),
                                    std::string("sub/../../x/shared.txt"), std::string("..")}) {
        EXPECT_EQ(files.fullPath(name), "") << name;
        EXPECT_FALSE(files.readText(name).has_value()) << name;
    }
    EXPECT_EQ(files.fullPath(""), "");
    // Only a whole part equal to two dots is refused; dots inside a longer name are fine.
    EXPECT_TRUE(FileUtils::isSafeName("a/./b..c/..d.png"));
}

TEST_F(FileUtilsTest, WritableFolderIsCreatedAndEndsWithASlash) {
    TempDir root;
    files.setWritablePath(root.file("save/here"));
    EXPECT_TRUE(std::filesystem::is_directory(root.file("save/here")));
    EXPECT_EQ(files.writablePath(), root.file("save/here/"));
    EXPECT_EQ(files.writableFile("Image_Save.png"), root.file("save/here/Image_Save.png"));
    // Names for writing follow the same rule as names for reading.
    EXPECT_EQ(files.writableFile("../Image_Save.png"), "");
}

} // namespace

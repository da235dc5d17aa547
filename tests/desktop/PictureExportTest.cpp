/*
 * Checks how a shared picture is copied into the user's picture folder and how the user's folders
 * are found. Each export test writes a source file, calls PictureExport::save with a fixed moment,
 * and compares the resulting path, the bytes or the error. The folder tests pass in their own
 * variable lookup, so the real environment plays no part.
 */
#include "PictureExport.h"
#include "UserFolders.h"
#include "io/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A tm counts years from 1900 and months from 0, so 11 is December. The one-digit values show the
// padding: 9:05:07 must become 090507.
std::tm moment() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 3;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    return t;
}

std::vector<std::uint8_t> picture(eng::ImageFormat format) {
    // 4 by 3 pixels at four bytes each make 48 bytes, all set to 200.
    eng::Image image{4, 3, std::vector<std::uint8_t>(4 * 3 * 4, 200)};
    std::vector<std::uint8_t> bytes;
    std::string error;
    const bool ok = format == eng::ImageFormat::Png
                        ? eng::ImageCodec::encodePng(image, bytes, error)
                        : eng::ImageCodec::encodeJpeg(image, 90, bytes, error);
    EXPECT_TRUE(ok) << error;
    return bytes;
}

class PictureExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's
        // folders. Anything left by an earlier run is removed first.
        root_ = fs::temp_directory_path() /
                ("vantrelle-export-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "game");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Writes the bytes under a ".png" name whatever they are, which lets tests set name and
    // content at odds. The stream is a temporary and closes at the end of its statement, so the
    // file is complete when the path is returned.
    std::string source(const std::vector<std::uint8_t>& bytes) const {
        const fs::path path = root_ / "game" / "Image_Save.png";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }
    // SetUp does not create this folder, so a successful save has to do it.
    std::string pictures() const { return (root_ / "Pictures").string(); }

    fs::path root_;
};

} // namespace

TEST(PictureExportNaming, StampAndExtensionFollowTheContent) {
    EXPECT_EQ(PictureExport::fileName(eng::ImageFormat::Jpeg, moment()),
              "Vantrelle-2026-12-03-090507.jpg");
    EXPECT_EQ(PictureExport::fileName(eng::ImageFormat::Png, moment()),
              "Vantrelle-2026-12-03-090507.png");
    EXPECT_EQ(PictureExport::extensionFor(eng::ImageFormat::Other), "");
}

TEST_F(PictureExportTest, JpegBytesUnderAPngNameAreSavedAsJpg) {
    const auto bytes = picture(eng::ImageFormat::Jpeg);
    std::string saved, error;
    ASSERT_TRUE(PictureExport::save(source(bytes), pictures(), moment(), saved, error)) << error;
    EXPECT_EQ(saved, pictures() + "/Vantrelle/Vantrelle-2026-12-03-090507.jpg");
    const auto copy = eng::FileUtils::readBytesAt(saved);
    ASSERT_TRUE(copy);
    // Equal bytes mean the picture was copied as it is, without being encoded again.
    EXPECT_EQ(std::vector<std::uint8_t>(copy->begin(), copy->end()), bytes);
    // The game's own file stays where the game expects it.
    EXPECT_TRUE(fs::exists(root_ / "game" / "Image_Save.png"));
}

TEST_F(PictureExportTest, ASecondShareInTheSameSecondKeepsTheFirst) {
    const std::string png = source(picture(eng::ImageFormat::Png));
    std::map<std::string, int> names;
    for (int i = 0; i < 3; ++i) {
        std::string saved, error;
        ASSERT_TRUE(PictureExport::save(png, pictures(), moment(), saved, error)) << error;
        // Counting per name exposes a reused name: it would show as a 2 with fewer entries in the
        // map. Numbering starts at "-2" because the first file has no suffix.
        ++names[fs::path(saved).filename().string()];
    }
    EXPECT_EQ(names, (std::map<std::string, int>{{"Vantrelle-2026-12-03-090507.png", 1},
                                                 {"Vantrelle-2026-12-03-090507-2.png", 1},
                                                 {"Vantrelle-2026-12-03-090507-3.png", 1}}));
}

TEST_F(PictureExportTest, NothingIsWrittenForAMissingOrForeignFile) {
    std::string saved, error;
    // source() has not been called yet, so there is no file at this path.
    const std::string missing = (root_ / "game" / "Image_Save.png").string();
    EXPECT_FALSE(PictureExport::save(missing, pictures(), moment(), saved, error));
    EXPECT_NE(error.find("Image_Save.png"), std::string::npos) << error;

    error.clear();
    const std::string text = source({'h', 'e', 'l', 'l', 'o'});
    EXPECT_FALSE(PictureExport::save(text, pictures(), moment(), saved, error));
    EXPECT_NE(error.find("neither a PNG nor a JPEG"), std::string::npos) << error;
    // Even the subfolder must be absent after both refusals, so the source has to be checked
    // before any folder is made.
    EXPECT_FALSE(fs::exists(pictures() + "/Vantrelle"));
}

TEST(UserFolders, FollowTheXdgVariablesWhenTheyHoldAbsolutePaths) {
    // Stands in for getenv and gives null for an unset variable. The inner lambda keeps its own
    // copy of the map, so the returned pointers stay valid as long as the lambda lives.
    auto env = [](std::map<std::string, std::string> vars) {
        return [vars](const char* name) -> const char* {
            const auto it = vars.find(name);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
    };
    EXPECT_EQ(UserFolders::picturesFolder(env({{"HOME", "/home/ann"}})), "/home/ann/Pictures");
    EXPECT_EQ(UserFolders::picturesFolder(
                  env({{"HOME", "/home/ann"}, {"XDG_PICTURES_DIR", "/srv/photos"}})),
              "/srv/photos");
    // A relative path such as "pics" is ignored in favour of the default under HOME.
    EXPECT_EQ(
        UserFolders::picturesFolder(env({{"HOME", "/home/ann"}, {"XDG_PICTURES_DIR", "pics"}})),
        "/home/ann/Pictures");
    EXPECT_EQ(UserFolders::dataFolder(env({{"HOME", "/home/ann"}})),
              "/home/ann/.local/share/vantrelle");
    EXPECT_EQ(UserFolders::dataFolder(env({{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/d"}})),
              "/d/vantrelle");
    // An empty variable counts as unset. Otherwise the result would be "/vantrelle" at the root of
    // the file system.
    EXPECT_EQ(UserFolders::dataFolder(env({{"HOME", "/home/ann"}, {"XDG_DATA_HOME", ""}})),
              "/home/ann/.local/share/vantrelle");
}

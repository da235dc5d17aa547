/*
 * Checks that the process-wide texture cache loads a picture once per name, shares it, remembers
 * failures and accepts textures made in memory. Each test starts and ends with an empty cache and
 * finds files either in its own scratch folder or in the test data.
 */
#include "io/TextureCache.h"
#include "io/FileUtils.h"
#include "io/ImageCodec.h"

#include "LogCapture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using eng::Ptr;
using eng::Texture;
using eng::TextureCache;

namespace {

class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scratch folder comes first, so a file written by a test is found ahead of test data
        // with the same name.
        eng::FileUtils::instance().setSearchPaths(
            {dir.path(), std::string(VANTRELLE_TEST_DATA) + "/io"});
        TextureCache::instance().clear();
    }
    void TearDown() override { TextureCache::instance().clear(); }

    TempDir dir;
    LogCapture log;
};

TEST_F(TextureCacheTest, SameNameGivesTheSameTextureUntilCleared) {
    TextureCache& cache = TextureCache::instance();
    Ptr<Texture> first = cache.get("rgba_3x2.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "rgba_3x2.png");
    EXPECT_EQ(first->size().width, 3.0f);
    EXPECT_EQ(first->size().height, 2.0f);
    // 3 by 2 pixels at 4 bytes each make 24.
    EXPECT_EQ(first->pixels().size(), 24u);
    EXPECT_EQ(cache.get("rgba_3x2.png").get(), first.get());
    EXPECT_EQ(cache.size(), 1u);

    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    // A sprite's reference keeps the picture whole after the cache lets go.
    EXPECT_EQ(first->referenceCount(), 1);
    EXPECT_EQ(first->width(), 3);
    Ptr<Texture> reloaded = cache.get("rgba_3x2.png");
    // The first texture is still held, so its address cannot have been reused, and a different
    // pointer proves a new object.
    EXPECT_NE(reloaded.get(), first.get());
    EXPECT_EQ(reloaded->pixels(), first->pixels());
}

TEST_F(TextureCacheTest, FormatComesFromTheContent) {
    std::vector<std::uint8_t> jpeg;
    std::string error;
    // 4 by 2 pixels of 4 bytes need 32 bytes.
    eng::Image image{4, 2, std::vector<std::uint8_t>(32, 200)};
    ASSERT_TRUE(eng::ImageCodec::encodeJpeg(image, 90, jpeg, error));
    dir.write("actually_jpeg.png", std::string(jpeg.begin(), jpeg.end()));
    Ptr<Texture> texture = TextureCache::instance().get("actually_jpeg.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
}

TEST_F(TextureCacheTest, MissingAndUndecodableFilesLogOnce) {
    TextureCache& cache = TextureCache::instance();
    EXPECT_FALSE(cache.get("SV_Nothing.png"));
    // The second request must fail from memory, without another log line. Failures do not count in
    // size().
    EXPECT_FALSE(cache.get("SV_Nothing.png"));
    EXPECT_EQ(log.count("missing file: SV_Nothing.png"), 1u);

    EXPECT_FALSE(cache.get("not_an_image.png"));
    EXPECT_FALSE(cache.get("not_an_image.png"));
    EXPECT_EQ(log.count("not_an_image.png: not a PNG or JPEG image"), 1u);
    EXPECT_EQ(cache.size(), 0u);

    // Joined to the test data folder this would name an existing file, but a name that climbs out
    // with ".." is treated as missing.
    EXPECT_FALSE(cache.get("../io/rgba_3x2.png"));
    EXPECT_EQ(log.count("missing file: ../io/rgba_3x2.png"), 1u);
}

TEST_F(TextureCacheTest, TexturesMadeInMemoryAreFoundByName) {
    TextureCache& cache = TextureCache::instance();
    // Fails first on purpose, so that put() has to override a remembered failure.
    EXPECT_FALSE(cache.get("capture"));
    auto made = eng::make<Texture>("capture", 1, 1, std::vector<std::uint8_t>{1, 2, 3, 4});
    cache.put("capture", made);
    EXPECT_EQ(cache.get("capture").get(), made.get());
}

} // namespace

// The engine's own readers accept every file of the built pack, found through the search
// path as the game finds them: pictures decode at their listed size, particle files give an
// emitter with a texture of the pack, atlases and skeletons load with their pages and carry
// the animations the title screen plays, and nothing logs a missing file.

#include "Manifest.h"

#include "anim/Atlas.h"
#include "anim/ParticleConfig.h"
#include "anim/SkeletonJson.h"
#include "io/FileUtils.h"
#include "io/ImageCodec.h"
#include "io/PropertyList.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

// Points the engine's shared file reader at the built pack and captures the engine log for the
// length of one test.
class EngineReadsPack : public ::testing::Test {
  protected:
    void SetUp() override {
        // The search paths belong to a singleton, so the old ones are kept and put back in
        // TearDown for later tests.
        previousPaths_ = eng::FileUtils::instance().searchPaths();
        eng::FileUtils::instance().setSearchPaths({VANTRELLE_ASSET_DIR});
        eng::setLogSink(&log_);
    }
    void TearDown() override {
        // The sink is a member of this fixture, so it is detached before the object goes away.
        eng::setLogSink(nullptr);
        eng::FileUtils::instance().setSearchPaths(previousPaths_);
        // Runs after each test, so a missing file that the engine merely logs still fails the test
        // that caused it.
        for (const std::string& line : log_.lines()) {
            EXPECT_EQ(line.find("missing file"), std::string::npos) << line;
        }
    }

    const assetgen::Manifest manifest_ = assetgen::Manifest::full();
    eng::RecordingLogSink log_;
    std::vector<std::string> previousPaths_;
};

} // namespace

TEST_F(EngineReadsPack, PicturesDecodeAtTheirListedSize) {
    for (const assetgen::AssetEntry& e : manifest_.entries()) {
        if (e.kind != assetgen::AssetKind::Picture) {
            continue;
        }
        const auto bytes = eng::FileUtils::instance().readBytes(e.name);
        // The result is optional and is dereferenced just below, so an absent file has to end the
        // test here.
        ASSERT_TRUE(bytes.has_value()) << "missing file: " << e.name;
        eng::Image image;
        std::string error;
        // The decoder gets its own copy of the bytes along with the file name, and explains a
        // refusal through the error string.
        ASSERT_TRUE(eng::ImageCodec::decode({bytes->begin(), bytes->end()}, e.name, image, error))
            << error;
        EXPECT_EQ(image.width, e.width) << e.name;
        EXPECT_EQ(image.height, e.height) << e.name;
    }
}

TEST_F(EngineReadsPack, PropertyListsLoadAndParticleFilesMakeEmitters) {
    for (const assetgen::AssetEntry& e : manifest_.entries()) {
        if (e.kind != assetgen::AssetKind::Particle && e.kind != assetgen::AssetKind::Config) {
            continue;
        }
        const eng::PlistResult plist = eng::readPlistFile(e.name);
        ASSERT_TRUE(plist.ok()) << plist.error;
        ASSERT_EQ(plist.value.kind(), eng::PlistValue::Kind::Dict) << e.name;
        // Configuration files are done once they load as a dictionary; only particle files go on
        // to build an emitter.
        if (e.kind != assetgen::AssetKind::Particle) {
            continue;
        }
        const eng::ParticleConfig config = eng::ParticleConfig::fromDict(plist.value);
        // With no room for particles or a rate of zero, the emitter would load without complaint
        // and show nothing.
        EXPECT_GT(config.maxParticles, 0) << e.name;
        EXPECT_GT(config.emissionRate(), 0) << e.name;
        // Looks the texture up through the search path, the way the game would, and not in the
        // manifest.
        EXPECT_TRUE(eng::FileUtils::instance().exists(config.textureFileName))
            << e.name << ": " << config.textureFileName;
    }
}

TEST_F(EngineReadsPack, SkeletonsLoadWithTheirPagesAndAnimations) {
    // Pairs each skeleton with the animation it must carry; fish_3 uses a different name from the
    // other two.
    const std::pair<const char*, const char*> rigs[] = {
        {"Charector", "Idle"}, {"fish_1", "Idle"}, {"fish_3", "animation"}};
    for (const auto& [rig, animation] : rigs) {
        const eng::AtlasResult atlas = eng::Atlas::load(std::string(rig) + ".atlas");
        ASSERT_TRUE(atlas.ok()) << atlas.error;
        // Exactly one page is required, and the check is fatal because the first page is read
        // next.
        ASSERT_EQ(atlas.atlas->pages().size(), 1u) << rig;
        const eng::AtlasPage& page = atlas.atlas->pages()[0];
        const assetgen::AssetEntry* picture = manifest_.find(page.name);
        ASSERT_NE(picture, nullptr) << rig;
        // The atlas states its page size in its own text, so it can disagree with the picture.
        // Comparing both sides with the manifest catches that.
        EXPECT_EQ(page.size.width, picture->width) << rig;
        EXPECT_EQ(page.size.height, picture->height) << rig;

        const eng::SkeletonDataResult data =
            eng::SkeletonJson::load(std::string(rig) + ".json", atlas.atlas, 1.0f);
        // The skeleton is built against the atlas loaded above, so its error text also covers
        // attachments that do not resolve there.
        ASSERT_TRUE(data.ok()) << data.error;
        EXPECT_NE(data.data->findAnimation(animation), nullptr) << rig;
    }
}

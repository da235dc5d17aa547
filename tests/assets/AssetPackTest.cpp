// The generated pack as files: complete, well-formed and the same bytes on every run.

#include "Manifest.h"
#include "PackFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <set>
#include <sstream>

using namespace packtest;
using assetgen::AssetKind;

namespace {

// Generates the pack twice for the whole suite and shares both folders among the tests, which only
// read them. One run is checked against the manifest and the other serves for comparison.
class AssetPack : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // An empty path from generatePack means that the generator failed. It is only recorded
        // here and reported by SetUp.
        first_ = new std::filesystem::path(generatePack("a"));
        second_ = new std::filesystem::path(generatePack("b"));
    }
    static void TearDownTestSuite() {
        for (std::filesystem::path* p : {first_, second_}) {
            // A failed run has no folder to remove, but its path object still has to be deleted.
            if (!p->empty()) {
                std::filesystem::remove_all(*p);
            }
            delete p;
        }
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test reads from an
        // empty path.
        ASSERT_FALSE(first_->empty()) << "the generator failed";
        ASSERT_FALSE(second_->empty()) << "the generator failed";
    }

    static std::filesystem::path* first_;
    static std::filesystem::path* second_;
    const assetgen::Manifest manifest_ = assetgen::Manifest::full();
};

std::filesystem::path* AssetPack::first_ = nullptr;
std::filesystem::path* AssetPack::second_ = nullptr;

// PNG stores its numbers with the high byte first: 00 00 02 00 gives 512. The caller makes sure
// that four bytes exist at the offset. Widening before the shift keeps a high byte of 0x80 or more
// from overflowing a signed int.
std::uint32_t bigEndian32(const std::vector<std::uint8_t>& b, size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// The counterpart for WAV files, low byte first: 00 02 00 00 gives 512. It has the same need for
// four readable bytes.
std::uint32_t littleEndian32(const std::vector<std::uint8_t>& b, size_t at) {
    return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) |
           (std::uint32_t{b[at + 2]} << 16) | (std::uint32_t{b[at + 3]} << 24);
}

std::string text(const std::vector<std::uint8_t>& b) {
    return {b.begin(), b.end()};
}

// Checks one file against its kind; returns an empty string when it is fine.
std::string checkFormat(const assetgen::AssetEntry& e, const std::vector<std::uint8_t>& b,
                        const assetgen::Manifest& manifest) {
    switch (e.kind) {
    case AssetKind::Picture: {
        static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // 33 bytes are the 8-byte signature plus the complete IHDR chunk: length 4, type 4, data
        // 13, checksum 4. The size test comes first, so the reads after it stay inside the buffer.
        if (b.size() < 33 || !std::equal(std::begin(signature), std::end(signature), b.begin()) ||
            text({b.begin() + 12, b.begin() + 16}) != "IHDR") {
            return "not a PNG";
        }
        // The IHDR data begins at byte 16 with the width, followed by the height at byte 20.
        if (bigEndian32(b, 16) != static_cast<std::uint32_t>(e.width) ||
            bigEndian32(b, 20) != static_cast<std::uint32_t>(e.height)) {
            return "PNG size differs from the manifest";
        }
        // Bit depth 8 with colour type 6 means four channels of one byte each.
        if (b[24] != 8 || b[25] != 6) {
            return "PNG is not 8-bit RGBA";
        }
        return {};
    }
    case AssetKind::Sound:
        // Expects the plain 44-byte header, with the data chunk right after a 16-byte format
        // chunk. A valid WAV with additional chunks before its data would be refused.
        if (b.size() < 44 || text({b.begin(), b.begin() + 4}) != "RIFF" ||
            text({b.begin() + 8, b.begin() + 12}) != "WAVE" ||
            text({b.begin() + 12, b.begin() + 16}) != "fmt " ||
            text({b.begin() + 36, b.begin() + 40}) != "data") {
            return "not a RIFF/WAVE body";
        }
        // The RIFF size leaves out its own first 8 bytes, and the data size leaves out the whole
        // header. With 100 bytes of sound the file has 144 bytes and the two fields read 136 and
        // 100.
        if (littleEndian32(b, 4) + 8 != b.size() || littleEndian32(b, 40) + 44 != b.size()) {
            return "WAV chunk sizes do not match the file";
        }
        return {};
    case AssetKind::Particle:
    case AssetKind::Config: {
        pugi::xml_document doc;
        if (!doc.load_buffer(b.data(), b.size())) {
            return "does not parse as XML";
        }
        // A missing plist element yields a null node with an empty name, so that case ends in the
        // dict check too.
        const pugi::xml_node root = doc.child("plist").first_child();
        if (std::string(root.name()) != "dict") {
            return "root is not a dict";
        }
        if (e.kind == AssetKind::Particle) {
            const pugi::xml_node texture = dictPath(root, {"textureFileName"});
            // An absent texture entry gives an empty name, which is looked up in the manifest like
            // any other.
            if (manifest.find(texture.text().get()) == nullptr) {
                return std::string("texture not in the pack: ") + texture.text().get();
            }
        }
        return {};
    }
    case AssetKind::SkeletonJson: {
        // The last argument turns exceptions off, so broken text comes back as a discarded value
        // and can be reported by name.
        const nlohmann::json j = nlohmann::json::parse(b.begin(), b.end(), nullptr, false);
        if (j.is_discarded()) {
            return "does not parse as JSON";
        }
        for (const char* key : {"bones", "slots", "skins", "animations"}) {
            if (!j.contains(key)) {
                return std::string("no ") + key;
            }
        }
        return {};
    }
    case AssetKind::SkeletonAtlas: {
        std::istringstream in(text(b));
        std::string page;
        // Skips blank lines before the page name and also stops at the end of the file, leaving
        // the name empty.
        while (page.empty() && std::getline(in, page)) {
        }
        const assetgen::AssetEntry* picture = manifest.find(page);
        if (picture == nullptr) {
            return "atlas page not in the pack: " + page;
        }
        std::string line;
        // Starting at -1 makes a size that comes before any position count as outside the page.
        int x = -1, y = -1, w = -1, h = -1;
        while (std::getline(in, line)) {
            // rfind with position 0 is a prefix test: only lines indented by two spaces carry
            // region values.
            if (line.rfind("  ", 0) != 0) {
                continue; // page lines and region names
            }
            // A line of another kind leaves x and y as they were, so the position is still known
            // when the size line follows. For example, xy 10, 20 and size 30, 40 need a page of at
            // least 40 x 60.
            std::sscanf(line.c_str(), "  xy: %d, %d", &x, &y);
            if (std::sscanf(line.c_str(), "  size: %d, %d", &w, &h) == 2 &&
                (x < 0 || y < 0 || x + w > picture->width || y + h > picture->height)) {
                return "atlas region outside its page: " + line;
            }
        }
        return {};
    }
    }
    return "unknown kind";
}

} // namespace

TEST_F(AssetPack, TwoRunsWriteTheSameFilesByteForByte) {
    std::set<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(*first_)) {
        names.insert(f.path().filename().string());
    }
    std::set<std::string> secondNames;
    for (const auto& f : std::filesystem::directory_iterator(*second_)) {
        secondNames.insert(f.path().filename().string());
    }
    // Fatal, so that the byte comparison below only opens names present in both folders.
    ASSERT_EQ(names, secondNames);
    for (const std::string& n : names) {
        EXPECT_EQ(readBytes(*first_ / n), readBytes(*second_ / n)) << n;
    }
}

TEST_F(AssetPack, HoldsExactlyTheManifestEachInItsFormat) {
    std::set<std::string> expected;
    for (const assetgen::AssetEntry& e : manifest_.entries()) {
        expected.insert(e.name);
        const std::filesystem::path path = *first_ / e.name;
        // Stops before checkFormat is given a file that does not exist.
        ASSERT_TRUE(std::filesystem::exists(path)) << "missing file: " << e.name;
        EXPECT_EQ(checkFormat(e, readBytes(path), manifest_), "") << e.name;
    }
    std::set<std::string> written;
    for (const auto& f : std::filesystem::directory_iterator(*first_)) {
        written.insert(f.path().filename().string());
    }
    // The loop above finds missing files; comparing the two sets finds surplus ones.
    EXPECT_EQ(written, expected) << "the folder holds files outside the manifest";
}

TEST_F(AssetPack, SkeletonAttachmentsHaveAtlasRegionsAndNamedAnimations) {
    const std::pair<const char*, const char*> rigs[] = {
        {"Charector", "Idle"}, {"fish_1", "Idle"}, {"fish_3", "animation"}};
    for (const auto& [rig, animation] : rigs) {
        const auto json = readBytes(*first_ / (std::string(rig) + ".json"));
        const nlohmann::json j = nlohmann::json::parse(json.begin(), json.end());
        EXPECT_TRUE(j["animations"].contains(animation)) << rig;
        const std::string atlas = text(readBytes(*first_ / (std::string(rig) + ".atlas")));
        // The default skin maps each slot to its attachments by name, hence the two nested loops.
        for (const auto& [slot, attachments] : j["skins"]["default"].items()) {
            for (const auto& [name, attachment] : attachments.items()) {
                // The newlines on both sides demand a whole line, so "arm" is not satisfied by a
                // region called "arm_left".
                EXPECT_NE(atlas.find("\n" + name + "\n"), std::string::npos)
                    << rig << " lacks region " << name;
            }
        }
    }
}

// The pack's layout as the screens need it: configuration counts and keys, pictures for
// every configured item, and art drawn where the configuration places it.

#include "Manifest.h"
#include "PackFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cmath>

using namespace packtest;

namespace {

// Gives the tests the pack straight from the manifest in memory: plists through config(), pictures
// through alphaAt(). The nodes config() returns point into doc_, which the next config() call
// loads anew. A test must therefore finish with one configuration, or copy its numbers out, before
// it opens another.
class PackLayout : public ::testing::Test {
  protected:
    // The root dict of a configuration file of the pack.
    pugi::xml_node config(const std::string& name) {
        const assetgen::AssetEntry* e = manifest_.find(name);
        EXPECT_NE(e, nullptr) << name;
        // EXPECT_NE only records the failure and goes on, and ASSERT_NE cannot be used in a
        // function that returns a value. The empty node returned here makes later lookups come
        // back empty too, so the test fails without a crash.
        if (e == nullptr) {
            return {};
        }
        bytes_ = e->bytes();
        EXPECT_TRUE(doc_.load_buffer(bytes_.data(), bytes_.size())) << name;
        return doc_.child("plist").child("dict");
    }

    // Design position of a configuration entry with PosX / PosY (spa, hair salon).
    static assetgen::Point pos(pugi::xml_node dict, const std::string& entry) {
        // A missing key gives an empty node, whose text reads as 0, so an absent entry looks like
        // the point (0, 0) here. Tests that care about presence check the nodes themselves.
        return {dictPath(dict, {entry, "PosX"}).text().as_float(),
                dictPath(dict, {entry, "PosY"}).text().as_float()};
    }
    // Position with PositionX / PositionY (makeup, dress-up), by a key path.
    static assetgen::Point position(pugi::xml_node dict, std::vector<std::string> path) {
        // The path is taken by value because it is edited here: {"CharacterSetup",
        // "CharacterPosition"} first gains "PositionX", then that last element is swapped for
        // "PositionY" to read the other axis.
        path.push_back("PositionX");
        const float x = dictPath(dict, path).text().as_float();
        path.back() = "PositionY";
        return {x, dictPath(dict, path).text().as_float()};
    }

    // Alpha (0..255) of a picture of the pack at a design point, with the picture centred
    // on `centre` as the screens place it.
    int alphaAt(const std::string& picture, assetgen::Point centre, assetgen::Point design) {
        const assetgen::AssetEntry* e = manifest_.find(picture);
        EXPECT_NE(e, nullptr) << picture;
        assetgen::Canvas canvas(e->width, e->height);
        e->draw(canvas, font_);
        // Subtracting half the size from the centre gives the picture's left edge, so x counts
        // pixels from there. With a centre of 384 and a width of 200 the edge is at 284, and
        // design x 300.5 falls in column 16. Floor matters just outside the edge: -0.5 must become
        // -1 and be rejected, where a plain cast would give column 0.
        const int x = static_cast<int>(std::floor(design.x - (centre.x - e->width * 0.5f)));
        const int yUp = static_cast<int>(std::floor(design.y - (centre.y - e->height * 0.5f)));
        // A point outside the picture counts as fully transparent, since nothing is drawn there.
        if (x < 0 || yUp < 0 || x >= e->width || yUp >= e->height) {
            return 0;
        }
        // Design y grows upwards while the pixel rows run from the top, so the row is flipped: in
        // a picture 100 high, yUp 0 is row 99. Each pixel takes four bytes, and offset 3 is its
        // alpha.
        return canvas.toRgba8()[(static_cast<size_t>(e->height - 1 - yUp) * e->width + x) * 4 + 3];
    }

    const assetgen::Manifest manifest_ = assetgen::Manifest::full();
    assetgen::LabelFont font_{ASSETGEN_FONT};
    pugi::xml_document doc_;
    std::vector<std::uint8_t> bytes_;
};

size_t keyCount(pugi::xml_node dict) {
    return dictEntries(dict).size();
}

// Keys "first" .. "first + n - 1" in decimal, nothing else.
bool numberedKeys(pugi::xml_node dict, int first, int n) {
    // Looking up each expected key and then comparing the sizes proves the sets equal, because map
    // keys are unique. For first 1 and n 10, an extra "0" passes the loop but makes eleven entries
    // and fails the last check.
    const auto entries = dictEntries(dict);
    for (int i = first; i < first + n; ++i) {
        if (!entries.contains(std::to_string(i))) {
            return false;
        }
    }
    return entries.size() == static_cast<size_t>(n);
}

} // namespace

TEST_F(PackLayout, SpaListsTenPimplesAndTenBrowHairsFromOne) {
    const pugi::xml_node spa = config("SpaConfig.plist");
    // Both axes are checked because a position needs its number in PosX and in PosY; a key missing
    // from just one of them would read as coordinate 0.
    for (const char* list : {"Pimple", "EyebrowHair"}) {
        EXPECT_TRUE(numberedKeys(dictPath(spa, {list, "PosX"}), 1, 10)) << list;
        EXPECT_TRUE(numberedKeys(dictPath(spa, {list, "PosY"}), 1, 10)) << list;
    }
    for (const char* entry : {"CharacterBody", "CharacterEyesAnimation", "CharacterEyelash",
                              "Bubble_FaceMask", "Snow_FaceMask", "Spray_FaceMask",
                              "DirtyMask_DotDirt", "DirtyMask_Nose", "DirtyMask_EyeDirt"}) {
        // A node converts to true when it exists, so this checks presence only; a coordinate of 0
        // is accepted.
        EXPECT_TRUE(dictPath(spa, {entry, "PosX"}) && dictPath(spa, {entry, "PosY"})) << entry;
    }
}

TEST_F(PackLayout, HairSalonListsTheStrandsTheDefaultStyleAddresses) {
    const pugi::xml_node hair = config("HairSalonConfig.plist");
    // Strand numbers start at 0 here, unlike the spa lists: the front keys run from "0" to "145"
    // and the back keys from "0" to "24".
    EXPECT_TRUE(numberedKeys(dictPath(hair, {"FrontHair", "PosX"}), 0, 146));
    EXPECT_TRUE(numberedKeys(dictPath(hair, {"FrontHair", "PosY"}), 0, 146));
    EXPECT_TRUE(numberedKeys(dictPath(hair, {"BackHair", "PosX"}), 0, 25));
    EXPECT_TRUE(numberedKeys(dictPath(hair, {"BackHair", "PosY"}), 0, 25));
    for (const char* entry :
         {"Character_EyeWhitePart", "Character_EyeLance1", "Character_EyeLance2", "Character_Body",
          "Character_EyeBrow", "Character_Lips", "Character_EyeLash", "Character_EyeAnimation"}) {
        EXPECT_TRUE(dictPath(hair, {entry, "PosX"}) && dictPath(hair, {entry, "PosY"})) << entry;
    }
}

TEST_F(PackLayout, MakeupHasEightCategoriesTwoAtATimeAndTheControlByteKey) {
    const pugi::xml_node makeup = config("MakeUpConfig.plist");
    EXPECT_EQ(dictPath(makeup, {"MainLabel", "TotalObject"}).text().as_int(), 8);
    EXPECT_EQ(dictPath(makeup, {"MainLabel", "AtATimeVisible"}).text().as_int(), 2);
    // The key holds a raw 0x10 byte between "Main" and "PanelPosition". The size check pins it as
    // a single character: 4 + 1 + 13 = 18.
    const std::string key = std::string("Main") + '\x10' + "PanelPosition";
    ASSERT_EQ(key.size(), 18u);
    EXPECT_TRUE(dictPath(makeup, {"MainLabel", key, "PositionX"}));
    // The spelling without the control byte must stay absent, so a generator that drops the byte
    // fails here as well as on the line above.
    EXPECT_FALSE(dictPath(makeup, {"MainLabel", "MainPanelPosition"}));
    EXPECT_EQ(keyCount(dictPath(makeup, {"SubLabel", "Labels"})), 8u);
    for (const char* name : {"EyeBackPosition", "LeftEyeBallPosition", "RightEyeBallPosition",
                             "CharacterPosition", "ClothPosition", "EyeClosePosition"}) {
        EXPECT_TRUE(dictPath(makeup, {"CharacterSetup", name, "PositionX"})) << name;
    }
}

TEST_F(PackLayout, DressupHasFiveCategoriesWithButtons) {
    const pugi::xml_node dress = config("DressUpConfig.plist");
    EXPECT_EQ(dictPath(dress, {"MainPanel", "TotalObject"}).text().as_int(), 5);
    EXPECT_EQ(keyCount(dictPath(dress, {"SubPanel", "Labels"})), 5u);
    // Labels are numbered from 0, "Label0" to "Label4". Together with the count of five above,
    // this leaves no room for a label under another name.
    for (int k = 0; k < 5; ++k) {
        const std::string label = "Label" + std::to_string(k);
        EXPECT_TRUE(dictPath(dress, {"SubPanel", "Labels", label, "ButtonPosition", "PositionX"}))
            << label;
        EXPECT_TRUE(dictPath(dress, {"SubPanel", "Labels", label, "Position", "PositionY"}))
            << label;
    }
}

// Every item the panels can show has its thumbnail and its picture (item 0 = neutral),
// and the dress-up character has a picture for every makeup choice she carries over.
TEST_F(PackLayout, EveryConfiguredItemHasItsPictures) {
    const pugi::xml_node makeup = config("MakeUpConfig.plist");
    // The counts are copied into plain integers because opening the dress-up configuration below
    // reloads the document that the makeup nodes belong to.
    std::vector<int> makeupCounts;
    for (int k = 0; k < 8; ++k) {
        makeupCounts.push_back(
            dictPath(makeup, {"SubLabel", "Labels", "Label" + std::to_string(k), "TotalObject"})
                .text()
                .as_int());
    }
    const pugi::xml_node dress = config("DressUpConfig.plist");
    std::vector<int> dressCounts;
    for (int k = 0; k < 5; ++k) {
        dressCounts.push_back(
            dictPath(dress, {"SubPanel", "Labels", "Label" + std::to_string(k), "TotalObject"})
                .text()
                .as_int());
    }
    const struct {
        const char* prefix;
        // These are references, so both vectors must be complete and outlive the table.
        const std::vector<int>& counts;
    } screens[] = {{"MV", makeupCounts}, {"DV", dressCounts}};
    for (const auto& s : screens) {
        for (size_t k = 0; k < s.counts.size(); ++k) {
            // Categories count from 0 in the configuration but from 1 in the file names, so Label0
            // of the makeup screen leads to "MV_BigImage_1_Iteam_0.png".
            const std::string c = std::to_string(k + 1);
            // The upper bound is included because the total leaves out the neutral item: a
            // TotalObject of 3 asks for big images 0, 1, 2 and 3 but thumbnails only for 1, 2 and
            // 3.
            for (int i = 0; i <= s.counts[k]; ++i) {
                const std::string n = std::to_string(i);
                EXPECT_TRUE(manifest_.find(std::string(s.prefix) + "_BigImage_" + c + "_Iteam_" +
                                           n + ".png"))
                    << c << "/" << n;
                if (i > 0) {
                    EXPECT_TRUE(manifest_.find(std::string(s.prefix) + "_ThumbImage_" + c +
                                               "_Iteam_" + n + ".png"))
                        << c << "/" << n;
                }
            }
        }
    }
    // Category 0 is shared by both screens.
    EXPECT_EQ(makeupCounts[0], dressCounts[0]);
    // The order follows makeup categories 1 to 7, so category k uses element k - 1: category 1 is
    // "DV_EyeBall_" and category 7 is "DV_Earring_". Category 0 has no entry because its pictures
    // were already checked for both screens above.
    const char* carried[] = {"DV_EyeBall_", "DV_EyeShadow_",  "DV_EyeLash_", "DV_EyeBlush_",
                             "DV_Lip_",     "DV_facestiker_", "DV_Earring_"};
    for (int k = 1; k < 8; ++k) {
        for (int i = 0; i <= makeupCounts[static_cast<size_t>(k)]; ++i) {
            EXPECT_TRUE(manifest_.find(carried[k - 1] + std::to_string(i) + ".png"))
                << carried[k - 1] << i;
        }
    }
}

TEST_F(PackLayout, HairStrandPicturesShareOneSize) {
    // The first straight strand serves as the reference. The test demands equal sizes without
    // fixing the size itself, so all six pictures can be resized together.
    const assetgen::AssetEntry* first = manifest_.find("HV_Straight_Hair_1.png");
    ASSERT_NE(first, nullptr);
    for (const char* n : {"HV_Straight_Hair_2.png", "HV_Curl_Hair_1.png", "HV_Curl_Hair_2.png",
                          "HV_Soft_Curl_Hair_1.png", "HV_Soft_Curl_Hair_2.png"}) {
        const assetgen::AssetEntry* e = manifest_.find(n);
        ASSERT_NE(e, nullptr) << n;
        EXPECT_EQ(e->width, first->width) << n;
        EXPECT_EQ(e->height, first->height) << n;
    }
}

// The spa's 67 coverage points are fixed in the game; the brush only reaches them over
// the face, so the face picture must be opaque under every one of them.
TEST_F(PackLayout, SpaFaceCoversEveryCoveragePoint) {
    // The list holds one position twice, (385.03, 550.9). Both copies are tested and counted, so
    // the 67 expected at the end is the number of entries and not of distinct places.
    static const assetgen::Point points[] = {
        {280.21f, 759.68f}, {254.27f, 732.66f}, {314.25f, 760.54f}, {351.09f, 760.54f},
        {397.02f, 758.6f},  {429.98f, 760.54f}, {467.91f, 761.62f}, {505.84f, 749.52f},
        {523.78f, 719.7f},  {471.91f, 718.62f}, {445.97f, 702.62f}, {417.99f, 687.71f},
        {421.01f, 724.67f}, {459.91f, 746.5f},  {388.05f, 735.69f}, {351.09f, 726.61f},
        {319.22f, 731.58f}, {285.28f, 724.67f}, {328.19f, 704.57f}, {354.12f, 681.66f},
        {384.05f, 669.77f}, {383.08f, 700.68f}, {383.08f, 640.81f}, {383.08f, 605.8f},
        {387.08f, 580.94f}, {385.03f, 550.9f},  {385.03f, 550.9f},  {233.31f, 590.89f},
        {238.28f, 552.85f}, {246.27f, 518.05f}, {258.27f, 481.96f}, {265.29f, 569.92f},
        {292.2f, 566.9f},   {332.18f, 569.92f}, {333.16f, 534.91f}, {317.16f, 513.08f},
        {286.26f, 529.94f}, {311.22f, 552.85f}, {268.21f, 539.02f}, {286.26f, 502.06f},
        {283.23f, 459.05f}, {310.14f, 480.01f}, {302.14f, 438.09f}, {321.16f, 409.12f},
        {354.12f, 385.13f}, {384.05f, 383.19f}, {412.04f, 389.24f}, {440.89f, 403.29f},
        {390.0f, 408.26f},  {356.07f, 414.1f},  {437.0f, 572.95f},  {470.94f, 572.95f},
        {503.9f, 577.92f},  {540.74f, 588.94f}, {526.8f, 548.96f},  {486.82f, 542.04f},
        {449.97f, 532.96f}, {463.91f, 502.06f}, {496.87f, 494.93f}, {480.88f, 468.13f},
        {456.89f, 441.11f}, {500.87f, 448.03f}, {517.84f, 481.09f}, {534.8f, 515.89f},
        {547.77f, 567.98f}, {427.93f, 547.01f}, {459.91f, 559.98f}};
    const pugi::xml_node spa = config("SpaConfig.plist");
    const assetgen::Point body = pos(spa, "CharacterBody");
    const assetgen::AssetEntry* e = manifest_.find("Character_Body.png");
    ASSERT_NE(e, nullptr);
    // The picture is drawn once and its pixels are reused for all the points; alphaAt() would draw
    // it again for each of them.
    assetgen::Canvas canvas(e->width, e->height);
    e->draw(canvas, font_);
    const std::vector<std::uint8_t> px = canvas.toRgba8();
    int covered = 0;
    for (const assetgen::Point& p : points) {
        const int x = static_cast<int>(p.x - (body.x - e->width * 0.5f));
        const int yUp = static_cast<int>(p.y - (body.y - e->height * 0.5f));
        // This has to stop the test and not just record a failure, because the pixel index below
        // would otherwise run outside the buffer.
        ASSERT_TRUE(x >= 0 && yUp >= 0 && x < e->width && yUp < e->height) << p.x << "," << p.y;
        // Only an alpha of exactly 255 counts, so a point on a soft, partly transparent edge
        // fails.
        const bool opaque =
            px[(static_cast<size_t>(e->height - 1 - yUp) * e->width + x) * 4 + 3] == 255;
        EXPECT_TRUE(opaque) << "coverage point " << p.x << "," << p.y << " is not on the face";
        covered += opaque;
    }
    EXPECT_EQ(covered, 67);
}

// The face pictures leave their eye openings clear exactly where the eyes are placed, and
// the pimples and brow hairs sit on the face.
TEST_F(PackLayout, EyesShowThroughTheFacesWhereTheConfigurationPutsThem) {
    const pugi::xml_node spa = config("SpaConfig.plist");
    const assetgen::Point spaBody = pos(spa, "CharacterBody");
    // The two points are design positions of the eyes, given as numbers here and not read from the
    // configuration. Alpha must be exactly 0, so even a faint tint over an opening fails.
    EXPECT_EQ(alphaAt("Character_Body.png", spaBody, {291.23f, 620.71f}), 0);
    EXPECT_EQ(alphaAt("Character_Body.png", spaBody, {482.93f, 621.79f}), 0);
    // This loop reads its positions from the spa nodes, so it has to run before the hair salon
    // configuration is opened below.
    for (const char* list : {"Pimple", "EyebrowHair"}) {
        for (int i = 1; i <= 10; ++i) {
            const std::string k = std::to_string(i);
            const assetgen::Point p{dictPath(spa, {list, "PosX", k}).text().as_float(),
                                    dictPath(spa, {list, "PosY", k}).text().as_float()};
            EXPECT_EQ(alphaAt("Character_Body.png", spaBody, p), 255) << list << " " << i;
        }
    }

    const pugi::xml_node hair = config("HairSalonConfig.plist");
    const assetgen::Point hairBody = pos(hair, "Character_Body");
    EXPECT_EQ(alphaAt("HV_Character_Body.png", hairBody, pos(hair, "Character_EyeLance1")), 0);
    EXPECT_EQ(alphaAt("HV_Character_Body.png", hairBody, pos(hair, "Character_EyeLance2")), 0);
    // The same point is tested on two layers: the body must be clear there and the eye white
    // opaque. Each layer is placed by its own configured centre, so moving either one out of line
    // with the eye is caught.
    EXPECT_EQ(alphaAt("HV_Character_EyeWhitePart.png", pos(hair, "Character_EyeWhitePart"),
                      pos(hair, "Character_EyeLance1")),
              255);

    const pugi::xml_node makeup = config("MakeUpConfig.plist");
    const assetgen::Point mvBody = position(makeup, {"CharacterSetup", "CharacterPosition"});
    for (const char* eye : {"LeftEyeBallPosition", "RightEyeBallPosition"}) {
        const assetgen::Point p = position(makeup, {"CharacterSetup", eye});
        EXPECT_EQ(alphaAt("MV_Character.png", mvBody, p), 0) << eye;
        // The eye back is one picture with a single centre, and it has to be opaque at both
        // eyeball positions.
        EXPECT_EQ(alphaAt("MV_character_eye_back.png",
                          position(makeup, {"CharacterSetup", "EyeBackPosition"}), p),
                  255)
            << eye;
    }

    const pugi::xml_node dress = config("DressUpConfig.plist");
    const assetgen::Point dvBody = position(dress, {"CharacterSetup", "CharacterPosition"});
    // In this configuration the openings are checked at the eye back positions, and only the body
    // layer is sampled.
    for (const char* eye : {"LeftEyeBackPosition", "RightEyeBackPosition"}) {
        const assetgen::Point p = position(dress, {"CharacterSetup", eye});
        EXPECT_EQ(alphaAt("DV_Character_Body.png", dvBody, p), 0) << eye;
    }
}

// The title character's root comes to rest at (99, 88 - 294) at scale (1.0, 0.8): her
// picture must rise from below the bottom edge well into the window.
TEST_F(PackLayout, TitleCharacterRisesIntoViewFromHerRoot) {
    const assetgen::AssetEntry* e = manifest_.find("Charector.json");
    ASSERT_NE(e, nullptr);
    const std::vector<std::uint8_t> b = e->bytes();
    const nlohmann::json j = nlohmann::json::parse(b.begin(), b.end());
    // Each bone's position is its own offset plus its parent's finished position. Parents must
    // come before their children in the file, since at() throws for a name not yet stored.
    // Rotation and bone scale are not taken into account.
    std::map<std::string, std::pair<float, float>> bones; // world position, scale 1
    for (const auto& bone : j["bones"]) {
        float x = bone.value("x", 0.0f), y = bone.value("y", 0.0f);
        if (bone.contains("parent")) {
            x += bones.at(bone["parent"]).first;
            y += bones.at(bone["parent"]).second;
        }
        bones[bone["name"]] = {x, y};
    }
    // The starting values lie far beyond any real coordinate, so the first slot replaces both.
    float top = -1e9f, bottom = 1e9f;
    for (const auto& slot : j["slots"]) {
        const auto& a = j["skins"]["default"][slot["name"].get<std::string>()]
                         [slot["attachment"].get<std::string>()];
        // The attachment's offset is added to its bone's height to give the picture's centre, and
        // half the picture's height reaches up and down from there.
        const float y = bones.at(slot["bone"]).second + a.value("y", 0.0f);
        top = std::max(top, y + a["height"].get<float>() / 2);
        bottom = std::min(bottom, y - a["height"].get<float>() / 2);
    }
    // The root rests at y = -206. With the 0.8 scale, the limits below mean that unscaled bottom
    // must be under 307.5, since (40 + 206) / 0.8 = 307.5, and top must lie between 882.5 and
    // 1320.
    const float rootY = 88 - 294, scaleY = 0.8f;
    EXPECT_LT(rootY + bottom * scaleY, 40) << "her feet stand near the bottom edge";
    EXPECT_GT(rootY + top * scaleY, 500) << "her head is well inside the window";
    EXPECT_LT(rootY + top * scaleY, 850) << "she stays under the title";
}

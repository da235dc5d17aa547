/*
 * Checks how skeleton JSON becomes bones, slots, skins and animations, and how bad documents are
 * turned away. The rig.json fixture, loaded with rig.atlas, supplies the good data, and small
 * documents inside the tests supply the faults. A load needs the atlas first, because skin
 * attachments are resolved to atlas regions while the document is read. Failures come back in the
 * result and are matched against whole log lines as well.
 */
#include "SkeletonTestSupport.h"

namespace eng::test {
namespace {

using SkeletonJsonTest = SkeletonTest;

TEST_F(SkeletonJsonTest, ReadsBonesSlotsSkinsAndAnimationsAtAScale) {
    Ptr<SkeletonData> data = rig(0.5f);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->fileName, "rig.json");
    ASSERT_EQ(data->bones.size(), 4u);
    const BoneData& arm = data->bones[std::size_t(data->findBone("arm"))];
    EXPECT_EQ(arm.parent, data->findBone("body"));
    // Positions and lengths take the scale: the arm sits 40 above the body at scale 1, so 20 here.
    // Scale factors such as the head's 2 are left as they are, like angles.
    EXPECT_FLOAT_EQ(arm.y, 20);
    EXPECT_FLOAT_EQ(arm.length, 25);
    EXPECT_FLOAT_EQ(arm.rotation, 90); // angles are not scaled
    EXPECT_FLOAT_EQ(data->bones[std::size_t(data->findBone("head"))].scaleX, 2);

    ASSERT_EQ(data->slots.size(), 4u);
    EXPECT_EQ(data->slots[0].name, "body");
    // The inner parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas into extra macro arguments.
    EXPECT_EQ(data->slots[0].color, (Color4F{1, 128.0f / 255, 128.0f / 255, 1}));
    EXPECT_EQ(data->slots[1].blend, (BlendFunc{1, 1}));
    EXPECT_EQ(data->slots[3].attachment, "");

    // The packed 32 x 32 part sits 2, 3 pixels into its 40 x 36 picture, centred on the bone.
    const RegionAttachment* body = data->attachment(0, "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->region, data->atlas->findRegion("body"));
    EXPECT_NE(body->texture, nullptr);
    // Centred, the 40 x 36 picture starts at -20, -18; the offset 2, 3 moves the packed part to
    // -18, -15, and its 32 x 32 size puts the opposite corner at 14, 17. The load scale halves
    // both.
    expectNear(body->corners[0], Vec2(-18, -15) * 0.5f);
    expectNear(body->corners[3], Vec2(14, 17) * 0.5f);
    // Turned by the attachment's -90 degrees and moved along the bone.
    const RegionAttachment* armPicture = data->attachment(1, "arm");
    ASSERT_NE(armPicture, nullptr);
    // At half scale the 16 x 32 picture is 8 x 16, so its lower left corner is -4, -8. Turning by
    // -90 degrees takes x, y to y, -x, giving -8, 4, and the shift of 12.5 along the bone makes it
    // 4.5, 4.
    expectNear(armPicture->corners[0], Vec2(12.5f - 8, 4));
    // An unsupported attachment kind does not fail the load: the lookup gives null and the log
    // says why.
    EXPECT_EQ(data->attachment(2, "eye_mesh"), nullptr);
    EXPECT_TRUE(logged("rig.json: mesh attachment eye_mesh is not drawn"));

    ASSERT_NE(data->findAnimation("Idle"), nullptr);
    // Durations are in seconds and do not take the load scale.
    EXPECT_FLOAT_EQ(data->findAnimation("Idle")->duration, 2);
    EXPECT_FLOAT_EQ(data->findAnimation("Spin")->duration, 1.5f);
    EXPECT_EQ(data->findAnimation("Walk"), nullptr);
}

TEST_F(SkeletonJsonTest, TheArrayFormOfSkinsReadsLikeTheObjectForm) {
    SkeletonDataResult array = SkeletonJson::load("rig_array_skins.json", rigAtlas(), 1);
    ASSERT_TRUE(array.ok()) << array.error;
    Ptr<SkeletonData> object = rig();
    const Skin& a = array.data->skins.at("default");
    const Skin& o = object->skins.at("default");
    // Equal sizes, together with every key of one skin being found in the other, mean that both
    // hold the same keys. The size check has to stop the test, since extra entries in the array
    // form would go unseen by the loop.
    ASSERT_EQ(a.size(), o.size());
    for (const auto& [key, att] : o) {
        // Stops the test on a missing key, because at() below would throw.
        ASSERT_TRUE(a.contains(key)) << key.second;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(a.at(key).corners[i], att.corners[i]);
        }
    }
}

TEST_F(SkeletonJsonTest, FailuresCarryTheParserMessageOrTheReadError) {
    SkeletonDataResult missing = SkeletonJson::load("nope.json", rigAtlas(), 1);
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error, "Error reading skeleton data file.");
    EXPECT_TRUE(logged("missing file: nope.json"));

    SkeletonDataResult malformed = SkeletonJson::parse("{\"bones\": [", "bad.json", rigAtlas(), 1);
    EXPECT_FALSE(malformed.ok());
    // Only a fragment is compared, as the rest of the message is the JSON parser's own wording.
    // The result holds it bare; the log line puts the file name in front.
    EXPECT_NE(malformed.error.find("parse error"), std::string::npos) << malformed.error;
    EXPECT_TRUE(logged("bad.json: " + malformed.error));

    // A null atlas is reported with the atlas reader's message, so a failed atlas load can be
    // passed straight on to this call.
    SkeletonDataResult noAtlas = SkeletonJson::load("rig.json", nullptr, 1);
    EXPECT_EQ(noAtlas.error, "Error reading atlas file.");
}

TEST_F(SkeletonJsonTest, DocumentsBeyondTheBoundsAreRefusedBeforeTheyCostMemory) {
    const int deep = SkeletonJson::kMaxDepth + 1;
    const std::string nested = std::string(deep, '[') + std::string(deep, ']');
    // One zero before the loop and kMaxValues more inside it make at least one value too many,
    // whether or not the array itself is counted.
    std::string many = "[0";
    for (std::size_t i = 0; i < SkeletonJson::kMaxValues; ++i) {
        many += ",0";
    }
    many += "]";
    const std::pair<std::string, std::string> cases[] = {
        {nested, "deep.json: nested deeper than 64 levels"},
        {many, "deep.json: more than 1048576 values"},
    };
    for (const auto& [json, error] : cases) {
        SkeletonDataResult result = SkeletonJson::parse(json, "deep.json", rigAtlas(), 1);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, error);
        EXPECT_TRUE(logged(error));
    }
    // At the bounds themselves the file is read (and refused only for its shape).
    const int limit = SkeletonJson::kMaxDepth;
    // 64 levels pass the depth check, so the error is now about the root being an array. This pins
    // the bound from the other side: a check that refused the limit itself would give the depth
    // message.
    EXPECT_EQ(SkeletonJson::parse(std::string(limit, '[') + std::string(limit, ']'), "deep.json",
                                  rigAtlas(), 1)
                  .error,
              "deep.json: the root is not an object");
}

TEST_F(SkeletonJsonTest, NamesThatPointNowhereGiveAnEmptyResultAndALogLine) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each document has a single fault, so the expected message does not depend on the order of
    // the checks. The two region cases differ in where the name comes from: without a path the
    // attachment's key p is looked up, with one the path "nose" is used instead.
    const Case cases[] = {
        {R"({"bones": [{"name": "a", "parent": "ghost"}]})",
         "x.json: bone a: parent bone not found: ghost"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "ghost"}]})",
         "x.json: slot s: bone not found: ghost"},
        {R"({"bones": [{"name": "a"}], "skins": {"default": {"ghost": {}}}})",
         "x.json: skin default: slot not found: ghost"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": [{"name": "default", "attachments": {"s": {"p": {"width": 1}}}}]})",
         "x.json: region not found: p"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": {"default": {"s": {"p": {"path": "nose"}}}}})",
         "x.json: region not found: nose"},
        {R"({"animations": {"Idle": {"bones": {"ghost": {}}}}})",
         "x.json: animation Idle: bone not found: ghost"},
        {R"({"animations": {"Idle": {"slots": {"ghost": {}}}}})",
         "x.json: animation Idle: slot not found: ghost"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
         "x.json: bad colour \"red\""},
        {R"([1, 2])", "x.json: the root is not an object"},
    };
    // One atlas serves all the cases, loaded before the loop so that clearing the log concerns
    // only the parse.
    Ptr<Atlas> atlas = rigAtlas();
    for (const Case& c : cases) {
        log.clear();
        SkeletonDataResult result = SkeletonJson::parse(c.json, "x.json", atlas, 1);
        EXPECT_FALSE(result.ok()) << c.json;
        EXPECT_EQ(result.error, c.error);
        EXPECT_TRUE(logged(c.error)) << c.json;
    }
}

} // namespace
} // namespace eng::test

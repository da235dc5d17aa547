#include "SkeletonTestSupport.h"

#include "anim/SkeletonPose.h"

namespace eng::test {
namespace {

using CurveTest = SkeletonTest;

// A bone moving from x 0 at time 0 to x 100 at time 1 with the given curve, sampled at 0.25.
TEST_F(CurveTest, KeysEaseAsTheirCurveSays) {
    struct Case {
        const char* version;
        const char* curve;
        float x;
    };
    const Case cases[] = {
        {"3.6.53", R"("linear")", 25},
        {"3.6.53", R"("stepped")", 0},
        {"3.6.53", "[0.25, 0, 0.75, 1]", 18.2356f},
        {"3.8.99", R"(0.25, "c2": 0, "c3": 0.75, "c4": 1)", 18.2356f},
        {"3.6.53", "[0, 1, 0, 1]", 94.9331f},   // fast start: far ahead of linear
        {"4.1.00", "[0.25, 0, 0.75, 100]", 25}, // absolute control points: straight
    };
    Ptr<Atlas> atlas = rigAtlas();
    for (const Case& c : cases) {
        const std::string json = std::string(R"({"skeleton": {"spine": ")") + c.version +
                                 R"("}, "bones": [{"name": "b"}], "animations": {"Move": {
            "bones": {"b": {"translate": [{"time": 0, "x": 0, "curve": )" +
                                 c.curve + R"(}, {"time": 1, "x": 100}]}}}}})";
        SkeletonDataResult data = SkeletonJson::parse(json, "curve.json", atlas, 1);
        ASSERT_TRUE(data.ok()) << data.error;
        SkeletonPose pose(data.data);
        data.data->findAnimation("Move")->apply(pose, 0.25f, false);
        EXPECT_NEAR(pose.bones()[0].x, c.x, 0.1f) << c.curve;
    }
}

} // namespace
} // namespace eng::test

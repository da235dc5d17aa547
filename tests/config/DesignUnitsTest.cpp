#include "ConfigReaderTest.h"

#include "DesignUnits.h"
#include "HairSalonViewConfig.h"
#include "SpaViewConfig.h"

namespace {

// The spa and hair fixtures hold "CharacterBody" / "Character_Body" at the design centre
// (384, 512); the spa one also holds "CharacterEyelash" at (768, 512.5).
struct WindowCase {
    float width, height;
    float posX, posY;
    eng::Vec2 centre;
    eng::Vec2 eyelash;
};

class DesignUnitsTest : public ConfigReaderTest,
                        public ::testing::WithParamInterface<WindowCase> {};

TEST_P(DesignUnitsTest, ConfiguredPositionsLandInWindowPoints) {
    const WindowCase& c = GetParam();
    setWindow(c.width, c.height);
    EXPECT_FLOAT_EQ(POSX(), c.posX);
    EXPECT_FLOAT_EQ(POSY(), c.posY);
    EXPECT_EQ(designToWindow(384, 512), c.centre);

    SpaViewConfig::Initialize();
    HairSalonViewConfig::Initialize();
    EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterBody"), c.centre);
    EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterEyelash"), c.eyelash);
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Body"), c.centre);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DesignUnitsTest,
    ::testing::Values(WindowCase{768, 1024, 1, 1, {384, 512}, {768, 512.5f}},
                      WindowCase{1536, 2048, 2, 2, {768, 1024}, {1536, 1025}},
                      // Landscape: the long side is still 1024 design points.
                      WindowCase{1024, 768, 1, 1, {384, 512}, {768, 512.5f}},
                      WindowCase{2048, 1536, 2, 2, {768, 1024}, {1536, 1025}},
                      WindowCase{800, 600, 0.78125f, 0.78125f, {300, 400}, {600, 400.390625f}},
                      // Square counts as portrait on both axes.
                      WindowCase{1024, 1024, 1, 1, {384, 512}, {768, 512.5f}},
                      WindowCase{384, 512, 0.5f, 0.5f, {192, 256}, {384, 256.25f}}));

TEST_F(ConfigReaderTest, PositionsFollowAWindowChangeWithoutReloading) {
    SpaViewConfig::Initialize();
    HairSalonViewConfig::Initialize();
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(1), eng::Vec2(10, 11));
    setWindow(1536, 2048);
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(1), eng::Vec2(20, 22));
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(0), eng::Vec2(200, 1800));
    // The design resolution, when set, is the window the screens see.
    eng::Director::instance().setDesignResolution(768, 1024);
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(0), eng::Vec2(100, 900));
}

} // namespace

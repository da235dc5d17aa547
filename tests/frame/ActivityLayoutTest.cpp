/*
 * Opens the activity screens with the fixture and checks where things are placed, which pictures
 * are shown and what the screens take from shared settings. Choices travel between the makeup and
 * dress-up screens through the global arrays MakeupIteamDefault and DressupIteamDefault, so the
 * tests fill these after launch() and before the screen is opened. The spa tests write their own
 * SpaConfig.plist into the override folder before launching. Pictures are found by file name among
 * the children of a node.
 */
#include "DressupView.h"
#include "FrameFixture.h"
#include "HairSalon.h"
#include "MakeUpView.h"
#include "SettingPanel.h"
#include "SpaView.h"
#include "scene/Layer.h"
#include "scene/MenuItemImage.h"
#include "scene/Sprite.h"

#include <fstream>

namespace {

using ActivityLayoutTest = FrameFixture;

// Where each activity puts its layer, panel, background and home button on a tall screen.
struct Layout {
    const char* name;
    float layerScaleY, layerY;
    eng::Vec2 panelAt, panelScale;
    float backgroundScaleY, backgroundY;
    eng::Vec2 homeAt, homeScale;
};

// A template, so it takes the screens by their own types and uses the accessors they have in
// common. The trace adds the screen's name to a failure. The assertion on null leaves this helper,
// not the test that called it.
template <typename Screen> void expectLayout(Screen* s, const Layout& l) {
    SCOPED_TRACE(l.name);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->scaleY(), l.layerScaleY);
    EXPECT_FLOAT_EQ(s->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(s->position().y, l.layerY);
    const SettingPanel* panel = s->settingPanel();
    EXPECT_FLOAT_EQ(panel->position().x, l.panelAt.x);
    EXPECT_FLOAT_EQ(panel->position().y, l.panelAt.y);
    EXPECT_FLOAT_EQ(panel->scaleX(), l.panelScale.x);
    EXPECT_FLOAT_EQ(panel->scaleY(), l.panelScale.y);
    EXPECT_FLOAT_EQ(s->background()->scaleY(), l.backgroundScaleY);
    EXPECT_FLOAT_EQ(s->background()->position().y, l.backgroundY);
    const eng::MenuItemImage* home = s->homeButton();
    // The home button is placed through its parent but scaled by itself, so the position is read
    // from one node and the scale from the other.
    EXPECT_FLOAT_EQ(home->parent()->position().x, l.homeAt.x);
    EXPECT_FLOAT_EQ(home->parent()->position().y, l.homeAt.y);
    EXPECT_FLOAT_EQ(home->scaleX(), l.homeScale.x);
    EXPECT_FLOAT_EQ(home->scaleY(), l.homeScale.y);
}

TEST_F(ActivityLayoutTest, EachActivityFitsTheTallScreenItsOwnWay) {
    launch();
    // The layer is squeezed to 0.8 of its height and the background stretched by 1.25, and 0.8 *
    // 1.25 = 1, so the background keeps its full height. The makeup screen goes the other way: its
    // layer stays at 1, and the panel and home button carry the 0.8 themselves.
    expectLayout(open<HairSalon>(),
                 {"HairSalon", 0.8f, -90, {10, 200}, {1, 1}, 1.25f, 632, {60, 1165}, {1, 1}});
    expectLayout(open<SpaView>(),
                 {"SpaView", 0.8f, -90, {10, 200}, {1, 1}, 1.25f, 632, {60, 1165}, {1, 1}});
    MakeUpView* makeup = open<MakeUpView>();
    expectLayout(makeup, {"MakeUpView", 1, 0, {10, 90}, {1, 0.8f}, 1, 600, {60, 960}, {1, 0.8f}});
    EXPECT_FLOAT_EQ(makeup->character()->scaleX(), 1.14f);
    EXPECT_FLOAT_EQ(makeup->character()->scaleY(), 0.88f);
    DressupView* dressup = open<DressupView>();
    expectLayout(dressup,
                 {"DressupView", 0.8f, 0, {10, 110}, {1, 1}, 1.25f, 512, {60, 1070}, {1, 1}});
    EXPECT_FLOAT_EQ(dressup->doneButton()->position().y, 1024 + 50);
}

TEST_F(ActivityLayoutTest, OnAPhoneTheTallScreenLayoutStillWins) {
    // This size makes isIphone true, yet the scales expected below are the same as in the test
    // above.
    launch(720, 960);
    ASSERT_TRUE(isIphone);
    DressupView* dressup = open<DressupView>();
    ASSERT_NE(dressup, nullptr);
    EXPECT_FLOAT_EQ(dressup->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(dressup->background()->scaleY(), 1.25f);
    MakeUpView* makeup = open<MakeUpView>();
    ASSERT_NE(makeup, nullptr);
    EXPECT_FLOAT_EQ(makeup->character()->scaleX(), 1.14f);
    EXPECT_FLOAT_EQ(makeup->character()->scaleY(), 0.88f);
}

// The character's sprites whose picture name starts with `prefix`, in drawing order.
std::vector<eng::Sprite*> spritesNamed(const eng::Node& parent, const std::string& prefix) {
    std::vector<eng::Sprite*> found;
    for (eng::Node* child : parent.children()) {
        // Children of other types are skipped. rfind with start position 0 can match only at the
        // beginning, which makes it a prefix test. Only direct children are searched, not their
        // children.
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child);
            sprite && sprite->fileName().rfind(prefix, 0) == 0) {
            found.push_back(sprite);
        }
    }
    return found;
}

// A spa configuration with only the two point lists, of the given lengths.
void writeSpaConfig(const std::filesystem::path& file, int pimples, int hairs) {
    // Builds the two dictionaries with keys 1 to n. Point i gets x = 300 + i, so the points
    // differ, and y = 700 for them all; n = 0 gives empty dictionaries.
    auto list = [](int n) {
        std::string xs, ys;
        for (int i = 1; i <= n; ++i) {
            xs +=
                "<key>" + std::to_string(i) + "</key><real>" + std::to_string(300 + i) + "</real>";
            ys += "<key>" + std::to_string(i) + "</key><real>700</real>";
        }
        return "<dict><key>PosX</key><dict>" + xs + "</dict><key>PosY</key><dict>" + ys +
               "</dict></dict>";
    };
    std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">"
                        << "<dict><key>Pimple</key>" << list(pimples) << "<key>EyebrowHair</key>"
                        << list(hairs) << "</dict></plist>";
}

TEST_F(ActivityLayoutTest, SpaMirrorsTheFirstHalfOfTheEyebrowHairs) {
    writeSpaConfig(overrideFolder() / "SpaConfig.plist", 0, 7);
    launch();
    SpaView* spa = open<SpaView>();
    ASSERT_NE(spa, nullptr);
    const auto hairs = spritesNamed(*spa, "SV_eyebrow");
    ASSERT_EQ(hairs.size(), 7u);
    const char* pictures[] = {"SV_eyebrow1.png", "SV_eyebrow2.png", "SV_eyebrow3.png",
                              "SV_eyebrow4.png", "SV_eyebrow5.png", "SV_eyebrow1.png",
                              "SV_eyebrow2.png"};
    // Half of 7 in whole numbers is 3, so hairs 1 to 3 are flipped and 4 to 7 are not. Five
    // pictures are used in turn, which makes hair 6 start again with the first.
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(hairs[k]->fileName(), pictures[k]) << k + 1;
        EXPECT_EQ(hairs[k]->flipX(), k + 1 <= 3) << k + 1;
    }
    EXPECT_TRUE(spritesNamed(*spa, "SV_Pimple").empty());
    EXPECT_EQ(logged("total Eye brow hair : 7 "), 1);
}

TEST_F(ActivityLayoutTest, SpaCutsListsLongerThanItsSlotsAndSaysSo) {
    writeSpaConfig(overrideFolder() / "SpaConfig.plist", 12, 31);
    launch();
    SpaView* spa = open<SpaView>();
    ASSERT_NE(spa, nullptr);
    EXPECT_EQ(spa->pimpleCount(), 10);
    // Two sprites are expected for each of the 10 pimples that are kept, hence 20.
    EXPECT_EQ(spritesNamed(*spa, "SV_Pimple").size(), 20u);
    EXPECT_EQ(spa->eyebrowHairCount(), 29);
    EXPECT_EQ(logged("SpaConfig.plist: 12 pimples listed, the spa shows the first 10"), 1);
    EXPECT_EQ(logged("SpaConfig.plist: 31 eyebrow hairs listed, the spa shows the first 29"), 1);
}

TEST_F(ActivityLayoutTest, TheSalonAndTheSpaForgetTheMakeupAndDressupChoices) {
    launch();
    for (bool salon : {true, false}) {
        SCOPED_TRACE(salon ? "HairSalon" : "SpaView");
        // 7 marks the slots as untouched. The screen has to reset the slots in use to 0 and leave
        // the one right after them at 7, which shows that it goes by the number of categories and
        // not by the array's length.
        std::fill(std::begin(MakeupIteamDefault), std::end(MakeupIteamDefault), 7);
        std::fill(std::begin(DressupIteamDefault), std::end(DressupIteamDefault), 7);
        salon ? (void)open<HairSalon>() : (void)open<SpaView>();
        // The pack has 8 makeup and 5 dress-up categories.
        EXPECT_EQ(MakeupIteamDefault[7], 0);
        EXPECT_EQ(MakeupIteamDefault[8], 7);
        EXPECT_EQ(DressupIteamDefault[4], 0);
        EXPECT_EQ(DressupIteamDefault[5], 7);
    }
}

TEST_F(ActivityLayoutTest, DressupWearsTheMakeupChosenOnTheMakeupScreen) {
    launch();
    // Slot 0 has to reach the dress-up array as its own slot 0. Slot 1 picks the eyeball picture
    // and slot 5 the lip picture.
    MakeupIteamDefault[0] = 2;
    MakeupIteamDefault[1] = 3;
    MakeupIteamDefault[5] = 4;
    DressupView* dressup = open<DressupView>();
    ASSERT_NE(dressup, nullptr);
    EXPECT_EQ(DressupIteamDefault[0], 2);
    // Picture names count categories from 1 while the arrays count from 0: slot 0 with choice 2 is
    // DV_BigImage_1_Iteam_2.
    EXPECT_EQ(dressup->picture(0)->fileName(), "DV_BigImage_1_Iteam_2.png");
    EXPECT_EQ(dressup->picture(0)->zOrder(), 5);
    EXPECT_EQ(dressup->picture(4)->zOrder(), 6);
    EXPECT_EQ(dressup->picture(1)->fileName(), "DV_BigImage_2_Iteam_0.png");
    ASSERT_EQ(spritesNamed(*dressup, "DV_Lip_").size(), 1u);
    EXPECT_EQ(spritesNamed(*dressup, "DV_Lip_")[0]->fileName(), "DV_Lip_4.png");
    EXPECT_EQ(spritesNamed(*dressup, "DV_EyeShadow_")[0]->fileName(), "DV_EyeShadow_0.png");
    const auto eyeBalls = spritesNamed(*dressup, "DV_EyeBall_3.png");
    // Both eyeball sprites carry the chosen picture, but the second one starts hidden.
    ASSERT_EQ(eyeBalls.size(), 2u);
    EXPECT_TRUE(eyeBalls[0]->isVisible());
    EXPECT_FALSE(eyeBalls[1]->isVisible());
}

TEST_F(ActivityLayoutTest, MakeupShowsTheChoicesAndTakesCategoryZeroFromTheDressup) {
    launch();
    // The exchange in the other direction: opening the makeup screen has to copy dress-up slot 0
    // over its own slot 0, so 5 is expected there and in the first picture's name. Slot 3 was left
    // alone and shows choice 0.
    DressupIteamDefault[0] = 5;
    MakeupIteamDefault[1] = 3;
    MakeupIteamDefault[2] = 1;
    MakeUpView* makeup = open<MakeUpView>();
    ASSERT_NE(makeup, nullptr);
    EXPECT_EQ(MakeupIteamDefault[0], 5);
    ASSERT_EQ(makeup->categoryCount(), 8);
    EXPECT_EQ(makeup->picture(0)->fileName(), "MV_BigImage_1_Iteam_5.png");
    EXPECT_EQ(makeup->picture(2)->fileName(), "MV_BigImage_3_Iteam_1.png");
    EXPECT_EQ(makeup->picture(3)->fileName(), "MV_BigImage_4_Iteam_0.png");
    EXPECT_EQ(makeup->picture(7)->tag(), 8007);
    // The drawing order by category: the first lies above the six in the middle, and the last lies
    // above them all.
    const int orders[] = {2, 1, 1, 1, 1, 1, 1, 5};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(makeup->picture(k)->zOrder(), orders[k]) << k;
    }
    // The eye colour shows only on the two eyeballs.
    EXPECT_FLOAT_EQ(makeup->picture(1)->scaleX(), 0);
    const auto eyeColour = spritesNamed(*makeup->character(), "MV_BigImage_2_Iteam_3.png");
    // Three sprites share the file name: the category's own picture, scaled to zero width, and the
    // two eyeballs.
    EXPECT_EQ(eyeColour.size(), 3u);
}

} // namespace

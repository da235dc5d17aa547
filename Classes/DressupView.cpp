/*
 * Builds the wardrobe screen as a stack of sprites picked by the player's makeup and dress-up
 * choices. create runs init, which loads the dress-up configuration, adds the settings panel and
 * then the background, character, makeup and clothing pictures in turn. Choices become part of
 * file names, and most positions come from gameConfigDressup2. The sprites are kept as plain
 * pointers, which hold while the layer keeps them as children. Once the parts exist, fitDevice
 * adjusts the layer to the device flags.
 */
#include "DressupView.h"

#include "DesignUnits.h"
#include "Globals.h"
#include "RandomPraise.h"
#include "ScreenScene.h"
#include "SettingPanel.h"
#include "audio/AudioEngine.h"
#include "demoClass.h"
#include "gameConfigDressup2.h"
#include "platform/Log.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "time/Director.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Touches and the back key come back together after 3 seconds. panelGlobal takes the address of
// SettingDressup because addSettingPanel writes the new panel into it.
const ActivityScreen::Frame kFrame{
    .touchOnAfter = 3.0f,
    .backKeyOnAfter = 3.0f,
    .instructionVoice = "I NEED TO GET DRESS UP FOR THE PARTY .mp3",
    .panelZ = 100,
    .panelHasPrevious = true,
    .panelHasNext = false,
    .panelGlobal = &SettingDressup,
    .analyticsName = "Vantrelle_DressupView",
};

// Drawing order of the first five categories' pictures.
constexpr int kPictureOrder[] = {5, 4, 3, 3, 6};
// Above the settings panel at 100 and the home menu at 1000.
constexpr int kButtonZ = 10000;
// Where the finish-mode buttons wait until the finish.
constexpr float kOutOfSight = 1000000;

eng::Vec2 characterPart(const char* name) {
    return gameConfigDressup2::getCharacterObjectPosition(name);
}

// A makeup picture of the dress-up character, numbered by the makeup choice.
std::string makeupPicture(const char* stem, int category) {
    // Stem "DV_Lip_" with category 5 and a choice of 3 gives "DV_Lip_3.png".
    return std::string(stem) + std::to_string(MakeupIteamDefault[category]) + ".png";
}

} // namespace

eng::Ptr<DressupView> DressupView::create() {
    eng::Ptr<DressupView> layer(new DressupView());
    return layer->init() ? layer : nullptr;
}

eng::Ptr<eng::Scene> DressupView::scene() {
    return ScreenScene::of<DressupView>();
}

DressupView::DressupView() : ActivityScreen(kFrame) {}

bool DressupView::init() {
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    startQuietPeriod();
    gameConfigDressup2::Initialize();
    eng::AudioEngine::current().stopAllEffects();
    // fitDevice uses the panel without a test, so init gives up here when there is none, and
    // create then returns null.
    if (!addSettingPanel()) {
        return false;
    }
    // Category 0 is shared with the makeup screen.
    DressupIteamDefault[0] = MakeupIteamDefault[0];
    addBackground();
    scheduleInstructionVoice();
    addEyes();
    addBody();
    addMakeup();
    // Reads the choice copied into category 0 above, so the copy has to come first.
    addCategoryPictures();
    addHands();
    // Needs the panel and the background, and replaces the vertical scale addSprite gave the
    // latter.
    fitDevice();
    // An empty sprite that serves as the node Appriciation hands to RandomPraise.
    eng::Ptr<eng::Sprite> marker = eng::Sprite::create();
    addChild(marker);
    praiseMarker_ = marker.get();
    addDoneAndFinishButtons();
    addHomeButton(designToWindow(60, 1070), POSX(), POSY());
    reportScreen();
    return true;
}

void DressupView::Appriciation() {
    RandomPraise::give(*praiseMarker_, RandomPraise::OtherEffects::Keep);
}

eng::Sprite* DressupView::picture(int category) const {
    return category >= 0 && category < categoryCount_ ? pictures_[category] : nullptr;
}

void DressupView::addBackground() {
    const eng::Size win = eng::Director::instance().winSize();
    background_ =
        addSprite(*this, "Dressup_Background.png", {win.width * 0.5f, win.height * 0.5f}, 0);
}

void DressupView::addEyes() {
    leftEyeBack_ = addSprite(*this, "DV_EyeBackLeft.png", characterPart("LeftEyeBackPosition"), 0);
    rightEyeBack_ =
        addSprite(*this, "DV_EyeBackRight.png", characterPart("RightEyeBackPosition"), 0);
    const std::string eyeBall = makeupPicture("DV_EyeBall_", 1);
    rightEyeRest_ = characterPart("RightEyeBallPosition");
    rightEyeBall_ = addSprite(*this, eyeBall, rightEyeRest_, 0);
    leftEyeRest_ = characterPart("LeftEyeBallPosition");
    leftEyeBall_ = addSprite(*this, eyeBall, leftEyeRest_, 0);
    leftEyeBall_->setVisible(false);
}

void DressupView::addBody() {
    body_ = addSprite(*this, "DV_Character_Body.png", characterPart("CharacterPosition"), 0);
    eng::Ptr<eng::Sprite> shadow = eng::Sprite::create("DV_character_shadow.png");
    shadow->setScale(0.6f);
    // Measured in the body's own units, half its width across; as a child the shadow follows the
    // body.
    shadow->setPosition(body_->contentSize().width * 0.5f, 0);
    body_->addChild(shadow, -1);
}

void DressupView::addMakeup() {
    eyeShadow_ =
        addSprite(*this, makeupPicture("DV_EyeShadow_", 2), characterPart("EyeShadowPosition"), 0);
    eyeLash_ =
        addSprite(*this, makeupPicture("DV_EyeLash_", 3), characterPart("EyeLashesPosition"), 0);
    eyeClose_ = addSprite(*this, "DV_eye_animation.png", characterPart("EyeClosePosition"), 0);
    eyeClose_->setVisible(false);
    // Lips read category 5 and the blush category 4, so the numbers do not follow the order of the
    // calls.
    lip_ = addSprite(*this, makeupPicture("DV_Lip_", 5), characterPart("LipsPosition"), 0);
    blush_ = addSprite(*this, makeupPicture("DV_EyeBlush_", 4), characterPart("BlushPosition"), 0);
    faceSticker_ =
        addSprite(*this, makeupPicture("DV_facestiker_", 6), characterPart("NecklashPosition"), 2);
    earring_ =
        addSprite(*this, makeupPicture("DV_Earring_", 7), characterPart("EarringPosition"), 5);
}

void DressupView::addCategoryPictures() {
    const int listed = gameConfigDressup2::getTotalObjectOfMainPanel();
    if (listed > kMaxCategories) {
        eng::log(
            "DressUpConfig.plist: %d categories listed, the dress-up screen shows the first %d",
            listed, kMaxCategories);
    }
    // pictures_ has kMaxCategories slots: a count of 25 becomes 20 and a negative one 0.
    categoryCount_ = std::clamp(listed, 0, kMaxCategories);
    for (int k = 0; k < categoryCount_; ++k) {
        // Categories are numbered from 1 in file names: k = 2 with choice 4 gives
        // DV_BigImage_3_Iteam_4.png.
        const std::string image = "DV_BigImage_" + std::to_string(k + 1) + "_Iteam_" +
                                  std::to_string(DressupIteamDefault[k]) + ".png";
        pictures_[k] =
            addSprite(*this, image, gameConfigDressup2::getBigImagePositionOfSubPanel(k), 0);
    }
    // The smaller count guards both arrays. Categories from the sixth on keep z 0.
    for (int k = 0; k < std::min(categoryCount_, int(std::size(kPictureOrder))); ++k) {
        reorderChild(pictures_[k], kPictureOrder[k]);
    }
}

void DressupView::addHands() {
    leftHand_ = addSprite(*this, "hand_left.png", designToWindow(300, 613), 5);
    rightHand_ = addSprite(*this, "hand_rihgt.png", designToWindow(514, 809), 5);
}

void DressupView::fitDevice() {
    if (isIphone) {
        setScaleY(0.9f);
        background_->setScaleY(1.12f);
    }
    // Comes after the isIphone case, so 0.8 and 1.25 win when both flags hold. The layer and
    // background scales about cancel out: 0.9 x 1.12 = 1.008 and 0.8 x 1.25 = 1.
    if (isIphone5) {
        settingPanel()->setPosition(settingPanel()->position().x, 110);
        setScaleY(0.8f);
        background_->setScaleY(1.25f);
    }
}

void DressupView::addDoneAndFinishButtons() {
    const eng::Size win = eng::Director::instance().winSize();
    // The layer's height is squeezed to 0.8 when isIphone5 holds, so the button is placed past the
    // window's top edge: in a 768 x 1024 window y is 1074 instead of 974.
    const float doneY = isIphone5 ? win.height + 50 * POSY() : win.height - 50 * POSY();
    done_ = addSprite(*this, "done.png", {win.width - 60 * POSX(), doneY}, kButtonZ);
    finishHome_ = addSprite(*this, "Setting_2_1.png", {kOutOfSight, kOutOfSight}, kButtonZ);
    finishShare_ = addSprite(*this, "Setting_5_1.png", {kOutOfSight, kOutOfSight}, kButtonZ);
}

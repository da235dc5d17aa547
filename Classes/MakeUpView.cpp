/*
 * Builds the makeup screen: background, layered character, one picture per category, and the
 * settings panel. The item numbers in MakeupIteamDefault select the picture files, and the layout
 * configuration supplies the positions, so init() initialises that configuration before it places
 * anything. The category pictures fill pictures_, from which picture() and showEyeColour() later
 * read. Touch and praise are driven by timers and actions once the screen stands.
 */
#include "MakeUpView.h"

#include "DesignUnits.h"
#include "RandomPraise.h"
#include "ScreenScene.h"
#include "SettingPanel.h"
#include "audio/AudioEngine.h"
#include "demoClass.h"
#include "gameConfigMakeup.h"
#include "platform/Log.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "time/Director.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

const ActivityScreen::Frame kFrame{
    .touchOnAfter = 1.5f,
    .backKeyOnAfter = 3.0f,
    .instructionVoice = "IT'S TIME TO GET READY.mp3",
    .panelZ = 100,
    .panelHasPrevious = true,
    .panelHasNext = true,
    .panelGlobal = &SettingMakeup,
    .analyticsName = "Vantrelle_MakeUpView",
};

// Counted from 0, so the files of this category carry the number 2 in their names.
constexpr int kEyeColourCategory = 1;
// Drawing order of the first eight categories' pictures in the character.
constexpr int kPictureOrder[] = {2, 1, 1, 1, 1, 1, 1, 5};

// Only the category is shifted by one: category 0 with item 3 gives "MV_BigImage_1_Iteam_3.png".
std::string pictureName(int category, int item) {
    return "MV_BigImage_" + std::to_string(category + 1) + "_Iteam_" + std::to_string(item) +
           ".png";
}

eng::Vec2 characterPart(const char* name) {
    return gameConfigMakeup::getCharacterObjectPosition(name);
}

} // namespace

// Callers must check for null: when init() fails, the half-built layer is released with the local
// pointer.
eng::Ptr<MakeUpView> MakeUpView::create() {
    eng::Ptr<MakeUpView> layer(new MakeUpView());
    return layer->init() ? layer : nullptr;
}

eng::Ptr<eng::Scene> MakeUpView::scene() {
    return ScreenScene::of<MakeUpView>();
}

MakeUpView::MakeUpView() : ActivityScreen(kFrame) {}

bool MakeUpView::init() {
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    startQuietPeriod();
    gameConfigMakeup::Initialize();
    eng::AudioEngine::current().stopAllEffects();
    scheduleInstructionVoice();
    // Without a panel the whole screen fails, because the lines below use the pointer unchecked.
    SettingPanel* panel = addSettingPanel();
    if (!panel) {
        return false;
    }
    panel->setScale(myScaleX, myScaleY);
    // Category 0 is shared with the dress-up screen.
    MakeupIteamDefault[0] = DressupIteamDefault[0];
    addBackground();
    addCharacter();
    // Has to follow the copy into MakeupIteamDefault[0], as the file names are built from that
    // array, and addCharacter(), which creates the parent of the pictures.
    addCategoryPictures();
    // Silences any effect begun since the first stop above.
    eng::AudioEngine::current().stopAllEffects();
    if (isIphone5) {
        background_->setPosition(background_->position().x, background_->position().y + 88);
    }
    // Needs both the eyeballs and the category pictures, so it runs after the two steps that
    // create them.
    showEyeColour();
    if (isIphone5) {
        panel->setPosition(panel->position().x, 90);
    }
    // An empty sprite that only carries the delay action guarding the praise. It is a separate
    // node because any action running on it would suppress Appriciation().
    eng::Ptr<eng::Sprite> marker = eng::Sprite::create();
    addChild(marker);
    praiseMarker_ = marker.get();
    reportScreen();
    addHomeButton(designToWindow(60, 960), POSX(), POSY() * 0.8f);
    return true;
}

void MakeUpView::scheduleTouchEnabler(float delay) {
    scheduleOnce("touch_On", delay, [this] { touch_On(); });
}

void MakeUpView::touch_On() {
    TouchEnable();
}

// Cancelling every timer also drops a pending "touch_On", so that callback no longer enables
// touch.
void MakeUpView::KeybackDisable() {
    setBackKeyEnabled(false);
    unscheduleAllCallbacks();
}

void MakeUpView::Appriciation() {
    RandomPraise::give(*praiseMarker_, RandomPraise::OtherEffects::Stop);
}

// Checked against categoryCount_ rather than the array size: with five categories, picture(4) is
// the last one and picture(5) gives null.
eng::Sprite* MakeUpView::picture(int category) const {
    return category >= 0 && category < categoryCount_ ? pictures_[category] : nullptr;
}

void MakeUpView::addBackground() {
    const eng::Size win = eng::Director::instance().winSize();
    background_ = addSprite(*this, "MV_Bg_Ipad.png", {win.width * 0.5f, win.height * 0.5f}, 0);
}

void MakeUpView::addCharacter() {
    eng::Ptr<eng::Layer> character = eng::Layer::create();
    addChild(character, 0);
    character_ = character.get();
    if (isIphone) {
        character_->setScaleX(1.14f);
    }
    // Comes after the isIphone case and sets both axes, so its values win when both flags are set.
    if (isIphone5) {
        character_->setScale(1.14f, 0.88f);
    }
    const std::string eyeColour =
        pictureName(kEyeColourCategory, MakeupIteamDefault[kEyeColourCategory]);
    eyeBack_ =
        addSprite(*character_, "MV_character_eye_back.png", characterPart("EyeBackPosition"), 0);
    leftEyeRest_ = characterPart("LeftEyeBallPosition");
    leftEyeBall_ = addSprite(*character_, eyeColour, leftEyeRest_, 0);
    rightEyeRest_ = characterPart("RightEyeBallPosition");
    rightEyeBall_ = addSprite(*character_, eyeColour, rightEyeRest_, 0);
    body_ = addSprite(*character_, "MV_Character.png", characterPart("CharacterPosition"), 0);
    cloth_ = addSprite(*character_, "MV_CharacterCloth.png", characterPart("ClothPosition"), 0);
}

void MakeUpView::addCategoryPictures() {
    const int listed = gameConfigMakeup::getTotalObjectOfMainPanel();
    if (listed > kItemChoiceCount) {
        eng::log("MakeUpConfig.plist: %d categories listed, the makeup screen shows the first %d",
                 listed, kItemChoiceCount);
    }
    // A negative count becomes 0 and a larger one is cut to the size of pictures_, which keeps the
    // loops below inside the array.
    categoryCount_ = std::clamp(listed, 0, kItemChoiceCount);
    for (int k = 0; k < categoryCount_; ++k) {
        eng::Ptr<eng::Sprite> picture = eng::Sprite::create(pictureName(k, MakeupIteamDefault[k]));
        picture->setScale(POSX(), POSY());
        picture->setPosition(gameConfigMakeup::getBigImagePositionOfSubPanel(k));
        // The tag is the base plus the index, so category 3 is found under 8003.
        character_->addChild(picture, 2, kPictureTag + k);
        pictures_[k] = picture.get();
    }
    // Stops at the shorter of the two lists. With ten categories, the last two keep the order 2
    // they were added with.
    for (int k = 0; k < std::min(categoryCount_, int(std::size(kPictureOrder))); ++k) {
        character_->reorderChild(pictures_[k], kPictureOrder[k]);
    }
    if (eng::Sprite* eyeColour = picture(kEyeColourCategory)) {
        // Only its texture shows, on both eyeballs.
        eyeColour->setScale(0);
    }
    eyeClose_ =
        addSprite(*character_, "MV_Eye_Animation.png", characterPart("EyeClosePosition"), 1);
    eyeClose_->setVisible(false);
}

// With fewer than two categories there is no such picture, and the eyeballs keep the texture they
// were created with.
void MakeUpView::showEyeColour() {
    if (eng::Sprite* eyeColour = picture(kEyeColourCategory)) {
        leftEyeBall_->setTexture(eyeColour->texture());
        rightEyeBall_->setTexture(eyeColour->texture());
    }
}

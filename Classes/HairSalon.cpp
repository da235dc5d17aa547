/*
 * Builds the salon screen on top of ActivityScreen, which receives its delays, voice line and
 * panel settings through kFrame. create() runs init() and returns null when the setting panel
 * cannot be added. The background, tool panel and face parts then become children of the layer.
 * Face positions are looked up by entry name in HairSalonViewConfig, so its Initialize() must have
 * run before this screen is made.
 */
#include "HairSalon.h"

#include "DesignUnits.h"
#include "Globals.h"
#include "HairSalonViewConfig.h"
#include "ScreenScene.h"
#include "SettingPanel.h"
#include "audio/AudioEngine.h"
#include "demoClass.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "time/Director.h"

namespace {

const ActivityScreen::Frame kFrame{
    .touchOnAfter = 1.5f,
    .backKeyOnAfter = 3.0f,
    .instructionVoice = "TIME TO VISIT THE SALON.mp3",
    .panelZ = 1874919424,
    .panelHasPrevious = false,
    .panelHasNext = true,
    .panelGlobal = &SettingHair,
    .analyticsName = "Vantrelle_HairSalon",
};

constexpr int kBackgroundZ = 0;
constexpr int kFaceZ = 1;
constexpr int kToolPanelZ = 6009;

} // namespace

eng::Ptr<HairSalon> HairSalon::create() {
    eng::Ptr<HairSalon> layer(new HairSalon());
    return layer->init() ? layer : nullptr;
}

eng::Ptr<eng::Scene> HairSalon::scene() {
    return ScreenScene::of<HairSalon>();
}

HairSalon::HairSalon() : ActivityScreen(kFrame) {}

bool HairSalon::init() {
    clearMakeupAndDressupChoices();
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    startQuietPeriod();
    if (!addSettingPanel()) {
        return false;
    }
    eng::AudioEngine::current().stopAllEffects();
    scheduleInstructionVoice();
    addBackground();
    addToolPanel();
    addFaceLayers();
    if (isIphone5) {
        // Dereferences background_, so addBackground() has to come first.
        fitTallScreen(*background_);
    }
    addHomeButton(designToWindow(60, 1165), POSX(), POSY());
    reportScreen();
    return true;
}

void HairSalon::addBackground() {
    const eng::Size win = eng::Director::instance().winSize();
    background_ =
        addSprite(*this, "HV_Background.png", {win.width * 0.5f, win.height * 0.5f}, kBackgroundZ);
}

void HairSalon::addToolPanel() {
    const eng::Size win = eng::Director::instance().winSize();
    toolPanel_ =
        addSprite(*this, "HV_Tool_Panel.png", {win.width * 0.5f, 80 * POSY()}, kToolPanelZ);
}

void HairSalon::addFaceLayers() {
    auto face = [this](const char* image, const char* entry) {
        return addSprite(*this, image, HairSalonViewConfig::PositionOfObject(entry), kFaceZ);
    };
    // The face parts share one z, so the order of these calls is the only thing that ranks them;
    // keep it when adding a part.
    eyeWhite_ = face("HV_Character_EyeWhitePart.png", "Character_EyeWhitePart");
    eyeLance1_ = face("HV_Character_EyeLance.png", "Character_EyeLance1");
    eyeLance2_ = face("HV_Character_EyeLance.png", "Character_EyeLance2");
    // The negative x scale mirrors the picture, so one image serves both entries.
    eyeLance2_->setScaleX(-POSX());
    body_ = face("HV_Character_Body.png", "Character_Body");
    eyeBrow_ = face("HV_Eyebrow_Normal.png", "Character_EyeBrow");
    lips_ = face("HV_Lips_Normal.png", "Character_Lips");
    eyeLash_ = face("HV_Character_eyelash.png", "Character_EyeLash");
    eyeAnimation_ = face("HV_Character_EyeAnimation2.png", "Character_EyeAnimation");
}

/*
 * Builds the spa screen from sprites and leaves the panel, the timing and the home button to
 * ActivityScreen, which gets its settings through kFrame. init loads SpaViewConfig first, because
 * addFaceLayers and its two helpers read positions and list lengths from it. Positions written in
 * the code go through designToWindow, while those from the file already come in window points. The
 * sprites become children of the layer, and the members merely point at them.
 */
#include "SpaView.h"

#include "DesignUnits.h"
#include "Globals.h"
#include "ScreenScene.h"
#include "SettingPanel.h"
#include "SpaViewConfig.h"
#include "audio/AudioEngine.h"
#include "demoClass.h"
#include "platform/Log.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "time/Director.h"

#include <algorithm>
#include <string>

namespace {

// Takes the address of SettingSpa, not its value, because no panel exists yet when this constant
// is built.
const ActivityScreen::Frame kFrame{
    .touchOnAfter = 1.5f,
    .backKeyOnAfter = 3.0f,
    .instructionVoice = "I NEED SPA TREATMENT.mp3",
    .panelZ = 100,
    .panelHasPrevious = true,
    .panelHasNext = true,
    .panelGlobal = &SettingSpa,
    .analyticsName = "Vantrelle_SpaView",
};

// Hair, animated eyes and lashes use the highest of these three values to stay above the skin,
// dirt and pimples; the panel's 100 puts it above them all.
constexpr int kBackgroundZ = 0;
constexpr int kFaceZ = 3;
constexpr int kOverFaceZ = 4;
constexpr const char* kConfigFile = "SpaConfig.plist";

// The sprite is made together with the others and merely switched off, so revealing it later takes
// no more than setVisible(true).
eng::Sprite* addHidden(eng::Node& parent, const char* image, eng::Vec2 position) {
    eng::Sprite* sprite = ActivityScreen::addSprite(parent, image, position, kFaceZ);
    sprite->setVisible(false);
    return sprite;
}

// The screen holds a fixed number of each; a longer list is cut, and said so.
int listedUpTo(int listed, int limit, const char* what) {
    // The arrays in SpaView are sized by these limits, so the cut also keeps the index in bounds.
    // Twelve pimples against a limit of 10 are logged and come back as 10; a list of 7 passes
    // unchanged.
    if (listed > limit) {
        eng::log("%s: %d %s listed, the spa shows the first %d", kConfigFile, listed, what, limit);
    }
    return std::min(listed, limit);
}

} // namespace

// A failed init gives null, and scene() then returns a scene without a layer.
eng::Ptr<SpaView> SpaView::create() {
    eng::Ptr<SpaView> layer(new SpaView());
    return layer->init() ? layer : nullptr;
}

eng::Ptr<eng::Scene> SpaView::scene() {
    return ScreenScene::of<SpaView>();
}

SpaView::SpaView() : ActivityScreen(kFrame) {}

bool SpaView::init() {
    // Must come before addFaceLayers, which asks for positions and counts.
    SpaViewConfig::Initialize();
    clearMakeupAndDressupChoices();
    if (!addSettingPanel()) {
        return false;
    }
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    startQuietPeriod();
    // Clears effects that are still playing before the instruction voice is scheduled.
    eng::AudioEngine::current().stopAllEffects();
    scheduleInstructionVoice();
    addFaceLayers();
    if (isIphone5) {
        // Dereferences background_, so it can only run after addFaceLayers has set it.
        fitTallScreen(*background_);
    }
    addHomeButton(designToWindow(60, 1165), POSX(), POSY());
    reportScreen();
    return true;
}

void SpaView::addFaceLayers() {
    const eng::Size win = eng::Director::instance().winSize();
    background_ =
        addSprite(*this, "SV_Background.png", {win.width * 0.5f, win.height * 0.5f}, kBackgroundZ);
    eyeBack_ = addSprite(*this, "SV_Eye_Back.png", designToWindow(386.11f, 622.87f), kFaceZ);
    leftEye_ = addSprite(*this, "SV_left_eye.png", designToWindow(291.23f, 620.71f), kFaceZ);
    rightEye_ = addSprite(*this, "SV_right_eye.png", designToWindow(482.93f, 621.79f), kFaceZ);
    body_ = addSprite(*this, "Character_Body.png", SpaViewConfig::PositionOfObject("CharacterBody"),
                      kFaceZ);
    rubArea_ = addHidden(*this, "SV_DummyFace.png", designToWindow(380.06f, 719.7f));
    // Both dirt masks and the bubble mask share this one position, so the overlay lies exactly
    // over the dirt it belongs with.
    const eng::Vec2 bubbleFace = SpaViewConfig::PositionOfObject("Bubble_FaceMask");
    bubbleDirt_ = addSprite(*this, "SV_Bubble_DirtyMask.png", bubbleFace, kFaceZ);
    snowDirt_ = addSprite(*this, "SV_Snow_DirtyMask.png", bubbleFace, kFaceZ);
    dotDirt_ = addSprite(*this, "SV_Mask_DotDirt.png",
                         SpaViewConfig::PositionOfObject("DirtyMask_DotDirt"), kFaceZ);
    noseMask_ = addSprite(*this, "SV_Mask_Nose.png",
                          SpaViewConfig::PositionOfObject("DirtyMask_Nose"), kFaceZ);
    eyeDirt_ = addSprite(*this, "SV_Mask_EyeDirt.png",
                         SpaViewConfig::PositionOfObject("DirtyMask_EyeDirt"), kFaceZ);
    bubbleMask_ = addHidden(*this, "SV_Mask_Bubble.png", bubbleFace);
    creamSnowMask_ =
        addHidden(*this, "SV_Mask_CreamSnow.png", SpaViewConfig::PositionOfObject("Snow_FaceMask"));
    sprayMask_ =
        addHidden(*this, "SV_Mask_Spray.png", SpaViewConfig::PositionOfObject("Spray_FaceMask"));
    addPimples();
    addEyebrowHairs();
    hair_ = addSprite(*this, "Spa_Hair.png", designToWindow(388.05f, 811.55f), kOverFaceZ);
    eyes_ = addSprite(*this, "Character_EyeAnimation1.png",
                      SpaViewConfig::PositionOfObject("CharacterEyesAnimation"), kOverFaceZ);
    eyelash_ = addSprite(*this, "SV_eye_lash.png",
                         SpaViewConfig::PositionOfObject("CharacterEyelash"), kOverFaceZ);
}

void SpaView::addPimples() {
    pimpleCount_ = listedUpTo(SpaViewConfig::totalPimple(), kMaxPimples, "pimples");
    // The config file numbers from 1 and the arrays from 0, hence k - 1. An empty list skips the
    // loop and leaves the pointers null.
    for (int k = 1; k <= pimpleCount_; ++k) {
        const eng::Vec2 at = SpaViewConfig::PositionOfPimple(k);
        pimpleMarks_[k - 1] = addSprite(*this, "SV_Pimple1.png", at, kFaceZ);
        pimpleHeads_[k - 1] = addSprite(*this, "SV_Pimple2.png", at, kFaceZ);
    }
}

void SpaView::addEyebrowHairs() {
    const int n = listedUpTo(SpaViewConfig::totalEyebrowhair(), kMaxEyebrowHairs, "eyebrow hairs");
    eyebrowHairCount_ = n;
    eng::log("total Eye brow hair : %d ", n);
    for (int k = 1; k <= n; ++k) {
        // Five pictures serve both brows; the first half of the hairs is the mirrored brow.
        const int picture = k <= 5 ? k : k - 5;
        eng::Sprite* hair = addSprite(*this, "SV_eyebrow" + std::to_string(picture) + ".png",
                                      SpaViewConfig::PositionOfEyebrow(k), kFaceZ);
        // The division drops the remainder: with n = 10 hairs 1 to 5 are flipped, with n = 9 only
        // hairs 1 to 4.
        hair->setFlipX(k <= n / 2);
        eyebrowHairs_[k - 1] = hair;
    }
}

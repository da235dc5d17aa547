/*
 * Carries out the steps the activity screens share, driven by the values in frame_. A screen
 * starts with touches and the back key off, and named one-shot timers switch them on again.
 * addSettingPanel and addHomeButton fill panel_ and home_, which later steps rely on. The home
 * button and the back key both end in a RoundFadeTransition to Level_Selection, after input has
 * been shut off.
 */
#include "ActivityScreen.h"

#include "DesignUnits.h"
#include "Globals.h"
#include "GoogleAnalytics.h"
#include "Level_Selection.h"
#include "RoundFadeTransition.h"
#include "SettingPanel.h"
#include "audio/AudioEngine.h"
#include "gameConfigDressup2.h"
#include "gameConfigMakeup.h"
#include "scene/Menu.h"
#include "scene/MenuItemImage.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "time/Director.h"

#include <algorithm>

namespace {

constexpr const char* kHomeImage = "Setting_2_1.png";
constexpr const char* kClickSound = "Other button.mp3";

void clearChoices(int (&choices)[kItemChoiceCount], int count) {
    // The clamp keeps the fill inside the array: a count of -1 clears nothing, and one above
    // kItemChoiceCount clears the whole array.
    std::fill(choices, choices + std::clamp(count, 0, kItemChoiceCount), 0);
}

} // namespace

void ActivityScreen::TouchEnable() {
    setTouchEnabled(true);
}

void ActivityScreen::TouchDisable() {
    setTouchEnabled(false);
}

void ActivityScreen::KeybackEnable() {
    setBackKeyEnabled(true);
}

void ActivityScreen::KeybackDisable() {
    // A KeybackEnable timer still waiting would switch the key on again later, so the timers go as
    // well as the key.
    unscheduleAllCallbacks();
    setBackKeyEnabled(false);
}

void ActivityScreen::instruction_Sound() {
    eng::AudioEngine::current().playEffect(frame_.instructionVoice, false);
}

void ActivityScreen::method_level() {
    // home_ stays null until addHomeButton has run. Disabling the button keeps a second tap from
    // starting another scene change.
    if (home_) {
        home_->setEnabled(false);
    }
    eng::AudioEngine& audio = eng::AudioEngine::current();
    // Stopped before the click is played, otherwise the click would be silenced too.
    audio.stopAllEffects();
    audio.playEffect(kClickSound, false);
    setBackKeyEnabled(false);
    setTouchEnabled(false);
    eng::Director::instance().replaceScene(
        RoundFadeTransition::create(kHomeTransition, Level_Selection::scene()));
}

void ActivityScreen::onBackKey() {
    stopAllActions();
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    setBackKeyEnabled(false);
    eng::AudioEngine::current().stopAllEffects();
    eng::Director::instance().replaceScene(
        RoundFadeTransition::create(kBackKeyTransition, Level_Selection::scene()));
}

void ActivityScreen::startQuietPeriod() {
    setTouchEnabled(false);
    scheduleTouchEnabler(frame_.touchOnAfter);
    setBackKeyEnabled(false);
    scheduleOnce("KeybackEnable", frame_.backKeyOnAfter, [this] { KeybackEnable(); });
}

void ActivityScreen::scheduleTouchEnabler(float delay) {
    scheduleOnce("TouchEnable", delay, [this] { TouchEnable(); });
}

void ActivityScreen::scheduleInstructionVoice() {
    scheduleOnce("instruction_Sound", kInstructionDelay, [this] { instruction_Sound(); });
}

SettingPanel* ActivityScreen::addSettingPanel() {
    eng::Ptr<SettingPanel> panel = SettingPanel::create();
    // Returning here leaves the panel global and panel_ as they were.
    if (!panel) {
        return nullptr;
    }
    *frame_.panelGlobal = panel.get();
    addChild(panel, frame_.panelZ);
    panel->setSettingPanel(frame_.panelHasPrevious, frame_.panelHasNext, kPanelLayout);
    panel->Hide_buttons();
    // Applies even when the frame asks for a previous button, as DressupView's does with
    // panelHasPrevious set to true.
    if (eng::MenuItemImage* previous = panel->previousButton()) {
        previous->setVisible(false);
        previous->setEnabled(false);
    }
    panel_ = panel.get();
    return panel_;
}

void ActivityScreen::addHomeButton(eng::Vec2 position, float scaleX, float scaleY) {
    eng::Ptr<eng::MenuItemImage> home = eng::MenuItemImage::create(
        kHomeImage, kHomeImage, [this](eng::MenuItemImage*) { method_level(); });
    home->setScale(scaleX, scaleY);
    home->setTag(kHomeButtonTag);
    eng::Ptr<eng::Menu> menu = eng::Menu::create({home.get()});
    menu->setPosition(position);
    addChild(menu, kHomeMenuZ);
    home_ = home.get();
}

eng::Sprite* ActivityScreen::addSprite(eng::Node& parent, const std::string& image,
                                       eng::Vec2 position, int z) {
    eng::Ptr<eng::Sprite> sprite = eng::Sprite::create(image);
    sprite->setPosition(position);
    // The size is scaled here but position is used as given, so callers convert design units
    // first.
    sprite->setScale(POSX(), POSY());
    parent.addChild(sprite, z);
    return sprite.get();
}

void ActivityScreen::reportScreen() const {
    GoogleAnalytics::sendScreen(frame_.analyticsName);
}

void ActivityScreen::fitTallScreen(eng::Sprite& background) {
    // Needs a panel from addSettingPanel, since panel_ is used without a test. The layer's 0.8 and
    // the background's 1.25 multiply to 1, so the background keeps its full height.
    setScaleY(0.8f);
    setPosition(position().x, position().y - 90 * POSY());
    panel_->setPosition(panel_->position().x, 200);
    background.setScaleY(1.25f);
    background.setPosition(background.position().x, background.position().y + 120);
}

void ActivityScreen::clearMakeupAndDressupChoices() {
    clearChoices(DressupIteamDefault, gameConfigDressup2::getTotalObjectOfMainPanel());
    clearChoices(MakeupIteamDefault, gameConfigMakeup::getTotalObjectOfMainPanel());
}

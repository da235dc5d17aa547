/*
 * Builds the activity menu and turns a tap into a change of scene. init() lays out the screen with
 * input off, and timed callbacks switch on touches and later the back key. A touch is converted to
 * the layer's coordinates, kept in lastTouch_ and tested against the home button first, then the
 * activity buttons. A hit cancels pending callbacks, shuts off input, animates the button and
 * schedules buttonAction() or LevelAction(), which replaces the scene. The global LevelPar points
 * at this layer's particles until the destructor clears it.
 */
#include "Level_Selection.h"

#include "DesignUnits.h"
#include "DressupView.h"
#include "Globals.h"
#include "GoogleAnalytics.h"
#include "HairSalon.h"
#include "Main_Screen.h"
#include "MakeUpView.h"
#include "ParticleSetup.h"
#include "RoundFadeTransition.h"
#include "ScreenScene.h"
#include "SpaView.h"
#include "TouchPoint.h"
#include "action/Actions.h"
#include "audio/AudioEngine.h"
#include "demoClass.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "time/Director.h"

namespace {

struct Activity {
    // Used as it stands in the layer's coordinates, without the POSX() and POSY() factors.
    eng::Vec2 position;
    const char* logLine;
};

// Indexed by whichLevel - 1.
constexpr Activity kActivities[Level_Selection::kActivityCount] = {
    {{201, 704}, "Hair Salon"},
    {{518, 865}, "Spa View"},
    {{577, 585}, "Makeup View"},
    {{600, 207}, "Dressup View"},
};

constexpr int kParticleZ = 50000;
constexpr int kHomeZ = 10;

} // namespace

// Neither reads nor sets whichLevel. Callers must be ready for null, as LevelAction() is.
eng::Ptr<eng::Scene> Level_Selection::activityScene(int activity) {
    switch (activity) {
    case 1:
        return HairSalon::scene();
    case 2:
        return SpaView::scene();
    case 3:
        return MakeUpView::scene();
    case 4:
        return DressupView::scene();
    default:
        return nullptr;
    }
}

eng::Ptr<Level_Selection> Level_Selection::create() {
    eng::Ptr<Level_Selection> layer(new Level_Selection());
    return layer->init() ? layer : nullptr;
}

eng::Ptr<eng::Scene> Level_Selection::scene() {
    return ScreenScene::of<Level_Selection>();
}

Level_Selection::~Level_Selection() {
    // The global must not outlive the layer it names.
    if (LevelPar == particles_) {
        LevelPar = nullptr;
    }
}

bool Level_Selection::init() {
    const eng::Size win = eng::Director::instance().winSize();
    eng::Ptr<eng::Sprite> background = eng::Sprite::create("LS_Background.png");
    background->setPosition(win.width * 0.5f, win.height * 0.5f);
    background->setScale(POSX(), POSY());
    addChild(background, 0);
    // The raw members borrow their nodes: the child list has to keep them alive once the local Ptr
    // is gone.
    background_ = background.get();

    eng::Ptr<ParticleSetup> particles = ParticleSetup::create();
    addChild(particles, kParticleZ);
    particles_ = particles.get();
    LevelPar = particles_;

    demoClass::QELPromotion_ShowHomeScreenPopup(false);

    // Touches come on at 2 s, just as the home button ends its slide (1 s delay plus 1 s move), so
    // it cannot be pressed on the way in.
    setTouchEnabled(false);
    setBackKeyEnabled(false);
    scheduleOnce("TouchEnable", 2.0f, [this] { TouchEnable(); });
    scheduleOnce("KeyPadEnable", 3.0f, [this] { KeyPadEnable(); });

    eng::AudioEngine& audio = eng::AudioEngine::current();
    audio.stopAllEffects();
    audio.playBackgroundMusic("LEVEL SCREEN.mp3", true);

    addHomeButton();
    addActivityButtons();

    scheduleOnce("showHome_More", 1.0f, [this] { showHome_More(); });

    // The tall-device layout: the whole layer sits lower and squeezed, the background
    // raised and stretched inside it to fill the window again.
    if (isIphone5) {
        setPosition(0, -100 * POSY());
        setScaleY(0.8f);
        background_->setPosition(win.width * 0.5f, win.height * 0.5f + 120);
        // The layer's 0.8 times this 1.25 is 1, so the squeeze cancels out for the background
        // while the buttons keep it.
        background_->setScaleY(1.25f);
    }
    GoogleAnalytics::sendScreen("Vantrelle_Level_Selection");
    return true;
}

void Level_Selection::addHomeButton() {
    const eng::Size win = eng::Director::instance().winSize();
    eng::Ptr<eng::Sprite> home = eng::Sprite::create("home.png");
    // Starts above the window and drops to its rest: with a window height of 1024 and I5_Height 0,
    // from y 1644 to y 984.
    home->setPosition(60, win.height + 620);
    home->setScale(POSX(), POSY());
    addChild(home, kHomeZ);
    const eng::Vec2 rest{60, win.height - 40 + static_cast<float>(I5_Height)};
    home->runAction(eng::act::sequence({
        eng::act::delay(1.0f),
        eng::act::easeBackOut(eng::act::moveTo(1.0f, rest)),
    }));
    // Runs beside the slide without disturbing it, since it changes only the scale; its first 2 s
    // delay lasts until the slide is over.
    home->runAction(eng::act::repeatForever(eng::act::sequence({
        eng::act::delay(2.0f),
        eng::act::scaleTo(0.1f, 0.9f * POSX(), 0.9f * POSY()),
        eng::act::scaleTo(0.1f, POSX(), POSY()),
    })));
    home_ = home.get();
}

void Level_Selection::addActivityButtons() {
    for (int i = 1; i <= kActivityCount; ++i) {
        eng::Ptr<eng::Sprite> button = eng::Sprite::create("LS_Level" + std::to_string(i) + ".png");
        button->setPosition(kActivities[i - 1].position);
        button->setScale(POSY(), POSY());
        addChild(button, 0);
        // u lies between 0 and 1 and is drawn once per button, so the wobbles drift apart: button
        // 1 waits 0.5 to 1 s before each round, button 4 waits 2 to 4 s.
        const float u = static_cast<float>(eng::Random::instance().uint32() / 4294967295.0);
        button->runAction(eng::act::repeatForever(eng::act::sequence({
            eng::act::delay((0.5f + 0.5f * u) * static_cast<float>(i)),
            eng::act::scaleTo(1.0f, 0.9f * POSX(), 0.9f * POSY()),
            eng::act::scaleTo(1.0f, POSX(), POSY()),
            eng::act::rotateTo(1.0f, -2),
            eng::act::rotateTo(1.0f, 2),
            eng::act::rotateTo(1.0f, 0),
        })));
        activities_[i - 1] = button.get();
    }
}

void Level_Selection::TouchEnable() {
    setTouchEnabled(true);
}

void Level_Selection::KeyPadEnable() {
    setBackKeyEnabled(true);
}

void Level_Selection::showHome_More() {
    demoClass::QELPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

// When TouchPoint yields no point, lastTouch_ keeps its earlier value.
void Level_Selection::recordTouch(const std::vector<eng::Touch>& touches) {
    if (const std::optional<eng::Vec2> point = TouchPoint::inNode(*this, touches)) {
        lastTouch_ = *point;
    }
}

void Level_Selection::onTouchesBegan(const std::vector<eng::Touch>& touches) {
    if (touches.empty()) {
        return;
    }
    recordTouch(touches);
    // The home button is tested first and each hit returns, so one touch starts at most one
    // action; where activity buttons overlap, the lower number wins.
    if (home_->opacity() == 255 && home_->boundingBox().contains(lastTouch_)) {
        pressHome();
        return;
    }
    for (int i = 1; i <= kActivityCount; ++i) {
        if (activities_[i - 1]->boundingBox().contains(lastTouch_)) {
            chooseActivity(i);
            return;
        }
    }
}

void Level_Selection::pressHome() {
    // Must come before the scheduleOnce() below, which it would otherwise cancel. It also drops a
    // pending KeyPadEnable(), which could turn the back key on again during the exit.
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    setBackKeyEnabled(false);
    // One step below full opacity: the button refuses a second press.
    home_->setOpacity(254);
    eng::AudioEngine& audio = eng::AudioEngine::current();
    audio.stopAllEffects();
    audio.playEffect("Other button.mp3", false);
    home_->stopAllActions();
    // The pulse may have been stopped half way through a shrink, so the scale is put back before
    // the press animation.
    home_->setScale(POSX(), POSY());
    home_->runAction(
        eng::act::easeElasticInOut(eng::act::sequence({
                                       eng::act::scaleTo(0.5f, 0.9f * POSX(), 0.9f * POSY()),
                                       eng::act::scaleTo(0.5f, POSX(), POSY()),
                                   }),
                                   1.0f));
    actionCode_ = kActionHome;
    scheduleOnce("buttonAction", 1.0f, [this] { buttonAction(); });
}

// Expects 1 to kActivityCount, as the number less one indexes the button array. selected_ is what
// LevelAction() uses up, while whichLevel stays set for other screens.
void Level_Selection::chooseActivity(int activity) {
    setBackKeyEnabled(false);
    unscheduleAllCallbacks();
    selected_ = activity;
    whichLevel = activity;
    setTouchEnabled(false);
    eng::Sprite* button = activities_[activity - 1];
    particles_->ResetParticle(false, button->position(), 0.1f, true);
    button->stopAllActions();
    button->setScale(POSY(), POSY());
    button->runAction(eng::act::sequence({
        eng::act::scaleTo(0.3f, 1.1f),
        eng::act::scaleTo(0.3f, 1.0f),
    }));
    // Fires 0.1 s before the two 0.3 s scalings end, so the fade begins over the last of the
    // button's movement.
    scheduleOnce("LevelAction", 0.5f, [this] { LevelAction(); });
}

void Level_Selection::buttonAction() {
    if (actionCode_ == kActionHome) {
        eng::log("Level 2");
        unscheduleAllCallbacks();
        setTouchEnabled(false);
        setBackKeyEnabled(false);
        demoClass::QELPromotion_HideMoreButton();
        eng::Director::instance().replaceScene(
            RoundFadeTransition::create(1.0f, Main_Screen::scene()));
    }
    // Clearing the code makes a repeated call do nothing; LevelAction() does the same with
    // selected_.
    actionCode_ = 0;
}

void Level_Selection::LevelAction() {
    if (selected_ >= 1 && selected_ <= kActivityCount) {
        eng::log("%s", kActivities[selected_ - 1].logLine);
        demoClass::QELPromotion_HideMoreButton();
        if (eng::Ptr<eng::Scene> next = activityScene(selected_)) {
            eng::Director::instance().replaceScene(RoundFadeTransition::create(1.0f, next));
        }
    }
    selected_ = 0;
}

// Moves and releases just refresh lastTouch_; buttons react to the start of a touch.
void Level_Selection::onTouchesMoved(const std::vector<eng::Touch>& touches) {
    if (!touches.empty()) {
        recordTouch(touches);
    }
}

void Level_Selection::onTouchesEnded(const std::vector<eng::Touch>& touches) {
    if (!touches.empty()) {
        recordTouch(touches);
    }
}

// Cannot collide with a button's delayed action, because pressHome() and chooseActivity() both
// turn the back key off and cancel the callback that would enable it.
void Level_Selection::onBackKey() {
    demoClass::QELPromotion_HideMoreButton();
    eng::AudioEngine::current().stopAllEffects();
    stopAllActions();
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    setBackKeyEnabled(false);
    eng::Director::instance().replaceScene(RoundFadeTransition::create(1.5f, Main_Screen::scene()));
}

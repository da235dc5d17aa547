/*
 * Shows a splash picture with a play button and waits until a touch ends on that button. init
 * scales and places both sprites, the touch handlers keep the latest point in lastTouch_, and
 * onTouchesEnded compares it with the button and brings in the title screen.
 */
#include "SplashActivity.h"

#include "Main_Screen.h"
#include "ScreenScene.h"
#include "TouchPoint.h"
#include "audio/AudioEngine.h"
#include "demoClass.h"
#include "platform/Log.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "time/Director.h"

eng::Ptr<SplashActivity> SplashActivity::create() {
    eng::Ptr<SplashActivity> layer(new SplashActivity());
    return layer->init() ? layer : nullptr;
}

eng::Ptr<eng::Scene> SplashActivity::scene() {
    return ScreenScene::of<SplashActivity>();
}

bool SplashActivity::init() {
    setBackKeyEnabled(true);
    setTouchEnabled(true);
    winSize_ = eng::Director::instance().winSize();
    // The art is measured against 768 by 1024, so a window of 1536 by 2048 gives 2 for both
    // factors.
    sx_ = winSize_.width / 768;
    sy_ = winSize_.height * (1.0f / 1024);
    demoClass::QELPromotion_HideMoreButton();

    // Only a window taller than it is wide gets the pictures; otherwise play_ stays null, which
    // onTouchesEnded checks.
    if (winSize_.height > winSize_.width) {
        eng::Ptr<eng::Sprite> splash = eng::Sprite::create("splash_kelvaro_portarit.png");
        splash->setPosition(winSize_.width * 0.5f, winSize_.height * 0.5f);
        splash->setScale(sx_, sy_);
        addChild(splash);
        splash_ = splash.get();

        // The button's height follows the window's width, as the art was laid out.
        eng::Ptr<eng::Sprite> play = eng::Sprite::create("play_portrait.png");
        // At a width of 768 this is (398, 177).
        play->setPosition(398 * winSize_.width / 768, 236 * winSize_.width / 1024);
        play->setScale(sx_, sy_);
        addChild(play);
        play_ = play.get();
    }
    return true;
}

void SplashActivity::recordTouch(const std::vector<eng::Touch>& touches) {
    if (const std::optional<eng::Vec2> point = TouchPoint::inNode(*this, touches)) {
        lastTouch_ = *point;
    }
}

void SplashActivity::onTouchesBegan(const std::vector<eng::Touch>& touches) {
    recordTouch(touches);
}

void SplashActivity::onTouchesMoved(const std::vector<eng::Touch>& touches) {
    recordTouch(touches);
}

void SplashActivity::onTouchesEnded(const std::vector<eng::Touch>& touches) {
    recordTouch(touches);
    if (play_ && play_->boundingBox().contains(lastTouch_)) {
        // Switched off first, so that a second tap cannot start another scene change.
        setTouchEnabled(false);
        eng::AudioEngine::current().playEffect("Other button.mp3", false);
        eng::Director::instance().replaceScene(Main_Screen::scene());
        eng::log("method called");
    }
    eng::log("ccp(POSX*%2.0f,POSY*%2.0f)", lastTouch_.x, lastTouch_.y);
}

void SplashActivity::onBackKey() {
    demoClass::BackRequest();
}

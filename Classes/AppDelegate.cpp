/*
 * Defines the globals shared between the screens and handles the application's launch, pause and
 * return. The launch sets up the scene-change rule, configurations, device flags, choices and
 * scale globals, then stored settings and analytics. The first scene starts after these, so it can
 * rely on them. Going to the background mutes both volumes, and coming back consults musicBG and
 * musicVocal to decide which to restore.
 */
#include "AppDelegate.h"

#include "AnalyticsTrackingId.h"
#include "GoogleAnalytics.h"
#include "HairSalonViewConfig.h"
#include "SceneChangeRule.h"
#include "SkeletonDataCache.h"
#include "SpaViewConfig.h"
#include "SplashActivity.h"
#include "audio/AudioEngine.h"
#include "demoClass.h"
#include "gameConfigDressup2.h"
#include "gameConfigMakeup.h"
#include "io/FileUtils.h"
#include "io/SettingsStore.h"
#include "platform/Log.h"
#include "scene/Scene.h"
#include "time/Director.h"

#include <algorithm>

float ScalePixels = 100.0f;
int whichLevel = 1;
// Nonzero means on; applicationWillEnterForeground tests this and musicVocal separately.
int musicBG = 1;
int musicVocal = 1;
float myScaleX = 1.0f;
float myScaleY = 1.0f;
int I5_Height = 0;
bool isIphone = false;
bool isIphone5 = false;
eng::Size My_ScreenSize{0, 0};
// An entry is the number of the chosen item and ends up in picture names: a 2 in
// MakeupIteamDefault[1] gives DV_EyeBall_2.png.
int MakeupIteamDefault[kItemChoiceCount] = {};
int DressupIteamDefault[kItemChoiceCount] = {};
eng::Layer* LevelPar = nullptr;
SettingPanel* SettingSpa = nullptr;
SettingPanel* SettingHair = nullptr;
SettingPanel* SettingMakeup = nullptr;
SettingPanel* SettingDressup = nullptr;

namespace {

constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;
constexpr int kLanguageEnglish = 13;

// The first screen.
eng::Ptr<eng::Scene> firstScene() {
    return SplashActivity::scene();
}

// The overload follows the argument's type, so pass exactly a float or a bool; an int would be
// ambiguous between the two.
void storeAndFlush(const char* key, float value) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setFloat(key, value);
    store.flush();
}

void storeAndFlush(const char* key, bool value) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setBool(key, value);
    store.flush();
}

} // namespace

bool AppDelegate::isSmallDeviceWindow(eng::Size frame) {
    const float w = frame.width;
    const float h = frame.height;
    // Landscape accepts just two exact sizes, while portrait and square windows take a range: 640
    // x 960 and 600 x 800 are small, but 640 x 1136, 320 x 568 and 800 x 600 are not.
    if (w > h) {
        return (w == 480 && h == 320) || (w == 960 && h == 640);
    }
    return w <= 1000 && h <= 1000 && !(w == 320 && h == 568);
}

void AppDelegate::clearItemChoices(int* choices, int count, const char* which) {
    if (count < 0 || count > kItemChoiceCount) {
        eng::log("%s main panel has %d objects; only %d choices are kept", which, count,
                 kItemChoiceCount);
    }
    // A count outside the range is logged above but still clamped, so the fill stays within the
    // array.
    std::fill_n(choices, std::clamp(count, 0, kItemChoiceCount), 0);
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::instance();
    // Every scene from the first one on goes through the game's scene-change rule.
    SceneChangeRule::install();

    SpaViewConfig::Initialize();
    HairSalonViewConfig::Initialize();

    isIphone = isSmallDeviceWindow(director.frameSize());

    isIphone5 = true;
    My_ScreenSize = eng::Size(kDesignWidth, kDesignHeight);
    director.setDesignResolution(My_ScreenSize.width, My_ScreenSize.height);

    demoClass::My_LanguageCodeIs(kLanguageEnglish);

    gameConfigDressup2::Initialize();
    clearItemChoices(DressupIteamDefault, gameConfigDressup2::getTotalObjectOfMainPanel(),
                     "dress-up");
    gameConfigMakeup::Initialize();
    clearItemChoices(MakeupIteamDefault, gameConfigMakeup::getTotalObjectOfMainPanel(), "makeup");

    if (isIphone) {
        I5_Height = 22;
        myScaleX = 1.0f;
        myScaleY = 0.95f;
    }
    // Comes second so that its values win when both flags hold: I5_Height 88 and myScaleY 0.8
    // replace 22 and 0.95.
    if (isIphone5) {
        I5_Height = 88;
        myScaleX = 1.0f;
        myScaleY = 0.8f;
    }

    SkeletonDataCache::clearBookkeeping();

    storeAndFlush("Scale_Ratio", 1.0f);
    storeAndFlush("Ad_Gravity_Bottom", true);

    GoogleAnalytics::setTrackerWithTrackingId(
        AnalyticsTrackingId::resolve(eng::FileUtils::instance().writablePath()));

    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    director.runWithScene(firstScene());

    demoClass::Initialize_AdmobBanner();
    demoClass::LoadQELPromotion();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::instance().pause();
    eng::AudioEngine& audio = eng::AudioEngine::current();
    audio.setBackgroundMusicVolume(0.0f);
    audio.setEffectsVolume(0.0f);
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::instance().resume();
    eng::AudioEngine& audio = eng::AudioEngine::current();
    // With musicBG 0 and musicVocal 1 the music stays at the 0 set on entering the background, and
    // effects return to full volume.
    if (musicBG != 0) {
        audio.setBackgroundMusicVolume(1.0f);
    }
    if (musicVocal != 0) {
        audio.setEffectsVolume(1.0f);
    }
}

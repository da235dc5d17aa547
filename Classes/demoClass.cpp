/*
 * Sends the game's requests to the Java side by class, method name and signature, and handles the
 * calls that come back. The main path is the banner fit: ScaleMyView parses the reported room into
 * the global ScalePixels, then ScaleMyView_Global turns that into a vertical scale for the running
 * scene and stores it. ScaleMyView_Global reads only the global, so ScalePixels must be set before
 * it runs. The two AdColony callbacks share one stored flag, raised by the first and cleared by
 * the second.
 */
#include "demoClass.h"

#include "Globals.h"
#include "JavaClassNames.h"
#include "JavaHost.h"
#include "action/MotionActions.h"
#include "io/SettingsStore.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "scene/Scene.h"
#include "time/Director.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

constexpr const char* kReturnsMainActivity = "()Lorg/vantrelle/app/MainActivity;";
constexpr const char* kStringArg = "(Ljava/lang/String;)V";

// The signature promises a MainActivity object; the result is dropped, since these calls are made
// for their effect.
void callMainActivity(const char* method) {
    JavaHost::callInstalled(java_names::kMainActivity, method, kReturnsMainActivity, {});
}

void storeAndFlush(const char* key, bool value) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setBool(key, value);
    store.flush();
}

// The whole text must be a decimal integer that fits an int.
bool parseInteger(const std::string& text, int& out) {
    // strtol would skip leading blanks; the Java side never sends them.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) {
        return false;
    }
    // strtol reports overflow only through errno and leaves it alone on success, so an old error
    // must be cleared first.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // A rest after the digits fails here: "12px" stops at 'p', and a lone "-" stops at its first
    // character. The int limits matter where long is wider than int.
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

} // namespace

void demoClass::QELPromotion_ShowMoreButton() {
    callMainActivity("showMore");
}

void demoClass::QELPromotion_HideMoreButton() {
    callMainActivity("hideMore");
}

void demoClass::QELPromotion_ShowHomeScreenPopup(bool show) {
    callMainActivity(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::BackRequest() {
    callMainActivity("getInstance");
}

void demoClass::My_LanguageCodeIs(int code) {
    JavaHost::callInstalled(java_names::kMainActivity, "call_multilang", kStringArg,
                            {std::to_string(code)});
}

void demoClass::ShowFullScreenAd() {
    JavaHost::callInstalled(java_names::kGameActivity, "showInterstitialAd", "()V", {});
}

void demoClass::Open_Share_Sheet() {
    JavaHost::callInstalled(java_names::kNativeBridge, "SaveImageAndroidJNI", kStringArg,
                            {"Image_Save.png"});
}

void demoClass::Initialize_AdmobBanner() {}

void demoClass::LoadQELPromotion() {}

void demoClass::ScaleMyView_Global() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) {
        return;
    }
    // The division is single precision, the 0.01 is added in double precision: the stored
    // ratio must come out bit for bit as the Java side's layout expects.
    const float fraction = ScalePixels / 100.0f;
    float ratio;
    if (store.getBool("Ad_Gravity_Bottom")) {
        scene->setAnchorPoint({0.5f, 1.0f});
        ratio = static_cast<float>(static_cast<double>(fraction) + 0.01);
    } else {
        eng::log("Scale :e %f", ScalePixels);
        scene->setAnchorPoint({0.5f, 0.0f});
        // The sign is turned back below, so both branches give the same size: ScalePixels 51
        // yields 0.51, then about 0.52 either way.
        ratio = static_cast<float>(-static_cast<double>(fraction) - 0.01);
        if (ratio < 0) {
            ratio = -ratio;
        }
    }
    eng::log("Scale : %f", ratio);
    // An unchanged scale starts no animation and writes no settings.
    if (ratio != scene->scaleY()) {
        scene->runAction(eng::make<eng::ScaleTo>(0.5f, 1.0f, ratio));
        store.setFloat("Scale_Ratio", ratio);
        store.flush();
        eng::log("Scale : %f", store.getFloat("Scale_Ratio"));
    }
}

void demoClass::ScaleMyView(const std::string& reportedRoom) {
    int room = 0;
    // INT_MAX is refused because the room + 1 below would overflow.
    if (!parseInteger(reportedRoom, room) || room == INT_MAX) {
        eng::log("ScaleMyView: banner room \"%s\" is not a whole number; ignored",
                 reportedRoom.c_str());
        return;
    }
    ScalePixels = static_cast<float>(room + 1);
    ScaleMyView_Global();
    eng::log("%d View Scale", room);
}

void demoClass::isAdColonyAdAvailable() {
    eng::MessageBox::current().show("AdColony ad Available", "AdColony ad Available");
    storeAndFlush("isAdColonyAdAvailable", true);
}

void demoClass::AdColonyVideoShown() {
    eng::MessageBox::current().show("AdColony Video Compelte", "AdColony Video Compelte");
    storeAndFlush("isAdColonyAdAvailable", false);
}

void demoClass::saveShareCallback() {
    eng::log("Sharing Done");
}

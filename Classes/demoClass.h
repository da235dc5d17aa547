#pragma once

#include <string>

// The game's requests to the Java side, and what happens when the Java side calls back. All
// of it runs on the engine thread (GameRuntime queues callbacks from other threads).
class demoClass {
  public:
    static void QELPromotion_ShowMoreButton();
    static void QELPromotion_HideMoreButton();
    static void QELPromotion_ShowHomeScreenPopup(bool show);
    // The back key on the splash and title screens: the Java side decides what happens.
    static void BackRequest();
    static void My_LanguageCodeIs(int code);
    static void ShowFullScreenAd();
    // Asks the Java side to share "Image_Save.png" from the writable folder.
    static void Open_Share_Sheet();
    // Banner and promotion are the Java side's own business; kept as the launch's steps.
    static void Initialize_AdmobBanner();
    static void LoadQELPromotion();

    // Re-fits the running scene to the banner room in ScalePixels.
    static void ScaleMyView_Global();

    // The Java side's callbacks.
    static void ScaleMyView(const std::string& reportedRoom);
    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();
    static void saveShareCallback();
};

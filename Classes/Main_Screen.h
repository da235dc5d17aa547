/*
 * Keeps the state that a touch-driven layer needs between one input event and the next. Outside
 * code gets an instance through create(), since the constructor and init() are private. The touch
 * and back-key overrides are the input side, while the flags, the last touch point and the node
 * pointers are members that all methods share.
 */
#pragma once

#include "audio/AudioEngine.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "scene/Layer.h"

#include <string>
#include <vector>

namespace eng {
class Action;
class Menu;
class MenuItemImage;
class Scene;
class SkeletonNode;
class Sprite;
} // namespace eng

// The title screen: the character and two fish on the sea-side background, a dancing title,
// the pulsing play button that leads to the level selection, and a small settings panel
// (music, sound, share).
class Main_Screen : public eng::Layer {
  public:
    static eng::Ptr<Main_Screen> create();
    static eng::Ptr<eng::Scene> scene();

    std::string className() const override { return "Main_Screen"; }

    void TouchEnable();
    void KeyPadEnable();
    void setBGMusic();
    void showHome_More();
    void setIsTitleTap();
    void ActionMethod();

    void create_SettingPanel();
    void ActionOnSettingPanel(eng::MenuItemImage* button);
    void EnabledPanel();
    void DisabledPanel();
    void HideSettingPanel();
    void ShowSettingPanel();

    void onTouchesBegan(const std::vector<eng::Touch>& touches) override;
    void onTouchesMoved(const std::vector<eng::Touch>& touches) override;
    void onTouchesEnded(const std::vector<eng::Touch>& touches) override;
    void onBackKey() override;

  private:
    // The four tags differ from one another, so a button can be told apart by its tag alone; a new
    // tag needs a value not used here.
    static constexpr int kSettingsTag = 1000;
    static constexpr int kMusicTag = 1002;
    static constexpr int kSoundTag = 1003;
    static constexpr int kShareTag = 1004;
    static constexpr int kActionPlay = 1;

    Main_Screen() = default;
    bool init();
    void addCharacterAndFish();
    // One of the two fish, starting at the left edge at `startY`.
    eng::SkeletonNode* addFish(const std::string& name, const char* animation, float startY,
                               eng::Ptr<eng::Action> swimming);
    void addTitle();
    void addPlayButton();
    void startTitleDance();
    void tapTitle();
    void pressPlay();
    void toggleSettingPanel();
    void toggleMusic();
    void toggleSound();
    void shareScreen();
    void playClickSound();
    // Returned by value, so a caller may reorder or trim the list freely, but the pointers in it
    // still lead to the screen's own buttons.
    std::vector<eng::MenuItemImage*> optionButtons() const;
    void recordTouch(const std::vector<eng::Touch>& touches);

    // Raw pointers do not keep a node alive: code that destroys one of these nodes must also reset
    // its pointer. They are null until assigned.
    eng::Sprite* background_ = nullptr;
    eng::SkeletonNode* character_ = nullptr;
    eng::SkeletonNode* fish1_ = nullptr;
    eng::SkeletonNode* fish3_ = nullptr;
    eng::Sprite* play_ = nullptr;
    eng::Sprite* title_ = nullptr;
    eng::Vec2 lastTouch_;
    bool titleBusy_ = false;
    // Starts at 0, which differs from kActionPlay, so a new screen does not begin with the play
    // action selected.
    int actionCode_ = 0;

    eng::MenuItemImage* settingsButton_ = nullptr;
    eng::MenuItemImage* musicButton_ = nullptr;
    eng::MenuItemImage* soundButton_ = nullptr;
    eng::MenuItemImage* shareButton_ = nullptr;
    eng::Menu* panelMenu_ = nullptr;
    bool panelOpen_ = false;
    eng::AudioEngine::EffectId clickSound_ = 0;
};

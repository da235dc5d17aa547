#pragma once

#include "core/Math.h"
#include "scene/Layer.h"

#include <string>

namespace eng {
class MenuItemImage;
class Sprite;
} // namespace eng
class SettingPanel;

// What the four activity screens share: the quiet start, the spoken instruction, the settings
// panel that leads on to the next activity, the home button and the back key. Each activity
// calls the steps below from its own init, in its own order among its content.
class ActivityScreen : public eng::Layer {
  public:
    static constexpr int kPanelLayout = 4;
    static constexpr int kHomeButtonTag = 1001;
    static constexpr int kHomeMenuZ = 1000;
    static constexpr float kInstructionDelay = 0.7f;
    static constexpr float kHomeTransition = 1.5f;
    static constexpr float kBackKeyTransition = 1.0f;

    // What differs between the activities.
    struct Frame {
        float touchOnAfter;
        float backKeyOnAfter;
        const char* instructionVoice;
        int panelZ;
        bool panelHasPrevious;
        bool panelHasNext;
        // The global that names the activity's panel while it lives.
        SettingPanel** panelGlobal;
        const char* analyticsName;
    };

    void TouchEnable();
    void TouchDisable();
    void KeybackEnable();
    // Cancels every timer of the layer and switches the back key off; the settings panel
    // calls it, then TouchDisable, before it leaves the screen.
    virtual void KeybackDisable();
    void instruction_Sound();
    // The home button: back to the level selection.
    void method_level();
    void onBackKey() override;

    // A sprite at the window scale (POSX, POSY), added to `parent` at `z`.
    static eng::Sprite* addSprite(eng::Node& parent, const std::string& image, eng::Vec2 position,
                                  int z);

    SettingPanel* settingPanel() const { return panel_; }
    eng::MenuItemImage* homeButton() const { return home_; }

  protected:
    explicit ActivityScreen(const Frame& frame) : frame_(frame) {}

    // Touches and the back key off, each back on by a one-shot timer after the frame's delay.
    void startQuietPeriod();
    // The timer that switches touches back on; the makeup screen names it differently.
    virtual void scheduleTouchEnabler(float delay);
    void scheduleInstructionVoice();
    // The settings panel with the frame's buttons and z, stored in the frame's global; the
    // settings buttons go out of reach and the previous button, if any, is hidden and off.
    // Null when the panel could not be made.
    SettingPanel* addSettingPanel();
    void addHomeButton(eng::Vec2 position, float scaleX, float scaleY);
    void reportScreen() const;
    // The hair salon's and the spa's tall-screen layout: the layer squeezed and lowered, the
    // panel placed in it, the background raised and stretched back over the window.
    void fitTallScreen(eng::Sprite& background);
    // Entering the hair salon or the spa forgets the makeup and dress-up choices.
    static void clearMakeupAndDressupChoices();

  private:
    Frame frame_;
    SettingPanel* panel_ = nullptr;
    eng::MenuItemImage* home_ = nullptr;
};

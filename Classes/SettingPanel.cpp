/*
 * Puts a small group of buttons over an activity and carries the player to the neighbouring one.
 * setSettingPanel creates the buttons and their menu, makes them inert and schedules EnabledPanel.
 * Every button reports to ActionOnSettingPanel, which hands the next and previous tags to leave.
 * leave quiets the parent screen, moves whichLevel and schedules replaceScreen, which reads
 * whichLevel again to pick the scene. The button pointers are null until setSettingPanel has run,
 * so the methods that use them test for that first.
 */
#include "SettingPanel.h"

#include "ActivityScreen.h"
#include "DesignUnits.h"
#include "Globals.h"
#include "Level_Selection.h"
#include "RoundFadeTransition.h"
#include "TouchPoint.h"
#include "action/Actions.h"
#include "audio/AudioEngine.h"
#include "platform/Log.h"
#include "scene/Menu.h"
#include "scene/MenuItemImage.h"
#include "scene/Scene.h"
#include "time/Director.h"

namespace {

// Far beyond any window: the settings buttons are parked here inside the activities.
constexpr float kOutOfReach = 100000000;
constexpr const char* kClickSound = "Other button.mp3";

} // namespace

eng::Ptr<SettingPanel> SettingPanel::create() {
    eng::Ptr<SettingPanel> panel(new SettingPanel());
    return panel->init() ? panel : nullptr;
}

SettingPanel::~SettingPanel() {
    // A global must not outlive the panel it names.
    for (SettingPanel** global : {&SettingHair, &SettingSpa, &SettingMakeup, &SettingDressup}) {
        // Only a global that still names this panel is cleared; one that already names another
        // panel keeps its value.
        if (*global == this) {
            *global = nullptr;
        }
    }
}

bool SettingPanel::init() {
    // Only x is fixed; y keeps the layer's current value unless isIphone5 puts it at 44. The
    // button spots chosen later are relative to this origin.
    eng::Vec2 at{10, position().y};
    if (isIphone5) {
        at.y = 44;
    }
    setPosition(at);
    setTouchEnabled(true);
    return true;
}

eng::Ptr<eng::MenuItemImage> SettingPanel::makeButton(const std::string& image, int tag) {
    eng::Ptr<eng::MenuItemImage> button = eng::MenuItemImage::create(
        image, image, [this](eng::MenuItemImage* item) { ActionOnSettingPanel(item); });
    button->setTag(tag);
    return button;
}

// Meant for one call per panel: a second call would add another menu while the pointers moved on
// to the new buttons.
void SettingPanel::setSettingPanel(bool hasPrevious, bool hasNext, int layout) {
    layout_ = layout;
    const eng::Size win = eng::Director::instance().winSize();
    const eng::Vec2 spot{50, win.height - 55};

    eng::Ptr<eng::MenuItemImage> reference = makeButton("Setting_1_1.png", kReferenceTag);
    reference->setPosition(spot);
    reference->setScale(POSX(), POSX());
    reference_ = reference.get();
    // These handles keep the options alive until the menu is made from the raw pointers in items.
    std::vector<eng::Ptr<eng::MenuItemImage>> options;
    for (int i = 0; i < kOptionCount; ++i) {
        // i = 0 gives Setting_2_1.png with tag 1001 and i = 3 gives Setting_5_1.png with tag 1004,
        // just below kPreviousTag.
        eng::Ptr<eng::MenuItemImage> option =
            makeButton("Setting_" + std::to_string(i + 2) + "_1.png", kFirstOptionTag + i);
        option->setPosition(spot);
        option->setScale(0);
        options_[i] = option.get();
        options.push_back(option);
    }
    const eng::Size size = reference->contentSize();

    eng::Ptr<eng::MenuItemImage> previous;
    if (hasPrevious) {
        previous = makeButton("Previous.png", kPreviousTag);
        previous->setScale(POSX(), POSX());
        // Previous goes below the settings button and next to its right. With a window 1024 high
        // and a button of 80 by 80, spot is (50, 969), previous lands at (50, 879) and next at
        // (140, 969).
        previous->setPosition(spot.x, spot.y - size.height - 10);
        previous_ = previous.get();
    }
    eng::Ptr<eng::MenuItemImage> next;
    if (hasNext) {
        next = makeButton("next.png", kNextTag);
        next->setScale(POSX(), POSX());
        next->setPosition(spot.x + size.width + 10, spot.y);
        next_ = next.get();
    }

    std::vector<eng::MenuItemImage*> items;
    for (const eng::Ptr<eng::MenuItemImage>& option : options) {
        items.push_back(option.get());
    }
    items.push_back(reference_);
    for (eng::MenuItemImage* button : {previous_, next_}) {
        if (button) {
            items.push_back(button);
        }
    }
    eng::Ptr<eng::Menu> menu = eng::Menu::create(items);
    menu->setPosition(0, 0);
    addChild(menu);
    menu_ = menu.get();

    for (eng::MenuItemImage* option : options_) {
        option->setEnabled(false);
    }
    // Must follow the assignment of menu_, because DisabledPanel returns at once while that is
    // null.
    DisabledPanel();
    scheduleOnce("EnabledPanel", kInertSeconds, [this] { EnabledPanel(); });
}

void SettingPanel::Hide_buttons() {
    // reference_ and options_ are filled by the same call, so this one test covers the loop as
    // well. Previous and next keep their places.
    if (!reference_) {
        return;
    }
    reference_->setPosition(kOutOfReach, kOutOfReach);
    for (eng::MenuItemImage* option : options_) {
        option->setPosition(kOutOfReach, kOutOfReach);
    }
}

void SettingPanel::EnabledPanel() {
    if (!menu_) {
        return;
    }
    menu_->setTouchEnabled(true);
    menu_->setEnabled(true);
    for (eng::MenuItemImage* option : options_) {
        option->setEnabled(true);
    }
}

void SettingPanel::DisabledPanel() {
    if (!menu_) {
        return;
    }
    menu_->setTouchEnabled(false);
    menu_->setEnabled(false);
    for (eng::MenuItemImage* option : options_) {
        option->setEnabled(false);
    }
}

void SettingPanel::HideSettingPanel() {
    if (menu_) {
        menu_->setVisible(false);
    }
}

void SettingPanel::nextbtnzoominzoomout() {
    if (!next_) {
        return;
    }
    // The pulse rests at the mean of both scales: POSX 0.5 and POSY 0.75 give 0.625, so the button
    // swings between 0.5625 and 0.625, 0.3 seconds each way.
    const float average = (POSX() + POSY()) * 0.5f;
    next_->runAction(eng::act::repeatForever(eng::act::sequence({
        eng::act::scaleTo(0.3f, average * 0.9f),
        eng::act::scaleTo(0.3f, average),
    })));
}

// Taps on the settings button and its options are logged and otherwise have no effect.
void SettingPanel::ActionOnSettingPanel(eng::MenuItemImage* button) {
    eng::log("TAG NO : %d", button->tag());
    if (busy_) {
        return;
    }
    if (button->tag() == kNextTag) {
        leave(button, +1);
    } else if (button->tag() == kPreviousTag) {
        leave(button, -1);
    }
}

void SettingPanel::leave(eng::MenuItemImage* button, int step) {
    if (auto* activity = dynamic_cast<ActivityScreen*>(parent())) {
        activity->KeybackDisable();
        activity->TouchDisable();
        // The screen is on its way out: its home button must not start a second change.
        if (eng::MenuItemImage* home = activity->homeButton()) {
            home->setEnabled(false);
        }
    }
    // Nothing sets this back, so a panel accepts one departure in its lifetime.
    busy_ = true;
    if (eng::Node* activity = parent()) {
        activity->unscheduleAllCallbacks();
    }

    const float s = POSX();
    // The next button pulses mirrored; the previous one does not.
    const float mirror = step > 0 ? -1.0f : 1.0f;
    button->runAction(eng::act::sequence({
        eng::act::scaleTo(0.1f, mirror * 0.9f * s, 0.9f * s),
        eng::act::scaleTo(0.1f, mirror * s, s),
    }));
    eng::AudioEngine& audio = eng::AudioEngine::current();
    // Has to come before the click is played, or it would silence the click too.
    audio.stopAllEffects();
    audio.playEffect(kClickSound, false);
    if (step > 0) {
        DisabledPanel();
        HideSettingPanel();
        eng::log("NEXT");
    } else {
        eng::log("PREVIOUS");
        HideSettingPanel();
        DisabledPanel();
    }
    // Changed before the timer starts, since replaceScreen takes its target from whichLevel: next
    // on activity 2 opens 3, previous opens 1.
    whichLevel += step;
    scheduleOnce("replaceScreen", kLeaveDelay, [this] { replaceScreen(); });
}

void SettingPanel::replaceScreen() {
    // If no scene comes back for the number, the current screen stays.
    if (eng::Ptr<eng::Scene> next = Level_Selection::activityScene(whichLevel)) {
        eng::Director::instance().replaceScene(RoundFadeTransition::create(kTransition, next));
    }
}

void SettingPanel::recordTouch(const std::vector<eng::Touch>& touches) {
    // Touches that yield no point leave the last recorded one in place.
    if (const std::optional<eng::Vec2> point = TouchPoint::inNode(*this, touches)) {
        lastTouch_ = *point;
    }
}

void SettingPanel::onTouchesBegan(const std::vector<eng::Touch>& touches) {
    recordTouch(touches);
}

void SettingPanel::onTouchesMoved(const std::vector<eng::Touch>& touches) {
    recordTouch(touches);
}

void SettingPanel::onTouchesEnded(const std::vector<eng::Touch>& touches) {
    recordTouch(touches);
}

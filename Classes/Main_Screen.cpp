/*
 * Runs the title screen: an animated character, two fish, a dancing title, a play button and a row
 * of setting buttons that slides out. init() builds it with input off and schedules the music and
 * the enabling of input. Touches on the layer reach the title and the play button through
 * lastTouch_, whereas the setting buttons are menu items that call ActionOnSettingPanel().
 * titleBusy_ keeps title taps from overlapping, and actionCode_ tells ActionMethod() that play was
 * pressed. The music and sound flags are the globals musicBG and musicVocal, so they outlive this
 * layer.
 */
#include "Main_Screen.h"

#include "DesignUnits.h"
#include "Globals.h"
#include "GoogleAnalytics.h"
#include "Level_Selection.h"
#include "ParticleSetup.h"
#include "RoundFadeTransition.h"
#include "ScreenScene.h"
#include "SkeletonDataCache.h"
#include "TouchPoint.h"
#include "action/Actions.h"
#include "demoClass.h"
#include "gameConfigDressup2.h"
#include "gameConfigMakeup.h"
#include "io/SettingsStore.h"
#include "io/TextureCache.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "scene/Menu.h"
#include "scene/MenuItemImage.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/SkeletonNode.h"
#include "scene/Sprite.h"
#include "time/Director.h"

#include <algorithm>

namespace {

constexpr const char* kClickSound = "Other button.mp3";
constexpr const char* kTitleVoice = "VANTRELLE.mp3";
constexpr const char* kSharedPicture = "Image_Save.png";
constexpr int kTitleLanguage = 13;
constexpr int kPlayButtonNumber = 1;
// addTitle() lets the title drop 190 points, from this height to kTitleRestY.
constexpr float kTitleStartY = 1041.37f;
constexpr float kTitleRestY = 851.37f;
// Given in the menu's coordinates, and the menu itself sits 270 higher. The option buttons start
// here and return here when the row closes.
constexpr eng::Vec2 kPanelButtonHome{55, 700};
constexpr float kOptionGap = 15;

using eng::act::Finite;

void clearChoices(int* choices, int count) {
    // The count comes from the panel configuration, so it is held to the array's size: 60 clears
    // 50 entries, and a negative count clears none.
    std::fill_n(choices, std::clamp(count, 0, kItemChoiceCount), 0);
}

// 0 .. 80 on top of a base, as the fish depths are drawn.
int fishDepth(int base) {
    return base + eng::Random::instance().nonNegative31() % 81;
}

// Swims right across the screen, then starts again at the left, for ever.
eng::Ptr<eng::Action> swim(float seconds, float endY, float restartY) {
    // From x -300 to 900 is 1200 points, so 12 s means 100 points a second. Both heights are fixed
    // when the action is built, so the laps after the first repeat one path.
    return eng::act::repeatForever(eng::act::sequence({
        eng::act::moveTo(seconds, {900, endY}),
        eng::act::place({-300, restartY}),
    }));
}

// The title stretches wide, settles, stretches tall and settles again.
Finite titleSquash() {
    // Lasts exactly 1 s, which addTitle() depends on to finish its drop before the first hop.
    return eng::act::sequence({
        eng::act::scaleTo(0.3f, 1.05f * myScaleX, myScaleY),
        eng::act::scaleTo(0.2f, myScaleX, myScaleY),
        eng::act::scaleTo(0.3f, myScaleX, 1.05f * myScaleY),
        eng::act::scaleTo(0.2f, myScaleX, myScaleY),
    });
}

// The jump has no net offset, so the title lands where it took off; the second half turns it
// upright again. Both halves together last 2 s.
Finite titleHop(float lean) {
    return eng::act::sequence({
        eng::act::spawn({eng::act::jumpBy(1.0f, {0, 0}, 10, 1), eng::act::rotateBy(1.0f, lean)}),
        eng::act::rotateTo(1.0f, 0),
    });
}

// One round lasts 6 s: two squashes of 1 s and two hops of 2 s, leaning opposite ways.
eng::Ptr<eng::Action> titleDance() {
    return eng::act::repeatForever(eng::act::sequence({
        titleSquash(),
        titleHop(-10),
        titleSquash(),
        titleHop(10),
    }));
}

// One picture serves as both normal and selected image, so a press does not change the look. The
// tag is what ActionOnSettingPanel() switches on.
eng::Ptr<eng::MenuItemImage> panelButton(const std::string& image, int tag,
                                         eng::MenuItemImage::Callback callback) {
    eng::Ptr<eng::MenuItemImage> button =
        eng::MenuItemImage::create(image, image, std::move(callback));
    button->setTag(tag);
    button->setPosition(kPanelButtonHome);
    button->setScale(myScaleX, myScaleY);
    return button;
}

const char* musicImage() {
    return musicBG ? "Setting_3_1.png" : "Setting_3_2.png";
}

const char* soundImage() {
    return musicVocal ? "Setting_4_1.png" : "Setting_4_2.png";
}

} // namespace

eng::Ptr<Main_Screen> Main_Screen::create() {
    eng::Ptr<Main_Screen> layer(new Main_Screen());
    // When init() returns false, the only Ptr to the layer goes out of scope here and the caller
    // gets null.
    return layer->init() ? layer : nullptr;
}

eng::Ptr<eng::Scene> Main_Screen::scene() {
    return ScreenScene::of<Main_Screen>();
}

bool Main_Screen::init() {
    // Building the title screen resets the shared makeup and dress-up choices to 0, so nothing
    // picked earlier survives a return to it.
    clearChoices(DressupIteamDefault, gameConfigDressup2::getTotalObjectOfMainPanel());
    clearChoices(MakeupIteamDefault, gameConfigMakeup::getTotalObjectOfMainPanel());

    setTouchEnabled(false);
    setBackKeyEnabled(false);
    // Counted from init(): music and promotion at 1 s, touches at 2 s, the back key at 3 s. The
    // names matter, as shareScreen() schedules "TouchEnable" again.
    scheduleOnce("TouchEnable", 2.0f, [this] { TouchEnable(); });
    scheduleOnce("KeyPadEnable", 3.0f, [this] { KeyPadEnable(); });
    scheduleOnce("setBGMusic", 1.0f, [this] { setBGMusic(); });
    scheduleOnce("showHome_More", 1.0f, [this] { showHome_More(); });

    const eng::Size win = eng::Director::instance().winSize();
    eng::Ptr<eng::Sprite> background = eng::Sprite::create("Common_bg.png");
    background->setPosition(win.width * 0.5f, win.height * 0.5f);
    background->setScale(POSX(), POSY());
    addChild(background, 0);
    background_ = background.get();

    addCharacterAndFish();
    addTitle();
    addPlayButton();

    GoogleAnalytics::sendScreen("Vantrelle_Main_Screen");
    create_SettingPanel();
    return true;
}

void Main_Screen::addCharacterAndFish() {
    SkeletonDataCache& cache = SkeletonDataCache::instance();
    const float base = static_cast<float>(I5_Height);

    eng::Ptr<eng::SkeletonNode> character =
        cache.createNode("Charector.json", "Charector.atlas", 1);
    character->setAnimation("Idle", true);
    // Waits 300 points to the left of its resting place, at the same height, then slides in.
    character->setPosition(-201, base - 294);
    character->setScale(myScaleX, myScaleY);
    addChild(character, 2);
    character->runAction(eng::act::sequence({
        eng::act::delay(0.2f),
        eng::act::easeBackOut(eng::act::moveTo(0.7f, {99, base - 294})),
    }));
    character_ = character.get();

    // The first fish keeps to 400 to 480 above the base and the other to 100 to 180, so their
    // lanes stay at least 220 points apart.
    const float r1 = static_cast<float>(fishDepth(400));
    const float r2 = static_cast<float>(fishDepth(400));
    const float r3 = static_cast<float>(fishDepth(100));
    const float r4 = static_cast<float>(fishDepth(100));

    fish1_ = addFish("fish_1", "Idle", base + 480, swim(12, base + r1, base + r2));
    fish3_ = addFish("fish_3", "animation", base + 180, swim(17, base + r3, base + r4));
}

// The name picks both the .json and the .atlas file. The start at x -300 matches the point where
// swim() restarts a lap, so the first crossing takes the same path length across.
eng::SkeletonNode* Main_Screen::addFish(const std::string& name, const char* animation,
                                        float startY, eng::Ptr<eng::Action> swimming) {
    eng::Ptr<eng::SkeletonNode> fish =
        SkeletonDataCache::instance().createNode(name + ".json", name + ".atlas", 1);
    fish->setAnimation(animation, true);
    fish->setPosition(-300, startY);
    fish->setScale(myScaleX, myScaleY);
    addChild(fish, 1);
    fish->runAction(swimming);
    return fish.get();
}

void Main_Screen::addTitle() {
    const eng::Size win = eng::Director::instance().winSize();
    eng::Ptr<eng::Sprite> title =
        eng::Sprite::create("MS_Title_" + std::to_string(kTitleLanguage) + ".png");
    title->setPosition(win.width * 0.5f, kTitleStartY);
    title->setScale(0.8f * myScaleX, myScaleY);
    addChild(title, 0);
    title->runAction(
        eng::act::easeBackOut(eng::act::moveTo(0.5f, {win.width * 0.5f, kTitleRestY})));
    // Runs together with the drop. The dance opens with 1 s of pure scaling and the drop takes 0.5
    // s, so the first hop does not pull against the move.
    title->runAction(titleDance());
    title_ = title.get();
}

void Main_Screen::addPlayButton() {
    eng::Ptr<eng::Sprite> play =
        eng::Sprite::create("MS_" + std::to_string(kPlayButtonNumber) + "_0.png");
    play->setPosition(479, 345);
    play->setScale(myScaleX, myScaleY);
    addChild(play, 2);
    // Narrows, flattens, widens and rises again in 0.8 s, then rests for 1 s.
    play->runAction(eng::act::repeatForever(eng::act::sequence({
        eng::act::scaleTo(0.2f, 0.95f * myScaleX, myScaleY),
        eng::act::scaleTo(0.2f, 0.95f * myScaleX, 0.95f * myScaleY),
        eng::act::scaleTo(0.2f, myScaleX, 0.95f * myScaleY),
        eng::act::scaleTo(0.2f, myScaleX, myScaleY),
        eng::act::delay(1.0f),
    })));
    play_ = play.get();
}

void Main_Screen::TouchEnable() {
    setTouchEnabled(true);
}

void Main_Screen::KeyPadEnable() {
    setBackKeyEnabled(true);
}

void Main_Screen::setBGMusic() {
    // Blocks title taps while the voice line plays. This runs 1 s after init(), so the title can
    // first be tapped at about 4 s.
    titleBusy_ = true;
    scheduleOnce("setIsTitleTap", 3.0f, [this] { setIsTitleTap(); });
    eng::AudioEngine& audio = eng::AudioEngine::current();
    // Has to precede playEffect(), or it would cut off the voice just started.
    audio.stopAllEffects();
    audio.playEffect(kTitleVoice, false);
    audio.playBackgroundMusic("MAIN SCREEN.mp3", true);
}

void Main_Screen::showHome_More() {
    demoClass::QELPromotion_ShowMoreButton();
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
}

// Reached both from the timer in setBGMusic() and from the last step of tapTitle(); either way the
// title becomes tappable and dances again.
void Main_Screen::setIsTitleTap() {
    titleBusy_ = false;
    startTitleDance();
}

void Main_Screen::startTitleDance() {
    title_->stopAllActions();
    // Stopped actions leave the title leaning or stretched wherever they were, so the pose is
    // reset before the dance starts from it.
    title_->setRotation(0);
    title_->setScale(myScaleX, myScaleY);
    title_->runAction(titleDance());
}

void Main_Screen::ActionMethod() {
    if (actionCode_ != kActionPlay) {
        return;
    }
    demoClass::QELPromotion_HideMoreButton();
    eng::Director::instance().replaceScene(
        RoundFadeTransition::create(1.0f, Level_Selection::scene()));
}

void Main_Screen::recordTouch(const std::vector<eng::Touch>& touches) {
    if (const std::optional<eng::Vec2> point = TouchPoint::inNode(*this, touches)) {
        lastTouch_ = *point;
    }
}

// The title and the play button are tested independently: a title tap does not return, so a touch
// inside both boxes triggers both.
void Main_Screen::onTouchesBegan(const std::vector<eng::Touch>& touches) {
    if (touches.empty()) {
        return;
    }
    recordTouch(touches);
    if (!titleBusy_ && title_->boundingBox().contains(lastTouch_)) {
        tapTitle();
    }
    if (play_->opacity() == 255 && play_->boundingBox().contains(lastTouch_)) {
        pressPlay();
    }
}

void Main_Screen::tapTitle() {
    titleBusy_ = true;
    eng::AudioEngine::current().playEffect(kTitleVoice, false);
    title_->stopAllActions();
    title_->setRotation(0);
    title_->setScale(0.8f * myScaleX, myScaleY);
    // Lasts 2.6 s: 0.7 s of stretching, three shakes of 0.4 s and 0.7 s to settle. Each shake
    // turns -5, +10 and -5 degrees, which adds up to 0, so the title ends upright. The closing
    // call clears titleBusy_.
    title_->runAction(eng::act::sequence({
        eng::act::scaleTo(0.2f, 0.9f * myScaleX, 1.1f * myScaleY),
        eng::act::scaleTo(0.5f, 0.9f * myScaleX, 0.9f * myScaleY),
        eng::act::repeat(eng::act::sequence({
                             eng::act::rotateBy(0.1f, -5),
                             eng::act::rotateBy(0.2f, 10),
                             eng::act::rotateBy(0.1f, -5),
                         }),
                         3),
        eng::act::scaleTo(0.5f, 0.9f * myScaleX, 1.1f * myScaleY),
        eng::act::scaleTo(0.2f, myScaleX, myScaleY),
        eng::act::call([this] { setIsTitleTap(); }),
    }));
}

void Main_Screen::pressPlay() {
    // Drops a pending KeyPadEnable(), which could otherwise switch the back key on after it is
    // turned off here. The change of scene is not affected, since an action and not a scheduled
    // callback calls ActionMethod().
    unscheduleAllCallbacks();
    setBackKeyEnabled(false);
    setTouchEnabled(false);
    demoClass::QELPromotion_HideMoreButton();
    // One step below full opacity: the button refuses a second press.
    play_->setOpacity(254);
    actionCode_ = kActionPlay;

    eng::Ptr<ParticleSetup> particles = ParticleSetup::create();
    addChild(particles, 100);
    particles->ResetParticle(false, play_->position(), 0, true);

    // Six steps of 0.1 s and a pause of 0.4 s put the change of scene 1 s after the press.
    play_->runAction(eng::act::sequence({
        eng::act::scaleTo(0.1f, 1.1f * myScaleX, 1.1f * myScaleY),
        eng::act::scaleTo(0.1f, 0.9f * myScaleX, 0.9f * myScaleY),
        eng::act::scaleTo(0.1f, myScaleX, myScaleY),
        eng::act::scaleTo(0.1f, 1.1f * myScaleX, 1.1f * myScaleY),
        eng::act::scaleTo(0.1f, 0.9f * myScaleX, 0.9f * myScaleY),
        eng::act::scaleTo(0.1f, myScaleX, myScaleY),
        eng::act::delay(0.4f),
        eng::act::call([this] { ActionMethod(); }),
    }));
}

void Main_Screen::onTouchesMoved(const std::vector<eng::Touch>& touches) {
    if (!touches.empty()) {
        recordTouch(touches);
    }
}

void Main_Screen::onTouchesEnded(const std::vector<eng::Touch>& touches) {
    if (touches.empty()) {
        return;
    }
    recordTouch(touches);
    eng::log("ccp(POSX*%2.0f,POSY*%2.0f)", lastTouch_.x, lastTouch_.y);
}

// Unlike the back key on the level screen, this replaces no scene and leaves input and callbacks
// as they are.
void Main_Screen::onBackKey() {
    eng::AudioEngine::current().stopAllEffects();
    demoClass::BackRequest();
    eng::log("Back Key Click");
}

void Main_Screen::create_SettingPanel() {
    auto tap = [this](eng::MenuItemImage* button) { ActionOnSettingPanel(button); };
    eng::Ptr<eng::MenuItemImage> settings = panelButton("Setting_1_1.png", kSettingsTag, tap);
    eng::Ptr<eng::MenuItemImage> music = panelButton(musicImage(), kMusicTag, tap);
    eng::Ptr<eng::MenuItemImage> sound = panelButton(soundImage(), kSoundTag, tap);
    eng::Ptr<eng::MenuItemImage> share = panelButton("Setting_5_1.png", kShareTag, tap);

    // The option buttons wait under the settings button until the row opens.
    eng::Ptr<eng::Menu> menu = eng::Menu::create();
    menu->addChild(music, 0, kMusicTag);
    menu->addChild(sound, 0, kSoundTag);
    menu->addChild(share, 0, kShareTag);
    menu->addChild(settings, 1, kSettingsTag);
    menu->setPosition(0, 270);
    addChild(menu, 50);

    settingsButton_ = settings.get();
    musicButton_ = music.get();
    soundButton_ = sound.get();
    shareButton_ = share.get();
    panelMenu_ = menu.get();

    // Goes through the button members, so it must follow their assignment. The row starts closed,
    // with its options disabled.
    DisabledPanel();
    panelOpen_ = false;
}

// The order is that of the open row, left to right. The settings button is left out, so it stays
// enabled and can still open or close the row while the options are disabled.
std::vector<eng::MenuItemImage*> Main_Screen::optionButtons() const {
    return {musicButton_, soundButton_, shareButton_};
}

void Main_Screen::EnabledPanel() {
    for (eng::MenuItemImage* button : optionButtons()) {
        button->setEnabled(true);
    }
}

void Main_Screen::DisabledPanel() {
    for (eng::MenuItemImage* button : optionButtons()) {
        button->setEnabled(false);
    }
}

// Changes visibility alone; positions, enabled states and panelOpen_ stay, so ShowSettingPanel()
// brings back the same row.
void Main_Screen::HideSettingPanel() {
    settingsButton_->setVisible(false);
    for (eng::MenuItemImage* button : optionButtons()) {
        button->setVisible(false);
    }
}

void Main_Screen::ShowSettingPanel() {
    settingsButton_->setVisible(true);
    for (eng::MenuItemImage* button : optionButtons()) {
        button->setVisible(true);
    }
}

void Main_Screen::playClickSound() {
    eng::AudioEngine& audio = eng::AudioEngine::current();
    // 0 means there is no earlier click to stop. Stopping the last one keeps quick taps from
    // piling up sounds.
    if (clickSound_ != 0) {
        audio.stopEffect(clickSound_);
    }
    clickSound_ = audio.playEffect(kClickSound, false);
}

void Main_Screen::ActionOnSettingPanel(eng::MenuItemImage* button) {
    switch (button->tag()) {
    case kSettingsTag:
        toggleSettingPanel();
        break;
    case kMusicTag:
        toggleMusic();
        break;
    case kSoundTag:
        toggleSound();
        break;
    case kShareTag:
        shareScreen();
        break;
    default:
        break;
    }
}

void Main_Screen::toggleSettingPanel() {
    const std::vector<eng::MenuItemImage*> options = optionButtons();
    if (!panelOpen_) {
        playClickSound();
        panelOpen_ = true;
        DisabledPanel();
        // Clears a callback left from an earlier tap, so the options are enabled 1 s from now,
        // when their slide ends, and not sooner.
        unschedule("EnabledPanel");
        scheduleOnce("EnabledPanel", 1.0f, [this] { EnabledPanel(); });
        const eng::Vec2 origin = settingsButton_->position();
        for (std::size_t i = 0; i < options.size(); ++i) {
            eng::MenuItemImage* option = options[i];
            option->setScale(myScaleX, myScaleY);
            // Measured after the scale is set, so the width is the one on screen. With a width of
            // 85 the step is 100, and the options go to x 155, 255 and 355 beside the settings
            // button at 55.
            const float step = option->boundingBox().size.width + kOptionGap;
            const eng::Vec2 slot{origin.x + static_cast<float>(i + 1) * step, origin.y};
            option->runAction(eng::act::easeBackOut(eng::act::moveTo(1.0f, slot)));
        }
        return;
    }
    // Without this, closing the row soon after opening it or sharing would let EnabledPanel()
    // enable options that lie under the settings button.
    unschedule("EnabledPanel");
    playClickSound();
    panelOpen_ = false;
    for (eng::MenuItemImage* option : options) {
        option->setScale(myScaleX, myScaleY);
        option->setEnabled(false);
        option->runAction(eng::act::moveTo(1.0f, kPanelButtonHome));
    }
}

void Main_Screen::toggleMusic() {
    playClickSound();
    musicBG = musicBG ? 0 : 1;
    // Muting changes the volume and does not stop the track, so nothing has to be started again
    // when music is switched back on.
    eng::AudioEngine::current().setBackgroundMusicVolume(musicBG ? 1.0f : 0.0f);
    // Both images are swapped, or the button would show the old state while pressed.
    musicButton_->setNormalImage(musicImage());
    musicButton_->setSelectedImage(musicImage());
}

void Main_Screen::toggleSound() {
    playClickSound();
    musicVocal = musicVocal ? 0 : 1;
    eng::AudioEngine::current().setEffectsVolume(musicVocal ? 1.0f : 0.0f);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setInt("sound_UI", musicVocal ? 1 : 0);
    // Flushed at once, so the choice does not wait for a later write to the store.
    store.flush();
    soundButton_->setNormalImage(soundImage());
    soundButton_->setSelectedImage(soundImage());
}

// Hides the controls, draws the scene into a picture, puts the controls back and opens the share
// sheet if the file was written. The hiding and restoring must stay paired on every path,
// including a failed capture.
void Main_Screen::shareScreen() {
    demoClass::QELPromotion_HideMoreButton();
    DisabledPanel();
    setTouchEnabled(false);
    setBackKeyEnabled(false);
    // The share button can be pressed only while the row is open, so enabling the options again
    // later fits the row's state.
    scheduleOnce("EnabledPanel", 2.0f, [this] { EnabledPanel(); });
    playClickSound();
    eng::TextureCache::instance().clear();

    const eng::Size win = eng::Director::instance().winSize();
    eng::Ptr<eng::RenderTexture> capture =
        eng::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    // The picture shows the scene without the controls, the background stretched to fill it.
    play_->setVisible(false);
    background_->setScaleY(1.3f * POSY());
    HideSettingPanel();
    bool saved = false;
    if (capture) {
        capture->setPosition(win.width * 0.5f, win.height * 0.5f);
        capture->begin();
        // Draws from the parent when there is one, so the picture takes in whatever else the scene
        // holds beside this layer.
        capture->visit(parent() ? *parent() : static_cast<const eng::Node&>(*this));
        capture->end();
        saved = capture->saveToFile(kSharedPicture, eng::ImageFormat::Png);
    }
    if (saved) {
        eng::log("Image Captured Successfully");
    } else {
        eng::log("%s could not be written; nothing is shared", kSharedPicture);
    }
    // Runs whether or not the capture worked, so a failure costs the player the picture but not
    // the controls.
    ShowSettingPanel();
    background_->setScaleY(POSY());
    if (saved) {
        demoClass::Open_Share_Sheet();
    }
    play_->setVisible(true);
    demoClass::QELPromotion_ShowMoreButton();
    scheduleOnce("TouchEnable", 2.0f, [this] { TouchEnable(); });
}

/*
 * Runs the game in a desktop window, driven by the player or by a script. run() checks the script,
 * opens the window, starts the game and then loops: gather events, hand them on, let the script
 * act, run one game frame, draw and wait. Mouse and scripted touches meet in pointer(), which
 * gives them to an open dialog or else to the game. Touches, back keys and outside reports are
 * recorded with the current frame number just before they reach the game, so a new path into the
 * game must record first too.
 */
#include "DesktopApp.h"

#include "GameRuntime.h"
#include "GameWindow.h"
#include "ParentalGate.h"
#include "PictureExport.h"
#include "PlayerQuestions.h"
#include "ScriptParser.h"
#include "StateDump.h"
#include "UserFolders.h"
#include "io/FileUtils.h"
#include "io/Texture.h"
#include "platform/Random.h"
#include "render/Renderer.h"
#include "time/Director.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// The mouse stands for one finger, so every touch call to the game carries this same id.
constexpr int kTouchId = 0;
constexpr int kFrameRate = 60;

void say(const std::string& line) {
    std::fprintf(stderr, "vantrelle: %s\n", line.c_str());
}

// Any phase other than Down and Move reads as "up", matching the default branch of gameTouch().
const char* phaseName(Kind phase) {
    return phase == Kind::Down ? "down" : phase == Kind::Move ? "move" : "up";
}

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

// The fonts are still unopened here; openWindow() opens them, and fontsReady_ tells whether
// dialogs can be drawn.
DesktopApp::DesktopApp(DesktopOptions options, Resources resources)
    : options_(std::move(options)), resources_(std::move(resources)), javaHost_(*this),
      dialogView_(regular_, bold_) {}

// Covers the early returns of run(), which leave the clean-up to this call. After a normal run
// finish() has been called already and finds nothing left to do.
DesktopApp::~DesktopApp() {
    finish();
}

// The script is checked before anything is opened, so a bad one ends the run with its own exit
// code and no window. After the loop status_ carries a failure the script met.
int DesktopApp::run() {
    std::string error;
    if (!prepareScript(error)) {
        say(error);
        return kExitBadInput;
    }
    if (!openWindow(error)) {
        say(error);
        return kExitCannotRun;
    }
    if (!startGame(error)) {
        say(error);
        return kExitCannotRun;
    }
    loop();
    finish();
    return status_;
}

bool DesktopApp::prepareScript(std::string& error) {
    // Without a script file script_ stays empty, and that is what the rest of the class tests to
    // know that the player is in charge.
    if (options_.scriptFile.empty()) {
        return true;
    }
    std::ifstream in(options_.scriptFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that did not open has put the stream in a failed state. An empty file marks text as
    // failed, not in, so it goes on to the parser as an empty script.
    if (!in) {
        error = options_.scriptFile + ": cannot read the script";
        return false;
    }
    std::optional<ScriptParser::Error> bad;
    const std::vector<ScriptCommand> commands = ScriptParser::parse(text.str(), bad);
    if (bad) {
        error = options_.scriptFile + ":" + std::to_string(bad->line) + ": " + bad->message;
        return false;
    }
    script_.emplace(commands);
    return true;
}

bool DesktopApp::openWindow(std::string& error) {
    // Left to itself SDL falls back to its offscreen driver, which opens no window at all.
    // Only the displays there are get tried, unless the user names a driver.
    if (!std::getenv("SDL_VIDEODRIVER")) {
        // SDL tries the list from left to right. With both variables set it is
        // "x11,wayland,KMSDRM"; with neither it is just "KMSDRM".
        std::string drivers;
        if (std::getenv("DISPLAY")) {
            drivers += "x11,";
        }
        if (std::getenv("WAYLAND_DISPLAY")) {
            drivers += "wayland,";
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, (drivers + "KMSDRM").c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() +
                "); vantrelle-sim plays the game without one (vantrelle-sim --help)";
        return false;
    }
    // Remembered so that finish() calls SDL_Quit() only after an SDL_Init() that worked, even if
    // the window then fails to open.
    sdlStarted_ = true;
    window_ = GameWindow::open("Vantrelle", options_.windowWidth, options_.windowHeight, error);
    if (!window_) {
        error += "; vantrelle-sim plays the game without a window (vantrelle-sim --help)";
        return false;
    }
    // Text events stay off until dialogsChanged() finds an open dialog with an input field.
    SDL_StopTextInput();
    // Dropped files carry memory the event queue would hand over; the game takes none.
    SDL_EventState(SDL_DROPFILE, SDL_DISABLE);
    SDL_EventState(SDL_DROPTEXT, SDL_DISABLE);
    // A script sets its own pace; the player gets the display's refresh when it is 60 Hz.
    waitForRefresh_ = !script_ && window_->refreshRate() == kFrameRate && window_->waitForRefresh();
    // Without this a swap could wait for the display and hold a script to its refresh rate.
    if (script_) {
        SDL_GL_SetSwapInterval(0);
    }

    std::string fontError;
    // The bold font is not tried once the regular one has failed, so fontError describes the first
    // failure. Missing fonts do not stop the game; note() and leaveRequested() fall back to system
    // boxes.
    fontsReady_ = regular_.open(resources_.regularFont, fontError) &&
                  bold_.open(resources_.boldFont, fontError);
    if (!fontsReady_) {
        say(fontError + "; questions and notes use the system's message boxes");
    }
    return true;
}

// Everything the game is given (renderer, audio, seed, folders) is set up before
// GameRuntime::start(). On false, whatever was made so far is released by finish().
bool DesktopApp::startGame(std::string& error) {
    renderer_ = std::make_unique<eng::Renderer>();
    eng::Renderer::setActive(renderer_.get());
    audio_ = std::make_unique<AudibleRecordingAudio>();
    audio_->setFrameSource([] { return eng::Director::instance().frameCount(); });
    // The result is ignored on purpose: the record is kept with or without a sound device.
    audio_->open();
    eng::Random::instance().seed(options_.seed);

    const std::string data = UserFolders::dataFolder();
    // With an error code the call does not throw, and a folder that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (ec) {
        error = data + ": cannot make the data folder (" + ec.message() + ")";
        return false;
    }
    GameRuntime::Setup setup;
    setup.frameWidth = window_->pixelWidth();
    setup.frameHeight = window_->pixelHeight();
    setup.settingsPath =
        options_.settingsFile.empty() ? data + "/settings.plist" : options_.settingsFile;
    setup.writablePath = data;
    setup.searchPaths = options_.assetFolders;
    setup.searchPaths.push_back(resources_.packFolder);
    setup.javaHost = &javaHost_;
    setup.audio = audio_.get();
    setup.echoLog = true;

    if (!options_.recordFile.empty()) {
        // The header keeps the seed, frame size and asset folders this run starts from, since the
        // recorded touches would mean something else under other values.
        SessionRecorder::Header header;
        header.seed = options_.seed;
        header.frameWidth = setup.frameWidth;
        header.frameHeight = setup.frameHeight;
        header.assetFolders = options_.assetFolders;
        if (!recorder_.open(options_.recordFile, header, error)) {
            return false;
        }
    }

    GameRuntime::start(setup);
    // Reported only now because the game must be running to receive it. It is recorded as a
    // "banner" line first, the same pair of steps the script's own command takes.
    if (options_.banner) {
        gameCallback("banner " + *options_.banner);
        GameRuntime::bannerRoomReported(*options_.banner);
    }
    // The frame clock starts after loading, so the time spent there does not make the first frame
    // late.
    nextFrameTicks_ = SDL_GetPerformanceCounter();
    return true;
}

// The order matters: the recorder needs the last frame number before the game stops, and the game
// holds a plain pointer to audio_ until then. The overlay texture and the renderer go before the
// window that owns their graphics context, and SDL goes last. Each step checks for or tolerates
// work already done, so a second call is harmless.
void DesktopApp::finish() {
    if (GameRuntime::started()) {
        recorder_.finish(frame());
        GameRuntime::stop();
    }
    audio_.reset();
    overlay_ = nullptr;
    renderer_.reset();
    eng::Renderer::setActive(nullptr);
    window_.reset();
    if (sdlStarted_) {
        SDL_Quit();
        sdlStarted_ = false;
    }
}

std::uint64_t DesktopApp::frame() const {
    return eng::Director::instance().frameCount();
}

void DesktopApp::loop() {
    while (!quit_) {
        // Events are queued rather than handled while polling, so that the ones behind a back key
        // can wait for the next turn.
        pollEvents();
        // A dialog opened from inside a game handler takes the finger at the next frame, not
        // in the middle of the handler's own dispatch.
        if (dialog()) {
            releaseFinger();
        }
        // The runner's `back` has a frame of its own: nothing else reaches the game in the
        // frame of a back key, so the recording replays in the same frames.
        backThisFrame_ = false;
        // With a back key and then a click in the queue, the back key ends this loop and the click
        // stays at the front. New events are added behind it, so the order in which they happened
        // is kept.
        while (!pending_.empty() && !quit_ && !backThisFrame_) {
            const SDL_Event event = pending_.front();
            pending_.pop_front();
            handle(event);
        }
        if (script_ && !quit_) {
            std::string message;
            // Only a Frame step lets this turn go on to a game frame. The others end the loop, and
            // status_ tells a failed expectation from a command that could not be carried out.
            switch (script_->next(*this, message)) {
            case ScriptDriver::Step::Frame:
                break;
            case ScriptDriver::Step::Finished:
                quit_ = true;
                break;
            case ScriptDriver::Step::ExpectFailed:
                say(options_.scriptFile + ": " + message);
                status_ = kExitExpectFailed;
                quit_ = true;
                break;
            case ScriptDriver::Step::Failed:
                say(options_.scriptFile + ": " + message);
                status_ = kExitCannotRun;
                quit_ = true;
                break;
            }
        }
        // Checked again because an event, a dialog's answer or the script may have ended the run
        // in this turn; no further game frame is run then.
        if (quit_) {
            break;
        }
        GameRuntime::frame();
        // The game keeps running while minimized; only drawing and presenting are left out, and
        // pace() falls back to its own timer.
        if (!minimized_) {
            draw();
            window_->present();
        }
        pace();
    }
}

// --- events of the window ---

void DesktopApp::pollEvents() {
    // Each event is copied whole into the queue. That works for typed text because SDL keeps it
    // inside the event itself.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        pending_.push_back(event);
    }
}

// Closing and window events count in every run. Mouse, key and text events get past the script
// check only when the player is in charge.
void DesktopApp::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        return;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event);
        return;
    default:
        break;
    }
    // While a script drives the window the player's own input would make the run differ
    // from the script's.
    if (script_) {
        return;
    }
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                    float(event.button.x), float(event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        // Movement counts only with the left button held, since a finger that is not down sends no
        // moves.
        if (event.motion.state & SDL_BUTTON_LMASK) {
            pointer(Kind::Move, float(event.motion.x), float(event.motion.y));
        }
        break;
    case SDL_KEYDOWN:
        handleKey(event);
        break;
    case SDL_TEXTINPUT:
        if (Dialog* open = dialog()) {
            open->type(event.text.text);
            dialogsChanged();
        }
        break;
    default:
        break;
    }
}

void DesktopApp::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (window_->refreshSize()) {
            // The director needs the new pixel size for the touch conversions, and an overlay
            // painted for the old size no longer fits.
            eng::Director::instance().setFrameSize(float(window_->pixelWidth()),
                                                   float(window_->pixelHeight()));
            overlayStale_ = true;
        }
        return;
    case SDL_WINDOWEVENT_CLOSE:
        quit_ = true;
        return;
    default:
        break;
    }
    // Under a script the focus and minimize events are ignored: the game goes to the background
    // when the script says so, not when the user clicks another window.
    if (script_) {
        return;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimized_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimized_ = false;
        break;
    default:
        return;
    }
    updateBackground();
}

// Passes on changes only. If losing focus is followed by minimizing, the second event finds
// background_ already true and does nothing; to come back the window must be both restored and
// focused.
void DesktopApp::updateBackground() {
    const bool background = minimized_ || !focused_;
    if (background != background_) {
        gameBackground(background);
    }
}

void DesktopApp::handleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // An open dialog takes every key, so none reaches the game behind it. Repeats are let through
    // here, so holding Backspace goes on erasing.
    if (Dialog* open = dialog()) {
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            open->dismiss();
        } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            open->choose(Dialog::Choice::Accept);
        } else if (key == SDLK_BACKSPACE) {
            open->erase();
        }
        dialogsChanged();
        return;
    }
    // A held key counts once; its repeats would otherwise send the game one back key after
    // another.
    if (event.key.repeat == 0 &&
        (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK)) {
        gameBack();
    }
}

// Window coordinates and pixels can differ on a high-density display, so the position is converted
// once here; dialogs and the game both work in pixels.
void DesktopApp::pointer(Kind phase, float windowX, float windowY) {
    const eng::Vec2 pixels = window_->toPixels(windowX, windowY);
    if (dialog()) {
        dialogPointer(phase, pixels);
    } else {
        gameTouch(phase, pixels);
    }
}

// --- what reaches the game, recorded ---

void DesktopApp::gameTouch(Kind phase, eng::Vec2 pixels) {
    // The record holds engine points while the game is given pixels. Points are also what a
    // script's touches are written in, and touch() turns them back into pixels.
    const eng::Vec2 point = eng::Director::instance().viewToEngine(pixels);
    recorder_.touch(frame(), phaseName(phase), point.x, point.y);
    fingerDown_ = phase != Kind::Up;
    lastFinger_ = pixels;
    switch (phase) {
    case Kind::Down:
        GameRuntime::touchBegan(kTouchId, pixels.x, pixels.y);
        break;
    case Kind::Move:
        GameRuntime::touchMoved(kTouchId, pixels.x, pixels.y);
        break;
    default:
        GameRuntime::touchEnded(kTouchId, pixels.x, pixels.y);
        break;
    }
}

// A finger left down when the game loses the input (a dialog, the background) would hold the
// one touch for ever; it is lifted where it was.
void DesktopApp::releaseFinger() {
    // Goes through gameTouch(), so the lift is recorded like any other and clears fingerDown_; a
    // second call does nothing.
    if (fingerDown_) {
        gameTouch(Kind::Up, lastFinger_);
    }
}

void DesktopApp::gameBack() {
    recorder_.back(frame());
    // Ends the event loop for this turn, so events queued behind the back key reach the game a
    // frame later.
    backThisFrame_ = true;
    GameRuntime::backKey();
}

// The finger is lifted before the background line is recorded, so the game never goes to the
// background with a touch held. Script commands call this directly, without the check for a change
// that updateBackground() makes.
void DesktopApp::gameBackground(bool background) {
    background_ = background;
    if (background) {
        releaseFinger();
        gameCallback("background");
        GameRuntime::enterBackground();
    } else {
        gameCallback("foreground");
        GameRuntime::enterForeground();
    }
}

// Only writes the line to the record. The caller must make the matching GameRuntime call itself,
// right after.
void DesktopApp::gameCallback(const std::string& scriptLine) {
    recorder_.command(frame(), scriptLine);
}

// --- dialogs ---

void DesktopApp::openDialog(Dialog::Content content, Dialog::Closed closed) {
    // New dialogs join the back of the queue and closed ones leave from the front, so they are
    // dealt with in the order they were opened.
    dialogs_.push_back(std::make_unique<Dialog>(std::move(content), std::move(closed)));
    dialogsChanged();
}

void DesktopApp::dialogPointer(Kind phase, eng::Vec2 pixels) {
    const auto button = dialogView_.buttonAt(int(pixels.x), int(pixels.y));
    if (phase == Kind::Down) {
        pressedButton_ = button;
    } else if (phase == Kind::Up) {
        // A button counts when the press starts and ends on it.
        if (button && button == pressedButton_) {
            dialog()->choose(*button);
            dialogsChanged();
        }
        pressedButton_.reset();
    }
}

// Must follow every change to a dialog: it removes answered ones, has the overlay painted again
// and matches text input to the dialog now open. SDL is called only when the input state really
// changes.
void DesktopApp::dialogsChanged() {
    while (!dialogs_.empty() && dialogs_.front()->isClosed()) {
        dialogs_.pop_front();
    }
    overlayStale_ = true;
    const bool typing = dialog() && dialog()->content().hasInput;
    if (typing != bool(SDL_IsTextInputActive())) {
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

// Without fonts the system box blocks until it is dismissed, and the callback then runs before
// this returns. With fonts the dialog is only queued, and the callback runs when it is answered.
// An empty callback is allowed in both cases.
void DesktopApp::note(const std::string& title, const std::string& message, Dialog::Closed closed) {
    say(title + ": " + message);
    if (!fontsReady_) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                 nullptr);
        if (closed) {
            closed(Dialog::Choice::Accept, {});
        }
        return;
    }
    Dialog::Content content;
    content.title = title;
    content.message = message;
    openDialog(
        std::move(content), closed ? std::move(closed) : [](Dialog::Choice, const std::string&) {});
}

// There is no fallback to a system box here, because the simple ones used elsewhere cannot take a
// typed answer.
void DesktopApp::shareRequested(const std::string& fileName) {
    if (!fontsReady_) {
        say("sharing needs the grown-up question, which cannot be drawn without its font; "
            "the picture was not saved");
        return;
    }
    const ParentalGate gate = ParentalGate::withRandomNumber();
    Dialog::Content content;
    content.title = "For grown-ups";
    content.message = gate.question() + ", then press Save, to save the picture.";
    content.acceptLabel = "Save";
    content.cancelLabel = "Cancel";
    content.hasInput = true;
    // The gate and the file name are captured by value, since the answer comes long after this
    // method has returned.
    openDialog(std::move(content),
               [this, gate, fileName](Dialog::Choice choice, const std::string& answer) {
                   if (choice == Dialog::Choice::Cancel) {
                       say("share cancelled");
                   } else if (!gate.accepts(answer)) {
                       note("Not saved", "That was not the number, so the picture was not saved.");
                   } else {
                       sharePicture(fileName);
                   }
               });
}

// An empty path from writableFile() is treated as a name that does not belong to the game's
// folder, and nothing is exported.
void DesktopApp::sharePicture(const std::string& fileName) {
    const std::string source = eng::FileUtils::instance().writableFile(fileName);
    std::string saved, error;
    if (source.empty()) {
        error = "\"" + fileName + "\" is not a file name inside the game's folder";
    } else if (PictureExport::save(source, UserFolders::picturesFolder(), localNow(), saved,
                                   error)) {
        note("Picture saved", "The picture is in " + saved,
             [this](Dialog::Choice, const std::string&) {
                 // The game hears of the share only when the player closes the note, and only
                 // after a successful save; a refusal or failure ends in a note alone.
                 gameCallback("share-done");
                 GameRuntime::shareDone();
             });
        return;
    }
    note("Not saved", "The picture could not be saved: " + error);
}

void DesktopApp::leaveRequested() {
    const Dialog::Content content = PlayerQuestions::leave();
    // Shared by the drawn dialog and the system box. It only sets quit_, and loop() ends the run
    // at its next check.
    auto decided = [this](Dialog::Choice choice, const std::string&) {
        if (choice == Dialog::Choice::Accept) {
            quit_ = true;
        }
    };
    if (fontsReady_) {
        openDialog(content, decided);
        return;
    }
    // The box borrows these strings, so content has to outlive the call that shows it.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, content.acceptLabel.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, content.cancelLabel.c_str()},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 nullptr,
                                 content.title.c_str(),
                                 content.message.c_str(),
                                 2,
                                 buttons,
                                 nullptr};
    int pressed = 0;
    // Only button 1 means leave; any other id counts as Cancel. If the box cannot be shown at all,
    // nothing is decided and the game goes on.
    if (SDL_ShowMessageBox(&box, &pressed) == 0) {
        decided(pressed == 1 ? Dialog::Choice::Accept : Dialog::Choice::Cancel, {});
    }
}

// --- drawing ---

void DesktopApp::draw() {
    const int width = window_->pixelWidth();
    const int height = window_->pixelHeight();
    renderer_->renderRunningScene(width, height);
    const Dialog* open = dialog();
    if (!open) {
        // The texture is dropped as soon as no dialog is open, so the next one starts from a fresh
        // picture.
        overlay_ = nullptr;
        return;
    }
    // Painting a dialog fills a picture of the whole window, so it is redone only after a change
    // such as a typed letter or a new window size.
    if (overlayStale_ || !overlay_) {
        eng::Image picture = dialogView_.paint(*open, width, height);
        overlay_ = eng::make<eng::Texture>("dialog overlay", picture.width, picture.height,
                                           std::move(picture.rgba));
        overlayStale_ = false;
    }
    // Over the whole window, in the design points the frame was drawn in.
    const eng::Size design = eng::Director::instance().winSize();
    eng::QuadVertices quad;
    // The corners run left to right, first at y = 0 and then at full height. The texture's v runs
    // the other way: 1 at y = 0 and 0 at design.height.
    quad.position[0] = {0, 0};
    quad.position[1] = {design.width, 0};
    quad.position[2] = {0, design.height};
    quad.position[3] = {design.width, design.height};
    quad.uv[0] = {0, 1};
    quad.uv[1] = {1, 1};
    quad.uv[2] = {0, 0};
    quad.uv[3] = {1, 0};
    renderer_->addQuad(overlay_.get(), quad, eng::BlendFunc{});
    renderer_->flush();
}

// A script runs as fast as it can, and a window synced to a 60 Hz display is already held back by
// its swap. A minimized window presents nothing, so it needs the timer even then.
void DesktopApp::pace() {
    if (script_ || (waitForRefresh_ && !minimized_)) {
        return;
    }
    const std::uint64_t perFrame = SDL_GetPerformanceFrequency() / kFrameRate;
    // The deadline moves on from the last deadline, not from now, so small errors in the waiting
    // do not add up.
    nextFrameTicks_ += perFrame;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (now >= nextFrameTicks_) {
        // Late (a slow frame, a dragged window): start counting again rather than rush.
        nextFrameTicks_ = now;
        return;
    }
    // The test above leaves now below the deadline, so the unsigned subtraction cannot wrap. With
    // a billion ticks a second a frame is 16,666,666 ticks; after 10 ms of work about 6.67 ms
    // remain, which is cut to a wait of 6 ms.
    const std::uint64_t waitMs = (nextFrameTicks_ - now) * 1000 / SDL_GetPerformanceFrequency();
    SDL_Delay(std::uint32_t(waitMs));
}

// --- the script ---

void DesktopApp::touch(Kind phase, float x, float y) {
    // Takes engine points back to window coordinates so that a scripted touch goes through
    // pointer() like the mouse, and so meets an open dialog before the game.
    const eng::Vec2 pixels = eng::Director::instance().engineToView({x, y});
    const eng::Vec2 windowPoint = window_->toWindow(pixels);
    pointer(phase, windowPoint.x, windowPoint.y);
}

// False means the command failed, with the reason in message. Commands that change the game are
// recorded on the way; shots, dumps and screen checks leave no line, since they only look at it.
bool DesktopApp::apply(const ScriptCommand& c, std::string& message) {
    switch (c.kind) {
    case Kind::Back:
        // Like Escape in the window: an open dialog is dismissed first, and the game gets the key
        // only when there is none.
        if (Dialog* open = dialog()) {
            open->dismiss();
            dialogsChanged();
        } else {
            gameBack();
        }
        return true;
    case Kind::Background:
        gameBackground(true);
        return true;
    case Kind::Foreground:
        gameBackground(false);
        return true;
    case Kind::Banner:
        gameCallback("banner " + c.text);
        GameRuntime::bannerRoomReported(c.text);
        return true;
    case Kind::VideoAvailable:
        gameCallback("video-available");
        GameRuntime::adColonyAdAvailable();
        return true;
    case Kind::VideoShown:
        gameCallback("video-shown");
        GameRuntime::adColonyVideoShown();
        return true;
    case Kind::ShareDone:
        gameCallback("share-done");
        GameRuntime::shareDone();
        return true;
    case Kind::SurfaceLost:
        return surfaceLost(message);
    case Kind::Seed:
        // Recorded before reseeding, so that the line stands ahead of whatever the new random
        // numbers lead to.
        gameCallback("seed " + std::to_string(c.count));
        eng::Random::instance().seed(std::uint32_t(c.count));
        return true;
    case Kind::Shot:
        return shot(c.text, message);
    case Kind::Dump:
        return dump(c.text, message);
    case Kind::ExpectScreen: {
        const std::string screen = StateDump::screenOf(eng::Director::instance().runningScene());
        if (screen != c.text) {
            message = "expected the screen " + c.text + ", the screen is " +
                      (screen.empty() ? std::string("none") : screen);
            return false;
        }
        return true;
    }
    default:
        message = "not a command the window carries out";
        return false;
    }
}

// A name may contain folders: "a/b.png" under "out" becomes "out/a/b.png", and "out/a" is made if
// needed. path is set only on success.
bool DesktopApp::outputPath(const std::string& name, std::string& path,
                            std::string& message) const {
    const std::filesystem::path file = std::filesystem::path(options_.outFolder) / name;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        message = "cannot make the folder " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    path = file.string();
    return true;
}

// Draws the current state without running a game frame, so taking a shot does not move the frame
// count that recordings rely on.
bool DesktopApp::shot(const std::string& name, std::string& message) {
    std::string path;
    if (!outputPath(name, path, message)) {
        return false;
    }
    // The screen as the player sees it now, read back from the window's own framebuffer.
    draw();
    const eng::Image picture = window_->readPixels();
    std::string error;
    if (!eng::ImageCodec::writePng(picture, path, error)) {
        message = "cannot write " + path + ": " + error;
        return false;
    }
    return true;
}

bool DesktopApp::dump(const std::string& name, std::string& message) {
    std::string path;
    if (!outputPath(name, path, message)) {
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << GameRuntime::stateJson() << '\n';
    // Closing writes out what is still buffered, so a full disk, for example, shows up in the test
    // below rather than going unnoticed in the destructor.
    out.close();
    if (!out) {
        message = "cannot write " + path;
        return false;
    }
    return true;
}

// The order is fixed: resources are backed up while the old context can still be read, then the
// context is replaced, and only then is the renderer told that its old objects are gone. The
// overlay belongs to the old context too, so it is dropped and draw() paints it again. Nothing is
// recorded if the new context cannot be made.
bool DesktopApp::surfaceLost(std::string& message) {
    renderer_->backUpResources();
    if (!window_->recreateContext(message)) {
        return false;
    }
    renderer_->contextLost();
    overlay_ = nullptr;
    gameCallback("surface-lost");
    GameRuntime::surfaceRecreated();
    return true;
}

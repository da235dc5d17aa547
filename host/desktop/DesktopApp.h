#pragma once

#include "AudibleRecordingAudio.h"
#include "DesktopJavaHost.h"
#include "DesktopOptions.h"
#include "Dialog.h"
#include "DialogView.h"
#include "ScriptDriver.h"
#include "SessionRecorder.h"
#include "TextRasterizer.h"
#include "core/Math.h"
#include "core/Ref.h"

#include <SDL.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>

class GameWindow;
namespace eng {
class Renderer;
class Texture;
} // namespace eng

// The game in a desktop window: the mouse is the finger, Escape and Backspace the back key,
// focus loss and minimising the background. The game runs on the fixed 1/60 s step, one
// step per drawn frame, so a recorded session replays in vantrelle-sim frame for frame.
class DesktopApp : private DesktopJavaHost::Player, private ScriptDriver::Target {
  public:
    static constexpr int kExitDone = 0;
    static constexpr int kExitExpectFailed = 1;
    static constexpr int kExitBadInput = 2;
    static constexpr int kExitCannotRun = 3;

    struct Resources {
        std::string packFolder; // the generated asset pack, searched last
        std::string regularFont;
        std::string boldFont;
    };

    DesktopApp(DesktopOptions options, Resources resources);
    ~DesktopApp() override;
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Opens the window and plays until it closes; the process's exit status.
    int run();

  private:
    bool prepareScript(std::string& error);
    bool openWindow(std::string& error);
    bool startGame(std::string& error);
    void loop();
    void finish();

    // --- events of the window ---
    void pollEvents();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void pointer(ScriptCommand::Kind phase, float windowX, float windowY);
    void updateBackground();

    // --- what reaches the game, recorded ---
    void gameTouch(ScriptCommand::Kind phase, eng::Vec2 pixels);
    void releaseFinger();
    void gameBack();
    void gameBackground(bool background);
    void gameCallback(const std::string& scriptLine);
    std::uint64_t frame() const;

    // --- dialogs ---
    void openDialog(Dialog::Content content, Dialog::Closed closed);
    Dialog* dialog() const { return dialogs_.empty() ? nullptr : dialogs_.front().get(); }
    void dialogPointer(ScriptCommand::Kind phase, eng::Vec2 pixels);
    void dialogsChanged();
    void note(const std::string& title, const std::string& message, Dialog::Closed closed = {});
    void sharePicture(const std::string& fileName);
    void shareRequested(const std::string& fileName) override;
    void leaveRequested() override;

    // --- drawing ---
    void draw();
    void pace();

    // --- the script ---
    void touch(ScriptCommand::Kind phase, float x, float y) override;
    bool apply(const ScriptCommand& command, std::string& message) override;
    bool shot(const std::string& name, std::string& message);
    bool dump(const std::string& name, std::string& message);
    bool surfaceLost(std::string& message);
    bool outputPath(const std::string& name, std::string& path, std::string& message) const;

    DesktopOptions options_;
    Resources resources_;
    int status_ = kExitDone;
    bool quit_ = false;

    bool sdlStarted_ = false;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<eng::Renderer> renderer_;
    std::unique_ptr<AudibleRecordingAudio> audio_; // closed before SDL is
    DesktopJavaHost javaHost_;
    SessionRecorder recorder_;
    std::optional<ScriptDriver> script_;

    std::deque<SDL_Event> pending_;
    bool backThisFrame_ = false;
    bool fingerDown_ = false;
    eng::Vec2 lastFinger_;
    bool focused_ = true;
    bool minimized_ = false;
    bool background_ = false;

    TextRasterizer regular_;
    TextRasterizer bold_;
    bool fontsReady_ = false;
    DialogView dialogView_;
    std::deque<std::unique_ptr<Dialog>> dialogs_;
    std::optional<Dialog::Choice> pressedButton_;
    bool overlayStale_ = true;
    eng::Ptr<eng::Texture> overlay_;

    bool waitForRefresh_ = false;
    std::uint64_t nextFrameTicks_ = 0;
};

/*
 * Plays one script run against the game in this process. start() builds the temporary folder, GL
 * context, renderer and random seed before it launches GameRuntime, and the destructor takes them
 * down in the opposite direction. In between, run() turns each command into GameRuntime calls;
 * game time moves only where a command calls frames(). The runtime, director, active renderer and
 * current message box are reached through global access points, so a session shares them with
 * whatever else runs in the process.
 */
#include "SimSession.h"

#include "GameRuntime.h"
#include "StateDump.h"
#include "platform/Random.h"
#include "render/HeadlessContext.h"
#include "render/Renderer.h"
#include "time/Director.h"

#include <fstream>

namespace {

// The one finger of the phone.
constexpr int kTouchId = 0;

} // namespace

SimSession::SimSession(const SimOptions& options, TempFolder folder)
    : options_(options), folder_(std::move(folder)) {}

std::unique_ptr<SimSession> SimSession::start(const SimOptions& options, std::string& error) {
    std::optional<TempFolder> folder = TempFolder::create("vantrelle-sim-", error);
    if (!folder) {
        return nullptr;
    }
    // The move empties the local TempFolder's path, so its destructor leaves the folder alone and
    // the session now owns it. From here on, an early return destroys the session and removes the
    // folder with it.
    std::unique_ptr<SimSession> session(new SimSession(options, std::move(*folder)));

    // The surface comes first, as on the phone: the launch may already draw into textures.
    session->context_ =
        eng::HeadlessContext::create(options.windowWidth, options.windowHeight, error);
    if (!session->context_) {
        error = "no headless GL context: " + error;
        return nullptr;
    }
    session->renderer_ = std::make_unique<eng::Renderer>();
    eng::Renderer::setActive(session->renderer_.get());

    // Seeding comes before the launch, so random draws made while the game starts also follow the
    // seed.
    eng::Random::instance().seed(options.seed);

    GameRuntime::Setup setup;
    setup.frameWidth = options.windowWidth;
    setup.frameHeight = options.windowHeight;
    const std::filesystem::path& temp = session->folder_.path();
    setup.settingsPath =
        options.settingsFile.empty() ? (temp / "settings.plist").string() : options.settingsFile;
    setup.writablePath = (temp / "writable").string();
    // The pack goes after the asset folders, which lets a file in one of them take the place of
    // the generated one.
    setup.searchPaths = options.assetFolders;
    if (!options.packFolder.empty()) {
        setup.searchPaths.push_back(options.packFolder);
    }
    // Every line is in the dump; stderr stays for the runner's own messages.
    setup.echoLog = false;
    // The runtime side gets a plain pointer to a member of this session. It is set before the
    // launch, and the destructor clears it before the member goes.
    eng::MessageBox::setCurrent(&session->messageBox_);
    GameRuntime::start(setup);
    return session;
}

// Also runs when start() gives up halfway, which is why context_ may still be null. The game stops
// first, then the renderer goes, and the context last, since the others may hold GL objects that
// belong to it.
SimSession::~SimSession() {
    // GL objects (render textures among the scene's nodes) go while their context is current.
    if (context_) {
        context_->makeCurrent();
    }
    GameRuntime::stop();
    eng::MessageBox::setCurrent(nullptr);
    renderer_.reset();
    context_.reset();
}

void SimSession::frames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        GameRuntime::frame();
    }
}

// Script positions are in engine coordinates, while GameRuntime takes touches in view coordinates
// as the phone would send them. Any phase other than Down and Move ends the touch; run() passes
// just Down, Move and Up.
void SimSession::touch(ScriptCommand::Kind phase, float x, float y) {
    const eng::Vec2 view = eng::Director::instance().engineToView({x, y});
    switch (phase) {
    case ScriptCommand::Kind::Down:
        GameRuntime::touchBegan(kTouchId, view.x, view.y);
        break;
    case ScriptCommand::Kind::Move:
        GameRuntime::touchMoved(kTouchId, view.x, view.y);
        break;
    default:
        GameRuntime::touchEnded(kTouchId, view.x, view.y);
        break;
    }
}

SimSession::Outcome SimSession::run(const ScriptCommand& c, std::string& message) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
    case Kind::Frames:
        frames(c.count);
        break;
    // A bare down, move or up plays no frame, so a script can place several events before the next
    // `frames`.
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
        touch(c.kind, c.x1, c.y1);
        break;
    // The frame between down and up lets the game see the finger held, and the last one lets it
    // react to the release. A tap therefore costs two frames.
    case Kind::Tap:
        touch(Kind::Down, c.x1, c.y1);
        frames(1);
        touch(Kind::Up, c.x1, c.y1);
        frames(1);
        break;
    case Kind::Drag:
        touch(Kind::Down, c.x1, c.y1);
        // Starting at 1 skips the point already touched, and the last step has t = 1. From x 100
        // to 200 in 4 steps the moves go to 125, 150, 175 and 200, and with the release the drag
        // plays 5 frames. A count of 0 skips the loop and with it the division.
        for (std::int64_t i = 1; i <= c.count; ++i) {
            const float t = float(i) / float(c.count);
            touch(Kind::Move, c.x1 + (c.x2 - c.x1) * t, c.y1 + (c.y2 - c.y1) * t);
            frames(1);
        }
        touch(Kind::Up, c.x2, c.y2);
        frames(1);
        break;
    case Kind::Back:
        GameRuntime::backKey();
        frames(1);
        break;
    case Kind::Background:
        GameRuntime::enterBackground();
        break;
    case Kind::Foreground:
        GameRuntime::enterForeground();
        break;
    case Kind::Banner:
        GameRuntime::bannerRoomReported(c.text);
        break;
    case Kind::VideoAvailable:
        GameRuntime::adColonyAdAvailable();
        break;
    case Kind::VideoShown:
        GameRuntime::adColonyVideoShown();
        break;
    case Kind::ShareDone:
        GameRuntime::shareDone();
        break;
    case Kind::SurfaceLost:
        return surfaceLost(message);
    case Kind::Seed:
        eng::Random::instance().seed(std::uint32_t(c.count));
        break;
    case Kind::Shot:
        return shot(c.text, message);
    case Kind::Dump:
        return dump(c.text, message);
    case Kind::ExpectScreen:
        return expectScreen(c.text, message);
    }
    return Outcome::Done;
}

// `name` may hold subfolders: `a/b.png` under `out` becomes `out/a/b.png`, and `out/a` is made if
// needed. An absolute name replaces the output folder altogether, as path joining does.
std::filesystem::path SimSession::outputPath(const std::string& name, std::string& message) const {
    const std::filesystem::path path = std::filesystem::path(options_.outFolder) / name;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        message = "cannot make the folder " + path.parent_path().string() + ": " + ec.message();
        return {};
    }
    return path;
}

SimSession::Outcome SimSession::shot(const std::string& name, std::string& message) {
    const std::filesystem::path path = outputPath(name, message);
    if (path.empty()) {
        return Outcome::Failed;
    }
    if (!context_->makeCurrent()) {
        message = "the GL context cannot be made current";
        return Outcome::Failed;
    }
    // Draws the scene as it stands without playing a frame, so taking a shot does not move game
    // time.
    renderer_->renderRunningScene(context_->width(), context_->height());
    std::string error;
    if (!context_->savePng(path.string(), error)) {
        message = "cannot write " + path.string() + ": " + error;
        return Outcome::Failed;
    }
    return Outcome::Done;
}

SimSession::Outcome SimSession::dump(const std::string& name, std::string& message) {
    const std::filesystem::path path = outputPath(name, message);
    if (path.empty()) {
        return Outcome::Failed;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << GameRuntime::stateJson() << '\n';
    // Closing flushes the buffer, so the check below also catches a write that fails late. A file
    // that could not be opened ends up in the same check.
    out.close();
    if (!out) {
        message = "cannot write " + path.string();
        return Outcome::Failed;
    }
    return Outcome::Done;
}

SimSession::Outcome SimSession::surfaceLost(std::string& message) {
    // Render-texture contents are read back while the old context still works.
    context_->makeCurrent();
    renderer_->backUpResources();
    std::string error;
    // The old context's contents are gone after this, so the backup has to come before it. The
    // renderer hears of the loss next, and the game last, when a working context is there again.
    if (!context_->recreate(error)) {
        message = "the GL context cannot be made again: " + error;
        return Outcome::Failed;
    }
    renderer_->contextLost();
    GameRuntime::surfaceRecreated();
    return Outcome::Done;
}

// A mismatch is ExpectFailed and not Failed, so main() can tell a wrong game state from a runner
// problem in its exit status.
SimSession::Outcome SimSession::expectScreen(const std::string& name, std::string& message) {
    const std::string screen = StateDump::screenOf(eng::Director::instance().runningScene());
    if (screen == name) {
        return Outcome::Done;
    }
    message = "expected the screen " + name + ", the screen is " +
              (screen.empty() ? std::string("none") : screen);
    return Outcome::ExpectFailed;
}

#pragma once

#include "LogMessageBox.h"
#include "ScriptCommand.h"
#include "SimOptions.h"
#include "TempFolder.h"

#include <filesystem>
#include <memory>
#include <string>

namespace eng {
class HeadlessContext;
class Renderer;
} // namespace eng

// One headless run of the game: a surfaceless GL context of the window's size, the game
// launched in it as on the phone, and the script's commands applied to it on the fixed
// 1/60 s clock. Files it keeps for itself (a fresh settings store, the writable folder) live
// in a temporary folder that goes with the session.
class SimSession {
  public:
    enum class Outcome {
        Done,
        ExpectFailed, // an expectation did not hold
        Failed,       // the runner could not do what the command asks (GL, writing a file)
    };

    // Null with `error` set when the run cannot start.
    static std::unique_ptr<SimSession> start(const SimOptions& options, std::string& error);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    // `message` says what went wrong when the outcome is not Done.
    Outcome run(const ScriptCommand& command, std::string& message);

  private:
    SimSession(const SimOptions& options, TempFolder folder);

    void frames(std::int64_t count);
    void touch(ScriptCommand::Kind phase, float x, float y);
    Outcome shot(const std::string& name, std::string& message);
    Outcome dump(const std::string& name, std::string& message);
    Outcome surfaceLost(std::string& message);
    Outcome expectScreen(const std::string& name, std::string& message);
    // Where an output file goes, with its folders made; empty with `message` set on failure.
    std::filesystem::path outputPath(const std::string& name, std::string& message) const;

    SimOptions options_;
    TempFolder folder_; // declared first: it outlives everything that writes into it
    std::unique_ptr<eng::HeadlessContext> context_;
    std::unique_ptr<eng::Renderer> renderer_;
    LogMessageBox messageBox_;
};

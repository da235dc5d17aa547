#pragma once

#include "ScriptCommand.h"

#include <cstdint>
#include <string>
#include <vector>

// Plays a vantrelle-sim script into the window one frame at a time, so the window keeps
// drawing and handling its events while the script runs. Taps, drags and the back key are
// taken apart into their touch phases and frames exactly as the runner does.
class ScriptDriver {
  public:
    // What the script acts on.
    class Target {
      public:
        virtual ~Target() = default;
        // Window points, origin bottom left: the runner's coordinates.
        virtual void touch(ScriptCommand::Kind phase, float x, float y) = 0;
        // Every other command but frames; false with `message` set when it failed.
        virtual bool apply(const ScriptCommand& command, std::string& message) = 0;
    };

    enum class Step {
        Frame,        // let one frame pass, then call next() again
        Finished,     // the script ran to its end
        ExpectFailed, // an expect-screen did not hold
        Failed,       // a command could not be carried out
    };

    explicit ScriptDriver(const std::vector<ScriptCommand>& commands);

    // Runs commands up to the next frame the script lets pass. `message` names the script
    // line when the outcome is a failure.
    Step next(Target& target, std::string& message);

  private:
    static ScriptCommand frames(int line, std::int64_t count);
    static ScriptCommand phase(const ScriptCommand& from, ScriptCommand::Kind kind, float x,
                               float y);

    std::vector<ScriptCommand> steps_;
    std::size_t position_ = 0;
    std::int64_t framesLeft_ = 0;
};

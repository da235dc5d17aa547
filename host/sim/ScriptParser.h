#pragma once

#include "ScriptCommand.h"

#include <optional>
#include <string>
#include <vector>

// Reads a runner script: one command per line, `#` to the end of the line is a comment, blank
// lines are skipped. The whole script is read before anything runs, so a bad line stops the
// run before the game has done anything.
class ScriptParser {
  public:
    struct Error {
        int line = 0;
        std::string message;
    };

    // Longest `wait` / `frames` accepted: a day of game time, so a typo cannot hang a run.
    static constexpr std::int64_t kMaxFrames = 24LL * 60 * 60 * 60;
    // Most `move` steps of one `drag`.
    static constexpr std::int64_t kMaxDragSteps = 100000;

    // The commands in order, or the first bad line.
    static std::vector<ScriptCommand> parse(const std::string& script, std::optional<Error>& error);
    // Null when the line holds no command; `error` is set when it cannot be parsed.
    static std::optional<ScriptCommand> parseLine(const std::string& line, int number,
                                                  std::optional<Error>& error);
};

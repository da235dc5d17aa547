#pragma once

#include "TempFolder.h"
#include "io/ImageCodec.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// One run of the vantrelle-sim binary in a fresh output folder: its exit status, what it said
// on stderr, and the files it wrote.
class SimRun {
  public:
    // `script` is a file under tests/sim/scripts, or the script text itself when `inlineText`.
    struct Input {
        std::string script;
        bool inlineText = false;
        bool throughStdin = false;
        std::vector<std::string> options;
    };

    explicit SimRun(const Input& input);

    int status() const { return status_; }
    const std::string& errors() const { return errors_; }
    std::string outPath(const std::string& name) const;
    bool wrote(const std::string& name) const;
    std::string bytes(const std::string& name) const;
    nlohmann::json dump(const std::string& name) const;
    eng::Image shot(const std::string& name) const;

  private:
    std::optional<TempFolder> folder_;
    int status_ = -1;
    std::string errors_;
};

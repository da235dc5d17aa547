// vantrelle-sim: the game headless, driven by a script (see the runner contract).

#include "ScriptParser.h"
#include "SimOptions.h"
#include "SimSession.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

// Exit statuses, which a calling script can rely on: 1 means the game was not on the expected
// screen, 2 a bad command line, script or output folder, 3 a runner that could not start or carry
// out a command.
constexpr int kRanToEnd = 0;
constexpr int kExpectFailed = 1;
constexpr int kBadInput = 2;
constexpr int kCouldNotRun = 3;

int fail(int status, const std::string& message) {
    std::fprintf(stderr, "vantrelle-sim: %s\n", message.c_str());
    return status;
}

bool readScript(const std::string& name, std::string& text) {
    if (name == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
        return !std::cin.bad();
    }
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream all;
    // An empty file sets the fail bit on `all`, not on `in`, so it counts as a readable script
    // with no commands.
    all << in.rdbuf();
    text = all.str();
    return !in.bad();
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = SimOptions::parse(std::vector<std::string>(argv + 1, argv + argc),
                                           VANTRELLE_PACK_DIR, error);
    if (!options) {
        std::fprintf(stderr, "vantrelle-sim: %s\n%s", error.c_str(), SimOptions::usage());
        return kBadInput;
    }
    if (options->help) {
        std::fputs(SimOptions::usage(), stdout);
        return kRanToEnd;
    }

    const std::string scriptName = options->script == "-" ? "<stdin>" : options->script;
    std::string text;
    if (!readScript(options->script, text)) {
        return fail(kBadInput, scriptName + ": cannot read the script");
    }
    std::optional<ScriptParser::Error> bad;
    // The whole text is parsed before the session exists, so a bad line costs no GL context and
    // leaves no output.
    const std::vector<ScriptCommand> commands = ScriptParser::parse(text, bad);
    if (bad) {
        return fail(kBadInput, scriptName + ":" + std::to_string(bad->line) + ": " + bad->message);
    }

    std::error_code ec;
    std::filesystem::create_directories(options->outFolder, ec);
    // The outcome of making the folder is ignored and this check decides, so a folder that was
    // already there passes.
    if (!std::filesystem::is_directory(options->outFolder, ec)) {
        return fail(kBadInput, "--out " + options->outFolder + ": not a folder and cannot be made");
    }

    std::unique_ptr<SimSession> session = SimSession::start(*options, error);
    if (!session) {
        return fail(kCouldNotRun, error);
    }
    for (const ScriptCommand& command : commands) {
        std::string message;
        const SimSession::Outcome outcome = session->run(command, message);
        if (outcome == SimSession::Outcome::Done) {
            continue;
        }
        // The first command that is not Done ends the run, reported as `script:line:` with the
        // command's own line. Returning, rather than exiting, lets the session's destructor stop
        // the game and remove the temporary folder.
        const std::string where = scriptName + ":" + std::to_string(command.line) + ": ";
        return fail(outcome == SimSession::Outcome::ExpectFailed ? kExpectFailed : kCouldNotRun,
                    where + message);
    }
    return kRanToEnd;
}

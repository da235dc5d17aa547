/*
 * Starts the simulator as a child process, waits for it to end and keeps its exit status and
 * stderr text. The constructor does the whole run; the accessors read the output files afterwards,
 * on each call. Everything lives in one temporary folder, with the run's own files in a subfolder
 * of it.
 */
#include "SimRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program; passing it on gives the child the test's
// environment.
extern char** environ;

namespace {

// A file that cannot be opened reads as an empty string, just like an empty file; wrote() tells
// the two apart.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<TempFolder> freshFolder() {
    std::string error;
    auto folder = TempFolder::create("vantrelle-simtest-", error);
    if (!folder) {
        ADD_FAILURE() << error;
    }
    return folder;
}

} // namespace

// Both early returns leave the status at -1, which no finished child can produce.
SimRun::SimRun(const Input& input) : folder_(freshFolder()) {
    if (!folder_) {
        return;
    }
    std::string script = input.inlineText ? (folder_->path() / "script.sim").string()
                                          : std::string(VANTRELLE_SIM_SCRIPTS) + "/" + input.script;
    if (input.inlineText) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the child opens it.
        std::ofstream(script, std::ios::binary) << input.script;
    }
    std::vector<std::string> args = {VANTRELLE_SIM_BINARY, "--out", outPath("")};
    // The caller's options follow the default --out, so a test can add an --out of its own.
    args.insert(args.end(), input.options.begin(), input.options.end());
    args.push_back(input.throughStdin ? "-" : script);

    const std::string errorFile = (folder_->path() / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Without a script on standard input the child gets an immediate end of file instead of the
    // test's own input.
    posix_spawn_file_actions_addopen(&actions, 0, input.throughStdin ? script.c_str() : "/dev/null",
                                     O_RDONLY, 0);
    // These pointers lead into the strings of args, which must stay unchanged until the spawn; the
    // list has to end in a null.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return;
    }
    // The wait blocks until the child ends. A child killed by signal 6 gives 128 + 6 = 134.
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // A signal (a crash, a sanitizer abort) never passes for an exit status.
    status_ = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    // Read after the wait, when the child can add nothing more.
    errors_ = readAll(errorFile);
}

std::string SimRun::outPath(const std::string& name) const {
    return folder_ ? (folder_->path() / "out" / name).string() : std::string();
}

bool SimRun::wrote(const std::string& name) const {
    std::error_code ec;
    // The error code overload answers false for a path it cannot look up instead of throwing.
    return std::filesystem::is_regular_file(outPath(name), ec);
}

std::string SimRun::bytes(const std::string& name) const {
    return readAll(outPath(name));
}

nlohmann::json SimRun::dump(const std::string& name) const {
    // With exceptions off, a missing or malformed file gives a discarded value rather than a
    // throw.
    return nlohmann::json::parse(bytes(name), nullptr, false);
}

eng::Image SimRun::shot(const std::string& name) const {
    const std::string data = bytes(name);
    eng::Image image;
    std::string error;
    if (!eng::ImageCodec::decode(std::vector<std::uint8_t>(data.begin(), data.end()), name, image,
                                 error)) {
        ADD_FAILURE() << error;
    }
    return image;
}

/*
 * Forks, then lets the child set up its variables and streams and turn into the program, while the
 * parent polls for its end until the deadline. The environment is changed after the fork, so the
 * caller's own variables stay as they were.
 */
#include "ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

int ChildProcess::run(const std::vector<std::string>& argv,
                      const std::map<std::string, std::string>& environment,
                      const std::string& stderrFile, int timeoutSeconds) {
    const pid_t pid = ::fork();
    if (pid < 0) {
        return -1;
    }
    if (pid == 0) {
        for (const auto& [name, value] : environment) {
            value.empty() ? ::unsetenv(name.c_str()) : ::setenv(name.c_str(), value.c_str(), 1);
        }
        const int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = ::open("/dev/null", O_RDWR);
        if (err >= 0) {
            ::dup2(err, 2);
        }
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
        }
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            // execvp takes non-const pointers but does not write through them. They point into
            // argv, which outlives the call.
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        // execvp finds the end of the list by this null pointer.
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    // A steady clock keeps the limit right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    for (;;) {
        // WNOHANG returns 0 while the child still runs, which leaves room for the deadline check.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (done < 0) {
            return -1;
        }
        // After the kill, a blocking waitpid collects the child so that no zombie remains.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

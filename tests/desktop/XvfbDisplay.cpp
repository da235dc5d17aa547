/*
 * Starts Xvfb as a child process and learns its display number through a pipe. The constructor
 * blocks until the number has come or the wait fails, and the destructor ends the server and reaps
 * it.
 */
#include "XvfbDisplay.h"

#include <csignal>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

XvfbDisplay::XvfbDisplay(int width, int height) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(pipeFds[0]);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        // The write end stays open across exec, so Xvfb can be told its descriptor number.
        const std::string fd = std::to_string(pipeFds[1]);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                 "-nolisten", "tcp", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd wait{pipeFds[0], POLLIN, 0};
    char c = 0;
    // Each byte may take up to 10000 ms. If Xvfb cannot be run, the child's exit closes the last
    // write end, read() returns 0 and the name stays empty.
    while (pid_ > 0 && ::poll(&wait, 1, 10000) > 0 && ::read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    ::close(pipeFds[0]);
    if (!number.empty()) {
        name_ = ":" + number;
    }
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
}

/*
 * Keeps one host pointer for the whole process; install() overwrites it without freeing the
 * previous host, and null uninstalls it.
 */
#include "JavaHost.h"

namespace {
JavaHost* current = nullptr;
}

void JavaHost::install(JavaHost* host) {
    current = host;
}

JavaHost* JavaHost::installed() {
    return current;
}

bool JavaHost::callInstalled(const std::string& className, const std::string& method,
                             const std::string& signature, const std::vector<std::string>& args) {
    return current && current->call(className, method, signature, args);
}

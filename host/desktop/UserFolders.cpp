/*
 * Picks the data and pictures folders from environment variables, with fallbacks below the home
 * folder. Every lookup goes through the function passed in, so other values can be supplied
 * without changing the process environment. Nothing is created or checked on disk.
 */
#include "UserFolders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace {

// The XDG variables only count when they hold an absolute path.
std::string absoluteOrEmpty(const char* value) {
    if (value && value[0] == '/') {
        return value;
    }
    return {};
}

} // namespace

UserFolders::Environment UserFolders::systemEnvironment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

std::string UserFolders::home(const Environment& env) {
    if (std::string fromEnv = absoluteOrEmpty(env("HOME")); !fromEnv.empty()) {
        return fromEnv;
    }
    // Reached when HOME is unset or relative; the user database is asked next, and the current
    // folder is the last resort.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) {
        return user->pw_dir;
    }
    return ".";
}

std::string UserFolders::dataFolder(const Environment& env) {
    if (std::string xdg = absoluteOrEmpty(env("XDG_DATA_HOME")); !xdg.empty()) {
        return xdg + "/vantrelle";
    }
    return home(env) + "/.local/share/vantrelle";
}

std::string UserFolders::picturesFolder(const Environment& env) {
    if (std::string xdg = absoluteOrEmpty(env("XDG_PICTURES_DIR")); !xdg.empty()) {
        // Used as it stands, whereas the data folder gets a subfolder of its own.
        return xdg;
    }
    return home(env) + "/Pictures";
}

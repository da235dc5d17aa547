/*
 * Builds the launch setup from environment variables, with a fallback for each. The writable
 * folder is settled first because the default settings file lies inside it.
 */
#include "JniSetup.h"

#include <cstdlib>
#include <sstream>

namespace {

// An unset variable and an empty one look the same to callers, so both lead to the default.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultWritableFolder() {
    if (std::string xdg = environment("XDG_DATA_HOME"); !xdg.empty()) {
        return xdg + "/vantrelle";
    }
    if (std::string home = environment("HOME"); !home.empty()) {
        return home + "/.local/share/vantrelle";
    }
    return "vantrelle-data";
}

} // namespace

GameRuntime::Setup JniSetup::fromEnvironment(int frameWidth, int frameHeight) {
    GameRuntime::Setup setup;
    setup.frameWidth = frameWidth;
    setup.frameHeight = frameHeight;
    setup.writablePath = environment("VANTRELLE_WRITABLE_DIR");
    if (setup.writablePath.empty()) {
        setup.writablePath = defaultWritableFolder();
    }
    setup.settingsPath = environment("VANTRELLE_SETTINGS");
    if (setup.settingsPath.empty()) {
        setup.settingsPath = setup.writablePath + "/settings.plist";
    }
    std::istringstream folders(environment("VANTRELLE_ASSET_PATH"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        // Empty pieces are skipped: `a::b:` gives just `a` and `b`.
        if (!folder.empty()) {
            setup.searchPaths.push_back(folder);
        }
    }
    setup.searchPaths.push_back(VANTRELLE_PACK_DIR);
    return setup;
}

#pragma once

#include <functional>
#include <string>

// Where the desktop game keeps its files, following the XDG base directories.
class UserFolders {
  public:
    // Reads one environment variable; null when it is not set.
    using Environment = std::function<const char*(const char*)>;

    // The settings store and the game's writable folder: $XDG_DATA_HOME/vantrelle, else
    // ~/.local/share/vantrelle.
    static std::string dataFolder(const Environment& env = systemEnvironment());
    // Where shared pictures go: $XDG_PICTURES_DIR, else ~/Pictures.
    static std::string picturesFolder(const Environment& env = systemEnvironment());

    static Environment systemEnvironment();

  private:
    static std::string home(const Environment& env);
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The window's command line:
//   vantrelle [--assets DIR]... [--record FILE] [--seed N] [--banner N] [--window WxH]
//             [--settings FILE] [--script FILE] [--out DIR]
struct DesktopOptions {
    std::vector<std::string> assetFolders; // searched in order, before the generated pack
    std::string recordFile;                // empty: the session is not recorded
    std::uint32_t seed = 1;
    std::optional<std::string> banner; // the banner room the Java side reports, when asked
    int windowWidth = 0;               // 0: the largest 3:4 window that fits the display
    int windowHeight = 0;
    std::string settingsFile;    // empty: settings.plist in the per-user data folder
    std::string scriptFile;      // a runner script that drives the window instead of the player
    std::string outFolder = "."; // where a script's shot and dump write
    bool help = false;

    // Null with `error` set when the command line is wrong.
    static std::optional<DesktopOptions> parse(const std::vector<std::string>& args,
                                               std::string& error);
    static const char* usage();
};

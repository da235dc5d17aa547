#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The runner's command line:
//   vantrelle-sim [--assets DIR]... [--out DIR] [--seed N] [--window WxH]
//                 [--settings FILE] [--pack DIR] SCRIPT
struct SimOptions {
    std::vector<std::string> assetFolders; // searched in order, before the pack
    std::string packFolder;                // the generated pack, searched last
    std::string outFolder = ".";
    std::uint32_t seed = 1;
    int windowWidth = 768;
    int windowHeight = 1024;
    std::string settingsFile; // empty: a fresh store for this run only
    std::string script;       // a file, or "-" for standard input
    bool help = false;

    // Null with `error` set when the command line is wrong. `defaultPack` is the pack the
    // build generated.
    static std::optional<SimOptions> parse(const std::vector<std::string>& args,
                                           const std::string& defaultPack, std::string& error);
    static const char* usage();
};

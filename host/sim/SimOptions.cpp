/*
 * Turns the runner's argument list into a SimOptions in one left-to-right pass, starting from the
 * defaults in the struct. The first bad argument ends the pass with an error text and no options,
 * so a caller never sees a half-filled result. Values are checked as they are met, through the
 * option_values helpers where a folder, number or size is expected. The caller prints the usage
 * text for both help and errors.
 */
#include "SimOptions.h"

#include "OptionValues.h"
#include "io/ImageCodec.h"

#include <limits>

using option_values::isFileInFolder;
using option_values::isFolder;
using option_values::parseWhole;
using option_values::parseWindow;

const char* SimOptions::usage() {
    return "usage: vantrelle-sim [--assets DIR]... [--out DIR] [--seed N] [--window WxH]\n"
           "                     [--settings FILE] [--pack DIR] SCRIPT\n"
           "  --assets DIR     asset folder searched before the generated pack (repeatable,\n"
           "                   first wins)\n"
           "  --out DIR        where shot and dump write (default: the current folder)\n"
           "  --seed N         seed of the random source (default 1)\n"
           "  --window WxH     surface size in pixels (default 768x1024)\n"
           "  --settings FILE  persisted settings store (default: a fresh one for this run)\n"
           "  --pack DIR       the generated asset pack (default: the one this build made)\n"
           "  SCRIPT           a script file, or - for standard input\n";
}

std::optional<SimOptions> SimOptions::parse(const std::vector<std::string>& args,
                                            const std::string& defaultPack, std::string& error) {
    SimOptions options;
    options.packFolder = defaultPack;
    bool haveScript = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // `arg` refers into `args`, which is never changed here, so it stays valid after `i` moves
        // on to the value.
        const std::string& arg = args[i];
        // Help ends the pass at once, so no script is needed. A mistake further left has already
        // been reported by then, and anything to the right is not looked at.
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            return options;
        }
        const bool takesValue = arg == "--assets" || arg == "--out" || arg == "--seed" ||
                                arg == "--window" || arg == "--settings" || arg == "--pack";
        if (takesValue) {
            if (i + 1 == args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken as the value whatever it looks like: `--out --seed` makes
            // `--seed` the output folder. The extra `++i` keeps the loop from reading the value as
            // a script name.
            const std::string& value = args[++i];
            if (arg == "--assets" || arg == "--pack") {
                if (!isFolder(value)) {
                    error = arg + " " + value + ": not a folder";
                    return std::nullopt;
                }
                if (arg == "--assets") {
                    // Repeats add up in the order given, while a repeated --pack, --out, --seed,
                    // --window or --settings replaces the earlier value.
                    options.assetFolders.push_back(value);
                } else {
                    options.packFolder = value;
                }
            } else if (arg == "--out") {
                if (value.empty()) {
                    error = "--out needs a folder";
                    return std::nullopt;
                }
                options.outFolder = value;
            } else if (arg == "--seed") {
                // Parsed into 64 bits with the 32-bit maximum as the limit, so the narrowing cast
                // below loses nothing.
                std::uint64_t seed = 0;
                if (!parseWhole(value, std::numeric_limits<std::uint32_t>::max(), seed)) {
                    error = "--seed " + value + ": not a whole number from 0 to 4294967295";
                    return std::nullopt;
                }
                options.seed = std::uint32_t(seed);
            } else if (arg == "--window") {
                if (!parseWindow(value, options.windowWidth, options.windowHeight)) {
                    error = "--window " + value + ": expected WxH, each side from 1 to " +
                            std::to_string(eng::ImageCodec::kMaxSide) + " pixels";
                    return std::nullopt;
                }
            } else {
                if (!isFileInFolder(value)) {
                    error = "--settings " + value + ": not a file in an existing folder";
                    return std::nullopt;
                }
                options.settingsFile = value;
            }
            continue;
        }
        // A lone `-` is let through because it names standard input as the script.
        if (arg.starts_with("-") && arg != "-") {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (haveScript) {
            error = "one script only (got " + options.script + " and " + arg + ")";
            return std::nullopt;
        }
        options.script = arg;
        haveScript = true;
    }
    // A flag is kept instead of testing the name for emptiness, so an empty argument still counts
    // as the script given.
    if (!haveScript) {
        error = "no script given";
        return std::nullopt;
    }
    return options;
}

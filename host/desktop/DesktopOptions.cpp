/*
 * Turns the command line into a DesktopOptions in one pass from left to right, where each option
 * consumes the argument after it. Values are checked as they are met, so the first mistake ends
 * parsing with a message in error and an empty result. Fields without an option keep the defaults
 * of the struct. A repeated option overwrites its earlier value, except --assets, which adds to a
 * list whose order is the search order.
 */
#include "DesktopOptions.h"

#include "OptionValues.h"
#include "io/ImageCodec.h"

#include <limits>

using option_values::isFileInFolder;
using option_values::isFolder;
using option_values::parseWhole;
using option_values::parseWindow;

const char* DesktopOptions::usage() {
    return "usage: vantrelle [--assets DIR]... [--record FILE] [--seed N] [--banner N]\n"
           "                 [--window WxH] [--settings FILE] [--script FILE] [--out DIR]\n"
           "  --assets DIR     asset folder searched before the generated pack (repeatable,\n"
           "                   first wins)\n"
           "  --record FILE    write the session as a vantrelle-sim script\n"
           "  --seed N         seed of the random source (default 1)\n"
           "  --banner N       the Java side reports a banner N pixels high at launch\n"
           "  --window WxH     window size (default: the largest 3:4 size that fits the\n"
           "                   display)\n"
           "  --settings FILE  persisted settings store (default: in the per-user data\n"
           "                   folder, $XDG_DATA_HOME/vantrelle or ~/.local/share/vantrelle)\n"
           "  --script FILE    drive the window with a vantrelle-sim script, then close it\n"
           "                   (the player's own input is ignored meanwhile)\n"
           "  --out DIR        where the script's shot and dump write (default: .)\n";
}

std::optional<DesktopOptions> DesktopOptions::parse(const std::vector<std::string>& args,
                                                    std::string& error) {
    DesktopOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help returns at once, so arguments after it are not checked, while a mistake before it
        // has already ended the parse.
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            return options;
        }
        const bool takesValue = arg == "--assets" || arg == "--record" || arg == "--seed" ||
                                arg == "--banner" || arg == "--window" || arg == "--settings" ||
                                arg == "--script" || arg == "--out";
        // Unknown names are refused before the check for a value, so a mistyped last argument is
        // reported as unknown rather than as lacking a value.
        if (!takesValue) {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
        if (i + 1 == args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // The increment steps over the value, and the value is taken whatever it looks like:
        // "--out --seed" sets the output folder to "--seed".
        const std::string& value = args[++i];
        std::uint64_t number = 0;
        if (arg == "--assets") {
            if (!isFolder(value)) {
                error = "--assets " + value + ": not a folder";
                return std::nullopt;
            }
            options.assetFolders.push_back(value);
        } else if (arg == "--seed") {
            // The upper limit is the largest 32-bit value, so the cast below loses nothing.
            if (!parseWhole(value, std::numeric_limits<std::uint32_t>::max(), number)) {
                error = "--seed " + value + ": not a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            options.seed = std::uint32_t(number);
        } else if (arg == "--banner") {
            // The number is parsed just to check its range; the text itself is what gets stored.
            if (!parseWhole(value, std::numeric_limits<std::int32_t>::max(), number)) {
                error = "--banner " + value + ": not a banner height in whole pixels";
                return std::nullopt;
            }
            options.banner = value;
        } else if (arg == "--window") {
            if (!parseWindow(value, options.windowWidth, options.windowHeight)) {
                error = "--window " + value + ": expected WxH, each side from 1 to " +
                        std::to_string(eng::ImageCodec::kMaxSide) + " pixels";
                return std::nullopt;
            }
        } else if (arg == "--out") {
            if (value.empty()) {
                error = "--out needs a folder";
                return std::nullopt;
            }
            options.outFolder = value;
        } else if (!isFileInFolder(value)) {
            error = arg + " " + value + ": not a file in an existing folder";
            return std::nullopt;
        } else if (arg == "--record") {
            options.recordFile = value;
        } else if (arg == "--settings") {
            options.settingsFile = value;
        } else {
            options.scriptFile = value;
        }
    }
    return options;
}

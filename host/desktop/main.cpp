// vantrelle: the game in a desktop window.

#include "DesktopApp.h"
#include "DesktopOptions.h"

#include <cstdio>

// Parses the command line, then hands over to DesktopApp, whose result becomes the exit code. Bad
// options print the fault and the usage to stderr; a request for help prints the usage to stdout.
int main(int argc, char** argv) {
    std::string error;
    auto options = DesktopOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "vantrelle: %s\n%s", error.c_str(), DesktopOptions::usage());
        return DesktopApp::kExitBadInput;
    }
    if (options->help) {
        std::fputs(DesktopOptions::usage(), stdout);
        return DesktopApp::kExitDone;
    }
    DesktopApp app(std::move(*options),
                   {VANTRELLE_PACK_DIR, VANTRELLE_FONT_REGULAR, VANTRELLE_FONT_BOLD});
    return app.run();
}

/*
 * Answers the game's calls into Java by comparing class and method names as text. Every call
 * leaves one line on stderr, whichever way it ends. A share or a back request is then passed to
 * the Player, and the listed ad, promotion and analytics calls end with the line. The returned
 * bool says whether the method was recognised.
 */
#include "DesktopJavaHost.h"

#include "JavaClassNames.h"

#include <cstdio>
#include <set>
#include <utility>

namespace {

// Host lines go to stderr, not into the game's log, so a window session and its replay in
// the headless runner log the same lines.
constexpr const char* kPrefix = "vantrelle: ";

std::string joined(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& arg : args) {
        out += out.empty() ? "\"" : ", \"";
        out += arg + "\"";
    }
    return out;
}

} // namespace

DesktopJavaHost::DesktopJavaHost(Player& player) : player_(player) {}

void DesktopJavaHost::note(const std::string& line) {
    std::fprintf(stderr, "%s%s\n", kPrefix, line.c_str());
}

bool DesktopJavaHost::call(const std::string& className, const std::string& method,
                           const std::string& signature, const std::vector<std::string>& args) {
    using Key = std::pair<std::string, std::string>;
    // Class and method must both match, so the same method name on another class falls through to
    // the skipped line. The signature is not compared.
    static const std::set<Key> quiet = {
        {java_names::kMainActivity, "showMore"},
        {java_names::kMainActivity, "hideMore"},
        {java_names::kMainActivity, "mainScreenTrue"},
        {java_names::kMainActivity, "mainScreenFalse"},
        {java_names::kMainActivity, "call_multilang"},
        {java_names::kGameActivity, "showInterstitialAd"},
        {java_names::kAnalyticsBridge, "sendScreen"},
    };
    // The count check guards args[0]: with no argument or several, the call is reported as skipped
    // and returns false.
    if (className == java_names::kNativeBridge && method == "SaveImageAndroidJNI" &&
        args.size() == 1) {
        note("share asked for " + args[0]);
        player_.shareRequested(args[0]);
        return true;
    }
    if (className == java_names::kMainActivity && method == "getInstance") {
        note("back request: asking the player whether to leave");
        // True here means the method exists, not that the player agreed to leave.
        player_.leaveRequested();
        return true;
    }
    if (className == java_names::kAnalyticsBridge && method == "setTrackerWithTrackingId") {
        note("analytics tracker set (nothing is sent from the desktop)");
        return true;
    }
    if (quiet.contains({className, method})) {
        note(method + "(" + joined(args) + ") (no ads, promotion or analytics on the desktop)");
        return true;
    }
    note("no Java method " + className + "." + method + signature + ": call skipped");
    return false;
}

/*
 * Passes a tracking id or screen name as a single string argument to a static Java method of the
 * analytics bridge; a false result, whether from a missing method or no installed host, is logged
 * and not returned to the caller.
 */
#include "GoogleAnalytics.h"

#include "JavaClassNames.h"
#include "JavaHost.h"
#include "platform/Log.h"

namespace {

constexpr const char* kTag = "GoogleAnalyticsJni";
constexpr const char* kStringArg = "(Ljava/lang/String;)V";

void callAnalytics(const char* method, const std::string& arg) {
    if (!JavaHost::callInstalled(java_names::kAnalyticsBridge, method, kStringArg, {arg})) {
        eng::logTagged(kTag, "Failed to find static method of %s", method);
    }
}

} // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    callAnalytics("setTrackerWithTrackingId", trackingId);
}

void GoogleAnalytics::sendScreen(const std::string& screenName) {
    eng::log("called");
    callAnalytics("sendScreen", screenName);
}

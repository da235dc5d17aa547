#pragma once

#include <string>

// Screen tracking through the Java side's analytics bridge.
class GoogleAnalytics {
  public:
    static void setTrackerWithTrackingId(const std::string& trackingId);
    static void sendScreen(const std::string& screenName);
};

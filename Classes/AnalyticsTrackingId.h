#pragma once

#include <string>

// The analytics tracking identifier is a setting, never part of the code. Looked up in order:
//   1. the environment variable VANTRELLE_ANALYTICS_ID (when not empty);
//   2. the host's file "analytics_tracking_id" in the writable folder: the first line that is
//      neither blank nor a "#" comment, without surrounding blanks;
//   3. the harmless placeholder kDefault.
class AnalyticsTrackingId {
  public:
    static constexpr const char* kEnvironmentVariable = "VANTRELLE_ANALYTICS_ID";
    static constexpr const char* kFileName = "analytics_tracking_id";
    static constexpr const char* kDefault = "UA-00000000-0";

    static std::string resolve(const std::string& writableFolder);
};

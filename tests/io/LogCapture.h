/*
 * Lets a test assert on log output: while a LogCapture is alive, logged lines land in its own
 * sink, which the test then searches by exact line or by substring.
 */
#pragma once

#include "platform/Log.h"

#include <algorithm>
#include <string>

// Installs a recording log sink for the lifetime of the object.
class LogCapture {
  public:
    LogCapture() { eng::setLogSink(&sink_); }
    // Resets the sink to null, not to the one before, so captures must not be nested.
    ~LogCapture() { eng::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return sink_.lines(); }
    std::size_t count(const std::string& line) const {
        return std::size_t(std::count(lines().begin(), lines().end(), line));
    }
    bool anyContains(const std::string& text) const {
        return std::any_of(lines().begin(), lines().end(),
                           [&](const std::string& l) { return l.find(text) != l.npos; });
    }

  private:
    eng::RecordingLogSink sink_;
};

#pragma once

#include <string>
#include <vector>

namespace eng {

// Where debug lines go. The default sink prints to stderr; tests and the headless runner
// install a recording sink to read every line back in order.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void write(const std::string& line) = 0;
};

class RecordingLogSink : public LogSink {
  public:
    void write(const std::string& line) override { lines_.push_back(line); }
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
};

// Installs a sink (not owned; null restores stderr).
void setLogSink(LogSink* sink);
// printf-style debug line.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line with a tag in front, as platform logs carry them: "TAG: text".
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace eng

/*
 * Formats printf-style messages into a string and passes it, without adding a newline, to the
 * current sink, which is stderr until setLogSink replaces it.
 */
#include "platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace eng {
namespace {

class StderrLogSink : public LogSink {
  public:
    void write(const std::string& line) override { std::fprintf(stderr, "%s\n", line.c_str()); }
};

StderrLogSink stderrSink;
LogSink* currentSink = &stderrSink;

std::string formatLine(const char* format, va_list args) {
    va_list copy;
    // The measuring pass uses up the list it is given, so it gets a copy and args stays fresh for
    // the second pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) {
        return {};
    }
    std::vector<char> buffer(std::size_t(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), std::size_t(length));
}

} // namespace

void setLogSink(LogSink* sink) {
    // The sink is not owned and must outlive its use; null restores stderr.
    currentSink = sink ? sink : &stderrSink;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatLine(format, args);
    va_end(args);
    currentSink->write(line);
}

void logTagged(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatLine(format, args);
    va_end(args);
    currentSink->write(std::string(tag) + ": " + line);
}

} // namespace eng

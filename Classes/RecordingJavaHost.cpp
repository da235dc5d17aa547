/*
 * Stands in for a JavaHost by logging calls, optionally passing them on to another host.
 */
#include "RecordingJavaHost.h"

// The second host is held as a raw pointer and must outlive this object.
RecordingJavaHost::RecordingJavaHost(std::function<std::uint64_t()> frameClock, JavaHost* forwardTo)
    : frameClock_(std::move(frameClock)), forwardTo_(forwardTo) {}

// Methods marked missing return false and are neither recorded nor forwarded.
bool RecordingJavaHost::call(const std::string& className, const std::string& method,
                             const std::string& signature, const std::vector<std::string>& args) {
    if (missing_.contains({className, method})) {
        return false;
    }
    // Without a clock, the frame is recorded as 0.
    calls_.push_back({frameClock_ ? frameClock_() : 0, className, method, signature, args});
    return forwardTo_ ? forwardTo_->call(className, method, signature, args) : true;
}

void RecordingJavaHost::setMissing(const std::string& className, const std::string& method) {
    missing_.insert({className, method});
}

// Matches the method name alone, across classes, and returns copies in call order.
std::vector<RecordingJavaHost::Call> RecordingJavaHost::callsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const Call& c : calls_) {
        if (c.method == method) {
            out.push_back(c);
        }
    }
    return out;
}

#pragma once

#include "JavaHost.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Keeps every call into the Java side in order. On its own it is the in-process Java side of
// tests, the headless runner and the desktop host (methods can be declared missing to
// exercise the skip path); in front of a real host it records and passes each call on.
class RecordingJavaHost : public JavaHost {
  public:
    struct Call {
        std::uint64_t frame = 0;
        std::string className;
        std::string method;
        std::string signature;
        std::vector<std::string> args;
    };

    // `frameClock` stamps each call with the current frame number; `forwardTo` (not owned)
    // receives every call and answers whether the method exists.
    explicit RecordingJavaHost(std::function<std::uint64_t()> frameClock,
                               JavaHost* forwardTo = nullptr);

    bool call(const std::string& className, const std::string& method, const std::string& signature,
              const std::vector<std::string>& args) override;

    void setMissing(const std::string& className, const std::string& method);
    const std::vector<Call>& calls() const { return calls_; }
    // The calls of one method, in order.
    std::vector<Call> callsOf(const std::string& method) const;
    void clear() { calls_.clear(); }

  private:
    std::function<std::uint64_t()> frameClock_;
    JavaHost* forwardTo_;
    std::set<std::pair<std::string, std::string>> missing_;
    std::vector<Call> calls_;
};

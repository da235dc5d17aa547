#pragma once

#include "JavaHost.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// An in-process Java side that keeps every call in order, for tests, the headless runner and
// the desktop host. Methods can be declared missing to exercise the skip path.
class RecordingJavaHost : public JavaHost {
  public:
    struct Call {
        std::uint64_t frame = 0;
        std::string className;
        std::string method;
        std::string signature;
        std::vector<std::string> args;
    };

    // `frameClock` stamps each call with the current frame number.
    explicit RecordingJavaHost(std::function<std::uint64_t()> frameClock);

    bool call(const std::string& className, const std::string& method, const std::string& signature,
              const std::vector<std::string>& args) override;

    void setMissing(const std::string& className, const std::string& method);
    const std::vector<Call>& calls() const { return calls_; }
    // The calls of one method, in order.
    std::vector<Call> callsOf(const std::string& method) const;
    void clear() { calls_.clear(); }

  private:
    std::function<std::uint64_t()> frameClock_;
    std::set<std::pair<std::string, std::string>> missing_;
    std::vector<Call> calls_;
};

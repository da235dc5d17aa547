/*
 * Turns a failed check into one log line and returns, shortening the source path by the tree root
 * cut from this file's own __FILE__.
 */
#include "platform/SoftAssert.h"

#include "platform/Log.h"

#include <string_view>

namespace eng {
namespace {

// This file's own place in the tree tells where the tree starts in __FILE__ paths.
constexpr std::string_view kOwnTreePath = "engine/platform/SoftAssert.cpp";

std::string_view sourceRoot() {
    const std::string_view own = __FILE__;
    if (own.size() < kOwnTreePath.size() || !own.ends_with(kOwnTreePath)) {
        return {};
    }
    // With __FILE__ as "/src/engine/platform/SoftAssert.cpp" the root is "/src/", and
    // "/src/engine/a.cpp" is logged as "engine/a.cpp". With an empty root, paths stay as given.
    return own.substr(0, own.size() - kOwnTreePath.size());
}

} // namespace

std::string sourceTreePath(const char* file) {
    const std::string_view path = file ? file : "";
    const std::string_view root = sourceRoot();
    if (!root.empty() && path.starts_with(root)) {
        return std::string(path.substr(root.size()));
    }
    return std::string(path);
}

void softAssertFailed(const char* message, const char* file, const char* function, int line) {
    log("error: assertion failed: %s (%s, function %s, line %d)", message ? message : "",
        sourceTreePath(file).c_str(), function ? function : "", line);
}

} // namespace eng

#pragma once

#include <string>

namespace eng {

// A check that does not stop the program: a failure is logged as an error line naming the
// message, the source file (relative to the source tree), the function and the line, and the
// caller goes on with its own fallback.
void softAssertFailed(const char* message, const char* file, const char* function, int line);

// `file` as __FILE__ gives it, made relative to the source tree ("Classes/Foo.cpp"); a path
// outside the tree is returned as it stands.
std::string sourceTreePath(const char* file);

} // namespace eng

#define ENG_SOFT_ASSERT(condition, message)                                                        \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            ::eng::softAssertFailed(message, __FILE__, __func__, __LINE__);                        \
        }                                                                                          \
    } while (false)

#pragma once

#include <string>
#include <vector>

// The Java side of the app as the game sees it: static methods reached by class, name and
// JNI signature, all arguments passed as text. Calls are fire-and-forget.
class JavaHost {
  public:
    virtual ~JavaHost() = default;

    // Returns false when the method does not exist; the call is then skipped.
    virtual bool call(const std::string& className, const std::string& method,
                      const std::string& signature, const std::vector<std::string>& args) = 0;

    // The host the bridge classes talk to (not owned; null until a host installs one, and
    // calls are skipped meanwhile).
    static void install(JavaHost* host);
    static JavaHost* installed();
    // Calls the installed host; false when there is none or the method is missing.
    static bool callInstalled(const std::string& className, const std::string& method,
                              const std::string& signature, const std::vector<std::string>& args);
};

#pragma once

#include <map>
#include <string>
#include <vector>

// Runs a program to its end with some environment variables changed (an empty value removes
// the variable); its stderr goes to a file. One that hangs is killed after `timeoutSeconds`.
class ChildProcess {
  public:
    // The exit status, or -1 when it could not start, did not exit normally or was killed.
    static int run(const std::vector<std::string>& argv,
                   const std::map<std::string, std::string>& environment,
                   const std::string& stderrFile, int timeoutSeconds = 60);
};

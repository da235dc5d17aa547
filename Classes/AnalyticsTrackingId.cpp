/*
 * Finds the tracking identifier by trying its sources in turn and returning the first that is not
 * empty after trimming, with a constant as the last resort.
 */
#include "AnalyticsTrackingId.h"

#include "platform/Log.h"

#include <cstdlib>
#include <fstream>

namespace {

// Far more than any identifier; keeps a stray huge file from being read whole.
constexpr std::size_t kMaxLine = 256;

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r\n");
    // For "  UA-1 " first is 2 and last is 5, so 4 characters are kept.
    return s.substr(first, last - first + 1);
}

std::string fromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return {};
    }
    std::string line;
    // Blank, comment and overlong lines count towards the 64 too, so the search ends even in a
    // long file without an identifier.
    for (int lines = 0; lines < 64 && std::getline(in, line); ++lines) {
        if (line.size() > kMaxLine) {
            eng::log("%s: line too long for a tracking identifier, ignored", path.c_str());
            continue;
        }
        line = trimmed(line);
        if (!line.empty() && line[0] != '#') {
            return line;
        }
    }
    return {};
}

} // namespace

std::string AnalyticsTrackingId::resolve(const std::string& writableFolder) {
    if (const char* env = std::getenv(kEnvironmentVariable)) {
        // A variable holding nothing but blanks counts as unset and the search goes on.
        if (std::string id = trimmed(env); !id.empty()) {
            return id;
        }
    }
    if (!writableFolder.empty()) {
        if (std::string id = fromFile(writableFolder + "/" + kFileName); !id.empty()) {
            return id;
        }
    }
    return kDefault;
}

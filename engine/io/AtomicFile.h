#pragma once

#include <cstddef>
#include <string>

namespace eng {

// Replaces a file so that a crash at any moment leaves either the old or the new contents:
// the bytes go to a temporary file in the same folder, are synced, then renamed over.
class AtomicFile {
  public:
    static bool write(const std::string& path, const void* data, std::size_t size,
                      std::string& error);
    static bool write(const std::string& path, const std::string& contents, std::string& error) {
        return write(path, contents.data(), contents.size(), error);
    }
    // Name of the temporary file used for `path`; a leftover one means an interrupted write.
    static std::string temporaryPath(const std::string& path) { return path + ".tmp"; }
};

} // namespace eng

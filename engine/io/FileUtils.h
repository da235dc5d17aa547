#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Finds data files by name through an ordered list of folders (first hit wins) and owns the
// writable folder where the game stores its settings and captured pictures.
class FileUtils {
  public:
    static FileUtils& instance();

    void setSearchPaths(std::vector<std::string> folders);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    // Created when missing. Kept with a trailing '/', so writablePath() + name is a file path.
    void setWritablePath(std::string folder);
    const std::string& writablePath() const { return writablePath_; }
    // Full path of `name` inside the writable folder; empty when the name is not a plain
    // relative path or no writable folder is set.
    std::string writableFile(const std::string& name) const;

    // Plain relative path: not empty, not absolute, no ".." component.
    static bool isSafeName(const std::string& name);

    // Full path of the first folder holding `name`; empty when none does. Names are plain
    // relative paths: absolute paths and ".." components never leave the search folders.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    // Whole file contents; nullopt when the file is missing or cannot be read.
    std::optional<std::string> readText(const std::string& name) const;
    std::optional<std::vector<unsigned char>> readBytes(const std::string& name) const;

    // The same for a path already resolved (or given by the host).
    static std::optional<std::string> readTextAt(const std::string& path);
    static std::optional<std::vector<unsigned char>> readBytesAt(const std::string& path);

  private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

} // namespace eng

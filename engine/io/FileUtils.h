#pragma once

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
    void setWritablePath(std::string folder);  // created when missing
    const std::string& writablePath() const { return writablePath_; }

    // Full path of the first folder holding `name`; empty when none does. Names are plain
    // relative paths: absolute paths and ".." components never leave the search folders.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    std::optional<std::string> readText(const std::string& name) const;
    std::optional<std::vector<unsigned char>> readBytes(const std::string& name) const;

private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

} // namespace eng

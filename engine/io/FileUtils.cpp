/*
 * Resolves relative names against the search folders or the writable folder, and reads whole
 * files. Both kinds of folder are stored with a trailing slash, so a path is made by plain
 * concatenation. Names pass through isSafeName before they are joined to a folder; the readTextAt
 * and readBytesAt calls take a path as given and skip that test.
 */
#include "io/FileUtils.h"

#include "platform/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace eng {
namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string folder) {
    // An empty folder stays empty instead of becoming "/", so names joined to it resolve against
    // the working directory rather than the root.
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// An empty file gives an empty container, which callers can tell apart from nullopt.
template <typename Container> std::optional<Container> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    Container data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

} // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    searchPaths_.clear();
    for (auto& folder : folders) {
        searchPaths_.push_back(withSlash(std::move(folder)));
    }
}

void FileUtils::setWritablePath(std::string folder) {
    writablePath_ = withSlash(std::move(folder));
    // An empty folder switches the writable path off; writableFile then returns an empty string.
    if (writablePath_.empty()) {
        return;
    }
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
    // A failure is only logged and the path stays set, so the error shows up again when a file
    // there is opened for writing.
    if (ec) {
        log("cannot create writable folder %s: %s", writablePath_.c_str(), ec.message().c_str());
    }
}

bool FileUtils::isSafeName(const std::string& name) {
    // System calls end a path at the first NUL, so a name holding one would open something other
    // than what was checked.
    if (name.empty() || name.find('\0') != std::string::npos) {
        return false;
    }
    const fs::path path(name);
    if (path.has_root_path()) {
        return false;
    }
    // Compared by component, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::string FileUtils::writableFile(const std::string& name) const {
    if (writablePath_.empty() || !isSafeName(name)) {
        return {};
    }
    return writablePath_ + name;
}

std::string FileUtils::fullPath(const std::string& name) const {
    if (!isSafeName(name)) {
        return {};
    }
    for (const auto& folder : searchPaths_) {
        std::string candidate = folder + name;
        // The error_code overload makes a missing folder or file count as a miss instead of
        // throwing. Directories with a matching name are passed over too.
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return {};
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    const std::string path = fullPath(name);
    if (path.empty()) {
        return std::nullopt;
    }
    return readTextAt(path);
}

std::optional<std::vector<unsigned char>> FileUtils::readBytes(const std::string& name) const {
    const std::string path = fullPath(name);
    if (path.empty()) {
        return std::nullopt;
    }
    return readBytesAt(path);
}

std::optional<std::string> FileUtils::readTextAt(const std::string& path) {
    return readWhole<std::string>(path);
}

std::optional<std::vector<unsigned char>> FileUtils::readBytesAt(const std::string& path) {
    return readWhole<std::vector<unsigned char>>(path);
}

} // namespace eng

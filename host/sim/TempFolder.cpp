/*
 * Makes a uniquely named folder and ties its life to one object. An empty path marks an object
 * that owns nothing.
 */
#include "TempFolder.h"

#include <cerrno>
#include <cstring>

#include <stdlib.h>

std::optional<TempFolder> TempFolder::create(const std::string& prefix, std::string& error) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = "no temporary folder: " + ec.message();
        return std::nullopt;
    }
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    // mkdtemp writes the chosen name over the six X's in place, so `pattern` holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return TempFolder(pattern);
}

TempFolder::TempFolder(TempFolder&& other) noexcept : path_(std::move(other.path_)) {
    // Without this the moved-from object could delete the folder its new owner uses.
    other.path_.clear();
}

TempFolder::~TempFolder() {
    if (!path_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
}

/*
 * Checks numbers, window sizes and paths given as text, reporting each result as a plain bool.
 */
#include "OptionValues.h"

#include "io/ImageCodec.h"

#include <charconv>
#include <filesystem>

namespace option_values {

bool parseWhole(const std::string& text, std::uint64_t max, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    // The end check refuses trailing text such as "12x". The number may already be in `out` when
    // it exceeds `max`, so `out` only counts after a true result.
    return result.ec == std::errc() && result.ptr == end && out <= max;
}

bool parseWindow(const std::string& text, int& width, int& height) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) {
        return false;
    }
    std::uint64_t w = 0, h = 0;
    const std::uint64_t max = eng::ImageCodec::kMaxSide;
    // The split is at the first x, so "1x2x3" fails on the leftover "2x3". Width and height are
    // set only when both sides pass.
    if (!parseWhole(text.substr(0, cross), max, w) || !parseWhole(text.substr(cross + 1), max, h) ||
        w == 0 || h == 0) {
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

bool isFolder(const std::string& path) {
    // With an error code, a path that cannot be examined gives false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool isFileInFolder(const std::string& path) {
    const std::filesystem::path file(path);
    // A bare name such as "shot.png" has no parent and is checked against the current folder.
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    return !path.empty() && file.has_filename() && isFolder(folder.string());
}

} // namespace option_values

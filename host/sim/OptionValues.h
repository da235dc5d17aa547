#pragma once

#include <cstdint>
#include <string>

// Checks of command-line values shared by the headless runner and the desktop host, so both
// accept exactly the same numbers, sizes and paths.
namespace option_values {

// A whole decimal number, nothing else in the text, at most `max`.
bool parseWhole(const std::string& text, std::uint64_t max, std::uint64_t& out);
// "WxH" with both sides from 1 to the largest picture side the engine accepts.
bool parseWindow(const std::string& text, int& width, int& height);
bool isFolder(const std::string& path);
// A file that can be made: a name in a folder that exists.
bool isFileInFolder(const std::string& path);

} // namespace option_values

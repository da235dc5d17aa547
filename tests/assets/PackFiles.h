#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Helpers shared by the asset-pack tests: generating a pack, reading files and walking
// property lists.
namespace packtest {

// Runs the generator into a fresh folder under the temp directory and returns it; an
// empty path when the generator failed.
std::filesystem::path generatePack(const std::string& tag);

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

// The values of a plist <dict> by key (the element after each <key>).
std::map<std::string, pugi::xml_node> dictEntries(pugi::xml_node dict);

// Follows keys from a dict; an empty node when a key is missing.
pugi::xml_node dictPath(pugi::xml_node dict, const std::vector<std::string>& keys);

} // namespace packtest

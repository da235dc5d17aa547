/*
 * Runs the asset generator as a child process, loads whole files, and looks up values in plist
 * dictionaries. A path lookup takes one key per level and builds that level's key-to-value map
 * afresh each time. The nodes it returns are handles into the caller's XML document, so they are
 * valid only while that document stays loaded.
 */
#include "PackFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace packtest {

std::filesystem::path generatePack(const std::string& tag) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("vantrelle-pack-" + tag + "-" + std::to_string(::getpid()));
    // Files left by an earlier process with the same id would otherwise mix into the new pack.
    std::filesystem::remove_all(dir);
    const std::string command = std::string("\"") + ASSETGEN_EXE + "\" --out \"" + dir.string() +
                                "\" --font \"" + ASSETGEN_FONT + "\"";
    if (std::system(command.c_str()) != 0) {
        return {};
    }
    return dir;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, pugi::xml_node> dictEntries(pugi::xml_node dict) {
    std::map<std::string, pugi::xml_node> out;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // A repeated key keeps its last value.
        out[key.text().get()] = key.next_sibling();
    }
    return out;
}

pugi::xml_node dictPath(pugi::xml_node dict, const std::vector<std::string>& keys) {
    pugi::xml_node node = dict;
    for (const std::string& k : keys) {
        const auto entries = dictEntries(node);
        const auto it = entries.find(k);
        if (it == entries.end()) {
            return {};
        }
        node = it->second;
    }
    return node;
}

} // namespace packtest

#pragma once

#include "io/Texture.h"

#include <map>
#include <set>
#include <string>

namespace eng {

// The same file name gives the same texture until the cache is emptied; sprites keep their
// own references, so emptying the cache never takes a picture from a sprite.
class TextureCache {
  public:
    static TextureCache& instance();

    // Loads through the search path. A missing or undecodable file logs one line naming the
    // file and the fault and gives null; later calls for it stay quiet until clear().
    Ptr<Texture> get(const std::string& name);
    // Adds a texture made in memory (render textures, embedded particle images).
    void put(const std::string& name, Ptr<Texture> texture);
    // Drops every cached texture and forgets the files that failed.
    void clear();
    std::size_t size() const { return textures_.size(); }

  private:
    std::map<std::string, Ptr<Texture>> textures_;
    std::set<std::string> failed_;
};

} // namespace eng

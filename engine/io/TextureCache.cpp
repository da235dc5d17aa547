/*
 * Loads a picture by file name once, until clear, and hands out shared references to it. get looks
 * in the texture map, then in the set of failed names, and goes to the disk last; a name is in at
 * most one of the two.
 */
#include "io/TextureCache.h"

#include "io/FileUtils.h"
#include "io/ImageCodec.h"
#include "platform/Log.h"

#include <utility>

namespace eng {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Ptr<Texture> TextureCache::get(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) {
        return it->second;
    }
    if (failed_.contains(name)) {
        return nullptr;
    }
    const auto bytes = FileUtils::instance().readBytes(name);
    if (!bytes) {
        failed_.insert(name);
        log("missing file: %s", name.c_str());
        return nullptr;
    }
    Image image;
    std::string error;
    if (!ImageCodec::decode(*bytes, name, image, error)) {
        failed_.insert(name);
        log("%s", error.c_str());
        return nullptr;
    }
    auto texture = make<Texture>(name, image.width, image.height, std::move(image.rgba));
    textures_[name] = texture;
    return texture;
}

void TextureCache::put(const std::string& name, Ptr<Texture> texture) {
    // Keeps a name that failed earlier from staying in both containers.
    failed_.erase(name);
    textures_[name] = std::move(texture);
}

void TextureCache::clear() {
    textures_.clear();
    failed_.clear();
}

} // namespace eng

/*
 * Looks the shared picture up in the texture cache by file name and keeps it with the name and the
 * capacity hint.
 */
#include "scene/SpriteBatchNode.h"

#include "io/TextureCache.h"

namespace eng {

Ptr<SpriteBatchNode> SpriteBatchNode::create(const std::string& fileName, std::size_t capacity) {
    return Ptr<SpriteBatchNode>(new SpriteBatchNode(fileName, capacity));
}

SpriteBatchNode::SpriteBatchNode(const std::string& fileName, std::size_t capacity)
    : texture_(TextureCache::instance().get(fileName)), fileName_(fileName), capacity_(capacity) {}

} // namespace eng

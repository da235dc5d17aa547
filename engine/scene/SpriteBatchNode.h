#pragma once

#include "io/Texture.h"
#include "scene/Node.h"

#include <cstddef>
#include <string>

namespace eng {

// A plain holder for sprites that share one picture; it draws nothing itself. The renderer
// already merges consecutive quads of one texture, so the batch is a grouping, and the
// capacity only a hint.
class SpriteBatchNode : public Node {
  public:
    static Ptr<SpriteBatchNode> create(const std::string& fileName, std::size_t capacity = 29);

    NodeType type() const override { return NodeType::SpriteBatchNode; }

    // The shared picture (null when the file is missing) and the name asked for.
    Texture* texture() const { return texture_.get(); }
    const std::string& fileName() const { return fileName_; }
    std::size_t capacity() const { return capacity_; }

  protected:
    SpriteBatchNode(const std::string& fileName, std::size_t capacity);

  private:
    Ptr<Texture> texture_;
    std::string fileName_;
    std::size_t capacity_;
};

} // namespace eng

#pragma once

#include "core/BlendFunc.h"
#include "core/Color.h"
#include "core/Math.h"

#include <functional>

namespace eng {

class Texture;

// One textured quad in world space. Corners and texture coordinates are given bottom-left,
// bottom-right, top-left, top-right; uv (0,0) is the top-left of the picture as stored.
struct QuadVertices {
    Vec2 position[4];
    Vec2 uv[4];
    Color4 color; // tint and opacity, straight (not premultiplied)
};

// What nodes draw into. The renderer collects quads in draw order and merges runs that share
// a texture and blend state into one draw call; `addCommand` breaks the run for drawing that
// needs the GL state itself (render textures, colour-mask changes).
class RenderQueue {
  public:
    virtual ~RenderQueue() = default;
    virtual void addQuad(Texture* texture, const QuadVertices& quad, BlendFunc blend) = 0;
    virtual void addCommand(std::function<void()> command) = 0;
};

} // namespace eng

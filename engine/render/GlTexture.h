#pragma once

namespace eng {

// The one way the engine makes a GL texture: RGBA8, linear filtering, clamped at the edges,
// so pictures and render targets sample alike.
class GlTexture {
  public:
    // A new texture name holding `width` x `height` texels from `rgba` (row 0 first; null
    // for undefined contents). Needs a current context; leaves the new texture bound.
    static unsigned create(int width, int height, const void* rgba);
};

} // namespace eng

#pragma once

namespace eng {

// GL objects held outside the renderer (render textures). The renderer tells them when the
// context goes, so they can keep their contents and rebuild their objects in the next one.
class GlResource {
  public:
    virtual ~GlResource() = default;
    // The context still works: copy what must survive into memory.
    virtual void backUp() = 0;
    // The context is gone (or the renderer is): drop every GL name without deleting it; the
    // resource is no longer registered.
    virtual void forgetGl() = 0;
};

} // namespace eng

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// An offscreen RGBA8 target: a colour texture attached to a framebuffer object. Making the
// object does no GL; create() needs a current context.
class FrameBuffer {
  public:
    FrameBuffer(int width, int height);
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isCreated() const { return framebuffer_ != 0; }
    unsigned framebuffer() const { return framebuffer_; }
    unsigned texture() const { return texture_; }

    // Makes the GL objects; `rgbaTopDown` (width x height, rows top to bottom) is the first
    // content, empty for transparent black. Keeps the caller's bindings.
    bool create(const std::vector<std::uint8_t>& rgbaTopDown, std::string& error);
    // Deletes the GL objects (context current).
    void destroy();
    // Drops the names without deleting them (the context is gone).
    void forget();

    // RGBA8 as stored, rows top to bottom. Keeps the caller's framebuffer binding.
    std::vector<std::uint8_t> read() const;
    // The same into `rgba`, reusing its memory (for reading back every frame).
    void read(std::vector<std::uint8_t>& rgba) const;

  private:
    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
};

} // namespace eng

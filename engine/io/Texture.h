#pragma once

#include "core/Math.h"
#include "core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A picture by file name. The pixels are decoded RGBA8 (straight alpha, rows top to bottom);
// the renderer uploads them when it first draws the texture and keeps its GL handle here.
class Texture : public Ref {
  public:
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return Size(float(width_), float(height_)); }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }

    // Renderer-owned GL name (0 = not uploaded). Dropped when the GL context is lost.
    unsigned glHandle() const { return glHandle_; }
    void setGlHandle(unsigned h) { glHandle_ = h; }

  private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    unsigned glHandle_ = 0;
};

} // namespace eng

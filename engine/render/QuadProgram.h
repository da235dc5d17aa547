#pragma once

#include <string>

namespace eng {

// The one shader every quad is drawn with: texel times vertex colour, positions in points
// mapped to clip space by a scale and an offset.
class QuadProgram {
  public:
    static constexpr unsigned kPosition = 0;
    static constexpr unsigned kUv = 1;
    static constexpr unsigned kColor = 2;

    QuadProgram() = default;
    ~QuadProgram();
    QuadProgram(const QuadProgram&) = delete;
    QuadProgram& operator=(const QuadProgram&) = delete;

    // Compiles and links in the current context.
    bool create(std::string& error);
    void destroy();
    void forget() { program_ = 0; }
    bool isCreated() const { return program_ != 0; }

    void use() const;
    // Points (0..width, 0..height) fill the target.
    void setTargetSize(float width, float height) const;

  private:
    unsigned program_ = 0;
    int projection_ = -1;
    int sampler_ = -1;
};

} // namespace eng

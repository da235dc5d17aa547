/*
 * Builds a texture by moving its name and pixels in; nothing is uploaded yet.
 */
#include "io/Texture.h"

#include <utility>

namespace eng {

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

} // namespace eng

/*
 * Holds colours as plain values that default to white, opaque where they carry alpha, and compare
 * channel by channel.
 */
#pragma once

#include <cstdint>

namespace eng {

struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4&) const = default;
};

// Nothing clamps the channels, so this also holds variances and per-second changes; those need
// explicit zeros, as the default is 1.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

} // namespace eng

#pragma once

namespace eng {

// Which colour channels drawing writes (glColorMask).
struct ColorMask {
    bool r = true, g = true, b = true, a = true;

    static constexpr ColorMask all() { return {}; }
    static constexpr ColorMask alphaOnly() { return {false, false, false, true}; }
    constexpr bool operator==(const ColorMask&) const = default;
};

} // namespace eng

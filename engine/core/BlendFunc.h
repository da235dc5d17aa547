#pragma once

namespace eng {

// OpenGL blend factors (enum values: 0 ZERO, 1 ONE, 770 SRC_ALPHA, 771 ONE_MINUS_SRC_ALPHA...).
struct BlendFunc {
    unsigned src = 1;
    unsigned dst = 771;
    constexpr bool operator==(const BlendFunc&) const = default;
};

} // namespace eng

/*
 * Holds a colour as four floats, with small functions that return a changed copy and leave the
 * original as it was. Nothing here clamps, so callers keep amounts and mix factors in range.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen {

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color rgb(int red, int green, int blue, float alpha = 1.0f) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Mixes towards white (amount > 0) or black (amount < 0).
    constexpr Color lighter(float amount) const {
        // Amounts from -1 to 1 keep the channels within 0..1: 0.5 turns 0.4 into 0.7, and -0.5
        // turns it into 0.2. Alpha is kept.
        if (amount >= 0) {
            return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
        }
        return {r * (1 + amount), g * (1 + amount), b * (1 + amount), a};
    }
    static constexpr Color mix(Color x, Color y, float t) {
        // t = 0 gives x and t = 1 gives y. Alpha is mixed along with the colour.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
};

} // namespace assetgen

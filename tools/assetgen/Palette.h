/*
 * Holds the colours that the art shares: named constants, a rule that derives an outline from a
 * fill, and two tables read by item number. Both tables wrap round, so an item number beyond the
 * end still gets a colour.
 */
#pragma once

#include "Color.h"

// The soft colours of the placeholder art.
namespace assetgen::palette {

inline constexpr Color pink = Color::rgb(255, 182, 203);
inline constexpr Color rose = Color::rgb(240, 128, 170);
inline constexpr Color lilac = Color::rgb(205, 184, 245);
inline constexpr Color mint = Color::rgb(168, 230, 200);
inline constexpr Color sky = Color::rgb(160, 210, 248);
inline constexpr Color lemon = Color::rgb(255, 236, 150);
inline constexpr Color peach = Color::rgb(255, 204, 170);
inline constexpr Color cream = Color::rgb(255, 248, 236);
inline constexpr Color aqua = Color::rgb(150, 226, 230);
inline constexpr Color coral = Color::rgb(255, 150, 135);
inline constexpr Color leaf = Color::rgb(120, 200, 120);
inline constexpr Color white = Color::rgb(255, 255, 255);
inline constexpr Color silver = Color::rgb(210, 214, 224);
inline constexpr Color ink = Color::rgb(70, 50, 80);
inline constexpr Color skin = Color::rgb(255, 222, 200);
inline constexpr Color skinShade = Color::rgb(240, 190, 165);
inline constexpr Color blush = Color::rgb(255, 150, 160);
inline constexpr Color lip = Color::rgb(225, 95, 120);
inline constexpr Color brow = Color::rgb(120, 80, 60);
inline constexpr Color hair = Color::rgb(150, 95, 60);
inline constexpr Color iris = Color::rgb(90, 140, 200);
// Filled in directly with zeros, alpha included, so it is fully transparent.
inline constexpr Color clear = Color{0, 0, 0, 0};

// The outline colour that goes with a fill.
constexpr Color outlineOf(Color c) {
    // The negative amount darkens the fill. Alpha is set back to 1, so a translucent fill still
    // gets a solid outline.
    return c.lighter(-0.55f).withAlpha(1.0f);
}

} // namespace assetgen::palette

namespace assetgen::palette {

// The colour of item `i` in an item list, so neighbouring items look apart.
inline Color itemColor(int i) {
    static constexpr Color colors[] = {
        Color::rgb(150, 95, 60),   Color::rgb(240, 100, 150), Color::rgb(120, 160, 240),
        Color::rgb(150, 110, 220), Color::rgb(90, 190, 140),  Color::rgb(250, 170, 70),
        Color::rgb(230, 80, 80),   Color::rgb(80, 200, 220),  Color::rgb(250, 210, 90),
        Color::rgb(190, 120, 90),  Color::rgb(255, 140, 200), Color::rgb(110, 110, 130),
    };
    // Item 12 wraps to the first colour and item 13 to the second. The cast keeps a negative
    // number from giving a negative index. The 12 must match the length of the table.
    return colors[static_cast<unsigned>(i) % 12];
}

// Warm shades for blush and lips.
inline Color warmColor(int i) {
    static constexpr Color colors[] = {
        Color::rgb(240, 110, 130), Color::rgb(255, 140, 160), Color::rgb(220, 60, 90),
        Color::rgb(250, 150, 120), Color::rgb(200, 80, 150),  Color::rgb(255, 120, 100),
        Color::rgb(180, 60, 80),   Color::rgb(240, 170, 190), Color::rgb(230, 90, 170),
        Color::rgb(210, 120, 110),
    };
    // Items 1 to 10 take indices 1 to 9 and then 0, so ten items in a row all differ. The 10 must
    // match the length of the table.
    return colors[static_cast<unsigned>(i) % 10];
}

} // namespace assetgen::palette

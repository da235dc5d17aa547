/*
 * Fits a label into a box and prints it with FreeType, rim first and letters on top. draw() splits
 * the text, tries sizes downwards with measureLine() until the block fits, then places each line
 * with drawLine(). The pixel size is state on the shared face, so measuring and drawing must
 * happen under one lock. Text is read byte by byte, each byte serving as a character code.
 */
#include "LabelFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    // Empty text yields no lines from getline, yet draw() reads extents[0], so one empty line is
    // added.
    if (lines.empty()) {
        lines.emplace_back();
    }
    return lines;
}

} // namespace

LabelFont::LabelFont(const std::string& fontPath) {
    if (FT_Init_FreeType(&library_) != 0) {
        throw std::runtime_error("FreeType cannot start");
    }
    if (FT_New_Face(library_, fontPath.c_str(), 0, &face_) != 0) {
        // A throwing constructor does not run the destructor, so the library must be released
        // here.
        FT_Done_FreeType(library_);
        throw std::runtime_error("cannot open font " + fontPath +
                                 " (install fonts-dejavu-core or pass --font)");
    }
}

LabelFont::~LabelFont() {
    // The face goes first, because closing the library also frees the faces it owns.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

LabelFont::Extent LabelFont::measureLine(const std::string& line) {
    Extent e;
    for (unsigned char ch : line) {
        if (FT_Load_Char(face_, ch, FT_LOAD_DEFAULT) != 0) {
            continue;
        }
        // FreeType advances are in 1/64 pixel, so 640 becomes 10. Failed characters are skipped
        // here and in drawLine(), which keeps widths in step.
        e.width += static_cast<int>(face_->glyph->advance.x >> 6);
    }
    e.ascent = static_cast<int>(face_->size->metrics.ascender >> 6);
    // The descender is negative below the baseline; the sign is flipped so that ascent + descent
    // gives the line height.
    e.descent = static_cast<int>(-(face_->size->metrics.descender >> 6));
    return e;
}

void LabelFont::drawLine(Canvas& canvas, const std::string& line, int penX, int baselineUp,
                         Color color, int dx, int dy) {
    for (unsigned char ch : line) {
        if (FT_Load_Char(face_, ch, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot g = face_->glyph;
        const FT_Bitmap& bm = g->bitmap;
        for (unsigned row = 0; row < bm.rows; ++row) {
            for (unsigned col = 0; col < bm.width; ++col) {
                const std::uint8_t v = bm.buffer[row * bm.pitch + col];
                if (v == 0) {
                    continue;
                }
                const int x = penX + g->bitmap_left + static_cast<int>(col) + dx;
                // Bitmap rows run downwards while the canvas runs upwards. With baseline 10 and
                // bitmap_top 8, row 0 lands on y = 17.
                const int y = baselineUp + g->bitmap_top - static_cast<int>(row) - 1 + dy;
                canvas.blendPixel(x, y, color, v / 255.0f);
            }
        }
        penX += static_cast<int>(g->advance.x >> 6);
    }
}

void LabelFont::draw(Canvas& canvas, const std::string& text, float cx, float cy, float boxWidth,
                     float boxHeight, Color color, Color halo, int maxPixelSize) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::vector<std::string> lines = splitLines(text);
    int size = maxPixelSize;
    std::vector<Extent> extents;
    int lineHeight = 0;
    // `maxPixelSize` must be at least 7, since this loop fills `extents`. If nothing fits, the
    // text is drawn at 7 and overruns the box.
    for (; size >= 7; --size) {
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size));
        extents.clear();
        int widest = 0;
        for (const std::string& line : lines) {
            extents.push_back(measureLine(line));
            widest = std::max(widest, extents.back().width);
        }
        lineHeight = extents[0].ascent + extents[0].descent;
        const int total = lineHeight * static_cast<int>(lines.size());
        // The 4 spare pixels leave room for a rim of 2 on both sides.
        if (widest + 4 <= boxWidth && total <= boxHeight) {
            break;
        }
    }
    const int rim = size >= 14 ? 2 : 1;
    const int total = lineHeight * static_cast<int>(lines.size());
    int top = static_cast<int>(cy + total * 0.5f);
    for (size_t i = 0; i < lines.size(); ++i) {
        // For two lines of ascent 16 and descent 4 around cy = 50, `top` starts at 70 and the
        // baselines are 54 and 34.
        const int baseline = top - extents[i].ascent;
        const int penX = static_cast<int>(cx - extents[i].width * 0.5f);
        for (int dy = -rim; dy <= rim; ++dy) {
            for (int dx = -rim; dx <= rim; ++dx) {
                if (dx != 0 || dy != 0) {
                    drawLine(canvas, lines[i], penX, baseline, halo, dx, dy);
                }
            }
        }
        // Comes after the rim passes, which would otherwise cover the letters.
        drawLine(canvas, lines[i], penX, baseline, color, 0, 0);
        top -= lineHeight;
    }
}

} // namespace assetgen

/*
 * Measures, wraps and draws UTF-8 text with one FreeType face. Text is decoded to code points, and
 * measuring and drawing add up the same glyph advances, so a measured width matches how far the
 * pen moves. A successful open must come first: without a face the metrics are 0 and draw does
 * nothing. The size last set on the face is shared by all these methods, and each of them sets the
 * one it needs.
 */
#include "TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace {

FT_Library lib(void* p) {
    return static_cast<FT_Library>(p);
}
FT_Face face(void* p) {
    return static_cast<FT_Face>(p);
}

// Source-over of one coverage value in `color` onto a straight-alpha RGBA pixel.
void blendPixel(std::uint8_t* pixel, eng::Color4 color, unsigned coverage) {
    // The glyph's coverage scales the colour's own alpha. Half coverage, 128, of opaque white over
    // opaque black gives srcA 128, outA 255 and channels of 32640 / 255 = 128.
    const unsigned srcA = coverage * color.a / 255;
    if (srcA == 0) {
        return;
    }
    const unsigned dstA = pixel[3];
    const unsigned outA = srcA + dstA * (255 - srcA) / 255;
    const std::uint8_t src[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        const unsigned mixed = src[c] * srcA + pixel[c] * dstA * (255 - srcA) / 255;
        // The pixel holds straight alpha, so the weighted sum is divided by the resulting alpha.
        // That is never 0 here, as outA is at least srcA and a srcA of 0 has returned above.
        pixel[c] = static_cast<std::uint8_t>(mixed / outA);
    }
    pixel[3] = static_cast<std::uint8_t>(outA);
}

} // namespace

TextRasterizer::~TextRasterizer() {
    // The face goes first: FT_Done_FreeType also destroys the faces of its library, and releasing
    // one after that would free it twice.
    if (face_) {
        FT_Done_Face(face(face_));
    }
    if (library_) {
        FT_Done_FreeType(lib(library_));
    }
}

bool TextRasterizer::open(const std::string& fontPath, std::string& error) {
    FT_Library library = nullptr;
    // The library is started once and kept for later calls, even when the font then fails to load.
    if (!library_) {
        if (FT_Init_FreeType(&library) != 0) {
            error = "FreeType could not start";
            return false;
        }
        library_ = library;
    }
    FT_Face loaded = nullptr;
    // The new face is loaded before the old one is released, so a failed open leaves the previous
    // font usable.
    if (FT_New_Face(lib(library_), fontPath.c_str(), 0, &loaded) != 0) {
        error = fontPath + ": not a font FreeType can read (missing or damaged)";
        return false;
    }
    if (face_) {
        FT_Done_Face(face(face_));
    }
    face_ = loaded;
    // The new face has no size set yet; clearing the cached one makes setSize apply it again.
    size_ = 0;
    return true;
}

std::vector<char32_t> TextRasterizer::decode(const std::string& utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        // A stray continuation byte or a sequence cut off by the end of the text becomes one
        // replacement character, and decoding resumes at the next byte.
        if (extra < 0 || i + extra >= utf8.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask strips the length bits of the lead byte. For C3 A9 it is 0x1F, leaving 3, and
        // the loop below makes that (3 << 6) | 0x29 = 0xE9.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad sequence only the lead byte is skipped, so a valid character right behind it
        // is still read.
        i += valid ? extra + 1 : 1;
    }
    return out;
}

bool TextRasterizer::setSize(int pixelSize) {
    if (!face_) {
        return false;
    }
    // Measuring runs many times at one size, so FreeType is only called when the size changes.
    if (size_ != pixelSize) {
        if (FT_Set_Pixel_Sizes(face(face_), 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            return false;
        }
        size_ = pixelSize;
    }
    return true;
}

int TextRasterizer::measure(const std::string& text, int pixelSize) {
    if (!setSize(pixelSize)) {
        return 0;
    }
    long width = 0;
    for (char32_t code : decode(text)) {
        if (FT_Load_Char(face(face_), code, FT_LOAD_DEFAULT) == 0) {
            width += face(face_)->glyph->advance.x;
        }
    }
    // Advances are in 1/64 pixel and are rounded down once, at the end. Three of 672 units make
    // 2016, which is 31 pixels; rounding each one first would give 30.
    return static_cast<int>(width >> 6);
}

int TextRasterizer::lineHeight(int pixelSize) {
    return setSize(pixelSize) ? static_cast<int>(face(face_)->size->metrics.height >> 6) : 0;
}

int TextRasterizer::ascent(int pixelSize) {
    return setSize(pixelSize) ? static_cast<int>(face(face_)->size->metrics.ascender >> 6) : 0;
}

void TextRasterizer::draw(eng::Image& image, int x, int baselineY, const std::string& text,
                          int pixelSize, eng::Color4 color) {
    if (!setSize(pixelSize)) {
        return;
    }
    // The pen keeps 1/64 pixel units, so fractions of an advance carry over to the next glyph.
    long penX = static_cast<long>(x) << 6;
    for (char32_t code : decode(text)) {
        if (FT_Load_Char(face(face_), code, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot glyph = face(face_)->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = static_cast<int>(penX >> 6) + glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline while image rows count downwards, hence the
        // subtraction.
        const int top = baselineY - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int y = top + static_cast<int>(row);
            // Clipping is per pixel, so text partly outside the image is cut at the edge and
            // nothing is written outside the buffer.
            if (y < 0 || y >= image.height) {
                continue;
            }
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int px = left + static_cast<int>(col);
                if (px < 0 || px >= image.width) {
                    continue;
                }
                const unsigned coverage = bitmap.buffer[row * bitmap.pitch + col];
                blendPixel(&image.rgba[(static_cast<std::size_t>(y) * image.width + px) * 4], color,
                           coverage);
            }
        }
        penX += glyph->advance.x;
    }
}

void TextRasterizer::breakWord(const std::string& word, int pixelSize, int maxWidth,
                               std::vector<std::string>& lines) {
    std::string rest = word;
    while (measure(rest, pixelSize) > maxWidth) {
        // The longest head that fits, cut after a '/' when there is one in it.
        std::size_t fit = 1;
        while (fit < rest.size() && measure(rest.substr(0, fit + 1), pixelSize) <= maxWidth) {
            ++fit;
        }
        // Keep multi-byte characters whole, and take at least one.
        auto continues = [&rest](std::size_t i) {
            return i < rest.size() && (static_cast<unsigned char>(rest[i]) & 0xC0) == 0x80;
        };
        while (fit > 0 && continues(fit)) {
            --fit;
        }
        // Not even the first character fits, so it is taken whole anyway; without that the loop
        // would never get shorter.
        if (fit == 0) {
            for (fit = 1; continues(fit); ++fit) {
            }
        }
        const std::size_t slash = rest.rfind('/', fit - 1);
        // With "assets/fonts/a.ttf" and room for 10 bytes, the slash at 6 gives "assets/" and
        // leaves "fonts/a.ttf". A slash at 0 is ignored, as it would put a lone "/" on a line.
        const std::size_t cut = slash != std::string::npos && slash > 0 ? slash + 1 : fit;
        lines.push_back(rest.substr(0, cut));
        rest = rest.substr(cut);
    }
    lines.push_back(rest);
}

std::vector<std::string> TextRasterizer::wrap(const std::string& text, int pixelSize,
                                              int maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        // Consecutive spaces yield empty words, which keep the extra spaces inside a line. Empty
        // text ends with no lines at all.
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (measure(candidate, pixelSize) <= maxWidth) {
            line = candidate;
        } else {
            if (!line.empty()) {
                lines.push_back(line);
            }
            std::vector<std::string> pieces;
            breakWord(word, pixelSize, maxWidth, pieces);
            // The last piece stays open as the current line, so following words can still join it.
            // breakWord always adds at least one piece, which back() relies on.
            line = pieces.back();
            pieces.pop_back();
            lines.insert(lines.end(), pieces.begin(), pieces.end());
        }
        start = end + 1;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

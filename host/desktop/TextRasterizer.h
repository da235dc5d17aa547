#pragma once

#include "core/Color.h"
#include "io/ImageCodec.h"

#include <string>
#include <vector>

// Draws lines of text from a TrueType font into RGBA pictures (FreeType, anti-aliased).
class TextRasterizer {
  public:
    TextRasterizer() = default;
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // False with `error` naming the font file and the fault.
    bool open(const std::string& fontPath, std::string& error);
    bool isOpen() const { return face_ != nullptr; }

    // Width in pixels of `text` (UTF-8) at `pixelSize`.
    int measure(const std::string& text, int pixelSize);
    // Line height (ascent + descent + gap) at `pixelSize`.
    int lineHeight(int pixelSize);
    int ascent(int pixelSize);
    // Draws `text` with its baseline at `baselineY`, starting at `x`, blended over `image`.
    void draw(eng::Image& image, int x, int baselineY, const std::string& text, int pixelSize,
              eng::Color4 color);
    // Splits `text` into lines no wider than `maxWidth`: at spaces where it can, inside a long
    // word (a file path) after a '/' or, failing that, anywhere.
    std::vector<std::string> wrap(const std::string& text, int pixelSize, int maxWidth);

  private:
    static std::vector<char32_t> decode(const std::string& utf8);
    bool setSize(int pixelSize);
    void breakWord(const std::string& word, int pixelSize, int maxWidth,
                   std::vector<std::string>& lines);

    void* library_ = nullptr; // FT_Library
    void* face_ = nullptr;    // FT_Face
    int size_ = 0;
};

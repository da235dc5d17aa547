#pragma once

#include "Canvas.h"

#include <mutex>
#include <string>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace assetgen {

// Prints short labels onto placeholder art with one TrueType font.
class LabelFont {
  public:
    // Throws std::runtime_error naming the file when the font cannot be opened.
    explicit LabelFont(const std::string& fontPath);
    ~LabelFont();
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    // Centres `text` (one line, or lines split by '\n') in the box around (cx, cy), at the
    // largest size up to `maxPixelSize` that fits, with a `halo`-coloured rim for contrast.
    void draw(Canvas& canvas, const std::string& text, float cx, float cy, float boxWidth,
              float boxHeight, Color color, Color halo, int maxPixelSize = 28);

  private:
    struct Extent {
        int width = 0, ascent = 0, descent = 0;
    };
    Extent measureLine(const std::string& line);
    void drawLine(Canvas& canvas, const std::string& line, int penX, int baselineUp, Color color,
                  int dx, int dy);

    std::mutex mutex_; // one FreeType face serves the worker threads in turn
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

} // namespace assetgen

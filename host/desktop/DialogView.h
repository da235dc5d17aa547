#pragma once

#include "Dialog.h"
#include "core/Color.h"
#include "io/ImageCodec.h"

#include <optional>
#include <utility>
#include <vector>

class TextRasterizer;

// Paints a dialog into a picture the size of the window's drawable area: the game dimmed
// behind a panel in the middle. Sizes follow the window width, as the game's art does.
class DialogView {
  public:
    DialogView(TextRasterizer& regular, TextRasterizer& bold);

    // Straight-alpha RGBA, rows top to bottom; transparent where the game shows through.
    eng::Image paint(const Dialog& dialog, int width, int height);
    // The button under a point of the last painted picture (pixels, origin top left).
    std::optional<Dialog::Choice> buttonAt(int x, int y) const;

  private:
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
        bool contains(int px, int py) const {
            return px >= x && px < x + w && py >= y && py < y + h;
        }
    };

    void drawCentred(eng::Image& image, TextRasterizer& font, const std::string& text, Box box,
                     int pixelSize, eng::Color4 color);

    TextRasterizer& regular_;
    TextRasterizer& bold_;
    std::vector<std::pair<Box, Dialog::Choice>> buttons_;
};

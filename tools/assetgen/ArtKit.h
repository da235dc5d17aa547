#pragma once

#include "Canvas.h"
#include "LabelFont.h"
#include "Shape.h"

#include <functional>
#include <string>

namespace assetgen {

// Painters shared by the screens' placeholder art.
class ArtKit {
  public:
    enum class Direction { Left, Right, Up, Down };

    // A full-picture backdrop: a soft vertical gradient with faint round dots.
    static void backdrop(Canvas& c, Color bottom, Color top, unsigned seed);
    // A rounded, outlined button filling the picture, with a printed label.
    static void button(Canvas& c, LabelFont& font, Color fill, const std::string& label);
    // A round, outlined button with a printed label.
    static void roundButton(Canvas& c, LabelFont& font, Color fill, const std::string& label);
    // A round button with an arrow, and a small label under it when given.
    static void arrowButton(Canvas& c, LabelFont& font, Color fill, Direction dir,
                            const std::string& label);
    // A rounded panel with a border, filling the picture.
    static void panel(Canvas& c, Color fill);
    // A small label plate near the bottom of a tool picture.
    static void tag(Canvas& c, LabelFont& font, const std::string& label, float y);
    // A label without a plate, centred at (cx, cy) in a box.
    static void label(Canvas& c, LabelFont& font, const std::string& text, float cx, float cy,
                      float w, float h, int maxSize = 28);
    // A labelled thumbnail card (rounded tile) whose middle is left to the caller.
    static void card(Canvas& c, LabelFont& font, Color fill, const std::string& label);
    // Draws `draw` on a `w` x `h` picture and puts it in the middle of `c`, for art that is
    // narrower than the picture it sits in (the picture is wider to fit its label).
    static void drawCentred(Canvas& c, int w, int h, const std::function<void(Canvas&)>& draw);
    // A five-pointed star.
    static Shape star(float cx, float cy, float outer, float inner);
    static Shape heart(float cx, float cy, float size);
};

} // namespace assetgen

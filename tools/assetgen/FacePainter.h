#pragma once

#include "Canvas.h"
#include "Layout.h"

namespace assetgen {

// Draws the character's face parts in design coordinates onto a picture that the game
// centres on `centre`, so a part lands where the configuration places the picture.
class FacePainter {
  public:
    enum class Mood { Normal, Happy, Angry, Sad };

    FacePainter(Canvas& canvas, const layout::Face& face, Point centre);

    // Picture coordinates of a design point.
    Point at(Point design) const { return {design.x - originX_, design.y - originY_}; }
    Point at(float x, float y) const { return at(Point{x, y}); }
    float eyeX(int side) const { return face_.centre.x + side * face_.eyeDx; }

    // The neck under the face; drawn before the clothes so they overlap it.
    void neck(Color skin);
    // Skin oval and ears; the eye openings are left transparent so the eyes drawn
    // underneath show through.
    void head(Color skin, bool cheeks);
    void nose();
    void eyeWhites();
    void iris(Point designCentre, float radius, Color color);
    void lids(bool closed, Color skin);
    void lashes(bool closed, float length = 1.0f, Color color = Color::rgb(70, 50, 80));
    void brows(Mood mood, float thickness);
    void lips(Point designCentre, float width, Mood mood, Color color);
    void blush(Color color);
    // The almond opening of one eye (side -1 left, +1 right), in picture coordinates.
    Shape eyeOpening(int side, float grow = 0) const;
    // The skin oval, in picture coordinates.
    Shape faceOval(float grow = 0) const;

  private:
    Canvas& canvas_;
    layout::Face face_;
    float originX_, originY_;
};

} // namespace assetgen

/*
 * Turns a face description in design coordinates into shapes on one picture, with every size taken
 * from the Face or the arguments apart from small fixed offsets and line widths. The constructor
 * fixes an origin from the picture's centre, and the drawing methods convert points through at()
 * before touching the canvas. That lets the same face be split over many pictures that still line
 * up. The head erases its eye openings, so whites and irises belong in pictures beneath it and
 * lids and lashes above. Y points up throughout.
 */
#include "FacePainter.h"

#include "Palette.h"

#include <cmath>

namespace assetgen {

using namespace palette;

// The origin is the design point at the picture's lower left corner. For a 100 by 60 picture
// centred on (384, 800) it is (334, 770), so at(384, 800) gives (50, 30), the middle.
FacePainter::FacePainter(Canvas& canvas, const layout::Face& face, Point centre)
    : canvas_(canvas), face_(face), originX_(centre.x - canvas.width() * 0.5f),
      originY_(centre.y - canvas.height() * 0.5f) {}

// Joins three shapes: the upper half of the full ellipse, a chin ellipse of 0.82 width, and a
// full-width one that bridges them. The bridge ends 0.75 ry below the centre while the chin
// reaches down a full ry, so the lowest part is the narrow chin alone.
Shape FacePainter::faceOval(float grow) const {
    const Point c = at(face_.centre);
    // A slightly pointed chin: the lower half is narrower.
    Shape upper = Shape::ellipse(c.x, c.y, face_.rx + grow, face_.ry + grow);
    Shape chin =
        Shape::ellipse(c.x, c.y - face_.ry * 0.1f, face_.rx * 0.82f + grow, face_.ry * 0.9f + grow);
    Shape top = Shape::rect(c.x, c.y + face_.ry * 0.5f, face_.rx * 2.4f, face_.ry * 1.0f);
    return upper.intersect(top).unite(chin.unite(
        Shape::ellipse(c.x, c.y + face_.ry * 0.05f, face_.rx + grow, face_.ry * 0.8f + grow)));
}

// Intersects two equal circles, one forming the upper lid and one the lower. The radius makes each
// pass through both eye corners and its lid's highest or lowest point: with w = 40 and s = 20 it
// is 2000 / 40 = 50. The height s must stay above zero, since it is the divisor.
Shape FacePainter::eyeOpening(int side, float grow) const {
    const Point c = at(eyeX(side), face_.eyeY);
    const float w = face_.eyeW * 0.5f + grow, s = face_.eyeH * 0.5f + grow;
    const float r = (w * w + s * s) / (2 * s);
    return Shape::circle(c.x, c.y + s - r, r).intersect(Shape::circle(c.x, c.y - s + r, r));
}

// Spans 0.6 to 1.4 ry below the face centre, so its top lies behind the chin. Call it before
// head(), or the neck would cover the chin.
void FacePainter::neck(Color skin) {
    const Point c = at(face_.centre);
    canvas_.fillOutlined(Shape::roundRect(c.x, c.y - face_.ry * 1.0f, face_.rx * 0.62f,
                                          face_.ry * 0.8f, face_.rx * 0.2f),
                         skin.lighter(-0.06f), outlineOf(skin).lighter(0.25f), 3);
}

void FacePainter::head(Color skin, bool cheeks) {
    const Point c = at(face_.centre);
    const Color edge = outlineOf(skin).lighter(0.25f);
    // Ears go first so that the face oval hides their inner halves.
    for (int side : {-1, 1}) {
        canvas_.fillOutlined(Shape::ellipse(c.x + side * face_.rx * 0.97f, c.y - face_.ry * 0.05f,
                                            face_.rx * 0.16f, face_.ry * 0.17f),
                             skin, edge, 3);
    }
    canvas_.fillOutlined(
        faceOval(),
        radialGradient(skin.lighter(0.25f), skin, c.x, c.y + face_.ry * 0.2f, face_.ry * 1.1f),
        edge, 3);
    if (cheeks) {
        // The qualifier is needed: inside this class a plain blush names the method, not the
        // palette colour.
        blush(palette::blush.withAlpha(0.35f));
    }
    // Erasing comes last, since skin or cheek colour painted afterwards could fill the openings
    // again.
    for (int side : {-1, 1}) {
        canvas_.erase(eyeOpening(side));
    }
}

// The dots sit halfway between eye line and mouth line, at 0.55 of the half-width on either side.
void FacePainter::blush(Color color) {
    for (int side : {-1, 1}) {
        const Point p =
            at(face_.centre.x + side * face_.rx * 0.55f, (face_.eyeY + face_.mouthY) * 0.5f);
        canvas_.softDot(p.x, p.y, face_.rx * 0.26f, color);
    }
}

void FacePainter::nose() {
    const Point n = at(face_.centre.x, face_.noseY);
    const float s = face_.rx * 0.1f;
    canvas_.fill(Shape::stroke({{n.x - s * 0.2f, n.y + s * 2.2f},
                                {n.x - s * 0.6f, n.y},
                                {n.x + s * 0.6f, n.y - s * 0.2f}},
                               2.2f),
                 skinShade.lighter(-0.25f));
}

void FacePainter::eyeWhites() {
    for (int side : {-1, 1}) {
        // Grown by 3 so that the outline sits behind the skin around the opening and no gap shows
        // at its edge.
        const Shape o = eyeOpening(side, 3);
        canvas_.fillOutlined(o, white, Color::rgb(200, 190, 200), 2);
    }
}

void FacePainter::iris(Point designCentre, float radius, Color color) {
    const Point c = at(designCentre);
    canvas_.fillOutlined(Shape::circle(c.x, c.y, radius),
                         radialGradient(color.lighter(0.35f), color.lighter(-0.2f), c.x,
                                        c.y - radius * 0.3f, radius),
                         color.lighter(-0.6f), 2);
    // Pupil and glint scale with the radius. The glint sits to the upper right whichever eye is
    // drawn.
    canvas_.fill(Shape::circle(c.x, c.y, radius * 0.45f), Color::rgb(30, 25, 40));
    canvas_.fill(Shape::circle(c.x + radius * 0.35f, c.y + radius * 0.35f, radius * 0.22f), white);
}

void FacePainter::lids(bool closed, Color skin) {
    for (int side : {-1, 1}) {
        const Point c = at(eyeX(side), face_.eyeY);
        const float w = face_.eyeW * 0.5f, s = face_.eyeH * 0.5f;
        if (closed) {
            // Grown by 4, one more than the whites, so that a closed lid covers them.
            canvas_.fill(eyeOpening(side, 4), skin.lighter(-0.04f));
            // The closed lid line curves down, like a smile.
            canvas_.fill(Shape::stroke({{c.x - w, c.y + 2},
                                        {c.x - w * 0.5f, c.y - s * 0.45f},
                                        {c.x, c.y - s * 0.6f},
                                        {c.x + w * 0.5f, c.y - s * 0.45f},
                                        {c.x + w, c.y + 2}},
                                       2.6f),
                         ink);
        } else {
            canvas_.fill(Shape::stroke({{c.x - w - 2, c.y},
                                        {c.x - w * 0.5f, c.y + s * 0.82f},
                                        {c.x, c.y + s + 1},
                                        {c.x + w * 0.5f, c.y + s * 0.82f},
                                        {c.x + w + 2, c.y}},
                                       2.4f),
                         ink);
        }
    }
}

void FacePainter::lashes(bool closed, float length, Color color) {
    for (int side : {-1, 1}) {
        const Point c = at(eyeX(side), face_.eyeY);
        const float w = face_.eyeW * 0.5f, s = face_.eyeH * 0.5f;
        for (int i = 0; i < 5; ++i) {
            const float t = (i + 0.5f) / 5.0f; // along the lid, inner to outer
            // t runs from the inner to the outer corner, but x runs left to right, so the left eye
            // needs the reverse. For the first lash t is 0.1, which gives u = 0.9 on the left eye:
            // near its right, inner end.
            const float u = side > 0 ? t : 1 - t;
            const float x = c.x - w + u * 2 * w;
            const float lidY =
                closed ? c.y - s * 0.6f * std::sin(u * 3.14159f) : c.y + s * std::sin(u * 3.14159f);
            // Lashes grow outwards, from 8.8 at the first to 15.2 at the fifth when length is 1.
            // They also lean further outwards.
            const float len = (8 + 8 * t) * length;
            const float dir = closed ? -1.0f : 1.0f;
            const float lean = side * (0.2f + 0.9f * t);
            canvas_.fill(Shape::capsule({x, lidY}, {x + lean * len * 0.7f, lidY + dir * len},
                                        1.2f + 0.4f * length),
                         color);
        }
    }
}

void FacePainter::brows(Mood mood, float thickness) {
    for (int side : {-1, 1}) {
        const float inner = face_.centre.x + side * (face_.eyeDx - face_.eyeW * 0.5f);
        const float outer = face_.centre.x + side * (face_.eyeDx + face_.eyeW * 0.5f);
        // Offsets are for a full-size face; smaller faces scale them down.
        const float k = face_.eyeW / 92.0f;
        // Offsets from browY for the inner end, middle and outer end. The moods adjust this base
        // arch: Angry gives -10, 6, 4, so the brows dip towards the nose, and Sad gives 10, 12,
        // -12, so they droop outwards.
        float innerY = 0, midY = 8, outerY = -4;
        switch (mood) {
        case Mood::Normal:
            break;
        case Mood::Happy:
            innerY += 6;
            midY += 8;
            outerY += 2;
            break;
        case Mood::Angry:
            innerY -= 10;
            midY -= 2;
            outerY += 8;
            break;
        case Mood::Sad:
            innerY += 10;
            midY += 4;
            outerY -= 8;
            break;
        }
        innerY = face_.browY + innerY * k;
        midY = face_.browY + midY * k;
        outerY = face_.browY + outerY * k;
        const float mid = (inner + outer) * 0.5f;
        canvas_.fill(
            Shape::stroke({at(inner, innerY), at(mid, midY), at(outer, outerY)}, thickness), brow);
    }
}

// The centre is a design point, and w is half the mouth width. Each mood has a shape of its own,
// so its height follows from the width.
void FacePainter::lips(Point designCentre, float width, Mood mood, Color color) {
    const Point c = at(designCentre);
    const float w = width * 0.5f;
    switch (mood) {
    case Mood::Normal:
        canvas_.fillOutlined(Shape::ellipse(c.x, c.y, w, w * 0.3f), color, color.lighter(-0.4f), 2);
        canvas_.fill(
            Shape::stroke({{c.x - w * 0.8f, c.y + 1}, {c.x, c.y - 2}, {c.x + w * 0.8f, c.y + 1}},
                          1.5f),
            color.lighter(-0.45f));
        break;
    case Mood::Happy: {
        // A crescent: the first circle bottoms out 0.4 w below the centre and the cut-out circle
        // exactly at it, leaving lips 0.4 w thick in the middle with raised corners.
        Shape smile = Shape::circle(c.x, c.y + w * 0.6f, w)
                          .subtract(Shape::circle(c.x, c.y + w * 1.05f, w * 1.05f));
        canvas_.fillOutlined(smile, color, color.lighter(-0.4f), 2);
        break;
    }
    case Mood::Angry: {
        // The same trick turned over: the arch peaks at the centre point, is 0.3 w thick there,
        // and its corners hang down.
        Shape frown = Shape::circle(c.x, c.y - w * 0.9f, w * 0.9f)
                          .subtract(Shape::circle(c.x, c.y - w * 1.25f, w * 0.95f));
        canvas_.fillOutlined(frown, color, color.lighter(-0.4f), 2);
        break;
    }
    case Mood::Sad:
        canvas_.fillOutlined(Shape::ellipse(c.x, c.y, w * 0.5f, w * 0.22f), color,
                             color.lighter(-0.4f), 2);
        break;
    }
}

} // namespace assetgen

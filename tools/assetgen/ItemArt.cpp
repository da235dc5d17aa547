/*
 * Draws the makeup and dress-up items out of simple shapes, both as worn and as small icons. The
 * two picture methods build a FacePainter for their face layout, turn design points into picture
 * coordinates with its at(), and pick a shape helper by category. The icon methods share several
 * of those helpers but place them around a given centre, so a change to a helper shows in both
 * kinds of picture. Positions are y-up: the top of a shape has the larger y. An unknown category
 * draws nothing.
 */
#include "ItemArt.h"

#include "ArtKit.h"
#include "FacePainter.h"
#include "Layout.h"
#include "Palette.h"

#include <cmath>

namespace assetgen {

using namespace palette;

namespace {

// The shape repeats after three items, so items 1, 2 and 3 give a heart, a flower and a star, and
// item 4 is a heart again. `size` is roughly the full width, which is why the star gets half of it
// as its outer radius.
Shape sticker(int item, float cx, float cy, float size) {
    switch (item % 3) {
    case 0:
        return ArtKit::star(cx, cy, size * 0.5f, size * 0.22f);
    case 1:
        return ArtKit::heart(cx, cy, size);
    default: {
        Shape flower = Shape::circle(cx, cy, size * 0.16f);
        for (int p = 0; p < 5; ++p) {
            // 1.2566 radians is a fifth of a full turn (72 degrees), which spreads the five petals
            // evenly. Petal radius 0.17 plus offset 0.26 keeps the flower within 0.43 of `size`
            // from its centre.
            const float a = p * 1.2566f;
            flower = flower.unite(Shape::circle(cx + std::cos(a) * size * 0.26f,
                                                cy + std::sin(a) * size * 0.26f, size * 0.17f));
        }
        return flower;
    }
    }
}

// Everything hangs below `topY`, the point on the ear. The longest pendant, the triangle, reaches
// 0.95 of `size` down. Hook and pendant are united so that the caller can fill and outline them as
// one shape.
Shape earring(int item, float cx, float topY, float size) {
    const Shape hook = Shape::ring(cx, topY - size * 0.12f, size * 0.1f, size * 0.05f);
    switch (item % 3) {
    case 0:
        return hook.unite(Shape::circle(cx, topY - size * 0.55f, size * 0.3f));
    case 1:
        return hook.unite(ArtKit::star(cx, topY - size * 0.55f, size * 0.35f, size * 0.15f));
    default:
        return hook.unite(Shape::polygon({{cx - size * 0.25f, topY - size * 0.3f},
                                          {cx + size * 0.25f, topY - size * 0.3f},
                                          {cx, topY - size * 0.95f}},
                                         1));
    }
}

// A hairstyle around a face: a cap over the head and, for the longer styles, a fall of hair
// down to the style's length, with the face left open.
void hairStyle(Canvas& c, const FacePainter& p, const layout::Face& face, int item, Color color) {
    // Four cuts repeat while the colour comes in separately, so items 1 and 5 share a cut. Styles
    // 2 and 3 also get an ornament further down.
    const int style = item % 4;
    const Point crown = p.at(face.centre.x, face.centre.y + face.ry * 0.22f);
    const float rx = face.rx * 1.2f, ry = face.ry * 1.02f;
    const float lengths[] = {1.45f, 0.55f, 1.15f, 0.25f}; // below the face centre, in face heights
    // The table value multiplies face.ry, the vertical radius. Style 0 ends 1.45 radii below the
    // face centre, well past the chin, while style 3 ends at 0.25, inside the cap's own ellipse,
    // and merely squares off its sides.
    const float bottom = p.at(0, face.centre.y - face.ry * lengths[style]).y;
    Shape mass = Shape::ellipse(crown.x, crown.y, rx, ry);
    if (bottom < crown.y) {
        const float fallW = rx * 2 * (style == 2 ? 0.92f : 1.0f);
        mass = mass.unite(Shape::roundRect(crown.x, (bottom + crown.y) * 0.5f, fallW,
                                           crown.y - bottom, rx * 0.35f));
    }
    const float hairline = face.centre.y + face.ry * 0.82f;
    const float hl = p.at(0, hairline).y;
    // The rectangle spans from the picture's bottom edge (y = 0) up to the hairline, so the face
    // oval is cut out just below that line. Without the intersection the cut would also remove the
    // fringe over the forehead.
    mass = mass.subtract(
        p.faceOval(2).intersect(Shape::rect(crown.x, hl * 0.5f, c.width() * 2.0f, hl)));
    if (style == 3) {
        // The bun's centre sits just inside the top of the cap, so about half of it sticks out. It
        // joins the mass before the fill, which gives one outline without a seam.
        mass = mass.unite(Shape::circle(crown.x, crown.y + ry * 0.95f, face.rx * 0.34f));
    }
    c.fillOutlined(mass,
                   verticalGradient(color.lighter(-0.15f), color.lighter(0.2f), 0,
                                    static_cast<float>(c.height())),
                   outlineOf(color), 3);
    // A few strands on the fringe so the style reads as hair.
    for (int i = -2; i <= 2; ++i) {
        // The strands fan outwards as they go down: for i = 2 the upper end is 0.6 radii from the
        // middle and the lower end 0.72. The lower end stops just past the hairline.
        const Point a = p.at(face.centre.x + i * face.rx * 0.3f, hairline + face.ry * 0.12f);
        const Point b = p.at(face.centre.x + i * face.rx * 0.36f, hairline - face.ry * 0.02f);
        c.fill(Shape::capsule(a, b, 2), outlineOf(color).withAlpha(0.6f));
    }
    if (style == 2) {
        const Point bow = p.at(face.centre.x + face.rx * 0.75f, hairline + face.ry * 0.1f);
        c.fillOutlined(ArtKit::heart(bow.x, bow.y, face.rx * 0.35f), pink, outlineOf(pink), 2);
    }
}

// `top` is the middle of the neckline and the dress reaches `length` below it. Bodice and skirt
// overlap between 0.38 and 0.4 of the length, so their union has no gap at the waist. Even items
// get a full-width hem, odd ones 80 percent of it.
void dress(Canvas& c, Point top, float width, float length, int item, Color color) {
    const float w = width * 0.5f;
    Shape bodice = Shape::roundRect(top.x, top.y - length * 0.2f, w * 0.9f, length * 0.4f, 10);
    Shape skirt = Shape::polygon({{top.x - w * 0.45f, top.y - length * 0.38f},
                                  {top.x + w * 0.45f, top.y - length * 0.38f},
                                  {top.x + w * (item % 2 == 0 ? 1.0f : 0.8f), top.y - length},
                                  {top.x - w * (item % 2 == 0 ? 1.0f : 0.8f), top.y - length}},
                                 6);
    c.fillOutlined(
        bodice.unite(skirt),
        verticalGradient(color.lighter(-0.1f), color.lighter(0.25f), top.y - length, top.y),
        outlineOf(color), 3);
    // Drawn after the dress so that the pale belt lies over the waist, where the two parts meet.
    c.fill(Shape::roundRect(top.x, top.y - length * 0.39f, w * 0.95f, 10, 5),
           white.withAlpha(0.6f));
    for (int i = 0; i < 4; ++i) {
        // Four neighbouring item numbers go through all three sticker shapes and repeat the first.
        // They run from -0.45 to +0.45 of the half width, in steps of 0.3.
        c.fill(sticker(item + i, top.x - w * 0.45f + i * w * 0.3f, top.y - length * 0.75f, 16),
               white.withAlpha(0.6f));
    }
}

// A pair of shoes seen from the front: a rounded toe on a darker sole, a small bow on top.
void shoes(Canvas& c, Point centre, float gap, float size, Color color) {
    // `gap` is the distance from the centre to each shoe, not between the shoes. With gap 34 and
    // size 70 each toe is 29.4 wide to either side, leaving about 9 pixels between them before
    // outlines. The sole goes first so the toe overlaps its upper edge.
    for (int side : {-1, 1}) {
        const float x = centre.x + side * gap;
        c.fillOutlined(
            Shape::roundRect(x, centre.y - size * 0.2f, size * 0.8f, size * 0.16f, size * 0.08f),
            color.lighter(-0.35f), outlineOf(color), 2);
        c.fillOutlined(Shape::ellipse(x, centre.y, size * 0.42f, size * 0.26f), color,
                       outlineOf(color), 2);
        c.fill(Shape::circle(x - size * 0.1f, centre.y + size * 0.12f, size * 0.08f),
               white.withAlpha(0.8f));
        c.fill(Shape::circle(x + size * 0.1f, centre.y + size * 0.12f, size * 0.08f),
               white.withAlpha(0.8f));
    }
}

void bag(Canvas& c, Point centre, float size, Color color) {
    // The handle is drawn before the body, which then hides the lower part of the ring and leaves
    // an arch on top.
    c.fill(Shape::ring(centre.x, centre.y + size * 0.25f, size * 0.28f, size * 0.07f),
           outlineOf(color));
    c.fillOutlined(Shape::roundRect(centre.x, centre.y - size * 0.15f, size * 0.8f, size * 0.55f,
                                    size * 0.12f),
                   color, outlineOf(color), 2);
    c.fill(Shape::circle(centre.x, centre.y - size * 0.05f, size * 0.06f), lemon);
}

void crown(Canvas& c, Point centre, float size, Color color) {
    const float w = size * 0.5f, h = size * 0.3f;
    // The points run along the base, then back over the top from right to left. The middle tip is
    // at 1.2 h and the side tips at h. The metal keeps one colour; the item's colour goes to the
    // gem alone.
    c.fillOutlined(Shape::polygon({{centre.x - w, centre.y - h},
                                   {centre.x + w, centre.y - h},
                                   {centre.x + w, centre.y + h},
                                   {centre.x + w * 0.5f, centre.y},
                                   {centre.x, centre.y + h * 1.2f},
                                   {centre.x - w * 0.5f, centre.y},
                                   {centre.x - w, centre.y + h}},
                                  1.5f),
                   lemon, outlineOf(lemon), 2);
    c.fill(Shape::circle(centre.x, centre.y - h * 0.3f, size * 0.07f), color);
}

} // namespace

void ItemArt::makeupPicture(Canvas& c, int category, int item, Point placed) {
    const layout::Face& face = layout::makeupFace;
    FacePainter p(c, face, placed);
    const Color color = item == 0 ? hair : itemColor(item);
    switch (category) {
    case 0:
        // Hair takes colour index item - 1, the iris below item + 1, and most other categories the
        // item number itself. The icons use the same offsets, so change both together or a
        // thumbnail will no longer match what is worn.
        hairStyle(c, p, face, item, item == 0 ? hair : itemColor(item - 1));
        break;
    case 1:
        // The iris is drawn at a fixed spot in its own picture, so `placed` has no effect here.
        FacePainter(c, face, {20, 20})
            .iris({20, 20}, face.irisR, item == 0 ? iris : itemColor(item + 1));
        break;
    case 2:
        // Item 0 leaves the canvas untouched for shadow, blush, sticker and earrings. Hair, iris,
        // lashes and lips still draw a neutral version.
        if (item > 0) {
            for (int side : {-1, 1}) {
                // The ellipse covers the lid from 0.03 to 0.87 eye heights above the eye line, and
                // its transparency lets what lies beneath show through.
                const Point e = p.at(p.eyeX(side), face.eyeY + face.eyeH * 0.45f);
                c.fill(Shape::ellipse(e.x, e.y, face.eyeW * 0.55f, face.eyeH * 0.42f),
                       color.withAlpha(0.55f));
            }
        }
        break;
    case 3:
        // Lashes grow with the item number: the factor is 1.0 for item 0 and 1.6 for item 4.
        p.lashes(false, 1.0f + 0.15f * item, item == 0 ? ink : outlineOf(itemColor(item)));
        break;
    case 4:
        if (item > 0) {
            p.blush(warmColor(item).withAlpha(0.5f));
        }
        break;
    case 5:
        p.lips({face.centre.x, face.mouthY}, face.mouthW * 0.9f,
               item % 2 == 0 ? FacePainter::Mood::Normal : FacePainter::Mood::Happy,
               item == 0 ? Color::rgb(230, 150, 150) : warmColor(item));
        break;
    case 6:
        if (item > 0) {
            c.fillOutlined(sticker(item, c.width() * 0.5f, c.height() * 0.5f, c.width() * 0.9f),
                           color, outlineOf(color), 2);
        }
        break;
    case 7:
        if (item > 0) {
            for (int side : {-1, 1}) {
                // The hanging point lies just inside the edge of the face, a little below its
                // middle.
                const Point ear =
                    p.at(face.centre.x + side * face.rx * 0.97f, face.centre.y - face.ry * 0.2f);
                c.fillOutlined(earring(item, ear.x, ear.y, 70), color, outlineOf(color), 2);
            }
        }
        break;
    default:
        break;
    }
}

void ItemArt::dressupPicture(Canvas& c, int category, int item, Point placed) {
    const layout::Face& face = layout::dressFace;
    FacePainter p(c, face, placed);
    const Color color = itemColor(item);
    const Point mid{c.width() * 0.5f, c.height() * 0.5f};
    switch (category) {
    case 0:
        hairStyle(c, p, face, item, item == 0 ? hair : itemColor(item - 1));
        break;
    case 1:
        if (item == 0) {
            dress(c, p.at(384, 745), 200, 330, 0, white.lighter(-0.1f));
        } else {
            // Width cycles over three values and length over two, so the sizes repeat after six
            // items: item 1 is 268 by 350, item 2 is 286 by 300.
            dress(c, p.at(384, 745), 250 + (item % 3) * 18.0f, 300 + (item % 2) * 50.0f, item,
                  color);
        }
        break;
    case 2:
        // Shoes and crown are centred on the canvas itself, whereas dress and bag go to design
        // points through at().
        shoes(c, mid, 34, 70, item == 0 ? silver : color);
        break;
    case 3:
        if (item > 0) {
            bag(c, p.at(296, 556), 80, color);
        }
        break;
    case 4:
        if (item > 0) {
            crown(c, mid, 96, color);
        }
        break;
    default:
        break;
    }
}

void ItemArt::makeupIcon(Canvas& c, int category, int item, Point centre, float scale) {
    const Color color = itemColor(item);
    const float s = 30 * scale;
    switch (category) {
    case 0: {
        const Color h = itemColor(item - 1);
        // The hole sits lower than the outer ellipse, so the hair is 0.8 s thick on top and thins
        // to nothing at the chin. The skin is slightly smaller than the hole, leaving a thin rim
        // around it.
        c.fillOutlined(
            Shape::ellipse(centre.x, centre.y + s * 0.2f, s * 1.1f, s * 1.2f)
                .subtract(Shape::ellipse(centre.x, centre.y - s * 0.2f, s * 0.7f, s * 0.8f)),
            h, outlineOf(h), 2);
        c.fill(Shape::ellipse(centre.x, centre.y - s * 0.2f, s * 0.66f, s * 0.76f), skin);
        break;
    }
    case 1:
        FacePainter(c, layout::makeupFace, {c.width() * 0.5f, c.height() * 0.5f})
            .iris(centre, s * 0.8f, itemColor(item + 1));
        break;
    case 2:
        c.fillOutlined(Shape::circle(centre.x, centre.y, s * 0.9f), color.withAlpha(0.8f),
                       outlineOf(color), 2);
        break;
    case 3:
        for (int i = 0; i < 5; ++i) {
            // Roots are 0.5 s apart and tips 0.6 s, which fans the lashes out. Tips rise by 0.1 s
            // per item, echoing the growing length in the worn picture.
            c.fill(Shape::capsule(
                       {centre.x - s + i * s * 0.5f, centre.y - s * 0.3f},
                       {centre.x - s * 1.2f + i * s * 0.6f, centre.y + s * (0.5f + 0.1f * item)},
                       2),
                   ink);
        }
        break;
    case 4:
        c.softDot(centre.x, centre.y, s, warmColor(item));
        break;
    case 5: {
        const Shape lips = Shape::ellipse(centre.x, centre.y, s, s * 0.42f);
        c.fillOutlined(lips, warmColor(item), outlineOf(warmColor(item)), 2);
        break;
    }
    case 6:
        c.fillOutlined(sticker(item, centre.x, centre.y, s * 2), color, outlineOf(color), 2);
        break;
    case 7:
        // The earring hangs down from its top point, so starting at +s with size 2 s brings it
        // roughly around the centre.
        c.fillOutlined(earring(item, centre.x, centre.y + s, s * 2), color, outlineOf(color), 2);
        break;
    default:
        break;
    }
}

void ItemArt::dressupIcon(Canvas& c, int category, int item, Point centre, float scale) {
    const Color color = itemColor(item);
    const float s = 30 * scale;
    switch (category) {
    case 0:
        // Passes `scale`, not `s`, because makeupIcon applies the factor of 30 itself.
        makeupIcon(c, 0, item, centre, scale);
        break;
    case 1:
        // Starting 1.05 s above the centre with length 2 s centres the dress. The icon size is the
        // same for each item; the number still selects hem and stickers.
        dress(c, {centre.x, centre.y + s * 1.05f}, s * 2.1f, s * 2.0f, item, color);
        break;
    case 2:
        shoes(c, centre, s * 0.5f, s * 1.0f, color);
        break;
    case 3:
        bag(c, centre, s * 1.8f, color);
        break;
    case 4:
        crown(c, centre, s * 2.0f, color);
        break;
    default:
        break;
    }
}

// With `nothing` set, `label` is ignored and `icon` is not called, so it may be empty in that
// case.
void ItemArt::thumbnail(Canvas& c, LabelFont& font, bool nothing, const std::string& label,
                        const std::function<void(Canvas&)>& icon) {
    ArtKit::card(c, font, nothing ? silver : cream, nothing ? "NONE" : label);
    if (nothing) {
        const float cx = c.width() * 0.5f, cy = c.height() * 0.58f, r = c.width() * 0.28f;
        c.fill(Shape::ring(cx, cy, r, 8), coral);
        // The ends lie 0.7 r out on both axes, about 0.99 r from the centre, so the bar meets the
        // ring.
        c.fill(Shape::capsule({cx - r * 0.7f, cy - r * 0.7f}, {cx + r * 0.7f, cy + r * 0.7f}, 4),
               coral);
    } else {
        icon(c);
    }
}

} // namespace assetgen

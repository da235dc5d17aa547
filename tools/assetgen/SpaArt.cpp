/*
 * Registers the pictures of the spa scene in the manifest, each as a name, a size, a note and a
 * function that draws it. Registering draws nothing: the functions run later, when a manifest
 * entry is asked for its bytes, so each one must own the values it captures. The helpers take a
 * canvas and draw one kind of object on it, and pictures showing two states of one tool share a
 * helper so that their outlines match. Coordinates are picture pixels with y growing upward.
 * Scattered details come from fixed seeds, so repeated runs place them alike.
 */
#include "SpaArt.h"

#include "ArtKit.h"
#include "FacePainter.h"
#include "Layout.h"
#include "Palette.h"

#include <cmath>
#include <string>

namespace assetgen {

using namespace palette;
using layout::salonFace;

namespace {

using Dir = ArtKit::Direction;

// Deterministic scatter for spots and bubbles.
class Scatter {
  public:
    // Multiplying and adding spreads small neighbouring seeds far apart before the first draw. The
    // drawings in this file use the seeds 1 to 8, one for each scattered pattern, so that no two
    // patterns repeat each other.
    explicit Scatter(unsigned seed) : state_(seed * 747796405u + 2891336453u) {}
    // Returns a value from 0 up to but not including 1. The top 24 bits of the state are divided
    // by 2 to the 24th, so the largest result is 16777215 / 16777216. A float holds 24-bit
    // integers exactly, so nothing rounds up to 1.
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

  private:
    // The generator relies on unsigned arithmetic wrapping at 32 bits. A wider type would change
    // the sequence and let the results grow past 1.
    std::uint32_t state_;
};

// Binds the one set of face measurements to a picture. Only the centre differs between pictures,
// so overlays drawn separately keep the proportions of the face they lie on.
FacePainter painter(Canvas& c, Point centre) {
    return FacePainter(c, salonFace, centre);
}

// Spots inside the face oval, away from the eyes, in picture coordinates.
template <typename Spot>
void faceSpots(Canvas& c, Point centre, unsigned seed, int count, Spot spot) {
    // Works by rejection: it draws a random point in the picture, keeps it if it passes the oval
    // and eye tests, and hands it to the callback with a third random value for the size. The
    // callback runs before this function returns, so it may capture by reference.
    FacePainter p = painter(c, centre);
    const Shape oval = p.faceOval(-12);
    const Shape eyes = p.eyeOpening(-1, 16).unite(p.eyeOpening(1, 16));
    Scatter s(seed);
    // The limit on tries ends the loop even if few points fit. With a count of 26 it stops after
    // 520 tries at the latest, and may then have placed fewer than 26 spots.
    for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
        const float x = s.next() * c.width(), y = s.next() * c.height();
        // Distances are negative inside a shape and positive outside, so a point has to be in the
        // oval and out of both widened eye openings.
        if (oval.distance(x, y) < 0 && eyes.distance(x, y) > 0) {
            // The third number is drawn for accepted points only. Changing either test therefore
            // shifts the random sequence and moves all the later spots, not just those near the
            // edge.
            spot(x, y, s.next());
            ++placed;
        }
    }
}

// An overlay that covers the face but leaves the eyes open.
Shape faceCover(Canvas& c, Point centre) {
    // The foam, cream and spray pictures all use this shape, so the mask keeps the same edge and
    // the same eye holes from one stage to the next. Its eye margin is 6 where the spots use 16,
    // so the cover reaches closer to the eyes than the dirt does.
    FacePainter p = painter(c, centre);
    return p.faceOval(-4).subtract(p.eyeOpening(-1, 6).unite(p.eyeOpening(1, 6)));
}

// Laid out for a 70 by 140 picture. The handle goes first and ends at (30, 92), inside the head,
// which spans y from 84 to 136; the head then hides the joint.
void brushTool(Canvas& c, LabelFont& f, Color head, const std::string& text) {
    // Handle at the bottom right, a round head at the top left where the foam comes out.
    c.fillOutlined(Shape::capsule({42, 30}, {30, 92}, 9), peach.lighter(-0.1f), outlineOf(peach),
                   2);
    c.fillOutlined(Shape::ellipse(28, 110, 24, 26), head, outlineOf(head), 3);
    c.fill(Shape::circle(20, 118, 6), white.withAlpha(0.7f));
    ArtKit::tag(c, f, text, 12);
}

// Widths follow the canvas but heights are fixed, so the picture should be 100 high. At a width of
// 90 the body is 76 wide and reaches from y 17 to 83, while the content is an ellipse from y 64 to
// 96 that bulges over the rim.
void jar(Canvas& c, LabelFont& f, Color content, const std::string& text) {
    const float w = static_cast<float>(c.width());
    c.fillOutlined(Shape::roundRect(w / 2, 50, w - 14, 66, 14), white.withAlpha(0.9f),
                   outlineOf(silver), 3);
    c.fillOutlined(Shape::ellipse(w / 2, 80, w / 2 - 10, 16), content, outlineOf(content), 2);
    c.fill(Shape::circle(w / 2 - 10, 86, 8), white.withAlpha(0.8f));
    c.fill(Shape::circle(w / 2 + 12, 84, 6), white.withAlpha(0.8f));
    ArtKit::tag(c, f, text, 28);
}

// Both states draw the same grip and head at the same coordinates, so swapping the pictures does
// not make the shower jump. Only the streaks and the label depend on the flag.
void showerHead(Canvas& c, LabelFont& f, bool water) {
    // Anchored at (0.7, 0.25): the grip; the spray head sits at the top left.
    c.fillOutlined(Shape::capsule({105, 30}, {70, 130}, 12), silver, outlineOf(silver), 3);
    c.fillOutlined(Shape::ellipse(50, 150, 36, 26).rotated(50, 150, -30), sky.lighter(0.3f),
                   outlineOf(sky), 3);
    // The nozzle holes run from (36, 160) down to (64, 140). The middle one falls on (50, 150),
    // the centre of the head, and the line roughly follows the head's 30 degree tilt.
    for (int i = 0; i < 5; ++i) {
        c.fill(Shape::circle(36 + i * 7.0f, 160 - i * 5.0f, 2.5f), outlineOf(sky));
    }
    if (water) {
        // The streaks fan out to the left: the first goes from x 30 to 20, the last stays at x 70.
        // They end at y 186, which leaves them just inside the 190 high picture.
        for (int i = 0; i < 6; ++i) {
            c.fill(Shape::capsule({30 + i * 8.0f, 180}, {20 + i * 10.0f, 186}, 2.5f),
                   sky.lighter(-0.2f));
        }
    }
    ArtKit::tag(c, f, water ? "SHOWER ON" : "SHOWER", 12);
}

// Everything inside the slice scales with the radius, so the small slice on the shelf and the
// large one on the eye look alike. The outline stays 2 wide at both sizes.
void cucumber(Canvas& c, float cx, float cy, float r) {
    c.fillOutlined(Shape::circle(cx, cy, r), leaf.lighter(-0.2f), leaf.lighter(-0.6f), 2);
    c.fill(Shape::circle(cx, cy, r * 0.82f), Color::rgb(210, 245, 190));
    // Six seeds stand 60 degrees apart, since 1.047 is about a third of pi. For a radius of 45
    // they lie 18.9 from the centre. The rotation takes degrees, hence the factor 57.3, and turns
    // each seed to match its place on the circle.
    for (int i = 0; i < 6; ++i) {
        const float a = i * 1.047f;
        c.fill(Shape::ellipse(cx + std::cos(a) * r * 0.42f, cy + std::sin(a) * r * 0.42f, r * 0.08f,
                              r * 0.12f)
                   .rotated(cx + std::cos(a) * r * 0.42f, cy + std::sin(a) * r * 0.42f, a * 57.3f),
               Color::rgb(240, 250, 220));
    }
}

// An under-eye pad; `mirror` flips it for the right eye.
void eyePad(Canvas& c, bool mirror) {
    // All measures are fractions of the canvas, so one function serves both the 110 by 60 pads on
    // the face and the 80 by 46 pads on the shelf.
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // A second ellipse cuts the top away and leaves a crescent. At 110 by 60 the full pad spans y
    // from 8 to 58, and the cut starts near y 32 in the middle. Shifting the cut by 5 percent of
    // the width, 5.5 pixels here, makes one end thicker, and the mirror flag moves that end to the
    // other side.
    Shape pad = Shape::ellipse(w / 2, h * 0.55f, w / 2 - 4, h * 0.45f - 2)
                    .subtract(Shape::ellipse(w / 2 + (mirror ? -w * 0.05f : w * 0.05f), h * 0.95f,
                                             w * 0.42f, h * 0.42f));
    c.fillOutlined(pad, Color::rgb(255, 240, 250), outlineOf(pink), 2);
    // The dot moves with the mirror flag too, from 30 to 70 percent of the width, so that the two
    // pads are true mirror images.
    c.fill(Shape::circle(w * (mirror ? 0.7f : 0.3f), h * 0.35f, 4), pink.withAlpha(0.8f));
}

void noseStrip(Canvas& c, Color fill, bool dirty) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The centre piece and both wings are united before the outline is drawn; outlining them one
    // by one would leave seams where they overlap. At a width of 90 the left wing reaches x 34.2
    // and the centre piece begins at 29.7.
    Shape strip = Shape::roundRect(w / 2, h / 2, w * 0.34f, h - 6, 8)
                      .unite(Shape::ellipse(w * 0.2f, h / 2, w * 0.18f, h * 0.32f))
                      .unite(Shape::ellipse(w * 0.8f, h / 2, w * 0.18f, h * 0.32f));
    c.fillOutlined(strip, fill, outlineOf(silver), 2);
    // The dots stay in the middle of the strip, at x 27 to 63 and y 15 to 45 for a 90 by 60
    // picture. The generator is made anew on each call, so the pattern does not depend on what was
    // drawn before.
    if (dirty) {
        Scatter s(5);
        for (int i = 0; i < 14; ++i) {
            c.fill(Shape::circle(w * (0.3f + 0.4f * s.next()), h * (0.25f + 0.5f * s.next()), 1.8f),
                   Color::rgb(90, 80, 70));
        }
    }
}

// Needs a picture at least 101 high: the body covers y 12 to 84 and the cap 83 to 101, overlapping
// by one pixel so that no gap shows. Only the widths follow the canvas, which lets the 70 and 80
// wide bottles share this code.
void bottle(Canvas& c, LabelFont& f, Color liquid, const std::string& text) {
    const float w = static_cast<float>(c.width());
    c.fillOutlined(Shape::roundRect(w / 2, 48, w - 16, 72, 16),
                   verticalGradient(liquid, liquid.lighter(0.4f), 10, 90), outlineOf(liquid), 3);
    c.fillOutlined(Shape::roundRect(w / 2, 92, w * 0.34f, 18, 4), silver, outlineOf(silver), 2);
    c.fill(Shape::rect(w * 0.35f, 52, 6, 44), white.withAlpha(0.5f));
    ArtKit::tag(c, f, text, 40);
}

// The colour and text are captured by value because the drawing function outlives this call and
// the strings passed to it.
void menuButton(Manifest& m, const std::string& name, Color color, const std::string& text) {
    m.picture(name, 110, 110, "spa small menu, drawn at 0.65",
              [color, text](Canvas& c, LabelFont& f) { ArtKit::roundButton(c, f, color, text); });
}

} // namespace

// A picture's size and its drawing code depend on each other, since many coordinates are plain
// numbers chosen for that size; change both together. Pictures that overlay each other on the face
// also have to keep sharing one layout centre, as the 360 by 440 masks do with salonFaceMask.
void SpaArt::add(Manifest& m) {
    m.picture("SV_Background.png", 768, layout::tallBackgroundHeight, "spa background",
              [](Canvas& c, LabelFont&) {
                  ArtKit::backdrop(c, aqua.lighter(0.2f), mint.lighter(0.5f), 11);
                  const float y = static_cast<float>(c.height()) - 60;
                  // Eight tiles at a pitch of 96 fill the 768 width exactly. The centres run from
                  // 48 to 720, and tiles 60 wide leave gaps of 36.
                  for (int i = 0; i < 8; ++i) {
                      c.fill(Shape::roundRect(48 + i * 96.0f, y, 60, 30, 10),
                             white.withAlpha(0.35f));
                  }
              });
    // The order of painting matters here: neck, robe, the skin showing in the neckline, then the
    // head, whose chin has to cover the top of that neckline. The nose, brows and lips come last
    // because the head would paint over them.
    m.picture(
        "Character_Body.png", 620, 900, "spa face and bathrobe; the eye openings are transparent",
        [](Canvas& c, LabelFont&) {
            FacePainter p = painter(c, layout::salonBody);
            // Bathrobe shoulders over the neck.
            p.neck(skin);
            const Point robe = p.at(386, 170);
            // The gradient runs 160 below and above the robe's centre, which is exactly half its
            // height of 320. Change these together, or the fade will no longer span the robe.
            c.fillOutlined(Shape::roundRect(robe.x, robe.y, 560, 320, 120),
                           verticalGradient(pink.lighter(0.2f), white, robe.y - 160, robe.y + 160),
                           outlineOf(pink), 4);
            // A triangle pointing down, symmetric about x 386, laid over the robe as the open
            // collar. The points are given in scene coordinates and converted by the painter, like
            // the robe's centre.
            c.fillOutlined(Shape::polygon({p.at(330, 330), p.at(386, 150), p.at(442, 330)}, 2),
                           skin, outlineOf(skin).lighter(0.25f), 3);
            p.head(skin, true);
            p.nose();
            p.brows(FacePainter::Mood::Normal, 5);
            p.lips(layout::salonLips, salonFace.mouthW, FacePainter::Mood::Happy, lip);
        });
    // Lies behind the body picture and shows through its transparent eye openings, so its layout
    // centre has to stay in step with the body's.
    m.picture("SV_Eye_Back.png", 300, 80, "whites of both eyes, under the face",
              [](Canvas& c, LabelFont&) { painter(c, layout::spaEyeBack).eyeWhites(); });
    // The face centre is set to (22, 22), the middle of this picture, and the iris is drawn at
    // that same point. The radius comes from the shared face measurements, so it has to stay
    // within 22 to fit.
    m.picture("SV_left_eye.png", 44, 44, "left iris", [](Canvas& c, LabelFont&) {
        FacePainter(c, salonFace, {22, 22}).iris({22, 22}, salonFace.irisR, iris);
    });
    m.picture("SV_right_eye.png", 44, 44, "right iris", [](Canvas& c, LabelFont&) {
        FacePainter(c, salonFace, {22, 22}).iris({22, 22}, salonFace.irisR, iris);
    });
    // Mind the numbering: for the lids the name ending in 1 is the open state, while for the
    // lashes below the name ending in 1 is the closed state.
    m.picture("Character_EyeAnimation1.png", 320, 90, "eyes open: lid lines",
              [](Canvas& c, LabelFont&) { painter(c, layout::salonEyes).lids(false, skin); });
    m.picture("Character_EyeAnimation.png", 320, 90, "eyes closed: lids",
              [](Canvas& c, LabelFont&) { painter(c, layout::salonEyes).lids(true, skin); });
    m.picture("SV_eye_lash.png", 340, 100, "lashes, eyes open",
              [](Canvas& c, LabelFont&) { painter(c, layout::salonLash).lashes(false); });
    m.picture("SV_eye_lash1.png", 340, 100, "lashes, eyes closed",
              [](Canvas& c, LabelFont&) { painter(c, layout::salonLash).lashes(true); });
    // The hair is an ellipse with its lowest 60 pixels cut off and a hole for the face. It is one
    // picture, so the hole has to match the face oval of the body picture.
    m.picture(
        "Spa_Hair.png", 560, 600, "hair with a towel band, framing the face",
        [](Canvas& c, LabelFont&) {
            FacePainter p = painter(c, layout::spaHair);
            const Point crown = p.at(386, 700);
            const Shape mass = Shape::ellipse(crown.x, crown.y, 226, 272)
                                   .intersect(Shape::rect(280, 330, 560, 540));
            // The rectangle reaches from the bottom of the picture up to the height that 790 maps
            // to: its centre is half that height and its height the full value. Above that line
            // the oval is not cut out, so the hair covers the top of the forehead.
            const Shape hole =
                p.faceOval(2).intersect(Shape::rect(280, p.at(0, 790).y / 2, 560, p.at(0, 790).y));
            c.fillOutlined(mass.subtract(hole),
                           verticalGradient(hair.lighter(-0.15f), hair.lighter(0.15f), 0, 600),
                           outlineOf(hair), 3);
            // The five points mirror each other about x 386, at 164 and 86 to either side. Drawn
            // after the hair, the band covers the upper edge of the hole.
            c.fillOutlined(Shape::stroke({p.at(222, 742), p.at(300, 812), p.at(386, 832),
                                          p.at(472, 812), p.at(550, 742)},
                                         20),
                           pink.lighter(0.3f), outlineOf(pink), 3);
        });
    m.picture("SV_DummyFace.png", 400, 700,
              "invisible rub area: centred at (380, 720) it spans the face from the chin up",
              [](Canvas& c, LabelFont&) {
                  c.fill(Shape::ellipse(200, 350, 198, 348), white.withAlpha(0.1f));
              });

    // The random value turns into a dot radius of 10 to 24. The colour is translucent, so
    // overlapping smudges darken each other.
    m.picture("SV_Bubble_DirtyMask.png", 360, 440, "brown smudges on the face",
              [](Canvas& c, LabelFont&) {
                  faceSpots(c, layout::salonFaceMask, 1, 26, [&](float x, float y, float r) {
                      c.softDot(x, y, 10 + 14 * r, Color::rgb(150, 110, 80).withAlpha(0.55f));
                  });
              });
    m.picture("SV_Snow_DirtyMask.png", 360, 440, "grey blotches on the face",
              [](Canvas& c, LabelFont&) {
                  faceSpots(c, layout::salonFaceMask, 2, 20, [&](float x, float y, float r) {
                      c.softDot(x, y, 12 + 12 * r, Color::rgb(120, 125, 110).withAlpha(0.45f));
                  });
              });
    m.picture("SV_Mask_DotDirt.png", 200, 90, "black dots on nose and cheeks",
              [](Canvas& c, LabelFont&) {
                  Scatter s(3);
                  // Centres stay 10 away from every edge and the largest dot has a radius of 3.2,
                  // so none is cut off. These dots are not tested against the face shape, unlike
                  // those made by faceSpots.
                  for (int i = 0; i < 40; ++i) {
                      const float x = 10 + s.next() * 180, y = 10 + s.next() * 70;
                      c.fill(Shape::circle(x, y, 1.6f + s.next() * 1.6f),
                             Color::rgb(60, 50, 45).withAlpha(0.85f));
                  }
              });
    m.picture("SV_Mask_Nose.png", 80, 56, "dirt on the nose", [](Canvas& c, LabelFont&) {
        c.softDot(40, 28, 30, Color::rgb(120, 100, 80).withAlpha(0.7f));
        Scatter s(4);
        for (int i = 0; i < 16; ++i) {
            c.fill(Shape::circle(16 + s.next() * 48, 12 + s.next() * 32, 1.8f),
                   Color::rgb(60, 50, 45));
        }
    });
    m.picture(
        "SV_Mask_EyeDirt.png", 320, 60, "dark circles under the eyes", [](Canvas& c, LabelFont&) {
            FacePainter p = painter(c, layout::salonEyeDirt);
            // The sides -1 and 1 pick the two eyes. The height is taken from the same layout point
            // that the painter is centred on, so both shadows move along if that point changes.
            for (int side : {-1, 1}) {
                const Point e = p.at(p.eyeX(side), layout::salonEyeDirt.y);
                c.fill(Shape::ellipse(e.x, e.y, 50, 16), Color::rgb(120, 80, 120).withAlpha(0.45f));
            }
        });
    m.picture("SV_Mask_Bubble.png", 360, 440, "foam covering the face (stage 1)",
              [](Canvas& c, LabelFont&) {
                  const Shape cover = faceCover(c, layout::salonFaceMask);
                  c.fill(cover, white.withAlpha(0.85f));
                  Scatter s(6);
                  // Ninety is the number of tries, not of bubbles, as points outside the cover or
                  // within 6 of its edge are dropped. Ring radii run from 5 to 14, so a large ring
                  // near the edge can still reach a little past the foam.
                  for (int i = 0; i < 90; ++i) {
                      const float x = s.next() * 360, y = s.next() * 440;
                      if (cover.distance(x, y) < -6) {
                          c.fill(Shape::ring(x, y, 5 + s.next() * 9, 2), sky.lighter(0.2f));
                      }
                  }
              });
    m.picture(
        "SV_Mask_CreamSnow.png", 360, 440, "green cream mask (stage 2)", [](Canvas& c, LabelFont&) {
            const Shape cover = faceCover(c, layout::salonFaceMask);
            c.fill(cover, radialGradient(mint.lighter(0.2f), mint.lighter(-0.15f), 180, 240, 240));
            // A seed of its own keeps the cream's highlights from falling where the foam's bubbles
            // were, although both loops draw their points over the same 360 by 440 area.
            Scatter s(7);
            for (int i = 0; i < 60; ++i) {
                const float x = s.next() * 360, y = s.next() * 440;
                if (cover.distance(x, y) < -6) {
                    c.softDot(x, y, 6 + s.next() * 8, white.withAlpha(0.5f));
                }
            }
        });
    m.picture("SV_Mask_Spray.png", 360, 440, "shimmering spray (stage 5)",
              [](Canvas& c, LabelFont&) {
                  const Shape cover = faceCover(c, layout::salonFaceMask);
                  // Much thinner than the foam at 0.85, so the face stays visible beneath the
                  // spray.
                  c.fill(cover, pink.withAlpha(0.35f));
                  Scatter s(8);
                  for (int i = 0; i < 70; ++i) {
                      const float x = s.next() * 360, y = s.next() * 440;
                      if (cover.distance(x, y) < -4) {
                          c.fill(ArtKit::star(x, y, 5, 2), white.withAlpha(0.9f));
                      }
                  }
              });
    // Used in two roles according to its note, so a change in size affects coverage checks as well
    // as looks.
    m.picture("SV_Pimple1.png", 24, 24, "pimple mark; also the invisible coverage marker",
              [](Canvas& c, LabelFont&) {
                  c.softDot(12, 12, 12, Color::rgb(230, 110, 110).withAlpha(0.8f));
              });
    m.picture("SV_Pimple2.png", 18, 18, "pimple head", [](Canvas& c, LabelFont&) {
        c.fillOutlined(Shape::circle(9, 9, 8), Color::rgb(235, 95, 95), Color::rgb(170, 60, 60),
                       1.5f);
        c.fill(Shape::circle(8, 10, 3.5f), Color::rgb(255, 245, 220));
    });
    // Makes SV_eyebrow1.png to SV_eyebrow5.png. The index is captured by value because the loop
    // has ended by the time the drawing runs.
    for (int i = 1; i <= 5; ++i) {
        m.picture("SV_eyebrow" + std::to_string(i) + ".png", 12, 32, "stray brow hair",
                  [i](Canvas& c, LabelFont&) {
                      // A short hair growing out of the brow, each a little differently bent.
                      const float bend = (i - 3) * 1.6f;
                      // The bend goes from -3.2 for the first hair through 0 for the third to 3.2
                      // for the fifth. The first one passes through x 6, 4.08 and 2.8, so the tips
                      // stay inside the 12 pixel width.
                      c.fill(Shape::stroke({{6, 4}, {6 + bend * 0.6f, 15}, {6 + bend, 27}}, 1.5f),
                             brow.lighter(-0.15f));
                  });
    }
    // The dot's radius is half the picture, so it fills the stamp right to the edges. At the scale
    // of 0.1 the probe is 12 pixels across, so resizing the stamp also changes what counts as a
    // hit.
    m.picture("Strock_1.png", 120, 120,
              "mask brush stamp: soft round alpha; also the hit probe at 0.1",
              [](Canvas& c, LabelFont&) { c.softDot(60, 60, 60, white); });

    m.picture("SV_Panel_SnowMaskCucumberUse.png", 96, 96, "cucumber slice on an eye",
              [](Canvas& c, LabelFont&) { cucumber(c, 48, 48, 45); });
    m.picture("SV_Panel_EyeMarkRemover_L_Use.png", 110, 60, "pad under the left eye",
              [](Canvas& c, LabelFont&) { eyePad(c, false); });
    m.picture("SV_Panel_EyeMarkRemover_R_Use.png", 110, 60, "pad under the right eye",
              [](Canvas& c, LabelFont&) { eyePad(c, true); });
    m.picture("SV_StaticNoseMask.png", 90, 60, "nose-strip hint outline",
              [](Canvas& c, LabelFont&) { noseStrip(c, white.withAlpha(0.6f), false); });
    // Has the same size and shape as the hint outline, so the strip covers the hint exactly when
    // both are placed at one point. The last argument adds the dirt dots.
    m.picture("SV_Panel_NoseMaskRemover_Use.png", 90, 60, "nose strip being laid on",
              [](Canvas& c, LabelFont&) { noseStrip(c, white, true); });

    m.picture("SV_BottomPanel.png", 768, 150, "tool shelf",
              [](Canvas& c, LabelFont&) { ArtKit::panel(c, peach); });
    m.picture("Button_Next.png", 80, 80, "next tool page",
              [](Canvas& c, LabelFont& f) { ArtKit::arrowButton(c, f, leaf, Dir::Right, ""); });
    m.picture("Button_Prev.png", 80, 80, "previous tool page",
              [](Canvas& c, LabelFont& f) { ArtKit::arrowButton(c, f, leaf, Dir::Left, ""); });

    // Page 1.
    m.picture("SV_Panel_BubbleStand.png", 90, 100, "bubble foam cup",
              [](Canvas& c, LabelFont& f) { jar(c, f, white, "FOAM"); });
    m.picture("SV_Panel_BubbleBrush.png", 70, 140, "bubble brush; foam comes out at the top left",
              [](Canvas& c, LabelFont& f) { brushTool(c, f, white, "BRUSH"); });
    m.picture("SV_Panel_Shower.png", 150, 190, "shower, anchor (0.7, 0.25)",
              [](Canvas& c, LabelFont& f) { showerHead(c, f, false); });
    m.picture("SV_Panel_Shower_Use.png", 150, 190, "shower running",
              [](Canvas& c, LabelFont& f) { showerHead(c, f, true); });
    // Page 2.
    m.picture("SV_Panel_SnowMaskStand.png", 90, 100, "green cream jar",
              [](Canvas& c, LabelFont& f) { jar(c, f, mint, "CREAM"); });
    m.picture("SV_Panel_SnowMaskBrush.png", 70, 140, "cream brush",
              [](Canvas& c, LabelFont& f) { brushTool(c, f, mint, "BRUSH"); });
    m.picture("SV_Panel_SnowMaskCucumberPlate.png", 170, 60, "plate", [](Canvas& c, LabelFont& f) {
        c.fillOutlined(Shape::ellipse(85, 30, 82, 26), white, outlineOf(silver), 3);
        c.fill(Shape::ellipse(85, 32, 60, 16), sky.lighter(0.6f));
        ArtKit::tag(c, f, "PLATE", 10);
    });
    m.picture("SV_Panel_SnowMaskCucumber.png", 70, 70, "cucumber slice",
              [](Canvas& c, LabelFont& f) {
                  cucumber(c, 35, 38, 30);
                  ArtKit::tag(c, f, "CUCUMBER", 9);
              });
    // Page 3.
    m.picture(
        "SV_Panel_PimpleRemover_Use.png", 70, 180, "pimple remover; its top end does the work",
        [](Canvas& c, LabelFont& f) {
            // The rod ends at y 150 and the ring is centred at y 162, so the ring sits on the
            // upper tip, the working end.
            c.fillOutlined(Shape::capsule({35, 20}, {35, 150}, 7), silver, outlineOf(silver), 2);
            c.fillOutlined(Shape::ring(35, 162, 10, 5), silver.lighter(-0.1f), outlineOf(silver),
                           1);
            ArtKit::tag(c, f, "POP", 60);
        });
    m.picture("SV_PimpleSmootherBottle.png", 70, 110, "smoother lotion (drawn at scale 0)",
              [](Canvas& c, LabelFont& f) { bottle(c, f, lilac, "LOTION"); });
    m.picture(
        "SV_PimpleSmoother.png", 70, 150, "smoother sponge stick", [](Canvas& c, LabelFont& f) {
            c.fillOutlined(Shape::capsule({35, 20}, {35, 110}, 6), peach, outlineOf(peach), 2);
            c.fillOutlined(Shape::ellipse(35, 128, 20, 18), lilac.lighter(0.3f), outlineOf(lilac),
                           2);
            ArtKit::tag(c, f, "SMOOTH", 50);
        });
    m.picture("SV_PimpleSmoother_Use.png", 50, 150, "smoother in use", [](Canvas& c, LabelFont& f) {
        c.fillOutlined(Shape::capsule({35, 20}, {35, 110}, 6), peach, outlineOf(peach), 2);
        c.fillOutlined(Shape::ellipse(35, 128, 20, 18), lilac, outlineOf(lilac), 2);
        c.fill(ArtKit::star(35, 128, 10, 4), white);
        ArtKit::tag(c, f, "SMOOTH", 50);
    });
    // Page 4.
    m.picture("SV_Panel_EyeMarkRemover_L.png", 80, 46, "eye pad (left)",
              [](Canvas& c, LabelFont&) { eyePad(c, false); });
    m.picture("SV_Panel_EyeMarkRemover_R.png", 80, 46, "eye pad (right)",
              [](Canvas& c, LabelFont&) { eyePad(c, true); });
    // Returns the drawing function for one state. The flag is copied into that function, since the
    // helper itself is gone once add() returns.
    auto tweezers = [](bool closed) {
        return [closed](Canvas& c, LabelFont& f) {
            // Tips at the top right, where the probe sits.
            const float open = closed ? 2 : 9;
            // Both arms start at (20, 20) and spread by the same amount to either side of (96,
            // 96). Closed, the tips are at (94, 98) and (98, 94); open, at (87, 105) and (105,
            // 87). The midpoint never moves, so the probe position holds for both pictures.
            c.fillOutlined(Shape::capsule({20, 20}, {96 - open, 96 + open}, 5), silver,
                           outlineOf(silver), 2);
            c.fillOutlined(Shape::capsule({20, 20}, {96 + open, 96 - open}, 5),
                           silver.lighter(-0.08f), outlineOf(silver), 2);
            ArtKit::tag(c, f, "TWEEZERS", 14);
        };
    };
    m.picture("SV_Panel_EyebrowRemover.png", 110, 110, "tweezers, tips at the top right",
              tweezers(false));
    m.picture("SV_Panel_EyebrowRemover1.png", 110, 110, "tweezers pinching", tweezers(true));
    // Page 5.
    m.picture("SV_Panel_NoseMaskRemover.png", 90, 60, "nose strip", [](Canvas& c, LabelFont& f) {
        noseStrip(c, white, false);
        ArtKit::tag(c, f, "NOSE", 10);
    });
    // Built like the tweezers: one function per state with the flag copied in, so both pictures
    // share body, handle and label.
    auto steamer = [](bool on) {
        return [on](Canvas& c, LabelFont& f) {
            c.fillOutlined(Shape::roundRect(70, 45, 110, 70, 20), aqua, outlineOf(aqua), 3);
            c.fillOutlined(Shape::capsule({70, 80}, {95, 125}, 10), silver, outlineOf(silver), 2);
            if (on) {
                // The puff sits just beyond the nozzle end at (95, 125). Its radius of 12 takes it
                // up to y 150, the top edge, so it cannot grow or rise without a taller picture.
                c.softDot(105, 138, 12, white.withAlpha(0.9f));
            }
            ArtKit::tag(c, f, "STEAM", 40);
        };
    };
    m.picture("SV_Panel_Steamer.png", 140, 150, "steamer", steamer(false));
    m.picture("SV_Panel_Steamer_Use.png", 140, 150, "steamer puffing", steamer(true));
    m.picture("SV_Panel_Spray.png", 70, 140, "spray bottle", [](Canvas& c, LabelFont& f) {
        // The parts stack without gaps: body from y 10 to 100, neck from 100 to 124. The nozzle
        // spans x 13 to 31 and so juts out to the left of the neck, which starts at x 23.
        c.fillOutlined(Shape::roundRect(35, 55, 50, 90, 14), pink, outlineOf(pink), 3);
        c.fillOutlined(Shape::roundRect(35, 112, 24, 24, 4), silver, outlineOf(silver), 2);
        c.fillOutlined(Shape::rect(22, 122, 18, 8), silver, outlineOf(silver), 2);
        ArtKit::tag(c, f, "SPRAY", 50);
    });
    // Page 6.
    m.picture("SV_Panel_GlowBottle.png", 80, 110, "glow powder",
              [](Canvas& c, LabelFont& f) { bottle(c, f, lemon, "GLOW"); });
    m.picture("SV_Panel_GlowBrush.png", 70, 130, "glow brush", [](Canvas& c, LabelFont& f) {
        // The handle's axis ends at y 80, exactly where the bristles begin, as they reach from 80
        // to 128 in a picture 130 high. The shine brush repeats these numbers and differs in
        // colour, star and label.
        c.fillOutlined(Shape::capsule({35, 14}, {35, 80}, 6), peach.lighter(-0.1f),
                       outlineOf(peach), 2);
        c.fillOutlined(Shape::ellipse(35, 104, 22, 24), lemon, outlineOf(lemon), 2);
        ArtKit::tag(c, f, "GLOW", 50);
    });
    m.picture("SV_Panel_ShinerBottle.png", 80, 110, "shine powder",
              [](Canvas& c, LabelFont& f) { bottle(c, f, lilac, "SHINE"); });
    m.picture("SV_Panel_ShinerBrush.png", 70, 130, "shine brush", [](Canvas& c, LabelFont& f) {
        c.fillOutlined(Shape::capsule({35, 14}, {35, 80}, 6), peach.lighter(-0.1f),
                       outlineOf(peach), 2);
        c.fillOutlined(Shape::ellipse(35, 104, 22, 24), lilac, outlineOf(lilac), 2);
        c.fill(ArtKit::star(35, 104, 9, 4), white);
        ArtKit::tag(c, f, "SHINE", 50);
    });

    menuButton(m, "settingbtn.png", silver, "MENU");
    menuButton(m, "menubtn.png", sky, "LEVELS");
    menuButton(m, "soundon_btn.png", lemon, "SOUND\nON");
    menuButton(m, "soundoff_btn.png", silver, "SOUND\nOFF");
    menuButton(m, "hairsalon_btn.png", peach, "HAIR");
    menuButton(m, "dressupbtn.png", lilac, "DRESS");
    menuButton(m, "makeupbtn.png", pink, "MAKEUP");
}

} // namespace assetgen

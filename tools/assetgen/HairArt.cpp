/*
 * Registers the pictures of the hair salon with the manifest: background, face parts, hair
 * strands, effects, tools and hands. Face parts share salonFace and differ in the centre given to
 * FacePainter, so separate brows, lips, eyes and lids fit over the head. Strands come from one
 * parametric outline, and labelled tools go through a helper that adds the caption after the art.
 * Coordinates are picture pixels with y up, except where FacePainter converts design points.
 * Within a picture the drawing order matters, since later shapes cover earlier ones.
 */
#include "HairArt.h"

#include "ArtKit.h"
#include "FacePainter.h"
#include "Layout.h"
#include "Palette.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {

using namespace palette;
using layout::salonFace;

namespace {

using Dir = ArtKit::Direction;
using Mood = FacePainter::Mood;

// A lock of hair standing on its root near the bottom edge (the sprite's anchor is
// (0.5, 0.05)), tip at the top. Light greys, because the game tints the strands.
void strand(Canvas& c, float amplitude, float waves, float phase) {
    // Builds the left and right edges point by point from root to tip, then joins them into one
    // polygon. The amplitude must stay below w / 2 - 3, or the half-width turns negative and the
    // edges cross.
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float root = h * 0.05f, tip = h - 6;
    std::vector<Point> left, right;
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // The outline begins 12 below the root so that the lock extends past its anchor. With a
        // height of 400 the root is at 20, the outline starts at 8 and the tip is at 394.
        const float y = root - 12 + (tip - root + 12) * t;
        // The sway is scaled by t * 4 up to 1, so it is zero at the start whatever the phase and
        // reaches full strength a quarter of the way up. This keeps the strand's foot centred for
        // each style.
        const float centre =
            w / 2 + amplitude * std::sin(t * waves * 2 * std::numbers::pi_v<float> + phase) *
                        std::min(1.0f, t * 4);
        // Taking the amplitude off the half-width leaves at least 3 pixels at the sides even at
        // full sway. The factor rises from 0.7 to 1 over the first 15 % of the length, then
        // narrows to 0.25 at the tip.
        const float half = (w / 2 - amplitude - 3) *
                           (t < 0.15f ? 0.7f + 2 * t : 1.0f - 0.75f * (t - 0.15f) / 0.85f);
        left.push_back({centre - half, y});
        right.push_back({centre + half, y});
    }
    // The right edge is appended in reverse, so the outline runs up one side and down the other.
    // In the same direction it would cross itself.
    std::vector<Point> outline(left.begin(), left.end());
    outline.insert(outline.end(), right.rbegin(), right.rend());
    c.fillOutlined(Shape::polygon(outline, 1),
                   verticalGradient(Color::rgb(225, 225, 225), Color::rgb(250, 250, 250), 0, h),
                   Color::rgb(140, 140, 140), 2.5f);
    std::vector<Point> shine;
    // The highlight follows the lock at 35 % of its width from the left. It uses samples 4 to 48
    // of 0 to 60, which keeps it clear of the root and the thin tip.
    for (int i = 4; i <= steps - 12; i += 4) {
        shine.push_back({left[i].x * 0.65f + right[i].x * 0.35f, left[i].y});
    }
    c.fill(Shape::stroke(shine, 1.5f), white.withAlpha(0.9f));
}

// A labelled tool; `drawWidth` narrower than `w` centres slim art in a picture wide enough
// for its label.
void tool(Manifest& m, const std::string& name, int w, int h, const std::string& note,
          std::function<void(Canvas&)> draw, const std::string& text, int drawWidth = 0) {
    // The closure owns the draw function and a copy of the text, so it does not depend on the
    // caller's temporaries once this function returns.
    m.picture(name, w, h, note,
              [draw = std::move(draw), text, drawWidth, h](Canvas& c, LabelFont& f) {
                  // With a drawWidth the art is written for that narrower width: x 35 is the
                  // middle when drawWidth is 70, even though the picture is 90 wide.
                  if (drawWidth > 0) {
                      ArtKit::drawCentred(c, drawWidth, h, draw);
                  } else {
                      draw(c);
                  }
                  // The label goes on after the art, so no tool can cover it.
                  ArtKit::tag(c, f, text, 12);
              });
}

// Neck, cape, hair cap, head, nose, in that order: the cape overlaps the neck, and the face covers
// the lower part of the cap. head() comes after these larger shapes so the eye openings it erases
// stay transparent.
void face(Canvas& c, Mood) {
    FacePainter p(c, salonFace, layout::salonBody);
    p.neck(skin);
    const Point cape = p.at(386, 170);
    // The gradient runs from 160 below to 160 above the centre, matching the cape's height of 320.
    // Change them together.
    c.fillOutlined(Shape::roundRect(cape.x, cape.y, 580, 320, 130),
                   verticalGradient(lilac, lilac.lighter(0.4f), cape.y - 160, cape.y + 160),
                   outlineOf(lilac), 4);
    for (int i = 0; i < 6; ++i) {
        c.fill(Shape::circle(cape.x - 200 + i * 80.0f, cape.y + 40, 10), white.withAlpha(0.5f));
    }
    const Point crown = p.at(layout::hairCrown);
    // The ellipse is cut by a rectangle that starts 80 above the crown point, so what remains is a
    // cap from there up to 215 above it.
    c.fill(Shape::ellipse(crown.x, crown.y + 40, 205, 175)
               .intersect(Shape::rect(crown.x, crown.y + 200, 500, 240)),
           Color::rgb(205, 160, 122));
    p.head(skin, true);
    p.nose();
}

} // namespace

void HairArt::add(Manifest& m) {
    m.picture("HV_Background.png", 768, layout::tallBackgroundHeight, "hair salon background",
              [](Canvas& c, LabelFont&) {
                  ArtKit::backdrop(c, peach.lighter(0.3f), lemon.lighter(0.5f), 21);
                  // Three salon mirrors along the top, each with a glint.
                  const float y = static_cast<float>(c.height()) - 110;
                  for (int i = 0; i < 3; ++i) {
                      const float x = 128 + i * 256.0f;
                      c.fillOutlined(Shape::roundRect(x, y, 180, 120, 20), sky.lighter(0.5f),
                                     outlineOf(silver), 3);
                      c.fill(Shape::stroke({{x - 50, y - 30}, {x - 10, y + 40}}, 8),
                             white.withAlpha(0.6f));
                      c.fill(Shape::stroke({{x - 20, y - 40}, {x + 10, y + 10}}, 4),
                             white.withAlpha(0.5f));
                  }
              });
    m.picture("HV_Tool_Panel.png", 768, 170, "tool shelf",
              [](Canvas& c, LabelFont&) { ArtKit::panel(c, pink); });
    m.picture("HV_Character_Body.png", 620, 900, "head and salon cape; eye openings transparent",
              [](Canvas& c, LabelFont&) { face(c, Mood::Normal); });
    m.picture(
        "HV_Character_EyeWhitePart.png", 300, 80, "whites of both eyes",
        [](Canvas& c, LabelFont&) { FacePainter(c, salonFace, layout::salonEyes).eyeWhites(); });
    m.picture("HV_Character_EyeLance.png", 44, 44, "iris (the right one is mirrored)",
              [](Canvas& c, LabelFont&) {
                  // Centring a 44 by 44 picture on (22, 22) makes the origin zero, so design and
                  // picture coordinates coincide and the iris lands in the middle.
                  FacePainter(c, salonFace, {22, 22})
                      .iris({22, 22}, salonFace.irisR, Color::rgb(110, 170, 120));
              });
    const std::pair<const char*, Mood> browMoods[] = {{"HV_Eyebrow_Normal.png", Mood::Normal},
                                                      {"HV_Eyebrow_Happy.png", Mood::Happy},
                                                      {"HV_Eyebrow_Angry.png", Mood::Angry},
                                                      {"HV_Eyebrow_Sad.png", Mood::Sad}};
    // The four brow pictures share one size and centre, so swapping them changes the expression
    // without moving the brows. The lips below work the same way, with three moods.
    for (const auto& [name, mood] : browMoods) {
        m.picture(name, 320, 60, "eyebrows", [mood](Canvas& c, LabelFont&) {
            FacePainter(c, salonFace, layout::salonBrows).brows(mood, 5);
        });
    }
    const std::pair<const char*, Mood> lipMoods[] = {{"HV_Lips_Normal.png", Mood::Normal},
                                                     {"HV_Lips_Happy.png", Mood::Happy},
                                                     {"HV_Lips_Angry.png", Mood::Angry}};
    for (const auto& [name, mood] : lipMoods) {
        m.picture(name, 130, 60, "lips", [mood](Canvas& c, LabelFont&) {
            // layout::salonLips serves both as picture centre and as lip position, which puts the
            // mouth in the middle of the picture.
            FacePainter(c, salonFace, layout::salonLips)
                .lips(layout::salonLips, salonFace.mouthW, mood, lip);
        });
    }
    m.picture("HV_Character_eyelash.png", 340, 100, "lashes", [](Canvas& c, LabelFont&) {
        FacePainter(c, salonFace, layout::salonLash).lashes(false);
    });
    m.picture("HV_Character_EyeAnimation2.png", 320, 90, "eyes open: lid lines",
              [](Canvas& c, LabelFont&) {
                  FacePainter(c, salonFace, layout::salonEyes).lids(false, skin);
              });
    // Uses the same size and centre as the open-eye picture, so the two can alternate for a blink
    // without a jump. This one also fills the eye openings with skin, hiding what lies beneath.
    m.picture("HV_Character_EyeAnimation1.png", 320, 90, "eyes closed (blink)",
              [](Canvas& c, LabelFont&) {
                  FacePainter(c, salonFace, layout::salonEyes).lids(true, skin);
              });

    // Parameters for strand(): sideways sway in pixels, number of full sine waves along the
    // length, and starting phase in radians.
    struct Style {
        const char* name;
        float amplitude, waves, phase;
    };
    // Each kind of hair has two variants. The curled ones differ only in phase, so neighbouring
    // strands need not bend in step; the straight ones also differ in sway and waves.
    const Style styles[] = {
        {"HV_Straight_Hair_1.png", 0.5f, 1, 0}, {"HV_Straight_Hair_2.png", 2.0f, 0.5f, 1.2f},
        {"HV_Curl_Hair_1.png", 6, 5, 0},        {"HV_Curl_Hair_2.png", 6, 5, 1.6f},
        {"HV_Soft_Curl_Hair_1.png", 4, 2, 0},   {"HV_Soft_Curl_Hair_2.png", 4, 2, 1.4f},
    };
    for (const Style& s : styles) {
        // The style is captured by value because the array is local and ends with this function.
        m.picture(s.name, layout::strandWidth, layout::strandHeight,
                  "hair strand, root at 5 % from the bottom; light so the tint shows",
                  [s](Canvas& c, LabelFont&) { strand(c, s.amplitude, s.waves, s.phase); });
    }

    m.picture("HV_sprywater.png", 16, 24, "water drop", [](Canvas& c, LabelFont&) {
        // A circle joined with a triangle whose point is at y 23, which makes the drop round below
        // and pointed on top.
        c.fillOutlined(
            Shape::circle(8, 8, 7).unite(Shape::polygon({{2, 10}, {14, 10}, {8, 23}}, 0.5f)),
            sky.lighter(0.3f).withAlpha(0.9f), sky.lighter(-0.4f), 1.5f);
    });
    m.picture("HV_ShampooBubble.png", 44, 44, "shampoo bubble", [](Canvas& c, LabelFont&) {
        // A translucent fill, then the rim, then a small glint to the upper left.
        c.fill(Shape::circle(22, 22, 20), white.withAlpha(0.45f));
        c.fill(Shape::ring(22, 22, 19, 3), sky.lighter(0.1f));
        c.fill(Shape::circle(15, 29, 4), white);
    });
    m.picture("HV_Next_Button.png", 70, 70, "next tool page",
              [](Canvas& c, LabelFont& f) { ArtKit::arrowButton(c, f, leaf, Dir::Right, ""); });
    m.picture("HV_Prev_Button.png", 70, 70, "previous tool page",
              [](Canvas& c, LabelFont& f) { ArtKit::arrowButton(c, f, leaf, Dir::Left, ""); });
    m.picture("HV_Panel_Tool_Shadow.png", 110, 26, "shadow under a tool",
              [](Canvas& c, LabelFont&) {
                  c.fill(Shape::ellipse(55, 13, 52, 11), ink.withAlpha(0.25f));
              });

    tool(
        m, "HV_Panel_ShampooBottle.png", 80, 130, "tool 1",
        [](Canvas& c) {
            // The body spans y 15 to 105, the same range as its gradient. The cap starts at 101,
            // overlapping the body so that no gap shows.
            c.fillOutlined(Shape::roundRect(40, 60, 64, 90, 20),
                           verticalGradient(aqua, aqua.lighter(0.4f), 15, 105), outlineOf(aqua), 3);
            c.fillOutlined(Shape::roundRect(40, 112, 26, 22, 5), pink, outlineOf(pink), 2);
            c.fill(Shape::circle(30, 70, 7), white.withAlpha(0.7f));
        },
        "SHAMPOO");
    tool(
        m, "HV_Panel_Towel.png", 140, 80, "tool 2",
        [](Canvas& c) {
            c.fillOutlined(Shape::roundRect(70, 44, 132, 64, 14), pink.lighter(0.2f),
                           outlineOf(pink), 3);
            for (int i = 0; i < 5; ++i) {
                c.fill(Shape::rect(22 + i * 24.0f, 44, 6, 56), white.withAlpha(0.5f));
            }
        },
        "TOWEL");
    tool(
        m, "HV_Panel_Shower.png", 120, 200, "tool 3, anchor (0.7, 0.85); head at the top left",
        [](Canvas& c) {
            // The anchor (0.7, 0.85) named in the note falls on pixel (84, 170) of this 120 by 200
            // picture, near the handle's top end. Moving the art or resizing the picture shifts
            // that relation.
            c.fillOutlined(Shape::capsule({90, 40}, {80, 160}, 11), silver, outlineOf(silver), 3);
            c.fillOutlined(Shape::ellipse(48, 172, 34, 22).rotated(48, 172, -20), sky.lighter(0.3f),
                           outlineOf(sky), 3);
            for (int i = 0; i < 5; ++i) {
                // Odd holes sit 6 higher than even ones, giving a zigzag of 166 and 172.
                c.fill(Shape::circle(32 + i * 8.0f, 166 + (i % 2) * 6.0f, 2.5f), outlineOf(sky));
            }
        },
        "SHOWER");
    tool(
        m, "HV_Panel_Hairoil.png", 80, 130, "tool 4",
        [](Canvas& c) {
            c.fillOutlined(Shape::roundRect(40, 58, 56, 80, 24),
                           verticalGradient(lemon, lemon.lighter(0.4f), 20, 100), outlineOf(lemon),
                           3);
            // The cap is drawn over the bottle's upper edge at y 98, which hides the joint.
            c.fillOutlined(Shape::capsule({40, 98}, {40, 118}, 8), leaf, outlineOf(leaf), 2);
            c.fill(ArtKit::star(40, 60, 14, 6), white);
        },
        "HAIR OIL");
    tool(
        m, "HV_Panel_Comb.png", 150, 60, "tool 5",
        [](Canvas& c) {
            c.fillOutlined(Shape::roundRect(75, 46, 140, 20, 8), rose, outlineOf(rose), 2);
            // Fourteen teeth from x 14 to 137.5 fit under the spine, which spans 5 to 145. They
            // start at y 40, inside the spine, so they look attached.
            for (int i = 0; i < 14; ++i) {
                c.fill(Shape::capsule({14 + i * 9.5f, 40}, {14 + i * 9.5f, 24}, 2.5f),
                       rose.lighter(-0.1f));
            }
        },
        "COMB");
    tool(
        m, "HV_Panel_Dryer.png", 150, 130, "tool 6",
        [](Canvas& c) {
            // The handle is drawn first so that the dryer's body covers its top end.
            c.fillOutlined(Shape::capsule({48, 40}, {62, 78}, 12), lilac.lighter(-0.1f),
                           outlineOf(lilac), 3);
            c.fillOutlined(Shape::roundRect(70, 90, 110, 52, 26), lilac, outlineOf(lilac), 3);
            // The nozzle starts at x 122, 3 pixels inside the body's right end at 125.
            c.fillOutlined(Shape::rect(132, 90, 20, 40), silver, outlineOf(silver), 2);
        },
        "DRYER");
    tool(
        m, "HV_Panel_Scissor.png", 110, 120, "tool 7",
        [](Canvas& c) {
            // The two blades cross near (55, 68), with the second on top. The rings come last and
            // cover the blades' lower ends.
            c.fillOutlined(Shape::capsule({30, 40}, {88, 106}, 6), silver, outlineOf(silver), 2);
            c.fillOutlined(Shape::capsule({80, 40}, {22, 106}, 6), silver.lighter(-0.08f),
                           outlineOf(silver), 2);
            c.fillOutlined(Shape::ring(26, 34, 12, 6), coral, outlineOf(coral), 1);
            c.fillOutlined(Shape::ring(84, 34, 12, 6), coral, outlineOf(coral), 1);
        },
        "SCISSORS");
    tool(
        m, "HV_Panel_Trimmer.png", 90, 150, "tool 8",
        [](Canvas& c) {
            c.fillOutlined(Shape::roundRect(35, 75, 44, 110, 18), sky, outlineOf(sky), 3);
            // The cutting head reaches down to y 129, just under the top of the body at 130, so
            // the two touch.
            c.fillOutlined(Shape::rect(35, 136, 48, 14), silver, outlineOf(silver), 2);
            c.fill(Shape::circle(35, 80, 7), white);
        },
        "TRIMMER", 70);
    const char* stylers[][2] = {{"HV_Panel_Straightner.png", "STRAIGHT"},
                                {"HV_Panel_Curlytool.png", "CURLY"},
                                {"HV_Panel_SoftCurly.png", "SOFT CURL"}};
    const Color stylerColors[] = {coral, lilac, pink};
    // Three tools share one handle. The note continues the count with 9 + i, giving tools 9 to 11
    // between the trimmer and the razor.
    for (int i = 0; i < 3; ++i) {
        const Color col = stylerColors[i];
        tool(
            m, stylers[i][0], 90, 160, std::string("tool ") + std::to_string(9 + i),
            [col, i](Canvas& c) {
                c.fillOutlined(Shape::roundRect(35, 50, 30, 60, 10), ink.lighter(0.3f),
                               outlineOf(col), 2);
                // The first styler has two flat plates side by side; the other two have a single
                // round barrel with slanted stripes.
                if (i == 0) {
                    c.fillOutlined(Shape::roundRect(27, 115, 14, 80, 5), col, outlineOf(col), 2);
                    c.fillOutlined(Shape::roundRect(43, 115, 14, 80, 5), col.lighter(-0.1f),
                                   outlineOf(col), 2);
                } else {
                    c.fillOutlined(Shape::roundRect(35, 115, 24, 80, 12), col, outlineOf(col), 2);
                    for (int k = 0; k < 4; ++k) {
                        // Stripe spacing sets the curlers apart: 16 for CURLY, starting at y 85,
                        // 101, 117 and 133, and 22 for SOFT CURL, starting at 85, 107, 129 and
                        // 151.
                        c.fill(Shape::capsule({22, 85 + k * (i == 1 ? 16.0f : 22.0f)},
                                              {48, 95 + k * (i == 1 ? 16.0f : 22.0f)}, 2.5f),
                               white);
                    }
                }
            },
            stylers[i][1], 70);
    }
    tool(
        m, "HV_ToolRazor.png", 90, 150, "tool 12",
        [](Canvas& c) {
            // The handle ends at y 100 and the head starts at 109, so the rounded end of the
            // handle is what bridges them.
            c.fillOutlined(Shape::capsule({35, 30}, {35, 100}, 9), mint.lighter(-0.2f),
                           outlineOf(mint), 2);
            c.fillOutlined(Shape::roundRect(35, 122, 60, 26, 6), silver, outlineOf(silver), 2);
        },
        "RAZOR", 70);

    m.picture("HV_HairSalonHand.png", 120, 150, "hint hand", [](Canvas& c, LabelFont&) {
        const Color s = skin.lighter(-0.03f);
        c.fillOutlined(Shape::capsule({60, 40}, {60, 130}, 14), s, outlineOf(skin), 3);
        // The palm is drawn over the finger's lower end, so the finger seems to grow out of it.
        // The cuff then covers the wrist.
        c.fillOutlined(Shape::roundRect(62, 50, 80, 70, 26), s, outlineOf(skin), 3);
        c.fillOutlined(Shape::roundRect(62, 10, 60, 22, 6), sky, outlineOf(sky), 2);
    });
    m.picture("HV_Color_Bottle_Part2.png", 100, 190,
              "colour bottle body; white, tinted by the game", [](Canvas& c, LabelFont&) {
                  // The shading stays in light greys because a tint works on the picture's own
                  // colours; a coloured body would mix with it.
                  c.fillOutlined(Shape::roundRect(50, 90, 88, 176, 30),
                                 verticalGradient(Color::rgb(230, 230, 230), white, 0, 190),
                                 Color::rgb(110, 110, 110), 3);
                  c.fill(Shape::roundRect(30, 100, 10, 120, 5), white);
              });
    m.picture("HV_Color_Bottle_Part1.png", 70, 60, "colour bottle cap", [](Canvas& c, LabelFont&) {
        c.fillOutlined(Shape::roundRect(35, 24, 54, 40, 10), silver, outlineOf(silver), 3);
        c.fillOutlined(Shape::roundRect(35, 50, 24, 16, 4), silver.lighter(-0.1f),
                       outlineOf(silver), 2);
    });
    m.picture("HV_Black_Dot.png", 20, 20, "tool probe (never seen)", [](Canvas& c, LabelFont&) {
        c.fill(Shape::circle(10, 10, 9), Color::rgb(20, 20, 20));
    });
    m.picture("HV_ShampooHand.png", 130, 130, "hand rubbing shampoo", [](Canvas& c, LabelFont&) {
        c.fillOutlined(Shape::ellipse(65, 60, 42, 46), skin, outlineOf(skin), 3);
        for (int i = 0; i < 4; ++i) {
            // Finger bases are 18 apart and tips 20 apart, so they fan out slightly. The bases at
            // y 90 lie inside the palm, which reaches up to 106.
            c.fillOutlined(Shape::capsule({38 + i * 18.0f, 90}, {34 + i * 20.0f, 122}, 9), skin,
                           outlineOf(skin), 3);
        }
        for (int i = 0; i < 5; ++i) {
            c.fill(Shape::ring(30 + i * 18.0f, 22 + (i % 2) * 10.0f, 8, 2), sky);
        }
    });
    m.picture("HV_Towel_On_Face.png", 160, 120, "towel in the hand", [](Canvas& c, LabelFont&) {
        c.fillOutlined(Shape::roundRect(80, 60, 150, 100, 30), pink.lighter(0.2f), outlineOf(pink),
                       3);
        for (int i = 0; i < 6; ++i) {
            // Six stripes from x 25 to 135 lie evenly about the towel's middle at 80.
            c.fill(Shape::rect(25 + i * 22.0f, 60, 6, 80), white.withAlpha(0.5f));
        }
    });
    // The dot's radius is half the picture's side, so the soft blob fills the picture. White
    // leaves the colour to the tint.
    m.picture("HV_HairParticleImage.png", 28, 28, "paint blob, tinted",
              [](Canvas& c, LabelFont&) { c.softDot(14, 14, 14, white); });
}

} // namespace assetgen

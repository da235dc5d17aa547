/*
 * Registers the pictures of the dress-up scene with the manifest: the figure, its hands and eye
 * parts, the panel and buttons, the clothing by category, and the makeup layers. Each entry pairs
 * a file name and pixel size with a painter lambda that draws on the canvas it is given. Most face
 * layers go through FacePainter with the same dressFace but a centre of their own, which is what
 * makes separately drawn pictures line up on the figure. File names number the clothing categories
 * from 1, while the painters index them from 0.
 */
#include "DressupArt.h"

#include "ArtKit.h"
#include "FacePainter.h"
#include "ItemArt.h"
#include "Layout.h"
#include "Palette.h"

#include <string>

namespace assetgen {

using namespace palette;

namespace {

using Dir = ArtKit::Direction;

struct PictureSize {
    int w, h;
};

// Width and height of the large clothing pictures, looked up by the zero-based category index with
// no bounds check. It needs an entry for each category in layout::dressupCategories, in the same
// order.
constexpr PictureSize bigSizes[] = {{260, 330}, {300, 420}, {200, 70}, {100, 110}, {120, 70}};

// Paints back to front in design units, with y pointing up. The neck comes first and the head
// after the body, so the face oval hides the top of the neck and the eye openings that head()
// erases stay clear. Nose and brows follow because they lie on the skin.
void figure(Canvas& c) {
    FacePainter p(c, layout::dressFace, layout::dressBody);
    const Color s = skin, edge = outlineOf(skin).lighter(0.25f);
    // Neck, legs, arms (left on the hip, right waving), torso in a simple leotard.
    p.neck(s);
    // Side -1 puts the hip at x 360 and the foot at 352; side 1 mirrors them to 408 and 416 around
    // the body's middle at 384.
    for (int side : {-1, 1}) {
        c.fillOutlined(
            Shape::capsule(p.at(384 + side * 24.0f, 500), p.at(384 + side * 32.0f, 80), 17), s,
            edge, 3);
    }
    // The arms start at x 336 and 432, inside the torso's span of 330 to 438, so the torso drawn
    // next covers their shoulder ends. They stop at the wrist because the hands are pictures of
    // their own.
    c.fillOutlined(Shape::stroke({p.at(336, 725), p.at(312, 670), p.at(300, 613)}, 12), s, edge, 3);
    c.fillOutlined(Shape::stroke({p.at(432, 725), p.at(480, 760), p.at(514, 809)}, 12), s, edge, 3);
    c.fillOutlined(Shape::roundRect(p.at(384, 630).x, p.at(384, 630).y, 108, 220, 40), s, edge, 3);
    // The leotard is two overlapping pieces. This one reaches down to y 525, and the hip piece
    // after it spans 487 to 537, hiding this lower edge and the leg tops at 500.
    c.fillOutlined(Shape::roundRect(p.at(384, 610).x, p.at(384, 610).y, 104, 170, 30),
                   white.lighter(-0.05f), outlineOf(silver), 2);
    c.fillOutlined(Shape::roundRect(p.at(384, 512).x, p.at(384, 512).y, 110, 50, 20),
                   white.lighter(-0.05f), outlineOf(silver), 2);
    // No cheeks are painted in, because blush comes as a separate DV_EyeBlush_ layer and would add
    // to them.
    p.head(s, false);
    p.nose();
    p.brows(FacePainter::Mood::Normal, 2.2f);
}

std::string numbered(const char* prefix, int i) {
    return prefix + std::to_string(i) + ".png";
}

} // namespace

void DressupArt::add(Manifest& m) {
    m.picture(
        "Dressup_Background.png", 768, 1024, "dress-up background", [](Canvas& c, LabelFont&) {
            ArtKit::backdrop(c, lilac.lighter(0.35f), pink.lighter(0.45f), 41);
            c.fill(Shape::rect(384, 60, 768, 120),
                   verticalGradient(rose.lighter(0.3f), rose.lighter(0.55f), 0, 120));
            for (int i = 0; i < 4; ++i) {
                c.fill(Shape::roundRect(96 + i * 192.0f, 930, 12, 160, 6), white.withAlpha(0.5f));
            }
        });
    m.picture("DV_Character_Body.png", 420, 960, "whole figure; eye openings transparent",
              [](Canvas& c, LabelFont&) { figure(c); });
    m.picture("DV_character_shadow.png", 300, 60, "shadow under the feet (drawn at 0.6)",
              [](Canvas& c, LabelFont&) {
                  c.fill(Shape::ellipse(150, 30, 146, 26), ink.withAlpha(0.25f));
              });
    // eyeWhites() paints both eyes on each call; the centre passed in decides which part of that
    // drawing falls on this 36-wide picture.
    m.picture("DV_EyeBackLeft.png", 36, 22, "white of the left eye", [](Canvas& c, LabelFont&) {
        FacePainter(c, layout::dressFace, layout::dressLeftEye).eyeWhites();
    });
    m.picture("DV_EyeBackRight.png", 36, 22, "white of the right eye", [](Canvas& c, LabelFont&) {
        FacePainter(c, layout::dressFace, layout::dressRightEye).eyeWhites();
    });
    m.picture("DV_eye_animation.png", 80, 24, "closed eyes (never shown)",
              [](Canvas& c, LabelFont&) {
                  FacePainter(c, layout::dressFace, layout::dressEyeClose).lids(true, skin);
              });
    m.picture("hand_left.png", 56, 56, "left hand, on the hip", [](Canvas& c, LabelFont&) {
        c.fillOutlined(Shape::ellipse(28, 26, 18, 20), skin, outlineOf(skin).lighter(0.25f), 3);
    });
    m.picture("hand_rihgt.png", 56, 56, "right hand, waving", [](Canvas& c, LabelFont&) {
        c.fillOutlined(Shape::ellipse(28, 26, 17, 19), skin, outlineOf(skin).lighter(0.25f), 3);
        for (int i = 0; i < 4; ++i) {
            c.fillOutlined(Shape::capsule({18 + i * 7.0f, 36}, {16 + i * 8.0f, 52}, 4), skin,
                           outlineOf(skin).lighter(0.25f), 2);
        }
    });
    m.picture("done.png", 120, 70, "finish button",
              [](Canvas& c, LabelFont& f) { ArtKit::button(c, f, leaf, "DONE"); });
    m.picture("DV_SubPanel.png", 170, 600, "item column (fits 5 thumbnails of 110)",
              [](Canvas& c, LabelFont&) { ArtKit::panel(c, sky); });
    m.picture("DV_SubPanel_PrevButton.png", 70, 60, "previous items",
              [](Canvas& c, LabelFont& f) { ArtKit::arrowButton(c, f, sky, Dir::Up, ""); });
    m.picture("DV_SubPanel_NextButton.png", 70, 60, "next items",
              [](Canvas& c, LabelFont& f) { ArtKit::arrowButton(c, f, sky, Dir::Down, ""); });

    for (size_t k = 0; k < layout::dressupCategories.size(); ++k) {
        const layout::DressupCategory& cat = layout::dressupCategories[k];
        // The number used in file names: index 0 becomes category 1. The painters below still take
        // k.
        const int category = static_cast<int>(k) + 1;
        m.picture(numbered("Dressup_Button", category), 110, 110, "category button",
                  [k, cat](Canvas& c, LabelFont& f) {
                      ArtKit::card(c, f, itemColor(static_cast<int>(k) + 3).lighter(0.45f),
                                   cat.label);
                      ItemArt::dressupIcon(c, static_cast<int>(k), 1, {55, 62}, 1.0f);
                  });
        // Starts at 0 for the neutral look, while the thumbnail loop starts at 1. A category with
        // 4 items therefore gets 5 large pictures and 4 thumbnails.
        for (int i = 0; i <= cat.items; ++i) {
            const bool nothing = cat.nothingFirst && i == 1;
            const PictureSize size = bigSizes[k];
            m.picture("DV_BigImage_" + std::to_string(category) + "_Iteam_" + std::to_string(i) +
                          ".png",
                      size.w, size.h, i == 0 ? "neutral look" : (nothing ? "nothing" : "item"),
                      [k, i, nothing, cat](Canvas& c, LabelFont&) {
                          // The "nothing" choice still gets a file, left blank, so the numbering
                          // has no gap at item 1.
                          if (!nothing) {
                              ItemArt::dressupPicture(c, static_cast<int>(k), i, cat.picture);
                          }
                      });
        }
        for (int i = 1; i <= cat.items; ++i) {
            const bool nothing = cat.nothingFirst && i == 1;
            m.picture("DV_ThumbImage_" + std::to_string(category) + "_Iteam_" + std::to_string(i) +
                          ".png",
                      110, 110, "thumbnail", [k, i, nothing, cat](Canvas& c, LabelFont& f) {
                          ItemArt::thumbnail(
                              c, f, nothing, std::string(cat.label) + " " + std::to_string(i),
                              [&](Canvas& t) {
                                  ItemArt::dressupIcon(t, static_cast<int>(k), i, {55, 62}, 1.0f);
                              });
                      });
        }
    }

    // The makeup the character carries over, one picture per makeup item (0 = neutral).
    const auto& mk = layout::makeupCategories;
    // Runs from 0 to the item count inclusive, as do the makeup loops below. The index into mk is
    // the makeup category, and the ItemArt::makeupIcon calls further down pass that same index.
    for (int i = 0; i <= mk[1].items; ++i) {
        m.picture(numbered("DV_EyeBall_", i), 80, 20, "both irises", [i](Canvas& c, LabelFont&) {
            FacePainter p(c, layout::dressFace, layout::dressEyeMiddle);
            for (int side : {-1, 1}) {
                // iris() converts its centre to picture coordinates itself, so it gets the raw
                // design point. Passing p.at(...) here would subtract the origin twice.
                p.iris({p.eyeX(side), layout::dressFace.eyeY}, layout::dressFace.irisR,
                       i == 0 ? iris : itemColor(i + 1));
            }
        });
    }
    for (int i = 0; i <= mk[2].items; ++i) {
        m.picture(numbered("DV_EyeShadow_", i), 110, 26, "eye shadow", [i](Canvas& c, LabelFont&) {
            if (i == 0) {
                return;
            }
            FacePainter p(c, layout::dressFace, layout::dressShadow);
            for (int side : {-1, 1}) {
                // This draws straight on the canvas, so the point does need at(). With an eye
                // height of 20 the ellipse spans from 0.6 to 17.4 above the eye line, which puts
                // the colour on and above the upper lid.
                const Point e =
                    p.at(p.eyeX(side), layout::dressFace.eyeY + layout::dressFace.eyeH * 0.45f);
                c.fill(Shape::ellipse(e.x, e.y, layout::dressFace.eyeW * 0.55f,
                                      layout::dressFace.eyeH * 0.42f),
                       itemColor(i).withAlpha(0.55f));
            }
        });
    }
    for (int i = 0; i <= mk[3].items; ++i) {
        m.picture(numbered("DV_EyeLash_", i), 120, 36, "lashes", [i](Canvas& c, LabelFont&) {
            // Lashes lengthen with the item number: factor 0.5 for item 0, 0.9 for item 5.
            FacePainter(c, layout::dressFace, layout::dressLashes)
                .lashes(false, 0.5f + 0.08f * i, i == 0 ? ink : outlineOf(itemColor(i)));
        });
    }
    for (int i = 0; i <= mk[4].items; ++i) {
        m.picture(numbered("DV_EyeBlush_", i), 120, 30, "blush", [i](Canvas& c, LabelFont&) {
            if (i > 0) {
                FacePainter(c, layout::dressFace, layout::dressBlush)
                    .blush(warmColor(i).withAlpha(0.5f));
            }
        });
    }
    for (int i = 0; i <= mk[5].items; ++i) {
        m.picture(numbered("DV_Lip_", i), 44, 24, "lips", [i](Canvas& c, LabelFont&) {
            FacePainter(c, layout::dressFace, layout::dressLips)
                .lips(layout::dressLips, layout::dressFace.mouthW,
                      i % 2 == 0 ? FacePainter::Mood::Normal : FacePainter::Mood::Happy,
                      i == 0 ? Color::rgb(230, 150, 150) : warmColor(i));
        });
    }
    for (int i = 0; i <= mk[6].items; ++i) {
        m.picture(numbered("DV_facestiker_", i), 24, 24, "face sticker (0 and 1: none)",
                  [i](Canvas& c, LabelFont&) {
                      // Items 0 and 1 both mean no sticker, so their pictures stay blank but still
                      // exist.
                      if (i >= 2) {
                          ItemArt::makeupIcon(c, 6, i, {12, 12}, 0.36f);
                      }
                  });
    }
    for (int i = 0; i <= mk[7].items; ++i) {
        m.picture(numbered("DV_Earring_", i), 150, 40, "earrings (0 and 1: none)",
                  [i](Canvas& c, LabelFont&) {
                      if (i < 2) {
                          return;
                      }
                      FacePainter p(c, layout::dressFace, layout::dressEarrings);
                      for (int side : {-1, 1}) {
                          // 0.97 is the same fraction of the half-width at which
                          // FacePainter::head() centres the ears. The icon is then placed 16 lower
                          // so that it hangs from the ear.
                          const Point ear =
                              p.at(layout::dressHead.x + side * layout::dressHeadRx * 0.97f, 838);
                          ItemArt::makeupIcon(c, 7, i, {ear.x, ear.y - 16}, 0.35f);
                      }
                  });
    }
}

} // namespace assetgen

/*
 * Lists the pictures of the makeup screen in a Manifest. Each call to picture() stores a name, a
 * size, a note and a lambda; the lambda paints later, when AssetEntry::produce runs it on a new
 * canvas. The face layers go through FacePainter with the shared makeupFace and a centre from
 * Layout.h, so separate pictures agree on where the eyes and mouth are. The loop over
 * layout::makeupCategories then adds the button, big pictures and thumbnails of each category.
 */
#include "MakeupArt.h"

#include "ArtKit.h"
#include "FacePainter.h"
#include "ItemArt.h"
#include "Layout.h"
#include "Palette.h"

#include <string>

namespace assetgen {

using namespace palette;
using layout::makeupFace;

namespace {

using Dir = ArtKit::Direction;

// Category counts from 1 and item from 0, so the neutral look of EYES is
// "MV_BigImage_2_Iteam_0.png". The spelling "Iteam" is part of the file name and has to stay.
std::string big(int category, int item) {
    return "MV_BigImage_" + std::to_string(category) + "_Iteam_" + std::to_string(item) + ".png";
}

std::string thumb(int category, int item) {
    return "MV_ThumbImage_" + std::to_string(category) + "_Iteam_" + std::to_string(item) + ".png";
}

// The rows of bigSizes are read with the index of layout::makeupCategories, so a category added
// there needs a row here too, or the read runs past the array.
struct PictureSize {
    int w, h;
};

// Picture sizes of the categories' big images, in category order.
constexpr PictureSize bigSizes[] = {{480, 620}, {40, 40},  {300, 60}, {320, 80},
                                    {320, 70},  {110, 56}, {60, 60},  {380, 110}};

} // namespace

void MakeupArt::add(Manifest& m) {
    // The 88 in the note is half the height beyond the 1024 design points: (1200 - 1024) / 2.
    m.picture("MV_Bg_Ipad.png", 768, 1200, "makeup background; taller, the screen raises it by 88",
              [](Canvas& c, LabelFont&) {
                  ArtKit::backdrop(c, pink.lighter(0.35f), lilac.lighter(0.5f), 31);
                  c.fillOutlined(Shape::roundRect(384, 800, 600, 700, 280), white.withAlpha(0.35f),
                                 silver, 6);
              });
    // The whites are a picture of their own because the head picture leaves the eye openings
    // transparent.
    m.picture("MV_character_eye_back.png", 280, 70, "whites of both eyes",
              [](Canvas& c, LabelFont&) {
                  FacePainter(c, makeupFace, layout::makeupEyeBack).eyeWhites();
              });
    m.picture("MV_Character.png", 560, 900, "head and shoulders; eye openings transparent",
              [](Canvas& c, LabelFont&) {
                  FacePainter p(c, makeupFace, layout::makeupCharacter);
                  // The chest is given in layout coordinates; p.at turns it into a point on this
                  // canvas. It is painted first so that the neck and head cover its upper part,
                  // while nose and brows follow the head, which would otherwise hide them.
                  const Point chest = p.at(380, 240);
                  c.fillOutlined(Shape::roundRect(chest.x, chest.y, 480, 360, 150),
                                 skin.lighter(-0.04f), outlineOf(skin).lighter(0.25f), 3);
                  p.neck(skin);
                  p.head(skin, false);
                  p.nose();
                  p.brows(FacePainter::Mood::Normal, 4.5f);
              });
    m.picture("MV_CharacterCloth.png", 560, 360, "top", [](Canvas& c, LabelFont&) {
        c.fillOutlined(
            Shape::roundRect(280, 150, 480, 300, 120).subtract(Shape::ellipse(280, 330, 110, 80)),
            verticalGradient(lilac.lighter(-0.1f), lilac.lighter(0.3f), 0, 300), outlineOf(lilac),
            4);
        // The stars sit at x = 120, 200, 280, 360 and 440, symmetric about the middle of the 560
        // wide canvas.
        for (int i = 0; i < 5; ++i) {
            c.fill(ArtKit::star(120 + i * 80.0f, 140, 14, 6), white.withAlpha(0.7f));
        }
    });
    m.picture("MV_Eye_Animation.png", 280, 80, "closed eyes (never shown)",
              [](Canvas& c, LabelFont&) {
                  FacePainter(c, makeupFace, layout::makeupEyeClose).lids(true, skin);
              });
    m.picture("MV_MainPanel.png", 560, 200, "category strip, two buttons at a time",
              [](Canvas& c, LabelFont&) { ArtKit::panel(c, rose.lighter(0.2f)); });
    m.picture("MV_MainPanel_PrevButton.png", 80, 80, "previous categories",
              [](Canvas& c, LabelFont& f) { ArtKit::arrowButton(c, f, rose, Dir::Left, ""); });
    m.picture("MV_MainPanel_NextButton.png", 80, 80, "next categories",
              [](Canvas& c, LabelFont& f) { ArtKit::arrowButton(c, f, rose, Dir::Right, ""); });
    m.picture("MV_SubPanel.png", 170, 600, "item column (fits 5 thumbnails of 110)",
              [](Canvas& c, LabelFont&) { ArtKit::panel(c, lilac); });
    m.picture("MV_SubPanel_PrevButton.png", 70, 60, "previous items",
              [](Canvas& c, LabelFont& f) { ArtKit::arrowButton(c, f, lilac, Dir::Up, ""); });
    m.picture("MV_SubPanel_NextButton.png", 70, 60, "next items",
              [](Canvas& c, LabelFont& f) { ArtKit::arrowButton(c, f, lilac, Dir::Down, ""); });
    m.picture("SubPanelClose.png", 56, 56, "close the item column",
              [](Canvas& c, LabelFont& f) { ArtKit::roundButton(c, f, coral, "X"); });

    // k counts from 0 for the tables and ItemArt, category from 1 for the file names. STICKER has
    // k = 6 and 7 items: one button, big pictures 0 to 7 and thumbnails 1 to 7, all named with
    // category 7.
    for (size_t k = 0; k < layout::makeupCategories.size(); ++k) {
        const layout::Category& cat = layout::makeupCategories[k];
        const int category = static_cast<int>(k) + 1;
        // k and cat are captured by value because the lambda runs after this loop has ended.
        m.picture("MV_MainPanel_Obj_" + std::to_string(category) + ".png", 150, 130,
                  "category button", [k, cat](Canvas& c, LabelFont& f) {
                      ArtKit::card(c, f, itemColor(static_cast<int>(k) + 1).lighter(0.4f),
                                   cat.label);
                      ItemArt::makeupIcon(c, static_cast<int>(k), 1, {75, 74}, 1.15f);
                  });
        for (int i = 0; i <= cat.items; ++i) {
            const PictureSize size = bigSizes[k];
            // Where item 1 means "nothing", its picture is still listed, so the file exists, but
            // the lambda leaves the canvas as it was created.
            const bool nothing = cat.nothingFirst && i == 1;
            m.picture(big(category, i), size.w, size.h,
                      i == 0 ? "neutral look" : (nothing ? "nothing" : "item"),
                      [k, i, nothing, cat](Canvas& c, LabelFont&) {
                          if (!nothing) {
                              ItemArt::makeupPicture(c, static_cast<int>(k), i, cat.picture);
                          }
                      });
        }
        // Starts at 1: the neutral look gets no thumbnail.
        for (int i = 1; i <= cat.items; ++i) {
            const bool nothing = cat.nothingFirst && i == 1;
            m.picture(thumb(category, i), 110, 110, "thumbnail",
                      [k, i, nothing, cat](Canvas& c, LabelFont& f) {
                          // The inner lambda captures by reference, so it is valid only while the
                          // outer one runs.
                          ItemArt::thumbnail(
                              c, f, nothing, std::string(cat.label) + " " + std::to_string(i),
                              [&](Canvas& t) {
                                  ItemArt::makeupIcon(t, static_cast<int>(k), i, {55, 62}, 1.0f);
                              });
                      });
        }
    }
}

} // namespace assetgen

/*
 * Paints one named scene onto a 768 x 1024 canvas by stacking manifest pictures from back to
 * front. render picks a scene function by name; that function hands placements one at a time to a
 * Composer, which fetches the picture, drawing it on first use, and blends its pixels over what is
 * already there. Nothing is sorted by depth, so the order of the place calls is the layering, and
 * moving a line changes what covers what. Positions come from the layout constants, ConfigFiles
 * and literals, with y growing upwards.
 */
#include "ScenePreview.h"

#include "ConfigFiles.h"
#include "Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <stdexcept>

namespace assetgen {

namespace {

// The scene functions fill this by position in braces, so the order of the fields must not change.
// position is where the anchor lands on the output; anchor is a fraction of the picture's size
// from its lower left corner. A negative scale mirrors the picture, and neither scale may be zero
// because place divides by both.
struct Placement {
    std::string name;
    Point position;
    float scaleX = 1, scaleY = 1;
    float rotation = 0; // degrees, clockwise like the engine
    Point anchor{0.5f, 0.5f};
    // Multiplies the red, green and blue of the picture; place does not read its alpha.
    Color tint{1, 1, 1, 1};
};

// Keeps references to the manifest and the font, so both must outlive it.
class Composer {
  public:
    Composer(const Manifest& m, LabelFont& f) : manifest_(m), font_(f), out_(768, 1024) {}

    // Works backwards: for each output pixel it computes which picture pixel lands there, so
    // enlarged or turned pictures get no holes. The nearest source pixel is taken without
    // smoothing.
    void place(const Placement& p) {
        const Canvas& src = picture(p.name);
        const std::vector<std::uint8_t> px = src.toRgba8();
        const float rad = p.rotation * std::numbers::pi_v<float> / 180;
        const float c = std::cos(rad), s = std::sin(rad);
        const float w = static_cast<float>(src.width()), h = static_cast<float>(src.height());
        // Walk the output box of the turned, scaled picture and sample it back.
        const float reach = std::hypot(w * std::abs(p.scaleX), h * std::abs(p.scaleY));
        // reach is the diagonal of the scaled picture, the farthest a corner can be from an anchor
        // inside it, so the box is large enough at any angle. A 300 x 400 picture at scale 1 gives
        // 500. The box is not clipped to the canvas, so blendPixel may be handed coordinates
        // outside it.
        for (int y = static_cast<int>(p.position.y - reach); y <= p.position.y + reach; ++y) {
            for (int x = static_cast<int>(p.position.x - reach); x <= p.position.x + reach; ++x) {
                // The half pixel samples at the pixel's centre rather than at its corner.
                const float dx = x + 0.5f - p.position.x, dy = y + 0.5f - p.position.y;
                // Clockwise rotation on screen: undo it.
                const float lx = (dx * c - dy * s) / p.scaleX + p.anchor.x * w;
                // The scale is divided out after the turn is undone, since the picture is scaled
                // first and turned second. Adding the anchor moves the origin to the picture's
                // lower left corner. With w 100, anchor 0.5, scaleX -1 and no turn, dx 10 gives lx
                // 40, the mirrored column.
                const float ly = (dx * s + dy * c) / p.scaleY + p.anchor.y * h;
                // Must come before the casts below: they cut towards zero, so -0.5 would pass as
                // column 0.
                if (lx < 0 || ly < 0 || lx >= w || ly >= h) {
                    continue;
                }
                // ly counts up from the bottom while the rows of px start at the top: in a picture
                // 100 high, ly 0.5 reads row 99.
                const int sx = static_cast<int>(lx), sy = src.height() - 1 - static_cast<int>(ly);
                const std::uint8_t* q = &px[(static_cast<size_t>(sy) * src.width() + sx) * 4];
                // The colour stays opaque because the picture's own alpha is passed separately as
                // the coverage.
                const Color col{q[0] / 255.0f * p.tint.r, q[1] / 255.0f * p.tint.g,
                                q[2] / 255.0f * p.tint.b, 1};
                out_.blendPixel(x, y, col, q[3] / 255.0f);
            }
        }
    }

    // Moves the canvas out, so this has to be the last call on the composer.
    Canvas take() { return std::move(out_); }

  private:
    // Draws a picture the first time it is asked for and then serves it from the cache, which
    // matters for the hair strands that repeat one picture many times. The returned reference
    // stays valid because inserting into a std::map does not move its elements.
    const Canvas& picture(const std::string& name) {
        auto it = cache_.find(name);
        if (it == cache_.end()) {
            const AssetEntry* e = manifest_.find(name);
            // An entry of another kind, such as a skeleton's JSON, is refused like a missing one.
            if (e == nullptr || e->kind != AssetKind::Picture) {
                throw std::runtime_error("preview needs a picture that is not in the manifest: " +
                                         name);
            }
            Canvas c(e->width, e->height);
            e->draw(c, font_);
            it = cache_.emplace(name, std::move(c)).first;
        }
        return it->second;
    }

    const Manifest& manifest_;
    LabelFont& font_;
    Canvas out_;
    // Holds the pictures as drawn, without scale, turn or tint, so one copy serves differing
    // placements.
    std::map<std::string, Canvas> cache_;
};

void spa(Composer& c) {
    using namespace layout;
    c.place({"SV_Background.png", {384, 512}});
    c.place({"SV_Eye_Back.png", spaEyeBack});
    c.place({"SV_left_eye.png", spaLeftIris});
    c.place({"SV_right_eye.png", spaRightIris});
    c.place({"Character_Body.png", salonBody});
    for (const char* n : {"SV_Bubble_DirtyMask.png", "SV_Snow_DirtyMask.png"}) {
        c.place({n, salonFaceMask});
    }
    c.place({"SV_Mask_DotDirt.png", salonDotDirt});
    c.place({"SV_Mask_Nose.png", salonNoseDirt});
    c.place({"SV_Mask_EyeDirt.png", salonEyeDirt});
    for (const Point& p : spaPimples) {
        c.place({"SV_Pimple1.png", p});
        c.place({"SV_Pimple2.png", p});
    }
    // Ten hairs from five pictures: the first five are mirrored, the rest are not. k = 7 takes
    // SV_eyebrow2.png at index 6. spaEyebrowHairs needs at least ten points.
    for (int k = 1; k <= 10; ++k) {
        const std::string n = "SV_eyebrow" + std::to_string(k <= 5 ? k : k - 5) + ".png";
        c.place({n, spaEyebrowHairs[static_cast<size_t>(k - 1)], k <= 5 ? -1.0f : 1.0f});
    }
    c.place({"Spa_Hair.png", spaHair});
    c.place({"Character_EyeAnimation1.png", salonEyes});
    c.place({"SV_eye_lash.png", salonLash});
    c.place({"SV_BottomPanel.png", {384, 57.71f}});
    c.place({"Button_Next.png", {721, 249}});
    c.place({"SV_Panel_BubbleStand.png", {183.38f, 84.72f}});
    c.place({"SV_Panel_BubbleBrush.png", {259.24f, 120.6f}});
    c.place({"SV_Panel_Shower.png", {620, 90}, 1, 1, 0, {0.7f, 0.25f}});
    c.place({"SV_Panel_SnowMaskCucumberUse.png", {291.23f, 624.82f}});
    c.place({"SV_Panel_EyeMarkRemover_R_Use.png", {483.9f, 584.83f}});
}

// The back strands go in before the body and the front strands after the face, so the head sits
// between the two layers.
void hair(Composer& c) {
    using namespace layout;
    c.place({"HV_Background.png", {384, 512}});
    const std::vector<Point> back = ConfigFiles::backStrandRoots();
    const Color tint = Color::rgb(236, 188, 147);
    // The anchor near the picture's lower end pins that end to the root, and a turn of about 150
    // degrees makes the strand hang down. The first 12 swing to the left (-154), the others to the
    // right (150).
    for (size_t j = 0; j < back.size(); ++j) {
        c.place({"HV_Straight_Hair_1.png",
                 back[j],
                 1,
                 1,
                 j < 12 ? -154.0f : 150.0f,
                 {0.5f, 0.04f},
                 tint});
    }
    c.place({"HV_Character_EyeWhitePart.png", salonEyes});
    c.place({"HV_Character_EyeLance.png", {salonFace.centre.x - salonFace.eyeDx, salonFace.eyeY}});
    c.place(
        {"HV_Character_EyeLance.png", {salonFace.centre.x + salonFace.eyeDx, salonFace.eyeY}, -1});
    c.place({"HV_Character_Body.png", salonBody});
    c.place({"HV_Eyebrow_Normal.png", salonBrows});
    c.place({"HV_Lips_Normal.png", salonLips});
    c.place({"HV_Character_eyelash.png", salonLash});
    c.place({"HV_Character_EyeAnimation2.png", salonEyes});
    const std::vector<Point> front = ConfigFiles::frontStrandRoots();
    // The four fringe indexes and the modulo below depend on the order of frontStrandRoots, so
    // reordering the roots changes which strands are short or curled. Fringe strands are cut to
    // 0.35 of their length; the others fall away from the crown, right at 130 or left at -148.
    for (size_t i = 0; i < front.size(); ++i) {
        const bool fringe = i == 7 || i == 8 || i == 29 || i == 30;
        const bool right = front[i].x > hairCrown.x;
        const float rotation = fringe ? 161.0f : (right ? 130.0f : -148.0f);
        // Every fifth strand is a curl, starting with index 2: 2, 7, 12 and so on.
        c.place({i % 5 == 2 ? "HV_Soft_Curl_Hair_1.png" : "HV_Straight_Hair_1.png",
                 front[i],
                 1,
                 fringe ? 0.35f : 1.0f,
                 rotation,
                 {0.5f, 0.05f},
                 tint});
    }
    c.place({"HV_Tool_Panel.png", {384, 80}});
    c.place({"HV_Panel_ShampooBottle.png", {185.44f, 145.72f}});
    c.place({"HV_Panel_Towel.png", {380.06f, 91.64f}});
    c.place({"HV_Panel_Shower.png", {603.63f, 232.72f}, 1, 1, 0, {0.7f, 0.85f}});
    c.place({"HV_Next_Button.png", {716, 85}});
}

void makeup(Composer& c) {
    using namespace layout;
    c.place({"MV_Bg_Ipad.png", {384, 600}});
    c.place({"MV_character_eye_back.png", makeupEyeBack});
    // Category index 1 is placed by hand, once per eye, and that is why the loop below skips k ==
    // 1.
    c.place(
        {"MV_BigImage_2_Iteam_0.png", {makeupFace.centre.x - makeupFace.eyeDx, makeupFace.eyeY}});
    c.place(
        {"MV_BigImage_2_Iteam_0.png", {makeupFace.centre.x + makeupFace.eyeDx, makeupFace.eyeY}});
    c.place({"MV_Character.png", makeupCharacter});
    c.place({"MV_CharacterCloth.png", makeupCloth});
    const int items[] = {2, 0, 3, 2, 2, 4, 3, 2};
    // Three passes give the layering: first the ordinary categories, then k = 0, then k = 7 on
    // top. In the second pass k = 0 draws MV_BigImage_1_Iteam_2.png. items needs an entry for each
    // category.
    for (int z : {1, 2, 5}) {
        for (size_t k = 0; k < makeupCategories.size(); ++k) {
            const int order = k == 0 ? 2 : (k == 7 ? 5 : 1);
            if (order != z || k == 1) {
                continue;
            }
            c.place({"MV_BigImage_" + std::to_string(k + 1) + "_Iteam_" + std::to_string(items[k]) +
                         ".png",
                     makeupCategories[k].picture});
        }
    }
    c.place({"MV_MainPanel.png", makeupMainPanel});
    c.place({"MV_MainPanel_Obj_1.png", {256, makeupMainPanel.y - 65}, 1, 1, 0, {0.5f, 0}});
    c.place({"MV_MainPanel_Obj_2.png", {512, makeupMainPanel.y - 65}, 1, 1, 0, {0.5f, 0}});
    c.place({"MV_MainPanel_PrevButton.png", makeupMainPrev});
    c.place({"MV_MainPanel_NextButton.png", makeupMainNext});
    c.place({"MV_SubPanel.png", makeupSubPanel});
    // Thumbnails are 142 apart, their height of 110 plus the gap of 32, so they run from 213 above
    // the panel's position to 213 below it.
    for (int i = 0; i < 4; ++i) {
        // padding (600 - 4 * 110) / 5 = 32, first at 600 - 87 from the panel's bottom
        const float y = makeupSubPanel.y - 300 + 513 - i * 142.0f;
        c.place({"MV_ThumbImage_3_Iteam_" + std::to_string(i + 1) + ".png",
                 {makeupSubPanel.x + 20, y},
                 1.14f,
                 1});
    }
    c.place({"MV_SubPanel_PrevButton.png", makeupSubPrev});
    c.place({"MV_SubPanel_NextButton.png", makeupSubNext});
    c.place({"SubPanelClose.png", makeupSubClose});
}

void dressup(Composer& c) {
    using namespace layout;
    c.place({"Dressup_Background.png", {384, 512}});
    c.place({"DV_EyeBackLeft.png", dressLeftEye});
    c.place({"DV_EyeBackRight.png", dressRightEye});
    c.place({"DV_EyeBall_3.png", dressEyeMiddle});
    c.place({"DV_Character_Body.png", dressBody});
    c.place({"DV_character_shadow.png", {dressBody.x, dressBody.y - 480}, 0.6f, 0.6f});
    c.place({"DV_EyeShadow_2.png", dressShadow});
    c.place({"DV_EyeLash_2.png", dressLashes});
    c.place({"DV_Lip_3.png", dressLips});
    c.place({"DV_EyeBlush_2.png", dressBlush});
    c.place({"DV_facestiker_3.png", dressSticker});
    const int items[] = {3, 2, 2, 2, 3};
    // Layer order, not index order: the first picture is DV_BigImage_3_Iteam_2.png, for k = 2, and
    // k = 4 ends on top.
    for (int k : {2, 3, 1, 0, 4}) {
        c.place(
            {"DV_BigImage_" + std::to_string(k + 1) + "_Iteam_" + std::to_string(items[k]) + ".png",
             dressupCategories[static_cast<size_t>(k)].picture});
    }
    c.place({"DV_Earring_2.png", dressEarrings});
    c.place({"hand_left.png", dressLeftHand});
    c.place({"hand_rihgt.png", dressRightHand});
    for (size_t k = 0; k < dressupCategories.size(); ++k) {
        c.place({"Dressup_Button" + std::to_string(k + 1) + ".png", dressupCategories[k].button});
    }
    c.place({"DV_SubPanel.png", dressSubPanel});
    for (int i = 0; i < 4; ++i) {
        c.place({"DV_ThumbImage_2_Iteam_" + std::to_string(i + 1) + ".png",
                 {dressSubPanel.x + 20, dressSubPanel.y - 300 + 513 - i * 142.0f}});
    }
    c.place({"DV_SubPanel_PrevButton.png", dressSubPrev});
    c.place({"DV_SubPanel_NextButton.png", dressSubNext});
    c.place({"SubPanelClose.png", dressSubClose});
}

// A contact sheet: page `page` of every picture up to 200 points, shrunk into 128-point cells.
void sheet(Composer& c, const Manifest& m, int page) {
    // A dot picture stretched 24 by 32 times and tinted light grey serves as the backdrop.
    c.place({"particle_dot.png", {384, 512}, 24, 32, 0, {0.5f, 0.5f}, Color::rgb(235, 235, 240)});
    int index = 0;
    // Six columns and eight rows of 128 fill the 768 x 1024 canvas exactly.
    const int perPage = 6 * 8;
    for (const AssetEntry& e : m.entries()) {
        if (e.kind != AssetKind::Picture || e.width > 200 || e.height > 200) {
            continue;
        }
        // Counts pictures that pass the filter even when they belong to another page, so that
        // slots line up across pages: on page 1, index 50 becomes slot 2.
        const int slot = index++ - page * perPage;
        if (slot < 0 || slot >= perPage) {
            continue;
        }
        // Shrinks but never enlarges: a side of 200 gives 0.6, a side of 60 stays at 1. The limit
        // of 120 leaves a margin of 4 on either side of the cell.
        const float fit = std::min(1.0f, 120.0f / std::max(e.width, e.height));
        // Slots fill row by row from the top left. Slot 7 is column 1, row 1, so its centre is at
        // 192, 832; slot / 6 has to stay an integer division.
        c.place({e.name, {64 + (slot % 6) * 128.0f, 1024 - 64 - (slot / 6) * 128.0f}, fit, fit});
    }
}

} // namespace

Canvas ScenePreview::render(const Manifest& manifest, LabelFont& font, const std::string& scene) {
    Composer c(manifest, font);
    if (scene == "spa") {
        spa(c);
    } else if (scene == "hair") {
        hair(c);
    } else if (scene == "makeup") {
        makeup(c);
    } else if (scene == "dressup") {
        dressup(c);
    } else if (scene.rfind("sheet", 0) == 0 && scene.size() > 5) {
        // The text after "sheet" is read with atoi, so a suffix that is not a number shows page 0.
        // A page past the last one shows the bare backdrop.
        sheet(c, manifest, std::atoi(scene.c_str() + 5));
    } else {
        throw std::runtime_error("unknown preview scene: " + scene +
                                 " (spa, hair, makeup, dressup, sheet0, sheet1, ...)");
    }
    return c.take();
}

} // namespace assetgen

/*
 * Writes the layout's positions and category tables into four property lists, one for each of the
 * spa, hair salon, makeup and dress-up screens. Each builder opens a root dictionary, adds its
 * entries through the small helpers and returns the finished text; add() hands the builders to the
 * manifest. The helpers write into whichever dictionary is open at the time, so beginDict() and
 * endDict() calls must pair up. Hair strand roots are computed here, spread over arcs around the
 * crown, while the other points come from the layout constants.
 */
#include "ConfigFiles.h"

#include "Layout.h"
#include "PlistWriter.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace assetgen {

namespace {

// Front strands that the default hairstyle swings to the right (positive rotation); the
// others hang to the left. Roots are put on the matching side of the head so the hair
// frames the face instead of covering it.
bool frontHangsRight(int i) {
    // The indexes are strand numbers, the same ones used as keys in the FrontHair list. Of 146
    // strands 84 match, four of them fringe strands.
    return (i >= 7 && i <= 17) || (i >= 21 && i <= 30) || (i >= 51 && i <= 71) || i == 102 ||
           i >= 105;
}

// The four short fringe strands sit on the forehead.
bool isFringe(int i) {
    // All four numbers also match frontHangsRight(), so callers have to test for the fringe first.
    return i == 7 || i == 8 || i == 29 || i == 30;
}

// Degrees run counter-clockwise from the right: 90 is straight above the crown, smaller angles lie
// to its right and larger ones to its left.
Point onArc(float radius, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return {layout::hairCrown.x + radius * std::cos(a), layout::hairCrown.y + radius * std::sin(a)};
}

// The flag picks the key names as well as the number type: PositionX and PositionY with integers,
// or PosX and PosY with reals. Whole values are rounded, not cut, so 12.5 becomes 13.
void position(PlistWriter& w, const std::string& name, Point p, bool whole) {
    w.key(name);
    w.beginDict();
    w.key(whole ? "PositionX" : "PosX");
    whole ? w.integer(std::lround(p.x)) : w.real(p.x);
    w.key(whole ? "PositionY" : "PosY");
    whole ? w.integer(std::lround(p.y)) : w.real(p.y);
    w.endDict();
}

// {"PosX": {first..: x}, "PosY": {first..: y}}
void pointList(PlistWriter& w, const std::string& name, const std::vector<Point>& points,
               int first) {
    w.key(name);
    w.beginDict();
    // The format keeps all x values together and then all y values, so the points are walked
    // twice.
    for (int axis = 0; axis < 2; ++axis) {
        w.key(axis == 0 ? "PosX" : "PosY");
        w.beginDict();
        for (size_t i = 0; i < points.size(); ++i) {
            // Keys are the running number as text. With first = 1, the third point has the key "3"
            // in both dictionaries.
            w.key(std::to_string(static_cast<int>(i) + first));
            const double v = axis == 0 ? points[i].x : points[i].y;
            // Rounded to one decimal place: 12.34 is written as 12.3.
            w.real(std::round(v * 10) / 10);
        }
        w.endDict();
    }
    w.endDict();
}

// The start of "SubLabel" / "SubPanel": the sub panel's four positions.
void subPanelPositions(PlistWriter& w, Point panel, Point next, Point prev, Point close) {
    // Adds to the dictionary the caller has open and leaves it open, as the "Labels" entries
    // follow in it.
    position(w, "SubPanelPosition", panel, true);
    position(w, "SubNextButtonPosition", next, true);
    position(w, "SubPrevButtonPosition", prev, true);
    position(w, "SubCloseButtonPosition", close, true);
}

// "Label<k>" of a category; the dress-up file adds the category's button.
void categoryLabel(PlistWriter& w, size_t k, int items, int visible, Point picture,
                   std::optional<Point> button, bool nothingFirst) {
    // k counts from 0, so the first category is "Label0".
    w.key("Label" + std::to_string(k));
    w.beginDict();
    w.key("TotalObject");
    w.integer(items);
    w.key("AtATimeVisible");
    w.integer(visible);
    position(w, "Position", picture, true);
    // Without a button the key is left out altogether; the makeup builder passes nullopt for this.
    if (button) {
        position(w, "ButtonPosition", *button, true);
    }
    // The spelling is part of the written key, so correcting it here would change the file's
    // format.
    w.key("isNullAvailabel");
    w.boolean(nothingFirst);
    w.endDict();
}

std::string spaConfig() {
    using namespace layout;
    PlistWriter w;
    w.beginDict();
    position(w, "CharacterBody", salonBody, false);
    position(w, "CharacterEyesAnimation", salonEyes, false);
    position(w, "CharacterEyelash", salonLash, false);
    // Three masks share one point, so moving salonFaceMask moves all of them.
    position(w, "Bubble_FaceMask", salonFaceMask, false);
    position(w, "Snow_FaceMask", salonFaceMask, false);
    position(w, "Spray_FaceMask", salonFaceMask, false);
    position(w, "DirtyMask_DotDirt", salonDotDirt, false);
    position(w, "DirtyMask_Nose", salonNoseDirt, false);
    position(w, "DirtyMask_EyeDirt", salonEyeDirt, false);
    // Numbered from 1, unlike the hair strands, which are numbered from 0. The layout arrays are
    // copied into vectors for pointList().
    pointList(w, "Pimple", {spaPimples.begin(), spaPimples.end()}, 1);
    pointList(w, "EyebrowHair", {spaEyebrowHairs.begin(), spaEyebrowHairs.end()}, 1);
    w.endDict();
    return w.finish();
}

std::string hairConfig() {
    using namespace layout;
    PlistWriter w;
    w.beginDict();
    position(w, "Character_EyeWhitePart", salonEyes, false);
    // The eyes sit at equal distances left and right of the face's centre, so the pair follows
    // when the face moves.
    position(w, "Character_EyeLance1", {salonFace.centre.x - salonFace.eyeDx, salonFace.eyeY},
             false);
    position(w, "Character_EyeLance2", {salonFace.centre.x + salonFace.eyeDx, salonFace.eyeY},
             false);
    position(w, "Character_Body", salonBody, false);
    position(w, "Character_EyeBrow", salonBrows, false);
    position(w, "Character_Lips", salonLips, false);
    position(w, "Character_EyeLash", salonLash, false);
    position(w, "Character_EyeAnimation", salonEyes, false);
    // The place in the list is the strand number, so the functions that make the roots must return
    // them in strand order.
    pointList(w, "FrontHair", ConfigFiles::frontStrandRoots(), 0);
    pointList(w, "BackHair", ConfigFiles::backStrandRoots(), 0);
    w.endDict();
    return w.finish();
}

std::string makeupConfig() {
    using namespace layout;
    PlistWriter w;
    w.beginDict();
    w.key("MainLabel");
    w.beginDict();
    w.key("TotalObject");
    // Taken from the table, so the total agrees with the number of "Label" entries written further
    // down.
    w.integer(static_cast<long>(makeupCategories.size()));
    w.key("AtATimeVisible");
    w.integer(2);
    // The screen asks for this key with a 0x10 byte after "Main".
    position(w, std::string("Main\x10PanelPosition"), makeupMainPanel, true);
    position(w, "NextButtonPosition", makeupMainNext, true);
    position(w, "PrevButtonPosition", makeupMainPrev, true);
    w.endDict();
    w.key("CharacterSetup");
    w.beginDict();
    position(w, "EyeBackPosition", makeupEyeBack, true);
    position(w, "LeftEyeBallPosition", {makeupFace.centre.x - makeupFace.eyeDx, makeupFace.eyeY},
             true);
    position(w, "RightEyeBallPosition", {makeupFace.centre.x + makeupFace.eyeDx, makeupFace.eyeY},
             true);
    position(w, "CharacterPosition", makeupCharacter, true);
    position(w, "ClothPosition", makeupCloth, true);
    position(w, "EyeClosePosition", makeupEyeClose, true);
    w.endDict();
    w.key("SubLabel");
    w.beginDict();
    subPanelPositions(w, makeupSubPanel, makeupSubNext, makeupSubPrev, makeupSubClose);
    w.key("Labels");
    w.beginDict();
    // The order of the table decides the label numbers; moving a category renumbers those after
    // it.
    for (size_t k = 0; k < makeupCategories.size(); ++k) {
        const Category& c = makeupCategories[k];
        categoryLabel(w, k, c.items, c.visible, c.picture, std::nullopt, c.nothingFirst);
    }
    // Closes "Labels", then "SubLabel", then the root.
    w.endDict();
    w.endDict();
    w.endDict();
    return w.finish();
}

std::string dressupConfig() {
    using namespace layout;
    PlistWriter w;
    w.beginDict();
    w.key("MainPanel");
    w.beginDict();
    w.key("TotalObject");
    // Just the total goes here; the position of each category's button is written with its label
    // under "SubPanel".
    w.integer(static_cast<long>(dressupCategories.size()));
    w.endDict();
    w.key("CharacterSetup");
    w.beginDict();
    position(w, "LeftEyeBackPosition", dressLeftEye, true);
    position(w, "RightEyeBackPosition", dressRightEye, true);
    // One picture holds both irises; the screen hides the copy at the left position.
    position(w, "LeftEyeBallPosition", dressEyeMiddle, true);
    position(w, "RightEyeBallPosition", dressEyeMiddle, true);
    position(w, "CharacterPosition", dressBody, true);
    position(w, "EyeShadowPosition", dressShadow, true);
    position(w, "EyeLashesPosition", dressLashes, true);
    position(w, "EyeClosePosition", dressEyeClose, true);
    position(w, "LipsPosition", dressLips, true);
    position(w, "BlushPosition", dressBlush, true);
    position(w, "NecklashPosition", dressSticker, true);
    position(w, "EarringPosition", dressEarrings, true);
    w.endDict();
    w.key("SubPanel");
    w.beginDict();
    subPanelPositions(w, dressSubPanel, dressSubNext, dressSubPrev, dressSubClose);
    w.key("Labels");
    w.beginDict();
    for (size_t k = 0; k < dressupCategories.size(); ++k) {
        const DressupCategory& c = dressupCategories[k];
        // Differs from the makeup file in passing a button position, which adds a "ButtonPosition"
        // entry to each label.
        categoryLabel(w, k, c.items, c.visible, c.picture, c.button, c.nothingFirst);
    }
    w.endDict();
    w.endDict();
    w.endDict();
    return w.finish();
}

} // namespace

std::vector<Point> ConfigFiles::frontStrandRoots() {
    // Count each side first so the roots spread evenly along their arc.
    int rightTotal = 0, leftTotal = 0, fringeTotal = 0;
    // With 146 strands this gives 4 fringe, 80 right and 62 left. The tests must be the same, and
    // in the same order, as in the second loop, or the spacing would no longer match the strands
    // placed.
    for (int i = 0; i < layout::frontStrands; ++i) {
        if (isFringe(i)) {
            ++fringeTotal;
        } else if (frontHangsRight(i)) {
            ++rightTotal;
        } else {
            ++leftTotal;
        }
    }
    std::vector<Point> roots;
    int right = 0, left = 0, fringe = 0;
    for (int i = 0; i < layout::frontStrands; ++i) {
        if (isFringe(i)) {
            // The fringe strands stand 30 apart at -45, -15, 15 and 45 from the crown's x, all at
            // one height.
            roots.push_back(
                {layout::hairCrown.x - 45 + 30.0f * fringe++, layout::hairCrown.y + 178});
            // Each pass adds exactly one root, so a root's index equals its strand number.
            continue;
        }
        // Two rows, inner and outer, alternate along the arc for a full head of hair.
        const bool toRight = frontHangsRight(i);
        // Each side keeps its own count, so strands whose numbers are far apart still become
        // neighbours on the arc.
        const int k = toRight ? right++ : left++;
        const int total = toRight ? rightTotal : leftTotal;
        // The half step keeps roots off both ends of the arc: with 80 strands t runs from 0.00625
        // to 0.99375.
        const float t = (k + 0.5f) / total;
        // The right side goes from near 82 degrees down towards 16, the left from near 98 up
        // towards 164, so both start beside the top and work down. The first of 80 right strands
        // lands at about 81.6.
        const float degrees = toRight ? 82 - t * 66 : 98 + t * 66;
        // Odd places on a side lie 16 closer to the crown than even ones.
        const float radius = layout::frontRootRadius - (k % 2) * 16.0f;
        roots.push_back(onArc(radius, degrees));
    }
    return roots;
}

std::vector<Point> ConfigFiles::backStrandRoots() {
    // Back strands 0-11 hang to the left, 12-24 to the right.
    std::vector<Point> roots;
    for (int j = 0; j < layout::backStrands; ++j) {
        const bool toRight = j >= 12;
        // The 12 and 13 are the strands on each side and add up to 25. They are written out here,
        // so a different number of back strands needs new values.
        const float t = toRight ? (j - 12 + 0.5f) / 13.0f : (j + 0.5f) / 12.0f;
        // The angles mirror each other around 90. Strand 0 lands at 94 + 3 = 97 degrees and strand
        // 24 at about 16.8.
        const float degrees = toRight ? 86 - t * 72 : 94 + t * 72;
        roots.push_back(onArc(layout::backRootRadius, degrees));
    }
    return roots;
}

void ConfigFiles::add(Manifest& m) {
    // The builder itself is passed, not its result. The counts in the descriptions are plain text
    // and have to be changed by hand when the layout changes.
    m.text("SpaConfig.plist", AssetKind::Config, "spa face parts, 10 pimples, 10 stray brow hairs",
           spaConfig);
    m.text("HairSalonConfig.plist", AssetKind::Config,
           "hair salon face parts, 146 front and 25 back strand roots", hairConfig);
    m.text("MakeUpConfig.plist", AssetKind::Config,
           "makeup panels and 8 categories shown 2 at a time", makeupConfig);
    m.text("DressUpConfig.plist", AssetKind::Config,
           "dress-up panel, 5 categories and their buttons", dressupConfig);
}

} // namespace assetgen

/*
 * Registers three animated skeletons, each as a JSON text, an atlas text and a page picture. add
 * describes a skeleton as a Rig, and addRig turns it into three manifest entries whose callbacks
 * produce the content. The atlas and the page are both made from the same region list, so their
 * coordinates agree. The JSON is written by hand: its attachment names and sizes must be kept
 * equal to the regions' names and sizes.
 */
#include "SkeletonFiles.h"

#include "ArtKit.h"
#include "Palette.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

using namespace palette;

namespace {

// name must equal the attachment name in the JSON. draw gets a canvas of exactly w x h and works
// in its own coordinates, with y upwards from the bottom, unlike x and y here.
struct Region {
    std::string name;
    int x, y, w, h; // place on the page, from the page's top-left corner
    std::function<void(Canvas&)> draw;
};

// Regions have to fit on the page without overlapping; nothing here checks that.
struct Rig {
    std::string name; // file stem
    int pageW, pageH;
    std::vector<Region> regions;
    std::string json;
};

// Writes the libGDX text atlas that Spine runtimes read, where the line order matters. size and
// orig are equal and the offset is zero because the regions are not trimmed.
std::string atlasText(const Rig& rig) {
    std::string s = "\n" + rig.name + ".png\nsize: " + std::to_string(rig.pageW) + "," +
                    std::to_string(rig.pageH) +
                    "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const Region& r : rig.regions) {
        const std::string size = std::to_string(r.w) + ", " + std::to_string(r.h);
        s += r.name + "\n  rotate: false\n  xy: " + std::to_string(r.x) + ", " +
             std::to_string(r.y) + "\n  size: " + size + "\n  orig: " + size +
             "\n  offset: 0, 0\n  index: -1\n";
    }
    return s;
}

// Each part is drawn on its own canvas first, so its drawing code need not know its place on the
// page.
void drawPage(Canvas& page, const Rig& rig) {
    for (const Region& r : rig.regions) {
        Canvas part(r.w, r.h);
        r.draw(part);
        // Turns a distance from the page's top into one from its bottom: the head, at y 2 and 300
        // high on a page of 620, lands at 318.
        page.copyFrom(part, r.x, rig.pageH - r.y - r.h);
    }
}

// The three entries share one stem, and the atlas refers to its page as name.png, so the picture
// must keep that name. The callbacks hold copies, since the rig passed in is a temporary.
void addRig(Manifest& m, const Rig& rig, const std::string& note) {
    m.text(rig.name + ".json", AssetKind::SkeletonJson, note, [json = rig.json] { return json; });
    m.text(rig.name + ".atlas", AssetKind::SkeletonAtlas, note + " (atlas)",
           [rig] { return atlasText(rig); });
    m.picture(rig.name + ".png", rig.pageW, rig.pageH, note + " (atlas page)",
              [rig](Canvas& c, LabelFont&) { drawPage(c, rig); });
}

// The girl from the neck down: a dress and legs, 320 x 600.
void girlBody(Canvas& c) {
    const Color edge = outlineOf(skin).lighter(0.25f);
    // Legs and neck are drawn before the dress so that it hides their ends: the legs reach up to
    // 240, while the hem is near 190.
    for (int side : {-1, 1}) {
        c.fillOutlined(Shape::capsule({160 + side * 34.0f, 220}, {160 + side * 40.0f, 40}, 20),
                       skin, edge, 3);
        c.fillOutlined(Shape::ellipse(160 + side * 46.0f, 24, 34, 16), rose, outlineOf(rose), 3);
    }
    c.fillOutlined(Shape::roundRect(160, 570, 60, 60, 20), skin, edge, 3);
    // The rounding of 10 widens the hem from 20..300 to 10..310, still within the 320 canvas.
    c.fillOutlined(Shape::polygon({{110, 560}, {210, 560}, {300, 190}, {20, 190}}, 10),
                   verticalGradient(rose, pink.lighter(0.2f), 190, 560), outlineOf(rose), 4);
    for (int i = 0; i < 5; ++i) {
        c.fill(ArtKit::heart(60 + i * 50.0f, 230, 26), white.withAlpha(0.8f));
    }
}

// The girl's head with her hair, 260 x 300.
void girlHead(Canvas& c) {
    const Color edge = outlineOf(skin).lighter(0.25f);
    c.fillOutlined(Shape::ellipse(130, 160, 126, 136), hair, outlineOf(hair), 3);
    c.fillOutlined(Shape::ellipse(130, 140, 92, 108), skin, edge, 3);
    // The rectangle keeps the part of the ellipse above y 220, which gives a fringe with a
    // straight lower edge over the face drawn before it.
    c.fillOutlined(Shape::ellipse(130, 232, 96, 46).intersect(Shape::rect(130, 260, 260, 80)), hair,
                   outlineOf(hair), 3);
    for (int side : {-1, 1}) {
        c.fill(Shape::ellipse(130 + side * 36.0f, 150, 12, 16), ink);
        // The highlight is shifted by +4 in both eyes, not mirrored, so the light seems to come
        // from one side.
        c.fill(Shape::circle(130 + side * 36.0f + 4, 156, 4), white);
        c.softDot(130 + side * 55.0f, 112, 18, blush.withAlpha(0.5f));
    }
    // A smile: the larger circle, 14 higher, cuts away the top and leaves a crescent from 78 to 90
    // at its thickest.
    c.fill(Shape::circle(130, 100, 22).subtract(Shape::circle(130, 114, 24)), lip);
    c.fillOutlined(ArtKit::heart(200, 250, 44), pink, outlineOf(pink), 2);
}

// Hangs straight down with the hand at the bottom. The JSON puts the picture's centre 90 below the
// arm bone, so the arm swings around y 200 here, the upper end of the capsule.
void girlArm(Canvas& c) {
    const Color edge = outlineOf(skin).lighter(0.25f);
    c.fillOutlined(Shape::capsule({40, 200}, {40, 40}, 16), skin, edge, 3);
    c.fillOutlined(Shape::circle(40, 28, 22), skin, edge, 3);
    c.fillOutlined(Shape::roundRect(40, 196, 56, 40, 16), rose, outlineOf(rose), 3);
}

// Sizes follow the canvas; the eye at 0.74 of the width makes the fish face right.
void fishBody(Canvas& c, Color color) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillOutlined(Shape::ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 6),
                   verticalGradient(color, color.lighter(0.4f), 0, h), outlineOf(color), 3);
    c.fill(Shape::circle(w * 0.74f, h * 0.6f, 9), white);
    c.fill(Shape::circle(w * 0.76f, h * 0.6f, 5), ink);
    c.fill(Shape::capsule({w * 0.9f, h * 0.38f}, {w * 0.82f, h * 0.36f}, 2), outlineOf(color));
    for (int i = 0; i < 3; ++i) {
        c.fill(Shape::ring(w * (0.3f + i * 0.14f), h * 0.5f, 9, 2.5f), white.withAlpha(0.6f));
    }
}

// The tip at the right edge joins the body; the point at 0.3 of the width is the notch between the
// fins.
void fishTail(Canvas& c, Color color) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillOutlined(Shape::polygon({{w - 4, h / 2}, {4, h - 4}, {w * 0.3f, h / 2}, {4, 4}}, 2),
                   color.lighter(0.15f), outlineOf(color), 3);
}

// Bone positions are relative to the parent, and attachments are placed by their centre. The body
// picture, centred at 550 and 600 high, ends at 850, right where the head bone sits, and the head
// picture starts 10 below that to overlap the neck. Slots are drawn in list order, so the arm is
// on top. Idle has the same pose at time 0 and 2, so it can loop without a jump.
std::string girlJson() {
    return R"({
"skeleton": { "hash": "vantrelle-girl", "spine": "3.6.53", "width": 360, "height": 1150 },
"bones": [
	{ "name": "root" },
	{ "name": "body", "parent": "root", "x": 90, "y": 0 },
	{ "name": "head", "parent": "body", "x": 0, "y": 850, "length": 120 },
	{ "name": "arm", "parent": "body", "x": 120, "y": 720, "length": 200 }
],
"slots": [
	{ "name": "body", "bone": "body", "attachment": "body" },
	{ "name": "head", "bone": "head", "attachment": "head" },
	{ "name": "arm", "bone": "arm", "attachment": "arm" }
],
"skins": {
	"default": {
		"body": { "body": { "x": 0, "y": 550, "width": 320, "height": 600 } },
		"head": { "head": { "x": 0, "y": 140, "width": 260, "height": 300 } },
		"arm": { "arm": { "x": 20, "y": -90, "width": 80, "height": 220 } }
	}
},
"animations": {
	"Idle": {
		"bones": {
			"head": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 5 }, { "time": 2, "angle": 0 } ] },
			"arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 14 }, { "time": 2, "angle": 0 } ] },
			"body": { "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 1, "x": 1, "y": 1.02 }, { "time": 2, "x": 1, "y": 1 } ] }
		}
	}
}
}
)";
}

// name goes into the hash and animation becomes the key of the animation; both are inserted
// without escaping, so they must not contain quotes. The tail slot comes first so the body covers
// the joint: the tail picture reaches -69 and the body starts at -85, an overlap of 16.
std::string fishJson(const std::string& name, const std::string& animation) {
    return R"({
"skeleton": { "hash": ")" +
           name + R"(", "spine": "3.6.53", "width": 230, "height": 100 },
"bones": [
	{ "name": "root" },
	{ "name": "body", "parent": "root", "x": 0, "y": 0 },
	{ "name": "tail", "parent": "body", "x": -78, "y": 0, "length": 60 }
],
"slots": [
	{ "name": "tail", "bone": "tail", "attachment": "tail" },
	{ "name": "body", "bone": "body", "attachment": "body" }
],
"skins": {
	"default": {
		"tail": { "tail": { "x": -26, "y": 0, "width": 70, "height": 80 } },
		"body": { "body": { "x": 0, "y": 0, "width": 170, "height": 100 } }
	}
},
"animations": {
	")" +
           animation + R"(": {
		"bones": {
			"tail": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.3, "angle": 20 }, { "time": 0.6, "angle": 0 }, { "time": 0.9, "angle": -20 }, { "time": 1.2, "angle": 0 } ] },
			"body": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.6, "x": 0, "y": 6 }, { "time": 1.2, "x": 0, "y": 0 } ] }
		}
	}
}
}
)";
}

// The tail starts at 176, 4 pixels after the body ends at 172; such gaps keep linear filtering
// from picking up the neighbouring region. The colour is captured by value because the drawing
// runs later.
Rig fish(const std::string& name, const std::string& animation, Color color) {
    return Rig{name,
               256,
               128,
               {{"body", 2, 2, 170, 100, [color](Canvas& c) { fishBody(c, color); }},
                {"tail", 176, 2, 70, 80, [color](Canvas& c) { fishTail(c, color); }}},
               fishJson(name, animation)};
}

} // namespace

void SkeletonFiles::add(Manifest& m) {
    // Head and arm share the column right of the body. The head ends at 302 and the arm starts at
    // 306; the furthest edges are 586 of 600 across and 602 of 620 down.
    addRig(m,
           Rig{"Charector",
               600,
               620,
               {{"body", 2, 2, 320, 600, girlBody},
                {"head", 326, 2, 260, 300, girlHead},
                {"arm", 326, 306, 80, 220, girlArm}},
               girlJson()},
           "title character, root at the feet; rises into view from below the screen");
    addRig(m, fish("fish_1", "Idle", coral), "title fish 1, faces right");
    addRig(m, fish("fish_3", "animation", sky.lighter(-0.15f)), "title fish 3, faces right");
}

} // namespace assetgen

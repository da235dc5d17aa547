/*
 * Registers the pictures that several screens share, each as a file name, a size, a description
 * and a function that paints it. The painters build on ArtKit for backdrops, buttons and plates
 * and add icons from combined shapes; their coordinates are written for the registered size, so a
 * change of size means going over the numbers as well. Two helpers hold the longer drawings, the
 * title background and the icons of the activity buttons. Within a painter later calls cover
 * earlier ones.
 */
#include "CommonArt.h"

#include "ArtKit.h"
#include "ItemArt.h"
#include "Layout.h"
#include "Palette.h"

#include <cmath>
#include <string>

namespace assetgen {

using namespace palette;

namespace {

using Dir = ArtKit::Direction;

void titleBackdrop(Canvas& c, unsigned seed) {
    // Sea-side salon: a sky with a sun, a sea band where the fish swim (y 170..590) with a
    // wavy top, sea weed and a sandy floor.
    ArtKit::backdrop(c, sky.lighter(0.2f), lilac.lighter(0.4f), seed);
    c.fill(Shape::circle(680, 700, 55), lemon.withAlpha(0.9f));
    // The rectangle spans y 170 to 590. The thirteen circles along its top are 64 apart with a
    // radius of 36, so neighbours overlap and form crests at 626 with dips near 606.
    Shape sea = Shape::rect(384, 380, 768, 420);
    for (int i = 0; i <= 12; ++i) {
        sea = sea.unite(Shape::circle(i * 64.0f, 590, 36));
    }
    // The sea is filled once as a single shape. Its paint is translucent, so filling the circles
    // one by one would leave darker patches where they overlap.
    c.fill(sea, verticalGradient(aqua.lighter(-0.2f).withAlpha(0.9f),
                                 aqua.lighter(0.3f).withAlpha(0.8f), 170, 626));
    for (int i = 0; i < 9; ++i) {
        const float x = 40 + i * 90.0f;
        // The weeds start at y 160, ten pixels below the top of the sand; the sand is drawn after
        // them and hides their lower ends.
        c.fill(Shape::stroke({{x, 160}, {x + 14, 220}, {x - 6, 280}, {x + 10, 330}}, 6),
               leaf.withAlpha(0.6f));
    }
    c.fill(Shape::rect(384, 85, 768, 170),
           verticalGradient(peach.lighter(-0.1f), peach.lighter(0.3f), 0, 170));
}

// What each activity button shows above its name: a hairdo, foam bubbles, a lipstick, a
// dress.
void levelIcon(Canvas& c, int level) {
    // Placed above the middle of the 300 x 220 button, as the name is printed around y 45.
    const Point centre{150, 130};
    switch (level) {
    case 1:
        ItemArt::dressupIcon(c, 0, 1, centre, 1.9f);
        break;
    case 2:
        for (const Point b : {Point{120, 115}, Point{172, 150}, Point{182, 100}}) {
            // Each bubble is built from back to front: a faint body, its rim, then a small glint
            // up and to the left.
            c.fill(Shape::circle(b.x, b.y, 30), white.withAlpha(0.55f));
            c.fill(Shape::ring(b.x, b.y, 30, 3), sky.lighter(-0.3f));
            c.fill(Shape::circle(b.x - 10, b.y + 10, 6), white);
        }
        break;
    case 3:
        // A lipstick.
        c.fillOutlined(Shape::roundRect(150, 100, 46, 54, 6), lemon, outlineOf(lemon), 3);
        // Starts at y 126, one pixel below the top of the case at 127, so no gap shows between the
        // two parts. The coloured tip then begins at 150, where this part ends.
        c.fillOutlined(Shape::rect(150, 138, 34, 24), rose.lighter(0.3f), outlineOf(rose), 3);
        c.fillOutlined(Shape::polygon({{133, 150}, {167, 150}, {167, 178}, {133, 164}}, 2), rose,
                       outlineOf(rose), 3);
        break;
    // Level 4 comes here, as would any number without a case of its own.
    default:
        ItemArt::dressupIcon(c, 1, 2, centre, 1.9f);
        break;
    }
}

} // namespace

void CommonArt::add(Manifest& m) {
    m.picture("splash_kelvaro_portarit.png", 768, 1024, "splash picture",
              [](Canvas& c, LabelFont& f) {
                  ArtKit::backdrop(c, pink.lighter(0.2f), lilac.lighter(0.3f), 1);
                  // The heart reaches from y 450 to 726 (600 - 150 to 600 + 126), which leaves y
                  // 360 free for the line of text below it.
                  c.fillOutlined(ArtKit::heart(384, 600, 300), rose, outlineOf(rose), 5);
                  f.draw(c, "Kelvaro\nStudio", 384, 610, 240, 140, white, outlineOf(rose), 48);
                  f.draw(c, "placeholder art", 384, 360, 400, 40, ink, white, 28);
              });
    m.picture("play_portrait.png", 240, 110, "splash play button",
              [](Canvas& c, LabelFont& f) { ArtKit::button(c, f, leaf, "PLAY"); });

    m.picture("Common_bg.png", 768, 1024, "title screen background",
              [](Canvas& c, LabelFont&) { titleBackdrop(c, 2); });
    m.picture("MS_Title_13.png", 560, 180, "title, dances at the top", [](Canvas& c, LabelFont& f) {
        c.fillOutlined(Shape::roundRect(280, 90, 552, 172, 70),
                       verticalGradient(rose, pink.lighter(0.3f), 0, 180), outlineOf(rose), 5);
        for (int i = 0; i < 5; ++i) {
            // The stars stand at x 60, 170, 280, 390 and 500, which leaves the same 60 pixels at
            // both ends of the 560 wide picture.
            c.fillOutlined(ArtKit::star(60 + i * 110.0f, 160, 14, 6), lemon, outlineOf(lemon), 2);
        }
        f.draw(c, "Vantrelle", 280, 88, 480, 110, white, outlineOf(rose), 90);
    });
    m.picture("MS_1_0.png", 220, 110, "title play button",
              [](Canvas& c, LabelFont& f) { ArtKit::button(c, f, leaf, "PLAY"); });
    m.picture("Setting_1_1.png", 80, 80,
              "settings button; its width places the next button at x 60 + 80",
              [](Canvas& c, LabelFont& f) {
                  // A full disc: on the title screen the option buttons wait stacked under it.
                  ArtKit::roundButton(c, f, lilac, "");
                  // The hole is cut from the shape itself, so the disc shows through it and its
                  // rim gets an outline too. The star's lowest points are near y 24, just above
                  // the plate, which ends at 23.
                  c.fillOutlined(ArtKit::star(40, 46, 27, 18).subtract(Shape::circle(40, 46, 8)),
                                 white, outlineOf(lilac), 2);
                  ArtKit::tag(c, f, "SET", 12);
              });
    m.picture("Setting_2_1.png", 80, 80, "home button", [](Canvas& c, LabelFont& f) {
        ArtKit::roundButton(c, f, sky, "");
        // Roof and walls are joined before filling; outlined one by one, they would show a line
        // where they meet. The walls end at y 23, on the upper edge of the plate.
        c.fillOutlined(
            Shape::polygon({{20, 42}, {40, 62}, {60, 42}}, 1).unite(Shape::rect(40, 34, 28, 22)),
            white, outlineOf(sky), 2);
        ArtKit::tag(c, f, "HOME", 12);
    });
    m.picture("Setting_3_1.png", 80, 80, "music on",
              [](Canvas& c, LabelFont& f) { ArtKit::roundButton(c, f, mint, "MUSIC\nON"); });
    // The off picture has the size and layout of the on picture and differs in its colour and
    // second word, so one can take the other's place without a shift.
    m.picture("Setting_3_2.png", 80, 80, "music off",
              [](Canvas& c, LabelFont& f) { ArtKit::roundButton(c, f, silver, "MUSIC\nOFF"); });
    m.picture("Setting_4_1.png", 80, 80, "sound on",
              [](Canvas& c, LabelFont& f) { ArtKit::roundButton(c, f, lemon, "SOUND\nON"); });
    m.picture("Setting_4_2.png", 80, 80, "sound off",
              [](Canvas& c, LabelFont& f) { ArtKit::roundButton(c, f, silver, "SOUND\nOFF"); });
    m.picture("Setting_5_1.png", 80, 80, "share",
              [](Canvas& c, LabelFont& f) { ArtKit::roundButton(c, f, coral, "SHARE"); });
    m.picture("next.png", 80, 80, "settings-panel next button",
              [](Canvas& c, LabelFont& f) { ArtKit::arrowButton(c, f, leaf, Dir::Right, "NEXT"); });
    m.picture("Previous.png", 80, 80, "settings-panel previous button",
              [](Canvas& c, LabelFont& f) { ArtKit::arrowButton(c, f, lilac, Dir::Left, "BACK"); });

    // The height comes from the layout constants, while the ground below is fixed to the bottom
    // 200 pixels and so does not depend on it.
    m.picture("LS_Background.png", 768, layout::tallBackgroundHeight, "level selection background",
              [](Canvas& c, LabelFont&) {
                  ArtKit::backdrop(c, mint.lighter(0.3f), sky.lighter(0.4f), 3);
                  c.fill(Shape::rect(384, 100, 768, 200),
                         verticalGradient(leaf.lighter(0.2f), leaf.lighter(0.5f), 0, 200));
              });
    const char* levels[] = {"HAIR SALON", "SPA", "MAKEUP", "DRESS UP"};
    const Color levelColors[] = {peach, aqua, pink, lilac};
    // i counts from 0 for the arrays, while file names and levelIcon() count from 1: i = 0 is
    // LS_Level1.png, "HAIR SALON" and icon 1.
    for (int i = 0; i < 4; ++i) {
        m.picture("LS_Level" + std::to_string(i + 1) + ".png", 300, 220, "activity button",
                  [i, levels, levelColors](Canvas& c, LabelFont& f) {
                      // The arrays are captured by value, so the painter does not depend on locals
                      // of add(). The panel goes first because it fills the picture and would
                      // cover the icon and the name.
                      ArtKit::panel(c, levelColors[i]);
                      levelIcon(c, i + 1);
                      f.draw(c, levels[i], 150, 45, 270, 50, white, ink, 36);
                  });
    }
    m.picture("home.png", 90, 90, "level selection home button", [](Canvas& c, LabelFont& f) {
        ArtKit::roundButton(c, f, sky, "");
        // The same house as on the 80 pixel home button, redrawn for 90: the walls now end at y
        // 25, just above the plate's upper edge at 24.
        c.fillOutlined(
            Shape::polygon({{22, 48}, {45, 70}, {68, 48}}, 1).unite(Shape::rect(45, 38, 32, 26)),
            white, outlineOf(sky), 2);
        ArtKit::tag(c, f, "HOME", 13);
    });

    m.picture(
        "round_fade_mask.png", 768, 1024,
        "round-fade transition: black with a round hole; at scale 17 the hole covers the window",
        [](Canvas& c, LabelFont&) {
            // The hole has a radius of 40, so 680 at scale 17. From the centre of a 768 x 1024
            // area to its corner is 640, so the corners are clear as well.
            c.fill(Shape::rect(384, 512, 768, 1024).subtract(Shape::circle(384, 512, 40)),
                   Color::rgb(0, 0, 0));
        });

    // Particle textures (the particle files name them).
    m.picture("particle_star.png", 32, 32, "particle texture: star", [](Canvas& c, LabelFont&) {
        // A faint glow goes under the star, whose five points reach almost to the edge of the
        // picture.
        c.softDot(16, 16, 16, white.withAlpha(0.5f));
        c.fill(ArtKit::star(16, 16, 15, 6), white);
    });
    m.picture("particle_dot.png", 32, 32, "particle texture: soft dot",
              [](Canvas& c, LabelFont&) { c.softDot(16, 16, 16, white); });
    m.picture(
        "particle_drop.png", 24, 32, "particle texture: water drop", [](Canvas& c, LabelFont&) {
            // The triangle's base at y 13 is 16 wide and lies inside the circle, which is about
            // 17.5 wide there, so the sides run into the round part without a step.
            c.fill(
                Shape::circle(12, 11, 9).unite(Shape::polygon({{4, 13}, {20, 13}, {12, 30}}, 0.5f)),
                white.withAlpha(0.9f));
        });
    m.picture("particle_puff.png", 64, 64, "particle texture: soft puff",
              [](Canvas& c, LabelFont&) {
                  // Two smaller dots off the centre break up the round outline. All three stay
                  // inside the 64 x 64 picture, so no edge is cut off.
                  c.softDot(32, 32, 31, white.withAlpha(0.7f));
                  c.softDot(24, 38, 18, white.withAlpha(0.5f));
                  c.softDot(41, 27, 18, white.withAlpha(0.5f));
              });
    // A heart reaches higher above its centre line's lower half than it looks: at size 28 around y
    // 15 it spans y 1 to about 27 and nearly the full width.
    m.picture("particle_heart.png", 32, 32, "particle texture: heart",
              [](Canvas& c, LabelFont&) { c.fill(ArtKit::heart(16, 15, 28), white); });
    m.picture("particle_bubble.png", 32, 32, "particle texture: bubble", [](Canvas& c, LabelFont&) {
        // Rim first, then a thin film inside it, then the glint at the upper left.
        c.fill(Shape::ring(16, 16, 13, 3), white);
        c.fill(Shape::circle(16, 16, 12), white.withAlpha(0.2f));
        c.fill(Shape::circle(11, 21, 3), white);
    });
}

} // namespace assetgen

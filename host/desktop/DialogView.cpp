/*
 * Paints a dialog in software into an RGBA picture and remembers where its buttons landed. paint
 * works from the outside in: the dimmed background, the bordered panel, then title, message,
 * optional field and buttons, with y moving down past each part. Sizes come from a 768 x 1024
 * design scaled to the picture. buttonAt answers from the boxes of the last paint, so a press must
 * be tested against the picture being shown.
 */
#include "DialogView.h"

#include "TextRasterizer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr eng::Color4 kDim{0, 0, 0, 150};
constexpr eng::Color4 kPanel{255, 250, 246, 255};
constexpr eng::Color4 kBorder{214, 92, 140, 255};
constexpr eng::Color4 kText{60, 40, 55, 255};
constexpr eng::Color4 kFieldBack{255, 255, 255, 255};
constexpr eng::Color4 kFieldLine{150, 130, 140, 255};
constexpr eng::Color4 kAccept{214, 92, 140, 255};
constexpr eng::Color4 kCancel{170, 160, 168, 255};
constexpr eng::Color4 kButtonText{255, 255, 255, 255};

// Overwrites pixels, alpha included, instead of blending, so later shapes replace what lies under
// them. The rectangle is clipped to the image, while the corners are still worked out from the
// unclipped one. Each pixel is measured against the nearest corner centre: with x0 = y0 = 0, w = h
// = 10 and radius 3, pixel (0,0) is 3 and 3 away from (3,3), and 18 > 9 skips it, while (0,3)
// gives 9 and is painted. Radius 0 fills the whole rectangle.
void fill(eng::Image& image, int x0, int y0, int w, int h, int radius, eng::Color4 color) {
    const int x1 = std::min(x0 + w, image.width);
    const int y1 = std::min(y0 + h, image.height);
    for (int y = std::max(y0, 0); y < y1; ++y) {
        for (int x = std::max(x0, 0); x < x1; ++x) {
            // Outside a rounded corner: skip.
            const int cx = x < x0 + radius        ? x0 + radius
                           : x >= x0 + w - radius ? x0 + w - radius - 1
                                                  : x;
            const int cy = y < y0 + radius        ? y0 + radius
                           : y >= y0 + h - radius ? y0 + h - radius - 1
                                                  : y;
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius) {
                continue;
            }
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
            p[3] = color.a;
        }
    }
}

} // namespace

DialogView::DialogView(TextRasterizer& regular, TextRasterizer& bold)
    : regular_(regular), bold_(bold) {}

void DialogView::drawCentred(eng::Image& image, TextRasterizer& font, const std::string& text,
                             Box box, int pixelSize, eng::Color4 color) {
    const int width = font.measure(text, pixelSize);
    // The line height is centred in the box, then the ascent leads from the top of the line down
    // to the baseline.
    const int baseline = box.y + (box.h - font.lineHeight(pixelSize)) / 2 + font.ascent(pixelSize);
    font.draw(image, box.x + (box.w - width) / 2, baseline, text, pixelSize, color);
}

eng::Image DialogView::paint(const Dialog& dialog, int width, int height) {
    eng::Image image;
    image.width = std::max(width, 1);
    image.height = std::max(height, 1);
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    // Old boxes must go first, or buttonAt would also find buttons of the previous picture.
    buttons_.clear();
    fill(image, 0, 0, image.width, image.height, 0, kDim);

    const Dialog::Content& content = dialog.content();
    // The tighter side decides the scale: 1536 x 1024 gives min(2, 1) = 1, so the panel does not
    // grow with the extra width.
    const double unit = std::min(image.width / 768.0, image.height / 1024.0);
    auto px = [unit](double design) {
        // At least one pixel, so borders and gaps survive in a tiny window. At half scale px(5)
        // rounds 2.5 up to 3.
        return std::max(1, static_cast<int>(std::lround(design * unit)));
    };
    const int titleSize = px(40), bodySize = px(30), buttonSize = px(32);
    const int pad = px(36), gap = px(24);
    const int panelW = px(640);
    const int innerW = panelW - 2 * pad;

    const std::vector<std::string> lines = regular_.wrap(content.message, bodySize, innerW);
    const int titleH = bold_.lineHeight(titleSize);
    const int bodyLine = regular_.lineHeight(bodySize);
    const int fieldH = content.hasInput ? px(70) : 0;
    const int buttonH = px(76);
    // This sum must match the steps y takes below, or the buttons leave the panel. At scale 1 the
    // fixed parts are 36 + 24 + 24 + 76 + 36 = 196, plus the title and message lines; a field adds
    // 70 + 24.
    int panelH =
        pad + titleH + gap + static_cast<int>(lines.size()) * bodyLine + gap + buttonH + pad;
    if (content.hasInput) {
        panelH += fieldH + gap;
    }
    const int panelX = (image.width - panelW) / 2;
    // A panel taller than the picture starts at the top, so the overflow goes off the bottom.
    const int panelY = std::max(0, (image.height - panelH) / 2);
    const int border = px(5);
    // The border is a larger shape that the panel then covers. Its radius grows by the border
    // width to keep the rim even around the corners.
    fill(image, panelX - border, panelY - border, panelW + 2 * border, panelH + 2 * border,
         px(28) + border, kBorder);
    fill(image, panelX, panelY, panelW, panelH, px(28), kPanel);

    int y = panelY + pad;
    drawCentred(image, bold_, content.title, {panelX + pad, y, innerW, titleH}, titleSize, kText);
    y += titleH + gap;
    for (const std::string& line : lines) {
        drawCentred(image, regular_, line, {panelX + pad, y, innerW, bodyLine}, bodySize, kText);
        y += bodyLine;
    }
    y += gap;

    if (content.hasInput) {
        const int fieldW = px(260);
        const Box field{panelX + (panelW - fieldW) / 2, y, fieldW, fieldH};
        fill(image, field.x - px(3), field.y - px(3), field.w + px(6), field.h + px(6), px(14),
             kFieldLine);
        fill(image, field.x, field.y, field.w, field.h, px(12), kFieldBack);
        // The underscore stands in for a caret and is measured with the text, so the two stay
        // centred together as the player types.
        drawCentred(image, regular_, dialog.input() + "_", field, titleSize, kText);
        y += fieldH + gap;
    }

    const bool two = !content.cancelLabel.empty();
    // At scale 1 innerW is 640 - 72 = 568, so two buttons get (568 - 24) / 2 = 272 each. In a
    // 768-wide picture accept starts at x = 100 and cancel at 396, ending at 668, exactly the
    // right padding edge.
    const int buttonW = two ? (innerW - gap) / 2 : px(260);
    Box accept{two ? panelX + pad : panelX + (panelW - buttonW) / 2, y, buttonW, buttonH};
    if (two) {
        const Box cancel{accept.x + buttonW + gap, y, buttonW, buttonH};
        fill(image, cancel.x, cancel.y, cancel.w, cancel.h, px(20), kCancel);
        drawCentred(image, bold_, content.cancelLabel, cancel, buttonSize, kButtonText);
        buttons_.push_back({cancel, Dialog::Choice::Cancel});
    }
    fill(image, accept.x, accept.y, accept.w, accept.h, px(20), kAccept);
    drawCentred(image, bold_, content.acceptLabel, accept, buttonSize, kButtonText);
    // The stored box is the full rectangle, so a press on a cut-off corner still counts.
    buttons_.push_back({accept, Dialog::Choice::Accept});
    return image;
}

std::optional<Dialog::Choice> DialogView::buttonAt(int x, int y) const {
    for (const auto& [box, choice] : buttons_) {
        if (box.contains(x, y)) {
            return choice;
        }
    }
    return std::nullopt;
}

/*
 * Checks line wrapping, measuring and error reporting with a real font file. The fixture opens the
 * font before each of its tests, and the wrap tests join the returned lines again to show that no
 * text was lost. The missing-font test does without the fixture, since it needs a rasterizer that
 * has opened nothing.
 */
#include "TextRasterizer.h"

#include <gtest/gtest.h>

namespace {

// A line break may swallow the space it falls on, so joined lines are compared with the text
// without spaces.
std::string withoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

class TextRasterizerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(font_.open(VANTRELLE_FONT_REGULAR, error)) << error;
    }
    TextRasterizer font_;
};

} // namespace

// The saved picture's path is told to the player: it must come out whole and inside the panel.
TEST_F(TextRasterizerTest, WrapsALongPathAfterItsSlashesWithoutLosingAByte) {
    const std::string text =
        "The picture is in /home/ann/Pictures/Vantrelle/Vantrelle-2026-12-03-090507.jpg";
    const int width = 300;
    const std::vector<std::string> lines = font_.wrap(text, 30, width);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(font_.measure(lines[i], 30), width) << lines[i];
        joined += lines[i];
        // The last line is exempt because it ends where the text does, and so are lines that hold
        // no slash.
        if (i + 1 < lines.size() && lines[i].find('/') != std::string::npos) {
            EXPECT_EQ(lines[i].back(), '/') << "a path broken elsewhere than after a slash";
        }
    }
    EXPECT_EQ(withoutSpaces(joined), withoutSpaces(text));
}

TEST_F(TextRasterizerTest, NeverSplitsACharacterEvenWhenNoneFits) {
    const std::string text = "\xC3\xA9\xC3\xA9\xC3\xA9\xE2\x82\xAC\xE2\x82\xAC";
    const std::vector<std::string> lines = font_.wrap(text, 40, 1);
    std::string joined;
    for (const std::string& line : lines) {
        ASSERT_FALSE(line.empty());
        // A UTF-8 continuation byte has 10 as its top two bits: 0xA9 & 0xC0 is 0x80, so no line
        // may begin with it.
        EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xC0, 0x80) << "starts mid-character";
        joined += line;
    }
    EXPECT_EQ(joined, text);
}

TEST(TextRasterizer, AMissingFontIsNamed) {
    TextRasterizer font;
    std::string error;
    EXPECT_FALSE(font.open("/nonexistent/NoSuch.ttf", error));
    EXPECT_NE(error.find("/nonexistent/NoSuch.ttf"), std::string::npos) << error;
    EXPECT_FALSE(font.isOpen());
    EXPECT_EQ(font.measure("text", 20), 0);
}

// The expected numbers are what QFontMetricsF reports for Liberation Sans at 96 dpi under the
// offscreen platform (kerning off), measured once on the reference machine; tests/gui checks
// the same against a live Qt. "0" and "ÄÖ" at 8 pt are also worked by hand below.
#include <gtest/gtest.h>

#include "platform/draw/font_metrics.h"

namespace platform {
namespace {

TEST(FontMetrics, PointSizeRoundsToWholePixels)
{
    struct Case {
        double pt;
        int px;
    };
    // 8.6246 pt is 11.4995 px: kept to 1/100 px first it is 11.50, which rounds up.
    const Case cases[] = {{6, 8},     {7, 9},     {7.5, 10},   {8, 11},  {8.25, 11}, {9, 12},
                          {9.75, 13}, {10, 13},   {11, 15},    {12, 16}, {14, 19},   {16, 21},
                          {24, 32},   {8.62, 11}, {8.6246, 12}, {0.5, 1}, {0, 1}};
    for (const Case& c : cases) EXPECT_EQ(fontPixelSize(c.pt), c.px) << c.pt << " pt";
}

TEST(FontMetrics, VerticalMetricsAndAverageWidthAsQtGivesThem)
{
    struct Case {
        float pt;
        bool bold, italic;
        double ascent, descent, leading, height, lineSpacing, avg;
    };
    const Case cases[] = {
        {8, false, false, 9.953125, 2.328125, 0.359375, 12.28125, 12.640625, 6.375},
        {8, true, false, 9.953125, 2.328125, 0.359375, 12.28125, 12.640625, 6.703125},
        {8, false, true, 9.953125, 2.328125, 0.359375, 12.28125, 12.640625, 6.359375},
        {10, false, false, 11.765625, 2.75, 0.421875, 14.515625, 14.9375, 7.53125},
        {10, true, false, 11.765625, 2.75, 0.421875, 14.515625, 14.9375, 7.921875},
        {12, false, false, 14.484375, 3.390625, 0.53125, 17.875, 18.40625, 9.28125},
        {12, true, true, 14.484375, 3.390625, 0.53125, 17.875, 18.40625, 9.765625},
        // 6 pt = 8 px puts the ascent on a half (463.5/64) and the average width near one.
        {6, false, false, 7.25, 1.703125, 0.265625, 8.953125, 9.21875, 4.640625},
    };
    for (const Case& c : cases) {
        const FontMetricsPx m = fontMetrics(FontSpec{"Liberation Sans", c.pt, c.bold, c.italic});
        SCOPED_TRACE(testing::Message() << c.pt << " pt bold " << c.bold << " italic " << c.italic);
        EXPECT_EQ(m.ascent, c.ascent);
        EXPECT_EQ(m.descent, c.descent);
        EXPECT_EQ(m.leading, c.leading);
        EXPECT_EQ(m.height, c.height);
        EXPECT_EQ(m.lineSpacing, c.lineSpacing);
        EXPECT_EQ(m.averageCharWidth, c.avg);
    }
}

TEST(FontMetrics, AdvancesAreCutToSixtyFourthsOfAPixel)
{
    const FontSpec f8{"Liberation Sans", 8};
    // 1139 units * 11 px / 2048 = 6.1177 px = 391.53/64 -> 391/64.
    EXPECT_EQ(advancePx(f8, U'0'), 6.109375);
    // Ä 1366 -> 469.56/64 -> 469/64; Ö 1593 -> 547.59/64 -> 547/64.
    EXPECT_EQ(advancePx(f8, U'Ä'), 469 / 64.0);
    EXPECT_EQ(advancePx(f8, U'Ö'), 547 / 64.0);
    EXPECT_EQ(textWidthPx(f8, "ÄÖ"), 15.875);
    // Beyond Latin-1 and missing from the table: the missing-glyph box (1536 units).
    EXPECT_EQ(advancePx(f8, U'\u4E00'), 1536 * 11 / 32 / 64.0);
}

TEST(FontMetrics, TextWidthsAsQtGivesThemWithoutKerning)
{
    struct Case {
        float pt;
        bool bold;
        const char* text;
        double width;
    };
    const Case cases[] = {
        {8, false, "ÄÖ", 15.875},
        {10, false, "ÄÖ", 18.765625},
        {12, true, "ÄÖ", 23.984375},
        {8, false, "Uudista laskenta!", 84.265625},
        {10, true, "Uudista laskenta!", 107.53125},
        {12, false, "Uudista laskenta!", 122.625},
        {8, false, "Vaadittava minimiteräsmäärä Asvmin[mm2]=", 218.265625},
        {10, false, "Vaadittava minimiteräsmäärä Asvmin[mm2]=", 258.0},
        {12, true, "Vaadittava minimiteräsmäärä Asvmin[mm2]=", 340.78125},
        // A kerning pair: Qt kerns it to 13.84375 unless kerning is off.
        {8, false, "AV", 14.65625},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textWidthPx(FontSpec{"Liberation Sans", c.pt, c.bold, false}, c.text), c.width)
            << c.text << " " << c.pt << " pt bold " << c.bold;
}

TEST(FontMetrics, EverySansNameMeasuresAsLiberationSans)
{
    for (const char* name : {"Arial", "MS Sans Serif", "", "Liberation Sans"}) {
        EXPECT_EQ(fontFamilyFor(name), "Liberation Sans");
        EXPECT_EQ(textWidthPx(FontSpec{name, 8}, "Pvm 01-02-2024"),
                  textWidthPx(FontSpec{"Liberation Sans", 8}, "Pvm 01-02-2024"));
    }
}


// Lines of a multi-line box: every line break starts a line (an empty one and a closing one
// too), a word that would run past the edge starts the next, blanks at a break take no
// room, a hyphen inside a word may end a line, and a word wider than a line is cut.
TEST(FontMetrics, WrappedLinesOfAMultiLineBox)
{
    const FontSpec f8;
    const double a = textWidthPx(f8, "aaaa");
    struct Case {
        const char* text;
        double width;
        int lines;
    };
    const Case cases[] = {
        {"", 100, 1},
        {"aaaa", a, 1},
        {"aaaa\r\n", 100, 2},
        {"aaaa\r\n\r\naaaa", 100, 3},
        {"aaaa\naaaa\raaaa", 100, 3},
        {"aaaa aaaa", a, 2},
        {"aaaa      ", a, 1},  // trailing blanks hang past the edge
        {"aaaa aaaa", 2 * a + textWidthPx(f8, " "), 1},
        {"aaaa aaaa", 2 * a + textWidthPx(f8, " ") - 0.01, 2},
        {"aaaa-aaaa", a + textWidthPx(f8, "-"), 2},
        {"aaaaaaaaaaaa", a, 3},
        {"aa aaaaaaaaaaaa", a, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(wrappedLineCount(f8, c.text, c.width), c.lines) << c.text << " in " << c.width;
}

}  // namespace
}  // namespace platform

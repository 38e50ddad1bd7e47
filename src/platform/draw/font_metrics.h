#pragma once
// Deterministic text metrics: every text position the program computes comes from here, so
// the model and the screen agree to the pixel without asking the toolkit.
//
// Every font name maps to Liberation Sans (metric-compatible with the common sans face the
// program names); bold and italic pick the matching face. The numbers reproduce what the Qt
// front end measures at 96 dpi under the offscreen platform with the fonts' own outlines:
//  - the point size becomes a whole pixel size: first rounded to 1/100 pixel, then to the
//    nearest pixel (8 pt -> 11 px, 10 pt -> 13 px, 12 pt -> 16 px), at least 1;
//  - an advance is the unhinted (linear) advance cut down to 1/64 pixel ("0" at 11 px is
//    1139 * 11 / 2048 = 6.1177 -> 391/64 = 6.109375);
//  - ascent, descent and leading are the hhea values, and the average character width the
//    OS/2 xAvgCharWidth, each scaled to the pixel size and rounded to the nearest 1/64 pixel;
//    height = ascent + descent and lineSpacing = height + leading.
// Text is measured without kerning: the width of a text is the sum of its advances. Qt kerns
// by default ("AV", "To" come out narrower), so the painter must turn kerning off
// (QFont::setKerning(false)) to draw texts where the model placed them.
#include <string>
#include <string_view>

namespace platform {

struct FontSpec {
    std::string name = "Liberation Sans";
    float sizePt = 8;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

struct FontMetricsPx {
    int pixelSize;
    double ascent, descent, leading;
    double height;       // ascent + descent: the step of one printed line
    double lineSpacing;  // height + leading
    double averageCharWidth;
};

// The family actually used for a name the program sets ("Arial", "MS Sans Serif", "" ...).
std::string_view fontFamilyFor(std::string_view name);
// Whole pixel size at 96 dpi of a point size (at least 1; a non-finite size counts as 1 px).
int fontPixelSize(double sizePt);

FontMetricsPx fontMetrics(const FontSpec& font);
// Advance of one character in pixels, as Qt gives it (a multiple of 1/64). A character the
// table lacks gets the width of the font's missing-glyph box.
double advancePx(const FontSpec& font, char32_t c);
// Sum of the advances of the characters of a UTF-8 text (no kerning, no line breaks: every
// character, a control character included, counts with its advance).
double textWidthPx(const FontSpec& font, std::string_view utf8);

// How many lines a text takes in a multi-line box whose lines are widthPx wide, broken as
// the box breaks them: at every line break (CR LF, LF or a lone CR; an empty line counts,
// a text that ends in a break included), and inside a line where the next word would run
// past the edge. Words break after their blanks (which hang past the edge and take no room)
// and after a hyphen inside a word; a word wider than a whole line breaks where it meets
// the edge.
int wrappedLineCount(const FontSpec& font, std::string_view utf8, double widthPx);

}  // namespace platform

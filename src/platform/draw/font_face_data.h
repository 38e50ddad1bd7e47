#pragma once
// The committed design-unit table of the Liberation Sans faces (font_metrics_data.cpp, written
// by tools/gen_font_metrics.py). Only font_metrics.cpp reads it.
#include <cstddef>
#include <cstdint>

namespace platform::detail {

struct CodeAdvance {
    char32_t code;
    std::uint16_t advance;
};

struct FontFaceData {
    int unitsPerEm;
    int ascender;   // hhea, design units above the baseline
    int descender;  // hhea, design units below the baseline (positive)
    int lineGap;    // hhea
    int avgCharWidth;  // OS/2 xAvgCharWidth
    int notdefAdvance;
    const std::uint16_t* latin1;  // advances of U+0020..U+00FF
    const CodeAdvance* extra;     // a few symbols beyond Latin-1, ascending by code
    std::size_t extraCount;
};

// Indexed by bold + 2 * italic.
extern const FontFaceData kLiberationSans[4];

}  // namespace platform::detail

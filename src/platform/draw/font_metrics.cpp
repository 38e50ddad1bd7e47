#include "platform/draw/font_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/draw/font_face_data.h"
#include "platform/text/chars.h"

namespace platform {

namespace {

// Beyond this a size is nonsense anyway; the cap keeps the 1/64-pixel arithmetic in range.
constexpr int kMaxPixelSize = 4096;

const detail::FontFaceData& faceOf(const FontSpec& font)
{
    return detail::kLiberationSans[(font.bold ? 1 : 0) + (font.italic ? 2 : 0)];
}

// Design units scaled to a pixel size, in 1/64 pixel, rounded half up: how the toolkit turns
// the vertical metrics and the average width into its fixed-point numbers.
std::int64_t scaledRounded64(int units, int pixelSize, int unitsPerEm)
{
    const std::int64_t num = std::int64_t{units} * pixelSize * 64;
    return (num + unitsPerEm / 2) / unitsPerEm;
}

// The linear advance in 1/64 pixel as the font rasteriser computes it: a 16.16 scale from
// the integer ppem, the advance in 16.16 pixels, then cut to 26.6.
std::int64_t xScaleOf(int pixelSize, int unitsPerEm)
{
    return ((std::int64_t{pixelSize} * 64 << 16) + unitsPerEm / 2) / unitsPerEm;
}
std::int64_t linearAdvance64(int units, std::int64_t xScale)
{
    const std::int64_t linear = (std::int64_t{units} * xScale + 32) / 64;
    return linear >> 10;
}
std::int64_t linearAdvance64(int units, int pixelSize, int unitsPerEm)
{
    return linearAdvance64(units, xScaleOf(pixelSize, unitsPerEm));
}

int designAdvance(const detail::FontFaceData& face, char32_t c)
{
    if (c >= 0x20 && c <= 0xFF) return face.latin1[c - 0x20];
    const detail::CodeAdvance* end = face.extra + face.extraCount;
    const detail::CodeAdvance* it = std::lower_bound(
        face.extra, end, c, [](const detail::CodeAdvance& a, char32_t code) { return a.code < code; });
    if (it != end && it->code == c) return it->advance;
    return face.notdefAdvance;
}

// The advances of the first 256 characters of one face at one pixel size, in 1/64 pixel:
// a press measures hundreds of texts in a font or two, nearly all of them in this range.
struct AdvanceTable {
    const detail::FontFaceData* face = nullptr;
    int pixelSize = 0;
    std::int32_t advance64[256] = {};
};

const AdvanceTable& advanceTable(const detail::FontFaceData& face, int pixelSize)
{
    constexpr std::size_t kTables = 8;
    thread_local AdvanceTable tables[kTables];
    thread_local std::size_t nextFree = 0;
    for (const AdvanceTable& t : tables)
        if (t.face == &face && t.pixelSize == pixelSize) return t;
    AdvanceTable& t = tables[nextFree];
    nextFree = (nextFree + 1) % kTables;
    const std::int64_t xScale = xScaleOf(pixelSize, face.unitsPerEm);
    for (char32_t c = 0; c < 256; ++c)
        t.advance64[c] = static_cast<std::int32_t>(linearAdvance64(designAdvance(face, c), xScale));
    t.face = &face;
    t.pixelSize = pixelSize;
    return t;
}

}  // namespace

std::string_view fontFamilyFor(std::string_view /*name*/)
{
    return "Liberation Sans";
}

int fontPixelSize(double sizePt)
{
    if (!std::isfinite(sizePt) || sizePt <= 0) return 1;
    // The toolkit keeps the requested pixel size to 1/100 pixel, then the rasteriser takes the
    // nearest whole ppem of its 26.6 value; the order of operations is the toolkit's.
    const double px100 = std::floor(((sizePt * 96) * 100 / 72) + 0.5) / 100;
    if (px100 >= kMaxPixelSize) return kMaxPixelSize;
    const auto size64 = static_cast<std::int64_t>(std::floor(px100 * 64 + 0.5));
    return std::max(1, static_cast<int>((size64 + 32) >> 6));
}

FontMetricsPx fontMetrics(const FontSpec& font)
{
    const detail::FontFaceData& face = faceOf(font);
    const int px = fontPixelSize(font.sizePt);
    const std::int64_t ascent = scaledRounded64(face.ascender, px, face.unitsPerEm);
    const std::int64_t descent = scaledRounded64(face.descender, px, face.unitsPerEm);
    const std::int64_t leading = scaledRounded64(face.lineGap, px, face.unitsPerEm);
    const std::int64_t average = scaledRounded64(face.avgCharWidth, px, face.unitsPerEm);
    FontMetricsPx m{};
    m.pixelSize = px;
    m.ascent = static_cast<double>(ascent) / 64.0;
    m.descent = static_cast<double>(descent) / 64.0;
    m.leading = static_cast<double>(leading) / 64.0;
    m.height = static_cast<double>(ascent + descent) / 64.0;
    m.lineSpacing = static_cast<double>(ascent + descent + leading) / 64.0;
    m.averageCharWidth = static_cast<double>(average) / 64.0;
    return m;
}

double advancePx(const FontSpec& font, char32_t c)
{
    const detail::FontFaceData& face = faceOf(font);
    const int px = fontPixelSize(font.sizePt);
    const std::int64_t advance =
        c < 256 ? advanceTable(face, px).advance64[c] : linearAdvance64(designAdvance(face, c), px, face.unitsPerEm);
    return static_cast<double>(advance) / 64.0;
}

double textWidthPx(const FontSpec& font, std::string_view utf8)
{
    const detail::FontFaceData& face = faceOf(font);
    const int px = fontPixelSize(font.sizePt);
    const AdvanceTable& table = advanceTable(face, px);
    std::int64_t sum = 0;
    const std::int32_t* adv = table.advance64;
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    for (std::size_t i = 0; i < utf8.size();) {
        // Plain ASCII eight bytes at a time.
        while (i + 8 <= utf8.size()) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            if (word & 0x8080808080808080u) break;
            sum += std::int64_t{adv[bytes[i]]} + adv[bytes[i + 1]] + adv[bytes[i + 2]] + adv[bytes[i + 3]] +
                   adv[bytes[i + 4]] + adv[bytes[i + 5]] + adv[bytes[i + 6]] + adv[bytes[i + 7]];
            i += 8;
        }
        if (i >= utf8.size()) break;
        const auto b = static_cast<unsigned char>(utf8[i]);
        const char32_t c = b < 0x80 ? (++i, char32_t{b}) : nextChar(utf8, i);
        sum += c < 256 ? table.advance64[c] : linearAdvance64(designAdvance(face, c), xScaleOf(px, face.unitsPerEm));
    }
    return static_cast<double>(sum) / 64.0;
}

namespace {

bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// The lines one paragraph (a text without line breaks) takes.
int paragraphLines(const FontSpec& font, std::u32string_view text, double widthPx) {
    // Stretches that a line may end after: a word (up to and with a hyphen inside it) and the
    // blanks that follow it.
    int lines = 1;
    double used = 0;  // the width of the line's text, its trailing blanks left out
    double blanks = 0;  // blanks after it, which count only when a word follows on the line
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        double word = 0;
        while (end < text.size() && !isBlank(text[end])) {
            word += advancePx(font, text[end]);
            const bool hyphen = text[end] == U'-' && end > i && end + 1 < text.size() && !isBlank(text[end + 1]);
            ++end;
            if (hyphen) break;
        }
        double after = 0;
        while (end < text.size() && isBlank(text[end])) after += advancePx(font, text[end++]);
        if (used > 0 && used + blanks + word > widthPx) {
            ++lines;
            used = 0;
            blanks = 0;
        }
        if (used == 0 && word > widthPx) {
            // Too wide for any line: broken where it meets the edge.
            double run = 0;
            for (std::size_t k = i; k < end && !isBlank(text[k]); ++k) {
                const double a = advancePx(font, text[k]);
                if (run > 0 && run + a > widthPx) {
                    ++lines;
                    run = 0;
                }
                run += a;
            }
            word = run;
        }
        used += blanks + word;
        blanks = after;
        i = end;
    }
    return lines;
}

}  // namespace

int wrappedLineCount(const FontSpec& font, std::string_view utf8, double widthPx) {
    const std::u32string text = toU32(utf8);
    int lines = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t stop = start;
        while (stop < text.size() && text[stop] != U'\r' && text[stop] != U'\n') ++stop;
        lines += paragraphLines(font, std::u32string_view(text).substr(start, stop - start), widthPx);
        if (stop == text.size()) break;
        start = stop + (text[stop] == U'\r' && stop + 1 < text.size() && text[stop + 1] == U'\n' ? 2 : 1);
    }
    return lines;
}

}  // namespace platform

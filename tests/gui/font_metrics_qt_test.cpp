// The committed font table and its formulas against what Qt itself measures. The model places
// every text from font_metrics.h; the painter draws with QFont, so the two must agree to the
// 1/64 pixel. A failure here after a font or Qt upgrade means: regenerate the table
// (tools/gen_font_metrics.py) or revisit the formulas in font_metrics.cpp.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QString>

#include "platform/draw/font_metrics.h"

namespace {

// The font the painter uses for a model font: the family it maps to, the point size turned
// into the same whole pixel size, kerning off.
QFont qtFontFor(const platform::FontSpec& fontSpec)
{
    QFont f(QString::fromStdString(std::string(platform::fontFamilyFor(fontSpec.name))));
    f.setPointSizeF(fontSpec.sizePt);
    f.setBold(fontSpec.bold);
    f.setItalic(fontSpec.italic);
    // The model measures unhinted advances, as the painter draws them.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

struct Style {
    bool bold, italic;
};

TEST(FontMetricsQt, TableAndFormulasMatchQFontMetricsF)
{
    const char* texts[] = {"0", "Ä", "Ö", "ÄÖ", "Uudista laskenta!", "Poikkileikkauksen leveys B[mm]=",
                           "Vaadittava minimiteräsmäärä Asvmin[mm2]=", "w/µ= ", " ,44 ", "AVATo"};
    for (float pt : {8.0f, 10.0f, 12.0f}) {
        for (Style st : {Style{false, false}, Style{true, false}, Style{false, true}, Style{true, true}}) {
            const platform::FontSpec fontSpec{"Arial", pt, st.bold, st.italic};
            SCOPED_TRACE(testing::Message() << pt << " pt bold " << st.bold << " italic " << st.italic);
            const QFont font = qtFontFor(fontSpec);
            ASSERT_EQ(QFontInfo(font).family(), "Liberation Sans") << "the font is not installed";
            const QFontMetricsF qm(font);
            const platform::FontMetricsPx m = platform::fontMetrics(fontSpec);
            EXPECT_EQ(m.pixelSize, QFontInfo(font).pixelSize());
            EXPECT_EQ(m.ascent, qm.ascent());
            EXPECT_EQ(m.descent, qm.descent());
            EXPECT_EQ(m.leading, qm.leading());
            EXPECT_EQ(m.height, qm.height());
            EXPECT_EQ(m.lineSpacing, qm.lineSpacing());
            EXPECT_EQ(m.averageCharWidth, qm.averageCharWidth());
            for (char32_t c = 0x20; c <= 0xFF; ++c) {
                if (c >= 0x7F && c < 0xA0) continue;  // control characters: never printed
                EXPECT_EQ(platform::advancePx(fontSpec, c), qm.horizontalAdvance(QChar(static_cast<char16_t>(c))))
                    << "U+" << std::hex << static_cast<unsigned>(c);
            }
            // A few symbols beyond Latin-1 that the table also carries.
            for (char16_t c : {u'\u0394', u'\u03B1', u'\u03C3', u'\u2013', u'\u2212', u'\u2264', u'\u2265'})
                EXPECT_EQ(platform::advancePx(fontSpec, c), qm.horizontalAdvance(QChar(c)))
                    << "U+" << std::hex << static_cast<unsigned>(c);
            for (const char* t : texts)
                EXPECT_EQ(platform::textWidthPx(fontSpec, t), qm.horizontalAdvance(QString::fromUtf8(t))) << t;
        }
    }
}

TEST(FontMetricsQt, QtKernsUnlessTheFontSaysNot)
{
    // Why the painter must switch kerning off: Qt's default narrows "AV".
    const platform::FontSpec fontSpec{"Liberation Sans", 8};
    QFont kerned = qtFontFor(fontSpec);
    kerned.setKerning(true);
    EXPECT_LT(QFontMetricsF(kerned).horizontalAdvance("AV"), platform::textWidthPx(fontSpec, "AV"));
}

}  // namespace

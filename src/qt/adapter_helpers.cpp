/*
 * Stateless conversions between the model's values and Qt's: captions, line ends, rectangles,
 * colours and drawn pictures. Out-of-range sizes are brought into a range Qt can take.
 */
#include "qt/adapter_internal.h"

namespace morvik::qtui {

// The character after an ampersand is copied as it is, so "&File" gives "File" and "R&&D" gives
// "R&D". A lone ampersand at the end stays.
QString withoutMnemonic(const std::string& caption) {
    QString s = toQString(caption);
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && i + 1 < s.size()) {
            ++i;
            out += s[i];
        } else {
            out += s[i];
        }
    }
    return out;
}

QString escapeAmpersands(QString s) { return s.replace(u'&', QStringLiteral("&&")); }

QString toMultiLine(const std::string& text) {
    QString s = toQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// Counterpart of toMultiLine(). Paragraph separators become "\n" first, so that the second step
// turns them into "\r\n" as well.
std::string fromMultiLine(const QString& shown) {
    QString s = shown;
    s.replace(QChar(0x2029), u'\n');
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return fromQString(s);
}

QString wrappedCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    // Measures what is seen: "&&" is parked as \x01 while single ampersands are removed, then
    // comes back as one.
    auto shown = [](QString s) { return s.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&'); };
    // A caption that fits keeps its spacing; a wrapped one loses repeated spaces in the split
    // below.
    if (width <= 0 || metrics.horizontalAdvance(shown(caption)) <= width) return caption;
    QString out;
    QString line;
    for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // A word wider than the limit still gets a line to itself and is not broken.
        if (line.isEmpty() || metrics.horizontalAdvance(shown(longer)) <= width) {
            line = longer;
        } else {
            out += line + u'\n';
            line = word;
        }
    }
    return out + line;
}

Qt::Alignment horizontalAlignment(int a) {
    switch (a) {
        case 1: return Qt::AlignRight;
        case 2: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

QRect pixelRectOf(const Control& c) {
    platform::PixelRect r = c.pixelRect();
    auto px = [](double v) {
        // NaN and infinities become 0, and clamping comes before rounding so the result fits an
        // int. A width of -3.2 rounds to -3 and ends as 0 below.
        if (!std::isfinite(v)) return 0;
        return static_cast<int>(std::lround(std::clamp(v, -1.0e6, 1.0e6)));
    };
    return QRect(px(r.x), px(r.y), std::max(0, px(r.w)), std::max(0, px(r.h)));
}

DrawingStamp drawingStamp(const platform::Surface& s) {
    return DrawingStamp{s.displayList().revision(), s.clientPixelWidth(), s.clientPixelHeight()};
}

void setColors(QWidget* w, std::initializer_list<QPalette::ColorRole> backRoles,
               std::initializer_list<QPalette::ColorRole> textRoles, const QColor& back, const QColor& fore) {
    QPalette p = w->palette();
    // Without a colour group this sets the background for disabled controls too, unlike the text
    // colour.
    for (QPalette::ColorRole r : backRoles) p.setColor(r, back);
    // A disabled control keeps the style's grey text.
    for (QPalette::ColorRole r : textRoles) {
        p.setColor(QPalette::Active, r, fore);
        p.setColor(QPalette::Inactive, r, fore);
    }
    w->setPalette(p);
}

QPixmap picturePixmap(const platform::Surface& s) {
    // At least 1 by 1, since a QPainter cannot draw on an empty pixmap.
    QPixmap pm(std::max(1, static_cast<int>(std::lround(s.clientPixelWidth()))),
               std::max(1, static_cast<int>(std::lround(s.clientPixelHeight()))));
    // A new pixmap's contents are undefined, so it is cleared before the drawing is replayed.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setClipRect(pm.rect());
    paintDeviceOps(p, s.deviceOps());
    return pm;
}

}  // namespace morvik::qtui

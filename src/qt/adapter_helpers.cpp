#include "qt/adapter_internal.h"

namespace morvik::qtui {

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

std::string fromMultiLine(const QString& shown) {
    QString s = shown;
    s.replace(QChar(0x2029), u'\n');
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return fromQString(s);
}

QString wrappedCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    auto shown = [](QString s) { return s.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&'); };
    if (width <= 0 || metrics.horizontalAdvance(shown(caption)) <= width) return caption;
    QString out;
    QString line;
    for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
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
        if (!std::isfinite(v)) return 0;
        return static_cast<int>(std::lround(std::clamp(v, -1.0e6, 1.0e6)));
    };
    return QRect(px(r.x), px(r.y), std::max(0, px(r.w)), std::max(0, px(r.h)));
}

namespace {
class Fingerprint {
public:
    void add(const void* p, std::size_t n) {
        auto b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= b[i];
            h_ *= 1099511628211ull;
        }
    }
    template <class T>
    void value(const T& v) {
        add(&v, sizeof v);
    }
    void text(const std::string& s) {
        value(s.size());
        add(s.data(), s.size());
    }
    std::uint64_t result() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};
}  // namespace

std::uint64_t drawingFingerprint(const platform::Surface& s) {
    Fingerprint f;
    const platform::DisplayList& list = s.displayList();
    f.value(s.clientPixelWidth());
    f.value(s.clientPixelHeight());
    f.value(list.ops().size());
    for (const platform::DrawOp& op : list.ops()) {
        f.value(op.kind);
        f.value(op.x1);
        f.value(op.y1);
        f.value(op.x2);
        f.value(op.y2);
        f.value(op.radius);
        f.value(op.start);
        f.value(op.end);
        f.value(op.color);
        f.value(op.state);
        f.text(op.text);
    }
    f.value(list.states().size());
    for (const platform::DrawState& st : list.states()) {
        f.value(st.scale.left);
        f.value(st.scale.top);
        f.value(st.scale.width);
        f.value(st.scale.height);
        f.value(st.scale.pixelWidth);
        f.value(st.scale.pixelHeight);
        f.value(st.drawWidth);
        f.value(st.drawStyle);
        f.value(st.fillStyle);
        f.value(st.fillColor);
        f.text(st.fontName);
        f.value(st.fontSize);
        f.value(st.fontBold);
        f.value(st.fontItalic);
    }
    return f.result();
}

void setColors(QWidget* w, std::initializer_list<QPalette::ColorRole> backRoles,
               std::initializer_list<QPalette::ColorRole> textRoles, const QColor& back, const QColor& fore) {
    QPalette p = w->palette();
    for (QPalette::ColorRole r : backRoles) p.setColor(r, back);
    // A disabled control keeps the style's grey text.
    for (QPalette::ColorRole r : textRoles) {
        p.setColor(QPalette::Active, r, fore);
        p.setColor(QPalette::Inactive, r, fore);
    }
    w->setPalette(p);
}

QPixmap picturePixmap(const platform::Surface& s) {
    QPixmap pm(std::max(1, static_cast<int>(std::lround(s.clientPixelWidth()))),
               std::max(1, static_cast<int>(std::lround(s.clientPixelHeight()))));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setClipRect(pm.rect());
    paintDeviceOps(p, s.deviceOps());
    return pm;
}

}  // namespace morvik::qtui

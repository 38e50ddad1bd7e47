/*
 * Turns the model's colours, texts and fonts into Qt's and paints a list of recorded operations
 * with them. paintDeviceOps walks the list once, in order, so later operations cover earlier ones.
 * Outlines get their pen from penOf, and text goes through makeFont and toQString. Nothing is kept
 * between calls, and the painter is handed back in the state it came in.
 */
#include "qt/painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

#include "platform/draw/font_metrics.h"
#include "platform/text/chars.h"

namespace morvik::qtui {

using platform::DeviceOp;
using platform::PenStyle;

QColor toQColor(platform::Color c) {
    return QColor(platform::redOf(c), platform::greenOf(c), platform::blueOf(c));
}

QColor toQColor(const platform::Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// A code point above U+FFFF is one element of u but two QChars in the result, so QString's size
// can exceed the model's character count.
QString toQString(const std::string& utf8) {
    std::u32string u = platform::toU32(utf8);
    return QString::fromUcs4(u.data(), static_cast<qsizetype>(u.size()));
}

// toUcs4 joins each surrogate pair back into one code point, so a character outside the basic
// plane is again counted once.
std::string fromQString(const QString& s) {
    QList<uint> u = s.toUcs4();
    std::u32string v;
    v.reserve(static_cast<std::size_t>(u.size()));
    for (uint c : u) v.push_back(static_cast<char32_t>(c));
    return platform::fromU32(v);
}

QFont makeFont(const std::string& family, int pixelSize, bool bold, bool italic) {
    QFont f(QString::fromStdString(std::string(platform::fontFamilyFor(family))));
    // Qt does not accept a pixel size of zero or less, so 0 becomes 1.
    f.setPixelSize(pixelSize < 1 ? 1 : pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferOutline);
    // Unhinted advances, whatever the desktop's font settings: a hinted face rounds
    // them to whole pixels and texts would no longer sit where the model measured them.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont controlFont(const std::string& name, double sizePt, bool bold, bool italic) {
    return makeFont(name, platform::fontPixelSize(sizePt), bold, italic);
}

namespace {

Qt::PenStyle qtPenStyle(PenStyle s) {
    switch (s) {
        case PenStyle::Solid: return Qt::SolidLine;
        case PenStyle::Dash: return Qt::DashLine;
        case PenStyle::Dot: return Qt::DotLine;
        case PenStyle::DashDot: return Qt::DashDotLine;
        case PenStyle::DashDotDot: return Qt::DashDotDotLine;
        case PenStyle::None: return Qt::NoPen;
    }
    // Reached only by a value outside the enumeration, which is drawn solid.
    return Qt::SolidLine;
}

QPen penOf(const DeviceOp& op) {
    QPen pen(toQColor(op.pen));
    pen.setStyle(qtPenStyle(op.penStyle));
    // Width 0 would give Qt's cosmetic pen, one device pixel wide under any transform. With at
    // least 1 the line scales with the page: at a scale of 12.5 it is 12.5 device pixels thick.
    int w = op.penWidth < 1 ? 1 : op.penWidth;
    pen.setWidth(w);
    // A one-pixel line keeps its end pixel; wide pens end round as the classic
    // drawing calls do.
    pen.setCapStyle(w == 1 ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(w == 1 ? Qt::MiterJoin : Qt::RoundJoin);
    return pen;
}

}  // namespace

void paintDeviceOps(QPainter& p, const std::vector<DeviceOp>& ops) {
    p.save();
    // Shapes keep hard pixel edges; only glyphs are smoothed.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const DeviceOp& op : ops) {
        switch (op.kind) {
            case DeviceOp::Kind::Line:
                p.setPen(penOf(op));
                p.setBrush(Qt::NoBrush);
                p.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
                break;
            case DeviceOp::Kind::Rect: {
                p.setPen(penOf(op));
                p.setBrush(op.filled ? QBrush(toQColor(op.fill)) : QBrush(Qt::NoBrush));
                QRectF r(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
                // With neither fill nor outline the other branch runs, and drawRect paints nothing
                // because pen and brush are both off.
                if (op.filled && op.penStyle == PenStyle::None) {
                    // The inside still shows when the outline is invisible.
                    p.fillRect(r, toQColor(op.fill));
                } else {
                    p.drawRect(r);
                }
                break;
            }
            case DeviceOp::Kind::Ellipse:
                p.setPen(penOf(op));
                p.setBrush(op.filled ? QBrush(toQColor(op.fill)) : QBrush(Qt::NoBrush));
                // Here x1, y1 is the centre and rx, ry the radii, not two corners as for a
                // rectangle.
                p.drawEllipse(QPointF(op.x1, op.y1), op.rx, op.ry);
                break;
            case DeviceOp::Kind::Arc: {
                p.setPen(penOf(op));
                p.setBrush(Qt::NoBrush);
                QRectF box(op.x1 - op.rx, op.y1 - op.ry, 2 * op.rx, 2 * op.ry);
                QPainterPath path;
                // Angles are in radians and grow counter-clockwise, while y grows downwards, hence
                // the minus. With centre (100, 100), radii 50 and a start of pi/2 the path begins
                // at (100, 50), the top. Starting there matters: arcTo first draws a line from the
                // current position, which would otherwise be (0, 0).
                path.moveTo(op.x1 + op.rx * std::cos(op.startAngle), op.y1 - op.ry * std::sin(op.startAngle));
                constexpr double kDeg = 180.0 / 3.14159265358979323846;
                // arcTo takes degrees, counter-clockwise when positive, so the signs pass through
                // unchanged.
                path.arcTo(box, op.startAngle * kDeg, op.spanAngle * kDeg);
                p.drawPath(path);
                break;
            }
            case DeviceOp::Kind::Dot: {
                QColor c = toQColor(op.pen);
                if (op.penWidth <= 1) {
                    // Fills the one pixel cell that holds the point: (10.7, 20.2) gives cell (10,
                    // 20). floor also rounds negative values down, so -0.5 falls in cell -1, where
                    // a cast would give 0.
                    p.fillRect(QRectF(std::floor(op.x1), std::floor(op.y1), 1, 1), c);
                } else {
                    p.setPen(Qt::NoPen);
                    p.setBrush(c);
                    // penWidth is the dot's diameter, so 5 gives a radius of 2.5.
                    double r = op.penWidth / 2.0;
                    p.drawEllipse(QPointF(op.x1, op.y1), r, r);
                }
                break;
            }
            case DeviceOp::Kind::Text:
                p.setFont(makeFont(op.fontFamily, op.fontPixelSize, op.bold, op.italic));
                p.setPen(toQColor(op.pen));
                // drawText takes a point as the left end of the baseline, so y2 holds the
                // baseline.
                p.drawText(QPointF(op.x1, op.y2), toQString(op.text));
                break;
        }
    }
    p.restore();
}

}  // namespace morvik::qtui

#include "platform/draw/display_list.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/text/chars.h"

namespace platform {

namespace {

// How far outside the client area device coordinates may reach before they are cut.
constexpr double kBand = 100000.0;

// The next revision of any display list; never the same twice in one run of the program.
std::uint64_t nextRevision()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// A number rounded half away from zero to `decimals` places, printed with no trailing zeros,
// no exponent and never as "-0".
std::string fmt(double v, int decimals)
{
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const double scaled = std::round(v * scale);
    if (std::fabs(scaled) < 1e15) {
        long long n = static_cast<long long>(scaled);
        if (n == 0) return "0";
        std::string s = n < 0 ? "-" : "";
        unsigned long long a = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
        const auto unit = static_cast<unsigned long long>(scale);
        s += std::to_string(a / unit);
        unsigned long long frac = a % unit;
        if (frac != 0) {
            std::string digits = std::to_string(frac);
            digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
            while (digits.back() == '0') digits.pop_back();
            s += "." + digits;
        }
        return s;
    }
    // Beyond 1e15 no decimals remain; to_chars writes no locale's separator or grouping.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, scaled / scale, std::chars_format::fixed, 0);
    return std::string(buf, res.ec == std::errc() ? res.ptr : buf);
}

std::string coord(float v) { return fmt(v, 2); }
std::string point(float x, float y) { return "(" + coord(x) + "," + coord(y) + ")"; }
std::string fine(float v) { return fmt(v, 4); }

std::string colorText(Color c)
{
    // Integer formats only: printf's locale touches nothing but the decimal point.
    char buf[40];
    if (isSystemColor(c))
        std::snprintf(buf, sizeof buf, "&H%08X", static_cast<unsigned>(c));
    else
        std::snprintf(buf, sizeof buf, "rgb(%d,%d,%d)", redOf(c), greenOf(c), blueOf(c));
    return buf;
}

std::string styleName(int drawStyle)
{
    switch (drawStyle) {
        case 1: return "dashed";
        case 2: return "dotted";
        case 3: return "dash-dot";
        case 4: return "dash-dot-dot";
        case 5: return "invisible";
        default: return "solid";
    }
}

std::string fillText(const DrawState& s)
{
    return s.fillStyle == 0 ? "fill solid " + colorText(s.fillColor) : std::string("fill none");
}

std::string fontText(const DrawState& s)
{
    std::string t = "font " + quoted(s.fontName) + " " + fmt(s.fontSize, 2);
    if (s.fontBold) t += " bold";
    if (s.fontItalic) t += " italic";
    return t;
}

std::string scaleText(const ScaleSnapshot& s)
{
    const float right = s.left + s.width;
    const float bottom = s.top + s.height;
    return "scale " + point(s.left, s.top) + "-" + point(right, bottom) + " " + fmt(s.pixelWidth, 2) +
           "x" + fmt(s.pixelHeight, 2) + "px";
}

bool usesPen(OpKind k)
{
    return k == OpKind::Line || k == OpKind::Box || k == OpKind::FilledBox || k == OpKind::Dot ||
           k == OpKind::Circle || k == OpKind::Arc;
}
bool usesStyle(OpKind k)
{
    return k == OpKind::Line || k == OpKind::Box || k == OpKind::Circle || k == OpKind::Arc;
}
bool usesFill(OpKind k) { return k == OpKind::Box || k == OpKind::Circle; }

PenStyle penStyleOf(int drawStyle)
{
    switch (drawStyle) {
        case 1: return PenStyle::Dash;
        case 2: return PenStyle::Dot;
        case 3: return PenStyle::DashDot;
        case 4: return PenStyle::DashDotDot;
        case 5: return PenStyle::None;
        default: return PenStyle::Solid;
    }
}

// Liang-Barsky: cuts the segment to the box; false when nothing of it lies inside.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                 double ymax)
{
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const double ox = x1, oy = y1;
    if (t1 < 1) {
        x2 = ox + t1 * dx;
        y2 = oy + t1 * dy;
    }
    if (t0 > 0) {
        x1 = ox + t0 * dx;
        y1 = oy + t0 * dy;
    }
    return true;
}

}  // namespace

Rgb toRgb(Color c)
{
    return Rgb{static_cast<std::uint8_t>(redOf(c)), static_cast<std::uint8_t>(greenOf(c)),
               static_cast<std::uint8_t>(blueOf(c))};
}

DisplayList::DisplayList(DrawState defaults) : defaults_(std::move(defaults)), revision_(nextRevision()) {}

void DisplayList::add(DrawOp op, const DrawState& state)
{
    if (states_.empty() || !(states_.back() == state)) states_.push_back(state);
    op.state = static_cast<std::uint32_t>(states_.size() - 1);
    ops_.push_back(std::move(op));
    revision_ = nextRevision();
}

void DisplayList::clear()
{
    ops_.clear();
    states_.clear();
    revision_ = nextRevision();
}

std::vector<std::string> DisplayList::dump() const
{
    std::vector<std::string> out;
    std::string lastScale;  // none shown yet
    Color lastColor = 0;
    std::string lastWidth = "width " + std::to_string(defaults_.penWidthPx());
    std::string lastStyle = "style " + styleName(defaults_.drawStyle);
    std::string lastFill = fillText(defaults_);
    std::string lastFont = fontText(defaults_);
    auto show = [&out](std::string& last, std::string now) {
        if (now != last) {
            out.push_back(now);
            last = std::move(now);
        }
    };
    for (const DrawOp& op : ops_) {
        const DrawState& s = states_[op.state];
        show(lastScale, scaleText(s.scale));
        if (op.kind != OpKind::Annotation && op.kind != OpKind::Picture && op.color != lastColor) {
            out.push_back("color " + colorText(op.color));
            lastColor = op.color;
        }
        if (usesPen(op.kind)) show(lastWidth, "width " + std::to_string(s.penWidthPx()));
        if (usesStyle(op.kind)) show(lastStyle, "style " + styleName(s.drawStyle));
        if (usesFill(op.kind)) show(lastFill, fillText(s));
        if (op.kind == OpKind::Text) show(lastFont, fontText(s));
        const std::string p1 = point(op.x1, op.y1);
        switch (op.kind) {
            case OpKind::Line: out.push_back("line " + p1 + "-" + point(op.x2, op.y2)); break;
            case OpKind::Box: out.push_back("box " + p1 + "-" + point(op.x2, op.y2)); break;
            case OpKind::FilledBox: out.push_back("filledbox " + p1 + "-" + point(op.x2, op.y2)); break;
            case OpKind::Dot: out.push_back("pset " + p1); break;
            case OpKind::Circle: out.push_back("circle " + p1 + " r=" + coord(op.radius)); break;
            case OpKind::Arc:
                out.push_back("arc " + p1 + " r=" + coord(op.radius) + " from " + fine(op.start) + " to " +
                              fine(op.end));
                break;
            case OpKind::Text: out.push_back("print " + p1 + " " + quoted(op.text)); break;
            case OpKind::Annotation:
                out.push_back("note " + p1 + " size=" + fine(op.size) + " angle=" + fine(op.angle) + " " +
                              quoted(op.text));
                break;
            case OpKind::Picture:
                out.push_back("picture " + p1 + " " + std::to_string(op.picture ? op.picture->ops().size() : 0) +
                              " items");
                break;
        }
    }
    return out;
}

std::vector<DeviceOp> DisplayList::deviceOps() const
{
    std::vector<DeviceOp> out;
    out.reserve(ops_.size());
    for (const DrawOp& op : ops_) {
        if (op.kind == OpKind::Annotation) continue;
        const DrawState& s = states_[op.state];
        const ScaleSnapshot& sc = s.scale;
        const double xmin = -kBand, ymin = -kBand;
        const double xmax = sc.pixelWidth + kBand, ymax = sc.pixelHeight + kBand;
        auto inBand = [&](double l, double t, double r, double b) {
            return r >= xmin && l <= xmax && b >= ymin && t <= ymax;
        };
        DeviceOp d;
        d.pen = toRgb(op.color);
        d.penWidth = s.penWidthPx();
        d.penStyle = penStyleOf(s.drawStyle);
        d.x1 = sc.toDeviceX(op.x1);
        d.y1 = sc.toDeviceY(op.y1);
        switch (op.kind) {
            case OpKind::Line:
                d.kind = DeviceOp::Kind::Line;
                d.x2 = sc.toDeviceX(op.x2);
                d.y2 = sc.toDeviceY(op.y2);
                if (!clipSegment(d.x1, d.y1, d.x2, d.y2, xmin, ymin, xmax, ymax)) continue;
                break;
            case OpKind::Box:
            case OpKind::FilledBox: {
                d.kind = DeviceOp::Kind::Rect;
                const double x2 = sc.toDeviceX(op.x2), y2 = sc.toDeviceY(op.y2);
                const double l = std::min(d.x1, x2), r = std::max(d.x1, x2);
                const double t = std::min(d.y1, y2), b = std::max(d.y1, y2);
                if (!inBand(l, t, r, b)) continue;
                // Cutting the sides to the band keeps everything that can show.
                d.x1 = std::max(l, xmin);
                d.x2 = std::min(r, xmax);
                d.y1 = std::max(t, ymin);
                d.y2 = std::min(b, ymax);
                if (op.kind == OpKind::FilledBox) {
                    d.filled = true;
                    d.fill = d.pen;
                    d.penStyle = PenStyle::Solid;
                } else if (s.fillStyle == 0) {
                    d.filled = true;
                    d.fill = toRgb(s.fillColor);
                }
                break;
            }
            case OpKind::Dot:
                d.kind = DeviceOp::Kind::Dot;
                d.penStyle = PenStyle::Solid;
                if (!inBand(d.x1, d.y1, d.x1, d.y1)) continue;
                break;
            case OpKind::Circle:
            case OpKind::Arc: {
                d.kind = op.kind == OpKind::Circle ? DeviceOp::Kind::Ellipse : DeviceOp::Kind::Arc;
                d.rx = op.radius * std::fabs(sc.pixelsPerUnitX);
                d.ry = op.radius * std::fabs(sc.pixelsPerUnitY);
                if (!inBand(d.x1 - d.rx, d.y1 - d.ry, d.x1 + d.rx, d.y1 + d.ry)) continue;
                if (op.kind == OpKind::Circle) {
                    if (s.fillStyle == 0) {
                        d.filled = true;
                        d.fill = toRgb(s.fillColor);
                    }
                } else {
                    // The angles are the caller's own, on the screen; an end below the start
                    // goes on through 0, and equal angles make the whole round.
                    constexpr double kTwoPi = 2 * std::numbers::pi;
                    const double start = op.start, end = op.end;
                    double span = std::fmod(end - start, kTwoPi);
                    if (span < 0) span += kTwoPi;
                    if (span == 0) span = kTwoPi;
                    d.startAngle = start;
                    d.spanAngle = span;
                }
                break;
            }
            case OpKind::Text: {
                d.kind = DeviceOp::Kind::Text;
                const FontSpec font = s.font();
                const FontMetricsPx m = fontMetrics(font);
                if (!inBand(d.x1, d.y1, d.x1, d.y1)) continue;
                d.y2 = d.y1 + m.ascent;
                d.text = op.text;
                d.fontFamily = std::string(fontFamilyFor(font.name));
                d.fontPixelSize = m.pixelSize;
                d.bold = font.bold;
                d.italic = font.italic;
                break;
            }
            case OpKind::Annotation: continue;
            case OpKind::Picture: {
                if (!op.picture || !inBand(d.x1, d.y1, d.x1, d.y1)) continue;
                for (DeviceOp p : op.picture->deviceOps()) {
                    // Every kind is placed by (x1, y1); a line and a box end at (x2, y2), and
                    // a text's baseline is y2.
                    const bool hasEnd = p.kind == DeviceOp::Kind::Line || p.kind == DeviceOp::Kind::Rect;
                    p.x1 += d.x1;
                    p.y1 += d.y1;
                    if (hasEnd) p.x2 += d.x1;
                    if (hasEnd || p.kind == DeviceOp::Kind::Text) p.y2 += d.y1;
                    out.push_back(std::move(p));
                }
                continue;
            }
        }
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace platform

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
// Built by appending: "(" + ... draws a false -Wrestrict from GCC 12 at -O3.
std::string point(float x, float y)
{
    std::string s(1, '(');
    s += coord(x);
    s += ',';
    s += coord(y);
    s += ')';
    return s;
}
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

namespace {

// The row of a horizontal line one pixel wide from dx1 to dx2 at dy on the device, when
// it may coalesce: left to right, finite, and clear of the rows' boundaries.
inline bool coalescingRow(double dx1, double dx2, double dy, std::int64_t& row)
{
    // Every comparison fails on a NaN; dx2 > dx1 > -1e300 and dx2 < 1e300 hold both finite.
    if (!(dx2 > dx1 && dx1 > -1e300 && dx2 < 1e300 && dy > -1e9 && dy < 1e9)) return false;
    auto r = static_cast<std::int64_t>(dy);  // toward zero, then down to the floor
    if (static_cast<double>(r) > dy) --r;
    const double frac = dy - static_cast<double>(r);  // exact
    if (!(frac >= 1e-6 && frac <= 1 - 1e-6)) return false;
    row = r;
    return true;
}

// Whether the operation paints nothing but opaque pixels of colour c (or nothing at all).
bool paintsOnly(const DrawOp& op, const DrawState& s, Color c)
{
    const bool pen = s.drawStyle == 5 || op.color == c;
    const bool fill = s.fillStyle != 0 || s.fillColor == c;
    switch (op.kind) {
        case OpKind::Annotation: return true;
        case OpKind::Line:
        case OpKind::Arc: return pen;
        case OpKind::Dot:
        case OpKind::FilledBox: return op.color == c;
        case OpKind::Box:
        case OpKind::Circle: return pen && fill;
        // A text's edges blend with what lies below; a picture may hold anything.
        case OpKind::Text:
        case OpKind::Picture: return false;
    }
    return false;
}

// The device box the operation may paint (rows r0..r1, x up to xRight), with a margin; false
// when that cannot be told.
bool deviceBox(const DrawOp& op, const DrawState& s, std::int64_t& r0, std::int64_t& r1, double& xRight)
{
    const ScaleSnapshot& sc = s.scale;
    const double x1 = sc.toDeviceX(op.x1), y1 = sc.toDeviceY(op.y1);
    double lo = y1, hi = y1, right = x1;
    double margin = s.penWidthPx() + 2.0;
    switch (op.kind) {
        case OpKind::Line:
        case OpKind::Box:
        case OpKind::FilledBox: {
            const double y2 = sc.toDeviceY(op.y2);
            lo = std::min(y1, y2);
            hi = std::max(y1, y2);
            right = std::max(x1, sc.toDeviceX(op.x2));
            break;
        }
        case OpKind::Circle:
        case OpKind::Arc: {
            const double ry = op.radius * std::fabs(sc.pixelsPerUnitY);
            lo = y1 - ry;
            hi = y1 + ry;
            right = x1 + op.radius * std::fabs(sc.pixelsPerUnitX);
            break;
        }
        case OpKind::Text: {
            const FontSpec f = s.font();
            const FontMetricsPx m = fontMetrics(f);
            hi = y1 + m.height;
            right = x1 + textWidthPx(f, op.text);
            margin += m.pixelSize;  // slanted and overhanging glyphs
            break;
        }
        case OpKind::Dot:
        case OpKind::Annotation: break;
        case OpKind::Picture: return false;  // its extent is the other surface's
    }
    lo -= margin;
    hi += margin;
    right += margin;
    if (!(lo > -1e12 && hi < 1e12 && std::isfinite(right))) return false;
    r0 = static_cast<std::int64_t>(std::floor(lo));
    r1 = static_cast<std::int64_t>(std::ceil(hi));
    xRight = right;
    return true;
}

// The line as a Line operation records it.
DrawOp lineOp(const LineSegment& l, Color color)
{
    DrawOp op;
    op.kind = OpKind::Line;
    op.x1 = l.x1;
    op.y1 = l.y1;
    op.x2 = l.x2;
    op.y2 = l.y2;
    op.color = color;
    return op;
}

// Room for this many operations is taken at the first: most lists hold dozens to hundreds,
// and growing from one moves every operation again and again.
constexpr std::size_t kFirstCapacity = 64;

// Rows beyond this many from the first ones seen of a group go to its map.
constexpr std::int64_t kRowWindow = 1 << 16;

}  // namespace

DisplayList::Lineage::Lineage() : id(nextRevision()) {}
DisplayList::Lineage::Lineage(const Lineage&) : id(nextRevision()) {}
DisplayList::Lineage& DisplayList::Lineage::operator=(const Lineage&)
{
    id = nextRevision();
    return *this;
}

DisplayList::DisplayList(DrawState defaults, bool coalesce)
    : defaults_(std::move(defaults)), revision_(nextRevision()), coalesce_(coalesce)
{
}

std::uint32_t DisplayList::stateIndex(const DrawState& state)
{
    if (states_.empty() || !(states_.back() == state)) states_.push_back(state);
    return static_cast<std::uint32_t>(states_.size() - 1);
}

void DisplayList::add(DrawOp op, const DrawState& state)
{
    record(std::move(op), state);
    revision_ = nextRevision();
}

const DrawState* DisplayList::lastState() const
{
    settlePending();
    return states_.empty() ? nullptr : &states_.back();
}

void DisplayList::addInLastState(DrawOp&& op)
{
    settlePending();
    if (coalesce_ && !groups_.empty()) endRows(op, states_.back());
    op.state = static_cast<std::uint32_t>(states_.size() - 1);
    if (ops_.capacity() == 0) ops_.reserve(kFirstCapacity);
    ops_.push_back(std::move(op));
    revision_ = nextRevision();
}

void DisplayList::addLines(std::span<const LineSegment> lines, Color color, const DrawState& state)
{
    if (lines.empty()) return;
    settlePending();
    revision_ = nextRevision();
    if (!coalesce_) {
        const std::uint32_t ix = stateIndex(state);
        for (const LineSegment& l : lines) {
            DrawOp op = lineOp(l, color);
            op.state = ix;
            ops_.push_back(std::move(op));
        }
        return;
    }
    // What record() does line by line, taken a run at a time: a run is lines in a row that
    // may coalesce, of one start, one after the other. Line by line, the first one of the run
    // longer than the row's live line takes its place, then the first one longer than that,
    // and so on: what stays is the run's first longest line, where it is longer than the
    // live one. The lines' device ends and rows are worked out first, without branches
    // where they can be.
    const ScaleSnapshot& sc = state.scale;
    const bool thin = state.penWidthPx() == 1;
    struct Run {
        std::size_t best = 0;  // the first longest line
        std::int64_t row = 0;
        double end = 0;        // its device end
        float x1 = 0;          // the start of every line of the run
        bool coalesces = false;
    };
    const std::size_t n = lines.size();
    thread_local std::vector<double> ends;
    thread_local std::vector<std::int64_t> rowOf;
    thread_local std::vector<unsigned char> coalesces;
    thread_local std::vector<Run> runs;
    ends.resize(n);
    rowOf.resize(n);
    coalesces.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const LineSegment& l = lines[i];
        const double dx1 = sc.toDeviceX(l.x1), dx2 = sc.toDeviceX(l.x2);
        ends[i] = dx2;
        coalesces[i] = thin && l.y1 == l.y2 && coalescingRow(dx1, dx2, sc.toDeviceY(l.y1), rowOf[i]);
    }
    // The runs: a line that continues the run before it makes it longer, any other one
    // starts a run of its own; runs[k] is the run of line i.
    runs.resize(n);
    std::size_t k = 0;
    Run cur{0, rowOf[0], ends[0], lines[0].x1, coalesces[0] != 0};
    runs[0] = cur;
    for (std::size_t i = 1; i < n; ++i) {
        const bool c = coalesces[i] != 0;
        const bool continues = c && cur.coalesces && rowOf[i] == cur.row && lines[i].x1 == cur.x1;
        const bool longer = ends[i] > cur.end;
        Run next{i, rowOf[i], ends[i], lines[i].x1, c};
        next.best = continues ? (longer ? i : cur.best) : i;
        next.end = continues ? (longer ? ends[i] : cur.end) : ends[i];
        k += continues ? 0 : 1;
        cur = next;
        runs[k] = cur;
    }
    runs.resize(k + 1);

    StateOf st{state};
    for (const Run& r : runs) {
        const LineSegment& l = lines[r.best];
        if (r.coalesces) {
            coalesceLine(l, r.row, sc.toDeviceX(l.x1), r.end, color, st);
        } else {
            record(lineOp(l, color), state);
        }
    }
}

namespace {

// Whether the run is one a pixel row at a time may settle.
bool settlesByRows(const StepLineRun& run, const DrawState& state)
{
    const std::size_t n = run.size();
    const ScaleSnapshot& sc = state.scale;
    if (n == 0 || state.penWidthPx() != 1 || !(sc.pixelsPerUnitX > 0)) return false;
    // Top down, lengths never growing, all finite: the first and the last line then hold
    // every line between them.
    if (!(run.ky > 0) || !(run.kx > 0) || !std::isfinite(run.y(0)) || !std::isfinite(run.dx(0)) ||
        !std::isfinite(run.y(n - 1)) || !std::isfinite(run.dx(n - 1)))
        return false;
    if (run.n) {
        // A progression: y grows with i, and the lengths fall with the factors where the
        // upper lines have the longer base (or all lines one base).
        const bool lens = run.upper == 0 || run.upper >= n || run.lenUpper >= run.lenLower;
        if (!(run.yStep >= 0) || !run.factorsNeverGrow || !(run.factor || run.factorOf) || !lens || !(run.lenLower >= 0) ||
            !(run.lenUpper >= 0))
            return false;
    } else {
        // Four at a time, without branches.
        const double* ys = run.ys.data();
        const double* dxs = run.dxs.data();
        bool m0 = true, m1 = true, m2 = true, m3 = true;
        std::size_t i = 1;
        for (; i + 3 < n; i += 4) {
            m0 &= (ys[i - 1] <= ys[i]) & (dxs[i - 1] >= dxs[i]);
            m1 &= (ys[i] <= ys[i + 1]) & (dxs[i] >= dxs[i + 1]);
            m2 &= (ys[i + 1] <= ys[i + 2]) & (dxs[i + 1] >= dxs[i + 2]);
            m3 &= (ys[i + 2] <= ys[i + 3]) & (dxs[i + 2] >= dxs[i + 3]);
        }
        for (; i < n; ++i) m0 &= (ys[i - 1] <= ys[i]) & (dxs[i - 1] >= dxs[i]);
        if (!(m0 && m1 && m2 && m3)) return false;
    }
    // Every line left to right (the last, shortest one is), finite and in rows the painter
    // can take; the device ends never grow (pixelsPerUnitX > 0) and the rows move one way.
    const LineSegment first = run.line(0), last = run.line(n - 1);
    const double dx1 = sc.toDeviceX(run.x1), ende = sc.toDeviceX(last.x2), alku = sc.toDeviceX(first.x2);
    const double ylin = sc.toDeviceY(first.y1), alin = sc.toDeviceY(last.y1);
    return ende > dx1 && dx1 > -1e300 && alku < 1e300 && std::fabs(ylin) < 1e9 && std::fabs(alin) < 1e9;
}

// The device row of a device y.
std::int64_t rowOf(double y)
{
    auto r = static_cast<std::int64_t>(y);
    if (static_cast<double>(r) > y) --r;
    return r;
}

// Whether run b, drawn right after run a in the same colour and state, covers every pixel
// a paints: both progressions of one start, scale, length and factor function, b's lines
// lower and no shorter line by line (so b's first line in each of a's rows comes no later
// than a's, and is no shorter), no pixel row between two of b's lines, and the same top
// row. b's factors are a's where the state is the same, and no smaller where they rise with
// the state and b's is no lower. (Each length is a product of numbers that are not
// negative, each no smaller in b, and rounding never reverses an order.)
bool covers(const StepLineRun& b, const StepLineRun& a, const DrawState& state)
{
    const ScaleSnapshot& sc = state.scale;
    if (!(sc.pixelsPerUnitY > 0) || a.n != b.n || a.n < 2 || a.upper != b.upper || a.factor || b.factor ||
        !a.factorOf || a.factorOf != b.factorOf)
        return false;
    const std::array<double, 4>& fa = a.factorState;
    const std::array<double, 4>& fb = b.factorState;
    const bool rising = a.factorsRiseWithState && b.factorsRiseWithState && fa[0] == fb[0] && fa[2] == fb[2] &&
                        fa[3] == fb[3] && fb[1] >= fa[1];
    if (!(fa == fb || rising)) return false;
    if (!(a.x1 == b.x1 && a.y0 == b.y0 && a.ky == b.ky && a.kx == b.kx)) return false;
    if (!(b.yStep >= a.yStep && b.yStart >= a.yStart && b.lenUpper >= a.lenUpper && b.lenLower >= a.lenLower))
        return false;
    const double b0 = sc.toDeviceY(static_cast<float>(b.y(0)));
    const double bn = sc.toDeviceY(static_cast<float>(b.y(b.n - 1)));
    if (!((bn - b0) / static_cast<double>(b.n - 1) <= 0.9)) return false;
    return rowOf(b0) == rowOf(sc.toDeviceY(static_cast<float>(a.y(0))));
}

}  // namespace

bool DisplayList::addStepLineRun(const StepLineRun& run, Color color, const DrawState& state)
{
    if (!coalesce_ || !settlesByRows(run, state)) return false;
    revision_ = nextRevision();
    const bool asideable = run.n > 0 && !run.factor && run.factorOf;
    if (pending_) {
        if (asideable && pending_->color == color && pending_->state == state && covers(run, pending_->run, state)) {
            pending_ = PendingRun{run, color, state};
            return true;
        }
        settlePending();
    }
    if (asideable) {
        pending_ = PendingRun{run, color, state};
        return true;
    }
    return applyStepLineRun(run, color, state);
}

void DisplayList::settlePending() const
{
    if (!pending_) return;
    const PendingRun p = std::move(*pending_);
    pending_.reset();
    const_cast<DisplayList*>(this)->applyStepLineRun(p.run, p.color, p.state);
}

bool DisplayList::applyStepLineRun(const StepLineRun& run, Color color, const DrawState& state)
{
    const std::size_t n = run.size();
    const ScaleSnapshot& sc = state.scale;
    const double dx1 = sc.toDeviceX(run.x1);
    StateOf st{state};
    // A line's y in single precision and on the device.
    auto yf = [&](std::size_t i) { return static_cast<float>(run.y(i)); };
    auto dev = [&](float y) { return sc.toDeviceY(y); };
    // The rows of the lines fall on a straight line but for the rounding of each line's y to
    // single precision: the end of each row is guessed from it and then found exactly.
    const float yf0 = yf(0);
    const double a0 = dev(yf0), an = dev(yf(n - 1));
    const double perLine = n > 1 ? (an - a0) / static_cast<double>(n - 1) : 0;
    const double linesPerPixel = perLine != 0 ? 1 / perLine : 0;
    // Every line is of this one group; rows of other colours end where a line is settled.
    LineGroup* g = &group(color, penStyleOf(state.drawStyle), dx1);
    bool others = false;
    for (const LineGroup& o : groups_) others |= o.color != color;
    float yfi = yf0;
    double yi = a0;
    for (std::size_t i = 0; i < n;) {
        const std::int64_t row = rowOf(yi);
        // The first line p of another row, if any: the guess, then steps to the exact place;
        // yl is the row's last line's device y, yp the next line's.
        std::size_t p = n;
        if (perLine != 0) {
            const double raja = perLine > 0 ? static_cast<double>(row + 1) : static_cast<double>(row);
            const double arvio = (raja - a0) * linesPerPixel;
            p = !(arvio > static_cast<double>(i)) ? i + 1
                : arvio >= static_cast<double>(n - 1) ? n
                                                      : static_cast<std::size_t>(arvio) + 1;
        }
        double yl = p - 1 == i ? yi : dev(yf(p - 1));
        while (rowOf(yl) != row) {
            --p;
            yl = p - 1 == i ? yi : dev(yf(p - 1));
        }
        float yfp = p < n ? yf(p) : 0.0f;
        double yp = dev(yfp);
        while (p < n && rowOf(yp) == row) {
            yl = yp;
            ++p;
            yfp = p < n ? yf(p) : 0.0f;
            yp = dev(yfp);
        }
        const std::size_t j = p - 1;
        const double fi = yi - static_cast<double>(row), fj = yl - static_cast<double>(row);
        if (fi >= 1e-6 && fi <= 1 - 1e-6 && fj >= 1e-6 && fj <= 1 - 1e-6) {
            // The run's first line is its longest: it settles the row for all of them.
            const LineSegment l{run.x1, yfi, run.x1 + static_cast<float>(run.dx(i)), yfi + static_cast<float>(0.0)};
            if (others) {
                coalesceLine(l, row, dx1, sc.toDeviceX(l.x2), color, st);
                g = &group(color, penStyleOf(state.drawStyle), dx1);
            } else {
                settle(*g, l, row, sc.toDeviceX(l.x2), color, st);
            }
        } else {
            // A line at a row boundary: each line of the run on its own.
            for (std::size_t k = i; k <= j; ++k) record(lineOp(run.line(k), color), state);
            g = &group(color, penStyleOf(state.drawStyle), dx1);
            others = false;
            for (const LineGroup& o : groups_) others |= o.color != color;
        }
        i = p;
        yi = yp;
        yfi = yfp;
    }
    return true;
}

void DisplayList::clear()
{
    ops_.clear();
    states_.clear();
    groups_.clear();
    pending_.reset();
    revision_ = nextRevision();
    lineage_ = Lineage();
}

void DisplayList::setCoalescing(bool on)
{
    settlePending();
    coalesce_ = on;
    groups_.clear();
}


void DisplayList::record(DrawOp op, const DrawState& state)
{
    // A line drawn on its own stays as drawn: only runs of lines coalesce. It still ends the
    // rows it may paint over.
    settlePending();
    if (coalesce_ && !groups_.empty()) endRows(op, state);
    op.state = stateIndex(state);
    if (ops_.capacity() == 0) ops_.reserve(kFirstCapacity);
    ops_.push_back(std::move(op));
}

std::uint32_t DisplayList::stateIndex(StateOf& s)
{
    if (!s.known) s.index = stateIndex(s.state);
    s.known = true;
    return s.index;
}

void DisplayList::coalesceLine(const LineSegment& l, std::int64_t row, double dx1, double dx2, Color color,
                               StateOf& st)
{
    // Lines of other colours in this row may no longer take a later place.
    if (st.state.drawStyle != 5)
        for (LineGroup& o : groups_)
            if (o.color != color) endRows(o, row, row);
    settle(group(color, penStyleOf(st.state.drawStyle), dx1), l, row, dx2, color, st);
}

void DisplayList::settle(LineGroup& g, const LineSegment& l, std::int64_t row, double dx2, Color color, StateOf& st)
{
    const Live live = this->live(g, row);
    if (*live.op != 0) {
        // The live line covers this one: nothing to record.
        if (dx2 <= *live.x2) return;
        // This one covers the live line: it takes the live line's place.
        DrawOp& kept = ops_[*live.op - 1];
        kept.x1 = l.x1;
        kept.y1 = l.y1;
        kept.x2 = l.x2;
        kept.y2 = l.y2;
        kept.state = stateIndex(st);
        ++lengthened_;
        *live.x2 = dx2;
        return;
    }
    DrawOp op = lineOp(l, color);
    op.state = stateIndex(st);
    ops_.push_back(std::move(op));
    *live.op = static_cast<std::uint32_t>(ops_.size());
    *live.x2 = dx2;
}

DisplayList::LineGroup& DisplayList::group(Color color, PenStyle style, double dx1)
{
    for (LineGroup& g : groups_)
        if (g.color == color && g.style == style && g.x1 == dx1) return g;
    LineGroup g;
    g.color = color;
    g.style = style;
    g.x1 = dx1;
    groups_.push_back(std::move(g));
    return groups_.back();
}

DisplayList::Live DisplayList::live(LineGroup& g, std::int64_t row)
{
    const auto size = static_cast<std::int64_t>(g.op.size());
    if (size == 0) {
        g.base = row - 256;
        g.op.assign(1024, 0);
        g.x2.assign(1024, 0);
    } else if (row < g.base || row >= g.base + size) {
        const std::int64_t lo = std::min(row, g.base), hi = std::max(row + 1, g.base + size);
        if (hi - lo > kRowWindow) {
            auto& e = g.far[row];
            return Live{&e.first, &e.second};
        }
        // The window grows to the new row and half as much again beyond it.
        const std::int64_t extra = (hi - lo) / 2;
        const std::int64_t newLo = row < g.base ? std::max(lo - extra, g.base + size - kRowWindow) : g.base;
        const std::int64_t newHi = row < g.base ? hi : std::min(hi + extra, newLo + kRowWindow);
        std::vector<std::uint32_t> op(static_cast<std::size_t>(newHi - newLo), 0);
        std::vector<double> x2(op.size(), 0);
        std::copy(g.op.begin(), g.op.end(), op.begin() + (g.base - newLo));
        std::copy(g.x2.begin(), g.x2.end(), x2.begin() + (g.base - newLo));
        g.op = std::move(op);
        g.x2 = std::move(x2);
        g.base = newLo;
    }
    const auto i = static_cast<std::size_t>(row - g.base);
    return Live{&g.op[i], &g.x2[i]};
}

void DisplayList::endRows(LineGroup& g, std::int64_t r0, std::int64_t r1)
{
    const std::int64_t lo = std::max(r0, g.base);
    const std::int64_t hi = std::min(r1 + 1, g.base + static_cast<std::int64_t>(g.op.size()));
    if (lo < hi) std::fill(g.op.begin() + (lo - g.base), g.op.begin() + (hi - g.base), 0u);
    if (g.far.empty()) return;
    if (r1 - r0 < static_cast<std::int64_t>(g.far.size())) {
        for (std::int64_t r = r0; r <= r1; ++r) g.far.erase(r);
    } else {
        std::erase_if(g.far, [&](const auto& e) { return e.first >= r0 && e.first <= r1; });
    }
}

void DisplayList::endRows(const DrawOp& op, const DrawState& s)
{
    std::int64_t r0 = 0, r1 = 0;
    double xRight = 0;
    const bool known = deviceBox(op, s, r0, r1, xRight);
    for (LineGroup& g : groups_) {
        if (paintsOnly(op, s, g.color)) continue;
        if (known) {
            // The group's lines paint no column left of the one their start lies in.
            if (xRight < g.x1 - 1) continue;
            endRows(g, r0, r1);
        } else {
            std::fill(g.op.begin(), g.op.end(), 0u);
            g.far.clear();
        }
    }
}

std::vector<std::string> DisplayList::dump() const
{
    settlePending();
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
    settlePending();
    std::vector<DeviceOp> out;
    out.reserve(ops_.size());
    for (const DrawOp& op : ops_) appendDeviceOps(op, out);
    return out;
}

void DisplayList::appendDeviceOps(const DrawOp& op, std::vector<DeviceOp>& out) const
{
    if (op.kind == OpKind::Annotation) return;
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
            if (!clipSegment(d.x1, d.y1, d.x2, d.y2, xmin, ymin, xmax, ymax)) return;
            break;
        case OpKind::Box:
        case OpKind::FilledBox: {
            d.kind = DeviceOp::Kind::Rect;
            const double x2 = sc.toDeviceX(op.x2), y2 = sc.toDeviceY(op.y2);
            const double l = std::min(d.x1, x2), r = std::max(d.x1, x2);
            const double t = std::min(d.y1, y2), b = std::max(d.y1, y2);
            if (!inBand(l, t, r, b)) return;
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
            if (!inBand(d.x1, d.y1, d.x1, d.y1)) return;
            break;
        case OpKind::Circle:
        case OpKind::Arc: {
            d.kind = op.kind == OpKind::Circle ? DeviceOp::Kind::Ellipse : DeviceOp::Kind::Arc;
            d.rx = op.radius * std::fabs(sc.pixelsPerUnitX);
            d.ry = op.radius * std::fabs(sc.pixelsPerUnitY);
            if (!inBand(d.x1 - d.rx, d.y1 - d.ry, d.x1 + d.rx, d.y1 + d.ry)) return;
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
            if (!inBand(d.x1, d.y1, d.x1, d.y1)) return;
            d.y2 = d.y1 + m.ascent;
            d.text = op.text;
            d.fontFamily = std::string(fontFamilyFor(font.name));
            d.fontPixelSize = m.pixelSize;
            d.bold = font.bold;
            d.italic = font.italic;
            break;
        }
        case OpKind::Annotation: return;
        case OpKind::Picture: {
            if (!op.picture || !inBand(d.x1, d.y1, d.x1, d.y1)) return;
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
            return;
        }
    }
    out.push_back(std::move(d));
}

}  // namespace platform

/*
 * Turns drawing calls in user units into operations of a display list, and keeps the scale, the
 * pen and the current point those calls depend on. Coordinates are rounded to float and steps
 * added before the check for finite values. Single operations go through record(), which files
 * each under the drawing state in force; step lines go to the list directly. A change of scale or
 * client size must refresh snapshot_, and a change of a DrawState field must clear
 * lastStateCurrent_, or later operations would be filed under a stale state.
 */
#include "platform/draw/surface.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

namespace platform {

bool PrintArg::sameAs(const PrintArg& o) const
{
    // With the kinds known to be equal, the std::get calls below cannot throw.
    if (v_.index() != o.v_.index()) return false;
    if (const auto* a = std::get_if<std::string>(&v_)) return *a == std::get<std::string>(o.v_);
    // Comparing bits also makes a NaN equal to a NaN of the same pattern, which == would deny.
    if (const auto* a = std::get_if<double>(&v_))
        return std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(std::get<double>(o.v_));
    if (const auto* a = std::get_if<float>(&v_))
        return std::bit_cast<std::uint32_t>(*a) == std::bit_cast<std::uint32_t>(std::get<float>(o.v_));
    if (const auto* a = std::get_if<long long>(&v_)) return *a == std::get<long long>(o.v_);
    if (const auto* a = std::get_if<TabTag>(&v_)) return a->column == std::get<TabTag>(o.v_).column;
    return true;  // a print zone
}

namespace {

// Less than this (in pixels) counts as standing on a zone or column edge, so that a position
// that float rounding put a hair before an edge is not mistaken for one still short of it.
constexpr double kEdgeSlackPx = 1e-3;
constexpr int kZoneColumns = 14;

// User gets 1 only to complete the switch: recalcStandardScale() and computeSnapshot() do not ask
// for a factor in that mode.
double unitsPerPixel(ScaleMode m)
{
    switch (m) {
        case ScaleMode::Twips: return kTwipsPerPixel;
        case ScaleMode::Millimeters: return 25.4 / 96.0;
        case ScaleMode::Pixels:
        case ScaleMode::User: break;
    }
    return 1.0;
}

bool finite(float v) { return std::isfinite(v); }

DrawState defaultsFor(SurfaceKind kind)
{
    DrawState s;
    s.fontSize = kind == SurfaceKind::Printer ? 10.0f : 8.0f;
    return s;
}

}  // namespace

// list_ is built from defaults_ and kind_, so both must stay declared before it in the class.
Surface::Surface(SurfaceKind kind)
    : kind_(kind), defaults_(defaultsFor(kind)), list_(defaults_, kind != SurfaceKind::Printer)
{
    resetState();
}

void Surface::resetState()
{
    // The mode comes first because recalcStandardScale() takes its unit from it.
    mode_ = ScaleMode::Twips;
    recalcStandardScale();
    curX_ = curY_ = 0;
    resetPen();
}

void Surface::resetPen()
{
    // DrawState has no foreground colour, so defaults_ cannot supply it; the drawing calls copy it
    // into the operation itself.
    foreColor_ = 0;
    fillColor_ = defaults_.fillColor;
    fillStyle_ = defaults_.fillStyle;
    drawWidth_ = defaults_.drawWidth;
    drawStyle_ = defaults_.drawStyle;
    fontName_ = defaults_.fontName;
    fontSize_ = defaults_.fontSize;
    fontBold_ = defaults_.fontBold;
    fontItalic_ = defaults_.fontItalic;
    stateChanged();
}

DisplayList Surface::takeDisplayList()
{
    DisplayList page = std::move(list_);
    // A new list is assigned so that nothing depends on what the move left behind in the old one.
    list_ = DisplayList(defaults_, kind_ != SurfaceKind::Printer);
    return page;
}

// ---- Size and scale ----------------------------------------------------------------------

void Surface::setClientPixels(double w, double h)
{
    if (!std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0) return;
    clientW_ = w;
    clientH_ = h;
    // A user scale keeps its numbers, and only its pixels per unit change: a ScaleWidth of 100 on
    // 200 pixels is 2 pixels a unit, on 400 pixels 4. The scaleChanged() below is what brings that
    // into snapshot_.
    if (mode_ != ScaleMode::User) recalcStandardScale();
    scaleChanged();
}

// Must not be called in the user mode, whose numbers it would overwrite. In twips a client area
// 800 pixels wide gives a ScaleWidth of 800 * 15 = 12000.
void Surface::recalcStandardScale()
{
    const double upp = unitsPerPixel(mode_);
    left_ = top_ = 0;
    width_ = static_cast<float>(clientW_ * upp);
    height_ = static_cast<float>(clientH_ * upp);
    scaleChanged();
}

void Surface::setScaleMode(ScaleMode mode)
{
    mode_ = mode;
    if (mode != ScaleMode::User) recalcStandardScale();
    scaleChanged();
}

void Surface::Scale() { setScaleMode(ScaleMode::Twips); }

void Surface::Scale(double x1, double y1, double x2, double y2)
{
    const float fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
    const float fx2 = static_cast<float>(x2), fy2 = static_cast<float>(y2);
    // Subtracted in float, so corners that differ only beyond single precision give a width of 0
    // and the call is ignored. A negative result is kept and turns the axis round: (0,100)-(50,0)
    // gives a height of -100, and on 200 pixels -2 pixels a unit.
    const float w = fx2 - fx1, h = fy2 - fy1;
    if (!finite(fx1) || !finite(fy1) || !finite(w) || !finite(h) || w == 0 || h == 0) return;
    mode_ = ScaleMode::User;
    left_ = fx1;
    top_ = fy1;
    width_ = w;
    height_ = h;
    scaleChanged();
}

// The other three scale numbers stay as the previous mode left them, so coming from twips the
// width is still the one in twips.
void Surface::setScaleLeft(double v)
{
    const auto f = static_cast<float>(v);
    if (!finite(f)) return;
    mode_ = ScaleMode::User;
    left_ = f;
    scaleChanged();
}

void Surface::setScaleTop(double v)
{
    const auto f = static_cast<float>(v);
    if (!finite(f)) return;
    mode_ = ScaleMode::User;
    top_ = f;
    scaleChanged();
}

void Surface::setScaleWidth(double v)
{
    const auto f = static_cast<float>(v);
    if (!finite(f) || f == 0) return;
    mode_ = ScaleMode::User;
    width_ = f;
    scaleChanged();
}

void Surface::setScaleHeight(double v)
{
    const auto f = static_cast<float>(v);
    if (!finite(f) || f == 0) return;
    mode_ = ScaleMode::User;
    height_ = f;
    scaleChanged();
}

ScaleSnapshot Surface::computeSnapshot() const
{
    ScaleSnapshot s;
    s.left = left_;
    s.top = top_;
    s.width = width_;
    s.height = height_;
    s.pixelWidth = clientW_;
    s.pixelHeight = clientH_;
    // A standard mode takes its factor from the unit, not from width_ and height_, which are
    // already rounded to float. In a user scale the sign of the width or height carries over to
    // the factor.
    if (mode_ == ScaleMode::User) {
        s.pixelsPerUnitX = clientW_ / width_;
        s.pixelsPerUnitY = clientH_ / height_;
    } else {
        s.pixelsPerUnitX = s.pixelsPerUnitY = 1.0 / unitsPerPixel(mode_);
    }
    return s;
}

double Surface::unitsX(double px) const
{
    const double ppu = snapshot_.pixelsPerUnitX;
    // A client area of zero width under a user scale has 0 pixels a unit; any distance then counts
    // as 0 units instead of a division by zero.
    return ppu == 0 ? 0 : px / ppu;
}

double Surface::unitsY(double px) const
{
    const double ppu = snapshot_.pixelsPerUnitY;
    return ppu == 0 ? 0 : px / ppu;
}

// ---- State -------------------------------------------------------------------------------

void Surface::setCurrentX(double v)
{
    const auto f = static_cast<float>(v);
    if (finite(f)) curX_ = f;
}

void Surface::setCurrentY(double v)
{
    const auto f = static_cast<float>(v);
    if (finite(f)) curY_ = f;
}

void Surface::setFontSize(double points)
{
    const auto f = static_cast<float>(points);
    // A refused size still reaches stateChanged(), which costs record() one comparison of states
    // and changes nothing else.
    if (finite(f) && f > 0) fontSize_ = f;
    stateChanged();
}

// ForeColor is absent, so changing it does not start a new state. A field added here must also be
// compared in inState(), and its setter must call stateChanged().
DrawState Surface::currentState() const
{
    DrawState s;
    s.scale = snapshot_;
    s.drawWidth = drawWidth_;
    s.drawStyle = drawStyle_;
    s.fillStyle = fillStyle_;
    s.fillColor = fillColor_;
    s.fontName = fontName_;
    s.fontSize = fontSize_;
    s.fontBold = fontBold_;
    s.fontItalic = fontItalic_;
    return s;
}

bool Surface::inState(const DrawState& s) const
{
    // Field for field what currentState() gives; the font name, the one field that is no number, last.
    return s.drawWidth == drawWidth_ && s.drawStyle == drawStyle_ && s.fillStyle == fillStyle_ &&
           s.fillColor == fillColor_ && s.fontSize == fontSize_ && s.fontBold == fontBold_ &&
           s.fontItalic == fontItalic_ && s.scale == snapshot_ && s.fontName == fontName_;
}

void Surface::record(DrawOp&& op)
{
    if (textsOnly_ && op.kind != OpKind::Text && op.kind != OpKind::Annotation) return;
    // Most operations are drawn in the state of the one before: that state is not built anew,
    // nor compared again while nothing changed it.
    const bool samassa = (lastStateCurrent_ && list_.revision() == knownRevision_) ||
                         [this] {
                             // The comparison finds a match even when a setting was changed and
                             // put back, so no second copy of the same state is added. Without a
                             // last state the operation goes in with a full one.
                             const DrawState* last = list_.lastState();
                             return last && inState(*last);
                         }();
    if (samassa) list_.addInLastState(std::move(op));
    else list_.add(std::move(op), currentState());
    // The list's last state is now the current one, until a setting or another addition.
    lastStateCurrent_ = true;
    // Read after the addition, so that this operation's own change does not count as a foreign
    // one. Cls() and StepLines() change list_ without passing here, and the revision is what gives
    // them away.
    knownRevision_ = list_.revision();
}

// Both coordinates are taken or neither, so one bad value cannot leave the point half moved.
void Surface::moveTo(float x, float y)
{
    if (finite(x) && finite(y)) {
        curX_ = x;
        curY_ = y;
    }
}

// ---- Drawing -----------------------------------------------------------------------------

void Surface::Cls()
{
    list_.clear();
    curX_ = curY_ = 0;
}

void Surface::Line(std::optional<Pt> from, Pt to, std::optional<Color> color, BoxKind kind)
{
    float x1 = curX_, y1 = curY_;
    if (from) {
        const auto fx = static_cast<float>(from->x), fy = static_cast<float>(from->y);
        // A stepped end counts from the start just worked out, not from the current point. From
        // (10,10), Step(5,0)-Step(20,0) runs from (15,10) to (35,10), and the current point ends
        // at (35,10).
        x1 = from->step ? curX_ + fx : fx;
        y1 = from->step ? curY_ + fy : fy;
    }
    const auto tx = static_cast<float>(to.x), ty = static_cast<float>(to.y);
    const float x2 = to.step ? x1 + tx : tx;
    const float y2 = to.step ? y1 + ty : ty;
    // Tested after the steps are added, so a sum that overflows float is refused like a bad
    // argument, before the current point moves.
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2)) return;
    if (textsOnly_) {
        moveTo(x2, y2);
        return;
    }
    DrawOp op;
    op.kind = kind == BoxKind::Box ? OpKind::Box : kind == BoxKind::BoxFilled ? OpKind::FilledBox : OpKind::Line;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = color.value_or(foreColor_);
    record(std::move(op));
    moveTo(x2, y2);
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<Color> color)
{
    Line(Pt{x1, y1}, Pt{x2, y2}, color);
}

void Surface::LineTo(double x, double y, std::optional<Color> color) { Line(std::nullopt, Pt{x, y}, color); }

void Surface::LineStep(double dx, double dy, std::optional<Color> color)
{
    Line(std::nullopt, Pt{dx, dy, true}, color);
}

void Surface::StepLines(double x, std::span<const double> ys, std::span<const double> dxs,
                        std::optional<Color> color)
{
    StepLineRun run;
    run.x1 = static_cast<float>(x);
    run.ys = ys;
    run.dxs = dxs;
    StepLines(run, color);
}

void Surface::StepLines(const StepLineRun& run, std::optional<Color> color)
{
    // Each line as Line(Pt{x1, y}, Pt{dx, 0, true}) records it: in single precision, the
    // end point the start plus the step, nothing of a line with a coordinate that is no
    // number.
    const std::size_t n = run.size();
    const Color c = color.value_or(foreColor_);
    // Strips drawn top down with lengths that never grow are taken a pixel row at a time.
    if (n > 0 && !textsOnly_ && list_.addStepLineRun(run, c, currentState())) {
        // The run was taken whole, so the point goes where the last of as many Line calls would
        // leave it.
        const LineSegment l = run.line(n - 1);
        moveTo(l.x2, l.y2);
        return;
    }
    // The buffer keeps its capacity between calls on a thread. It is sized for all n lines, but
    // only the first m hold lines of this call, and only those are passed on.
    thread_local std::vector<LineSegment> lines;
    lines.resize(n);
    std::size_t m = 0;
    // Starting from the current point leaves it in place when the run is empty or every line in it
    // is skipped.
    float endX = curX_, endY = curY_;
    for (std::size_t i = 0; i < n; ++i) {
        const LineSegment l = run.line(i);
        if (!finite(l.x1) || !finite(l.y1) || !finite(l.x2) || !finite(l.y2)) continue;
        lines[m++] = l;
        endX = l.x2;
        endY = l.y2;
    }
    // This bypasses record(), so the texts-only switch has to be tested here as well.
    if (!textsOnly_) list_.addLines(std::span<const LineSegment>(lines.data(), m), c, currentState());
    moveTo(endX, endY);
}

void Surface::Box(double x1, double y1, double x2, double y2, std::optional<Color> color)
{
    Line(Pt{x1, y1}, Pt{x2, y2}, color, BoxKind::Box);
}

void Surface::BoxFilled(double x1, double y1, double x2, double y2, std::optional<Color> color)
{
    Line(Pt{x1, y1}, Pt{x2, y2}, color, BoxKind::BoxFilled);
}

void Surface::PSet(Pt p, std::optional<Color> color)
{
    const auto fx = static_cast<float>(p.x), fy = static_cast<float>(p.y);
    const float x = p.step ? curX_ + fx : fx;
    const float y = p.step ? curY_ + fy : fy;
    if (!finite(x) || !finite(y)) return;
    if (textsOnly_) {
        moveTo(x, y);
        return;
    }
    DrawOp op;
    op.kind = OpKind::Dot;
    op.x1 = x;
    op.y1 = y;
    op.color = color.value_or(foreColor_);
    record(std::move(op));
    moveTo(x, y);
}

void Surface::PSet(double x, double y, std::optional<Color> color) { PSet(Pt{x, y}, color); }

void Surface::Circle(Pt centre, double r, std::optional<Color> color, std::optional<double> start,
                     std::optional<double> end)
{
    const auto fx = static_cast<float>(centre.x), fy = static_cast<float>(centre.y);
    const float x = centre.step ? curX_ + fx : fx;
    const float y = centre.step ? curY_ + fy : fy;
    const auto fr = static_cast<float>(r);
    const bool arc = start.has_value() || end.has_value();
    // One angle is enough to make an arc: a start of 1 alone runs from 1 to 2*pi. Giving 0 and
    // 2*pi outright is still recorded as an arc, and so is not filled.
    const auto a0 = static_cast<float>(start.value_or(0.0));
    const auto a1 = static_cast<float>(end.value_or(2 * 3.14159265358979323846));
    if (!finite(x) || !finite(y) || !finite(fr) || !finite(a0) || !finite(a1)) return;
    // Moved before the radius is tested, since a circle that draws nothing still sets the current
    // point to its centre.
    moveTo(x, y);
    if (!(fr > 0) || textsOnly_) return;
    DrawOp op;
    op.kind = arc ? OpKind::Arc : OpKind::Circle;
    op.x1 = x;
    op.y1 = y;
    op.radius = fr;
    op.start = a0;
    op.end = a1;
    op.color = color.value_or(foreColor_);
    record(std::move(op));
}

void Surface::Circle(double x, double y, double r, std::optional<Color> color)
{
    Circle(Pt{x, y}, r, color);
}

void Surface::Circle(double x, double y, double r, std::optional<Color> color, double start, double end)
{
    Circle(Pt{x, y}, r, color, start, end);
}

void Surface::Annotation(std::string text, double x, double y, double size, double angle)
{
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    const auto fs = static_cast<float>(size), fa = static_cast<float>(angle);
    if (!finite(fx) || !finite(fy) || !finite(fs) || !finite(fa)) return;
    DrawOp op;
    op.kind = OpKind::Annotation;
    op.x1 = fx;
    op.y1 = fy;
    op.size = fs;
    op.angle = fa;
    op.text = std::move(text);
    // Passing through record() keeps the annotation in texts-only mode; there is no moveTo(), so
    // printing goes on where it was.
    record(std::move(op));
}

void Surface::PaintPicture(const Surface& source, double x, double y)
{
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (!finite(fx) || !finite(fy)) return;
    DrawOp op;
    op.kind = OpKind::Picture;
    op.x1 = fx;
    op.y1 = fy;
    // The copy is complete before record() touches list_, so a surface can also paint its own
    // drawing onto itself.
    op.picture = std::make_shared<const DisplayList>(source.displayList());
    record(std::move(op));
}

// ---- Text --------------------------------------------------------------------------------

namespace {

// Hands each line of a text, split at its line breaks (CR LF, CR, LF), to f in order.
template <typename F>
void forEachLine(std::string_view text, F&& f)
{
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        f(text.substr(begin, i - begin));
        // Steps over the LF so that CR LF is one break; LF followed by CR still counts as two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    // Runs even when nothing is left: an empty text gives one empty line, and "ab" with a break
    // after it gives "ab" and an empty line.
    f(text.substr(begin));
}

}  // namespace

double Surface::TextWidth(std::string_view text) const
{
    const FontSpec f = font();
    double widest = 0;
    // The maximum is taken in pixels. In user units the widths are negative when x grows
    // leftwards, and the largest would then be the narrowest line.
    forEachLine(text, [&](std::string_view line) { widest = std::max(widest, textWidthPx(f, line)); });
    return unitsX(widest);
}

double Surface::TextHeight(std::string_view text) const
{
    std::size_t count = 0;
    forEachLine(text, [&](std::string_view) { ++count; });
    const double lines = static_cast<double>(count);
    // Uses height, the same step newLine takes in printItems(), so the result matches how far
    // printing moves down. Three lines of 12 pixels in twips make 3 * 12 * 15 = 540.
    return unitsY(lines * fontMetrics(font()).height);
}

void Surface::Print(std::initializer_list<PrintArg> items, PrintEnd end)
{
    printItems(items.begin(), items.end(), end);
}

void Surface::Print(const PrintArg& item, PrintEnd end) { printItems(&item, &item + 1, end); }

void Surface::Print(const std::vector<PrintArg>& items, PrintEnd end)
{
    printItems(items.data(), items.data() + items.size(), end);
}

// Works through the items with the current point as the cursor. Text collects in run while the
// point moves on; whatever moves the point other than by text must flush first, or the next text
// would be joined to the wrong place.
void Surface::printItems(const PrintArg* begin, const PrintArg* end, PrintEnd how)
{
    const FontSpec f = font();
    const FontMetricsPx m = fontMetrics(f);
    const ScaleSnapshot& sc = snapshot_;
    const char sep = locale_ ? locale_->decimalSeparator : ',';

    // Items that abut on one line are recorded as one text.
    std::string run;
    float runX = 0, runY = 0;
    auto flush = [&] {
        if (run.empty()) return;
        DrawOp op;
        op.kind = OpKind::Text;
        op.x1 = runX;
        op.y1 = runY;
        op.color = foreColor_;
        op.text = std::move(run);
        // A moved-from string has no specified content, and an empty run is the sign that the next
        // text sets a new start point.
        run.clear();
        record(std::move(op));
    };
    auto setX = [&](double x) { moveTo(static_cast<float>(x), curY_); };
    auto newLine = [&] {
        flush();
        // unitsY() is negative when y grows upwards, so adding it moves down the screen in either
        // direction of the scale.
        moveTo(left_, static_cast<float>(curY_ + unitsY(m.height)));
    };
    // Where the current point stands, in pixels right of the left edge of the client area.
    auto pixelsFromLeft = [&] { return (static_cast<double>(curX_) - left_) * sc.pixelsPerUnitX; };
    auto nextZone = [&] {
        flush();
        const double zone = kZoneColumns * m.averageCharWidth;
        // With an average width of 6 pixels a zone is 84 wide: from 100 pixels, floor(100.001 /
        // 84) + 1 = 2 leads to 168. Standing at 83.9995 also leads to 168, because the slack
        // counts it as on the edge at 84.
        const double k = std::floor((pixelsFromLeft() + kEdgeSlackPx) / zone) + 1;
        setX(left_ + unitsX(k * zone));
    };
    auto tab = [&](int column) {
        flush();
        // Column 5 at 6 pixels a character is 24 pixels from the left, and a column below 1 counts
        // as column 1. Standing at 30 starts a new line first; standing on 24 stays on this one.
        const double target = (column < 1 ? 0 : column - 1) * m.averageCharWidth;
        if (pixelsFromLeft() > target + kEdgeSlackPx) newLine();
        setX(left_ + unitsX(target));
    };
    auto text = [&](std::string_view t) {
        bool first = true;
        forEachLine(t, [&](std::string_view line) {
            if (!first) newLine();
            first = false;
            // An empty piece records nothing, but its line break has already been carried out
            // above, so blank lines still take their height.
            if (line.empty()) return;
            // Only the first piece fixes where the recorded text starts; later ones are appended
            // and just move the current point on by their width.
            if (run.empty()) {
                runX = curX_;
                runY = curY_;
            }
            run += line;
            setX(curX_ + unitsX(textWidthPx(f, line)));
        });
    };

    for (const PrintArg* it = begin; it != end; ++it) {
        const auto& v = it->v_;
        if (const auto* s = std::get_if<std::string>(&v)) text(*s);
        else if (const auto* d = std::get_if<double>(&v)) text(printItem(*d, sep));
        else if (const auto* fl = std::get_if<float>(&v)) text(printItem(*fl, sep));
        else if (const auto* n = std::get_if<long long>(&v)) text(printItem(*n));
        else if (std::holds_alternative<PrintArg::ZoneTag>(v)) nextZone();
        else if (const auto* t = std::get_if<PrintArg::TabTag>(&v)) tab(t->column);
    }
    // Each ending flushes, directly or through newLine and nextZone; otherwise the text still held
    // in run would be lost on return.
    switch (how) {
        case PrintEnd::NewLine: newLine(); break;
        case PrintEnd::NextZone: nextZone(); break;
        case PrintEnd::Stay: flush(); break;
    }
}

}  // namespace platform

#pragma once
// The retained drawing of a surface: what was drawn, in the user units it was given, with the
// scale, pen, fill and font in force at the time. It converts to device pixels only on
// request (deviceOps), and prints itself as a stable text (dump) that tests compare.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw/color.h"
#include "platform/draw/font_metrics.h"

namespace platform {

class DisplayList;

// The mapping from user units to client-area pixels when an operation was recorded. Later
// scale or size changes do not move what was drawn before them.
struct ScaleSnapshot {
    float left = 0, top = 0, width = 0, height = 0;  // ScaleLeft/Top/Width/Height
    double pixelWidth = 0, pixelHeight = 0;          // the client area
    double pixelsPerUnitX = 1, pixelsPerUnitY = 1;   // signed: negative where a user axis runs
                                                     // against the screen's (y up)
    double toDeviceX(double x) const { return (x - left) * pixelsPerUnitX; }
    double toDeviceY(double y) const { return (y - top) * pixelsPerUnitY; }
    bool operator==(const ScaleSnapshot&) const = default;
};

struct DrawState {
    ScaleSnapshot scale;
    int drawWidth = 1;  // as set; anything below 1 draws 1 pixel wide
    int drawStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible,
                        // 6 solid (inside); others draw solid
    int fillStyle = 1;  // 0 solid (FillColor), anything else: no fill
    Color fillColor = 0;
    std::string fontName = "Liberation Sans";
    float fontSize = 8;
    bool fontBold = false;
    bool fontItalic = false;

    int penWidthPx() const { return drawWidth < 1 ? 1 : drawWidth; }
    FontSpec font() const { return FontSpec{fontName, fontSize, fontBold, fontItalic}; }
    bool operator==(const DrawState&) const = default;
};

enum class OpKind {
    Line,        // (x1,y1)-(x2,y2)
    Box,         // corners (x1,y1), (x2,y2): outline in the colour, inside by the fill state
    FilledBox,   // corners (x1,y1), (x2,y2): filled with the colour
    Dot,         // (x1,y1), DrawWidth wide
    Circle,      // centre (x1,y1), radius: outline in the colour, inside by the fill state
    Arc,         // centre (x1,y1), radius, start..end radians as given, never filled
    Text,        // upper-left corner (x1,y1), one line of text
    Annotation,  // not drawn: what the stroke-font writer wrote at (x1,y1), size, angle
    Picture,     // another surface's drawing, its client area's upper-left corner at (x1,y1)
};

struct DrawOp {
    OpKind kind = OpKind::Line;
    float x1 = 0, y1 = 0;
    float x2 = 0, y2 = 0;
    float radius = 0;
    float start = 0, end = 0;   // Arc
    float size = 0, angle = 0;  // Annotation
    Color color = 0;            // the colour argument or ForeColor, as the stored code
    std::string text;           // Text, Annotation
    std::uint32_t state = 0;    // index into DisplayList::states()
    std::shared_ptr<const DisplayList> picture;  // Picture: the drawing as it stood when painted
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
Rgb toRgb(Color c);  // resolves system colours

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, None };

// One operation in client-area pixels (x right, y down, (0,0) the upper-left corner of the
// client area or of the page), ready to paint with no knowledge of user scales. Pixel
// coordinates are not rounded. Nothing is clipped here except what lies so far outside that a
// painter could not take it (see deviceOps); the painter clips to the client area.
struct DeviceOp {
    enum class Kind {
        Line,     // from (x1,y1) to (x2,y2)
        Rect,     // x1 <= x2, y1 <= y2: left, top, right, bottom
        Ellipse,  // centre (x1,y1), radii rx, ry (a circle of the user scale)
        Arc,      // centre (x1,y1), radii rx, ry, startAngle, spanAngle; never filled
        Dot,      // a filled round dot of diameter penWidth centred at (x1,y1);
                  // penWidth 1 is the one pixel that holds the point
        Text,     // one line; upper-left corner (x1,y1), baseline at y2 = y1 + ascent;
                  // no background; kerning off
    };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double rx = 0, ry = 0;
    // Arc angles in radians, counter-clockwise as seen on the screen from 3 o'clock, on the
    // ellipse's own parameter: the point at angle t is (x1 + rx cos t, y1 - ry sin t), which is
    // QPainterPath::arcTo's convention (in degrees). spanAngle is in (0, 2*pi].
    double startAngle = 0, spanAngle = 0;
    Rgb pen;                         // line, outline, dot and text colour
    int penWidth = 1;                // whole pixels, at least 1
    PenStyle penStyle = PenStyle::Solid;
    bool filled = false;             // Rect, Ellipse: paint the inside with fill
    Rgb fill;
    std::string text;                // UTF-8
    std::string fontFamily;          // always a family the font table measures
    int fontPixelSize = 0;
    bool bold = false, italic = false;
};

// One straight line of addLines, in user units as a Line records them.
struct LineSegment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Horizontal lines from one x, as Surface::StepLines records them: line i runs from
// (x1, y0 + y(i)·ky) by the step dx(i)·kx, each in single precision. The lines' own y and
// length are given in ys and dxs; or, where n is set, they follow a progression: y(i) =
// i·yStep + yStart, dx(i) = (i < upper ? lenUpper : lenLower)·factor(i), for i = 0..n-1,
// the factors from a table, or worked out when a line needs one by factorOf from the
// numbers in factorState alone (two runs with the same function and numbers have the same
// factors), with factorsNeverGrow telling that the caller knows factor(i + 1) <= factor(i).
struct StepLineRun {
    float x1 = 0;
    double y0 = 0, ky = 1, kx = 1;
    std::span<const double> ys, dxs;
    std::size_t n = 0, upper = 0;
    double yStep = 0, yStart = 0, lenUpper = 0, lenLower = 0;
    const double* factor = nullptr;
    double (*factorOf)(const std::array<double, 4>& state, std::size_t i) = nullptr;
    std::array<double, 4> factorState{};
    bool factorsNeverGrow = false;
    // factorOf(state, i) never falls as state[1] grows, the other entries the same.
    bool factorsRiseWithState = false;

    std::size_t size() const { return n ? n : std::min(ys.size(), dxs.size()); }
    double yOf(std::size_t i) const { return n ? static_cast<double>(i) * yStep + yStart : ys[i]; }
    double factorAt(std::size_t i) const { return factor ? factor[i] : factorOf(factorState, i); }
    double dxOf(std::size_t i) const { return n ? (i < upper ? lenUpper : lenLower) * factorAt(i) : dxs[i]; }
    double y(std::size_t i) const { return y0 + yOf(i) * ky; }
    double dx(std::size_t i) const { return dxOf(i) * kx; }
    LineSegment line(std::size_t i) const
    {
        const auto yf = static_cast<float>(y(i));
        return LineSegment{x1, yf, x1 + static_cast<float>(dx(i)), yf + static_cast<float>(0.0)};
    }
};

class DisplayList {
public:
    // `defaults` is the state a fresh surface starts with; the dump names only what differs.
    // With `coalesce`, see setCoalescing.
    explicit DisplayList(DrawState defaults = {}, bool coalesce = false);

    void add(DrawOp op, const DrawState& state);
    // The state the last operation was added in (any run kept aside worked out first), none
    // before the first; and adding in it again, the same as add(op, *lastState()).
    const DrawState* lastState() const;
    void addInLastState(DrawOp&& op);
    // Lines in one colour and one state: the same as adding each as a Line op, in order,
    // but that they may coalesce.
    void addLines(std::span<const LineSegment> lines, Color color, const DrawState& state);
    // The same for a run of step lines drawn top down with lengths that never grow (ys
    // never falling, dxs never rising, ky and kx positive, every value finite), when the
    // list coalesces, the pen is one pixel wide and the lines run left to right: a run of
    // such lines in one pixel row is settled by its first line, the longest, so only the
    // lines at the rows' ends are worked out. False, with nothing added, for a run that is
    // not such a run.
    //
    // A progression whose factors are worked out from its own numbers is kept aside
    // instead, until anything else is added or the list is read; a run of the same kind
    // that follows it and covers every pixel of it in each row (its lines lower and no
    // shorter, line by line, its factors the same or, where they rise with the state, of a
    // state no lower, close enough to leave no pixel row between them, and from the same
    // top row) takes its place without it ever being worked out, as the searches draw
    // deeper blocks at depth after depth.
    bool addStepLineRun(const StepLineRun& run, Color color, const DrawState& state);
    void clear();

    // Coalescing keeps the list of a surface shown one user pixel to one device pixel from
    // growing without bound under many lines drawn over each other, while the painted
    // picture stays the same pixel for pixel. It touches only the lines of addLines and
    // addStepLineRun (an operation added on its own stays as drawn, so a drawing reads back
    // as drawn), and of those only horizontal lines one pixel wide, drawn left to right,
    // that start at the same device x in the same colour and pen style: the painter fills
    // pixel row floor(y) of such a line from the column of its start to the column of its
    // end, dashes counted from its start, so a longer line of the group in the same row
    // covers every pixel of a shorter one. Of such lines a row keeps one:
    //   - a line the live one covers is not recorded;
    //   - a line that covers the live one takes its place in the list (painted earlier,
    //     which leaves the same pixels, since nothing painted since in those rows had another
    //     colour);
    // and anything recorded that may paint those rows in another colour (or blend, as text
    // does) ends the row's live line, so the next one of the row is recorded anew. Lines
    // whose y lies within a millionth of a pixel of a row boundary are always recorded, so
    // that a painter offset by whole pixels finds the same rows. A line that was not recorded
    // still moves the surface's current point. Off, every operation is recorded; turning it
    // off forgets what was live.
    void setCoalescing(bool on);
    bool coalescing() const { return coalesce_; }

    bool empty() const { return ops_.empty() && !pending_; }
    // Changes with every add and clear. The numbers come from one counter for all lists in the
    // program, and a new list takes a fresh one, so a number once seen stands for one content
    // only: an owner that painted a list at some revision need not paint it again while the
    // revision stays, even when the surface was handed a new list meanwhile. (A copy keeps its
    // original's revision, which is right while both hold the same.)
    std::uint64_t revision() const { return revision_; }
    // A number that stays while the list only grows at its end: while it is the same, every
    // operation once read keeps its index and its contents (but for the lines counted by
    // linesLengthened), so that a reader that kept what it made of the first n operations
    // need read only those after them. A new list, a copy (the copy and the copied-to list)
    // and clear take a fresh one, never the same twice in one run of the program.
    std::uint64_t lineage() const { return lineage_.id; }
    // How often coalescing lengthened a line already in the list in place, under one lineage
    // (see setCoalescing): the one change an operation once recorded may undergo.
    std::uint64_t linesLengthened() const { return lengthened_; }
    const std::vector<DrawOp>& ops() const
    {
        settlePending();
        return ops_;
    }
    const std::vector<DrawState>& states() const
    {
        settlePending();
        return states_;
    }
    const DrawState& stateOf(const DrawOp& op) const { return states_[op.state]; }

    // One line per operation, user coordinates rounded to 0.01, texts in double quotes;
    // before an operation, a line for each state it uses that differs from what the dump last
    // showed (from the surface defaults at the start; the scale is always shown first):
    //   scale (-498,-450)-(900,1050) 1398x1500px
    //   color rgb(255,0,0)            width 3            style dashed
    //   fill solid rgb(0,0,0)         fill none          font "Arial" 12 bold italic
    //   line (0,0)-(10,5)             box (0,0)-(10,5)   filledbox (0,0)-(10,5)
    //   pset (3,4)                    circle (3,4) r=2   arc (3,4) r=2 from 1.5708 to 3.14
    //   print (-428.1,-420) "Mumax = 12,5 "
    //   note (10,20) size=0.3 angle=1.5708 "C30/37"
    //   picture (10,20) 240 items
    // Angles and annotation sizes show four decimals. Nothing of the format depends on the
    // machine: numbers are rounded on their decimal value and printed without exponent.
    std::vector<std::string> dump() const;

    // Every drawn operation in order, converted with its own scale snapshot; annotations are
    // left out. A line is cut to a band of 100000 pixels around the client area, and dots,
    // circles, arcs and texts wholly outside that band are left out, so that a stray
    // coordinate cannot hand the painter numbers it cannot draw. A picture gives its own
    // operations, moved to where it was painted.
    std::vector<DeviceOp> deviceOps() const;
    // The same for one operation of this list, appended to out.
    void appendDeviceOps(const DrawOp& op, std::vector<DeviceOp>& out) const;

private:
    // The live line of each pixel row of one group of lines (colour, pen style and device
    // start): its op index + 1 (0 none) and its device end. Rows near the ones seen are
    // held in a window; rows far from them in a map.
    struct LineGroup {
        Color color = 0;
        PenStyle style = PenStyle::Solid;
        double x1 = 0;
        std::int64_t base = 0;
        std::vector<std::uint32_t> op;
        std::vector<double> x2;
        std::unordered_map<std::int64_t, std::pair<std::uint32_t, double>> far;
    };
    struct Live {
        std::uint32_t* op = nullptr;
        double* x2 = nullptr;
    };

    std::uint32_t stateIndex(const DrawState& state);
    // A step-line run kept aside, and working it out into the list.
    struct PendingRun {
        StepLineRun run;
        Color color = 0;
        DrawState state;
    };
    void settlePending() const;
    bool applyStepLineRun(const StepLineRun& run, Color color, const DrawState& state);
    // Records an operation as it is, ending the rows it may paint over.
    void record(DrawOp op, const DrawState& state);
    LineGroup& group(Color color, PenStyle style, double dx1);
    static Live live(LineGroup& g, std::int64_t row);
    // The lines that may coalesce settled one by one: the live line of their row covers a
    // line, or a line takes its place, or a line becomes the row's first.
    // The state's index is looked up once for many lines of one state.
    struct StateOf {
        const DrawState& state;
        std::uint32_t index = 0;
        bool known = false;
    };
    std::uint32_t stateIndex(StateOf& s);
    void coalesceLine(const LineSegment& l, std::int64_t row, double dx1, double dx2, Color color, StateOf& state);
    // The same in a group already found, no other colour's rows to end.
    void settle(LineGroup& g, const LineSegment& l, std::int64_t row, double dx2, Color color, StateOf& state);
    // Ends the live lines of the rows the operation may paint, in every group whose colour it
    // may paint over.
    void endRows(const DrawOp& op, const DrawState& s);
    static void endRows(LineGroup& g, std::int64_t r0, std::int64_t r1);

    DrawState defaults_;
    std::vector<DrawOp> ops_;
    std::vector<DrawState> states_;
    std::uint64_t revision_;
    // Fresh for every list and every copy.
    struct Lineage {
        std::uint64_t id;
        Lineage();
        Lineage(const Lineage&);
        Lineage& operator=(const Lineage&);
        ~Lineage() = default;
    };
    Lineage lineage_;
    std::uint64_t lengthened_ = 0;
    bool coalesce_ = false;
    std::vector<LineGroup> groups_;
    mutable std::optional<PendingRun> pending_;
};

}  // namespace platform

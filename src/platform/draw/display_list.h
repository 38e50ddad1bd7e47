#pragma once
// The retained drawing of a surface: what was drawn, in the user units it was given, with the
// scale, pen, fill and font in force at the time. It converts to device pixels only on
// request (deviceOps), and prints itself as a stable text (dump) that tests compare.
#include <cstdint>
#include <memory>
#include <string>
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

class DisplayList {
public:
    // `defaults` is the state a fresh surface starts with; the dump names only what differs.
    explicit DisplayList(DrawState defaults = {});

    void add(DrawOp op, const DrawState& state);
    void clear();
    bool empty() const { return ops_.empty(); }
    // Changes with every add and clear. The numbers come from one counter for all lists in the
    // program, and a new list takes a fresh one, so a number once seen stands for one content
    // only: an owner that painted a list at some revision need not paint it again while the
    // revision stays, even when the surface was handed a new list meanwhile. (A copy keeps its
    // original's revision, which is right while both hold the same.)
    std::uint64_t revision() const { return revision_; }
    const std::vector<DrawOp>& ops() const { return ops_; }
    const std::vector<DrawState>& states() const { return states_; }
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

private:
    DrawState defaults_;
    std::vector<DrawOp> ops_;
    std::vector<DrawState> states_;
    std::uint64_t revision_;
};

}  // namespace platform

#pragma once
// A drawing surface: the window, picture box or printer page that the program draws on with
// the classic calls (Scale, Line, Circle, PSet, Print ...). Every call is recorded in a
// display list in the user units it was given; the owner paints the list (deviceOps) and
// tests read it (dump).
//
// Coordinates and the scale are single precision: every value a caller passes is rounded to
// float first, and relative steps add in float. A call with a non-finite coordinate records
// nothing and leaves the current point where it was. Drawing outside the client area is kept
// (the painter clips it).
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/draw/color.h"
#include "platform/draw/display_list.h"
#include "platform/draw/font_metrics.h"
#include "platform/text/numbers.h"

namespace platform {

enum class SurfaceKind { Window, PictureBox, Printer };

// A twip is 1/1440 inch: 15 of them a pixel at 96 pixels an inch.
inline constexpr double kTwipsPerPixel = 15.0;

enum class ScaleMode {
    User = 0,
    Twips = 1,  // 15 a pixel
    Pixels = 3,
    Millimeters = 6,  // 96 pixels an inch
};

// A point of Line, PSet and Circle. With step set it is relative: a start point (or a lone
// point) to the current point, the end point of a line to its start point.
struct Pt {
    double x = 0, y = 0;
    bool step = false;
};

enum class BoxKind { None, Box, BoxFilled };

// One item of a Print statement: a text, a number (printed in its print-item form with the
// surface's decimal separator), a move to the next print zone, or a move to a column.
class PrintArg {
public:
    PrintArg(const char* text) : v_(std::string(text ? text : "")) {}
    PrintArg(std::string text) : v_(std::move(text)) {}
    PrintArg(std::string_view text) : v_(std::string(text)) {}
    PrintArg(double v) : v_(v) {}
    PrintArg(float v) : v_(v) {}
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                 !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>)
    PrintArg(T v) : v_(static_cast<long long>(v)) {}
    // Printing a truth value or a single character is almost surely a slip: refuse it.
    PrintArg(bool) = delete;
    PrintArg(char) = delete;

    static PrintArg Zone() { return PrintArg(ZoneTag{}); }
    static PrintArg Tab(int column) { return PrintArg(TabTag{column}); }

    // Whether two arguments print alike: the same kind and the same value, numbers to the bit
    // (0 and -0 are not alike).
    bool sameAs(const PrintArg& o) const;

private:
    friend class Surface;
    struct ZoneTag {};
    struct TabTag {
        int column;
    };
    explicit PrintArg(ZoneTag z) : v_(z) {}
    explicit PrintArg(TabTag t) : v_(t) {}
    std::variant<std::string, double, float, long long, ZoneTag, TabTag> v_;
};

// How a Print statement ends: with a new line (nothing at the end), staying on the line
// (a trailing ";"), or at the next print zone (a trailing ",").
enum class PrintEnd { NewLine, Stay, NextZone };

class Surface {
public:
    // Windows and picture boxes start with Liberation Sans 8 pt, the printer with 10 pt; all
    // start in twips with a 1 x 1 pixel client area until the owner sets its size.
    explicit Surface(SurfaceKind kind);
    virtual ~Surface() = default;

    SurfaceKind surfaceKind() const { return kind_; }

    // ---- Size and locale -------------------------------------------------------------------
    // The owner calls this when the client area changes. In a standard scale mode ScaleWidth
    // and ScaleHeight follow; in a user scale they stay and the scale stretches. Negative or
    // non-finite sizes are ignored.
    void setClientPixels(double w, double h);
    double clientPixelWidth() const { return clientW_; }
    double clientPixelHeight() const { return clientH_; }
    // The decimal separator of printed numbers comes from here (',' without a locale).
    void setLocale(const Locale* locale) { locale_ = locale; }
    const Locale* locale() const { return locale_; }

    // ---- Scale -------------------------------------------------------------------------------
    ScaleMode scaleMode() const { return mode_; }
    // A standard mode puts ScaleLeft/Top at 0 and the width and height in that unit; User
    // keeps the numbers as they are.
    void setScaleMode(ScaleMode mode);
    // Back to twips.
    void Scale();
    // (x1,y1) becomes the upper-left corner of the client area and (x2,y2) the lower-right,
    // x and y independently; y grows upwards when y1 > y2. A scale with no width or height, or
    // a non-finite corner, is ignored.
    void Scale(double x1, double y1, double x2, double y2);
    float ScaleLeft() const { return left_; }
    float ScaleTop() const { return top_; }
    float ScaleWidth() const { return width_; }
    float ScaleHeight() const { return height_; }
    // Each alone switches to the user scale. A zero width or height, or a non-finite value,
    // is ignored.
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);

    // ---- Persistent drawing state --------------------------------------------------------
    float CurrentX() const { return curX_; }
    float CurrentY() const { return curY_; }
    void setCurrentX(double v);  // a non-finite value is ignored
    void setCurrentY(double v);
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color c) { foreColor_ = c; }
    Color FillColor() const { return fillColor_; }
    void setFillColor(Color c) { fillColor_ = c; stateChanged(); }
    int FillStyle() const { return fillStyle_; }     // 0 solid, 1 transparent
    void setFillStyle(int v) { fillStyle_ = v; stateChanged(); }
    int DrawWidth() const { return drawWidth_; }     // pixels; below 1 draws 1
    void setDrawWidth(int v) { drawWidth_ = v; stateChanged(); }
    int DrawStyle() const { return drawStyle_; }     // 0 solid, 1 dashed
    void setDrawStyle(int v) { drawStyle_ = v; stateChanged(); }
    const std::string& FontName() const { return fontName_; }
    void setFontName(std::string name) { fontName_ = std::move(name); stateChanged(); }
    float FontSize() const { return fontSize_; }     // points
    void setFontSize(double points);                 // a size that is not positive and finite is ignored
    bool FontBold() const { return fontBold_; }
    void setFontBold(bool v) { fontBold_ = v; stateChanged(); }
    bool FontItalic() const { return fontItalic_; }
    void setFontItalic(bool v) { fontItalic_ = v; stateChanged(); }
    FontSpec font() const { return FontSpec{fontName_, fontSize_, fontBold_, fontItalic_}; }
    // ForeColor, FillColor, FillStyle, DrawWidth, DrawStyle and the font back to what a new
    // surface of this kind starts with; the scale, the current point and the drawing stay. A
    // drawing that starts with it takes nothing from what earlier ones left set.
    void resetPen();

    // ---- Drawing ---------------------------------------------------------------------------
    // Clears the drawing; CurrentX = CurrentY = 0.
    void Cls();
    // Line [Step](x1,y1)-[Step](x2,y2), colour, B|BF. A missing start is the current point. A
    // colour argument does not change ForeColor. B: outline in the colour, inside by
    // FillStyle/FillColor; BF: filled with the colour. The current point moves to the end.
    void Line(std::optional<Pt> from, Pt to, std::optional<Color> color = {}, BoxKind kind = BoxKind::None);
    void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
    void LineTo(double x, double y, std::optional<Color> color = {});     // Line -(x,y)
    void LineStep(double dx, double dy, std::optional<Color> color = {});  // Line -Step(dx,dy)
    // Line (x, ys[i])-Step(dxs[i], 0) for every i in order, painted as that many calls would
    // paint them: horizontal lines from one x, each its own length, which a window's list
    // coalesces (setLineCoalescing). ys and dxs are of one length.
    void StepLines(double x, std::span<const double> ys, std::span<const double> dxs, std::optional<Color> color = {});
    // The same for the lines of a run: Line (x1, y0 + y(i)·ky)-Step(dx(i)·kx, 0).
    void StepLines(const StepLineRun& run, std::optional<Color> color = {});
    void Box(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
    void BoxFilled(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
    // A dot DrawWidth pixels wide in the colour (or ForeColor); the current point moves there.
    void PSet(double x, double y, std::optional<Color> color = {});
    void PSet(Pt p, std::optional<Color> color = {});
    // A circle of radius r user units on both axes (an ellipse on the device where the scale
    // is not uniform). Outline in the colour (or ForeColor), inside by FillStyle/FillColor.
    // With a start or an end angle it is an arc, never filled, running counter-clockwise as
    // seen on the screen from start to end (radians as given; a missing start is 0, a missing
    // end 2*pi; an end below the start goes on through 0; pi/2 is up on the screen whatever
    // the direction of the scale). A radius that is not positive draws nothing; a non-finite
    // input records nothing at all. The current point becomes the centre.
    void Circle(Pt centre, double r, std::optional<Color> color = {}, std::optional<double> start = {},
                std::optional<double> end = {});
    void Circle(double x, double y, double r, std::optional<Color> color = {});
    void Circle(double x, double y, double r, std::optional<Color> color, double start, double end);

    // ---- Text ------------------------------------------------------------------------------
    // Print item; item; ... The text's upper-left corner sits at the current point and it
    // runs right and down on the screen, whatever the direction of the scale, with no
    // background. Items abut; Zone() moves to the next zone of 14 average character widths
    // counted from ScaleLeft (strictly right of the current point); Tab(n) moves to column n
    // (1-based, average character widths from ScaleLeft), on the next line when the current
    // point is already past it. A line break (CR LF, or a lone CR or LF) inside a text starts
    // a new line. A new line puts CurrentX at ScaleLeft and moves CurrentY one line height
    // (ascent + descent of the font) down the screen. Text size is in points whatever the
    // scale.
    void Print(std::initializer_list<PrintArg> items = {}, PrintEnd end = PrintEnd::NewLine);
    void Print(const PrintArg& item, PrintEnd end = PrintEnd::NewLine);
    void Print(const std::vector<PrintArg>& items, PrintEnd end = PrintEnd::NewLine);
    // Width of the widest line and height of all lines of a text in the current font, in
    // user units. Signed like the scale: adding them to CurrentX / CurrentY moves right / down
    // on the screen.
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text) const;

    // Records what the stroke-font writer wrote where; it is never drawn and does not move
    // the current point.
    void Annotation(std::string text, double x, double y, double size, double angle);

    // Paints what source has drawn (its client area at its own scale, pixel for pixel) with
    // its upper-left corner at (x, y) of this surface's scale. The drawing is taken as it
    // stands; later drawing on source does not change it. The current point stays.
    void PaintPicture(const Surface& source, double x, double y);

    // The mapping of the current scale to client-area pixels (exact in the standard modes).
    ScaleSnapshot snapshot() const { return snapshot_; }

    // ---- The recording -----------------------------------------------------------------------
    // Windows and picture boxes coalesce the runs of step lines their list keeps
    // (DisplayList::setCoalescing); the printer's pages keep every operation. Off, from now on every line is kept.
    void setLineCoalescing(bool on) { list_.setCoalescing(on); }
    // A sketch read only for its texts need not keep its ink: with this on, only Print and
    // Annotation are recorded; everything else is left out of the list, the current point
    // moving as it would.
    void setRecordsTextsOnly(bool on) { textsOnly_ = on; }
    bool recordsTextsOnly() const { return textsOnly_; }
    const DisplayList& displayList() const { return list_; }
    std::vector<std::string> dump() const { return list_.dump(); }
    std::vector<DeviceOp> deviceOps() const { return list_.deviceOps(); }

protected:
    // For the printer: hands over the recorded page and starts an empty one.
    DisplayList takeDisplayList();
    // Every setting back to what a new surface of this kind has (the size stays).
    void resetState();

private:
    // The snapshot of the scale as it stands, worked out anew on every change of the scale
    // or the client area: drawing reads it for every operation.
    ScaleSnapshot computeSnapshot() const;
    DrawState currentState() const;
    // Whether the state given is currentState().
    bool inState(const DrawState& s) const;
    void record(DrawOp&& op);
    // Any setting of the drawing state (DrawState) calls this: record() no longer takes the
    // list's last state for the current one unseen.
    void stateChanged() { lastStateCurrent_ = false; }
    // Any change of the scale or the client area calls this.
    void scaleChanged() {
        snapshot_ = computeSnapshot();
        stateChanged();
    }
    void moveTo(float x, float y);
    void recalcStandardScale();
    void printItems(const PrintArg* begin, const PrintArg* end, PrintEnd how);
    double unitsX(double px) const;  // pixels across to user units (signed)
    double unitsY(double px) const;

    SurfaceKind kind_;
    DrawState defaults_;
    DisplayList list_;
    const Locale* locale_ = nullptr;

    double clientW_ = 1, clientH_ = 1;
    ScaleMode mode_ = ScaleMode::Twips;
    float left_ = 0, top_ = 0, width_ = 15, height_ = 15;
    ScaleSnapshot snapshot_;

    float curX_ = 0, curY_ = 0;
    Color foreColor_ = 0;
    Color fillColor_ = 0;
    int fillStyle_ = 1;
    int drawWidth_ = 1;
    int drawStyle_ = 0;
    std::string fontName_ = "Liberation Sans";
    float fontSize_ = 8;
    bool fontBold_ = false;
    bool fontItalic_ = false;
    bool textsOnly_ = false;
    // Whether the list's last state is the current state, as record() left it at the list's
    // revision knownRevision_: while no setting changed and nothing else was added, the next
    // operation is added in it without a comparison of the states.
    bool lastStateCurrent_ = false;
    std::uint64_t knownRevision_ = 0;
};

}  // namespace platform

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/draw/surface.h"

namespace platform {
namespace {

constexpr double kPi = std::numbers::pi;
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A picture of w x h pixels with the user scale (x1,y1)-(x2,y2).
Surface scaled(double w, double h, double x1, double y1, double x2, double y2)
{
    Surface s(SurfaceKind::PictureBox);
    s.setClientPixels(w, h);
    s.Scale(x1, y1, x2, y2);
    return s;
}

// The device point of an arc's angle t, by the convention DeviceOp documents.
struct Point {
    double x, y;
};
Point arcPoint(const DeviceOp& op, double t) { return {op.x1 + op.rx * std::cos(t), op.y1 - op.ry * std::sin(t)}; }

TEST(SurfaceLine, AbsoluteRelativeAndFromTheCurrentPoint)
{
    Surface s = scaled(100, 100, 0, 0, 100, 100);
    s.PSet(10, 10);
    s.Line(Pt{5, 5, true}, Pt{-3, 4, true});  // Line Step(5,5)-Step(-3,4)
    EXPECT_EQ(s.CurrentX(), 12.0f);
    EXPECT_EQ(s.CurrentY(), 19.0f);
    s.LineStep(-2, -2);
    s.LineTo(50, 60);
    s.Line(std::nullopt, Pt{1, 1}, QBColor(12));
    EXPECT_EQ(s.ForeColor(), 0u);  // a colour argument leaves ForeColor alone
    s.Line(Pt{20, 30}, Pt{-5, -7, true});  // Line (20,30)-Step(-5,-7)
    EXPECT_EQ(s.CurrentX(), 15.0f);
    EXPECT_EQ(s.CurrentY(), 23.0f);
    EXPECT_EQ(s.dump(), (std::vector<std::string>{
                            "scale (0,0)-(100,100) 100x100px",
                            "pset (10,10)",
                            "line (15,15)-(12,19)",
                            "line (12,19)-(10,17)",
                            "line (10,17)-(50,60)",
                            "color rgb(255,0,0)",
                            "line (50,60)-(1,1)",
                            "color rgb(0,0,0)",
                            "line (20,30)-(15,23)",
                        }));
}

TEST(SurfaceLine, BoxesFollowTheFillStateOrTheLineColour)
{
    Surface s = scaled(100, 100, 0, 0, 100, 100);
    s.setForeColor(RGB(0, 0, 255));
    s.setFillStyle(0);
    s.setFillColor(RGB(255, 0, 0));
    s.Box(30, 40, 10, 20);
    s.BoxFilled(1, 2, 3, 4, RGB(0, 128, 0));
    EXPECT_EQ(s.CurrentX(), 3.0f);
    const auto ops = s.deviceOps();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, DeviceOp::Kind::Rect);
    EXPECT_EQ(ops[0].x1, 10);  // corners come out ordered
    EXPECT_EQ(ops[0].y2, 40);
    EXPECT_EQ(ops[0].pen, (Rgb{0, 0, 255}));
    EXPECT_TRUE(ops[0].filled);
    EXPECT_EQ(ops[0].fill, (Rgb{255, 0, 0}));
    EXPECT_TRUE(ops[1].filled);
    EXPECT_EQ(ops[1].fill, (Rgb{0, 128, 0}));
    EXPECT_EQ(ops[1].pen, (Rgb{0, 128, 0}));

    s.setFillStyle(1);
    s.Box(0, 0, 1, 1);
    EXPECT_FALSE(s.deviceOps()[2].filled);
}

TEST(SurfacePen, DrawWidthIsWholePixelsAtLeastOneWhateverTheScale)
{
    Surface s = scaled(100, 100, 0, 0, 1, 1);
    const int widths[][2] = {{0, 1}, {-3, 1}, {1, 1}, {3, 3}};
    for (const auto& w : widths) {
        s.Cls();
        s.setDrawWidth(w[0]);
        s.PSet(0.5, 0.5);
        s.Line(0, 0, 1, 1);
        EXPECT_EQ(s.DrawWidth(), w[0]);  // reads back as set
        for (const DeviceOp& op : s.deviceOps()) EXPECT_EQ(op.penWidth, w[1]) << "DrawWidth " << w[0];
    }
    s.setDrawStyle(1);
    s.Line(0, 0, 1, 1);
    EXPECT_EQ(s.deviceOps().back().penStyle, PenStyle::Dash);
}

TEST(SurfaceCircle, FullCircleIsAnEllipseOnANonUniformScale)
{
    Surface s = scaled(100, 100, 0, 0, 200, 100);  // half a pixel a unit across, one down
    s.setFillStyle(0);
    s.setFillColor(QBColor(2));
    s.Circle(100, 50, 10, RGB(255, 0, 0));
    EXPECT_EQ(s.CurrentX(), 100.0f);
    EXPECT_EQ(s.CurrentY(), 50.0f);
    s.setFillStyle(1);
    s.Circle(100, 50, 5);
    const auto ops = s.deviceOps();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, DeviceOp::Kind::Ellipse);
    EXPECT_DOUBLE_EQ(ops[0].x1, 50);
    EXPECT_DOUBLE_EQ(ops[0].rx, 5);
    EXPECT_DOUBLE_EQ(ops[0].ry, 10);
    // The colour argument is the outline only; the inside is FillColor under FillStyle 0.
    EXPECT_EQ(ops[0].pen, (Rgb{255, 0, 0}));
    EXPECT_TRUE(ops[0].filled);
    EXPECT_EQ(ops[0].fill, (Rgb{0, 128, 0}));
    EXPECT_FALSE(ops[1].filled);  // transparent
    EXPECT_EQ(ops[1].pen, (Rgb{0, 0, 0}));
}

TEST(SurfaceCircle, HalfPiPointsUpOnTheScreenInBothDirectionsOfY)
{
    struct Case {
        const char* name;
        double y1, y2;
    };
    for (const Case& c : {Case{"y down", 0, 100}, Case{"y up", 100, 0}}) {
        SCOPED_TRACE(c.name);
        Surface s = scaled(100, 100, 0, c.y1, 100, c.y2);
        s.Circle(50, 50, 10, std::nullopt, 0, kPi / 2);
        const auto ops = s.deviceOps();
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].kind, DeviceOp::Kind::Arc);
        EXPECT_FALSE(ops[0].filled);
        const Point start = arcPoint(ops[0], ops[0].startAngle);
        const Point end = arcPoint(ops[0], ops[0].startAngle + ops[0].spanAngle);
        EXPECT_NEAR(start.x, 60, 1e-5);  // right of the centre
        EXPECT_NEAR(start.y, 50, 1e-5);
        EXPECT_NEAR(end.x, 50, 1e-5);    // above it on the screen
        EXPECT_NEAR(end.y, 40, 1e-5);
        // Where the user-space point of the end angle lands: the arc's end meets it.
        const float ux = 50 + 10 * std::cos(static_cast<float>(kPi / 2));
        const float uy = c.y1 < c.y2 ? 50 - 10 * std::sin(static_cast<float>(kPi / 2))
                                     : 50 + 10 * std::sin(static_cast<float>(kPi / 2));
        s.PSet(ux, uy);
        EXPECT_NEAR(s.deviceOps()[1].x1, end.x, 1e-4);
        EXPECT_NEAR(s.deviceOps()[1].y1, end.y, 1e-4);
    }
}

TEST(SurfaceCircle, ArcAnglesAreUsedAsGivenAndWrapThroughZero)
{
    Surface s = scaled(100, 100, 0, 0, 100, 100);
    auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    struct Case {
        double start, end, span;
    };
    const Case cases[] = {
        // A caller's own pi of 3.14: no snapping to the true angle.
        {1.5 * 3.14, 2 * 3.14, single(2 * 3.14) - single(1.5 * 3.14)},
        // An end below the start goes on through 0.
        {1.5 * kPi, 0.5, single(0.5) - single(1.5 * kPi) + 2 * kPi},
        // Equal angles go all the way round.
        {1, 1, 2 * kPi},
    };
    for (const Case& c : cases) {
        s.Circle(50, 50, 10, std::nullopt, c.start, c.end);
        const DeviceOp op = s.deviceOps().back();
        EXPECT_EQ(op.startAngle, single(c.start));
        EXPECT_NEAR(op.spanAngle, c.span, 1e-12) << c.start << " to " << c.end;
    }
    EXPECT_EQ(s.dump().back(), "arc (50,50) r=10 from 1 to 1");
}

TEST(SurfaceCircle, NoDrawingForANonPositiveRadius)
{
    Surface s = scaled(100, 100, 0, 0, 100, 100);
    s.Circle(10, 20, 0);
    s.Circle(30, 40, -1, std::nullopt, 0, 1);
    EXPECT_TRUE(s.displayList().empty());
    EXPECT_EQ(s.CurrentX(), 30.0f);  // the centre still becomes the current point
    EXPECT_EQ(s.CurrentY(), 40.0f);
}

TEST(SurfaceDrawing, NonFiniteInputRecordsNothingAndKeepsTheCurrentPoint)
{
    Surface s = scaled(100, 100, 0, 0, 100, 100);
    s.PSet(7, 8);
    s.Line(kNan, 0, 1, 1);
    s.Line(0, 0, kInf, 1);
    s.Line(0, 0, 1e39, 1);  // beyond single range
    s.LineStep(3e38, 0);
    s.LineStep(3e38, 0);    // the second step leaves single range
    s.LineStep(kNan, 1);
    s.PSet(kInf, 1);
    s.Circle(kNan, 1, 1);
    s.Circle(1, 1, kInf);
    s.Circle(1, 1, 1, std::nullopt, 0, kNan);
    s.Box(0, 0, kNan, 1);
    s.Annotation("A", kNan, 0, 1, 0);
    s.setCurrentX(kNan);
    EXPECT_EQ(s.displayList().ops().size(), 2u);  // the dot and the first step
    EXPECT_EQ(s.CurrentX(), 7.0f + 3e38f);
    EXPECT_EQ(s.CurrentY(), 8.0f);
}

TEST(SurfaceDrawing, DrawingOutsideTheAreaIsKept)
{
    Surface s = scaled(100, 100, 0, 0, 100, 100);
    s.Line(-50, -50, 500, 20);
    s.Line(1e30, 0, 1e30, 10);  // far beyond anything a painter can take
    EXPECT_EQ(s.dump().size(), 3u);
    const auto ops = s.deviceOps();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].x1, -50);
    EXPECT_EQ(ops[0].x2, 500);
}

TEST(SurfaceDrawing, ClsClearsTheDrawingAndTheCurrentPoint)
{
    Surface s = scaled(100, 100, -10, -10, 90, 90);
    s.Line(1, 2, 3, 4);
    s.Cls();
    EXPECT_TRUE(s.displayList().empty());
    EXPECT_EQ(s.CurrentX(), 0.0f);
    EXPECT_EQ(s.CurrentY(), 0.0f);
    EXPECT_EQ(s.ScaleLeft(), -10.0f);  // the scale stays
}

TEST(SurfaceDrawing, AnnotationsAreRecordedButNotDrawn)
{
    Surface s = scaled(100, 100, 0, 0, 100, 100);
    s.PSet(1, 1);
    s.Annotation("C30/37", 10, 20, 0.3, kPi / 2);
    EXPECT_EQ(s.CurrentX(), 1.0f);
    EXPECT_EQ(s.dump().back(), "note (10,20) size=0.3 angle=1.5708 \"C30/37\"");
    EXPECT_EQ(s.deviceOps().size(), 1u);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A painted picture is the source's drawing as it stood, pixel for pixel at the place given
// in the destination's scale; the destination's current point stays.
TEST(SurfacePicture, PaintsTheSourceDrawingAtTheGivenPlace)
{
    Surface lahde = scaled(40, 20, 0, 0, 4, 2);  // 10 pixels a unit
    lahde.Line(1, 1, 3, 1);
    lahde.Box(0, 0, 1, 1);
    lahde.Print("A");
    Surface kohde = scaled(200, 100, 0, 0, 100, 50);  // 2 pixels a unit
    kohde.setCurrentX(7);
    kohde.PaintPicture(lahde, 10, 5);
    lahde.Line(0, 0, 4, 2);  // later drawing on the source is not in the picture
    EXPECT_EQ(kohde.CurrentX(), 7.0f);
    EXPECT_EQ(kohde.dump().back(), "picture (10,5) 3 items");
    const std::vector<DeviceOp> ops = kohde.deviceOps();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, DeviceOp::Kind::Line);
    EXPECT_DOUBLE_EQ(ops[0].x1, 20 + 10);
    EXPECT_DOUBLE_EQ(ops[0].y1, 10 + 10);
    EXPECT_DOUBLE_EQ(ops[0].x2, 20 + 30);
    EXPECT_DOUBLE_EQ(ops[0].y2, 10 + 10);
    EXPECT_EQ(ops[1].kind, DeviceOp::Kind::Rect);
    EXPECT_DOUBLE_EQ(ops[1].x2, 20 + 10);
    EXPECT_DOUBLE_EQ(ops[1].y2, 10 + 10);
    EXPECT_EQ(ops[2].kind, DeviceOp::Kind::Text);
    EXPECT_DOUBLE_EQ(ops[2].x1, 20 + 10);  // the text after the box, at its corner
    EXPECT_DOUBLE_EQ(ops[2].y2 - ops[2].y1, lahde.deviceOps()[2].y2 - lahde.deviceOps()[2].y1);
    kohde.PaintPicture(lahde, kNan, 0);
    EXPECT_EQ(kohde.displayList().ops().size(), 1u);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Every setting of the drawing state between two operations reaches the second one, whatever
// was drawn before it and in whatever way the second is drawn: the state each operation
// records is the surface's state at the time, never a stale one of the operation before.
TEST(SurfaceState, EverySettingReachesTheNextOperation)
{
    struct Case {
        const char* name;
        void (*change)(Surface&);
        bool (*holds)(const DrawState&);
    };
    const Case cases[] = {
        {"DrawWidth", [](Surface& s) { s.setDrawWidth(3); }, [](const DrawState& d) { return d.drawWidth == 3; }},
        {"DrawStyle", [](Surface& s) { s.setDrawStyle(1); }, [](const DrawState& d) { return d.drawStyle == 1; }},
        {"FillStyle", [](Surface& s) { s.setFillStyle(0); }, [](const DrawState& d) { return d.fillStyle == 0; }},
        {"FillColor", [](Surface& s) { s.setFillColor(QBColor(12)); },
         [](const DrawState& d) { return d.fillColor == QBColor(12); }},
        {"FontName", [](Surface& s) { s.setFontName("Arial"); }, [](const DrawState& d) { return d.fontName == "Arial"; }},
        {"FontSize", [](Surface& s) { s.setFontSize(12); }, [](const DrawState& d) { return d.fontSize == 12.0f; }},
        {"FontBold", [](Surface& s) { s.setFontBold(true); }, [](const DrawState& d) { return d.fontBold; }},
        {"FontItalic", [](Surface& s) { s.setFontItalic(true); }, [](const DrawState& d) { return d.fontItalic; }},
        {"Scale", [](Surface& s) { s.Scale(0, 0, 50, 25); }, [](const DrawState& d) { return d.scale.width == 50.0f; }},
        {"ScaleLeft", [](Surface& s) { s.setScaleLeft(5); }, [](const DrawState& d) { return d.scale.left == 5.0f; }},
        {"ScaleTop", [](Surface& s) { s.setScaleTop(7); }, [](const DrawState& d) { return d.scale.top == 7.0f; }},
        {"ScaleWidth", [](Surface& s) { s.setScaleWidth(40); },
         [](const DrawState& d) { return d.scale.pixelsPerUnitX == 100.0 / 40.0; }},
        {"ScaleHeight", [](Surface& s) { s.setScaleHeight(-80); },
         [](const DrawState& d) { return d.scale.pixelsPerUnitY == 100.0 / -80.0; }},
        {"ScaleMode", [](Surface& s) { s.setScaleMode(ScaleMode::Millimeters); },
         [](const DrawState& d) { return d.scale.pixelsPerUnitX == 1.0 / (25.4 / 96.0); }},
        {"ClientPixels", [](Surface& s) { s.setClientPixels(200, 100); },
         [](const DrawState& d) { return d.scale.pixelWidth == 200.0 && d.scale.pixelsPerUnitX == 2.0; }},
    };
    // How the operations before and after the setting are drawn.
    void (*const draws[])(Surface&) = {
        [](Surface& s) { s.Line(1, 1, 9, 1); },
        [](Surface& s) { s.Print("Mx"); },
        [](Surface& s) { s.Circle(5, 5, 2); },
    };
    for (const Case& c : cases) {
        for (auto before : draws) {
            for (auto after : draws) {
                Surface s = scaled(100, 100, 0, 0, 100, 100);
                before(s);
                before(s);
                c.change(s);
                after(s);
                const DisplayList& list = s.displayList();
                ASSERT_EQ(list.ops().size(), 3u) << c.name;
                EXPECT_FALSE(c.holds(list.stateOf(list.ops()[1]))) << c.name;
                EXPECT_TRUE(c.holds(list.stateOf(list.ops()[2]))) << c.name;
            }
        }
    }
}

// A surface handed a state that another way of drawing recorded (a run of lines) or whose
// drawing was cleared records the next operation in the state that stands.
TEST(SurfaceState, StepLinesAndClsBetweenOperations)
{
    Surface s = scaled(100, 100, 0, 0, 100, 100);
    s.Line(1, 1, 9, 1);
    s.setDrawWidth(2);
    const double ys[] = {3, 4};
    const double dxs[] = {5, 5};
    s.StepLines(1, ys, dxs);
    s.Line(1, 8, 9, 8);
    s.Cls();
    s.setDrawWidth(4);
    s.Line(1, 1, 9, 1);
    const DisplayList& list = s.displayList();
    ASSERT_EQ(list.ops().size(), 1u);
    EXPECT_EQ(list.stateOf(list.ops()[0]).drawWidth, 4);

    Surface t = scaled(100, 100, 0, 0, 100, 100);
    t.Line(1, 1, 9, 1);
    t.setDrawWidth(2);
    t.StepLines(1, ys, dxs);
    t.setDrawWidth(1);
    t.Line(1, 8, 9, 8);
    const DisplayList& tl = t.displayList();
    ASSERT_EQ(tl.ops().size(), 4u);
    EXPECT_EQ(tl.stateOf(tl.ops()[1]).drawWidth, 2);
    EXPECT_EQ(tl.stateOf(tl.ops()[3]).drawWidth, 1);
}

}  // namespace
}  // namespace platform

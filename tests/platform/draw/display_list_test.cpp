#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "platform/draw/printer.h"
#include "platform/draw/surface.h"

namespace platform {
namespace {

TEST(DisplayListDump, ShowsEachStateOnlyWhereAnOperationUsesAChange)
{
    Surface s(SurfaceKind::PictureBox);
    s.setClientPixels(200, 100);
    s.Scale(0, 100, 200, 0);
    s.Line(0.004, 0.006, -0.004, 12.345);
    s.setFontSize(9.75);       // not shown until something prints
    s.setDrawWidth(2);
    s.setDrawStyle(1);
    s.setFillStyle(0);
    s.setFillColor(kSystemButtonFace);
    s.PSet(1, 2);              // a dot shows its width, not its style or fill
    s.Circle(5, 6, 1.5);       // a circle also shows style and fill
    s.Line(0, 0, 1, 1);        // nothing new
    s.setForeColor(RGB(0, 0, 255));
    s.setFontItalic(true);
    s.setCurrentX(3);
    s.Print("Ä \"x\"\t");
    s.setScaleMode(ScaleMode::Pixels);
    s.BoxFilled(1, 1, 2, 2);
    s.Annotation("Φ", 10, 20, 1.0 / 3, 0);
    EXPECT_EQ(s.dump(), (std::vector<std::string>{
                            "scale (0,100)-(200,0) 200x100px",
                            "line (0,0.01)-(0,12.35)",
                            "width 2",
                            "pset (1,2)",
                            "style dashed",
                            "fill solid &H8000000F",
                            "circle (5,6) r=1.5",
                            "line (0,0)-(1,1)",
                            "color rgb(0,0,255)",
                            "font \"Liberation Sans\" 9.75 italic",
                            "print (3,1) \"Ä \\\"x\\\"\\t\"",
                            "scale (0,0)-(200,100) 200x100px",
                            "filledbox (1,1)-(2,2)",
                            "note (10,20) size=0.3333 angle=0 \"Φ\"",
                        }));
}

TEST(DisplayListDump, StartsFromTheDefaultsOfTheSurfaceKind)
{
    Surface window(SurfaceKind::Window);
    window.setFontSize(10);
    window.Print("a");
    EXPECT_EQ(window.dump()[1], "font \"Liberation Sans\" 10");

    Surface page(SurfaceKind::Printer);
    page.Print("a");
    EXPECT_EQ(page.dump().size(), 2u);  // 10 pt is the printer's default
}

TEST(DisplayListDevice, SystemColoursResolveAtReplay)
{
    Surface s(SurfaceKind::PictureBox);
    s.setClientPixels(10, 10);
    s.setForeColor(kSystemButtonFace);
    s.PSet(0, 0);
    EXPECT_EQ(s.displayList().ops()[0].color, kSystemButtonFace);  // kept as the code
    EXPECT_EQ(s.deviceOps()[0].pen, (Rgb{240, 240, 240}));
}

// The painter repaints a surface only when its list's revision moved: every change must
// move it, to a number no earlier content had, and nothing else may.
TEST(DisplayListRevision, MovesWithEveryChangeAndNeverReturns)
{
    Surface s(SurfaceKind::PictureBox);
    s.setClientPixels(100, 100);
    std::set<std::uint64_t> seen{s.displayList().revision()};
    auto changed = [&](const char* what) {
        EXPECT_TRUE(seen.insert(s.displayList().revision()).second) << what;
    };
    s.Line(0, 0, 10, 10);
    changed("a line");
    s.Circle(5, 5, 2);
    changed("a circle");

    // Setting state, reading and converting change nothing.
    const std::uint64_t before = s.displayList().revision();
    s.setForeColor(RGB(255, 0, 0));
    s.setDrawWidth(3);
    s.Scale(0, 10, 10, 0);
    (void)s.dump();
    (void)s.deviceOps();
    EXPECT_EQ(s.displayList().revision(), before);

    // Cleared and drawn again exactly as before: the content is the same, yet every step
    // counts as a change (a repaint too many is harmless; one too few shows a stale picture).
    s.Cls();
    changed("the clearing");
    s.Line(0, 0, 10, 10);
    changed("the same line again");

    // A second list never starts at a number the first one had.
    Surface other(SurfaceKind::PictureBox);
    EXPECT_TRUE(seen.insert(other.displayList().revision()).second) << "a new surface";
    other.Line(0, 0, 10, 10);
    EXPECT_TRUE(seen.insert(other.displayList().revision()).second) << "its first line";
}

TEST(DisplayListRevision, ANewPrinterPageIsANewRevision)
{
    Printer printer;
    printer.Line(0, 0, 100, 100);
    const std::uint64_t first = printer.displayList().revision();
    printer.NewPage();
    EXPECT_NE(printer.displayList().revision(), first);
    printer.Line(0, 0, 100, 100);
    EXPECT_NE(printer.displayList().revision(), first);
}

TEST(DisplayListCoalescing, OnlyRunsOfLinesCoalesceAndOnlyOnScreen)
{
    // Two lines over each other in one pixel row: drawn one by one they stay as drawn; as a
    // run a window keeps the longer one, a printer page both.
    const double ys[] = {10.2, 10.4};
    const double dxs[] = {30, 50};
    for (SurfaceKind kind : {SurfaceKind::Window, SurfaceKind::PictureBox, SurfaceKind::Printer}) {
        Surface s(kind);
        s.setClientPixels(200, 100);
        s.Line(Pt{5, ys[0]}, Pt{dxs[0], 0, true});
        s.Line(Pt{5, ys[1]}, Pt{dxs[1], 0, true});
        EXPECT_EQ(s.displayList().ops().size(), 2u);
        s.Cls();
        s.StepLines(5, ys, dxs);
        const auto& ops = s.displayList().ops();
        ASSERT_EQ(ops.size(), kind == SurfaceKind::Printer ? 2u : 1u);
        EXPECT_EQ(ops.back().x2, 55.0f);
        EXPECT_EQ(ops.back().y1, static_cast<float>(ys[1]));
    }
}

}  // namespace
}  // namespace platform

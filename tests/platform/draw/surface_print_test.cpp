// Text positions at 8 pt (11 px): line height 12.28125 px, average character width 6.375 px,
// so a print zone is 14 * 6.375 = 89.25 px and column n starts at (n - 1) * 6.375 px.
// "abc" measures 391 + 391 + 352 sixty-fourths = 17.71875 px.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/draw/surface.h"

namespace platform {
namespace {

// One unit is one pixel here, so the pixel widths worked out at the top appear unchanged as
// coordinates in the expected dumps.
Surface pixels(double w = 400, double h = 300)
{
    Surface s(SurfaceKind::PictureBox);
    s.setClientPixels(w, h);
    s.setScaleMode(ScaleMode::Pixels);
    return s;
}

std::vector<std::string> lines(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

TEST(SurfacePrint, ItemsAbutAndCommaMovesToTheNextZone)
{
    // "d" and "e" have nothing between them and are recorded as one text, while the zone in front
    // splits "abc" off. The dump rounds to two decimals, so the line height 12.28125 reads 12.28.
    Surface s = pixels();
    s.Print({"abc", PrintArg::Zone(), "d", "e"});
    s.Print({PrintArg::Zone(), "x"});  // at the start of a line the next zone is the second
    EXPECT_EQ(s.dump(), lines({
                            "scale (0,0)-(400,300) 400x300px",
                            "print (0,0) \"abc\"",
                            "print (89.25,0) \"de\"",
                            "print (89.25,12.28) \"x\"",
                        }));
    EXPECT_EQ(s.CurrentX(), 0.0f);
    EXPECT_EQ(s.CurrentY(), 24.5625f);
}

TEST(SurfacePrint, ZoneIsStrictlyRightOfTheCurrentPoint)
{
    struct Case {
        float x;
        float zone;
    };
    // The value 89.25 itself is the telling case: a point exactly on a zone start moves on to 2 *
    // 89.25 = 178.5 and does not stay. PrintEnd::Stay keeps the line open, otherwise CurrentX
    // would have gone back to the left edge before it is read.
    for (const Case c : {Case{0, 89.25f}, Case{89, 89.25f}, Case{89.25f, 178.5f}, Case{100, 178.5f}}) {
        Surface s = pixels();
        s.setCurrentX(c.x);
        s.Print({PrintArg::Zone()}, PrintEnd::Stay);
        EXPECT_EQ(s.CurrentX(), c.zone) << "from " << c.x;
    }
}

TEST(SurfacePrint, ZonesInTwipsCountFromScaleLeft)
{
    Surface s(SurfaceKind::Window);
    s.setClientPixels(400, 300);
    s.Print({"abc", PrintArg::Zone(), "d"});
    EXPECT_EQ(s.dump()[2], "print (1338.75,0) \"d\"");  // 89.25 px * 15
    EXPECT_EQ(s.CurrentY(), 184.21875f);                // 12.28125 px * 15

    // 400 units over 400 px is again one unit a pixel, but the left edge is -100. Zones are
    // counted from that edge and not from 0, so the second one starts at -100 + 89.25 = -10.75.
    Surface u = pixels();
    u.Scale(-100, 0, 300, 300);
    u.setCurrentX(-100);
    u.Print({"abc", PrintArg::Zone(), "d"});
    EXPECT_EQ(u.dump()[2], "print (-10.75,0) \"d\"");
    EXPECT_EQ(u.CurrentX(), -100.0f);  // back to ScaleLeft
}

TEST(SurfacePrint, LineBreaksInsideATextStartNewLines)
{
    Surface s = pixels();
    // The CR LF pair is one break. "b" starts the second line and "c" abuts it there, giving a
    // single text "bc".
    s.Print({"a\r\nb", "c"});
    // The break inside the text has already moved down a line, so with Stay the point rests at the
    // start of the fourth line, 3 * 12.28125 = 36.84375.
    s.Print("d\r\n", PrintEnd::Stay);
    EXPECT_EQ(s.dump(), lines({
                            "scale (0,0)-(400,300) 400x300px",
                            "print (0,0) \"a\"",
                            "print (0,12.28) \"bc\"",
                            "print (0,24.56) \"d\"",
                        }));
    EXPECT_EQ(s.CurrentX(), 0.0f);
    EXPECT_EQ(s.CurrentY(), 36.84375f);
}

TEST(SurfacePrint, TabMovesToAColumnOrToItOnTheNextLine)
{
    Surface s = pixels();
    // Column 20 starts at 19 * 6.375 = 121.125 px, which the text has already passed, so "x" goes
    // to that column one line lower.
    s.Print({"Vaadittava minimiteräsmäärä Asvmin[mm2]=", PrintArg::Tab(20), "x"});  // 218.27 px > 121.125
    s.Print({"ab", PrintArg::Tab(50), "y"});
    // Column 1 is where the point already stands, so this Tab does not break the line; only a
    // point beyond the column does.
    s.Print({PrintArg::Tab(1), "z"});
    EXPECT_EQ(s.dump(), lines({
                            "scale (0,0)-(400,300) 400x300px",
                            "print (0,0) \"Vaadittava minimiteräsmäärä Asvmin[mm2]=\"",
                            "print (121.13,12.28) \"x\"",
                            "print (0,24.56) \"ab\"",
                            "print (312.38,24.56) \"y\"",
                            "print (0,36.84) \"z\"",
                        }));
}

TEST(SurfacePrint, EmptyPrintMovesOneLineAndATrailingSeparatorStays)
{
    // Print without items records no operation and still moves down a line. The steps after it
    // share one line: Stay leaves the point right after "abc", and NextZone takes it from the end
    // of "d" to the second zone at 89.25.
    Surface s = pixels();
    s.Print();
    EXPECT_TRUE(s.displayList().empty());
    EXPECT_EQ(s.CurrentY(), 12.28125f);
    s.Print("abc", PrintEnd::Stay);
    EXPECT_EQ(s.CurrentX(), 17.71875f);
    EXPECT_EQ(s.CurrentY(), 12.28125f);
    s.Print("d", PrintEnd::NextZone);
    EXPECT_EQ(s.CurrentX(), 89.25f);
    s.Print("e");
    EXPECT_EQ(s.dump().back(), "print (89.25,12.28) \"e\"");
}

TEST(SurfacePrint, NumbersPrintAsPrintItemsWithTheLocalesSeparator)
{
    Surface s = pixels();
    // A number carries a blank in front for its sign, or the minus itself, and a blank after it; a
    // fraction below one has no zero before the separator. Thus 0.44 becomes " ,44 " and -5
    // becomes "-5 ".
    s.Print({"x=", 0.44, "|", 136.8f, "|", std::int16_t{42}, "|", -5});
    const Locale point{'.'};
    // The new separator applies from the next Print on; the text recorded earlier keeps its comma.
    s.setLocale(&point);
    s.Print({0.44});
    const auto d = s.dump();
    EXPECT_EQ(d[1], "print (0,0) \"x= ,44 | 136,8 | 42 |-5 \"");
    EXPECT_EQ(d[2], "print (0,12.28) \" .44 \"");
}

TEST(SurfacePrint, TextHangsBelowItsAnchorAndLinesGoDownTheScreenInAYUpScale)
{
    Surface s = pixels(140, 140);
    // 140 units over 140 px each way, with y growing upward: the point (0,100) lies 0 + 20 = 20 px
    // across and 115 - 100 = 15 px down.
    s.Scale(-20, 115, 120, -25);
    s.setCurrentX(0);
    s.setCurrentY(100);
    s.Print("a");
    EXPECT_EQ(s.CurrentX(), -20.0f);
    EXPECT_EQ(s.CurrentY(), 87.71875f);  // 12.28125 units lower, downward on the screen
    const DeviceOp op = s.deviceOps().at(0);
    EXPECT_EQ(op.kind, DeviceOp::Kind::Text);
    EXPECT_DOUBLE_EQ(op.x1, 20);
    EXPECT_DOUBLE_EQ(op.y1, 15);
    EXPECT_DOUBLE_EQ(op.y2, 15 + 9.953125);  // baseline one ascent lower
    EXPECT_EQ(op.fontFamily, "Liberation Sans");
    EXPECT_EQ(op.fontPixelSize, 11);
    EXPECT_LT(s.TextHeight("a"), 0);  // signed like the scale
}

TEST(SurfacePrint, AnchorIsTheCurrentPointInTheUserScale)
{
    // A section B 300, H 600 (taller than wide): margin factor k = 0.5 + 0.5 B/H and window
    // side S = (1 + 2k) H give the corners (-498,-450)-(900,1050); the caption goes 5 % across
    // and 2 % down, as read back from the scale.
    const double B = 300, H = 600, k = 0.5 + 0.5 * B / H, S = (1 + 2 * k) * H;
    // With B = 300 and H = 600, k is 0.75 and S is 1500. The picture has as many pixels as the
    // scale has units, 1398 x 1500, so device distances equal user distances.
    Surface s = pixels(1398, 1500);
    s.Scale(-0.83 * (S - B) / 2, -k * H, B + (S - B) / 2, H + k * H);
    EXPECT_EQ(s.ScaleLeft(), -498.0f);
    EXPECT_EQ(s.ScaleTop(), -450.0f);
    EXPECT_EQ(s.ScaleWidth(), 1398.0f);
    EXPECT_EQ(s.ScaleHeight(), 1500.0f);
    s.setCurrentX(s.ScaleLeft() + 0.05 * s.ScaleWidth());
    std::int16_t y = 0;
    // The caption's y passes through a 16-bit integer: -450 + 0.02 * 1500 = -420 fits and is
    // whole, so nothing is lost on the way.
    ASSERT_TRUE(storeInt16(y, s.ScaleTop() + 0.02 * s.ScaleHeight()));
    s.setCurrentY(y);
    s.setFontSize(12);
    s.setFontBold(true);
    s.setForeColor(QBColor(12));
    s.Print("Uudista laskenta!");
    EXPECT_EQ(s.dump(), lines({
                            "scale (-498,-450)-(900,1050) 1398x1500px",
                            "color rgb(255,0,0)",
                            "font \"Liberation Sans\" 12 bold",
                            "print (-428.1,-420) \"Uudista laskenta!\"",
                        }));
    const DeviceOp op = s.deviceOps().at(0);
    // x is -498 + 0.05 * 1398 = -428.1, or 69.9 px from the left edge. It is held in single
    // precision, hence the tolerance; y is a whole number and compares exactly.
    EXPECT_NEAR(op.x1, 69.9, 1e-4);
    EXPECT_DOUBLE_EQ(op.y1, 30);
    EXPECT_EQ(op.pen, (Rgb{255, 0, 0}));
    EXPECT_TRUE(op.bold);
    EXPECT_EQ(op.fontPixelSize, 16);
}

TEST(SurfacePrint, TextSizeInUserUnits)
{
    // A twips scale has 15 units to the pixel. Width is that of the widest line and height counts
    // the lines, so an empty text is still one line high.
    Surface s(SurfaceKind::Window);  // twips
    s.setClientPixels(400, 300);
    EXPECT_DOUBLE_EQ(s.TextWidth("0"), 6.109375 * 15);
    EXPECT_DOUBLE_EQ(s.TextWidth("0\r\nabc"), 17.71875 * 15);  // the widest line
    EXPECT_DOUBLE_EQ(s.TextHeight("a\r\nb"), 2 * 12.28125 * 15);
    EXPECT_DOUBLE_EQ(s.TextHeight(""), 12.28125 * 15);
}

}  // namespace
}  // namespace platform

// The figures of the stirrup details, in the frame the calculation sets for them: the
// rectangle 300 x 550 with covers of 35 and stirrups of 8 in A500HW (R = 15, hooks of 50)
// drawn in (-456.5, -425)-(850, 975), the detail at half scale from x0 = SW/20 + SL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "piirros_fixture.h"

using namespace morvik;
using namespace platform;

namespace {

struct HakamitatTest : morvik::testing::PiirrosFixture {
    Suunnittelutila& yksityiskohta(const char* laatu = "A500HW", double Dw = 8) {
        Suunnittelutila& s = t();
        s.tyyppi = "Suorakaide";
        s.B = 300;
        s.H = 550;
        s.cSivu1 = s.cSivu2 = s.cYla = 35;
        s.cAla = 35;
        s.Dw = Dw;
        s.terasLaatu = laatu;
        s.telaR = 15;
        s.hakaSuora2 = koukunSuora(Dw);
        s.hakaSuora90 = static_cast<float>(s.hakaSuora2);
        s.hakaSuoraB = limityspituus(Dw);
        s.tunnus = "";
        Poikkileikkauksen_piirto_suorakaide(o());
        kuva().Cls();
        // The calculation's detail frame.
        kuva().setDrawWidth(1);
        s.x0 = kuva().ScaleWidth() / 20.0 + kuva().ScaleLeft();
        s.mk = s.mk / 2;
        s.piirtoY = kuva().ScaleHeight() / 100.0;
        return s;
    }
    std::vector<DrawOp> nootit() { return lajia(OpKind::Annotation); }
};

// Width 230 below the stirrup, "R=15" at 45 degrees below its bottom-left corner, height 480
// reading upwards at the left, and the hook's figure "> 73" (50 + 15 + 8) along its dimension
// line at 60 degrees, moved along it clear of the extension lines square to the hook.
TEST_F(HakamitatTest, ShapeA) {
    Suunnittelutila& s = yksityiskohta();
    Hakamittojen_tulostus_A(o());
    const std::vector<DrawOp> n = nootit();
    ASSERT_EQ(n.size(), 4u);
    struct {
        const char* teksti;
        double x, y, koko, kulma;
    } odotetut[] = {{"230", -359.925, 292.5, 1400.0 / 6000, 0},
                    {"R=15", -369.32, 264.5, 0.175, -0.7854},
                    {"480", -391.175, 158.75, 1400.0 / 6000, -1.5707},
                    // Along its line, past the hook's extension line that crosses its place.
                    {"> 73", -303.2055, -6.6082, 0.175, -1.047}};
    for (std::size_t i = 0; i < n.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(n[i].text, odotetut[i].teksti);
        EXPECT_NEAR(n[i].x1, odotetut[i].x, 1e-3);
        EXPECT_NEAR(n[i].y1, odotetut[i].y, 1e-3);
        EXPECT_FLOAT_EQ(n[i].size, static_cast<float>(odotetut[i].koko));
        EXPECT_FLOAT_EQ(n[i].angle, static_cast<float>(odotetut[i].kulma));
    }
    // The extension lines from the bend's farthest point back, 2 L long, and from near the
    // hook's end, 2.2 L; the dimension line 2.5 L rising at 60 degrees.
    // (The glyphs set points of their own.)
    const std::vector<std::string> v = vedot();
    auto paikka = [&v](const char* r) { return std::find(v.begin(), v.end(), r) - v.begin(); };
    const auto p1 = paikka("pset (-264.42,19.04)"), p2 = paikka("pset (-291.09,44.9)"),
               p3 = paikka("pset (-317.07,42.4)");
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, p3);
    EXPECT_LT(p3, static_cast<long>(v.size()));
    EXPECT_EQ(v[static_cast<std::size_t>(p1) + 1], "line (-264.42,19.04)-(-307.72,-5.96)");
    EXPECT_NEAR(s.tekstiKoko, 1400.0 / 6000, 1e-12);
    EXPECT_EQ(s.telaR, 15);
    EXPECT_EQ(kuva().DrawWidth(), 1);
}

// Sizes are cut to whole millimetres; a radius with a fraction takes the user's separator, the
// hook's figure always a point (A700HW: mandrel 7 D = 175 for a 25 mm stirrup, hooks 125).
TEST_F(HakamitatTest, CutSizesAndTheTwoNumberForms) {
    Suunnittelutila& s = yksityiskohta();
    s.B = 299.6;
    Hakamittojen_tulostus_A(o());
    EXPECT_EQ(nootit()[0].text, "229");

    for (const char erotin : {',', '.'}) {
        SCOPED_TRACE(erotin);
        kaynnista(erotin);
        kuva().Cls();
        yksityiskohta("A700HW", 25);
        Hakamittojen_tulostus_A(o());
        const std::vector<DrawOp> n = nootit();
        ASSERT_EQ(n.size(), 4u);
        EXPECT_EQ(n[1].text, std::string("R=87") + erotin + "5");
        EXPECT_EQ(n[3].text, "> 237.5");
        EXPECT_EQ(t().telaR, 15);
    }
}

// Shape C: the width below the stirrup's bottom cover line H/20 further down (mm added
// unscaled), the height right of it, and the end leg's figure rising from SH/200 above y0 on
// the line of its dimension line, beside the leg lowered by piirtoY.
TEST_F(HakamitatTest, ShapeC) {
    Suunnittelutila& s = yksityiskohta();
    Hakamittojen_tulostus_C(o());
    const std::vector<DrawOp> n = nootit();
    ASSERT_EQ(n.size(), 3u);
    const double x0 = s.x0, SW = kuva().ScaleWidth(), SH = kuva().ScaleHeight();
    const double xr = x0 + 0.5 * 265;
    EXPECT_EQ(n[0].text, "230");
    EXPECT_NEAR(n[0].x1, x0, 1e-3);
    EXPECT_NEAR(n[0].y1, 0.5 * 515 + 27.5, 1e-3);
    EXPECT_EQ(n[1].text, "480");
    EXPECT_NEAR(n[1].x1, xr + 0.5 * 55, 1e-3);
    EXPECT_NEAR(n[1].y1, 0.5 * 515, 1e-3);
    EXPECT_EQ(n[2].text, "> 73");
    EXPECT_NEAR(n[2].x1, xr + SW / 100, 1e-3);
    EXPECT_NEAR(n[2].y1, -SH / 200, 1e-3);
    EXPECT_FLOAT_EQ(n[2].angle, -1.5707f);
    // The extension lines from the lowered leg's top and from its end.
    const double yt = 0.5 * 35 + 0.5 * SH / 100;
    std::vector<DrawOp> pisteet;
    for (const DrawOp& op : lajia(OpKind::Dot))
        if (std::abs(op.x1 - xr) < 1e-3) pisteet.push_back(op);
    ASSERT_EQ(pisteet.size(), 2u);
    EXPECT_NEAR(pisteet[0].y1, yt, 1e-3);
    EXPECT_NEAR(pisteet[1].y1, yt + 0.5 * 73, 1e-3);
    EXPECT_EQ(s.telaR, 15);
}

// Shape B of the ledge stirrup: its width only for the ledge beam; the hook's figure moved by
// a fiftieth of its own x coordinate, so nothing at x = 0.
TEST_F(HakamitatTest, ShapeBHookFigureFollowsItsCoordinate) {
    struct {
        const char* tyyppi;
        double x0;
        std::size_t nootteja;
    } tapaukset[] = {{"Leukapalkki", -400, 3}, {"Leukapalkki", 14, 3}, {"Suorakaide", -400, 2}};
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(std::string(c.tyyppi) + " " + std::to_string(c.x0));
        kuva().Cls();
        Suunnittelutila& s = yksityiskohta();
        kuva().Cls();
        s.tyyppi = c.tyyppi;
        s.bLeuka1 = s.bLeuka2 = 150;
        s.hLeuka = 250;
        s.x0 = c.x0;
        s.y0 = 500;
        Hakamittojen_tulostus_B(o());
        const std::vector<DrawOp> n = nootit();
        ASSERT_EQ(n.size(), c.nootteja);
        const double SH = kuva().ScaleHeight();
        const double Sx = c.x0 - SH / 100;
        EXPECT_EQ(n.back().text, "> 103");
        // SH/40 under its dimension line would be 500 + 0.5 250 + SH/100 + SH/40; but the
        // extension lines reach (250 - 35 + 80) 0.5 + SH/100 below y0 and would cross it
        // there: it stands a quarter of an advance below their ends.
        EXPECT_NEAR(n.back().x1, Sx + Sx / 50, 1e-3);
        const double paikka = 500 + 0.5 * 250 + SH / 100 + SH / 40;
        const double paat = 500 + 0.5 * (250 - 35 + 80) + SH / 100;
        const double yla = n.back().y1 + n.back().size * kirjoituksenAla("> 103").yla;
        EXPECT_GT(n.back().y1, paikka);
        EXPECT_NEAR(yla, paat + 100 * n.back().size / 4, 1e-3);
        EXPECT_EQ(n[n.size() - 2].text, "180");
        EXPECT_EQ(s.telaR, 15);
    }
}

}  // namespace

// The glyph procedures of the stroke font: every glyph by one table, then the worked points
// of the digits, the capitals and the formula symbols, and the rotation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "lettering/kirjaimisto.h"
#include "lettering/kirjaimisto_apu.h"

using namespace morvik;
using namespace morvik::testing;
using platform::OpKind;
using platform::Surface;
using platform::SurfaceKind;

namespace {

using Glyfi = void (*)(Surface&, double, double, double, double);

constexpr double kEi = std::numeric_limits<double>::quiet_NaN();  // no bound is set here
constexpr double kPystyyn = -1.5707;

struct Glyfitapaus {
    const char* nimi;
    Glyfi glyfi;
    int viivoja, pisteita;  // Line and PSet calls
    int loppuX, loppuY;     // the current point left, glyph units at angle 0
    double xMin, xMax, yMin, yMax;
};

// The extents are those the glyphs are described with: the digits' spans, the capitals' box
// of 66 (I 32, W 100) by 100, and how far the formula symbols reach.
const Glyfitapaus kGlyfit[] = {
    {"Yksi", Yksi, 4, 0, -5, -75, -5, 30, -100, 0},
    {"Kaksi", Kaksi, 10, 0, 0, -82, 0, 65, -100, 0},
    {"Kolme", Kolme, 13, 0, -17, -82, -17, 50, -100, 0},
    {"Nelja", Nelja, 3, 0, 15, -35, -50, 15, -100, 0},
    {"Viisi", Viisi, 9, 0, 50, -100, -17, 50, -100, 0},
    {"Kuusi", Kuusi, 12, 0, 0, 0, -17, 50, -100, 0},
    {"Seitseman", Seitseman, 2, 0, -15, -100, -15, 50, -100, 0},
    {"Kahdeksan", Kahdeksan, 16, 0, 0, 0, -17, 50, -100, 0},
    {"Yhdeksan", Yhdeksan, 9, 0, 50, -50, -17, 50, -100, 0},
    {"Nolla", Nolla, 8, 0, 0, 0, -17, 34, -100, 0},
    {"Suurempi", Suurempi, 3, 1, 0, -75, 0, 50, -75, 0},
    {"Pienempi", Pienempi, 3, 1, 50, -75, 0, 50, -75, 0},
    {"Pilkku", Pilkku, 2, 0, -8, 17, -8, 0, 0, 17},
    {"Yhtasuuri", Yhtasuuri, 2, 1, 25, -65, -25, 25, -65, -35},

    {"Aaa", Aaa, 6, 0, 0, -34, 0, 66, -100, 0},
    {"bee", bee, 13, 0, 16, 0, 0, 66, -100, 0},
    {"Cee", Cee, 7, 0, 66, -84, 0, 66, -100, 0},
    {"Dee", Dee, 8, 0, 0, 0, 0, 66, -100, 0},
    {"Eee", Eee, 6, 0, 66, -100, 0, 66, -100, 0},
    {"Eff", Eff, 5, 0, 66, -100, 0, 66, -100, 0},
    {"Gee", Gee, 7, 0, 66, -100, 0, 66, -100, 0},
    {"hoo", hoo, 5, 0, 66, 0, 0, 66, -100, 0},
    {"Iii", Iii, 5, 0, 32, -100, 0, 32, -100, 0},
    {"Jii", Jii, 4, 0, 66, -100, 0, 66, -100, 0},
    {"Koo", Koo, 6, 0, 66, 0, 0, 66, -100, 0},
    {"Ell", Ell, 2, 0, 0, -100, 0, 66, -100, 0},
    {"Emm", Emm, 4, 0, 66, 0, 0, 66, -100, 0},
    {"Enn", Enn, 3, 0, 66, -100, 0, 66, -100, 0},
    {"Ooo", Ooo, 8, 0, 16, 0, 0, 66, -100, 0},
    {"Pee", Pee, 6, 0, 0, -50, 0, 66, -100, 0},
    {"Quu", Quu, 9, 1, 66, 0, 0, 66, -100, 0},
    {"Err", Err, 8, 0, 66, 0, 0, 66, -100, 0},
    {"Ess", Ess, 7, 0, 66, -84, 0, 66, -100, 0},
    {"Tee", Tee, 3, 0, 66, -100, 0, 66, -100, 0},
    {"Uuu", Uuu, 5, 0, 66, -100, 0, 66, -100, 0},
    {"Vee", Vee, 2, 0, 66, -100, 0, 66, -100, 0},
    {"Www", Www, 4, 0, 100, -100, 0, 100, -100, 0},
    {"Exx", Exx, 4, 0, 66, 0, 0, 66, -100, 0},
    {"Yyy", Yyy, 4, 0, 66, -100, 0, 66, -100, 0},
    {"Zzz", Zzz, 3, 0, 0, -100, 0, 66, -100, 0},
    {"Äää", Äää, 8, 2, 66, -100, 0, 66, -100, 0},
    {"Ööö", Ööö, 6, 2, 50, -100, 0, 66, -100, 0},

    {"Sigma_s", Sigma_s, 29, 1, 39, -17, -33, kEi, kEi, 5},
    {"Sigma_c", Sigma_c, 31, 1, 39, -15, -33, kEi, kEi, 6},
    {"Roo_l", Roo_l, 19, 1, 30, -40, -20, kEi, kEi, 22},
    {"Roo_w", Roo_w, 22, 1, 62, -20, -20, kEi, kEi, 22},
    {"Alfa", Alfa, 21, 2, 31, -68, -39, kEi, kEi, kEi},
    {"Gammac", Gammac, 29, 1, 61, -52, -37, kEi, kEi, kEi},
    {"Gammas", Gammas, 29, 1, 61, -52, -37, kEi, kEi, kEi},
    {"Lambda", Lambda, 12, 0, 37, -7, -21, kEi, kEi, kEi},
    {"Epsilon", Epsilon, 13, 1, 16, -47, -24, kEi, kEi, kEi},
    {"Epsilon_c", Epsilon_c, 26, 3, 150, -50, 0, 150, kEi, kEi},
    {"Epsilon_s", Epsilon_s, 28, 3, 150, -70, 0, 150, kEi, kEi},
    {"Fii", Fii, 1, 2, 0, -42, -22, 22, -83, 0},
};

constexpr double kX0 = 100, kY0 = 200, kKike = 2;
constexpr platform::Color kPunainen = 255;

// Draws with the pen that the caller left: a colour, a width and a style the glyph must keep.
Surface pohja() {
    Surface s(SurfaceKind::PictureBox);
    s.setForeColor(kPunainen);
    s.setDrawWidth(3);
    s.setDrawStyle(1);
    return s;
}

// Where the glyph point (gx, gy) lands, turned like every other point.
void kaannetty(double gx, double gy, double kulma, double& x, double& y) {
    x = kX0 + kKike * (gx * std::cos(kulma) - gy * std::sin(kulma));
    y = kY0 + kKike * (gx * std::sin(kulma) + gy * std::cos(kulma));
}

TEST(Glyfit, EveryGlyphDrawsItsStrokesInTheCallersPenAndEndsWhereItsLastStrokeEnds) {
    for (const Glyfitapaus& g : kGlyfit) {
        SCOPED_TRACE(g.nimi);
        for (double kulma : {0.0, kPystyyn}) {
            SCOPED_TRACE(kulma);
            Surface s = pohja();
            s.setFillStyle(0);
            g.glyfi(s, kX0, kY0, kKike, kulma);
            const auto v = vedot(s);
            EXPECT_EQ(lukumaara(v, OpKind::Line), g.viivoja);
            EXPECT_EQ(lukumaara(v, OpKind::Dot), g.pisteita);
            EXPECT_EQ(s.ForeColor(), kPunainen);
            EXPECT_EQ(s.DrawWidth(), 3);
            EXPECT_EQ(s.DrawStyle(), 1);
            double ex = 0, ey = 0;
            kaannetty(g.loppuX, g.loppuY, kulma, ex, ey);
            EXPECT_TRUE(lahella(s.CurrentX(), s.CurrentY(), ex, ey));

            // One stroke after another: the first begins with a Line (phi with its dot),
            // each later one with a dot at its first point, and every segment starts where
            // the item before it ended.
            ASSERT_FALSE(v.empty());
            EXPECT_EQ(v[0].laji, g.glyfi == Fii ? OpKind::Dot : OpKind::Line);
            for (std::size_t i = 1; i < v.size(); ++i) {
                const Veto& ed = v[i - 1];
                const double px = ed.laji == OpKind::Line ? ed.x2 : ed.x1;
                const double py = ed.laji == OpKind::Line ? ed.y2 : ed.y1;
                if (v[i].laji != OpKind::Dot) {
                    EXPECT_TRUE(lahella(v[i].x1, v[i].y1, px, py)) << "item " << i;
                }
            }
            for (const Veto& a : v) EXPECT_NE(a.laji, OpKind::Annotation);
            for (const platform::DrawOp& op : s.displayList().ops()) EXPECT_EQ(op.color, kPunainen);
            if (kulma != 0) continue;

            // The extents at angle 0, in glyph units.
            double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
            auto ota = [&](double x, double y, double r) {
                xMin = std::min(xMin, (x - r - kX0) / kKike);
                xMax = std::max(xMax, (x + r - kX0) / kKike);
                yMin = std::min(yMin, (y - r - kY0) / kKike);
                yMax = std::max(yMax, (y + r - kY0) / kKike);
            };
            for (const Veto& a : v) {
                ota(a.x1, a.y1, a.laji == OpKind::Circle ? a.r : 0);
                if (a.laji == OpKind::Line) ota(a.x2, a.y2, 0);
            }
            const double raja[] = {g.xMin, g.xMax, g.yMin, g.yMax};
            const double ulottuma[] = {xMin, xMax, yMin, yMax};
            for (int i = 0; i < 4; ++i)
                if (!std::isnan(raja[i])) {
                    EXPECT_NEAR(ulottuma[i], raja[i], 1e-4) << "extent " << i;
                }
        }
    }
}

// The digit 1 at (100, 200), scale 1: upright, turned a quarter up, and at the drawings'
// -1.5707, which is used as given: the top of the stem misses (0, 185) by a little.
TEST(Glyfit, TheOneAtZeroAndTurnedUpwards) {
    struct Tapaus {
        double kulma;
        double pisteet[5][2];
    };
    const Tapaus tapaukset[] = {
        {0, {{100, 200}, {130, 200}, {115, 200}, {115, 100}, {95, 125}}},
        {-std::numbers::pi / 2, {{100, 200}, {100, 170}, {100, 185}, {0, 185}, {25, 205}}},
        {kPystyyn, {{100, 200}, {100.0029, 170}, {100.0014, 185}, {0.0014, 184.9904}, {24.9995, 204.9928}}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.kulma);
        Surface s(SurfaceKind::PictureBox);
        Yksi(s, 100, 200, 1, t.kulma);
        const auto v = vedot(s);
        ASSERT_EQ(v.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(lahella(v[i].x1, v[i].y1, t.pisteet[i][0], t.pisteet[i][1], 1e-4)) << i;
            EXPECT_TRUE(lahella(v[i].x2, v[i].y2, t.pisteet[i + 1][0], t.pisteet[i + 1][1], 1e-4)) << i;
        }
    }
}

TEST(Glyfit, AtScaleZeroEverySegmentLiesOnTheOrigin) {
    Surface s(SurfaceKind::PictureBox);
    Kahdeksan(s, 40, 60, 0, 0.3);
    Suurempi(s, 40, 60, 0, 0.3);
    const auto v = vedot(s);
    EXPECT_EQ(v.size(), 16u + 4u);
    for (const Veto& a : v) {
        EXPECT_TRUE(lahella(a.x1, a.y1, 40, 60, 0));
        if (a.laji == OpKind::Line) {
            EXPECT_TRUE(lahella(a.x2, a.y2, 40, 60, 0));
        }
    }
}

// ">" draws its bar on the baseline before the angle above it; "=" is centred on its origin.
TEST(Glyfit, TheGreaterSignsBarComesFirstAndTheEqualsSignIsCentred) {
    Surface s(SurfaceKind::PictureBox);
    Suurempi(s, 10, 100, 1, 0);
    auto v = vedot(s);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_TRUE(lahella(v[0].x1, v[0].y1, 10, 100));
    EXPECT_TRUE(lahella(v[0].x2, v[0].y2, 60, 100));
    EXPECT_EQ(v[1].laji, OpKind::Dot);
    EXPECT_TRUE(lahella(v[1].x1, v[1].y1, 10, 75));
    EXPECT_TRUE(lahella(v[2].x2, v[2].y2, 60, 50));

    Surface t(SurfaceKind::PictureBox);
    Yhtasuuri(t, 10, 100, 1, 0);
    v = vedot(t);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(lahella(v[0].x1, v[0].y1, -15, 65));
    EXPECT_TRUE(lahella(v[0].x2, v[0].y2, 35, 65));
    EXPECT_TRUE(lahella(v[1].x1, v[1].y1, -15, 35));
    EXPECT_TRUE(lahella(v[2].x2, v[2].y2, 35, 35));
}

TEST(Kierto, TurnsAboutTheOriginIntoTheCallersPlacesAndIgnoresItsFirstTwoArguments) {
    const double puolet = std::numbers::pi / 2;
    float xu = 0, yu = 0;
    kierto(0, 0, puolet, 10, 0, xu, yu);
    EXPECT_NEAR(xu, 0, 1e-6);
    EXPECT_NEAR(yu, 10, 1e-6);
    double xd = 0, yd = 0;
    kierto(0, 0, puolet, 0, -100, xd, yd);
    EXPECT_NEAR(xd, 100, 1e-12);
    EXPECT_NEAR(yd, 0, 1e-12);

    float xa = 0, ya = 0, xb = 0, yb = 0;
    kierto(0, 0, -0.785, 200, 100, xa, ya);
    kierto(5, 7, -0.785, 200, 100, xb, yb);
    EXPECT_EQ(xa, xb);
    EXPECT_EQ(ya, yb);
    // The single place takes the double result rounded once.
    EXPECT_EQ(xa, static_cast<float>(200 * std::cos(-0.785) - 100 * std::sin(-0.785)));
}

// The capitals keep their shape at every scale.
TEST(Glyfit, CapitalsAtTheirWorkedPoints) {
    Surface a(SurfaceKind::PictureBox);
    Aaa(a, 100, 200, 2, 0);
    auto v = vedot(a);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_TRUE(lahella(v[0].x1, v[0].y1, 100, 200));
    EXPECT_TRUE(lahella(v[1].x2, v[1].y2, 166, 0));
    EXPECT_TRUE(lahella(v[5].x2, v[5].y2, 100, 132));

    Surface y(SurfaceKind::PictureBox);
    Yyy(y, 100, 200, 0.5, 0);
    v = vedot(y);
    EXPECT_TRUE(lahella(v[0].x1, v[0].y1, 116.5, 200));
    EXPECT_TRUE(lahella(v[0].x2, v[0].y2, 116.5, 175));

    Surface z(SurfaceKind::PictureBox);
    Zzz(z, 100, 200, 0.5, 0);
    v = vedot(z);
    EXPECT_NEAR(v[0].x1 - v[0].x2, 33, kToleranssi);
    EXPECT_NEAR(v[2].x1 - v[2].x2, 33, kToleranssi);

    Surface x(SurfaceKind::PictureBox);
    Exx(x, 100, 200, 0.5, 0);
    v = vedot(x);
    EXPECT_TRUE(lahella(v[0].x2, v[0].y2, 133, 150));

    // Q's tail, and the dots of Ä and Ö, begin with a dot at their first point.
    Surface q(SurfaceKind::PictureBox);
    Quu(q, 0, 0, 1, 0);
    v = vedot(q);
    EXPECT_EQ(v[8].laji, OpKind::Dot);
    EXPECT_TRUE(lahella(v[8].x1, v[8].y1, 34, -34));
    Surface oo(SurfaceKind::PictureBox);
    Ööö(oo, 0, 0, 1, 0);
    v = vedot(oo);
    EXPECT_TRUE(lahella(v[4].x1, v[4].y1, 16, -84));
    EXPECT_TRUE(lahella(v[6].x1, v[6].y1, 50, -84));
}

TEST(Glyfit, AlphaRunsFromItsBowlToTheEndOfItsTail) {
    Surface s(SurfaceKind::PictureBox);
    Alfa(s, 100, 200, 2, 0);
    const auto v = vedot(s);
    EXPECT_TRUE(lahella(v.front().x1, v.front().y1, 80, 200));
    EXPECT_TRUE(lahella(v.back().x2, v.back().y2, 162, 64));
    // Its two dots: where the closing segment and the tail begin.
    std::vector<Veto> pisteet;
    for (const Veto& a : v)
        if (a.laji == OpKind::Dot) pisteet.push_back(a);
    ASSERT_EQ(pisteet.size(), 2u);
    EXPECT_TRUE(lahella(pisteet[0].x1, pisteet[0].y1, 80, 200));
    EXPECT_TRUE(lahella(pisteet[1].x1, pisteet[1].y1, 106, 186));
}

// Phi: a dot, its stem, a dot at the centre, then a transparent circle of 22 kike whatever
// the angle; the fill style stays transparent after it.
TEST(Glyfit, PhiDrawsItsCircleTransparentAndLeavesTheFillStyleSo) {
    for (double kulma : {0.0, kPystyyn, 0.7}) {
        SCOPED_TRACE(kulma);
        Surface s(SurfaceKind::PictureBox);
        s.setFillStyle(0);
        Fii(s, kX0, kY0, kKike, kulma);
        const auto v = vedot(s);
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(v[0].laji, OpKind::Dot);
        EXPECT_EQ(v[1].laji, OpKind::Line);
        EXPECT_EQ(v[2].laji, OpKind::Dot);
        EXPECT_EQ(v[3].laji, OpKind::Circle);
        double cx = 0, cy = 0;
        kaannetty(0, -42, kulma, cx, cy);
        EXPECT_TRUE(lahella(v[3].x1, v[3].y1, cx, cy));
        EXPECT_NEAR(v[3].r, 44, 1e-5);
        EXPECT_EQ(s.FillStyle(), 1);
        EXPECT_EQ(s.displayList().stateOf(s.displayList().ops()[3]).fillStyle, 1);
        EXPECT_EQ(s.displayList().stateOf(s.displayList().ops()[0]).fillStyle, 0);
    }
}

}  // namespace

// The tension-bar layout of one trial depth on hand-set sections: spacing and pitch,
// the rows that fill, where the bars go, the slab spacings, and the orderly ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ikkunat.h"
#include "taivutus_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::TaivutusFixture;

namespace {

// A beam B 300, H 550, covers 30, stirrups 8 of A500HW, 20 mm bars (index 6),
// aggregate 16, in the section's frame, with the material values of C30/37.
struct VetoTest : TaivutusFixture {
    void SetUp() override {
        TaivutusFixture::SetUp();
        Suunnittelutila& s = t();
        s.fckLuokka = 30;
        s.terasLaatu = "A500HW";
        ASSERT_TRUE(betelu(o()));
        s.tyyppi = "Suorakaide";
        s.B = 300;
        s.H = 550;
        s.cSivu1 = s.cSivu2 = s.cYla = 30;
        s.cAla = 30;
        s.Dw = 8;
        koko(6);
        s.raekoko = 16;
        s.MEd = 199;
        s.epsC = 0.0035;
        s.ac = 50;
        s.x0 = s.y0 = 0;
        s.mk = 1;
    }
    void koko(int i) {
        t().tankoIndeksi = t().tankoIndeksi2 = i;
        t().tankoIndeksiI = static_cast<std::int16_t>(i);
        t().D = t().tankoD[static_cast<std::size_t>(i)];
    }
    bool veto(double x, double Fc) { return Taivutusveto(o(), x, Fc); }
    const Tankosijoittelu& ts() { return t().tankosijoittelu; }
    int k() { return static_cast<int>(t().tankoIndeksi); }
};

TEST_F(VetoTest, SpacingPitchAndFullRows) {
    // Free width 224: six 20 mm bars a row (6 x 20 + 5 x 20 = 220; a seventh needs 260).
    ASSERT_TRUE(veto(50, 1e12));
    EXPECT_EQ(t().vapaaLeveys, 224);
    EXPECT_EQ(t().tankolukuMin, 2);
    EXPECT_EQ(t().tankovali, 20);
    EXPECT_EQ(t().telaD28, 30);
    EXPECT_EQ(t().rivivali, 42);  // 20 + 20 + 1.6
    EXPECT_EQ(ts().rivitKoko(6), 10);
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(ts().nRivi(6, r), 6) << r;
    EXPECT_EQ(ts().nKoko(6), 60);
    EXPECT_EQ(t().tankolukuI, 60);
    EXPECT_EQ(ts().AsTaulu(6), 60 * 314);
    EXPECT_LT(t().Fs, 1e12);  // ten rows could not balance Fc
    EXPECT_EQ(t().rasitusaste, 0);
    // Row 10 at 502 - 9 x 42; the top row's depth before any shift.
    EXPECT_EQ(ts().yTanko(6, 10, 1), 124);
    EXPECT_EQ(t().yRivi2, 124);

    // Aggregate 32 widens the clear spacing to 35; a 25 mm bar to 25.
    t().raekoko = 32;
    ASSERT_TRUE(veto(50, 1));
    EXPECT_EQ(t().tankovali, 35);
    t().raekoko = 16;
    koko(7);
    ASSERT_TRUE(veto(50, 1));
    EXPECT_EQ(t().tankovali, 25);
}

TEST_F(VetoTest, OuterBarsOfRowOneFollowTheStirrupBend) {
    // sc = 0.16 (30 - 20) = 1.6: in and up.
    ASSERT_TRUE(veto(100, 400000));
    ASSERT_EQ(ts().nRivi(6, 1), 3);
    EXPECT_FLOAT_EQ(ts().jako(6), 102);  // (224 - 20) / 2
    EXPECT_EQ(ts().xTanko(6, 1, 1), 50);  // 48 + 1.6
    EXPECT_EQ(ts().xTanko(6, 1, 2), 150);
    EXPECT_EQ(ts().xTanko(6, 1, 3), 250);  // 252 - 1.6
    EXPECT_EQ(ts().yTanko(6, 1, 1), 500);  // 502 - 1.6
    EXPECT_EQ(ts().yTanko(6, 1, 2), 502);
    EXPECT_EQ(t().yTankoTalteen, 502);
    EXPECT_EQ(t().yTankoTalteen2, 502);

    // 32 mm bars: sc = 0.16 (30 - 32) = -0.32, out and down.
    koko(8);
    ASSERT_TRUE(veto(100, 400000));
    EXPECT_EQ(ts().xTanko(8, 1, 1), 54);   // 54 - 0.32
    EXPECT_EQ(ts().yTanko(8, 1, 1), 496);  // 496 + 0.32
}

TEST_F(VetoTest, OneBarARowAlternatesSides) {
    t().B = 120;  // free width 44: one 20 mm bar a row
    ASSERT_TRUE(veto(50, 1e12));
    EXPECT_EQ(t().tankolukuMin, 1);
    ASSERT_EQ(ts().nRivi(6, 1), 1);
    // Row 1's single bar is both first and last: right then back left, up twice.
    EXPECT_EQ(ts().xTanko(6, 1, 1), 48);
    EXPECT_EQ(ts().yTanko(6, 1, 1), 499);  // 502 - 3.2
    EXPECT_DOUBLE_EQ(t().yTankoTalteen2, 502 - 1.6);
    EXPECT_EQ(ts().xTanko(6, 2, 1), 72);  // 120 - 30 - 8 - 10
    EXPECT_EQ(ts().xTanko(6, 3, 1), 72);
}

TEST_F(VetoTest, CompressionZoneEndsTheCall) {
    ASSERT_TRUE(veto(100, 400000));
    const std::int16_t n = t().tankolukuI;
    const float zV = t().zV;
    t().As0 = 12345;
    t().ac = 10;
    ASSERT_EQ(t().yRivi2, 502);
    // The first bar already lies above x.
    ASSERT_TRUE(veto(510, 1e6));
    EXPECT_EQ(t().rasitusaste, 1);
    EXPECT_EQ(t().Fs, 0);
    EXPECT_EQ(t().tankolukuV, 1);
    EXPECT_EQ(t().tankolukuI, n);
    EXPECT_EQ(t().zV, zV);
    EXPECT_EQ(t().As0, 12345);
    // No top-row depth of its own, and none handed on from the layout before.
    EXPECT_EQ(t().yRivi2, 0);
}

// A web narrower than one bar: nothing placed; dTanko, the minimum count of a free
// width below 36 and row 1 of the last layout carry over.
TEST_F(VetoTest, NoRoomAtAll) {
    ASSERT_TRUE(veto(100, 400000));
    t().dTanko = 480;
    t().B = 90;  // free width 14
    ASSERT_TRUE(veto(100, 400000));
    EXPECT_EQ(t().Fs, 0);
    EXPECT_EQ(t().tankolukuV, 0);
    EXPECT_EQ(t().dTanko, 480);
    EXPECT_EQ(t().tankolukuMin, 2);
    EXPECT_EQ(ts().nKoko(6), 0);
    EXPECT_EQ(ts().nRivi(6, 1), 1);
}

TEST_F(VetoTest, WideSlabSpacing) {
    Suunnittelutila& s = t();
    s.tyyppi = "Laatta";
    s.laattatyyppi = "Leveä";
    s.hLaatta = 200;
    s.bLaatta = 1000;
    s.cAla = 25;
    koko(4);  // 12 mm
    s.MEd = 40;
    s.ac = 5;

    // A named spacing of 150: seven bars, the seventh counting 2/3; never more, however
    // large the concrete force.
    s.tankojako = 150;
    s.tankoluku = 7;
    s.viimeisenTangonOsuus = static_cast<float>(1000.0 / 150 - 6);
    s.yRivi2 = 502;  // as a beam's layout left it
    ASSERT_TRUE(veto(20, 1e6));
    EXPECT_EQ(s.yRivi2, 0);  // a slab's web has no side bars to place
    const double sigma = s.fyd;
    EXPECT_EQ(s.tankolukuV, 7);
    EXPECT_EQ(ts().nRivi(4, 1), 7);
    EXPECT_LT(s.Fs, 1e6);
    float Fs = 0;
    for (int i = 1; i <= 6; ++i) Fs = static_cast<float>(Fs + sigma * 113);
    Fs = static_cast<float>(Fs + sigma * (113 * static_cast<double>(s.viimeisenTangonOsuus)));
    // The force after seven bars is what the eighth adds to.
    s.tankoluku = 7;
    ASSERT_TRUE(veto(20, Fs - 1));
    EXPECT_EQ(s.tankolukuV, 7);
    EXPECT_EQ(s.Fs, Fs);
    EXPECT_EQ(ts().jako(4), 150);

    // 200 mm: five bars, the share 0 counts the fifth fully.
    s.tankojako = 200;
    s.tankoluku = 5;
    s.viimeisenTangonOsuus = 0;
    float Fs5 = 0;
    for (int i = 1; i <= 5; ++i) Fs5 = static_cast<float>(Fs5 + sigma * 113);
    ASSERT_TRUE(veto(20, Fs5 - 1));
    EXPECT_EQ(s.Fs, Fs5);
    EXPECT_EQ(ts().jako(4), 200);

    // The free design: the area of row 1 spread to the required area, at most 1000; none
    // required (no moment) gives 1000.
    s.tankoluku = 0;
    s.MEd = 40;
    ASSERT_TRUE(veto(20, 1));
    EXPECT_FLOAT_EQ(ts().jako(4), static_cast<float>(113 * 1000.0 / s.As0));
    s.MEd = 5;
    ASSERT_TRUE(veto(20, 1));
    EXPECT_EQ(ts().nRivi(4, 1), 1);
    EXPECT_EQ(ts().jako(4), 1000);
    EXPECT_EQ(ts().xTanko(4, 1, 1), 500);  // centred in the metre
    s.MEd = 0;
    ASSERT_TRUE(veto(20, 1e6));
    EXPECT_EQ(s.As0, 0);
    EXPECT_EQ(ts().jako(4), 1000);
}

TEST_F(VetoTest, NarrowSlabDrawsItsTwoCirclesAtEveryCall) {
    Suunnittelutila& s = t();
    s.tyyppi = "Laatta";
    s.laattatyyppi = "Kapea";
    s.hLaatta = 200;
    s.bLaatta = 600;
    s.cAla = 25;
    koko(4);
    auto ympyroita = [this] {
        std::vector<std::string> v = o().Kuva().dump();
        return std::count_if(v.begin(), v.end(), [](const std::string& r) { return r.rfind("circle", 0) == 0; });
    };
    ASSERT_TRUE(veto(20, 1e5));
    const int rows = ts().rivitKoko(4);
    ASSERT_EQ(rows, 1);
    EXPECT_EQ(ympyroita(), 2);
    ASSERT_TRUE(veto(20, 1e5));
    EXPECT_EQ(ympyroita(), 4);
    // At (L, cYla + 12) and (bLaatta - L, cYla + 12), L = 25 + 0 + 4 + 0.16 (30 - 12).
    std::vector<std::string> v = o().Kuva().dump();
    EXPECT_NE(std::find(v.begin(), v.end(), "circle (31.88,42) r=4"), v.end());
    EXPECT_NE(std::find(v.begin(), v.end(), "circle (568.12,42) r=4"), v.end());
}

// A coordinate beyond the 16-bit range ends the layout, and with it the search.
TEST_F(VetoTest, CoordinateOutOfRange) {
    t().H = 40000;
    EXPECT_FALSE(veto(100, 400000));
}

}  // namespace

// The shear design at the depth of the tension steel as it is laid: the largest stirrup
// spacing 0.75 d and VRd,c with its size factor and steel ratio take the centroid of the
// bars, not the depth of the first row from the covers. Pressed sections of bars in one to
// four rows; d and VRd,c are worked out here from the bars the layout holds, by
// SFS-EN 1992-1-1 6.2.2 and 9.2.2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/taivutus_fixture.h"

using namespace morvik;
using morvik::testing::TaivutusFixture;

namespace {

struct LeikkausSyvyysTest : TaivutusFixture {
    // The depth of each row the layout holds (the deepest point of the row: the stirrup's
    // bend may have lifted its outer bars in the drawing) and its bar count.
    struct Rivi {
        double y;
        int n;
    };
    std::vector<Rivi> rivit() {
        const Tankosijoittelu& ts = t().tankosijoittelu;
        const int k = static_cast<int>(t().tankoIndeksi);
        std::vector<Rivi> v;
        for (int r = 1; r <= ts.rivitKoko(k); ++r) {
            Rivi rivi{0, ts.nRivi(k, r)};
            for (int j = 1; j <= rivi.n; ++j) rivi.y = std::max<double>(rivi.y, ts.yTanko(k, r, j));
            v.push_back(rivi);
        }
        return v;
    }
};

// VRd,c of 6.2.2(1) without axial force: C_Rd,c = 0.18 / 1.5, k = 1 + sqrt(200 / d) <= 2,
// rho_l = A_sl / (b d) <= 0.02, at least v_min = 0.035 k^1.5 fck^0.5; kN.
double vrdc(double b, double d, double Asl, double fck) {
    const double k = std::min(2.0, 1 + std::sqrt(200 / d));
    const double rho = std::min(0.02, Asl / (b * d));
    const double v = std::max(0.18 / 1.5 * k * std::cbrt(100 * rho * fck), 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
    return v * b * d / 1000;
}

TEST_F(LeikkausSyvyysTest, SpacingAndResistanceAtTheCentroidOfTheBarsLaid) {
    struct Tapaus {
        const char* nimi;
        int kuva;            // section picture: 1 rectangle, 2 T-beam, 4 slab
        const char* D;
        std::vector<std::pair<int, std::string>> syotteet;
        double dKansista;    // the first row's depth from the covers
        int riveja;
        double d;            // the centroid, by hand
        double smax;         // Int(0.75 d)
        double VRdc;         // by hand, kN
    };
    const std::vector<Tapaus> tapaukset = {
        // 7 T12 at 501 and 3 at 466: d = (7 x 501 + 3 x 466) / 10 = 490.5 (the covers give
        // 501, which gave 375 and 66.0). k = 1.6386, rho = 565 / 147150 = 0.00384:
        // 0.12 x 1.6386 x 11.519^(1/3) x 147150 = 65.34 kN.
        {"start-up rectangle", 1, "12", {}, 501, 2, 490.5, 367, 65.34},
        // 5 T20 at 447 and 3 at 405: d = 3450 / 8 = 431.25 (447 gave 335 and 81.6).
        // k = 1.6810, rho = 1256 / 129375 = 0.00971: 0.12 x 1.6810 x 29.125^(1/3) x 129375
        // = 80.29 kN.
        {"300 x 500, T20, MEd 330", 1, "20", {{4, "500"}, {6, "330"}, {20, "231"}, {21, "231"}}, 447, 2, 431.25, 323,
         80.29},
        // Four rows of T16, 6 + 6 + 6 + 2 at 749, 711, 673 and 635: d = 14068 / 20 = 703.4
        // (749 gave 561 and 122.4). k = 1.5332, rho = 2010 / 211020 = 0.00953:
        // 0.12 x 1.5332 x 28.575^(1/3) x 211020 = 118.70 kN.
        {"four rows", 1, "16", {{4, "800"}, {6, "900"}, {20, "0"}, {21, "0"}}, 749, 4, 703.4, 527, 118.70},
        // A T-beam: 7 T12 at 501 and 2 at 466, d = 4439 / 9 = 493.22.
        {"T-beam", 2, "12", {{1, "120"}}, 501, 2, 4439.0 / 9, 369, 63.25},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        alusta();
        Devezavi& d = dz();
        if (c.kuva == 2) app().userClick(d.Picture2);
        d.Combo_paater_D.setText(c.D);
        for (const auto& [i, s] : c.syotteet) syota(i, s);
        paina();
        const Suunnittelutila& s = t();
        ASSERT_TRUE(s.mitoitusHyvaksytty);
        ASSERT_EQ(s.d, c.dKansista);

        // The depth of the steel laid, from the layout.
        const std::vector<Rivi> r = rivit();
        ASSERT_EQ(static_cast<int>(r.size()), c.riveja);
        double summa = 0;
        int n = 0;
        for (const Rivi& rivi : r) {
            summa += rivi.n * rivi.y;
            n += rivi.n;
        }
        const double dLaid = summa / n;
        EXPECT_NEAR(dLaid, c.d, 1e-9);
        EXPECT_DOUBLE_EQ(s.dLeikkaus, dLaid);

        EXPECT_EQ(s.smaxHaka, std::floor(0.75 * dLaid));
        EXPECT_EQ(s.smaxHaka, c.smax);
        EXPECT_EQ(rivi(9), "Max hakajako " + platform::signBlank(c.smax));

        const double A = s.tankoA[static_cast<std::size_t>(s.tankoIndeksi)];
        const double odotus = vrdc(s.B, dLaid, n * A * s.toimivaOsuus, s.fck);
        EXPECT_NEAR(s.VRdc, odotus, 1e-4 * odotus);
        EXPECT_NEAR(s.VRdc, c.VRdc, 0.005);
    }
}

}  // namespace

namespace {

// One row of bars lies at the depth the covers, the stirrup and the bar give it, to the
// fraction: T25 under 35 + 8 in a beam 555 high at 499.5, not at the 500 its coordinates
// keep for the drawing. 0.75 x 499.5 = 374.6 is cut to 374 (500 gave 375).
TEST_F(LeikkausSyvyysTest, OneRowAtItsExactDepth) {
    Devezavi& d = dz();
    d.Combo_paater_D.setText("25");
    syota(4, "555");
    paina();
    const Suunnittelutila& s = t();
    ASSERT_TRUE(s.mitoitusHyvaksytty);
    ASSERT_EQ(rivit().size(), 1U);
    const double dRivi = 555 - 35 - 8 - 12.5;
    EXPECT_EQ(s.dLeikkaus, dRivi);
    EXPECT_EQ(s.smaxHaka, 374);
    EXPECT_EQ(rivi(9), "Max hakajako  374");
    const double A = s.tankoA[static_cast<std::size_t>(s.tankoIndeksi)];
    EXPECT_NEAR(s.VRdc, vrdc(s.B, dRivi, s.tankolukuV * A * s.toimivaOsuus, s.fck), 1e-4);
}

// A wide strip's steel ratio is its steel per metre at the spacing row 2 names, A x 1000 / s:
// the layout lays the metre's last, partial bar whole, and that bar counted whole gave
// k/k 333 of T25 1964 mm2 a metre instead of 1474.
TEST_F(LeikkausSyvyysTest, WideStripCountsItsSteelPerMetre) {
    struct Tapaus {
        const char* nimi;
        const char* D;
        const char* h;
        const char* MEd;
        const char* annettu;  // the spacing given, or none for the free design
        const char* osuus;
        const char* VEd;
        double d;             // from the covers: h - 35 - D / 2
        const char* rivi2;
        double VRdc;          // by hand, kN/m
        bool raudoitus;       // VEd above VRd,c: shear reinforcement needed
    };
    const std::vector<Tapaus> tapaukset = {
        // 491 x 1000 / 333 = 1474.5 mm2/m, half anchored: rho = 737.2 / 202500 = 0.00364,
        // k = 1.9938; 0.12 x k x 10.92^(1/3) x 202500 = 107.5 is below v_min: 0.035 x
        // 1.9938^1.5 x sqrt(30) x 202500 = 109.29 kN/m < VEd (118.2 with the fourth bar whole).
        {"k/k 333, half anchored", "25", "250", "100", "333", "0,5", "115", 202.5, "T25  k/k 333", 109.29, true},
        // All of it anchored: rho = 0.00728, 0.12 x 1.9938 x 21.85^(1/3) x 202500 = 135.44
        // kN/m (148.9 with the fourth bar whole).
        {"k/k 333, all anchored", "25", "250", "100", "333", "1,0", "115", 202.5, "T25  k/k 333", 135.44, false},
        // The free design names T20 k/k 161: 314 x 1000 / 161 = 1950.3 mm2/m, rho = 975.2 /
        // 135000 = 0.00722, k = 2; 0.12 x 2 x 21.67^(1/3) x 135000 = 90.33 kN/m < VEd 92 (94.0
        // with seven whole bars).
        {"free design T20", "20", "180", "92,5", nullptr, "0,5", "92", 135, "T20  k/k 161", 90.33, true},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        alusta();
        Devezavi& d = dz();
        app().userClick(d.Picture4);
        d.Combo_paater_D.setText(c.D);
        auto syotteet = [&] {
            syota(15, c.h);
            syota(6, c.MEd);
            syota(9, c.VEd);
            syota(18, c.osuus);
            syota(20, "0");
            syota(21, "0");
        };
        syotteet();
        // A slab thinner than 200 that needs shear reinforcement is told so.
        const bool viesti = c.raudoitus && std::stod(c.h) < 200;
        if (viesti) ok();
        paina();
        if (c.annettu) {
            syotteet();
            syota(17, c.annettu);
            paina();
        }
        EXPECT_EQ(viestit().size(), viesti ? 1U : 0U);
        const Suunnittelutila& s = t();
        ASSERT_TRUE(s.mitoitusHyvaksytty);
        ASSERT_EQ(rivi(2), c.rivi2);
        EXPECT_EQ(s.dLeikkaus, c.d);
        const double A = s.tankoA[static_cast<std::size_t>(s.tankoIndeksi)];
        const double odotus = vrdc(1000, c.d, A * 1000 / s.tankojako * s.toimivaOsuus, s.fck);
        EXPECT_NEAR(s.VRdc, odotus, 1e-4 * odotus);
        EXPECT_NEAR(s.VRdc, c.VRdc, 0.005);
        EXPECT_EQ(s.AswMit > 0, c.raudoitus);
        EXPECT_EQ(rivi(7) == "Asw= 0", !c.raudoitus);
    }
}

}  // namespace

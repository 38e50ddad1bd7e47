// The area needed where the steel does not reach its design strength: the moment over the
// lever arm and the stress the steel reaches there, and the steel named from it carries MEd
// by a balance worked out here (the parabola-rectangle block, see tasapaino_laskelma.h),
// where the area at fyd would not.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/tasapaino_laskelma.h"
#include "analysis/tyypit_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::Terasrivi;
using morvik::testing::tasapaino;
using morvik::testing::tasapainonTarve;

namespace {

struct TarvittavaAlaTest : morvik::testing::TyypitFixture {};

// Where the steel does not yield, the area needed is the one that carries MEd at the depth
// where the concrete alone balances MEd, at the stress the steel reaches there (Es εs). Row 1
// of a slab is within 2 % of that need worked out here; a beam's is at least the need and a
// few per cent above it at most, as its area is taken at the depth where its whole bars
// balance, a little deeper. The steel row 2 names carries MEd by its own balance.
//
// By hand, the parabola-rectangle block in closed form (C30/37, fcd 17; A500HW, fyd 434.8):
// - 1500 x 300, T32 (d 242), MEd 600: x 169.5, z 171.5, εs 0.00150, σs 299.6: 11678 mm2;
//   the program's strips 11586. Fifteen T32 (12045) carry it, fourteen (11242) do not.
// - wide 180, T20 (d 135), MEd 120: x 89.0, z 98.0, σs 361.9: 3384; the program 3350, and
//   T20 at 93 (3376) carry it.
// - 800 x 160, T16 (d 117), MEd 74: x 80.5, z 83.5, σs 317.8: 2788; the program 2756, and
//   fourteen T16 (2814) carry it.
// - rectangle 600 x 400, T32 (d 341), MEd 450: x 217.5, z 250.5, σs 397.2: 4522; the program
//   4726 (1.045 of it), at the depth where six bars balance.
// Each strip of the program's block takes the stress of its upper edge: the block is a few
// tenths of a per cent stronger than the closed form, its balance a little shallower and
// the steel there a little more strained, and its area about 1 % less.
TEST_F(TarvittavaAlaTest, AreaWhereTheSteelDoesNotYield) {
    struct Tapaus {
        const char* nimi;
        int kuva;
        const char* D;
        std::vector<std::pair<int, const char*>> kotelot;
        bool kapea;
        const char* MEd;
        const char* rivi1;
        double alaraja, ylaraja;  // row 1 over the need
    };
    const Tapaus tapaukset[] = {
        {"narrow 1500 x 300, T32, MEd 600", 4, "32", {{16, "1500"}, {15, "300"}}, true, "600", "As=   11586", 0.98,
         1.02},
        {"wide 180, T20, MEd 120", 4, "20", {{15, "180"}}, false, "120", "As=   3350", 0.98, 1.02},
        {"narrow 800 x 160, T16, MEd 74", 4, "16", {{16, "800"}, {15, "160"}}, true, "74", "As=   2756", 0.98, 1.02},
        {"rectangle 600 x 400, T32, MEd 450", 1, "32", {{3, "600"}, {4, "400"}}, false, "450", "As=   4726", 1.0,
         1.07},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        alusta();
        tyyppi(c.kuva);
        dz().Combo_paater_D.setText(c.D);
        if (c.kapea) app().userClick(dz().Check3);
        for (const auto& [i, v] : c.kotelot) syota(i, v);
        syota(6, c.MEd);
        paina();
        Suunnittelutila& s = t();
        const bool laatta = c.kuva == 4;
        const int k = static_cast<int>(s.tankoIndeksi);
        ASSERT_EQ(s.tankosijoittelu.rivitKoko(k), 1);
        const double b = laatta ? s.bLaatta : s.B;
        const double d = laatta ? s.hLaatta - s.cAla - s.D / 2 : s.H - s.cAla - s.Dw - s.D / 2;
        const morvik::testing::Tarve tarve = tasapainonTarve(b, s.fcd, s.fyd, std::round(d), d, s.MEd);
        EXPECT_LT(tarve.sigma, 0.95 * s.fyd);

        EXPECT_EQ(rivi(1), c.rivi1);
        const double As = std::stod(rivi(1).substr(3));
        EXPECT_GE(As, c.alaraja * tarve.As);
        EXPECT_LE(As, c.ylaraja * tarve.As);

        // Row 2's steel: a slab's named bars, a beam's count of the bar's 0.785 D2.
        const std::string r2 = rivi(2);
        const double nimetty = laatta ? s.AsvKt : std::stod(r2.substr(r2.find_first_not_of(' ', 3))) * 0.785 * s.D * s.D;
        EXPECT_GE(nimetty, As);
        // Within the few tenths of a per cent by which the program's block is stronger.
        EXPECT_GE(tasapaino(b, s.fcd, s.fyd, std::round(d), {{nimetty, d}}).M, 0.995 * s.MEd);
        EXPECT_GE(laatta ? s.MRdL : s.MRd, s.MEd);
    }

    // The member's fifteen T32 carry MEd, fourteen do not; neither yields.
    const double A = t().tankoA[8];
    const auto e15 = tasapaino(1500, 17, 500 / 1.15, 242, {{15 * A, 242}});
    const auto e14 = tasapaino(1500, 17, 500 / 1.15, 242, {{14 * A, 242}});
    EXPECT_GE(e15.M, 600);
    EXPECT_LT(e14.M, 600);
    EXPECT_LT(e15.sigma, 500 / 1.15);
}

// The rectangle 300 x 550 with T25 at MEd 420: the search accepts x = 291 with four bars in
// the bottom row (yielding) and two in the row above (0.0018, 367 MPa). The area at that
// stress, 2846 mm2 (5.9 bars), carries 426 kNm by its own balance; the 2699 mm2 at fyd that
// the program gave before carry 417.
TEST_F(TarvittavaAlaTest, BeamWhoseUpperRowDoesNotYield) {
    tyyppi(1);
    dz().Combo_paater_D.setText("25");
    syota(4, "550");
    syota(6, "420");
    paina();
    Suunnittelutila& s = t();
    EXPECT_EQ(rivi(1), "As=   2846");
    EXPECT_EQ(rivi(2), "T25   5.9 kpl");

    // The search once more, and the stress of its bars, row by row from their depths.
    o().Kuva().Cls();
    ASSERT_TRUE(neutraaliakselinHaku(o(), suorakaiteenHakusaannot(o())));
    const int k = static_cast<int>(s.tankoIndeksi);
    const Tankosijoittelu& ts = s.tankosijoittelu;
    ASSERT_EQ(ts.rivitKoko(k), 2);
    // The depths of the rows to the whole millimetre (a half to the even one), as bars are laid.
    const double y1 = std::nearbyint(s.H - (s.cAla + s.Dw + s.D / 2));
    const double y2 = std::nearbyint(s.H - (s.cAla + s.Dw + s.D / 2) - s.rivivali);
    const double n1 = ts.nRivi(k, 1), n2 = ts.nRivi(k, 2);
    auto jannitys = [&](double y) { return std::min<double>(s.fyd, 200000 * s.epsC * (y - s.x) / s.x); };
    EXPECT_EQ(jannitys(y1), s.fyd);
    EXPECT_LT(jannitys(y2), s.fyd);
    const double sigma = (n1 * jannitys(y1) + n2 * jannitys(y2)) / (n1 + n2);
    EXPECT_NEAR(s.As0, s.MEd * 1e6 / (s.zV * sigma), 1);

    // The named area, spread over the rows as the bars are, carries MEd; the area at fyd
    // does not.
    auto rivit = [&](double As) {
        return std::vector<Terasrivi>{{As * n1 / (n1 + n2), y1}, {As * n2 / (n1 + n2), y2}};
    };
    const double d0 = std::nearbyint(s.d);
    const double nimetty = 5.9 * 0.785 * 25 * 25;
    EXPECT_GE(tasapaino(s.B, s.fcd, s.fyd, d0, rivit(nimetty)).M, s.MEd);
    EXPECT_GE(tasapaino(s.B, s.fcd, s.fyd, d0, rivit(s.As0)).M, s.MEd);
    EXPECT_LT(tasapaino(s.B, s.fcd, s.fyd, d0, rivit(s.MEd * 1e6 / (s.zV * s.fyd))).M, s.MEd);
}

}  // namespace

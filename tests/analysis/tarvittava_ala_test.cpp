// The area needed where the steel does not reach its design strength at the depth the
// search accepts: the moment over the lever arm and the stress the bars reach there, and
// the steel named from it carries MEd by a balance worked out here (the parabola-rectangle
// block, see tasapaino_laskelma.h), where the area at fyd would not.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/tasapaino_laskelma.h"
#include "analysis/tyypit_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::Terasrivi;
using morvik::testing::tasapaino;

namespace {

struct TarvittavaAlaTest : morvik::testing::TyypitFixture {};

// A member of finite width 1500 x 300 with T32 at MEd 600: the free design stops at x/d
// 0.67, where the bars are strained to 0.0017 (346 MPa). Its area, 9948 mm2, is twelve and
// a half bars; the balance of the bars themselves deepens as they are added, and the least
// count that carries 600 kNm is fifteen (602 kNm; fourteen carry 597).
TEST_F(TarvittavaAlaTest, NarrowSlabWhoseSteelDoesNotYield) {
    tyyppi(4);
    dz().Combo_paater_D.setText("32");
    app().userClick(dz().Check3);
    syota(16, "1500");
    syota(15, "300");
    syota(6, "600");
    paina();
    Suunnittelutila& s = t();
    EXPECT_EQ(rivi(1), "As=   9948");
    EXPECT_EQ(rivi(2), "T32 k 97  15 kpl");
    const double A = s.tankoA[8], d = s.hLaatta - s.cAla - s.D / 2;
    ASSERT_EQ(d, 242);

    // The free design's depth once more: the area is the moment over the lever arm and the
    // stress of the bars by their strain there.
    s.tankoluku = 0;
    o().Kuva().Cls();
    ASSERT_TRUE(neutraaliakselinHaku(o(), laatanHakusaannot(o())));
    const double sigma = 200000 * s.epsC * (d - s.x) / s.x;
    EXPECT_LT(sigma, s.fyd);
    EXPECT_NEAR(sigma, 346, 1);
    EXPECT_NEAR(s.As0, s.MEd * 1e6 / (s.zInt * sigma), 0.02 * s.As0);
    EXPECT_EQ(Int(s.As0), 9948);

    // The steel named carries MEd, the bar fewer does not; neither yields.
    const auto e15 = tasapaino(1500, s.fcd, s.fyd, d, {{15 * A, d}});
    const auto e14 = tasapaino(1500, s.fcd, s.fyd, d, {{14 * A, d}});
    EXPECT_GE(e15.M, 600);
    EXPECT_LT(e14.M, 600);
    EXPECT_LT(e15.sigma, s.fyd);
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

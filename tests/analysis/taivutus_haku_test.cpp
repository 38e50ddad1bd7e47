// The shared search's building blocks: the compression strips with their widths, and the ends
// of a search that cannot go on.
#include <gtest/gtest.h>

#include <vector>

#include "taivutus_fixture.h"

using namespace morvik;
using morvik::testing::TaivutusFixture;

namespace {

// Two strips of 5 mm at the top strain 0.0035: the upper one beyond 0.002 at fcd, the
// lower one (0.00175 at its upper edge) on the parabola, 1 - 0.125^2 of fcd.
TEST(Kaistat, ForcesAndMomentsByStripAndWidth) {
    struct Tapaus {
        Kaistaleveys k;
        double Fc, M;
    };
    using R = Kaistaleveys::Raja;
    const double yla = 5 * 100 * 20.0, ala = 5 * 100 * 20.0 * 0.984375;
    const Tapaus tapaukset[] = {
        {{100, 100, 0, R::Ei}, yla + ala, 2.5 * yla + 7.5 * ala},
        // The strip whose lower edge lies on the boundary takes the upper width...
        {{100, 50, 5, R::AlareunaEnintaan}, yla + ala / 2, 2.5 * yla + 7.5 * ala / 2},
        // ...or, with a strict boundary, the lower one.
        {{50, 100, 5, R::AlareunaAlle}, yla + ala, 2.5 * yla + 7.5 * ala},
        {{50, 100, 5.5, R::AlareunaAlle}, yla / 2 + ala, 2.5 * yla / 2 + 7.5 * ala},
    };
    for (const Tapaus& c : tapaukset) {
        double Fc = 0, M = 0;
        std::vector<double> ys;
        puristuskaistat(c.k, 2, 10, 0.0035, 20, Fc, M, [&](const Kaistajako& j) {
            for (int i = 1; i <= j.N; ++i) ys.push_back(j.y(i));
        });
        EXPECT_DOUBLE_EQ(Fc, c.Fc);
        EXPECT_DOUBLE_EQ(M, c.M);
        EXPECT_EQ(ys, (std::vector<double>{2.5, 7.5}));
    }
}

struct HakuTest : TaivutusFixture {};

// A search whose step does not move x on ends at once, as one without a solution, and
// blanks the rows of the section before.
TEST_F(HakuTest, AStepThatDoesNotAdvanceEndsTheSearch) {
    paina();
    ASSERT_EQ(rivi(1), "As=   1034");
    Hakusaannot s;
    s.d = 497;
    s.dx = 0;
    s.hyvaksynta = suorakaiteenHyvaksynta;
    s.rajaKerroin = t().xRajaSuhde;
    EXPECT_FALSE(neutraaliakselinHaku(o(), s));
    EXPECT_EQ(rivi(1), " ");
}

// A layout that placed no bar has no force ratio to test: the step is not accepted.
TEST_F(HakuTest, NoBarsNoAcceptance) {
    paina();
    Suunnittelutila& s = t();
    s.Fs = 0;
    s.Fc = 1000;
    s.MEd = 0;
    s.Asmin = -1;  // every other condition holds
    s.tankolukuI = 5;
    s.tankoluku = 0;
    s.tankolukuMin = 0;
    bool hyvaksytty = true;
    ASSERT_TRUE(suorakaiteenHyvaksynta(o(), hyvaksytty));
    EXPECT_FALSE(hyvaksytty);
}

}  // namespace

// The stirrups of a shear-reinforced wide slab as the result column gives them: the
// spacing along the span within 0.75 d, the legs counted for a metre of width, and the
// text's spacing and leg count giving a metre at least the area it needs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/tyypit_fixture.h"

using namespace morvik;

namespace {

struct LaatanLeikkausTest : morvik::testing::TyypitFixture {};

// Start-up covers and T12: h 180 gives d 139 (0.75 d = 104.25, 1.5 d = 208.5: five legs
// at 200), h 361 gives d 320 (240; 480: three legs at 333). The spacing the stirrup
// area needs, in brackets where it is wider than the largest allowed.
TEST_F(LaatanLeikkausTest, SpacingAlongAndLegsAcrossTheMetre) {
    struct Tapaus {
        const char* h;
        const char* VEd;
        double d;
        int jalkoja;
        const char* rivi8;
    } tapaukset[] = {
        {"180", "120", 139, 5, "T8 k 104 ( 284) 5-leikkeiset"},
        {"361", "250", 320, 3, "T8 k 171 3-leikkeiset"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.h);
        alusta();
        tyyppi(4);
        dz().Combo_paater_D.setText("12");
        syota(15, c.h);
        syota(9, c.VEd);
        // A slab thinner than 200 mm that needs stirrups is told so.
        if (std::string(c.h) == "180") ok();
        paina();
        EXPECT_EQ(viestit().size(), std::string(c.h) == "180" ? 1u : 0u);
        const Suunnittelutila& s = t();
        ASSERT_EQ(s.dLaatta, c.d);
        ASSERT_GT(s.VEd, s.VRdc);
        EXPECT_EQ(s.smaxHaka, std::floor(0.75 * c.d));
        EXPECT_EQ(rivi(9), "Max hakajako " + platform::signBlank(s.smaxHaka));
        EXPECT_EQ(s.leikkeisyys, c.jalkoja);
        EXPECT_EQ(rivi(8), c.rivi8);

        // The spacing given, and the legs of a metre at it, hold what a metre needs; the
        // computed spacing is the widest that does.
        const double jalka = 0.785 * s.Dw * s.Dw;
        const double annettu = std::min(s.hakajako, s.smaxHaka);
        EXPECT_GE(s.leikkeisyys * jalka * 1000 / annettu, s.AswMit);
        EXPECT_LT(s.leikkeisyys * jalka * 1000 / (s.hakajako + 1), s.AswMit);
    }
}

}  // namespace

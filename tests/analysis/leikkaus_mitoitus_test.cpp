// Shear design on hand-set states of the worked rectangle (b 300, d 497, z 447,
// C30/37, A500HW 1.15, 4 T20 = 1256 mm2 with half counted).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "leikkaus_fixture.h"

using namespace morvik;
using morvik::testing::LeikkausFixture;

namespace {

using LeikkausmitoitusTest = LeikkausFixture;

TEST_F(LeikkausmitoitusTest, WorkedExampleAtThreeHundredKilonewtonsTakesTheFlattestStrut) {
    leikkaus();
    EXPECT_FLOAT_EQ(t().nyy, 0.528f);
    EXPECT_NEAR(t().VRdmax45, 601.84, 0.005);
    EXPECT_EQ(t().VRdmax, t().VRdmax45);
    EXPECT_NEAR(t().VRdmax25, 415.06, 0.005);
    EXPECT_NEAR(t().VRdc, 68.11, 0.005);
    EXPECT_FLOAT_EQ(t().cotTheta, 2.5f);
    EXPECT_EQ(t().kulmaI, 22);
    EXPECT_NEAR(t().AswS, 617.45, 0.005);
    EXPECT_EQ(t().AswMit, t().AswS);
    EXPECT_NEAR(t().AswMin, 262.91, 0.005);
    EXPECT_EQ(t().smaxHaka, 372);
    // A rectangle leaves the flange results alone.
    EXPECT_EQ(t().kFctd, 0);
    EXPECT_EQ(t().AsfSf1, 0);
}

// VEd, given angle and hung load against the strut and the stirrups chosen.
struct Tapaus {
    const char* nimi;
    double VEd, kulma;
    float ripustettu;
    float cot;
    int kulmaI;
    double VRdmax, AswS;
};

TEST_F(LeikkausmitoitusTest, StrutAngleAndStirrupsPerCase) {
    const Tapaus tapaukset[] = {
        // Searched from cot 2.5 down in single steps: 1.8 carries 511.00.
        {"search", 500, 0, 0, 1.8000004f, 29, 511.00, 1429.28},
        // Only the sixteenth trial, a hair above 1.0, carries it.
        {"last trial", 601, 0, 0, 1.0000002f, 45, 601.84, 3092.39},
        // Exactly at the 45-degree limit the last trial still counts.
        {"at VRdmax45", 601.8408203125, 0, 0, 1.0000002f, 45, 601.84, 3096.72},
        // A given angle converts with 3.14, not pi.
        {"given 45", 300, 45, 0, 1.0007967f, 45, 601.8406, 1542.40},
        // In the search range the search replaces a given angle.
        {"given 30 searched", 500, 30, 0, 1.8000004f, 29, 511.00, 1429.28},
        // A hung load of 20 kN/m adds 20000 / fywd.
        {"hung", 300, 0, 20, 2.5f, 22, 601.84, 663.45},
        {"no shear", 0, 0, 0, 2.5f, 22, 601.84, 0},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        t().VEd = c.VEd;
        t().kulma = c.kulma;
        t().ripustettu = c.ripustettu;
        leikkaus();
        EXPECT_FLOAT_EQ(t().cotTheta, c.cot);
        EXPECT_EQ(t().kulmaI, c.kulmaI);
        EXPECT_NEAR(t().VRdmax, c.VRdmax, 0.005);
        EXPECT_NEAR(t().AswS, c.AswS, 0.005);
        EXPECT_EQ(t().AswMit, std::max(t().AswS, t().AswMin));
    }
}

// Sweeping VEd over the whole search range meets every trial: 2.4 down to the last
// one a hair above 1.0, with the angles the reports show. Stepping in double would
// stop at 1.1 and never try 45 degrees.
TEST_F(LeikkausmitoitusTest, TheSearchTriesEveryStepDownToFortyFiveDegrees) {
    leikkaus();
    const double alku = t().VRdmax25, loppu = t().VRdmax45;
    std::map<float, int, std::greater<float>> kokeet;  // cot -> angle
    for (double v = alku + 0.001; v <= loppu; v += 0.05) {
        t().VEd = v;
        leikkaus();
        ASSERT_GE(t().VRdmax, v);
        kokeet[t().cotTheta] = t().kulmaI;
    }
    std::vector<int> kulmat;
    for (const auto& [cot, kulma] : kokeet) kulmat.push_back(kulma);
    EXPECT_EQ(kulmat, (std::vector<int>{23, 24, 24, 25, 27, 28, 29, 30, 32, 34, 36, 38, 40, 42, 45}));
    EXPECT_FLOAT_EQ(kokeet.begin()->first, 2.4f);
    EXPECT_FLOAT_EQ(kokeet.rbegin()->first, 1.0000002f);
}

TEST_F(LeikkausmitoitusTest, VEdAtVRdmax25NeedsNoSearch) {
    leikkaus();
    t().VEd = t().VRdmax25;
    leikkaus();
    EXPECT_FLOAT_EQ(t().cotTheta, 2.5f);
    EXPECT_EQ(t().kulmaI, 22);
}

// Crushing returns at once: the callers see VEd > VRdmax, and the stirrup results of
// the run before stay as they were.
TEST_F(LeikkausmitoitusTest, CrushingKeepsThePreviousStirrupResults) {
    leikkaus();
    const double aswS = t().AswS, aswMit = t().AswMit;
    t().VEd = 700;
    t().ripustettu = 20;
    leikkaus();
    EXPECT_NEAR(t().VRdmax, 601.84, 0.005);
    EXPECT_GT(t().VEd, t().VRdmax);
    EXPECT_EQ(t().AswS, aswS);
    EXPECT_EQ(t().AswMit, aswMit);
    EXPECT_FLOAT_EQ(t().cotTheta, 2.5f);
    EXPECT_EQ(t().kulmaI, 22);
}

TEST_F(LeikkausmitoitusTest, ResistanceWithoutShearReinforcement) {
    struct {
        const char* nimi;
        double d, AsTaulu, osuus;
        double VRdc;
    } tapaukset[] = {
        {"worked example", 497, 1256, 0.5, 68.11},
        {"nothing anchored: v_min bound", 497, 1256, 0, 59.72},
        {"d 800: k 1.5", 800, 1256, 0.5, 85.86},
        {"d 100: k 2 and rho capped", 100, 1256, 0.5, 28.19},
        {"rho capped at 0.02", 497, 10000, 0.5, 114.48},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        syvyys(c.d);
        t().tankosijoittelu.asetaAsTaulu(6, c.AsTaulu);
        t().toimivaOsuus = c.osuus;
        leikkaus();
        EXPECT_NEAR(t().VRdc, c.VRdc, 0.005);
    }
}

TEST_F(LeikkausmitoitusTest, LargestStirrupSpacingIsCutAndCapped) {
    // The depth of the bars laid is whole millimetres: 0.75 d falls on quarters.
    struct {
        const char* tyyppi;
        double d;
        double smax;
    } tapaukset[] = {
        {"Suorakaide", 1201, 600},  // 0.75 d = 900.75
        {"Suorakaide", 799, 599},   // 0.75 d = 599.25
        {"Suorakaide", 800, 600},   // 0.75 d = 600: not above 600
        {"Laatta", 250, 187},       // a slab too: 0.75 d = 187.5 along the span
        {"Laatta", 139, 104},       // 0.75 d = 104.25
        {"Laatta", 900, 600},       // 0.75 d = 675
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.d);
        t().tyyppi = c.tyyppi;
        syvyys(c.d);
        t().d = t().dLaatta = c.d;
        t().bLaatta = 1000;
        t().hLaatta = 300;
        leikkaus();
        EXPECT_EQ(t().smaxHaka, c.smax);
    }
}

// A slab is designed over its own width and depth; the web width comes back, the
// slab's height and depth stay.
TEST_F(LeikkausmitoitusTest, SlabCarriedByTheConcreteNeedsNoStirrups) {
    Suunnittelutila& s = t();
    s.tyyppi = "Laatta";
    s.bLaatta = 1000;
    s.hLaatta = 200;
    s.dLaatta = 170;
    syvyys(170);
    s.VEd = 50;
    s.ripustettu = 5;
    leikkaus();
    EXPECT_EQ(s.B, 300);
    EXPECT_EQ(s.H, 200);
    EXPECT_EQ(s.d, 170);
    ASSERT_LE(s.VEd, s.VRdc);
    EXPECT_EQ(s.AswS, 0);
    EXPECT_EQ(s.AswMin, 0);
    EXPECT_EQ(s.AswMit, 0);

    s.VEd = 200;
    leikkaus();
    ASSERT_GT(s.VEd, s.VRdc);
    EXPECT_GT(s.AswMin, 0);
    EXPECT_GE(s.AswMit, s.AswMin);
}

TEST_F(LeikkausmitoitusTest, FlangeWebJointOfATBeam) {
    Suunnittelutila& s = t();
    s.tyyppi = "Laattapalkki";
    s.bf1 = s.bf2 = 400;
    s.hf = 150;
    leikkaus();
    EXPECT_NEAR(s.kFctd, 0.5407, 0.00005);
    EXPECT_NEAR(s.vEdf1, 1.627, 0.0005);
    EXPECT_NEAR(s.vEdf2, 1.627, 0.0005);
    EXPECT_NEAR(s.AsfSf1, 280.66, 0.005);
    EXPECT_NEAR(s.AsfSf2, 280.66, 0.005);

    s.bf1 = s.bf2 = 0;
    leikkaus();
    EXPECT_EQ(s.vEdf1, 0);
    EXPECT_EQ(s.vEdf2, 0);
    EXPECT_EQ(s.AsfSf1, 0);
    EXPECT_EQ(s.AsfSf2, 0);
}

// A zero depth, width, lever arm or stirrup strength would divide by zero: the
// results of the last good run stay.
TEST_F(LeikkausmitoitusTest, ZeroDimensionsLeaveTheResultsUntouched) {
    leikkaus();
    const Suunnittelutila hyva = t();
    const std::vector<std::pair<const char*, void (*)(Suunnittelutila&)>> viat = {
        {"no bars laid", [](Suunnittelutila& s) { s.tankosijoittelu.tyhjennaPaikka(6); }},
        {"bars at the top face", [](Suunnittelutila& s) {
             s.tankosijoittelu.asetaYRivi(6, 1, 0);
         }},
        {"B", [](Suunnittelutila& s) { s.B = 0; }},
        {"z", [](Suunnittelutila& s) { s.z = 0; }},
        {"fywd", [](Suunnittelutila& s) { s.fywd = 0; }},
        {"slab without bars", [](Suunnittelutila& s) {
             s.tyyppi = "Laatta";
             s.tankosijoittelu.tyhjennaPaikka(6);
             s.bLaatta = 1000;
         }},
    };
    for (const auto& [nimi, vika] : viat) {
        SCOPED_TRACE(nimi);
        t() = hyva;
        t().VEd = 450;
        vika(t());
        leikkaus();
        EXPECT_EQ(t().VRdmax, hyva.VRdmax);
        EXPECT_EQ(t().VRdc, hyva.VRdc);
        EXPECT_EQ(t().AswS, hyva.AswS);
        EXPECT_EQ(t().AswMin, hyva.AswMin);
        EXPECT_EQ(t().smaxHaka, hyva.smaxHaka);
        EXPECT_EQ(t().cotTheta, hyva.cotTheta);
        EXPECT_TRUE(std::isfinite(t().AswMit));
    }
}

// Absurd inputs give absurd but finite numbers, never a value left over from the run
// before: a single that would overflow keeps the nearest value in range.
TEST_F(LeikkausmitoitusTest, ValuesBeyondTheSingleRangeStayFinite) {
    t().ripustettu = FLT_MAX;
    leikkaus();
    EXPECT_TRUE(std::isfinite(t().AswS));
    EXPECT_GT(t().AswS, 1e35);

    t().ripustettu = 0;
    t().B = 1e40;
    leikkaus();
    EXPECT_EQ(t().VRdmax45, FLT_MAX);
    EXPECT_EQ(t().VRdc, FLT_MAX);
    EXPECT_FLOAT_EQ(t().cotTheta, 2.5f);
    EXPECT_TRUE(std::isfinite(t().AswS));
}

}  // namespace

// The service state of sections whose cracked neutral axis lies below half the depth of
// the steel (a steel ratio above about 1.8 %): pressed as a user presses them, each gets
// its steel stress, crack width and spans, and the stress is that of a state worked out
// here on the same concrete curve (parabola to fcd at 0.002, then fcd; no tension; steel
// linear to fyd) with the stress block integrated in closed form. The sections the
// search found before keep every figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "serviceability/kayttotilan_malli.h"

using namespace morvik;
using namespace morvik::testing;

namespace {

struct KayttotilaSyvaTest : KayttotilaPainallus {};

TEST_F(KayttotilaSyvaTest, StressCrackWidthAndSpansBelowHalfTheDepth) {
    struct Tapaus {
        const char* nimi;
        Syotteet syotteet;
        double x;          // the accepted depth, mm (0: not pinned)
        double sigmaSk;    // the stress, MPa
        double wk;         // the crack width, mm
        bool alle;         // below half the depth
    };
    const std::vector<Tapaus> tapaukset = {
        // 5 + 3 T20 (2.0 %): "Teräsjännitys=ei laskettu" before.
        {"300 x 500, T20, MEd 330, Mk 231", {.D = "20", .kotelot = {{4, "500"}, {6, "330"}, {20, "231"}, {21, "231"}}},
         222.8295, 284.852, 0.2436, true},
        // 5 + 5 + 4 T32 given (2.6 %): no Mk up to 1500 found a state before.
        {"400 x 1200, 14 T32, Mk 1500",
         {.D = "32",
          .kotelot = {{3, "400"}, {4, "1200"}, {6, "2500"}, {20, "0"}, {21, "0"}},
          .annettu = "14",
          .sitten = {{20, "1500"}, {21, "1500"}},
          .viesteja = 1},
         591.5, 173.005, 0.1462, true},
        // T20 k/k 93 (2.5 % of the strip's depth 135).
        {"wide slab 180, T20, MEd 120", {.kuva = 4, .D = "20", .kotelot = {{15, "180"}, {6, "120"}, {20, "0"}, {21, "0"}}},
         76.8, 253.232, 0.1803, true},
        // 15 T32 across 1500 (3.3 %).
        {"narrow slab 1500 x 300, T32, MEd 600",
         {.kuva = 4, .kapea = true, .D = "32", .kotelot = {{16, "1500"}, {15, "300"}, {6, "600"}, {20, "0"}, {21, "0"}}},
         149.4, 202.845, 0.1668, true},
        // Before, the search passed over the balance at the strains below the one that carries
        // Mk and took a far larger strain where the yielding steel brings the axis back up:
        // 574 MPa from a strain scaled down by Mk / Mkt.
        {"300 x 500, T20, MEd 300, Mk 255", {.D = "20", .kotelot = {{4, "500"}, {6, "300"}, {20, "255"}, {21, "255"}}}, 0, 0,
         0, true},
        // 300 x 550, 2 rows of T25: "ei laskettu" before.
        {"300 x 550, T25, MEd 420", {.D = "25", .kotelot = {{6, "420"}, {20, "0"}, {21, "0"}}}, 255, 303.027, 0.2684,
         true},
        // A T-beam of narrow overhangs (100, flange 60) whose axis lies in the web, below half
        // the depth: before, a state at a far larger strain (0.003, 251 MPa).
        {"T-beam, overhangs 100, flange 60, T20, MEd 520, Mk 312",
         {.kuva = 2,
          .D = "20",
          .kotelot = {{1, "60"}, {2, "100"}, {7, "100"}, {6, "520"}, {20, "312"}, {21, "312"}},
          .viesteja = 1},
         0, 0, 0, true},
        // The start-up T-beam at Mk = MEd 400 (capacity 438): its steel is strained to about
        // 0.0021 and the balance lies above the first depth the T-beam tries; "ei laskettu"
        // before.
        {"T-beam, T20, MEd 400, Mk 400", {.kuva = 2, .D = "20", .kotelot = {{6, "400"}, {20, "400"}, {21, "400"}}}, 0, 0,
         0, false},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        laske(c.syotteet);
        const Suunnittelutila& s = t();
        ASSERT_TRUE(s.mitoitusHyvaksytty);
        ASSERT_TRUE(s.kayttotilaLaskettu);
        EXPECT_FALSE(s.kayttotilaEiLoytynyt);
        EXPECT_TRUE(s.jannemitatLaskettu);
        EXPECT_GT(s.Lmax1, 0);
        EXPECT_GT(s.wk, 0);
        // The axis below half the depth of the steel, or above the T-beam's first depth.
        if (c.alle) {
            EXPECT_GT(s.x, 0.5 * s.dTanko);
        }

        // The stress of the model; a slab's is the mean of its one row, with the steel
        // named per metre.
        const double odotus = mallinJannitys();
        EXPECT_NEAR(s.sigmaSk, odotus, 0.03 * odotus) << "by the test's own state " << odotus;
        if (c.sigmaSk > 0) {
            EXPECT_NEAR(s.x, c.x, 1);
            EXPECT_NEAR(s.sigmaSk, c.sigmaSk, 5e-4);
            EXPECT_NEAR(s.wk, c.wk, 5e-5);
        }
    }
}

// Sections whose state lies within half the depth of the steel: the search finds what it
// found before, every figure to the last digit, in a press of each type (the service
// moments the start-up's 150 and 110, or 0.75 MEd).
TEST_F(KayttotilaSyvaTest, StatesFoundWithinHalfTheDepthStand) {
    struct Tapaus {
        const char* nimi;
        Syotteet syotteet;
        double sigmaSk;
        float wk;
        double xKt, epsC;
        int dTanko2;
        double Lmax1, Lmax3, LmaxKorj1;
    };
    const std::vector<std::pair<int, const char*>> Mk0 = {{20, "0"}, {21, "0"}};
    auto ja = [](std::vector<std::pair<int, const char*>> a, const std::vector<std::pair<int, const char*>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Tapaus> tapaukset = {
        {"start-up rectangle", {.D = "12"}, 321.995889955707, 0.2040365f, 172, 0.00085, 491, 8200, 12300, 7500},
        {"300 x 500, T20, MEd 200", {.D = "20", .kotelot = ja({{4, "500"}, {6, "200"}}, Mk0)}, 312.476005419067,
         0.3232904f, 172, 0.001, 447, 7100, 10700, 7000},
        {"300 x 800, T20, MEd 700, three rows", {.D = "20", .kotelot = ja({{4, "800"}, {6, "700"}}, Mk0)},
         320.615737586034, 0.2994161f, 322, 0.00125, 729, 10300, 15500, 8500},
        {"start-up T-beam, flange 120", {.kuva = 2, .D = "12", .kotelot = {{1, "120"}}}, 322.19551010469, 0.2093199f, 79, 0.00031,
         493, 8500, 12700, 7700},
        {"T-beam, T25, MEd 450", {.kuva = 2, .D = "25", .kotelot = ja({{6, "450"}}, Mk0)}, 318.584577150217, 0.3216918f, 118, 0.00051,
         485, 6500, 9800, 6500},
        {"start-up ledge beam", {.kuva = 3, .D = "12"}, 321.995889955707, 0.2141212f, 172.594499999999, 0.00085, 491, 8200,
         12300, 7500},
        {"ledge beam, T20, MEd 300", {.kuva = 3, .D = "20", .kotelot = ja({{6, "300"}}, Mk0)}, 299.588167887223, 0.3359232f,
         214.455500000004, 0.00115, 490, 7500, 11300, 7200},
        {"wide slab 200, T12, MEd 30", {.kuva = 4, .D = "12", .kotelot = ja({{15, "200"}, {6, "30"}}, Mk0)}, 337.795835258848,
         0.3684286f, 36, 0.0005, 159, 2900, 4300, 2900},
        {"narrow slab 800 x 160, T12, MEd 45.5",
         {.kuva = 4, .kapea = true, .D = "12", .kotelot = ja({{16, "800"}, {15, "160"}, {6, "45,5"}}, Mk0)},
         301.883954923086, 0.2276192f, 50, 0.0012, 119, 1800, 2700, 1800},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        laske(c.syotteet);
        const Suunnittelutila& s = t();
        ASSERT_TRUE(s.kayttotilaLaskettu);
        EXPECT_NEAR(s.sigmaSk, c.sigmaSk, 1e-9);
        EXPECT_FLOAT_EQ(s.wk, c.wk);
        EXPECT_NEAR(s.xKt, c.xKt, 1e-9);
        EXPECT_NEAR(s.epsC, c.epsC, 1e-12);
        EXPECT_EQ(s.dTanko2, c.dTanko2);
        EXPECT_EQ(s.Lmax1, c.Lmax1);
        EXPECT_EQ(s.Lmax3, c.Lmax3);
        EXPECT_EQ(s.LmaxKorj1, c.LmaxKorj1);
    }
}

}  // namespace

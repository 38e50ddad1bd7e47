// A step of the neutral-axis search judged on bounds of its strip sums instead of the
// sums: the bounds hold the sums, and the search leaves the same state, bit for bit,
// the same rows and the same picture as one that sums every step strip by strip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analysis/taivutus.h"
#include "app/ikkunat.h"
#include "analysis/taivutus_fixture.h"
#include "analysis/haku_jalki.h"

using namespace morvik;
using namespace platform;
using morvik::testing::TaivutusFixture;
using morvik::testing::Jalki;
using morvik::testing::jalki;
using morvik::testing::samat;

namespace {

// The bounds hold what the strips sum to, over the strains of the whole search (the
// parabola alone, partly and mostly at full strength), thin and thick strips, odd
// widths and strengths, strip counts other than the beams' thousand, and blocks whose
// strips narrow or widen below a boundary (the T-beam's flange, the ledges), the
// boundary above the block, within it and below it.
TEST(Kaistarajat, HoldTheStripSums) {
    using R = Kaistaleveys::Raja;
    int rajattuja = 0;
    for (int N : {100, 137, 1000, 1001})
        for (double x : {0.7, 13.3, 102.0, 149.99, 333.3})
            for (double epsC : {1e-5, 0.0003, 0.0019999, 0.002, 0.0020001, 0.00271, 0.0035})
                for (const Kaistaleveys& k :
                     {Kaistaleveys{237, 237, 0, R::Ei}, Kaistaleveys{1000, 1000, 0, R::Ei},
                      Kaistaleveys{900, 300, 100, R::AlareunaEnintaan}, Kaistaleveys{900, 300, 0.5, R::AlareunaEnintaan},
                      Kaistaleveys{300, 600, 61.7, R::AlareunaAlle}, Kaistaleveys{300, 600, 400, R::AlareunaAlle}})
                    for (double fcd : {8.0, 17.0, 30.2}) {
                        double FcAla = 0, FcYla = 0, MAla = 0, MYla = 0;
                        ASSERT_TRUE(puristuskaistojenRajat(k, N, x, epsC, fcd, FcAla, FcYla, MAla, MYla));
                        double Fc = 0, M = 0;
                        puristuskaistat(k, N, x, epsC, fcd, Fc, M);
                        EXPECT_TRUE(FcAla <= Fc && Fc <= FcYla) << N << " " << x << " " << epsC << " " << k.raja;
                        EXPECT_TRUE(MAla <= M && M <= MYla) << N << " " << x << " " << epsC << " " << k.raja;
                        // Bounds much wider than needed would only cost speed; these
                        // are within a billionth.
                        EXPECT_LT(FcYla - FcAla, 1e-9 * Fc);
                        ++rajattuja;
                    }
    EXPECT_EQ(rajattuja, 4 * 5 * 7 * 6 * 3);
    // And over blocks drawn at random: up to ten thousand strips, widths up to ten
    // thousand to one apart, the boundary anywhere, strains from the least the bounds take.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 1);
    for (int kierros = 0; kierros < 3000; ++kierros) {
        const int N = u(rng) < 0.5 ? (u(rng) < 0.5 ? 100 : 1000) : 1 + static_cast<int>(9999 * u(rng));
        const double x = std::pow(10.0, -1 + 5 * u(rng));
        const double epsC = u(rng) < 0.2 ? 0.0035 : std::pow(10.0, -5 + 2.6 * u(rng));
        const double fcd = 1 + 40 * u(rng);
        const double w1 = std::pow(10.0, 4 * u(rng)), w2 = std::pow(10.0, 4 * u(rng));
        const R tapa = u(rng) < 0.2 ? R::Ei : u(rng) < 0.5 ? R::AlareunaEnintaan : R::AlareunaAlle;
        const Kaistaleveys k{w1, tapa == R::Ei ? w1 : w2, 1.2 * x * u(rng), tapa};
        double FcAla = 0, FcYla = 0, MAla = 0, MYla = 0;
        ASSERT_TRUE(puristuskaistojenRajat(k, N, x, epsC, fcd, FcAla, FcYla, MAla, MYla)) << kierros;
        double Fc = 0, M = 0;
        puristuskaistat(k, N, x, epsC, fcd, Fc, M);
        EXPECT_TRUE(FcAla <= Fc && Fc <= FcYla) << kierros;
        EXPECT_TRUE(MAla <= M && M <= MYla) << kierros;
    }
    // No bounds where they would not hold or mean nothing.
    const Kaistaleveys b300{300, 300, 0, R::Ei};
    double a = 0, b = 0, c = 0, d = 0;
    EXPECT_FALSE(puristuskaistojenRajat(b300, 1000, 100, 1e-7, 17, a, b, c, d));
    EXPECT_FALSE(puristuskaistojenRajat(b300, 1000, 100, -0.001, 17, a, b, c, d));
    EXPECT_FALSE(puristuskaistojenRajat(b300, 0, 100, 0.0035, 17, a, b, c, d));
    EXPECT_FALSE(puristuskaistojenRajat(b300, 20000, 100, 0.0035, 17, a, b, c, d));
    EXPECT_FALSE(puristuskaistojenRajat({0, 0, 0, R::Ei}, 1000, 100, 0.0035, 17, a, b, c, d));
    EXPECT_FALSE(puristuskaistojenRajat({300, 0, 50, R::AlareunaAlle}, 1000, 100, 0.0035, 17, a, b, c, d));
}

struct RajatTest : morvik::testing::HakuFixture {
    // The search with the bounds or summing every step. Every type is offered the bounds,
    // the slab's drawn strips and its acceptance judged at both bounds included.
    Jalki haku(const Suunnittelutila& alku, bool rajoista) {
        return HakuFixture::haku(alku, [rajoista](Hakusaannot& s) { s.summaRajoista = rajoista; });
    }
};

// Over the four types, moments from light to beyond the depth limit, odd widths, other
// bar sizes and a given bar count, the search with the bounds leaves exactly what the
// search that sums every strip of every step leaves.
TEST_F(RajatTest, BoundsLeaveWhatStripSumsLeave) {
    struct Osio {
        const char* nimi;
        std::function<void(RajatTest&)> syotteet;
        std::vector<double> leveydet;  // widths tried in the state (B, or the slab's bLaatta); 0 keeps the given
        std::vector<double> momentit;
    };
    const std::vector<double> palkkimomentit = {15, 60, 120, 199, 233.3, 300, 380, 460, 600, 900};
    const std::vector<Osio> osiot = {
        {"rectangle, 20 mm", [](RajatTest&) {}, {300, 237, 451.5, 180}, palkkimomentit},
        {"rectangle, 25 mm", [](RajatTest& f) { f.dz().Combo_paater_D.setText("25"); }, {300, 333}, palkkimomentit},
        {"rectangle, 12 mm", [](RajatTest& f) { f.dz().Combo_paater_D.setText("12"); }, {300, 201}, palkkimomentit},
        {"rectangle, six bars given", [](RajatTest& f) { f.syota(17, "6"); }, {300, 263}, palkkimomentit},
        {"rectangle, deep", [](RajatTest& f) { f.syota(4, "900"); }, {300, 419}, palkkimomentit},
        // One 8 mm bar a row in ten rows: the rows fill before the steel balances the
        // concrete, where the type alone would accept.
        {"rectangle, rows full",
         [](RajatTest& f) {
             f.dz().Combo_paater_D.setText("8");
             f.syota(3, "100");
             f.syota(4, "900");
             f.ok();
         },
         {0},
         {100, 140, 150, 200, 265}},
        {"T-beam",
         [](RajatTest& f) { f.tPalkki(); },
         {0},
         {60, 250, 420, 700}},
        {"ledge beam",
         [](RajatTest& f) { f.leukapalkki(); },
         {0},
         {60, 200, 400, 700}},
        {"wide slab",
         [](RajatTest& f) { f.leveaLaatta(); },
         {0},
         {10, 40, 90, 200}},
        {"wide slab, 800 thick",
         [](RajatTest& f) {
             f.tyyppi(4);
             f.dz().Combo_paater_D.setText("16");
             f.syota(15, "800");
         },
         {0},
         {150, 700, 2000, 9000}},
        {"narrow slab",
         [](RajatTest& f) { f.kapeaLaatta(); },
         {0},
         {5, 10, 30, 60}},
    };

    int loydetty = 0, rajalla = 0, verrattu = 0, vajaita = 0;
    for (const Osio& c : osiot) {
        alusta();
        c.syotteet(*this);
        syota(6, "100");
        paina();
        const Suunnittelutila perus = t();
        for (double leveys : c.leveydet)
            for (double MEd : c.momentit) {
                Suunnittelutila alku = perus;
                if (leveys > 0) alku.B = leveys;
                alku.MEd = MEd;
                const Jalki a = haku(alku, false);
                const Jalki b = haku(alku, true);
                const std::string tapaus = std::string(c.nimi) + ", width " + std::to_string(leveys) + ", MEd " +
                                           std::to_string(MEd);
                samat(a, b, tapaus);
                (a.loytyi ? loydetty : rajalla)++;
                ++verrattu;
                for (const std::string& r : b.ohje)
                    if (r.find("Vetotangot") != std::string::npos) ++vajaita;
            }
    }
    // The table reaches both ends of a search.
    EXPECT_GT(loydetty, 40);
    EXPECT_GT(rajalla, 20);
    EXPECT_GT(vajaita, 0);
    EXPECT_EQ(verrattu, 4 * 10 + 2 * 10 * 4 + 5 + 4 * 3 + 4 + 4);
}

}  // namespace

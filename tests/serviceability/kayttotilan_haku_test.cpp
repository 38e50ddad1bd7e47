// Which service state the search returns: none for a service moment at or above the
// capacity of the steel laid, the first top strain that carries Mk for steel strained past
// 0.0021 under it (a T-beam starts its depths there), and never the section's ultimate
// state. The stresses are checked against the state worked out apart from the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "serviceability/kayttotilan_malli.h"

using namespace morvik;
using namespace morvik::testing;

namespace {

constexpr const char* kEiKanna = "Mk on vähintään poikkileikkauksen kantokyvyn suuruinen";

struct KayttotilanHakuTest : KayttotilaPainallus {
    // Mk and Mkp typed (to three decimals) and calculated again.
    void Mk(double M) {
        char teksti[32];
        std::snprintf(teksti, sizeof teksti, "%.3f", M);
        std::string k = teksti;
        k[k.find('.')] = ',';
        syota(20, k);
        syota(21, k);
        paina();
    }
    bool loytyy(const std::string& r) {
        const std::vector<std::string> v = pelkatTekstit(o().Kuva());
        return std::find(v.begin(), v.end(), "\"" + r + "\"") != v.end();
    }
    bool sisaltaa(const std::string& r) {
        for (const std::string& v : pelkatTekstit(o().Kuva()))
            if (v.find(r) != std::string::npos) return true;
        return false;
    }
    double kapasiteetti() {
        const Suunnittelutila& s = t();
        return s.poikkileikkaus() == Tyyppi::Laatta ? s.MRdL : s.MRd;
    }
    // The search of the section pressed, with every trial made or with trials passed over.
    struct Haku {
        bool loytyi;
        double epsC, x, Mkt;
        float epsS1;
        bool operator==(const Haku&) const = default;
    };
    Haku haku(bool kaikki) {
        Suunnittelutila& s = t();
        const Kayttotilatyyppi tyypit[] = {Kayttotilatyyppi::Suorakaide, Kayttotilatyyppi::TPalkki,
                                           Kayttotilatyyppi::Leukapalkki, Kayttotilatyyppi::Laatta};
        Kayttotilasaannot r = kayttotilanSaannot(s, tyypit[static_cast<int>(s.poikkileikkaus())]);
        r.kaikkiKokeet = kaikki;
        const bool l = kayttotilanHaku(o(), r);
        return {l, s.epsC, s.x, s.Mkt, s.epsS1};
    }
};

// Given steel whose capacity is below Mk: the search once found a state for each, at the
// crushing strain (361,7 MPa and wk 0,23; 356,6 MPa and wk 0,21; 427,5 MPa). A sweep of Mk
// across the capacity the report shows: a state below it, none at or above it.
TEST_F(KayttotilanHakuTest, NoStateAtOrAboveTheCapacity) {
    struct Tapaus {
        const char* nimi;
        Syotteet syotteet;
        const char* annettu;  // the count or spacing typed into box 17 after a first press
        double Mk;
        double kapasiteetti;
    };
    const std::vector<Tapaus> tapaukset = {
        {"narrow slab 1500 x 300, 12 T32",
         {.kuva = 4,
          .kapea = true,
          .D = "32",
          .kotelot = {{16, "1500"}, {15, "300"}, {6, "350"}, {20, "0"}, {21, "0"}}},
         "12",
         600, 584},
        {"300 x 500, 10 T25", {.D = "25", .kotelot = {{4, "500"}, {6, "216"}, {20, "0"}, {21, "0"}}}, "10", 368, 361},
        {"wide slab 180, T20 k/k 110", {.kuva = 4, .D = "20", .kotelot = {{15, "180"}, {6, "70"}, {20, "0"}, {21, "0"}}},
         "110", 120, 116},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        laske(c.syotteet);
        app().userClick(dz().Syottokotelo[17]);
        app().userType(c.annettu);
        Mk(c.Mk);
        const Suunnittelutila& s = t();
        ASSERT_TRUE(s.mitoitusHyvaksytty);
        EXPECT_EQ(kapasiteetti(), c.kapasiteetti);
        EXPECT_FALSE(s.kayttotilaLaskettu);
        EXPECT_TRUE(s.kayttotilaEiLoytynyt);
        EXPECT_EQ(s.kayttotilanPuute, kEiKanna);
        EXPECT_EQ(s.wk, 0);
        EXPECT_TRUE(sisaltaa(std::string("Halkeaman leveys wk pitkäaika")));
        EXPECT_TRUE(sisaltaa(std::string(" ei laskettu: ") + kEiKanna));

        const double K = c.kapasiteetti;
        for (double m : {0.8 * K, K - 1, K - 0.1, K, K + 0.1, K + 5}) {
            SCOPED_TRACE(m);
            // The narrow slab's box is emptied by the press that used it.
            if (dz().Syottokotelo[17].Text().empty()) {
                app().userClick(dz().Syottokotelo[17]);
                app().userType(c.annettu);
            }
            Mk(m);
            ASSERT_EQ(kapasiteetti(), K);
            EXPECT_EQ(s.kayttotilaLaskettu, m < K);
            EXPECT_EQ(s.kayttotilaEiLoytynyt, !(m < K));
            if (m < K) {
                EXPECT_GT(s.sigmaSk, 0);
                EXPECT_GT(s.wk, 0);
            } else {
                EXPECT_EQ(s.kayttotilanPuute, kEiKanna);
            }
        }
    }
}

// The start-up T-beam of A700HW (six T12, MEd 199, Mk 150): its steel is strained to about
// 0.0023 under Mk, past the 0.0021 at which the T-beam's depths start. The search passed
// over every strain to the crushing strain and took the plastic balance there: 13290,0 MPa,
// wk 12,42, x 18.8 with every bar at fyd. Cracked elastic by hand: 457 MPa.
TEST_F(KayttotilanHakuTest, SteelStrainedPastTheFirstDepth) {
    laske({.kuva = 2, .D = "12", .teras = "A700HW"});
    const Suunnittelutila& s = t();
    ASSERT_TRUE(s.mitoitusHyvaksytty);
    ASSERT_EQ(s.tankolukuV, 6);
    ASSERT_TRUE(s.kayttotilaLaskettu);
    EXPECT_NEAR(s.epsC, 0.00036, 1e-12);
    EXPECT_NEAR(s.x, 66.72, 0.01);
    EXPECT_NEAR(s.sigmaSk, 465.102, 5e-4);
    EXPECT_NEAR(s.wk, 0.3481, 5e-5);
    const double odotus = mallinJannitys();
    EXPECT_NEAR(s.sigmaSk, odotus, 0.03 * odotus) << "by the test's own state " << odotus;
    EXPECT_TRUE(loytyy("Käyttörajatilan mitoitusarvot MEk/MEkp=150, 110, Teräsjännitys=465,1 MPa"));
    EXPECT_EQ(haku(false), haku(true));

    // The service view draws the same state.
    app().userClick(o().Kuva().Command2);
    EXPECT_TRUE(loytyy("x= 66"));
}

// T-beams of every strength of steel (fyd 348, 435 and 609) under Mk of 0.75 to 0.85 MEd,
// one row of bars and several: the search passing trials over finds what trying every
// trial finds, and its stress is the model's within 3 %. A state is never the ultimate one.
TEST_F(KayttotilanHakuTest, TBeamsOfEverySteelAtTheirServiceMoments) {
    struct Palkki {
        std::vector<std::pair<int, const char*>> kotelot;
        std::vector<const char*> MEd;
    };
    const std::vector<Palkki> palkit = {
        // The start-up T-beam.
        {{}, {"199", "400"}},
        // A narrow web under a thin flange: bars in two and three rows.
        {{{3, "200"}, {4, "600"}, {1, "80"}, {2, "400"}, {7, "400"}}, {"300", "450", "600"}},
        // A wide flange on a low web.
        {{{3, "450"}, {4, "200"}, {1, "100"}, {2, "2000"}, {7, "1500"}}, {"120", "180"}},
    };
    int tiloja = 0, riveja = 0;
    for (const Palkki& p : palkit)
        for (const char* teras : {"A500HW", "A700HW", "A400H"})
            for (const char* D : {"12", "20"})
                for (const char* MEd : p.MEd)
                    for (double osuus : {0.75, 0.8, 0.85}) {
                        SCOPED_TRACE(std::string(teras) + " T" + D + " MEd " + MEd + " Mk/MEd " + std::to_string(osuus));
                        Syotteet sy{.kuva = 2, .D = D, .teras = teras, .kotelot = p.kotelot};
                        sy.kotelot.insert(sy.kotelot.end(), {{6, MEd}, {20, "0"}, {21, "0"}});
                        laske(sy);
                        if (!t().mitoitusHyvaksytty || t().rasitusaste != 0) continue;
                        Mk(std::stod(MEd) * osuus);
                        const Suunnittelutila& s = t();
                        EXPECT_EQ(haku(false), haku(true));
                        if (!s.kayttotilaLaskettu) continue;
                        ++tiloja;
                        if (s.tankosijoittelu.rivitKoko(static_cast<int>(s.tankoIndeksi)) > 1) ++riveja;
                        EXPECT_LT(s.epsC, 0.0035);
                        const double odotus = mallinJannitys();
                        EXPECT_NEAR(s.sigmaSk, odotus, 0.03 * odotus) << "by the test's own state " << odotus;
                    }
    EXPECT_GT(tiloja, 100);
    EXPECT_GT(riveja, 10);
}

// T-beams 300 x 600 (flange 100, overhangs 300 / 300) with their bars given in several rows,
// under Mk near the capacity: the first top strain that carries Mk, whose balance lies above
// the strain's first depth with one more strip within the flange. Before, the search passed
// over it and read 399,8, 480,9 and 486,0 MPa for the twelve T20 of A400H (a jump of 20 % for
// 1 % more Mk) and 430,1 MPa for the ten of A500HW. By hand for the last: at 0.0012 and
// x = 196.92 the ten strips give Fc = 1.249 MN (five of them within the flange), the bars
// Fs = 1.259 MN, ac = 57.39 and dTanko = 527, so Mkt = 589.01; 200000 * 0.0012 *
// (547 - 196.92) / 196.92 = 426.67 MPa, times 586.8 / 589.01.
TEST_F(KayttotilanHakuTest, MultiRowTBeamsAtTheFirstStrainThatCarriesMk) {
    struct Tapaus {
        const char* teras;
        const char* n;
        const char* Mk;
        double epsC, sigmaSk;
        const char* teksti;
    };
    const Tapaus tapaukset[] = {
        {"A400H", "12", "584,25", 0.00124, 428.1967, "Teräsjännitys=428,2 MPa"},
        {"A400H", "12", "590,4", 0.00124, 432.7040, "Teräsjännitys=432,7 MPa"},
        {"A400H", "12", "596,55", 0.00127, 447.9545, "Teräsjännitys=448,0 MPa"},
        {"A500HW", "10", "586,8", 0.0012, 425.0659, "Teräsjännitys=425,1 MPa"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(c.teras) + " " + c.n + " T20, Mk " + c.Mk);
        laske({.kuva = 2,
               .teras = c.teras,
               .kotelot = {{3, "300"}, {4, "600"}, {1, "100"}, {2, "300"}, {7, "300"}, {6, "80"}, {20, "0"}, {21, "0"}},
               .annettu = c.n,
               .sitten = {{20, c.Mk}, {21, c.Mk}},
               .viesteja = 1});
        const Suunnittelutila& s = t();
        ASSERT_TRUE(s.kayttotilaLaskettu);
        EXPECT_GE(s.tankosijoittelu.rivitKoko(static_cast<int>(s.tankoIndeksi)), 2);
        EXPECT_NEAR(s.epsC, c.epsC, 1e-12);
        EXPECT_NEAR(s.sigmaSk, c.sigmaSk, 5e-4);
        EXPECT_TRUE(sisaltaa(c.teksti));
    }
}

// A state carried only at the crushing strain with the bottom row strained past the
// steel's yield is the section's ultimate state: below a capacity that the bending design
// reports higher, Mk there has no service state, and no stress is shown.
TEST_F(KayttotilanHakuTest, NoUltimateStateAsAServiceState) {
    laske({.D = "12"});
    Suunnittelutila& s = t();
    ASSERT_TRUE(s.kayttotilaLaskettu);
    // Only the crushing strain tried: the state that carries Mk there has the bottom row
    // strained far past the yield.
    Kayttotilasaannot r = kayttotilanSaannot(s, Kayttotilatyyppi::Suorakaide);
    r.epsAlku = 0.0035;
    ASSERT_TRUE(kayttotilanHaku(o(), r));
    ASSERT_GT(2e5 * static_cast<double>(s.epsS1), s.fyd);
    EXPECT_FALSE(kayttotila(o(), r));
    EXPECT_FALSE(s.kayttotilaLaskettu);
    EXPECT_TRUE(s.kayttotilaEiLoytynyt);
    EXPECT_EQ(s.kayttotilanPuute, kEiKanna);
    EXPECT_EQ(s.wk, 0);
    // The same rules from the first strain find the service state.
    EXPECT_TRUE(kayttotila(o(), kayttotilanSaannot(s, Kayttotilatyyppi::Suorakaide)));
    EXPECT_NEAR(s.sigmaSk, 321.996, 5e-4);
}

}  // namespace

// The T-beam, the ledge beam and the slab strip designed for bending: the search rules
// each type gives the shared search, their acceptance, the worked sections computed by
// hand, the reports, notes and refocus, the slab's reinforcement lines, and what a
// failed or unsearchable section leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/laskennan_loppuosa.h"
#include "analysis/selitykset.h"
#include "analysis/taivutus_fixture.h"
#include "analysis/tyypit_fixture.h"
#include "app/ikkunat.h"
#include "platform/text/numbers.h"
#include "state/moduuli1.h"

using namespace morvik;
using namespace platform;
using morvik::testing::TaivutusFixture;

namespace {

struct TyypitTest : morvik::testing::TyypitFixture {};

// ---- The search rules of each type ------------------------------------------------------

TEST_F(TyypitTest, SearchRulesOfEachType) {
    Suunnittelutila& s = t();
    s.B = 300;
    s.H = 600;
    s.d = 547;
    s.bf1 = 200;
    s.bf2 = 100;
    s.hf = 100;
    s.bLeuka1 = 150;
    s.bLeuka2 = 120;
    s.hLeuka = 240;
    s.bLaatta = 1000;
    s.dLaatta = 162.5;
    s.xRajaSuhde = 0.617f;

    const Hakusaannot T = tPalkinHakusaannot(o());
    EXPECT_EQ(T.esitestiLeveys, 600);
    EXPECT_EQ(T.kaistat.ylaLeveys, 600);
    EXPECT_EQ(T.kaistat.alaLeveys, 300);
    EXPECT_EQ(T.kaistat.raja, 100);
    EXPECT_EQ(T.kaistat.tapa, Kaistaleveys::Raja::AlareunaEnintaan);
    EXPECT_EQ(T.kaistoja(250), 100);
    EXPECT_EQ(T.dx, 547.0 / 10000);
    EXPECT_EQ(T.rajaKerroin, static_cast<double>(0.617f));
    EXPECT_TRUE(T.rajaYksinkertaisena);

    const Hakusaannot L = leukapalkinHakusaannot(o());
    EXPECT_EQ(L.esitestiLeveys, 300);
    EXPECT_EQ(L.kaistat.ylaLeveys, 300);
    EXPECT_EQ(L.kaistat.alaLeveys, 570);
    EXPECT_EQ(L.kaistat.raja, 360);
    EXPECT_EQ(L.kaistat.tapa, Kaistaleveys::Raja::AlareunaAlle);
    EXPECT_EQ(L.kaistoja(250), 1000);
    EXPECT_EQ(L.rajaKerroin, 0.5);
    EXPECT_FALSE(L.rajaYksinkertaisena);

    const Hakusaannot S = laatanHakusaannot(o());
    EXPECT_FALSE(S.esitesti);
    EXPECT_EQ(S.dx, 1);
    EXPECT_EQ(S.d, 162.5);
    EXPECT_EQ(S.kaistoja(1), 101);
    EXPECT_EQ(S.kaistoja(899), 999);
    EXPECT_EQ(S.kaistoja(900), 1000);
    EXPECT_EQ(S.kaistoja(1500), 1000);
    EXPECT_TRUE(static_cast<bool>(S.kaistanPiirto));
}

// Above the flange underside the T-section is a rectangle of the whole flange width;
// the strip the underside cuts counts with the web only. The ledge strip whose lower
// edge lies on the ledge top counts with both ledges, the one above it without.
TEST_F(TyypitTest, StripWidthsAtTheFlangeAndTheLedges) {
    Suunnittelutila& s = t();
    s.B = 300;
    s.bf1 = s.bf2 = 300;
    s.hf = 100;
    s.H = 600;
    s.hLeuka = 240;
    s.bLeuka1 = s.bLeuka2 = 150;
    s.d = 547;
    s.xRajaSuhde = 0.617f;
    const Hakusaannot T = tPalkinHakusaannot(o());
    double Fc = 0, M = 0, Fr = 0, Mr = 0;
    puristuskaistat(T.kaistat, 100, 80, 0.0035, 17, Fc, M);
    puristuskaistat({900, 900, 0, Kaistaleveys::Raja::Ei}, 100, 80, 0.0035, 17, Fr, Mr);
    EXPECT_EQ(Fc, Fr);
    EXPECT_EQ(M, Mr);

    // 100 strips of 1.25 mm to 125 mm: strip 80 ends at the underside, 81 crosses it.
    std::vector<double> F;
    puristuskaistat(T.kaistat, 100, 125, 0.0035, 17, Fc, M, [&](const Kaistajako& j) {
        for (int i = 1; i <= j.N; ++i) F.push_back(j.F(i));
    });
    const double t = static_cast<float>(1.25);
    EXPECT_DOUBLE_EQ(F[79], t * 900 * 17 * (1 - std::pow(1 - 0.0035 * 21 / 100 / 0.002, 2)));
    EXPECT_DOUBLE_EQ(F[80], t * 300 * 17 * (1 - std::pow(1 - 0.0035 * 20 / 100 / 0.002, 2)));

    // 1000 strips of 0.4 mm to 400 mm: strip 900 ends at 360, the ledge top.
    const Hakusaannot L = leukapalkinHakusaannot(o());
    F.clear();
    puristuskaistat(L.kaistat, 1000, 400, 0.0035, 17, Fc, M, [&](const Kaistajako& j) {
        for (int i = 1; i <= j.N; ++i) F.push_back(j.F(i));
    });
    const double tl = static_cast<float>(0.4);
    ASSERT_EQ(899 * tl < 360, true);
    ASSERT_EQ(900 * tl >= 360, true);
    EXPECT_DOUBLE_EQ(F[898], tl * 300 * 17 * (1 - std::pow(1 - 0.0035 * 102 / 1000 / 0.002, 2)));
    EXPECT_DOUBLE_EQ(F[899], tl * 600 * 17 * (1 - std::pow(1 - 0.0035 * 101 / 1000 / 0.002, 2)));
}

// The ledge beam's minimum steel takes the mean width of the tension side.
TEST_F(TyypitTest, LedgeMinimumSteelOnTheMeanWidth) {
    Suunnittelutila& s = t();
    s.fctm = 2.9f;
    s.fyk = 500;
    EXPECT_TRUE(minimiraudoitus(s, (300.0 * 500 + 150 * 240 + 150 * 240) / 500, 500));
    EXPECT_NEAR(s.Asmin, 334.776, 1e-4);  // fctm is a single
    EXPECT_TRUE(minimiraudoitus(s, 300, 500));
    EXPECT_NEAR(s.Asmin, 226.2, 1e-4);
    // A ledge height near 1E308 makes the mean width infinite: the minimum is not known, and
    // the caller stops the run (the field is left alone).
    EXPECT_FALSE(minimiraudoitus(s, (300.0 * 500 + 150 * 1e308 + 150 * 1e308) / 500, 500));
    EXPECT_NEAR(s.Asmin, 226.2, 1e-4);
}

// The slab's depth is taken to the nearest millimetre with halves to even, and the
// strain rule switches at 0.259 of it.
TEST_F(TyypitTest, SlabDepthRoundsHalfToEvenAndItsStrainRule) {
    Suunnittelutila& s = t();
    s.fcd = 17;
    s.bLaatta = 1000;
    s.MEd = 40;
    s.dLaatta = 162.5;
    Hakusaannot h;
    h.d = s.dLaatta;
    h.dx = 1;
    h.esitestiLeveys = 1e-9;  // nothing passes: the search stops at its limit untouched
    h.kaistat = {1000, 1000, 0, Kaistaleveys::Raja::Ei};
    h.hyvaksynta = laatanHyvaksynta;
    h.rajaKerroin = 0;
    EXPECT_FALSE(neutraaliakselinHaku(o(), h));
    EXPECT_EQ(s.dTanko, 162);

    struct Tapaus {
        double x, epsC;
    };
    // 0.259 · 200 = 51.8.
    const Tapaus tapaukset[] = {{51, 0.01 * 51 / (200 - 51)}, {52, 0.0035}};
    for (const Tapaus& c : tapaukset) {
        s.dLaatta = 200;
        h.d = 200;
        h.rajaKerroin = c.x / 200;
        h.rajaYksinkertaisena = false;
        EXPECT_FALSE(neutraaliakselinHaku(o(), h));
        EXPECT_EQ(s.x, c.x);
        EXPECT_DOUBLE_EQ(s.epsC, c.epsC);
    }
}

// ---- Acceptance ----------------------------------------------------------------------------

// The slab's capacity is judged as computed, against MEd as typed: a capacity a little
// above MEd is accepted however it would be cut, one a hair below it is not.
TEST_F(TyypitTest, SlabAcceptanceOnTheCapacityAsComputed) {
    struct Tapaus {
        double MEd, Fc, Fs, Asmin;
        bool hyvaksytaan;
    };
    // Lever arm 100 mm: (Fc + Fs) / 2 · 100 / 10^6 kNm.
    const Tapaus tapaukset[] = {
        {35.5, 358000, 358000, 0, true},   // 35.8, shown cut to 35 before
        {35.5, 354000, 354000, 0, false},
        {9.8, 98700, 98700, 0, true},
        {2.3, 23000, 23000, 0, true},      // exactly MEd
        {2.3, 22999, 22999, 0, false},
        // Forces 15 % of their mean apart, and a steel force just at the minimum.
        {1, 2150000, 1850000, 0, true},
        {1, 2151000, 1849000, 0, false},
        {1, 200000, 200000, 200000.0 / 435, true},
    };
    Suunnittelutila& s = t();
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.MEd);
        s.MEd = c.MEd;
        s.Fc = c.Fc;
        s.Fs = static_cast<float>(c.Fs);
        s.dTanko = 100;
        s.ac = 0;
        s.fyd = 435;
        s.Asmin = c.Asmin;
        s.tankolukuI = 3;
        s.tankoluku = 0;
        bool h = false;
        ASSERT_TRUE(laatanHyvaksynta(o(), h));
        EXPECT_EQ(h, c.hyvaksytaan);
        EXPECT_EQ(laatanKapasiteetti(s), (c.Fc + c.Fs) / 2 * 100 / 1000000);
        EXPECT_EQ(s.zInt, 100);
    }
}

// The T-beam accepts a steel force equal to Asmin·fyd and a layout below the free
// width's minimum count, with As0 from the cut lever arm and not cut itself; a step
// without a lever arm is never accepted.
TEST_F(TyypitTest, BeamAcceptanceFlags) {
    Suunnittelutila& s = t();
    auto tila = [&] {
        s.MEd = 100;
        s.x = 60.7;
        s.dTanko = 450;
        s.ac = 30.4f;
        s.fyd = 435;
        s.Fc = 250000;
        s.Fs = 250000;
        s.Asmin = 250000.0 / 435;
        s.tankolukuI = 2;
        s.tankoluku = 0;
        s.tankolukuMin = 3;
    };
    Palkkiehdot T;
    T.terasTiukasti = false;
    T.vahimmaisTankoluku = false;
    T.As0LeikatustaVarresta = true;
    tila();
    bool h = false;
    ASSERT_TRUE(palkinHyvaksynta(o(), T, h));
    EXPECT_TRUE(h);
    EXPECT_EQ(s.zInt, 419);
    EXPECT_EQ(s.xInt, 60);
    EXPECT_DOUBLE_EQ(s.As0, 100.0 / 419 / static_cast<double>(435.0f) * 1000000);

    tila();
    ASSERT_TRUE(suorakaiteenHyvaksynta(o(), h));
    EXPECT_FALSE(h);
    EXPECT_EQ(s.As0, Int(100 * 1000000 / (static_cast<double>(419.6f) * 435)));

    // No lever arm: not accepted, and As0 is left as it was.
    tila();
    s.ac = 450;
    s.As0 = 7;
    ASSERT_TRUE(palkinHyvaksynta(o(), T, h));
    EXPECT_FALSE(h);
    EXPECT_EQ(s.As0, 7);
}

// The service state a calculate press found after the bending: its depth (x, and xKt as the
// report shows it), steel stress, crack width and guideline spans; the corrected spans where the
// type has them.
struct Kayttotila {
    double x, xKt, sigmaSk, wk;
    std::vector<double> jannemitat, korjatut;
};

void kayttotilaOn(const Suunnittelutila& s, const Kayttotila& k) {
    EXPECT_TRUE(s.kayttotilaLaskettu);
    EXPECT_NEAR(s.x, k.x, 0.005);
    EXPECT_NEAR(s.xKt, k.xKt, 0.005);
    EXPECT_NEAR(s.sigmaSk, k.sigmaSk, 0.005);
    EXPECT_NEAR(s.wk, k.wk, 0.00005);
    EXPECT_EQ((std::vector<double>{s.Lmax1, s.Lmax2, s.Lmax3, s.Lmax4, s.Lmax5}), k.jannemitat);
    if (!k.korjatut.empty()) {
        EXPECT_EQ((std::vector<double>{s.LmaxKorj1, s.LmaxKorj2, s.LmaxKorj3, s.LmaxKorj5}), k.korjatut);
    }
}

// ---- The worked sections -------------------------------------------------------------------

TEST_F(TyypitTest, WorkedTBeam) {
    tPalkki();
    paina();
    Suunnittelutila& s = t();
    EXPECT_EQ(s.tyyppi, "Laattapalkki");
    EXPECT_EQ(s.xInt, 69);  // the bending's depth 69.02; the service state then overwrites x
    EXPECT_EQ(s.tankolukuV, 5);
    EXPECT_EQ(s.dTanko, 447);
    EXPECT_EQ(s.zInt, 421);
    EXPECT_NEAR(s.As0, 1365.80, 0.005);
    EXPECT_NEAR(s.Asmin, 202.22, 0.005);
    EXPECT_EQ(s.MRd, 286);
    EXPECT_EQ(s.MAsmin, 37);
    EXPECT_EQ(dz().Syottokotelo[6].ToolTipText, "Minimiraudoitusta vastaava momentti ~ 37");
    // The relative moment takes the whole flange width.
    EXPECT_NEAR(s.myy, 250e6 / (900.0 * 447 * 447 * s.fcd), 1e-12);
    EXPECT_EQ(rivi(1), "As=   1365");
    EXPECT_EQ(dz().Tankoluku_label[0].Caption, "Tankoluku kpl ( 5)");
    kayttotilaOn(s, {118.86, 118, 292.96, 0.2950, {7200, 9400, 10900, 8700, 2900}, {7100, 8100, 8700, 2900}});
    EXPECT_EQ(s.dTanko, 447);

    // After the section's caption (the diagram prints it no second time), the symbol values
    // and bar lines, the report.
    std::vector<std::string> v = kuvanTekstit();
    ASSERT_GE(v.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 8),
              (std::vector<std::string>{"\"Tunnus:\"", "\"0,0018\"", "\"=16,9 MPa\"", "\"0,0100\"",
                                        "\" =434,8 MPa\"", "\" 5 T20    1570\"", "\"As tarv=  1365 \"",
                                        "\"Raud suhde% 1,17 \""}));
    v.erase(v.begin(), v.begin() + 8);
    ASSERT_GE(v.size(), 22u);
    EXPECT_EQ(v[0], "\"Murtorajatilan mitoitusarvo MEd=250, kNm  ( Laskettu kapasiteetti 286  kNm)\"");
    EXPECT_EQ(v[3], "\"Kiviaineksen maksimi raekoko  16  M_poikk voya 10 10 10 10 mm\"");
    EXPECT_EQ(v[4], "\"Halkeaman leveys wk pitkäaikaiset kuormat 0,29\"");
    EXPECT_EQ(v[7], "\" Ohjeelliset max-jännemitat L (vapaa 1-aukk, reunakenttä, keskikenttä, uloke, \"");
    EXPECT_EQ(v[16], "\"Laipan ja uuman liitoksen raud. Asf \"");
    EXPECT_EQ(v[17], "\"Vasen  286 mm2/metrille\"");
    EXPECT_EQ(v[18], "\"Oikea   286 mm2/metrille\"");
    const std::vector<std::string> n = nootit();
    ASSERT_EQ(n.size(), 9u);
    EXPECT_EQ(n[0], "\" - Laskenta suoritettu poikkileikkaukselle, jossa laippa on puristettuna.\"");
}

TEST_F(TyypitTest, WorkedLedgeBeam) {
    leukapalkki();
    paina();
    Suunnittelutila& s = t();
    EXPECT_EQ(s.tyyppi, "Leukapalkki");
    EXPECT_EQ(s.xInt, 108);  // the bending's depth 108.69; the service state then overwrites x
    EXPECT_EQ(s.tankolukuV, 3);
    EXPECT_EQ(s.dTanko, 547);
    EXPECT_EQ(s.As0, 911);
    EXPECT_NEAR(s.Asmin, 356.04, 0.005);
    EXPECT_EQ(s.MRd, 205);
    EXPECT_EQ(s.MAsminLeuka, 78);
    EXPECT_EQ(s.MAsmin, 0);  // the rectangle's field is left alone
    EXPECT_EQ(dz().Syottokotelo[6].ToolTipText, "Minimiraudoitusta vastaava momentti ~ 78");
    // The ledge beam keeps the depth itself, uncut, in xKt.
    kayttotilaOn(s, {170.12, 170.12, 329.27, 0.4859, {9800, 12700, 14700, 11800, 3900}, {8200, 9400, 10100, 3900}});
    EXPECT_EQ(s.dTanko, 547);

    std::vector<std::string> v = kuvanTekstit();
    ASSERT_GE(v.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 8),
              (std::vector<std::string>{"\"Tunnus:\"", "\"0,0025\"", "\"=17,0 MPa\"", "\"0,0100\"",
                                        "\" =434,8 MPa\"", "\" 3 T20    942\"", "\"As tarv=  911 \"", "\"Raud suhde% ,57 \""}));
    v.erase(v.begin(), v.begin() + 8);
    EXPECT_EQ(v[0], "\" Murtorajatilan mitoitusarvo MEd=200, kNm  ( Laskettu kapasiteetti 205  kNm)\"");
    const std::vector<std::string> n = nootit();
    ASSERT_EQ(n.size(), 6u);
    EXPECT_EQ(n[1].substr(n[1].size() - 3), "  \"");
    EXPECT_EQ(n[3], "\" - Leikkaustarkasteluissa kaikissa poikkileikkausmuodoissa on oletettu z=0.9d. SFS-EN 1992-1-1 kohta "
                    "6.2.3." +
                        std::string(32, ' ') + "\"");
}

TEST_F(TyypitTest, WorkedWideSlab) {
    leveaLaatta();
    paina();
    Suunnittelutila& s = t();
    EXPECT_EQ(s.laattatyyppi, "Leveä");
    EXPECT_EQ(s.dLaatta, 189);
    // The concrete alone carries 40 kNm at x 23.7 with z 180.43, the steel yielding:
    // 40e6 / (180.43 x 434.78) = 509.88.
    EXPECT_NEAR(s.As0, 509.88, 0.005);
    EXPECT_NEAR(s.Asmin, 285.01, 0.005);
    // T12 at 1000 x 113.04 / 509.88 = 221: four bars and 0.525 of a fifth, 511 mm2 a metre,
    // balancing the concrete at 23 mm with 40 kNm.
    EXPECT_EQ(s.tankolukuV, 5);
    EXPECT_EQ(s.AsvKt, 511);
    EXPECT_EQ(s.xInt, 23);
    EXPECT_EQ(s.dTanko, 189);
    EXPECT_EQ(s.MRdL, 40);
    EXPECT_EQ(s.MAsminL, 22);
    EXPECT_EQ(s.mk, 1);
    EXPECT_EQ(dz().Tankoluku_label[0].Caption, "Tankojako k/k ( 221)");
    EXPECT_GT(harmaitaViivoja(), 0);
    // Mk 30: 30e6 / (174.0 x 511) = 337.4 MPa.
    kayttotilaOn(s, {41.86, 41, 337.40, 0.3271, {3400, 4500, 5200, 4100, 1300}, {}});
}

TEST_F(TyypitTest, WorkedNarrowSlab) {
    kapeaLaatta();
    paina();
    Suunnittelutila& s = t();
    EXPECT_EQ(s.laattatyyppi, "Kapea");
    // Three T12 (339 mm2) for the 276.8 needed (the concrete alone carries 20 kNm at x 21.6
    // with z 166.2, the steel yielding), balancing the concrete at 24 mm.
    EXPECT_EQ(s.xInt, 24);
    EXPECT_EQ(s.tankolukuV, 3);
    EXPECT_EQ(s.dTanko, 174);
    EXPECT_NEAR(s.As0, 276.78, 0.005);
    EXPECT_NEAR(s.Asmin, 157.44, 0.005);
    EXPECT_EQ(s.MRdL, 24);
    EXPECT_EQ(s.MAsminL, 11);
    EXPECT_EQ(Int(s.tankosijoittelu.jako(4)), 266);
    EXPECT_EQ(dz().Tankoluku_label[0].Caption, "Tankoja kpl ( 3)");
}

// ---- Refocus, notes and report lines by type ------------------------------------------------

TEST_F(TyypitTest, RefocusByType) {
    struct Tapaus {
        int tyyppi, kotelo;
        bool takaisin;
    };
    const Tapaus tapaukset[] = {
        {2, 2, true}, {2, 7, true}, {2, 1, false}, {2, 4, true},          // T-beam
        {3, 8, true}, {3, 11, true}, {3, 14, true}, {3, 2, false},        // ledge beam
        {4, 15, true}, {4, 4, false}, {4, 9, true},                       // slab
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.tyyppi) + " " + std::to_string(c.kotelo));
        alusta();
        if (c.tyyppi == 2) tPalkki();
        if (c.tyyppi == 3) leukapalkki();
        if (c.tyyppi == 4) leveaLaatta();
        auto loppu = o().laskennanLoppuosa;
        o().laskennanLoppuosa = [this, loppu, k = c.kotelo] {
            t().aktiivinenKotelo = static_cast<std::int16_t>(k);
            return loppu();
        };
        paina();
        ASSERT_NE(rivi(1), " ");
        if (c.takaisin) {
            EXPECT_EQ(app().focusedControl(), &dz().Syottokotelo[c.kotelo]);
        } else {
            EXPECT_EQ(app().focusedControl(), &dz().Laskentakasky);
        }
    }
}

// The joint lines follow the stirrup lines only while the web is not crushed; the
// T-beam's cover note comes without a message box, the ledge beam has none.
TEST_F(TyypitTest, JointLinesAndCoverNotes) {
    tPalkki();
    paina();
    Suunnittelutila& s = t();
    auto liitos = [this] {
        for (const std::string& r : kuvanTekstit())
            if (r.find("Laipan ja uuman") != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(liitos());
    s.VRdmax = static_cast<float>(s.VEd) - 1;
    o().Kuva().Cls();
    palkinRaportti(o());
    EXPECT_FALSE(liitos());
    // A joint stress equal to 0.4 fctd needs no steel.
    s.VRdmax = static_cast<float>(s.VEd);
    s.vEdf1 = s.kFctd;
    o().Kuva().Cls();
    palkinRaportti(o());
    const std::vector<std::string> v = kuvanTekstit();
    EXPECT_EQ(v[16], "\"Laipan ja uuman liitoksen raud. Asf \"");
    EXPECT_EQ(v[17], "\"Oikea   286 mm2/metrille\"");

    s.cAla = 71;
    palkinHuomautukset(o());
    EXPECT_EQ(nootit().back().rfind("\" - Kun raudoituksen betonipeite on yli 70 mm", 0), 0u);
    EXPECT_TRUE(boxes.shown().empty());
    s.tyyppi = "Leukapalkki";
    palkinHuomautukset(o());
    EXPECT_EQ(nootit().size(), 6u);
    EXPECT_TRUE(boxes.shown().empty());
}

// The slab's report: the shear warnings at their limits, and the depth figures below a
// slab up to 800 mm and near the top of a thicker one.
TEST_F(TyypitTest, SlabReportLimits) {
    leveaLaatta();
    paina();
    Suunnittelutila& s = t();
    auto teksti = [this] {
        std::string kaikki;
        for (const std::string& r : kuvanTekstit()) kaikki += r;
        return kaikki;
    };
    struct Tapaus {
        double VEd, VRdc, VRdmax, hLaatta;
        bool R12, R13;
    };
    const Tapaus tapaukset[] = {
        {100, 99, 200, 199, true, false},
        {100, 99, 200, 200, false, false},
        {100, 100, 200, 150, false, false},
        {100, 99, 100, 300, false, false},
        {100, 99, 99, 150, true, true},
    };
    for (const Tapaus& c : tapaukset) {
        s.VEd = c.VEd;
        s.VRdc = static_cast<float>(c.VRdc);
        s.VRdmax = static_cast<float>(c.VRdmax);
        s.hLaatta = c.hLaatta;
        o().Kuva().Cls();
        laatanRaportti(o());
        EXPECT_EQ(teksti().find("HUOM! Leikkausraudoitetun") != std::string::npos, c.R12) << c.hLaatta;
        EXPECT_EQ(teksti().find("LEIKKAUSKESTÄVYYS YLITTYY!") != std::string::npos, c.R13) << c.VRdmax;
    }
    // The two lines of R12 are one print item whose line break moves to the next line.
    const std::vector<std::string> v = kuvanTekstit();
    ASSERT_GE(v.size(), 13u);
    EXPECT_EQ(v[11], "\" HUOM! Leikkausraudoitetun laatan vähimmäispaksuus on 200 mm!\"");
    EXPECT_EQ(v[12], "\" SFS-EN 1992-1-1 kohta 9.3.2\"");

    // A picture with room below a slab this thick.
    o().Kuva().Scale(-1500, -1500, 3000, 3000);
    for (double h : {800.0, 801.0}) {
        s.hLaatta = h;
        o().Kuva().Cls();
        laatanSyvyysluvut(o(), 1000);
        const std::string eka = tekstit(o().Kuva()).front();
        const double y = h > 800 ? h / 5 : h + h / 3;
        EXPECT_NE(eka.find("," + defaultText(std::round(y * 100) / 100, '.') + ")"), std::string::npos) << eka;
    }

    // Note L2 only above 1.2 MEd.
    s.MEd = 10;
    s.MAsminL = 12;
    laatanHuomautukset(o());
    EXPECT_EQ(nootit().size(), 6u);
    s.MAsminL = 12.5;
    laatanHuomautukset(o());
    EXPECT_EQ(nootit().size(), 8u);
}

// ---- The slab's reinforcement lines -----------------------------------------------------

// A given spacing: the label shows it and the chosen bars' area counts the part bar by
// its share.
TEST_F(TyypitTest, WideSlabGivenSpacing) {
    struct Tapaus {
        const char *h, *MEd, *jako;
        std::vector<std::string> rivit;
        bool punainen;
    };
    const Tapaus tapaukset[] = {
        {"220", "40", "150",
         {"\"T12 k/k 150  753 mm2\"", "\"Raud suhde% 0,40\"", "\"As,min= 285 mm2\"",
          "\"Vähintään puolet kenttäraudoituksesta viedään tuelle.\""},
         false},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.jako);
        alusta();
        leveaLaatta(c.h, c.MEd);
        syota(17, c.jako);
        paina();
        Suunnittelutila& s = t();
        EXPECT_EQ(dz().Tankoluku_label[0].Caption, std::string("Tankojako k/k ( ") + c.jako + ")");
        EXPECT_EQ(dz().Syottokotelo[17].Text(), "");
        // Six bars and two thirds of the seventh: 6 · 113 + 75.
        EXPECT_EQ(s.tankoluku, 7);
        EXPECT_EQ(s.AsvKt, 753);
        std::vector<std::string> v = kuvanTekstit();
        std::vector<std::string> lohko;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i].rfind("\"T12 k/k", 0) == 0) lohko.assign(v.begin() + static_cast<long>(i),
                                                              v.begin() + static_cast<long>(i + c.rivit.size()));
        EXPECT_EQ(lohko, c.rivit);
        EXPECT_EQ(o().Kuva().Text1.ForeColor(), c.punainen ? QBColor(12) : QBColor(0));
        EXPECT_TRUE(o().Kuva().Text1.Visible());
    }
}

// A slab spacing or count in box 17 that is not imposed leaves exactly the free design:
// the same rows, label and picture as with the box empty; the help panel adds after the
// notes why the value was not used, after a calculation of the same slab or without one.
TEST_F(TyypitTest, SlabValuesNotImposedGiveTheFreeDesign) {
    struct Tapaus {
        bool kapea;
        const char* arvo;
        bool toinenLaskenta;  // after a first calculation of the same slab
        EiKaytetty syy;
    };
    const Tapaus tapaukset[] = {
        {false, "450", false, EiKaytetty::JakoRajoista},  {false, "40", false, EiKaytetty::JakoRajoista},
        {false, "40", true, EiKaytetty::JakoRajoista},    {false, "49,5", true, EiKaytetty::JakoRajoista},
        {false, "400,5", true, EiKaytetty::JakoRajoista}, {true, "1", false, EiKaytetty::LukuRajoista},
        {true, "21", true, EiKaytetty::LukuRajoista},
    };
    struct Tulos {
        std::vector<std::string> rivit, kuva, nootit;
        std::string nimio;
    };
    auto laske = [this](const Tapaus& c, const char* kotelo17) {
        alusta();
        if (c.kapea) {
            // A member of 600 × 120, as the driver takes it.
            tyyppi(4);
            dz().Combo_paater_D.setText("12");
            app().userClick(dz().Check3);
            syota(16, "600");
            syota(15, "120");
            syota(6, "20");
            peitteet(25);
        } else {
            leveaLaatta();
        }
        Tulos r;
        if (c.toinenLaskenta) paina();
        syota(17, kotelo17);
        paina();
        for (int i = 0; i <= 18; ++i) r.rivit.push_back(rivi(i));
        r.kuva = tekstit(o().Kuva());
        r.nootit = nootit();
        r.nimio = dz().Tankoluku_label[0].Caption;
        return r;
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(c.kapea ? "narrow " : "wide ") + c.arvo + (c.toinenLaskenta ? ", second" : ""));
        const Tulos vapaa = laske(c, "");
        const Tulos annettu = laske(c, c.arvo);
        EXPECT_FALSE(t().annettuTankoluku);
        EXPECT_EQ(t().annettuTankolukuI, 0);
        EXPECT_EQ(annettu.rivit, vapaa.rivit);
        EXPECT_EQ(annettu.kuva, vapaa.kuva);
        EXPECT_EQ(annettu.nimio, vapaa.nimio);
        std::vector<std::string> nootit = vapaa.nootit;
        for (const std::string& r : rivit(tankolukuEiKaytetty(c.syy, c.arvo))) nootit.push_back(r);
        EXPECT_EQ(annettu.nootit, nootit);
    }
}

// A given spacing whose bars give less than the minimum steel: the bar line's ratio is
// that of the chosen bars, the minimum's follows; a spacing beyond the limit marks the
// line and turns the text box red.
TEST_F(TyypitTest, WideSlabSpacingBelowTheMinimum) {
    Suunnittelutila& s = t();
    s.laattatyyppi = "Leveä";
    s.tankoIndeksi = 4;
    s.paaTeksti = "T12";
    s.annettuTankolukuI = -1;
    s.tankojako = 500;
    s.AsvKt = 226;
    s.Asmin = 405.6;
    s.As0 = 130;
    s.dTanko = 269;
    s.bLaatta = 1000;
    s.hLaatta = 300;
    s.smaxPaaMax = 250;
    s.laattatyyppiPalo = 1;
    ASSERT_TRUE(s.tankosijoittelu.asetaJako(4, 500));
    o().Kuva().Cls();
    laatanRaudoitus(o());
    EXPECT_EQ(kuvanTekstit(), (std::vector<std::string>{"\"T12 k/k 500  226 mm2  Jako ! !\"", "\"Raud suhde% 0,08\"",
                                                        "\"As,min= 405 mm2\"", "\"Raud suhde% 0,15\"",
                                                        "\"Vähintään puolet kenttäraudoituksesta viedään tuelle.\""}));
    EXPECT_EQ(o().Kuva().Text1.ForeColor(), QBColor(12));
    EXPECT_FALSE(o().Kuva().FontBold());
    EXPECT_EQ(o().Kuva().ForeColor(), QBColor(0));
    EXPECT_EQ(dz().Tankoluku_label[0].Caption, "Tankojako k/k ( 500)");
}

// A member of finite width with a given count: the ratio after "Raud suhde=" is cut to
// two decimals and printed as a number.
TEST_F(TyypitTest, NarrowSlabRatioIsCut) {
    Suunnittelutila& s = t();
    s.laattatyyppi = "Kapea";
    s.tankoIndeksi = 4;
    s.paaTeksti = "T12";
    s.annettuTankoluku = true;
    s.tankolukuV = 1;
    s.AsvKt = 113;
    s.Asmin = 100;
    s.As0 = 90;
    s.dTanko = 100;
    s.bLaatta = 10000.0 * 113 / 45.99 / 100;  // 0.4599 %
    s.hLaatta = 120;
    o().Kuva().Cls();
    o().Kuva().Scale(-500, -500, 500, 500);
    laatanRaudoitus(o());
    const std::vector<std::string> v = kuvanTekstit();
    ASSERT_GE(v.size(), 2u);
    EXPECT_EQ(v[0], "\"As_käytetty= 113  As,min 100\"");
    EXPECT_EQ(v[1], "\"Raud suhde= ,45 \"");
    EXPECT_EQ(s.As0, 100);  // raised to the minimum
    EXPECT_EQ(dz().Tankoluku_label[0].Caption, "Tankoja kpl ( 1)");
}

// ---- Failed and unsearchable sections -------------------------------------------------------

// A moment beyond the capacity: the rows and the notes of the section before are blanked,
// its label goes back to what box 17 takes for the type (the count of the run before is no
// count of this run's), box 17 stays, the focus is not moved; a slab keeps its grey lines. The
// help panel says why (a wide slab's spacing of 4 mm was not used either, and says so).
// The section calculated again with its own moment has its rows and notes back.
TEST_F(TyypitTest, FailedSearchByType) {
    for (int tyyppiNo : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(tyyppiNo);
        alusta();
        if (tyyppiNo == 1) tyyppi(1);
        if (tyyppiNo == 2) tPalkki();
        if (tyyppiNo == 3) leukapalkki();
        if (tyyppiNo == 4) leveaLaatta();
        if (tyyppiNo == 5) kapeaLaatta();
        const std::string MEd = dz().Syottokotelo[6].Text();
        paina();
        const std::vector<std::string> notesBefore = nootit();
        std::vector<std::string> rowsBefore;
        for (int i = 0; i <= 18; ++i) rowsBefore.push_back(rivi(i));
        ASSERT_FALSE(notesBefore.empty());
        const std::string kuvateksti = dz().Tankoluku_label[0].Caption;
        syota(6, "5000");
        syota(17, "4");
        ok(2);
        // The strips of every depth tried stay: counted one by one, none coalesced.
        o().Kuva().setLineCoalescing(false);
        paina();
        for (int i = 1; i <= 17; ++i) EXPECT_EQ(rivi(i), " ") << i;
        std::vector<std::string> selitys = rivit(keskeytyksenSelitys(Keskeytys::Tasapaino));
        // The member of finite width is set after the driver, which read box 17 as a
        // wide strip's spacing.
        if (tyyppiNo >= 4) {
            for (const std::string& r : rivit(tankolukuEiKaytetty(EiKaytetty::JakoRajoista, "4"))) selitys.push_back(r);
        }
        EXPECT_EQ(nootit(), selitys);
        EXPECT_TRUE(dz().Ohjelokero.Visible());
        EXPECT_NE(kuvateksti.find('('), std::string::npos);
        // The member of finite width is one of the state only: the screen's slab is wide.
        EXPECT_EQ(dz().Tankoluku_label[0].Caption, tyyppiNo <= 3 ? " Pääterästankoja kpl" : "Tankojako k/k");
        EXPECT_EQ(dz().Syottokotelo[17].Text(), "4");
        EXPECT_EQ(app().focusedControl(), &dz().Laskentakasky);
        // No report: the picture holds at most the section's caption.
        for (const std::string& teksti : tekstit(o().Kuva())) EXPECT_NE(teksti.find("\"Tunnus:\""), std::string::npos) << teksti;
        if (tyyppiNo >= 4) {
            EXPECT_GT(harmaitaViivoja(), 1000);
        }
        // The last trial's bar depth is no design: box 5 and the deflection window's depth
        // are both the one from the covers.
        const double kansista = t().kansienTehollinenKorkeus();
        EXPECT_EQ(Desimaaliluku(dz().Syottokotelo[5].Text()), kansista);
        app().userClick(dz().Command3);
        EXPECT_EQ(o().Taipuma().Syottokotelo[6].Text(), signBlank(kansista));
        o().Taipuma().Hide();

        syota(6, MEd);
        syota(17, "");
        ok(2);
        paina();
        EXPECT_EQ(nootit(), notesBefore);
        // Rows the calculation never writes stay blanked.
        for (int i = 0; i <= 18; ++i) {
            if (!rowsBefore[static_cast<std::size_t>(i)].empty()) {
                EXPECT_EQ(rivi(i), rowsBefore[static_cast<std::size_t>(i)]) << i;
            }
        }
    }
}

// No width, depth or strength: the routine ends as a failed search before any division,
// and nothing that is no number is left behind.
TEST_F(TyypitTest, UnsearchableSections) {
    struct Tapaus {
        const char* tyyppi;
        std::function<void(Suunnittelutila&)> muutos;
        void (*rutiini)(Ohjelma&);
    };
    const Tapaus tapaukset[] = {
        {"Leukapalkki", [](Suunnittelutila& s) { s.d = 0; }, Taivutuspuristus_leukapalkki},
        {"Leukapalkki", [](Suunnittelutila& s) { s.d = -40; }, Taivutuspuristus_leukapalkki},
        {"Laattapalkki", [](Suunnittelutila& s) { s.B = 0; }, Taivutuspuristus_T_palkki},
        {"Laattapalkki", [](Suunnittelutila& s) { s.fcd = 0; }, Taivutuspuristus_T_palkki},
        {"Suorakaide", [](Suunnittelutila& s) { s.d = 0; }, Taivutuspuristus_suorakaide},
        {"Laatta", [](Suunnittelutila& s) { s.dLaatta = -3; }, Taivutuspuristus_laatta},
        {"Laatta", [](Suunnittelutila& s) { s.bLaatta = 0; }, Taivutuspuristus_laatta},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.tyyppi);
        alusta();
        paina();
        Suunnittelutila& s = t();
        s.tyyppi = c.tyyppi;
        s.bLeuka1 = s.bLeuka2 = 150;
        s.hLeuka = s.hLeuka2 = 240;
        s.bf1 = s.bf2 = 300;
        s.hf = 100;
        s.bLaatta = 1000;
        s.dLaatta = 180;
        c.muutos(s);
        const double Asmin = s.Asmin;
        c.rutiini(o());
        EXPECT_EQ(s.Asmin, Asmin);
        EXPECT_EQ(rivi(1), " ");
        EXPECT_EQ(nootit(), rivit(keskeytyksenSelitys(Keskeytys::Mitat)));
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.As0) && std::isfinite(s.zV));
    }
}

// A web too narrow for one bar: no bar is ever laid out, and the search ends at its
// limit without a result or a number that is none.
TEST_F(TyypitTest, TWebNarrowerThanOneBar) {
    tPalkki();
    o().laskennanLoppuosa = [this] {
        Suunnittelutila& s = t();
        s.B = 30;
        s.cSivu1 = s.cSivu2 = 10;
        return Laskennan_loppuosa(o());
    };
    paina();
    EXPECT_EQ(t().tankolukuV, 0);
    EXPECT_EQ(rivi(1), " ");
    EXPECT_TRUE(std::isfinite(t().x) && std::isfinite(t().As0));
}

// ---- The ratio of the long-term moment ---------------------------------------------------

// A long-term moment equal to the service moment keeps the ratio 1, whatever the
// rounding of the quotient of a single and a double.
TEST_F(TyypitTest, LongTermRatioOfEqualMoments) {
    struct Tapaus {
        const char *MEd, *Mk, *Mkp;
        double MkpMk;
    };
    const Tapaus tapaukset[] = {
        {"199", "0", "0", 1}, {"20,55", "0", "0", 1}, {"199", "150", "110", 0.73}, {"100", "80", "80", 1},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.MEd);
        alusta();
        syota(6, c.MEd);
        syota(20, c.Mk);
        syota(21, c.Mkp);
        ok(2);
        paina();
        EXPECT_EQ(t().MkpMk, c.MkpMk);
    }
}

}  // namespace

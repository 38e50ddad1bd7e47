// The service state end to end: the cross-check sections of the four types, what a
// run without a state leaves and reports, the guards, the last top strain each type
// tries and where its depth steps stop, and the texts of the service view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/ikkunat.h"
#include "kayttotila_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::KayttotilaFixture;

namespace {

using KayttotilaTest = KayttotilaFixture;

// The T-beam, ledge-beam and slab sections of the cross-check, set up on the
// calculated rectangle as their bending designs leave them.
void laattapalkki(KayttotilaFixture& f) {
    Suunnittelutila& s = f.t();
    s.tyyppi = "Laattapalkki";
    s.hf = 100;
    s.bf1 = s.bf2 = 300;
    s.MEd = 250;
    s.Mk = s.Mkp = 187.5f;
    f.yksiRivi(6, 5, 447);
}
void leukapalkki(KayttotilaFixture& f) {
    Suunnittelutila& s = f.t();
    s.tyyppi = "Leukapalkki";
    s.H = 600;
    s.d = 547;
    s.bLeuka1 = 150;
    s.bLeuka2 = 150;
    s.hLeuka = 240;
    s.Mk = s.Mkp = 150;
    f.yksiRivi(6, 3, 547);
}
void laatta(KayttotilaFixture& f, bool levea) {
    Suunnittelutila& s = f.t();
    s.tyyppi = "Laatta";
    s.laattatyyppi = levea ? "Leveä" : "Kapea";
    s.bLaatta = levea ? 1000 : 600;
    s.hLaatta = levea ? 220 : 200;
    s.cAla = levea ? 25 : 20;
    s.dLaatta = s.d = levea ? 189 : 174;
    s.Mk = s.Mkp = levea ? 30 : 15;
    s.tankoluku = 0;
    s.viimeisenTangonOsuus = 0;
    const int n = levea ? 5 : 3;
    const double jako = levea ? 200 : 240;
    f.yksiRivi(4, n, s.dLaatta, 100, jako);
    s.tankosijoittelu.asetaJako(4, jako);
}

TEST_F(KayttotilaTest, CrossCheckSections) {
    struct Tapaus {
        const char* nimi;
        std::function<void(KayttotilaFixture&)> asetus;
        void (*twin)(Ohjelma&);
        double x, xKt;
        int dTanko;
        double sigmaSk, wk;
        int AsvKt;
    };
    const std::vector<Tapaus> tapaukset = {
        {"rectangle, calculated", nullptr, nullptr, 172.095, 172, 447, 312.476, 0.3233, 1256},
        {"T-beam", laattapalkki, Taivutuspuristus_T_palkki_kt, 118.861, 118, 447, 292.960, 0.2950, 1570},
        // The ledge beam keeps the depth itself in xKt.
        {"ledge beam", leukapalkki, Taivutuspuristus_leukapalkki_kt, 170.117, 170.117, 547, 329.268, 0.4859, 942},
        {"wide slab", [](auto& f) { laatta(f, true); }, taivutuspuristus_laatta_kt, 43.659, 43, 189, 306.283, 0.2738,
         565},
        {"narrow slab", [](auto& f) { laatta(f, false); }, taivutuspuristus_laatta_kt, 41.673, 41, 174, 278.162,
         0.2164, 339},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        alusta();
        suorakaide("200");
        ASSERT_TRUE(boxes.shown().empty());
        if (c.asetus) {
            c.asetus(*this);
            c.twin(o());
        }
        const Suunnittelutila& s = t();
        EXPECT_TRUE(s.kayttotilaLaskettu);
        EXPECT_NEAR(s.x, c.x, 5e-4);
        EXPECT_NEAR(s.xKt, c.xKt, 5e-4);
        EXPECT_EQ(s.dTanko, c.dTanko);
        EXPECT_EQ(s.dTanko2, c.dTanko);
        EXPECT_NEAR(s.sigmaSk, c.sigmaSk, 5e-4);
        EXPECT_DOUBLE_EQ(s.sigmaSqp, s.sigmaSk);  // Mkp = Mk
        EXPECT_NEAR(s.wk, c.wk, 5e-5);
        EXPECT_EQ(s.AsvKt, c.AsvKt);
    }
}

// The rectangle of the cross-check, every number of its service state, and its report.
TEST_F(KayttotilaTest, RectangleEndToEnd) {
    suorakaide("200");
    const Suunnittelutila& s = t();
    EXPECT_NEAR(s.epsC, 0.001, 1e-12);
    EXPECT_FLOAT_EQ(s.zKt, 383.6378f);
    // Es/Ecm = 200000/33000 = 6.0606, not the 6 of a whole-number division.
    EXPECT_FLOAT_EQ(s.rhoPEff, 1256.0f / 32800);
    EXPECT_FLOAT_EQ(s.epsSmCm, 0.001375764f);
    // h_c,eff: (500 - 172)/3 = 109.33 below 2.5 (500 - 447) = 132.5 and 250.
    EXPECT_NEAR(s.AcEff, 32800, 1e-9);
    EXPECT_FLOAT_EQ(s.srMax, 234.9898f);
    EXPECT_EQ(s.sTanko, 63);
    const double L[] = {s.Lmax1, s.Lmax2, s.Lmax3, s.Lmax4, s.Lmax5};
    const double K[] = {s.LmaxKorj1, s.LmaxKorj2, s.LmaxKorj3, s.LmaxKorj4, s.LmaxKorj5};
    EXPECT_EQ(std::vector<double>(L, L + 5), (std::vector<double>{7100, 9300, 10700, 8500, 2800}));
    EXPECT_EQ(std::vector<double>(K, K + 5), (std::vector<double>{7000, 8000, 8600, 0, 2800}));
    // The caller's later steps see the service state's depth.
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "447");

    const std::vector<std::string> v = pelkatTekstit(o().Kuva());
    auto loytyy = [&v](const std::string& r) { return std::find(v.begin(), v.end(), r) != v.end(); };
    EXPECT_TRUE(loytyy(R"~("Käyttörajatilan mitoitusarvot MEk/MEkp=150, 150, Teräsjännitys=312,5 MPa")~"));
    EXPECT_TRUE(loytyy(R"~("Halkeaman leveys wk pitkäaikaiskuormat 0,32")~"));
    EXPECT_TRUE(loytyy(R"~(" 7100  9300  10700  2800 ")~"));
    EXPECT_TRUE(loytyy(R"~(" 7000  8000  8600 2800  (Kun kantaa herkästi vaurioituvia rakenteita)")~"));
    EXPECT_TRUE(loytyy(R"~("d= 447")~"));
}

// MEd 330 with Mk 400, more than the section carries (its capacity is 345): no state
// exists. Nothing of the section calculated before it stands, the report leaves the
// numbers and the spans' heading out, says why the crack width has none and shows no
// stress (not the estimate written before the search), and the bending's depth stays
// the section's.
TEST_F(KayttotilaTest, NoStateLeavesNoEarlierNumbers) {
    suorakaide("200");
    ASSERT_TRUE(t().kayttotilaLaskettu);
    syota(6, "330");
    syota(20, "400");
    syota(21, "400");
    paina();
    const Suunnittelutila& s = t();
    ASSERT_TRUE(s.mitoitusHyvaksytty);
    EXPECT_FALSE(s.kayttotilaLaskettu);
    EXPECT_EQ(s.rasitusaste, 0);
    EXPECT_EQ(s.wk, 0);
    EXPECT_EQ(s.sigmaSqp, 0);
    EXPECT_EQ(s.Lmax1 + s.Lmax2 + s.Lmax3 + s.Lmax4 + s.Lmax5, 0);
    EXPECT_EQ(s.LmaxKorj1 + s.LmaxKorj2 + s.LmaxKorj3 + s.LmaxKorj4 + s.LmaxKorj5, 0);
    EXPECT_TRUE(s.kayttotilaEiLoytynyt);
    // The layout's depth of the bars (432) stands in box 5, z/d and the depth figures.
    EXPECT_EQ(s.dTanko, 432);
    EXPECT_EQ(s.dTanko2, 432);
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "432");
    EXPECT_EQ(dz().Tulostuskotelo[5].Text(), "( µ=  .346   z/d=  .752 )");

    const std::vector<std::string> v = pelkatTekstit(o().Kuva());
    auto loytyy = [&v](const std::string& r) { return std::find(v.begin(), v.end(), r) != v.end(); };
    EXPECT_TRUE(loytyy(R"~("Halkeaman leveys wk pitkäaikaiskuormat ei laskettu: Mk on vähintään poikkileikkauksen kantokyvyn suuruinen")~"));
    EXPECT_TRUE(loytyy(R"~("Käyttörajatilan mitoitusarvot MEk/MEkp=400, 400, Teräsjännitys=ei laskettu")~"));
    EXPECT_TRUE(loytyy(R"~("d= 432")~"));
    for (const std::string& r : v) {
        EXPECT_EQ(r.find(" 0  0 "), std::string::npos) << r;
        EXPECT_EQ(r.find("jännemitat"), std::string::npos) << r;
        EXPECT_EQ(r.find("herkästi vaurioituvia"), std::string::npos) << r;
    }
}

// An earlier section's crack width and spans must not stand as this run's: they are
// cleared before the over-utilisation guard stops the service state.
TEST_F(KayttotilaTest, OverUtilisedSectionClearsEarlierResults) {
    Suunnittelutila& s = t();
    s.wk = 0.3f;
    s.Lmax1 = s.LmaxKorj5 = 7000;
    s.kayttotilaLaskettu = s.jannemitatLaskettu = s.kayttotilaEiLoytynyt = true;
    s.rasitusaste = 1;
    Taivutuspuristus_suorakaide_kt(o());
    EXPECT_EQ(s.wk, 0);
    EXPECT_EQ(s.Lmax1, 0);
    EXPECT_EQ(s.LmaxKorj5, 0);
    EXPECT_FALSE(s.kayttotilaLaskettu);
    EXPECT_FALSE(s.jannemitatLaskettu);
    // Over-utilised, no search ran: not a search that found nothing.
    EXPECT_FALSE(s.kayttotilaEiLoytynyt);
}

// Where the search cannot run or cannot find a state it ends without one, without a
// hang and without a value that is no number. The view asked for then shows the
// caption and one line on why there is no diagram, and no figure: the service moment is
// blamed only where there is none or it is more than the section carries.
TEST_F(KayttotilaTest, GuardsEndWithoutAState) {
    const char* yli = "poikkileikkaus yliraudoitettu";
    const char* eiMk = "käyttötilan momenttia Mk ei ole";
    const char* eiTerasta = "vetoteräksiä tai tehollista korkeutta ei ole";
    const char* eiKanna = "Mk on vähintään poikkileikkauksen kantokyvyn suuruinen";
    struct Tapaus {
        const char* nimi;
        std::function<void(Suunnittelutila&)> muutos;
        void (*twin)(Ohjelma&);
        const char* syy;
    };
    const std::vector<Tapaus> tapaukset = {
        {"over-utilised", [](Suunnittelutila& s) { s.rasitusaste = 1; }, Taivutuspuristus_suorakaide_kt, yli},
        {"no service moment", [](Suunnittelutila& s) { s.Mk = 0; }, Taivutuspuristus_suorakaide_kt, eiMk},
        {"negative service moment", [](Suunnittelutila& s) { s.Mk = -10; }, Taivutuspuristus_suorakaide_kt, eiMk},
        {"service moment beyond the section", [](Suunnittelutila& s) { s.Mk = s.Mkp = 1000; },
         Taivutuspuristus_suorakaide_kt, eiKanna},
        {"no effective depth", [](Suunnittelutila& s) { s.d = 0; }, Taivutuspuristus_suorakaide_kt, eiTerasta},
        {"negative depth, T-beam", [](Suunnittelutila& s) { s.d = -20; }, Taivutuspuristus_T_palkki_kt, eiTerasta},
        {"depth beyond 16 bits", [](Suunnittelutila& s) { s.d = 40000; }, Taivutuspuristus_leukapalkki_kt,
         eiTerasta},
        {"no slab depth", [](Suunnittelutila& s) {
             s.tyyppi = "Laatta";
             s.dLaatta = 0;
         },
         taivutuspuristus_laatta_kt, eiTerasta},
        {"empty bar record", [](Suunnittelutila& s) {
             for (int i = 1; i <= Tankosijoittelu::kKokoja; ++i) s.tankosijoittelu.tyhjennaPaikka(i);
         },
         Taivutuspuristus_suorakaide_kt, eiTerasta},
        {"no bar size", [](Suunnittelutila& s) { s.tankoIndeksi = 0; }, Taivutuspuristus_suorakaide_kt, eiTerasta},
        // A slab strip whose record holds no area has no steel stress.
        {"slab without area", [](Suunnittelutila& s) {
             s.tyyppi = "Laatta";
             s.dLaatta = 189;
             s.bLaatta = 1000;
             s.hLaatta = 220;
             s.tankoA[6] = 0;
         },
         taivutuspuristus_laatta_kt, eiTerasta},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        alusta();
        suorakaide("200");
        ASSERT_TRUE(t().kayttotilaLaskettu);
        Suunnittelutila& s = t();
        c.muutos(s);
        s.piirraKayttotila = true;
        o().Kuva().Cls();
        c.twin(o());
        EXPECT_FALSE(s.kayttotilaLaskettu);
        EXPECT_EQ(s.wk, 0);
        EXPECT_EQ(s.Lmax1, 0);
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.Fc) && std::isfinite(s.ac) && std::isfinite(s.Fs));
        EXPECT_TRUE(std::isfinite(s.sigmaSk) && std::isfinite(s.epsC));
        const std::string syy = std::string("Käyttötilan jännityksiä ei laskettu: ") + c.syy;
        EXPECT_EQ(pelkatTekstit(o().Kuva()), (std::vector<std::string>{"\"  Tunnus:\"", "\"" + syy + "\""}));
        // The report's crack-width line gives the same reason.
        if (c.syy != yli) {
            EXPECT_EQ(s.kayttotilanPuute, c.syy);
        }
    }
}

// The top strains run in double precision to 0.0035 (rectangle, 68 values; T-beam,
// 349), the slab's to 0.0036 (35); a single precision sum would end at 0.00355 and
// 0.0035. With every bar at 1000 and the depth steps exact in binary, the rectangle
// and the slab try 500.5 (x <= 0.5 dTanko goes on), the ledge beam stops at 500: the
// block there is far above the two bars' force, so no deeper trial is made.
TEST_F(KayttotilaTest, LastTopStrainAndLastDepth) {
    struct Tapaus {
        const char* tyyppi;
        void (*twin)(Ohjelma&);
        double epsC;
        double x;  // 0: the T-beam's first depth
    };
    const Tapaus tapaukset[] = {
        {"Suorakaide", Taivutuspuristus_suorakaide_kt, 0.0035, 500.5},
        {"Laattapalkki", Taivutuspuristus_T_palkki_kt, 0.0035, 0},
        {"Leukapalkki", Taivutuspuristus_leukapalkki_kt, 0.0035, 500},
        {"Laatta", taivutuspuristus_laatta_kt, 0.0036, 500.5},
    };
    suorakaide("200");
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.tyyppi);
        Suunnittelutila& s = t();
        s.tyyppi = c.tyyppi;
        s.B = s.bLaatta = 300;
        s.H = s.hLaatta = 1100;
        s.hf = 100;
        s.hLeuka = 200;
        s.d = s.dLaatta = 1000;
        yksiRivi(6, 2, 1000);
        s.Mk = s.Mkp = 1e6;  // no state carries it
        // Below the capacity the search is made, and runs through every strain.
        s.MRd = s.MRdL = 2e6;
        const std::int16_t dTanko = s.dTanko;
        c.twin(o());
        EXPECT_FALSE(s.kayttotilaLaskettu);
        EXPECT_EQ(s.kayttotilanPuute, "Mk on vähintään poikkileikkauksen kantokyvyn suuruinen");
        EXPECT_NEAR(s.epsC, c.epsC, 1e-12);
        // The trials' depth of the bars (1000) is not kept.
        EXPECT_EQ(s.dTanko, dTanko);
        EXPECT_EQ(s.dTanko2, dTanko);
        if (c.x != 0) {
            EXPECT_EQ(s.x, c.x);
        } else {
            // The T-beam's depths start at 1.01 xs, where the steel at 1000 is just
            // under 0.0021: at 0.0035, 631.25 is past the limit at once.
            const double xs = s.epsC * 1000 / (s.epsC + 0.0021);
            EXPECT_DOUBLE_EQ(s.x, xs + xs / 100);
        }
    }
}

// The service view: the diagram with its seven texts, the bars, then "x=", "z=", "d=" each
// on a line of its own at 0.8 of the scale height right of the scale's left edge.
TEST_F(KayttotilaTest, ServiceViewTexts) {
    suorakaide("200");
    Suunnittelutila& s = t();
    morvik::Kuva& k = o().Kuva();
    k.Cls();
    s.piirraKayttotila = true;
    s.mitoituskuva = 0;
    Taivutuspuristus_suorakaide_kt(o());
    std::vector<std::string> v = pelkatTekstit(k);
    ASSERT_EQ(v.size(), 7u + 3);
    v.erase(v.begin(), v.begin() + 7);
    EXPECT_EQ(v, (std::vector<std::string>{"\"x= 172\"", "\"z= 383\"", "\"d= 447\""}));
    std::vector<std::string> p = tekstit(k);
    p.erase(p.begin(), p.begin() + 7);
    const double X = k.ScaleLeft() + 0.8 * k.ScaleHeight();
    char alku[64];
    std::snprintf(alku, sizeof alku, "print (%g,", std::round(X * 100) / 100);
    for (const std::string& r : p) EXPECT_EQ(r.rfind(alku, 0), 0u) << r;

    // The ledge beam keeps its depth whole only once the view is drawn.
    leukapalkki(*this);
    s.piirraKayttotila = false;
    Taivutuspuristus_leukapalkki_kt(o());
    EXPECT_NEAR(s.xKt, 170.117, 5e-4);
    s.piirraKayttotila = true;
    k.Cls();
    Taivutuspuristus_leukapalkki_kt(o());
    EXPECT_EQ(s.xKt, 170);
    // After the diagram drawn twice.
    ASSERT_EQ(pelkatTekstit(k).size(), 2u * 7 + 3);
    EXPECT_EQ(pelkatTekstit(k)[14], "\"x= 170\"");
}

}  // namespace

namespace {

// The slab measures the equilibrium against the concrete force, the beams against the
// steel force: below the balance the steel force is the larger, so the slab accepts
// the same depth or a deeper one, and its state is within 1 % of Fc. Slabs of many
// depths, for the few whose first trial in the band tells the two apart.
TEST_F(KayttotilaTest, SlabEquilibriumOnTheConcreteForce) {
    suorakaide("200");
    laatta(*this, true);
    Suunnittelutila& s = t();
    Kayttotilasaannot laatan = kayttotilanSaannot(s, Kayttotilatyyppi::Laatta);
    Kayttotilasaannot teraksen = laatan;
    teraksen.tasapainoBetonista = false;
    bool eri = false;
    for (int d = 150; d <= 260; ++d) {
        SCOPED_TRACE(d);
        s.hLaatta = d + 31;
        s.d = s.dLaatta = d;
        yksiRivi(4, 5, d, 100, 200);
        laatan = kayttotilanSaannot(s, Kayttotilatyyppi::Laatta);
        teraksen = laatan;
        teraksen.tasapainoBetonista = false;
        ASSERT_TRUE(kayttotilanHaku(o(), teraksen));
        const double xTeras = s.x, eTeras = s.epsC;
        ASSERT_TRUE(kayttotilanHaku(o(), laatan));
        EXPECT_LE(std::abs(s.Fs - s.Fc) / s.Fc, 0.01);
        EXPECT_TRUE(s.epsC > eTeras || (s.epsC == eTeras && s.x >= xTeras));
        eri = eri || s.x != xTeras || s.epsC != eTeras;
    }
    EXPECT_TRUE(eri);  // some moments tell the two measures apart
}

}  // namespace

namespace {

// The slab writes its depths right of the slab, past a third of the plotted top strain,
// and below it: y0 + hLaatta + mk · hLaatta / 3, x0 + mk · bLaatta + (width/0.035) · epsC/3.
TEST_F(KayttotilaTest, SlabViewTextPosition) {
    suorakaide("200");
    laatta(*this, true);
    Suunnittelutila& s = t();
    morvik::Kuva& k = o().Kuva();
    k.Scale(-500, -300, 1500, 700);
    s.x0 = 10;
    s.y0 = 20;
    s.mk = 0.5;
    s.piirraKayttotila = true;
    k.Cls();
    taivutuspuristus_laatta_kt(o());
    ASSERT_TRUE(s.kayttotilaLaskettu);
    std::vector<std::string> v = tekstit(k);
    ASSERT_EQ(v.size(), 7u + 3);
    v.erase(v.begin(), v.begin() + 7);
    const double X = 10 + 0.5 * 1000 + (k.ScaleWidth() / 0.035) * s.epsC / 3;
    const double Y = 20 + 220 + 0.5 * 220 / 3.0;
    char odotus[96];
    std::snprintf(odotus, sizeof odotus, "print (%g,%g) \"x= 43\"", std::round(X * 100) / 100, std::round(Y * 100) / 100);
    EXPECT_EQ(v[0], odotus);
    EXPECT_EQ(v[1].substr(v[1].find('"')), "\"z= " + std::to_string(static_cast<int>(189 - s.ac)) + "\"");
    EXPECT_EQ(v[2].substr(v[2].find('"')), "\"d= 189\"");
    // The slab's lever arm in sigmaSk is the one before the cut; the product of the
    // single lever arm and the area is a single, as with a 16-bit area.
    const float z = static_cast<float>(189 - static_cast<double>(s.ac));
    EXPECT_EQ(s.sigmaSk, 30e6 / static_cast<double>(z * 565.0f));
}

}  // namespace

namespace {

// The search passes over depths that cannot be accepted, within half the depth of the
// steel and below it; what it finds, and what a search without a state leaves, is what
// trying every depth gives.
TEST_F(KayttotilaTest, PassingOverChangesNoResult) {
    suorakaide("200");
    Suunnittelutila& s = t();
    struct Tulos {
        bool loytyi;
        double x, epsC, Fc, Mkt, sigmaS;
        float Fs, ac, epsS1;
        std::int16_t dTanko, dTanko2;
        std::int32_t AsvKt;
        bool operator==(const Tulos&) const = default;
    };
    auto haku = [&](Kayttotilatyyppi tyyppi, bool kaikki) {
        Kayttotilasaannot r = kayttotilanSaannot(s, tyyppi);
        r.kaikkiKokeet = kaikki;
        const bool l = kayttotilanHaku(o(), r);
        return Tulos{l, s.x, s.epsC, s.Fc, s.Mkt, s.sigmaS, s.Fs, s.ac, s.epsS1, s.dTanko, s.dTanko2, s.AsvKt};
    };
    int loydettyja = 0, tyhjia = 0, syvia = 0;
    auto vertaa = [&](Kayttotilatyyppi tyyppi) {
        const Tulos a = haku(tyyppi, false), b = haku(tyyppi, true);
        EXPECT_TRUE(a == b) << s.tyyppi << " Mk " << s.Mk << " x " << a.x << " / " << b.x;
        (a.loytyi ? loydettyja : tyhjia)++;
        // A state below half the depth of the steel, where the trials went on.
        if (a.loytyi && a.x > 0.5 * a.dTanko) ++syvia;
    };
    for (double Mk = 40; Mk <= 340; Mk += 30) {
        s.Mk = s.Mkp = static_cast<float>(Mk);
        for (double hf : {60.0, 150.0})
            for (int n : {3, 6}) {
                s.tyyppi = "Laattapalkki";
                s.hf = hf;
                s.bf1 = s.bf2 = 300;
                yksiRivi(6, n, 447);
                vertaa(Kayttotilatyyppi::TPalkki);
                // Two bar depths.
                s.tankosijoittelu.asetaRivitKoko(6, 2);
                s.tankosijoittelu.asetaNRivi(6, 2, 2);
                s.tankosijoittelu.asetaYTanko(6, 2, 1, 405);
                s.tankosijoittelu.asetaYTanko(6, 2, 2, 405);
                vertaa(Kayttotilatyyppi::TPalkki);
                s.tyyppi = "Suorakaide";
                vertaa(Kayttotilatyyppi::Suorakaide);
                s.tyyppi = "Leukapalkki";
                s.bLeuka1 = 150;
                s.bLeuka2 = 150;
                s.hLeuka = 240;
                vertaa(Kayttotilatyyppi::Leukapalkki);
            }
    }
    // The slabs' bars lie at one depth: long runs of trials are passed over, and the
    // shorter ones close in on the balance.
    for (bool levea : {true, false}) {
        laatta(*this, levea);
        for (double Mk = 5; Mk <= 65; Mk += levea ? 6 : 1.5) {
            s.Mk = s.Mkp = static_cast<float>(Mk);
            vertaa(Kayttotilatyyppi::Laatta);
        }
    }
    EXPECT_GT(loydettyja, 20);
    EXPECT_GT(syvia, 5);
    EXPECT_GT(tyhjia, 5);
}

}  // namespace

#include "serviceability/kayttotilan_malli.h"

namespace {

// The service state as trying every trial in order gives it: at each top strain (summed in
// double precision from the type's start in its steps, until one of at least 0.0035 has been
// tried) the depths from near the top face at the strain's step up to its first depth, then
// from the first depth on down to the deepest bar; the first trial that carries Mk with the
// steel in tension and the forces within 1 % is the state. Each trial is the program's block
// of ten strips and its tension side bar by bar: only which trials are made, and in which
// order, is this loop's own.
struct Tila {
    bool loytyi = false;
    double epsC = 0, x = 0, sigmaSk = 0;
};
Tila jarjestyksessa(Ohjelma& o, Tyyppi tyyppi) {

    Suunnittelutila t = o.tila;  // a copy: the trials write into it
    Vetotangot tangot = vetotangot(o);
    tangot.ryhmittain = false;
    double ySuurin = 0;
    for (const Vetotangot::Tanko& b : tangot.tangot) ySuurin = std::max(ySuurin, b.y);

    const double dI = std::nearbyint(t.d);
    const double dS = static_cast<float>(t.dLaatta);
    double eps = 0.0001, askel = 0.00005;
    Kaistaleveys k{t.B, t.B, 0, Kaistaleveys::Raja::Ei};
    if (tyyppi == Tyyppi::Laattapalkki) {
        eps = askel = 0.00001;
        k = {t.B + t.bf1 + t.bf2, t.B, t.hf, Kaistaleveys::Raja::AlareunaEnintaan};
    } else if (tyyppi == Tyyppi::Leukapalkki) {
        k = {t.B, t.B + t.bLeuka1 + t.bLeuka2, t.H - t.hLeuka, Kaistaleveys::Raja::AlareunaAlle};
    } else if (tyyppi == Tyyppi::Laatta) {
        askel = 0.0001;
        k = {t.bLaatta, t.bLaatta, 0, Kaistaleveys::Raja::Ei};
    }
    const bool laatta = tyyppi == Tyyppi::Laatta;

    auto koe = [&](double x) {
        double Fc = 0, M = 0;
        puristuskaistat(k, 10, x, t.epsC, t.fcd, Fc, M);
        const float ac = static_cast<float>(M / Fc);
        vetoKt(t, tangot, x);
        const float z = static_cast<float>(t.dTanko - static_cast<double>(ac));
        const double Mkt = (Fc + t.Fs) / 2 * z / 1000000;
        const double mittari = laatta ? Fc : static_cast<double>(t.Fs);
        if (!(t.Fs > 0 && mittari > 0 && Mkt >= t.Mk && std::abs(t.Fs - Fc) / mittari <= 0.01)) return false;
        const double sigma = laatta ? t.Mk * 1000000 / static_cast<double>(z * static_cast<float>(t.AsvKt))
                                    : 200000 * static_cast<double>(t.epsS1) * t.Mk / Mkt;
            t.sigmaSk = sigma;
        return true;
    };
    t.epsC = eps;
    for (;;) {
        t.epsC = t.epsC + askel;
        double x0 = 0.01 * dI, dx = (0.05 * dI) / 100;
        if (tyyppi == Tyyppi::Laattapalkki) {
            x0 = t.epsC * dI / (t.epsC + 0.0021);
            dx = x0 / 100;
        } else if (laatta) {
            x0 = 0.05 * dS;
            dx = 0.0005 * dS;
        }
        const double x1 = x0 + dx;
        for (double x = dx; x < x1 - 0.5 * dx; x = x + dx)
            if (koe(x)) return {true, t.epsC, x, t.sigmaSk};
        for (double x = x1;; x = x + dx) {
            if (koe(x)) return {true, t.epsC, x, t.sigmaSk};
            if (!(x < ySuurin)) break;
        }
        if (t.epsC >= 0.0035) return {};
    }
}

struct KaikkiKokeetTest : morvik::testing::KayttotilaPainallus {};

// Sections with their bars in two and three rows, pressed as the user presses them, with Mk
// swept from 0.85 to 1.0 of the capacity the report shows: the search returns the state that
// trying every trial in order returns, and the twin's stress is that state's. A T-beam's
// block can be larger at a shallower depth, where one more strip lies within the flange, than
// at the first depth of its strain's window: the search once tried the depths above only
// where that first one was past the balance, and passed over strains that carry Mk (T 300 x
// 600 of twelve T20 in A400H under Mk 584,25: 399,8 MPa at 0.00128 for 428,2 at 0.00124).
TEST_F(KaikkiKokeetTest, EveryTypeFindsTheFirstTrialInOrder) {
    using morvik::testing::Syotteet;
    struct Poikkileikkaus {
        std::string nimi;
        Syotteet syotteet;
        bool kaksiRivia = false;  // a slab's one row of bars split in two, 45 mm apart
    };
    std::vector<Poikkileikkaus> leikkaukset;
    for (const char* teras : {"A400H", "A500HW", "A700HW"}) {
        auto tPalkki = [teras](const char* B, const char* hf, const char* bf, const char* D, const char* n) {
            return Syotteet{.kuva = 2, .D = D, .teras = teras,
                            .kotelot = {{3, B}, {4, "600"}, {1, hf}, {2, bf}, {7, bf}, {6, "80"}, {20, "0"}, {21, "0"}},
                            .annettu = n, .viesteja = 1};
        };
        const std::string t = std::string(" ") + teras;
        leikkaukset.push_back({"T 300 x 600, 12 T20" + t, tPalkki("300", "100", "300", "20", "12")});
        leikkaukset.push_back({"T 300 x 600, 10 T20" + t, tPalkki("300", "100", "300", "20", "10")});
        leikkaukset.push_back({"T 200 x 600 under a thin flange, 8 T16" + t, tPalkki("200", "80", "400", "16", "8")});
    }
    leikkaukset.push_back({"rectangle 300 x 600, 12 T20",
                           {.kotelot = {{4, "600"}, {6, "80"}, {20, "0"}, {21, "0"}}, .annettu = "12", .viesteja = 1}});
    leikkaukset.push_back({"ledge beam 300 x 600, 8 T20",
                           {.kuva = 3, .kotelot = {{4, "600"}, {6, "80"}, {20, "0"}, {21, "0"}}, .annettu = "8", .viesteja = 1}});
    leikkaukset.push_back({"narrow slab 1000 x 200, 18 T20 in two rows",
                           {.kuva = 4, .kapea = true,
                            .kotelot = {{16, "1000"}, {15, "200"}, {6, "100"}, {20, "0"}, {21, "0"}}, .annettu = "18", .viesteja = 1},
                           true});

    void (*const twin[])(Ohjelma&) = {Taivutuspuristus_suorakaide_kt, Taivutuspuristus_T_palkki_kt,
                                      Taivutuspuristus_leukapalkki_kt, taivutuspuristus_laatta_kt};
    const Kayttotilatyyppi tyypit[] = {Kayttotilatyyppi::Suorakaide, Kayttotilatyyppi::TPalkki,
                                       Kayttotilatyyppi::Leukapalkki, Kayttotilatyyppi::Laatta};
    for (const Poikkileikkaus& p : leikkaukset) {
        SCOPED_TRACE(p.nimi);
        laske(p.syotteet);
        Suunnittelutila& s = t();
        ASSERT_TRUE(s.mitoitusHyvaksytty);
        ASSERT_EQ(s.rasitusaste, 0);
        const int k = static_cast<int>(s.tankoIndeksi);
        Tankosijoittelu& ts = s.tankosijoittelu;
        if (p.kaksiRivia) {
            // The second half of the row 45 mm higher, as a row of its own.
            const int n = ts.nRivi(k, 1), n1 = n - n / 2;
            const double y = ts.yTanko(k, 1, 1) - 45;
            ts.asetaRivitKoko(k, 2);
            ts.asetaNRivi(k, 2, n - n1);
            for (int j = n1 + 1; j <= n; ++j) {
                ts.asetaXTanko(k, 2, j - n1, ts.xTanko(k, 1, j));
                ts.asetaYTanko(k, 2, j - n1, y);
            }
            ts.asetaNRivi(k, 1, n1);
            s.yTankoTalteen2 = ts.yTanko(k, 1, n1);
        }
        ASSERT_GE(ts.rivitKoko(k), 2);
        const Tyyppi tyyppi = s.poikkileikkaus();
        const auto i = static_cast<std::size_t>(tyyppi);
        const double kapasiteetti = tyyppi == Tyyppi::Laatta ? s.MRdL : s.MRd;
        for (int sadas = 85; sadas <= 100; ++sadas) {
            SCOPED_TRACE(sadas);
            s.Mk = kapasiteetti * sadas / 100;
            s.Mkp = static_cast<float>(s.Mk);
            const Tila odotus = jarjestyksessa(o(), tyyppi);
            const bool loytyi = kayttotilanHaku(o(), kayttotilanSaannot(s, tyypit[i]));
            ASSERT_EQ(loytyi, odotus.loytyi);
            if (!loytyi) continue;
            EXPECT_EQ(s.epsC, odotus.epsC);
            EXPECT_EQ(s.x, odotus.x);
            twin[i](o());
            // A state the twin refuses (Mk at the capacity, the ultimate state) has no stress.
            if (s.kayttotilaLaskettu) {
                EXPECT_EQ(s.epsC, odotus.epsC);
                EXPECT_EQ(s.x, odotus.x);
                EXPECT_DOUBLE_EQ(s.sigmaSk, odotus.sigmaSk);
            }
        }
    }
}

}  // namespace

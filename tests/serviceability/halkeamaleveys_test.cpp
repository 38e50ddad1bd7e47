// The crack width of the service state and of the stand-alone routine, and the
// guideline spans of the span/depth rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "kayttotila_fixture.h"

using namespace morvik;
using morvik::testing::KayttotilaFixture;

namespace {

// The rectangle's material values (fctm 2.9, Es 200000, Ecm 33000), four T20 at 447.
struct HalkeamaTest : KayttotilaFixture {
    void SetUp() override {
        KayttotilaFixture::SetUp();
        suorakaide("200");
        yksiRivi(6, 4, 447, 55, 63);
    }
    Kayttotilasaannot saannot(Kayttotilatyyppi k) { return kayttotilanSaannot(t(), k); }
};

// h_c,eff: (h - x)/3, 2.5 (h - d) or h/2, the later only when strictly smaller.
TEST_F(HalkeamaTest, EffectiveHeight) {
    struct Tapaus {
        double H, dTanko, x, hc;
    };
    const Tapaus tapaukset[] = {
        {500, 440, 150.9, 350.0 / 3},  // (500 - 150)/3 = 116.67 below 150
        {500, 460, 100, 100},          // 2.5 · 40
        {500, 300, 50, 150},           // (500 - 50)/3 = 150 below 500; h/2 = 250 stays out
        {500, 350, 200, 100},          //
        {400, 200, 10, 130},           // 130 below 200 = h/2 and 500
        {1000, 100, 100, 300},         // 300 below 2250 and 500
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.hc);
        t().H = c.H;
        t().dTanko = static_cast<std::int16_t>(c.dTanko);
        t().x = c.x;
        t().sigmaSqp = 250;
        ASSERT_TRUE(halkeamaleveys(o(), saannot(Kayttotilatyyppi::Suorakaide)));
        EXPECT_NEAR(t().AcEff, 300 * c.hc, 1e-9);
    }
    // Bars at or below the bottom face (negative covers): no effective area, no
    // crack width.
    t().H = 500;
    t().dTanko = 500;
    t().wk = 0;
    EXPECT_FALSE(halkeamaleveys(o(), saannot(Kayttotilatyyppi::Suorakaide)));
    EXPECT_EQ(t().wk, 0);
}

// What the four types take for the effective area, the cover and the bar spacing.
TEST_F(HalkeamaTest, TypeRules) {
    Suunnittelutila& s = t();
    s.H = 500;
    s.dTanko = 447;
    s.x = 172.1;
    s.sigmaSqp = 312.48;
    s.bf1 = s.bf2 = 300;
    s.hf = 100;
    s.bLeuka1 = 150;
    s.bLeuka2 = 150;
    s.bLaatta = 1000;
    s.hLaatta = 500;
    s.tankosijoittelu.asetaJako(6, 187.6);
    const double hc = (500 - 172.0) / 3;  // 109.33
    struct Tapaus {
        const char* nimi;
        Kayttotilatyyppi tyyppi;
        double hLeuka;
        double AcEff;
        double peite;  // cover of the crack-spacing formula
        int sTanko;
    };
    const Tapaus tapaukset[] = {
        {"rectangle", Kayttotilatyyppi::Suorakaide, 0, 300 * hc, 35 + 8, 63},
        {"T-beam: the web only", Kayttotilatyyppi::TPalkki, 0, 300 * hc, 35 + 8, 63},
        {"ledge above h_c,eff", Kayttotilatyyppi::Leukapalkki, 240, 600 * hc, 35 + 8, 63},
        {"ledge within h_c,eff", Kayttotilatyyppi::Leukapalkki, 80, 300 * hc + 300 * 80, 35 + 8, 63},
        {"slab: no stirrup, the spacing", Kayttotilatyyppi::Laatta, 0, 1000 * hc, 35, 188},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        s.hLeuka = c.hLeuka;
        s.sTanko = 0;
        ASSERT_TRUE(halkeamaleveys(o(), saannot(c.tyyppi)));
        EXPECT_NEAR(s.AcEff, c.AcEff, 1e-9);
        const float rho = static_cast<float>(4 * 314 / c.AcEff);
        EXPECT_FLOAT_EQ(s.rhoPEff, rho);
        EXPECT_FLOAT_EQ(s.srMax, static_cast<float>(3.4 * c.peite + 0.17 * 20 / rho));
        EXPECT_FLOAT_EQ(s.wk, s.srMax * s.epsSmCm);
        EXPECT_EQ(s.sTanko, c.sTanko);
    }
}

// eps_sm - eps_cm: the formula with Es/Ecm = 6.0606, or its floor 0.6 sigma / Es.
TEST_F(HalkeamaTest, StrainDifferenceAndItsFloor) {
    Suunnittelutila& s = t();
    s.H = 500;
    s.dTanko = 447;
    s.x = 172.1;
    struct Tapaus {
        double sigma;
        bool lattia;
    };
    for (const Tapaus& c : {Tapaus{312.476005, false}, Tapaus{120, false}, Tapaus{50, true}, Tapaus{1, true}}) {
        SCOPED_TRACE(c.sigma);
        s.sigmaSqp = c.sigma;
        ASSERT_TRUE(halkeamaleveys(o(), saannot(Kayttotilatyyppi::Suorakaide)));
        const double rho = s.rhoPEff;
        const double kaava = (c.sigma - 0.4 * (2.9f / rho) * (1 + 200000.0 / 33000 * rho)) / 200000;
        EXPECT_FLOAT_EQ(s.epsSmCm, static_cast<float>(c.lattia ? 0.6 * c.sigma / 200000 : kaava));
    }
    s.sigmaSqp = 312.476005;
    ASSERT_TRUE(halkeamaleveys(o(), saannot(Kayttotilatyyppi::Suorakaide)));
    EXPECT_FLOAT_EQ(s.epsSmCm, 0.001375764f);  // 0.0013761 with a whole-number ratio 6
}

// The spacing kept for the stand-alone routine: the first two bars of the bottom row
// from three bars on, B/2 for two (halves to even), B for one bar in all; one bar in
// the bottom row with rows above leaves it.
TEST_F(HalkeamaTest, BarSpacingRules) {
    Suunnittelutila& s = t();
    s.H = 500;
    s.dTanko = 447;
    s.x = 172.1;
    s.sigmaSqp = 250;
    struct Tapaus {
        const char* nimi;
        int n1, rivi2;
        double B;
        int odotus;
    };
    const Tapaus tapaukset[] = {
        {"three bars", 3, 0, 300, 63}, {"two bars", 2, 0, 301, 150}, {"two bars, 303", 2, 0, 303, 152},
        {"one bar", 1, 0, 300, 300},   {"one bar below two", 1, 2, 300, -7},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        yksiRivi(6, c.n1, 447, 55, 63);
        if (c.rivi2) {
            s.tankosijoittelu.asetaRivitKoko(6, 2);
            s.tankosijoittelu.asetaNRivi(6, 2, c.rivi2);
            s.tankolukuV = c.n1 + c.rivi2;
        }
        s.B = c.B;
        s.sTanko = -7;
        ASSERT_TRUE(halkeamaleveys(o(), saannot(Kayttotilatyyppi::Suorakaide)));
        EXPECT_EQ(s.sTanko, c.odotus);
    }
}

// The stand-alone routine: the service stress, and 1.3 (h - x) for bars spaced wider
// than 5 (c + D/2) = 225.
TEST_F(HalkeamaTest, StandAloneCrackWidth) {
    Suunnittelutila& s = t();
    s.H = 500;
    s.dTanko = 450;
    s.x = 150.7;
    s.xKt = 150;
    s.sigmaSk = 300;
    s.sigmaSqp = 1;
    struct Tapaus {
        int n1;
        double jako;
        bool leveä;
    };
    for (const Tapaus& c : {Tapaus{2, 63, false}, Tapaus{2, 225, false}, Tapaus{2, 226, true}, Tapaus{1, 0, true}}) {
        SCOPED_TRACE(c.jako);
        yksiRivi(6, c.n1, 450, 55, c.jako);
        if (c.n1 == 1) s.sTanko = 400;  // kept from before
        Ec_halk(o());
        EXPECT_NEAR(s.AcEff, 300 * 350.0 / 3, 1e-9);  // (500 - 150)/3 = 116.67 below 125
        const double rho = s.rhoPEff;
        const double eps = (300 - 0.4 * (2.9f / rho) * (1 + 200000.0 / 33000 * rho)) / 200000;
        // One bar alone is a low ratio: its value falls to the floor.
        EXPECT_FLOAT_EQ(s.epsSmCm, static_cast<float>(std::max(eps, 0.6 * 300 / 200000)));
        if (c.leveä) EXPECT_FLOAT_EQ(s.srMax, 1.3f * 350);
        else EXPECT_FLOAT_EQ(s.srMax, static_cast<float>(3.4 * 43 + 0.17 * 20 / rho));
        EXPECT_FLOAT_EQ(s.wk, s.srMax * s.epsSmCm);
    }
    // A low stress falls to the floor.
    s.sigmaSk = 20;
    Ec_halk(o());
    EXPECT_FLOAT_EQ(s.epsSmCm, static_cast<float>(0.6 * 20 / 200000));
}

// ---- The span/depth rule ---------------------------------------------------------

struct JannemitatTest : HalkeamaTest {
    std::vector<double> L() const {
        const Suunnittelutila& s = t_();
        return {s.Lmax1, s.Lmax2, s.Lmax3, s.Lmax4, s.Lmax5};
    }
    std::vector<double> K() const {
        const Suunnittelutila& s = t_();
        return {s.LmaxKorj1, s.LmaxKorj2, s.LmaxKorj3, s.LmaxKorj4, s.LmaxKorj5};
    }
    const Suunnittelutila& t_() const { return const_cast<JannemitatTest*>(this)->t(); }
    // sigmaSk: the steel stress under the service moment, the one the spans read.
    void aseta(float fck, double As0, double B, std::int16_t dTanko, double sigmaSk) {
        Suunnittelutila& s = t();
        s.tyyppi = "Suorakaide";
        s.fck = fck;
        s.As0 = As0;
        s.B = B;
        s.dTanko = dTanko;
        s.sigmaSk = sigmaSk;
        s.Lmax1 = s.Lmax2 = s.Lmax3 = s.Lmax4 = s.Lmax5 = -1;
        s.LmaxKorj1 = s.LmaxKorj2 = s.LmaxKorj3 = s.LmaxKorj4 = s.LmaxKorj5 = -1;
    }
};

TEST_F(JannemitatTest, WorkedSpans) {
    // rho0 0.005477 < rho 0.006667: l/d 17.75, the stress factor 1.24.
    aseta(30, 1000, 300, 500, 250);
    Taipumatarkasteluja(o());
    EXPECT_EQ(L(), (std::vector<double>{11000, 14300, 16500, 13200, 4400}));
    EXPECT_EQ(K(), (std::vector<double>{8700, 10000, 10700, -1, 4400}));  // no flat-slab correction
}

TEST_F(JannemitatTest, RatioAtTheReferenceTinyAndNone) {
    // rho = rho0 exactly (fck 25: 0.005): the first formula, 11 + 1.5 · 5 = 18.5; with
    // sigma 310 the spans are 18.5 d and its multiples, the caps cutting the interior
    // span and the cantilever.
    aseta(25, 750, 300, 500, 310);
    Taipumatarkasteluja(o());
    EXPECT_EQ(L(), (std::vector<double>{9200, 12000, 13800, 11100, 3700}));
    // fck 30 at rho0 within rounding: 19.216.
    aseta(30, std::sqrt(30.0) * 0.001 * 300 * 500, 300, 500, 310);
    Taipumatarkasteluja(o());
    EXPECT_EQ(t().Lmax1, 9600);  // 19.216 · 500 = 9608
    // A tiny ratio: every system at its cap before the stress factor 310/155 = 2.
    aseta(30, 1, 300, 500, 155);
    Taipumatarkasteluja(o());
    EXPECT_EQ(L(), (std::vector<double>{20000, 26000, 30000, 24000, 8000}));
    // No steel ratio at all: the caps directly.
    aseta(30, 0, 300, 500, 155);
    Taipumatarkasteluja(o());
    EXPECT_EQ(L(), (std::vector<double>{20000, 26000, 30000, 24000, 8000}));
    EXPECT_EQ(t().LmaxKorj5, 7400);  // sqrt(7000 · 16 · 500) = 7483
}

TEST_F(JannemitatTest, SevenMetresAndTheSlabWidth) {
    // Cap 20 · 310/310 · 350 = 7000: not corrected.
    aseta(30, 1, 300, 350, 310);
    Taipumatarkasteluja(o());
    EXPECT_EQ(t().Lmax1, 7000);
    EXPECT_EQ(t().LmaxKorj1, 7000);

    // A slab takes its calculation width; B is left as it was.
    aseta(30, 1000, 300, 500, 250);
    t().tyyppi = "Laatta";
    t().bLaatta = 1000;
    Taipumatarkasteluja(o());
    EXPECT_EQ(t().B, 300);
    // rho 0.002 < rho0: 11 + 1.5 √30 · 2.7386 + 3.2 √30 · 1.7386^1.5 = 65.2, capped.
    EXPECT_EQ(L(), (std::vector<double>{12400, 16100, 18600, 14800, 4900}));
}

TEST_F(JannemitatTest, NoSpansWithoutAStress) {
    for (double sigma : {0.0, -5.0}) {
        aseta(30, 1000, 300, 500, sigma);
        Taipumatarkasteluja(o());
        EXPECT_EQ(L(), (std::vector<double>{-1, -1, -1, -1, -1}));
        EXPECT_FALSE(ohjeellisetJannemitat(o()));
    }
}

}  // namespace

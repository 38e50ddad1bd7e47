// Reading the actions and the steel area of the rectangular block: what the boxes
// become, which messages come, and the closed-form design that follows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "taivutus_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::TaivutusFixture;

namespace {

// The calculation stops after reading the actions.
struct VoimasuureetTest : TaivutusFixture {
    void SetUp() override {
        TaivutusFixture::SetUp();
        lueVain();
    }
    void lueVain() {
        o().laskennanLoppuosa = [this] {
            luettu = Voimasuureiden_luku(o());
            taipumaKaytossa = dz().Command3.Enabled();
            return luettu;
        };
    }
    bool luettu = false;
    bool taipumaKaytossa = false;  // "T&aipuma" as the reading left it
};

constexpr const char* kMk =
    "Tarkista käyttötilan momentin arvo. Usein käyttötilan momentti on n.70-75% \r\nmurtorajatilan momentista.\r\n "
    "Mk-arvo riippuu pysyvän ja muuttuvan kuorman suhteellisista osuuksista sekä\r\n kuorman osavarmuuskertoimien "
    "vaihtelusta seuraamusluokan mukaan.\r\n Laskenta suoritetaan, mutta tulokset eivät ehkä kaikilta osin ole "
    "oikein!";
constexpr const char* kMkp =
    "Tarkista käyttötilan pitkäaikaiskuormaosuuden arvo. Usein osuus on yli 70% \r\nkäyttötilan momentista.\r\n "
    "Mkp-arvo riippuu pysyvän ja muuttuvan kuorman suhteellisista osuuksista sekä\r\n muuttuvan kuorman tyypistä "
    "(Kuormaluokat EN 1991-1-1)\r\n Laskenta suoritetaan, mutta tulokset eivät ehkä kaikilta osin ole oikein!";
constexpr const char* kKulma = "Kulman oltava väliltä 21.8-45 astetta";

TEST_F(VoimasuureetTest, WorkedExample) {
    for (int i = 0; i <= 17; ++i) dz().Tulostuskotelo[i].setForeColor(QBColor(8));
    dz().Tulostuskotelo[0].setText("Uudista laskenta!");
    paina();
    ASSERT_TRUE(luettu);
    EXPECT_TRUE(boxes.shown().empty());
    const Suunnittelutila& s = t();
    EXPECT_EQ(s.d, 497);
    EXPECT_EQ(s.a, 53);
    EXPECT_EQ(dz().Syottokotelo[0].Text(), "53");
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "497");
    EXPECT_EQ(dz().Syottokotelo[6].Text(), " 199");
    EXPECT_EQ(dz().Syottokotelo[20].Text(), " 150");
    EXPECT_EQ(dz().Syottokotelo[21].Text(), " 110");
    EXPECT_FLOAT_EQ(s.MkMEd, 0.75f);
    EXPECT_DOUBLE_EQ(s.MkpMk, 0.73);
    EXPECT_EQ(s.VEd, 300);
    EXPECT_EQ(s.toimivaOsuus, 0.5);
    EXPECT_EQ(s.kulma, 0);
    EXPECT_EQ(dz().Tulostuskotelo[0].Text(), "");
    for (int i = 0; i <= 17; ++i) EXPECT_EQ(dz().Tulostuskotelo[i].ForeColor(), QBColor(0)) << i;
    // Reading the actions enables "T&aipuma"; a run that then ends without a design (here
    // the tail reads only the actions) leaves it off.
    EXPECT_TRUE(taipumaKaytossa);
    EXPECT_FALSE(dz().Command3.Enabled());

    // The rectangular block.
    EXPECT_EQ(s.rasitusaste, 0);
    EXPECT_NEAR(s.myy, 0.15797, 5e-6);
    // omega = 1 - sqrt(1 - 2 x 0.157968) = 0.172919, which x 107.43 and As 1008.08
    // confirm.
    EXPECT_NEAR(s.omega, 0.17292, 5e-6);
    EXPECT_NEAR(s.x, 107.43, 0.005);
    EXPECT_NEAR(s.As, 1008.08, 0.005);
    EXPECT_FLOAT_EQ(s.AsMitoittava, static_cast<float>(s.As));
    EXPECT_NEAR(s.Asmin, 225.14, 0.005);
    EXPECT_NEAR(s.Mumax, 520.52, 0.005);
    EXPECT_NEAR(s.Mr, 56.63, 0.005);
    EXPECT_EQ(s.Asmax, 0.04 * 300 * 550);
    EXPECT_EQ(s.Aspinta, 0);

    // The cracking moment counts the top steel of the previous calculation.
    t().Asp = std::max(s.As, s.Asmin);
    paina();
    EXPECT_NEAR(s.Mr, 58.51, 0.005);
}

TEST_F(VoimasuureetTest, BoxesAndMessages) {
    struct Tapaus {
        const char* nimi;
        std::vector<std::pair<int, const char*>> kotelot;
        std::vector<std::string> viestit;
        std::function<void(VoimasuureetTest&)> tarkista;
    };
    auto kotelo = [](VoimasuureetTest& f, int i) { return f.dz().Syottokotelo[i].Text(); };
    const std::vector<Tapaus> tapaukset = {
        {"negative MEd", {{6, "-199"}}, {}, [&](auto& f) {
             EXPECT_EQ(f.t().MEd, 199);
             EXPECT_EQ(kotelo(f, 6), " 199");
         }},
        {"no service moment", {{20, ""}, {21, "0"}}, {}, [&](auto& f) {
             EXPECT_EQ(f.t().Mk, 149.25);
             EXPECT_EQ(f.t().Mkp, 149.25f);
             // In the sign-blank form and the user's separator, as box 6 beside them.
             EXPECT_EQ(kotelo(f, 20), " 149,25");
             EXPECT_EQ(kotelo(f, 21), " 149,25");
             EXPECT_EQ(f.t().MkpMk, 1);
             EXPECT_FLOAT_EQ(f.t().MkMEd, 0.75f);
         }},
        {"small service moment", {{20, "100"}}, {kMk}, [&](auto& f) {
             EXPECT_EQ(f.t().Mk, 100);
             EXPECT_EQ(f.t().Mkp, 100);
         }},
        {"service moment below 0.67 MEd of 250", {{6, "250"}}, {kMk}, nullptr},
        {"service moment below 0.67 MEd of 300", {{6, "300"}}, {kMk}, nullptr},
        // 0.67 times this MEd is 150 exactly: Mk is not below it; one step more and it is.
        {"service moment equal to 0.67 MEd", {{6, "223.88059701492537"}}, {}, nullptr},
        {"service moment just below 0.67 MEd", {{6, "223.88059701492543"}}, {kMk}, nullptr},
        {"long-term moment above Mk", {{21, "200"}}, {}, [&](auto& f) {
             EXPECT_EQ(f.t().Mkp, 150);
             EXPECT_EQ(kotelo(f, 21), " 150");
         }},
        {"small long-term moment", {{21, "80"}}, {kMkp}, [&](auto& f) {
             EXPECT_DOUBLE_EQ(f.t().MkpMk, 0.53);
             EXPECT_FLOAT_EQ(f.t().MkMEd, 0.75f);
         }},
        {"share 1,5", {{18, "1,5"}}, {}, [&](auto& f) {
             EXPECT_EQ(f.t().toimivaOsuus, 1);
             EXPECT_EQ(kotelo(f, 18), "1");
         }},
        {"share -0.2", {{18, "-0.2"}}, {}, [&](auto& f) {
             EXPECT_EQ(f.t().toimivaOsuus, 0);
             EXPECT_EQ(kotelo(f, 18), "0");
         }},
        {"share 0,5", {{18, "0,5"}}, {}, [&](auto& f) {
             EXPECT_EQ(f.t().toimivaOsuus, 0.5);
             EXPECT_EQ(kotelo(f, 18), "0,5");
         }},
        // A corrected angle is written into its box, in the user's separator.
        {"angle 15", {{19, "15"}}, {kKulma}, [&](auto& f) {
             EXPECT_EQ(f.t().kulma, 21.8);
             EXPECT_EQ(kotelo(f, 19), "21,8");
         }},
        {"angle 50", {{19, "50"}}, {kKulma}, [&](auto& f) {
             EXPECT_EQ(f.t().kulma, 45);
             EXPECT_EQ(kotelo(f, 19), "45");
         }},
        {"angle -30", {{19, "-30"}}, {kKulma}, [&](auto& f) {
             EXPECT_EQ(f.t().kulma, 21.8);
             EXPECT_EQ(kotelo(f, 19), "21,8");
         }},
        {"angle 30", {{19, "30"}}, {}, [&](auto& f) {
             EXPECT_EQ(f.t().kulma, 30);
             EXPECT_EQ(kotelo(f, 19), "30");
         }},
        {"hung share above VEd", {{10, "350"}}, {"Ripustettu osuus <=100% Vud:sta"}, [&](auto& f) {
             EXPECT_EQ(f.t().ripustettu, 350);
             EXPECT_EQ(kotelo(f, 10), "350");
         }},
        {"hung share -50,5", {{10, "-50,5"}}, {}, [&](auto& f) {
             EXPECT_EQ(f.t().ripustettu, 50.5f);
             EXPECT_EQ(kotelo(f, 10), " 50,5");
         }},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        alusta();
        lueVain();
        for (const auto& [i, teksti] : c.kotelot) syota(i, teksti);
        ok(static_cast<int>(c.viestit.size()));
        paina();
        EXPECT_TRUE(luettu);
        EXPECT_EQ(viestit(), c.viestit);
        if (c.tarkista) c.tarkista(*this);
    }
}

// Messages 4 and 5 carry an empty title, the others the program's.
TEST_F(VoimasuureetTest, MessageTitles) {
    syota(10, "350");
    syota(19, "15");
    syota(20, "100");
    ok(3);
    paina();
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].title, "Morvik-3");
    EXPECT_EQ(boxes.shown()[1].title, "");
    EXPECT_EQ(boxes.shown()[2].title, "");
}

// A depth that reaches the height is reported, and the calculation goes on.
TEST_F(VoimasuureetTest, DepthNotBelowHeight) {
    paina();
    t().cAla = -40;
    ok();
    ASSERT_TRUE(Voimasuureiden_luku(o()));
    EXPECT_EQ(viestit(), std::vector<std::string>{"Tehollinen korkeus d >= H! "});
}

// Without a moment to divide by, the proportions of the last run stay, and the run
// goes on to the minimum steel.
TEST_F(VoimasuureetTest, ZeroMomentsKeepTheProportions) {
    paina();
    syota(6, "0");
    syota(20, "0");
    syota(21, "0");
    paina();
    EXPECT_TRUE(luettu);
    EXPECT_FLOAT_EQ(t().MkMEd, 0.75f);
    EXPECT_DOUBLE_EQ(t().MkpMk, 0.73);
    EXPECT_EQ(t().Mk, 0);
    EXPECT_EQ(t().rasitusaste, 0);
    EXPECT_EQ(t().As, 0);
}

// Moments near the top of the double range with a long-term moment at the top of the single
// range: 100 Mkp overflows the single product, so the long-term share is not known. The run
// stops as out of range, with the rows blank, rather than go on with the last run's share.
TEST_F(VoimasuureetTest, HugeMomentsStopTheRunRatherThanKeepTheLongTermShare) {
    paina();
    ASSERT_DOUBLE_EQ(t().MkpMk, 0.73);
    syota(6, "1,7E308");
    syota(20, "1,275E308");
    syota(21, "3,4E38");
    ok(1);
    paina();
    EXPECT_FALSE(luettu);
    EXPECT_EQ(viestit(), std::vector<std::string>{kMkp});
    EXPECT_EQ(t().keskeytysSelitys, keskeytyksenSelitys(Keskeytys::Lukualue));
    for (int i = 1; i <= 17; ++i) EXPECT_EQ(dz().Tulostuskotelo[i].Text(), " ") << i;
}

// A long-term moment survives a box 21 of 0 beside a given Mk.
TEST_F(VoimasuureetTest, LongTermMomentSurvivesAnEmptyBox) {
    paina();
    syota(21, "0");
    paina();
    EXPECT_EQ(t().Mkp, 110);
    EXPECT_EQ(dz().Syottokotelo[21].Text(), " 110");
}

TEST_F(VoimasuureetTest, SlabShowsItsOwnDepth) {
    paina();
    t().tyyppi = "Laatta";
    t().hLaatta = 200;
    ASSERT_TRUE(Voimasuureiden_luku(o()));
    EXPECT_EQ(t().dLaatta, 200 - 35 - 10);
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "155");
}

// Depths that overflow (sizes typed near the top of the double range) are not stored: the
// boxes keep their texts, and a beam's run stops as out of range rather than designing on
// the depths of the run before; a slab stops on its own depth only.
TEST_F(VoimasuureetTest, OverflowedDepthStopsTheRunAndKeepsTheBoxes) {
    paina();
    ASSERT_TRUE(luettu);
    const double d = t().d, a = t().a;
    const std::string dTeksti = dz().Syottokotelo[5].Text(), aTeksti = dz().Syottokotelo[0].Text();
    t().H = 1.7e308;
    t().Dw = -1.7e308;
    EXPECT_FALSE(Voimasuureiden_luku(o()));
    EXPECT_TRUE(t().taivutusKeskeytyi);
    EXPECT_EQ(t().d, d);
    EXPECT_EQ(t().a, a);
    EXPECT_EQ(dz().Syottokotelo[5].Text(), dTeksti);
    EXPECT_EQ(dz().Syottokotelo[0].Text(), aTeksti);
    EXPECT_EQ(dz().Tulostuskotelo[1].Text(), " ");

    // A slab does not rest on the hidden rectangle's depths, only on its own.
    t().taivutusKeskeytyi = false;
    t().tyyppi = "Laatta";
    t().hLaatta = 200;
    EXPECT_TRUE(Voimasuureiden_luku(o()));
    EXPECT_FALSE(t().taivutusKeskeytyi);
    EXPECT_EQ(t().a, a);
    t().hLaatta = 1.7e308;
    t().D = -1.7e308;
    EXPECT_FALSE(Voimasuureiden_luku(o()));
    EXPECT_TRUE(t().taivutusKeskeytyi);
    EXPECT_EQ(t().dLaatta, 200 - 35 - 10);
}

// A partial factor that gives no material values ends the calculation with a message;
// nothing after the reading runs.
TEST_F(VoimasuureetTest, UnusableFactorEndsTheCalculation) {
    alusta();  // the program's own calculation
    dz().ComboTerOsav.setText("x");
    ok();
    paina();
    EXPECT_EQ(viestit(), std::vector<std::string>{"Materiaaliosavarmuusluku ei kelpaa. Tarkista osavarmuusluvut."});
    EXPECT_EQ(t().x, 0);
    EXPECT_EQ(dz().Tulostuskotelo[1].Text(), "");
}

// Such a stop is a stop of the run: the results of the run before stay as stale as the
// factor's change left them (grey, the deflection button off), the picture's diagram
// button goes off and the run is not counted.
TEST_F(VoimasuureetTest, UnusableFactorLeavesTheLastResultsStale) {
    alusta();
    paina();
    const std::string As = dz().Tulostuskotelo[1].Text();
    ASSERT_NE(As, "");
    const std::int16_t kierros = t().kierros;
    for (int i = 0; i <= 17; ++i) dz().Tulostuskotelo[i].setForeColor(QBColor(8));
    dz().Command3.setEnabled(false);
    dz().ComboTerOsav.setText("0");
    ok();
    paina();
    EXPECT_EQ(viestit().back(), "Materiaaliosavarmuusluku ei kelpaa. Tarkista osavarmuusluvut.");
    for (int i = 0; i <= 17; ++i) EXPECT_EQ(dz().Tulostuskotelo[i].ForeColor(), QBColor(8)) << i;
    EXPECT_EQ(dz().Tulostuskotelo[1].Text(), As);
    EXPECT_FALSE(dz().Command3.Enabled());
    EXPECT_FALSE(o().Kuva().Command2.Enabled());
    EXPECT_EQ(t().kierros, kierros);
}

// ---- The rectangular block on a hand-set section --------------------------------------

struct TeraalaTest : TaivutusFixture {
    void SetUp() override {
        TaivutusFixture::SetUp();
        Suunnittelutila& s = t();
        s.tyyppi = "Suorakaide";
        s.fckLuokka = 30;
        s.terasLaatu = "A500HW";
        ASSERT_TRUE(betelu(o()));
        s.B = 300;
        s.H = 550;
        s.d = 497;
        s.a = 53;
        s.MEd = 199;
    }
    bool laske() {
        Suunnittelutila& s = t();
        return Teraalan_mitoitus(o(), s.MEd, s.B, s.d, s.fcd, s.fyd, s.fyk, s.As, s.Asmax, s.rasitusaste);
    }
};

TEST_F(TeraalaTest, LimitingMomentIsNotOverReinforced) {
    Suunnittelutila& s = t();
    const double xi = static_cast<float>(3.5 / (3.5 + 500 / 200.0));
    const double raja = xi - xi * xi / 2;
    // The moment whose relative moment comes out as the limit itself.
    const double jakaja = s.B * (s.d * s.d) * s.fcd;
    double MEd = raja * jakaja / 1000000;
    for (int i = 0; i < 64 && MEd * 1000000 / jakaja != raja; ++i)
        MEd = std::nextafter(MEd, MEd * 1000000 / jakaja < raja ? 1e300 : 0.0);
    ASSERT_EQ(MEd * 1000000 / jakaja, raja);
    s.MEd = MEd;
    laske();
    EXPECT_EQ(s.rasitusaste, 0);
    EXPECT_NEAR(s.omega, xi, 1e-7);

    s.MEd = std::nextafter(MEd, 1e300) * 1.000001;
    s.Asmin = 7;
    s.omega = 9;
    laske();
    EXPECT_EQ(s.rasitusaste, 1);
    EXPECT_EQ(s.As, 0);
    EXPECT_EQ(s.Asmin, 7);  // kept, as omega and x
    EXPECT_EQ(s.omega, 9);
    EXPECT_EQ(s.Mr, 0);
}

// A height typed near the top of the double range: the depth squared overflows, and nothing
// that the numeric report prints comes out infinite. The class minimum B d overflows as well:
// it is not known, and the caller stops the run rather than keep the last run's.
TEST_F(TeraalaTest, DepthNearTheDoubleRangeLeavesEveryPrintedResultFinite) {
    Suunnittelutila& s = t();
    EXPECT_TRUE(laske());
    ASSERT_GT(s.Mumax, 0);
    s.H = 1.7e308;
    s.d = 1.7e308;
    EXPECT_TRUE(laske());
    for (double v : {s.Mumax, s.myy, s.omega, s.As, s.Asmin, s.Mr, s.Aspinta}) EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_EQ(s.Mumax, 0);
    const double Asmin = s.Asmin;
    s.B = 1.7e308;
    EXPECT_FALSE(laske());
    for (double v : {s.Mumax, s.myy, s.omega, s.As, s.Asmin, s.Mr, s.Aspinta}) EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_EQ(s.Asmin, Asmin);

    // A slab's relative moment is its strip's and finite; the closed-form area of the hidden
    // rectangle overflows and is not known: 0, never an infinity.
    s.tyyppi = "Laatta";
    s.bLaatta = 1000;
    s.dLaatta = 150;
    s.MEd = 50;
    s.B = 300;
    laske();
    EXPECT_EQ(s.rasitusaste, 0);
    EXPECT_GT(s.myy, 0);
    EXPECT_EQ(s.As, 0);
}

TEST_F(TeraalaTest, MinimumByClassSurfaceSteelAndFlange) {
    Suunnittelutila& s = t();
    s.Asmin = 7;
    s.fckLuokka = 40;
    laske();
    EXPECT_EQ(s.Asmin, 7);
    s.fckLuokka = 25;
    laske();
    EXPECT_DOUBLE_EQ(s.Asmin, 0.00133 * 300 * 497);
    s.fckLuokka = 35;
    laske();
    EXPECT_DOUBLE_EQ(s.Asmin, 0.00167 * 300 * 497);

    // Surface steel only above 800 mm of height and from 400 mm2 of steel.
    s.H = 800;
    laske();
    EXPECT_EQ(s.Aspinta, 0);
    s.H = 801;
    laske();
    ASSERT_GE(s.As, 400);
    EXPECT_DOUBLE_EQ(s.Aspinta, 0.12 * s.fctk / 500 * 300 * 300);
    s.MEd = 70;
    laske();
    ASSERT_LT(s.As, 400);
    EXPECT_EQ(s.Aspinta, 0);

    // A T-beam: the flange in the relative moment, the web in the areas.
    s.H = 550;
    s.MEd = 199;
    laske();
    const double As = s.As, Asmin = s.Asmin, myy = s.myy;
    s.tyyppi = "Laattapalkki";
    s.bf1 = s.bf2 = 600;
    laske();
    EXPECT_NEAR(s.myy, myy * 300 / 1500, 1e-12);
    EXPECT_LT(s.As, As);
    EXPECT_EQ(s.Asmin, Asmin);
}

// The moment at the balanced depth: the web's for a beam, the strip's own for a slab, never
// that of the rectangle the slab's inputs hide.
TEST_F(TeraalaTest, BalancedMomentOfTheSectionItself) {
    Suunnittelutila& s = t();
    const double xi = static_cast<float>(3.5 / (3.5 + 500 / 200.0));
    const double raja = xi - xi * xi / 2;
    laske();
    EXPECT_DOUBLE_EQ(s.Mumax, raja * 300 * 497.0 * 497 * s.fcd / 1000000);
    s.tyyppi = "Laattapalkki";
    s.bf1 = s.bf2 = 600;
    laske();
    EXPECT_DOUBLE_EQ(s.Mumax, raja * 300 * 497.0 * 497 * s.fcd / 1000000);
    s.tyyppi = "Laatta";
    s.bLaatta = 800;
    s.dLaatta = 130;
    s.MEd = 20;
    laske();
    EXPECT_DOUBLE_EQ(s.Mumax, raja * 800 * 130.0 * 130 * s.fcd / 1000000);
}

}  // namespace

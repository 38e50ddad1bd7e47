// The deflection window: opening from the main window, the calculation behind "&Laske"
// with its refusals, F1 help, type-over and the printed report.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "analysis/taivutus_fixture.h"
#include "platform/ui/keys.h"
#include "scenario/lib/recording_printer.h"
#include "serviceability/taipuma.h"
#include "serviceability/taipumalaskenta.h"

namespace morvik::testing {
namespace {

using platform::MsgAnswer;

// The worked example of the window, as typed into its boxes 0 .. 12.
const std::map<int, std::string> kEsimerkki = {
    {0, "30"}, {2, "100"}, {3, "6000"}, {4, "300"}, {5, "550"}, {6, "500"}, {7, "50"},
    {8, "1000"}, {9, "0"}, {10, "3"}, {11, ",25"}, {12, "0,6"},
};

// Within half a unit of the last digit given.
void lahella(double arvo, double odotettu, int desimaalit, const std::string& mika) {
    EXPECT_NEAR(arvo, odotettu, 0.5 * std::pow(10.0, -desimaalit) + 1e-12) << mika;
}

struct TaipumaFixture : TaivutusFixture {
    void SetUp() override {
        TaivutusFixture::SetUp();
        paina();  // the default rectangle, C30/37, MEd 199
    }
    Taipuma& w() { return o().Taipuma(); }
    void avaa() { app().userClick(dz().Command3); }
    void kirjoita(const std::map<int, std::string>& arvot) {
        for (const auto& [i, s] : arvot) w().Syottokotelo[i].setText(s);
    }
    void laske() { app().userClick(w().Command1); }
};

TEST_F(TaipumaFixture, OpeningFillsTheBoxesFromTheLastCalculation) {
    ASSERT_TRUE(dz().Command3.Enabled());
    t().MkpMk = 0.73;
    avaa();
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(w().Caption, " Morvik-3 v.1.2 Morvik-2:n mukainen yksinkertainen likimääräislaskenta (vertaileva)");
    EXPECT_FALSE(w().Tulosta_nappi.Visible());
    EXPECT_EQ(w().Syottokotelo[4].Text(), " 300");
    EXPECT_EQ(w().Syottokotelo[5].Text(), " 550");
    EXPECT_EQ(w().Syottokotelo[1].Text(), " 199");
    EXPECT_EQ(w().Syottokotelo[9].Text(), " 0");
    // The user's separator, as in the boxes the user types beside, and no zero before it.
    EXPECT_EQ(w().Syottokotelo[12].Text(), " ,73");
    EXPECT_EQ(w().Syottokotelo[3].Text(), " 6000");
    EXPECT_EQ(app().focusedControl(), &w().Syottokotelo[2]);
    // The service moment and the steel area are cut downwards to whole numbers.
    t().Mk = 149.9;
    t().As = 803.8;
    t().Asp = 500;
    avaa();
    EXPECT_EQ(w().Syottokotelo[2].Text(), " 149");
    EXPECT_EQ(w().Syottokotelo[8].Text(), " 803");
    EXPECT_EQ(w().Syottokotelo[9].Text(), " 0");
}

// The result column belongs to the inputs of the window's last "&Laske": a calculation
// that found no design leaves "T&aipuma" off, so that the window cannot be opened on it;
// the window still open computes from its own boxes. Opening the window again after the
// next calculation with a design empties it, and "&Laske" fills it again.
TEST_F(TaipumaFixture, OpeningAfterARunShowsNoEarlierResult) {
    avaa();
    kirjoita(kEsimerkki);
    laske();
    ASSERT_EQ(w().Text2.Text().rfind(" 56\r\n 34\r\n 145", 0), 0u);
    syota(6, "3000");
    ok();
    paina();
    ASSERT_EQ(rivi(1), " ");
    EXPECT_FALSE(dz().Command3.Enabled());
    kirjoita(kEsimerkki);
    laske();
    // The failed design has no service state: the earlier section's depth is not shown.
    EXPECT_FALSE(t().kayttotilaLaskettu);
    EXPECT_EQ(w().Text2.Text(), " 56\r\n 34\r\n 145\r\n 54\r\n\r\n\r\n 7\r\n 10\r\n 12\r\n 24\r\n");
    EXPECT_FALSE(w().Text1.Text().empty());

    syota(6, "150");
    syota(20, "");
    syota(21, "");
    paina();
    ASSERT_TRUE(t().mitoitusHyvaksytty);
    ASSERT_TRUE(dz().Command3.Enabled());
    avaa();
    EXPECT_EQ(w().Text1.Text(), "");
    EXPECT_EQ(w().Text3.Text(), "");
    EXPECT_EQ(w().Text2.Text(), "");
}

// A design that failed leaves its last trial's bar depth in the state, which is no depth of
// the section. "T&aipuma" is then off; the opener itself (which a script may still call)
// fills the window with the depth from the covers, as box 5 of the main window shows it.
// MEd 600 on the 20 mm bars ends the search at dTanko 456; the covers give 497. The next
// design that is found (MEd 400, bars at 482) opens with its own bar depth again.
TEST_F(TaipumaFixture, AFailedDesignOpensWithTheDepthFromTheCovers) {
    dz().Combo_paater_D.setText("20");
    syota(6, "600");
    syota(20, "150");
    syota(21, "110");
    ok();
    paina();
    ASSERT_EQ(rivi(1), " ");
    ASSERT_EQ(t().dTanko, 456);
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "497");
    EXPECT_FALSE(dz().Command3.Enabled());
    dz().Command3_Click();
    EXPECT_EQ(w().Syottokotelo[6].Text(), " 497");

    syota(6, "400");
    ok();
    paina();
    ASSERT_NE(rivi(1), " ");
    ASSERT_EQ(t().dTanko, 482);
    avaa();
    EXPECT_EQ(w().Syottokotelo[6].Text(), " 482");
}

// A steel area the main calculation overflowed to infinity is no input: the box stays empty
// rather than showing "Inf", and the window refuses to run on it.
TEST_F(TaipumaFixture, AnOverflowedAreaOpensAsAnEmptyBox) {
    t().As = std::numeric_limits<double>::infinity();
    avaa();
    EXPECT_EQ(w().Syottokotelo[8].Text(), "");
    EXPECT_EQ(w().Syottokotelo[5].Text(), " 550");
}

TEST_F(TaipumaFixture, ASlabShowsItsOwnWidthAndThickness) {
    t().tyyppi = "Laatta";
    t().bLaatta = 1000;
    t().hLaatta = 220;
    avaa();
    EXPECT_EQ(w().Syottokotelo[4].Text(), " 1000");
    EXPECT_EQ(w().Syottokotelo[5].Text(), " 220");
}

TEST_F(TaipumaFixture, DefaultsApplyOnceAtTheFirstOpening) {
    t().a = 0;
    avaa();
    EXPECT_EQ(t().a, 50);
    EXPECT_EQ(w().Syottokotelo[7].Text(), " 50");
    t().a = 0;
    app().userClick(w().Command2);
    EXPECT_FALSE(w().Visible());
    avaa();
    EXPECT_EQ(t().a, 0);
    EXPECT_EQ(w().Syottokotelo[7].Text(), " 0");
    // The title-bar box hides the window as "Sulje" does.
    app().userClose(w());
    EXPECT_FALSE(w().Visible());
    EXPECT_TRUE(o().Taipuma.loaded());
}

// Every row changes only the given inputs of the worked example.
TEST_F(TaipumaFixture, LaskeGivesTheStiffnessesAndDeflections) {
    struct Rivi {
        const char* nimi;
        std::map<int, std::string> muutokset;
        double EIid, EIhalk, Mr, k, EIef, fKimm, fViruma, fKok;
        const char* laatikko2;  // box 2 after the run
    };
    const Rivi rivit[] = {
        {"esimerkki", {}, 145.46, 34.57, 56.70, .1822, 54.78, 6.835, 9.862, 11.734, " 100"},
        {"Md 50", {{2, "50"}}, 145.46, 34.57, 56.70, 1, 145.46, 1.287, 1.857, 3.729, " 50"},
        {"Asp 1000", {{9, "1000"}}, 154.17, 35.37, 58.63, .2015, 59.31, 6.313, 7.349, 8.098, " 100"},
        {"fck 28", {{0, "28"}}, 145.46, 34.57, 54.08, .1582, 52.11, 7.185, 10.367, 12.239, " 100"},
        {"box 2 empty", {{2, ""}}, 145.46, 34.57, 56.70, .02313, 37.13, 20.07, 28.95, 30.82, " 199"},
        {"B -5, d 0", {{4, "-5"}, {6, "0"}}, 149.51, 42.53, 58.60, .2012, 64.06, 5.845, 8.331, 10.033, " 100"},
    };
    auto desimaalit = [](double v) {
        // Four significant figures, or the decimals the worked example gives.
        int d = 3 - static_cast<int>(std::floor(std::log10(std::abs(v))));
        return d < 0 ? 0 : d;
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        avaa();
        kirjoita(kEsimerkki);
        kirjoita(r.muutokset);
        laske();
        EXPECT_EQ(t().taipumaLaskettu, 1);
        lahella(t().EIid, r.EIid, 2, "EIid");
        lahella(t().EIhalk, r.EIhalk, 2, "EIhalk");
        lahella(t().Mr, r.Mr, 2, "Mr");
        lahella(t().EIef, r.EIef, desimaalit(r.EIef), "EIef");
        lahella(t().fKimm, r.fKimm, desimaalit(r.fKimm), "fKimm");
        lahella(t().fViruma, r.fViruma, desimaalit(r.fViruma), "fViruma");
        lahella(t().fKok, r.fKok, r.fKok > 10 && r.fKok < 13 ? 3 : desimaalit(r.fKok), "fKok");
        Taipumalahtotiedot s;
        s.B = t().B; s.H = t().H; s.d = t().d; s.a = t().a; s.As = t().As; s.Asp = t().Asp;
        s.n = t().nSuhde; s.Ec = t().Ec; s.fctk = t().fctk; s.Mk = t().Mk; s.L = t().jannemitta;
        s.viruma = t().viruma; s.kutistuma = t().kutistuma; s.MkpMk = t().MkpMk;
        const auto p = taipumanLaskenta(s);
        ASSERT_TRUE(p);
        lahella(p->k, r.k, desimaalit(r.k), "k");
        EXPECT_EQ(w().Syottokotelo[2].Text(), r.laatikko2);
        // The window's cracked depth stays its own.
        EXPECT_NE(t().x, static_cast<double>(p->x));
    }
}

TEST_F(TaipumaFixture, TheWorkedExampleColumnsAndWhatLaskeWritesBack) {
    avaa();
    kirjoita(kEsimerkki);
    kirjoita({{4, "-5"}, {6, "0"}});
    laske();
    // Substitutions and parsed forms are shown in the boxes, and are the shared state.
    EXPECT_EQ(w().Syottokotelo[4].Text(), " 300");
    EXPECT_EQ(w().Syottokotelo[6].Text(), " 550");
    EXPECT_EQ(w().Syottokotelo[12].Text(), " ,6");
    EXPECT_EQ(w().Syottokotelo[11].Text(), " ,25");
    EXPECT_EQ(t().B, 300);
    EXPECT_EQ(t().d, 550);
    EXPECT_EQ(t().MkpMk, 0.6);

    // The worked example itself, with and without a service state of this run.
    kirjoita(kEsimerkki);
    t().kayttotilaLaskettu = true;
    t().xKt = 123.9;
    laske();
    EXPECT_EQ(w().Text2.Text(), " 56\r\n 34\r\n 145\r\n 54\r\n 123\r\n\r\n 7\r\n 10\r\n 12\r\n 24\r\n");
    EXPECT_EQ(w().Text3.Text(), "=\r\n=\r\n=\r\n=\r\n=\r\n \r\n=\r\n=\r\n=\r\n=\r\n");
    EXPECT_EQ(w().Text1.Text(),
              "Halk momentti  \r\nEI halkeill    \r\nEI id          \r\nEI ef          \r\nx(mm)          \r\n\r\n"
              "f kimm         \r\nf kimm +viruma \r\nf kok          \r\nVrt L/250     \r\n");
    // No service state in the last calculation: the depth is left out, never an older one.
    t().kayttotilaLaskettu = false;
    laske();
    EXPECT_EQ(w().Text2.Text(), " 56\r\n 34\r\n 145\r\n 54\r\n\r\n\r\n 7\r\n 10\r\n 12\r\n 24\r\n");
}

TEST_F(TaipumaFixture, RunsThatCannotGiveADeflectionAreRefused) {
    struct Rivi {
        const char* nimi;
        std::map<int, std::string> muutokset;
        double MEd = 199;
    };
    const Rivi rivit[] = {
        {"no tension steel", {{8, "0"}}},
        {"negative compression steel", {{9, "-1"}}},
        {"no moment at all", {{2, ""}}, 0},
        {"strength beyond a single", {{0, "1E39"}}},
        {"span beyond a single", {{3, "1E39"}}},
        {"depth beyond 16 bits", {{5, "1E8"}, {6, "1E8"}}},
        {"root of a negative number", {{9, "1000"}, {7, "-1E7"}}},
        {"centroid below the section", {{5, "100"}, {6, "50000"}, {8, "100000"}}},
        {"strength 0", {{0, "0"}}},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        avaa();
        kirjoita(kEsimerkki);
        laske();
        ASSERT_EQ(t().taipumaLaskettu, 1);
        const double fKimmEnnen = t().fKimm;
        t().MEd = r.MEd;
        kirjoita(r.muutokset);
        ok();
        boxes.clearShown();
        laske();
        ASSERT_EQ(viestit().size(), 1u);
        EXPECT_EQ(viestit()[0], "Taipumaa ei voitu laskea. Tarkista lähtöarvot!");
        EXPECT_EQ(t().taipumaLaskettu, 0);
        EXPECT_EQ(w().Text1.Text(), "");
        EXPECT_EQ(w().Text2.Text(), "");
        EXPECT_EQ(w().Text3.Text(), "");
        EXPECT_EQ(t().fKimm, fKimmEnnen);
        for (int i = 0; i <= 12; ++i) {
            EXPECT_EQ(w().Syottokotelo[i].Text().find("Inf"), std::string::npos);
            EXPECT_EQ(w().Syottokotelo[i].Text().find("NaN"), std::string::npos);
        }
    }
}

TEST_F(TaipumaFixture, AValueThatDoesNotFitStoresNothing) {
    avaa();
    kirjoita(kEsimerkki);
    kirjoita({{3, "1E39"}, {4, "444"}});
    ok();
    laske();
    EXPECT_NE(t().B, 444);
    EXPECT_EQ(w().Syottokotelo[4].Text(), "444");
}

TEST_F(TaipumaFixture, MaterialValuesThatCannotBeFoundRefuseTheRun) {
    // An unreadable partial factor in the main window: the calculation stops at the
    // material values and leaves "T&aipuma" off; the window opened before it is still
    // there.
    avaa();
    dz().ComboTerOsav.setText("x");
    boxes.clearShown();
    for (int i = 0; i < 5; ++i) ok();
    paina();
    ASSERT_FALSE(dz().Command3.Enabled());
    kirjoita(kEsimerkki);
    ok();
    laske();
    EXPECT_EQ(viestit().back(), "Taipumaa ei voitu laskea. Tarkista lähtöarvot!");
    EXPECT_EQ(t().taipumaLaskettu, 0);
}

struct TaipumaTuore : OhjelmaFixture {};

TEST_F(TaipumaTuore, AStrengthWithoutAModulusRefusesTheRun) {
    // A program that never calculated has no modulus for an fck off the table.
    kaynnista();
    dz().Command3_Click();
    Taipuma& w = o().Taipuma();
    for (const auto& [i, s] : kEsimerkki) w.Syottokotelo[i].setText(s);
    w.Syottokotelo[0].setText("28");
    ok();
    app().userClick(w.Command1);
    ASSERT_FALSE(viestit().empty());
    EXPECT_EQ(viestit().back(), "Taipumaa ei voitu laskea. Tarkista lähtöarvot!");
    EXPECT_EQ(t().Ec, 0);
    // The first opening of a fresh program gave the compression steel its default.
    EXPECT_EQ(t().a, 50);
}

TEST_F(TaipumaFixture, F1ShowsTheHelpOfTheBoxWhateverTheShiftState) {
    avaa();
    for (int shift : {0, platform::keys::ShiftMask, platform::keys::CtrlMask}) {
        w().Syottokotelo[9].SetFocus();
        ok();
        app().userKey(platform::keys::F1, shift, std::nullopt);
        EXPECT_EQ(boxes.shown().back().title, "Puristupuolen teräkset ");
        EXPECT_EQ(boxes.shown().back().text, "Poikkileikkauksen puristusraudoituksen määrä [mm2]  ");
    }
    w().Syottokotelo[3].SetFocus();
    ok();
    app().userKey(platform::keys::F1, 0, std::nullopt);
    EXPECT_EQ(boxes.shown().back().title, "Jännemitta [mm] ");
    EXPECT_EQ(boxes.shown().back().text,
              "1-aukkoisen palkin jännemitta L [mm]. Tämä ohjelma laskee 1-aukkoisen palkin taipuman. Jatkuvan "
              "palkin tai ulokkeen tapauksessa on ohjelman antama arvo kerrottava kirjallisuudesta saatavilla "
              "sopivilla korjauskertoimella.");
    w().Text1.SetFocus();
    ok();
    app().userKey(platform::keys::F1, 0, std::nullopt);
    EXPECT_EQ(boxes.shown().back().title, "Poikkileikkauksen taivutusjäykkyys ja taipumat ");
    EXPECT_NE(boxes.shown().back().text.find("<=1\r\n x=poikkileikkauksen"), std::string::npos);
    // The value columns have no help.
    const auto ennen = boxes.shown().size();
    w().Text2.SetFocus();
    app().userKey(platform::keys::F1, 0, std::nullopt);
    w().Text3.SetFocus();
    app().userKey(platform::keys::F1, 0, std::nullopt);
    EXPECT_EQ(boxes.shown().size(), ennen);
}

TEST_F(TaipumaFixture, TypeOverFollowsTheSharedStateOfTheMainWindow) {
    // Typing in the main window marks typing as started; this window never resets it.
    // (The edit disables "T&aipuma", so the window is opened by its handler.)
    app().userClick(dz().Syottokotelo[6]);
    app().userType("2");
    dz().Command3_Click();
    app().userType("5");
    EXPECT_EQ(w().Syottokotelo[2].Text(), " 1505");
    // A fresh focus in the main window makes the next key here replace the box.
    app().userClick(dz().Syottokotelo[9]);
    app().userClick(w().Syottokotelo[3]);
    app().userType("7");
    EXPECT_EQ(w().Syottokotelo[3].Text(), "7");
}

struct TaipumaTulosteFixture : TaipumaFixture {
    scenario::RecordingPrinter tulostin;
    void SetUp() override {
        TaipumaFixture::SetUp();
        app().printer().setSink(&tulostin);
        avaa();
        kirjoita(kEsimerkki);
        laske();
    }
    std::vector<std::string> sivu() {
        std::vector<std::string> v;
        for (const std::string& r : tulostin.dumpLines())
            if (r.find("print ") != std::string::npos) v.push_back(r);
        return v;
    }
};

// The window and its report show each deflection rounded to the nearest millimetre, the
// same figure (fKimm 6.835, fViruma 9.862, fKok 11.734 give 7, 10, 12); L/250 stays cut.
TEST_F(TaipumaTulosteFixture, TheReportAndTheWindowRoundTheDeflectionsAlike) {
    EXPECT_EQ(w().Text2.Text(), " 56\r\n 34\r\n 145\r\n 54\r\n 180\r\n\r\n 7\r\n 10\r\n 12\r\n 24\r\n");
    ok();
    w().Taipuman_tulostuskysely();
    ASSERT_EQ(tulostin.documents.size(), 1u);
    auto rivi = [this](const std::string& alku) {
        for (const std::string& s : sivu())
            if (s.find(alku) != std::string::npos) return s;
        return std::string();
    };
    // Lines 30 to 33: the rounded deflections at the value column, then L/250.
    EXPECT_NE(rivi("\" 7\"").find(",1273)"), std::string::npos) << rivi("\" 7\"");
    EXPECT_NE(rivi("\" 10\"").find(",1310)"), std::string::npos) << rivi("\" 10\"");
    EXPECT_NE(rivi("\" 12\"").find(",1347)"), std::string::npos) << rivi("\" 12\"");
    EXPECT_EQ(rivi("Vrt L/250"), "  print (150,1384) \"Vrt L/250  =\"");
    EXPECT_NE(rivi("\" 24\"").find(",1384)"), std::string::npos) << rivi("\" 24\"");
    EXPECT_FALSE(o().TulostusKaynnissa().Visible());
    // The service-state depth stands beside its label only when this run found it.
    EXPECT_EQ(rivi("\"Puristuspuolen kork X (mm) \""), "  print (150,1125) \"Puristuspuolen kork X (mm) \"");
    EXPECT_EQ(rivi(",1125) \" 123\""), "");
    t().kayttotilaLaskettu = true;
    t().xKt = 123.9;
    ok();
    w().Taipuman_tulostuskysely();
    EXPECT_NE(rivi(",1125) \" 123\""), "");

    // A span of 6240 mm: L/250 = 24.96 is cut to 24 in both.
    kirjoita({{3, "6240"}});
    laske();
    EXPECT_NE(w().Text2.Text().find("\r\n 24\r\n", w().Text2.Text().size() - 8), std::string::npos)
        << w().Text2.Text();
    tulostin.documents.clear();
    ok();
    w().Taipuman_tulostuskysely();
    EXPECT_NE(rivi("\" 24\"").find(",1384)"), std::string::npos) << rivi("\" 24\"");
    EXPECT_EQ(rivi("\" 25\""), "");
}

TEST_F(TaipumaTulosteFixture, CancelPrintsNothing) {
    boxes.queue(MsgAnswer::Cancel);
    w().Taipuman_tulostuskysely();
    EXPECT_TRUE(tulostin.documents.empty());
    EXPECT_FALSE(o().TulostusKaynnissa.loaded());
}

TEST_F(TaipumaTulosteFixture, AFailedPrintoutIsReported) {
    tulostin.fail = true;
    ok(2);
    w().Taipuman_tulostuskysely();
    EXPECT_EQ(viestit().back(), " Ei voitu tulostaa.");
    EXPECT_FALSE(o().TulostusKaynnissa().Visible());
}

}  // namespace
}  // namespace morvik::testing

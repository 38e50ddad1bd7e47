// The deflection window: opening from the main window, the calculation behind "&Laske"
// with its refusals, F1 help, type-over and the printed report.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <tuple>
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

// The window's defaults are its own: shown where the main window has no value, never
// written into the main window's.
TEST_F(TaipumaFixture, DefaultsAreTheWindowsOwn) {
    t().a = 0;
    t().MkpMk = 0;
    avaa();
    EXPECT_EQ(w().Syottokotelo[7].Text(), " 50");
    EXPECT_EQ(w().Syottokotelo[12].Text(), " ,6");
    EXPECT_EQ(w().Syottokotelo[3].Text(), " 6000");
    EXPECT_EQ(t().a, 0);
    EXPECT_EQ(t().MkpMk, 0);
    app().userClick(w().Command2);
    EXPECT_FALSE(w().Visible());
    // The main window's own values, once it has them.
    t().a = 49;
    t().MkpMk = 0.73;
    avaa();
    EXPECT_EQ(w().Syottokotelo[7].Text(), " 49");
    EXPECT_EQ(w().Syottokotelo[12].Text(), " ,73");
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
        {"box 2 empty", {{2, ""}}, 145.46, 34.57, 56.70, .02313, 37.13, 20.07, 28.95, 30.82, " 199"},
        {"B 400, d 480", {{4, "400"}, {6, "480"}}, 189.87, 33.22, 73.43, .3960, 95.25, 3.931, 5.493, 7.443, " 100"},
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
        lahella(t().taipuma.Mr, r.Mr, 2, "Mr");
        lahella(t().EIef, r.EIef, desimaalit(r.EIef), "EIef");
        lahella(t().fKimm, r.fKimm, desimaalit(r.fKimm), "fKimm");
        lahella(t().fViruma, r.fViruma, desimaalit(r.fViruma), "fViruma");
        lahella(t().fKok, r.fKok, r.fKok > 10 && r.fKok < 13 ? 3 : desimaalit(r.fKok), "fKok");
        const Suunnittelutila::Taipumanarvot& v = t().taipuma;
        Taipumalahtotiedot s;
        s.B = v.B; s.H = v.H; s.d = v.d; s.a = v.a; s.As = v.As; s.Asp = v.Asp;
        s.n = v.nSuhde; s.Ec = v.Ec; s.fctk = v.fctk; s.Mk = v.Mk; s.L = t().jannemitta;
        s.viruma = t().viruma; s.kutistuma = t().kutistuma; s.MkpMk = v.MkpMk;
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
    kirjoita({{4, "400mm"}, {6, "480,0"}, {2, ""}});
    const Suunnittelutila ennen = t();
    laske();
    // The parsed forms and the empty moment's substitute are shown in the boxes, and are the
    // window's own: the main window's values stay as its calculation left them.
    EXPECT_EQ(w().Syottokotelo[4].Text(), " 400");
    EXPECT_EQ(w().Syottokotelo[6].Text(), " 480");
    EXPECT_EQ(w().Syottokotelo[2].Text(), " 199");
    EXPECT_EQ(w().Syottokotelo[12].Text(), " ,6");
    EXPECT_EQ(w().Syottokotelo[11].Text(), " ,25");
    EXPECT_EQ(t().taipuma.B, 400);
    EXPECT_EQ(t().taipuma.d, 480);
    EXPECT_EQ(t().taipuma.Mk, 199);
    EXPECT_EQ(t().taipuma.MkpMk, 0.6);
    for (const auto& [nimi, nyt, oli] : std::vector<std::tuple<const char*, double, double>>{
             {"B", t().B, ennen.B}, {"H", t().H, ennen.H}, {"d", t().d, ennen.d}, {"a", t().a, ennen.a},
             {"As", t().As, ennen.As}, {"Asp", t().Asp, ennen.Asp}, {"Mk", t().Mk, ennen.Mk},
             {"MkpMk", t().MkpMk, ennen.MkpMk}, {"fckLuokka", t().fckLuokka, ennen.fckLuokka},
             {"Mr", t().Mr, ennen.Mr}, {"Ec", t().Ec, ennen.Ec}, {"fctk", t().fctk, ennen.fctk},
             {"nSuhde", t().nSuhde, ennen.nSuhde}, {"fcd", t().fcd, ennen.fcd}})
        EXPECT_EQ(nyt, oli) << nimi;

    // The worked example itself, opened on a main calculation of its section, steel and
    // moment, with and without a service state of that calculation.
    t().fckLuokka = 30;
    t().Mk = 100;
    t().dTanko = 500;
    t().As = 1000;
    t().kayttotilaLaskettu = true;
    t().xKt = 123.9;
    avaa();
    kirjoita(kEsimerkki);
    laske();
    EXPECT_EQ(w().Text2.Text(), " 56\r\n 34\r\n 145\r\n 54\r\n 123\r\n\r\n 7\r\n 10\r\n 12\r\n 24\r\n");
    EXPECT_EQ(w().Text3.Text(), "=\r\n=\r\n=\r\n=\r\n=\r\n \r\n=\r\n=\r\n=\r\n=\r\n");
    EXPECT_EQ(w().Text1.Text(),
              "Halk momentti  \r\nEI halkeill    \r\nEI id          \r\nEI ef          \r\nx(mm)          \r\n\r\n"
              "f kimm         \r\nf kimm +viruma \r\nf kok          \r\nVrt L/250     \r\n");
    // Another section, steel or moment than the main calculation's: its depth is left out.
    for (const auto& [i, teksti] : std::vector<std::pair<int, const char*>>{
             {0, "35"}, {2, "101"}, {4, "301"}, {5, "551"}, {6, "499"}, {8, "1001"}, {9, "1"}}) {
        SCOPED_TRACE(i);
        kirjoita(kEsimerkki);
        kirjoita({{i, teksti}});
        laske();
        const std::string& s2 = w().Text2.Text();
        EXPECT_NE(s2.find("\r\n\r\n\r\n"), std::string::npos) << s2;
    }
    // The creep, the shrinkage, the span and the long-term share leave it standing.
    kirjoita(kEsimerkki);
    kirjoita({{3, "7000"}, {10, "2"}, {11, "0,3"}, {12, "0,5"}});
    laske();
    EXPECT_NE(w().Text2.Text().find(" 54\r\n 123\r\n"), std::string::npos);
    // Opened on a calculation without a service state: the depth is left out, never an
    // older one, and a later calculation's does not take its place.
    t().kayttotilaLaskettu = false;
    avaa();
    kirjoita(kEsimerkki);
    laske();
    const std::string ilmanSyvyytta = " 56\r\n 34\r\n 145\r\n 54\r\n\r\n\r\n 7\r\n 10\r\n 12\r\n 24\r\n";
    EXPECT_EQ(w().Text2.Text(), ilmanSyvyytta);
    t().kayttotilaLaskettu = true;
    laske();
    EXPECT_EQ(w().Text2.Text(), ilmanSyvyytta);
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
        {"root of a negative number", {{9, "1000"}, {7, "-1E7"}}},
        {"strength 0", {{0, "0"}}},
        // No class has it: its modulus would be that of whichever class the main window ran.
        {"strength off the table", {{0, "28"}}},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        // An empty box 2 takes the ultimate moment box 1 was opened with.
        t().MEd = r.MEd;
        avaa();
        kirjoita(kEsimerkki);
        laske();
        ASSERT_EQ(t().taipumaLaskettu, 1);
        const double fKimmEnnen = t().fKimm;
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
    kirjoita({{0, "1E39"}, {4, "444"}});
    ok();
    laske();
    EXPECT_NE(t().taipuma.B, 444);
    EXPECT_EQ(w().Syottokotelo[4].Text(), "444");
}

TEST_F(TaipumaFixture, TheWindowsMaterialValuesAreItsOwn) {
    // An unreadable partial factor in the main window: the calculation stops at the
    // material values and leaves "T&aipuma" off. The window opened before it computes from
    // its own strength, which needs no partial factor, and writes no material value of the
    // main window.
    avaa();
    dz().ComboTerOsav.setText("x");
    boxes.clearShown();
    for (int i = 0; i < 5; ++i) ok();
    paina();
    ASSERT_FALSE(dz().Command3.Enabled());
    kirjoita(kEsimerkki);
    kirjoita({{0, "25"}});
    const Suunnittelutila ennen = t();
    boxes.clearShown();
    laske();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(t().taipumaLaskettu, 1);
    EXPECT_EQ(t().taipuma.Ec, 31000);
    EXPECT_EQ(t().taipuma.fctk, 1.8);
    EXPECT_EQ(t().Ec, ennen.Ec);
    EXPECT_EQ(t().fctk, ennen.fctk);
    EXPECT_EQ(t().fckLuokka, ennen.fckLuokka);
    EXPECT_EQ(t().fck, ennen.fck);
}

// What the main window shows of its design: every result row, the notes, the picture (the
// report on it included) and the picture's note box.
std::vector<std::string> paaikkunanTulokset(Ohjelma& o) {
    std::vector<std::string> v;
    for (int i : o.Devezavi().Tulostuskotelo.indexes()) v.push_back(o.Devezavi().Tulostuskotelo[i].Text());
    for (const std::string& r : o.Devezavi().Ohjelokero.dump()) v.push_back(r);
    for (const std::string& r : o.Kuva().dump()) v.push_back(r);
    v.push_back(o.Kuva().Text1.Text());
    return v;
}

// The start-up rectangle calculated, the deflection window opened, "&Laske" pressed (on the
// values it opened with, and on B 600, H 900, D 841), the window closed, and the diagram
// switch pressed twice, which runs the bending again from the design state: the main window
// shows what the same run without the deflection window shows, row for row and line for
// line of the picture. The window's figures are those of its own values.
TEST_F(TaipumaFixture, TheWindowNeverChangesTheDesign) {
    auto kytkin = [this] {
        app().userClick(o().Kuva().Command2);
        app().userClick(o().Kuva().Command2);
    };
    auto kaynnistaJaLaske = [this] {
        alusta();
        dz().Combo_paater_D.setText("12");
        paina();
        ASSERT_EQ(rivi(1), "As=   1038");
    };
    kaynnistaJaLaske();
    kytkin();
    const std::vector<std::string> ilman = paaikkunanTulokset(o());
    ASSERT_EQ(dz().Tulostuskotelo[1].Text(), "As=   1038");

    for (const bool muutettu : {false, true}) {
        SCOPED_TRACE(muutettu ? "B 600, H 900, D 841" : "the values it opened with");
        kaynnistaJaLaske();
        avaa();
        if (muutettu) {
            for (const auto& [i, teksti] : std::vector<std::pair<int, const char*>>{{4, "600"}, {5, "900"}, {6, "841"}}) {
                app().userClick(w().Syottokotelo[i]);
                w().Syottokotelo[i].setText("");
                app().userType(teksti);
            }
        }
        laske();
        ASSERT_EQ(t().taipumaLaskettu, 1);
        // The deflection of the window's own section.
        Taipumalahtotiedot s;
        s.B = muutettu ? 600 : 300;
        s.H = muutettu ? 900 : 550;
        s.d = muutettu ? 841 : t().dTanko;
        s.a = t().a;
        s.As = platform::Int(t().As);
        s.n = 200000.0 / 33000;
        s.Ec = 33000;
        s.fctk = 2.03;
        s.Mk = platform::Int(t().Mk);
        s.L = 6000;
        s.viruma = 3;
        s.kutistuma = 0.25;
        s.MkpMk = t().MkpMk;
        const auto oma = taipumanLaskenta(s);
        ASSERT_TRUE(oma);
        EXPECT_EQ(t().fKok, oma->fKok);
        EXPECT_EQ(t().taipuma.Mr, oma->Mr);
        EXPECT_EQ(w().Text2.Text().substr(0, w().Text2.Text().find("\r\n")), " " + std::to_string(static_cast<int>(platform::Int(oma->Mr))));
        app().userClick(w().Command2);
        kytkin();
        EXPECT_EQ(paaikkunanTulokset(o()), ilman);
        // The window's figures stay those of its own values.
        EXPECT_EQ(t().fKok, oma->fKok);
    }
}

// A span, width, height or depth that is no positive size within its box's largest is
// refused by name, with the cursor in the box; nothing is written back, nothing computed,
// and the columns stay empty.
TEST_F(TaipumaFixture, SizesThatAreNoneAreRefusedByName) {
    struct Tapaus {
        int kotelo;
        const char* teksti;
        const char* viesti;
    };
    const Tapaus tapaukset[] = {
        {3, "0", "Jännemitan L on oltava positiivinen millimäärä."},
        {3, "", "Anna jännemitta L millimetreinä."},
        {3, "1E400", "Jännemitta L saa olla enintään 30000 mm."},
        {3, "80001E308", "Jännemitta L saa olla enintään 30000 mm."},
        {3, "1E308", "Jännemitta L saa olla enintään 30000 mm."},
        {3, "30001", "Jännemitta L saa olla enintään 30000 mm."},
        {3, "-6000", "Jännemitan L on oltava positiivinen millimäärä."},
        {3, "L=6000", "Anna jännemitta L millimetreinä."},
        {4, "1E308", "Leveys B saa olla enintään 5000 mm."},
        {4, "-5", "Leveyden B on oltava positiivinen millimäärä."},
        {4, "", "Anna leveys B millimetreinä."},
        {4, "0", "Leveyden B on oltava positiivinen millimäärä."},
        {5, "1E400", "Korkeus H saa olla enintään 5000 mm."},
        {5, "5000,5", "Korkeus H saa olla enintään 5000 mm."},
        {5, "-0", "Korkeuden H on oltava positiivinen millimäärä."},
        {6, "80001E308", "Tehollinen korkeus D saa olla enintään 5000 mm."},
        {6, "", "Anna tehollinen korkeus D millimetreinä."},
        {6, "0", "Tehollisen korkeuden D on oltava positiivinen millimäärä."},
        {6, "550,5", "Tehollinen korkeus D ei voi olla suurempi kuin korkeus H."},
        // Beyond what the program holds, which would read as 0 (the moment as MEd, no creep).
        {2, "1E400", "Luku on liian suuri: \"Käyttötilan momentti (kNm)\"."},
        {10, "80001E308", "Luku on liian suuri: \"Virumaluku\"."},
        {12, "-1E999", "Luku on liian suuri: \"Pys kuorm osuus (esim 0.6)\"."},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.kotelo) + " \"" + c.teksti + "\"");
        avaa();
        kirjoita(kEsimerkki);
        laske();
        ASSERT_EQ(t().taipumaLaskettu, 1);
        const double fKok = t().fKok;
        const Suunnittelutila::Taipumanarvot oma = t().taipuma;
        kirjoita({{9, "12,0"}, {c.kotelo, c.teksti}});
        boxes.clearShown();
        ok();
        laske();
        ASSERT_EQ(viestit().size(), 1u);
        EXPECT_EQ(viestit()[0], c.viesti);
        EXPECT_EQ(w().Syottokotelo[c.kotelo].Text(), c.teksti);
        if (c.kotelo != 9) {
            EXPECT_EQ(w().Syottokotelo[9].Text(), "12,0");
        }
        EXPECT_EQ(app().focusedControl(), &w().Syottokotelo[c.kotelo]);
        EXPECT_EQ(w().Text2.Text(), "");
        EXPECT_EQ(t().taipumaLaskettu, 0);
        EXPECT_EQ(t().fKok, fKok);
        EXPECT_EQ(t().taipuma.Asp, oma.Asp);
        EXPECT_EQ(t().taipuma.B, oma.B);
    }
    // The largest of each box is taken.
    avaa();
    kirjoita(kEsimerkki);
    kirjoita({{3, "30000"}, {4, "5000"}, {5, "5000"}, {6, "5000"}});
    boxes.clearShown();
    laske();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(t().taipumaLaskettu, 1);
    EXPECT_EQ(w().Syottokotelo[3].Text(), " 30000");
}

// The results go at the first change of a box, by a typed key, a paste into the box with the
// cursor and the middle button's paste into another; a box only visited keeps them.
TEST_F(TaipumaFixture, TheResultsGoAtTheFirstChange) {
    const std::vector<std::pair<const char*, std::function<void()>>> muutokset = {
        {"a key", [this] {
             app().userClick(w().Syottokotelo[3]);
             app().userKey(platform::keys::End, 0, std::nullopt);
             app().userType("0");
         }},
        {"a paste", [this] {
             app().userClick(w().Syottokotelo[3]);
             app().userTextEdited(w().Syottokotelo[3], "8000");
         }},
        {"Delete", [this] {
             app().userClick(w().Syottokotelo[9]);
             app().userTextEdited(w().Syottokotelo[9], "");
         }},
        {"the middle button", [this] {
             app().userClick(w().Syottokotelo[2]);
             app().userTextEdited(w().Syottokotelo[5], " 550600");
             EXPECT_EQ(app().focusedControl(), &w().Syottokotelo[2]);
         }},
    };
    for (const auto& [nimi, muuta] : muutokset) {
        SCOPED_TRACE(nimi);
        avaa();
        kirjoita(kEsimerkki);
        laske();
        ASSERT_EQ(w().Text2.Text().rfind(" 56\r\n", 0), 0u);
        // Visiting boxes and moving in them changes nothing.
        app().userClick(w().Syottokotelo[4]);
        app().userKey(platform::keys::Home, 0, std::nullopt);
        app().userTab();
        app().userClick(w().Syottokotelo[12]);
        app().userTextEdited(w().Syottokotelo[12], w().Syottokotelo[12].Text());
        ASSERT_FALSE(w().Text2.Text().empty());
        ASSERT_EQ(t().taipumaLaskettu, 1);
        muuta();
        EXPECT_EQ(w().Text1.Text(), "");
        EXPECT_EQ(w().Text2.Text(), "");
        EXPECT_EQ(w().Text3.Text(), "");
        EXPECT_EQ(t().taipumaLaskettu, 0);
    }
}

// The window's strength alone gives its modulus. Left open while the main window runs each
// class in turn, the same boxes give the same figures: fck 35 its own Ec 34 000 (the uncracked
// 300 x 550 with As 1038 at D 491: EIid 149.2 MN m2, where Ec 33 000 would give 145.1), and
// fck 40, which no class has, no figures at all rather than the last class's modulus.
TEST_F(TaipumaFixture, TheWindowsStrengthGivesTheSameFiguresWhateverClassTheMainWindowRan) {
    dz().Combo_paater_D.setText("12");
    paina();
    avaa();
    ASSERT_EQ(w().Syottokotelo[8].Text(), " 1038");
    ASSERT_EQ(w().Syottokotelo[6].Text(), " 491");
    std::string sarake35;
    for (const char* luokka : {"C30/37", "C25/30", "C35/45", "C30/37"}) {
        SCOPED_TRACE(luokka);
        dz().Bet_lokero.setText(luokka);
        if (std::string(luokka) == "C25/30") ok();  // below the exposure class's advice
        paina();
        ASSERT_EQ(t().betoniluokka, luokka);
        ASSERT_TRUE(dz().Command3.Enabled());

        kirjoita({{0, "35"}});
        boxes.clearShown();
        laske();
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_EQ(t().taipuma.Ec, 34000);
        EXPECT_EQ(t().taipuma.fctk, 2.25);
        const std::string& s2 = w().Text2.Text();
        ASSERT_GE(rivit(s2).size(), 3u);
        EXPECT_EQ(rivit(s2)[2], "\" 149\"") << s2;  // EI id
        if (sarake35.empty()) sarake35 = s2;
        EXPECT_EQ(s2, sarake35);

        kirjoita({{0, "40"}});
        boxes.clearShown();
        ok();
        laske();
        ASSERT_EQ(viestit().size(), 1u);
        EXPECT_EQ(viestit()[0], "Taipumaa ei voitu laskea. Tarkista lähtöarvot!");
        EXPECT_EQ(w().Text2.Text(), "");
        EXPECT_EQ(t().taipumaLaskettu, 0);
    }
}

struct TaipumaTuore : OhjelmaFixture {};

TEST_F(TaipumaTuore, AStrengthWithoutAModulusRefusesTheRun) {
    // An fck off the table has no modulus, also in a program that never calculated.
    kaynnista();
    dz().Command3_Click();
    Taipuma& w = o().Taipuma();
    for (const auto& [i, s] : kEsimerkki) w.Syottokotelo[i].setText(s);
    w.Syottokotelo[0].setText("28");
    const double a = t().a;
    ok();
    app().userClick(w.Command1);
    ASSERT_FALSE(viestit().empty());
    EXPECT_EQ(viestit().back(), "Taipumaa ei voitu laskea. Tarkista lähtöarvot!");
    EXPECT_EQ(t().Ec, 0);
    EXPECT_EQ(t().a, a);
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
    // The worked example is not the main calculation's section: no depth of that one beside it.
    EXPECT_EQ(w().Text2.Text(), " 56\r\n 34\r\n 145\r\n 54\r\n\r\n\r\n 7\r\n 10\r\n 12\r\n 24\r\n");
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
    // The service-state depth stands beside its label only as the window showed it: a later
    // main calculation's does not reach the report.
    EXPECT_EQ(rivi("\"Puristuspuolen kork X (mm) \""), "  print (150,1125) \"Puristuspuolen kork X (mm) \"");
    auto syvyydet = [this] {
        int n = 0;
        for (const std::string& r : sivu()) n += r.find(",1125) \"") != std::string::npos;
        return n;
    };
    EXPECT_EQ(syvyydet(), 1);
    t().kayttotilaLaskettu = true;
    t().xKt = 123.9;
    ok();
    tulostin.documents.clear();
    w().Taipuman_tulostuskysely();
    EXPECT_EQ(syvyydet(), 1);
    // Computed on the main calculation's own section, the report prints its depth.
    t().fckLuokka = 30;
    t().Mk = 100;
    t().dTanko = 500;
    t().As = 1000;
    avaa();
    kirjoita(kEsimerkki);
    laske();
    tulostin.documents.clear();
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

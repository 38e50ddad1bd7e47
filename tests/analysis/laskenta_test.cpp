// The calculate command and the driver's checks, pressed from the main window.
#include <gtest/gtest.h>

#include <string>

#include "laskenta_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::LaskentaFixture;

namespace {

using LaskentaTest = LaskentaFixture;

constexpr const char* kKayttotila = "Näytä käyttötilan jännitysvoima-muodonmuutosyhteys";

// The start state is the worked example of the cover routine: every face XC3 with
// an allowance of 10, C30/37, a 300 x 550 rectangle with bars of 12 and stirrups of 8.
TEST_F(LaskentaTest, OnePressFromTheStartStateRunsEveryCheckWithoutAMessage) {
    Devezavi& d = dz();
    for (int i : {9, 10, 11}) d.Tulostuskotelo[i].setVisible(false);

    paina();

    EXPECT_TRUE(boxes.shown().empty());
    for (TextBox* c : {&d.Text10, &d.Text11, &d.Text12, &d.Text13}) EXPECT_EQ(c->Text(), "35") << c->name();
    EXPECT_EQ(d.Syottokotelo[5].Text(), "501");
    EXPECT_EQ(d.Syottokotelo[0].Text(), "49");
    EXPECT_EQ(t().fckLuokka, 30.0f);
    EXPECT_EQ(t().tankoIndeksi, 4);
    EXPECT_EQ(t().tankoIndeksi2, 4);
    EXPECT_EQ(t().tankoIndeksiI, 4);
    EXPECT_EQ(t().paaTeksti, "T12");
    EXPECT_EQ(t().hakaTeksti, "T8");
    EXPECT_EQ(t().aPaloV, 25.0f);
    EXPECT_EQ(t().kulmaLisaPaloV, 0);
    EXPECT_EQ(t().aPaloJ, 12.0f);
    EXPECT_EQ(t().bminPalo, 120);
    EXPECT_EQ(t().telaDPaa, 50);
    EXPECT_EQ(t().bmin2leik, 116.0f);
    EXPECT_EQ(t().raekoko, 16);
    EXPECT_EQ(t().tuenta, "Vapaa");
    EXPECT_EQ(t().laskettu, 1);
    EXPECT_EQ(t().palkki, 1);
    EXPECT_TRUE(t().laskentaPyydetty);
    EXPECT_TRUE(t().piirraKayttotila);
    EXPECT_EQ(t().mitoituskuva, -1);
    EXPECT_EQ(loppuosia, 1);
    EXPECT_EQ(t().kierros, 2);
    for (int i : {9, 10, 11}) EXPECT_TRUE(d.Tulostuskotelo[i].Visible()) << i;

    Kuva& kuva = o().Kuva();
    EXPECT_TRUE(kuva.Visible());
    EXPECT_TRUE(kuva.Command2.Enabled());
    EXPECT_EQ(kuva.Command2.Caption, kKayttotila);
    EXPECT_FALSE(kuva.Text1.Visible());
    EXPECT_EQ(o().Lujtul().Text2.ForeColor(), QBColor(0));
    // The picture comes up without taking the keyboard from the main window.
    EXPECT_EQ(app().focusedControl(), &d.Laskentakasky);
}

TEST_F(LaskentaTest, RunsThatReachTheEndAreCountedAndTheCounterWrapsAfterAThousand) {
    t().kierros = 999;
    paina();
    EXPECT_EQ(t().kierros, 1000);
    paina();
    EXPECT_EQ(t().kierros, 2);
    EXPECT_EQ(loppuosia, 2);
}

TEST_F(LaskentaTest, WithoutATailTheChecksStillRunAndTheRunIsCounted) {
    ohjelma->laskennanLoppuosa = nullptr;
    paina();
    EXPECT_EQ(t().laskettu, 1);
    EXPECT_EQ(t().kierros, 2);
}

// A face box that is not exactly one of the ten face classes refuses the run with one
// message; the picture window is prepared all the same, but a run without a design
// leaves neither the diagram switch nor "T&aipuma" to open.
TEST_F(LaskentaTest, WrongFaceClassesRefuseTheRunWithOneMessage) {
    struct Tapaus {
        const char* ala;
        const char* yla;
    };
    const Tapaus tapaukset[] = {{"xc3", "XC3"}, {" XC3", "XC3"}, {"XF1", "XC3"}, {"-", "XC3"},
                                {"", "XC3"},    {"XC3 ", "XC3"}, {"xc3", ""}};
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string("\"") + c.ala + "\" / \"" + c.yla + "\"");
        alusta();
        Devezavi& d = dz();
        Kuva& kuva = o().Kuva();
        kuva.Command2.setEnabled(true);
        d.Command3.setEnabled(true);
        kuva.Command2.Caption = "x";
        kuva.Text1.setVisible(true);
        d.Text3.setText(c.ala);
        d.Text5.setText(c.yla);
        d.Syottokotelo[5].setText("x");
        t().laskettu = 0;
        ok();

        paina();

        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "Korjaa rasitusluokkamerkintä oikean muotoiseksi (isot kitjaimet)");
        EXPECT_EQ(boxes.shown()[0].title, "Morvik-3");
        EXPECT_EQ(loppuosia, 0);
        EXPECT_EQ(t().kierros, 1);
        EXPECT_EQ(t().laskettu, 0);
        EXPECT_EQ(d.Syottokotelo[5].Text(), "x");  // not recomputed: the covers did not run
        EXPECT_TRUE(kuva.Visible());
        EXPECT_FALSE(kuva.Command2.Enabled());
        EXPECT_FALSE(d.Command3.Enabled());
        EXPECT_EQ(kuva.Command2.Caption, kKayttotila);
        EXPECT_FALSE(kuva.Text1.Visible());
        EXPECT_TRUE(t().laskentaPyydetty);
        EXPECT_EQ(t().mitoituskuva, -1);
        EXPECT_EQ(app().focusedControl(), &d.Laskentakasky);
    }
}

// Covers of 25 (XC3 with no allowance), bars of 16 and stirrups of 8: the axis
// distance offered is 25 + 8 + 8 = 41.
struct PaloTapaus {
    const char* luokka;
    const char* jatkuvuus;
    const char* B;
    const char* D;
    const char* viesti;  // nullptr: none
    int cAla;
    double cSivu;
    const char* sivuTeksti;
};

TEST_F(LaskentaTest, FireTableRaisesTheCoversOfABeamAfterItsMessage) {
    const std::string jatkuvaLisa =
        "\r\nLisäksi jatkuvan palkin arvoja käytettäessä mahdollinen momentin uudelleen jakautuminen on oltava "
        "<=15% ja yläpinnan terästen ulotuttava riittävän etäälle tuesta jos paloluokka R90 tai suurempi.\r\n"
        "SFS-EN 1992 kohta 5.6.3";
    const std::string r180 =
        "Antamasi paloluokka R180 vaatii palkin minimileveydeksi 240 mm ja pääterästen keskiöetäisyydeksi a>= 60 "
        "mm. Nurkkaterästen keskiöetäisyyden palkin sivuilta oltava vähintään 70 mm, jos pääteräkset yhdessä "
        "kerroksessa." +
        jatkuvaLisa;
    const PaloTapaus tapaukset[] = {
        // Table 40 against 41 offered: nothing to say, small side covers stay.
        {"R60", "Vapaa", "120", "16", nullptr, 25, 25, "25"},
        {"R90", "Vapaa", "200", "16",
         "Antamasi paloluokka R90 vaatii palkin minimileveydeksi 150 mm ja pääterästen keskiöetäisyydeksi a>= 45 "
         "mm. Nurkkaterästen keskiöetäisyyden palkin sivuilta oltava vähintään 55 mm, jos pääteräkset yhdessä "
         "kerroksessa.\r\nSFS-EN 1992 kohta 5.6",
         29, 29, "29"},
        {"R180", "Jatkuva", "240", "16", r180.c_str(), 44, 44, "44"},
        // 55 - 8 - 12.5 = 34.5: the whole-millimetre bottom cover must reach it.
        {"R120", "Vapaa", "300", "25",
         "Antamasi paloluokka R120 vaatii palkin minimileveydeksi 200 mm ja pääterästen keskiöetäisyydeksi a>= 55 "
         "mm. Nurkkaterästen keskiöetäisyyden palkin sivuilta oltava vähintään 65 mm, jos pääteräkset yhdessä "
         "kerroksessa.\r\nSFS-EN 1992 kohta 5.6",
         35, 34.5, "34,5"},
        // The table gives 50.1 at 496 mm; as a single that is 50.0999985, so adding 0.9
        // stays below 51. The widest column has no corner increment and no corner note.
        {"R120", "Vapaa", "496", "16",
         "Antamasi paloluokka R120 vaatii palkin minimileveydeksi 200 mm ja pääterästen keskiöetäisyydeksi a>= 50 "
         "mm.\r\nSFS-EN 1992 kohta 5.6",
         34, 34, "34"},
    };
    for (const PaloTapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(c.luokka) + " " + c.jatkuvuus + " B " + c.B);
        alusta();
        Devezavi& d = dz();
        for (TextBox* p : {&d.Text6, &d.Text7, &d.Text8, &d.Text9}) p->setText("0");
        d.ComboPalo.setText(c.luokka);
        d.Combo_palkin_jatkuvuus.setText(c.jatkuvuus);
        d.Syottokotelo[3].setText(c.B);
        d.Combo_paater_D.setText(c.D);
        if (c.viesti) ok();

        paina();

        if (c.viesti) {
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.shown()[0].text, c.viesti);
            EXPECT_EQ(boxes.shown()[0].title, "Morvik-3");
        } else {
            EXPECT_TRUE(boxes.shown().empty());
        }
        EXPECT_EQ(t().tuenta, c.jatkuvuus);
        EXPECT_EQ(t().cAla, c.cAla);
        EXPECT_EQ(t().cSivu1, c.cSivu);
        EXPECT_EQ(t().cSivu2, c.cSivu);
        EXPECT_EQ(d.Text13.Text(), std::to_string(c.cAla));
        EXPECT_EQ(d.Text11.Text(), c.sivuTeksti);
        EXPECT_EQ(d.Text12.Text(), c.sivuTeksti);
        EXPECT_EQ(t().cYla, 25);  // the top face is never raised for fire
        EXPECT_EQ(loppuosia, 1);
    }
}

// A slab thinner than its fire class asks is thickened; the bottom cover is the
// smallest whole millimetre that gives the axis distance (65 - 12.5 = 52.5 needs 53).
// The cover box shows it without the crossing bars of an upper layer.
TEST_F(LaskentaTest, FireTableThickensASlabAndRaisesItsBottomCover) {
    for (bool ylakerros : {false, true}) {
        SCOPED_TRACE(ylakerros ? "upper layer" : "one layer");
        alusta();
        Devezavi& d = dz();
        app().userClick(d.Picture4);
        if (ylakerros) app().userClick(d.CheckSuLi);  // crossing bars of 10
        d.ComboPalo.setText("R240");
        d.Combo_paater_D.setText("25");
        d.Syottokotelo[15].setText("160");
        ok();

        paina();

        EXPECT_EQ(viestit(), std::vector<std::string>{
                                 "Antamasi paloluokka R240 vaatii laatan korkeudeksi 175 mm ja pääterästen "
                                 "keskiöetäisyydeksi a>= 65 mm. (Tuentatavasta riippuen, ks. diagrammi)\r\n"
                                 "SFS-EN 1992 kohta 5.6"});
        EXPECT_EQ(t().hLaatta, 175);
        EXPECT_EQ(d.Syottokotelo[15].Text(), "175");
        EXPECT_EQ(t().cAla, 53);
        EXPECT_EQ(t().DristI, ylakerros ? 10 : 0);
        EXPECT_EQ(d.Text13.Text(), ylakerros ? "43" : "53");
        EXPECT_EQ(loppuosia, 1);
    }
}

// A beam narrower than 50 mm is refused before the fire table can widen it; one of 50 mm is
// a beam, and the fire table widens it to the class's minimum as before. The table is not
// looked up again for the new width.
TEST_F(LaskentaTest, ABeamTooThinIsRefusedBeforeTheFireTableAndAThinOneIsWidened) {
    Devezavi& d = dz();
    d.Syottokotelo[3].setText("49");
    ok();
    paina();
    EXPECT_EQ(viestit(), std::vector<std::string>{"Ei lasketa näin ohutta palkkirakennetta!"});
    EXPECT_EQ(app().focusedControl(), &d.Syottokotelo[3]);
    EXPECT_EQ(d.Syottokotelo[3].Text(), "49");
    EXPECT_EQ(loppuosia, 0);

    boxes.clearShown();
    d.Syottokotelo[3].setText("50");
    ok();
    paina();
    // R60 below its first column: a = 40 + (35 - 40)(50 - 120)/(160 - 120) = 48.75, taken up
    // to 49, which the bottom's 35 + 8 + 6 = 49 already offers: the covers stay.
    ASSERT_EQ(viestit().size(), 1u);
    EXPECT_EQ(viestit()[0],
              "Antamasi paloluokka R60 vaatii palkin minimileveydeksi 120 mm ja pääterästen keskiöetäisyydeksi a>= "
              "49 mm. Nurkkaterästen keskiöetäisyyden palkin sivuilta oltava vähintään 59 mm, jos pääteräkset "
              "yhdessä kerroksessa.\r\nSFS-EN 1992 kohta 5.6");
    EXPECT_EQ(t().B, 120);
    EXPECT_EQ(d.Syottokotelo[3].Text(), "120");
    EXPECT_EQ(t().aPaloV, 49.0f);  // from the width of 50
    EXPECT_EQ(t().cAla, 35);
    EXPECT_EQ(t().bmin2leik, 116.0f);  // 35 + 35 + 2 x 8 + a mandrel of 30
    EXPECT_EQ(t().laskettu, 1);
    EXPECT_EQ(loppuosia, 1);
}

// The bar size is settled before the covers: a 40 mm bar would give an XC1 face a
// minimum cover of 32.
TEST_F(LaskentaTest, BarSizeIsCorrectedBeforeTheCoversAreComputed) {
    Devezavi& d = dz();
    for (TextBox* p : {&d.Text2, &d.Text3, &d.Text4, &d.Text5}) p->setText("XC1");
    d.Combo_paater_D.setText("40");
    ok();

    paina();

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Valitse 6,8,10,12,16,20,25,32   D=12 nyt valittu");
    EXPECT_EQ(boxes.shown()[0].title, "Pääterästen koko");
    EXPECT_EQ(t().D, 12);
    EXPECT_EQ(d.Combo_paater_D.Text(), "12");
    EXPECT_EQ(t().cMinAla, 10.0f);
    EXPECT_EQ(t().cMinYla, 10);
    EXPECT_EQ(t().cMinSivu1, 10);
    EXPECT_EQ(t().cMinSivu2, 10);
    EXPECT_EQ(d.Text13.Text(), "20");
}

// A stop keeps what the earlier stages wrote but marks nothing as calculated: the
// flags and the counter stay, the tail does not run, and the diagram button is off.
TEST_F(LaskentaTest, AStoppedRunLeavesTheFlagsAndDisablesTheDiagramButton) {
    Devezavi& d = dz();
    d.Syottokotelo[4].setText("79");
    t().laskettu = 0;
    t().palkki = 7;
    t().halkeamaLaskettu = 1;
    t().taipumaLaskettu = 1;
    t().laattatyyppi = "Kapea";
    ok();

    paina();

    EXPECT_EQ(viestit(), std::vector<std::string>{"Ei lasketa näin matalaa rakennetta!"});
    EXPECT_EQ(app().focusedControl(), &d.Syottokotelo[4]);
    EXPECT_EQ(t().laskettu, 0);
    EXPECT_EQ(t().palkki, 7);
    EXPECT_EQ(t().halkeamaLaskettu, 1);
    EXPECT_EQ(t().taipumaLaskettu, 1);
    EXPECT_EQ(t().laattatyyppi, "Kapea");
    EXPECT_EQ(t().kierros, 1);
    EXPECT_EQ(loppuosia, 0);
    EXPECT_FALSE(o().Kuva().Command2.Enabled());
    EXPECT_EQ(t().H, 79);  // the earlier stages' work is kept
    EXPECT_EQ(d.Syottokotelo[5].Text(), "");  // the covers never ran for it
}

// A narrow slab is always designed as simply supported and spanning one way. The run
// selects the first support kind without the list's stale marks.
TEST_F(LaskentaTest, NarrowSlabRunsWithTheFirstSupportKindAndKeepsItsOwnResultsValid) {
    Devezavi& d = dz();
    d.Combo_palkin_jatkuvuus.setText("Jatkuva");
    app().userClick(d.Picture4);
    app().userPick(d.ComboLaatanTy, 4);
    app().userClick(d.Check3);
    const auto kohde = t().aktiivinenKotelo;

    paina();

    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(d.ComboLaatanTy.ListIndex(), 0);
    EXPECT_EQ(d.ComboLaatanTy.Text(), "Vapaa yhteen suuntaan kantava ");
    EXPECT_EQ(t().laatanTuenta, "Vapaa yhteen suuntaan kantava ");
    EXPECT_EQ(t().laattatyyppiPalo, 0);
    EXPECT_EQ(t().tuenta, "Vapaa");
    EXPECT_EQ(t().laattatyyppi, "Kapea");
    EXPECT_EQ(d.Tankoluku_label[0].Caption, "Tankoja kpl");
    EXPECT_EQ(t().palkki, 0);
    EXPECT_EQ(t().aktiivinenKotelo, kohde);
    EXPECT_TRUE(o().Kuva().Command2.Enabled());
    EXPECT_EQ(d.Syottokotelo[5].Text(), "139");  // 180 - 35 - 6, not emptied
    EXPECT_EQ(loppuosia, 1);

    // The next beam takes its continuity from the list again, not the slab's "Vapaa".
    app().userClick(d.Picture1);
    paina();
    EXPECT_EQ(t().tuenta, "Jatkuva");
}

TEST_F(LaskentaTest, ANarrowSlabWiderThanFiveTimesItsThicknessStopsWithoutMovingTheCursor) {
    Devezavi& d = dz();
    app().userClick(d.Picture4);
    app().userClick(d.Check3);
    d.Syottokotelo[15].setText("201");
    ok();

    paina();

    EXPECT_EQ(viestit(), std::vector<std::string>{"Laattana laskettaessa tulisi olla B/H>=5"});
    EXPECT_EQ(app().focusedControl(), &d.Laskentakasky);
    EXPECT_EQ(loppuosia, 0);
    EXPECT_FALSE(o().Kuva().Command2.Enabled());
}

// A correction shown by the box the user leaves drops the press itself: the user
// reads it and presses again.
TEST_F(LaskentaTest, AMessageOfTheBoxBeingLeftDropsThePress) {
    Devezavi& d = dz();
    app().userClick(d.Picture4);
    app().userClick(d.Syottokotelo[16]);
    app().userType("900");
    ok();

    paina();

    EXPECT_EQ(viestit(), std::vector<std::string>{"anna leveydeksi 1000 mm"});
    EXPECT_EQ(t().kierros, 1);
    EXPECT_EQ(loppuosia, 0);
    paina();
    EXPECT_EQ(t().kierros, 2);
    EXPECT_EQ(t().bLaatta, 1000);
}

}  // namespace

// The concrete-class, steel-grade and partial-factor lists of the main window, the
// partial-factor window and the reduced-factor notice, and the stale marking of
// every material, factor, service-life, fire and support list.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "input/devezavi.h"
#include "app/ohjelma_fixture.h"
#include "platform/ui/keys.h"

using namespace morvik;
using namespace platform;
using morvik::testing::OhjelmaFixture;

namespace {

constexpr const char* kTerasHuomautus =
    "Pienennettyjen materiaaliosavarmuuslukujen käytön edellytyksistä saat lisätietoa klikkaamalla "
    "(Teräksen osavarmuusluku)-tekstiruutua. Tällöin avautuvalta lomakkeelta voit myös valita "
    "osavarmuusluvut.Pienennnettyjä osavarmuuskertoimia voidaan käyttää, kun toteutusluokka on 3 ja "
    "toleranssiluokka 2 (erityistoleranssiluokka).";
constexpr const char* kBetoniOtsikko = "PIENENNETTYJEN MATERIAALIOSAVARMUUSKERTOIMIEN KÄYTTÖ 1-rakenneluokka";
constexpr const char* kBetoniHuomautus =
    "Pienennettyjen materiaaliosavarmuuslukujen käytön edellytyksistä saat lisätietoa klikkaamalla "
    "(Teräksen osavarmuusluku)-tekstiruutua. Tällöin avautuvalta lomakkeelta voit myös valita "
    "laskennassa käytettävät osavarmuusluvut!\r\nTyömaalla valmistettavissa rakenteissa pienennettyjä "
    "osavarmuuskertoimia saa käyttää vain toteutusluokassa 3 ja kun toleranssiluokka on 2.";
constexpr const char* kA220 =
    "Pyöröteräs ei sisälly Eurokoodin betoniteräsvalikoimaan. Tämän teräslaadun käyttö tämän ohjelman "
    "laskennassa on lähinnä tarkoitettu korjausrakentamisessa esiintyvien vanhojen rakenteiden "
    "likimääräiseen tarkasteluun, mikäli alkuperäisiä laskelmia ei ole saatavilla.";

struct ListaTest : OhjelmaFixture {
    void SetUp() override { kaynnista(); }

    Materiaaliosavarmuusluvut& ikkuna() { return ohjelma->Materiaaliosavarmuusluvut(); }
    Varoitus& varoitus() { return ohjelma->Varoitus(); }

    // Picks the entry with this text as a user does.
    void poimi(ComboBox& lista, const std::string& rivi) {
        for (int i = 0; i < lista.ListCount(); ++i)
            if (lista.List(i) == rivi) {
                app().userPick(lista, i);
                return;
            }
        FAIL() << "no entry " << rivi << " in " << lista.name();
    }
    // Into the list by a click, then the text as the widget reports it after typing.
    void kirjoita(ComboBox& lista, const std::string& teksti) {
        app().userClick(lista);
        ASSERT_EQ(app().focusedControl(), &lista);
        app().userTextEdited(lista, teksti);
    }
    // Leaving whatever has the focus for the identifier box, which has no handlers.
    void jata() { app().userClick(dz().kohdelokero); }

    std::size_t varoitukset() {
        std::size_t n = 0;
        for (const DrawOp& op : ohjelma->Kuva().displayList().ops())
            if (op.kind == OpKind::Text && op.text == " Uudista laskenta!") ++n;
        return n;
    }
    std::vector<bool> optiot() {
        Materiaaliosavarmuusluvut& m = ikkuna();
        return {m.Option1.Value(), m.Option2.Value(), m.Option3.Value(),
                m.Option4.Value(), m.Option5.Value(), m.Option6.Value()};
    }
    std::string pari() { return dz().ComboTerOsav.Text() + "/" + dz().ComboBetOsav.Text(); }
    std::vector<std::string> peitteet() {
        return {dz().Text10.Text(), dz().Text11.Text(), dz().Text12.Text(), dz().Text13.Text()};
    }
};

// ---------------------------------------------------------------- stale marking

// What each list's pick or leaving marks besides its own work. A pick that changes an
// input withdraws the results (the warning, box 5 emptied, the diagram switch and
// "T&aipuma" off); a pick of what the list shows, or a selection made by code, withdraws
// nothing. The material and factor picks grey and refill the strength values either way,
// the fire and continuity picks hide the fire graphs, leaving a factor list greys the
// result rows. Before each case every mark is taken back, with the focus on a box that has
// no handlers.
TEST_F(ListaTest, StaleStepsOfEachHandler) {
    Devezavi& d = dz();
    struct Tapaus {
        const char* nimi;
        std::function<void()> toimi;
        bool poistaa;
        const char* kotelo5;  // box 5 afterwards; it held "501"
        bool harmaat, lujtul, graafit;
    };
    auto poimittu = [this](ComboBox& l, const char* r) { return [this, &l, r] { poimi(l, r); }; };
    auto jatetty = [this](ComboBox& l) {
        return [this, &l] {
            l.SetFocus();
            jata();
        };
    };
    const std::vector<Tapaus> tapaukset = {
        // Emptied, then written again by the cover computation of the new class.
        {"Bet_lokero_Click", poimittu(d.Bet_lokero, "C35/45"), true, "506", false, true, true},
        {"Ter_lokero_Click", poimittu(d.Ter_lokero, "B500B"), true, "", false, true, true},
        {"Ter_lokero_Click, the grade shown", poimittu(d.Ter_lokero, "B500B"), false, "501", false, true, false},
        {"ComboTerOsav_Click", poimittu(d.ComboTerOsav, "1.10"), true, "", false, true, true},
        {"ComboTerOsav_Click, the factor shown", poimittu(d.ComboTerOsav, "1.10"), false, "501", false, true, false},
        {"ComboBetOsav_Click, the factor shown", poimittu(d.ComboBetOsav, "1.50"), false, "501", false, true, false},
        {"ComboTerOsav_LostFocus", jatetty(d.ComboTerOsav), false, "501", true, false, false},
        {"ComboBetOsav_LostFocus", jatetty(d.ComboBetOsav), false, "501", true, false, false},
        // Written again by the cover computation (C35/45 since the first case).
        {"ComboKayttoika_Click, the life shown", poimittu(d.ComboKayttoika, "50"), false, "506", false, false, false},
        {"ComboKayttoika_Click", poimittu(d.ComboKayttoika, "100"), true, "501", false, false, true},
        {"ComboPalo_Click", poimittu(d.ComboPalo, "R90"), true, "", false, false, true},
        {"ComboPalo_Click, the class shown", poimittu(d.ComboPalo, "R90"), false, "501", false, false, true},
        {"Combo_palkin_jatkuvuus_Click", poimittu(d.Combo_palkin_jatkuvuus, "Jatkuva"), true, "", false, false,
         true},
        // Hidden on the rectangle: chosen by code, which is no change of the user's.
        {"ComboLaatanTy_Click", [&d] { d.ComboLaatanTy.setListIndex(3); }, false, "501", false, false, false},
    };
    Kuva& kuva = ohjelma->Kuva();
    morvik::Lujtul& lujtul = ohjelma->Lujtul();
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        d.kohdelokero.SetFocus();
        for (int i = 0; i <= 18; ++i) d.Tulostuskotelo[i].setForeColor(QBColor(0));
        d.Tulostuskotelo[0].setText("");
        d.Tulostuskotelo[17].setText("r");
        d.Syottokotelo[5].setText("501");
        kuva.Command2.setEnabled(true);
        d.Command3.setEnabled(true);
        lujtul.Text2.setForeColor(QBColor(0));
        ohjelma->Graafeja().Show();
        const std::size_t ennen = varoitukset();

        t.toimi();

        EXPECT_EQ(varoitukset(), ennen + (t.poistaa ? 1 : 0));
        EXPECT_EQ(d.Tulostuskotelo[0].Text(), t.poistaa ? "Uudista laskenta!" : "");
        EXPECT_EQ(d.Tulostuskotelo[17].Text(), t.poistaa ? " " : "r");
        EXPECT_EQ(d.Syottokotelo[5].Text(), t.kotelo5);
        EXPECT_EQ(kuva.Command2.Enabled(), !t.poistaa);
        EXPECT_EQ(d.Command3.Enabled(), !t.poistaa);
        EXPECT_EQ(d.Tulostuskotelo[17].ForeColor(), t.harmaat ? QBColor(8) : QBColor(0));
        EXPECT_EQ(d.Tulostuskotelo[18].ForeColor(), QBColor(0));  // row 18 never
        EXPECT_EQ(lujtul.Text2.ForeColor(), t.lujtul ? QBColor(8) : QBColor(0));
        EXPECT_EQ(ohjelma->Graafeja().Visible(), !t.graafit);
        EXPECT_FALSE(kuva.Visible());
        EXPECT_FALSE(lujtul.Visible());
        // After a list choice a calculation gives the focus back to no input box.
        for (int kotelo : {2, 3, 4, 6, 7, 8, 9, 11, 14, 15}) EXPECT_NE(ohjelma->tila.aktiivinenKotelo, kotelo);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ListaTest, FocusTargetsOfTheMaterialLists) {
    Devezavi& d = dz();
    const std::pair<ComboBox*, int> paikat[] = {
        {&d.Bet_lokero, 30}, {&d.Ter_lokero, 32}, {&d.ComboTerOsav, 43}, {&d.ComboBetOsav, 44}};
    for (const auto& [lista, paikka] : paikat) {
        poimi(*lista, lista->List(1));
        EXPECT_EQ(ohjelma->tila.aktiivinenKotelo, paikka) << lista->name();
    }
}

// ---------------------------------------------------------------- class and grade

// The start texts run no handler: class and grade stay unset until a pick, a leave
// or a calculation.
TEST_F(ListaTest, StartTextsStoreNothing) {
    const Suunnittelutila& t = ohjelma->tila;
    EXPECT_EQ(dz().Bet_lokero.Text(), "C30/37");
    EXPECT_EQ(dz().Ter_lokero.Text(), "A500HW");
    EXPECT_EQ(t.fckLuokka, 0.0f);
    EXPECT_EQ(t.betoniluokka, "");
    EXPECT_EQ(t.terasLaatu, "");
    // The factor window was loaded hidden by the start-up's steel pick.
    ASSERT_TRUE(ohjelma->Materiaaliosavarmuusluvut.loaded());
    EXPECT_FALSE(ikkuna().Visible());
    EXPECT_EQ(optiot(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(pari(), "1.15/1.50");
    EXPECT_FALSE(ohjelma->Varoitus.loaded());

    // Leaving the lists stores them.
    dz().Bet_lokero.SetFocus();
    dz().Ter_lokero.SetFocus();
    jata();
    EXPECT_EQ(t.fckLuokka, 30.0f);
    EXPECT_EQ(t.terasLaatu, "A500HW");
    EXPECT_EQ(t.betoniluokka, "");  // only a pick stores the class text
}

TEST_F(ListaTest, CoversFollowTheConcreteClassButNotTheSteelGrade) {
    Devezavi& d = dz();
    const Suunnittelutila& t = ohjelma->tila;
    // The strength values are refilled before the class changes: each pick shows the
    // fck of the class before it.
    auto lujtulinFck = [this] {
        const std::string& s = ohjelma->Lujtul().Text2.Text();
        std::size_t alku = 0;
        for (int rivi = 0; rivi < 2; ++rivi) alku = s.find("\r\n", alku) + 2;
        return s.substr(alku, s.find("\r\n", alku) - alku);
    };
    poimi(d.Bet_lokero, "C35/45");
    EXPECT_EQ(lujtulinFck(), "00");
    EXPECT_EQ(t.betoniluokka, "C35/45");
    EXPECT_EQ(t.fckLuokka, 35.0f);
    EXPECT_EQ(peitteet(), (std::vector<std::string>{"30", "30", "30", "30"}));
    EXPECT_EQ(d.Syottokotelo[5].Text(), "506");
    EXPECT_EQ(d.Syottokotelo[0].Text(), "44");

    poimi(d.Bet_lokero, "C30/37");
    EXPECT_EQ(lujtulinFck(), "35");
    EXPECT_EQ(peitteet(), (std::vector<std::string>{"35", "35", "35", "35"}));
    EXPECT_EQ(d.Syottokotelo[5].Text(), "501");
    EXPECT_EQ(d.Syottokotelo[0].Text(), "49");

    poimi(d.Ter_lokero, "A700HW");
    EXPECT_EQ(peitteet(), (std::vector<std::string>{"35", "35", "35", "35"}));
    EXPECT_EQ(d.Syottokotelo[0].Text(), "49");
    EXPECT_EQ(t.terasLaatu, "");  // stored on leaving only
    jata();
    EXPECT_EQ(t.terasLaatu, "A700HW");
}

// The grade's advice comes on every leave, also when nothing was changed, and
// lets the focus move on; the click that left the list is dropped.
TEST_F(ListaTest, RoundBarAdviceOnEveryLeave) {
    Devezavi& d = dz();
    poimi(d.Ter_lokero, "A220");
    for (int kerta = 0; kerta < 2; ++kerta) {
        SCOPED_TRACE(kerta);
        d.Ter_lokero.SetFocus();
        d.Syottokotelo[6].setBackColor(RGB(255, 255, 255));
        d.Syottokotelo[20].setText("150");
        d.Syottokotelo[21].setText("110");
        boxes.clearShown();
        boxes.queue(MsgAnswer::OK);
        app().userClick(d.Syottokotelo[6]);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, kA220);
        EXPECT_EQ(boxes.shown()[0].title, "Morvik-3");
        EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::OK);
        EXPECT_EQ(ohjelma->tila.terasLaatu, "A220");
        // GotFocus ran (yellow), the box's Click did not (the service moments stay).
        EXPECT_EQ(app().focusedControl(), &d.Syottokotelo[6]);
        EXPECT_EQ(d.Syottokotelo[6].BackColor(), RGB(255, 255, 0));
        EXPECT_EQ(d.Syottokotelo[20].Text(), "150");
        EXPECT_EQ(d.Syottokotelo[21].Text(), "110");
    }
}

// ---------------------------------------------------------------- factor lists

TEST_F(ListaTest, SteelFactorPicksSetTheConcreteFactorAndTheOptions) {
    struct Tapaus {
        const char* teras;
        const char* betoni;
        std::vector<bool> optiot;
        bool huomautus;  // on leaving
    } tapaukset[] = {
        {"1.10", "1.50", {false, true, false, false, false, false}, true},
        {"1.05", "1.45", {false, false, false, true, false, false}, true},
        // "1.0" selects no option: the last choice stays.
        {"1.0", "1.20", {false, false, false, true, false, false}, true},
        {"1.15", "1.50", {true, false, false, false, false, false}, false},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.teras);
        poimi(dz().ComboTerOsav, c.teras);
        EXPECT_EQ(dz().ComboBetOsav.Text(), c.betoni);
        EXPECT_EQ(optiot(), c.optiot);
        jata();
        EXPECT_FLOAT_EQ(ohjelma->tila.gammaS, std::stof(c.teras));
        if (c.huomautus) {
            ASSERT_TRUE(ohjelma->Varoitus.loaded());
            EXPECT_TRUE(varoitus().Visible());
            EXPECT_EQ(varoitus().Caption, "VAROITUS!");
            EXPECT_EQ(varoitus().Text1.Text(), kTerasHuomautus);
            varoitus().CommandOK_Click();
            EXPECT_FALSE(varoitus().Visible());
        } else {
            EXPECT_TRUE(!ohjelma->Varoitus.loaded() || !varoitus().Visible());
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ListaTest, ConcreteFactorPicksFollowThePair) {
    Devezavi& d = dz();
    struct Tapaus {
        const char* teras;
        const char* betoni;
        const char* jalkeen;  // concrete text after the pick
        std::vector<bool> optiot;
    } tapaukset[] = {
        {"1.10", "1.35", "1.35", {false, false, true, false, false, false}},
        {"1.10", "1.50", "1.50", {false, true, false, false, false, false}},
        {"1.05", "1.35", "1.35", {false, false, false, false, true, false}},
        {"1.05", "1.45", "1.45", {false, false, false, true, false, false}},
        // The reduction with row 4 chosen.
        {"1.05", "1.23", "1.23", {false, false, false, true, false, true}},
        // "1.15" with "1.50" touches no option.
        {"1.15", "1.50", "1.50", {true, false, false, false, false, false}},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(c.teras) + "/" + c.betoni);
        poimi(d.ComboTerOsav, c.teras);
        poimi(d.ComboBetOsav, c.betoni);
        EXPECT_EQ(d.ComboBetOsav.Text(), c.jalkeen);
        EXPECT_EQ(d.ComboTerOsav.Text(), c.teras);
        EXPECT_EQ(optiot(), c.optiot);
    }
}

// With steel "1.15" and the reduction not yet chosen, picking "1.20" runs the
// reduction option, which finds row 1 and writes "1.28". Picked again, the option is
// already chosen, runs nothing, and "1.20" stays.
TEST_F(ListaTest, ReductionDependsOnWhatWasChosenBefore) {
    Devezavi& d = dz();
    poimi(d.ComboBetOsav, "1.20");
    EXPECT_EQ(pari(), "1.15/1.28");
    EXPECT_TRUE(ikkuna().Option6.Value());
    EXPECT_TRUE(ikkuna().Option1.Value());
    poimi(d.ComboBetOsav, "1.20");
    EXPECT_EQ(pari(), "1.15/1.20");
    poimi(d.ComboBetOsav, "1.28");
    EXPECT_EQ(pari(), "1.15/1.28");
}

TEST_F(ListaTest, LeavingConcreteFactorNoticeAndColours) {
    Devezavi& d = dz();
    const Color pinkki = RGB(255, 183, 183);
    d.ComboBetOsav.setBackColor(pinkki);
    d.ComboTerOsav.setBackColor(pinkki);
    d.ComboBetOsav.SetFocus();
    jata();
    EXPECT_EQ(d.ComboBetOsav.BackColor(), RGB(255, 255, 255));
    EXPECT_FALSE(ohjelma->Varoitus.loaded());  // "1.50": no notice

    poimi(d.ComboBetOsav, "1.45");
    EXPECT_FALSE(ohjelma->Varoitus.loaded());  // the notice waits for the leaving
    d.ComboBetOsav.setBackColor(pinkki);
    jata();
    EXPECT_EQ(d.ComboBetOsav.BackColor(), RGB(255, 255, 255));  // white although still reduced
    EXPECT_FLOAT_EQ(ohjelma->tila.gammaC, 1.45f);
    ASSERT_TRUE(ohjelma->Varoitus.loaded());
    EXPECT_TRUE(varoitus().Visible());
    EXPECT_EQ(varoitus().Caption, kBetoniOtsikko);
    EXPECT_EQ(varoitus().Text1.Text(), kBetoniHuomautus);
    EXPECT_EQ(app().zOrder().front(), &varoitus());

    // A later notice replaces the open one's caption and text.
    d.ComboTerOsav.SetFocus();
    poimi(d.ComboTerOsav, "1.10");
    jata();
    EXPECT_EQ(varoitus().Caption, "VAROITUS!");
    EXPECT_EQ(varoitus().Text1.Text(), kTerasHuomautus);
    EXPECT_EQ(d.ComboTerOsav.BackColor(), pinkki);  // the steel list is not touched
}

// Typing "1.12" and clicking another control: the list is back on its factor and keeps the
// focus, and the click is dropped, whatever was clicked (a box, the calculate button, or the
// deflection button by its Alt key).
TEST_F(ListaTest, InvalidSteelFactorHoldsTheFocus) {
    Devezavi& d = dz();
    int laskettu = 0, taipuma = 0;
    d.Laskentakasky.onClick = [&laskettu] { ++laskettu; };
    d.Command3.setEnabled(true);
    d.Command3.onClick = [&taipuma] { ++taipuma; };
    poimi(d.ComboTerOsav, "1.10");
    d.Syottokotelo[6].setBackColor(RGB(255, 255, 255));

    const std::vector<std::pair<const char*, std::function<void()>>> yritykset = {
        {"box 6", [&] { app().userClick(d.Syottokotelo[6]); }},
        {"Laskentakasky", [&] { app().userClick(d.Laskentakasky); }},
        {"Alt+A", [&] { app().userKey('A', keys::AltMask, std::nullopt); }},
    };
    std::size_t viestit = 0;
    for (const auto& [nimi, yritys] : yritykset) {
        SCOPED_TRACE(nimi);
        if (ohjelma->Varoitus.loaded()) varoitus().Hide();
        // The typed factor has withdrawn the results and disabled the button; enabled, its
        // accelerator's click is dropped as a mouse click is.
        d.Command3.setEnabled(true);
        app().userActivate(d);
        app().userTextEdited(d.ComboTerOsav, "1.12");
        boxes.queue(MsgAnswer::OK);
        yritys();
        EXPECT_EQ(boxes.shown().size(), ++viestit);
        EXPECT_EQ(boxes.shown().back().title, "MorvikEC");
        EXPECT_EQ(d.ComboTerOsav.Text(), "1.10");
        // The list is not left, so its own notice waits for the leaving.
        EXPECT_FALSE(ohjelma->Varoitus.loaded() && varoitus().Visible());
        EXPECT_EQ(d.ActiveControl(), &d.ComboTerOsav);
        EXPECT_EQ(d.Syottokotelo[6].BackColor(), RGB(255, 255, 255));  // no GotFocus
        EXPECT_EQ(d.Syottokotelo[20].Text(), "150");                     // no Click
        EXPECT_EQ(laskettu, 0);
        EXPECT_EQ(taipuma, 0);
    }
}

// ---------------------------------------------------------------- factor window

TEST_F(ListaTest, FactorWindowOptions) {
    Materiaaliosavarmuusluvut& m = ikkuna();
    OptionButton* o[7] = {nullptr, &m.Option1, &m.Option2, &m.Option3, &m.Option4, &m.Option5, &m.Option6};
    struct Tapaus {
        std::vector<int> valinnat;  // rows clicked in this order
        const char* pari;
        std::vector<bool> optiot;
    } tapaukset[] = {
        {{2, 4}, "1.05/1.45", {false, false, false, true, false, false}},
        {{2, 5}, "1.05/1.35", {false, false, false, false, true, false}},
        {{4, 2}, "1.10/1.50", {false, true, false, false, false, false}},
        {{1, 6}, "1.15/1.28", {true, false, false, false, false, true}},
        {{2, 6}, "1.10/1.28", {false, true, false, false, false, true}},
        {{4, 6}, "1.05/1.23", {false, false, false, true, false, true}},
        {{3, 6}, "1.10/1.20", {false, false, true, false, false, true}},
        {{5, 6}, "1.05/1.20", {false, false, false, false, true, true}},
        // A full pair after the reduction undoes it.
        {{1, 6, 3}, "1.10/1.35", {false, false, true, false, false, false}},
        {{4, 6, 5}, "1.05/1.35", {false, false, false, false, true, false}},
    };
    m.Show();
    for (const Tapaus& c : tapaukset) {
        std::string nimi;
        for (int r : c.valinnat) nimi += std::to_string(r);
        SCOPED_TRACE(nimi);
        for (int r : c.valinnat) app().userClick(*o[r]);
        EXPECT_EQ(pari(), c.pari);
        EXPECT_EQ(optiot(), c.optiot);
    }
    // The window writes the lists only: nothing is marked stale, no notice.
    EXPECT_EQ(dz().Tulostuskotelo[0].ForeColor(), QBColor(12));
    EXPECT_FALSE(ohjelma->Varoitus.loaded());
}

// A user's click on the chosen row re-applies it, so the normal pair comes back
// after typing into the lists.
TEST_F(ListaTest, ClickOnTheChosenRowRestoresThePair) {
    Devezavi& d = dz();
    kirjoita(d.ComboBetOsav, "1.35");
    ikkuna().Show();
    app().userClick(ikkuna().Option1);
    EXPECT_EQ(pari(), "1.15/1.50");
    EXPECT_TRUE(ikkuna().Option1.Value());
}

TEST_F(ListaTest, FactorWindowOpensFromBothLabelsAndHides) {
    Materiaaliosavarmuusluvut& m = ikkuna();
    EXPECT_EQ(m.Caption,
              "Materiaaliosavarmuusluvut murtorajatilatarkasteluissa. (Normaalisti vallitseva ja tilapäinen "
              "mitoitustilanne)");
    EXPECT_EQ(m.BackColor(), RGB(175, 179, 188));
    EXPECT_EQ(m.Text6.Text(), "0.85x1.50=1.28\r\n0.85x1.45=1.23\r\n0.85x1.35=1.15>1.20");
    EXPECT_EQ(m.Text1.Text(), "1.15/1.50");
    EXPECT_EQ(m.Label5.Caption,
              "Yllä olevan ehdon toteutuessa ja jos betonin lujuuden keskihajonnan osoitetaan olevan enintään "
              "10%, voidaan betonin osavarmuuslukua pienentää arvoon 1.35. ");
    for (Label* l : {&dz().Labelbetoninluokka, &dz().LabelTeraslaatu}) {
        SCOPED_TRACE(l->name());
        app().userClick(*l);
        EXPECT_TRUE(m.Visible());
        app().userClick(m.CommandPoistu);
        EXPECT_FALSE(m.Visible());
    }
    EXPECT_EQ(pari(), "1.15/1.50");
}

}  // namespace

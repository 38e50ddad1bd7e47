// Editing the main window: type-over entry, number reading, leaving a box, the
// stale-result warning and the slab options.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/moduuli1.h"
#include "app/ohjelma_fixture.h"
#include "platform/ui/keys.h"

using namespace morvik;
using namespace platform;
using morvik::testing::OhjelmaFixture;

namespace {

struct MuokkausTest : OhjelmaFixture {
    TextBox& kotelo(int i) { return dz().Syottokotelo[i]; }
    // A key as the user presses it on the focused control.
    void nappain(int ascii) { app().userKey(ascii, 0, static_cast<char32_t>(ascii)); }
    void ctrl(char kirjain) {
        app().userKey(kirjain, keys::CtrlMask, static_cast<char32_t>(kirjain - 'A' + 1));
    }
    // Box 3 entered by Tab from box 5, which holds the focus before it.
    void tabKoteloon3() {
        kotelo(5).SetFocus();
        app().userTab();
        ASSERT_EQ(app().focusedControl(), &kotelo(3));
    }
    // Focus into box i from code, the text set, then Tab away (no click anywhere).
    void jata(int i, const std::string& teksti) {
        kotelo(i).SetFocus();
        ASSERT_EQ(app().focusedControl(), &kotelo(i));
        kotelo(i).setText(teksti);
        app().userTab();
        ASSERT_NE(app().focusedControl(), &kotelo(i));
    }
    std::vector<const DrawOp*> varoitukset() {
        std::vector<const DrawOp*> v;
        for (const DrawOp& op : ohjelma->Kuva().displayList().ops())
            if (op.kind == OpKind::Text && op.text == " Uudista laskenta!") v.push_back(&op);
        return v;
    }
};

// ---------------------------------------------------------------- type-over

TEST_F(MuokkausTest, FirstKeyAfterTabReplacesTheText) {
    kaynnista();
    tabKoteloon3();
    EXPECT_EQ(kotelo(3).BackColor(), RGB(255, 255, 0));
    EXPECT_EQ(ohjelma->tila.kirjoitusAlkanut, 0);
    nappain('2');
    EXPECT_EQ(kotelo(3).Text(), "2");
    nappain('5');
    EXPECT_EQ(kotelo(3).Text(), "25");
    EXPECT_EQ(ohjelma->tila.kirjoitusAlkanut, 1);
}

// What the first key does to "300" and what a digit typed after it gives.
TEST_F(MuokkausTest, FirstKeyTable) {
    struct Tapaus {
        const char* nimi;
        int ascii;
        const char* jalkeen;     // text after the first key
        const char* numeronJalkeen;  // text after a further "7"
    } tapaukset[] = {
        {"Backspace", keys::Backspace, "30", "307"},
        {"Enter", keys::Enter, "300", "3007"},
        {"digit", '4', "4", "47"},
        {"Escape clears", keys::Escape, "", "7"},
        {"Ctrl+V clears, then pastes", 22, "12", "127"},
        // Copying must not destroy the value it copies.
        {"Ctrl+C keeps", 3, "300", "3007"},
        {"Ctrl+X keeps", 24, "300", "3007"},
    };
    kaynnista();
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app().clipboard() = "12";
        kotelo(3).setText("300");
        tabKoteloon3();
        nappain(t.ascii);
        EXPECT_EQ(kotelo(3).Text(), t.jalkeen);
        nappain('7');
        EXPECT_EQ(kotelo(3).Text(), t.numeronJalkeen);
    }
}

TEST_F(MuokkausTest, CutOfASelectedValueKeepsItOnTheClipboard) {
    kaynnista();
    tabKoteloon3();
    kotelo(3).setSelection(0, 3);
    ctrl('X');
    EXPECT_EQ(app().clipboard(), "300");
    EXPECT_EQ(kotelo(3).Text(), "");
    ctrl('V');
    EXPECT_EQ(kotelo(3).Text(), "300");
}

TEST_F(MuokkausTest, ClickMidTextReplacesAllButASecondClickDoesNotRestoreTypeOver) {
    kaynnista();
    app().userClick(kotelo(3));
    kotelo(3).setSelection(1, 0);
    nappain('9');
    EXPECT_EQ(kotelo(3).Text(), "9");
    app().userClick(kotelo(3));
    kotelo(3).setSelection(0, 0);
    nappain('8');
    EXPECT_EQ(kotelo(3).Text(), "89");
}

TEST_F(MuokkausTest, EveryKeyDisablesTheDeflectionButton) {
    kaynnista();
    for (int ascii : {int('5'), keys::Backspace, keys::Enter, 3}) {
        SCOPED_TRACE(ascii);
        dz().Command3.setEnabled(true);
        tabKoteloon3();
        nappain(ascii);
        EXPECT_FALSE(dz().Command3.Enabled());
    }
}

// A box of another window whose own focus handler sets no state shares the one
// program-wide state: type-over only until a key is typed anywhere.
TEST_F(MuokkausTest, BoxOfAnotherWindowGetsTypeOverOnlyWhileTheStateIsZero) {
    kaynnista();
    Suunnittelutila& t = ohjelma->tila;
    TextBox& vieras = ohjelma->Ohjeita().Text1;
    tabKoteloon3();
    vieras.setText("abc");
    int k = 'x';
    Kotelon_tyhjennys(t, vieras, k);
    EXPECT_EQ(vieras.Text(), "");
    EXPECT_EQ(k, 'x');

    tabKoteloon3();
    nappain('1');
    vieras.setText("abc");
    Kotelon_tyhjennys(t, vieras, k);
    EXPECT_EQ(vieras.Text(), "abc");
}

// ---------------------------------------------------------------- numbers

TEST(Desimaaliluku, ReadsCommaOrPoint) {
    struct {
        const char* teksti;
        double arvo;
    } tapaukset[] = {
        {"12,5", 12.5}, {"12.5", 12.5},  {",5", 0.5},   {"-3,25", -3.25}, {"250 mm", 250},
        {"1,5,3", 1.5}, {"1.234,5", 1.234}, {"2,5E3", 2500}, {"", 0},      {"abc", 0},
        {"  40", 40},   {"0,5", 0.5},    {"136,8", 136.8}, {"1 000", 1000},
    };
    for (auto& c : tapaukset) EXPECT_DOUBLE_EQ(Desimaaliluku(c.teksti), c.arvo) << c.teksti;
    // Beyond the range of a double: no end of the program, a finite value.
    EXPECT_TRUE(std::isfinite(Desimaaliluku("1E400")));
}

// ---------------------------------------------------------------- leaving a box

TEST_F(MuokkausTest, LeavingBlanksRowsZeroToSeventeenAndKeepsColours) {
    kaynnista();
    Devezavi& d = dz();
    d.vanhaVaroitus();
    d.Tulostuskotelo[5].setForeColor(QBColor(8));
    d.Tulostuskotelo[5].setText("grey");
    d.Tulostuskotelo[18].setText("row 18");
    jata(9, "120");
    for (int i = 0; i <= 17; ++i) EXPECT_EQ(d.Tulostuskotelo[i].Text(), " ") << "row " << i;
    EXPECT_EQ(d.Tulostuskotelo[18].Text(), "row 18");
    EXPECT_EQ(d.Tulostuskotelo[0].ForeColor(), QBColor(12));
    EXPECT_EQ(d.Tulostuskotelo[5].ForeColor(), QBColor(8));
    EXPECT_EQ(kotelo(9).BackColor(), RGB(255, 255, 255));
    EXPECT_EQ(ohjelma->tila.aktiivinenKotelo, 9);
}

TEST_F(MuokkausTest, LeavingTheMomentBoxDerivesTheServiceMoments) {
    struct {
        char erotin;
        const char* MEd;
        float MkMEd;
        double MkpMk;
        double Mk;
        const char* kotelo20;
        const char* kotelo21;
    } tapaukset[] = {
        {',', "250", 0.75f, 0.73, 187.5, "187,5", "136,8"},
        {'.', "250", 0.75f, 0.73, 187.5, "187.5", "136.8"},
        {',', "-99.99", 0.75f, 0.73, -75, "-75", "-54,8"},
        {',', "199", 0, 0, 0, "0", "0"},  // before any calculation
    };
    for (auto& c : tapaukset) {
        SCOPED_TRACE(c.MEd);
        kaynnista(c.erotin);
        Suunnittelutila& t = ohjelma->tila;
        t.MkMEd = c.MkMEd;
        t.MkpMk = c.MkpMk;
        jata(6, c.MEd);
        EXPECT_DOUBLE_EQ(t.MEd, Desimaaliluku(c.MEd));
        EXPECT_DOUBLE_EQ(t.Mk, c.Mk);
        EXPECT_EQ(kotelo(20).Text(), c.kotelo20);
        EXPECT_EQ(kotelo(21).Text(), c.kotelo21);
    }
    EXPECT_EQ(ohjelma->tila.aktiivinenKotelo, 6);
}

TEST_F(MuokkausTest, MkpIsHeldInSinglePrecision) {
    kaynnista();
    Suunnittelutila& t = ohjelma->tila;
    t.MkMEd = 0.75f;
    t.MkpMk = 0.73;
    jata(6, "250");
    EXPECT_EQ(t.Mkp, 136.8f);
}

// A moment whose service moments leave the range of their types: nothing derived.
TEST_F(MuokkausTest, HugeMomentLeavesTheServiceMomentsAsTheyWere) {
    for (const char* MEd : {"1E39", "1E308"}) {
        SCOPED_TRACE(MEd);
        kaynnista();
        Suunnittelutila& t = ohjelma->tila;
        t.MkMEd = 0.75f;
        t.MkpMk = 0.73;
        t.Mk = 12;
        t.Mkp = 9.5f;
        jata(6, MEd);
        EXPECT_EQ(kotelo(20).Text(), "150");
        EXPECT_EQ(kotelo(21).Text(), "110");
        EXPECT_DOUBLE_EQ(t.Mk, 12);
        EXPECT_EQ(t.Mkp, 9.5f);
        for (int i = 0; i <= 17; ++i) EXPECT_EQ(dz().Tulostuskotelo[i].Text(), " ");
    }
}

TEST_F(MuokkausTest, LeavingTheHeightBoxUpdatesDepthAndSteelDistance) {
    struct {
        const char* h;
        std::int16_t dTanko;
        double d;
        const char* kotelo5;
    } tapaukset[] = {
        {"550", 0, 501, "0"},
        {"550", 507, 501, "507"},
        {"550,5", 0, 501, "0"},  // the comma ends the number here
        {"550.5", 0, 501.5, "0"},
    };
    for (auto& c : tapaukset) {
        SCOPED_TRACE(c.h);
        kaynnista();
        Devezavi& d = dz();
        Suunnittelutila& t = ohjelma->tila;
        d.Combo_haan_koko.setText("8");
        d.Combo_paater_D.setText("12");
        d.Text10.setText("35");
        d.Text13.setText("35");
        t.dTanko = c.dTanko;
        jata(4, c.h);
        EXPECT_DOUBLE_EQ(t.d, c.d);
        EXPECT_DOUBLE_EQ(t.a, 49);
        EXPECT_EQ(kotelo(0).Text(), "49");
        EXPECT_EQ(kotelo(5).Text(), c.kotelo5);
    }
}

TEST_F(MuokkausTest, SlabWidthRules) {
    struct {
        int check3;
        const char* leveys;
        const char* viesti;  // nullptr: none
        const char* tulos;
    } tapaukset[] = {
        {0, "1200", "anna leveydeksi 1000 mm", "1000"},
        {0, "1000,0", nullptr, "1000,0"},
        {0, "", "anna leveydeksi 1000 mm", "1000"},
        {1, "1500", nullptr, "1500"},
        {1, "1501", "Laske leveä laatta 1 metrin laattakaistana ", "1000"},
        {1, "600", nullptr, "600"},
    };
    for (auto& c : tapaukset) {
        SCOPED_TRACE(std::string(c.leveys) + " ticked " + std::to_string(c.check3));
        kaynnista();
        kotelo(16).setVisible(true);
        dz().Check3.setValue(c.check3);
        boxes.clearShown();
        if (c.viesti) boxes.queue(MsgAnswer::OK);
        jata(16, c.leveys);
        EXPECT_EQ(kotelo(16).Text(), c.tulos);
        if (c.viesti) {
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.shown()[0].text, c.viesti);
            EXPECT_EQ(boxes.shown()[0].title, "Morvik-3");
            EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::OK);
        } else {
            EXPECT_TRUE(boxes.shown().empty());
        }
    }
}

// ---------------------------------------------------------------- stale marking

TEST_F(MuokkausTest, ClickOnABoxMarksStale) {
    kaynnista();
    Devezavi& d = dz();
    const auto alussa = varoitukset().size();  // start-up's own list handlers warn too
    ohjelma->Kuva().Command2.setEnabled(true);
    d.Command3.setEnabled(true);
    d.Tulostuskotelo[0].setText("");
    kotelo(5).setText("501");
    app().userClick(kotelo(3));
    EXPECT_EQ(d.Tulostuskotelo[0].Text(), "Uudista laskenta!");
    EXPECT_EQ(d.Tulostuskotelo[0].ForeColor(), QBColor(12));
    EXPECT_EQ(kotelo(5).Text(), "");
    EXPECT_FALSE(ohjelma->Kuva().Command2.Enabled());
    EXPECT_TRUE(d.Command3.Enabled());
    EXPECT_EQ(kotelo(20).Text(), "150");
    EXPECT_EQ(kotelo(21).Text(), "110");
    EXPECT_EQ(varoitukset().size(), alussa + 1);
    EXPECT_FALSE(ohjelma->Kuva().Visible());

    app().userClick(kotelo(6));
    EXPECT_EQ(kotelo(20).Text(), "");
    EXPECT_EQ(kotelo(21).Text(), "");

    // A click into the box that already has the focus runs the same steps.
    ASSERT_EQ(app().focusedControl(), &kotelo(6));
    kotelo(20).setText("150");
    kotelo(21).setText("110");
    kotelo(5).setText("501");
    ohjelma->Kuva().Command2.setEnabled(true);
    const auto ennen = varoitukset().size();
    app().userClick(kotelo(6));
    EXPECT_EQ(kotelo(20).Text(), "");
    EXPECT_EQ(kotelo(21).Text(), "");
    EXPECT_EQ(kotelo(5).Text(), "");
    EXPECT_FALSE(ohjelma->Kuva().Command2.Enabled());
    EXPECT_EQ(varoitukset().size(), ennen + 1);
}

TEST_F(MuokkausTest, ClickOnTheSketchOnlyWarns) {
    kaynnista();
    Devezavi& d = dz();
    const auto alussa = varoitukset().size();
    ohjelma->Kuva().Command2.setEnabled(true);
    kotelo(5).setText("501");
    d.Tulostuskotelo[0].setText("");
    app().userClick(d.PoikkLeikk);
    EXPECT_EQ(d.Tulostuskotelo[0].Text(), "Uudista laskenta!");
    EXPECT_EQ(d.Tulostuskotelo[0].ForeColor(), QBColor(12));
    EXPECT_EQ(kotelo(5).Text(), "501");
    EXPECT_TRUE(ohjelma->Kuva().Command2.Enabled());
    EXPECT_TRUE(ohjelma->Graafeja.loaded());
    EXPECT_FALSE(ohjelma->Graafeja().Visible());
    EXPECT_FALSE(ohjelma->Kuva().Visible());
    EXPECT_EQ(varoitukset().size(), alussa + 1);
}

TEST_F(MuokkausTest, WarningPrintsAtTheSamePlaceAndRestoresColourAndSize) {
    kaynnista();
    Kuva& k = ohjelma->Kuva();
    k.setForeColor(QBColor(2));
    k.setFontSize(11);
    const auto ennen = k.displayList().ops().size();
    const auto alussa = varoitukset().size();
    app().userClick(dz().PoikkLeikk);
    app().userClick(dz().PoikkLeikk);
    auto v = varoitukset();
    ASSERT_EQ(v.size(), alussa + 2);
    EXPECT_EQ(k.displayList().ops().size(), ennen + 2);  // nothing cleared
    for (const DrawOp* op : v) {
        // A third of the way across and half-way down, in twips before any calculation.
        EXPECT_FLOAT_EQ(op->x1, k.ScaleLeft() + k.ScaleWidth() / 3);
        EXPECT_FLOAT_EQ(op->y1, k.ScaleTop() + k.ScaleHeight() / 2);
        EXPECT_EQ(op->color, QBColor(12));
        EXPECT_FLOAT_EQ(k.displayList().stateOf(*op).fontSize, 20);
    }
    EXPECT_EQ(k.ForeColor(), QBColor(0));
    EXPECT_FLOAT_EQ(k.FontSize(), 11);
}

// ---------------------------------------------------------------- slab options

TEST_F(MuokkausTest, Check3RelabelsTheBarCount) {
    kaynnista();
    Devezavi& d = dz();
    Label& l = d.Tankoluku_label[0];
    d.Tulostuskotelo[0].setText("x");
    d.Syottokotelo[17].setEnabled(true);
    d.Check3.setValue(1);
    EXPECT_EQ(l.Caption, "Tankoja kpl 0");
    EXPECT_FALSE(d.Syottokotelo[17].Enabled());
    d.Check3.setValue(0);
    EXPECT_EQ(l.Caption, "Tankojako k/k");
    ohjelma->tila.tankolukuV = 4;
    d.Check3.setValue(1);
    EXPECT_EQ(l.Caption, "Tankoja kpl 4");
    EXPECT_EQ(d.Tulostuskotelo[0].Text(), "x");  // no stale warning
}

TEST_F(MuokkausTest, UpperLayerListShowsTenOnEveryChangeAndGoesOnlyWhenLeftUnticked) {
    kaynnista();
    Devezavi& d = dz();
    d.CheckSuLi.setVisible(true);
    d.Tulostuskotelo[0].setText("");
    app().userClick(d.CheckSuLi);
    EXPECT_EQ(d.CheckSuLi.Value(), 1);
    EXPECT_TRUE(d.ComboSuLi.Visible());
    EXPECT_TRUE(d.Label5.Visible());
    EXPECT_EQ(d.ComboSuLi.Text(), "10");
    EXPECT_EQ(d.Tulostuskotelo[0].Text(), "Uudista laskenta!");

    d.ComboSuLi.setListIndex(5);
    ASSERT_EQ(d.ComboSuLi.Text(), "20");
    app().userClick(d.CheckSuLi);  // off: still shown, back at 10
    EXPECT_TRUE(d.ComboSuLi.Visible());
    EXPECT_EQ(d.ComboSuLi.Text(), "10");
    app().userClick(d.CheckSuLi);  // on again
    EXPECT_EQ(d.ComboSuLi.Text(), "10");

    // Leaving it ticked changes nothing.
    ohjelma->tila.DristI = 10;
    kotelo(3).SetFocus();
    EXPECT_TRUE(d.ComboSuLi.Visible());
    EXPECT_EQ(ohjelma->tila.DristI, 10);

    // Unticked: gone only when the focus leaves.
    app().userClick(d.CheckSuLi);
    EXPECT_TRUE(d.ComboSuLi.Visible());
    kotelo(3).SetFocus();
    EXPECT_FALSE(d.ComboSuLi.Visible());
    EXPECT_FALSE(d.Label5.Visible());
    EXPECT_EQ(ohjelma->tila.DristI, 0);
}

TEST_F(MuokkausTest, BarEstimateRaisesSteelToTheMinimum) {
    kaynnista();
    Suunnittelutila& t = ohjelma->tila;
    double D = 12;
    t.As = 200;
    t.Asmin = 226.2;
    dz().Tankojaon_arvio(D);
    EXPECT_DOUBLE_EQ(t.As, 226.2);
    t.As = 300;
    dz().Tankojaon_arvio(D);
    EXPECT_DOUBLE_EQ(t.As, 300);
}

}  // namespace

// Editing the main window: type-over entry, number reading, leaving a box, the
// stale-result warning and the slab options.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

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
    // Focus into box i from code, the text typed over (Escape empties it), then Tab
    // away (no click anywhere).
    void jata(int i, const std::string& teksti) {
        kotelo(i).SetFocus();
        ASSERT_EQ(app().focusedControl(), &kotelo(i));
        if (teksti.empty())
            nappain(keys::Escape);
        else
            app().userType(teksti);
        ASSERT_EQ(kotelo(i).Text(), teksti);
        app().userTab();
        ASSERT_NE(app().focusedControl(), &kotelo(i));
    }
    // The start-up rectangle calculated: every result row written, the diagram switch on.
    void laskettu() {
        paina();
        ASSERT_EQ(dz().Tulostuskotelo[1].Text(), "As=   1038");
        ASSERT_TRUE(ohjelma->Kuva().Command2.Enabled());
    }
    std::vector<std::string> sarake() {
        std::vector<std::string> v;
        for (int i = 0; i <= 18; ++i) v.push_back(dz().Tulostuskotelo[i].Text());
        return v;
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

TEST_F(MuokkausTest, ClickingAndLeavingABoxUnchangedKeepTheResults) {
    kaynnista();
    laskettu();
    Devezavi& d = dz();
    Suunnittelutila& t = ohjelma->tila;
    const auto ennen = sarake();
    const auto varoituksia = varoitukset().size();
    const std::string kotelo5 = kotelo(5).Text();
    // The user's own service moment, and one the ratios would not give.
    kotelo(20).setText("140");
    t.Mk = 140;
    for (int i : {6, 3, 5, 20}) {
        SCOPED_TRACE(i);
        app().userClick(kotelo(i));
        app().userClick(kotelo(i));  // a second click into the focused box
        EXPECT_EQ(kotelo(i).BackColor(), RGB(255, 255, 0));
        // Keys that change no text: the arrows, and Enter as the first key.
        app().userKey(keys::Right, 0, std::nullopt);
        nappain(keys::Enter);
        app().userTab();
        EXPECT_EQ(kotelo(i).BackColor(), RGB(255, 255, 255));
        EXPECT_EQ(t.aktiivinenKotelo, i);
    }
    EXPECT_EQ(sarake(), ennen);
    EXPECT_EQ(varoitukset().size(), varoituksia);
    EXPECT_EQ(kotelo(5).Text(), kotelo5);
    EXPECT_EQ(kotelo(20).Text(), "140");
    EXPECT_DOUBLE_EQ(t.Mk, 140);
    EXPECT_TRUE(ohjelma->Kuva().Command2.Enabled());
    EXPECT_NE(d.Tulostuskotelo[0].ForeColor(), QBColor(12));
}

// The first key that leaves a box's text other than it was when the box got the focus
// withdraws the results, at that key and once a visit; a key that gives the same text
// back does not.
TEST_F(MuokkausTest, TheFirstChangeOfAVisitWithdrawsTheResults) {
    struct Tapaus {
        const char* nimi;
        int kotelo;
        const char* alku;  // the box's text when it gets the focus
        std::vector<int> nappaimet;
        std::vector<bool> poistettu;  // withdrawn after each key
    } tapaukset[] = {
        {"a digit over the old value", 3, "300", {'2', '5'}, {true, true}},
        {"the same value typed again", 3, "300", {'3', '0', '0'}, {true, true, true}},
        {"one character typed over itself", 3, "5", {'5', '5'}, {false, true}},
        {"Enter, then a digit", 3, "300", {keys::Enter, '7'}, {false, true}},
        {"Backspace first", 9, "300", {keys::Backspace}, {true}},
        {"Escape empties it", 19, "30", {keys::Escape}, {true}},
        {"a copy changes nothing", 9, "300", {3}, {false}},
        {"the moment box", 6, "199", {'2'}, {true}},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        kaynnista();
        laskettu();
        Devezavi& d = dz();
        const auto ennen = sarake();
        kotelo(c.kotelo).setText(c.alku);
        app().userClick(kotelo(c.kotelo));
        const auto varoituksia = varoitukset().size();
        for (std::size_t k = 0; k < c.nappaimet.size(); ++k) {
            SCOPED_TRACE(k);
            nappain(c.nappaimet[k]);
            EXPECT_FALSE(d.Command3.Enabled());  // every key, as ever
            if (!c.poistettu[k]) {
                EXPECT_EQ(sarake(), ennen);
                EXPECT_TRUE(ohjelma->Kuva().Command2.Enabled());
                continue;
            }
            EXPECT_EQ(d.Tulostuskotelo[0].Text(), "Uudista laskenta!");
            EXPECT_EQ(d.Tulostuskotelo[0].ForeColor(), QBColor(12));
            for (int i = 1; i <= 17; ++i) EXPECT_EQ(d.Tulostuskotelo[i].Text(), " ") << "row " << i;
            EXPECT_EQ(d.Tulostuskotelo[18].Text(), ennen[18]);
            EXPECT_EQ(kotelo(5).Text(), "");
            EXPECT_FALSE(ohjelma->Kuva().Command2.Enabled());
            EXPECT_EQ(varoitukset().size(), varoituksia + 1);  // once a visit
            EXPECT_EQ(kotelo(20).Text().empty(), c.kotelo == 6);
            EXPECT_EQ(kotelo(21).Text().empty(), c.kotelo == 6);
        }
    }
}

// What a widget reports of its own (Delete, a paste, an input method) is a change as a key
// is; a text the program writes is none.
TEST_F(MuokkausTest, AnEditTheWidgetReportsWithdrawsAndAProgramsTextDoesNot) {
    kaynnista();
    laskettu();
    const auto ennen = sarake();
    app().userClick(kotelo(4));
    kotelo(4).setText("600");  // the program writes: nothing withdrawn
    app().userTab();            // and leaving it rewrites boxes 0 and 5
    EXPECT_EQ(sarake(), ennen);
    app().userClick(kotelo(4));
    app().userTextEdited(kotelo(4), "600");  // what the box holds already
    EXPECT_EQ(sarake(), ennen);
    app().userTextEdited(kotelo(4), "60");
    EXPECT_EQ(dz().Tulostuskotelo[1].Text(), " ");
    EXPECT_EQ(dz().Tulostuskotelo[0].Text(), "Uudista laskenta!");
    EXPECT_FALSE(ohjelma->Kuva().Command2.Enabled());
}

// Box 5 is emptied before the key that changes it, so what the user types there stays.
TEST_F(MuokkausTest, TypingIntoTheDepthBoxKeepsWhatIsTyped) {
    kaynnista();
    laskettu();
    app().userClick(kotelo(5));
    nappain('4');
    EXPECT_EQ(dz().Tulostuskotelo[1].Text(), " ");
    EXPECT_EQ(kotelo(5).Text(), "4");
    nappain('5');
    EXPECT_EQ(kotelo(5).Text(), "45");
}

// Every road by which an input of the calculation changes, after a calculation: at the
// first change the result rows go blank, row 0 warns in red, the diagram switch and
// "T&aipuma" go off and box 5 is emptied (or shows what the road itself writes there: the
// depth of new covers, the slab's depth). A visit that changes nothing, left again, keeps
// everything; leaving after a change does not fill box 5 with the withdrawn depth.
TEST_F(MuokkausTest, EveryRoadWithdrawsTheResultsAtItsFirstChange) {
    using Toimi = std::function<void(MuokkausTest&)>;
    struct Tie {
        const char* nimi;
        const char* tyyppi;  // the picture clicked before the calculation; nullptr: the rectangle
        Toimi toimi;
        const char* kotelo5;  // box 5 after the road, left; nullptr: nothing changed
    };
    // Controls by name: each road runs in a program of its own.
    auto ohjain = [](MuokkausTest& f, const char* nimi, int i = -1) -> Control& {
        Control* c = f.dz().findControl(nimi, i);
        if (!c) ADD_FAILURE() << nimi;
        return *c;
    };
    auto poimi = [ohjain](const char* lista, const char* rivi) -> Toimi {
        return [=](MuokkausTest& f) {
            auto& l = static_cast<ComboBox&>(ohjain(f, lista));
            for (int i = 0; i < l.ListCount(); ++i)
                if (l.List(i) == rivi) return f.app().userPick(l, i);
            ADD_FAILURE() << rivi;
        };
    };
    auto kirjoita = [ohjain](const char* nimi, int i, const char* teksti) -> Toimi {
        return [=](MuokkausTest& f) {
            f.app().userClick(ohjain(f, nimi, i));
            f.app().userType(teksti);
        };
    };
    auto klikkaa = [ohjain](const char* nimi) -> Toimi {
        return [=](MuokkausTest& f) { f.app().userClick(ohjain(f, nimi)); };
    };
    auto ikkunassa = [](const char* avaaja, const char* ikkuna, const char* optio) -> Toimi {
        return [=](MuokkausTest& f) {
            f.app().userClick(*f.dz().findControl(avaaja));
            f.app().userClick(*f.ohjelma->app().findLoadedForm(ikkuna)->findControl(optio));
        };
    };
    const std::vector<Tie> tiet = {
        {"a key", nullptr, kirjoita("Syottokotelo", 3, "2"), ""},
        {"the height typed", nullptr, kirjoita("Syottokotelo", 4, "700"), ""},
        // What the widget does itself: Delete gives the model its KeyDown only, then the
        // text; a paste by the mouse the text only.
        {"Delete", nullptr,
         [](MuokkausTest& f) {
             f.app().userClick(f.kotelo(3));
             f.app().userKey(keys::Delete, 0, std::nullopt, false);
             f.app().userTextEdited(f.kotelo(3), "30");
         },
         ""},
        {"a paste", nullptr,
         [](MuokkausTest& f) {
             f.app().userClick(f.kotelo(9));
             f.app().userTextEdited(f.kotelo(9), "300250");
         },
         ""},
        {"another bar size", nullptr, poimi("Combo_paater_D", "25"), ""},
        {"another stirrup size", nullptr, poimi("Combo_haan_koko", "10"), ""},
        {"a stirrup size typed", nullptr, kirjoita("Combo_haan_koko", -1, "\b0"), ""},
        {"another aggregate size", nullptr, poimi("ComboMaxRae", "#32"), ""},
        {"a face class typed", nullptr, kirjoita("Text4", -1, "\b\bS3"), ""},
        {"a face tolerance typed", nullptr, kirjoita("Text8", -1, "5"), ""},
        // The middle button's paste: the widget reports the text of a control that does not
        // have the focus.
        {"a paste into VEd without the focus", nullptr,
         [](MuokkausTest& f) { f.app().userTextEdited(f.kotelo(9), "77 300"); }, ""},
        {"a paste into a face box without the focus", nullptr,
         [](MuokkausTest& f) { f.app().userTextEdited(f.dz().Text3, "XS3XC3"); }, ""},
        {"a tolerance typed and left", nullptr,
         [](MuokkausTest& f) {
             f.app().userClick(f.dz().MitPoLoYmp);
             f.app().userTextEdited(f.dz().MitPoLoYmp, "20 mm");
             f.app().userClick(f.dz().kohdelokero);
         },
         "491"},
        {"another frost class", nullptr, poimi("Ras_lokeroF", "XF2"), ""},
        {"a frost class in the exposure window", nullptr, ikkunassa("LabelRas1", "Rasitusluokat", "OptionXF2"), ""},
        {"another class for all faces", nullptr, poimi("Ras_lokero1", "XD1"), "496"},
        {"another tolerance", nullptr, poimi("MitPoLoYmp", "30 mm"), "481"},
        {"another concrete class", nullptr, poimi("Bet_lokero", "C35/45"), "506"},
        {"another steel grade", nullptr, poimi("Ter_lokero", "B500B"), ""},
        {"another steel factor", nullptr, poimi("ComboTerOsav", "1.10"), ""},
        {"another concrete factor", nullptr, poimi("ComboBetOsav", "1.45"), ""},
        {"a steel factor typed", nullptr, kirjoita("ComboTerOsav", -1, "0"), ""},
        {"another service life", nullptr, poimi("ComboKayttoika", "100"), "496"},
        {"another fire class", nullptr, poimi("ComboPalo", "R90"), ""},
        {"another continuity", nullptr, poimi("Combo_palkin_jatkuvuus", "Jatkuva"), ""},
        {"another section type", nullptr, klikkaa("Picture2"), ""},
        {"the slab's picture", nullptr, klikkaa("Picture4"), "139"},
        {"a class in the exposure window", nullptr, ikkunassa("LabelRas1", "Rasitusluokat", "OptionXC1"), "516"},
        {"a pair in the factor window", nullptr,
         ikkunassa("Labelbetoninluokka", "Materiaaliosavarmuusluvut", "Option3"), ""},
        {"a slab edge ticked", "Picture2", klikkaa("Check1"), ""},
        {"the finite-width slab ticked", "Picture4", klikkaa("Check3"), ""},
        {"the upper layer ticked", "Picture4", klikkaa("CheckSuLi"), ""},
        {"another support kind", "Picture4", poimi("ComboLaatanTy", "Jatkuva yhteen suunt. kantava"), ""},
        // Visits that change nothing.
        {"a box clicked and left", nullptr, kirjoita("Syottokotelo", 6, ""), nullptr},
        {"the height box clicked and left", nullptr, kirjoita("Syottokotelo", 4, ""), nullptr},
        {"the bar size shown", nullptr, poimi("Combo_paater_D", "12"), nullptr},
        {"a face box clicked and left", nullptr, klikkaa("Text4"), nullptr},
        {"the class shown", nullptr, poimi("Ras_lokero1", "XC3"), nullptr},
        {"the tolerance shown", nullptr, poimi("MitPoLoYmp", "10 mm"), nullptr},
        {"the tolerance guide", nullptr, poimi("MitPoLoYmp", "Ohje"), nullptr},
        {"the frost class shown", nullptr, poimi("Ras_lokeroF", "XF_"), nullptr},
        {"the concrete class shown", nullptr, poimi("Bet_lokero", "C30/37"), nullptr},
        {"the steel factor shown", nullptr, poimi("ComboTerOsav", "1.15"), nullptr},
        {"the service life shown", nullptr, poimi("ComboKayttoika", "50"), nullptr},
        {"the fire class shown", nullptr, poimi("ComboPalo", "R60"), nullptr},
        {"the chosen section type", nullptr, klikkaa("Picture1"), nullptr},
        {"the chosen slab", "Picture4", klikkaa("Picture4"), nullptr},
        {"the class shown, in the exposure window", nullptr,
         ikkunassa("LabelRas1", "Rasitusluokat", "OptionXC3"), nullptr},
    };
    for (const Tie& tie : tiet) {
        SCOPED_TRACE(tie.nimi);
        kaynnista();
        Devezavi& d = dz();
        if (tie.tyyppi) app().userClick(*d.findControl(tie.tyyppi));
        ok(3);  // the slab's notes on its thickness, if any
        paina();
        app().userClick(d.kohdelokero);
        ASSERT_TRUE(d.Command3.Enabled());
        ASSERT_TRUE(ohjelma->Kuva().Command2.Enabled());
        const auto ennen = sarake();
        const std::string kotelo5 = kotelo(5).Text();

        tie.toimi(*this);
        if (!tie.kotelo5) {
            app().userClick(d.kohdelokero);
            for (std::size_t i = 0; i <= 17; ++i) EXPECT_EQ(sarake()[i], ennen[i]) << "row " << i;
            EXPECT_EQ(kotelo(5).Text(), kotelo5);
            EXPECT_TRUE(d.Command3.Enabled());
            EXPECT_TRUE(ohjelma->Kuva().Command2.Enabled());
            continue;
        }
        EXPECT_EQ(d.Tulostuskotelo[0].Text(), "Uudista laskenta!");
        EXPECT_EQ(d.Tulostuskotelo[0].ForeColor(), QBColor(12));
        for (int i = 1; i <= 17; ++i) EXPECT_EQ(d.Tulostuskotelo[i].Text(), " ") << "row " << i;
        EXPECT_FALSE(d.Command3.Enabled());
        EXPECT_FALSE(ohjelma->Kuva().Command2.Enabled());
        app().userClick(d.kohdelokero);
        EXPECT_EQ(kotelo(5).Text(), tie.kotelo5);
        EXPECT_FALSE(d.Command3.Enabled());
    }
}

// A paste into a box that does not have the focus is a visit of its own: what leaving the
// box does follows at once (the service moments derived from the new MEd), while the box
// being typed into keeps the focus, its visit and its type-over state.
TEST_F(MuokkausTest, AnEditWithoutTheFocusIsAVisitOfItsOwn) {
    kaynnista();
    laskettu();
    Suunnittelutila& t = ohjelma->tila;
    app().userClick(kotelo(3));
    nappain('3');
    ASSERT_EQ(kotelo(3).Text(), "3");
    const std::size_t varoituksia = varoitukset().size();
    app().userTextEdited(kotelo(6), "250");
    EXPECT_EQ(varoitukset().size(), varoituksia + 1);  // withdrawn by its own visit
    EXPECT_EQ(app().focusedControl(), &kotelo(3));
    EXPECT_EQ(kotelo(3).BackColor(), RGB(255, 255, 0));
    EXPECT_EQ(kotelo(6).BackColor(), RGB(255, 255, 255));
    EXPECT_DOUBLE_EQ(t.MEd, 250);
    // The start-up moments 199 / 150 / 110 left Mk/MEd 0,75 and Mkp/Mk 0,73.
    EXPECT_EQ(kotelo(20).Text(), "187,5");
    EXPECT_EQ(kotelo(21).Text(), "136,8");
    nappain('5');
    EXPECT_EQ(kotelo(3).Text(), "35");
    // Box 3's visit goes on, and had withdrawn the results at its first change.
    EXPECT_EQ(varoitukset().size(), varoituksia + 1);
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
        // Emptied by the change, as ever; not filled with a broken number.
        EXPECT_EQ(kotelo(20).Text(), "");
        EXPECT_EQ(kotelo(21).Text(), "");
        EXPECT_DOUBLE_EQ(t.Mk, 12);
        EXPECT_EQ(t.Mkp, 9.5f);
        for (int i = 1; i <= 17; ++i) EXPECT_EQ(dz().Tulostuskotelo[i].Text(), " ");
    }
}

// Box 5 is left as it is: without a calculation's results standing, the depth of an earlier
// layout (dTanko) is no depth of these inputs. After a calculation, see the roads above.
TEST_F(MuokkausTest, LeavingTheHeightBoxUpdatesDepthAndSteelDistance) {
    struct {
        const char* h;
        std::int16_t dTanko;
        double d;
        const char* kotelo5;
    } tapaukset[] = {
        {"550", 0, 501, ""},
        {"550", 507, 501, ""},
        {"550,5", 0, 501, ""},  // the comma ends the number here
        {"550.5", 0, 501.5, ""},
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

// The label names what box 17 takes for the width kind ticked, without a count: the one in
// the state is the last calculation's, of another width kind or type.
TEST_F(MuokkausTest, Check3RelabelsTheBarCount) {
    kaynnista();
    Devezavi& d = dz();
    app().userClick(d.Picture4);
    Label& l = d.Tankoluku_label[0];
    d.Tulostuskotelo[0].setText("x");
    d.Syottokotelo[17].setEnabled(true);
    d.Check3.setValue(1);
    EXPECT_EQ(l.Caption, "Tankoja kpl");
    EXPECT_FALSE(d.Syottokotelo[17].Enabled());
    d.Check3.setValue(0);
    EXPECT_EQ(l.Caption, "Tankojako k/k");
    ohjelma->tila.tankolukuV = 4;
    d.Check3.setValue(1);
    EXPECT_EQ(l.Caption, "Tankoja kpl");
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

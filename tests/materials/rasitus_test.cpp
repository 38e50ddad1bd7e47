// Exposure classes of the faces: the face boxes that select a face, the class and
// frost lists, the label that opens the exposure windows, and the two windows with
// their options, clearing options and buttons.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::OhjelmaFixture;

namespace {

struct RasitusTest : OhjelmaFixture {
    void SetUp() override { kaynnista(); }

    Suunnittelutila& tila() { return ohjelma->tila; }
    Rasitusluokat& ikkuna1() { return ohjelma->Rasitusluokat(); }
    Rasitusluokat2& ikkuna2() { return ohjelma->Rasitusluokat2(); }

    long varoituksia() {
        long n = 0;
        for (const DrawOp& op : ohjelma->Kuva().displayList().ops())
            if (op.kind == OpKind::Text && op.text == " Uudista laskenta!") ++n;
        return n;
    }

    TextBox& lokero(const std::string& nimi) {
        return static_cast<TextBox&>(*dz().findControl(nimi));
    }

    void klikkaa(const std::vector<std::string>& lokerot) {
        for (const std::string& l : lokerot) app().userClick(lokero(l));
    }

    void valitse(ComboBox& lista, const std::string& teksti) {
        for (int i = 0; i < lista.ListCount(); ++i)
            if (lista.List(i) == teksti) return app().userPick(lista, i);
        FAIL() << teksti << " is no entry of " << lista.name();
    }

    // The user reaches the chloride window as the label and its button lead there.
    void avaaKloridit() {
        app().userClick(dz().LabelRas1);
        if (!ikkuna2().Visible()) app().userClick(ikkuna1().Command1);
        ASSERT_TRUE(ikkuna2().Visible());
    }
    void avaaKarbonatisoituminen() {
        app().userClick(dz().LabelRas1);
        if (!ikkuna1().Visible()) app().userClick(ikkuna2().Command1);
        ASSERT_TRUE(ikkuna1().Visible());
    }

    // Class boxes top, right, bottom, left.
    std::vector<std::string> luokat() {
        return {dz().Text5.Text(), dz().Text4.Text(), dz().Text3.Text(), dz().Text2.Text()};
    }
    // Cover boxes top, right, bottom, left.
    std::vector<std::string> peitteet() {
        return {dz().Text10.Text(), dz().Text12.Text(), dz().Text13.Text(), dz().Text11.Text()};
    }
};

// The exposure and tolerance choices: one that changes a face's class or tolerance
// withdraws the results (the warning, rows blank, box 5 emptied until the covers write the
// depth of the new ones, both buttons off); choosing a face changes no input and withdraws
// nothing. The frost class changes no cover, but the results print it: another class
// withdraws them, from the list and from the window alike, and box 5 stays empty.
TEST_F(RasitusTest, StaleStepsOfEachHandler) {
    struct Rivi {
        const char* teko;
        std::function<void(RasitusTest&)> tee;
        bool varoitus;
        const char* kotelo5;  // box 5 after the handler
        bool kaaviokytkinPois, taipumanappiPois;
        int paikka;  // aktiivinenKotelo after; -1: unchanged
    };
    const Rivi rivit[] = {
        {"class box click", [](RasitusTest& t) { t.klikkaa({"Text2"}); }, false, "X", false, false, -1},
        {"tolerance box click", [](RasitusTest& t) { t.klikkaa({"Text9"}); }, false, "X", false, false, -1},
        {"class list", [](RasitusTest& t) { t.valitse(t.dz().Ras_lokero1, "XC4"); }, true, "501", true, true, 29},
        {"frost list", [](RasitusTest& t) { t.valitse(t.dz().Ras_lokeroF, "XF2"); }, true, "", true, true, 94},
        {"tolerance list", [](RasitusTest& t) { t.valitse(t.dz().MitPoLoYmp, "20 mm"); }, true, "491", true, true,
         -2},
        {"chloride option",
         [](RasitusTest& t) {
             t.avaaKloridit();
             t.app().userClick(t.ikkuna2().OptionXD2);
         },
         true, "491", true, true, -1},
        {"carbonation option",
         [](RasitusTest& t) {
             t.avaaKarbonatisoituminen();
             t.app().userClick(t.ikkuna1().OptionXC1);
         },
         true, "516", true, true, -1},
        {"frost option",
         [](RasitusTest& t) {
             t.avaaKarbonatisoituminen();
             t.app().userClick(t.ikkuna1().OptionXF3);
         },
         true, "", true, true, -1},
    };
    for (const Rivi& r : rivit) {
        kaynnista();
        Devezavi& d = dz();
        ohjelma->Kuva().Command2.setEnabled(true);
        d.Command3.setEnabled(true);
        d.Syottokotelo[5].setText("X");
        for (int i = 0; i <= 17; ++i) {
            d.Tulostuskotelo[i].setText("r");
            d.Tulostuskotelo[i].setForeColor(QBColor(0));
        }
        tila().aktiivinenKotelo = 3;
        const long ennen = varoituksia();

        r.tee(*this);

        EXPECT_EQ(varoituksia() > ennen, r.varoitus) << r.teko;
        EXPECT_EQ(d.Tulostuskotelo[0].Text(), r.varoitus ? "Uudista laskenta!" : "r") << r.teko;
        EXPECT_EQ(d.Syottokotelo[5].Text(), r.kotelo5) << r.teko;
        EXPECT_EQ(ohjelma->Kuva().Command2.Enabled(), !r.kaaviokytkinPois) << r.teko;
        EXPECT_EQ(d.Command3.Enabled(), !r.taipumanappiPois) << r.teko;
        for (int i = 1; i <= 17; ++i) {
            EXPECT_EQ(d.Tulostuskotelo[i].Text(), r.varoitus ? " " : "r") << r.teko << " row " << i;
            EXPECT_EQ(d.Tulostuskotelo[i].ForeColor(), QBColor(0)) << r.teko << " row " << i;
        }
        if (r.paikka == -1) {
            EXPECT_EQ(tila().aktiivinenKotelo, 3) << r.teko;
        } else if (r.paikka == -2) {
            // The list's own place, which is no box a calculation refocuses.
            const std::set<int> kotelot{2, 3, 4, 6, 7, 8, 9, 11, 14, 15};
            EXPECT_EQ(kotelot.count(tila().aktiivinenKotelo), 0u) << r.teko;
        } else {
            EXPECT_EQ(tila().aktiivinenKotelo, r.paikka) << r.teko;
        }
        EXPECT_FALSE(ohjelma->Kuva().Visible()) << r.teko;
    }
}

TEST_F(RasitusTest, StartState) {
    EXPECT_EQ(tila().rasitusluokkaXF, "XF_");
    for (const std::string* k : {&tila().rasitusluokkaYlap, &tila().rasitusluokkaOikp, &tila().rasitusluokkaAlap,
                                 &tila().rasitusluokkaVasp})
        EXPECT_EQ(*k, "XC3");
    EXPECT_EQ(tila().valittuPinta, "Kaikkip");
    ASSERT_TRUE(ohjelma->Rasitusluokat.loaded());
    ASSERT_TRUE(ohjelma->Rasitusluokat2.loaded());
    EXPECT_FALSE(ikkuna1().Visible());
    EXPECT_FALSE(ikkuna2().Visible());
    EXPECT_TRUE(ikkuna1().OptionXC3.Value());
    for (OptionButton* b : {&ikkuna2().OptionXD1, &ikkuna2().OptionXD2, &ikkuna2().OptionXD3, &ikkuna2().OptionXS1,
                            &ikkuna2().OptionXS2, &ikkuna2().OptionXS3})
        EXPECT_FALSE(b->Value()) << b->name();
    EXPECT_EQ(ikkuna1().Caption, tila().ohjelmanNimi);
    EXPECT_EQ(ikkuna2().Caption, tila().ohjelmanNimi);
    EXPECT_FLOAT_EQ(ikkuna1().Frame1.FontSize(), 10);
    EXPECT_FLOAT_EQ(ikkuna2().Frame2.FontSize(), 10);
    EXPECT_EQ(dz().Ras_lokero1.Text(), "XC3");
    EXPECT_EQ(dz().Ras_lokeroF.Text(), "XF_");
    for (TextBox* b : {&dz().Text2, &dz().Text3, &dz().Text4, &dz().Text5, &dz().Text6, &dz().Text7, &dz().Text8,
                       &dz().Text9})
        EXPECT_FALSE(b->FontBold()) << b->name();
}

// The toggle reads the clicked box's own weight; a click changes no class,
// tolerance or cover.
TEST_F(RasitusTest, FaceBoxToggle) {
    struct Rivi {
        std::vector<std::string> klikit;
        std::set<std::string> lihavat;
        const char* pinta;
    };
    const Rivi rivit[] = {
        {{"Text2"}, {"Text2"}, "Vasp"},
        {{"Text3"}, {"Text3"}, "Alap"},
        {{"Text4"}, {"Text4"}, "Oikp"},
        {{"Text5"}, {"Text5"}, "Ylap"},
        {{"Text6"}, {"Text6"}, "Ylap"},
        {{"Text7"}, {"Text7"}, "Oikp"},
        {{"Text8"}, {"Text8"}, "Alap"},
        {{"Text9"}, {"Text9"}, "Vasp"},
        {{"Text2", "Text2"}, {}, "Kaikkip"},
        {{"Text2", "Text6"}, {"Text2", "Text6"}, "Ylap"},
        {{"Text2", "Text6", "Text2"}, {"Text6"}, "Kaikkip"},
        {{"Text5", "Text6"}, {"Text5", "Text6"}, "Ylap"},
        {{"Text5", "Text6", "Text6"}, {"Text5"}, "Kaikkip"},
        // A plain box selects its face even while another box of it is bold.
        {{"Text3", "Text8", "Text8", "Text3"}, {}, "Kaikkip"},
        {{"Text3", "Text8", "Text8"}, {"Text3"}, "Kaikkip"},
    };
    const char* lokerot[] = {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"};
    for (const Rivi& r : rivit) {
        kaynnista();
        const auto luokatEnnen = luokat();
        const auto peitteetEnnen = peitteet();
        klikkaa(r.klikit);
        std::string tapaus;
        for (const auto& k : r.klikit) tapaus += k + " ";
        EXPECT_EQ(tila().valittuPinta, r.pinta) << tapaus;
        for (const char* l : lokerot) EXPECT_EQ(lokero(l).FontBold(), r.lihavat.count(l) == 1) << tapaus << l;
        EXPECT_EQ(luokat(), luokatEnnen) << tapaus;
        EXPECT_EQ(peitteet(), peitteetEnnen) << tapaus;
        for (const char* l : {"Text6", "Text7", "Text8", "Text9"}) EXPECT_EQ(lokero(l).Text(), "10") << tapaus;
        EXPECT_EQ(dz().Syottokotelo[5].Text(), "") << tapaus;
    }
}

// A class from the list goes round the whole section, whatever face is selected.
TEST_F(RasitusTest, ListClassGoesToAllFacesWhateverTheSelector) {
    klikkaa({"Text5", "Text6"});
    valitse(dz().Ras_lokero1, "XS2");
    EXPECT_EQ(luokat(), (std::vector<std::string>{"XS2", "XS2", "XS2", "XS2"}));
    for (const std::string* k : {&tila().rasitusluokkaYlap, &tila().rasitusluokkaOikp, &tila().rasitusluokkaAlap,
                                 &tila().rasitusluokkaVasp})
        EXPECT_EQ(*k, "XS2");
    EXPECT_EQ(peitteet(), (std::vector<std::string>{"45", "45", "45", "45"}));
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "491");
    EXPECT_EQ(dz().Syottokotelo[0].Text(), "59");
    EXPECT_TRUE(ikkuna2().OptionXS2.Value());
    EXPECT_TRUE(ikkuna1().OptionXC3.Value());  // the other window keeps its option
    EXPECT_FALSE(ikkuna1().Visible());
    EXPECT_FALSE(ikkuna2().Visible());
    EXPECT_EQ(tila().valittuPinta, "Ylap");
    EXPECT_TRUE(dz().Text5.FontBold());
    EXPECT_TRUE(dz().Text6.FontBold());
}

TEST_F(RasitusTest, ListClassSelectsTheOptionOfItsHiddenWindow) {
    valitse(dz().Ras_lokero1, "XC1");
    EXPECT_TRUE(ikkuna1().OptionXC1.Value());
    EXPECT_FALSE(ikkuna1().OptionXC3.Value());
    EXPECT_FALSE(ikkuna1().Visible());
    EXPECT_EQ(peitteet(), (std::vector<std::string>{"20", "20", "20", "20"}));
    app().userClick(dz().LabelRas1);
    EXPECT_TRUE(ikkuna1().Visible());
    EXPECT_TRUE(ikkuna1().OptionXC1.Value());

    // Picking the class already shown runs the whole handler again.
    dz().Text3.setText("XD3");
    valitse(dz().Ras_lokero1, "XC1");
    EXPECT_EQ(dz().Text3.Text(), "XC1");
    EXPECT_EQ(dz().Text13.Text(), "20");
}

// A list without a class falls back to XC3 and closes the chloride window.
TEST_F(RasitusTest, ListWithoutAClassFallsBackToXC3) {
    avaaKloridit();
    dz().Text4.setText("XS1");
    dz().Ras_lokero1.setListIndex(-1);
    EXPECT_EQ(dz().Ras_lokero1.Text(), "XC3");
    EXPECT_EQ(dz().Ras_lokero1.ListIndex(), 2);
    EXPECT_EQ(luokat(), (std::vector<std::string>{"XC3", "XC3", "XC3", "XC3"}));
    EXPECT_EQ(tila().rasitusluokkaOikp, "XC3");
    EXPECT_EQ(peitteet(), (std::vector<std::string>{"35", "35", "35", "35"}));
    EXPECT_FALSE(ikkuna2().Visible());
    EXPECT_TRUE(ikkuna1().OptionXC3.Value());
}

TEST_F(RasitusTest, FrostList) {
    valitse(dz().Ras_lokeroF, "XF2");
    EXPECT_EQ(tila().rasitusluokkaXF, "XF2");
    EXPECT_TRUE(ikkuna1().OptionXF2.Value());
    EXPECT_FALSE(ikkuna1().Visible());

    avaaKloridit();
    const long varoitukset = varoituksia();
    const auto peitteetEnnen = peitteet();
    valitse(dz().Ras_lokeroF, "XF_");
    EXPECT_EQ(tila().rasitusluokkaXF, "XF_");
    EXPECT_FALSE(ikkuna2().Visible());
    EXPECT_TRUE(ikkuna1().OptionXF2.Value());
    EXPECT_EQ(varoituksia(), varoitukset);  // withdrawn once a visit, by the first pick
    EXPECT_EQ(peitteet(), peitteetEnnen);

    // The window's clearing option writes "-" and withdraws as the list does; picking the
    // entry the list shows withdraws nothing.
    app().userClick(dz().kohdelokero);
    dz().Tulostuskotelo[0].setText("");
    avaaKarbonatisoituminen();
    app().userClick(ikkuna1().OptionTyhjays);
    EXPECT_EQ(tila().rasitusluokkaXF, "-");
    EXPECT_EQ(dz().Ras_lokeroF.Text(), "-");
    EXPECT_EQ(dz().Tulostuskotelo[0].Text(), "Uudista laskenta!");
    valitse(dz().Ras_lokeroF, "XF3");
    app().userClick(dz().kohdelokero);
    dz().Tulostuskotelo[0].setText("");
    valitse(dz().Ras_lokeroF, "XF3");
    EXPECT_EQ(dz().Tulostuskotelo[0].Text(), "");
}

TEST_F(RasitusTest, LabelOpensTheWindowOfTheListClass) {
    struct Rivi {
        const char* luokka;
        bool karbonatisoituminen;
    };
    const Rivi rivit[] = {{"XC1", true}, {"XC4", true}, {"XD1", false}, {"XD3", false}, {"XS2", false}};
    for (const Rivi& r : rivit) {
        kaynnista();
        valitse(dz().Ras_lokero1, r.luokka);
        app().userClick(dz().LabelRas1);
        EXPECT_EQ(ikkuna1().Visible(), r.karbonatisoituminen) << r.luokka;
        EXPECT_EQ(ikkuna2().Visible(), !r.karbonatisoituminen) << r.luokka;
    }
    // The other window stays as it was.
    app().userClick(ikkuna2().Command1);
    ASSERT_TRUE(ikkuna1().Visible());
    valitse(dz().Ras_lokero1, "XD2");
    app().userClick(dz().LabelRas1);
    EXPECT_TRUE(ikkuna1().Visible());
    EXPECT_TRUE(ikkuna2().Visible());
}

// A class chosen in a window goes to the list and to the boxes the selector names.
TEST_F(RasitusTest, WindowClassGoesToTheSelectedFaces) {
    struct Rivi {
        std::vector<std::string> klikit;
        bool kloridit;
        const char* optio;
        std::vector<std::string> luokat, peitteet;  // top, right, bottom, left
        const char* lista;
    };
    const Rivi rivit[] = {
        {{}, true, "OptionXS2", {"XS2", "XS2", "XS2", "XS2"}, {"45", "45", "45", "45"}, "XS2"},
        {{"Text3"}, true, "OptionXD2", {"XC3", "XC3", "XD2", "XC3"}, {"35", "35", "45", "35"}, "XD2"},
        {{"Text3"}, false, "OptionXC4", {"XC3", "XC3", "XC4", "XC3"}, {"35", "35", "35", "35"}, "XC4"},
        {{"Text6"}, true, "OptionXD1", {"XD1", "XC3", "XC3", "XC3"}, {"40", "35", "35", "35"}, "XD1"},
        {{"Text4"}, true, "OptionXS3", {"XC3", "XS3", "XC3", "XC3"}, {"35", "50", "35", "35"}, "XS3"},
        {{"Text9"}, false, "OptionXC1", {"XC3", "XC3", "XC3", "XC1"}, {"35", "35", "35", "20"}, "XC1"},
        // A second click on the bold box hands the choice back to all faces.
        {{"Text2", "Text2"}, false, "OptionXC2", {"XC2", "XC2", "XC2", "XC2"}, {"30", "30", "30", "30"}, "XC2"},
    };
    for (const Rivi& r : rivit) {
        kaynnista();
        klikkaa(r.klikit);
        if (r.kloridit) {
            avaaKloridit();
            app().userClick(*ikkuna2().findControl(r.optio));
        } else {
            avaaKarbonatisoituminen();
            app().userClick(*ikkuna1().findControl(r.optio));
        }
        EXPECT_EQ(luokat(), r.luokat) << r.optio;
        EXPECT_EQ(peitteet(), r.peitteet) << r.optio;
        EXPECT_EQ(dz().Ras_lokero1.Text(), r.lista) << r.optio;
        EXPECT_EQ(tila().rasitusluokkaYlap, r.luokat[0]) << r.optio;
        EXPECT_EQ(tila().rasitusluokkaAlap, r.luokat[2]) << r.optio;
        // d follows the bottom cover.
        const int cAla = std::stoi(r.peitteet[2]);
        EXPECT_EQ(dz().Syottokotelo[5].Text(), std::to_string(550 - cAla - 8 - 6)) << r.optio;
    }
}

// A user's click on the chosen option applies it again, so a second face can get
// the class already marked.
TEST_F(RasitusTest, ChosenOptionAppliesToASecondFace) {
    klikkaa({"Text3"});
    avaaKloridit();
    app().userClick(ikkuna2().OptionXD2);
    klikkaa({"Text3", "Text5"});
    app().userClick(ikkuna2().OptionXD2);
    EXPECT_EQ(luokat(), (std::vector<std::string>{"XD2", "XC3", "XD2", "XC3"}));
    EXPECT_EQ(peitteet(), (std::vector<std::string>{"45", "35", "45", "35"}));
}

// Selector and bold marks outlive a change of section type; on a slab the class
// then lands in the hidden side box that was selected before.
TEST_F(RasitusTest, SelectorSurvivesATypeChange) {
    klikkaa({"Text2"});
    app().userClick(dz().Picture4);
    EXPECT_EQ(tila().valittuPinta, "Vasp");
    EXPECT_TRUE(dz().Text2.FontBold());
    avaaKloridit();
    app().userClick(ikkuna2().OptionXD1);
    EXPECT_EQ(dz().Text2.Text(), "XD1");
    EXPECT_EQ(dz().Text3.Text(), "XC3");
    EXPECT_EQ(tila().rasitusluokkaVasp, "XD1");
}

TEST_F(RasitusTest, GroupsOfAWindowAreIndependent) {
    avaaKloridit();
    app().userClick(ikkuna2().OptionXS1);
    app().userClick(ikkuna2().OptionXD3);
    EXPECT_TRUE(ikkuna2().OptionXS1.Value());
    EXPECT_TRUE(ikkuna2().OptionXD3.Value());
    app().userClick(ikkuna2().OptionXS2);
    EXPECT_TRUE(ikkuna2().OptionXD3.Value());
    EXPECT_FALSE(ikkuna2().OptionXS1.Value());

    avaaKarbonatisoituminen();
    app().userClick(ikkuna1().OptionXF4);
    app().userClick(ikkuna1().OptionXC2);
    EXPECT_TRUE(ikkuna1().OptionXF4.Value());
    EXPECT_TRUE(ikkuna1().OptionXC2.Value());
}

TEST_F(RasitusTest, ClearingOptions) {
    avaaKarbonatisoituminen();
    app().userClick(ikkuna1().OptionXF3);
    EXPECT_EQ(dz().Ras_lokeroF.Text(), "XF3");
    EXPECT_EQ(tila().rasitusluokkaXF, "XF3");
    app().userClick(ikkuna1().OptionTyhjays);
    EXPECT_EQ(dz().Ras_lokeroF.Text(), "-");
    EXPECT_EQ(tila().rasitusluokkaXF, "-");
    EXPECT_FALSE(ikkuna1().OptionXF3.Value());

    // The chloride clearing shows XC3 in the list; the faces keep their classes and
    // the covers stay, and nothing else is marked.
    app().userClick(ikkuna1().Command1);
    klikkaa({"Text8"});
    app().userClick(ikkuna2().OptionXD2);
    app().userClick(ikkuna2().OptionXS1);
    const auto luokatEnnen = luokat();
    const auto peitteetEnnen = peitteet();
    ASSERT_EQ(luokatEnnen, (std::vector<std::string>{"XC3", "XC3", "XS1", "XC3"}));
    dz().Syottokotelo[5].setText("X");
    const long varoitukset = varoituksia();
    app().userClick(ikkuna2().OptionXSnollaus);
    for (OptionButton* b : {&ikkuna2().OptionXD1, &ikkuna2().OptionXD2, &ikkuna2().OptionXD3, &ikkuna2().OptionXS1,
                            &ikkuna2().OptionXS2, &ikkuna2().OptionXS3})
        EXPECT_FALSE(b->Value()) << b->name();
    EXPECT_EQ(dz().Ras_lokero1.Text(), "XC3");
    EXPECT_EQ(dz().Ras_lokero1.ListIndex(), 2);
    EXPECT_EQ(luokat(), luokatEnnen);
    EXPECT_EQ(peitteet(), peitteetEnnen);
    EXPECT_EQ(tila().rasitusluokkaAlap, "XS1");
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "X");
    EXPECT_EQ(varoituksia(), varoitukset);
}

TEST_F(RasitusTest, WindowButtons) {
    app().userClick(dz().LabelRas1);
    ASSERT_TRUE(ikkuna1().Visible());
    EXPECT_EQ(ikkuna1().Command1.Caption, "Jos kloridirasituksia, klikkaa tätä");
    app().userClick(ikkuna1().Command1);
    EXPECT_FALSE(ikkuna1().Visible());
    EXPECT_TRUE(ikkuna2().Visible());
    EXPECT_EQ(ikkuna2().Command1.Caption, "Sulje");
    app().userClick(ikkuna2().Command1);
    EXPECT_TRUE(ikkuna1().Visible());
    EXPECT_FALSE(ikkuna2().Visible());
    EXPECT_EQ(ikkuna1().Command2.Caption, "Kuittaa");
    app().userClick(ikkuna1().Command2);
    EXPECT_FALSE(ikkuna1().Visible());
    EXPECT_FALSE(ikkuna2().Visible());
    // Closing by the title-bar box only hides; the choices stay.
    app().userClick(dz().LabelRas1);
    app().userClose(ikkuna1());
    EXPECT_TRUE(ohjelma->Rasitusluokat.loaded());
    EXPECT_TRUE(ikkuna1().OptionXC3.Value());
}

}  // namespace

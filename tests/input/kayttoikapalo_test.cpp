// The service-life, fire-class, continuity and slab-support lists, and the
// service-life guide window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/devezavi.h"
#include "app/ohjelma_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::OhjelmaFixture;

namespace {

struct KayttoikaPaloTest : OhjelmaFixture {
    void SetUp() override { kaynnista(); }

    void poimi(ComboBox& lista, int i) { app().userPick(lista, i); }
    std::size_t varoitukset() {
        std::size_t n = 0;
        for (const DrawOp& op : ohjelma->Kuva().displayList().ops())
            if (op.kind == OpKind::Text && op.text == " Uudista laskenta!") ++n;
        return n;
    }
    std::vector<std::string> peitteet() {
        return {dz().Text10.Text(), dz().Text11.Text(), dz().Text12.Text(), dz().Text13.Text()};
    }
};

// "100" adds 5 mm to every face of a class other than XC1, at once; "50" takes it back.
// The first pick of the visit withdraws the results, and box 5 then shows the depth of
// the new covers.
TEST_F(KayttoikaPaloTest, ServiceLifeMovesTheCovers) {
    Devezavi& d = dz();
    const Suunnittelutila& t = ohjelma->tila;
    EXPECT_EQ(t.kayttoika, "50");
    const std::size_t ennen = varoitukset();
    d.Tulostuskotelo[3].setText("r");

    poimi(d.ComboKayttoika, 4);
    EXPECT_EQ(t.kayttoika, "100");
    EXPECT_EQ(peitteet(), (std::vector<std::string>{"40", "40", "40", "40"}));
    EXPECT_EQ(d.Syottokotelo[5].Text(), "496");
    EXPECT_EQ(d.Syottokotelo[0].Text(), "54");
    EXPECT_EQ(d.Tulostuskotelo[3].Text(), " ");
    EXPECT_EQ(varoitukset(), ennen + 1);

    poimi(d.ComboKayttoika, 3);
    EXPECT_EQ(t.kayttoika, "50");
    EXPECT_EQ(peitteet(), (std::vector<std::string>{"35", "35", "35", "35"}));
    EXPECT_EQ(d.Syottokotelo[5].Text(), "501");
    EXPECT_EQ(varoitukset(), ennen + 1);  // once a visit
}

TEST_F(KayttoikaPaloTest, FireClassIsStoredOnPickAndOnLeave) {
    Devezavi& d = dz();
    Suunnittelutila& t = ohjelma->tila;
    EXPECT_EQ(t.paloluokka, "R60");
    ohjelma->Graafeja().Show();
    poimi(d.ComboPalo, 3);
    EXPECT_EQ(t.paloluokka, "R120");
    EXPECT_FALSE(ohjelma->Graafeja().Visible());
    EXPECT_EQ(d.Tulostuskotelo[0].Text(), "Uudista laskenta!");

    t.paloluokka = "";
    t.aktiivinenKotelo = 3;
    app().userClick(d.kohdelokero);
    EXPECT_EQ(t.paloluokka, "R120");
    EXPECT_EQ(t.aktiivinenKotelo, d.ComboPalo.TabIndex);
}

// A pick stores the entry and writes back the word of its index; a typed text is
// judged on leaving as in every list with an edit field (ListaSyote).
TEST_F(KayttoikaPaloTest, ContinuityList) {
    Devezavi& d = dz();
    Suunnittelutila& t = ohjelma->tila;
    EXPECT_EQ(t.tuenta, "Vapaa");
    poimi(d.Combo_palkin_jatkuvuus, 1);
    EXPECT_EQ(t.tuenta, "Jatkuva");
    EXPECT_EQ(d.Combo_palkin_jatkuvuus.Text(), "Jatkuva");

    poimi(d.Combo_palkin_jatkuvuus, 0);
    EXPECT_EQ(t.tuenta, "Vapaa");
    EXPECT_EQ(d.Combo_palkin_jatkuvuus.Text(), "Vapaa");
}

// A finite-width slab gets advice for the two-way kinds only; the choice stays as
// made and the results go either way.
TEST_F(KayttoikaPaloTest, SlabSupportAdvice) {
    Devezavi& d = dz();
    const Suunnittelutila& t = ohjelma->tila;
    app().userClick(d.Picture4);
    ASSERT_TRUE(d.ComboLaatanTy.Visible());
    const std::string viesti =
        "Laatan tuentatavaksi valittavissa vain:\r\nVapaa yhteen suuntaan kantava laatta\r\n"
        "Jatkuva yhteen suuntaan kantava";
    struct Tapaus {
        int indeksi;
        int kapea;
        bool viesti;
    } tapaukset[] = {
        {1, 1, true}, {2, 1, true}, {4, 1, true}, {0, 1, false}, {3, 1, false},
        {1, 0, false}, {2, 0, false}, {4, 0, false},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.indeksi) + (c.kapea ? " narrow" : " wide"));
        if (d.Check3.Value() != c.kapea) app().userClick(d.Check3);
        boxes.clearShown();
        d.Syottokotelo[5].setText("129");
        ohjelma->Kuva().Command2.setEnabled(true);
        d.Tulostuskotelo[0].setText("");
        if (c.viesti) boxes.queue(MsgAnswer::OK);
        app().userClick(d.kohdelokero);  // each pick a visit of its own
        poimi(d.ComboLaatanTy, c.indeksi);
        ASSERT_EQ(boxes.shown().size(), c.viesti ? 1u : 0u);
        if (c.viesti) {
            EXPECT_EQ(boxes.shown()[0].text, viesti);
            EXPECT_EQ(boxes.shown()[0].title, "Morvik-3");
            EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::OK);
        }
        EXPECT_EQ(d.ComboLaatanTy.ListIndex(), c.indeksi);
        EXPECT_EQ(t.laatanTuenta, d.ComboLaatanTy.List(c.indeksi));
        EXPECT_EQ(t.aktiivinenKotelo, d.ComboLaatanTy.TabIndex);
        EXPECT_EQ(d.Syottokotelo[5].Text(), "");
        EXPECT_FALSE(ohjelma->Kuva().Command2.Enabled());
        EXPECT_EQ(d.Tulostuskotelo[0].Text(), "Uudista laskenta!");
    }
}

// The calculation resets a narrow slab's support itself: under the guard only the
// support kind is stored, with no advice, warning, emptied depth or focus target.
TEST_F(KayttoikaPaloTest, SupportResetUnderTheGuardStoresOnly) {
    Devezavi& d = dz();
    Suunnittelutila& t = ohjelma->tila;
    app().userClick(d.Picture4);
    app().userClick(d.Check3);
    boxes.queue(MsgAnswer::OK);
    poimi(d.ComboLaatanTy, 2);
    ASSERT_EQ(boxes.shown().size(), 1u);

    d.Syottokotelo[5].setText("129");
    ohjelma->Kuva().Command2.setEnabled(true);
    d.Tulostuskotelo[0].setText("");
    t.aktiivinenKotelo = 15;
    const std::size_t ennen = varoitukset();
    {
        Devezavi::TuentaOhjaus ohjaus(d);
        d.ComboLaatanTy.setListIndex(0);
        // Even a two-way kind: no advice while the guard is held.
        d.ComboLaatanTy.setListIndex(4);
        EXPECT_EQ(t.laatanTuenta, "Jatkuva ristiin kantava ");
        d.ComboLaatanTy.setListIndex(0);
    }
    EXPECT_EQ(t.laatanTuenta, "Vapaa yhteen suuntaan kantava ");
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(d.Syottokotelo[5].Text(), "129");
    EXPECT_TRUE(ohjelma->Kuva().Command2.Enabled());
    EXPECT_EQ(d.Tulostuskotelo[0].Text(), "");
    EXPECT_EQ(varoitukset(), ennen);
    EXPECT_EQ(t.aktiivinenKotelo, 15);

    // Released, the handler runs whole again for the user's pick.
    boxes.queue(MsgAnswer::OK);
    app().userClick(d.kohdelokero);
    poimi(d.ComboLaatanTy, 1);
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(d.Syottokotelo[5].Text(), "");
    EXPECT_EQ(varoitukset(), ennen + 1);
}

TEST_F(KayttoikaPaloTest, ServiceLifeGuide) {
    Devezavi& d = dz();
    EXPECT_FALSE(ohjelma->Kayttoaikaohje.loaded());
    app().userClick(d.LabelKayttoika);
    Kayttoaikaohje& k = ohjelma->Kayttoaikaohje();
    EXPECT_TRUE(k.Visible());
    EXPECT_EQ(k.Caption, "Viitteellinen käyttöikäluokitus (RIL 201-1-2008)");
    EXPECT_EQ(k.BackColor(), RGB(175, 179, 188));
    EXPECT_EQ(k.Text1.Text(), "1");
    EXPECT_EQ(k.Text10.Text(), "100");
    EXPECT_EQ(k.Text11.Text(),
              " Tilapäisrakenteet. Sellaisia rakenteita tai niiden osia, jotka voidaan purkaa ja asentaa "
              "uudelleen ei pidetä tilapaäisinä.");
    EXPECT_EQ(k.Text14.Text(), " Talonrakennukset ja muut tavanomnaiset rakenteet.");
    for (TextBox* b : {&k.Text4, &k.Text9, &k.Text14}) EXPECT_TRUE(b->FontBold()) << b->name();
    for (TextBox* b : {&k.Text3, &k.Text10, &k.Text15}) EXPECT_FALSE(b->FontBold()) << b->name();

    app().userClick(k.Command1);
    EXPECT_FALSE(k.Visible());
    app().userClick(d.LabelKayttoika);
    EXPECT_TRUE(k.Visible());
    // Nothing else happens: no stale marking, no message.
    EXPECT_EQ(d.Syottokotelo[0].Text(), "50");
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace

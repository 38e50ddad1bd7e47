// The allowance for deviation: the tolerance list by the face selector, its check on
// leaving, the guide in the help window and the guide's close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::OhjelmaFixture;

namespace {

const char* const kOhje =
    "Suunnittelussa huomioitavat mittapoikkeamat, jotka lisätään rasitusluokan, käyttöiän, betonin lujuuden ja "
    "rakenneluokan mukaan määräytyviin betonipeitteen vähimmäisarvoihin (Cmin,dur). HUOM! PINNAN PROFILOINTI, "
    "KUTEN HARJAUS, URITUS JA VESIKÄSITTELY PESUBETONIKSI OTETTAVA LISÄKSI HUOMIOON. PESUBETONILLA LISÄYS "
    "VÄHINTÄÄN 5 MM.\r\n\r\n"
    "5 mm, elementtirakenteissa enintään(muottipinta), kun se on varmennetun laadunvalvontajärjestelmän mukaan "
    "perusteltua.\r\n\r\n"
    "10 mm, kun rakenneosan tarkasteltava sivu valetaan muottipintaa, tasausbetonia tai kovaa eristettä "
    "vasten.\r\n\r\n"
    "20 mm, kun rakenneosan tarkasteltava sivu valetaan tasattua ja tiivistettyä soraa/hiekkaa vasten ja "
    "käytettäessä lineaarisia raudoitusvälikkeitä.\r\n\r\n"
    "30 mm, kun rakenneosan tarkasteltava sivu valetaan tasattua ja tiivistettyä soraa/hiekkaa vasten ja "
    "käytettäessä pistemäisiä raudoitusvälikkeitä.\r\n\r\n"
    "30 mm, kun rakenneosan tarkasteltava sivu valetaan tasattua mutta tiivistämätöntä soraa/hiekkaa vasten ja "
    "käytettäessä lineaarisia raudoitusvälikkeitä.\r\n\r\n"
    "40 mm, kun rakenneosan tarkasteltava sivu valetaan tasattua mutta tiivistämätöntä soraa/hiekkaa vasten ja "
    "käytettäessä pistemäisiä raudoitusvälikkeitä.\r\n\r\n";

struct MittapoikkeamaTest : OhjelmaFixture {
    void SetUp() override { kaynnista(); }

    Suunnittelutila& tila() { return ohjelma->tila; }
    ComboBox& lista() { return dz().MitPoLoYmp; }

    long varoituksia() {
        long n = 0;
        for (const DrawOp& op : ohjelma->Kuva().displayList().ops())
            if (op.kind == OpKind::Text && op.text == " Uudista laskenta!") ++n;
        return n;
    }

    void valitse(const std::string& teksti) {
        for (int i = 0; i < lista().ListCount(); ++i)
            if (lista().List(i) == teksti) return app().userPick(lista(), i);
        FAIL() << teksti;
    }

    // Tolerance boxes top, right, bottom, left.
    std::vector<std::string> poikkeamat() {
        return {dz().Text6.Text(), dz().Text7.Text(), dz().Text8.Text(), dz().Text9.Text()};
    }
    // Cover boxes top, right, bottom, left.
    std::vector<std::string> peitteet() {
        return {dz().Text10.Text(), dz().Text12.Text(), dz().Text13.Text(), dz().Text11.Text()};
    }
};

TEST_F(MittapoikkeamaTest, StartState) {
    EXPECT_EQ(lista().Text(), "10 mm");
    EXPECT_EQ(lista().ListIndex(), 1);
    EXPECT_EQ(poikkeamat(), (std::vector<std::string>{"10", "10", "10", "10"}));
    EXPECT_EQ(peitteet(), (std::vector<std::string>{"35", "35", "35", "35"}));
    EXPECT_FALSE(ohjelma->Ohjeita.loaded());
}

// The value goes to the face the selector names, or to all four, and the covers
// and d follow at once.
TEST_F(MittapoikkeamaTest, ValueGoesToTheSelectedFaces) {
    struct Rivi {
        const char* klikki;  // face box clicked first, or none
        const char* arvo;
        std::vector<std::string> poikkeamat, peitteet;  // top, right, bottom, left
        const char* d;
    };
    const Rivi rivit[] = {
        {nullptr, "5 mm", {"5", "5", "5", "5"}, {"30", "30", "30", "30"}, "506"},
        {nullptr, "40 mm", {"40", "40", "40", "40"}, {"65", "65", "65", "65"}, "471"},
        {"Text8", "30 mm", {"10", "10", "30", "10"}, {"35", "35", "55", "35"}, "481"},
        {"Text3", "20 mm", {"10", "10", "20", "10"}, {"35", "35", "45", "35"}, "491"},
        {"Text6", "20 mm", {"20", "10", "10", "10"}, {"45", "35", "35", "35"}, "501"},
        {"Text4", "40 mm", {"10", "40", "10", "10"}, {"35", "65", "35", "35"}, "501"},
        {"Text9", "5 mm", {"10", "10", "10", "5"}, {"35", "35", "35", "30"}, "501"},
    };
    for (const Rivi& r : rivit) {
        kaynnista();
        if (r.klikki) app().userClick(*dz().findControl(r.klikki));
        valitse(r.arvo);
        const std::string tapaus = std::string(r.klikki ? r.klikki : "all") + " " + r.arvo;
        EXPECT_EQ(poikkeamat(), r.poikkeamat) << tapaus;
        EXPECT_EQ(peitteet(), r.peitteet) << tapaus;
        EXPECT_EQ(dz().Syottokotelo[5].Text(), r.d) << tapaus;
    }
}

TEST_F(MittapoikkeamaTest, GuideReplacesItsTextAndChangesNoBox) {
    app().userClick(dz().Text8);
    valitse("30 mm");
    const auto ennen = poikkeamat();
    for (int kerta = 1; kerta <= 2; ++kerta) {
        dz().Syottokotelo[5].setText("X");
        ohjelma->Kuva().Command2.setEnabled(true);
        app().userClick(dz().kohdelokero);  // each pick a visit of its own
        const long varoitukset = varoituksia();
        valitse("Ohje");
        Ohjeita& o = ohjelma->Ohjeita();
        EXPECT_TRUE(o.Visible()) << kerta;
        EXPECT_EQ(o.Text1.Text(), kOhje) << kerta;
        EXPECT_FALSE(o.Text1.FontBold()) << kerta;
        EXPECT_EQ(poikkeamat(), ennen) << kerta;
        // No tolerance changed: nothing withdrawn.
        EXPECT_EQ(varoituksia(), varoitukset) << kerta;
        EXPECT_TRUE(ohjelma->Kuva().Command2.Enabled()) << kerta;
        EXPECT_EQ(dz().Syottokotelo[5].Text(), "481") << kerta;  // covers recomputed from the same boxes
    }

    // Leaving the list with the guide entry is no error; it reads as 0.
    app().userClick(dz().Syottokotelo[3]);
    EXPECT_DOUBLE_EQ(tila().dcdev, 0);
    EXPECT_EQ(lista().Text(), "Ohje");
}

// "Poistu" hides the guide and puts the list back on 10 mm without its handler.
TEST_F(MittapoikkeamaTest, CloseButtonOfTheGuide) {
    app().userClick(dz().Text6);
    valitse("Ohje");
    const long varoitukset = varoituksia();
    dz().Syottokotelo[5].setText("X");
    Ohjeita& o = ohjelma->Ohjeita();
    EXPECT_EQ(o.Command1.Caption, "Poistu");
    app().userClick(o.Command1);
    EXPECT_FALSE(o.Visible());
    EXPECT_EQ(lista().Text(), "10 mm");
    EXPECT_EQ(lista().ListIndex(), 1);
    EXPECT_EQ(poikkeamat(), (std::vector<std::string>{"10", "10", "10", "10"}));
    EXPECT_EQ(varoituksia(), varoitukset);
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "X");

    // With any other entry in the list the button only hides the window.
    o.Show();
    valitse("20 mm");
    app().userClick(o.Command1);
    EXPECT_EQ(lista().Text(), "20 mm");
}

// A typed text that is no entry: the message, the focus back to the list and the
// list back on the entry in use, while the boxes, the covers and the results stay.
TEST_F(MittapoikkeamaTest, TypedTextIsCheckedOnLeaving) {
    for (const char* teksti : {"15 mm", "50 mm", "10", ""}) {
        kaynnista();
        app().userClick(dz().Text8);
        valitse("30 mm");
        const auto poikkeamatEnnen = poikkeamat();
        const auto peitteetEnnen = peitteet();
        app().userTextEdited(lista(), teksti);
        ASSERT_EQ(lista().Text(), teksti);
        const long varoitukset = varoituksia();
        boxes.clearShown();
        boxes.queue(MsgAnswer::OK);
        app().userClick(dz().Syottokotelo[3]);
        ASSERT_EQ(boxes.shown().size(), 1u) << teksti;
        EXPECT_EQ(boxes.shown()[0].text, "Epäkelpo syöte. Valitse vain listalta!");
        EXPECT_EQ(boxes.shown()[0].title, "MorvikEC");
        EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::OK);
        EXPECT_EQ(app().focusedControl(), &lista()) << teksti;
        EXPECT_EQ(lista().Text(), "30 mm") << teksti;
        EXPECT_EQ(poikkeamat(), poikkeamatEnnen) << teksti;
        EXPECT_EQ(peitteet(), peitteetEnnen) << teksti;
        EXPECT_EQ(varoituksia(), varoitukset) << teksti;
        EXPECT_NE(dz().Syottokotelo[3].BackColor(), RGB(255, 255, 0)) << teksti;  // box 3 never got the focus
    }
}

// Leaving with an entry typed in full asks nothing and acts as its pick: the faces take
// 20 mm, the covers and d follow, the results go, and the click goes on to box 3.
TEST_F(MittapoikkeamaTest, TypedEntryPassesOnLeaving) {
    const long varoitukset = varoituksia();
    app().userClick(lista());
    app().userTextEdited(lista(), "20 mm");
    EXPECT_EQ(varoituksia(), varoitukset);  // nothing the calculation reads has changed yet
    app().userClick(dz().Syottokotelo[3]);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_DOUBLE_EQ(tila().dcdev, 20);
    EXPECT_EQ(poikkeamat(), (std::vector<std::string>{"20", "20", "20", "20"}));
    EXPECT_EQ(peitteet(), (std::vector<std::string>{"45", "45", "45", "45"}));
    EXPECT_EQ(varoituksia(), varoitukset + 1);
    EXPECT_EQ(app().focusedControl(), &dz().Syottokotelo[3]);
}

}  // namespace

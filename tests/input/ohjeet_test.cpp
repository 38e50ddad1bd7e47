// F1 help on the input boxes, the start-up texts with the help panel, and the
// usage text of the help window.
#include <gtest/gtest.h>

#include <set>

#include "app/ohjelma_fixture.h"
#include "platform/ui/keys.h"

using namespace morvik;
using namespace platform;
using morvik::testing::OhjelmaFixture;

namespace {

// The length test comes first because the unsigned difference of the sizes would wrap for an
// ending longer than the text, and compare would then throw.
bool paattyy(const std::string& s, const std::string& loppu) {
    return s.size() >= loppu.size() && s.compare(s.size() - loppu.size(), loppu.size(), loppu) == 0;
}

// Message boxes are scripted here: a test queues the answer first, presses the key, then reads
// what was shown.
struct OhjeetTest : OhjelmaFixture {
    // The key goes to the focused control, so the focus is set and checked before the press. F1
    // carries no character, hence nullopt.
    void f1(int i, int shift = 0) {
        dz().Syottokotelo[i].SetFocus();
        ASSERT_EQ(app().focusedControl(), &dz().Syottokotelo[i]);
        app().userKey(keys::F1, shift, std::nullopt);
    }
    // The reference points into the list of shown boxes, so read it before that list is cleared or
    // grows. The count is checked with EXPECT, as ASSERT cannot be used in a function that returns
    // a value.
    const ScriptedMessageBoxes::Shown& ainoa() {
        EXPECT_EQ(boxes.shown().size(), 1u);
        return boxes.shown().back();
    }
};

TEST_F(OhjeetTest, F1OnTheWidthBox) {
    kaynnista();
    boxes.queue(MsgAnswer::OK);
    f1(3);
    const auto& s = ainoa();
    EXPECT_EQ(s.title, "Poikkileikkauksen leveys");
    EXPECT_EQ(s.buttons, MsgButtons::OK);
    EXPECT_EQ(s.text,
              "Laattapalkkien mitoituksessa annetaan puristuspuolen toimiva leveys. Suorakaiteesta poikkeavan "
              "poikkileikkauksen tapauksessa on huomattava, että pääraudoituksen ja palkin uumassa mahdollisesti "
              "tarvittavan raudoituksen määrä määräytyy ohjelmassa B ja H-mittojen mukaan aivan kuten puhtaan "
              "suorakaidepoikkileikkauksen tapauksessa.");
}

TEST_F(OhjeetTest, F1OnTheSteelDistanceBoxEndsWithTheSeparator) {
    kaynnista();
    boxes.queue(MsgAnswer::OK);
    f1(0);
    const auto& s = ainoa();
    EXPECT_EQ(s.title, "Rakenteen luokitus ");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with these words.
    EXPECT_EQ(s.text.rfind("Työn luokat 1 2 \r\nMikäli", 0), 0u);
    EXPECT_NE(s.text.find("taulukon A.1  pienennettyjen"), std::string::npos);
    EXPECT_TRUE(paattyy(s.text, "arvoa 1.1\r\n"));
}

TEST_F(OhjeetTest, ShiftF1AsF1) {
    kaynnista();
    boxes.queue(MsgAnswer::OK);
    f1(4, keys::ShiftMask);
    const auto& s = ainoa();
    EXPECT_EQ(s.title, "Poikkileikkauksen kokonaiskorkeus ");
    EXPECT_EQ(s.text, "Palkin poikkileikkauksen korkeus");
}

// Which boxes answer F1 at all; the strict message boxes fail on any other.
TEST_F(OhjeetTest, BoxesWithHelp) {
    kaynnista();
    // Of boxes 0 to 21, these leave 7, 8, 11, 14, 15, 16, 20 and 21 without help.
    const std::set<int> ohjeelliset = {0, 1, 2, 3, 4, 5, 6, 9, 10, 12, 13, 17, 18, 19};
    for (int i = 0; i <= 21; ++i) {
        // Cleared on each round, so that the count below belongs to this box alone.
        boxes.clearShown();
        if (ohjeelliset.count(i)) boxes.queue(MsgAnswer::OK);
        int code = keys::F1;
        // The handler is called directly, so the focus plays no part and no focus handler has to
        // run first.
        dz().Syottokotelo_KeyDown(i, code, 0);
        // In a set the count is 0 or 1, which is also the number of message boxes expected: box 3
        // gives 1, box 7 gives 0.
        EXPECT_EQ(boxes.shown().size(), ohjeelliset.count(i)) << "box " << i;
    }
    // The parts of a help text join exactly as written, even where two blanks meet.
    boxes.clearShown();
    boxes.queue(MsgAnswer::OK);
    int code = keys::F1;
    dz().Syottokotelo_KeyDown(9, code, 0);
    EXPECT_EQ(boxes.shown()[0].text, "Murtorajatilan mukainen leikkausvoima tarkasteltavassa  poikkileikkauksessa.");
}

TEST_F(OhjeetTest, F1OnServiceMomentBoxesAndOtherKeysShowNothing) {
    kaynnista();
    f1(20);
    f1(21);
    // Spoiled on purpose: the check at the end passes only if the steps in between write the line
    // break anew.
    ohjelma->tila.rivinvaihto.assign(1, '?');
    dz().Syottokotelo[3].SetFocus();
    // The key code next to F1, then an ordinary digit: neither may open a help text.
    app().userKey(keys::F1 + 1, 0, std::nullopt);
    app().userKey('5', 0, U'5');
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(ohjelma->tila.rivinvaihto, "\r\n");
}

TEST_F(OhjeetTest, StartUpTexts) {
    kaynnista();
    Devezavi& d = dz();
    EXPECT_FALSE(d.Ohjelokero.Visible());
    for (TextBox* t : {&d.Text15, &d.Text16, &d.Text17, &d.Text18}) {
        EXPECT_FLOAT_EQ(t->FontSize(), 6) << t->name();
        EXPECT_FALSE(t->FontBold()) << t->name();
    }
    const std::string& t15 = d.Text15.Text();
    EXPECT_NE(t15.find("mitoitettaessa. Käyttäjän on itse määritettävä palkin tai laatan eri poikkileikkauksissa "
                       "vaikuttavat voimasuureet käsin tai muulla laskentaohjelmalla. Tällä ohjelmalla ei voi "
                       "määrittää voi määrittää"),
              std::string::npos);
    EXPECT_NE(t15.find("M/V Palomitoitustarkastelu"), std::string::npos);
    EXPECT_NE(t15.find("soveltaen.\r\n\r\nLähteitä:"), std::string::npos);
    EXPECT_NE(t15.find("BY 65\r\n\r\nVersiossa 1.2"), std::string::npos);
    EXPECT_TRUE(paattyy(t15, "tulostuminen laskentatulostelomakkeelle."));
    const std::string& t18 = d.Text18.Text();
    const auto erotin = t18.find("\r\n");
    // Must stop the test here: without a line break, the offsets computed from erotin below would
    // be meaningless.
    ASSERT_NE(erotin, std::string::npos);
    // No second line break, so the text has exactly two lines.
    EXPECT_EQ(t18.find("\r\n", erotin + 1), std::string::npos);
    // The 2 takes in both characters of the line break, so the first line is compared together
    // with its blank and its break.
    EXPECT_TRUE(paattyy(t18.substr(0, erotin + 2), "pitkittäisteräs. \r\n"));
    EXPECT_EQ(t18.substr(erotin + 2, 21), "Ohjelmassa ei ole voi");
}

TEST_F(OhjeetTest, ClickOnTheOpenedPanelRestoresTheStartUpTexts) {
    kaynnista();
    Devezavi& d = dz();
    const std::string alku = d.Text15.Text();
    // A size other than the expected 674 by 217, so the checks below prove that opening the panel
    // sets both measures.
    d.Ohjelokero.setWidth(100);
    d.Ohjelokero.setHeight(50);
    d.Ohjelokero_esille();
    EXPECT_TRUE(d.Ohjelokero.Visible());
    EXPECT_DOUBLE_EQ(d.Ohjelokero.Width(), 674);
    EXPECT_DOUBLE_EQ(d.Ohjelokero.Height(), 217);
    // Text, weight and size are all moved off their start-up values, so that the click has each of
    // them to restore.
    d.Text15.setText("muuta");
    d.Text15.setFontBold(true);
    d.Text15.setFontSize(12);
    app().userClick(d.Ohjelokero);
    EXPECT_FALSE(d.Ohjelokero.Visible());
    EXPECT_EQ(d.Text15.Text(), alku);
    EXPECT_FALSE(d.Text15.FontBold());
    EXPECT_FLOAT_EQ(d.Text15.FontSize(), 6);
}

TEST_F(OhjeetTest, FontBoldOffOnTheFaceBoxes) {
    kaynnista();
    Devezavi& d = dz();
    TextBox* pinnat[] = {&d.Text2, &d.Text3, &d.Text4,  &d.Text5,  &d.Text6,  &d.Text7,
                         &d.Text8, &d.Text9, &d.Text10, &d.Text11, &d.Text12, &d.Text13};
    // Bold is switched on first; otherwise the check after the call could pass without the call
    // doing anything.
    for (TextBox* t : pinnat) t->setFontBold(true);
    const std::string luokka = d.Text2.Text();
    d.fontboldpois();
    for (TextBox* t : pinnat) EXPECT_FALSE(t->FontBold()) << t->name();
    EXPECT_EQ(d.Text2.Text(), luokka);
}

TEST_F(OhjeetTest, HelpWindowLoadsWithTheUsageText) {
    kaynnista();
    // Overwritten before the window is fetched, so the line break found afterwards must have been
    // set on the way.
    ohjelma->tila.rivinvaihto = "";
    Ohjeita& o = ohjelma->Ohjeita();
    EXPECT_FALSE(o.Visible());
    EXPECT_EQ(o.BackColor(), RGB(175, 179, 188));
    EXPECT_EQ(ohjelma->tila.rivinvaihto, "\r\n");
    const std::string& t = o.Text1.Text();
    EXPECT_EQ(t.rfind("Ohjelman käyttö on helpointa hiirtä käyttäen. Mikäli hiirtä ei ole käytössä, voi "
                      "lähtötietojen syöttösarakkeissa liikkua TAB(sarkain)-näppäimellä.\r\nMilloin painikkeen",
                      0),
              0u);
    EXPECT_NE(t.find("(esim ALT+L) Kulloinkin"), std::string::npos);
    EXPECT_NE(t.find("Lisäohjeet  tulostuvat"), std::string::npos);
    EXPECT_NE(t.find("poistuu  OK-näppäintä"), std::string::npos);
    EXPECT_TRUE(paattyy(t, "painamalla ENTER- näppäintä."));
}

}  // namespace

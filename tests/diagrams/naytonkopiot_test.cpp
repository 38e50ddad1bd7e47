// The screen copies of the picture window and of the main window: the prompt, what the
// sheet shows, and that every control is back as it was, also when the copy fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "diagrams/kuva.h"
#include "input/devezavi.h"

using namespace morvik;
using namespace platform;

namespace {

struct NaytonkopiotTest : morvik::testing::OhjelmaFixture {
    void SetUp() override {
        kaynnista();
        dz().Combo_paater_D.setText("20");
        paina();
    }
    morvik::Kuva& kuva() { return o().Kuva(); }
    // Everything a person sees of a window: its controls' properties and its drawing.
    static std::vector<std::string> tila(const Form& f) {
        std::vector<std::string> v;
        for (const auto& [nimi, arvo] : f.properties()) v.push_back(nimi + "=" + arvo);
        for (const Control* c : f.controls())
            for (const auto& [nimi, arvo] : c->properties()) v.push_back(c->fullName() + "." + nimi + "=" + arvo);
        for (const std::string& r : f.dump()) v.push_back(r);
        for (const Control* c : f.controls())
            if (const auto* p = dynamic_cast<const Surface*>(c))
                for (const std::string& r : p->dump()) v.push_back(c->fullName() + ": " + r);
        return v;
    }
    static bool rivilla(const std::vector<std::string>& kopio, const std::string& alku) {
        return std::any_of(kopio.begin(), kopio.end(), [&](const std::string& r) { return r.rfind(alku, 0) == 0; });
    }
    void kysymys(MsgAnswer vastaus) { boxes.queue(vastaus); }
    void kysyttiin() {
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown()[0].text, "Tulostetaan oletuskirjoittimella");
        EXPECT_EQ(boxes.shown()[0].title, "Kirjoitintulostus");
        EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::OKCancel);
    }
};

TEST_F(NaytonkopiotTest, CancelChangesNothing) {
    for (Form* f : {static_cast<Form*>(&kuva()), static_cast<Form*>(&dz())}) {
        SCOPED_TRACE(f->name());
        boxes.clearShown();
        const std::vector<std::string> kuvaEnnen = tila(kuva()), paaEnnen = tila(dz());
        kysymys(MsgAnswer::Cancel);
        if (f == &kuva()) app().userClick(kuva().Command1);
        else app().userClick(dz().Command4);
        kysyttiin();
        EXPECT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(screenCopies.printed.empty());
        EXPECT_EQ(tila(kuva()), kuvaEnnen);
        EXPECT_EQ(tila(dz()), paaEnnen);
    }
}

// OK: one copy of the window as it stood, without the picture window's buttons, and the
// window back as it was. A failed copy is put back the same way and told.
TEST_F(NaytonkopiotTest, ThePictureWindow) {
    for (bool epaonnistuu : {false, true}) {
        SCOPED_TRACE(epaonnistuu);
        boxes.clearShown();
        screenCopies.fail = epaonnistuu;
        const std::vector<std::string> ennen = tila(kuva());
        kysymys(MsgAnswer::OK);
        if (epaonnistuu) ok();
        app().userClick(kuva().Command1);
        kysyttiin();
        EXPECT_EQ(tila(kuva()), ennen);
        if (epaonnistuu) {
            EXPECT_EQ(viestit(), (std::vector<std::string>{"Tulostetaan oletuskirjoittimella", " Ei voitu tulostaa."}));
            continue;
        }
        EXPECT_EQ(boxes.shown().size(), 1u);
        ASSERT_EQ(screenCopies.printed, std::vector<std::string>{"Kuva"});
        const std::vector<std::string>& kopio = screenCopies.shown[0];
        EXPECT_TRUE(rivilla(kopio, "BackColor = &HFFFFFF, drawing of "));
        for (const char* nappi : {"Command1", "Command2", "Command3", "Lisainfoa", "Text1"})
            EXPECT_FALSE(rivilla(kopio, nappi)) << nappi;
    }
}

// The main window goes on a white sheet, its sketch drawn again on the white, and comes
// back in its colours with its sketch.
TEST_F(NaytonkopiotTest, TheMainWindow) {
    for (bool epaonnistuu : {false, true}) {
        SCOPED_TRACE(epaonnistuu);
        boxes.clearShown();
        screenCopies.printed.clear();
        screenCopies.shown.clear();
        screenCopies.fail = epaonnistuu;
        const std::vector<std::string> ennen = tila(dz());
        kysymys(MsgAnswer::OK);
        if (epaonnistuu) ok();
        app().userClick(dz().Command4);
        kysyttiin();
        EXPECT_EQ(tila(dz()), ennen);
        if (epaonnistuu) {
            EXPECT_EQ(viestit().back(), " Ei voitu tulostaa.");
            EXPECT_TRUE(screenCopies.shown.empty());
            continue;
        }
        ASSERT_EQ(screenCopies.shown.size(), 1u);
        const std::vector<std::string>& kopio = screenCopies.shown[0];
        EXPECT_TRUE(rivilla(kopio, "BackColor = &HFFFFFF"));
        EXPECT_TRUE(rivilla(kopio, "PoikkLeikk BackColor=&HFFFFFF"));
        EXPECT_TRUE(rivilla(kopio, "Laskentakasky Caption=\"\" BackColor=&HFFFFFF"));
        EXPECT_TRUE(rivilla(kopio, "Command4 Caption=\"Tulosta tämä lomake\" BackColor=&HFFFFC0"));
        // The sketch was drawn on the white before the copy.
        for (const std::string& r : kopio) {
            if (r.rfind("PoikkLeikk ", 0) == 0) {
                EXPECT_EQ(r.find("drawing of 0 items"), std::string::npos) << r;
            }
        }
    }
}

// The sketch of the chosen type is drawn again, not the rectangle's: a T-beam keeps its
// flange boxes and what they hold, also a value not yet calculated.
TEST_F(NaytonkopiotTest, TheMainWindowOfATBeamKeepsItsBoxes) {
    app().userClick(dz().Picture2);
    dz().Syottokotelo[1].setText("123");
    const std::vector<std::string> ennen = tila(dz());
    kysymys(MsgAnswer::OK);
    app().userClick(dz().Command4);
    EXPECT_EQ(tila(dz()), ennen);
    ASSERT_EQ(screenCopies.shown.size(), 1u);
    EXPECT_TRUE(rivilla(screenCopies.shown[0], "Syottokotelo(1) Text=\"123\""));
    EXPECT_TRUE(rivilla(screenCopies.shown[0], "Syottokotelo(2) Text="));
    EXPECT_EQ(dz().Syottokotelo[1].Text(), "123");
    EXPECT_TRUE(dz().Syottokotelo[1].Visible());
}

// The paint-picture of the window, which no control starts: the drawing at half the
// destination's Width and Height.
TEST_F(NaytonkopiotTest, PrintAnywhere) {
    PictureBox& kohde = dz().PoikkLeikk;
    kohde.Cls();
    kuva().PrintAnywhere(kuva(), kohde);
    ASSERT_EQ(kohde.displayList().ops().size(), 1u);
    const DrawOp& op = kohde.displayList().ops()[0];
    EXPECT_EQ(op.kind, OpKind::Picture);
    EXPECT_FLOAT_EQ(op.x1, static_cast<float>(kohde.Width() / 2));
    EXPECT_FLOAT_EQ(op.y1, static_cast<float>(kohde.Height() / 2));
    EXPECT_EQ(op.picture->ops().size(), kuva().displayList().ops().size());
}

}  // namespace

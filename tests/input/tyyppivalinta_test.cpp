// Choosing the section type by its picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::OhjelmaFixture;

namespace {

using TyyppivalintaTest = OhjelmaFixture;

constexpr Color kValittu = RGB(128, 255, 255);
constexpr Color kEiValittu = RGB(255, 255, 128);

// The last four operations on an icon: the frame, in one colour, 6 pixels wide, a
// closed square u = 53/55 inside the 53-unit scale.
void odotaKehys(const PictureBox& p, Color vari) {
    const auto& ops = p.displayList().ops();
    ASSERT_GE(ops.size(), 4u) << p.name();
    const double u = 53.0 / 55, loppu = 53 - u;
    const double kulmat[5][2] = {{u, u}, {loppu, u}, {loppu, loppu}, {u, loppu}, {u, u}};
    for (std::size_t i = 0; i < 4; ++i) {
        const DrawOp& op = ops[ops.size() - 4 + i];
        EXPECT_EQ(op.kind, OpKind::Line) << p.name();
        EXPECT_EQ(op.color, vari) << p.name();
        EXPECT_EQ(p.displayList().stateOf(op).drawWidth, 6) << p.name();
        EXPECT_NEAR(op.x1, kulmat[i][0], 1e-4) << p.name() << " side " << i;
        EXPECT_NEAR(op.y1, kulmat[i][1], 1e-4) << p.name() << " side " << i;
        EXPECT_NEAR(op.x2, kulmat[i + 1][0], 1e-4) << p.name() << " side " << i;
        EXPECT_NEAR(op.y2, kulmat[i + 1][1], 1e-4) << p.name() << " side " << i;
    }
}

TEST_F(TyyppivalintaTest, ChosenFrameMovesAndTheOthersAreWipedWithTheBackground) {
    kaynnista();
    Devezavi& d = dz();
    odotaKehys(d.Picture1, kValittu);
    EXPECT_EQ(d.Picture2.displayList().ops().size(), 3u);  // icon only: start-up frames nothing else
    const std::size_t ennen = d.Picture1.displayList().ops().size();

    app().userClick(d.Picture3);
    odotaKehys(d.Picture3, kValittu);
    for (PictureBox* p : {&d.Picture1, &d.Picture2, &d.Picture4}) odotaKehys(*p, kEiValittu);
    // The chosen frame of Picture1 is still in its list, painted over by the background colour.
    EXPECT_EQ(d.Picture1.displayList().ops().size(), ennen + 4u);
    EXPECT_EQ(d.Picture1.ForeColor(), kEiValittu);
    EXPECT_EQ(d.Picture1.BackColor(), kEiValittu);
}

// Every click, also on the picture already chosen, sets the type and its controls. A click
// that changes the type or an input withdraws the results, hides the picture window and
// empties the given bar count; one that changes nothing (the chosen picture again, with
// its values in the boxes) leaves them.
TEST_F(TyyppivalintaTest, EachPictureSetsTypeFocusTargetAndTypeControls) {
    Ohjelma& o = kaynnista();
    Devezavi& d = dz();
    struct {
        PictureBox& kuva;
        const char* tyyppi;
        int kotelo;
        bool jatkuvuus, suli;
        double laatanTyTop;
        bool muuttaa;
    } tapaukset[] = {
        {d.Picture1, "Suorakaide", 4, true, false, 208, false},  // the chosen one at start
        {d.Picture4, "Laatta", 15, false, true, 260, true},
        {d.Picture4, "Laatta", 15, false, true, 260, false},
        {d.Picture2, "Laattapalkki", 4, true, false, 260, true},
        {d.Picture3, "Leukapalkki", 4, true, false, 260, true},
        {d.Picture1, "Suorakaide", 4, true, false, 260, true},
    };
    for (auto& c : tapaukset) {
        o.tila.sigmaSk = 85;
        o.tila.aktiivinenKotelo = 9;
        o.Kuva().Show();
        d.Syottokotelo[17].setText("");
        d.Syottokotelo[17].setEnabled(true);
        d.Tulostuskotelo[0].setForeColor(QBColor(0));
        app().userClick(c.kuva);
        SCOPED_TRACE(c.tyyppi);
        EXPECT_EQ(o.tila.tyyppi, c.tyyppi);
        EXPECT_EQ(o.tila.aktiivinenKotelo, c.kotelo);
        EXPECT_EQ(o.tila.sigmaSk, 0);
        EXPECT_EQ(o.Kuva().Visible(), !c.muuttaa);
        EXPECT_EQ(d.Syottokotelo[17].Enabled(), !c.muuttaa);
        EXPECT_EQ(d.Combo_palkin_jatkuvuus.Visible(), c.jatkuvuus);
        EXPECT_EQ(d.CheckSuLi.Visible(), c.suli);
        EXPECT_FALSE(d.ComboSuLi.Visible());
        EXPECT_FALSE(d.Label5.Visible());
        EXPECT_DOUBLE_EQ(d.ComboLaatanTy.Top(), c.laatanTyTop);
        EXPECT_EQ(d.Tulostuskotelo[0].ForeColor(), c.muuttaa ? QBColor(12) : QBColor(0));
    }

    // The chosen picture again, its stored overhang replacing the one typed: a change, and
    // the bar count given goes with the results.
    app().userClick(d.Picture2);
    d.Syottokotelo[17].setText("4");
    d.Syottokotelo[17].setEnabled(true);
    d.Syottokotelo[2].setText("400");
    d.Tulostuskotelo[1].setText("As=   1038");
    app().userClick(d.Picture2);
    EXPECT_EQ(d.Syottokotelo[2].Text(), "500");
    EXPECT_EQ(d.Syottokotelo[17].Text(), "");
    EXPECT_FALSE(d.Syottokotelo[17].Enabled());
    EXPECT_EQ(d.Tulostuskotelo[1].Text(), " ");
}

// Boxes get what the state holds, not what was typed: only a calculation copies the
// boxes into the state.
TEST_F(TyyppivalintaTest, StoredDimensionsComeBackFromTheStateNotFromTheBoxes) {
    Ohjelma& o = kaynnista();
    Devezavi& d = dz();
    app().userClick(d.Picture2);
    d.Syottokotelo[2].setText("400");
    app().userClick(d.Picture1);
    app().userClick(d.Picture2);
    EXPECT_EQ(d.Syottokotelo[2].Text(), "500");
    EXPECT_EQ(d.Syottokotelo[1].Text(), "180");
    EXPECT_EQ(d.Syottokotelo[7].Text(), "700");

    // A calculation with the T-beam chosen copies the boxes into the state.
    d.Syottokotelo[2].setText("400");
    paina();
    EXPECT_DOUBLE_EQ(o.tila.bf1, 400);
    app().userClick(d.Picture1);
    app().userClick(d.Picture2);
    EXPECT_EQ(d.Syottokotelo[2].Text(), "400");

    o.tila.hf = 180.5;
    app().userClick(d.Picture2);
    EXPECT_EQ(d.Syottokotelo[1].Text(), "180,5");

    o.tila.bLeuka2 = 150.3f;  // a single: its own short form, not 150.300003
    o.tila.hLeuka = 240;
    app().userClick(d.Picture3);
    EXPECT_EQ(d.Syottokotelo[14].Text(), "150,3");
    EXPECT_EQ(d.Syottokotelo[8].Text(), "150");
    EXPECT_EQ(d.Syottokotelo[11].Text(), "240");

    o.tila.dLaatta = 147.5;
    o.tila.hLaatta = 200;
    app().userClick(d.Picture4);
    EXPECT_EQ(d.Syottokotelo[5].Text(), "147,5");
    EXPECT_EQ(d.Syottokotelo[15].Text(), "200");
    EXPECT_EQ(d.Syottokotelo[16].Text(), "1000");
}

// The slab's picture blanks the whole column but the warning, which stays in row 0 as after
// every other picture.
TEST_F(TyyppivalintaTest, SlabBlanksResultsButTheWarningAndBeamsKeepItsActions) {
    Ohjelma& o = kaynnista();
    Devezavi& d = dz();
    for (int i = 0; i <= 18; ++i) d.Tulostuskotelo[i].setText("tulos");
    d.Tulostuskotelo[0].setForeColor(QBColor(0));
    app().userClick(d.Picture4);
    EXPECT_EQ(d.Tulostuskotelo[0].Text(), "Uudista laskenta!");
    EXPECT_EQ(d.Tulostuskotelo[0].ForeColor(), QBColor(12));
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(d.Tulostuskotelo[i].Text(), " ") << "row " << i;
    for (int i = 0; i <= 18; ++i) EXPECT_EQ(d.Tulostuskotelo[i].Visible(), i < 9 || i > 11) << "row " << i;
    // The warning stays printed on the hidden picture window.
    const auto& kuvaOps = o.Kuva().displayList().ops();
    ASSERT_FALSE(kuvaOps.empty());
    EXPECT_EQ(kuvaOps.back().kind, OpKind::Text);
    EXPECT_EQ(kuvaOps.back().text, " Uudista laskenta!");
    EXPECT_FALSE(o.Kuva().Visible());

    const std::pair<int, const char*> toimet[] = {{6, "30"}, {9, "20"}, {20, "24"}, {21, "24"}};
    for (auto [i, teksti] : toimet) EXPECT_EQ(d.Syottokotelo[i].Text(), teksti) << "box " << i;
    EXPECT_EQ(d.Tankoluku_label[0].Caption, "Tankojako k/k");

    // A beam's label: the slab's spacing is no beam's.
    app().userClick(d.Picture3);
    for (auto [i, teksti] : toimet) EXPECT_EQ(d.Syottokotelo[i].Text(), teksti) << "box " << i;
    EXPECT_EQ(d.Tankoluku_label[0].Caption, " Pääterästankoja kpl");
    for (int i : {9, 10, 11}) EXPECT_FALSE(d.Tulostuskotelo[i].Visible()) << "row " << i;
    EXPECT_EQ(d.Tulostuskotelo[0].Text(), "Uudista laskenta!");
    EXPECT_EQ(d.Syottokotelo[5].Text(), "");
}

// After a run of each type, a pick of any other picture withdraws the results in one way: the
// warning in red in row 0, the other rows blank, the diagram switch and "Taipuma" disabled. A
// run refused right after the pick (a member of given width thinner than B/H 5) leaves the
// warning where it was: the column never stands empty without a word.
TEST_F(TyyppivalintaTest, EveryPickAfterARunLeavesTheWarningAndARefusedRunKeepsIt) {
    auto kuva = [this](int i) -> PictureBox& {
        PictureBox* k[] = {&dz().Picture1, &dz().Picture2, &dz().Picture3, &dz().Picture4};
        return *k[i - 1];
    };
    auto poistettu = [this](int viimeinen) {
        Devezavi& d = dz();
        EXPECT_EQ(d.Tulostuskotelo[0].Text(), "Uudista laskenta!");
        EXPECT_EQ(d.Tulostuskotelo[0].ForeColor(), QBColor(12));
        for (int i = 1; i <= viimeinen; ++i) EXPECT_EQ(d.Tulostuskotelo[i].Text(), " ") << "row " << i;
        EXPECT_FALSE(d.Command3.Enabled());
        EXPECT_FALSE(o().Kuva().Command2.Enabled());
    };
    for (int laskettu = 1; laskettu <= 4; ++laskettu) {
        for (int valittu = 1; valittu <= 4; ++valittu) {
            if (valittu == laskettu) continue;  // the same picture with its values changes nothing
            SCOPED_TRACE("run " + std::to_string(laskettu) + ", pick " + std::to_string(valittu));
            boxes = ScriptedMessageBoxes(false);
            kaynnista();
            app().userClick(kuva(laskettu));
            paina();
            ASSERT_TRUE(t().mitoitusHyvaksytty);
            ASSERT_EQ(dz().Tulostuskotelo[0].Text(), "");
            ASSERT_TRUE(dz().Command3.Enabled());
            app().userClick(kuva(valittu));
            poistettu(valittu == 4 ? 18 : 17);
        }
    }

    // A member of given width 500 x 200, refused; a rectangle designed; the slab's picture
    // brings the member back, and the run is refused again.
    boxes = ScriptedMessageBoxes(false);
    kaynnista();
    Devezavi& d = dz();
    app().userClick(d.Picture4);
    app().userClick(d.Check3);
    d.Syottokotelo[16].setText("500");
    d.Syottokotelo[15].setText("200");
    paina();
    const std::string kapea = "Laattana laskettaessa tulisi olla B/H>=5";
    ASSERT_EQ(viestit(), std::vector<std::string>{kapea});
    app().userClick(d.Picture1);
    paina();
    ASSERT_TRUE(t().mitoitusHyvaksytty);
    app().userClick(d.Picture4);
    EXPECT_EQ(d.Syottokotelo[16].Text(), "500");
    poistettu(18);
    boxes.clearShown();
    paina();
    EXPECT_EQ(viestit(), std::vector<std::string>{kapea});
    poistettu(18);
}

// After a slab calculation with the upper layer, cAla holds the crossing bars and the
// cover box shows cAla less them.
TEST_F(TyyppivalintaTest, BeamTakesCrossingBarsOutOfTheBottomCover) {
    Ohjelma& o = kaynnista();
    Devezavi& d = dz();
    app().userClick(d.Picture4);
    d.CheckSuLi.setValue(1);
    o.tila.cAla = 45;
    o.tila.DristI = 10;
    d.Text13.setText("35");
    app().userClick(d.Picture1);
    EXPECT_EQ(o.tila.cAla, 35);
    EXPECT_EQ(o.tila.DristI, 0);
    EXPECT_EQ(d.Text13.Text(), "35");
    EXPECT_FALSE(d.CheckSuLi.Visible());
    EXPECT_EQ(d.CheckSuLi.Value(), 1);

    // With no crossing bars left nothing moves on the next beam choice.
    app().userClick(d.Picture2);
    EXPECT_EQ(o.tila.cAla, 35);
    EXPECT_EQ(d.Text13.Text(), "35");
}

// The untick runs the box's Click at that moment (which shows the diameter list and
// its caption); both end hidden because the handler hides them after it. The test's own
// Click records when it ran.
TEST_F(TyyppivalintaTest, SlabAgainUnticksUpperLayerBeforeHidingItsList) {
    Ohjelma& o = kaynnista();
    Devezavi& d = dz();
    app().userClick(d.Picture4);

    // With the box's own Click: the list ends hidden, back at its third entry.
    d.CheckSuLi.setValue(1);
    d.ComboSuLi.setListIndex(5);
    d.Tulostuskotelo[0].setText("");
    app().userClick(d.Picture4);
    EXPECT_EQ(d.CheckSuLi.Value(), 0);
    EXPECT_EQ(d.ComboSuLi.ListIndex(), 2);
    EXPECT_FALSE(d.ComboSuLi.Visible());
    EXPECT_FALSE(d.Label5.Visible());

    d.CheckSuLi.setValue(1);
    int klikit = 0;
    d.CheckSuLi.onClick = [&] {
        ++klikit;
        EXPECT_EQ(d.CheckSuLi.Value(), 0);
        d.ComboSuLi.setVisible(true);
        d.Label5.setVisible(true);
    };
    o.tila.cAla = 45;
    o.tila.DristI = 10;
    d.Text13.setText("35");
    app().userClick(d.Picture4);
    EXPECT_EQ(klikit, 1);
    EXPECT_EQ(d.CheckSuLi.Value(), 0);
    EXPECT_TRUE(d.CheckSuLi.Visible());
    EXPECT_FALSE(d.ComboSuLi.Visible());
    EXPECT_FALSE(d.Label5.Visible());
    EXPECT_EQ(o.tila.DristI, 10);
    EXPECT_EQ(o.tila.cAla, 45);
    EXPECT_EQ(d.Text13.Text(), "35");

    // Already unticked: no Click.
    app().userClick(d.Picture4);
    EXPECT_EQ(klikit, 1);
}

}  // namespace

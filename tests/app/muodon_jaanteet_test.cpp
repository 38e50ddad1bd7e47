// What one section kind or option leaves behind is not read by another: a wide slab after a
// member of given width is the metre strip a fresh wide slab is, and a ledge beam whose ledges
// have no height is the rectangle of its web. Each sequence is held against its reference run
// in a fresh program: the messages, the boxes, the result column, the picture, the main
// window's sketch and the printed report.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ikkunat.h"
#include "app/ohjelma_fixture.h"
#include "scenario/lib/recording_printer.h"

namespace morvik::testing {
namespace {

struct MuodonJaanteetTest : OhjelmaFixture {
    scenario::RecordingPrinter tulostin;

    void kaynnistaAlusta() {
        ohjelma.reset();
        boxes = platform::ScriptedMessageBoxes(true);
        kaynnista();
        app().printer().setSink(&tulostin);
        tulostin.documents.clear();
    }
    // A box as the user gives it: clicked, its text replaced, and left by Tab.
    void anna(platform::TextBox& kotelo, const std::string& teksti) {
        app().userClick(kotelo);
        app().userTextEdited(kotelo, teksti);
        app().userTab();
    }
    void valitse(platform::ComboBox& lista, const std::string& rivi) {
        for (int i = 0; i < lista.ListCount(); ++i)
            if (lista.List(i) == rivi) return app().userPick(lista, i);
        ADD_FAILURE() << rivi;
    }
    void anna(int kotelo, const std::string& teksti) { anna(dz().Syottokotelo[kotelo], teksti); }

    // Everything a run shows: its messages, every input box shown, the result column, the covers,
    // the picture window's drawing, the sketch and the numeric report.
    std::vector<std::string> nakyma() {
        std::vector<std::string> v = viestit();
        for (int i = 0; i <= 21; ++i)
            if (dz().Syottokotelo[i].Visible()) v.push_back("box " + std::to_string(i) + " " + dz().Syottokotelo[i].Text());
        for (int i = 0; i <= 18; ++i) v.push_back("row " + std::to_string(i) + " " + dz().Tulostuskotelo[i].Text());
        for (platform::TextBox* c : {&dz().Text10, &dz().Text11, &dz().Text12, &dz().Text13})
            v.push_back(c->name() + " " + c->Text());
        for (const std::string& r : o().Kuva().dump()) v.push_back("Kuva: " + r);
        for (const std::string& r : dz().PoikkLeikk.dump()) v.push_back("PoikkLeikk: " + r);
        ok();
        EXPECT_TRUE(o().callProcedure("Devezavi", "Tulosta_numeerinen"));
        EXPECT_EQ(tulostin.documents.size(), 1u);
        for (const std::string& r : tulostin.dumpLines()) v.push_back("report: " + r);
        return v;
    }
    std::string rivi(int i) { return dz().Tulostuskotelo[i].Text(); }
};

// Slab 200 thick with VEd 95 kN/m on the start-up T12 and T8: on a metre, d = 200 - 35 - 6 =
// 159, k = 2 and VRd,c = v_min b d = 0.035 x 2^1.5 x sqrt(30) x 1000 x 159 = 86.2 kN < 95, so
// shear steel. The 1200 a member of given width left in box 16 once gave VRd,c 103 > 95 and
// no shear steel: a fifth more concrete than the strip the action is given for.
TEST_F(MuodonJaanteetTest, AWideSlabAfterAMemberOfGivenWidthIsAMetreStrip) {
    auto laatta = [this](const std::function<void()>& leveys) {
        kaynnistaAlusta();
        app().userClick(dz().Picture4);
        leveys();
        anna(15, "200");
        anna(9, "95");
        boxes.clearShown();
        paina();
        return nakyma();
    };
    const std::vector<std::string> metri = laatta([] {});
    EXPECT_EQ(rivi(7), "Asw= 876");
    EXPECT_EQ(rivi(8), "T8 k 119 ( 286) 5-leikkeiset");
    EXPECT_EQ(rivi(17), "VRd,c(kN)           =86");
    EXPECT_EQ(t().bLaatta, 1000);

    const std::vector<std::string> pois = laatta([this] {
        app().userClick(dz().Check3);
        anna(16, "1200");
        ASSERT_EQ(dz().Syottokotelo[16].Text(), "1200");
        app().userClick(dz().Check3);
        // Ticked off, the box shows the metre the slab is designed on, as its leaving rule would.
        EXPECT_EQ(dz().Syottokotelo[16].Text(), "1000");
    });
    EXPECT_EQ(pois, metri);

    // A width that reaches the box by another road (the stored width of a member of given
    // width, shown again on a return to the slab) is not read either.
    const std::vector<std::string> paluu = laatta([this] {
        app().userClick(dz().Check3);
        anna(16, "1200");
        anna(15, "200");
        ok();
        paina();
        ASSERT_EQ(t().bLaatta, 1200);
        app().userClick(dz().Check3);
        app().userClick(dz().Picture1);
        app().userClick(dz().Picture4);
        EXPECT_EQ(dz().Syottokotelo[16].Text(), "1000");
        dz().Syottokotelo[16].setText("1200");
    });
    EXPECT_EQ(paluu, metri);
}

// A ledge beam of web 200, ledges 150 / 150 of height 0, continuous, R120, tolerance 5: the
// rectangle 200 of the same web. The fire table for a width of 200 asks a >= 45 mm, more
// than the 30 + 8 + 6 = 44 the covers give, so the bottom and side covers rise to 31; a
// bottom 500 wide (the web and ledges that are not there) asked less and got none.
TEST_F(MuodonJaanteetTest, ALedgeBeamWithLedgesOfNoHeightIsTheRectangleOfItsWeb) {
    auto palkki = [this](bool leukapalkki, const std::function<void()>& leuat) {
        kaynnistaAlusta();
        app().userClick(leukapalkki ? dz().Picture3 : dz().Picture1);
        anna(3, "200");
        leuat();
        valitse(dz().Combo_palkin_jatkuvuus, "Jatkuva");
        valitse(dz().ComboPalo, "R120");
        valitse(dz().MitPoLoYmp, "5 mm");
        boxes.clearShown();
        ok();
        paina();
        return nakyma();
    };
    const std::vector<std::string> suorakaide = palkki(false, [] {});
    ASSERT_EQ(viestit().size(), 2u);
    EXPECT_NE(viestit()[0].find("a>= 45 mm"), std::string::npos);
    EXPECT_EQ(dz().Text13.Text(), "31");
    EXPECT_EQ(rivi(1), "As=   1167");

    const std::vector<std::string> ilmanLeukoja = palkki(true, [this] {
        anna(11, "0");
        anna(8, "150");
        anna(14, "150");
    });
    EXPECT_EQ(ilmanLeukoja, suorakaide);
    EXPECT_EQ(t().tyyppi, "Suorakaide");
    EXPECT_FALSE(dz().Syottokotelo[11].Visible());
}


// The upper layer of a two-way slab, designed over crossing T20, then the slab picked again
// (which unticks the box by code, with no focus change to clear the crossing size) and
// calculated: a slab with no upper layer, as a fresh one is. The crossing 20 mm once stayed
// and the bottom cover box read 35 - 20 = 15, the picture drawing a crossing layer that the
// run no longer designs.
TEST_F(MuodonJaanteetTest, ASlabAfterItsUpperLayerHasNoCrossingBars) {
    auto laatta = [this](const std::function<void()>& ennen) {
        kaynnistaAlusta();
        app().userClick(dz().Picture4);
        ennen();
        boxes.clearShown();
        ok();
        paina();
        return nakyma();
    };
    const std::vector<std::string> tuore = laatta([] {});
    EXPECT_EQ(dz().Text13.Text(), "35");

    const std::vector<std::string> ylakerroksen = laatta([this] {
        app().userClick(dz().CheckSuLi);
        valitse(dz().ComboSuLi, "20");
        ok();
        paina();
        ASSERT_EQ(t().DristI, 20);
        app().userClick(dz().Picture4);
        ASSERT_EQ(dz().CheckSuLi.Value(), 0);
    });
    EXPECT_EQ(t().DristI, 0);
    EXPECT_EQ(ylakerroksen, tuore);
}

}  // namespace
}  // namespace morvik::testing

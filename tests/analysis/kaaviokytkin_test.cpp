// The picture window's diagram switch after a calculation of each section type: what each
// caption draws and what it becomes, that a view is drawn by the routine alone, and that a
// press without an accepted design changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/tyypit_fixture.h"
#include "app/ikkunat.h"
#include "diagrams/kuva.h"
#include "lettering/kirjaimisto.h"

using namespace morvik;
using namespace platform;

namespace {

struct KaaviokytkinTest : morvik::testing::TyypitFixture {
    morvik::Kuva& kuva() { return o().Kuva(); }
    void kytkin() { app().userClick(kuva().Command2); }
    int lajia(OpKind laji) {
        int n = 0;
        for (const DrawOp& op : kuva().displayList().ops()) n += op.kind == laji;
        return n;
    }
    int harmaat(Color vari) {
        int n = 0;
        for (const DrawOp& op : kuva().displayList().ops()) n += op.kind == OpKind::Line && op.color == vari;
        return n;
    }
    bool tekstina(const std::string& alku) {
        for (const DrawOp& op : kuva().displayList().ops())
            if (op.kind == OpKind::Text && op.text.rfind(alku, 0) == 0) return true;
        return false;
    }
    // Circles of a radius: the side bars (5) and the top corner bars (Dw / 2).
    int ympyroita(double r) {
        int n = 0;
        for (const DrawOp& op : kuva().displayList().ops()) n += op.kind == OpKind::Circle && op.radius == r;
        return n;
    }
    // Neither view draws the outline, its dimensions or the stirrups: no figure is written,
    // only the formula symbols are noted.
    void eiLeikkausta() {
        EXPECT_EQ(lajia(OpKind::FilledBox), 0);
        EXPECT_EQ(lajia(OpKind::Arc), 0);
        int kirjoituksia = 0;
        for (const DrawOp& op : kuva().displayList().ops())
            kirjoituksia += op.kind == OpKind::Annotation && !kaavamerkinAla(op.text);
        EXPECT_EQ(kirjoituksia, 0);
    }
};

TEST_F(KaaviokytkinTest, EachTypeBothWays) {
    struct Tapaus {
        int tyyppi;
        Color murtoHarmaa;   // the ultimate diagram's strips
        Color kayttoHarmaa;  // the service diagram's
    };
    const Tapaus tapaukset[] = {{1, RGB(196, 196, 196), RGB(196, 196, 196)},
                                {2, QBColor(8), RGB(196, 196, 196)},
                                {3, RGB(192, 192, 192), RGB(192, 192, 192)},
                                {4, QBColor(8), RGB(196, 196, 196)}};
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.tyyppi);
        alusta();
        if (c.tyyppi == 1) tyyppi(1);
        if (c.tyyppi == 2) tPalkki();
        if (c.tyyppi == 3) leukapalkki();
        if (c.tyyppi == 4) leveaLaatta();
        paina();
        ASSERT_TRUE(t().mitoitusHyvaksytty);
        EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kKayttotilanTeksti);

        // The service view: the cleared window, the service diagram and its moments.
        kytkin();
        EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kMurtorajatilanTeksti);
        EXPECT_EQ(t().mitoituskuva, 0);
        EXPECT_TRUE(t().piirraKayttotila);
        EXPECT_TRUE(tekstina("Käyttötilan mitoitusarvo"));
        EXPECT_FALSE(tekstina("Murtorajatilan mitoitusarvo"));
        EXPECT_GE(harmaat(c.kayttoHarmaa), c.tyyppi == 3 ? 100 : 200);
        eiLeikkausta();

        // The ultimate view: the whole design again, its report, no service diagram.
        kytkin();
        EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kKayttotilanTeksti);
        EXPECT_EQ(t().mitoituskuva, 0);  // the last writer's value stays
        EXPECT_FALSE(tekstina("Käyttötilan mitoitusarvo"));
        EXPECT_TRUE(tekstina("Murtorajatilan mitoitusarvo") || tekstina(" Murtorajatilan mitoitusarvo"));
        EXPECT_GE(harmaat(c.murtoHarmaa), c.tyyppi == 3 ? 100 : c.tyyppi == 4 ? 1 : 200);
        eiLeikkausta();
        EXPECT_TRUE(boxes.shown().empty());
    }
}

// The rows of the caption's table on a rectangle's design: the ultimate text draws the
// design (keeping mitoituskuva), any other text nothing; every press clears the window.
TEST_F(KaaviokytkinTest, TheCaptionsTable) {
    tyyppi(1);
    paina();
    kuva().Command2.Caption = morvik::Kuva::kMurtorajatilanTeksti;
    kytkin();
    EXPECT_EQ(t().mitoituskuva, -1);
    EXPECT_EQ(ympyroita(4), 2);  // the top corner bars of a design view
    EXPECT_TRUE(tekstina("As tarv= "));
    EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kKayttotilanTeksti);

    // The window's own caption, with a design at hand: a cleared window and the service
    // text. Through the window itself no press meets this caption with a design.
    kuva().Command2.Caption = "Näytä murtorajatilan jännitysvoima-muodonmuutostyhteys";
    kytkin();
    EXPECT_TRUE(kuva().displayList().empty());
    EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kKayttotilanTeksti);

    // Before any calculation the window has its own caption (and the button is disabled by
    // the stale marking); with the flag set by hand the handler clears the window and sets
    // the service text.
    alusta();
    ASSERT_FALSE(kuva().displayList().empty());  // the stale marking's warning
    t().mitoitusHyvaksytty = true;
    kuva().Command2_Click();
    EXPECT_TRUE(kuva().displayList().empty());
    EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kKayttotilanTeksti);
    tyyppi(1);
    paina();

    // A type of no routine: both captions clear the window, draw nothing and flip.
    t().tyyppi = "pilari";
    kytkin();
    EXPECT_TRUE(kuva().displayList().empty());
    EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kMurtorajatilanTeksti);
    kytkin();
    EXPECT_TRUE(kuva().displayList().empty());
    EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kKayttotilanTeksti);
    EXPECT_TRUE(boxes.shown().empty());
}

// Without a service state no service figure is shown: the report's stress is not
// computed (not the estimate written before the search), no spans' heading stands, and
// the service view is the caption, the bars and one line on why, not an empty window.
// The rectangle 300 x 550, T25 at MEd 420 with Mk 500 and a wide slab with Mk 150 ask for
// more than the sections carry, and no state is found; an over-utilised section is not
// searched.
TEST_F(KaaviokytkinTest, NoServiceStateNoServiceFigure) {
    struct Tapaus {
        const char* nimi;
        bool laatta;
        bool yliraudoitettu;
        const char* rivi;  // the report's moment and stress line
        const char* syy;   // the view's line
    };
    const char* eiKanna = "Käyttötilan jännityksiä ei laskettu: Mk on vähintään poikkileikkauksen kantokyvyn suuruinen";
    const Tapaus tapaukset[] = {
        {"rectangle", false, false, "Käyttörajatilan mitoitusarvot MEk/MEkp=500, 500, Teräsjännitys=ei laskettu",
         eiKanna},
        {"slab", true, false, " Käyttörajatilan mitoitusarvot MEk/MEkp=150, 120, Teräsjännitys=ei laskettu",
         eiKanna},
        {"over-utilised", false, true, "Käyttörajatilan mitoitusarvot MEk/MEkp=500, 500, Teräsjännitys=ei laskettu",
         "Käyttötilan jännityksiä ei laskettu: poikkileikkaus yliraudoitettu"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        alusta();
        if (c.laatta) {
            leveaLaatta("200", "60");
            syota(20, "150");
            syota(21, "120");
        } else {
            tyyppi(1);
            dz().Combo_paater_D.setText("25");
            syota(6, "420");
            syota(9, "700");
            syota(20, "500");
            syota(21, "500");
        }
        paina();
        ASSERT_TRUE(t().mitoitusHyvaksytty);
        if (c.yliraudoitettu) {
            // The flag as a bar row in the compression zone leaves it; the ultimate view
            // redraws the design with it, and the report has no service state either.
            t().rasitusaste = 1;
            t().kayttotilaEiLoytynyt = false;
        }
        ASSERT_FALSE(t().kayttotilaLaskettu);
        EXPECT_EQ(t().kayttotilaEiLoytynyt, !c.yliraudoitettu);
        std::vector<std::string> v = kuvanTekstit();
        auto sisaltaa = [&v](const std::string& osa) {
            for (const std::string& r : v)
                if (r.find(osa) != std::string::npos) return true;
            return false;
        };
        if (!c.yliraudoitettu) {
            EXPECT_TRUE(sisaltaa(std::string("\"") + c.rivi + "\"")) << c.rivi;
            EXPECT_TRUE(sisaltaa("wk pitkäaikais") &&
                        sisaltaa("kuormat ei laskettu: Mk on vähintään poikkileikkauksen kantokyvyn suuruinen"));
        }
        EXPECT_FALSE(sisaltaa("jännemitat"));
        EXPECT_FALSE(sisaltaa("herkästi"));

        // The service view: the caption, the bars and the line; no diagram and no figure.
        kytkin();
        EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kMurtorajatilanTeksti);
        EXPECT_EQ(kuvanTekstit(), (std::vector<std::string>{"\"  Tunnus:\"", std::string("\"") + c.syy + "\""}));
        EXPECT_GT(lajia(OpKind::Circle), 0);
        EXPECT_EQ(lajia(OpKind::Line), 0);
        EXPECT_EQ(lajia(OpKind::Annotation), 0);

        // The ultimate view again says the same as the calculation did.
        kytkin();
        EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kKayttotilanTeksti);
        v = kuvanTekstit();
        EXPECT_TRUE(sisaltaa(std::string("\"") + c.rivi + "\"")) << c.rivi;
        EXPECT_FALSE(sisaltaa("jännemitat"));
    }
}

// A deep rectangle's design shows its side bars and corner bars; after the service view the
// design view is drawn without them until the next calculation.
TEST_F(KaaviokytkinTest, SideBarsOnlyInTheCalculatedPicture) {
    tyyppi(1);
    syota(4, "900");
    paina();
    EXPECT_GT(ympyroita(5), 0);
    EXPECT_EQ(ympyroita(4), 2);
    kytkin();
    kytkin();
    EXPECT_TRUE(tekstina("As tarv= "));
    EXPECT_EQ(ympyroita(5), 0);
    EXPECT_EQ(ympyroita(4), 0);
    paina();
    EXPECT_GT(ympyroita(5), 0);
}

// Without a design of the last calculation the switch and "T&aipuma" are off, and a press
// changes nothing: after a refused face class (on the first press the design state is
// empty) and after a search that failed, also when an earlier calculation had a design.
TEST_F(KaaviokytkinTest, NoDesignNoView) {
    auto eiMuutu = [this] {
        ASSERT_FALSE(kuva().Command2.Enabled());
        EXPECT_FALSE(dz().Command3.Enabled());
        const std::vector<std::string> ennen = kuva().dump();
        const std::string otsikko = kuva().Command2.Caption;
        kytkin();
        EXPECT_EQ(kuva().dump(), ennen);
        EXPECT_EQ(kuva().Command2.Caption, otsikko);
        app().userClick(kuva().Lisainfoa);
        EXPECT_EQ(kuva().dump(), ennen);
    };
    dz().Text2.setText("xc3");
    ok();
    paina();
    EXPECT_EQ(viestit(), std::vector<std::string>{"Korjaa rasitusluokkamerkintä oikean muotoiseksi (isot kitjaimet)"});
    EXPECT_FALSE(t().mitoitusHyvaksytty);
    eiMuutu();

    for (bool aiempi : {false, true}) {
        SCOPED_TRACE(aiempi);
        alusta();
        tyyppi(1);
        if (aiempi) {
            paina();
            ASSERT_TRUE(t().mitoitusHyvaksytty);
        }
        syota(6, "5000");
        ok(2);  // the service moment's note
        paina();
        EXPECT_TRUE(t().taivutusKeskeytyi);
        EXPECT_FALSE(t().mitoitusHyvaksytty);
        eiMuutu();
    }
}

}  // namespace

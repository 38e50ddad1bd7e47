// Every size box of every section type, typed empty, 0, -1, "abc", just beyond its largest
// size and 1,7E308 after a calculation: a size that is no size is refused with one message
// naming the box, before the covers and the fire table can raise it, and the refused run
// designs nothing and writes no number into any box; where 0 means none, an empty box and
// 0 are designed as none and only a text that is no number is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/laskenta.h"
#include "analysis/tyypit_fixture.h"
#include "diagrams/kuva.h"

using namespace morvik;

namespace {

struct KokorajatTest : morvik::testing::TyypitFixture {
    std::vector<std::string> tekstit() {
        std::vector<std::string> v;
        for (int i = 0; i <= 21; ++i) v.push_back(dz().Syottokotelo[i].Text());
        return v;
    }
};

std::string anna(const char* kohde) { return std::string("Anna ") + kohde + " millimetreinä."; }
std::string enintaan(const char* nimi, const char* raja) {
    return std::string(nimi) + " saa olla enintään " + raja + " mm.";
}

TEST_F(KokorajatTest, EverySizeBoxRefusesWhatIsNoSize) {
    const std::string ohut = "Ei lasketa näin ohutta palkkirakennetta!";
    const std::string matala = "Ei lasketa näin matalaa rakennetta!";
    const std::string leuka = "Ei käsitellä leukapalkkina";
    const std::string laatta = "Ei lasketa näin ohutta laattaa!";
    const std::string kapea = "Laattana laskettaessa tulisi olla B/H>=5";
    const std::string lovi = "Loveusta ei tueta";
    const std::string matalaLeuka = "Leuan korkeuden on oltava vähintään 106 mm, jotta betonipeitteet, leuan haka ja "
                                    "pääteräs mahtuvat. Anna 0, jos leukaa ei ole.";
    const std::string suunniteltu;  // no message: the section is designed
    struct Kotelo {
        int kuva;  // 1 rectangle, 2 T-beam, 3 ledge beam, 4 slab, 5 slab of given width
        int kotelo;
        std::string tyhja, nolla, miinus, abc, yli, valtava;  // what each text gives
        const char* ylitys;                                   // just beyond the largest size
    };
    const Kotelo koot[] = {
        {1, 3, anna("palkin leveys b"), ohut, ohut, anna("palkin leveys b"), enintaan("Palkin leveys b", "5000"),
         enintaan("Palkin leveys b", "5000"), "5001"},
        {1, 4, anna("poikkileikkauksen korkeus h"), matala, matala, anna("poikkileikkauksen korkeus h"),
         enintaan("Poikkileikkauksen korkeus h", "5000"), enintaan("Poikkileikkauksen korkeus h", "5000"), "5001"},
        // A T-beam's flange has a thickness: an empty box and 0 are no flange.
        {2, 1, anna("laatan paksuus hf"), anna("laatan paksuus hf"), suunniteltu, anna("laatan paksuus hf"),
         enintaan("Laatan paksuus hf", "5000"), enintaan("Laatan paksuus hf", "5000"), "5001"},
        {2, 2, suunniteltu, suunniteltu, lovi, anna("vasemman laattaosan leveys"),
         enintaan("Vasemman laattaosan leveys", "10000"), enintaan("Vasemman laattaosan leveys", "10000"), "10001"},
        {2, 7, suunniteltu, suunniteltu, lovi, anna("oikean laattaosan leveys"),
         enintaan("Oikean laattaosan leveys", "10000"), enintaan("Oikean laattaosan leveys", "10000"), "10001"},
        {3, 4, anna("poikkileikkauksen korkeus h"), leuka, leuka, anna("poikkileikkauksen korkeus h"),
         enintaan("Poikkileikkauksen korkeus h", "5000"), enintaan("Poikkileikkauksen korkeus h", "5000"), "5001"},
        // No ledge height is no ledge; 1 mm holds no stirrup (covers 35 + 35, T8 round T20).
        {3, 11, suunniteltu, suunniteltu, matalaLeuka, anna("leuan korkeus"), enintaan("Leuan korkeus", "5000"),
         enintaan("Leuan korkeus", "5000"), "5001"},
        {3, 8, suunniteltu, suunniteltu, lovi, anna("vasemman leuan leveys"),
         enintaan("Vasemman leuan leveys", "5000"), enintaan("Vasemman leuan leveys", "5000"), "5001"},
        {3, 14, suunniteltu, suunniteltu, lovi, anna("oikean leuan leveys"), enintaan("Oikean leuan leveys", "5000"),
         enintaan("Oikean leuan leveys", "5000"), "5001"},
        {4, 15, anna("laatan paksuus h"), laatta, laatta, anna("laatan paksuus h"),
         enintaan("Laatan paksuus h", "5000"), enintaan("Laatan paksuus h", "5000"), "5001"},
        // A member of given width: beyond 1500 mm its box's own rule makes it a metre strip
        // when it is left, and the press that left it is dropped.
        {5, 16, anna("laatan leveys"), kapea, kapea, anna("laatan leveys"),
         "Laske leveä laatta 1 metrin laattakaistana ", "Laske leveä laatta 1 metrin laattakaistana ", "1501"},
    };
    for (const Kotelo& k : koot) {
        const std::pair<const char*, std::string> tapaukset[] = {{"", k.tyhja},   {"0", k.nolla},
                                                                 {"-1", k.miinus}, {"abc", k.abc},
                                                                 {k.ylitys, k.yli}, {"1,7E308", k.valtava}};
        for (const auto& [teksti, viesti] : tapaukset) {
            SCOPED_TRACE("type " + std::to_string(k.kuva) + ", box " + std::to_string(k.kotelo) + ": \"" + teksti +
                         "\"");
            boxes = platform::ScriptedMessageBoxes(false);
            alusta();
            tyyppi(k.kuva == 5 ? 4 : k.kuva);
            if (k.kuva == 5) {
                app().userClick(dz().Check3);
                syota(16, "1000");
            }
            syota(6, k.kuva >= 4 ? "30" : "150");
            paina();
            ASSERT_EQ(rivi(1).rfind("As=", 0), 0u) << rivi(1);
            boxes.clearShown();

            platform::TextBox& kotelo = dz().Syottokotelo[k.kotelo];
            app().userClick(kotelo);
            app().userTextEdited(kotelo, teksti);
            const std::vector<std::string> ennen = tekstit();
            paina();

            const bool korjaus = viesti.rfind("Laske leveä", 0) == 0;
            if (viesti.empty() || viesti == lovi) {
                EXPECT_EQ(viestit(), viesti.empty() ? std::vector<std::string>{} : std::vector<std::string>{viesti});
                EXPECT_EQ(rivi(1).rfind("As=", 0), 0u) << rivi(1);
                continue;
            }
            EXPECT_EQ(viestit(), std::vector<std::string>{viesti});
            // Nothing designed: no result row, nothing for the diagram switch to draw.
            for (int i = 1; i <= 17; ++i) EXPECT_EQ(rivi(i).find_first_not_of(' '), std::string::npos) << i;
            EXPECT_FALSE(o().Kuva().Command2.Enabled());
            if (korjaus) {
                EXPECT_EQ(kotelo.Text(), "1000");
                continue;
            }
            EXPECT_FALSE(t().mitoitusHyvaksytty);
            if (viesti != kapea) {
                EXPECT_EQ(app().focusedControl(), &kotelo);
            }
            // A ledge too low for its covers is known once the covers are: they have written
            // the depths into boxes 0 and 5, as before every refusal for the covers.
            if (viesti == matalaLeuka) continue;
            // No box was written, but a minus sign dropped from a size the run could read.
            std::vector<std::string> odotettu = ennen;
            if (std::string(teksti) == "-1") odotettu[static_cast<std::size_t>(k.kotelo)] = "1";
            EXPECT_EQ(tekstit(), odotettu);
        }
    }
}

// The largest overhangs are a size: designed, the bars the picture lays agreeing with the
// column. As,min = 0.26 x 2.9 / 500 x 300 x 501 = 226 mm2 governs (MEd 30 needs less): 2.1
// T12 in the column, 3 T12 = 339 mm2 laid, a capacity of 339 x 434.8 x 498 = 73 kNm.
TEST_F(KokorajatTest, TheLargestOverhangsAreDesignedAsTheColumnSays) {
    boxes = platform::ScriptedMessageBoxes(false);
    alusta();
    tyyppi(2);
    dz().Combo_paater_D.setText("12");
    syota(2, "10000");
    syota(7, "10000");
    syota(6, "30");
    paina();
    EXPECT_TRUE(viestit().empty());
    EXPECT_EQ(rivi(1), "As=   226");
    EXPECT_EQ(rivi(2), "T12   2.1 kpl");
    EXPECT_EQ(t().tankolukuV, 3);
    EXPECT_EQ(t().MRd, 73);
    const std::vector<std::string> kuva = kuvanTekstit();
    EXPECT_NE(std::find(kuva.begin(), kuva.end(), "\" 3 T12    339\""), kuva.end());
}

}  // namespace

namespace {

// A ledge holds its stirrup round a bar inside the covers of its top and bottom faces: with
// covers 35 + 35, T8 and T20 at least 35 + 35 + 2 x 8 + 20 = 106 mm. A lower ledge is refused
// by name with the cursor in its box, nothing designed; 0 is no ledge. The covers are those
// the run settles: a continuous R180 web of 200 with ledges 10 / 0 and T12, tolerance 5, has
// the top cover 30 and the bottom cover raised to the fire table's a 62 - 8 - 6 = 48, so
// 30 + 48 + 2 x 8 + 12 = 106.
TEST_F(KokorajatTest, ALedgeTooLowForItsStirrupIsRefused) {
    auto matala = [](const char* pienin) {
        return std::string("Leuan korkeuden on oltava vähintään ") + pienin +
               " mm, jotta betonipeitteet, leuan haka ja pääteräs mahtuvat. Anna 0, jos leukaa ei ole.";
    };
    struct Tapaus {
        const char* korkeus;
        bool palo;
        std::string viesti;  // empty: designed
        const char* tyyppi;
    };
    const Tapaus tapaukset[] = {
        {"1", false, matala("106"), "Leukapalkki"},      {"10", false, matala("106"), "Leukapalkki"},
        {"105,9", false, matala("106"), "Leukapalkki"},  {"106", false, "", "Leukapalkki"},
        {"150", false, "", "Leukapalkki"},               {"0", false, "", "Suorakaide"},
        {"105", true, matala("106"), "Leukapalkki"},     {"106", true, "", "Leukapalkki"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(c.korkeus) + (c.palo ? " R180" : ""));
        boxes = platform::ScriptedMessageBoxes(false);
        alusta();
        leukapalkki();
        syota(11, c.korkeus);
        if (c.palo) {
            syota(3, "200");
            syota(8, "10");
            syota(14, "0");
            dz().Combo_paater_D.setText("12");
            dz().ComboPalo.setText("R180");
            dz().Combo_palkin_jatkuvuus.setText("Jatkuva");
            for (platform::TextBox* poikkeama : {&dz().Text6, &dz().Text7, &dz().Text8, &dz().Text9})
                poikkeama->setText("5");
            ok();  // the fire table's message
        }
        if (!c.viesti.empty()) ok();
        paina();
        EXPECT_EQ(t().tyyppi, c.tyyppi);
        const std::vector<std::string> v = viestit();
        if (c.viesti.empty()) {
            EXPECT_EQ(v.size(), c.palo ? 1u : 0u);
            EXPECT_EQ(rivi(1).rfind("As=", 0), 0u) << rivi(1);
            continue;
        }
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v.back(), c.viesti);
        EXPECT_FALSE(t().mitoitusHyvaksytty);
        EXPECT_EQ(rivi(1).find_first_not_of(' '), std::string::npos) << rivi(1);
        EXPECT_FALSE(o().Kuva().Command2.Enabled());
        EXPECT_EQ(app().focusedControl(), &dz().Syottokotelo[11]);
    }
}

// A T-beam's flange has a thickness as its web has a width: with an overhang an empty box and
// 0 are refused as a text that is no number is. With no overhang the section is the rectangle
// of its web and an empty box or 0 says there is no flange, but the box is still a size box: a
// text that is no number, or a size beyond its largest, is refused with the same message as
// with overhangs, nothing is designed and the design state keeps the flange it had.
TEST_F(KokorajatTest, TheFlangeThicknessIsCheckedWithAndWithoutOverhangs) {
    const std::string anna = "Anna laatan paksuus hf millimetreinä.";
    const std::string enintaan = "Laatan paksuus hf saa olla enintään 5000 mm.";
    struct Tapaus {
        const char* hf;
        const char* ylitys;  // both overhangs
        std::string viesti;  // empty: designed
        const char* tyyppi;  // the type designed
        double hfSuunniteltu;
    };
    const Tapaus tapaukset[] = {
        {"", "300", anna, "", 0},
        {"0", "300", anna, "", 0},
        {"0,0", "300", anna, "", 0},
        {"x5", "300", anna, "", 0},
        {"1e400", "300", enintaan, "", 0},
        {"99999", "300", enintaan, "", 0},
        {"-99999", "300", enintaan, "", 0},
        {"100", "300", "", "Laattapalkki", 100},
        {"-100", "300", "", "Laattapalkki", 100},
        {"", "0", "", "Suorakaide", 0},
        {"0", "", "", "Suorakaide", 0},
        {"0,0", "0", "", "Suorakaide", 0},
        {"-100", "0", "", "Suorakaide", 100},
        {"x5", "0", anna, "", 0},
        {"1e400", "0", enintaan, "", 0},
        {"99999", "0", enintaan, "", 0},
        {"5001", "", enintaan, "", 0},
        {"-99999", "0", enintaan, "", 0},
        // A notch is no overhang: the box is read as with none.
        {"x5", "-300", anna, "", 0},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string("hf \"") + c.hf + "\", overhangs \"" + c.ylitys + "\"");
        boxes = platform::ScriptedMessageBoxes(false);
        alusta();
        tPalkki();
        syota(1, c.hf);
        syota(2, c.ylitys);
        syota(7, c.ylitys);
        const double hfEnnen = t().hf;
        if (!c.viesti.empty()) ok();
        paina();
        if (c.viesti.empty()) {
            EXPECT_TRUE(viestit().empty());
            EXPECT_EQ(rivi(1).rfind("As=", 0), 0u) << rivi(1);
            EXPECT_EQ(t().tyyppi, c.tyyppi);
            EXPECT_EQ(t().hf, c.hfSuunniteltu);
            continue;
        }
        EXPECT_EQ(viestit(), std::vector<std::string>{c.viesti});
        EXPECT_FALSE(t().mitoitusHyvaksytty);
        for (int i = 1; i <= 17; ++i) EXPECT_EQ(rivi(i).find_first_not_of(' '), std::string::npos) << i;
        EXPECT_FALSE(o().Kuva().Command2.Enabled());
        EXPECT_EQ(app().focusedControl(), &dz().Syottokotelo[1]);
        EXPECT_EQ(dz().Syottokotelo[1].Text(), c.hf);
        EXPECT_EQ(t().hf, hfEnnen);
    }
}

}  // namespace

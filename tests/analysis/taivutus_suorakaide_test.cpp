// The rectangle designed end to end by the calculate button: the worked example with
// its search, bars, report and notes; the moment too large for the section; and the
// cases where the minimum steel, a given bar count, a second row, an odd bar size, a
// narrow web or a shallow section decide.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/laskennan_loppuosa.h"
#include "app/ikkunat.h"
#include "diagrams/kaaviot.h"
#include "taivutus_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::TaivutusFixture;

namespace {

using SuorakaideTest = TaivutusFixture;

TEST_F(SuorakaideTest, WorkedExample) {
    paina();
    EXPECT_TRUE(boxes.shown().empty());
    Suunnittelutila& s = t();

    // Actions and the search.
    EXPECT_EQ(s.d, 497);
    EXPECT_EQ(dz().Syottokotelo[0].Text(), "53");
    EXPECT_FLOAT_EQ(s.MkMEd, 0.75f);
    EXPECT_DOUBLE_EQ(s.MkpMk, 0.73);
    EXPECT_NEAR(s.Asmin, 224.8428, 1e-4);
    // The search's depth and lever arm stay in xInt, zV and zInt (zV = 497 - ac of the
    // search, 54.48588); x, the forces and ac are the service state's, which runs after.
    EXPECT_EQ(s.xInt, 130);
    EXPECT_FLOAT_EQ(s.zV, 442.5141f);
    EXPECT_NEAR(s.x, 180.6595, 1e-9);  // 707 service steps of 0.2485 from 4.97
    EXPECT_NEAR(s.Fc, 348643.937, 1e-3);
    EXPECT_FLOAT_EQ(s.Fs, 351887.3f);
    EXPECT_FLOAT_EQ(s.ac, 65.75166f);
    EXPECT_EQ(s.zInt, 442);
    EXPECT_EQ(s.dTanko, 497);
    EXPECT_EQ(s.As0, 1034);
    EXPECT_EQ(s.tankolukuV, 4);
    EXPECT_EQ(s.tankolukuMin, 2);
    EXPECT_EQ(s.vapaaLeveys, 214);
    EXPECT_EQ(s.rivivali, 42);

    // Four T20 in row 1, the outer two moved in by the stirrup's bend; the service
    // state has put them back down to the row's depth.
    const Tankosijoittelu& ts = s.tankosijoittelu;
    EXPECT_EQ(ts.rivitKoko(6), 1);
    EXPECT_EQ(ts.nRivi(6, 1), 4);
    const int xs[] = {55, 118, 182, 245}, ys[] = {497, 497, 497, 497};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(ts.xTanko(6, 1, j), xs[j - 1]) << j;
        EXPECT_EQ(ts.yTanko(6, 1, j), ys[j - 1]) << j;
    }

    // Completion.
    EXPECT_EQ(s.MRd, 240);
    EXPECT_EQ(s.MAsmin, 43);
    EXPECT_EQ(dz().Syottokotelo[6].ToolTipText, "Minimiraudoitusta vastaava momentti ~ 43");
    // The service state replaces the estimate Int(150e6 / (4 · 314 · 442.5141)) = 269.
    EXPECT_NEAR(s.sigmaSk, 278.2148, 1e-4);
    EXPECT_EQ(s.z, 447);
    EXPECT_FLOAT_EQ(s.MredMkimm, 0.76f);
    EXPECT_EQ(dz().Tankoluku_label[0].Caption, "Tankoluku kpl ( 4)");
    EXPECT_EQ(dz().Syottokotelo[17].Text(), "");
    EXPECT_TRUE(dz().Syottokotelo[17].Enabled());

    // Result column and box 5.
    EXPECT_EQ(rivi(0), "");
    EXPECT_EQ(rivi(1), "As=   1034");
    EXPECT_TRUE(dz().Tulostuskotelo[1].FontBold());
    EXPECT_EQ(rivi(2), "T20   3.3 kpl");
    EXPECT_EQ(rivi(3), "As,min= 224");
    EXPECT_FALSE(dz().Tulostuskotelo[3].FontBold());
    EXPECT_EQ(rivi(5), "( µ=  .157   z/d=  .889 )");
    EXPECT_EQ(rivi(6), "Mred/Mkimm enintään 0,76");
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "497");

    // The cracking moment of a second press counts the top steel the first one chose.
    EXPECT_NEAR(s.Mr, 56.63, 0.005);
    paina();
    EXPECT_NEAR(s.Mr, 58.51, 0.005);
    EXPECT_EQ(s.MRd, 240);
}

// The report: block A from 0.35 of the width, B where A's last line left the text
// (ScaleLeft), C at the top left, D beside the section. The shear lines of C come from
// the shear design and are tested apart.
TEST_F(SuorakaideTest, WorkedExampleReport) {
    paina();
    std::vector<std::string> v = tekstit(o().Kuva());
    const std::vector<std::string> A = {
        R"~(print (0.77,-355) "Murtorajatilan mitoitusarvo MEd=199, kNm  ( Laskettu kapasiteetti 240 kNm )")~",
        R"~(print (0.77,-331.45) "Käyttörajatilan mitoitusarvot MEk/MEkp=150, 110, Teräsjännitys=278,2 MPa")~",
        R"~(print (0.77,-307.89) "C30/37 17,0 A500HW 435  1,5 /1,15  KI 50v RL voya XC3 XC3 XC3 XC3 XF_")~",
        R"~(print (0.77,-284.34) "Kiviaineksen maksimi raekoko 16 M_poikk voya 10 10 10 10 mm")~",
        R"~(print (0.77,-260.79) "Halkeaman leveys wk pitkäaikaiskuormat 0,20")~",
        R"~(print (0.77,-237.23) "Edellytetty palonkesto R60  palkin jatkuvuus Vapaa")~",
    };
    const std::vector<std::string> D = {
        R"~(print (588.7,137.5) "x= 130")~",
        R"~(print (588.7,184.61) "z= 442")~",
        R"~(print (588.7,231.71) "d= 497")~",
        R"~(print (588.7,255.27) "a= 53")~",
    };
    // The section's caption comes first, at 5 % and 2 % of the picture, then the diagram's
    // values (its caption is the section's, printed once) and the bar lines in the column at
    // 0.8 ScaleWidth.
    const std::vector<std::string> K = {
        R"~(print (-391.17,-397) "Tunnus:")~",
        R"~(print (335,-44) "0,0035")~",
        R"~(print (600.08,-65.35) "=17,0 MPa")~",
        R"~(print (344.33,522.9) "0,0098")~",
        R"~(print (600.08,519.95) " =434,8 MPa")~",
        R"~(print (588.7,543.51) " 4 T20    1256")~",
        R"~(print (588.7,567.06) "As tarv=  1034 ")~",
        R"~(print (588.7,590.61) "Raud suhde% ,84 ")~",
    };
    ASSERT_GE(v.size(), K.size());
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 8), K);
    v.erase(v.begin(), v.begin() + 8);
    // No service state yet: the spans' line is empty and the next keeps its label.
    ASSERT_GE(v.size(), 7u + 3 + 5 + 4);
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 6), A);
    EXPECT_EQ(v[6], R"~(print (0.77,-213.68) "Toteutusluokka (työmaalla valmist. rakenne)  2   Toleranssiluokka  1 ")~");
    EXPECT_EQ(v[7], R"~(print (-456.5,723) " Ohjeelliset max-jännemitat L (vapaa 1-aukk, reunakenttä, keskikenttä, uloke), ")~");
    EXPECT_EQ(v[8], R"~(print (-456.5,746.55) " kun tarkasteltavana on ollut ao.jänteen maksimimomentti. SFS-EN 1992-1-1 7.4.2")~");
    EXPECT_EQ(v[9], R"~(print (-456.5,770.11) " 9600  12500  14500  3800 ")~");
    EXPECT_EQ(v[10], R"~(print (-456.5,793.66) " 8200  9300  10000 3800  (Kun kantaa herkästi vaurioituvia rakenteita)")~");
    EXPECT_EQ(v[11], R"~(print (-391.17,-355) "VEd/ripustettu osuus VEd:sta 300/0")~");
    EXPECT_EQ(std::vector<std::string>(v.end() - 4, v.end()), D);
}

TEST_F(SuorakaideTest, WorkedExampleNotes) {
    paina();
    EXPECT_TRUE(dz().Ohjelokero.Visible());
    EXPECT_EQ(dz().Ohjelokero.Width(), 674);
    const std::vector<std::string> N = {
        R"~(" - Rakennemallissa vapaasti tuetuksi oletettuun palkin päähän (esim. liityttäessä betoniseinään monoliittisesti) asennetaan vetoraudoitus,  ")~",
        R"~("   joka mitoitetaan vähintään 0.15 kertaiselle viereisen kentän maksimimomentille. SFS-EN 1992  9.2.1.1  ")~",
        R"~(" - Kentän vetoteräksistä viedään ja ankkuroidaan reuna- ja välituille vähintään 25% kentän vetoraudoituksesta. SFS_EN 1992  9.2.1.4-5 ")~",
        R"~("   Ankkurointipituus suorilla tangoilla vähintään 10x vetoterästen halkaisija. ")~",
        R"~("   Ankkurointipituus tuen reunasta koukuilla ja taivutuksilla väh. 2x taivutustelan halkaisija, D16 mm tai suuremmilla väh. 1x taivutustelan halkaisija.")~",
        R"~("  T20 -tangolla taivutustelan vähimmäishalkaisija =  100 mm")~",
        R"~("  - Betonielementtirakenteissa tukipinnat SFS-EN 1992 kohdan 10.9.5 mukaan. ")~",
        R"~(" - Puristetuksi tuleva raudoitus (esim. jatkuvien palkkien välituilla) sidotaan nurjahtamista vastaan haoilla, jakoväli enintään 15xpääter. halkaisija.")~",
        R"~("  Ei ole erikseen huomioitu tämän ohjelman laskentatulostuksissa. RIL 202-2011 9.2.1.2 /  SFS-EN 1992-1-1 kohta 9.2.1.2 ")~",
    };
    EXPECT_EQ(pelkatTekstit(dz().Ohjelokero), N);
    // The panel starts at its top-left corner.
    EXPECT_EQ(tekstit(dz().Ohjelokero).front().rfind("print (0,0) ", 0), 0u);
}

// A moment the section cannot carry: the search runs to its limit; the previous results
// and notes are blanked, nothing is printed, box 5 keeps the depth from the covers and
// the help panel says why there are no results.
TEST_F(SuorakaideTest, MomentTooLargeEndsAtTheDepthLimit) {
    paina();  // a first section whose results must not stand
    const std::vector<std::string> notesBefore = tekstit(dz().Ohjelokero);
    syota(6, "600");
    ok();
    paina();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(viestit()[0].rfind("Tarkista käyttötilan momentin arvo.", 0), 0u);

    Suunnittelutila& s = t();
    EXPECT_NEAR(s.myy, 0.4763, 1e-4);
    EXPECT_EQ(s.rasitusaste, 1);
    EXPECT_EQ(s.As, 0);
    EXPECT_EQ(s.dTanko, 456);
    EXPECT_NEAR(s.x, 332.5427, 1e-4);
    const double raja = static_cast<float>(static_cast<double>(s.xRajaSuhde) * 456);
    EXPECT_GE(s.x, raja);
    EXPECT_LT(s.x - s.d / 10000, raja);
    // The last layout reached row 5, whose bars lie at 329, above x.
    EXPECT_EQ(s.tankosijoittelu.rivitKoko(6), 5);
    EXPECT_EQ(s.tankosijoittelu.yTanko(6, 5, 1), 329);

    for (int i = 1; i <= 17; ++i) EXPECT_EQ(rivi(i), " ") << i;
    EXPECT_EQ(rivi(0), "");
    // 550 - 35 - 8 - 20/2, not the last trial's 456.
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "497");
    // No report: the picture holds the section's caption alone.
    EXPECT_EQ(tekstit(o().Kuva()), std::vector<std::string>{R"~(print (-391.17,-397) "Tunnus:")~"});
    // The notes of the section before go with its results.
    ASSERT_FALSE(notesBefore.empty());
    EXPECT_TRUE(dz().Ohjelokero.Visible());
    EXPECT_EQ(pelkatTekstit(dz().Ohjelokero),
              (std::vector<std::string>{
                  "\" - Poikkileikkaukselle ei löytynyt tasapainotilaa mitoitusmomentilla, joten tuloksia ei ole.\"",
                  "\"   Suurenna poikkileikkausta tai käytä lujempaa betonia.\""}));
}

TEST_F(SuorakaideTest, SecondRowsGivenCountsAndOddBars) {
    struct Tapaus {
        const char* nimi;
        std::function<void(TaivutusFixture&)> syotteet;
        int tankoja;
        double dTanko, As0, MRd;
        std::function<void(TaivutusFixture&)> lisaksi;
    };
    const std::vector<Tapaus> tapaukset = {
        {"minimum steel governs", [](auto& f) { f.syota(6, "20"); }, 2, 497, 224.8428, 126,
         [](auto& f) {
             EXPECT_EQ(f.t().xInt, 80);
             EXPECT_EQ(f.t().zInt, 466);
             EXPECT_EQ(f.t().MAsmin, 46);
             EXPECT_EQ(f.rivi(2), "T20   .8 kpl");
             EXPECT_EQ(f.rivi(6), "Mred/Mkimm enintään 0,70");
             // The minimum steel carries more than 1.2 MEd, so the note that secondary
             // members may use 1.2 times the designed steel appears.
             EXPECT_EQ(f.pelkatTekstit(f.dz().Ohjelokero)[7].rfind("\" - Sekundäärirakenteissa", 0), 0u);
         }},
        {"a given count of six", [](auto& f) { f.syota(17, "6"); }, 6, 490, 1121, 332,
         [](auto& f) {
             // The search's depth 196.315 (3950 steps), cut; x itself is the service
             // state's.
             EXPECT_EQ(f.t().xInt, 196);
             EXPECT_NEAR(f.t().x, 207.9945, 1e-9);
             EXPECT_EQ(f.t().tankosijoittelu.nRivi(6, 1), 5);
             EXPECT_EQ(f.t().tankosijoittelu.nRivi(6, 2), 1);
             EXPECT_EQ(f.rivi(6), "Mred/Mkimm enintään 0,94");
         }},
        // Rows of five at 501 and 466: the search's mean 483.5 goes to 483 only with
        // the steel force held in single precision; the service state, whose deeper
        // row is strained more, leaves 484 in dTanko and box 5.
        {"12 mm bars in two rows", [](auto& f) {
             f.dz().Combo_paater_D.setText("12");
             f.syota(3, "250");
         },
         10, 484, 1079, 0,
         [](auto& f) {
             EXPECT_EQ(f.t().zInt, 424);
             EXPECT_EQ(f.t().z, 435);
             EXPECT_EQ(f.t().tankosijoittelu.yTanko(4, 1, 2), 501);
             EXPECT_EQ(f.t().tankosijoittelu.yTanko(4, 2, 1), 466);
         }},
        // d 494.5 rounds to 494; each bar at its stored whole millimetre.
        {"25 mm bars", [](auto& f) { f.dz().Combo_paater_D.setText("25"); }, 3, 494, 1064, 274, nullptr},
        {"25 mm bars, MEd 300", [](auto& f) {
             f.dz().Combo_paater_D.setText("25");
             f.syota(6, "300");
             f.syota(20, "250");
             f.syota(21, "200");
         },
         4, 494, 1687, 347, nullptr},
        // 0.9 x 485 = 436.5 goes to the even 436.
        {"dTanko 485", [](auto& f) { f.syota(4, "538"); }, 4, 485, 0, 0,
         [](auto& f) { EXPECT_EQ(f.t().z, 436); }},
        {"no design moment", [](auto& f) { f.syota(6, "0"); }, 2, 497, 224.8428, 126,
         [](auto& f) { EXPECT_EQ(f.rivi(1), "As=   224"); }},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        alusta();
        c.syotteet(*this);
        paina();
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_EQ(t().tankolukuV, c.tankoja);
        EXPECT_EQ(t().dTanko, c.dTanko);
        if (c.As0) {
            EXPECT_NEAR(t().As0, c.As0, 1e-4);
        }
        if (c.MRd) {
            EXPECT_EQ(t().MRd, c.MRd);
        }
        EXPECT_EQ(dz().Syottokotelo[5].Text(), std::to_string(static_cast<int>(c.dTanko)));
        if (c.lisaksi) c.lisaksi(*this);
    }
}

// The minimum steel with 2 T20 raises the search's own 98 mm2.
TEST_F(SuorakaideTest, DiagramRaisesTheSearchAreaToTheMinimum) {
    syota(6, "20");
    auto loppuosa = [this] {
        ASSERT_TRUE(Voimasuureiden_luku(o()));
        t().x0 = t().y0 = 0;
        t().mk = 1;
        // The search alone, then the diagram's raise.
        ASSERT_TRUE(minimiraudoitus(t(), t().B, t().d));
        Hakusaannot s;
        s.d = t().d;
        s.dx = t().d / 10000;
        s.esitestiLeveys = t().B;
        s.kaistat.ylaLeveys = s.kaistat.alaLeveys = t().B;
        s.kaistoja = [](double) { return 1000; };
        s.hyvaksynta = suorakaiteenHyvaksynta;
        s.rajaKerroin = t().xRajaSuhde;
        ASSERT_TRUE(neutraaliakselinHaku(o(), s));
        EXPECT_EQ(t().As0, 98);
        Puristuspinnan_piirto_suorakaide(o(), t().x);
        EXPECT_NEAR(t().As0, 224.8428, 1e-4);
    };
    o().laskennanLoppuosa = [&loppuosa] {
        loppuosa();
        return true;
    };
    paina();
}

TEST_F(SuorakaideTest, NarrowAndShallowSections) {
    // One bar in a web that has room for two: the two-bar note, once.
    syota(3, "150");
    syota(6, "30");
    syota(20, "25");
    syota(21, "20");
    ok();
    paina();
    EXPECT_EQ(viestit(), std::vector<std::string>{"Palkin vetoteräksiä tulisi olla 2 kpl"});
    EXPECT_EQ(t().tankolukuV, 1);

    // No bar fits between the stirrup legs: the driver's warnings, a search that lays
    // out nothing and ends at its limit without a message.
    alusta();
    dz().ComboPalo.setText("R30");
    syota(3, "100");
    ok(2);
    paina();
    ASSERT_EQ(viestit().size(), 2u);
    EXPECT_EQ(viestit()[1], "Pääteräs ei mahdu 2-leikkeisen haan väliin!");
    EXPECT_EQ(t().tankolukuV, 0);
    EXPECT_EQ(t().Fs, 0);
    EXPECT_EQ(rivi(1), " ");
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "497");

    // A section so shallow that no depth passes the pre-test: no layout at all, and
    // the limit is tested with the rounded d.
    alusta();
    syota(3, "200");
    syota(4, "300");
    syota(6, "250");
    syota(20, "180");
    syota(21, "150");
    paina();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(t().Fc, 0);
    EXPECT_EQ(t().tankosijoittelu.rivitKoko(6), 0);
    EXPECT_NEAR(t().x, 180.11, 0.005);
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "247");
}

// A web so wide that the second bar's centre does not fit a 16-bit coordinate (wider than
// the width box takes, so set after the driver's checks): the design ends as a search
// without a solution, and the last section's results go.
TEST_F(SuorakaideTest, CoordinateBeyondItsRangeEndsLikeAFailedSearch) {
    paina();
    ASSERT_EQ(rivi(1), "As=   1034");
    o().laskennanLoppuosa = [this] {
        t().B = 40000;
        return Laskennan_loppuosa(o());
    };
    paina();
    EXPECT_EQ(viestit(), std::vector<std::string>{});
    for (int i = 1; i <= 17; ++i) EXPECT_EQ(rivi(i), " ") << i;
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "497");
}

TEST_F(SuorakaideTest, LargeBottomCoverAddsItsNoteThenItsMessage) {
    app().userClick(dz().Text3);
    dz().Ras_lokero1.setListIndex(5);
    ASSERT_EQ(dz().Ras_lokero1.Text(), "XD2");
    app().userClick(dz().Text8);
    dz().MitPoLoYmp.setListIndex(4);  // 40 mm
    std::vector<std::string> muistiinpanot;
    boxes.onShown = [&](const ScriptedMessageBoxes::Shown&) { muistiinpanot = pelkatTekstit(dz().Ohjelokero); };
    boxes.clearShown();
    ok();
    paina();
    EXPECT_EQ(t().cAla, 75);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Morvik-3");
    EXPECT_EQ(viestit()[0],
              "Kun raudoituksen betonipeite on yli 70 mm, käytettään säilyvyyden parantamiseksi pintaraudoitusverkkoa.  "
              "SFS-EN 1992-1-1 Liite J ");
    // The note stands in the panel when the message comes.
    ASSERT_FALSE(muistiinpanot.empty());
    EXPECT_EQ(muistiinpanot.back(),
              "\" - Kun raudoituksen betonipeite on yli 70 mm, käytettään säilyvyyden parantamiseksi "
              "pintaraudoitusverkkoa.  SFS-EN 1992-1-1 Liite J \"");
}

// The focus goes back to the width, height, moment or shear box the user left.
TEST_F(SuorakaideTest, FocusReturnsToTheBoxLeft) {
    app().userClick(dz().Syottokotelo[4]);
    app().userClick(dz().Laskentakasky);
    EXPECT_EQ(app().focusedControl(), &dz().Syottokotelo[4]);
}

}  // namespace

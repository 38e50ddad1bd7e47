// The result texts, the redistribution limit, and the rectangle's report and notes on
// hand-set states, the shear results included.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/ikkunat.h"
#include "taivutus_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::TaivutusFixture;

namespace {

// The worked rectangle after its search, with shear results set by hand.
struct TuloksetTest : TaivutusFixture {
    void SetUp() override {
        TaivutusFixture::SetUp();
        asetaPalkki();
    }
    void asetaPalkki() {
        Suunnittelutila& s = t();
        s.tyyppi = "Suorakaide";
        s.rasitusaste = 0;
        s.As0 = 1034;
        s.Asmin = 224.842807394028;
        s.zd = 0.889f;
        s.myy = 0.157968364890094;
        s.D = 20;
        s.Dw = 8;
        s.paaTeksti = "T20";
        s.hakaTeksti = "T8";
        s.tankoIndeksi = 6;
        s.tankolukuV = 4;
        s.MredMkimm = 0.76f;
        s.VEd = 300;
        s.VRdmax = 400;
        s.VRdmax45 = 602.4f;
        s.VRdmax25 = 415.3;
        s.VRdc = 68.2f;
        s.AswS = s.AswMit = 617.2;
        s.AswMin = 262.4;
        s.smaxHaka = 372;
        s.leikkeisyys = 2;
    }
    // A wide one-way slab strip of 1000 mm, 12 mm bars.
    void asetaLaatta() {
        Suunnittelutila& s = t();
        s.tyyppi = "Laatta";
        s.laattatyyppi = "Leveä";
        s.laattatyyppiPalo = 0;
        s.bLaatta = 1000;
        s.smaxPaaMax = 250;
        s.smaxPaaMuu = 400;
        s.smaxJakoMax = 400;
        s.annettuTankolukuI = 0;
        s.annettuTankoluku = false;
        s.annettuJako = 0;
        s.As0 = 400;
        s.Asmin = 250;
        s.D = 12;
        s.paaTeksti = "T12";
        s.tankoIndeksi = 4;
        // As the bending names the bars: 1000 x 113.04 / 400 = 282, 1000 x 113 / 282 = 401
        // mm2 per metre, a fifth of it across.
        s.tankojako = 282;
        s.AsvKt = 401;
        s.AsJako = 80;
    }
    void tulosta() { Num_tulostuksia(o()); }
    TextBox& tulos(int i) { return dz().Tulostuskotelo[i]; }
};

TEST_F(TuloksetTest, BeamColumn) {
    tulosta();
    const std::vector<std::string> odotetut = {
        "", "As=   1034", "T20   3.3 kpl", "As,min= 224", "", "( µ=  .157   z/d=  .889 )",
        "Mred/Mkimm enintään 0,76", "Asw= 617", "T8 k 162 2-leikkeiset", "Max hakajako  372",
        "Asw,min s=1000  262", "T8 k 372 ( 382) 2-leikk", " ", "", " ", "VRd,max (45 ast)=602",
        "VRd,max (22 ast)=415", "VRd,c(kN)           =68",
    };
    // Row 0 is the status row and not written here.
    for (int i = 1; i <= 17; ++i) EXPECT_EQ(rivi(i), odotetut[static_cast<std::size_t>(i)]) << i;
    EXPECT_TRUE(dz().Tulostuskotelo[1].FontBold());
    EXPECT_FALSE(dz().Tulostuskotelo[3].FontBold());
    EXPECT_EQ(dz().Tulostuskotelo[5].ForeColor(), QBColor(0));
    EXPECT_EQ(dz().Syottokotelo[9].Text(), " 300");
    EXPECT_EQ(dz().Syottokotelo[9].ForeColor(), QBColor(0));
    EXPECT_EQ(t().leikkTeksti, " 2 -leikk haat");
    EXPECT_EQ(t().hakajako, 162);
    EXPECT_FLOAT_EQ(t().AsMitoittava, 1034);
}

// A count shown is rounded up to the tenth, so that it never stands for less steel than is
// needed; a tenth that the division leaves a hair above or below itself is that tenth.
TEST_F(TuloksetTest, BarCountsAreRoundedUpToTheTenth) {
    struct Tapaus {
        double As0, Asmin;
        const char* teksti;
    };
    // T20 counts as 0.785 x 400 = 314 mm2.
    const Tapaus tapaukset[] = {
        {3.09 * 314, 224.842807394028, "T20   3.1 kpl"},
        {4.48 * 314, 224.842807394028, "T20   4.5 kpl"},
        {4.40 * 314, 224.842807394028, "T20   4.4 kpl"},
        {1036.2, 224.842807394028, "T20   3.3 kpl"},        // 3.3000000000000003 bars
        {1161.8, 224.842807394028, "T20   3.7 kpl"},        // 3.6999999999999997 bars
        {942, 224.842807394028, "T20   3 kpl"},            // three whole bars
        {500, 3.09 * 314, "T20   3.1 kpl ( 1.6)"},       // the minimum's count likewise
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.teksti);
        alusta();
        asetaPalkki();
        t().As0 = c.As0;
        t().Asmin = c.Asmin;
        tulosta();
        EXPECT_EQ(rivi(2), c.teksti);
        EXPECT_EQ(t().tankoTeksti, c.teksti);
    }
}

TEST_F(TuloksetTest, Cases) {
    struct Tapaus {
        const char* nimi;
        std::function<void(TuloksetTest&)> asetus;
        std::function<void(TuloksetTest&)> tarkistus;
    };
    const std::vector<Tapaus> tapaukset = {
        {"As equal to As,min", [](auto& f) { f.t().As0 = f.t().Asmin; },
         [](auto& f) {
             EXPECT_TRUE(f.tulos(1).FontBold());
             EXPECT_FALSE(f.tulos(3).FontBold());
             EXPECT_EQ(f.t().tankoTeksti, "T20   .8 kpl");
         }},
        {"Asw of exactly 1", [](auto& f) { f.t().AswMit = 1; }, [](auto& f) { EXPECT_EQ(f.rivi(7), "Asw= 0"); }},
        {"Asw of 1.5", [](auto& f) { f.t().AswMit = 1.5; }, [](auto& f) { EXPECT_EQ(f.rivi(7), "Asw= 1"); }},
        {"VEd equal to VRd,max", [](auto& f) { f.t().VRdmax = 300; },
         [](auto& f) {
             EXPECT_EQ(f.dz().Syottokotelo[9].ForeColor(), QBColor(0));
             EXPECT_EQ(f.rivi(8), "T8 k 162 2-leikkeiset");
         }},
        {"VEd above VRd,max", [](auto& f) { f.t().VRdmax = 299.9f; },
         [](auto& f) {
             EXPECT_EQ(f.dz().Syottokotelo[9].ForeColor(), QBColor(12));
             EXPECT_EQ(f.rivi(7), "LEIKKAUSKEST. YLI!");
             EXPECT_EQ(f.rivi(8), "LEIKKAUSKEST. YLI!");
         }},
        // Written back in the separator the user types (the fixture's ",").
        {"a shear force typed as 300,5", [](auto& f) { f.t().VEd = 300.5; },
         [](auto& f) { EXPECT_EQ(f.dz().Syottokotelo[9].Text(), " 300,5"); }},
        {"over-utilised", [](auto& f) {
             f.t().rasitusaste = 1;
             for (int i : {3, 12, 13}) f.tulos(i).setText("ennen");
         },
         [](auto& f) {
             EXPECT_EQ(f.rivi(5), "Rasitusaste !");
             EXPECT_EQ(f.tulos(5).ForeColor(), QBColor(12));
             for (int i : {1, 2, 14}) EXPECT_EQ(f.rivi(i), "") << i;
             for (int i : {3, 12, 13}) EXPECT_EQ(f.rivi(i), "ennen") << i;
             EXPECT_EQ(f.rivi(6), "Mred/Mkimm enintään 0,76");
             EXPECT_EQ(f.rivi(8), "T8 k 162 2-leikkeiset");
             EXPECT_EQ(f.rivi(17), "VRd,c(kN)           =68");
         }},
        {"spacing equal to its maximum", [](auto& f) { f.t().smaxHaka = 162; },
         [](auto& f) { EXPECT_EQ(f.rivi(8), "T8 k 162 2-leikkeiset"); }},
        {"spacing above its maximum", [](auto& f) { f.t().smaxHaka = 150; },
         [](auto& f) { EXPECT_EQ(f.rivi(8), "T8 k 150 ( 162) 2-leikkeiset"); }},
        {"no required stirrups", [](auto& f) {
             f.t().AswS = 0;
             f.t().AswMit = f.t().AswMin;
         },
         [](auto& f) {
             EXPECT_EQ(f.rivi(8), "");
             EXPECT_EQ(f.rivi(7), "Asw= 262");
             EXPECT_EQ(f.rivi(9), "Max hakajako  372");
             EXPECT_EQ(f.rivi(10), "Asw,min s=1000  262");
             EXPECT_EQ(f.rivi(11), "T8 k 372 ( 382) 2-leikk");
         }},
        // The minimum stirrups' spacing is capped as the design's is.
        {"minimum spacing equal to its maximum", [](auto& f) { f.t().smaxHaka = 382; },
         [](auto& f) {
             EXPECT_EQ(f.rivi(11), "T8 k 382 2-leikk");
             EXPECT_EQ(f.t().minhakateksti, "T8 k 382 2-leikk");
         }},
        {"a resistance that rounds to nothing", [](auto& f) { f.t().VRdc = 0.4f; },
         [](auto& f) { EXPECT_EQ(f.rivi(17), "VRd,c(kN)           ="); }},
        // A z/d already cut stays: 0.9f is 0.8999999761 and must not become .899.
        {"z/d of 0.9", [](auto& f) { f.t().zd = 0.9f; },
         [](auto& f) {
             EXPECT_EQ(f.t().zd, 0.9f);
             EXPECT_EQ(f.rivi(5), "( µ=  .157   z/d=  .9 )");
         }},
        // The texts are built anew: one counted leg reads as one, nothing of the last
        // run is carried.
        {"one leg", [](auto& f) {
             f.t().leikkeisyys = 1;
             f.t().hakatekstiT = "T8 k 999";
         },
         [](auto& f) {
             EXPECT_EQ(f.t().hakatekstiT, "T8 k 81 1-leikkeiset");
             EXPECT_EQ(f.t().leikkTeksti, " 1 -leikk haat");
         }},
        // Slab strips.
        {"slab", [](auto& f) { f.asetaLaatta(); },
         [](auto& f) {
             // 1000 x 113.04 / 400 = 282
             EXPECT_FLOAT_EQ(f.t().tankojakoLaskettu, 282);
             EXPECT_EQ(f.rivi(1), "As=   400");
             EXPECT_EQ(f.rivi(2), "T12  k/k 282");
             EXPECT_EQ(f.rivi(3), "As,min = 250");
             EXPECT_EQ(f.rivi(12), "Jako max 250  (400)");
             EXPECT_EQ(f.tulos(12).ForeColor(), QBColor(0));
             EXPECT_EQ(f.rivi(13), "As jakoraud = 80");
             EXPECT_EQ(f.rivi(14), "Jako enint.    400");
             EXPECT_EQ(f.rivi(11), "");
         }},
        {"slab As below As,min", [](auto& f) {
             f.asetaLaatta();
             f.t().As0 = 200;
             f.t().tankojako = 452;  // the spacing of As,min named
         },
         [](auto& f) {
             EXPECT_EQ(f.t().tankoTeksti, "T12   2.3 kpl ( 1.8)");
             EXPECT_TRUE(f.tulos(3).FontBold());
             EXPECT_FALSE(f.tulos(1).FontBold());
             EXPECT_EQ(f.rivi(2), "T12  k/k 452 ( 565)");
         }},
        {"slab spacing equal to the limit elsewhere", [](auto& f) {
             f.asetaLaatta();
             f.t().smaxPaaMuu = 282;
         },
         [](auto& f) {
             EXPECT_EQ(f.tulos(12).ForeColor(), QBColor(0));
             EXPECT_FALSE(f.tulos(12).FontBold());
         }},
        {"slab spacing above the limit", [](auto& f) {
             f.asetaLaatta();
             f.t().smaxPaaMuu = 281.9f;
         },
         [](auto& f) {
             EXPECT_EQ(f.tulos(12).ForeColor(), QBColor(12));
             EXPECT_TRUE(f.tulos(12).FontBold());
         }},
        {"two-way slab", [](auto& f) {
             f.asetaLaatta();
             f.t().laattatyyppiPalo = 1;
             f.tulos(14).setText("ennen");
         },
         [](auto& f) {
             EXPECT_EQ(f.rivi(13), "");
             EXPECT_EQ(f.rivi(14), "ennen");
         }},
        {"wide slab with a given spacing", [](auto& f) {
             f.asetaLaatta();
             f.t().annettuTankolukuI = -1;
             f.t().annettuTankoluku = true;
             f.t().annettuJako = 150;
             f.t().tankojako = 150;
             f.t().AsvKt = 753;
         },
         [](auto& f) {
             EXPECT_EQ(f.rivi(1), "As=   753");
             EXPECT_EQ(f.rivi(2), "T12  k/k 150");
         }},
        {"narrow slab with a given count", [](auto& f) {
             f.asetaLaatta();
             f.t().laattatyyppi = "Kapea";
             f.t().annettuTankoluku = true;
             f.t().tankolukuV = 5;
             f.t().tankojako = 118.5;
         },
         [](auto& f) {
             EXPECT_EQ(f.rivi(2), "T12 k 118  5 kpl");
             EXPECT_EQ(f.rivi(1), "As=   565");
         }},
        // A designed member names its count too, with the area it needs in row 1; one bar a
        // row has no spacing to name.
        {"narrow slab", [](auto& f) {
             f.asetaLaatta();
             f.t().laattatyyppi = "Kapea";
             f.t().tankolukuV = 4;
             f.t().tankojako = 0;
         },
         [](auto& f) {
             EXPECT_EQ(f.rivi(2), "T12  4 kpl");
             EXPECT_EQ(f.rivi(1), "As=   400");
         }},
        // A given steel that does not carry MEd: refused in red with the capacity it has.
        {"slab steel that does not carry", [](auto& f) {
             f.asetaLaatta();
             f.t().laattaKantaa = false;
             f.t().MRdL = 34;
         },
         [](auto& f) {
             EXPECT_EQ(f.rivi(5), "Kapasiteetti 34 < MEd !");
             EXPECT_EQ(f.tulos(5).ForeColor(), QBColor(12));
             EXPECT_EQ(f.rivi(2), "T12  k/k 282");
         }},
        // No design moment: the spacing of As,min, never a division by zero.
        {"slab without a moment", [](auto& f) {
             f.asetaLaatta();
             f.t().As0 = 0;
             f.t().tankojako = 452;
         },
         [](auto& f) {
             EXPECT_FLOAT_EQ(f.t().tankojakoLaskettu, 452);
             EXPECT_EQ(f.rivi(2), "T12  k/k 452");
         }},
        {"over-utilised slab", [](auto& f) {
             f.asetaLaatta();
             f.t().rasitusaste = 1;
         },
         [](auto& f) {
             EXPECT_EQ(f.rivi(2), "");
             EXPECT_EQ(f.rivi(3), " ");
         }},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        alusta();
        asetaPalkki();
        c.asetus(*this);
        tulosta();
        c.tarkistus(*this);
    }
}

TEST_F(TuloksetTest, RedistributionLimitByDepthAndGrade) {
    struct Tapaus {
        const char* laatu;
        double xd;
        const char* teksti;
    };
    const Tapaus tapaukset[] = {
        {"A500HW", 0, "0,70"},    {"B500K", 0, "0,80"},     {"A500HW", 0.25, "0,75"},
        {"A500HW", 0.2, "0,70"},  {"A700HW", 0.4, "0,94"},
        // Cold-worked grades follow k1 + k2 x/d above their floor like the others.
        {"B500K", 0.4, "0,94"},   {"B600KX", 0.3, "0,81"},  {"B700K", 0.448, "1,00"},
        {"A500HW", 0.5, "1,00"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(c.laatu) + " " + std::to_string(c.xd));
        t().terasLaatu = c.laatu;
        t().fckLuokka = 30;
        ASSERT_TRUE(betelu(o()));
        const double d = 500, x = c.xd * d;
        Mom_jakautuma(o(), x, d);
        EXPECT_EQ(rivi(6), std::string("Mred/Mkimm enintään ") + c.teksti);
    }
}

// ---- The rectangle's report and notes ------------------------------------------------

struct RaporttiTest : TuloksetTest {
    void SetUp() override {
        TuloksetTest::SetUp();
        Suunnittelutila& s = t();
        o().Kuva().Scale(-456.5, -425, 850, 975);
        s.x0 = s.y0 = 0;
        s.mk = 1;
        s.kayttotilaLaskettu = s.jannemitatLaskettu = true;  // the guideline spans are printed
        s.B = 300;
        s.H = 550;
        s.xInt = 130;
        s.zInt = 442;
        s.dTanko2 = 497;
        s.hakatekstiT = "T8 k 162 2-leikkeiset";
        s.AswS = 617.9;
        s.AswMin = 262.4;
        s.cotTheta = 2.5f;
        s.MAsmin = 43;
        s.MEd = 199;
        s.telaDPaa = 100;
        s.VRdc = 68;
        s.cSivu1 = s.cSivu2 = s.cYla = 35;
        s.cAla = 35;
        s.kayttotilaLaskettu = true;  // the spans' line stands
    }
    std::vector<std::string> raportti() {
        o().Kuva().Cls();
        suorakaiteenRaportti(o());
        return tekstit(o().Kuva());
    }
    std::vector<std::string> huomautukset() {
        suorakaiteenHuomautukset(o());
        return pelkatTekstit(dz().Ohjelokero);
    }
    static bool sisaltaa(const std::vector<std::string>& v, const std::string& alku) {
        for (const std::string& r : v)
            if (r.find(alku) != std::string::npos) return true;
        return false;
    }
};

TEST_F(RaporttiTest, ShearBlock) {
    t().VRdmax = 300;  // equal to VEd: the stirrup lines
    std::vector<std::string> v = raportti();
    const std::vector<std::string> C = {
        R"~(print (-391.17,-355) "VEd/ripustettu osuus VEd:sta 300/0")~",
        R"~(print (-391.17,-331.45) "T8 k 162 2-leikkeiset")~",
        R"~(print (-391.17,-307.89) "Asw / Aswmin 617   262 ")~",
        R"~(print (-391.17,-284.34) "Laskettu kulmalla cot= 2,5")~",
        R"~(print (-391.17,-260.79) "Haan T 8 mitat ulkomittoja")~",
    };
    ASSERT_GE(v.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(v.begin() + 11, v.begin() + 16), C);

    t().VRdmax = 299;
    v = raportti();
    EXPECT_EQ(v[12].substr(v[12].find('"')), "\"LEIKKAUSKESTÄVYYS YLITTYY!\"");
    EXPECT_FALSE(sisaltaa(v, "Asw / Aswmin"));
}

TEST_F(RaporttiTest, PositionsAndForms) {
    t().sigmaSk = 85;
    std::vector<std::string> v = raportti();
    EXPECT_TRUE(sisaltaa(v, "Teräsjännitys=085,0 MPa")) << v[1];
    EXPECT_EQ(v[0].rfind("print (0.77,-355) \"Murtorajatilan mitoitusarvo MEd=199, kNm", 0), 0u) << v[0];

    // A left edge at or left of 0 starts block A at 0; a section wider than high takes
    // the depth column from the scale's height.
    o().Kuva().Scale(-1000, -425, 1000, 975);
    t().B = 600;
    t().H = 500;
    v = raportti();
    EXPECT_EQ(v[0].rfind("print (0,-355) ", 0), 0u) << v[0];
    EXPECT_EQ(v[v.size() - 4].rfind("print (120,125) \"x= 130\"", 0), 0u) << v[v.size() - 4];
}

TEST_F(RaporttiTest, NotesByCondition) {
    struct Tapaus {
        const char* nimi;
        std::function<void(Suunnittelutila&)> asetus;
        const char* alku;  // the note's first words
        bool mukana;
    };
    const char* leikkausBetonilla = "  - Kun leikkausvoima Ved";
    const char* kevennettyMinimi = " - Sekundäärirakenteissa";
    const char* puristushaat = " - Puristetuksi tuleva";
    const char* pintaraudat = " - Kun palkin korkeus on vähintään 1 metri";
    const std::vector<Tapaus> tapaukset = {
        {"VEd below VRd,c", [](auto& s) { s.VRdc = 301; }, leikkausBetonilla, true},
        {"VEd equal to VRd,c", [](auto& s) { s.VRdc = 300; }, leikkausBetonilla, false},
        {"minimum steel above 1.2 MEd", [](auto& s) { s.MEd = 50; s.MAsmin = 61; }, kevennettyMinimi, true},
        {"minimum steel equal to 1.2 MEd", [](auto& s) { s.MEd = 50; s.MAsmin = 60; }, kevennettyMinimi, false},
        {"16 mm bars", [](auto& s) { s.tankoIndeksi = 5; }, puristushaat, true},
        {"12 mm bars", [](auto& s) { s.tankoIndeksi = 4; }, puristushaat, false},
        {"height 1000", [](auto& s) { s.H = 1000; s.AsPuoliMin = 180; }, pintaraudat, true},
        {"height 999", [](auto& s) { s.H = 999; }, pintaraudat, false},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        SetUp();
        c.asetus(t());
        EXPECT_EQ(sisaltaa(huomautukset(), c.alku), c.mukana);
    }
    SetUp();
    t().H = 1000;
    t().AsPuoliMin = 180;
    EXPECT_TRUE(sisaltaa(huomautukset(), "As/puoli vähint. mm2  180  SFS-EN 1992 kohta 7.3.3 "));
}

TEST_F(RaporttiTest, LargeCoverOfTheSidesAndBottomOnly) {
    t().cSivu1 = t().cSivu2 = 70;
    t().cAla = 70;
    t().cYla = 90;
    EXPECT_FALSE(sisaltaa(huomautukset(), "betonipeite on yli 70 mm"));
    EXPECT_TRUE(boxes.shown().empty());

    t().cSivu2 = 71;
    ok();
    EXPECT_TRUE(sisaltaa(huomautukset(), "betonipeite on yli 70 mm"));
    EXPECT_EQ(boxes.shown().size(), 1u);
}

// The capacity beside MEd: cut to whole kNm above 10, to a tenth at 10 or below; one that
// carries MEd reads at least MEd (more decimals where the cut would read below it), one
// that does not always reads below MEd.
TEST(Capacity, ShownCutAndOnTheSideOfMEdTheVerdictIsOn) {
    struct Tapaus {
        double M, MEd, naytetty;
    };
    const double alle56 = std::nextafter(5.6, 0.0);
    const Tapaus tapaukset[] = {
        // The plain cuts, where they read at least MEd.
        {9.87, 9.8, 9.8},
        {10.0, 9.0, 10.0},
        {10.05, 10.0, 10.0},
        {12.96, 12.0, 12.0},
        {240.48, 200.0, 240.0},
        {26.1, 25.5, 26.0},
        // Whole kNm would read below MEd: the tenth, cut; and the hundredth below that.
        {25.7, 25.5, 25.7},
        {25.55, 25.5, 25.5},
        {25.56, 25.55, 25.56},
        {10.19, 10.1, 10.1},
        {5.66, 5.65, 5.66},
        // Equal to MEd: reads MEd.
        {5.6, 5.6, 5.6},
        {25.5, 25.5, 25.5},
        {36.0, 36.0, 36.0},
        // Below MEd: the cut, always below it, the double just below 5.6 too.
        {5.59, 5.6, 5.5},
        {alle56, 5.6, 5.5},
        {25.49, 25.5, 25.0},
        {9.99, 10.0, 9.9},
        {35.9, 36.0, 35.0},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.M) + " against " + std::to_string(c.MEd));
        const double n = naytettavaKapasiteetti(c.M, c.MEd);
        EXPECT_EQ(n, c.naytetty);
        EXPECT_LE(n, c.M);
        EXPECT_EQ(n >= c.MEd, c.M >= c.MEd);
    }
}

}  // namespace

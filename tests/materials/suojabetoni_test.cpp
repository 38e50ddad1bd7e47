// Minimum and nominal covers of the four faces, with d and a in the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "materials/materiaalit_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::MateriaaliFixture;

namespace {

struct SuojabetoniTest : MateriaaliFixture {
    // Nominal covers top, right, bottom, left.
    void expectPeitteet(double yla, double oik, int ala, double vas, const std::string& tapaus = "") {
        EXPECT_DOUBLE_EQ(tila().cYla, yla) << tapaus;
        EXPECT_DOUBLE_EQ(tila().cSivu2, oik) << tapaus;
        EXPECT_EQ(tila().cAla, ala) << tapaus;
        EXPECT_DOUBLE_EQ(tila().cSivu1, vas) << tapaus;
    }
};

TEST_F(SuojabetoniTest, DefaultBeam) {
    suojabetonit();
    EXPECT_EQ(tila().cMinYla, 25);
    EXPECT_EQ(tila().cMinSivu1, 25);
    EXPECT_EQ(tila().cMinSivu2, 25);
    EXPECT_FLOAT_EQ(tila().cMinAla, 25.0f);
    EXPECT_EQ(tila().rasitusluokkaYlap, "XC3");
    EXPECT_EQ(tila().rasitusluokkaAlap, "XC3");
    expectPeitteet(35, 35, 35, 35);
    for (TextBox* c : {&dz().Text10, &dz().Text11, &dz().Text12, &dz().Text13}) EXPECT_EQ(c->Text(), "35");
    EXPECT_DOUBLE_EQ(tila().d, 501);  // 550 - 35 - 8 - 6
    EXPECT_DOUBLE_EQ(tila().a, 49);   // 35 + 8 + 6
    EXPECT_DOUBLE_EQ(tila().dLaatta, 139);
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "501");
    EXPECT_EQ(dz().Syottokotelo[0].Text(), "49");
}

TEST_F(SuojabetoniTest, BarCriterionRaisesTheMinimum) {
    luokat("XC1");
    tila().D = 32;  // beam: cover to the stirrup, 32 - 8
    suojabetonit();
    EXPECT_EQ(tila().cMinYla, 24);
    EXPECT_EQ(tila().cMinSivu1, 24);
    EXPECT_EQ(tila().cMinSivu2, 24);
    EXPECT_FLOAT_EQ(tila().cMinAla, 24.0f);

    tila().tyyppi = "Laatta";  // slab: cover to the main bar
    tila().D = 12;
    suojabetonit();
    EXPECT_EQ(tila().cMinYla, 12);
    EXPECT_FLOAT_EQ(tila().cMinAla, 12.0f);
    expectPeitteet(22, 22, 22, 22);
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "152");  // dLaatta 180 - 22 - 6

    tila().tyyppi = "Suorakaide";  // 10 stays below the bar; XD3 is above it
    luokat("XD3", "XC1", "XC1", "XC1");
    suojabetonit();
    EXPECT_EQ(tila().cMinYla, 40);
    EXPECT_EQ(tila().cMinSivu2, 10);

    // A typed stirrup of 7,5 under a bar of 20: the minimum is 12.5 on every face,
    // not a whole millimetre; only the bottom cover is rounded.
    luokat("XC1");
    tila().D = 20;
    tila().Dw = 7.5;
    suojabetonit();
    EXPECT_DOUBLE_EQ(tila().cMinYla, 12.5);
    EXPECT_DOUBLE_EQ(tila().cMinSivu1, 12.5);
    EXPECT_DOUBLE_EQ(tila().cMinSivu2, 12.5);
    EXPECT_FLOAT_EQ(tila().cMinAla, 12.5f);
    expectPeitteet(22.5, 22.5, 22, 22.5);
    EXPECT_EQ(dz().Text10.Text(), "22,5");
}

TEST_F(SuojabetoniTest, StirrupNeedsItsOwnDiameterOfCover) {
    // Every face has the same class; allowance 10, H 550, slab 180. A beam's minimum is
    // the larger of D - Dw and Dw (the stirrup's own cover); a slab's is D whatever Dw is.
    struct {
        bool laatta;
        double D, Dw;
        const char* luokka;
        float fck;
        double cmin, nimellinen;
        const char *laatikko5, *laatikko0;  // effective depth, top-steel distance
    } tapaukset[] = {
        // The stirrup decides: 12 under a 12 bar, 16 under a 20, 25 under a 25 in XC2.
        {false, 12, 12, "XC1", 30, 12, 22, "510", "40"},      // 550 - 22 - 12 - 6; 22 + 12 + 6
        {false, 20, 16, "XC1", 30, 16, 26, "498", "52"},      // 550 - 26 - 16 - 10
        {false, 25, 25, "XC2", 30, 25, 35, "477,5", "72,5"},  // 550 - 35 - 25 - 12.5
        // The main bar or the durability value decides, as before.
        {false, 32, 8, "XC1", 30, 24, 34, "492", "58"},   // 550 - 34 - 8 - 16
        {false, 16, 8, "XC1", 30, 10, 20, "514", "36"},   // both bar rules 8, below 10
        {false, 12, 8, "XC3", 30, 25, 35, "501", "49"},   // the worked example
        // Above C30/37 the 5 mm stop at the stirrup's cover plus the allowance.
        {false, 25, 25, "XC3", 35, 25, 35, "477,5", "72,5"},
        {false, 20, 20, "XC2", 35, 20, 30, "490", "60"},  // 550 - 30 - 20 - 10
        {false, 20, 16, "XC3", 35, 25, 30, "494", "56"},  // floor 26: the full 5 come off
        // A slab is covered to the main bar: the stirrup takes no part.
        {true, 10, 12, "XC1", 30, 10, 20, "155", "37"},  // 180 - 20 - 5
        {true, 12, 12, "XC1", 30, 12, 22, "152", "40"},
        {true, 12, 8, "XC3", 30, 25, 35, "139", "49"},
        {true, 25, 25, "XC3", 35, 25, 35, "132,5", "72,5"},  // 180 - 35 - 12.5
    };
    for (const auto& c : tapaukset) {
        const std::vector<std::string> tyypit = c.laatta ? std::vector<std::string>{"Laatta"}
                                                         : std::vector<std::string>{"Suorakaide", "Laattapalkki",
                                                                                    "Leukapalkki"};
        for (const std::string& tyyppi : tyypit) {
            tila().tyyppi = tyyppi;
            tila().D = c.D;
            tila().Dw = c.Dw;
            tila().fckLuokka = c.fck;
            luokat(c.luokka);
            suojabetonit();
            const std::string tapaus = tyyppi + " D " + std::to_string(c.D) + " Dw " +
                                       std::to_string(c.Dw) + " " + c.luokka + " fck " + std::to_string(c.fck);
            EXPECT_DOUBLE_EQ(tila().cMinYla, c.cmin) << tapaus;
            EXPECT_DOUBLE_EQ(tila().cMinSivu1, c.cmin) << tapaus;
            EXPECT_DOUBLE_EQ(tila().cMinSivu2, c.cmin) << tapaus;
            EXPECT_FLOAT_EQ(tila().cMinAla, static_cast<float>(c.cmin)) << tapaus;
            expectPeitteet(c.nimellinen, c.nimellinen, static_cast<int>(c.nimellinen), c.nimellinen, tapaus);
            for (TextBox* k : {&dz().Text10, &dz().Text11, &dz().Text12, &dz().Text13})
                EXPECT_EQ(k->Text(), std::to_string(static_cast<int>(c.nimellinen))) << tapaus;
            EXPECT_EQ(dz().Syottokotelo[5].Text(), c.laatikko5) << tapaus;
            EXPECT_EQ(dz().Syottokotelo[0].Text(), c.laatikko0) << tapaus;
        }
    }
}

TEST_F(SuojabetoniTest, DurabilityValuesServiceLifeAndStrength) {
    // Faces top, right, bottom, left; allowance 10 everywhere.
    struct {
        const char *yla, *oik, *ala, *vas;
        const char* kayttoika;
        float fck;
        double cYla, cSivu2;
        int cAla;
        double cSivu1;
    } tapaukset[] = {
        {"XC1", "XC2", "XC3", "XC4", "50", 30, 20, 30, 35, 35},
        {"XD1", "XD2", "XD3", "XS1", "50", 30, 40, 45, 50, 40},
        {"XS2", "XS3", "XC3", "XC3", "50", 30, 45, 50, 35, 35},
        // 100 years: +5 on all but XC1.
        {"XC1", "XC2", "XC3", "XC4", "100", 30, 20, 35, 40, 40},
        {"XD1", "XD2", "XD3", "XS1", "100", 30, 45, 50, 55, 45},
        {"XS2", "XS3", "XC1", "XC1", "100", 30, 50, 55, 20, 20},
        // Above C30/37: -5 on XC2..XC4, XD1 and XD2 only.
        {"XC1", "XC2", "XC3", "XC4", "50", 35, 20, 25, 30, 30},
        {"XD1", "XD2", "XD3", "XS1", "50", 35, 35, 40, 50, 40},
        {"XS2", "XS3", "XC1", "XC1", "50", 35, 45, 50, 20, 20},
        {"XC3", "XC3", "XD3", "XS2", "100", 35, 35, 35, 55, 50},
        // Exactly 30 makes no reduction; only the text "100" adds.
        {"XC3", "XC3", "XC3", "XC3", "50", 30.0f, 35, 35, 35, 35},
        {"XC3", "XC3", "XC3", "XC3", "100 ", 30.0f, 35, 35, 35, 35},
    };
    for (const auto& c : tapaukset) {
        luokat(c.yla, c.oik, c.ala, c.vas);
        tila().kayttoika = c.kayttoika;
        tila().fckLuokka = c.fck;
        suojabetonit();
        const std::string tapaus = std::string(c.yla) + " " + c.oik + " " + c.ala + " " + c.vas + " " +
                                   c.kayttoika + " C" + std::to_string(c.fck);
        expectPeitteet(c.cYla, c.cSivu2, c.cAla, c.cSivu1, tapaus);
    }
}

TEST_F(SuojabetoniTest, FractionalAllowance) {
    poikkeamat("7,5");
    suojabetonit();
    EXPECT_EQ(tila().dcdevSivu2, 8);  // 7.5 to even
    EXPECT_DOUBLE_EQ(tila().dcdevYla, 7.5);
    expectPeitteet(32.5, 33, 32, 32.5);  // bottom 32.5 to even
    EXPECT_EQ(dz().Text10.Text(), "32,5");
    EXPECT_EQ(dz().Text11.Text(), "32,5");
    EXPECT_EQ(dz().Text12.Text(), "33");
    EXPECT_EQ(dz().Text13.Text(), "32");
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "504");   // 550 - 32 - 8 - 6
    EXPECT_EQ(dz().Syottokotelo[0].Text(), "46,5");  // 32.5 + 8 + 6

    poikkeamat("8.5");  // a point reads too; ties go to even: right 8.5 -> 8, bottom 33.5 -> 34
    suojabetonit();
    expectPeitteet(33.5, 33, 34, 33.5);

    poikkeamat("", "abc", "x", " ");  // nothing to read: 0
    suojabetonit();
    expectPeitteet(25, 25, 25, 25);
}

TEST_F(SuojabetoniTest, SlabWithUpperLayer) {
    tila().tyyppi = "Laatta";
    dz().CheckSuLi.setValue(1);
    tila().DristI = 10;
    suojabetonit();
    EXPECT_EQ(tila().cAla, 45);
    EXPECT_EQ(dz().Text13.Text(), "35");  // the box leaves out the crossing bars
    EXPECT_DOUBLE_EQ(tila().dLaatta, 129);  // 180 - 45 - 6
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "129");
    EXPECT_DOUBLE_EQ(tila().d, 491);  // computed for every type

    // A beam never adds the crossing bars, even with the box ticked.
    tila().tyyppi = "Suorakaide";
    suojabetonit();
    EXPECT_EQ(tila().cAla, 35);
}

TEST_F(SuojabetoniTest, UnknownClassKeepsTheLastMinimum) {
    tila().kayttoika = "100";
    tila().cMinYla = tila().cMinSivu1 = 35;  // the last minimum of these two faces
    luokat("", "XC3", "XC3", "xc3");
    suojabetonit();
    EXPECT_EQ(tila().cMinYla, 35);    // kept
    EXPECT_EQ(tila().cMinSivu1, 35);
    EXPECT_EQ(tila().rasitusluokkaYlap, "");
    expectPeitteet(45, 40, 40, 45);   // no +5 without a class

    // The bar criterion still applies to the kept value.
    luokat("XC1");
    suojabetonit();
    luokat("", "XC1", "XC1", "XC1");
    tila().D = 32;
    suojabetonit();
    EXPECT_EQ(tila().cMinYla, 24);
}

TEST_F(SuojabetoniTest, NominalRunUsesStoredClassesAndLastMinimum) {
    suojabetonit();
    // A class typed into a box after the last minimum run, then a service-life change.
    dz().Text3.setText("XC1");
    dz().Text5.setText("XD3");
    tila().kayttoika = "100";
    suojabNimLaskenta(*o);
    EXPECT_EQ(tila().rasitusluokkaAlap, "XC3");
    EXPECT_EQ(tila().cAla, 40);       // c_min 25 of XC3, +5 of the stored XC3
    EXPECT_DOUBLE_EQ(tila().cYla, 40);

    // D, Dw and H come from the design state, not from the controls.
    dz().Combo_paater_D.setText("32");
    dz().Syottokotelo[4].setText("700");
    suojabNimLaskenta(*o);
    EXPECT_DOUBLE_EQ(tila().d, 550 - 40 - 8 - 6);
}

TEST_F(SuojabetoniTest, StrengthReductionKeepsTheBarCriterion) {
    tila().fckLuokka = 35;
    // Slab, D 25: c_min,b 25 + allowance 10.
    tila().tyyppi = "Laatta";
    tila().D = 25;
    suojabetonit();
    expectPeitteet(35, 35, 35, 35);
    // Beam, D 32, Dw 8: 24 + 10.
    tila().tyyppi = "Suorakaide";
    tila().D = 32;
    suojabetonit();
    expectPeitteet(34, 34, 34, 34);
    // The service-life +5 is kept; the reduction then stops at the same floor.
    tila().kayttoika = "100";
    suojabetonit();
    expectPeitteet(35, 35, 35, 35);
    // A slab with the upper layer keeps the crossing bars under the floor too.
    tila().kayttoika = "50";
    tila().tyyppi = "Laatta";
    tila().D = 25;
    dz().CheckSuLi.setValue(1);
    tila().DristI = 10;
    suojabetonit();
    EXPECT_EQ(tila().cAla, 45);
    EXPECT_EQ(dz().Text13.Text(), "35");
    // Where the bar does not govern, the full 5 mm comes off.
    tila().tyyppi = "Suorakaide";
    tila().D = 12;
    luokat("XD2");
    poikkeamat("10", "7,5", "7,5", "10");
    suojabetonit();
    expectPeitteet(40, 38, 37, 40);  // right 35 + 8 - 5; bottom 42.5 -> 42, - 5
}

TEST_F(SuojabetoniTest, HugeAllowancesStayInRange) {
    poikkeamat("40000", "40000", "40000", "-40000");
    suojabetonit();
    EXPECT_EQ(tila().dcdevSivu2, 32767);
    EXPECT_EQ(tila().cAla, 32767);
    EXPECT_DOUBLE_EQ(tila().cSivu2, 25 + 32767);
    EXPECT_DOUBLE_EQ(tila().cYla, 40025);
    EXPECT_DOUBLE_EQ(tila().cSivu1, 25 - 40000);
    EXPECT_EQ(dz().Text13.Text(), "32767");
    EXPECT_EQ(dz().Syottokotelo[5].Text(), std::to_string(550 - 32767 - 8 - 6));

    poikkeamat("1E300", "-40000", "-40000", "0");
    tila().kayttoika = "100";
    tila().fckLuokka = 35;
    suojabetonit();
    EXPECT_EQ(tila().dcdevSivu2, -32768);
    EXPECT_EQ(tila().cAla, -32768);
}

}  // namespace

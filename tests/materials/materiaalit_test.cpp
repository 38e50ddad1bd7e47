// Material design values, the strength-class advice, the strength-values window, and
// one pass of the material, cover and fire routines over a whole section.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "materials/materiaalit_fixture.h"
#include "materials/lujtul.h"

using namespace morvik;
using namespace platform;
using morvik::testing::MateriaaliFixture;

namespace {

using BeteluTest = MateriaaliFixture;

void expectDefaultMaterials(const Suunnittelutila& t) {
    EXPECT_EQ(t.fyk, 500);
    EXPECT_EQ(t.fywk, 500);
    EXPECT_FLOAT_EQ(t.kw, 0.085f);
    EXPECT_FLOAT_EQ(t.deltaRaja, 0.7f);
    EXPECT_FLOAT_EQ(t.gammaS, 1.15f);
    EXPECT_FLOAT_EQ(t.gammaC, 1.5f);
    // 0.85 * 30 / 1.5 = 17. The factor 1.5 is exact in single precision, so the division gives the
    // same result as with a double; 1.15 and 1.2 are not exact.
    EXPECT_DOUBLE_EQ(t.fcd, 17.0);
    EXPECT_DOUBLE_EQ(t.fctk, 2.03);
    EXPECT_NEAR(t.fctd, 1.35169, 5e-6);  // 2.02753 / 1.5: the formula value, not the table's
    EXPECT_FLOAT_EQ(t.fctm, 2.9f);
    EXPECT_EQ(t.Ec, 33000);
    EXPECT_EQ(t.Ecm, 33000);
    EXPECT_EQ(t.Es, 200000);
    // Es / Ec = 200000 / 33000, so this value follows the modulus of the strength row in use.
    EXPECT_NEAR(t.nSuhde, 6.0606, 5e-5);
    EXPECT_NEAR(t.fyd, 434.7826, 5e-5);
    EXPECT_NEAR(t.fywd, 434.7826, 5e-5);
    EXPECT_FLOAT_EQ(t.fck, 30.0f);
    // 3.5 / (3.5 + 500 / 200) = 3.5 / 6 = 0.58333. The limit ratio on the next line is 1.25 times
    // that, 0.72917.
    EXPECT_NEAR(t.xTasapainoSuhde, 0.58333, 5e-6);
    EXPECT_NEAR(t.xRajaSuhde, 0.72917, 5e-6);
}

TEST_F(BeteluTest, DefaultSection) {
    ASSERT_TRUE(betelu(*o));
    expectDefaultMaterials(tila());
}

// The strength alone does not settle a row: A500HW and B500K both have fyk 500, yet their
// deltaRaja is 0.7 and 0.8. For the 600 and 700 MPa grades fywk stays at 500, while the weaker
// grades use their own strength for the stirrups too.
TEST_F(BeteluTest, SteelGradeRows) {
    struct {
        const char* laatu;
        int fyk, fywk;
        float kw, deltaRaja;
    } rivit[] = {
        {"A500HW", 500, 500, 0.085f, 0.7f}, {"A500H", 500, 500, 0.085f, 0.7f},  {"A500HXW", 500, 500, 0.085f, 0.7f},
        {"B500B", 500, 500, 0.085f, 0.7f},  {"A600HW", 600, 500, 0.085f, 0.8f}, {"A700HW", 700, 500, 0.085f, 0.8f},
        {"B500K", 500, 500, 0.085f, 0.8f},  {"B600KX", 600, 500, 0.085f, 0.8f}, {"B700K", 700, 500, 0.085f, 0.8f},
        {"A400HW", 400, 400, 0.085f, 0.7f}, {"A400H", 400, 400, 0.085f, 0.7f},  {"B600K", 600, 500, 0.085f, 0.8f},
        // No row: the last one, also for a near miss.
        {"A220", 220, 220, 0.17f, 0.7f},    {"", 220, 220, 0.17f, 0.7f},        {"a500hw", 220, 220, 0.17f, 0.7f},
        {"A500HW ", 220, 220, 0.17f, 0.7f},
    };
    // The rows run one after another on the same state, so each run has to overwrite what the row
    // before it left. A field that betelu failed to write would show up wherever two neighbouring
    // rows differ.
    for (const auto& r : rivit) {
        tila().terasLaatu = r.laatu;
        ASSERT_TRUE(betelu(*o)) << r.laatu;
        EXPECT_EQ(tila().fyk, r.fyk) << r.laatu;
        EXPECT_EQ(tila().fywk, r.fywk) << r.laatu;
        EXPECT_FLOAT_EQ(tila().kw, r.kw) << r.laatu;
        EXPECT_FLOAT_EQ(tila().deltaRaja, r.deltaRaja) << r.laatu;
        // The stirrups have their own strength: 600 MPa main bars, 500 MPa stirrups.
        EXPECT_FLOAT_EQ(tila().fywd, static_cast<float>(r.fywk / static_cast<double>(1.15f))) << r.laatu;
    }
}

TEST_F(BeteluTest, BalancedAndLimitRatiosByYieldStrength) {
    // 3.5 / (3.5 + fyk / 200) in floating point; a whole-number fyk / 200 would give
    // 0.63636 for 500 MPa.
    struct {
        const char* laatu;
        // The limit ratio is 1.25 times the balanced one in each row. For A700HW, 3.5 / (3.5 + 700
        // / 200) = 0.5 and 0.5 * 1.25 = 0.625.
        double tasapaino, raja;
    } rivit[] = {{"A400H", 0.63636, 0.79545},  {"A500HW", 0.58333, 0.72917}, {"A600HW", 0.53846, 0.67308},
                 {"A700HW", 0.5, 0.625},       {"A220", 0.76087, 0.95109}};
    for (const auto& r : rivit) {
        tila().terasLaatu = r.laatu;
        ASSERT_TRUE(betelu(*o));
        EXPECT_NEAR(tila().xTasapainoSuhde, r.tasapaino, 5e-6) << r.laatu;
        EXPECT_NEAR(tila().xRajaSuhde, r.raja, 5e-6) << r.laatu;
    }
}

TEST_F(BeteluTest, PartialFactorsAreSinglesReadWithCommaOrPoint) {
    dz().ComboTerOsav.setText("1.0");
    dz().ComboBetOsav.setText("1.20");
    ASSERT_TRUE(betelu(*o));
    EXPECT_FLOAT_EQ(tila().fyd, 500.0f);
    // 0.85 * 30 / 1.2 = 21.25 only to within the tolerance, because 1.2 has no exact single. The
    // check after this one pins the exact value.
    EXPECT_NEAR(tila().fcd, 21.25, 1e-5);
    // The formulas use the factor as a single holds it: 1.2f, not 1.2.
    EXPECT_EQ(tila().fcd, 30 * 0.85 / static_cast<double>(1.2f));

    // The same factors as the fixture's, now written with a comma. The run above left other values
    // behind, so a full match with the defaults shows that the comma texts were read and the
    // results written again.
    dz().ComboTerOsav.setText("1,15");
    dz().ComboBetOsav.setText("1,50");
    ASSERT_TRUE(betelu(*o));
    expectDefaultMaterials(tila());
}

TEST_F(BeteluTest, StrengthOutsideTheTableKeepsModuliAndUsesTheFormula) {
    // This run at strength 30 is needed first: it stores Ec, Ecm and fctm from the table row, and
    // the run at 40 must leave them alone. Without a modulus from an earlier run, betelu refuses a
    // strength outside the table.
    ASSERT_TRUE(betelu(*o));
    tila().fckLuokka = 40;  // from the deflection window
    ASSERT_TRUE(betelu(*o));
    // Outside the table fctk comes from the formula 0.21 * 40^(2/3) = 2.456, the same expression
    // that is divided by 1.5 to give fctd below.
    EXPECT_NEAR(tila().fctk, 2.456, 5e-4);
    EXPECT_NEAR(tila().fcd, 0.85 * 40 / 1.5, 1e-12);
    EXPECT_NEAR(tila().fctd, 0.21 * std::pow(40.0, 2.0 / 3.0) / 1.5, 1e-12);
    EXPECT_FLOAT_EQ(tila().fck, 40.0f);
    EXPECT_EQ(tila().Ec, 33000);
    EXPECT_EQ(tila().Ecm, 33000);
    EXPECT_FLOAT_EQ(tila().fctm, 2.9f);
    EXPECT_NEAR(tila().nSuhde, 6.0606, 5e-5);

    // The other two table rows.
    tila().fckLuokka = 25;
    ASSERT_TRUE(betelu(*o));
    EXPECT_EQ(tila().Ec, 31000);
    EXPECT_FLOAT_EQ(tila().fctm, 2.6f);
    EXPECT_DOUBLE_EQ(tila().fctk, 1.8);
    // fctd does not start from the rounded fctk of 1.8: 0.21 * 25^(2/3) = 1.7955, and 1.7955 / 1.5
    // = 1.197, where the table value would give 1.2.
    EXPECT_NEAR(tila().fctd, 0.21 * std::pow(25.0, 2.0 / 3.0) / 1.5, 1e-12);
    tila().fckLuokka = 35;
    ASSERT_TRUE(betelu(*o));
    EXPECT_EQ(tila().Ecm, 34000);
    EXPECT_FLOAT_EQ(tila().fctm, 3.2f);
    EXPECT_DOUBLE_EQ(tila().fctk, 2.25);
    EXPECT_NEAR(tila().nSuhde, 200000.0 / 34000, 1e-12);
}

// Every output of betelu, to see that a refused run writes none of them.
std::string materiaalit(const Suunnittelutila& t) {
    // The outputs are joined into one text so that a whole state can be compared at once.
    // std::to_string writes six decimals, which sets how fine the comparison is. A new output of
    // betelu has to be added to this list to be covered.
    std::string s;
    for (double v : {double(t.fyk), double(t.fywk), double(t.kw), double(t.deltaRaja), double(t.gammaS),
                     double(t.gammaC), t.fcd, t.fctk, double(t.fck), double(t.fyd), double(t.fywd), t.fctd,
                     double(t.Ec), double(t.Ecm), double(t.fctm), double(t.Es), t.nSuhde,
                     double(t.xTasapainoSuhde), double(t.xRajaSuhde)}) {
        // Two NaN values would look the same as text, so the comparison of states could not tell
        // them from an untouched field; they are caught here instead.
        EXPECT_TRUE(std::isfinite(v));
        s += std::to_string(v) + " ";
    }
    return s;
}

TEST_F(BeteluTest, UnusableInputIsRefusedAndWritesNothing) {
    // Each case spoils exactly one of the three inputs and keeps the other two usable, so a
    // refusal can only come from that one.
    struct {
        const char* teras;
        const char* betoni;
        float fck;
    } tapaukset[] = {
        {"abc", "1.50", 30},  {"1.15", "abc", 30},   {"", "1.50", 30},       {"1.15", "0", 30},
        {"-1.15", "1.50", 30}, {"1.15", "-1,5", 30}, {"1E39", "1.50", 30},   // beyond a single
        {"1E-40", "1.50", 30},  // fits a single, but 500 / factor does not
        {"1.15", "1.50", -30}, {"1.15", "1.50", 0},   {"1.15", "1.50", NAN},  {"1.15", "1.50", INFINITY},
    };
    // The cases run once on a freshly started state and once on top of a successful run, so a
    // refusal must neither fill in empty fields nor disturb earlier results.
    for (bool aiempiAjo : {false, true}) {
        // Restarting also puts the inputs back. The last case of the first round leaves an
        // infinite strength behind, and with that the successful run below would be refused.
        aloita(',');
        if (aiempiAjo) {
            ASSERT_TRUE(betelu(*o));
        }
        const std::string ennen = materiaalit(tila());
        for (const auto& c : tapaukset) {
            dz().ComboTerOsav.setText(c.teras);
            dz().ComboBetOsav.setText(c.betoni);
            // fckLuokka is an input and not part of the compared text, which holds fck instead, so
            // setting it here does not itself change the comparison.
            tila().fckLuokka = c.fck;
            EXPECT_FALSE(betelu(*o)) << c.teras << " / " << c.betoni << " / " << c.fck;
            EXPECT_EQ(materiaalit(tila()), ennen) << c.teras << " / " << c.betoni << " / " << c.fck;
        }
    }
}

TEST_F(BeteluTest, NoModulusToDivideByIsRefused) {
    // A strength outside the table before any run has set Ec: 200000 / 0 is refused.
    tila().fckLuokka = 40;
    EXPECT_FALSE(betelu(*o));
    EXPECT_EQ(tila().nSuhde, 0.0);
    EXPECT_EQ(tila().fcd, 0.0);
}

// ---- Strength-class advice ----

using NeuvoTest = MateriaaliFixture;

TEST_F(NeuvoTest, MostDemandingFaceDecides) {
    struct {
        const char* betoni;
        const char *yla, *oik, *ala, *vas;
        const char* viesti;  // nullptr: no box
    } tapaukset[] = {
        // A face that asks for C30/37 comes first; a later face asks for more and decides.
        {"C25/30", "XC3", "XC1", "XD3", "XC1", "Ohjeellinen minimilujuusluokka C35/45 "},
        {"C25/30", "XD1", "XS1", "XC4", "XS3", "Ohjeellinen minimilujuusluokka C35/45 "},
        {"C25/30", "XC2", "XC1", "XC1", "XS2", "Ohjeellinen minimilujuusluokka C35/45 "},
        {"C25/30", "XS2", "XC3", "XC3", "XC3", "Ohjeellinen minimilujuusluokka C35/45 "},
        // Only C30/37 demands, on any face or on all.
        {"C25/30", "XC1", "XC1", "XC1", "XD2", "Ohjeellinen minimilujuusluokka C30/37 "},
        {"C25/30", "XC3", "XC4", "XD1", "XS1", "Ohjeellinen minimilujuusluokka C30/37 "},
        // C30/37 satisfies the first kind; a C35/45 face anywhere still calls for it.
        {"C30/37", "XC4", "XC4", "XC4", "XC4", nullptr},
        {"C30/37", "XC1", "XD3", "XC1", "XC1", "Ohjeellinen minimilujuusluokka C35/45 "},
        {"C30/37", "XC3", "XD2", "XS1", "XS3", "Ohjeellinen minimilujuusluokka C35/45 "},
        {"C30/37", "XD3", "XS2", "XS3", "XD3", "Ohjeellinen minimilujuusluokka C35/45 "},
        {"C25/30", "XC1", "XC2", "XC1", "XC2", nullptr},
        {"C35/45", "XS3", "XD3", "XS2", "XC4", nullptr},
        {"C25/30", "xc3", "XC1", "XC1", "xd3", nullptr},  // compared exactly
    };
    for (const auto& c : tapaukset) {
        // All cases share one record of boxes; without clearing it, the count of one further down
        // would include boxes from earlier cases.
        boxes.clearShown();
        dz().Bet_lokero.setText(c.betoni);
        luokat(c.yla, c.oik, c.ala, c.vas);
        // An answer is queued only where a box is expected, so none is left over for a later case.
        if (c.viesti) boxes.queue(MsgAnswer::OK);
        Ohjeelliset_minimilujuusluokat(*o);
        const std::string tapaus = std::string(c.betoni) + " " + c.yla + " " + c.oik + " " + c.ala + " " + c.vas;
        if (!c.viesti) {
            EXPECT_TRUE(boxes.shown().empty()) << tapaus;
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), 1u) << tapaus;
        EXPECT_EQ(boxes.shown()[0].text, c.viesti) << tapaus;
        EXPECT_EQ(boxes.shown()[0].title, "HUOM!");
        EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::OK);
    }
}

TEST_F(NeuvoTest, EachFaceAloneNamesItsOwnClass) {
    // One class on one face, the others XC1: the text is the single face's own, on
    // whichever face it stands. C35/45 never gets a box.
    const char* const c30 = "Ohjeellinen minimilujuusluokka C30/37 ";
    const char* const c35 = "Ohjeellinen minimilujuusluokka C35/45 ";
    struct {
        const char* rasitus;
        const char* c25viesti;  // with C25/30; nullptr: no box
        const char* c30viesti;  // with C30/37
    } tapaukset[] = {
        {"XC1", nullptr, nullptr}, {"XC2", nullptr, nullptr}, {"XC3", c30, nullptr}, {"XC4", c30, nullptr},
        {"XD1", c30, nullptr},     {"XD2", c30, nullptr},     {"XD3", c35, c35},     {"XS1", c30, nullptr},
        {"XS2", c35, c35},         {"XS3", c35, c35},
    };
    for (const auto& c : tapaukset) {
        for (const char* betoni : {"C25/30", "C30/37", "C35/45"}) {
            const std::string b = betoni;
            // With C35/45 the expected text is null whatever the exposure class. XD3, for
            // instance, expects the C35/45 advice with C25/30 and with C30/37, and nothing with
            // C35/45.
            const char* odotettu = b == "C25/30" ? c.c25viesti : b == "C30/37" ? c.c30viesti : nullptr;
            for (int pinta = 0; pinta < 4; ++pinta) {
                boxes.clearShown();
                dz().Bet_lokero.setText(betoni);
                // Faces are numbered in the order luokat takes them: top, right, bottom, left.
                // With pinta 2 and XD3 the boxes become XC1, XC1, XD3, XC1.
                auto luokka = [&](int p) { return p == pinta ? c.rasitus : "XC1"; };
                luokat(luokka(0), luokka(1), luokka(2), luokka(3));
                if (odotettu) boxes.queue(MsgAnswer::OK);
                Ohjeelliset_minimilujuusluokat(*o);
                const std::string tapaus = b + " " + c.rasitus + " on face " + std::to_string(pinta);
                if (!odotettu) {
                    EXPECT_TRUE(boxes.shown().empty()) << tapaus;
                    continue;
                }
                ASSERT_EQ(boxes.shown().size(), 1u) << tapaus;
                EXPECT_EQ(boxes.shown()[0].text, odotettu) << tapaus;
                EXPECT_EQ(boxes.shown()[0].title, "HUOM!") << tapaus;
            }
        }
    }
}

// ---- Strength-values window ----

using LujtulTest = MateriaaliFixture;

// Nine rows, the fifth blank. The symbol, equals-sign and value columns have the same nine rows
// with the same gap, so a row added to one has to be added to all four or the lines no longer
// match up.
const char* const kSelitteet =
    "Teräksen laskentalujuus fyd (MPa)...................\r\n"
    "Ter laskentalujuus leikkaukselle fywd (MPa)......  \r\n"
    "Betonin lieriölujuus fck (MPa)........................... \r\n"
    "Betonin om.luj.vedolle fctk,0.05  MPa ..............\r\n"
    "\r\n"
    "Betonin laskentalujuus puristukselle (Mpa)\r\n"
    "Betonin laskentalujuus vedolle  (Mpa)\r\n"
    "Betonin kimmomoduuli (MPa)................\r\n"
    "Teräksen kimmomoduuli (MPa)................\r\n";

TEST_F(LujtulTest, FillsTheFourColumnsWithoutShowingOrColouring) {
    ASSERT_TRUE(betelu(*o));
    // Start-up has already filled it; unloaded, the routine must create it again.
    ohjelma->Lujtul.unload();
    ASSERT_FALSE(ohjelma->Lujtul.loaded());
    Lujuustaulukko(*o);
    morvik::Lujtul& l = ohjelma->Lujtul();
    EXPECT_FALSE(l.Visible());
    EXPECT_EQ(l.Text1.Text(), kSelitteet);
    EXPECT_EQ(l.Text4.Text(), "fyd\r\nfywd\r\nfck\r\nfctk\r\n\r\nfcd\r\nfctd\r\nEc\r\nEs\r\n");
    EXPECT_EQ(l.Text3.Text(), "=\r\n=\r\n=\r\n=\r\n\r\n=\r\n=\r\n=\r\n=\r\n");
    // fyd is shown as a whole number and fywd with two decimals, so the same 434.7826 appears as
    // 435 and as 434,78. The strengths below take the user's decimal separator too.
    const std::string arvot = "435\r\n434,78\r\n30\r\n2,03\r\n\r\n17,00\r\n1,35\r\n33000\r\n200000\r\n";
    EXPECT_EQ(l.Text2.Text(), arvot);

    // A greyed column stays grey: colouring belongs to others.
    l.Text2.setForeColor(QBColor(8));
    // The second call finds the columns already filled; equal texts afterwards show that it
    // replaces them and does not append.
    Lujuustaulukko(*o);
    EXPECT_EQ(l.Text2.Text(), arvot);
    EXPECT_EQ(l.Text1.Text(), kSelitteet);
    EXPECT_EQ(l.Text2.ForeColor(), QBColor(8));
    EXPECT_FALSE(l.Visible());
}

TEST_F(LujtulTest, PointLocaleAndHalvesAwayFromZero) {
    // SetUp started the program with a comma. This restart has to come before the inputs below,
    // since it sets the strength and both factors back to the defaults.
    aloita('.');
    tila().fckLuokka = 25;
    dz().ComboBetOsav.setText("1.20");
    dz().ComboTerOsav.setText("1.0");
    ASSERT_TRUE(betelu(*o));
    Lujuustaulukko(*o);
    // fcd 0.85 * 25 / 1.2f = 17.7083; fctd 1.7955 / 1.2 = 1.4962.
    EXPECT_EQ(ohjelma->Lujtul().Text2.Text(), "500\r\n500.00\r\n25\r\n1.80\r\n\r\n17.71\r\n1.50\r\n31000\r\n200000\r\n");

    // A strength from the deflection window: 32.5 shows as 33, not as the even 32.
    dz().ComboBetOsav.setText("1.50");
    // The steel factor is still 1.0 from above, so fyd stays at 500. The strength 32.5 has no
    // table row, and Ec remains the 31000 of the run at 25.
    tila().fckLuokka = 32.5f;
    ASSERT_TRUE(betelu(*o));
    Lujuustaulukko(*o);
    // fcd 18.4167, fctk 2.1387, fctd 1.4258; Ec of the last table row.
    EXPECT_EQ(ohjelma->Lujtul().Text2.Text(), "500\r\n500.00\r\n33\r\n2.14\r\n\r\n18.42\r\n1.43\r\n31000\r\n200000\r\n");
}

// ---- One pass over a whole section ----

using KokonaisuusTest = MateriaaliFixture;

TEST_F(KokonaisuusTest, RectangleR60) {
    suojabetonit();
    // The figures fit together: cover 35, stirrup 8 and half of the 12 bar make 49, and the height
    // 550 less 49 is 501.
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "501");
    EXPECT_EQ(dz().Syottokotelo[0].Text(), "49");
    for (TextBox* c : {&dz().Text10, &dz().Text11, &dz().Text12, &dz().Text13}) EXPECT_EQ(c->Text(), "35");
    EXPECT_EQ(tila().cAla, 35);

    PalomitatV(*o);
    PalomitatJ(*o);
    // Equal to the section width B that the fixture sets.
    EXPECT_EQ(tila().bPalo, 250);
    EXPECT_EQ(tila().bminPalo, 120);
    EXPECT_FLOAT_EQ(tila().aPaloV, 27.5f);
    EXPECT_EQ(tila().kulmaLisaPaloV, 0);
    EXPECT_FLOAT_EQ(tila().aPaloJ, 12.0f);
    EXPECT_EQ(tila().kulmaLisaPaloJ, 10);

    Ohjeelliset_minimilujuusluokat(*o);  // C30/37 with XC3: no box
    ASSERT_TRUE(betelu(*o));
    expectDefaultMaterials(tila());
    Lujuustaulukko(*o);
    EXPECT_EQ(ohjelma->Lujtul().Text2.Text(), "435\r\n434,78\r\n30\r\n2,03\r\n\r\n17,00\r\n1,35\r\n33000\r\n200000\r\n");
    // The record is not cleared anywhere in this test, so the check covers the cover, fire and
    // material routines as well as the strength-class advice.
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace

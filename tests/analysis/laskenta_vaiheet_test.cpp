// Stages of the calculation driver run one at a time on a prepared design state,
// for the cases a press from the main window cannot reach or would hide.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/selitykset.h"
#include "laskenta_fixture.h"
#include "state/moduuli1.h"

using namespace morvik;
using namespace platform;
using morvik::testing::LaskentaFixture;

namespace {

using LaskentaVaiheTest = LaskentaFixture;

// ---------------------------------------------------------------- stage 4

struct TankolukuTapaus {
    const char* tyyppi;  // "Laatta" wide, "Kapea" narrow slab, else a beam
    double D;
    double As0;          // the required area an earlier calculation left
    // Text put into box 17 before the stage runs. A beam or a narrow slab reads it as a number of
    // bars, a wide slab as a spacing in millimetres.
    const char* kotelo17;
    // True where "Tarkista tankoluku" is expected: the beam with 50, one above the accepted 49.
    // That row also expects the box emptied and the count back at 0.
    bool viesti;
    bool annettu;
    // -1 marks an imposed slab spacing. An imposed bar count and a refused value both leave 0, so
    // this has to be read together with annettu.
    int annettuI;
    // For a wide slab, the bars in a metre rounded up: 1000 / 150 = 6.67 gives 7. For a beam, the
    // typed number itself, fraction and sign included, even when it is not imposed (-3).
    double tankoluku;
    // The part of a bar left over in a metre: 0.67 for a spacing of 150, and 0 when the spacing
    // divides 1000 evenly, as 200 does. A narrow slab with a positive count gets 1.
    float osuus;       // -7: unchanged
    double jako;       // -7: unchanged
    const char* kotelo17Jalkeen;
    const char* otsikko;  // caption of the bar-count label afterwards
    // Why a slab's value was not used (none: imposed, or not a slab's to tell).
    std::optional<EiKaytetty> syy = std::nullopt;
};

// Runs the bar-count stage alone, with its inputs written straight into the state. One box serves
// three readings, chosen by the section type and the narrow-slab tick, and each reading has its
// own limits: below 50 bars for a beam, 2 to 20 for a narrow slab, 50 to 400 mm for a wide one.
TEST_F(LaskentaVaiheTest, GivenBarCountOrSlabSpacing) {
    // The rows sit in pairs around the limits, so moving a limit by one should fail here. A narrow
    // slab's caption changes even when its count is refused (1 and 21), but not for a negative
    // number.
    const TankolukuTapaus tapaukset[] = {
        {"Suorakaide", 12, 565, "49", false, true, 0, 49, -7, -7, "49", "x"},
        {"Suorakaide", 12, 565, "50", true, false, 0, 0, -7, -7, "", "x"},
        {"Laattapalkki", 12, 565, "2,5", false, true, 0, 2.5, -7, -7, "2,5", "x"},
        {"Suorakaide", 12, 565, "", false, false, 0, 0, -7, -7, "", "x"},
        {"Leukapalkki", 12, 565, "-3", false, false, 0, -3, -7, -7, "-3", "x"},
        {"Laatta", 12, 565, "200", false, true, -1, 5, 0, 200, "200", "x"},
        {"Laatta", 12, 565, "150", false, true, -1, 7, static_cast<float>(1000.0 / 150 - 6), 150, "150", "x"},
        // A spacing is imposed whatever area an earlier calculation needed (12 mm bars at
        // 210 give less than 565 mm2 a metre): the bending judges the steel it names.
        {"Laatta", 12, 565, "210", false, true, -1, 5, static_cast<float>(1000.0 / 210 - 4), 210, "210", "x"},
        {"Laatta", 12, 5000, "210", false, true, -1, 5, static_cast<float>(1000.0 / 210 - 4), 210, "210", "x"},
        {"Laatta", 12, 0, "210", false, true, -1, 5, static_cast<float>(1000.0 / 210 - 4), 210, "210", "x"},
        {"Laatta", 12, 0, "50", false, true, -1, 20, 0, 50, "50", "x"},
        {"Laatta", 12, -5, "100", false, true, -1, 10, 0, 100, "100", "x"},
        {"Laatta", 12, 0.001, "400", false, true, -1, 3, 0.5f, 400, "400", "x"},
        // Outside 50..400 a spacing is not imposed.
        {"Laatta", 12, 0, "450", false, false, 0, 0, -7, -7, "450", "x", EiKaytetty::JakoRajoista},
        {"Laatta", 12, 565, "450", false, false, 0, 0, -7, -7, "450", "x", EiKaytetty::JakoRajoista},
        {"Laatta", 12, 565, "49", false, false, 0, 0, -7, -7, "49", "x", EiKaytetty::JakoRajoista},
        {"Laatta", 12, 565, "40,5", false, false, 0, 0, -7, -7, "40,5", "x", EiKaytetty::JakoRajoista},
        // A bar the catalogue does not hold gives no area and imposes nothing.
        {"Laatta", 13, 565, "100", false, false, 0, 0, -7, -7, "100", "x", EiKaytetty::EiTankoalaa},
        {"Laatta", 12, 565, "0", false, false, 0, 0, -7, -7, "0", "x"},
        {"Kapea", 12, 565, "2", false, true, 0, 2, 1, -7, "2", "Tankoja kpl"},
        {"Kapea", 12, 565, "20", false, true, 0, 20, 1, -7, "20", "Tankoja kpl"},
        {"Kapea", 12, 565, "1", false, false, 0, 0, 1, -7, "1", "Tankoja kpl", EiKaytetty::LukuRajoista},
        {"Kapea", 12, 565, "21", false, false, 0, 0, 1, -7, "21", "Tankoja kpl", EiKaytetty::LukuRajoista},
        {"Kapea", 12, 565, "-2", false, false, 0, -2, -7, -7, "-2", "x"},
    };
    for (const TankolukuTapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(c.tyyppi) + " \"" + c.kotelo17 + "\" As0 " + std::to_string(c.As0));
        alusta();
        Devezavi& d = dz();
        // "Kapea" is a mark of this table, not a section type: a narrow slab has the type "Laatta"
        // with Check3 ticked.
        const bool kapea = std::string(c.tyyppi) == "Kapea";
        t().tyyppi = kapea ? "Laatta" : c.tyyppi;
        d.Check3.setValue(kapea ? 1 : 0);
        // The caption "x" here and the -7 values below are results the stage does not produce in
        // this table, so finding them afterwards shows that it left the field alone. The flag and
        // annettuTankolukuI start at false and 0, where a reset and an untouched field look the
        // same.
        d.Tankoluku_label[0].Caption = "x";
        d.Syottokotelo[17].setText(c.kotelo17);
        t().D = c.D;
        t().As0 = c.As0;
        t().annettuTankoluku = false;
        t().annettuTankolukuI = 0;
        t().viimeisenTangonOsuus = -7;
        t().annettuJako = -7;
        if (c.viesti) ok();

        tankolukuTaiJako(o());

        EXPECT_EQ(viestit(), c.viesti ? std::vector<std::string>{"Tarkista tankoluku"} : std::vector<std::string>{});
        EXPECT_EQ(t().annettuTankoluku, c.annettu);
        EXPECT_EQ(t().annettuTankolukuI, c.annettuI);
        EXPECT_EQ(t().tankoluku, c.tankoluku);
        // Exact comparison works because the table computes the fraction in double and narrows it
        // to float once, which is the value the field must hold.
        EXPECT_EQ(t().viimeisenTangonOsuus, c.osuus);
        EXPECT_EQ(t().annettuJako, c.jako);
        EXPECT_EQ(d.Syottokotelo[17].Text(), c.kotelo17Jalkeen);
        EXPECT_EQ(d.Tankoluku_label[0].Caption, c.otsikko);
        // The expected note is built from the reason and the typed text. Rows without a reason
        // expect an empty note, which covers imposed values, a zero or negative entry, and the
        // beams.
        EXPECT_EQ(t().tankolukuHuomautus, c.syy ? tankolukuEiKaytetty(*c.syy, c.kotelo17) : "");
    }
}

// ---------------------------------------------------------------- stage 5

struct Viesti {
    // The order of the fields matters: the table fills them by position, title first. The
    // defaulted comparison lets whole lists of messages be compared, order included.
    std::string otsikko, teksti;
    bool operator==(const Viesti&) const = default;
};

// One row gives a steel grade with the two sizes as typed, then the messages in the order they
// must appear and the state afterwards.
struct KokoTapaus {
    const char* laatu;
    const char* D;
    const char* Dw;
    std::vector<Viesti> viestit;
    double Djalkeen, DwJalkeen;
    const char* paaTeksti;
    const char* hakaTeksti;
    // Catalogue index of the main bar after correction. It does not rise with the diameter: 12
    // gives 4 and 32 gives 8, but 3 gives 9 and 14 gives 15.
    int indeksi;
};

// A size outside the series of its grade is replaced by 12 for the main bar and 8 for the stirrup,
// with a message for each replacement. Main bar and stirrup are judged separately: A700HW refuses
// a main bar of 14 or 25 by its own short series, yet keeps a stirrup of 5.
TEST_F(LaskentaVaiheTest, BarSizesAgainstTheSteelGrade) {
    const std::string P = "Pääterästen koko", H = "Haan koko";
    const std::string kuuma = "6,8,10,12,16,20,25,32   D=";
    const std::string huomautus =
        "Ruostumattomien betoniterästen osalta betonipeitteen vähimmäisarvot terästen säilyvyyden kannalta eivät "
        "ole voimassa XC-rasitusluokissa.";
    // The B600KX rows expect the note on stainless steel first, even when both sizes are accepted,
    // and the size messages after it. The stirrup texts of the K grades start without "Valitse",
    // unlike those of the hot-rolled series.
    const KokoTapaus tapaukset[] = {
        {"A500HW", "14", "5", {{P, "Valitse " + kuuma + "12 nyt valittu"}, {H, "Valitse " + kuuma + "8 nyt valittu"}},
         12, 8, "T12", "T8", 4},
        {"A400H", "14", "8", {{P, "Valitse " + kuuma + "12 nyt valittu"}}, 12, 8, "T12", "T8", 4},
        {"B500B", "12,5", "10", {{P, "Valitse " + kuuma + "12 nyt valittu"}}, 12, 10, "T12", "T10", 4},
        {"A220", "32", "32", {}, 32, 32, "T32", "T32", 8},
        {"A700HW", "25", "5", {{P, "Valitse 10,12,16,20   D=12 nyt valittu"}}, 12, 5, "T12", "T5", 4},
        {"B500K", "16", "4", {{P, "Valitse 4,5,6,7,8,9,10,11,12   D=12 nyt valittu"}}, 12, 4, "T12", "T4", 4},
        {"B500K", "7", "13", {{H, "4,5,6,7,8,9,10,11,12   D=8 nyt valittu"}}, 7, 8, "T7", "T8", 12},
        {"B600KX", "3", "3", {{P, huomautus}}, 3, 3, "T3", "T3", 9},
        {"B600KX",
         "14",
         "2",
         {{P, huomautus},
          {P, "Valitse 3,4,5,6,7,8,9,10,11,12   D=12 nyt valittu"},
          {H, "3,4,5,6,7,8,9,10,11,12   D=8 nyt valittu"}},
         12, 8, "T12", "T8", 4},
        // No series for this grade, but a main bar must be one the catalogue holds.
        {"B700K", "14", "5,5", {}, 14, 5.5, "T14", "T5,5", 15},
        {"B700K", "13", "8", {{P, "Valitse 3,4,5,6,7,8,9,10,11,12,14,16,20,25,32   D=12 nyt valittu"}}, 12, 8,
         "T12", "T8", 4},
    };
    for (const KokoTapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(c.laatu) + " D " + c.D + " Dw " + c.Dw);
        alusta();
        Devezavi& d = dz();
        d.Ter_lokero.setText(c.laatu);
        d.Combo_paater_D.setText(c.D);
        d.Combo_haan_koko.setText(c.Dw);
        // The stage works on the state, so the texts have to be read into it first. Without this
        // call it would judge the sizes of the start state.
        syottojenLuku(o());
        ok(static_cast<int>(c.viestit.size()));

        tankokoot(o());

        // Titles are collected along with the texts, because the title tells whether a message
        // concerns the main bar or the stirrup.
        std::vector<Viesti> nahty;
        for (const auto& s : boxes.shown()) nahty.push_back({s.title, s.text});
        EXPECT_EQ(nahty, c.viestit);
        EXPECT_EQ(t().D, c.Djalkeen);
        EXPECT_EQ(t().Dw, c.DwJalkeen);
        EXPECT_EQ(t().paaTeksti, c.paaTeksti);
        EXPECT_EQ(t().hakaTeksti, c.hakaTeksti);
        // A corrected diameter is written back into its list.
        EXPECT_EQ(d.Combo_paater_D.Text(), c.Djalkeen == Desimaaliluku(c.D) ? c.D : "12");
        // An accepted size keeps its text as typed, such as "5,5" with its comma; a replaced one
        // shows "8".
        EXPECT_EQ(d.Combo_haan_koko.Text(), c.DwJalkeen == Desimaaliluku(c.Dw) ? c.Dw : "8");
        // The three indices follow the main bar, not the stirrup: a main bar of 7 with a stirrup
        // corrected to 8 gives 12 in all three.
        EXPECT_EQ(t().tankoIndeksi, c.indeksi);
        EXPECT_EQ(t().tankoIndeksi2, c.indeksi);
        EXPECT_EQ(t().tankoIndeksiI, c.indeksi);
    }
}

// Reading the boxes has its own corrections, ahead of the grade check and with other replacements:
// a main bar of -4 becomes 8 and an empty stirrup size becomes 6, both written back. A negative
// width just loses its sign, and the number is picked out of "C35/45" and "#32".
TEST_F(LaskentaVaiheTest, UnusableDiametersAndDimensionsAreCorrectedAsTheyAreRead) {
    Devezavi& d = dz();
    d.Combo_paater_D.setText("-4");
    d.Combo_haan_koko.setText("");
    d.Syottokotelo[3].setText("-250,5");
    d.Bet_lokero.setText("C35/45");
    d.ComboMaxRae.setText("#32");
    syottojenLuku(o());
    EXPECT_EQ(t().D, 8);
    EXPECT_EQ(d.Combo_paater_D.Text(), "8");
    EXPECT_EQ(t().Dw, 6);
    EXPECT_EQ(d.Combo_haan_koko.Text(), "6");
    EXPECT_EQ(t().B, 250.5);
    EXPECT_EQ(t().fckLuokka, 35.0f);
    EXPECT_EQ(t().raekoko, 32);
}

// ---------------------------------------------------------------- stage 6

TEST_F(LaskentaVaiheTest, SectionTypeIsSettledByTheTypeDimensions) {
    struct Tapaus {
        const char* tyyppi;
        bool laippaNakyy;  // box 2 shown, as the T-beam sketch leaves it
        const char *b2, *b7, *b8, *b14;
        // Number of "Loveusta ei tueta" messages, one for each negative dimension the type reads.
        int viesteja;
        // Type after the stage. A type whose own dimensions are zero, or were negative and set to
        // zero, falls back to "Suorakaide".
        const char* tulos;
    };
    // A rectangle turns into a T-beam when box 7 holds a value and box 2 is visible; with box 2
    // hidden the same value is ignored. For a ledge beam, boxes 8 and 14 decide.
    const Tapaus tapaukset[] = {
        {"Laattapalkki", true, "0", "0", "0", "0", 0, "Suorakaide"},
        {"Laattapalkki", true, "-100", "0", "0", "0", 1, "Suorakaide"},
        {"Laattapalkki", true, "0", "300", "0", "0", 0, "Laattapalkki"},
        {"Suorakaide", true, "0", "300", "0", "0", 0, "Laattapalkki"},
        {"Suorakaide", false, "0", "300", "0", "0", 0, "Suorakaide"},
        {"Leukapalkki", false, "0", "0", "0", "0", 0, "Suorakaide"},
        {"Leukapalkki", false, "0", "0", "150", "0", 0, "Leukapalkki"},
        {"Leukapalkki", false, "0", "0", "-1", "-2", 2, "Suorakaide"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(c.tyyppi) + " " + c.b2 + "/" + c.b7 + "/" + c.b8 + "/" + c.b14);
        alusta();
        Devezavi& d = dz();
        t().tyyppi = c.tyyppi;
        d.Syottokotelo[2].setVisible(c.laippaNakyy);
        d.Syottokotelo[2].setText(c.b2);
        d.Syottokotelo[7].setText(c.b7);
        d.Syottokotelo[8].setText(c.b8);
        d.Syottokotelo[14].setText(c.b14);
        // Kept at 240 throughout to show that this box does not settle the type: a ledge beam with
        // zeros in boxes 8 and 14 still becomes a rectangle.
        d.Syottokotelo[11].setText("240");
        ok(c.viesteja);

        poikkileikkaustyyppi(o());

        // The parentheses build a list of that many equal texts; braces would mean a list of the
        // given elements instead.
        EXPECT_EQ(viestit(), std::vector<std::string>(static_cast<std::size_t>(c.viesteja), "Loveusta ei tueta"));
        EXPECT_EQ(t().tyyppi, c.tulos);
        if (c.viesteja > 0 && std::string(c.tyyppi) == "Laattapalkki") {
            EXPECT_EQ(d.Syottokotelo[2].Text(), "0");
        }
        if (c.viesteja > 0 && std::string(c.tyyppi) == "Leukapalkki") {
            EXPECT_EQ(d.Syottokotelo[8].Text(), "0");
            EXPECT_EQ(d.Syottokotelo[14].Text(), "0");
        }
    }
}

// The four limits behave as 2, 3, 3 and 4 times the thickness, capped at 250, 400, 400 and 450. At
// 100 mm the multiples hold (200, 300, 300, 400); at 180 mm they are 360, 540, 540 and 720, so the
// caps do.
TEST_F(LaskentaVaiheTest, SlabSpacingLimitsFollowTheThickness) {
    // Both tuples must deduce the same type for the list to be looped over, so the f suffixes have
    // to match between the rows.
    for (auto [h, paaMax, paaMuu, jakoMax, jakoMuu] : {std::tuple{"180", 250.0, 400.0f, 400.0, 450.0f},
                                                       std::tuple{"100", 200.0, 300.0f, 300.0, 400.0f}}) {
        SCOPED_TRACE(h);
        t().tyyppi = "Laatta";
        dz().Syottokotelo[15].setText(h);
        poikkileikkaustyyppi(o());
        EXPECT_EQ(t().smaxPaaMax, paaMax);
        EXPECT_EQ(t().smaxPaaMuu, paaMuu);
        EXPECT_EQ(t().smaxJakoMax, jakoMax);
        EXPECT_EQ(t().smaxJakoMuu, jakoMuu);
    }
}

// A thickness near the top of the double range, typed with or without a minus sign, which
// only this stage alone still meets (a run refuses it first): its multiples overflow to
// infinity and the caps hold.
TEST_F(LaskentaVaiheTest, SlabSpacingLimitsStayFiniteForAnOverflowingThickness) {
    for (const char* h : {"-1E308", "1E308"}) {
        SCOPED_TRACE(h);
        t().tyyppi = "Laatta";
        // The first pass at 100 mm leaves 200, 300, 300 and 400 behind. If the second pass skipped
        // its work, those old limits would show up below.
        dz().Syottokotelo[15].setText("100");
        poikkileikkaustyyppi(o());
        dz().Syottokotelo[15].setText(h);
        poikkileikkaustyyppi(o());
        EXPECT_EQ(t().smaxPaaMax, 250);
        EXPECT_EQ(t().smaxPaaMuu, 400);
        EXPECT_EQ(t().smaxJakoMax, 400);
        EXPECT_EQ(t().smaxJakoMuu, 450);
    }
}

// The typed size loses its sign and is rounded to a whole number, halves to the even one: 5,5 and
// 6,5 both give 6.
TEST_F(LaskentaVaiheTest, CrossingBarsOfASlabsUpperLayer) {
    struct Tapaus {
        const char* teksti;
        const char* viesti;  // nullptr: none
        int DristI;
        const char* listaJalkeen;
    };
    const char* kymmenen = "Tarkista koko!. Muutetaan arvoksi 10 mm.";
    const char* viisi = "Tarkista koko!. Muutetaan arvoksi 5 mm.";
    // A size that rounds to 0, or an empty list, takes the main bar's size and leaves the list
    // empty. Below 5 becomes 5 and above 32 becomes 10, each with a message. 32,5 passes because
    // it is judged after rounding to 32. An accepted text stays in the list as typed, sign and
    // fraction included.
    const Tapaus tapaukset[] = {
        {"", nullptr, 12, ""},          {"12", nullptr, 12, "12"},  {"40", kymmenen, 10, "10"},
        {"99999", kymmenen, 10, "10"},  {"4", viisi, 5, "5"},       {"4,5", viisi, 5, "5"},
        {"5,5", nullptr, 6, "5,5"},     {"6,5", nullptr, 6, "6,5"}, {"-20", nullptr, 20, "-20"},
        {"32,5", nullptr, 32, "32,5"},  {"0,4", nullptr, 12, ""},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string("\"") + c.teksti + "\"");
        alusta();
        Devezavi& d = dz();
        app().userClick(d.Picture4);
        d.CheckSuLi.setValue(1);
        d.ComboSuLi.setText(c.teksti);
        // The size that the empty and the 0,4 rows fall back on.
        t().D = 12;
        if (c.viesti) ok();

        poikkileikkaustyyppi(o());

        EXPECT_EQ(viestit(), c.viesti ? std::vector<std::string>{c.viesti} : std::vector<std::string>{});
        EXPECT_EQ(t().DristI, c.DristI);
        EXPECT_EQ(d.ComboSuLi.Text(), c.listaJalkeen);
    }

    // Without the upper layer there are no crossing bars, whatever size an earlier run with
    // the box ticked left, and the list is not read.
    alusta();
    t().tyyppi = "Laatta";
    t().DristI = 3;
    // 40 would bring up the correction message if it were read, so the empty message list below
    // shows that the list is left alone.
    dz().ComboSuLi.setText("40");
    poikkileikkaustyyppi(o());
    EXPECT_EQ(t().DristI, 0);
    EXPECT_EQ(viestit(), std::vector<std::string>{});
}

// ------------------------------------------------- smallest sizes, stages 10 to 12

struct Tarkistus {
    const char* nimi;
    // Changes what differs from the common section set up in the loop, and runs after it.
    std::function<void(Suunnittelutila&, Devezavi&)> aseta;
    int vaihe;  // 6: the smallest sizes and proportions, after the type is settled
    // Value the stage must return: false stops the run. A message alone does not mean a stop, as
    // several rows expect a message and true.
    bool jatkuu;
    std::vector<std::string> viestit;
    int kotelo;  // the box that gets the cursor; -1: the cursor stays
};

// Checks four stages against sections just inside and just outside their limits. Each row runs a
// single stage, so a section that an earlier stage would refuse can still reach a later one.
TEST_F(LaskentaVaiheTest, GeometricChecks) {
    const char* ohut = "Ei lasketa näin ohutta palkkirakennetta!";
    // Stops the run when the web cannot hold both side covers and the main bar: with covers of 25
    // and a bar of 20 the limit is 70, so 69 is refused.
    const char* uuma = "Betonipeitteen vähimmäisarvot uumassa eivät täyty!";
    // A warning that lets the run go on. At a width of 70 with covers of 25 and stirrups of 8, 70
    // - 50 - 16 = 4 mm remain between the legs, too little for a bar of 20.
    const char* eiMahdu = "Pääteräs ei mahdu 2-leikkeisen haan väliin!";
    const char* matala = "Ei lasketa näin matalaa rakennetta!";
    // Needs the height to hold the top and bottom covers and one bar, without the stirrup: 35 + 35
    // + 12 = 82, so 81 stops and 82 passes.
    const char* peite = "Betonipeitteen vähimmäisarvot eivät täyty!";
    const char* leuka = "Ei käsitellä leukapalkkina";
    const char* matalaLeuka = "Leuan korkeuden on oltava vähintään 98 mm, jotta betonipeitteet, leuan haka ja "
                              "pääteräs mahtuvat. Anna 0, jos leukaa ei ole.";
    // The width named is both side covers, two stirrup thicknesses and the mandrel: 10 + 10 + 16 +
    // 30 = 66. The mandrel depends on the grade and the stirrup: B500B with stirrups of 8 gives 30
    // + 30 + 16 + 32 = 108. This too is a warning and not a stop.
    const std::string leveytta = "2-leikkeinen haka normaaliasennuksena vaatii leveyttä  ";
    // The bottom cover is a 16-bit whole number, so 34.5 becomes 34 there while the other three
    // keep the fraction. The "fraction" row relies on that: 34.25 + 34.5 + 16 + 30 = 114.75.
    auto peitteet = [](Suunnittelutila& t, double c) {
        t.cSivu1 = t.cSivu2 = t.cYla = c;
        t.cAla = static_cast<std::int16_t>(c);
    };
    // Writes the slab sizes straight into the state, past the corrections made when a box is left,
    // which allows a width of 0. The last argument ticks the narrow-slab box.
    auto laatta = [](Suunnittelutila& t, Devezavi& d, double h, double b, int kapea) {
        t.tyyppi = "Laatta";
        d.Check3.setValue(kapea);
        t.hLaatta = h;
        t.bLaatta = b;
    };
    const char* kapea = "Laattana laskettaessa tulisi olla B/H>=5";
    // Stage 6 limits: a T-beam must be higher than its flange plus a bar (180 + 20 = 200 is
    // refused, 201 passes), and a ledge must stay at least 20 below the full height. The limit of
    // 80 on the height does not apply to a ledge beam, so "ledge low" passes here and is stopped
    // at stage 11. A narrow slab must be at least five times as wide as thick: 1000 / 200 = 5
    // passes, 1000 / 201 does not.
    const Tarkistus tapaukset[] = {
        // The smallest sizes, before any cover or fire minimum.
        {"B 49", [&](auto& t, auto&) { t.B = 49; peitteet(t, 10); }, 6, false, {ohut}, 3},
        {"B 50", [&](auto& t, auto&) { t.B = 50; peitteet(t, 10); }, 6, true, {}, -1},
        {"H 79", [&](auto& t, auto&) { t.H = 79; peitteet(t, 10); }, 6, false, {matala}, 4},
        {"H 80", [&](auto& t, auto&) { t.H = 80; peitteet(t, 10); }, 6, true, {}, -1},
        {"T 79", [&](auto& t, auto&) { t.tyyppi = "Laattapalkki"; t.H = 79; t.hf = 20; peitteet(t, 10); }, 6, false,
         {matala}, 4},
        {"T 200", [&](auto& t, auto&) { t.tyyppi = "Laattapalkki"; t.H = 200; t.hf = 180; t.D = 20; peitteet(t, 10); },
         6, false, {"Ei lasketa laattapalkkina!"}, 4},
        {"T 201", [&](auto& t, auto&) { t.tyyppi = "Laattapalkki"; t.H = 201; t.hf = 180; t.D = 20; peitteet(t, 10); },
         6, true, {}, -1},
        {"ledge H", [&](auto& t, auto&) { t.tyyppi = "Leukapalkki"; t.H = 500; t.hLeuka = 500; }, 6, false, {leuka},
         4},
        {"ledge 20", [&](auto& t, auto&) { t.tyyppi = "Leukapalkki"; t.H = 500; t.hLeuka = 480; }, 6, true, {}, -1},
        {"ledge 19", [&](auto& t, auto&) { t.tyyppi = "Leukapalkki"; t.H = 500; t.hLeuka = 481; }, 6, false, {leuka},
         4},
        {"ledge low", [&](auto& t, auto&) { t.tyyppi = "Leukapalkki"; t.H = 50; t.hLeuka = 20; peitteet(t, 35); }, 6,
         true, {}, -1},
        {"slab 49", [&](auto& t, auto& d) { laatta(t, d, 49, 1000, 0); d.Syottokotelo[15].setVisible(true); }, 6,
         false, {"Ei lasketa näin ohutta laattaa!"}, 15},
        {"slab 50", [&](auto& t, auto& d) { laatta(t, d, 50, 1000, 0); }, 6, true, {}, -1},
        {"narrow 0", [&](auto& t, auto& d) { laatta(t, d, 200, 0, 1); }, 6, false, {kapea}, -1},
        {"narrow 1000", [&](auto& t, auto& d) { laatta(t, d, 200, 1000, 1); }, 6, true, {}, -1},
        {"wide 900 thick", [&](auto& t, auto& d) { laatta(t, d, 900, 1000, 0); }, 6, true, {}, -1},
        // Stage 10.
        {"B 50", [&](auto& t, auto&) { t.B = 50; peitteet(t, 10); }, 10, true, {leveytta + " 66 mm"}, -1},
        {"web 70", [&](auto& t, auto&) { t.B = 70; t.D = 20; peitteet(t, 25); }, 10, true,
         {leveytta + " 96 mm", eiMahdu}, -1},
        {"web 69", [&](auto& t, auto&) { t.B = 69; t.D = 20; peitteet(t, 25); }, 10, false, {uuma}, 3},
        {"B500B 300", [&](auto& t, auto&) { t.terasLaatu = "B500B"; t.B = 300; t.D = 25; peitteet(t, 30); }, 10,
         true, {}, -1},
        {"B500B 100", [&](auto& t, auto&) { t.terasLaatu = "B500B"; t.B = 100; t.D = 25; peitteet(t, 30); }, 10,
         true, {leveytta + " 108 mm", eiMahdu}, -1},
        {"318", [&](auto& t, auto&) { t.Dw = 25; t.B = 300; peitteet(t, 54); }, 10, true, {leveytta + " 318 mm"},
         -1},
        {"fraction", [&](auto& t, auto&) { t.B = 100; peitteet(t, 34.5); t.cSivu1 = 34.25; }, 10, true,
         {leveytta + " 114.75 mm"}, -1},
        {"slab", [&](auto& t, auto&) { t.tyyppi = "Laatta"; t.B = 0; }, 10, true, {}, -1},
        // Stage 11.
        {"H 81", [&](auto& t, auto&) { t.H = 81; peitteet(t, 35); }, 11, false, {peite}, 4},
        {"T 81", [&](auto& t, auto&) { t.tyyppi = "Laattapalkki"; t.H = 81; t.hf = 20; peitteet(t, 35); }, 11, false,
         {peite}, 4},
        // A ledge holds its covers, its stirrup and a bar: 35 + 35 + 2 x 8 + 12 = 98.
        {"ledge covers", [&](auto& t, auto& d) { t.tyyppi = "Leukapalkki"; t.H = 50; t.hLeuka = 20; peitteet(t, 35);
                                                  // Box 11 is made visible because the stop is
                                                  // expected to move the cursor into it.
                                                  d.Syottokotelo[11].setVisible(true); }, 11, false, {matalaLeuka}, 11},
        {"ledge 97,9", [&](auto& t, auto& d) { t.tyyppi = "Leukapalkki"; t.hLeuka = 97.9;
                                                d.Syottokotelo[11].setVisible(true); }, 11, false, {matalaLeuka}, 11},
        {"ledge 98", [&](auto& t, auto&) { t.tyyppi = "Leukapalkki"; t.hLeuka = 98; }, 11, true, {}, -1},
        {"H 82", [&](auto& t, auto&) { t.H = 82; peitteet(t, 35); }, 11, true, {}, -1},
        {"slab 81", [&](auto& t, auto& d) { t.tyyppi = "Laatta"; t.hLaatta = 81; peitteet(t, 35);
                                            d.Syottokotelo[15].setVisible(true); }, 11, false, {peite}, 15},
        // Stage 12: the sizes as the calculation reads them, a raised thickness included.
        {"narrow 200", [&](auto& t, auto& d) { laatta(t, d, 200, 1000, 1); }, 12, true, {}, -1},
        {"narrow 201", [&](auto& t, auto& d) { laatta(t, d, 201, 1000, 1); }, 12, false, {kapea}, -1},
        {"narrow 200,9", [&](auto& t, auto& d) { laatta(t, d, 200.9, 1000, 1); }, 12, false, {kapea}, -1},
        {"wide 900", [&](auto& t, auto& d) { laatta(t, d, 900, 1000, 0); }, 12, true, {}, -1},
        {"rectangle 99", [&](auto& t, auto&) { t.B = 500; t.H = 99; }, 12, true,
         {"Voidaan laskea laattana, kun B/H>=5"}, -1},
        {"rectangle 100", [&](auto& t, auto&) { t.B = 500; t.H = 100; }, 12, true, {}, -1},
        {"rectangle 1,7E308", [&](auto& t, auto&) { t.B = 300; t.H = 1.7e308; }, 12, true, {}, -1},
    };
    for (const Tarkistus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        alusta();
        Devezavi& d = dz();
        Suunnittelutila& tila = t();
        // The common section that a row starts from; a row without its own sizes is judged with
        // these.
        tila.tyyppi = "Suorakaide";
        tila.terasLaatu = "A500HW";
        tila.D = 12;
        tila.Dw = 8;
        tila.B = 300;
        tila.H = 550;
        peitteet(tila, 35);
        c.aseta(tila, d);
        // Gives the cursor a known place, so that rows with -1 can tell that the stage did not
        // move it.
        d.Laskentakasky.SetFocus();
        ok(static_cast<int>(c.viestit.size()));

        // A stage number other than 6, 10 or 11 runs the slab width check, so a new stage needs
        // its own branch here.
        const bool jatkuu = c.vaihe == 6    ? mittasuhteet(o())
                            : c.vaihe == 10 ? uumanLeveys(o())
                            : c.vaihe == 11 ? korkeus(o())
                                            : laatanLeveys(o());

        EXPECT_EQ(jatkuu, c.jatkuu);
        EXPECT_EQ(viestit(), c.viestit);
        // The casts give both branches the same pointer type; the button and the box are of
        // different classes.
        EXPECT_EQ(app().focusedControl(), c.kotelo < 0 ? static_cast<Control*>(&d.Laskentakasky)
                                                       : static_cast<Control*>(&d.Syottokotelo[c.kotelo]));
    }
}

// One state is carried through three runs: ticked gives "Kapea", unticked "Leveä", and a rectangle
// leaves the field as it was. At 1000 / 180 = 5.6 the narrow slab passes the proportion check, so
// the stage returns true.
TEST_F(LaskentaVaiheTest, SlabWidthKindIsWrittenOnlyWhenStageTwelveIsReached) {
    Devezavi& d = dz();
    t().tyyppi = "Laatta";
    d.Check3.setValue(1);
    d.Tankoluku_label[0].Caption = "x";
    t().hLaatta = 180;
    t().bLaatta = 1000;
    ASSERT_TRUE(laatanLeveys(o()));
    EXPECT_EQ(t().laattatyyppi, "Kapea");
    EXPECT_EQ(d.Tankoluku_label[0].Caption, "Tankoja kpl");
    d.Check3.setValue(0);
    ASSERT_TRUE(laatanLeveys(o()));
    EXPECT_EQ(t().laattatyyppi, "Leveä");
    t().tyyppi = "Suorakaide";
    // A mark that neither slab kind uses, so an overwrite for the rectangle would be seen.
    t().laattatyyppi = "x";
    ASSERT_TRUE(laatanLeveys(o()));
    EXPECT_EQ(t().laattatyyppi, "x");
}

}  // namespace

// The stroke-font writer: where each character's glyph lands, what it does with numbers and
// the caller's position, the pen width it sets, and the note it leaves for the reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "diagrams/kuva.h"
#include "lettering/kirjaimisto.h"
#include "lettering/kirjaimisto_apu.h"

using namespace morvik;
using namespace morvik::testing;
using platform::OpKind;
using platform::Surface;
using platform::SurfaceKind;

namespace {

using Glyfi = void (*)(Surface&, double, double, double, double);

constexpr double kPystyyn = -1.5707;
constexpr double kX0 = 1000, kY0 = 500, kKike = 0.5;
constexpr double kK = 100 * kKike;

struct KirjoitusTest : OhjelmaFixture {
    void SetUp() override { kaynnista(); }
};

// The drawing of the glyphs at the given distances (in k) along the angle from (kX0, kY0),
// after the writer's note.
std::vector<Veto> odotettu(const std::string& teksti, const std::vector<std::pair<Glyfi, double>>& glyfit,
                           double kulma) {
    Surface s(SurfaceKind::PictureBox);
    s.Annotation(teksti, kX0, kY0, kKike, kulma);
    for (const auto& [glyfi, d] : glyfit)
        glyfi(s, kX0 + d * kK * std::cos(kulma), kY0 + d * kK * std::sin(kulma), kKike, kulma);
    return vedot(s);
}

// Where each character's glyph stands along the writing direction, in k = 100 kike from the
// start, and where the position comes back.
TEST_F(KirjoitusTest, EachCharacterAdvancesThenTakesItsCorrectionsThenDraws) {
    struct Tapaus {
        const char* teksti;
        std::vector<std::pair<Glyfi, double>> glyfit;
        double paluu;
    };
    const Tapaus tapaukset[] = {
        {"7", {{Seitseman, 1}}, 1},
        {"1", {{Yksi, 0.9}}, 0.9},
        {"11", {{Yksi, 0.9}, {Yksi, 1.6}}, 1.6},
        {"14", {{Yksi, 0.9}, {Nelja, 2.0}}, 2.0},
        {"44", {{Nelja, 1}, {Nelja, 1.8}}, 1.8},
        {"2,5", {{Kaksi, 1}, {Pilkku, 2}, {Viisi, 2.6}}, 2.6},
        {">5", {{Suurempi, 1}, {Viisi, 1.4}}, 1.4},
        {"IA", {{Iii, 1}, {Aaa, 1.5}}, 1.5},
        {"1 2", {{Yksi, 0.9}, {Kaksi, 2.7}}, 2.7},
        {"R=15", {{Err, 1}, {Yhtasuuri, 2}, {Yksi, 2.9}, {Viisi, 3.7}}, 3.7},
        {"<0", {{Pienempi, 1}, {Nolla, 2}}, 2},
        {"ÄÖ", {{Äää, 1}, {Ööö, 2}}, 2},
        {"kpl", {}, 3},
        {"xyz", {}, 3},
        {"a", {}, 1},
        {"A", {{Aaa, 1}}, 1},
        {"X.Z-+/", {}, 6},
        // The names of formula glyphs are letters like any others: only the S draws.
        {"Sigmas", {{Ess, 1}}, 6},
        {"BCDEFGHJKLMNOPQRSTUVWY",
         {{bee, 1},  {Cee, 2},  {Dee, 3},  {Eee, 4},  {Eff, 5},  {Gee, 6},  {hoo, 7},  {Jii, 8},
          {Koo, 9},  {Ell, 10}, {Emm, 11}, {Enn, 12}, {Ooo, 13}, {Pee, 14}, {Quu, 15}, {Err, 16},
          {Ess, 17}, {Tee, 18}, {Uuu, 19}, {Vee, 20}, {Www, 21}, {Yyy, 22}},
         22},
        {"3689", {{Kolme, 1}, {Kuusi, 2}, {Kahdeksan, 3}, {Yhdeksan, 4}}, 4},
    };
    for (const Tapaus& t : tapaukset) {
        for (double kulma : {0.0, kPystyyn, 0.6}) {
            SCOPED_TRACE(std::string(t.teksti) + " at " + std::to_string(kulma));
            Surface s(SurfaceKind::PictureBox);
            double x = kX0, y = kY0;
            kirjoita(o(), s, t.teksti, x, y, kKike, kulma, 1);
            EXPECT_TRUE(samatVedot(vedot(s), odotettu(t.teksti, t.glyfit, kulma)));
            EXPECT_NEAR(x, kX0 + t.paluu * kK * std::cos(kulma), 1e-9);
            EXPECT_NEAR(y, kY0 + t.paluu * kK * std::sin(kulma), 1e-9);
        }
    }
}

TEST_F(KirjoitusTest, UpwardsTheTextRunsUpAndLeftToRightItStaysOnItsLine) {
    Surface s(SurfaceKind::PictureBox);
    double x = kX0, y = kY0;
    kirjoita(o(), s, "2,5", x, y, kKike, -std::numbers::pi / 2, 1);
    EXPECT_NEAR(x, kX0, 1e-9);
    EXPECT_NEAR(y, kY0 - 2.6 * kK, 1e-9);
    x = kX0, y = kY0;
    kirjoita(o(), s, "2,5", x, y, kKike, 0, 1);
    EXPECT_EQ(y, kY0);
}

// A text of any length is written whole: ten digits six times over end 57 k from the start.
TEST_F(KirjoitusTest, ALongTextIsWrittenWhole) {
    std::string teksti;
    for (int i = 0; i < 6; ++i) teksti += "0123456789";
    Surface s(SurfaceKind::PictureBox);
    double x = kX0, y = kY0;
    kirjoita(o(), s, teksti, x, y, kKike, 0, 1);
    EXPECT_NEAR(x, kX0 + 57 * kK, 1e-9);
    EXPECT_EQ(lukumaara(vedot(s), OpKind::Line), 6 * 86);
}

// One note a call, before the strokes, at the position as it came in; an empty text records
// nothing and leaves the position, but sets the pen width all the same.
TEST_F(KirjoitusTest, TheNoteComesFirstAndAnEmptyTextOnlySetsThePen) {
    Surface s(SurfaceKind::PictureBox);
    double x = 12.5, y = 40;
    kirjoita(o(), s, "R=15", x, y, 0.25, kPystyyn, 1);
    const auto& ops = s.displayList().ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, OpKind::Annotation);
    EXPECT_EQ(ops[0].text, "R=15");
    EXPECT_EQ(ops[0].x1, 12.5f);
    EXPECT_EQ(ops[0].y1, 40.0f);
    EXPECT_FLOAT_EQ(ops[0].size, 0.25f);
    EXPECT_FLOAT_EQ(ops[0].angle, static_cast<float>(kPystyyn));
    EXPECT_EQ(lukumaara(vedot(s), OpKind::Annotation), 1);

    Surface t(SurfaceKind::PictureBox);
    o().Kuva().setDrawWidth(5);
    x = 12.5, y = 40;
    kirjoita(o(), t, "", x, y, 0.25, 0, 2);
    EXPECT_TRUE(t.displayList().empty());
    EXPECT_EQ(x, 12.5);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(o().Kuva().DrawWidth(), 2);
}

// The pen width goes to the picture window whatever the target, rounded half to even and
// kept within a 16-bit width; the target keeps its own.
TEST_F(KirjoitusTest, ThePenWidthOfThePictureWindowIsSetRoundedHalfToEven) {
    const std::pair<double, int> tapaukset[] = {{1, 1}, {2.5, 2}, {3.5, 4}, {0.4, 0}, {-2, -2}, {1e9, 32767}};
    for (const auto& [leveys, odotus] : tapaukset) {
        SCOPED_TRACE(leveys);
        Surface s(SurfaceKind::PictureBox);
        double x = 0, y = 0;
        kirjoita(o(), s, "7", x, y, 1, 0, leveys);
        EXPECT_EQ(o().Kuva().DrawWidth(), odotus);
        EXPECT_EQ(s.DrawWidth(), 1);
    }
    // Written on the picture window itself, the strokes take that width.
    platform::Surface& kuva = o().Kuva();
    kuva.Cls();
    double x = 0, y = 0;
    kirjoita(o(), kuva, "7", x, y, 1, 0, 3);
    const auto& lista = kuva.displayList();
    EXPECT_EQ(lista.stateOf(lista.ops().back()).drawWidth, 3);
}

// A number is written in the default form of its own type with the user's separator: only a
// comma has a glyph, and a single is converted as a single.
TEST_F(KirjoitusTest, NumbersTakeTheUsersSeparatorAndTheFormOfTheirOwnType) {
    struct Tapaus {
        char erotin;
        const char* teksti;
        std::vector<std::pair<Glyfi, double>> glyfit;
    };
    const Tapaus tapaukset[] = {
        {',', "2,5", {{Kaksi, 1}, {Pilkku, 2}, {Viisi, 2.6}}},
        {'.', "2.5", {{Kaksi, 1}, {Viisi, 3}}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.erotin);
        kaynnista(t.erotin);
        Surface s(SurfaceKind::PictureBox);
        double x = kX0, y = kY0;
        kirjoita(o(), s, 2.5, x, y, kKike, kPystyyn, 1);
        EXPECT_TRUE(samatVedot(vedot(s), odotettu(t.teksti, t.glyfit, kPystyyn)));
    }

    kaynnista(',');
    auto teksti = [&](auto luku) {
        Surface s(SurfaceKind::PictureBox);
        double x = 0, y = 0;
        kirjoita(o(), s, luku, x, y, 1, 0, 1);
        return s.displayList().ops().front().text;
    };
    EXPECT_EQ(teksti(150.1f), "150,1");
    EXPECT_EQ(teksti(150.1), "150,1");
    EXPECT_EQ(teksti(static_cast<std::int16_t>(35)), "35");
    EXPECT_EQ(teksti(static_cast<std::int16_t>(-7)), "-7");
    EXPECT_EQ(teksti(0.5), "0,5");
}

// A single-precision position is the caller's single: it moves, and stays a single.
TEST_F(KirjoitusTest, ASinglePositionIsMovedInPlace) {
    Surface s(SurfaceKind::PictureBox);
    float x = 10, y = 20;
    kirjoita(o(), s, "12", x, y, 1, 0, 1);
    EXPECT_EQ(x, 180.0f);
    EXPECT_EQ(y, 20.0f);
    float u = 10, v = 20;
    kirjoita(o(), s, static_cast<std::int16_t>(12), u, v, 1, kPystyyn, 1);
    EXPECT_NEAR(u, 10 + 170 * std::cos(kPystyyn), 2e-6);
    EXPECT_NEAR(v, 20 - 170, 1e-4);
}

}  // namespace

// What a written text occupies: from the first glyph's reach behind its origin to the last
// glyph's reach ahead of it, along the writer's own advances and corrections, and across from
// the tallest glyph's top to the lowest point under the baseline.
TEST(KirjoituksenAla, FollowsTheAdvancesAndEachGlyphsStrokes) {
    struct Tapaus {
        const char* teksti;
        double alku, loppu, yla, ala;
    };
    // "150": the 1 at 90 (-5..30), the 5 at 170 (-17..50), the 0 at 270 (-17..34). "2,5":
    // the comma hangs 17 below the baseline. "> 73": the sign's bar from 100, the 7 at 240
    // (-15..50), the 3 at 340 (-17..50). "a b" draws nothing.
    const Tapaus tapaukset[] = {{"150", 85, 304, -100, 0},
                                {"2,5", 100, 310, -100, 17},
                                {"> 73", 100, 390, -100, 0},
                                {"44", 50, 195, -100, 0}};
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.teksti);
        const Kirjoitusala a = kirjoituksenAla(c.teksti);
        ASSERT_FALSE(a.tyhja);
        EXPECT_DOUBLE_EQ(a.alku, c.alku);
        EXPECT_DOUBLE_EQ(a.loppu, c.loppu);
        EXPECT_DOUBLE_EQ(a.yla, c.yla);
        EXPECT_DOUBLE_EQ(a.ala, c.ala);
    }
    EXPECT_TRUE(kirjoituksenAla("a b").tyhja);
    EXPECT_TRUE(kirjoituksenAla("").tyhja);
}

// A formula symbol is noted under its name, and occupies what its glyph draws about its
// origin.
TEST(KaavamerkinAla, ByTheNameOfItsNote) {
    const auto s = kaavamerkinAla("σs");
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->alku, -33);
    EXPECT_DOUBLE_EQ(s->loppu, 39);
    EXPECT_DOUBLE_EQ(s->yla, -62);
    EXPECT_DOUBLE_EQ(s->ala, 5);
    const auto e = kaavamerkinAla("εc=");
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(e->alku, 0);
    EXPECT_DOUBLE_EQ(e->loppu, 150);
    EXPECT_DOUBLE_EQ(e->yla, -100);
    EXPECT_FALSE(kaavamerkinAla("150"));

    Surface s2(SurfaceKind::PictureBox);
    kaavamerkki(s2, kSigmaC, 10, 20, 0.5, 0);
    const auto& ops = s2.displayList().ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().kind, OpKind::Annotation);
    EXPECT_EQ(ops.front().text, "σc");
    EXPECT_FLOAT_EQ(ops.front().size, 0.5f);
    Surface s3(SurfaceKind::PictureBox);
    Sigma_c(s3, 10, 20, 0.5, 0);
    EXPECT_EQ(ops.size(), s3.displayList().ops().size() + 1);
}

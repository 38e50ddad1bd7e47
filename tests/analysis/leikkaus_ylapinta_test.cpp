// Top-bar layout on hand-set states of the worked rectangle (B 300, covers 35,
// stirrups of 8 mm A500HW, main bar T20 of 314 mm2).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "leikkaus_fixture.h"

using namespace morvik;
using morvik::testing::LeikkausFixture;

namespace {

using YlapintaTest = LeikkausFixture;
using Piste = std::pair<int, int>;

const Tankosijoittelu& yla(Suunnittelutila& t) { return t.tankosijoitteluYla; }

// The centres of row r of the main bar's slot.
std::vector<Piste> rivi(Suunnittelutila& t, int r) {
    std::vector<Piste> v;
    for (int j = 1; j <= yla(t).nRivi(6, r); ++j) v.push_back({yla(t).xTanko(6, r, j), yla(t).yTanko(6, r, j)});
    return v;
}

// Free width 300 - 70 - 16 = 214; four bars spread over it, the outer two moved by
// 0.16 (30 - 20) = 1.6 into the bends and rounded after each move.
TEST_F(YlapintaTest, WorkedExampleLaysFourBarsInOneRow) {
    t().Asp = 1000;
    ylapinta();
    EXPECT_FLOAT_EQ(t().vapaaLeveys, 214);
    EXPECT_EQ(t().telaD28, 30);
    EXPECT_EQ(t().tankovali, 20);
    EXPECT_EQ(t().tankolukuV, 4);
    EXPECT_EQ(yla(t()).nKoko(6), 4);
    EXPECT_EQ(yla(t()).rivitKoko(6), 1);
    EXPECT_EQ(yla(t()).AsTaulu(6), 1256);
    EXPECT_NEAR(yla(t()).jako(6), 64.6667, 0.0001);
    EXPECT_EQ(rivi(t(), 1), (std::vector<Piste>{{55, 55}, {118, 53}, {182, 53}, {245, 55}}));
    // Only the main bar's slot is written.
    EXPECT_EQ(yla(t()).nKoko(4), 0);
}

// The area must be exceeded: an exact multiple takes one bar more.
TEST_F(YlapintaTest, AnExactMultipleOfTheBarAreaTakesOneBarMore) {
    t().Asp = 3 * 314;
    ylapinta();
    EXPECT_EQ(yla(t()).nKoko(6), 4);
    t().Asp = 3 * 314 - 1;
    ylapinta();
    EXPECT_EQ(yla(t()).nKoko(6), 3);
}

TEST_F(YlapintaTest, ClearSpacingFollowsTheAggregateAndTheBar) {
    struct {
        std::int16_t raekoko;
        double D;
        int indeksi;
        int tankovali;
    } tapaukset[] = {{16, 20, 6, 20}, {32, 20, 6, 35}, {16, 25, 7, 25}};
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.tankovali);
        t().raekoko = c.raekoko;
        t().D = c.D;
        t().tankoIndeksi = c.indeksi;
        t().Asp = 500;
        ylapinta();
        EXPECT_EQ(t().tankovali, c.tankovali);
    }
}

// Row 1 holds five bars (a sixth needs 220 > 214); the two bars of row 2 keep the
// spacing from the left except the last, which stands against the right leg. The row
// pitch is 20 + 20 + 1.6, whatever the clear spacing.
TEST_F(YlapintaTest, AShortSecondRowEndsAtTheRightLeg) {
    t().Asp = 2000;
    ylapinta();
    EXPECT_EQ(yla(t()).rivitKoko(6), 2);
    EXPECT_EQ(yla(t()).nRivi(6, 1), 5);
    EXPECT_EQ(yla(t()).nKoko(6), 7);
    EXPECT_EQ(rivi(t(), 2), (std::vector<Piste>{{53, 95}, {247, 95}}));
}

// A web of one bar per row: the single bar of row 1 takes both corner moves (right and
// back, down twice), the bar of row 2 goes to the right leg.
TEST_F(YlapintaTest, ASingleBarInRowOne) {
    t().B = 130;  // free width 44
    t().Asp = 500;
    ylapinta();
    EXPECT_EQ(rivi(t(), 1), (std::vector<Piste>{{53, 57}}));
    EXPECT_EQ(rivi(t(), 2), (std::vector<Piste>{{77, 95}}));
}

TEST_F(YlapintaTest, ATBeamsBarsLieTenMillimetresDeeperWithoutCornerMoves) {
    t().tyyppi = "Laattapalkki";
    t().Asp = 1000;
    ylapinta();
    EXPECT_EQ(rivi(t(), 1), (std::vector<Piste>{{53, 55}, {118, 55}, {182, 55}, {247, 55}}));
}

TEST_F(YlapintaTest, FiveFullRowsThatFallShortStopWithoutAMessage) {
    t().Asp = 100000;
    ylapinta();
    EXPECT_EQ(yla(t()).rivitKoko(6), 5);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(yla(t()).nRivi(6, r), 5) << r;
    EXPECT_EQ(yla(t()).nKoko(6), 25);
    EXPECT_EQ(yla(t()).AsTaulu(6), 25 * 314);
    EXPECT_TRUE(boxes.shown().empty());
}

// A web too narrow for one bar counts nothing; what an earlier, wider run left in the
// slot must not decide the rows. The position step still places one bar in row 1.
TEST_F(YlapintaTest, ANarrowRunAfterAWideOneLeavesNoStaleRows) {
    t().Asp = 5000;
    ylapinta();
    ASSERT_EQ(yla(t()).rivitKoko(6), 4);

    t().B = 80;  // free width 80 - 70 - 16 < 0
    t().Asp = 500;
    ylapinta();
    EXPECT_EQ(t().tankolukuV, 0);
    EXPECT_EQ(yla(t()).nKoko(6), 0);
    EXPECT_EQ(yla(t()).AsTaulu(6), 0);
    EXPECT_EQ(yla(t()).nRivi(6, 1), 1);
    for (int r = 2; r <= 5; ++r) EXPECT_EQ(yla(t()).nRivi(6, r), 0) << r;
}

// The drawing frame scales and moves the stored coordinates.
TEST_F(YlapintaTest, CoordinatesFollowTheFrame) {
    t().x0 = 100;
    t().y0 = 20;
    t().mk = 0.5;
    t().Asp = 1000;
    ylapinta();
    // x: 100 + 26.5 = 126.5 -> 126, + 0.8 = 126.8 -> 127; y: 20 + 26.5 -> 46, + 0.8 -> 47.
    EXPECT_EQ(rivi(t(), 1).front(), (Piste{127, 47}));
    // The spacing is a single, 64.666664: 126.5 + 1.5·64.666664 = 223.499996 -> 223,
    // - 0.8 = 222.2 -> 222.
    EXPECT_EQ(rivi(t(), 1).back(), (Piste{222, 47}));
}

}  // namespace

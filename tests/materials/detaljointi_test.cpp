// The bar detailing rules: mandrel, bar index, row width and the two-bar note.
#include <gtest/gtest.h>

#include <string>

#include "materials/detaljointi.h"
#include "app/ohjelma_fixture.h"

using namespace morvik;

namespace {

TEST(Taivutustela, ByGradeAndDiameter) {
    struct Tapaus {
        const char* laatu;
        double D;
        double tela;
    };
    const Tapaus tapaukset[] = {
        {"A500HW", 6, 20},   {"B500B", 6, 24},   {"A500HW", 8, 30},   {"B500B", 8, 32},   {"A500HW", 12, 50},
        {"B500B", 12, 60},   {"A500HW", 13, 80}, {"B500B", 13, 80},   {"B500B", 14, 70},  {"A500HW", 14, 80},
        {"B500B", 15, 80},   {"B500B", 16, 80},  {"A500HW", 20, 100}, {"A500HW", 25, 160}, {"B500B", 25, 170},
        {"A500HW", 32, 230}, {"B500B", 32, 230},
        // Beyond the table: the hot-rolled rule, never a mandrel of an earlier bar.
        {"A500HW", 40, 280}, {"B500B", 32.5, 227.5},
        {"B500K", 10, 60},   {"B600KX", 3, 18},  {"A700HW", 16, 64},  {"A700HW", 20, 140}, {"A220", 32, 224},
        {"B700K", 14, 56},   {"A400H", 17, 119}, {"", 8, 32},
    };
    for (const Tapaus& c : tapaukset)
        EXPECT_EQ(Taivutustelanhalk(c.laatu, c.D), c.tela) << c.laatu << " D " << c.D;
}

struct DetaljointiTest : morvik::testing::OhjelmaFixture {
    void SetUp() override { kaynnista(); }
};

TEST_F(DetaljointiTest, BarIndexIsTheCatalogueSlotOfTheDiameter) {
    const double koot[] = {6, 8, 10, 12, 16, 20, 25, 32, 3, 4, 5, 7, 9, 11, 14};
    for (int i = 1; i <= 15; ++i) {
        t().D = koot[i - 1];
        Tankoindeksin_valinta(t());
        EXPECT_EQ(t().tankoIndeksi, i);
        EXPECT_EQ(t().tankoIndeksi2, i);
        EXPECT_EQ(t().tankoIndeksiI, i);
    }
    t().D = 13;
    Tankoindeksin_valinta(t());
    EXPECT_EQ(t().tankoIndeksi, 15);
    EXPECT_EQ(t().tankoIndeksi2, 15);
    EXPECT_EQ(t().tankoIndeksiI, 15);
}

TEST(Tankorivi, WidthOfOneRow) {
    struct Tapaus {
        double k, Da, m, Db, s, leveys;
    };
    const Tapaus tapaukset[] = {
        {1, 12, 0, 0, 20, 12},
        {3, 12, 0, 0, 20, 76},
        {3, 25, 0, 0, 20, 125},   // each gap widened to the bar
        {2, 12, 0, 0, 0, 44},     // no spacing given: 20
        {4, 25, 0, 0, 20, 175},
        {2, 25, 1, 16, 20, 116},  // 50 + 16 + 40 + 10
        {1, 16, 2, 25, 20, 116},  // the larger bars are put first
        {1, 12, 2, 12, 20, 76},   // equal diameters are one group
        {0, 0, 3, 12, 20, 76},    // an empty first group takes the second's place
        {2, 25, 2, 16, 20, 152},  // 82 + 60 + 2 * 5
        {1, 25, 1, 32, 20, 89},   // 57 + 20 + the gap widened to 32
    };
    for (const Tapaus& c : tapaukset) {
        double leveys = -1;
        Tankorivin_leveys(c.k, c.Da, c.m, c.Db, c.s, leveys);
        EXPECT_EQ(leveys, c.leveys) << c.k << " x " << c.Da << " + " << c.m << " x " << c.Db << " s " << c.s;
    }
    double leveys = -1;
    Tankorivin_leveys(0, 12, 0, 0, 20, leveys);
    EXPECT_EQ(leveys, -1);  // no bar: the caller's value stays
}

// Covers 30 and 30, stirrups of 8, bars of 20 and a clear spacing of 20 need 136 mm.
TEST_F(DetaljointiTest, TwoBarNoteWhenTheWebHasRoomForTwoBars) {
    t().cSivu1 = 30;
    t().cSivu2 = 30;
    t().Dw = 8;
    t().tankoIndeksi = 6;
    t().tankovali = 20;
    for (double B : {300.0, 136.0, 135.9, 120.0}) {
        boxes.clearShown();
        if (B >= 136) ok();
        Kahden_tangon_tarkistus(o(), B);
        ASSERT_EQ(boxes.shown().size(), B >= 136 ? 1u : 0u) << B;
        if (B >= 136) {
            EXPECT_EQ(boxes.shown()[0].text, "Palkin vetoteräksiä tulisi olla 2 kpl");
            EXPECT_EQ(boxes.shown()[0].title, "Morvik-3");
        }
    }
}

}  // namespace

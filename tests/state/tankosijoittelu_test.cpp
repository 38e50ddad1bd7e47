// The bar-layout record: a slot per catalogue size, checked indexes and stores.
#include <gtest/gtest.h>

#include <stdexcept>

#include "state/suunnittelutila.h"

using namespace morvik;

namespace {

// Each value is derived from i, so a write that lands in another slot shows up in odotaPaikka. Row
// 30 for the counts, and row 20 with bar 30 for the coordinates, are the last indexes the record
// accepts. A failed ASSERT leaves only this helper; the calling test runs on.
void taytaPaikka(Tankosijoittelu& s, int i) {
    ASSERT_TRUE(s.asetaNKoko(i, 10 * i));
    // Keeps the row count within 1..10: 9 gives 10, 10 gives 1, 15 gives 6.
    ASSERT_TRUE(s.asetaRivitKoko(i, i % 10 + 1));
    ASSERT_TRUE(s.asetaNRivi(i, 30, i + 1));
    ASSERT_TRUE(s.asetaJako(i, i + 0.25));
    ASSERT_TRUE(s.asetaXTanko(i, 20, 30, 100 + i));
    ASSERT_TRUE(s.asetaYTanko(i, 20, 30, 200 + i));
    s.asetaAsTaulu(i, 1000.5 + i);
}

void odotaPaikka(const Tankosijoittelu& s, int i) {
    EXPECT_EQ(s.nKoko(i), 10 * i);
    EXPECT_EQ(s.rivitKoko(i), i % 10 + 1);
    EXPECT_EQ(s.nRivi(i, 30), i + 1);
    // The spacing reads back as a float; a quarter is exact in binary, so plain equality holds.
    EXPECT_EQ(s.jako(i), static_cast<float>(i + 0.25));
    EXPECT_EQ(s.xTanko(i, 20, 30), 100 + i);
    EXPECT_EQ(s.yTanko(i, 20, 30), 200 + i);
    EXPECT_EQ(s.AsTaulu(i), 1000.5 + i);
}

// Reads just the cells taytaPaikka writes; other rows and bars need checks of their own.
void odotaTyhja(const Tankosijoittelu& s, int i) {
    EXPECT_EQ(s.nKoko(i), 0);
    EXPECT_EQ(s.rivitKoko(i), 0);
    EXPECT_EQ(s.nRivi(i, 30), 0);
    EXPECT_EQ(s.jako(i), 0.0f);
    EXPECT_EQ(s.xTanko(i, 20, 30), 0);
    EXPECT_EQ(s.yTanko(i, 20, 30), 0);
    EXPECT_EQ(s.AsTaulu(i), 0);
}

// The small sizes of some grades (index 9..15) have slots of their own.
TEST(Tankosijoittelu, EveryCatalogueSizeHasItsOwnSlot) {
    Suunnittelutila t;
    for (int i = 1; i <= 15; ++i) odotaTyhja(t.tankosijoittelu, i);
    // All seven are filled before the first is read back: if 9 and 10 shared a slot, nKoko(9)
    // would give 100, not 90.
    for (int i = 9; i <= 15; ++i) taytaPaikka(t.tankosijoittelu, i);
    for (int i = 9; i <= 15; ++i) odotaPaikka(t.tankosijoittelu, i);

    taytaPaikka(t.tankosijoittelu, 4);
    ASSERT_TRUE(t.tankosijoittelu.asetaNKoko(6, 3));
    odotaPaikka(t.tankosijoittelu, 4);
    for (int i = 1; i <= 15; ++i) odotaTyhja(t.tankosijoitteluYla, i);
    // Writes 60 to size 6 of the upper record; the 3 stored for size 6 in the other one must
    // survive.
    taytaPaikka(t.tankosijoitteluYla, 6);
    EXPECT_EQ(t.tankosijoittelu.nKoko(6), 3);
}

TEST(Tankosijoittelu, AnIndexOutsideItsRangeFailsAndWritesNothing) {
    Tankosijoittelu s;
    for (int i : {0, 16, -1}) {
        EXPECT_THROW(s.nKoko(i), std::out_of_range) << i;
        EXPECT_THROW(s.asetaNKoko(i, 1), std::out_of_range) << i;
        EXPECT_THROW(s.asetaAsTaulu(i, 1), std::out_of_range) << i;
        EXPECT_THROW(s.nollaaRivit(i), std::out_of_range) << i;
        EXPECT_THROW(s.tyhjennaPaikka(i), std::out_of_range) << i;
    }
    EXPECT_THROW(s.asetaNRivi(1, 31, 1), std::out_of_range);
    EXPECT_THROW(s.asetaXTanko(1, 21, 1, 1), std::out_of_range);
    EXPECT_THROW(s.asetaYTanko(1, 1, 31, 1), std::out_of_range);
    EXPECT_THROW(s.xTanko(1, 0, 1), std::out_of_range);
    for (int i = 1; i <= 15; ++i) odotaTyhja(s, i);
    // Row 1 is outside what odotaTyhja reads.
    EXPECT_EQ(s.nRivi(1, 1), 0);
}

TEST(Tankosijoittelu, WholeNumberFieldsRoundHalvesToEvenAndRefuseWhatDoesNotFit) {
    Tankosijoittelu s;
    // Both ties end at 42; rounding halves upward would make the second 43.
    ASSERT_TRUE(s.asetaXTanko(3, 1, 1, 41.5));
    ASSERT_TRUE(s.asetaYTanko(3, 1, 1, 42.5));
    EXPECT_EQ(s.xTanko(3, 1, 1), 42);
    EXPECT_EQ(s.yTanko(3, 1, 1), 42);
    ASSERT_TRUE(s.asetaNRivi(3, 1, -420.5));
    EXPECT_EQ(s.nRivi(3, 1), -420);
    // Above 32767, the signed 16-bit limit: the setter returns false instead of throwing, and the
    // earlier 42 stays.
    EXPECT_FALSE(s.asetaXTanko(3, 1, 1, 40000));
    EXPECT_EQ(s.xTanko(3, 1, 1), 42);
    EXPECT_FALSE(s.asetaJako(3, 1e300));
    EXPECT_EQ(s.jako(3), 0.0f);
}

TEST(Tankosijoittelu, RowsOfOneSlotAreZeroedOrTheWholeSlotCleared) {
    Tankosijoittelu s;
    taytaPaikka(s, 5);
    taytaPaikka(s, 7);
    // With row 30 already filled, both ends of the row range hold a count before the zeroing.
    ASSERT_TRUE(s.asetaNRivi(5, 1, 4));
    s.nollaaRivit(5);
    for (int r = 1; r <= 30; ++r) EXPECT_EQ(s.nRivi(5, r), 0) << r;
    EXPECT_EQ(s.xTanko(5, 20, 30), 105);  // coordinates stay; readers go by the counts
    EXPECT_EQ(s.nKoko(5), 50);
    s.tyhjennaPaikka(5);
    odotaTyhja(s, 5);
    odotaPaikka(s, 7);
}

}  // namespace

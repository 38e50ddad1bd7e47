// A label's box against the ink of a line: how far they reach into each other, and how far
// the box moves along a direction to come clear.
#include <gtest/gtest.h>

#include "drawing/ohitus.h"

using namespace morvik;

namespace {

// A box 40 wide and 10 high at (100, 100).
const Monikulmio kLaatikko{Px{100, 100}, Px{140, 100}, Px{140, 110}, Px{100, 110}};

TEST(Ohitus, ALineThroughABox) {
    // Across it 3 below its top, a pen a pixel wide: 3.5 into it; the box comes clear of it
    // 3.5 down (its top below the line), 7.5 up, and along the line only past its end.
    const auto viiva = kaista(Px{0, 103}, Px{300, 103}, 0.5);
    EXPECT_DOUBLE_EQ(syvyys(kLaatikko, viiva), 3.5);
    EXPECT_DOUBLE_EQ(ohitus(kLaatikko, viiva, 0, 1), 3.5);
    EXPECT_DOUBLE_EQ(ohitus(kLaatikko, viiva, 0, -1), 7.5);
    EXPECT_DOUBLE_EQ(ohitus(kLaatikko, viiva, 1, 0), 200.5);
    // Up and down through it, 5 from its right side: clear 5.5 to the left, 35.5 to the right.
    const auto pysty = kaista(Px{135, 0}, Px{135, 300}, 0.5);
    EXPECT_DOUBLE_EQ(ohitus(kLaatikko, pysty, -1, 0), 5.5);
    EXPECT_DOUBLE_EQ(ohitus(kLaatikko, pysty, 1, 0), 35.5);
    // A line that a move along it never leaves.
    const auto pitka = kaista(Px{-1e9, 103}, Px{1e9, 103}, 0.5);
    EXPECT_GT(ohitus(kLaatikko, pitka, 1, 0), 1e8);
}

TEST(Ohitus, ASlantedLineIsPassedWhereItLeavesTheBox) {
    // Falling from (230, 0) to (30, 200) across the box (y = 230 - x): it comes clear 30
    // down (its upper left corner below the line) and 20 up (its lower right one above it),
    // not only past the line's far end.
    const auto viiva = kaista(Px{30, 200}, Px{230, 0}, 0);
    EXPECT_NEAR(ohitus(kLaatikko, viiva, 0, 1), 30, 1e-9);
    EXPECT_NEAR(ohitus(kLaatikko, viiva, 0, -1), 20, 1e-9);
}

TEST(Ohitus, ApartIsNoMove) {
    const auto viiva = kaista(Px{0, 120}, Px{300, 120}, 0.5);
    EXPECT_LE(syvyys(kLaatikko, viiva), 0);
    EXPECT_EQ(ohitus(kLaatikko, viiva, 0, 1), 0);
    // A fill overlapping by 2 on the right.
    const Monikulmio tayte{Px{138, 0}, Px{200, 0}, Px{200, 200}, Px{138, 200}};
    EXPECT_DOUBLE_EQ(syvyys(kLaatikko, tayte), 2);
    EXPECT_DOUBLE_EQ(ohitus(kLaatikko, tayte, -1, 0), 2);
}

}  // namespace

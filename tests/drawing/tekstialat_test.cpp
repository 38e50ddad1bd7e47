// What a picture's texts occupy in the window's pixels: printed texts by the font metrics,
// written figures and symbols by their notes, turned and scaled as the picture shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "drawing/pinta.h"
#include "drawing/tekstialat.h"
#include "lettering/kirjaimisto.h"
#include "platform/draw/font_metrics.h"
#include "platform/draw/surface.h"

using namespace morvik;
using namespace platform;

namespace {

// A picture 400 x 200 pixels showing (0,0)-(800,200): two units a pixel across, one down.
struct Kuva : morvik::testing::Pinta {
    Kuva() : morvik::testing::Pinta(400, 200, 800, 200) {}
};

TEST(Tekstialat, PrintedTextsByTheirInkedRun) {
    Kuva k;
    k.s.setCurrentX(100);
    k.s.setCurrentY(50);
    k.s.Print("  x= 35 ");
    k.s.Print("   ");
    const auto v = tekstienAlat(k.s.displayList());
    ASSERT_EQ(v.size(), 1u);  // the blank line inks nothing
    const FontSpec f;
    const double alku = 50 + textWidthPx(f, "  "), loppu = 50 + textWidthPx(f, "  x= 35");
    EXPECT_EQ(v[0].laji, Tekstiala::Laji::Teksti);
    EXPECT_DOUBLE_EQ(v[0].minX(), alku);
    EXPECT_DOUBLE_EQ(v[0].maxX(), loppu);
    EXPECT_DOUBLE_EQ(v[0].minY(), 50);
    EXPECT_DOUBLE_EQ(v[0].maxY(), 50 + fontMetrics(f).height);
}

TEST(Tekstialat, FiguresBySizeAndAngleAndTheSameItemOnce) {
    Kuva k;
    // "150" at size 0.2: along 85..304, 100 high; across the picture two units a pixel.
    k.s.Annotation("150", 100, 100, 0.2, 0);
    k.s.Annotation("150", 100, 100, 0.2, 0);
    // Upwards, the tops to the left: along runs up the picture.
    k.s.Annotation("150", 600, 150, 0.2, -std::numbers::pi / 2);
    k.s.Annotation("σs", 300, 100, 0.4, 0);
    const auto v = tekstienAlat(k.s.displayList());
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].laji, Tekstiala::Laji::Kirjoitus);
    EXPECT_NEAR(v[0].minX(), (100 + 0.2 * 85) / 2, 1e-5);
    EXPECT_NEAR(v[0].maxX(), (100 + 0.2 * 304) / 2, 1e-5);
    EXPECT_NEAR(v[0].minY(), 100 - 20, 1e-5);
    EXPECT_NEAR(v[0].maxY(), 100, 1e-5);
    EXPECT_NEAR(v[0].askel, 10, 1e-5);
    EXPECT_NEAR(v[1].minY(), 150 - 0.2 * 304, 1e-5);
    EXPECT_NEAR(v[1].maxY(), 150 - 0.2 * 85, 1e-5);
    EXPECT_NEAR(v[1].minX(), (600 - 20) / 2.0, 1e-5);
    EXPECT_NEAR(v[1].maxX(), 600 / 2.0, 1e-5);
    EXPECT_NEAR(v[1].askel, 20, 1e-5);
    EXPECT_EQ(v[2].laji, Tekstiala::Laji::Merkki);
    EXPECT_NEAR(v[2].minX(), (300 - 0.4 * 33) / 2, 1e-5);
    EXPECT_NEAR(v[2].maxY(), 100 + 0.4 * 5, 1e-5);
}

// The overlap is the least depth one box would have to move out of the other; touching
// boxes and boxes apart give 0 or less.
TEST(Tekstialat, OverlapIsTheLeastDepth) {
    auto laatikko = [](double x1, double y1, double x2, double y2) {
        Tekstiala a;
        a.kulmat = {Px{x1, y1}, Px{x2, y1}, Px{x2, y2}, Px{x1, y2}};
        return a;
    };
    EXPECT_DOUBLE_EQ(paallekkain(laatikko(0, 0, 10, 10), laatikko(8, 3, 20, 5)), 2);
    EXPECT_DOUBLE_EQ(paallekkain(laatikko(0, 0, 10, 10), laatikko(10, 0, 20, 10)), 0);
    EXPECT_LT(paallekkain(laatikko(0, 0, 10, 10), laatikko(12, 0, 20, 10)), 0);
    // A slanted box off the corner of an upright one: apart, though their bounds meet.
    Tekstiala vino;
    vino.kulmat = {Px{12, 0}, Px{22, 10}, Px{20, 12}, Px{10, 2}};
    EXPECT_LT(paallekkain(laatikko(0, 5, 9, 15), vino), 0);
}

}  // namespace

// The U-shaped slab-edge stirrups: a 10 mm bar bent round 15 (outer radius 25), 400 long and
// 150 high, its back at x = 100 from y = 50.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "piirros_fixture.h"

using namespace morvik;
using namespace platform;

namespace {

using Rivit = std::vector<std::string>;
using UHakaTest = morvik::testing::PiirrosFixture;

// The outer edge alone: from the upper leg's end along it, round the upper bend, down the
// back, round the lower bend and out along the lower leg; each point after a bend taken from
// the pen at the bend's centre.
TEST_F(UHakaTest, OuterEdgeOnly) {
    for (const int laji : {1, 0, 3}) {
        SCOPED_TRACE(laji);
        kuva().Cls();
        U_hakaoik(kuva(), 1, 100, 50, 400, 150, 10, 15, laji);
        EXPECT_EQ(lajit(), "PLAPLAPL");
        EXPECT_EQ(vedot(), (Rivit{"pset (500,50)", "line (500,50)-(125,50)", "arc (125,75) r=25 from 1.5707 to 3.1415",
                                  "pset (100,75)", "line (100,75)-(100,175)",
                                  "arc (125,175) r=25 from 3.1415 to 4.7123", "pset (125,200)",
                                  "line (125,200)-(500,200)"}));
    }
    EXPECT_EQ(kuva().CurrentX(), 500);
    EXPECT_EQ(kuva().CurrentY(), 200);
    EXPECT_EQ(irtopaat(), 0);
}

// Kind 2: the inner edge with the end faces of the legs, then the outer edge, one closed
// outline whose bends share their centres.
TEST_F(UHakaTest, WholeOutline) {
    U_hakaoik(kuva(), 1, 100, 50, 400, 150, 10, 15, 2);
    EXPECT_EQ(lajit(), "PLLAPLAPLLPLAPLAPL");
    const Rivit v = vedot();
    EXPECT_EQ(Rivit(v.begin(), v.begin() + 10),
              (Rivit{"pset (500,50)", "line (500,50)-(500,60)", "line (500,60)-(125,60)",
                     "arc (125,75) r=15 from 1.5707 to 3.1415", "pset (110,75)", "line (110,75)-(110,175)",
                     "arc (125,175) r=15 from 3.1415 to 4.7123", "pset (125,190)", "line (125,190)-(500,190)",
                     "line (500,190)-(500,200)"}));
    EXPECT_EQ(irtopaat(), 0);
}

// The right-hand one is the mirror image about the line of its back: every point mirrored,
// the bends over the mirrored quarters.
TEST_F(UHakaTest, RightHandIsTheMirror) {
    for (const int laji : {1, 2}) {
        SCOPED_TRACE(laji);
        kuva().Cls();
        U_hakaoik(kuva(), 1, 100, 50, 400, 150, 10, 15, laji);
        const std::vector<DrawOp> oik = opit();
        kuva().Cls();
        U_hakavas(kuva(), 1, 100, 50, 400, 150, 10, 15, laji);
        const std::vector<DrawOp> vas = opit();
        ASSERT_EQ(vas.size(), oik.size());
        for (std::size_t i = 0; i < vas.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(vas[i].kind, oik[i].kind);
            EXPECT_NEAR(vas[i].x1, 200 - oik[i].x1, 1e-3);
            EXPECT_NEAR(vas[i].y1, oik[i].y1, 1e-3);
            if (vas[i].kind == OpKind::Line) {
                EXPECT_NEAR(vas[i].x2, 200 - oik[i].x2, 1e-3);
                EXPECT_NEAR(vas[i].y2, oik[i].y2, 1e-3);
            }
            if (vas[i].kind == OpKind::Arc) {
                EXPECT_EQ(vas[i].radius, oik[i].radius);
            }
        }
        EXPECT_EQ(irtopaat(), 0);
    }
    std::vector<std::pair<float, float>> kulmat;
    for (const DrawOp& a : lajia(OpKind::Arc)) kulmat.emplace_back(a.start, a.end);
    EXPECT_EQ(kulmat[0], std::make_pair(0.0f, static_cast<float>(3.1415 / 2)));
    EXPECT_EQ(kulmat[1], std::make_pair(static_cast<float>(3 * 3.1415 / 2), static_cast<float>(2 * 3.1415)));
}

// Lengths follow the scale about the unscaled corner point: half size at 0.5.
TEST_F(UHakaTest, ScaleHalvesTheLengthsAboutTheSamePoint) {
    U_hakaoik(kuva(), 0.5, 100, 50, 400, 150, 10, 15, 1);
    EXPECT_EQ(vedot(), (Rivit{"pset (300,50)", "line (300,50)-(112.5,50)", "arc (112.5,62.5) r=12.5 from 1.5707 to 3.1415",
                              "pset (100,62.5)", "line (100,62.5)-(100,112.5)",
                              "arc (112.5,112.5) r=12.5 from 3.1415 to 4.7123", "pset (112.5,125)",
                              "line (112.5,125)-(300,125)"}));
}

// Legs as long as the bend and a height of two bends: the straights have no length, the
// bends and the end faces remain.
TEST_F(UHakaTest, NothingStraightButTheEndFaces) {
    U_hakaoik(kuva(), 1, 100, 50, 25, 50, 10, 15, 2);
    int suoria = 0;
    for (const DrawOp& op : lajia(OpKind::Line))
        if (std::hypot(op.x2 - op.x1, op.y2 - op.y1) > 1e-3) {
            ++suoria;
            EXPECT_EQ(op.x1, 125);
            EXPECT_NEAR(std::abs(op.y2 - op.y1), 10, 1e-4);
        }
    EXPECT_EQ(suoria, 2);
    EXPECT_EQ(lajia(OpKind::Arc).size(), 4u);
}

}  // namespace

// Side bars of deep webs and the top corner bars, on hand-set states of a 300 mm
// web with covers 35 and stirrups of 8 mm: side bars at x 48 and 252.
#include <gtest/gtest.h>

#include <vector>

#include "diagrams/kuva.h"
#include "leikkaus_fixture.h"

using namespace morvik;
using morvik::testing::LeikkausFixture;

namespace {

struct PintaraudatTest : LeikkausFixture {
    void SetUp() override {
        LeikkausFixture::SetUp();
        ohjelma->Kuva().Cls();
        t().fctm = 2.9f;
        t().fyk = 500;
    }
    // Side bars: the discs of radius 5 (the corner bars are of radius Dw/2 = 4).
    std::vector<Ympyra> sivutangot() {
        std::vector<Ympyra> v;
        for (const Ympyra& c : ympyrat())
            if (c.r == 5) v.push_back(c);
        return v;
    }
    std::vector<Ympyra> kulmatangot() {
        std::vector<Ympyra> v;
        for (const Ympyra& c : ympyrat())
            if (c.r == 4) v.push_back(c);
        return v;
    }
    // A web of height hs above the topmost tension row.
    void uuma(double hs) {
        t().xInt = 100;
        t().yRivi2 = static_cast<float>(100 + hs);
    }
};

// One bar per started 300 mm less one on each face, ten at most; counted, not
// tested in floating point (7·(1805/7) < 1805 would give a seventh).
TEST_F(PintaraudatTest, SideBarsPerFaceByTheHeightOfTheWeb) {
    struct {
        double hs;
        int perFace;
    } tapaukset[] = {{650, 2}, {299, 0}, {1805, 6}, {3300, 10}, {4000, 10}, {0, 0}, {-150, 0}, {-300, 0}};
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.hs);
        ohjelma->Kuva().Cls();
        t().H = 5000;
        uuma(c.hs);
        pintaraudat();
        EXPECT_EQ(sivutangot().size(), 2u * c.perFace);
    }
}

TEST_F(PintaraudatTest, DeepWebOfNineHundred) {
    t().H = 900;
    t().xInt = 101;
    t().yRivi2 = 847;  // hs 746: n 3, s 248.67
    pintaraudat();
    EXPECT_EQ(t().AsPuoliMin, 78);  // 0.2 · 2.9 · 270000 / (4 · 500) = 78.3
    const std::vector<Ympyra> v = sivutangot();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, 48);
    EXPECT_FLOAT_EQ(v[1].x, 252);
    EXPECT_NEAR(v[0].y, 598.33, 0.01);
    EXPECT_NEAR(v[2].y, 349.67, 0.01);
    for (const Ympyra& c : ympyrat()) EXPECT_TRUE(c.taytetty);
    EXPECT_EQ(ohjelma->Kuva().FillColor(), platform::QBColor(0));

    t().H = 1000;
    pintaraudat();
    EXPECT_EQ(t().AsPuoliMin, 87);
}

// The side bars take the frame's x but not its y: their depth is yRivi2 - j·s as it
// stands, without y0 and mk. The corner bars take the whole frame.
TEST_F(PintaraudatTest, SideBarDepthsIgnoreTheFrame) {
    t().H = 900;
    t().xInt = 101;
    t().yRivi2 = 847;
    t().x0 = 100;
    t().y0 = 20;
    t().mk = 0.5;
    pintaraudat();
    std::vector<Ympyra> v;
    for (const Ympyra& c : ympyrat())
        if (c.r == 2.5f) v.push_back(c);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, 124);
    EXPECT_FLOAT_EQ(v[1].x, 226);
    EXPECT_NEAR(v[0].y, 598.33, 0.01);
    const Ympyra kulma = ympyrat().back();
    EXPECT_FLOAT_EQ(kulma.r, 2);
    EXPECT_FLOAT_EQ(kulma.y, 43.5);
}

TEST_F(PintaraudatTest, OnlyAWebDeeperThan799GetsSideBars) {
    uuma(650);
    t().AsPuoliMin = 55;
    t().H = 799;
    pintaraudat();
    EXPECT_TRUE(sivutangot().empty());
    EXPECT_EQ(t().AsPuoliMin, 55);
    t().H = 800;
    pintaraudat();
    EXPECT_EQ(sivutangot().size(), 4u);
}

TEST_F(PintaraudatTest, TheServiceViewDrawsNothingAndKeepsTheMinimum) {
    t().H = 900;
    uuma(650);
    t().AsPuoliMin = 55;
    t().mitoituskuva = 0;
    pintaraudat();
    EXPECT_TRUE(ympyrat().empty());
    EXPECT_EQ(t().AsPuoliMin, 55);
}

// A tension layout cut short in the compression zone records no top-row depth (0): no
// side bars are drawn from it, while the minimum side steel and the corner bars still come.
TEST_F(PintaraudatTest, NoTopRowDepthDrawsNoSideBars) {
    t().H = 900;
    t().xInt = 100;
    t().yRivi2 = 0;
    pintaraudat();
    EXPECT_TRUE(sivutangot().empty());
    EXPECT_EQ(t().AsPuoliMin, 78);
    EXPECT_EQ(kulmatangot().size(), 2u);
}

TEST_F(PintaraudatTest, CornerBarsOfTheStirrupDiameter) {
    struct {
        const char* tyyppi;
        float y;
    } tapaukset[] = {{"Suorakaide", 47}, {"Leukapalkki", 47}, {"Laattapalkki", 57}};
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.tyyppi);
        ohjelma->Kuva().Cls();
        t().tyyppi = c.tyyppi;
        pintaraudat();
        const std::vector<Ympyra> v = kulmatangot();
        ASSERT_EQ(v.size(), 2u);
        EXPECT_FLOAT_EQ(v[0].x, 48);
        EXPECT_FLOAT_EQ(v[1].x, 252);
        EXPECT_FLOAT_EQ(v[0].y, c.y);
        EXPECT_FLOAT_EQ(v[1].y, c.y);
    }
}

}  // namespace

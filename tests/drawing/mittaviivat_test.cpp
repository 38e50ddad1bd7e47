// The dimension lines of the rectangle, the T-beam and the ledge beam: rows in their order,
// each figure at its point and with its own upward angle, and the cases that move a line or
// a figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "lettering/kirjaimisto.h"
#include "piirros_fixture.h"

using namespace morvik;
using namespace platform;

namespace {

struct MittaviivaTest : morvik::testing::PiirrosFixture {
    // The rectangle 300 x 600 in the frame of its outline: (-498, -450)-(900, 1050), u = 37.5.
    Suunnittelutila& suorakaide() {
        Suunnittelutila& s = t();
        s.tyyppi = "Suorakaide";
        s.B = 300;
        s.H = 600;
        s.cSivu1 = 30;
        s.cSivu2 = 40;
        s.cYla = 25;
        s.cAla = 35;
        s.x0 = s.y0 = 0;
        s.mk = 1;
        s.tekstiKoko = 0.1;
        kuva().Scale(-498, -450, 900, 1050);
        return s;
    }
    // A T-beam 300 x 800 with overhangs 100 and 200 in the frame its outline sets:
    // (-550, -400)-(1050, 1200), x0 at the web's left face, u = 40.
    Suunnittelutila& laattapalkki(double bf2 = 200, double hf = 150) {
        Suunnittelutila& s = t();
        s.tyyppi = "Laattapalkki";
        s.B = 300;
        s.H = 800;
        s.bf1 = 100;
        s.bf2 = bf2;
        s.hf = hf;
        s.cSivu1 = s.cSivu2 = s.cYla = 25;
        s.cAla = 25;
        s.x0 = 100;
        s.y0 = 0;
        s.mk = 1;
        s.tekstiKoko = 0.1;
        kuva().Cls();
        kuva().Scale(-550, -400, 1050, 1200);
        return s;
    }
    // A ledge beam 300 x 600 with ledges 150 and 120, 250 high, in a picture
    // (-600, -600)-(1050, 1200), x0 at the web's left face, u = 45; the outline set the
    // lettering size.
    Suunnittelutila& leukapalkki(float bLeuka2 = 120) {
        Suunnittelutila& s = t();
        s.tyyppi = "Leukapalkki";
        s.B = 300;
        s.H = 600;
        s.bLeuka1 = 150;
        s.bLeuka2 = bLeuka2;
        s.hLeuka = 250;
        s.cSivu1 = s.cSivu2 = s.cYla = 25;
        s.cAla = 25;
        s.x0 = 150;
        s.y0 = 0;
        s.mk = 1;
        s.tekstiKoko = 0.123;
        kuva().Cls();
        kuva().Scale(-600, -600, 1050, 1200);
        return s;
    }

    // Every expected item in the drawing, each after the one before it (the strokes of the
    // figures lie between them).
    ::testing::AssertionResult jarjestyksessa(const std::vector<std::string>& odotetut) {
        const std::vector<std::string> v = vedot();
        auto kohta = v.begin();
        for (const std::string& r : odotetut) {
            kohta = std::find(kohta, v.end(), r);
            if (kohta == v.end()) return ::testing::AssertionFailure() << "missing or out of order: " << r;
            ++kohta;
        }
        return ::testing::AssertionSuccess();
    }
    // The rows of a dimension routine, given line by line and figure by figure as each
    // dimension has them: every line is drawn first, in its order, so that the figures are
    // placed clear of all of them, and the figures are written after, in theirs.
    ::testing::AssertionResult viivatEnnenLukuja(const std::vector<std::string>& rivit) {
        std::vector<std::string> odotetut;
        std::copy_if(rivit.begin(), rivit.end(), std::back_inserter(odotetut),
                     [](const std::string& r) { return r.rfind("note ", 0) != 0; });
        std::copy_if(rivit.begin(), rivit.end(), std::back_inserter(odotetut),
                     [](const std::string& r) { return r.rfind("note ", 0) == 0; });
        return jarjestyksessa(odotetut);
    }
    std::vector<DrawOp> nootit() { return lajia(OpKind::Annotation); }
    const DrawOp* nootti(const std::string& teksti) {
        for (const DrawOp& op : opit())
            if (op.kind == OpKind::Annotation && op.text == teksti) return &op;
        return nullptr;
    }
    int montako(const std::string& r) {
        const std::vector<std::string> v = vedot();
        return static_cast<int>(std::count(v.begin(), v.end(), r));
    }
};

TEST_F(MittaviivaTest, RectangleRowsInOrder) {
    suorakaide();
    Poikkileikkauksen_mittajanojen_piirto(o());
    EXPECT_TRUE(viivatEnnenLukuja({
        // The height on the left; the lettering size is set before its figure.
        "line (-112.5,-37.5)-(-112.5,637.5)",
        "line (0,0)-(-150,0)",
        "line (0,600)-(-150,600)",
        "note (-119.49,375) size=0.25 angle=-1.5707 \"600\"",
        // The width below.
        "line (-37.5,712.5)-(337.5,712.5)",
        "line (0,600)-(0,750)",
        "line (300,600)-(300,750)",
        "note (50,705) size=0.25 angle=0 \"300\"",
        // The side covers; the right figure's gap is the left cover's twentieth.
        "line (-37.5,656.25)-(67.5,656.25)",
        "line (30,582.5)-(30,675)",
        "note (30,637.5) size=0.25 angle=0 \"30\"",
        "line (337.5,656.25)-(222.5,656.25)",
        "line (260,582.5)-(260,675)",
        "note (301.5,637.5) size=0.25 angle=0 \"40\"",
        // The top and the bottom cover.
        "line (-56.25,-37.5)-(-56.25,62.5)",
        "line (-75,25)-(30,25)",
        "note (-61.25,-3.75) size=0.25 angle=-1.57 \"25\"",
        "line (-56.25,637.5)-(-56.25,527.5)",
        "line (-75,565)-(30,565)",
        "note (-61.25,712.5) size=0.25 angle=-1.5707 \"35\"",
    }));
    EXPECT_EQ(nootit().size(), 6u);
    EXPECT_EQ(t().tekstiKoko, 0.25);
    // The writer moved copies: the frame stays.
    EXPECT_EQ(t().x0, 0);
    EXPECT_EQ(t().y0, 0);
    EXPECT_EQ(kuva().DrawWidth(), 1);
}

// A web of 600 or more has its width figure at 0.3 of it, a narrower one at a sixth.
TEST_F(MittaviivaTest, WidthFigureByTheWidth) {
    for (const auto& [B, x] : {std::pair{600.0, 180.0f}, std::pair{599.0, 99.8333333f}}) {
        Suunnittelutila& s = suorakaide();
        kuva().Cls();
        s.B = B;
        Poikkileikkauksen_mittajanojen_piirto(o());
        // The width's figure follows the height's.
        const std::vector<DrawOp> n = nootit();
        ASSERT_GE(n.size(), 2u);
        EXPECT_EQ(n[1].text, std::to_string(static_cast<int>(B)));
        EXPECT_EQ(n[1].x1, x) << B;
        EXPECT_EQ(n[1].y1, 705) << B;
    }
}

// Each upright figure keeps the angle of its row: -1.57 puts the tops of a three-digit
// figure's glyphs about 0.05 units off those of -1.5707.
TEST_F(MittaviivaTest, EachUprightFigureWithItsOwnAngle) {
    struct Nootti {
        const char* teksti;
        float kulma;
    };
    laattapalkki();
    Poikkileikkauksen_mittajanojen_piirto(o());
    const Nootti T[] = {{"800", -1.5707f}, {"150", -1.5708f}, {"650", -1.5708f}, {"100", 0},
                        {"300", 0},        {"200", 0},        {"300", 0},        {"25", 0},
                        {"25", 0},         {"25", -1.57f},    {"25", -1.5707f}};
    std::vector<DrawOp> n = nootit();
    ASSERT_EQ(n.size(), 11u);
    for (std::size_t i = 0; i < n.size(); ++i) {
        EXPECT_EQ(n[i].text, T[i].teksti) << i;
        EXPECT_EQ(n[i].angle, T[i].kulma) << i;
    }

    leukapalkki();
    Poikkileikkauksen_mittajanojen_piirto(o());
    const Nootti L[] = {{"600", -1.57f}, {"150", 0}, {"120", 0},         {"300", 0},          {"25", 0},
                        {"25", 0},       {"25", -1.57f}, {"25", -1.5707f}, {"250", -1.57f}, {"350", -1.5707f}};
    n = nootit();
    ASSERT_EQ(n.size(), 10u);
    for (std::size_t i = 0; i < n.size(); ++i) {
        EXPECT_EQ(n[i].text, L[i].teksti) << i;
        EXPECT_EQ(n[i].angle, L[i].kulma) << i;
        EXPECT_EQ(n[i].size, 0.123f) << i;  // the ledge beam keeps the outline's size
    }
}

TEST_F(MittaviivaTest, TBeamRowsInOrder) {
    laattapalkki();
    dz().Check1.setValue(1);
    dz().Check2.setValue(1);
    Poikkileikkauksen_mittajanojen_piirto(o());
    EXPECT_TRUE(viivatEnnenLukuja({
        "line (100,800)-(20,800)",
        "line (400,800)-(833.33,800)",
        "line (500,-30)-(500,840)",
        "note (492,600) size=0.2667 angle=-1.5707 \"800\"",
        "line (813.33,-40)-(813.33,840)",
        "line (600,0)-(773.33,0)",
        "line (680,150)-(773.33,150)",
        "note (785.33,131.25) size=0.2667 angle=-1.5708 \"150\"",
        "note (785.33,600) size=0.2667 angle=-1.5708 \"650\"",
        "line (-16,-40)-(616,-40)",
        "line (0,-20)-(0,-80)",
        "line (100,-20)-(100,-80)",
        "line (400,-20)-(400,-80)",
        "line (600,-20)-(600,-80)",
        // The left overhang's figure, placed with the ticks already drawn, moves along its
        // line clear of them.
        "note (11.67,-60) size=0.2667 angle=0 \"100\"",
        "note (175,-60) size=0.2667 angle=0 \"300\"",
        "note (450,-60) size=0.2667 angle=0 \"200\"",
        "line (60,920)-(440,920)",
        "line (100,800)-(100,960)",
        "line (400,800)-(400,960)",
        "note (150,912) size=0.2667 angle=0 \"300\"",
        "line (60,860)-(165,860)",
        "line (125,787.5)-(125,880)",
        "note (125,840) size=0.2667 angle=0 \"25\"",
        "line (440,860)-(335,860)",
        "line (375,787.5)-(375,880)",
        "note (401.25,840) size=0.2667 angle=0 \"25\"",
        // The top cover from the flange's left end, with the top face's own line.
        "line (-60,-40)-(-60,65)",
        "line (-80,25)-(25,25)",
        "line (-80,0)-(25,0)",
        "note (-68,-4) size=0.2667 angle=-1.57 \"25\"",
        "line (40,840)-(40,735)",
        "line (20,775)-(125,775)",
        "note (35,920) size=0.2667 angle=-1.5707 \"25\"",
    }));
    EXPECT_EQ(t().x0, 100);
}

// The right-hand height line stands u + 5u beyond the web without a right overhang, nearer
// the flange's end as the overhang grows, and 5u beyond it from 300 mm on.
TEST_F(MittaviivaTest, TBeamClearanceByTheRightOverhang) {
    for (const auto& [bf2, x] : {std::pair{0.0, "640"}, std::pair{150.0, "770"}, std::pair{300.0, "900"}}) {
        laattapalkki(bf2);
        Poikkileikkauksen_mittajanojen_piirto(o());
        EXPECT_EQ(montako(std::string("line (") + x + ",-40)-(" + x + ",840)"), 1) << bf2;
    }
}

// The figure of the web's height moves down as the flange grows: at three quarters of the
// height up to a flange of 0.3 H, at the bottom face up to H/2, half a flange below it under
// 0.8 H, a whole flange below it from there on. That last place leaves the figure's ink some
// 500 (thirteen of its advances) past the end of the web's span, where it would read as a
// figure of whatever stands there: it is written over the middle of its span 640..800 instead.
TEST_F(MittaviivaTest, TBeamWebFigureMovesDownWithTheFlange) {
    struct {
        double hf;
        float y;  // where it starts; 0: over its span's middle
    } tapaukset[] = {{240, 600}, {400, 800}, {480, 1040}, {640, 0}};
    for (const auto& c : tapaukset) {
        laattapalkki(200, c.hf);
        // A picture high enough for the lowest place, a whole flange below the section.
        kuva().Scale(-550, -400, 1050, 1800);
        Poikkileikkauksen_mittajanojen_piirto(o());
        // The figures of the heights come first: 800, the flange, the web.
        const std::vector<DrawOp> n = nootit();
        ASSERT_GE(n.size(), 3u);
        EXPECT_EQ(n[2].text, std::to_string(static_cast<int>(800 - c.hf))) << c.hf;
        if (c.y != 0) {
            EXPECT_EQ(n[2].y1, c.y) << c.hf;
            continue;
        }
        // Written upwards: the middle of its ink half its length above where it starts.
        const Kirjoitusala k = kirjoituksenAla(n[2].text);
        EXPECT_NEAR(n[2].y1 - (k.alku + k.loppu) / 2 * t().tekstiKoko, (c.hf + 800) / 2, 0.01) << c.hf;
    }
}

// A flange end that is no slab edge runs the width line to the window's edge: ScaleLeft on
// the left, x = ScaleWidth on the right; a grey check box counts as a ticked one.
TEST_F(MittaviivaTest, TBeamFlangeWidthLineByTheEdgeBoxes) {
    struct {
        int c1, c2;
        const char* viiva;
    } tapaukset[] = {
        {0, 0, "line (-550,-40)-(1600,-40)"},
        {0, 1, "line (-550,-40)-(616,-40)"},
        {1, 0, "line (-16,-40)-(1600,-40)"},
        {1, 1, "line (-16,-40)-(616,-40)"},
        {2, 0, "line (-16,-40)-(616,-40)"},
    };
    for (const auto& c : tapaukset) {
        laattapalkki();
        dz().Check1.setValue(c.c1);
        dz().Check2.setValue(c.c2);
        Poikkileikkauksen_mittajanojen_piirto(o());
        EXPECT_EQ(montako(c.viiva), 1) << c.c1 << c.c2;
    }
}

// Without a left overhang no figure is written for it, while its extension line lies on
// the web's.
TEST_F(MittaviivaTest, TBeamWithoutLeftOverhang) {
    Suunnittelutila& s = laattapalkki();
    s.bf1 = 0;
    Poikkileikkauksen_mittajanojen_piirto(o());
    EXPECT_EQ(montako("line (100,-20)-(100,-80)"), 2);
    EXPECT_EQ(nootti("100"), nullptr);
    EXPECT_EQ(nootit().size(), 10u);
}

TEST_F(MittaviivaTest, LedgeBeamRowsInOrder) {
    leukapalkki();
    Poikkileikkauksen_mittajanojen_piirto(o());
    EXPECT_TRUE(viivatEnnenLukuja({
        "line (-135,-45)-(-135,645)",
        "line (150,0)-(-180,0)",
        "line (0,600)-(-180,600)",
        "note (-140,300) size=0.123 angle=-1.57 \"600\"",
        "line (-45,735)-(495,735)",
        "line (105,735)-(615,735)",
        "line (150,645)-(150,780)",
        "line (450,645)-(450,780)",
        "line (0,600)-(0,780)",
        "note (18.75,730) size=0.123 angle=0 \"150\"",
        "line (570,600)-(570,780)",
        "note (465,730) size=0.123 angle=0 \"120\"",
        "line (105,735)-(495,735)",
        "line (150,600)-(150,780)",
        "line (450,600)-(450,780)",
        "note (200,726) size=0.123 angle=0 \"300\"",
        // The side covers from the ledges' ends; the right figure's gap is its own cover's.
        "line (-45,667.5)-(70,667.5)",
        "line (25,587.5)-(25,690)",
        "note (25,645) size=0.123 angle=0 \"25\"",
        "line (615,667.5)-(500,667.5)",
        "line (545,587.5)-(545,690)",
        "note (571.25,645) size=0.123 angle=0 \"25\"",
        "line (82.5,-45)-(82.5,70)",
        "line (60,25)-(175,25)",
        "note (77.5,-4.5) size=0.123 angle=-1.57 \"25\"",
        // The bottom cover and the ledge heights left of the left ledge. The cover's figure,
        // set three offset units below the section (135, eleven of its advances in this small
        // lettering), is written over the middle of its span 575..600.
        "line (-45,645)-(-45,530)",
        "line (-90,575)-(25,575)",
        "note (-49.99,609.02) size=0.123 angle=-1.5707 \"25\"",
        "line (-67.5,645)-(-67.5,-45)",
        "line (-90,350)-(0,350)",
        "note (-72.5,525) size=0.123 angle=-1.57 \"250\"",
        "note (-72.5,245) size=0.123 angle=-1.5707 \"350\"",
    }));
    EXPECT_EQ(t().tekstiKoko, 0.123);
    EXPECT_EQ(t().x0, 150);
}

// The right ledge's width is a single, written as one; without a right ledge there is no
// figure for it and its lines fall on the web's.
TEST_F(MittaviivaTest, LedgeBeamRightLedgeSingleOrNone) {
    leukapalkki(150.1f);
    Poikkileikkauksen_mittajanojen_piirto(o());
    ASSERT_NE(nootti("150,1"), nullptr);

    leukapalkki(0);
    Poikkileikkauksen_mittajanojen_piirto(o());
    EXPECT_EQ(nootit().size(), 9u);
    EXPECT_EQ(montako("line (450,600)-(450,780)"), 2);
    EXPECT_EQ(montako("line (105,735)-(495,735)"), 2);
}

}  // namespace

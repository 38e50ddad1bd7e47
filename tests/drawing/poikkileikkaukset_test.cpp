// The outlines of the T-beam, the ledge beam and the slab strip with their frames, slab bars,
// edge stirrups, web stirrups and the slab's dimension lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "piirros_fixture.h"
#include "platform/draw/color.h"

using namespace morvik;
using namespace platform;

namespace {

using Rivit = std::vector<std::string>;

using morvik::testing::Kulmat;
using morvik::testing::kulmat;

struct OutlineFixture : morvik::testing::PiirrosFixture {
    bool on(const std::string& rivi) {
        const Rivit v = vedot();
        return std::find(v.begin(), v.end(), rivi) != v.end();
    }
    int montako(const std::string& alku) {
        int n = 0;
        for (const std::string& r : vedot())
            if (r.rfind(alku, 0) == 0) ++n;
        return n;
    }
    // The notes: what the stroke-font writer wrote where.
    std::vector<DrawOp> nootit() { return lajia(OpKind::Annotation); }
    const DrawOp* nootti(const std::string& teksti) {
        for (const DrawOp& op : opit())
            if (op.kind == OpKind::Annotation && op.text == teksti) return &op;
        return nullptr;
    }
};

// ---- T-beam -------------------------------------------------------------------------------

struct TPalkkiTest : OutlineFixture {
    // The flange example: a web 300 x 600 under a flange 200 thick overhanging 600 each way,
    // covers 25, main bars 12, stirrups 8 in A500HW; neither flange end a slab edge.
    Suunnittelutila& tPalkki(int vasen = 0, int oikea = 0) {
        Suunnittelutila& s = t();
        s.tyyppi = "Laattapalkki";
        s.B = 300;
        s.H = 600;
        s.bf1 = s.bf2 = 600;
        s.hf = 200;
        s.cSivu1 = s.cSivu2 = s.cYla = 25;
        s.cAla = 25;
        s.D = 12;
        s.Dw = 8;
        s.terasLaatu = "A500HW";
        s.ylareunaLisa = 10;
        s.tunnus = "T1";
        s.x = -1;
        s.x0 = 7;
        s.y0 = 8;
        s.mk = 3;
        s.piirtoY = 0;
        dz().Check1.setValue(vasen);
        dz().Check2.setValue(oikea);
        return s;
    }
};

// W = 1500 > H: k = 0.4 and a square of 2700 from -0.4 W, centred on mid-height. Three fills
// before any line; the slab bars of a slab that runs on at both sides; the flange bars one
// web width beyond the web; x0 at the web when it ends.
TEST_F(TPalkkiTest, FrameFillsSlabBarsAndFlangeBars) {
    Suunnittelutila& s = tPalkki();
    Poikkileikkauksen_piirto_laattapalkki(o());
    EXPECT_EQ(kulmat(kuva()), (Kulmat{-600, -1050, 2100, 1650}));
    EXPECT_NEAR(s.tekstiKoko, 0.45, 1e-12);
    EXPECT_EQ(s.x0, 600);
    EXPECT_EQ(s.y0, 0);
    EXPECT_EQ(s.mk, 1);

    const Rivit v = vedot();
    ASSERT_GT(v.size(), 4u);
    EXPECT_EQ(Rivit(v.begin(), v.begin() + 4),
              (Rivit{"filledbox (0,0)-(600,200)", "filledbox (600,0)-(900,600)", "filledbox (900,0)-(1500,200)",
                     "line (600,0)-(600,200)"}));
    EXPECT_EQ(opit()[0].color, RGB(175, 179, 188));
    EXPECT_EQ(opit()[3].color, RGB(0, 0, 0));
    // The top bar from beyond the left to the right web face's cover, and on from the flange's
    // left end past its right end.
    for (const char* r : {"line (-67.5,25)-(875,25)", "line (-90,35)-(875,35)", "line (275,25)-(1567.5,25)",
                          "line (275,35)-(1567.5,35)"})
        EXPECT_TRUE(on(r)) << r;
    // The bottom bars: from the window's left edge 100 into the web and back, from x = SW
    // into the web, its upper edge a relative line out to 800 + 600 + 100 + 1350.
    EXPECT_EQ(std::count(v.begin(), v.end(), "line (-600,175)-(700,175)"), 1);
    EXPECT_TRUE(on("line (700,175)-(700,165)"));
    EXPECT_TRUE(on("line (700,165)-(-600,165)"));
    EXPECT_TRUE(on("line (2700,175)-(800,175)"));
    EXPECT_TRUE(on("line (800,165)-(2850,165)"));
    // No end faces, the top and the undersides run out to the window.
    EXPECT_FALSE(on("line (0,200)-(0,0)"));
    EXPECT_FALSE(on("line (1500,0)-(1500,200)"));
    EXPECT_TRUE(on("line (-600,0)-(0,0)"));
    EXPECT_TRUE(on("line (1500,200)-(2700,200)"));

    const std::vector<DrawOp> ympyrat = lajia(OpKind::Circle);
    ASSERT_EQ(ympyrat.size(), 2u);
    for (const DrawOp& c : ympyrat) {
        EXPECT_EQ(c.y1, 158);
        EXPECT_EQ(c.radius, 5);
        EXPECT_EQ(kuva().displayList().stateOf(c).fillStyle, 0);
        EXPECT_EQ(kuva().displayList().stateOf(c).fillColor, QBColor(0));
    }
    EXPECT_EQ(ympyrat[0].x1, 300);
    EXPECT_EQ(ympyrat[1].x1, 1200);
    EXPECT_EQ(s.x, 1200);

    // The web's type-A stirrup, the dimension lines, the caption last.
    EXPECT_EQ(s.hakatyyppi, "A");
    EXPECT_EQ(s.uumanHakatyyppi, "A");
    EXPECT_EQ(s.telaR, 15);
    EXPECT_EQ(s.hakaSuora, 50);
    EXPECT_EQ(v.back(), "print (-465,-996) \"T1\"");
    EXPECT_EQ(kuva().ForeColor(), RGB(0, 0, 0));
}

// A high section takes k = 0.5, centred on the web's axis; H = W the same branch.
TEST_F(TPalkkiTest, HighSectionCentredOnTheWeb) {
    Suunnittelutila& s = tPalkki();
    s.H = 800;
    s.bf1 = 100;
    s.bf2 = 200;
    Poikkileikkauksen_piirto_laattapalkki(o());
    EXPECT_EQ(kulmat(kuva()), (Kulmat{-550, -400, 1050, 1200}));
    EXPECT_NEAR(s.tekstiKoko, 1600.0 / 6000, 1e-12);
    EXPECT_EQ(s.x0, 100);
    // Neither overhang is wider than the web: no flange bar, x as it was.
    EXPECT_TRUE(lajia(OpKind::Circle).empty());
    EXPECT_EQ(s.x, -1);

    s.H = 600;
    Poikkileikkauksen_piirto_laattapalkki(o());
    EXPECT_EQ(kulmat(kuva()), (Kulmat{-350, -300, 850, 900}));
}

// The ends by the check boxes: a ticked end gets its end face; a lone slab edge its U-stirrup
// opening to the web with a bar in each bend; both ends the closed stirrup round the flange.
// The U of the right edge backs on x = 1475, of the left on x = 25, its outer back from 50
// to 150 (R = 25, height 150).
TEST_F(TPalkkiTest, FlangeEndsByTheCheckBoxes) {
    struct {
        int vasen, oikea;
        bool vasenPaaty, oikeaPaaty, vasenU, oikeaU;
        const char* tyyppi;
        int ympyroita;
    } tapaukset[] = {
        {0, 0, false, false, false, false, "A", 2},
        {1, 0, true, false, true, false, "A", 4},
        {0, 1, false, true, false, true, "A", 4},
        {1, 1, true, true, false, false, "B", 6},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.vasen) + std::to_string(c.oikea));
        Suunnittelutila& s = tPalkki(c.vasen, c.oikea);
        Poikkileikkauksen_piirto_laattapalkki(o());
        EXPECT_EQ(on("line (0,200)-(0,0)"), c.vasenPaaty);
        EXPECT_EQ(on("line (1500,0)-(1500,200)"), c.oikeaPaaty);
        EXPECT_EQ(on("line (25,50)-(25,150)"), c.vasenU);
        EXPECT_EQ(on("line (1475,50)-(1475,150)"), c.oikeaU);
        EXPECT_EQ(on("circle (44.8,155.2) r=5"), c.vasenU || (c.vasen && c.oikea));
        EXPECT_EQ(on("circle (1455.2,44.8) r=5"), c.oikeaU || (c.vasen && c.oikea));
        EXPECT_EQ(montako("circle "), c.ympyroita);
        EXPECT_EQ(s.hakatyyppi, c.tyyppi);
        EXPECT_EQ(s.uumanHakatyyppi, "A");
        EXPECT_EQ(s.x0, 600);
        for (const DrawOp& ympyra : lajia(OpKind::Circle))
            EXPECT_EQ(kuva().displayList().stateOf(ympyra).fillStyle, 0);
    }
}

// A side without an overhang has no slab: whether its box is ticked or not, nothing drawn
// between the top face and the flange's underside reaches beyond the web on that side further
// than the dimension lines there (the top cover's extension lines 2u out on the left, the
// heights' line 6u out on the right), while on the side with an overhang the slab runs on
// to the window's edge as before. The web's face runs up to the top on that side.
TEST_F(TPalkkiTest, NothingOfAFlangeWhereThereIsNoOverhang) {
    for (const int ruksi : {0, 1}) {
        SCOPED_TRACE(ruksi);
        Suunnittelutila& s = tPalkki(ruksi, 0);
        s.bf1 = 0;
        Poikkileikkauksen_piirto_laattapalkki(o());
        const double u = kuva().ScaleHeight() / 40;
        double vasemmalla = 1e300, oikealla = -1e300;
        for (const DrawOp& op : lajia(OpKind::Line)) {
            if (std::max(op.y1, op.y2) < 0 || std::min(op.y1, op.y2) > s.hf) continue;
            vasemmalla = std::min<double>(vasemmalla, std::min(op.x1, op.x2));
            oikealla = std::max<double>(oikealla, std::max(op.x1, op.x2));
        }
        EXPECT_GE(vasemmalla, -2 * u - 0.01);
        EXPECT_GE(oikealla, kuva().ScaleLeft() + kuva().ScaleWidth());
        EXPECT_TRUE(on("line (0,0)-(0,200)"));

        s = tPalkki(0, ruksi);
        s.bf2 = 0;
        Poikkileikkauksen_piirto_laattapalkki(o());
        vasemmalla = 1e300;
        oikealla = -1e300;
        for (const DrawOp& op : lajia(OpKind::Line)) {
            if (std::max(op.y1, op.y2) < 0 || std::min(op.y1, op.y2) > s.hf) continue;
            vasemmalla = std::min<double>(vasemmalla, std::min(op.x1, op.x2));
            oikealla = std::max<double>(oikealla, std::max(op.x1, op.x2));
        }
        EXPECT_FLOAT_EQ(vasemmalla, kuva().ScaleLeft());
        EXPECT_LE(oikealla, 900 + 6 * kuva().ScaleHeight() / 40 + 0.01);
        EXPECT_TRUE(on("line (900,0)-(900,200)"));
    }
}

// An overhang beyond a lone slab edge gets a bottom bar of its own only when it is more than
// twice the flange's thickness.
TEST_F(TPalkkiTest, OwnBottomBarOnlyAboveTwiceTheFlange) {
    for (const double bf : {400.0, 401.0}) {
        SCOPED_TRACE(bf);
        Suunnittelutila& s = tPalkki(1, 0);
        s.bf1 = bf;
        Poikkileikkauksen_piirto_laattapalkki(o());
        EXPECT_EQ(on("line (25,175)-(" + std::to_string(static_cast<int>(bf) + 100) + ",175)"), bf > 400);
        // The top bar from the edge's cover, closed there by a line down.
        EXPECT_TRUE(on("pset (25,25)"));
        EXPECT_TRUE(on("line (25,25)-(25,35)"));

        s = tPalkki(0, 1);
        s.bf2 = bf;
        Poikkileikkauksen_piirto_laattapalkki(o());
        const double xe = 600 + 300 + bf - 25;
        auto luku = [](double v) { return defaultText(v, '.'); };
        EXPECT_EQ(on("line (" + luku(xe) + ",175)-(800,175)"), bf > 400);
    }
}

// The web's hooks need 1.866 (r + Dw) + 0.5 L: a tie takes type A; less room type C, with x0
// moved to the web first and only once. A 12 mm stirrup (mandrel 50, hooks of 60) needs
// 99.042.
TEST_F(TPalkkiTest, WebStirrupByTheRoomForItsHooks) {
    Suunnittelutila& s = tPalkki();
    s.Dw = 12;
    s.cSivu1 = s.cSivu2 = 0;
    const double tarve = 1.866 * (25 + 12) + 0.5 * 60;
    EXPECT_NEAR(tarve, 99.042, 1e-12);
    s.B = tarve;
    Poikkileikkauksen_piirto_laattapalkki(o());
    EXPECT_EQ(s.hakatyyppi, "A");
    EXPECT_EQ(s.hakaSuora, 60);
    EXPECT_EQ(s.telaR, 25);

    s = tPalkki();
    s.Dw = 12;
    s.cSivu1 = s.cSivu2 = 0;
    s.B = std::nextafter(tarve, 0.0);
    Poikkileikkauksen_piirto_laattapalkki(o());
    EXPECT_EQ(s.hakatyyppi, "C");

    // A 100 mm web with covers of 20 has 60 for the 67.918 that 8 mm hooks need.
    s = tPalkki();
    s.B = 100;
    s.cSivu1 = s.cSivu2 = 20;
    Poikkileikkauksen_piirto_laattapalkki(o());
    EXPECT_EQ(s.hakatyyppi, "C");
    EXPECT_EQ(s.uumanHakatyyppi, "C");
    EXPECT_EQ(s.x0, 600);
    // The closed stirrup's outer top-left bend about (620 + 23, 25 + 23).
    EXPECT_TRUE(on("arc (643,48) r=23 from 1.5707 to 3.1415"));
}

// Both ends slab edges and a web too narrow for hooks: the flange's stirrup is drawn after the
// web's, and the web keeps its letter.
TEST_F(TPalkkiTest, BothEndsKeepTheWebsLetter) {
    Suunnittelutila& s = tPalkki(1, 1);
    s.B = 100;
    s.cSivu1 = s.cSivu2 = 20;
    Poikkileikkauksen_piirto_laattapalkki(o());
    EXPECT_EQ(s.hakatyyppi, "B");
    EXPECT_EQ(s.uumanHakatyyppi, "C");
}

// A section without width or height: the cleared frame and nothing else, for each outline.
TEST_F(TPalkkiTest, NoSectionDrawsNothing) {
    Suunnittelutila& s = tPalkki();
    s.uumanHakatyyppi = "C";
    s.H = 0;
    kuva().Line(0, 0, 1, 1);
    Poikkileikkauksen_piirto_laattapalkki(o());
    EXPECT_TRUE(opit().empty());
    EXPECT_TRUE(std::isfinite(s.tekstiKoko));
    EXPECT_EQ(s.uumanHakatyyppi, "");

    s.tyyppi = "Leukapalkki";
    s.bLeuka1 = s.bLeuka2 = 0;
    s.B = 0;
    s.H = 600;
    kuva().Line(0, 0, 1, 1);
    Poikkileikkauksen_piirto_leukapalkki(o());
    EXPECT_TRUE(opit().empty());
    EXPECT_TRUE(std::isfinite(s.tekstiKoko));

    s.tyyppi = "Laatta";
    s.bLaatta = 1000;
    s.hLaatta = -5;
    kuva().Line(0, 0, 1, 1);
    Poikkileikkauksen_piirto_laatta(o());
    EXPECT_TRUE(opit().empty());
    EXPECT_TRUE(std::isfinite(s.tekstiKoko));
    EXPECT_EQ(s.mk, 1);
}

// ---- Ledge beam -------------------------------------------------------------------------

struct LeukapalkkiTest : OutlineFixture {
    Suunnittelutila& leuka(double B, double b1, double b2, double H, double hLeuka) {
        Suunnittelutila& s = t();
        s.tyyppi = "Leukapalkki";
        s.B = B;
        s.bLeuka1 = b1;
        s.bLeuka2 = static_cast<float>(b2);
        s.H = H;
        s.hLeuka = s.hLeuka2 = hLeuka;
        s.cSivu1 = s.cSivu2 = s.cYla = 30;
        s.cAla = 30;
        s.Dw = 8;
        s.terasLaatu = "A500HW";
        s.telaR = 15;
        s.hakaSuora = 50;
        s.tunnus = "L1";
        s.x0 = 7;
        s.y0 = 8;
        s.mk = 3;
        s.piirtoY = 5;
        return s;
    }
};

TEST_F(LeukapalkkiTest, FramesFillsAndOutline) {
    Suunnittelutila& s = leuka(300, 150, 150, 700, 300);
    s.hLeuka2 = 250;
    Poikkileikkauksen_piirto_leukapalkki(o());
    EXPECT_EQ(kulmat(kuva()), (Kulmat{-700, -650, 1150, 1350}));
    EXPECT_NEAR(s.tekstiKoko, 2000.0 / 6000, 1e-12);
    const Rivit v = vedot();
    ASSERT_GT(v.size(), 13u);
    // The right ledge's fill is hLeuka2 high.
    EXPECT_EQ(Rivit(v.begin(), v.begin() + 13),
              (Rivit{"filledbox (0,400)-(150,700)", "filledbox (150,0)-(450,700)", "filledbox (450,400)-(600,650)",
                     "pset (150,0)", "line (150,0)-(450,0)", "line (450,0)-(450,400)", "line (450,400)-(600,400)",
                     "line (600,400)-(600,700)", "line (600,700)-(0,700)", "line (0,700)-(0,400)",
                     "line (0,400)-(150,400)", "line (150,400)-(150,0)",
                     // The ledge stirrup's inner edge first, its top-left bend about (30 + 23, 430 + 23).
                     "arc (53,453) r=15 from 1.5707 to 3.1415"}));
    EXPECT_EQ(s.piirtoY, 0);

    leuka(300, 200, 200, 500, 250);
    Poikkileikkauksen_piirto_leukapalkki(o());
    EXPECT_EQ(kulmat(kuva()), (Kulmat{-600, -700, 1300, 1200}));
}

// The web's hooks must fit beside the ledge stirrup's lap of 80: with r = 15 they need
// 1.866 · 23 + 40 = 82.918. Both shapes end with x0 at the web; the caption comes before
// the dimension lines' figures.
TEST_F(LeukapalkkiTest, WebStirrupBesideTheLedgeStirrupsLap) {
    struct {
        double B;
        const char* tyyppi;
    } tapaukset[] = {{140, "C"}, {143, "A"}};
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.B);
        Suunnittelutila& s = leuka(c.B, 150, 150, 600, 250);
        Poikkileikkauksen_piirto_leukapalkki(o());
        EXPECT_EQ(s.hakatyyppi, c.tyyppi);
        EXPECT_EQ(s.x0, 150);
        EXPECT_EQ(s.y0, 0);
        EXPECT_EQ(s.mk, 1);
        EXPECT_EQ(s.piirtoY, 0);
        const auto& ops = opit();
        const auto teksti = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.kind == OpKind::Text; });
        const auto nootti = std::find_if(ops.begin(), ops.end(),
                                         [](const DrawOp& op) { return op.kind == OpKind::Annotation; });
        ASSERT_NE(teksti, ops.end());
        EXPECT_EQ(teksti->text, "L1");
        EXPECT_LT(teksti - ops.begin(), nootti - ops.begin());
    }
}

// ---- Slab strip -------------------------------------------------------------------------

struct LaattaTest : OutlineFixture {
    Suunnittelutila& laatta(double b, double h, int kapea = 0) {
        Suunnittelutila& s = t();
        s.tyyppi = "Laatta";
        s.bLaatta = b;
        s.hLaatta = h;
        s.cSivu1 = s.cSivu2 = s.cYla = 25;
        s.cAla = 25;
        s.DristI = 0;
        s.D = 10;
        s.x0 = 7;
        s.y0 = 8;
        s.mk = 3;
        dz().Check3.setValue(kapea);
        return s;
    }
    // The lines drawn dashed.
    int katkoviivoja() {
        int n = 0;
        for (const DrawOp& op : lajia(OpKind::Line))
            if (kuva().displayList().stateOf(op).drawStyle == 1) ++n;
        return n;
    }
};

TEST_F(LaattaTest, FramesAndKind) {
    struct {
        double b, h;
        int kapea;
        Kulmat kulmat;
        bool leveä;
    } tapaukset[] = {
        {1000, 200, 0, {-600, -1000, 1600, 1200}, true},
        {1000, 200, 1, {-600, -1000, 1600, 1200}, false},
        {800, 200, 0, {-500, -800, 1300, 1000}, false},
        {800, 200, 1, {-500, -800, 1300, 1000}, false},
        {300, 400, 0, {-540, -490, 840, 890}, false},
        {400, 400, 0, {-520, -520, 920, 920}, false},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.b) + " " + std::to_string(c.kapea));
        Suunnittelutila& s = laatta(c.b, c.h, c.kapea);
        dz().Syottokotelo[15].setVisible(false);
        dz().Syottokotelo[4].setVisible(true);
        Poikkileikkauksen_piirto_laatta(o());
        EXPECT_TRUE(kuva().Visible());
        EXPECT_EQ(kulmat(kuva()), c.kulmat);
        EXPECT_EQ(s.x0, 0);
        EXPECT_EQ(s.y0, 0);
        EXPECT_EQ(s.mk, 1);
        EXPECT_NEAR(s.tekstiKoko, kuva().ScaleHeight() / 6000.0, 1e-12);
        EXPECT_TRUE(dz().Syottokotelo[15].Visible());
        EXPECT_FALSE(dz().Syottokotelo[4].Visible());
        EXPECT_EQ(vedot().front(), "filledbox (0,0)-(" + std::to_string(static_cast<int>(c.b)) + "," +
                                       std::to_string(static_cast<int>(c.h)) + ")");
        // The wide strip's dashed band; the narrow member's U-stirrups, two in the section
        // with both edges and their detail with the outer edge only.
        EXPECT_EQ(katkoviivoja(), c.leveä ? 2 : 0);
        EXPECT_EQ(static_cast<int>(lajia(OpKind::Arc).size()), c.leveä ? 0 : 4 + 4 + 2);
        EXPECT_EQ(kuva().DrawStyle(), 0);
        EXPECT_EQ(kuva().ForeColor(), RGB(0, 0, 0));
    }
}

// The narrow example 800 x 200, covers 25, bars 10: the crossing layer one line at 165, the
// U-stirrups 25 from each face, 140 high and 400 long, the detail a third down at yD = -200
// with its figures.
TEST_F(LaattaTest, NarrowMemberWithItsUStirrupsAndDetail) {
    Suunnittelutila& s = laatta(800, 200);
    Poikkileikkauksen_piirto_laatta(o());
    const Rivit v = vedot();
    const Rivit alku{"filledbox (0,0)-(800,200)", "pset (0,0)",          "line (0,0)-(800,0)",
                     "line (800,0)-(800,200)",    "line (800,200)-(0,200)", "line (0,200)-(0,0)",
                     "pset (25,165)",             "line (25,165)-(775,165)", "line (775,165)-(775,165)",
                     "line (775,165)-(25,165)",   "line (25,165)-(25,165)"};
    ASSERT_GT(v.size(), alku.size());
    EXPECT_EQ(Rivit(v.begin(), v.begin() + static_cast<long>(alku.size())), alku);
    // The outer backs of the two U-stirrups (R = 23) and of the detail.
    EXPECT_TRUE(on("line (25,48)-(25,142)"));
    EXPECT_TRUE(on("line (775,48)-(775,142)"));
    EXPECT_TRUE(on("pset (400,-200)"));
    EXPECT_TRUE(on("line (0,-177)-(0,-83)"));
    EXPECT_NEAR(s.tekstiKoko, 0.3, 1e-12);
    const DrawOp* korkeus = nootti("140");
    ASSERT_NE(korkeus, nullptr);
    EXPECT_NEAR(korkeus->x1, -5, 1e-4);
    EXPECT_NEAR(korkeus->y1, -200 + 140 / 1.2, 1e-4);
    EXPECT_FLOAT_EQ(korkeus->size, static_cast<float>(0.3 / 1.1));
    EXPECT_FLOAT_EQ(korkeus->angle, -1.57f);
    const DrawOp* pituus = nootti("400");
    ASSERT_NE(pituus, nullptr);
    EXPECT_EQ(pituus->x1, 200);
    EXPECT_EQ(pituus->y1, -218);
    EXPECT_EQ(pituus->angle, 0);
}

// Under a designed upper layer the crossing layer is the lower layer's band, green, and the
// U-stirrups stand at its cover, cAla - DristI, reaching 10 below the cover line.
TEST_F(LaattaTest, LowerLayerBandInGreen) {
    Suunnittelutila& s = laatta(800, 200);
    s.DristI = 12;
    s.cAla = 37;
    Poikkileikkauksen_piirto_laatta(o());
    const Rivit v = vedot();
    const auto pset = std::find(v.begin(), v.end(), "pset (25,163)");
    ASSERT_NE(pset, v.end());
    EXPECT_EQ(Rivit(pset, pset + 5), (Rivit{"pset (25,163)", "line (25,163)-(775,163)", "line (775,163)-(775,175)",
                                            "line (775,175)-(25,175)", "line (25,175)-(25,163)"}));
    const DrawOp& vihrea = opit()[static_cast<std::size_t>(pset - v.begin())];
    EXPECT_EQ(vihrea.color, QBColor(2));
    // Height 200 - 37 - 25 + 10 = 148: the outer back from 48 to 150.
    EXPECT_TRUE(on("line (25,48)-(25,150)"));
    EXPECT_TRUE(on("line (775,48)-(775,150)"));
    EXPECT_NE(nootti("148"), nullptr);
    // The side covers' figures are cAla; the bottom cover's is the lower layer's.
    const std::vector<DrawOp> n = nootit();
    ASSERT_GE(n.size(), 3u);
    EXPECT_EQ(n[n.size() - 3].text, "37");
    EXPECT_EQ(n.back().text, "25");
}

// The wide strip: the faces across the window, then the crossing layer dashed in palette 0,
// one bar's thickness on the bars, or the lower layer under a designed upper one.
TEST_F(LaattaTest, WideStripFacesAndDashedBand) {
    for (const int DristI : {0, 12}) {
        SCOPED_TRACE(DristI);
        Suunnittelutila& s = laatta(1000, 200);
        s.DristI = static_cast<std::int16_t>(DristI);
        Poikkileikkauksen_piirto_laatta(o());
        const Rivit v = vedot();
        ASSERT_GT(v.size(), 6u);
        // Each line from ScaleLeft to x = ScaleWidth, beyond the window's right edge.
        const Rivit kaista = DristI == 0 ? Rivit{"line (-600,165)-(2200,165)", "line (-600,155)-(2200,155)"}
                                         : Rivit{"line (-600,175)-(2200,175)", "line (-600,187)-(2200,187)"};
        EXPECT_EQ(Rivit(v.begin(), v.begin() + 6),
                  (Rivit{"filledbox (0,0)-(1000,200)", "pset (-600,0)", "line (-600,0)-(1600,0)",
                         "line (-600,200)-(2200,200)", kaista[0], kaista[1]}));
        EXPECT_EQ(kuva().displayList().stateOf(opit()[4]).drawStyle, 1);
        EXPECT_EQ(kuva().displayList().stateOf(opit()[5]).drawStyle, 1);
        EXPECT_EQ(opit()[4].color, QBColor(0));
        EXPECT_EQ(kuva().displayList().stateOf(opit()[6]).drawStyle, 0);
    }
}

// The strip 1000 x 200 with covers 25 in its window (-600, -1000)-(1600, 1200): u = 55.
TEST_F(LaattaTest, SlabDimensionLines) {
    Suunnittelutila& s = laatta(1000, 200);
    kuva().Scale(-600, -1000, 1600, 1200);
    s.x0 = s.y0 = 0;
    s.mk = 1;
    Poikkileikkauksen_mittajanojen_piirto_laatta(o());
    EXPECT_NEAR(s.tekstiKoko, 2200.0 / 6000, 1e-12);
    for (const char* r : {"line (-165,-55)-(-165,255)", "line (0,0)-(-220,0)", "line (0,200)-(-220,200)",
                          "line (-55,365)-(1055,365)", "line (0,255)-(0,420)", "line (1000,255)-(1000,420)",
                          "line (-82.5,-55)-(-82.5,80)", "line (-110,25)-(25,25)", "line (-82.5,255)-(-82.5,120)",
                          "line (-110,175)-(25,175)"})
        EXPECT_TRUE(on(r)) << r;
    const std::vector<DrawOp> n = nootit();
    ASSERT_EQ(n.size(), 4u);
    struct {
        const char* teksti;
        float x, y, kulma;
    } odotetut[] = {// The thickness's figure from its place at 0.625 h would end half a pixel under the
                    // top face's extension line: it keeps its room from it by the least move
                    // along its span.
                    {"200", -170.0073f, 134.1667f, -1.57f}, {"1000", 454.545f, 360, 0}, {"25", -87.5, -5.5, -1.57f},
                    {"25", -87.5, 365, -1.57f}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(n[i].text, odotetut[i].teksti);
        EXPECT_NEAR(n[i].x1, odotetut[i].x, 1e-3);
        EXPECT_NEAR(n[i].y1, odotetut[i].y, 1e-3);
        EXPECT_EQ(n[i].angle, odotetut[i].kulma);
        EXPECT_FLOAT_EQ(n[i].size, static_cast<float>(2200.0 / 6000));
    }
}

// The side covers only below a metre's width; the bottom cover's figure is cAla - DristI,
// worked out without a 16-bit limit.
TEST_F(LaattaTest, SideCoversBelowAMetreAndTheLowerLayersCover) {
    struct {
        double b;
        std::int16_t cAla, DristI;
        std::size_t nootteja;
        const char* alaPeite;
    } tapaukset[] = {
        {1000, 25, 0, 4, "25"},
        {999, 25, 0, 6, "25"},
        {999, 37, 12, 6, "25"},
        {1000, 32767, -1, 4, "32768"},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.b);
        Suunnittelutila& s = laatta(c.b, 200);
        s.cAla = c.cAla;
        s.DristI = c.DristI;
        kuva().Cls();
        kuva().Scale(-600, -1000, 1600, 1200);
        s.x0 = s.y0 = 0;
        s.mk = 1;
        Poikkileikkauksen_mittajanojen_piirto_laatta(o());
        const std::vector<DrawOp> n = nootit();
        ASSERT_EQ(n.size(), c.nootteja);
        EXPECT_EQ(n.back().text, c.alaPeite);
        if (c.b == 999 && c.DristI == 0) {
            // 1.5u below the bottom face, reaching u past the cover line; the figures u below
            // the face, the right one SH/10 left of the right face.
            EXPECT_TRUE(on("line (-55,282.5)-(80,282.5)"));
            EXPECT_TRUE(on("line (25,187.5)-(25,310)"));
            EXPECT_TRUE(on("line (1054,282.5)-(919,282.5)"));
            EXPECT_TRUE(on("line (974,187.5)-(974,310)"));
            EXPECT_EQ(n[2].x1, 25);
            EXPECT_EQ(n[2].y1, 255);
            EXPECT_EQ(n[3].x1, 779);
            EXPECT_EQ(n[3].y1, 255);
        }
    }
}

}  // namespace

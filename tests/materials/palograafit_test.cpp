// The fire-table graphs: the marker's place and colour, the corner-bar note, the slab's
// zones, the window's switch, and the picture window's button that opens them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "diagrams/kuva.h"
#include "drawing/ohitus.h"
#include "drawing/tekstialat.h"
#include "input/devezavi.h"
#include "materials/graafeja.h"

using namespace morvik;
using namespace platform;

namespace {

struct PalograafitTest : morvik::testing::OhjelmaFixture {
    void SetUp() override {
        kaynnista();
        Suunnittelutila& s = t();
        s.bPalo = 300;
        s.B = 300;
        s.bminPalo = 120;
        s.aPaloV = 25;
        s.aPaloJ = 12;
        s.H = 500;
        s.dTanko = 460;
        s.kulmaLisaPaloV = 0;
        s.kulmaLisaPaloJ = 10;
    }
    Graafeja& g() { return o().Graafeja(); }
    std::vector<DrawOp> viivat() {
        std::vector<DrawOp> v;
        for (const DrawOp& op : g().displayList().ops())
            if (op.kind == OpKind::Line) v.push_back(op);
        return v;
    }
    bool tekstina(const std::string& teksti) {
        for (const DrawOp& op : g().displayList().ops())
            if (op.kind == OpKind::Text && op.text == teksti) return true;
        return false;
    }
    // The marker: the last four lines, pen 3, one colour.
    void merkki(double x, double a, double karki, double kanta, Color vari) {
        const std::vector<DrawOp> v = viivat();
        ASSERT_GE(v.size(), 4u);
        const DrawOp* m = &v[v.size() - 4];
        const float odotus[4][4] = {
            {static_cast<float>(x), 0, static_cast<float>(x), static_cast<float>(a)},
            {static_cast<float>(x), static_cast<float>(a), 0, static_cast<float>(a)},
            {0, static_cast<float>(a), static_cast<float>(karki), static_cast<float>(a + kanta)},
            {0, static_cast<float>(a), static_cast<float>(karki), static_cast<float>(a - kanta)}};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(m[i].x1, odotus[i][0]);
            EXPECT_EQ(m[i].y1, odotus[i][1]);
            EXPECT_EQ(m[i].x2, odotus[i][2]);
            EXPECT_EQ(m[i].y2, odotus[i][3]);
            EXPECT_EQ(m[i].color, vari);
            EXPECT_EQ(g().displayList().stateOf(m[i]).drawWidth, 3);
        }
        EXPECT_EQ(g().ForeColor(), QBColor(0));
        EXPECT_EQ(g().DrawWidth(), 1);
    }
};

TEST_F(PalograafitTest, TheBeamMarker) {
    struct Tapaus {
        const char* mika;
        double B;
        std::int16_t bPalo;
        double H;
        Color vari;
    };
    // H - dTanko against a = 25 and B against bminPalo = 120, strictly.
    const Tapaus tapaukset[] = {
        {"meets the table", 300, 300, 500, QBColor(2)},
        {"bars too low", 300, 300, 480, QBColor(12)},
        {"bars exactly at a", 300, 300, 485, QBColor(2)},
        {"web too narrow", 100, 300, 500, QBColor(12)},
        {"web exactly at the minimum", 120, 300, 500, QBColor(2)},
        {"a ledge beam at its bottom width", 150, 450, 500, QBColor(2)},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.mika);
        t().B = c.B;
        t().bPalo = c.bPalo;
        t().H = c.H;
        dz().PalografPaVaptu();
        EXPECT_TRUE(g().Visible());
        EXPECT_EQ(g().Caption, t().ohjelmanNimi);
        merkki(c.bPalo, 25, 40, 2, c.vari);
        EXPECT_TRUE(tekstina("Vapaasti tuetun palkin pääraudoituksen keskiöetäisyyden vähimmäisarvot"));
    }
    // A beam wider than the graph: its upright would stand off the graph, and its level line
    // comes in from the graph's end at 800, short of the web column beside it.
    t().bPalo = 5000;
    dz().PalografPaVaptu();
    const std::vector<DrawOp> v = viivat();
    ASSERT_GE(v.size(), 3u);
    const DrawOp& taso = v[v.size() - 3];
    EXPECT_EQ((std::array<float, 4>{taso.x1, taso.y1, taso.x2, taso.y2}), (std::array<float, 4>{800, 25, 0, 25}));
    for (const DrawOp& op : v) EXPECT_LE(std::max(op.x1, op.x2), 800);
    // The continuous graph's own colour and axis distance.
    t().B = 300;
    t().bPalo = 300;
    t().H = 500;
    dz().PalografPajatku();
    merkki(300, 12, 40, 2, QBColor(9));
    EXPECT_TRUE(tekstina("Jatkuvan palkin pääraudoituksen keskiöetäisyyden vähimmäisarvot"));
}

TEST_F(PalograafitTest, TheGridTheClassesAndTheCornerNote) {
    const char* kPuhe = "Nurkkatankojen osalta keskiöetäisyyksiin lisättävä 10mm, jos raudoitus yhdessä kerroksessa.";
    // R60 at 250 mm: no increment in the simply supported table, 10 in the continuous one.
    dz().PalografPaVaptu();
    EXPECT_FALSE(tekstina(kPuhe));
    EXPECT_EQ(g().ScaleLeft(), -100);
    EXPECT_EQ(g().ScaleTop(), 120);
    EXPECT_EQ(g().ScaleWidth(), 1000);
    EXPECT_EQ(g().ScaleHeight(), -140);
    // 6 class lines of 21 segments in pen 3 and the marker's 4; the grid in pen 1, each of
    // its 41 grey and 9 + 21 black lines broken where a class label stands on it.
    int luokkaviivoja = 0;
    for (const DrawOp& op : viivat())
        if (g().displayList().stateOf(op).drawWidth == 3) ++luokkaviivoja;
    EXPECT_EQ(luokkaviivoja, 21 + 4);
    for (const char* teksti :
         {"R30", "R240", " 80", "160", "Uuman", "vähimmäis-", "paksuus", "Palkin leveys(mm)", " 800 ", " 100 ", " 0 "})
        EXPECT_TRUE(tekstina(teksti)) << teksti;
    dz().PalografPajatku();
    EXPECT_TRUE(tekstina(kPuhe));
    t().kulmaLisaPaloV = 10;
    dz().PalografPaVaptu();
    EXPECT_TRUE(tekstina(kPuhe));
}

TEST_F(PalograafitTest, TheSlabMarkerByItsSupportKind) {
    struct Tapaus {
        std::int16_t laji;
        double x;
    };
    // At 50 the marker's level line and arrow head pass between the labels; only the upright
    // of kind 0, at 15, crosses them (below).
    t().aPaloL = 50;
    for (const Tapaus c : {Tapaus{1, 50}, Tapaus{2, 85}, Tapaus{3, 85}, Tapaus{4, 85}}) {
        SCOPED_TRACE(c.laji);
        t().laattatyyppiPalo = c.laji;
        dz().PaloGrafLaatta();
        merkki(c.x, 50, 4, 1, QBColor(9));
        EXPECT_TRUE(tekstina("REI 90 hs min= 100 "));
        EXPECT_TRUE(tekstina("1,5 < ly/lx <=2 "));
    }
    // A kind below 0 has no zone: the graph without the marker (6 step lines of 26
    // segments, 17 grid lines).
    t().laattatyyppiPalo = -1;
    dz().PaloGrafLaatta();
    EXPECT_EQ(viivat().size(), 26u + 17);
}

// The class labels of the slab graph stand against their own level lines, at the left of the
// graph, clear of the step lines of pen 3 (the next classes' steps stand where the longer
// labels reach: R90's crossed "REI 60 hs min= 80 ", R180's "REI 120 hs min= 120", R60's
// level at 15 the top of "REI 30 hs min= 60 ") and of each other and the axis figures; the
// grid and the marker (kind 0: its upright at 15 runs up through the labels, its arrow head
// under "REI 90 hs min= 100 ") give way to them.
TEST_F(PalograafitTest, TheSlabLabelsClearOfTheSteps) {
    t().aPaloL = 30;
    t().laattatyyppiPalo = 0;
    dz().PaloGrafLaatta();
    const DisplayList& lista = g().displayList();
    // The rest of the lines: the grid's and the marker's, and the ink of each.
    std::vector<std::array<Px, 4>> muut;
    double merkinPystya = 0;
    for (const DrawOp& op : lista.ops()) {
        const DrawState& tila = lista.stateOf(op);
        if (op.kind != OpKind::Line || (tila.drawWidth == 3 && op.color == QBColor(0))) continue;
        const ScaleSnapshot& s = tila.scale;
        muut.push_back(kaista({s.toDeviceX(op.x1), s.toDeviceY(op.y1)}, {s.toDeviceX(op.x2), s.toDeviceY(op.y2)},
                              tila.penWidthPx() / 2));
        if (op.color == QBColor(9) && op.x1 == 15 && op.x2 == 15) merkinPystya += std::abs(op.y2 - op.y1);
    }
    // The upright passes five labels with a gap at each, and is drawn on between them.
    EXPECT_GT(merkinPystya, 10);
    EXPECT_LT(merkinPystya, 30);
    std::vector<std::array<Px, 4>> askeleet;
    for (const DrawOp& op : lista.ops()) {
        const DrawState& tila = lista.stateOf(op);
        if (op.kind != OpKind::Line || tila.drawWidth != 3 || op.x1 != op.x2 || op.color != QBColor(0)) continue;
        const ScaleSnapshot& s = tila.scale;
        // Its squared ends lie on the level lines that bound the rows.
        const double p = tila.penWidthPx() / 2;
        const double y1 = s.toDeviceY(op.y1), y2 = s.toDeviceY(op.y2), suunta = y2 > y1 ? 1 : -1;
        askeleet.push_back(kaista({s.toDeviceX(op.x1), y1 + suunta * p}, {s.toDeviceX(op.x2), y2 - suunta * p}, p));
    }
    ASSERT_EQ(askeleet.size(), 10u);
    const std::vector<Tekstiala> tekstit = tekstienAlat(lista);
    int nimia = 0;
    for (const DrawOp& op : lista.ops()) {
        Tekstiala a;
        if (op.kind != OpKind::Text || op.text.rfind("REI ", 0) != 0 || !tekstinAla(lista, op, a)) continue;
        SCOPED_TRACE(op.text);
        ++nimia;
        // Over its level line in its row (a + 5 of its class), or, where a thick line closes
        // that row within the label's reach, just under it; at the left of the graph.
        const std::pair<const char*, float> tasot[] = {{"REI 30 ", 10},  {"REI 60 ", 20},  {"REI 90 ", 30},
                                                       {"REI 120 ", 40}, {"REI 180 ", 55}, {"REI 240 ", 65}};
        float taso = -100;
        for (const auto& [nimi, y] : tasot)
            if (op.text.rfind(nimi, 0) == 0) taso = y;
        EXPECT_TRUE(op.y1 == taso + 5 || (op.y1 < taso && op.y1 > taso - 1)) << op.y1;
        EXPECT_GT(op.x1, -2);
        EXPECT_LT(op.x1, 2);
        for (const std::array<Px, 4>& k : askeleet) EXPECT_LE(syvyys(Kulmat(a.kulmat), k), 0.5);
        for (const std::array<Px, 4>& k : muut) EXPECT_LE(syvyys(Kulmat(a.kulmat), k), 0.5);
        for (const Tekstiala& b : tekstit)
            if (b.teksti != a.teksti) {
                EXPECT_LE(paallekkain(a, b), 0.5) << b.teksti;
            }
    }
    EXPECT_EQ(nimia, 6);
}

// The picture window's button chooses the graph by the type and the continuity; the
// window's switch then flips between the beam graphs.
TEST_F(PalograafitTest, OpenedFromThePictureWindowAndSwitched) {
    morvik::Kuva& kuva = o().Kuva();
    kuva.Show();
    t().tyyppi = "Suorakaide";
    t().tuenta = "Vapaa";
    app().userClick(kuva.Command3);
    EXPECT_TRUE(g().Visible());
    EXPECT_TRUE(g().Command1.Visible());
    EXPECT_EQ(g().Command1.Caption, Graafeja::kJatkuvaKehote);
    EXPECT_TRUE(tekstina("Vapaasti tuetun palkin pääraudoituksen keskiöetäisyyden vähimmäisarvot"));
    app().userClick(g().Command1);
    EXPECT_EQ(g().Command1.Caption, Graafeja::kVapaaKehote);
    merkki(300, 12, 40, 2, QBColor(9));
    app().userClick(g().Command1);
    EXPECT_EQ(g().Command1.Caption, Graafeja::kJatkuvaKehote);
    merkki(300, 25, 40, 2, QBColor(2));

    // Closed and opened again: the continuity decides, whatever the switch left.
    app().userClick(g().Command1);
    app().userClick(g().sulje_lomake);
    EXPECT_FALSE(g().Visible());
    app().userClick(kuva.Command3);
    EXPECT_EQ(g().Command1.Caption, Graafeja::kJatkuvaKehote);

    t().tuenta = "Jatkuva";
    app().userClick(kuva.Command3);
    EXPECT_EQ(g().Command1.Caption, Graafeja::kVapaaKehote);
    EXPECT_TRUE(tekstina("Jatkuvan palkin pääraudoituksen keskiöetäisyyden vähimmäisarvot"));

    // Another continuity: the window and its switch, no graph drawn anew, the caption kept.
    t().tuenta = "jatkuva";
    g().Cls();
    app().userClick(kuva.Command3);
    EXPECT_TRUE(g().Visible());
    EXPECT_TRUE(g().Command1.Visible());
    EXPECT_TRUE(g().displayList().empty());
    EXPECT_EQ(g().Command1.Caption, Graafeja::kVapaaKehote);

    // A slab: its graph, the switch hidden; the switch, pressed anyway, redraws the slab's.
    t().tyyppi = "Laatta";
    app().userClick(kuva.Command3);
    EXPECT_FALSE(g().Command1.Visible());
    EXPECT_TRUE(tekstina("Laatan paksuuden ja raudoituksen keskiöetäisyyden vähimmäisarvot (mm)"));
    g().Command1_Click();
    EXPECT_TRUE(tekstina("Laatan paksuuden ja raudoituksen keskiöetäisyyden vähimmäisarvot (mm)"));
    EXPECT_EQ(g().Command1.Caption, Graafeja::kVapaaKehote);
}

}  // namespace

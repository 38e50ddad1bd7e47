// The main bars as discs at the layout's points, and while the picture shows a design the
// ledge beam's corner bars, the stirrup legs across the width and the links between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "piirros_fixture.h"
#include "platform/draw/color.h"

using namespace morvik;
using namespace platform;

namespace {

struct TangotTest : morvik::testing::PiirrosFixture {
    void SetUp() override {
        PiirrosFixture::SetUp();
        Suunnittelutila& s = palkki();
        s.dLeikkaus = 1000;
        s.mitoituskuva = -1;
        s.tyyppi = "Suorakaide";
    }
    // A fresh program, for each case of a table.
    void alusta() {
        ohjelma.reset();
        boxes.clearShown();
        SetUp();
    }
    // A fresh program with a slab of the kind, width, thickness and effective depth given.
    Suunnittelutila& laatta(const char* laji, double b, double h, double d) {
        alusta();
        Suunnittelutila& s = t();
        s.tyyppi = "Laatta";
        s.laattatyyppi = laji;
        s.bLaatta = b;
        s.hLaatta = s.H = h;
        s.dLaatta = d;
        return s;
    }
    // Three bars of 12 (slot 4) in the lowest row and two above them, in picture units.
    void kolmeJaKaksi(Tankosijoittelu& ts, int k = 4) {
        ts.asetaRivitKoko(k, 2);
        ts.asetaNRivi(k, 1, 3);
        ts.asetaNRivi(k, 2, 2);
        const int xs[] = {50, 150, 250};
        for (int j = 1; j <= 3; ++j) {
            ts.asetaXTanko(k, 1, j, xs[j - 1]);
            ts.asetaYTanko(k, 1, j, 460);
        }
        for (int j = 1; j <= 2; ++j) {
            ts.asetaXTanko(k, 2, j, xs[2 * (j - 1)]);
            ts.asetaYTanko(k, 2, j, 430);
        }
    }
    std::vector<DrawOp> ympyrat(float r) {
        std::vector<DrawOp> v;
        for (const DrawOp& op : lajia(OpKind::Circle))
            if (op.radius == r) v.push_back(op);
        return v;
    }
    // The links drawn: the x of each one's outer leg (its set point at the top bend's level).
    std::vector<float> lenkit() {
        std::vector<float> v;
        for (const DrawOp& op : lajia(OpKind::Circle))
            if (op.radius == static_cast<float>(t().Dw / 2)) v.push_back(op.x1 - static_cast<float>(t().telaR + t().Dw));
        return v;
    }
};

// Outside a design only the bars: black discs of their diameter times mk at the stored points,
// neither x0 nor mk added; the leg count is left alone.
TEST_F(TangotTest, BarsAtTheStoredPoints) {
    Suunnittelutila& s = t();
    kolmeJaKaksi(s.tankosijoittelu);
    s.mitoituskuva = 0;
    s.leikkeisyys = 99;
    s.x0 = 100;
    s.mk = 0.5;
    kuva().setFillStyle(1);
    tankojenpiirto(o(), 4);
    EXPECT_EQ(vedot(), (std::vector<std::string>{"circle (50,460) r=3", "circle (150,460) r=3", "circle (250,460) r=3",
                                                 "circle (50,430) r=3", "circle (250,430) r=3"}));
    for (const DrawOp& c : opit()) {
        EXPECT_EQ(c.color, RGB(0, 0, 0));
        EXPECT_EQ(kuva().displayList().stateOf(c).fillStyle, 0);
        EXPECT_EQ(kuva().displayList().stateOf(c).fillColor, QBColor(0));
    }
    EXPECT_EQ(s.leikkeisyys, 99);
    EXPECT_EQ(kuva().FillStyle(), 0);
    EXPECT_EQ(kuva().FillColor(), QBColor(0));

    // The top bars the same way.
    kuva().Cls();
    s.tankosijoittelu.tyhjennaPaikka(4);
    kolmeJaKaksi(s.tankosijoitteluYla);
    s.mitoituskuva = -1;
    Tankojenpiirtoyp(o(), 4);
    EXPECT_EQ(ympyrat(3).size(), 5u);
    EXPECT_EQ(opit().size(), 5u);
}

// Every catalogue size has its slot; an index without one draws no bars. The record holds 20
// rows of 30 bars, whatever the counts say.
TEST_F(TangotTest, EverySlotAndNoReadPastTheRecord) {
    Suunnittelutila& s = t();
    s.mitoituskuva = 0;
    for (int k = 9; k <= 15; ++k) {
        SCOPED_TRACE(k);
        kuva().Cls();
        kolmeJaKaksi(s.tankosijoittelu, k);
        tankojenpiirto(o(), k);
        ASSERT_EQ(opit().size(), 5u);
        EXPECT_EQ(opit()[0].radius, static_cast<float>(s.tankoD[static_cast<std::size_t>(k)] / 2.0));
    }
    for (const double k : {0.0, 16.0, -3.0, 1e9}) {
        SCOPED_TRACE(k);
        kuva().Cls();
        tankojenpiirto(o(), k);
        EXPECT_TRUE(opit().empty());
    }
    Tankosijoittelu& ts = s.tankosijoittelu;
    ts.asetaRivitKoko(5, 25);
    for (int r = 1; r <= 25; ++r) ts.asetaNRivi(5, r, 40);
    kuva().Cls();
    tankojenpiirto(o(), 5);
    EXPECT_EQ(opit().size(), 20u * 30u);
}

// The legs across w between the outer legs' centres at a spacing of at most s = 0.75 d (the
// shear design's depth, that of the bars laid), never above 600: as few as keep w / (n - 1) within s, at most 12; a link between each pair.
TEST_F(TangotTest, LegsAcrossTheWidthAndTheirLinks) {
    struct {
        double w, d;
        double jalkoja;
    } tapaukset[] = {
        {222, 497, 2},     // within 372.75
        {372.75, 497, 2},  // equal to s
        {822, 497, 4},     // 822 / 3 <= 372.75
        {600, 800, 2},     {1200, 800, 3}, {1201, 800, 4}, {6001, 800, 12},
        {8922, 1000, 12},  // even 8922 / 10 > 600
    };
    Suunnittelutila& s = t();
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.w);
        kuva().Cls();
        s.B = c.w + s.cSivu1 + s.cSivu2 + s.Dw;
        s.dLeikkaus = c.d;
        tankojenpiirto(o(), 4);
        EXPECT_EQ(s.leikkeisyys, c.jalkoja);
        EXPECT_EQ(lenkit().size(), static_cast<std::size_t>(c.jalkoja - 2));
    }
}

// B 1300, covers 30, 8 mm legs, d 500: 1232 between the outer legs, 5 legs 308 apart, the
// three links at 308, 616 and 924 from the left leg.
TEST_F(TangotTest, BeamLinksAtEqualSpacing) {
    Suunnittelutila& s = t();
    s.B = 1300;
    s.cSivu1 = s.cSivu2 = s.cYla = 30;
    s.dLeikkaus = 500;
    tankojenpiirto(o(), 4);
    EXPECT_EQ(s.leikkeisyys, 5);
    EXPECT_EQ(s.leikeVali, 308.0f);
    const std::vector<std::string> v = vedot();
    for (const char* r : {"pset (338,53)", "pset (646,53)", "pset (954,53)"})
        EXPECT_NE(std::find(v.begin(), v.end(), r), v.end()) << r;
    EXPECT_EQ(lenkit(), (std::vector<float>{338, 646, 954}));
    EXPECT_TRUE(boxes.shown().empty());
}

// A wide slab that needs shear reinforcement: the fewest legs whose spacing 1000 / n across
// the metre is within 1.5 d (the shear design's depth; at most 600), spread evenly over the metre with each
// leg's centre in the middle of its share, so all of them stand within the strip; with a
// word when the slab is thinner than 200. VEd equal to VRdc needs none.
TEST_F(TangotTest, WideSlabLinksAcrossTheMetre) {
    struct {
        double dLaatta, hLaatta, VEd;
        int jalkoja;  // 0: no links
    } tapaukset[] = {
        {139, 180, 100, 5},       // s 208.5: 5 at 200
        {159, 200, 100, 5},       // s 238.5: 5 at 200 (at 238.5 they would run past the strip)
        {200, 250, 100, 4},       // s 300: 4 at 250
        {320, 361, 100, 3},       // s 480: 3 at 333.3, none outside the strip
        {1000.0 / 6, 200, 100, 4},  // s 250 divides the metre: 4, not 5
        {500, 550, 100, 2},       // s capped at 600
        {200, 199, 100, 4},       // thinner than 200: the word, the same legs
        {200, 180, 80, 0},        // VEd = VRdc
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.dLaatta);
        SCOPED_TRACE(c.hLaatta);
        Suunnittelutila& s = laatta("Leveä", 1000, c.hLaatta, c.dLaatta);
        s.dLeikkaus = c.dLaatta;
        s.VEd = c.VEd;
        s.VRdc = 80;
        const bool viesti = c.VEd > 80 && c.hLaatta < 200;
        if (viesti) ok();
        tankojenpiirto(o(), 4);
        EXPECT_EQ(viestit().size(), viesti ? 1u : 0u);
        if (viesti) {
            EXPECT_EQ(viestit()[0], " Leikkausraudoitetun laatan vähimmäispaksuus on 200 mm!\r\n SFS-EN 1992-1-1 kohta 9.3.2");
        }
        const std::vector<float> v = lenkit();
        ASSERT_EQ(v.size(), static_cast<std::size_t>(c.jalkoja));
        if (c.jalkoja == 0) continue;
        EXPECT_EQ(s.leikkeisyys, c.jalkoja);
        // The least count: its spacing within the limit, one leg fewer's beyond it.
        const double raja = std::min(1.5 * c.dLaatta, 600.0);
        const double vali = 1000.0 / c.jalkoja;
        EXPECT_LE(vali, raja);
        EXPECT_GT(1000.0 / (c.jalkoja - 1), raja);
        // Each leg (outer face at v, Dw wide) centred in its share, inside the strip.
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_NEAR(v[i] + s.Dw / 2, (static_cast<double>(i) + 0.5) * vali, 1e-3) << i;
            EXPECT_GE(v[i], 0) << i;
            EXPECT_LE(v[i] + s.Dw, 1000) << i;
        }
    }
}

// A wide strip draws its bars as its spacing names them, whatever the layout laid: the whole
// bars a metre at that spacing holds (the share of one more is counted in the figures, not
// drawn), every gap the spacing, centred in the strip, at the rows' depths without the lift
// of the layout's outer bars; in the frame, and the same in the service view. Where the
// layout needed two rows they take turns across the strip, each drawing as many as it holds.
TEST_F(TangotTest, WideStripBarsAtTheNamedSpacing) {
    struct {
        double jako;
        int rivi1, rivi2;  // bars the layout laid in its rows
        std::vector<double> x;  // the centres drawn, mm from the strip's left face
    } tapaukset[] = {
        {200, 5, 0, {100, 300, 500, 700, 900}},         // divides the metre
        {327, 4, 0, {173, 500, 827}},                    // 3.06 a metre: three, not four
        {249, 5, 0, {126.5, 375.5, 624.5, 873.5}},       // an even count: half millimetres
        {686, 2, 0, {500}},                              // above 500
        {1000, 1, 0, {500}},                             // one bar fills the metre
        {1200, 1, 0, {500}},                             // above 1000: still the one bar
        {2.5e3 / 3, 2, 0, {500}},                        // a fraction of a millimetre
        {125, 6, 2, {62.5, 187.5, 312.5, 437.5, 562.5, 687.5, 812.5, 937.5}},  // two rows
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.jako);
        for (const int kuvanto : {-1, 0}) {
            SCOPED_TRACE(kuvanto);
            Suunnittelutila& s = laatta("Leveä", 1000, 200, 160);
            s.cAla = 25;
            s.rivivali = 40;
            s.mitoituskuva = kuvanto;
            s.x0 = 100;
            s.y0 = 20;
            s.mk = 0.5;
            Tankosijoittelu& ts = s.tankosijoittelu;
            ts.asetaRivitKoko(4, c.rivi2 > 0 ? 2 : 1);
            ts.asetaNRivi(4, 1, c.rivi1);
            ts.asetaNRivi(4, 2, c.rivi2);
            // The layout's own points: across the free width, the outer ones lifted.
            for (int j = 1; j <= c.rivi1; ++j) {
                ts.asetaXTanko(4, 1, j, 100 + 0.5 * (15 + 970.0 * (j - 1) / std::max(1, c.rivi1 - 1)));
                ts.asetaYTanko(4, 1, j, j == 1 || j == c.rivi1 ? 103 : 105);
            }
            ts.asetaJako(4, c.jako);
            tankojenpiirto(o(), 4);
            const std::vector<DrawOp> tangot = ympyrat(3);
            ASSERT_EQ(tangot.size(), c.x.size());
            int alempia = 0;
            for (std::size_t i = 0; i < tangot.size(); ++i) {
                SCOPED_TRACE(i);
                const double x = (tangot[i].x1 - 100) / 0.5;
                EXPECT_EQ(x, c.x[i]);
                EXPECT_GE(x, 0);
                EXPECT_LE(x, 1000);
                if (i > 0) {
                    EXPECT_EQ(x - (tangot[i - 1].x1 - 100) / 0.5, static_cast<float>(c.jako));
                }
                // Row 1 at 200 - 25 - 6, row 2 a pitch higher, in whole picture units.
                if (tangot[i].y1 == 104) ++alempia;
                else EXPECT_EQ(tangot[i].y1, 84);
            }
            EXPECT_EQ(tangot.front().x1 + tangot.back().x1, 2 * (100 + 0.5 * 500));
            EXPECT_EQ(alempia, c.rivi2 > 0 ? 6 : static_cast<int>(c.x.size()));
            if (c.rivi2 > 0) {
                // The rows take turns: the upper row's two apart, neither at an end.
                std::vector<std::size_t> ylempi;
                for (std::size_t i = 0; i < tangot.size(); ++i)
                    if (tangot[i].y1 == 84) ylempi.push_back(i);
                EXPECT_EQ(ylempi, (std::vector<std::size_t>{1, 5}));
            }
        }
    }

    // No spacing to draw by: the layout's points as they stand.
    Suunnittelutila& s = laatta("Leveä", 1000, 200, 160);
    s.mitoituskuva = 0;
    kolmeJaKaksi(s.tankosijoittelu);
    tankojenpiirto(o(), 4);
    EXPECT_EQ(ympyrat(6).size(), 5u);
}

// A narrow slab counts its legs over its width at 1.5 d and gets links only when it
// needs shear reinforcement: 800 wide, d 150 (s 225), w 742: five legs 185.5 apart.
TEST_F(TangotTest, NarrowSlabLinks) {
    for (const double VEd : {100.0, 80.0}) {
        SCOPED_TRACE(VEd);
        Suunnittelutila& s = laatta("Kapea", 800, 200, 150);
        s.dLeikkaus = 150;
        s.VEd = VEd;
        s.VRdc = 80;
        s.leikeVali = 1;
        tankojenpiirto(o(), 4);
        EXPECT_EQ(s.leikkeisyys, 5);
        if (VEd > 80) {
            EXPECT_EQ(s.leikeVali, 185.5f);
            EXPECT_EQ(lenkit(), (std::vector<float>{210.5f, 396, 581.5f}));
        } else {
            EXPECT_EQ(s.leikeVali, 1);
            EXPECT_TRUE(lenkit().empty());
        }
    }
}

// The ledge beam's corner bars, 10 mm, e = 0.16 (30 - 20) = 1.6 across: a side without a ledge
// keeps only its upper bar, inside the web. In the frame the outline leaves, x0 at the web.
TEST_F(TangotTest, LedgeBarsOfARightLedgeAlone) {
    Suunnittelutila& s = t();
    s.tyyppi = "Leukapalkki";
    s.H = 600;
    s.hLeuka = s.hLeuka2 = 250;
    s.bLeuka1 = 0;
    s.bLeuka2 = 150;
    s.telaD28 = 30;
    s.x0 = 100;
    tankojenpiirto(o(), 6);
    const std::vector<DrawOp> leuat = ympyrat(5);
    ASSERT_EQ(leuat.size(), 3u);
    const float odotetut[3][2] = {{138.6f, 392}, {511.4f, 558}, {511.4f, 392}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(leuat[i].x1, odotetut[i][0], 1e-4);
        EXPECT_EQ(leuat[i].y1, odotetut[i][1]);
        EXPECT_EQ(kuva().displayList().stateOf(leuat[i]).fillStyle, 0);
    }

    kuva().Cls();
    s.bLeuka1 = 150;
    tankojenpiirto(o(), 6);
    EXPECT_EQ(ympyrat(5).size(), 4u);
    EXPECT_NEAR(ympyrat(5)[0].x1, 100 - 150 + 38.6, 1e-4);

    kuva().Cls();
    s.mitoituskuva = 0;
    tankojenpiirto(o(), 6);
    EXPECT_TRUE(ympyrat(5).empty());
}

}  // namespace

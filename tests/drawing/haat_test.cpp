// The stirrups of shapes A, C and B and shape B edge by edge, on a beam 300 x 500 with covers
// of 25 and stirrups of 8 in A500HW (mandrel 30: r = 15, the outer edge's radius 23).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piirros_fixture.h"
#include "platform/draw/color.h"

using namespace morvik;
using namespace platform;

namespace {

using HakaTest = morvik::testing::PiirrosFixture;

using Rivit = std::vector<std::string>;

Rivit osa(const Rivit& v, std::size_t alku, std::size_t n) {
    if (alku + n > v.size()) return {};
    return Rivit(v.begin() + static_cast<std::ptrdiff_t>(alku), v.begin() + static_cast<std::ptrdiff_t>(alku + n));
}

// ---- Shape A -----------------------------------------------------------------------------

TEST_F(HakaTest, TypeAInnerEdgeWithItsCaps) {
    Suunnittelutila& s = palkki();
    s.hakaSuora2 = 0;
    Haan_sisareunan_piirto(o());
    EXPECT_EQ(lajit(), "PLLAPLAPLAPLAPLL");
    EXPECT_EQ(vedot(), (Rivit{"pset (60.99,40.5)",
                              "line (60.99,40.5)-(85.99,83.8)",
                              "line (85.99,83.8)-(92.92,79.8)",
                              "arc (48,48) r=15 from 0.5233 to 3.14",
                              "pset (33,48)",
                              "line (33,48)-(33,452)",
                              "arc (48,452) r=15 from 3.14 to 4.71",
                              "pset (48,468)",
                              "line (48,468)-(252,468)",
                              "arc (252,452) r=15 from 4.71 to 6.28",
                              "pset (267,452)",
                              "line (267,452)-(267,48)",
                              "arc (252,48) r=15 from 0 to 2.6167",
                              "pset (239.01,40.5)",
                              "line (239.01,40.5)-(214.01,83.8)",
                              "line (214.01,83.8)-(207.08,79.8)"}));
    // The bottom lies r/15 below the bends; everything else joins.
    EXPECT_EQ(irtopaat(), 2);
    EXPECT_EQ(s.hakatyyppi, "A");
    EXPECT_EQ(s.telaR, 15);
    EXPECT_EQ(s.hakaSuora, 50);
    EXPECT_EQ(s.hakaSuora2, 50);
    EXPECT_EQ(s.x0, 0);
}

// The outer edge has no caps, its hook ends where the inner edge's cap does, its bottom lies
// (r + Dw)/20 below the bends, and its bottom-right bend starts at pi / 0.6666. The angles
// are formed from pi = 3.14, not typed.
TEST_F(HakaTest, TypeAOuterEdge) {
    Suunnittelutila& s = palkki();
    s.hakaSuora2 = 7;
    Haan_ulkoreunan_piirto(o());
    EXPECT_EQ(lajit(), "PLAPLAPLAPLAPL");
    EXPECT_EQ(vedot(), (Rivit{"pset (67.92,36.5)",
                              "line (67.92,36.5)-(92.92,79.8)",
                              "arc (48,48) r=23 from 0.5233 to 3.14",
                              "pset (25,48)",
                              "line (25,48)-(25,452)",
                              "arc (48,452) r=23 from 3.14 to 4.71",
                              "pset (48,476.15)",
                              "line (48,476.15)-(252,476.15)",
                              "arc (252,452) r=23 from 4.7105 to 6.28",
                              "pset (275,452)",
                              "line (275,452)-(275,48)",
                              "arc (252,48) r=23 from 0 to 2.6167",
                              "pset (232.08,36.5)",
                              "line (232.08,36.5)-(207.08,79.8)"}));
    const double pi = 3.14;
    const std::vector<DrawOp> kaaret = lajia(OpKind::Arc);
    ASSERT_EQ(kaaret.size(), 4u);
    const float kulmat[4][2] = {{static_cast<float>(pi / 6), static_cast<float>(pi)},
                                {static_cast<float>(pi), static_cast<float>(1.5 * pi)},
                                {static_cast<float>(pi / 0.6666), static_cast<float>(2 * pi)},
                                {0, static_cast<float>(5 * pi / 6)}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(kaaret[i].start, kulmat[i][0]) << i;
        EXPECT_EQ(kaaret[i].end, kulmat[i][1]) << i;
    }
    EXPECT_EQ(irtopaat(), 2);
    // r while drawn with r + Dw, r after; the hook length for the texts is the inner edge's.
    EXPECT_EQ(s.telaR, 15);
    EXPECT_EQ(s.hakaSuora, 50);
    EXPECT_EQ(s.hakaSuora2, 7);
    EXPECT_EQ(s.hakatyyppi, "A");
}

// A T-beam's stirrup top lies ylareunaLisa - Dw lower, held as a 16-bit whole number; the
// hook is 50 up to Dw 10 and 5 Dw beyond. The inner edge moves x0 to the web's left face.
TEST_F(HakaTest, TypeATopDropAndHookByTheBar) {
    struct {
        double Dw;
        double r, L, pudotus;
    } tapaukset[] = {{8, 15, 50, 2}, {10, 20, 50, 0}, {12, 25, 60, -2}, {7.5, 15, 50, 2}};
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.Dw);
        Suunnittelutila& s = palkki("Laattapalkki");
        s.bf1 = 100;
        s.Dw = c.Dw;
        Haan_sisareunan_piirto(o());
        EXPECT_EQ(s.x0, 100);
        EXPECT_EQ(s.hakaSuora, c.L);
        EXPECT_EQ(s.telaR, c.r);
        const DrawOp kaari = lajia(OpKind::Arc).at(0);
        EXPECT_FLOAT_EQ(kaari.x1, static_cast<float>(100 + 25 + c.Dw + c.r));
        EXPECT_FLOAT_EQ(kaari.y1, static_cast<float>(25 + c.Dw + c.r + c.pudotus));
        const DrawOp koukku = lajia(OpKind::Line).at(0);
        EXPECT_NEAR(koukku.x2 - koukku.x1, 0.5 * c.L, 1e-3);
        EXPECT_NEAR(koukku.y2 - koukku.y1, 0.866 * c.L, 1e-3);
    }
    // The outer edge follows the moved origin and moves it no further; a ledge beam's inner
    // edge moves it by the left ledge.
    Suunnittelutila& s = palkki("Laattapalkki");
    s.bf1 = 100;
    Haan_sisareunan_piirto(o());
    Haan_ulkoreunan_piirto(o());
    EXPECT_EQ(s.x0, 100);
    EXPECT_EQ(vedot().at(16), "pset (167.92,38.5)");
    palkki("Leukapalkki");
    s.bLeuka1 = 150;
    Haan_sisareunan_piirto(o());
    EXPECT_EQ(s.x0, 150);
    EXPECT_EQ(lajia(OpKind::Arc).at(0).y1, 48);  // no drop but in a T-beam
}

// The detail figure: the outer edge alone in the driver's frame at half scale, every
// radius, offset and hook length halved about the moved origin.
TEST_F(HakaTest, TypeAOuterEdgeInTheDetailFrame) {
    Suunnittelutila& s = palkki();
    Haan_ulkoreunan_piirto(o());
    const std::vector<DrawOp> tayso = opit();
    kuva().Cls();
    s.x0 = -354.25;
    s.y0 = 40;
    s.mk = 0.5;
    Haan_ulkoreunan_piirto(o());
    const std::vector<DrawOp> puolet = opit();
    ASSERT_EQ(puolet.size(), tayso.size());
    for (std::size_t i = 0; i < tayso.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(puolet[i].kind, tayso[i].kind);
        EXPECT_NEAR(puolet[i].x1, -354.25 + 0.5 * tayso[i].x1, 1e-3);
        EXPECT_NEAR(puolet[i].y1, 40 + 0.5 * tayso[i].y1, 1e-3);
        if (tayso[i].kind == OpKind::Line) {
            EXPECT_NEAR(puolet[i].x2, -354.25 + 0.5 * tayso[i].x2, 1e-3);
            EXPECT_NEAR(puolet[i].y2, 40 + 0.5 * tayso[i].y2, 1e-3);
        }
        EXPECT_EQ(puolet[i].radius, 0.5f * tayso[i].radius);
        EXPECT_EQ(puolet[i].start, tayso[i].start);
    }
    EXPECT_EQ(s.x0, -354.25);
}

// ---- Shape C -----------------------------------------------------------------------------

// Both edges at the covers, the top doubled onto itself and the end legs onto the sides
// (p = 0): inner edge with its caps Dw long, outer edge with caps of no length. The routine
// takes the bar from the design state and leaves telaR alone.
TEST_F(HakaTest, TypeCBothEdges) {
    Suunnittelutila& s = palkki();
    s.telaR = 99;
    double tela = 15;
    Haan_piirto_C(o(), s.x0 + 25, s.y0 + 25, 250, 450, 999, tela, 1);
    const Rivit v = vedot();
    ASSERT_EQ(v.size(), 48u);
    EXPECT_EQ(lajit(), "APLAPLPLAPLAPLAPLAPLPLPLAPLAPLPLAPLAPLAPLAPLPLPL");
    EXPECT_EQ(osa(v, 0, 24), (Rivit{"arc (48,48) r=15 from 1.5707 to 3.1415",
                                    "pset (48,33)",
                                    "line (48,33)-(252,33)",
                                    "arc (252,48) r=15 from 0 to 1.5707",
                                    "pset (267,48)",
                                    "line (267,48)-(267,98)",
                                    "pset (33,48)",
                                    "line (33,48)-(33,452)",
                                    "arc (48,452) r=15 from 3.1415 to 4.7123",
                                    "pset (48,467)",
                                    "line (48,467)-(252,467)",
                                    "arc (252,452) r=15 from 4.7123 to 6.283",
                                    "pset (267,452)",
                                    "line (267,452)-(267,48)",
                                    "arc (252,48) r=15 from 0 to 1.5707",
                                    "pset (252,33)",
                                    "line (252,33)-(48,33)",
                                    "arc (48,48) r=15 from 1.5707 to 3.1415",
                                    "pset (33,48)",
                                    "line (33,48)-(33,98)",
                                    "pset (33,98)",
                                    "line (33,98)-(25,98)",
                                    "pset (267,98)",
                                    "line (267,98)-(275,98)"}));
    EXPECT_EQ(osa(v, 24, 24), (Rivit{"arc (48,48) r=23 from 1.5707 to 3.1415",
                                     "pset (48,25)",
                                     "line (48,25)-(252,25)",
                                     "arc (252,48) r=23 from 0 to 1.5707",
                                     "pset (275,48)",
                                     "line (275,48)-(275,98)",
                                     "pset (25,48)",
                                     "line (25,48)-(25,452)",
                                     "arc (48,452) r=23 from 3.1415 to 4.7123",
                                     "pset (48,475)",
                                     "line (48,475)-(252,475)",
                                     "arc (252,452) r=23 from 4.7123 to 6.283",
                                     "pset (275,452)",
                                     "line (275,452)-(275,48)",
                                     "arc (252,48) r=23 from 0 to 1.5707",
                                     "pset (252,25)",
                                     "line (252,25)-(48,25)",
                                     "arc (48,48) r=23 from 1.5707 to 3.1415",
                                     "pset (25,48)",
                                     "line (25,48)-(25,98)",
                                     "pset (25,98)",
                                     "line (25,98)-(25,98)",
                                     "pset (275,98)",
                                     "line (275,98)-(275,98)"}));
    EXPECT_EQ(irtopaat(), 0);
    EXPECT_EQ(s.hakatyyppi, "C");
    EXPECT_EQ(s.hakaSuora, 50);
    EXPECT_EQ(s.hakaSuora90, 50.0f);
    EXPECT_EQ(tela, 23);
    EXPECT_EQ(s.telaR, 99);
}

TEST_F(HakaTest, TypeCLegByTheBarAndNoPassAbove2) {
    for (const auto& [Dw, L] : {std::pair{10.0, 50.0}, std::pair{12.0, 60.0}}) {
        Suunnittelutila& s = palkki();
        s.Dw = Dw;
        double tela = 15;
        Haan_piirto_C(o(), 25, 25, 250, 450, Dw, tela, 2);
        EXPECT_EQ(s.hakaSuora, L);
        EXPECT_EQ(s.hakaSuora90, static_cast<float>(L));
        EXPECT_EQ(lajit().size(), 24u);
    }
    palkki();
    double tela = 15;
    Haan_piirto_C(o(), 25, 25, 250, 450, 8, tela, 3);
    EXPECT_TRUE(opit().empty());
    EXPECT_EQ(tela, 15);  // the radius of no edge: r
}

// In the detail (outer edge alone, mk 0.5, piirtoY 14) the doubled top and the left end
// lie piirtoY mk = 7 units apart; a type B's lap at the same frame lies piirtoY = 14 apart,
// unscaled.
TEST_F(HakaTest, DetailOffsetScaledInTypeCAndNotInTypeB) {
    Suunnittelutila& s = palkki();
    s.x0 = 100;
    s.y0 = 50;
    s.mk = 0.5;
    s.piirtoY = 14;
    double tela = 15;
    Haan_piirto_C(o(), s.x0 + s.mk * 25, s.y0 + s.mk * 25, 250, 450, 8, tela, 2);
    Rivit v = vedot();
    ASSERT_EQ(v.size(), 24u);
    EXPECT_EQ(v[0], "arc (124,81) r=11.5 from 1.5707 to 3.1415");
    EXPECT_EQ(v[1], "pset (124,69.5)");    // the first top layer, 7 lower
    EXPECT_EQ(v[15], "pset (219,62.5)");   // the second, 7 to the left
    EXPECT_EQ(v[18], "pset (105.5,74)");   // the left end leg, 7 left of the side
    EXPECT_EQ(v[4], "pset (237.5,81)");    // the right end leg on the outer face
    EXPECT_EQ(v[12], "pset (230.5,276)");  // the right side, 7 to the left
    EXPECT_EQ(s.piirtoY, 14);
    EXPECT_EQ(irtopaat(), 0);

    kuva().Cls();
    Haan_piirto_B(o(), 100, 50, 550, 150, 10, tela, 2);
    v = vedot();
    ASSERT_EQ(v.size(), 19u);
    EXPECT_EQ(v[8], "line (111.5,125)-(151.5,125)");   // the first end along the bottom
    EXPECT_EQ(v[11], "pset (125.5,111)");               // the bottom, 14 higher
    EXPECT_EQ(v[3], "pset (114,99.5)");                 // the second end, 14 right of the side
    EXPECT_EQ(v[1], "pset (100,61.5)");
    EXPECT_EQ(s.piirtoY, 0);
    EXPECT_EQ(irtopaat(), 0);

    // The driver's own offset, 2 units: the bottom 2 above the first end, the second end 2
    // right of the side; with none the loop closes on itself.
    for (const double p : {2.0, 0.0}) {
        kuva().Cls();
        s.piirtoY = p;
        Haan_piirto_B(o(), 100, 50, 550, 150, 10, tela, 2);
        v = vedot();
        ASSERT_EQ(v.size(), 19u);
        EXPECT_EQ(v[11], p > 0 ? "pset (113.5,123)" : "pset (111.5,125)") << p;
        EXPECT_EQ(v[3], p > 0 ? "pset (102,111.5)" : "pset (100,113.5)") << p;
    }
}

// ---- Shape B -----------------------------------------------------------------------------

// The flange of a T-beam 300 wide with overhangs of 150 and both ends slab edges, 200
// thick: x = y = 25, 550 x 150 outside, a = 104, b = 504, laps of 80. With p = 0 the second
// end lies on the loop. The corner bars are black discs whatever fill the picture had.
TEST_F(HakaTest, TypeBFlangeExample) {
    Suunnittelutila& s = palkki("Laattapalkki");
    s.bf1 = s.bf2 = 150;
    s.hf = 200;
    s.piirtoY = 0;
    dz().Check1.setValue(1);
    dz().Check2.setValue(1);
    kuva().setFillStyle(1);
    double tela = 15;
    Haan_piirto_B(o(), 25, 25, 550, 150, 10, tela, 1);
    const Rivit v = vedot();
    ASSERT_EQ(v.size(), 19u * 2 + 4);
    EXPECT_EQ(osa(v, 0, 19), (Rivit{"arc (48,48) r=15 from 1.5707 to 3.1415",
                                    "pset (33,48)",
                                    "line (33,48)-(33,152)",
                                    "pset (33,152)",
                                    "line (33,152)-(33,72)",
                                    "line (33,72)-(25,72)",
                                    "arc (48,152) r=15 from 3.1415 to 4.7123",
                                    "pset (48,167)",
                                    "line (48,167)-(128,167)",
                                    "line (128,167)-(128,175)",
                                    "arc (48,152) r=15 from 3.1415 to 4.7123",
                                    "pset (48,167)",
                                    "line (48,167)-(552,167)",
                                    "arc (552,152) r=15 from 4.7123 to 6.283",
                                    "pset (567,152)",
                                    "line (567,152)-(567,48)",
                                    "arc (552,48) r=15 from 0 to 1.5707",
                                    "pset (552,33)",
                                    "line (552,33)-(48,33)"}));
    EXPECT_EQ(osa(v, 19, 19), (Rivit{"arc (48,48) r=23 from 1.5707 to 3.1415",
                                     "pset (25,48)",
                                     "line (25,48)-(25,152)",
                                     "pset (25,152)",
                                     "line (25,152)-(25,72)",
                                     "line (25,72)-(25,72)",
                                     "arc (48,152) r=23 from 3.1415 to 4.7123",
                                     "pset (48,175)",
                                     "line (48,175)-(128,175)",
                                     "line (128,175)-(128,175)",
                                     "arc (48,152) r=23 from 3.1415 to 4.7123",
                                     "pset (48,175)",
                                     "line (48,175)-(552,175)",
                                     "arc (552,152) r=23 from 4.7123 to 6.283",
                                     "pset (575,152)",
                                     "line (575,152)-(575,48)",
                                     "arc (552,48) r=23 from 0 to 1.5707",
                                     "pset (552,25)",
                                     "line (552,25)-(48,25)"}));
    EXPECT_EQ(osa(v, 38, 4), (Rivit{"circle (44.8,155.2) r=5", "circle (44.8,44.8) r=5", "circle (555.2,155.2) r=5",
                                    "circle (555.2,44.8) r=5"}));
    const DrawOp tanko = lajia(OpKind::Circle).at(0);
    EXPECT_EQ(kuva().displayList().stateOf(tanko).fillStyle, 0);
    EXPECT_EQ(kuva().displayList().stateOf(tanko).fillColor, QBColor(0));
    EXPECT_EQ(irtopaat(), 0);
    EXPECT_EQ(tela, 23);
    EXPECT_EQ(s.hakatyyppi, "B");
    EXPECT_EQ(s.hakaSuora, 80);
    EXPECT_EQ(s.hakaSuoraB, 80);
    EXPECT_EQ(s.x0, 0);
}

// laji 2: the outer edge alone and no bars; above 2 nothing, the values still set; below 1
// the inner edge once for each pass number below 2. Corner bars only on the side of an
// overhang, and only in a T-beam.
TEST_F(HakaTest, TypeBPassesAndCornerBars) {
    struct {
        const char* tyyppi;
        int laji;
        double bf1, bf2;
        std::size_t vetoja, tankoja;
        double tela;
    } tapaukset[] = {
        {"Laattapalkki", 2, 150, 150, 19, 0, 23}, {"Laattapalkki", 3, 150, 150, 0, 0, 15},
        {"Laattapalkki", 0, 150, 150, 57, 0, 23}, {"Laattapalkki", 1, 0, 150, 38, 2, 23},
        {"Laattapalkki", 1, 150, 0, 38, 2, 23},   {"Leukapalkki", 1, 150, 150, 38, 0, 23},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(std::string(c.tyyppi) + " " + std::to_string(c.laji));
        Suunnittelutila& s = palkki(c.tyyppi);
        s.bf1 = c.bf1;
        s.bf2 = c.bf2;
        s.piirtoY = 3;
        s.hakatyyppi = "A";
        dz().Check1.setValue(1);
        dz().Check2.setValue(1);
        double tela = 15;
        Haan_piirto_B(o(), 25, 25, 550, 150, 10, tela, c.laji);
        const std::vector<DrawOp> tangot = lajia(OpKind::Circle);
        EXPECT_EQ(opit().size() - tangot.size(), c.vetoja);
        EXPECT_EQ(tangot.size(), c.tankoja);
        if (c.tankoja == 2) {
            EXPECT_NEAR(tangot[0].x1, c.bf1 > 0 ? 44.8 : 555.2, 1e-3);
        }
        EXPECT_EQ(tela, c.tela);
        EXPECT_EQ(s.hakatyyppi, "B");
        EXPECT_EQ(s.hakaSuoraB, 80);
        EXPECT_EQ(s.piirtoY, 0);
    }
    // The lap by the bar: 10 Dw must exceed 70.
    for (const auto& [Dw, h] : {std::pair{6.0, 70.0}, std::pair{7.0, 70.0}, std::pair{12.0, 120.0}}) {
        Suunnittelutila& s = palkki();
        s.Dw = Dw;
        double tela = 15;
        Haan_piirto_B(o(), 25, 25, 550, 150, 10, tela, 2);
        EXPECT_EQ(s.hakaSuora, h) << Dw;
    }
}

// ---- Shape B edge by edge ---------------------------------------------------------------

// A rectangle gets the open stirrup: 45-degree hooks, nothing across the top; the inner
// edge's caps end where the outer edge's hooks do.
TEST_F(HakaTest, EdgeByEdgeOpenStirrupOfARectangle) {
    Suunnittelutila& s = palkki();
    s.H = 600;
    s.cSivu1 = 30;
    s.cSivu2 = 40;
    s.cAla = 35;
    s.piirtoY = 6;
    s.hakatyyppi = "C";
    dz().Haan_sisareunan_piirto_B();
    EXPECT_EQ(vedot(), (Rivit{"pset (63.65,37.35)",
                              "line (63.65,37.35)-(120.45,94.15)",
                              "line (120.45,94.15)-(126.13,88.47)",
                              "arc (53,48) r=15 from 0.7854 to 3.1415",
                              "pset (38,48)",
                              "line (38,48)-(38,542)",
                              "arc (53,542) r=15 from 3.1415 to 4.7123",
                              "pset (53,557)",
                              "line (53,557)-(237,557)",
                              "arc (237,542) r=15 from 4.7123 to 6.283",
                              "pset (252,542)",
                              "line (252,542)-(252,48)",
                              "arc (237,48) r=15 from 0 to 2.3561",
                              "pset (226.35,37.35)",
                              "line (226.35,37.35)-(169.55,94.15)",
                              "line (169.55,94.15)-(163.87,88.47)"}));
    EXPECT_EQ(irtopaat(), 0);
    EXPECT_EQ(s.telaR, 15);
    EXPECT_EQ(s.hakaSuora, 80);
    EXPECT_EQ(s.hakaSuoraB, 80);

    kuva().Cls();
    dz().Haan_ulkoreunan_piirto_B();
    EXPECT_EQ(vedot(), (Rivit{"pset (69.33,31.67)",
                              "line (69.33,31.67)-(126.13,88.47)",
                              "line (126.13,88.47)-(126.13,88.47)",
                              "arc (53,48) r=23 from 0.785 to 3.14",
                              "pset (30,48)",
                              "line (30,48)-(30,542)",
                              "arc (53,542) r=23 from 3.14 to 4.71",
                              "pset (53,565)",
                              "line (53,565)-(237,565)",
                              "arc (237,542) r=23 from 4.71 to 6.28",
                              "pset (260,542)",
                              "line (260,542)-(260,48)",
                              "arc (237,48) r=23 from 0 to 2.355",
                              "pset (220.67,31.67)",
                              "line (220.67,31.67)-(163.87,88.47)",
                              "line (163.87,88.47)-(163.87,88.47)"}));
    EXPECT_EQ(irtopaat(), 0);
    EXPECT_EQ(s.telaR, 23);
    EXPECT_EQ(s.piirtoY, 6);  // the open stirrup leaves the lap offset
    EXPECT_EQ(s.hakatyyppi, "C");
}

// Every other type gets the closed loop around the ledge zone; the outer edge runs from the
// tip of its first end once around and shows the lap p apart.
TEST_F(HakaTest, EdgeByEdgeClosedLoopOfALedgeBeam) {
    Suunnittelutila& s = palkki("Leukapalkki");
    s.H = 600;
    s.cSivu1 = 30;
    s.cSivu2 = 40;
    s.cAla = 35;
    s.bLeuka1 = 150;
    s.bLeuka2 = 120;
    s.hLeuka = s.hLeuka2 = 300;
    dz().Haan_sisareunan_piirto_B();
    EXPECT_EQ(vedot(), (Rivit{"arc (-97,348) r=15 from 1.5707 to 3.1415",
                              "pset (-112,348)",
                              "line (-112,348)-(-112,542)",
                              "pset (-112,542)",
                              "line (-112,542)-(-112,462)",
                              "line (-112,462)-(-120,462)",
                              "arc (-97,542) r=15 from 3.1415 to 4.7123",
                              "pset (-97,557)",
                              "line (-97,557)-(357,557)",
                              "pset (-97,557)",
                              "line (-97,557)-(-17,557)",
                              "line (-17,557)-(-17,565)",
                              "arc (357,542) r=15 from 4.7123 to 6.283",
                              "pset (372,542)",
                              "line (372,542)-(372,348)",
                              "arc (357,348) r=15 from 0 to 1.5707",
                              "pset (357,333)",
                              "line (357,333)-(-97,333)"}));
    EXPECT_EQ(irtopaat(), 0);

    kuva().Cls();
    s.piirtoY = 6;
    dz().Haan_ulkoreunan_piirto_B();
    EXPECT_EQ(vedot(), (Rivit{"arc (-97,542) r=23 from 3.14 to 4.71",
                              "pset (-97,565)",
                              "line (-97,565)-(-17,565)",
                              "pset (-120,542)",
                              "line (-120,542)-(-120,348)",
                              "arc (-97,348) r=23 from 1.57 to 3.14",
                              "pset (-97,325)",
                              "line (-97,325)-(357,325)",
                              "arc (357,348) r=23 from 0 to 1.57",
                              "pset (380,348)",
                              "line (380,348)-(380,536)",
                              "arc (357,536) r=23 from 4.71 to 6.28",
                              "pset (357,559)",
                              "line (357,559)-(-91,559)",
                              "arc (-91,536) r=23 from 3.14 to 4.71",
                              "pset (-114,536)",
                              "line (-114,536)-(-114,456)",
                              "line (-114,456)-(-114,456)"}));
    EXPECT_EQ(irtopaat(), 0);
    EXPECT_EQ(s.piirtoY, 0);
    EXPECT_EQ(s.telaR, 23);
    EXPECT_EQ(s.x0, 0);
}

// A T-beam's loop stands from the web: the inner edge moves x0 by the left overhang, and the
// outer edge follows it there without moving it again.
TEST_F(HakaTest, EdgeByEdgeTBeamMovesTheOriginOnce) {
    Suunnittelutila& s = palkki("Laattapalkki");
    s.bf1 = 100;
    s.hLeuka = s.hLeuka2 = 200;
    dz().Haan_sisareunan_piirto_B();
    EXPECT_EQ(s.x0, 100);
    const float sisa = lajia(OpKind::Arc).at(0).x1;
    kuva().Cls();
    dz().Haan_ulkoreunan_piirto_B();
    EXPECT_EQ(s.x0, 100);
    EXPECT_EQ(lajia(OpKind::Arc).at(1).x1, sisa);  // the top-left bend about the same centre
    // Both are procedures no control starts.
    EXPECT_TRUE(o().callProcedure("Devezavi", "Haan_sisareunan_piirto_B"));
    EXPECT_TRUE(o().callProcedure("Devezavi", "Haan_ulkoreunan_piirto_B"));
    EXPECT_EQ(s.x0, 200);
}

}  // namespace

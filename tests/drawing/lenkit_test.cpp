// The intermediate links, with 135-degree and with 180-degree hooks, on a beam 300 x 500
// with covers of 25 and links of 8 in A500HW (r = 15, R = 23, tails of 50).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piirros_fixture.h"
#include "platform/draw/color.h"

using namespace morvik;
using namespace platform;

namespace {

using LenkkiTest = morvik::testing::PiirrosFixture;
using Rivit = std::vector<std::string>;

// 100 mm right of the stirrup's leg: a = 125, the bends about (148, 48) and (148, 452).
// The outer edge first, with a black bar in the top bend; the inner edge's caps end on the
// outer edge's tails.
TEST_F(LenkkiTest, LinkWith135DegreeHooks) {
    Suunnittelutila& s = palkki();
    s.hakatyyppi = "C";
    kuva().setFillStyle(1);
    Haka_1(o(), 100);
    EXPECT_EQ(lajit(), "PLACPLAPLPLLAPLAPLL");
    EXPECT_EQ(vedot(), (Rivit{"pset (167.92,36.5)",
                              "line (167.92,36.5)-(192.92,79.8)",
                              "arc (148,48) r=23 from 0.5233 to 3.14",
                              "circle (148,48) r=4",
                              "pset (125,48)",
                              "line (125,48)-(125,452)",
                              "arc (148,452) r=23 from 3.14 to 5.7567",
                              "pset (167.92,463.5)",
                              "line (167.92,463.5)-(192.92,420.2)",
                              "pset (160.99,40.5)",
                              "line (160.99,40.5)-(185.99,83.8)",
                              "line (185.99,83.8)-(192.92,79.8)",
                              "arc (148,48) r=15 from 0.5233 to 3.14",
                              "pset (133,48)",
                              "line (133,48)-(133,452)",
                              "arc (148,452) r=15 from 3.14 to 5.7567",
                              "pset (160.99,459.5)",
                              "line (160.99,459.5)-(185.99,416.2)",
                              "line (185.99,416.2)-(192.92,420.2)"}));
    EXPECT_EQ(lajia(OpKind::Arc).at(1).end, static_cast<float>(11.0 / 6 * 3.14));
    const DrawOp tanko = lajia(OpKind::Circle).at(0);
    EXPECT_EQ(tanko.color, QBColor(0));
    EXPECT_EQ(kuva().displayList().stateOf(tanko).fillStyle, 0);
    EXPECT_EQ(kuva().displayList().stateOf(tanko).fillColor, QBColor(0));
    EXPECT_EQ(irtopaat(), 0);
    EXPECT_EQ(s.telaR, 15);
    EXPECT_EQ(s.hakaSuora, 50);
    EXPECT_EQ(s.hakatyyppi, "C");
}

// At offset 0 the link's top hook is the type-A stirrup's top-left hook, edge for edge.
TEST_F(LenkkiTest, LinkAtTheLegHasTheStirrupsHook) {
    palkki();
    Haka_1(o(), 0);
    const Rivit lenkki = vedot();
    kuva().Cls();
    Haan_ulkoreunan_piirto(o());
    const Rivit ulko = vedot();
    kuva().Cls();
    Haan_sisareunan_piirto(o());
    const Rivit sisa = vedot();
    ASSERT_EQ(lenkki.size(), 19u);
    EXPECT_EQ(Rivit(lenkki.begin(), lenkki.begin() + 2), Rivit(ulko.begin(), ulko.begin() + 2));
    EXPECT_EQ(Rivit(lenkki.begin() + 9, lenkki.begin() + 12), Rivit(sisa.begin(), sisa.begin() + 3));
}

// The hooks bend through 180 degrees and their tails run parallel to the leg.
TEST_F(LenkkiTest, LinkWith180DegreeHooks) {
    palkki();
    Haka_1b(o(), 100);
    EXPECT_EQ(lajit(), "PLACPLAPLPLLAPLAPLL");
    EXPECT_EQ(vedot(), (Rivit{"pset (171,48)",
                              "line (171,48)-(171,98)",
                              "arc (148,48) r=23 from 0 to 3.14",
                              "circle (148,48) r=4",
                              "pset (125,48)",
                              "line (125,48)-(125,452)",
                              "arc (148,452) r=23 from 3.14 to 6.28",
                              "pset (171,452)",
                              "line (171,452)-(171,402)",
                              "pset (163,48)",
                              "line (163,48)-(163,98)",
                              "line (163,98)-(171,98)",
                              "arc (148,48) r=15 from 0 to 3.14",
                              "pset (133,48)",
                              "line (133,48)-(133,452)",
                              "arc (148,452) r=15 from 3.14 to 6.28",
                              "pset (163,452)",
                              "line (163,452)-(163,402)",
                              "line (163,402)-(171,402)"}));
    EXPECT_EQ(irtopaat(), 0);
}

// A T-beam's links drop with the stirrup top; a link drawn at another scale keeps the
// origin where it was, and the tail follows the bar.
TEST_F(LenkkiTest, LinkDropScaleAndTail) {
    Suunnittelutila& s = palkki("Laattapalkki");
    Haka_1(o(), 0);
    EXPECT_EQ(vedot().at(2), "arc (48,50) r=23 from 0.5233 to 3.14");  // top at cYla + 2

    palkki();
    s.x0 = 10;
    s.y0 = 20;
    s.mk = 0.5;
    Haka_1(o(), 100);
    EXPECT_EQ(s.x0, 10);
    EXPECT_EQ(vedot().at(0), "pset (93.96,38.25)");

    for (const auto& [Dw, L] : {std::pair{10.0, 50.0}, std::pair{12.0, 60.0}}) {
        palkki();
        s.Dw = Dw;
        Haka_1b(o(), 0);
        EXPECT_EQ(s.hakaSuora, L) << Dw;
    }
}

}  // namespace

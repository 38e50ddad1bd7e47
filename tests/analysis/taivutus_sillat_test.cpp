// What the stand-in of the bar drawing, and the service state, leave for the steps after
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "taivutus_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::TaivutusFixture;

namespace {

struct SillatTest : TaivutusFixture {
    void SetUp() override {
        TaivutusFixture::SetUp();
        Suunnittelutila& s = t();
        s.tyyppi = "Suorakaide";
        s.B = 300;
        s.d = 497;
        s.dTanko = 500;
        s.cSivu1 = s.cSivu2 = 35;
        s.Dw = 8;
        s.D = 20;
        s.tankoIndeksi = 6;
        s.tankovali = 20;
        s.mitoituskuva = -1;
    }
};

TEST_F(SillatTest, LegsAcrossTheWidth) {
    struct Tapaus {
        double B, d;
        double jalkoja;
    };
    // w = B - 78 between the outer legs; s = 0.75 d, at most 600.
    const Tapaus tapaukset[] = {
        {300, 497, 2},    // 222 <= 372.75
        {450.75, 497, 2}, // w equal to s
        {900, 497, 4},    // 822 / 3 <= 372.75
        {9000, 1000, 12}, // even 8922 / 10 > 600
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.B);
        t().B = c.B;
        t().d = c.d;
        tankojenpiirto(o(), 6);
        EXPECT_EQ(t().leikkeisyys, c.jalkoja);
    }
    // The service view keeps the count.
    t().mitoituskuva = 0;
    t().B = 300;
    tankojenpiirto(o(), 6);
    EXPECT_EQ(t().leikkeisyys, 12);

    // A thin shear-reinforced wide slab: its message, and the legs of the metre.
    t().mitoituskuva = -1;
    t().tyyppi = "Laatta";
    t().laattatyyppi = "Leveä";
    t().bLaatta = 1000;
    t().hLaatta = 180;
    t().dLaatta = 150;
    t().VEd = 100;
    t().VRdc = 80;
    ok();
    tankojenpiirto(o(), 4);
    EXPECT_EQ(viestit(),
              std::vector<std::string>{" Leikkausraudoitetun laatan vähimmäispaksuus on 200 mm!\r\n SFS-EN 1992-1-1 kohta 9.3.2"});
    EXPECT_EQ(t().leikkeisyys, 5);  // Int(1000 / 225) + 1
}

TEST_F(SillatTest, ServiceStateClearsItsResultsAlsoWhenOverUtilised) {
    // An earlier section's crack width and spans must not stand as this run's: they
    // are cleared before the over-utilisation guard stops the service state.
    Suunnittelutila& s = t();
    s.wk = 0.3f;
    s.Lmax1 = s.LmaxKorj5 = 7000;
    s.kayttotilaLaskettu = s.jannemitatLaskettu = s.kayttotilaEiLoytynyt = true;
    s.rasitusaste = 1;
    Taivutuspuristus_suorakaide_kt(o());
    EXPECT_EQ(s.wk, 0);
    EXPECT_EQ(s.Lmax1, 0);
    EXPECT_EQ(s.LmaxKorj5, 0);
    EXPECT_FALSE(s.kayttotilaLaskettu);
    EXPECT_FALSE(s.jannemitatLaskettu);
    // Over-utilised, no search ran: not a search that found nothing.
    EXPECT_FALSE(s.kayttotilaEiLoytynyt);
}

}  // namespace

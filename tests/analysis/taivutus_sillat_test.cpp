// What the stand-ins of the diagram, and the service state, leave for the steps after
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

TEST_F(SillatTest, DiagramStrainMinimumAreaAndTwoBarCheck) {
    Suunnittelutila& s = t();
    // At 0.259 dTanko the strain still follows the 0.01 steel strain.
    double x = 0.259 * 500;
    s.tankolukuV = 2;
    s.As0 = 100;
    s.Asmin = 224.8;
    Puristuspinnan_piirto_suorakaide(o(), x);
    EXPECT_DOUBLE_EQ(s.epsC, 0.01 * x / (500 - x));
    EXPECT_NEAR(s.epsC, 0.0034953, 1e-7);
    EXPECT_EQ(s.As0, 224.8);
    x = 130;
    s.As0 = 300;
    Puristuspinnan_piirto_suorakaide(o(), x);
    EXPECT_EQ(s.epsC, 0.0035);
    EXPECT_EQ(s.As0, 300);
    EXPECT_TRUE(boxes.shown().empty());

    s.tankolukuV = 1;
    ok();
    Puristuspinnan_piirto_suorakaide(o(), x);
    EXPECT_EQ(viestit(), std::vector<std::string>{"Palkin vetoteräksiä tulisi olla 2 kpl"});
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

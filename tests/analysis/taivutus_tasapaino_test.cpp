// Bars that cannot balance the concrete: a layout that stopped short of the concrete
// force (its rows full, a bar at or above the neutral axis) is no design, for every
// section type. Such a section ends as a failed search that says why; its neighbour
// with a smaller moment, and one whose last row fills just as the steel force reaches
// the concrete's, keep the results they always had.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/laskennan_loppuosa.h"
#include "analysis/selitykset.h"
#include "analysis/taivutus_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::TaivutusFixture;

namespace {

// A section as the user gives it: its picture, bar size and boxes; covers of 25 mm on
// every face; a member of finite width set after the driver's checks (its width rule
// would refuse the thick, narrow strip).
struct Leikkaus {
    int kuva;
    const char* D;
    std::vector<std::pair<int, const char*>> kotelot;
    double kapeaLeveys = 0, kapeaKorkeus = 0;
};

const Leikkaus kSuorakaide{1, "8", {{3, "100"}, {4, "900"}}};
const Leikkaus kTPalkki{2, "8", {{3, "150"}, {4, "900"}}};
const Leikkaus kMatalaTPalkki{2, "8", {{3, "150"}, {4, "300"}}};
const Leikkaus kLeukapalkki{3, "8", {{3, "100"}, {4, "900"}, {8, "150"}, {14, "150"}, {11, "240"}}};
const Leikkaus kLeveaLaatta{4, "8", {{15, "1500"}}};
const Leikkaus kKapeaLaatta{4, "8", {{15, "700"}}, 100, 700};

struct TasapainoTest : TaivutusFixture {
    void laske(const Leikkaus& l, const char* MEd, int viesteja) {
        alusta();
        PictureBox* kuvat[] = {nullptr, &dz().Picture1, &dz().Picture2, &dz().Picture3, &dz().Picture4};
        app().userClick(*kuvat[l.kuva]);
        syota(20, "0");
        syota(21, "0");
        dz().Combo_paater_D.setText(l.D);
        for (const auto& [i, teksti] : l.kotelot) syota(i, teksti);
        syota(6, MEd);
        o().laskennanLoppuosa = [this, l] {
            Suunnittelutila& s = t();
            s.cAla = 25;
            s.cYla = s.cSivu1 = s.cSivu2 = 25;
            if (l.kapeaLeveys > 0) {
                s.bLaatta = l.kapeaLeveys;
                s.hLaatta = l.kapeaKorkeus;
                s.laattatyyppi = "Kapea";
            }
            return Laskennan_loppuosa(o());
        };
        ok(viesteja);
        paina();
        ASSERT_EQ(boxes.shown().size(), static_cast<std::size_t>(viesteja));
        boxes.clearShown();
    }
};

// Accepted sections: the rows, the label and the figures the program gives
// for them (the search never met a short layout the type would have taken). A section
// whose rows fill: no results, the help panel says the bars did not fit, box 5 the
// depth from the covers.
TEST_F(TasapainoTest, LayoutsThatCannotBalanceAreNoDesign) {
    struct Tapaus {
        const char* nimi;
        const Leikkaus* leikkaus;
        const char* MEd;
        int viesteja;
        // Accepted: rows 1, 2 and 5, the label, xInt, the capacity (MRd or a slab's MRdL)
        // and the bars; r1 null: a failed search, with box 5 as given.
        const char *r1, *r2, *r5, *nimio;
        double xInt, kapasiteetti, tankoja;
        bool rivitTaynna;  // all ten rows full: the last bar reached the concrete force
        const char* kotelo5 = nullptr;
    };
    const Tapaus tapaukset[] = {
        {"rectangle, rows free", &kSuorakaide, "200", 1, "As=   666", "T8   13.3 kpl", "( µ=  .163   z/d=  .889 )",
         "Tankoluku kpl ( 14)", 192, 208, 14, false},
        {"rectangle, last row fills", &kSuorakaide, "264,5", 1, "As=   997", "T8   19.9 kpl",
         "( µ=  .237   z/d=  .825 )", "Tankoluku kpl ( 20)", 261, 264.5, 20, true},
        {"rectangle, rows full", &kSuorakaide, "265", 1, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, false, "863"},
        {"T-beam, rows free", &kTPalkki, "300", 0, "As=   911", "T8   18.2 kpl", "( µ=  .021   z/d=  .968 )",
         "Tankoluku kpl ( 19)", 56, 311, 19, false},
        {"T-beam, last row fills", &kTPalkki, "450", 0, "As=   1493", "T8   29.8 kpl", "( µ=  .036   z/d=  .945 )",
         "Tankoluku kpl ( 30)", 72, 450, 30, true},
        {"T-beam, rows full", &kTPalkki, "455", 0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, false, "863"},
        {"T-beam, rows full, 600", &kTPalkki, "600", 0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, false, "863"},
        {"low T-beam, a bar above x", &kMatalaTPalkki, "150", 0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, false,
         "263"},
        {"ledge beam, rows free", &kLeukapalkki, "200", 1, "As=   666", "T8   13.3 kpl", "( µ=  .163   z/d=  .889 )",
         "Tankoluku kpl ( 14)", 192, 208, 14, false},
        {"ledge beam, last row fills", &kLeukapalkki, "264,5", 1, "As=   997", "T8   19.9 kpl",
         "( µ=  .237   z/d=  .825 )", "Tankoluku kpl ( 20)", 261, 264.5, 20, true},
        {"ledge beam, rows full", &kLeukapalkki, "265", 1, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, false, "863"},
        // A wide strip's steel is named by a whole-millimetre spacing, all its bars laid:
        // at 7000 kNm the needed 13942 mm2 asks for 3 mm (334 bars), more than its rows hold.
        {"wide slab, rows free", &kLeveaLaatta, "6000", 0, "As=   11357", "T8  k/k 4", "( µ=  .192   z/d=  .878 )",
         "Tankojako k/k ( 4)", 394, 6460, 250, false},
        {"wide slab, the spacing named holds more than the rows", &kLeveaLaatta, "7000", 0, nullptr, nullptr, nullptr,
         nullptr, 0, 0, 0, false, "1471"},
        {"wide slab, rows full", &kLeveaLaatta, "7370", 0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, false, "1471"},
        // A member names its whole bars; its capacity is their balance with the concrete.
        {"narrow slab, rows free", &kKapeaLaatta, "90", 0, "As=   426", "T8  9 kpl", "( µ=  .179   z/d=  .887 )",
         "Tankoja kpl ( 9)", 149, 94, 9, false},
        {"narrow slab, last row fills", &kKapeaLaatta, "100", 0, "As=   498", "T8  10 kpl", "( µ=  .211   z/d=  .872 )",
         "Tankoja kpl ( 10)", 161, 100, 10, true},
        {"narrow slab, a bar above x", &kKapeaLaatta, "102", 0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, false,
         "671"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        laske(*c.leikkaus, c.MEd, c.viesteja);
        const Suunnittelutila& s = t();
        const bool laatta = c.leikkaus->kuva == 4;
        if (!c.r1) {
            for (int i = 1; i <= 17; ++i) EXPECT_EQ(rivi(i), " ") << i;
            EXPECT_EQ(pelkatTekstit(dz().Ohjelokero), rivit(keskeytyksenSelitys(Keskeytys::Tangot)));
            EXPECT_TRUE(dz().Ohjelokero.Visible());
            EXPECT_EQ(dz().Syottokotelo[5].Text(), c.kotelo5);
            EXPECT_TRUE(s.taivutusKeskeytyi);
            continue;
        }
        EXPECT_EQ(rivi(1), c.r1);
        EXPECT_EQ(rivi(2), c.r2);
        EXPECT_EQ(rivi(5), c.r5);
        EXPECT_EQ(dz().Tankoluku_label[0].Caption, c.nimio);
        EXPECT_EQ(s.xInt, c.xInt);
        EXPECT_EQ(laatta ? s.MRdL : s.MRd, c.kapasiteetti);
        EXPECT_EQ(s.tankolukuV, c.tankoja);
        EXPECT_FALSE(s.taivutusKeskeytyi);
        const Tankosijoittelu& ts = s.tankosijoittelu;
        const int k = static_cast<int>(s.tankoIndeksi);
        const bool taynna = ts.rivitKoko(k) == 10 && ts.nRivi(k, 10) == ts.nRivi(k, 1);
        EXPECT_EQ(taynna, c.rivitTaynna);
    }
}

// The over-utilisation flag is not the test: a wide slab whose run is repeated with the
// flag set (as the diagram switch repeats it after a layout that once met a bar at the
// neutral axis) is accepted as before, and the column says it is over-utilised.
TEST_F(TasapainoTest, TheFlagAloneRefusesNothing) {
    alusta();
    app().userClick(dz().Picture4);
    syota(20, "0");
    syota(21, "0");
    dz().Combo_paater_D.setText("25");
    syota(15, "150");
    syota(6, "70");
    paina();
    Suunnittelutila& s = t();
    ASSERT_EQ(s.rasitusaste, 0);
    const double MRdL = s.MRdL;
    const double tankoja = s.tankolukuV;
    s.rasitusaste = 1;
    o().Kuva().Cls();
    Taivutuspuristus_laatta(o());
    EXPECT_FALSE(s.taivutusKeskeytyi);
    EXPECT_EQ(s.MRdL, MRdL);
    EXPECT_EQ(s.tankolukuV, tankoja);
    EXPECT_EQ(rivi(5), "Rasitusaste !");
}

}  // namespace

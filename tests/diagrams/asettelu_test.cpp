// The picture an engineer files reads cleanly for every ordinary section: over a table of
// rectangles, T- and L-beams, ledge beams and slab strips of ordinary proportions (start-up
// materials, R60 and XC3), every text of the picture lies inside the drawing area and no two
// run into each other, after the calculate press, after each press of the diagram switch and
// in the side view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "diagrams/asettelun_tarkistus.h"
#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "platform/text/numbers.h"

using namespace morvik;

namespace {

enum class Laji { Suorakaide, TPalkki, Leukapalkki, Laatta };

// One section and its actions. Widths and heights in mm; for a T-beam the overhangs and the
// flange, for a ledge beam the ledges, for a slab b is the width (1000 a wide strip) and h the
// thickness. MEd 0 takes a moment that gives an ordinary design.
struct Leikkaus {
    const char* nimi;
    Laji laji;
    double b, h;
    int D = 16, Dw = 8;
    double hf = 0, bf1 = 0, bf2 = 0;  // T-beam
    double bl1 = 0, bl2 = 0, hl = 0;  // ledge beam
    bool kapea = false;               // slab of given width
    bool reuna1 = false, reuna2 = false;  // T-beam flange ends that are slab edges
    double MEd = 0;
};

std::ostream& operator<<(std::ostream& os, const Leikkaus& l) { return os << l.nimi; }

// The moment of a moderate design, from the width that takes the compression.
double momentti(const Leikkaus& l) {
    if (l.MEd > 0) return l.MEd;
    const double fcd = 17;
    if (l.laji == Laji::Laatta) {
        const double d = l.h - 35 - l.D / 2.0;
        return std::round(0.06 * fcd * (l.kapea ? l.b : 1000) * d * d / 1e6);
    }
    const double d = l.h - 45 - l.D;
    const double b = l.laji == Laji::TPalkki ? std::min(l.b + l.bf1 + l.bf2, 3 * l.b) : l.b;
    return std::round(0.08 * fcd * b * d * d / 1e6);
}

struct AsetteluTest : morvik::testing::OhjelmaFixture, ::testing::WithParamInterface<Leikkaus> {
    void SetUp() override { kaynnista(','); }

    void teksti(int i, double v) { dz().Syottokotelo[i].setText(platform::defaultText(v, ',')); }
    void valitse(platform::ComboBox& c, int v) {
        const std::string s = std::to_string(v);
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == s) app().userPick(c, i);
    }
    void syota(const Leikkaus& l) {
        Devezavi& d = dz();
        platform::PictureBox* kuvat[] = {&d.Picture1, &d.Picture2, &d.Picture3, &d.Picture4};
        app().userClick(*kuvat[static_cast<int>(l.laji)]);
        valitse(d.Combo_paater_D, l.D);
        valitse(d.Combo_haan_koko, l.Dw);
        switch (l.laji) {
            case Laji::Suorakaide:
                teksti(3, l.b);
                teksti(4, l.h);
                break;
            case Laji::TPalkki:
                teksti(3, l.b);
                teksti(4, l.h);
                teksti(1, l.hf);
                teksti(2, l.bf1);
                teksti(7, l.bf2);
                if (l.reuna1) app().userClick(d.Check1);
                if (l.reuna2) app().userClick(d.Check2);
                break;
            case Laji::Leukapalkki:
                teksti(3, l.b);
                teksti(4, l.h);
                teksti(8, l.bl1);
                teksti(14, l.bl2);
                teksti(11, l.hl);
                break;
            case Laji::Laatta:
                if (l.kapea) app().userClick(d.Check3);
                teksti(16, l.b);
                teksti(15, l.h);
                break;
        }
        const double M = momentti(l);
        teksti(6, M);
        teksti(20, std::round(0.7 * M));
        teksti(21, std::round(0.5 * M));
        // A shear force the web carries with stirrups.
        const double b = l.laji == Laji::Laatta ? (l.kapea ? l.b : 1000) : l.b;
        teksti(9, std::round(std::min(300.0, 0.04 * 17 * b * (l.h - 50) / 1000)));
    }
    // The faults of the picture as it stands, one a line.
    std::string viat() {
        std::string s;
        for (const std::string& v : morvik::testing::asettelunViat(o().Kuva())) s += "\n  " + v;
        return s;
    }
    void tarkista(const char* vaihe) {
        const std::string v = viat();
        if (!v.empty()) ADD_FAILURE() << vaihe << ":" << v;
    }
};

TEST_P(AsetteluTest, EveryTextInsideAndClear) {
    const Leikkaus& l = GetParam();
    syota(l);
    // A wide rectangle is told it could be a slab; the sizes may be raised for fire.
    ok(10);
    paina();
    ASSERT_TRUE(t().mitoitusHyvaksytty) << "no design: " << ::testing::PrintToString(viestit());
    morvik::Kuva& k = o().Kuva();
    tarkista("after the press");
    app().userClick(k.Command2);
    tarkista("the service view");
    app().userClick(k.Command2);
    tarkista("the ultimate view again");
    app().userClick(k.Lisainfoa);
    tarkista("the side view");
}

// clang-format off
const Leikkaus kLeikkaukset[] = {
    // Rectangles: the start-up section, the smallest, wide and low ones whose labels meet,
    // square and tall ones.
    {"suorakaide_300x550", Laji::Suorakaide, 300, 550, 20},
    {"suorakaide_150x200", Laji::Suorakaide, 150, 200, 8, 6},
    {"suorakaide_1500x250", Laji::Suorakaide, 1500, 250, 16},
    {"suorakaide_1500x200", Laji::Suorakaide, 1500, 200, 12},
    {"suorakaide_1500x1500", Laji::Suorakaide, 1500, 1500, 32, 12},
    {"suorakaide_150x1500", Laji::Suorakaide, 150, 1500, 25, 10},
    {"suorakaide_600x300", Laji::Suorakaide, 600, 300, 20},
    {"suorakaide_400x400", Laji::Suorakaide, 400, 400, 16},
    {"suorakaide_1000x600", Laji::Suorakaide, 1000, 600, 25},
    // T- and L-beams: a narrow web under a wide flange on one side, an L with a long left
    // overhang, a wide web under a thick flange, deep and shallow ones, slab edges.
    {"t_150x450_1500_50", Laji::TPalkki, 150, 450, 16, 8, 120, 1500, 50},
    {"l_300x500_1200_0", Laji::TPalkki, 300, 500, 20, 8, 150, 1200, 0},
    {"t_600x700_0_1500", Laji::TPalkki, 600, 700, 25, 10, 300, 0, 1500},
    {"t_300x500_300_300", Laji::TPalkki, 300, 500, 20, 8, 100, 300, 300},
    {"t_150x300_1500_1500", Laji::TPalkki, 150, 300, 12, 6, 100, 1500, 1500},
    {"t_600x1200_100_100", Laji::TPalkki, 600, 1200, 32, 12, 300, 100, 100},
    {"t_200x1200_500_0", Laji::TPalkki, 200, 1200, 25, 10, 200, 500, 0},
    {"t_300x400_600_600_reunat", Laji::TPalkki, 300, 400, 16, 8, 150, 600, 600, 0, 0, 0, false, true, true},
    {"l_300x600_800_0_reuna", Laji::TPalkki, 300, 600, 20, 8, 200, 800, 0, 0, 0, 0, false, true, false},
    {"t_250x500_0_900_reuna", Laji::TPalkki, 250, 500, 20, 8, 180, 0, 900, 0, 0, 0, false, false, true},
    // Ledge beams: one ledge only, on either side, wide and narrow ledges, high ledges.
    {"leuka_200x800_500_0", Laji::Leukapalkki, 200, 800, 20, 8, 0, 0, 0, 500, 0, 300},
    {"leuka_300x700_300_0", Laji::Leukapalkki, 300, 700, 20, 8, 0, 0, 0, 300, 0, 300},
    {"leuka_300x600_150_150", Laji::Leukapalkki, 300, 600, 20, 8, 0, 0, 0, 150, 150, 240},
    {"leuka_150x300_500_500", Laji::Leukapalkki, 150, 300, 12, 6, 0, 0, 0, 500, 500, 150},
    {"leuka_600x1200_0_500", Laji::Leukapalkki, 600, 1200, 32, 12, 0, 0, 0, 0, 500, 1100},
    {"leuka_400x900_250_250", Laji::Leukapalkki, 400, 900, 25, 10, 0, 0, 0, 250, 250, 500},
    // Slab strips: wide ones thin and thick, members of given width.
    {"laatta_100", Laji::Laatta, 1000, 100, 8},
    {"laatta_220", Laji::Laatta, 1000, 220, 12},
    {"laatta_400", Laji::Laatta, 1000, 400, 20},
    {"kapea_600x120", Laji::Laatta, 600, 120, 10, 8, 0, 0, 0, 0, 0, 0, true},
    {"kapea_1500x300", Laji::Laatta, 1500, 300, 20, 8, 0, 0, 0, 0, 0, 0, true},
    {"kapea_800x150", Laji::Laatta, 800, 150, 12, 8, 0, 0, 0, 0, 0, 0, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Leikkaukset, AsetteluTest, ::testing::ValuesIn(kLeikkaukset),
                         [](const ::testing::TestParamInfo<Leikkaus>& i) { return std::string(i.param.nimi); });

}  // namespace

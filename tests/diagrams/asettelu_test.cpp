// The picture an engineer files reads cleanly for every ordinary section: over a table of
// rectangles, T- and L-beams, ledge beams and slab strips of ordinary proportions (start-up
// materials, R60 and XC3), every text of the picture lies inside the drawing area, no two
// run into each other and no line, arc or fill strikes one or hides it, after the calculate
// press, on the printed page, after each press of the diagram switch and in the side view.
// The table names a section for each way the pictures ran texts together, out of the
// window or under a line or a fill; a grid then spans the ordinary proportions of every
// type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "diagrams/asettelu_fixture.h"
#include "diagrams/asettelun_tarkistus.h"
#include "diagrams/kuva.h"
#include "drawing/ohitus.h"
#include "drawing/piirroshakemisto.h"
#include "drawing/tekstialat.h"
#include "input/devezavi.h"
#include "lettering/kirjaimisto.h"
#include "platform/draw/color.h"
#include "platform/text/numbers.h"

using namespace morvik;
using morvik::testing::Asettelu;
using morvik::testing::Laji;
using morvik::testing::Leikkaus;

namespace {

// The check on a picture of its own: a figure with a line through it, a text with a fill
// drawn over it after and a text on a black fill are faults; a figure a little above a line,
// a text on the concrete's grey and the strokes of a figure itself are none.
TEST_F(Asettelu, TheCheckSeesLinesAndFills) {
    kaynnista(',');
    morvik::Kuva& k = o().Kuva();
    k.Cls();
    k.Scale(0, 0, 1000, 1000);
    double x = 100, y = 300;
    kirjoita(o(), k, "150", x, y, 1, 0, 1);
    k.Line(0, 250, 1000, 250);
    x = 100;
    y = 600;
    kirjoita(o(), k, "35", x, y, 1, 0, 1);
    k.Line(0, 620, 1000, 620);
    k.BoxFilled(500, 100, 900, 300, platform::RGB(175, 179, 188));
    k.setCurrentX(550);
    k.setCurrentY(150);
    k.Print("Cot= 2,5");
    k.BoxFilled(500, 400, 900, 500, platform::RGB(0, 0, 0));
    k.setCurrentX(550);
    k.setCurrentY(420);
    k.Print("Asv");
    k.setCurrentX(550);
    k.setCurrentY(700);
    k.Print("z= 131");
    k.BoxFilled(500, 690, 600, 720, platform::RGB(0, 0, 0));
    const std::vector<std::string> v = morvik::testing::asettelunViat(k);
    ASSERT_EQ(v.size(), 3u) << ::testing::PrintToString(v);
    EXPECT_EQ(v[0].rfind("figure \"150\"", 0), 0u) << v[0];
    EXPECT_NE(v[0].find("struck by the line"), std::string::npos) << v[0];
    EXPECT_EQ(v[1].rfind("text \"Asv\"", 0), 0u) << v[1];
    EXPECT_NE(v[1].find("in a shade it does not read on"), std::string::npos) << v[1];
    EXPECT_EQ(v[2].rfind("text \"z= 131\"", 0), 0u) << v[2];
    EXPECT_NE(v[2].find("drawn after it"), std::string::npos) << v[2];
}

// The check on a picture of its own, for what it sees beyond single texts: a figure standing
// in its neighbour's span on its dimension line, a figure far from its span with nothing
// between or a detail's radius far from its detail, a line that crosses a figure standing
// apart (a stirrup's detail) or comes near its figure, an upright figure just after a level
// one ("103" and "180" read "1803"), and a text flush with the window's edge. Their twins a
// figure beyond the chain's end, a figure beside its span (or at the window's edge, its line
// beyond it), a radius by its lines, a line that keeps its room, figures an advance apart and
// a text two pixels in are no faults.
TEST_F(Asettelu, TheCheckSeesSpansFiguresApartAndTheEdge) {
    kaynnista(',');
    morvik::Kuva& k = o().Kuva();
    const double px = 1000.0 / k.clientPixelWidth();
    auto viat = [&] { return morvik::testing::asettelunViat(k); };
    auto alussa = [&](const std::vector<std::string>& v, const char* alku, const char* sisalla) {
        return std::any_of(v.begin(), v.end(), [&](const std::string& x) {
            return x.rfind(alku, 0) == 0 && x.find(sisalla) != std::string::npos;
        });
    };
    auto tyhja = [&] {
        k.Cls();
        k.Scale(0, 0, 1000, 1000);
    };
    auto luku = [&](const char* teksti, double x, double y, double kulma) {
        kirjoita(o(), k, teksti, x, y, 0.3, kulma, 1);
    };
    // A chain of two spans on the line x = 500: 100..250 and 250..700. The first's figure
    // reading upwards, below its span in the second's; then above the chain's top.
    for (const double y : {400.0, 90.0}) {
        tyhja();
        k.Line(500, 100, 500, 700);
        const Px a{500 / px, 100 / px}, b{500 / px, 250 / px}, c{500 / px, 700 / px};
        k.hakemisto().mittaTulossa(a, b, 1);
        luku("150", 490, y, -1.5708);
        k.hakemisto().mittaTulossa(b, c, 1);
        luku("450", 490, 600, -1.5708);
        EXPECT_EQ(alussa(viat(), "figure \"150\"", "off its own span"), y == 400.0) << y << ::testing::PrintToString(viat());
    }
    // Figures and what they measure: a figure upright beside its span 100..250 of the line
    // x = 500, reading as that span's; set far below the span's end (the web's figure of a
    // thick-flanged T-beam down by the report block), away from it with no span between to
    // say so; beside the window's right edge, its line out of the window (at x = 1400), as
    // near to it as the window lets it stand. Then a text of a figure apart that measures no
    // span (a bend's radius), by the figure's lines, then far from them.
    struct Kaukana {
        double x, y, viiva;  // the figure's point, its line's x
        bool erillinen;
        const char* teksti;
        bool vika;
    } kaukana[] = {
        {490, 220, 500, false, "90", false},
        {490, 900, 500, false, "90", true},
        {985, 220, 1400, false, "90", false},
        {310, 200, 0, true, "R=10", false},
        {700, 800, 0, true, "R=10", true},
    };
    for (const Kaukana& c : kaukana) {
        tyhja();
        if (c.erillinen) {
            const Erillinen erillinen(k.hakemisto());
            k.Line(100, 100, 300, 100);
            k.Line(300, 100, 300, 300);
            luku(c.teksti, c.x, c.y, -0.7854);
        } else {
            k.Line(c.viiva, 100, c.viiva, 250);
            k.hakemisto().mittaTulossa(Px{c.viiva / px, 100 / px}, Px{c.viiva / px, 250 / px}, 1);
            luku(c.teksti, c.x, c.y, -1.5708);
        }
        const std::vector<std::string> v = viat();
        const std::string mika = std::string("figure \"") + c.teksti + "\"";
        EXPECT_EQ(alussa(v, mika.c_str(), c.erillinen ? "from the lines of its figure apart" : "from its span"), c.vika)
            << c.x << "," << c.y << ::testing::PrintToString(v);
        EXPECT_EQ(v.empty(), !c.vika) << c.x << "," << c.y << ::testing::PrintToString(v);
    }
    // A figure apart with a box of lines; a line through it, then one that keeps its room.
    for (const double x : {250.0, 320.0}) {
        tyhja();
        {
            const Erillinen erillinen(k.hakemisto());
            k.Line(100, 100, 300, 100);
            k.Line(300, 100, 300, 300);
        }
        k.Line(x, 50, x, 400);
        EXPECT_EQ(alussa(viat(), "the figure apart", "crosses it"), x == 250.0) << x;
        EXPECT_EQ(viat().empty(), x == 320.0) << ::testing::PrintToString(viat());
    }
    // "103" level, an upright "180" a pixel after its end, then an advance and more after it.
    for (const double rako : {1.0, 200.0}) {
        tyhja();
        luku("103", 300, 500, 0);
        Tekstiala a;
        ASSERT_TRUE(kirjoituksenLaatikko(k.snapshot(), "103", 300, 500, 0.3, 0, a));
        Tekstiala b;
        ASSERT_TRUE(kirjoituksenLaatikko(k.snapshot(), "180", 0, 520, 0.3, -1.5707, b));
        // Upright, its ink lies left of its reference x: the ink starts rako pixels after 103's.
        luku("180", a.maxX() * px + rako * px - b.minX() * px, 520, -1.5707);
        EXPECT_EQ(alussa(viat(), "figure \"103\"", "read as one"), rako == 1.0) << rako << ::testing::PrintToString(viat());
    }
    // A text printed at the window's left edge, then two pixels and more in.
    for (const double x : {0.0, 3.0}) {
        tyhja();
        k.setCurrentX(x * px);
        k.setCurrentY(500);
        k.Print("Toteutusluokka");
        EXPECT_EQ(alussa(viat(), "text \"Toteutusluokka\"", "from its edge"), x == 0.0) << x;
    }
}

// The check on a picture of its own, for what a figure may not stand against: an upright
// figure in another's column half a glyph aside ("35" under "200" reads "35200"), a figure
// just before a formula symbol ("200" and epsilon), a dimension figure touching a line that
// is not its dimension line (an extension line on its foot), and a text inside a figure
// apart. Their twins an advance further, a figure a few pixels from the line and beside
// its own dimension line, and a text beside the figure apart are no faults.
TEST_F(Asettelu, TheCheckSeesColumnsSymbolsTouchingLinesAndTextsInADetail) {
    kaynnista(',');
    morvik::Kuva& k = o().Kuva();
    const double px = 1000.0 / k.clientPixelWidth();
    auto viat = [&] { return morvik::testing::asettelunViat(k); };
    auto jokin = [&](const char* alku, const char* sisalla) {
        const std::vector<std::string> v = viat();
        return std::any_of(v.begin(), v.end(), [&](const std::string& x) {
            return x.rfind(alku, 0) == 0 && x.find(sisalla) != std::string::npos;
        });
    };
    auto tyhja = [&] {
        k.Cls();
        k.Scale(0, 0, 1000, 1000);
    };
    auto luku = [&](const char* teksti, double x, double y, double kulma) { kirjoita(o(), k, teksti, x, y, 0.3, kulma, 1); };
    auto ala = [&](const char* teksti, double x, double y, double kulma) {
        Tekstiala a;
        EXPECT_TRUE(kirjoituksenLaatikko(k.snapshot(), teksti, x, y, 0.3, kulma, a));
        return a;
    };
    // Upright "200" above, "35" below it in its column, set aside by half a glyph; 2 pixels
    // between their ink, then more than an advance.
    for (const double rako : {2.0, 40.0}) {
        tyhja();
        luku("200", 500, 400, -1.57);
        const Tekstiala a = ala("200", 500, 400, -1.57), b = ala("35", 0, 0, -1.57);
        const double leveys = a.maxX() - a.minX();
        // "35" starts rako pixels below the foot of "200", half its width to the right.
        const double x = (a.minX() + leveys / 2 - b.minX()) * px, y = (a.maxY() + rako - b.minY()) * px;
        luku("35", x, y, -1.57);
        EXPECT_EQ(jokin("figure \"200\"", "read as one") || jokin("figure \"35\"", "read as one"), rako == 2.0)
            << rako << ::testing::PrintToString(viat());
    }
    // "200" level, the epsilon of a strain label a third of a pixel after its end, then
    // more than an advance after it.
    for (const double rako : {0.3, 40.0}) {
        tyhja();
        luku("200", 300, 500, 0);
        const Tekstiala a = ala("200", 300, 500, 0);
        Tekstiala e;
        ASSERT_TRUE(kirjoituksenLaatikko(k.snapshot(), "\xCE\xB5" "c=", 0, 495, 0.3, 0, e));
        kaavamerkki(k, kEpsilonC, (a.maxX() + rako - e.minX()) * px, 495, 0.3, 0);
        EXPECT_EQ(jokin("figure \"200\"", "read as one"), rako == 0.3) << rako << ::testing::PrintToString(viat());
    }
    // A dimension figure of the span 100..400 on the line y = 520, standing on it; an
    // extension line from below that ends a third of a pixel under its foot, then four
    // pixels under it. Its own dimension line is no fault.
    for (const double rako : {0.3, 4.0}) {
        tyhja();
        k.Line(100, 520, 400, 520);
        const Tekstiala a = ala("180", 200, 515, 0);
        k.Line(250, 600, 250, (a.maxY() + rako) * px);
        k.hakemisto().mittaTulossa(Px{100 / px, 520 / px}, Px{400 / px, 520 / px}, k.hakemisto().uusiMitoitus());
        luku("180", 200, 515, 0);
        EXPECT_EQ(jokin("figure \"180\"", "touches the line"), rako == 0.3) << rako << ::testing::PrintToString(viat());
        if (rako == 4.0) {
            EXPECT_EQ(viat(), std::vector<std::string>{});
        }
    }
    // A level figure just under another in its column (a lap's "> 103" under a width's
    // "830"), then half its height lower.
    for (const double rako : {1.0, 12.0}) {
        tyhja();
        luku("830", 300, 500, 0);
        const Tekstiala a = ala("830", 300, 500, 0), b = ala("103", 0, 0, 0);
        luku("103", 300, (a.maxY() + rako - b.minY()) * px, 0);
        EXPECT_EQ(jokin("figure \"830\"", "one column") || jokin("figure \"103\"", "one column"), rako == 1.0)
            << rako << ::testing::PrintToString(viat());
    }
    // A text printed inside a figure apart's U, then beside it.
    for (const double x : {150.0, 400.0}) {
        tyhja();
        {
            const Erillinen erillinen(k.hakemisto());
            k.Line(300, 100, 100, 100);
            k.Line(100, 100, 100, 300);
            k.Line(100, 300, 300, 300);
        }
        k.setCurrentX(x);
        k.setCurrentY(180);
        k.Print("x= 91");
        EXPECT_EQ(jokin("the figure apart", "stands within it"), x == 150.0) << x << ::testing::PrintToString(viat());
    }
}

// Lines printed together where one line runs down the whole picture through their place and
// another across it through their middle: no move along one axis clears them, so they go
// beside the upright line and down or up from there, and read clear.
TEST_F(Asettelu, LinesCrossedBothWaysFindAPlace) {
    kaynnista(',');
    morvik::Kuva& k = o().Kuva();
    k.Cls();
    k.Scale(0, 0, 1000, 1000);
    k.Line(520, 0, 520, 1000);
    k.Line(0, 530, 1000, 530);
    rivitVapaaseen(k, 500.0, 500, {{"x= 89"}, {"z= 511"}, {"d= 545"}});
    EXPECT_EQ(morvik::testing::asettelunViat(k), std::vector<std::string>{});
}

struct AsetteluTest : Asettelu, ::testing::WithParamInterface<Leikkaus> {};

TEST_P(AsetteluTest, EveryTextInsideAndClear) {
    const Leikkaus& l = GetParam();
    ASSERT_TRUE(laske(l)) << "no design: " << ::testing::PrintToString(viestit());
    const std::string v = kaikkiNakymat();
    EXPECT_EQ(v, "");
}

// clang-format off
const Leikkaus kLeikkaukset[] = {
    // The start-up T-beam: the steel strain struck by the tension arrow and by the height's
    // dimension line beside the web, which also strikes the concrete strain. The start-up
    // slab: its lever arm struck by the width's dimension line.
    {"t_alkuarvot", Laji::TPalkki, 0, 0, 16, 8, 0, 0, 0, 0, 0, 0, false, false, false, 0, true},
    {"laatta_alkuarvot", Laji::Laatta, 0, 0, 16, 8, 0, 0, 0, 0, 0, 0, false, false, false, 0, true},
    // An L-beam without a left overhang: its flange was drawn into the air on that side, and
    // the strain line ran through the stirrup detail's figures.
    {"l_300x600_0_1500", Laji::TPalkki, 300, 600, 16, 8, 180, 0, 1500},
    // A shallow T-beam: in the side view the bar bands were filled over the strut label.
    {"t_300x250_600_600", Laji::TPalkki, 300, 250, 12, 8, 80, 600, 600},
    // Rectangles: the start-up section, the smallest, wide and low ones whose labels meet,
    // square and tall ones.
    {"suorakaide_300x550", Laji::Suorakaide, 300, 550, 20},
    {"suorakaide_150x200", Laji::Suorakaide, 150, 200, 8, 6},
    {"suorakaide_1500x250", Laji::Suorakaide, 1500, 250, 16},
    {"suorakaide_1500x200", Laji::Suorakaide, 1500, 200, 12},
    // A big square: its stirrup detail ran into the height's dimension line and figure.
    {"suorakaide_1500x1500", Laji::Suorakaide, 1500, 1500, 32, 12},
    {"suorakaide_150x1500", Laji::Suorakaide, 150, 1500, 25, 10},
    {"suorakaide_600x300", Laji::Suorakaide, 600, 300, 20},
    {"suorakaide_400x400", Laji::Suorakaide, 400, 400, 16},
    {"suorakaide_1000x600", Laji::Suorakaide, 1000, 600, 25},
    // T- and L-beams: a narrow web under a wide flange on one side, an L with a long left
    // overhang, a wide web under a thick flange, deep and shallow ones, slab edges.
    // On a web of 150 the covers' and the width's figures were struck by the faces' lines.
    {"t_150x450_1500_50", Laji::TPalkki, 150, 450, 16, 8, 120, 1500, 50},
    {"l_300x500_1200_0", Laji::TPalkki, 300, 500, 20, 8, 150, 1200, 0},
    {"t_600x700_0_1500", Laji::TPalkki, 600, 700, 25, 10, 300, 0, 1500},
    {"t_300x500_300_300", Laji::TPalkki, 300, 500, 20, 8, 100, 300, 300},
    // A web of 150 under a flange of 3150: the tiny stirrup detail's figures knotted with sigma c.
    {"t_150x300_1500_1500", Laji::TPalkki, 150, 300, 12, 6, 100, 1500, 1500},
    // Deep webs: the span heading below was struck by the web faces' extension lines.
    {"t_600x1200_100_100", Laji::TPalkki, 600, 1200, 32, 12, 300, 100, 100},
    {"t_200x1200_500_0", Laji::TPalkki, 200, 1200, 25, 10, 200, 500, 0},
    {"t_300x400_600_600_reunat", Laji::TPalkki, 300, 400, 16, 8, 150, 600, 600, 0, 0, 0, false, true, true},
    {"l_300x600_800_0_reuna", Laji::TPalkki, 300, 600, 20, 8, 200, 800, 0, 0, 0, 0, false, true, false},
    {"t_250x500_0_900_reuna", Laji::TPalkki, 250, 500, 20, 8, 180, 0, 900, 0, 0, 0, false, false, true},
    // A deep narrow web: its width figure under the section meets the span text; a right
    // overhang that puts the heights' line out of the window; a slab edge's figures among
    // each other and, with both edges, against the shear lines at the top left.
    {"t_150x1200_300_800", Laji::TPalkki, 150, 1200, 20, 8, 200, 300, 800},
    {"t_300x1200_0_800", Laji::TPalkki, 300, 1200, 20, 8, 100, 0, 800},
    {"t_150x300_0_1500_reuna", Laji::TPalkki, 150, 300, 16, 8, 120, 0, 1500, 0, 0, 0, false, false, true},
    {"t_300x600_1500_1500_reunat", Laji::TPalkki, 300, 600, 16, 8, 120, 1500, 1500, 0, 0, 0, false, true, true},
    // Ledge beams: one ledge only, on either side, wide and narrow ledges, high ledges.
    {"leuka_200x800_500_0", Laji::Leukapalkki, 200, 800, 20, 8, 0, 0, 0, 500, 0, 300},
    {"leuka_300x700_300_0", Laji::Leukapalkki, 300, 700, 20, 8, 0, 0, 0, 300, 0, 300},
    {"leuka_300x600_150_150", Laji::Leukapalkki, 300, 600, 20, 8, 0, 0, 0, 150, 150, 240},
    {"leuka_150x300_500_500", Laji::Leukapalkki, 150, 300, 12, 6, 0, 0, 0, 500, 500, 150},
    {"leuka_600x1200_0_500", Laji::Leukapalkki, 600, 1200, 32, 12, 0, 0, 0, 0, 500, 1100},
    {"leuka_400x900_250_250", Laji::Leukapalkki, 400, 900, 25, 10, 0, 0, 0, 250, 250, 500},
    // A narrow deep web between wide ledges: its width figure fits between theirs.
    {"leuka_150x1200_300_300", Laji::Leukapalkki, 150, 1200, 20, 8, 0, 0, 0, 300, 300, 600},
    // Slab strips: wide ones thin and thick, members of given width. In the side view of the
    // thin one the strut label was hidden under the bar bands and struck by the stirrups.
    {"laatta_100", Laji::Laatta, 1000, 100, 8},
    {"laatta_220", Laji::Laatta, 1000, 220, 12},
    {"laatta_400", Laji::Laatta, 1000, 400, 20},
    {"kapea_600x120", Laji::Laatta, 600, 120, 10, 8, 0, 0, 0, 0, 0, 0, true},
    {"kapea_1500x300", Laji::Laatta, 1500, 300, 20, 8, 0, 0, 0, 0, 0, 0, true},
    {"kapea_800x150", Laji::Laatta, 800, 150, 12, 8, 0, 0, 0, 0, 0, 0, true},
    // A flange of 150 whose bottom bar, under a fire class's bottom cover, leaves its figure
    // no room in its span: it stood below the flange, in the web's span, over the web's
    // figure. Thinner flanges, whose figures stand above the top face, outside the chain.
    {"t_200x600_600_600_hf150", Laji::TPalkki, 200, 600, 16, 8, 150, 600, 600, 0, 0, 0, false, false, false, 0,
     false, 0, "R120"},
    {"t_200x600_600_600_hf120", Laji::TPalkki, 200, 600, 16, 8, 120, 600, 600},
    {"t_200x600_600_600_hf100", Laji::TPalkki, 200, 600, 16, 8, 100, 600, 600},
    // A narrow slab whose last report line was half hidden under the note box.
    {"kapea_500x100", Laji::Laatta, 500, 100, 10, 8, 0, 0, 0, 0, 0, 0, true, false, false, 8, false, 30},
    // L-beams whose strain line ended on the stirrup detail's hook figure and ran through
    // its outline.
    {"l_250x500_0_1500", Laji::TPalkki, 250, 500, 16, 8, 180, 0, 1500},
    {"l_250x500_0_1000", Laji::TPalkki, 250, 500, 16, 8, 180, 0, 1000},
    // Thick flanges over short webs: the stirrup detail stood just under the flange's lines,
    // which run on to the window's edge, and its hook figure ("> 97", "> 73", "> 80") found
    // no place clear of them.
    {"l_200x370_900_0_hf310", Laji::TPalkki, 200, 370, 25, 12, 310, 900, 0, 0, 0, 0, false, false, false, 73, false, 0,
     "R120"},
    {"t_150x460_200_1150_hf390", Laji::TPalkki, 150, 460, 8, 8, 390, 200, 1150, 0, 0, 0, false, false, false, 101, false,
     0, "R60"},
    {"t_180x460_700_400_hf380_reuna", Laji::TPalkki, 180, 460, 16, 10, 380, 700, 400, 0, 0, 0, false, false, true, 117,
     false, 0, "R60"},
    // Both flange ends slab edges: the flange stirrup's lap figure stood against its height
    // figure ("1803") and knotted with it.
    {"t_300x550_500_700_hf250_reunat", Laji::TPalkki, 300, 550, 16, 8, 250, 500, 700, 0, 0, 0, false, true, true},
    {"t_300x550_500_700_hf200_reunat", Laji::TPalkki, 300, 550, 16, 8, 200, 500, 700, 0, 0, 0, false, true, true},
    // With stirrups of 10 the lap is 130 (100 + 20 + 10), as the flange stirrup is high.
    {"t_300x550_500_700_hf200_reunat_t10", Laji::TPalkki, 300, 550, 16, 10, 200, 500, 700, 0, 0, 0, false, true, true},
    // One flange end a slab edge with a short overhang: the edge stirrup's detail lay on the
    // flange and its dimensions ("400" read as a span of the flange's chain, its legs struck
    // the top cover's figure and line). Long overhangs leave it its place.
    {"l_300x800_0_500_reuna", Laji::TPalkki, 300, 800, 20, 8, 200, 0, 500, 0, 0, 0, false, false, true, 450, false, 200},
    {"l_300x750_400_0_reuna", Laji::TPalkki, 300, 750, 20, 8, 220, 400, 0, 0, 0, 0, false, true, false, 400, false, 200},
    {"l_250x600_400_0_reuna", Laji::TPalkki, 250, 600, 20, 8, 150, 400, 0, 0, 0, 0, false, true, false, 300, false, 200},
    {"l_300x800_0_800_reuna", Laji::TPalkki, 300, 800, 20, 8, 200, 0, 800, 0, 0, 0, false, false, true, 450, false, 200},
    {"l_300x800_0_1200_reuna", Laji::TPalkki, 300, 800, 20, 8, 200, 0, 1200, 0, 0, 0, false, false, true, 450, false, 200},
    {"l_200x500_300_0_reuna", Laji::TPalkki, 200, 500, 16, 8, 120, 300, 0, 0, 0, 0, false, true, false},
    // Ledge beams with ledges of 120 to 500: the ledge height's figure, too long for its span
    // between the bottom cover's lines, stood past the chain's end over the bottom cover's
    // upright "35" and read "35200".
    {"leuka_1000x800_150_150_h200", Laji::Leukapalkki, 1000, 800, 20, 8, 0, 0, 0, 150, 150, 200, false, false, false, 900,
     false, 600},
    {"leuka_800x600_200_200_h150", Laji::Leukapalkki, 800, 600, 20, 8, 0, 0, 0, 200, 200, 150, false, false, false, 900,
     false, 600},
    {"leuka_400x700_150_150_h120", Laji::Leukapalkki, 400, 700, 20, 8, 0, 0, 0, 150, 150, 120},
    {"leuka_500x900_300_300_h500", Laji::Leukapalkki, 500, 900, 25, 10, 0, 0, 0, 300, 300, 500},
    // Narrow webs under wide flanges or between ledges: the web's figure, wider than its span,
    // ran past both extension lines ("200" on the epsilon, "200e"; "220" crossed by one) or
    // stood between them touching both ("180"; "160" against the ledge's "300", "300160").
    {"t_200x1200_2000_2000", Laji::TPalkki, 200, 1200, 25, 10, 150, 2000, 2000, 0, 0, 0, false, false, false, 1200,
     false, 400},
    {"t_220x1000_1500_1500", Laji::TPalkki, 220, 1000, 25, 10, 150, 1500, 1500, 0, 0, 0, false, false, false, 1200,
     false, 400},
    {"t_180x900_1500_1500", Laji::TPalkki, 180, 900, 25, 10, 150, 1500, 1500, 0, 0, 0, false, false, false, 1200, false,
     400},
    {"leuka_180x2000_300_300_h500", Laji::Leukapalkki, 180, 2000, 25, 10, 0, 0, 0, 300, 300, 500, false, false, false, 1200,
     false, 400},
    {"leuka_160x1800_300_300_h400", Laji::Leukapalkki, 160, 1800, 25, 10, 0, 0, 0, 300, 300, 400, false, false, false, 1200,
     false, 400},
    // T-beams as deep as their flanges are wide: the concrete strain stood under
    // "Toteutusluokka…", the top cover's figure and the concrete stress under the flange
    // joint's "Oikea … mm2/metrille", printed after them. At the foot the web width's chain
    // took the guideline spans' rows and the block had no free place of its size: a section
    // nearly as high as its flange is wide was framed tighter than one as high as wide.
    {"t_260x2000_900_900", Laji::TPalkki, 260, 2000, 32, 8, 160, 900, 900, 0, 0, 0, false, false, false, 3000, false,
     900},
    {"t_300x1800_800_800", Laji::TPalkki, 300, 1800, 32, 8, 200, 800, 800, 0, 0, 0, false, false, false, 2500, false,
     900},
    // Uncommon proportions. A wide low rectangle: its bar line's area ran into the depth
    // column ("1921a= 49"). Thick strips: the concrete stress ran into the strain ("MPaεc").
    {"suorakaide_1600x250", Laji::Suorakaide, 1600, 250, 12, 8, 0, 0, 0, 0, 0, 0, false, false, false, 150, false, 300},
    {"suorakaide_5000x550", Laji::Suorakaide, 5000, 550, 16},
    // Under the start-up's moment with T12 the steel arrow's lower barb, drawn after the
    // figures, reached below the section's bottom face onto the right cover's "35" beyond
    // its span.
    {"suorakaide_5000x550_t12", Laji::Suorakaide, 5000, 550, 12, 8, 0, 0, 0, 0, 0, 0, false, false, false, 199, false,
     300},
    {"laatta_2000", Laji::Laatta, 1000, 2000, 32, 8, 0, 0, 0, 0, 0, 0, false, false, false, 5000},
    {"laatta_1800", Laji::Laatta, 1000, 1800, 32, 8, 0, 0, 0, 0, 0, 0, false, false, false, 4500},
    // A deep, narrow ledge beam: the report's first block starts at the section's left face
    // near the middle of the window, and its capacity line of four digits ran past the
    // window's right edge.
    {"leuka_150x1490_20_0_hl314", Laji::Leukapalkki, 150, 1490, 25, 12, 0, 0, 0, 20, 0, 314, false, false, false, 904,
     false, 0, "R30"},
    // Ledge beams without ledges, and with a high ledge and wide ones.
    {"leuka_300x800_0_0", Laji::Leukapalkki, 300, 800, 16, 8, 0, 0, 0, 0, 0, 200},
    {"leuka_350x700_600_600_hl250", Laji::Leukapalkki, 350, 700, 25, 8, 0, 0, 0, 600, 600, 250, false, false, false,
     500, false, 350},
    // A shallow T-beam under a thick flange.
    {"t_180x400_250_250_hf300", Laji::TPalkki, 180, 400, 16, 8, 300, 250, 250, 0, 0, 0, false, false, false, 100},
    // A flange nearly as thick as the beam is high, on one side: the web's height "90", set
    // below the section as its span is short, stood some 80 px below its span, by the report
    // block's figures, reading as one of them.
    {"t_190x410_350_0_hf320", Laji::TPalkki, 190, 410, 8, 6, 320, 350, 0, 0, 0, 0, false, false, false, 94, false, 0,
     "R180"},
    // A web of 200 under a long left overhang and a short right one whose end is a slab edge:
    // the web height "330" was struck by the steel arrow drawn after it, and the edge
    // detail's "200" stood right under the overhang's "80", reading as one figure of two lines.
    {"t_200x330_2500_80_hf90_reuna", Laji::TPalkki, 200, 330, 8, 8, 90, 2500, 80, 0, 0, 0, false, false, true, 63,
     false, 0, "R90"},
    // Small stirrups: the bend radius "R=" had no room along its slant between the hook's
    // lines and was left where they struck it.
    {"suorakaide_150x150_t8", Laji::Suorakaide, 150, 150, 8, 6, 0, 0, 0, 0, 0, 0, false, false, false, 0, false, 0,
     "R60"},
    // A narrow web under a long overhang, both flange ends slab edges: the web's "150" and
    // the overhang's "350" stood corner to corner down a step and read "150350".
    {"t_150x190_2400_350_hf130_reunat", Laji::TPalkki, 150, 190, 8, 6, 130, 2400, 350, 0, 0, 0, false, true, true, 11,
     false, 0, "R90"},
    {"suorakaide_220x150_t10", Laji::Suorakaide, 220, 150, 10, 8, 0, 0, 0, 0, 0, 0, false, false, false, 3, false, 0,
     "R180"},
    // Thick flanges above overhangs shorter than the edge stirrup's legs: the edge detail had
    // no clear place left of the section and stayed over the flange (65 px into it, its line
    // through the top cover's "35"); it goes under the overhang or down to a smaller scale.
    // With both edges the closed stirrup's detail lay on the section's lines and its "35".
    {"l_300x400_200_0_hf300_reuna", Laji::TPalkki, 300, 400, 16, 8, 300, 200, 0, 0, 0, 0, false, true, false},
    {"l_220x510_280_0_hf360_reuna", Laji::TPalkki, 220, 510, 12, 8, 360, 280, 0, 0, 0, 0, false, true, false, 308,
     false, 0, "R30"},
    {"t_280x470_10_10_hf400_reuna", Laji::TPalkki, 280, 470, 20, 8, 400, 10, 10, 0, 0, 0, false, false, true, 67, false,
     0, "R240"},
    {"t_190x590_260_100_hf370_reunat", Laji::TPalkki, 190, 590, 12, 10, 370, 260, 100, 0, 0, 0, false, true, true, 100,
     false, 0, "R180"},
    {"t_350x810_300_90_hf300_reuna", Laji::TPalkki, 350, 810, 20, 8, 300, 300, 90, 0, 0, 0, false, true, false, 559,
     false, 0, "R120"},
    // The hook's figure of the web stirrup's detail, too long for its span, stood beyond it
    // with its leader, and the leader ran across the section's top line (a big square) or
    // up to the web's face (a wide web): the figure kept the detail's room from the
    // section's ink, its leader did not.
    {"suorakaide_5000x5000_t32", Laji::Suorakaide, 5000, 5000, 32, 12, 0, 0, 0, 0, 0, 0, false, false, false, 164804,
     false, 300},
    {"t_670x640_0_350_hf70_reuna", Laji::TPalkki, 670, 640, 8, 8, 70, 0, 350, 0, 0, 0, false, false, true, 478, false,
     269},
    // Thin flanges with both ends slab edges: the closed stirrup's lap, longer than the
    // stirrup is high, rose past the top of its detail, which was kept clear of the shear
    // lines at the top left by its figures only, and struck the flange joint's lines.
    {"t_160x370_270_280_hf100_reunat", Laji::TPalkki, 160, 370, 20, 8, 100, 270, 280, 0, 0, 0, false, true, true, 134,
     false, 35, "R180"},
    {"t_150x240_230_80_hf70_reunat", Laji::TPalkki, 150, 240, 20, 8, 70, 230, 80, 0, 0, 0, false, true, true, 19, false,
     19, "R90"},
    // The edge U's leg figure "300", at its highest under the flange joint's shear lines,
    // stood 2.4 px under "Oikea 155 mm2/metrille" and read as a line of the report.
    {"t_490x370_1200_750_hf150_reuna", Laji::TPalkki, 490, 370, 12, 10, 150, 1200, 750, 0, 0, 0, false, true, false,
     431, false, 107, "R180"},
    // A flange of 390 with its right end a slab edge: the U's legs, 780 long, found no clear
    // place at three tenths of the half scale, and the detail stayed across the section.
    {"t_210x450_0_250_hf390_reuna", Laji::TPalkki, 210, 450, 8, 8, 390, 0, 250, 0, 0, 0, false, false, true, 99, false,
     57, "R90"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Leikkaukset, AsetteluTest, ::testing::ValuesIn(kLeikkaukset),
                         [](const ::testing::TestParamInfo<Leikkaus>& i) { return std::string(i.param.nimi); });

// The top cover's figure of a T-beam stands upright above its span, over the flange-width
// line of the chain across the top: its foot stood on that line. It keeps a pixel from it
// and from every level line.
TEST_F(Asettelu, TheTopCoverFigureClearOfTheFlangeWidthLine) {
    const Leikkaus tpalkit[] = {
        {"t_300x500_300_300", Laji::TPalkki, 300, 500, 20, 8, 100, 300, 300, 0, 0, 0, false, false, false, 250},
        {"t_180x400_250_250_hf300", Laji::TPalkki, 180, 400, 16, 8, 300, 250, 250, 0, 0, 0, false, false, false, 100},
    };
    for (const Leikkaus& l : tpalkit) {
        SCOPED_TRACE(l.nimi);
        ASSERT_TRUE(laske(l));
        const platform::DisplayList& lista = o().Kuva().displayList();
        // The upright figures left of the section, highest first: the top cover's.
        std::vector<Tekstiala> pystyt;
        for (const Tekstiala& a : tekstienAlat(lista))
            if (a.laji == Tekstiala::Laji::Kirjoitus && a.teksti == "35" && std::abs(a.suunta.x) < 0.01)
                pystyt.push_back(a);
        ASSERT_FALSE(pystyt.empty());
        const Tekstiala& ylin =
            *std::min_element(pystyt.begin(), pystyt.end(), [](const Tekstiala& a, const Tekstiala& b) { return a.minY() < b.minY(); });
        for (const morvik::testing::Mustejalki& j : morvik::testing::jaljet(lista)) {
            if (j.tayte || j.maxY - j.minY > 3 || j.maxX - j.minX < 3) continue;  // level lines only
            EXPECT_LE(syvyys(Kulmat(ylin.kulmat), j.kulmat), -1) << j.kuvaus;
        }
    }
}

// A stirrup detail moved clear of a shallow T-beam's thick flange keeps its figures with it:
// the hook's "≥ 73" walked up its line past the flange's lines and stood above them, where
// it reads as the section's. No line of the section drawn before the detail lies between a
// figure of the detail and the span it dimensions.
TEST_F(Asettelu, TheDetailsFiguresStayOnTheDetailsSide) {
    const Leikkaus l{"t_180x400_250_250_hf300", Laji::TPalkki, 180, 400, 16, 8, 300, 250, 250, 0, 0, 0, false, false,
                     false, 100};
    ASSERT_TRUE(laske(l));
    morvik::Kuva& k = o().Kuva();
    const platform::DisplayList& lista = k.displayList();
    Piirroshakemisto& h = k.hakemisto();
    const std::vector<Piirroshakemisto::Mitta> mitat = h.mitat();
    const std::vector<Piirroshakemisto::Jakso> erilliset = h.erilliset();
    const std::vector<Muste>& muste = h.muste();
    int koukkuja = 0;
    for (const Piirroshakemisto::Jakso& e : erilliset) {
        for (const Piirroshakemisto::Mitta& m : mitat) {
            Tekstiala t;
            if (m.op < e.alku || m.op >= e.loppu || !tekstinAla(lista, lista.ops()[m.op], t)) continue;
            if (t.teksti.starts_with(">")) ++koukkuja;
            const Px keski{(t.kulmat[0].x + t.kulmat[2].x) / 2, (t.kulmat[0].y + t.kulmat[2].y) / 2};
            const Px jannalla{(m.a.x + m.b.x) / 2, (m.a.y + m.b.y) / 2};
            for (const std::size_t i : h.osumat(kaista(keski, jannalla, 0.5)))
                EXPECT_GE(muste[i].op, e.alku) << t.teksti << " across the section's ink to its span";
        }
    }
    EXPECT_EQ(koukkuja, 1);
}

// The ledge stirrup's width stands under the stirrup, clear below its bottom leg: with wide
// ledges the small detail brought the figure's top up to the leg, and it stood past the
// bend, reading on from the leg ("1480").
TEST_F(Asettelu, TheLedgeStirrupsWidthUnderItsBottomLeg) {
    const Leikkaus l{"leuka_350x700_600_600_hl250", Laji::Leukapalkki, 350, 700, 25, 8, 0, 0, 0, 600, 600, 250,
                     false, false, false, 500, false, 350};
    ASSERT_TRUE(laske(l));
    morvik::Kuva& k = o().Kuva();
    const platform::DisplayList& lista = k.displayList();
    const std::vector<Piirroshakemisto::Jakso> erilliset = k.hakemisto().erilliset();
    ASSERT_FALSE(erilliset.empty());
    // The ledge stirrup's detail is the last figure apart; its longest level line is a leg.
    const Piirroshakemisto::Jakso& e = erilliset.back();
    const morvik::testing::Mustejalki* alin = nullptr;
    double pisin = 0;
    const std::vector<morvik::testing::Mustejalki> jaljet = morvik::testing::jaljet(lista);
    for (const morvik::testing::Mustejalki& j : jaljet) {
        if (j.op < e.alku || j.op >= e.loppu || j.tayte || j.maxY - j.minY > 3) continue;
        const double pituus = j.maxX - j.minX;
        if (pituus > pisin + 1 || (pituus > pisin - 1 && alin && j.minY > alin->minY)) {
            pisin = std::max(pisin, pituus);
            alin = &j;
        }
    }
    ASSERT_NE(alin, nullptr);
    bool loytyi = false;
    for (const Tekstiala& a : tekstienAlat(lista)) {
        if (a.laji != Tekstiala::Laji::Kirjoitus || a.teksti != "1480") continue;
        loytyi = true;
        EXPECT_GE(a.minY(), alin->maxY + 1) << morvik::testing::kuvaus(a);
        EXPECT_GE(a.minX(), alin->minX) << morvik::testing::kuvaus(a);
        EXPECT_LE(a.maxX(), alin->maxX) << morvik::testing::kuvaus(a);
    }
    EXPECT_TRUE(loytyi);
}

// Every type over a grid of its ordinary proportions, with bars and stirrups from the small
// sizes to the large: each section whose actions give a design reads cleanly in every view.
TEST_F(Asettelu, OrdinaryProportions) {
    std::vector<Leikkaus> ruudukko;
    auto tangot = [](double koko) { return koko < 300 ? 8 : koko < 600 ? 16 : koko < 1000 ? 25 : 32; };
    auto haka = [](int D) { return D <= 8 ? 6 : D <= 16 ? 8 : D <= 25 ? 10 : 12; };
    for (double b : {150, 300, 600, 1000, 1500}) {
        for (double h : {200, 350, 600, 1000, 1500}) {
            const int D = tangot(std::min(b, h));
            ruudukko.push_back({"suorakaide", Laji::Suorakaide, b, h, D, haka(D)});
        }
    }
    for (double b : {150, 300, 600}) {
        for (double h : {300, 600, 1200}) {
            for (double bf1 : {0, 50, 400, 1500}) {
                for (double bf2 : {0, 50, 400, 1500}) {
                    for (double hf : {100, 300}) {
                        if (bf1 + bf2 == 0 || hf >= h) continue;
                        const int D = h < 600 ? 12 : 20;
                        ruudukko.push_back({"t", Laji::TPalkki, b, h, D, haka(D), hf, bf1, bf2});
                    }
                }
            }
            for (int reunat : {1, 2, 3})
                ruudukko.push_back({"t_reuna", Laji::TPalkki, b, h, 16, 8, 120, 600, 1500, 0, 0, 0, false,
                                    (reunat & 1) != 0, (reunat & 2) != 0});
        }
    }
    for (double b : {150, 300, 600}) {
        for (double h : {300, 700, 1200}) {
            for (double bl1 : {0, 150, 500}) {
                for (double bl2 : {0, 150, 500}) {
                    for (double hl : {150.0, h - 100}) {
                        if (bl1 + bl2 == 0) continue;
                        const int D = tangot(std::min(b, h));
                        ruudukko.push_back({"leuka", Laji::Leukapalkki, b, h, D, haka(D), 0, 0, 0, bl1, bl2, hl});
                    }
                }
            }
        }
    }
    for (double h : {100, 150, 250, 400}) {
        for (int D : {8, 20}) ruudukko.push_back({"laatta", Laji::Laatta, 1000, h, D, 8});
    }
    for (double b : {600, 1000, 1500}) {
        for (double h : {100, 200, 300}) {
            if (h <= b / 5) ruudukko.push_back({"kapea", Laji::Laatta, b, h, 12, 8, 0, 0, 0, 0, 0, 0, true});
        }
    }
    std::string viat;
    int mitoitettuja = 0;
    for (const Leikkaus& l : ruudukko) {
        if (!laske(l)) continue;
        ++mitoitettuja;
        const std::string v = kaikkiNakymat();
        if (v.empty()) continue;
        char nimi[160];
        std::snprintf(nimi, sizeof nimi, "\n%s b=%g h=%g D=%d hf=%g bf=%g/%g bl=%g/%g hl=%g reunat=%d%d kapea=%d",
                      l.nimi, l.b, l.h, l.D, l.hf, l.bf1, l.bf2, l.bl1, l.bl2, l.hl, l.reuna1, l.reuna2, l.kapea);
        viat += nimi + v;
    }
    EXPECT_EQ(viat, "");
    // Nearly every section of the grid is designed, so the grid checks what it spans.
    EXPECT_GT(mitoitettuja, static_cast<int>(ruudukko.size()) * 9 / 10);
}

}  // namespace

// The concrete stress label of a T-beam whose flange end is a slab edge stands at the left,
// below the shear lines, and moves down past the edge stirrup's height figure reading upwards
// there: it moved just past the figure's end and read on from it ("230σc", 1.2 px; "80σc").
// Down the column of an upright figure a label keeps an advance from its end.
TEST_F(Asettelu, TheConcreteStressClearOfAnUprightFigureAbove) {
    const Leikkaus tpalkit[] = {
        {"l_300x400_200_0_hf300_reuna", Laji::TPalkki, 300, 400, 25, 8, 300, 200, 0, 0, 0, 0, false, true, false, 63,
         false, 79},
        {"l_350x700_400_0_hf150_reuna", Laji::TPalkki, 350, 700, 16, 8, 150, 400, 0, 0, 0, 0, false, true, false, 200},
        {"l_350x530_250_0_hf340_reuna", Laji::TPalkki, 350, 530, 16, 8, 340, 250, 0, 0, 0, 0, false, true, false, 179},
        {"l_200x1100_800_0_hf300_reuna", Laji::TPalkki, 200, 1100, 16, 8, 300, 800, 0, 0, 0, 0, false, true, false, 500},
    };
    for (const Leikkaus& l : tpalkit) {
        SCOPED_TRACE(l.nimi);
        ASSERT_TRUE(laske(l));
        const std::vector<Tekstiala> alat = tekstienAlat(o().Kuva().displayList());
        const auto sigma = std::find_if(alat.begin(), alat.end(), [](const Tekstiala& a) {
            return a.laji == Tekstiala::Laji::Merkki && a.teksti.starts_with("\xCF\x83") && a.minX() < 50;
        });
        ASSERT_NE(sigma, alat.end());
        for (const Tekstiala& a : alat) {
            double rako = 0, askel = 0;
            if (a.laji == Tekstiala::Laji::Kirjoitus) {
                EXPECT_FALSE(luetaanYhtena(a, *sigma, rako, askel))
                    << morvik::testing::kuvaus(a) << " and " << morvik::testing::kuvaus(*sigma) << ": " << rako;
            }
        }
    }
}

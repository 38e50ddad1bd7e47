// The input sketches on PoikkLeikk: fixed pictures in its pixels, and the boxes
// shown, hidden and moved onto them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::OhjelmaFixture;

namespace {

using LuonnoksetTest = OhjelmaFixture;

// The grey serves twice: as the fill of the sketched sections, and as the background that box 5
// takes on in the slab sketch only.
constexpr Color kHarmaa = RGB(175, 179, 188);

// The dump without its first line (the scale, which is the box's own business).
std::vector<std::string> piirros(const PictureBox& p) {
    std::vector<std::string> v = p.dump();
    // Erasing at begin() of an empty vector is undefined, so a box with nothing drawn has to come
    // back as an empty list.
    if (!v.empty()) v.erase(v.begin());
    return v;
}

// An expected position in PoikkLeikk's pixels. The pointer does not own the control, so the form
// has to outlive the table.
struct Paikka {
    Control* c;
    double vasen, yla;
};

// What each sketch leaves: where its boxes stand, what is shown and what hidden.
struct Asettelu {
    // Holds a position for every control in nakyvat and for no hidden one, since a hidden box may
    // stand wherever an earlier sketch put it.
    std::vector<Paikka> paikat;
    // For all four types the two lists together name the same 29 controls, for instance 16 shown
    // and 13 hidden for the rectangle, 12 and 17 for the slab. A control added to one type's lists
    // belongs in the other three as well, or a leftover from the previous sketch goes unnoticed.
    std::vector<Control*> nakyvat, piilossa;
    Color kotelo5Tausta;
};

// The values 0 to 3 are used as indices, into the pictures in kuvake and into the reference
// drawings of the switching test, so the order must stay that of Picture1 to Picture4.
enum Tyyppi { Suorakaide, Laattapalkki, Leukapalkki, Laatta };

// Builds the expected layout from literal coordinates and reads no position from the form, so that
// odotaAsettelu compares the sketch routines with independent numbers.
Asettelu asettelu(Devezavi& d, Tyyppi t) {
    auto& k = d.Syottokotelo;
    std::vector<Control*> sivut = {&d.Text2, &d.Text9, &d.Text11, &d.Text4, &d.Text7, &d.Text12};
    std::vector<Control*> ylaJaAla = {&d.Text5, &d.Text6, &d.Text10, &d.Text3, &d.Text8, &d.Text13};
    // The first list is taken by value, so the shared lists stay as they are and can be extended
    // again for another purpose.
    auto yhdessa = [](std::vector<Control*> a, std::initializer_list<Control*> b) {
        a.insert(a.end(), b);
        return a;
    };
    std::vector<Control*> pinnat = yhdessa(sivut, {&d.Text5, &d.Text6, &d.Text10, &d.Text3, &d.Text8, &d.Text13});
    // The beams' face boxes; the ledge beam's side boxes stand 29 higher.
    auto palkinPinnat = [&](double sivuYla) {
        // The third box of the upper face and of the sides stands 18 below its pair (7 and 25, 114
        // and 132), but that of the lower face only 17 (190 and 207). The rows therefore cannot
        // all be derived from one offset.
        return std::vector<Paikka>{{&d.Text5, 84, 7},
                                   {&d.Text6, 116, 7},
                                   {&d.Text10, 103, 25},
                                   {&d.Text2, 36, sivuYla},
                                   {&d.Text9, 68, sivuYla},
                                   {&d.Text11, 55, sivuYla + 18},
                                   {&d.Text4, 124, sivuYla},
                                   {&d.Text7, 156, sivuYla},
                                   {&d.Text12, 142, sivuYla + 18},
                                   {&d.Text3, 84, 190},
                                   {&d.Text8, 116, 190},
                                   {&d.Text13, 103, 207}};
    };
    Asettelu a;
    switch (t) {
        case Suorakaide:
            a.paikat = palkinPinnat(114);
            // Besides the face boxes the rectangle shows only boxes 0, 3, 4 and 5. The T-beam
            // keeps these four at the same places, while the ledge beam moves all but box 3.
            a.paikat.insert(a.paikat.end(), {{&k[0], 164, 66}, {&k[4], 204, 114}, {&k[3], 87, 233}, {&k[5], 172, 150}});
            a.nakyvat = yhdessa(pinnat, {&k[0], &k[3], &k[4], &k[5]});
            a.piilossa = {&k[1],          &k[2],   &k[7],   &k[8],   &k[14],  &k[11],    &k[15],
                          &k[16],         &d.ComboLaatanTy, &d.Check1, &d.Check2, &d.Check3, &d.CheckSuLi};
            // The slab turns this box grey, so a beam sketch has to set the window colour again;
            // otherwise a switch from slab to rectangle would leave it grey.
            a.kotelo5Tausta = kSystemWindow;
            break;
        case Laattapalkki:
            a.paikat = palkinPinnat(114);
            a.paikat.insert(a.paikat.end(), {{&k[0], 164, 66},
                                             {&k[1], 23, 60},
                                             {&k[4], 204, 114},
                                             {&k[3], 87, 233},
                                             {&k[5], 172, 150},
                                             {&d.Check1, 10, 3},
                                             {&d.Check2, 239, 3},
                                             {&k[2], 20, 10},
                                             {&k[7], 177, 10}});
            a.nakyvat = yhdessa(pinnat, {&k[0], &k[1], &k[2], &k[7], &k[3], &k[4], &k[5], &d.Check1, &d.Check2});
            a.piilossa = {&k[8], &k[14], &k[11], &k[15], &k[16], &d.ComboLaatanTy, &d.Check3, &d.CheckSuLi};
            a.kotelo5Tausta = kSystemWindow;
            break;
        case Leukapalkki:
            // The side boxes' upper row is 114 - 29 = 85, which puts their third boxes at 85 + 18
            // = 103.
            a.paikat = palkinPinnat(85);
            a.paikat.insert(a.paikat.end(), {{&k[0], 164, 62},
                                             {&k[4], 220, 100},
                                             {&k[3], 87, 233},
                                             {&k[8], 36, 215},
                                             {&k[14], 157, 215},
                                             {&k[11], 3, 157},
                                             {&k[5], 195, 125}});
            a.nakyvat = yhdessa(pinnat, {&k[0], &k[3], &k[4], &k[5], &k[8], &k[14], &k[11]});
            a.piilossa = {&k[1], &k[2], &k[7], &k[15], &k[16], &d.ComboLaatanTy, &d.Check1, &d.Check2, &d.Check3,
                          &d.CheckSuLi};
            a.kotelo5Tausta = kSystemWindow;
            break;
        case Laatta:
            // The slab uses the same upper and lower face boxes as the beams but 13 further right
            // (84 becomes 97) and with the lower row at 102 instead of 190. Both kinds of sketch
            // must therefore place them anew each time. The side boxes are hidden and get no
            // position.
            a.paikat = {{&d.Text5, 97, 5},    {&d.Text6, 129, 5},    {&d.Text10, 116, 23},
                        {&d.Text3, 97, 102},  {&d.Text8, 129, 102},  {&d.Text13, 116, 120},
                        {&k[15], 225, 105},   {&k[16], 115, 150},    {&k[5], 172, 60},
                        {&d.Check3, 120, 175}, {&d.CheckSuLi, 10, 210}, {&d.ComboLaatanTy, 8, 260}};
            a.nakyvat = yhdessa(ylaJaAla, {&k[5], &k[15], &k[16], &d.ComboLaatanTy, &d.Check3, &d.CheckSuLi});
            a.piilossa = yhdessa(sivut, {&k[0], &k[1], &k[2], &k[3], &k[4], &k[7], &k[8], &k[11], &k[14], &d.Check1,
                                         &d.Check2});
            a.kotelo5Tausta = kHarmaa;
            break;
    }
    return a;
}

// Checks the controls and the final drawing state, not the picture itself, which the tests compare
// through piirros. The expectations are not fatal, so one run names every misplaced control.
void odotaAsettelu(Devezavi& d, Tyyppi t) {
    const Asettelu a = asettelu(d, t);
    for (const Paikka& p : a.paikat) {
        EXPECT_DOUBLE_EQ(p.c->Left(), p.vasen) << p.c->fullName();
        EXPECT_DOUBLE_EQ(p.c->Top(), p.yla) << p.c->fullName();
    }
    for (Control* c : a.nakyvat) EXPECT_TRUE(c->Visible()) << c->fullName();
    for (Control* c : a.piilossa) EXPECT_FALSE(c->Visible()) << c->fullName();
    EXPECT_EQ(d.Syottokotelo[5].BackColor(), a.kotelo5Tausta);
    // What every sketch leaves behind on the box.
    EXPECT_EQ(d.PoikkLeikk.ForeColor(), QBColor(0));
    EXPECT_EQ(d.PoikkLeikk.FillColor(), QBColor(0));
    // The dots are drawn with fill style 0, so a 1 here shows that the style was set back after
    // the last dot.
    EXPECT_EQ(d.PoikkLeikk.FillStyle(), 1);
}

PictureBox& kuvake(Devezavi& d, Tyyppi t) {
    // Indexed by Tyyppi, so the entries must stand in the enum's order.
    PictureBox* k[] = {&d.Picture1, &d.Picture2, &d.Picture3, &d.Picture4};
    return *k[t];
}

TEST_F(LuonnoksetTest, RectangleAtStartUp) {
    kaynnista();
    Devezavi& d = dz();
    // Order matters as much as content: the outline has the same corners as the grey fill and must
    // come after it, or the fill would paint over it. Solid fill is switched on only just before
    // the two dots.
    const std::vector<std::string> odotettu = {
        "color rgb(175,179,188)",   "filledbox (68,50)-(157,195)", "color rgb(0,0,0)",
        "box (68,50)-(157,195)",    "line (60,242)-(164,242)",     "line (68,226)-(68,250)",
        "line (156,226)-(156,250)", "line (180,195)-(228,195)",    "line (165,50)-(228,50)",
        "line (212,42)-(212,202)",  "line (196,42)-(196,190)",     "line (182,183)-(204,183)",
        "line (180,42)-(180,70)",   "line (165,60)-(189,60)",      "line (75,183)-(150,183)",
        "fill solid rgb(0,0,0)",    "circle (75,60) r=1",          "circle (150,60) r=1",
    };
    EXPECT_EQ(piirros(d.PoikkLeikk), odotettu);
    odotaAsettelu(d, Suorakaide);
    // The sketch routines never change the pen.
    for (const DrawOp& op : d.PoikkLeikk.displayList().ops()) {
        // Read from the state stored with each operation, because a pen changed and then restored
        // would not show in the box's final state.
        EXPECT_EQ(d.PoikkLeikk.displayList().stateOf(op).drawWidth, 1);
        EXPECT_EQ(d.PoikkLeikk.displayList().stateOf(op).drawStyle, 0);
    }
}

TEST_F(LuonnoksetTest, SlabBandFollowsTheDrawingWidthAndItsDotsTheOuterWidth) {
    Ohjelma& o = kaynnista();
    Devezavi& d = dz();
    app().userClick(d.Picture4);
    const float sw = d.PoikkLeikk.ScaleWidth();
    const auto& ops = d.PoikkLeikk.displayList().ops();
    // One band, four long lines, seven further lines and nine dots, 21 in all. Colour changes are
    // state and not operations, so they do not count here as they do in the dump. The fixed
    // indices below rely on this total.
    ASSERT_EQ(ops.size(), 1u + 4u + 7u + 9u);
    EXPECT_EQ(ops[0].kind, OpKind::FilledBox);
    EXPECT_EQ(ops[0].color, kHarmaa);
    EXPECT_FLOAT_EQ(ops[0].x2, sw);
    EXPECT_FLOAT_EQ(ops[0].y2, 90);
    const float ylat[] = {50, 80, 90, 170};
    for (int i = 0; i < 4; ++i) {
        const DrawOp& l = ops[static_cast<std::size_t>(1 + i)];
        EXPECT_EQ(l.color, QBColor(0));
        EXPECT_FLOAT_EQ(l.x1, 0);
        EXPECT_FLOAT_EQ(l.x2, sw);
        EXPECT_FLOAT_EQ(l.y1, ylat[i]);
        EXPECT_FLOAT_EQ(l.y2, ylat[i]);
    }
    // Nine dots from x 25 to 265; the last lies past the drawing area's right edge.
    for (int i = 0; i < 9; ++i) {
        // The dots begin at index 1 + 4 + 7 = 12, after the band and all the lines.
        const DrawOp& c = ops[static_cast<std::size_t>(12 + i)];
        EXPECT_EQ(c.kind, OpKind::Circle);
        EXPECT_FLOAT_EQ(c.x1, 25.0f + 30 * i);
        EXPECT_FLOAT_EQ(c.y1, 83);
        EXPECT_FLOAT_EQ(c.radius, 1);
        EXPECT_EQ(d.PoikkLeikk.displayList().stateOf(c).fillStyle, 0);
        EXPECT_EQ(d.PoikkLeikk.displayList().stateOf(c).fillColor, QBColor(0));
    }
    EXPECT_GT(265, sw);
    odotaAsettelu(d, Laatta);
    EXPECT_EQ(d.Syottokotelo[16].Text(), "1000");
    EXPECT_EQ(d.Syottokotelo[15].Text(), "180");
    EXPECT_EQ(o.tila.tyyppi, "Laatta");
}

TEST_F(LuonnoksetTest, LedgeBeamOutlineRunsRoundInOneClosedLine) {
    kaynnista();
    Devezavi& d = dz();
    app().userClick(d.Picture3);
    const auto dump = piirros(d.PoikkLeikk);
    // The three grey areas touch at x 68 and x 157 between y 135 and 195. The outline has no line
    // there, as each of its eight segments starts where the one before ended and the last returns
    // to (68,50).
    const std::vector<std::string> alku = {
        "color rgb(175,179,188)",   "filledbox (68,50)-(157,195)", "filledbox (35,135)-(68,195)",
        "filledbox (157,135)-(190,195)", "color rgb(0,0,0)",
        "line (68,50)-(68,135)",    "line (68,135)-(35,135)",      "line (35,135)-(35,195)",
        "line (35,195)-(190,195)",  "line (190,195)-(190,135)",    "line (190,135)-(157,135)",
        "line (157,135)-(157,50)",  "line (157,50)-(68,50)",
        "line (25,242)-(204,242)",  // first dimension line
    };
    // The prefix is copied through iterators, so a shorter dump has to stop the test before they
    // run past its end.
    ASSERT_GE(dump.size(), alku.size());
    EXPECT_EQ(std::vector<std::string>(dump.begin(), dump.begin() + static_cast<long>(alku.size())), alku);
    // Sixteen dimension lines in all, then the two top bars.
    ASSERT_EQ(dump.size(), 13u + 16u + 3u);
    EXPECT_EQ(dump[28], "line (55,183)-(175,183)");
    EXPECT_EQ(dump[30], "circle (75,60) r=1");
    EXPECT_EQ(dump[31], "circle (150,60) r=1");
    odotaAsettelu(d, Leukapalkki);
}

// The flange's outline ends at the box's outer Width taken as a pixel x (250.7),
// while its grey band runs on 41 further, past the right edge.
TEST_F(LuonnoksetTest, TBeamFlangeEndsAtTheOuterWidth) {
    kaynnista();
    Devezavi& d = dz();
    app().userClick(d.Picture2);
    const auto dump = piirros(d.PoikkLeikk);
    // The flange is left open at both ends: the outline has no vertical line at x 0 or at x 250.7.
    // Its top edge runs across the web in one piece. The band's end is 250.7 + 41 = 291.7.
    const std::vector<std::string> alku = {
        "color rgb(175,179,188)", "filledbox (68,50)-(157,195)", "filledbox (0,50)-(68,90)",
        "filledbox (157,50)-(291.7,90)", "color rgb(0,0,0)",
        "line (0,50)-(250.7,50)", "line (0,90)-(68,90)", "line (68,90)-(68,195)",
        "line (68,195)-(157,195)", "line (157,195)-(157,90)", "line (157,90)-(250.7,90)",
        "line (10,20)-(10,40)",
    };
    // 11 is two colour lines, three fills and six outline lines, so the 18 lines that follow take
    // indices 11 to 28.
    ASSERT_EQ(dump.size(), 11u + 18u + 3u);
    EXPECT_EQ(std::vector<std::string>(dump.begin(), dump.begin() + static_cast<long>(alku.size())), alku);
    EXPECT_EQ(dump[25], "line (40,42)-(40,100)");
    EXPECT_EQ(dump[28], "line (75,183)-(150,183)");
    odotaAsettelu(d, Laattapalkki);
}

// Whatever type came before, each sketch leaves its own picture and layout: nothing
// of the previous one stays behind.
TEST_F(LuonnoksetTest, EverySwitchLeavesTheTargetsPictureAndLayout) {
    kaynnista();
    Devezavi& d = dz();
    // The references come from a single pass in which each type has just one predecessor. The 16
    // pairs below include every other predecessor, so a remnant that depends on the previous type
    // makes at least one of them differ.
    std::vector<std::string> suoraan[4];
    for (Tyyppi t : {Suorakaide, Laattapalkki, Leukapalkki, Laatta}) {
        app().userClick(kuvake(d, t));
        suoraan[t] = piirros(d.PoikkLeikk);
    }
    for (Tyyppi mista : {Suorakaide, Laattapalkki, Leukapalkki, Laatta}) {
        // A type is also paired with itself, so choosing the current type again must give the same
        // picture.
        for (Tyyppi mihin : {Suorakaide, Laattapalkki, Leukapalkki, Laatta}) {
            SCOPED_TRACE(::testing::Message() << "from " << mista << " to " << mihin);
            // The previous round ended on another target, so the starting type has to be chosen
            // afresh before each switch.
            app().userClick(kuvake(d, mista));
            app().userClick(kuvake(d, mihin));
            EXPECT_EQ(piirros(d.PoikkLeikk), suoraan[mihin]);
            odotaAsettelu(d, mihin);
        }
    }
}

TEST_F(LuonnoksetTest, HiddenCheckBoxesKeepTheirTicks) {
    kaynnista();
    Devezavi& d = dz();
    app().userClick(d.Picture2);
    d.Check1.setValue(1);
    app().userClick(d.Picture4);
    d.Check3.setValue(1);
    // The rectangle shows neither check box, so both ticks have to survive a sketch that hides
    // them.
    app().userClick(d.Picture1);
    EXPECT_FALSE(d.Check1.Visible());
    EXPECT_FALSE(d.Check3.Visible());
    app().userClick(d.Picture2);
    EXPECT_EQ(d.Check1.Value(), 1);
    EXPECT_EQ(d.Check2.Value(), 0);
    // Still hidden in the T-beam sketch, yet its tick from the slab is kept.
    EXPECT_EQ(d.Check3.Value(), 1);
}

// The rectangle's routine has no branch: called while another type is chosen it
// puts the rectangle's sketch and layout in place.
TEST_F(LuonnoksetTest, RectangleSketchWhateverTheType) {
    Ohjelma& o = kaynnista();
    Devezavi& d = dz();
    // Taken at start-up, when the rectangle is the chosen type, as the reference for the direct
    // call below.
    const auto suorakaide = piirros(d.PoikkLeikk);
    app().userClick(d.Picture4);
    d.Palkkikaavionpiirto();
    EXPECT_EQ(piirros(d.PoikkLeikk), suorakaide);
    // The slab's support-kind list stays at the slab's row; the sketch only hides it.
    Asettelu a = asettelu(d, Suorakaide);
    for (const Paikka& p : a.paikat) EXPECT_DOUBLE_EQ(p.c->Top(), p.yla) << p.c->fullName();
    EXPECT_FALSE(d.ComboLaatanTy.Visible());
    // The call changes only what is on the form; the chosen type in the state stays the slab.
    EXPECT_EQ(o.tila.tyyppi, "Laatta");
}

// A redraw of the chosen type's sketch keeps what the user typed; the full routine
// writes the stored values again.
TEST_F(LuonnoksetTest, DrawingOnlyRoutinesKeepTypedTexts) {
    Ohjelma& o = kaynnista();
    Devezavi& d = dz();
    auto& k = d.Syottokotelo;
    // Set before the slab is chosen, with a fraction, so that the full routine must write it with
    // a decimal comma, as 150,5.
    o.tila.dLaatta = 150.5;
    struct {
        Tyyppi tyyppi;
        void (Devezavi::*piirto)();
        void (Devezavi::*taysi)();
        // Box index and the text the full routine must write there from the state.
        std::vector<std::pair<int, const char*>> tallennetut;
    } tapaukset[] = {
        {Laatta, &Devezavi::laatanLuonnos, &Devezavi::Palkkikaavionpiirto_laatta, {{15, "180"}, {16, "1000"}, {5, "150,5"}}},
        {Leukapalkki, &Devezavi::leukapalkinLuonnos, &Devezavi::Palkkikaavionpiirto_leukapalkki,
         {{8, "150"}, {14, "150"}, {11, "240"}}},
        {Laattapalkki, &Devezavi::laattapalkinLuonnos, &Devezavi::Palkkikaavionpiirto_laattapalkki, {{1, "180"}}},
    };
    for (auto& c : tapaukset) {
        SCOPED_TRACE(c.tyyppi);
        app().userClick(kuvake(d, c.tyyppi));
        const auto kuva = piirros(d.PoikkLeikk);
        // A text that matches none of the stored values, so it tells a kept box from a rewritten
        // one. It does not reach the state, which is why the full routine can later bring back
        // 180, for example.
        for (auto [i, _] : c.tallennetut) k[i].setText("999");
        // Puts the rectangle's picture and layout in between. Without it the comparisons below
        // would pass even if the drawing-only routine did nothing.
        d.Palkkikaavionpiirto();
        (d.*c.piirto)();
        EXPECT_EQ(piirros(d.PoikkLeikk), kuva);
        odotaAsettelu(d, c.tyyppi);
        // The typed text has by now outlived two routines, the rectangle's and the type's own
        // drawing-only one.
        for (auto [i, _] : c.tallennetut) EXPECT_EQ(k[i].Text(), "999") << "box " << i;
        (d.*c.taysi)();
        for (auto [i, teksti] : c.tallennetut) EXPECT_EQ(k[i].Text(), teksti) << "box " << i;
    }
}

}  // namespace

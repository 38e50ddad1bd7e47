// The calculation's tail after the driver's checks: pressed end to end on the
// start-up rectangle with 20 mm main bars, and run on hand-set states with a set of
// drawing routines that records what it is asked to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/laskennan_loppuosa.h"
#include "analysis/leikkaus.h"
#include "app/ikkunat.h"
#include "input/devezavi.h"
#include "app/ohjelma_fixture.h"
#include "platform/text/numbers.h"

using namespace morvik;
using namespace platform;

namespace {

// The program's own routines, with every call written down: the name, the frame at
// the time and the arguments, and for the bending routines the service flag and the
// effective-depth box as they stand.
class Kirjuri : public Piirrot {
public:
    using Piirrot::Piirrot;
    std::vector<std::string> kutsut;

    std::string kehys() const {
        const Suunnittelutila& t = o_.tila;
        return " x0=" + d(t.x0) + " y0=" + d(t.y0) + " mk=" + d(t.mk);
    }
    static std::string d(double v) { return defaultText(v, '.'); }

    void Poikkileikkauksen_piirto_suorakaide() override {
        Piirrot::Poikkileikkauksen_piirto_suorakaide();
        kutsut.push_back("suorakaide" + kehys());
    }
    void Poikkileikkauksen_piirto_laattapalkki() override {
        Piirrot::Poikkileikkauksen_piirto_laattapalkki();
        kutsut.push_back("laattapalkki" + kehys());
    }
    void Poikkileikkauksen_piirto_laatta() override {
        Piirrot::Poikkileikkauksen_piirto_laatta();
        kutsut.push_back("laatta" + kehys());
    }
    void Haan_ulkoreunan_piirto() override {
        kutsut.push_back("A ulko" + kehys());
        Piirrot::Haan_ulkoreunan_piirto();
    }
    void Haan_sisareunan_piirto() override {
        kutsut.push_back("A sisa" + kehys());
        Piirrot::Haan_sisareunan_piirto();
    }
    void Haan_piirto_B(double x, double y, double l, double k, double D, double& tela, int laji) override {
        kutsut.push_back("B " + d(x) + " " + d(y) + " " + d(l) + " " + d(k) + " " + d(D) + " " + d(tela) + " " +
                         d(laji) + kehys());
        Piirrot::Haan_piirto_B(x, y, l, k, D, tela, laji);
    }
    void Haan_piirto_C(double x, double y, double l, double k, double D, double& tela, int laji) override {
        kutsut.push_back("C " + d(x) + " " + d(y) + " " + d(l) + " " + d(k) + " " + d(D) + " " + d(tela) + " " +
                         d(laji) + kehys());
        Piirrot::Haan_piirto_C(x, y, l, k, D, tela, laji);
    }
    void U_hakaoik(Surface&, double mk, double x, double y, double p, double k, double D, double R, int laji) override {
        kutsut.push_back("U oik " + d(mk) + " " + d(x) + " " + d(y) + " " + d(p) + " " + d(k) + " " + d(D) + " " +
                         d(R) + " " + d(laji));
    }
    void U_hakavas(Surface&, double mk, double x, double y, double p, double k, double D, double R, int laji) override {
        kutsut.push_back("U vas " + d(mk) + " " + d(x) + " " + d(y) + " " + d(p) + " " + d(k) + " " + d(D) + " " +
                         d(R) + " " + d(laji));
    }
    void Hakamittojen_tulostus_A() override { kutsut.push_back("mitat A"); }
    void Hakamittojen_tulostus_B() override { kutsut.push_back("mitat B"); }
    void Hakamittojen_tulostus_C() override { kutsut.push_back("mitat C"); }
    void kirjoita(Surface&, const std::string& teksti, double& x, double& y, double koko, double kulma,
                  int kyna) override {
        kutsut.push_back("kirjoita \"" + teksti + "\" " + d(x) + " " + d(y) + " " + d(koko) + " " + d(kulma) + " " +
                         d(kyna));
    }
    void Palkkikaavionpiirto() override { kutsut.push_back("luonnos"); }
    void taivutus(const char* nimi) {
        const Suunnittelutila& t = o_.tila;
        kutsut.push_back(std::string(nimi) + " kayttotila=" + (t.piirraKayttotila ? "1" : "0") + " d=\"" +
                         o_.Devezavi().Syottokotelo[5].Text() + "\"" + kehys());
    }
    void Taivutuspuristus_suorakaide() override {
        taivutus("taivutus suorakaide");
        Piirrot::Taivutuspuristus_suorakaide();
    }
    void Taivutuspuristus_T_palkki() override { taivutus("taivutus T"); }
    void Taivutuspuristus_leukapalkki() override { taivutus("taivutus leuka"); }
    void Taivutuspuristus_laatta() override { taivutus("taivutus laatta"); }
};

struct LoppuosaTest : morvik::testing::OhjelmaFixture {
    void SetUp() override { alusta(); }
    void alusta() {
        ohjelma.reset();
        boxes.clearShown();
        kaynnista();
        dz().Combo_paater_D.setText("20");
    }
    Suunnittelutila& t() { return ohjelma->tila; }
    // A state set by hand, for the tail run without the driver: the driver's reading
    // of the class and the grade done.
    Suunnittelutila& kasin() {
        t().fckLuokka = 30;
        t().terasLaatu = "A500HW";
        return t();
    }
    // A beam of the given type set by hand, with covers of 35 all round.
    Suunnittelutila& palkki(const char* tyyppi, double B, double H) {
        Suunnittelutila& s = kasin();
        s.tyyppi = tyyppi;
        s.B = B;
        s.H = H;
        s.cSivu1 = s.cSivu2 = s.cYla = 35;
        s.cAla = 35;
        return s;
    }
    void paina() { app().userClick(dz().Laskentakasky); }
    std::string rivi(int i) { return dz().Tulostuskotelo[i].Text(); }
    // The texts printed on the picture window, in order.
    std::vector<std::string> kuvanTekstit() {
        std::vector<std::string> v;
        for (const std::string& r : ohjelma->Kuva().dump())
            if (r.rfind("print ", 0) == 0) v.push_back(r.substr(r.find('"')));
        return v;
    }
    bool sisaltaa(const std::vector<std::string>& v, const std::string& s) {
        for (const std::string& r : v)
            if (r == s) return true;
        return false;
    }
};

TEST_F(LoppuosaTest, WorkedExamplePressedEndToEnd) {
    paina();
    EXPECT_TRUE(boxes.shown().empty());
    Suunnittelutila& s = t();

    // Stirrup data.
    EXPECT_EQ(s.telaR, 15);
    EXPECT_EQ(s.hakaSuora, 50);
    EXPECT_EQ(s.hakaSuora2, 50);
    EXPECT_EQ(s.hakatyyppi, "A");

    // The top bars in the section frame.
    const Tankosijoittelu& yla = s.tankosijoitteluYla;
    ASSERT_EQ(yla.nRivi(6, 1), 4);
    const int xs[] = {55, 118, 182, 245}, ys[] = {55, 53, 53, 55};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(yla.xTanko(6, 1, j), xs[j - 1]) << j;
        EXPECT_EQ(yla.yTanko(6, 1, j), ys[j - 1]) << j;
    }
    EXPECT_EQ(s.x0, 0);
    EXPECT_EQ(s.y0, 0);
    EXPECT_EQ(s.mk, 1);

    // Shear.
    EXPECT_EQ(s.z, 447);
    EXPECT_NEAR(s.AswS, 617.45, 0.005);
    EXPECT_EQ(rivi(7), "Asw= 617");
    EXPECT_EQ(rivi(8), "T8 k 162 2-leikkeiset");
    EXPECT_EQ(rivi(9), "Max hakajako  372");
    EXPECT_EQ(rivi(10), "Asw,min s=1000  262");
    EXPECT_EQ(rivi(11), "T8 k 372 ( 382) 2-leikk");  // the minimum spacing capped
    EXPECT_EQ(rivi(12), " ");
    EXPECT_EQ(rivi(14), " ");
    EXPECT_EQ(rivi(15), "VRd,max (45 ast)=602");
    EXPECT_EQ(rivi(16), "VRd,max (22 ast)=415");
    EXPECT_EQ(rivi(17), "VRd,c(kN)           =68");
    EXPECT_EQ(dz().Syottokotelo[9].Text(), " 300");
    EXPECT_EQ(dz().Syottokotelo[9].ForeColor(), QBColor(0));

    const std::vector<std::string> k = kuvanTekstit();
    for (const char* r : {"\"VEd/ripustettu osuus VEd:sta 300/0\"", "\"T8 k 162 2-leikkeiset\"",
                          "\"Asw / Aswmin 617   262 \"", "\"Laskettu kulmalla cot= 2,5\"",
                          "\"Haan T 8 mitat ulkomittoja\""})
        EXPECT_TRUE(sisaltaa(k, r)) << r;

    // Default factors leave the lists white: classes 2 and 1.
    for (ComboBox* c : {&dz().ComboBetOsav, &dz().ComboTerOsav, &dz().MitPoLoYmp})
        EXPECT_EQ(c->BackColor(), RGB(255, 255, 255)) << c->name();
    EXPECT_EQ(s.toteutusluokka, 2);
    EXPECT_EQ(s.toleranssiluokka, 1);

    EXPECT_EQ(dz().Syottokotelo[5].Text(), "497");
    EXPECT_FALSE(s.piirraKayttotila);
}

TEST_F(LoppuosaTest, CrushingIsReportedInTheColumnTheBoxAndTheReport) {
    dz().Syottokotelo[9].setText("700");
    paina();
    EXPECT_EQ(rivi(7), "LEIKKAUSKEST. YLI!");
    EXPECT_EQ(rivi(8), "LEIKKAUSKEST. YLI!");
    EXPECT_EQ(dz().Syottokotelo[9].ForeColor(), QBColor(12));
    const std::vector<std::string> k = kuvanTekstit();
    EXPECT_TRUE(sisaltaa(k, "\"LEIKKAUSKESTÄVYYS YLITTYY!\""));
    EXPECT_FALSE(sisaltaa(k, "\"Laskettu kulmalla cot= 2,5\""));
}

// The routines in the order the tail calls them for the rectangle: the outline sets
// the frame, stirrup A drawn in the section, the detail at half scale from x0 =
// SW/20 + SL (the picture runs from -498 across 1398 units: x0 = -428.1), the frame
// back for the bending routine, which runs while the service flag is still up.
TEST_F(LoppuosaTest, RectangleCallsAndTheFrameAroundTheDetail) {
    Kirjuri k(*ohjelma);
    ohjelma->laskennanLoppuosa = [&] { return Laskennan_loppuosa(*ohjelma, k); };
    t().bLeuka1 = t().bLeuka2 = 0;
    t().kierros = 1000;
    dz().Syottokotelo[4].setText("600");
    paina();
    EXPECT_EQ(k.kutsut, (std::vector<std::string>{
                            "suorakaide x0=0 y0=0 mk=1",
                            "A ulko x0=0 y0=0 mk=1",
                            "A sisa x0=0 y0=0 mk=1",
                            "A ulko x0=-428.1 y0=0 mk=0.5",
                            "mitat A",
                            "luonnos",
                            "taivutus suorakaide kayttotila=1 d=\"0\" x0=0 y0=0 mk=1",
                        }));
    EXPECT_EQ(t().mk0, 1);
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "547");
    EXPECT_EQ(t().kierros, 2);
}

// A wide rectangle puts the detail a quarter down; a web too narrow for a 135-degree
// hook takes stirrup C, in the section and in the detail.
TEST_F(LoppuosaTest, WideRectangleWithAClosedStirrup) {
    Kirjuri k(*ohjelma);
    Suunnittelutila& s = palkki("Suorakaide", 600, 300);
    s.cSivu1 = 250;
    s.cSivu2 = 282;  // W = 68: the hook needs 67.918
    Haan_tiedot(*ohjelma);
    ASSERT_EQ(s.hakatyyppi, "A");
    s.cSivu2 = 282.082;  // W = 67.918
    Laskennan_loppuosa(*ohjelma, k);
    EXPECT_EQ(s.hakatyyppi, "C");
    // The picture of a 600 x 300 section runs from (-450, -600) to (1050, 900).
    EXPECT_EQ(k.kutsut[1], "C 250 35 67.918 230 8 15 1 x0=0 y0=0 mk=1");
    EXPECT_EQ(k.kutsut[2], "C -250 -207.5 67.918 230 8 15 2 x0=-375 y0=-225 mk=0.5");
    EXPECT_EQ(k.kutsut[3], "mitat C");
    EXPECT_EQ(s.hakaSuora90, 50.0f);
}

TEST_F(LoppuosaTest, HookLengthAndShapeByTheStirrup) {
    struct {
        double Dw;
        double telaR, hakaSuora;
    } tapaukset[] = {{8, 15, 50}, {10, 20, 50}, {12, 25, 60}};
    Suunnittelutila& s = t();
    s.terasLaatu = "A500HW";
    s.B = 300;
    s.cSivu1 = s.cSivu2 = 35;
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.Dw);
        s.Dw = c.Dw;
        Haan_tiedot(*ohjelma);
        EXPECT_EQ(s.telaR, c.telaR);
        EXPECT_EQ(s.hakaSuora, c.hakaSuora);
        EXPECT_EQ(s.hakaSuora2, c.hakaSuora);
        EXPECT_EQ(s.hakatyyppi, "A");
    }
    // A hook room exactly equal to the width between the covers gives C.
    s.Dw = 8;
    s.cSivu1 = s.cSivu2 = 0;
    s.B = 67.918;
    Haan_tiedot(*ohjelma);
    EXPECT_EQ(s.hakatyyppi, "C");
    s.B = 67.919;
    Haan_tiedot(*ohjelma);
    EXPECT_EQ(s.hakatyyppi, "A");
}

// Factors are compared as singles: the list's 1.15 read into a single is not below
// 1.15 as a single, though it is below the double 1.15.
TEST_F(LoppuosaTest, ReducedFactorsAndASmallAllowanceTurnPink) {
    const Color pinkki = RGB(255, 183, 183), valkoinen = RGB(255, 255, 255);
    struct {
        float gammaC, gammaS;
        double dcdev;
        bool bet, ter, mit;
        int toteutus, toleranssi;
    } tapaukset[] = {
        {1.5f, 1.15f, 10, false, false, false, 2, 1},
        {1.45f, 1.15f, 10, true, false, false, 3, 2},
        {1.5f, 1.10f, 10, false, true, false, 3, 2},
        {1.5f, 1.15f, 5, false, false, true, 2, 2},
    };
    Suunnittelutila& s = t();
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.gammaC + c.gammaS + c.dcdev);
        s.gammaC = c.gammaC;
        s.gammaS = c.gammaS;
        s.dcdev = c.dcdev;
        Osavarmuuksien_varit(*ohjelma);
        EXPECT_EQ(dz().ComboBetOsav.BackColor(), c.bet ? pinkki : valkoinen);
        EXPECT_EQ(dz().ComboTerOsav.BackColor(), c.ter ? pinkki : valkoinen);
        EXPECT_EQ(dz().MitPoLoYmp.BackColor(), c.mit ? pinkki : valkoinen);
        EXPECT_EQ(s.toteutusluokka, c.toteutus);
        EXPECT_EQ(s.toleranssiluokka, c.toleranssi);
    }
}

// The T-beam's web detail lies at SH/1.75 + ST, its slab-edge details at 0.2 SH + ST,
// by the edge boxes; the cover is added to y0 without mk. The picture of a T-beam
// 1500 wide and 500 high runs from (-600, -1100) to (2100, 1600): SW = SH = 2700, and
// the outline leaves x0 at the web's left face, 600.
TEST_F(LoppuosaTest, TBeamSlabEdgeDetailsByTheEdgeBoxes) {
    const std::string T = "taivutus T kayttotila=0 d=\"0\" x0=600 y0=0 mk=1";
    const std::string koko = " 0.45 ";
    struct {
        int vasen, oikea;
        std::vector<std::string> reunat;
    } tapaukset[] = {
        // The flange stirrup at half its inner width, 0.5 (1500 - 70). Its lap, hakaSuoraB +
        // telaR + Dw = 80 + 15 + 8, is dimensioned under it as the ledge beam's is, first:
        // "> 103" SH/40 under the dimension line, which starts SH/100 left of the stirrup and
        // lies SH/100 below the flange's height: x (-420 - 27) 1.02 = -455.94, y y0 + 0.5 180
        // + 27 + 67.5; there its head would touch the ends of the lap's extension lines, so it
        // stands a quarter of an advance beyond the line's end, -447 + 105.5 + 11.25, its
        // ink a step (45) after its point: -375.25, the line drawn on under it as its leader.
        // "110" is longer than the stirrup is high (55): it starts a quarter of
        // an advance (11.25) left of the stirrup and above its top, and the detail stands
        // lower, so that it keeps below the shear lines by a quarter of an advance (11.25),
        // as a figure under a printed line does.
        {1,
         1,
         {"B -420 -494.059589041096 715 110 10 15 2 x0=-420 y0=-494.059589041096 mk=0.5",
          "kirjoita \"> 103\" -375.25 -309.559589041096" + koko + "0 1",
          "kirjoita \"110\" -431.25 -467.059589041096" + koko + "-1.5707 1",
          "kirjoita \"1430\" -45 -477.059589041096" + koko + "0 1", T}},
        {1,
         0,
         {"U oik 0.5 -447.5 -525 360 110 10 15 1", "kirjoita \"110\" -477.5 -435" + koko + "-1.5707 1",
          "kirjoita \"360\" -402.5 -543" + koko + "0 1", T}},
        {0,
         1,
         {"U vas 0.5 1712.5 -525 360 110 10 15 1", "kirjoita \"110\" 1757.5 -435" + koko + "-1.5707 1",
          "kirjoita \"360\" 1532.5 -543" + koko + "0 1", T}},
        {0, 0, {T}},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.vasen) + std::to_string(c.oikea));
        alusta();
        Kirjuri k(*ohjelma);
        Suunnittelutila& s = palkki("Laattapalkki", 300, 500);
        s.bf1 = s.bf2 = 600;
        s.hf = 180;
        dz().Check1.setValue(c.vasen);
        dz().Check2.setValue(c.oikea);
        Laskennan_loppuosa(*ohjelma, k);
        ASSERT_GE(k.kutsut.size(), 3u);
        EXPECT_EQ(k.kutsut[0], "laattapalkki x0=600 y0=0 mk=1");
        EXPECT_EQ(k.kutsut[1], "A ulko x0=-465 y0=442.857142857143 mk=0.5");
        EXPECT_EQ(k.kutsut[2], "mitat A");
        EXPECT_EQ(std::vector<std::string>(k.kutsut.begin() + 3, k.kutsut.end()), c.reunat);
        EXPECT_EQ(s.x0, 600);
        EXPECT_EQ(s.y0, 0);
        EXPECT_EQ(s.mk, 1);
    }
}

// A web too narrow for the hooks keeps its closed stirrup in the detail, whether or not the
// flange's own stirrup was drawn after it; a web with room gets type A also then.
TEST_F(LoppuosaTest, TBeamDetailShowsTheWebsOwnStirrup) {
    struct {
        double B;
        int reunat;
        const char* kirjain;
    } tapaukset[] = {{100, 0, "C"}, {100, 1, "C"}, {300, 1, "A"}};
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.B) + " " + std::to_string(c.reunat));
        alusta();
        Kirjuri k(*ohjelma);
        Suunnittelutila& s = palkki("Laattapalkki", c.B, 500);
        s.cSivu1 = s.cSivu2 = 20;  // 100 leaves 60 for the 67.918 the hooks need
        s.bf1 = s.bf2 = 600;
        s.hf = 180;
        dz().Check1.setValue(c.reunat);
        dz().Check2.setValue(c.reunat);
        Laskennan_loppuosa(*ohjelma, k);
        ASSERT_GE(k.kutsut.size(), 3u);
        EXPECT_EQ(k.kutsut[1].substr(0, 2), std::string(c.kirjain) == "C" ? "C " : "A ");
        EXPECT_EQ(k.kutsut[2], std::string("mitat ") + c.kirjain);
    }
}

// The same details written by the program's own writer, pressed on a T-beam with both
// flange ends ticked: three notes after the section's and the web detail's figures, the lap's
// first, then the height's, written upwards, and the width's, each of the last two followed
// by its strokes. The lap's figure adds the bend radius, 15, though the web detail's figures
// were written before it, and stands under its dimension line: SH/40 below it, moved by a
// fiftieth of the line's start x.
TEST_F(LoppuosaTest, BothFlangeEndsTickedWriteTheirFiguresWithTheStrokeFont) {
    app().userClick(dz().Picture2);
    const std::pair<int, const char*> kotelot[] = {{3, "300"}, {4, "500"}, {1, "180"}, {2, "300"}, {7, "300"},
                                                   {6, "250"}, {20, "0"},  {21, "0"}};
    for (const auto& [i, teksti] : kotelot) dz().Syottokotelo[i].setText(teksti);
    app().userClick(dz().Check1);
    app().userClick(dz().Check2);
    paina();

    // Each note with the Line calls after it up to the next note or other item.
    struct Kirjoitus {
        DrawOp nootti;
        std::vector<DrawOp> viivat;
    };
    std::vector<Kirjoitus> kirjoitukset;
    bool kirjoituksessa = false;
    for (const DrawOp& op : ohjelma->Kuva().displayList().ops()) {
        if (op.kind == OpKind::Annotation) kirjoitukset.push_back({op, {}});
        // The strokes take the pen's black; the diagram's grey strips may follow the last.
        const bool veto = op.kind == OpKind::Line && op.color == RGB(0, 0, 0);
        kirjoituksessa = op.kind == OpKind::Annotation || (kirjoituksessa && veto);
        if (kirjoituksessa && veto) kirjoitukset.back().viivat.push_back(op);
    }
    // The flange's lap is the only one 103 long.
    const auto laippa = std::find_if(kirjoitukset.begin(), kirjoitukset.end(),
                                     [](const Kirjoitus& k) { return k.nootti.text == "> 103"; });
    ASSERT_GE(kirjoitukset.end() - laippa, 3);
    kirjoitukset.erase(kirjoitukset.begin(), laippa);
    kirjoitukset.resize(3);
    const char* tekstit[] = {"> 103", "110", "830"};
    const float kulmat[] = {0, -1.5707f, 0};
    const std::size_t viivoja[] = {0, 4 + 4 + 8, 16 + 13 + 8};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kirjoitukset[i].nootti.text, tekstit[i]);
        EXPECT_EQ(kirjoitukset[i].nootti.angle, kulmat[i]);
        if (i > 0) {
            EXPECT_EQ(kirjoitukset[i].viivat.size(), viivoja[i]);
        }
    }
    const DrawOp& eka = kirjoitukset[1].nootti;
    const DrawOp& kolmas = kirjoitukset[0].nootti;
    const double k = 100.0 * eka.size;
    // The height's first glyph is a 1 drawn 0.9 k upwards.
    const DrawOp& ylos = kirjoitukset[1].viivat[0];
    EXPECT_NEAR(ylos.x1, eka.x1 + 0.9 * k * std::cos(-1.5707), 0.001);
    EXPECT_NEAR(ylos.y1, eka.y1 - 0.9 * k, 0.001);
    // The lap's dimension line, 0.5 (80 + 15 + 8) + SH/50 long from x: its figure starts at
    // x + x/50, SH/40 under the line or lower (below the extension lines' ends).
    const double SH = ohjelma->Kuva().ScaleHeight();
    const std::vector<DrawOp>& ops = ohjelma->Kuva().displayList().ops();
    const auto viiva = std::find_if(ops.begin(), ops.end(), [&](const DrawOp& op) {
        return op.kind == OpKind::Line && op.y1 == op.y2 && std::abs(op.x2 - op.x1 - (0.5 * 103 + SH / 50)) < 0.01;
    });
    ASSERT_NE(viiva, ops.end());
    EXPECT_NEAR(kolmas.x1, viiva->x1 * 1.02, 0.01);
    EXPECT_GE(kolmas.y1, viiva->y1 + SH / 40 - 0.01);
    // The pen of the picture window is the writer's, width 1.
    EXPECT_EQ(ohjelma->Kuva().displayList().stateOf(ylos).drawWidth, 1);
}

// A ledge beam draws its web detail and then the ledge stirrup B below it, from
// x0 = SW/15 + SL and y0 = 0.75 SH + ST. Its 550 x 600 picture runs from (-600, -575)
// to (1050, 1175), and the outline leaves x0 at the web's left face, 100. The detail's
// lowest figure, the lap's, would stand SH/100 + SH/40 below its ledges' height there, on
// the span text that starts at 0.82 SH: the detail goes up to end above it, to y0 = 665.
TEST_F(LoppuosaTest, LedgeBeamDrawsTheLedgeStirrupBelowTheWebDetail) {
    Kirjuri k(*ohjelma);
    Suunnittelutila& s = palkki("Leukapalkki", 300, 600);
    s.bLeuka1 = 100;
    s.bLeuka2 = 150;
    s.hLeuka = 250;
    Laskennan_loppuosa(*ohjelma, k);
    EXPECT_EQ(k.kutsut, (std::vector<std::string>{
                            "A ulko x0=-517.5 y0=0 mk=0.5",
                            "mitat A",
                            "B -490 665 480 180 8 15 2 x0=-490 y0=665 mk=0.5",
                            "mitat B",
                            "taivutus leuka kayttotila=0 d=\"0\" x0=100 y0=0 mk=1",
                        }));
    EXPECT_EQ(s.hakatyyppi, "B");
}

// A slab strip shows its own depth first, has no top bars and no detail, keeps the
// frame of its outline, and its bending routine runs after the service flag is down.
TEST_F(LoppuosaTest, SlabStripShowsItsDepthAndSkipsTheDetail) {
    Kirjuri k(*ohjelma);
    Suunnittelutila& s = kasin();
    s.tyyppi = "Laatta";
    s.hLaatta = 180;
    s.bLaatta = 1000;
    s.cAla = 30;
    s.D = 25;
    s.dTanko = 143;
    Laskennan_loppuosa(*ohjelma, k);
    EXPECT_EQ(s.dLaatta, 137.5);
    EXPECT_EQ(k.kutsut, (std::vector<std::string>{"laatta x0=0 y0=0 mk=1",
                                                  "taivutus laatta kayttotila=0 d=\"137,5\" x0=0 y0=0 mk=1"}));
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "143");
}

}  // namespace

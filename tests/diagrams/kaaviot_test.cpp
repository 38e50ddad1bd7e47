// The compression-zone diagrams drawn on a picture window of known scale: where each text
// stands and what it says, the stress strips, the strain line and the arrows, and what the
// diagrams write into the design state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "diagrams/asettelun_tarkistus.h"
#include "diagrams/kaaviot.h"
#include "diagrams/kuva.h"
#include "lettering/kirjaimisto.h"

using namespace morvik;
using namespace platform;

namespace {

// A text expected at the position the routine's rules give.
struct Teksti {
    std::string teksti;
    double x, y;
};

struct KaaviotTest : morvik::testing::OhjelmaFixture {
    // The picture spans (-900, -1100)-(2100, 1900): SW = SH = 3000, the glyph size 0.5, room
    // for every text at its own place, clear of the others.
    static constexpr double SL = -900, ST = -1100, SW = 3000, SH = 3000, tk = SH / 6000;
    double L = 0;  // one text line

    void SetUp() override { alusta(','); }
    void alusta(char erotin) {
        boxes.clearShown();
        kaynnista(erotin);
        Suunnittelutila& s = t();
        kuva().Scale(SL, ST, SL + SW, ST + SH);
        kuva().Cls();
        L = kuva().TextHeight("0");
        s.x0 = s.y0 = 0;
        s.mk = 1;
        s.tekstiKoko = SH / 6000;
        s.tunnus = "P1";
        s.fcd = 17;
        s.B = 300;
        s.H = 600;
        s.d = 550;
        s.dTanko = s.dTanko2 = 550;
        s.ac = 60;
        s.epsC = 0.0035;
        s.epsS1 = 0.01f;
        s.sigmaS = 434.78;
        s.tankolukuV = 8;
        s.tankoIndeksi = 5;  // T16, 201 mm2
        s.paaTeksti = "T16";
        s.As0 = 1500;
        s.Asmin = 200;
        s.Mk = 150;
        s.Mkp = 110;
        s.cSivu1 = s.cSivu2 = 35;
        s.Dw = 8;
        s.tankovali = 20;
    }
    morvik::Kuva& kuva() { return o().Kuva(); }

    std::vector<DrawOp> lajia(OpKind laji) const {
        std::vector<DrawOp> v;
        for (const DrawOp& op : ohjelma->Kuva().displayList().ops())
            if (op.kind == laji) v.push_back(op);
        return v;
    }
    std::vector<std::string> tekstit() const {
        std::vector<std::string> v;
        for (const DrawOp& op : lajia(OpKind::Text)) v.push_back(op.text);
        return v;
    }
    // Each text at the place its rules give, except where the diagram's own lines would strike
    // a label there: then that label, and the texts whose places follow from it, stand off
    // their places along one axis, where nothing strikes them.
    void tekstitKohdallaan(const std::vector<Teksti>& odotetut) {
        const DisplayList& lista = ohjelma->Kuva().displayList();
        const std::vector<DrawOp> t = lajia(OpKind::Text);
        auto syvin = [&](const DrawOp& op) { return morvik::testing::syvinViiva(lista, op); };
        ASSERT_EQ(t.size(), odotetut.size()) << ::testing::PrintToString(tekstit());
        bool siirtyi = false, isketty = false;
        for (std::size_t i = 0; i < t.size(); ++i) {
            SCOPED_TRACE(odotetut[i].teksti);
            EXPECT_EQ(t[i].text, odotetut[i].teksti);
            const bool x = std::abs(t[i].x1 - odotetut[i].x) <= 0.01, y = std::abs(t[i].y1 - odotetut[i].y) <= 0.01;
            if (x && y) continue;
            DrawOp kohdallaan = t[i];
            kohdallaan.x1 = odotetut[i].x;
            kohdallaan.y1 = odotetut[i].y;
            siirtyi = true;
            isketty = isketty || syvin(kohdallaan) > 1.0;
            EXPECT_TRUE(x || y) << "moved along both axes";
            EXPECT_LE(syvin(t[i]), 1.0) << "struck where it stands";
        }
        EXPECT_TRUE(!siirtyi || isketty) << "texts moved though no line strikes any at its place";
    }
    // The strip lines: one colour, each drawn from the base line to the right.
    std::vector<DrawOp> kaistat(Color vari) const {
        std::vector<DrawOp> v;
        for (const DrawOp& op : lajia(OpKind::Line))
            if (op.color == vari) v.push_back(op);
        return v;
    }
    static double pituus(const DrawOp& op) { return op.x2 - op.x1; }

    // The glyphs' ends at angle 0, in glyph units: where each value starts.
    static double epsilonCx(double x) { return x + 150 * tk; }
    static double epsilonCy(double y) { return y - 50 * tk; }
    static double epsilonSy(double y) { return y - 70 * tk; }
    static double sigmaX(double x) { return x + 39 * 1.25 * tk; }
    // The parabola's share of fcd at the strain e.
    static double paraabeli(double e) { return e > 0.002 ? 1 : 1 - (1 - e / 0.002) * (1 - e / 0.002); }
    // The drawn items, without the text lines, for comparing two pictures.
    std::vector<std::string> vedot() const {
        std::vector<std::string> v;
        for (const std::string& r : ohjelma->Kuva().dump())
            if (r.rfind("line ", 0) == 0 || r.rfind("pset ", 0) == 0 || r.rfind("print ", 0) == 0) v.push_back(r);
        return v;
    }
};

constexpr Color kHarmaa196 = RGB(196, 196, 196);

// ---- The rectangle ----------------------------------------------------------------------

TEST_F(KaaviotTest, RectangleUltimateTextsAtTheirPlaces) {
    struct Tapaus {
        double B, H;
        const char* suhde;
        bool leveaSarake;  // the label column from the width (h >= b)
    };
    // A tall section, a wide one and one twice as wide as high: the label column and the
    // steel stress symbol's move follow the proportions.
    const Tapaus tapaukset[] = {{300, 600, " 3,57 ", true}, {500, 300, " 2,14 ", false}, {600, 300, " 1,78 ", false}};
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.B);
        kuva().Cls();
        t().B = c.B;
        t().H = c.H;
        t().d = 150;
        const double x = 200;
        Puristuspinnan_piirto_suorakaide(o(), x);
        const double b = c.B, h = c.H;
        const double xl = c.leveaSarake ? SL + 0.8 * SW : SL + 0.8 * SH;
        const double ec = epsilonCy(-h / 30) - SH / 100;
        const double es = epsilonSy(h) - SH / 130;
        const double ys = b / h < 2 ? es + L - SH / 130 : es + L + SH / 20;
        const double ss = ys - 17 * 1.25 * tk - SH / 130;
        tekstitKohdallaan({{"  P1", SL + 0.05 * SW, std::nearbyint(ST + 0.02 * SH)},
                           {"0,0035", epsilonCx(b), ec},
                           {"=17,0 MPa", sigmaX(xl), -h / 13 - 15 * 1.25 * tk - SH / 75},
                           {"0,0100", b + SH / 150 + 150 * tk, es},
                           {" =434,8 MPa", sigmaX(xl), ss},
                           {" 8 T16    1608", xl, ss + L},
                           {"As tarv=  1500 ", xl, ss + 2 * L},
                           {std::string("Raud suhde%") + c.suhde, xl, ss + 3 * L}});
    }
}

TEST_F(KaaviotTest, RectangleTopStrainAndStrips) {
    struct Tapaus {
        double x;
        std::int16_t dTanko;
        double epsC;
        const char* teksti;
    };
    const Tapaus tapaukset[] = {
        {259, 1000, 0.01 * 259 / 741, "0,0035"},  // on the formula: 0.0034953
        {259.001, 1000, 0.0035, "0,0035"},
        {100, 600, 0.002, "0,0020"},  // exactly 0.002: the parabola, which gives fcd
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.x);
        kuva().Cls();
        t().dTanko = c.dTanko;
        Puristuspinnan_piirto_suorakaide(o(), c.x);
        EXPECT_EQ(t().epsC, c.epsC);
        const std::vector<std::string> v = tekstit();
        ASSERT_GE(v.size(), 3u);
        EXPECT_EQ(v[1], c.teksti);
        EXPECT_EQ(v[2], "=17,0 MPa");
        // 200 strips from the right edge, at their centres; the first, at fcd, SW/20 long.
        const std::vector<DrawOp> k = kaistat(kHarmaa196);
        ASSERT_EQ(k.size(), 200u);
        const double paksuus = c.x / 200;
        EXPECT_FLOAT_EQ(k[0].y1, static_cast<float>(paksuus / 2));
        EXPECT_FLOAT_EQ(k[199].y1, static_cast<float>(199 * paksuus + paksuus / 2));
        for (const DrawOp& op : k) {
            EXPECT_EQ(op.x1, 300);
            EXPECT_EQ(op.y1, op.y2);
            EXPECT_LE(pituus(op), SW / 20 + 1e-3);
        }
        EXPECT_NEAR(pituus(k[0]), SW / 20, 1e-3);
        EXPECT_LT(pituus(k[199]), pituus(k[0]));
    }
}

TEST_F(KaaviotTest, RectangleStrainLineArrowsAndEdge) {
    t().ac = 70;
    t().dTanko2 = 540;
    Puristuspinnan_piirto_suorakaide(o(), 200);
    const double kE = SW / 0.035, La = SH / 20, Lb = SH / 70, b = 300, h = 600, d = 550;
    // From the strain line on, which follows the strips and comes before the labels.
    std::vector<DrawOp> loppu;
    for (const DrawOp& op : ohjelma->Kuva().displayList().ops()) {
        if (op.kind != OpKind::Line && op.kind != OpKind::Dot) continue;
        if (loppu.empty() && !(op.kind == OpKind::Line && op.color == QBColor(0) && op.y1 == 0)) continue;
        loppu.push_back(op);
    }
    ASSERT_GE(loppu.size(), 12u);
    struct Veto {
        OpKind laji;
        double x1, y1, x2, y2;
    };
    const Veto odotettu[] = {
        {OpKind::Line, b + kE * 0.0035, 0, b - kE * 0.01, d},  // the strain line, black
        {OpKind::Line, b - kE * 0.01, d, b, d},                // back to the edge
        {OpKind::Line, b + La, 70, b, 70},                     // the concrete force onto the edge
        {OpKind::Line, b, 70, b + Lb, 70 - Lb},
        {OpKind::Line, b + La, 70, b, 70},
        {OpKind::Line, b, 70, b + Lb, 70 + Lb},
        {OpKind::Line, b, 540, b + La, 540},  // the steel force away from it
        {OpKind::Line, b + La, 540, b + La - Lb, 540 - Lb},
        {OpKind::Dot, b + La, 540, 0, 0},
        {OpKind::Line, b + La, 540, b + La - Lb, 540 + Lb},
        {OpKind::Dot, b, 0, 0, 0},  // the right edge drawn again
        {OpKind::Line, b, 0, b, h},
    };
    for (std::size_t i = 0; i < std::size(odotettu); ++i) {
        SCOPED_TRACE(i);
        const DrawOp& op = loppu[i];
        EXPECT_EQ(op.kind, odotettu[i].laji);
        EXPECT_NEAR(op.x1, odotettu[i].x1, 1e-3);
        EXPECT_NEAR(op.y1, odotettu[i].y1, 1e-3);
        if (op.kind == OpKind::Line) {
            EXPECT_NEAR(op.x2, odotettu[i].x2, 1e-3);
            EXPECT_NEAR(op.y2, odotettu[i].y2, 1e-3);
        }
        EXPECT_EQ(op.color, QBColor(0));
    }
    // The labels follow; it ends on the edge's foot all the same.
    EXPECT_EQ(kuva().CurrentX(), 300);
    EXPECT_EQ(kuva().CurrentY(), 600);
}

// The strain line keeps its scale where it fits; where its lower end would leave the window
// or run through a figure already written (a stirrup detail's beside the section), it takes
// the largest scale that keeps it clear, its zero still at the neutral axis.
TEST_F(KaaviotTest, StrainLineInsideTheWindowAndClearOfTheFigures) {
    const double b = 300, d = 550, kE = SW / 0.035;
    auto venymaviiva = [&] {
        for (const DrawOp& op : lajia(OpKind::Line))
            if (op.color == QBColor(0) && op.y1 == 0 && op.y2 > 500) return op;
        return DrawOp{};
    };
    // The neutral axis where the line crosses the edge: d 0.0035 / 0.0135.
    auto nollassa = [&](const DrawOp& v) {
        const double y = d * 0.0035 / 0.0135;
        EXPECT_NEAR(v.x1 + (v.x2 - v.x1) * (y - v.y1) / (v.y2 - v.y1), b, 0.05);
    };
    Puristuspinnan_piirto_suorakaide(o(), 200);
    DrawOp v = venymaviiva();
    EXPECT_NEAR(v.x2, b - kE * 0.01, 1e-3);

    // A window whose left edge lies 400 left of the section: the full scale's 857 would end
    // past it.
    kuva().Scale(-400, ST, -400 + SW, ST + SH);
    kuva().Cls();
    Puristuspinnan_piirto_suorakaide(o(), 200);
    v = venymaviiva();
    EXPECT_GE(v.x2, -400);
    EXPECT_LT(v.x2, -400 + 0.04 * kE * 0.01);
    nollassa(v);

    // A figure where the full scale's line would return across it to the edge.
    kuva().Scale(SL, ST, SL + SW, ST + SH);
    kuva().Cls();
    double x = -480, y = 620;
    kirjoita(o(), kuva(), "530", x, y, tk, -1.5707, 1);
    Puristuspinnan_piirto_suorakaide(o(), 200);
    v = venymaviiva();
    EXPECT_GT(v.x2, -480);
    nollassa(v);
    for (const std::string& vika : morvik::testing::asettelunViat(kuva()))
        EXPECT_EQ(vika.find("\"530\""), std::string::npos) << vika;
}

TEST_F(KaaviotTest, RectangleAreasRatioAndTheTwoBarCheck) {
    struct Tapaus {
        double As0, Asmin, B, d, tankoja;
        const char* tarve;
        const char* suhde;
        double As0Jalkeen;
        bool viesti;
    };
    const Tapaus tapaukset[] = {
        {100, 224.8, 300, 1200, 8, "As tarv=  224 ", "Raud suhde% ,44 ", 224.8, false},      // raised; 0.4466 %
        {224.8, 224.8, 300, 432.6, 8, "As tarv=  224 ", "Raud suhde% 1,23 ", 224.8, false},  // 1.239 % cut
        {300, 224.8, 300, 500, 2, "As tarv=  300 ", "Raud suhde% ,26 ", 300, false},
        {300, 224.8, 300, 500, 1, "As tarv=  300 ", "Raud suhde% ,13 ", 300, true},  // one bar: the check
        {300, 224.8, 100, 500, 1, "As tarv=  300 ", "Raud suhde% ,4 ", 300, false},  // no room for two
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.suhde);
        kuva().Cls();
        boxes.clearShown();
        t().As0 = c.As0;
        t().Asmin = c.Asmin;
        t().B = c.B;
        t().d = c.d;
        t().tankolukuV = c.tankoja;
        if (c.viesti) ok();
        Puristuspinnan_piirto_suorakaide(o(), 150);
        const std::vector<std::string> v = tekstit();
        ASSERT_EQ(v.size(), 8u);
        EXPECT_EQ(v[6], c.tarve);
        EXPECT_EQ(v[7], c.suhde);
        EXPECT_EQ(t().As0, c.As0Jalkeen);
        EXPECT_EQ(viestit(), c.viesti ? std::vector<std::string>{"Palkin vetoteräksiä tulisi olla 2 kpl"}
                                      : std::vector<std::string>{});
    }
}

TEST_F(KaaviotTest, PointAsDecimalSeparator) {
    ohjelma.reset();
    alusta('.');
    t().d = 1200;
    t().sigmaS = 187.94;
    Puristuspinnan_piirto_suorakaide(o(), 200);
    EXPECT_EQ(tekstit(), (std::vector<std::string>{"  P1", "0.0035", "=17.0 MPa", "0.0100", " =187.9 MPa",
                                                   " 8 T16    1608", "As tarv=  1500 ", "Raud suhde% .44 "}));
    kuva().Cls();
    t().epsC = 0.00047;
    double x = 150;
    Puristuspinnan_piirto_suorakaide_kt(o(), x);
    EXPECT_EQ(tekstit()[1], "0.00047");
    EXPECT_EQ(tekstit()[4], "=187 MPa");
}

TEST_F(KaaviotTest, RectangleServiceTextsAtTheirPlaces) {
    struct Tapaus {
        double B, H;
    };
    // Also a section twice as wide as high: the steel stress stays at 1.07 h, and the
    // label column at 0.8 ScaleHeight.
    for (const Tapaus c : {Tapaus{300, 600}, Tapaus{600, 300}}) {
        SCOPED_TRACE(c.B);
        kuva().Cls();
        t().B = c.B;
        t().H = c.H;
        t().epsC = 0.00047;
        t().epsS1 = 0.0009395f;
        t().sigmaS = 187.9;
        t().Mk = 52;
        double x = 150;
        Puristuspinnan_piirto_suorakaide_kt(o(), x);
        const double b = c.B, h = c.H, xl = SL + 0.8 * SH;
        tekstitKohdallaan({{"  P1", SL + 0.05 * SW, std::nearbyint(ST + 0.02 * SH)},
                           {"0,00047", epsilonCx(b), epsilonCy(-h / 30) - SH / 100},
                           {"=07,1 MPa", sigmaX(xl), -h / 13 - 15 * 1.25 * tk - SH / 75},
                           {"0,00094", b + SH / 150 + 150 * tk, epsilonSy(1.05 * h) - SH / 130},
                           {"=187 MPa", sigmaX(xl), 1.07 * h - 17 * 1.25 * tk - SH / 130},
                           {"Käyttötilan mitoitusarvo       Mk=  52, kNm", 0, -SH / 5},
                           {"Pitkäaik.kuormien mit. arvo Mkp=110, kNm", 0, -SH / 5 + L}});
        EXPECT_EQ(kaistat(kHarmaa196).size(), 200u);
        // Nothing written: the strain stays the service state's.
        EXPECT_EQ(t().epsC, 0.00047);
        EXPECT_EQ(t().As0, 1500);
    }
}

// ---- The T-beam -------------------------------------------------------------------------

struct TPalkinKaaviot : KaaviotTest {
    void SetUp() override {
        KaaviotTest::SetUp();
        t().tyyppi = "Laattapalkki";
        t().bf1 = t().bf2 = 300;
        t().hf = 100;
        t().x0 = 300;  // the web's left face
    }
};

TEST_F(TPalkinKaaviot, UltimateTextsByHeightAndFlangeRatio) {
    struct Tapaus {
        double H, bf2;
        bool korkea;       // h >= 400: the bars' block from 0.8 ScaleHeight
        bool kapeaLaippa;  // bT / b <= 4
    };
    const Tapaus tapaukset[] = {{400, 600, true, true}, {399, 600, false, true}, {600, 603, true, false}};
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.H);
        kuva().Cls();
        t().H = c.H;
        t().d = c.H - 50;
        t().bf2 = c.bf2;  // 600: bT/b exactly 4
        Puristuspinnan_piirto_laattapalkki(o(), 150);
        const double b = 300, h = c.H, x0 = 300;
        const double ec = -SH / 40;
        const double sc = ec + L - 15 * 1.25 * tk - SH / 100;
        const double es = epsilonSy(h) - SH / 150;
        const double X = c.kapeaLaippa ? SL + 0.8 * SH : SW - SW / 1.7;
        const double ys = c.korkea ? es + L - SH / 40 : h + h / 2;
        const double ss = ys - 17 * 1.25 * tk - SH / 130;
        const double Xr = SL + 0.8 * SH;
        const double rivi = c.korkea ? ST + 0.8 * SH : ss + 4 * L;
        // 8 x 201 over the web's 300 and d: 153.1, 153.6 and 97.5 per ten thousand.
        const std::string suhde = "Raud suhde% " + std::string(c.H < 600 ? "1,53 " : ",97 ");
        // The concrete's symbol at the window's left edge would reach out of it by the sigma's
        // bowl: it comes in by as much, and the margin every text keeps from the edge and a
        // pixel.
        const double sigmaC = SL + 33 * 1.25 * tk + (kReunus + 1) * SW / 731;
        tekstitKohdallaan({{"  P1", SL + 0.05 * SW, std::nearbyint(ST + 0.02 * SH)},
                           {"0,0035", epsilonCx(x0 + b + SH / 150), ec},
                           {"=17,0 MPa", sigmaX(sigmaC), sc},
                           {"0,0100", epsilonCx(x0 + b + SH / 150), es},
                           {" =434,8 MPa", sigmaX(X), ss},
                           {c.korkea ? " 8 T16    1608" : " 8 T16", Xr, rivi},
                           {c.korkea ? "As tarv=  1500 " : "Asv tarv=  1500 ", Xr, rivi + L},
                           {suhde, Xr, rivi + 2 * L}});
    }
}

TEST_F(TPalkinKaaviot, StripsOfTheFlangeAndTheWeb) {
    // t = 1: the strip whose lower edge lies on the flange's lower face is of the flange;
    // the next, straddling it, of the web. A full-flange strip at fcd is SW/40 long.
    t().epsC = 0.0035;
    Puristuspinnan_piirto_laattapalkki(o(), 200);
    const std::vector<DrawOp> k = kaistat(QBColor(8));
    ASSERT_EQ(k.size(), 200u);
    EXPECT_NEAR(pituus(k[0]), SW / 40, 1e-3);
    EXPECT_NEAR(pituus(k[99]), SW / 40 * paraabeli(0.0035 * 101 / 200), 1e-3);
    EXPECT_NEAR(pituus(k[100]), SW / 40 * 300 / 900 * paraabeli(0.0035 * 100 / 200), 1e-3);
    for (const DrawOp& op : k) EXPECT_EQ(op.x1, 600);

    // All within the flange: no step, and the service view in its own grey.
    kuva().Cls();
    double x = 80;
    Puristuspinnan_piirto_laattapalkki_kt(o(), x);
    const std::vector<DrawOp> p = kaistat(kHarmaa196);
    ASSERT_EQ(p.size(), 200u);
    EXPECT_NEAR(pituus(p[0]), SW / 40, 1e-3);
    EXPECT_TRUE(kaistat(QBColor(8)).empty());
}

TEST_F(TPalkinKaaviot, ServiceTexts) {
    t().epsC = 0.00047;
    t().epsS1 = 0.0009395f;
    t().sigmaS = 187.9;
    double x = 150;
    Puristuspinnan_piirto_laattapalkki_kt(o(), x);
    const double b = 300, h = 600, x0 = 300;
    tekstitKohdallaan({{"  P1", SL + 0.05 * SW, std::nearbyint(ST + 0.02 * SH)},
                       {"0,00047", epsilonCx(x0 + b + SH / 150), -SH / 40},
                       {"=07,1 MPa", sigmaX(0), -h / 20 - 15 * 1.25 * tk - SH / 80},
                       {"0,00094", epsilonCx(x0 + b + SH / 150), epsilonSy(h) - SH / 150},
                       {" =187 MPa", sigmaX(0), h + h / 20 - 17 * 1.25 * tk - SH / 130},
                       {"Käyttötilan mitoitusarvo       Mk=  150, kNm", 0, -SH / 5},
                       {"Pitkäaik.kuormien mit. arvo Mkp=110, kNm", 0, -SH / 5 + L}});
    EXPECT_EQ(t().As0, 1500);
}

TEST_F(TPalkinKaaviot, ArrowsAtTheBareDepths) {
    t().ac = 45;
    t().dTanko = 548;
    t().dTanko2 = 530;  // not the T-beam's: its steel arrow is at dTanko
    Puristuspinnan_piirto_laattapalkki(o(), 150);
    const double La = SH / 20, Lb = SH / 70, xe = 600;
    const std::vector<std::string> d = kuva().dump();
    auto on = [&](const std::string& r) { return std::find(d.begin(), d.end(), r) != d.end(); };
    auto p = [](double v) {
        std::string s = std::to_string(std::round(v * 100) / 100);
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    };
    EXPECT_TRUE(on("line (" + p(xe + La) + ",45)-(" + p(xe) + ",45)"));
    EXPECT_TRUE(on("line (" + p(xe) + ",45)-(" + p(xe + Lb) + "," + p(45 - Lb) + ")"));
    EXPECT_TRUE(on("line (" + p(xe) + ",548)-(" + p(xe + La) + ",548)"));
    EXPECT_TRUE(on("pset (" + p(xe + La) + ",548)"));
    EXPECT_TRUE(on("line (" + p(xe + La) + ",548)-(" + p(xe + La - Lb) + "," + p(548 + Lb) + ")"));
    // The web's right edge last of the lines, before the labels; the drawing position left
    // at its foot.
    EXPECT_TRUE(on("line (600,0)-(600,600)"));
    EXPECT_EQ(kuva().CurrentX(), 600);
    EXPECT_EQ(kuva().CurrentY(), 600);
}

// ---- The ledge beam ---------------------------------------------------------------------

struct LeukapalkinKaaviot : KaaviotTest {
    void SetUp() override {
        KaaviotTest::SetUp();
        t().tyyppi = "Leukapalkki";
        t().bLeuka1 = 150;
        t().bLeuka2 = 150;
        t().hLeuka = t().hLeuka2 = 300;
        t().x0 = 150;
    }
};

TEST_F(LeukapalkinKaaviot, UltimateTextsByRatioAndLedge) {
    struct Tapaus {
        double bLeuka1;
        float bLeuka2;
        bool puolivali;  // the bottom width over H above 2
    };
    // (150 + 300 + 750) / 600 is exactly 2; a millimetre more moves the concrete label.
    const Tapaus tapaukset[] = {{750, 150, false}, {751, 150, true}, {150, 99, false}, {150, 100, false}};
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.bLeuka1 + c.bLeuka2);
        kuva().Cls();
        t().bLeuka1 = c.bLeuka1;
        t().bLeuka2 = c.bLeuka2;
        t().x0 = c.bLeuka1;
        Puristuspinnan_piirto_leukapalkki(o(), 200);
        const double H = 600, d = 550, oikea = c.bLeuka1 + 300 + c.bLeuka2;
        const double xl = c.puolivali ? SL + SW / 2 : SL + 0.8 * SH;
        const double xs = c.bLeuka2 < 100 ? SL + 0.75 * SH : SL + 0.8 * SH;
        const double ss = ST + 0.7 * SH - 17 * 1.25 * tk - SH / 130;
        tekstitKohdallaan({{"  P1", SL + 0.05 * SW, std::nearbyint(ST + 0.02 * SH)},
                           {"0,0035", epsilonCx(oikea + SH / 100), epsilonCy(-H / 30) - H / 40},
                           {"=17,0 MPa", sigmaX(xl), -H / 25 - 15 * 1.25 * tk - SH / 75},
                           {"0,0100", epsilonCx(oikea + SH / 100), epsilonSy(H) - d / 50},
                           {" =434,8 MPa", sigmaX(xs), ss},
                           {" 8 T16    1608", xs, ss + L},
                           {"As tarv=  1500 ", xs, ss + 2 * L},
                           {"Raud suhde% ,97 ", xs, ss + 3 * L}});
    }
}

TEST_F(LeukapalkinKaaviot, StripsAndTheServiceView) {
    // t = 4: the strip whose lower edge reaches the ledges' top (300) is of the full width.
    t().epsC = 0.0035;
    Puristuspinnan_piirto_leukapalkki(o(), 400);
    const std::vector<DrawOp> k = kaistat(RGB(192, 192, 192));
    ASSERT_EQ(k.size(), 100u);
    EXPECT_NEAR(pituus(k[0]), SW / 20, 1e-3);  // a web strip at fcd
    EXPECT_FLOAT_EQ(k[0].y1, 2);
    EXPECT_EQ(k[0].x1, 600);  // the right ledge's outer face
    EXPECT_NEAR(pituus(k[73]), SW / 20 * paraabeli(0.0035 * 27 / 100), 1e-3);
    EXPECT_NEAR(pituus(k[74]), SW / 20 * 600 / 300 * paraabeli(0.0035 * 26 / 100), 1e-3);
    // The lowest strip carries epsC/100, not nothing.
    EXPECT_NEAR(pituus(k[99]), SW / 20 * 2 * paraabeli(0.0035 / 100), 1e-3);

    // The service view: the steel stress in whole megapascals at 1.07 H in the label
    // column, the strains with four decimals. Drawn twice it is the same picture.
    kuva().Cls();
    t().epsC = 0.00047;
    t().sigmaS = 187.9;
    double x = 150;
    Puristuspinnan_piirto_leukapalkki_kt(o(), x);
    const double xl = SL + 0.8 * SH;
    const std::vector<DrawOp> v = lajia(OpKind::Text);
    ASSERT_EQ(v.size(), 7u);
    EXPECT_EQ(v[1].text, "0,0005");
    EXPECT_EQ(v[3].text, "0,0100");
    EXPECT_EQ(v[4].text, " =187 MPa");
    EXPECT_NEAR(v[4].x1, sigmaX(xl), 0.01);
    EXPECT_NEAR(v[4].y1, 1.07 * 600 - 17 * 1.25 * tk - SH / 130, 0.01);
    const std::vector<std::string> yksi = vedot();
    Puristuspinnan_piirto_leukapalkki_kt(o(), x);
    std::vector<std::string> kaksi = vedot();
    ASSERT_EQ(kaksi.size(), 2 * yksi.size());
    EXPECT_EQ(std::vector<std::string>(kaksi.begin() + static_cast<long>(yksi.size()), kaksi.end()), yksi);
}

// ---- The slab ---------------------------------------------------------------------------

struct LaatanKaaviot : KaaviotTest {
    void SetUp() override {
        KaaviotTest::SetUp();
        t().tyyppi = "Laatta";
        t().bLaatta = 1000;
        t().hLaatta = 220;
        t().dLaatta = 190;
        t().dTanko = t().dTanko2 = 190;
        t().laattatyyppi = "Leveä";
    }
};

TEST_F(LaatanKaaviot, UltimateStripsAMillimetreEach) {
    struct Tapaus {
        double x;
        std::size_t n;
    };
    for (const Tapaus c : {Tapaus{1, 1}, Tapaus{57, 57}, Tapaus{57.6, 57}}) {
        SCOPED_TRACE(c.x);
        kuva().Cls();
        Puristuspinnan_piirto_laatta(o(), c.x);
        const std::vector<DrawOp> k = kaistat(QBColor(8));
        ASSERT_EQ(k.size(), c.n);
        EXPECT_FLOAT_EQ(k[0].y1, static_cast<float>(c.x / c.n / 2));
        EXPECT_EQ(k[0].x1, 1000);
        // A strip at fcd is SW/20 long for every millimetre it is thick.
        EXPECT_NEAR(pituus(k[0]), SW / 20 * c.x / c.n, 1e-3);
    }
    // Below a millimetre there is no strip: nothing is drawn.
    kuva().Cls();
    Puristuspinnan_piirto_laatta(o(), 0.99);
    EXPECT_TRUE(kuva().displayList().empty());
}

TEST_F(LaatanKaaviot, UltimateAndServiceTexts) {
    t().epsC = 0.0035;
    t().epsS1 = 0.012345f;
    Puristuspinnan_piirto_laatta(o(), 57);
    const double bL = 1000, hL = 220;
    tekstitKohdallaan({{"  P1", SL + 0.05 * SW, std::nearbyint(ST + 0.02 * SH)},
                       {"0,0035", epsilonCx(bL), epsilonCy(-SH / 90) - SH / 100},
                       {"=17,0 MPa", sigmaX(bL / 2), -SH / 90 - 15 * 1.25 * tk - SH / 75},
                       {"0,0123", epsilonCx(bL), epsilonSy(hL + SH / 50) - SH / 150}});
    // No right edge, no reinforcement lines, nothing written.
    EXPECT_EQ(t().As0, 1500);

    struct Tapaus {
        double sigmaSk;
        const char* teksti;
    };
    for (const Tapaus c : {Tapaus{7, "=07,0 MPa"}, Tapaus{187.96, "=188,0 MPa"}}) {
        kuva().Cls();
        t().epsC = 0.00047;
        t().sigmaSk = c.sigmaSk;
        double x = 57;
        Puristuspinnan_piirto_laatta_kt(o(), x);
        tekstitKohdallaan({{"  P1", SL + 0.05 * SW, std::nearbyint(ST + 0.02 * SH)},
                           {"0,0005", epsilonCx(bL), epsilonCy(-SH / 90) - SH / 100},
                           {"=07,1 MPa", sigmaX(bL / 2), -SH / 90 - 15 * 1.25 * tk - SH / 75},
                           {"0,0123", epsilonCx(bL), epsilonSy(hL + SH / 50) - SH / 150},
                           {c.teksti, sigmaX(bL / 2), hL + SH / 50 - 17 * 1.25 * tk - SH / 130},
                           {"Käyttötilan mitoitusarvo       Mk=  150, kNm", 0, -SH / 3},
                           {"Pitkäaik.kuormien mit. arvo Mkp=110, kNm", 0, -SH / 3 + L}});
        const std::vector<DrawOp> k = kaistat(kHarmaa196);
        ASSERT_EQ(k.size(), 200u);
        EXPECT_FLOAT_EQ(k[0].y1, static_cast<float>(0.285 / 2));
        // The right edge is drawn again down to the slab's bottom.
        const std::vector<std::string> d = kuva().dump();
        EXPECT_NE(std::find(d.begin(), d.end(), "line (1000,0)-(1000,220)"), d.end());
    }
}

TEST_F(LaatanKaaviot, WideAndNarrowAlike) {
    double x = 57;
    Puristuspinnan_piirto_laatta(o(), x);
    Puristuspinnan_piirto_laatta_kt(o(), x);
    const std::vector<std::string> levea = kuva().dump();
    kuva().Cls();
    t().laattatyyppi = "Kapea";
    Puristuspinnan_piirto_laatta(o(), x);
    Puristuspinnan_piirto_laatta_kt(o(), x);
    EXPECT_EQ(kuva().dump(), levea);
}

// ---- Every diagram ----------------------------------------------------------------------

// Each of the eight: without depth, width or strength it draws and writes nothing; with
// them it writes only what it owns (the rectangle epsC, the beams' ultimate As0).
TEST_F(KaaviotTest, WhatEachWritesAndWhenItDrawsNothing) {
    struct Kaavio {
        const char* nimi;
        std::function<void(Ohjelma&, double)> piirra;
        bool kirjoittaaEpsC, nostaaAs0;
    };
    const std::vector<Kaavio> kaaviot = {
        {"suorakaide", [](Ohjelma& p, double x) { Puristuspinnan_piirto_suorakaide(p, x); }, true, true},
        {"suorakaide_kt", [](Ohjelma& p, double x) { Puristuspinnan_piirto_suorakaide_kt(p, x); }, false, false},
        {"laattapalkki", [](Ohjelma& p, double x) { Puristuspinnan_piirto_laattapalkki(p, x); }, false, true},
        {"laattapalkki_kt", [](Ohjelma& p, double x) { Puristuspinnan_piirto_laattapalkki_kt(p, x); }, false, false},
        {"leukapalkki", [](Ohjelma& p, double x) { Puristuspinnan_piirto_leukapalkki(p, x); }, false, true},
        {"leukapalkki_kt", [](Ohjelma& p, double x) { Puristuspinnan_piirto_leukapalkki_kt(p, x); }, false, false},
        {"laatta", [](Ohjelma& p, double x) { Puristuspinnan_piirto_laatta(p, x); }, false, false},
        {"laatta_kt", [](Ohjelma& p, double x) { Puristuspinnan_piirto_laatta_kt(p, x); }, false, false},
    };
    for (const Kaavio& k : kaaviot) {
        SCOPED_TRACE(k.nimi);
        for (int puute = 0; puute < 4; ++puute) {
            kuva().Cls();
            Suunnittelutila& s = t();
            s.bLeuka1 = s.bLeuka2 = 100;
            s.hLeuka = 200;
            s.bLaatta = 1000;
            s.hLaatta = 220;
            s.dLaatta = 190;
            s.B = 300;
            s.fcd = 17;
            s.epsC = 0.001;
            s.As0 = 100;
            s.Asmin = 200;
            double x = 150;
            if (puute == 1) x = 0;
            if (puute == 2) s.B = s.bLaatta = 0;
            if (puute == 3) s.fcd = -1;
            const float ac = s.ac, epsS1 = s.epsS1;
            const double sigmaS = s.sigmaS, tankoja = s.tankolukuV;
            const std::int16_t dT = s.dTanko, dT2 = s.dTanko2;
            const double x0 = s.x0, y0 = s.y0, mk = s.mk, tkoko = s.tekstiKoko;
            k.piirra(o(), x);
            const bool piirsi = puute == 0;
            EXPECT_EQ(!kuva().displayList().empty(), piirsi) << puute;
            EXPECT_EQ(s.epsC, piirsi && k.kirjoittaaEpsC ? 0.0035 : 0.001) << puute;
            EXPECT_EQ(s.As0, piirsi && k.nostaaAs0 ? 200 : 100) << puute;
            EXPECT_EQ(s.ac, ac);
            EXPECT_EQ(s.epsS1, epsS1);
            EXPECT_EQ(s.sigmaS, sigmaS);
            EXPECT_EQ(s.tankolukuV, tankoja);
            EXPECT_EQ(s.dTanko, dT);
            EXPECT_EQ(s.dTanko2, dT2);
            EXPECT_EQ(s.x0, x0);
            EXPECT_EQ(s.y0, y0);
            EXPECT_EQ(s.mk, mk);
            EXPECT_EQ(s.tekstiKoko, tkoko);
        }
    }
}

}  // namespace

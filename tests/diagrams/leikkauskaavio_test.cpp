// The shear side view of a beam and of the slab strip, drawn from a design state set here:
// the scale and frame, what each shear state shows, the struts' order, the stirrups, the
// texts under either separator, and layouts that do not fit the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "diagrams/asettelun_tarkistus.h"
#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "platform/draw/color.h"

namespace morvik::testing {
namespace {

using platform::DrawOp;
using platform::OpKind;

constexpr platform::Color kHarmaa = platform::RGB(128, 128, 128);
constexpr platform::Color kMusta = platform::RGB(0, 0, 0);

struct SivukuvantoFixture : OhjelmaFixture {
    void SetUp() override { kaynnista(); }
    morvik::Kuva& kuva() { return ohjelma->Kuva(); }

    // The layouts of 16 mm bars (index 5): two tension rows of 3 and 2 bars, one top row of 2.
    void kerrokset(double alarivi, double ylarivi) {
        Tankosijoittelu& a = t().tankosijoittelu;
        a.asetaRivitKoko(5, 2);
        a.asetaNRivi(5, 1, 3);
        a.asetaNRivi(5, 2, 2);
        for (int j = 1; j <= 3; ++j) a.asetaYTanko(5, 1, j, alarivi);
        for (int j = 1; j <= 2; ++j) a.asetaYTanko(5, 2, j, alarivi - 40);
        Tankosijoittelu& y = t().tankosijoitteluYla;
        y.asetaNRivi(5, 1, 2);
        for (int j = 1; j <= 2; ++j) y.asetaYTanko(5, 1, j, ylarivi);
        t().tankoIndeksi = 5;
    }
    // A beam 300 x 600, covers 30, 8 mm stirrups at 150, cot 2.5 (22 degrees), struts that
    // hold: VRd,c 100 < VEd 200 < VRd,max 500.
    Suunnittelutila& palkki(const char* tyyppi = "Suorakaide") {
        Suunnittelutila& s = t();
        s.tyyppi = tyyppi;
        s.B = 300;
        s.H = 600;
        s.cAla = 30;
        s.cYla = 30;
        s.Dw = 8;
        s.tunnus = "P1";
        s.VEd = 200;
        s.VRdmax = 500;
        s.VRdc = 100;
        s.cotTheta = 2.5f;
        s.kulmaI = 22;
        s.hakajako = 150;
        s.smaxHaka = 300;
        s.AswMit = 300;
        kerrokset(554, 46);
        return s;
    }
    // A slab strip 1000 x 200, covers 20, the same bars and shear values.
    Suunnittelutila& laatta() {
        Suunnittelutila& s = palkki("Laatta");
        s.bLaatta = 1000;
        s.hLaatta = 200;
        s.cAla = 20;
        s.cYla = 20;
        kerrokset(172, 28);
        return s;
    }

    std::vector<DrawOp> lajia(OpKind laji, std::optional<platform::Color> vari = {}) {
        std::vector<DrawOp> v;
        for (const DrawOp& op : kuva().displayList().ops())
            if (op.kind == laji && (!vari || op.color == *vari)) v.push_back(op);
        return v;
    }
    // Black vertical lines: the stirrups (every other line of the view runs across).
    std::vector<DrawOp> haat() {
        std::vector<DrawOp> v;
        for (const DrawOp& op : lajia(OpKind::Line, kMusta))
            if (op.x1 == op.x2) v.push_back(op);
        return v;
    }
    std::vector<std::string> tekstit() {
        std::vector<std::string> v;
        for (const DrawOp& op : lajia(OpKind::Text)) v.push_back(op.text);
        return v;
    }
    bool cotNakyy() {
        const auto v = tekstit();
        return std::any_of(v.begin(), v.end(), [](const std::string& s) { return s.rfind("Cot", 0) == 0; });
    }
    // Bands in the upper half of the member.
    int ylanauhat(double h) {
        int n = 0;
        for (const DrawOp& op : lajia(OpKind::FilledBox, kMusta))
            if (op.y1 < h / 2) ++n;
        return n;
    }
};

TEST_F(SivukuvantoFixture, TheScaleFollowsTheMemberAndLeavesTheFrame) {
    struct Tapaus {
        bool laatta;
        double b, h;
        float vasen, yla, leveys, korkeus;
    };
    const Tapaus tapaukset[] = {
        {false, 300, 600, -498, -450, 1398, 1500},
        {true, 1000, 200, -600, -1000, 2200, 2200},
        {true, 200, 400, -560, -460, 1320, 1320},
        // A beam wider than high gets the square of the section drawing.
        {false, 600, 300, -450, -600, 1500, 1500},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.b);
        Suunnittelutila& s = c.laatta ? laatta() : palkki();
        (c.laatta ? s.bLaatta : s.B) = c.b;
        (c.laatta ? s.hLaatta : s.H) = c.h;
        s.x0 = 7;
        s.y0 = 9;
        s.mk = 0.5;
        if (c.laatta)
            dz().Leikkauskaavio_laatta();
        else
            dz().Leikkauskaavio();
        EXPECT_FLOAT_EQ(kuva().ScaleLeft(), c.vasen);
        EXPECT_FLOAT_EQ(kuva().ScaleTop(), c.yla);
        EXPECT_FLOAT_EQ(kuva().ScaleWidth(), c.leveys);
        EXPECT_FLOAT_EQ(kuva().ScaleHeight(), c.korkeus);
        EXPECT_EQ(s.x0, 0);
        EXPECT_EQ(s.y0, 0);
        EXPECT_EQ(s.mk, 1);
        EXPECT_DOUBLE_EQ(s.tekstiKoko, c.korkeus / 6000.0);
        EXPECT_EQ(kuva().FillStyle(), 0);
        EXPECT_EQ(kuva().FillColor(), kMusta);
        EXPECT_EQ(kuva().ForeColor(), kMusta);
        EXPECT_TRUE(kuva().Visible());
    }
    // The first caption of the 300 x 600 beam.
    palkki();
    dz().Leikkauskaavio();
    EXPECT_DOUBLE_EQ(t().tekstiKoko, 0.25);
    const auto d = kuva().dump();
    EXPECT_NE(std::find(d.begin(), d.end(), "print (-428.1,-420) \"P1\""), d.end());
    // The member across the whole window, its faces from L to W.
    EXPECT_NE(std::find(d.begin(), d.end(), "filledbox (-498,0)-(900,600)"), d.end());
    EXPECT_NE(std::find(d.begin(), d.end(), "line (-498,0)-(1398,0)"), d.end());
    EXPECT_NE(std::find(d.begin(), d.end(), "line (-498,600)-(1398,600)"), d.end());
}

// What each shear state shows, beam and slab.
TEST_F(SivukuvantoFixture, EachShearStateShowsItsItems) {
    struct Tapaus {
        const char* nimi;
        bool laatta;
        double VEd;
        double AswMit;   // the design's stirrups; none where the concrete carries the slab alone
        int harmaat;     // strut lines
        bool cot;        // cot text
        int ylanauhat;   // bands in the upper half
        int haat;        // stirrups
        const char* toinenRivi;
        float cotLopuksi;
    };
    const Tapaus tapaukset[] = {
        {"beam below VRd,max", false, 200, 300, 120, true, 2, 10, "Haat T 8 k 150", 2.5f},
        {"beam at VRd,max", false, 500, 300, 120, false, 2, 10, "Haat T 8 k 150", 2.5f},
        {"beam above VRd,max", false, 501, 300, 120, false, 2, 0, " PURISTUSSAUVAN LEIKKAUSKESTÄVYYS YLITTYY !", 1},
        // A design without stirrups: the spacing in the state is another design's.
        {"beam without stirrups", false, 200, 0, 120, true, 2, 0, "", 2.5f},
        {"slab at VRd,c", true, 100, 0, 0, false, 0, 0, "", 2.5f},
        {"slab between", true, 200, 300, 120, true, 1, 15, "Haat T 8 k 150", 2.5f},
        {"slab at VRd,max", true, 500, 300, 120, false, 1, 0, "Haat T 8 k 150", 2.5f},
        {"slab above VRd,max", true, 501, 300, 120, false, 1, 0, "LEIKKAUSKESTÄVYYS MENEE YLI", 1},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        Suunnittelutila& s = c.laatta ? laatta() : palkki();
        s.VEd = c.VEd;
        s.AswMit = c.AswMit;
        if (c.laatta)
            dz().Leikkauskaavio_laatta();
        else
            dz().Leikkauskaavio();
        EXPECT_EQ(lajia(OpKind::Line, kHarmaa).size(), static_cast<std::size_t>(c.harmaat));
        EXPECT_EQ(lajia(OpKind::Dot, kHarmaa).size(), static_cast<std::size_t>(c.harmaat));
        EXPECT_EQ(cotNakyy(), c.cot);
        EXPECT_EQ(ylanauhat(c.laatta ? s.hLaatta : s.H), c.ylanauhat);
        EXPECT_EQ(haat().size(), static_cast<std::size_t>(c.haat));
        EXPECT_EQ(s.haatTeksti, c.toinenRivi);
        // The cot text comes last, over the bands and the stirrups; before it the captions,
        // the member id last where there is no second line.
        std::vector<std::string> v = tekstit();
        if (c.cot) {
            EXPECT_EQ(v.back().rfind("Cot=", 0), 0u) << v.back();
            v.pop_back();
        }
        EXPECT_EQ(v.back(), *c.toinenRivi ? c.toinenRivi : "P1");
        EXPECT_EQ(s.cotTheta, c.cotLopuksi);
    }
    // A crushed strut rises at 45 degrees: its run equals the truss height.
    palkki().VEd = 501;
    dz().Leikkauskaavio();
    const DrawOp eka = lajia(OpKind::Line, kHarmaa).front();
    EXPECT_FLOAT_EQ(eka.x2 - eka.x1, 540);
    EXPECT_FLOAT_EQ(eka.y1 - eka.y2, 540);
}

// Struts: i = 1..40 outer, j = 0..2 inner, each a point then a relative line.
TEST_F(SivukuvantoFixture, StrutsArePointThenLineWithTheStrutsInnermost) {
    palkki();
    dz().Leikkauskaavio();
    std::vector<std::string> harmaat;
    for (const std::string& r : kuva().dump())
        if (r.rfind("pset", 0) == 0 || r.rfind("line", 0) == 0) harmaat.push_back(r);
    // Past the two face lines: z = 540, ct z = 1350, h/200 = 3.
    ASSERT_GE(harmaat.size(), 8u);
    EXPECT_EQ(harmaat[2], "pset (-495,570)");
    EXPECT_EQ(harmaat[3], "line (-495,570)-(855,30)");
    EXPECT_EQ(harmaat[4], "pset (855,570)");
    EXPECT_EQ(harmaat[5], "line (855,570)-(2205,30)");
    EXPECT_EQ(harmaat[6], "pset (2205,570)");
    EXPECT_EQ(harmaat[8], "pset (-492,570)");
}

TEST_F(SivukuvantoFixture, StirrupsStopOncePastTheWindow) {
    struct Tapaus {
        double hakajako, smaxHaka;
        std::size_t maara;
        float viimeinen;
        const char* teksti;
    };
    const Tapaus tapaukset[] = {
        {150, 300, 10, 1002, "Haat T 8 k 150"},
        // No spacing: all hundred at the left edge.
        {0, 300, 100, -498, "Haat T 8 k 0"},
        // The largest spacing allowed when it is the smaller.
        {150, 120, 12, -498 + 12 * 120, "Haat T 8 k 120"},
    };
    for (const Tapaus& c : tapaukset) {
        Suunnittelutila& s = palkki();
        s.hakajako = c.hakajako;
        s.smaxHaka = c.smaxHaka;
        dz().Leikkauskaavio();
        const auto h = haat();
        ASSERT_EQ(h.size(), c.maara) << c.teksti;
        EXPECT_FLOAT_EQ(h.back().x1, c.viimeinen);
        EXPECT_EQ(s.haatTeksti, c.teksti);
        if (c.maara > 1) {
            EXPECT_FLOAT_EQ(h[1].x1 - h[0].x1, static_cast<float>(std::min(c.hakajako, c.smaxHaka)));
        }
        // From below the lowest bar to above the top bar: 554 + 8 + 8 and 46 - 8 - 8.
        EXPECT_FLOAT_EQ(h.front().y1, 570);
        EXPECT_FLOAT_EQ(h.front().y2, 30);
    }
    // The slab's stirrups rise from below its lowest bar by the truss height.
    Suunnittelutila& s = laatta();
    dz().Leikkauskaavio_laatta();
    const auto h = haat();
    ASSERT_FALSE(h.empty());
    EXPECT_FLOAT_EQ(h.front().x1, -600 + 150);
    EXPECT_FLOAT_EQ(h.front().y1, 172 + 8 + 8);
    EXPECT_FLOAT_EQ(h.front().y1 - h.front().y2, static_cast<float>(s.hLaatta - 40));
}

TEST_F(SivukuvantoFixture, CotTextUnderEitherSeparatorAndTheBeamsFontComesBack) {
    for (char erotin : {',', '.'}) {
        ohjelma.reset();
        kaynnista(erotin);
        const std::string luku = erotin == ',' ? "2,5" : "2.5";
        palkki();
        // A font an earlier drawing left set does not reach the view, which starts in the
        // window's own font and has it back after its Arial 12.
        kuva().setFontName("Courier New");
        kuva().setFontSize(9);
        dz().Leikkauskaavio();
        auto v = tekstit();
        EXPECT_EQ(v.back(), "Cot= " + luku + "  ( 22ast )");
        EXPECT_EQ(kuva().FontName(), "Liberation Sans");
        EXPECT_EQ(kuva().FontSize(), 8);
        // The text stands at h/5 into the window, in Arial 12; halfway down the stirrups and
        // the struts cross it, so it stands straight below or above them, where nothing does.
        const DrawOp cot = lajia(OpKind::Text).back();
        EXPECT_FLOAT_EQ(cot.x1, -498 + 120);
        EXPECT_NE(cot.y1, 300);
        EXPECT_LE(morvik::testing::syvinViiva(kuva().displayList(), cot), 1.0);
        const auto& tila = kuva().displayList().states()[cot.state];
        EXPECT_EQ(tila.fontName, "Arial");
        EXPECT_EQ(tila.fontSize, 12);

        laatta();
        kuva().setFontName("Courier New");
        dz().Leikkauskaavio_laatta();
        v = tekstit();
        EXPECT_EQ(v.back(), "Cot=" + luku + "  ( 22ast )");
        const auto& laatan = kuva().displayList().states()[lajia(OpKind::Text).back().state];
        EXPECT_EQ(laatan.fontName, "Liberation Sans");
        EXPECT_EQ(laatan.fontSize, 8);
    }
    // The beam's font comes back also when no cot text is printed.
    palkki().VEd = 900;
    kuva().setFontName("Courier New");
    dz().Leikkauskaavio();
    EXPECT_EQ(kuva().FontName(), "Liberation Sans");
}

TEST_F(SivukuvantoFixture, TypeLinesOfTheTBeamAndTheLedgeBeam) {
    Suunnittelutila& s = palkki("Laattapalkki");
    s.hf = 120;
    dz().Leikkauskaavio();
    auto d = kuva().dump();
    EXPECT_EQ(std::count(d.begin(), d.end(), "line (-498,120)-(1398,120)"), 1);

    palkki("Leukapalkki").hLeuka = 250;
    dz().Leikkauskaavio();
    d = kuva().dump();
    // Under the struts and again over them.
    const auto viiva = std::find(d.begin(), d.end(), "line (-498,350)-(1398,350)");
    const auto sauva = std::find(d.begin(), d.end(), "line (-495,570)-(855,30)");
    ASSERT_NE(viiva, d.end());
    ASSERT_NE(sauva, d.end());
    EXPECT_LT(viiva, sauva);
    EXPECT_NE(std::find(sauva, d.end(), "line (-498,350)-(1398,350)"), d.end());
    // The ledge band of Dw at h - hLeuka + cYla.
    EXPECT_NE(std::find(d.begin(), d.end(), "filledbox (-498,380)-(900,388)"), d.end());

    palkki("Suorakaide");
    dz().Leikkauskaavio();
    EXPECT_EQ(lajia(OpKind::Line, kMusta).size() - haat().size(), 2u);  // the two faces only
}

// After a calculation the picture window's button draws the view of the type; a second press
// draws the same again, and the diagram switch then draws in the view's frame.
TEST_F(SivukuvantoFixture, TheButtonDrawsTheViewAgainAndTheSwitchGoesOn) {
    paina();
    app().userClick(kuva().Lisainfoa);
    const auto eka = kuva().dump();
    EXPECT_EQ(eka.front(), "scale (-456.5,-425)-(850,975) 731x730px");
    EXPECT_EQ(t().haatTeksti, "Haat T 8 k 160");
    app().userClick(kuva().Lisainfoa);
    EXPECT_EQ(kuva().dump(), eka);

    app().userClick(kuva().Command2);
    EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kMurtorajatilanTeksti);
    const auto kaavio = kuva().dump();
    ASSERT_FALSE(kaavio.empty());
    EXPECT_EQ(kaavio.front(), eka.front());
    EXPECT_NE(kaavio, eka);

    // A slab strip gets the slab's view.
    app().userClick(dz().Picture4);
    paina();
    ASSERT_EQ(t().tyyppi, "Laatta");
    app().userClick(kuva().Lisainfoa);
    EXPECT_EQ(kuva().Text1.Text(), "");
    EXPECT_FLOAT_EQ(kuva().ScaleWidth(), static_cast<float>(2 * (0.5 + 0.5 * t().hLaatta / t().bLaatta) * t().bLaatta +
                                                            t().bLaatta));
}

// Each view of the diagram switch is the same picture whether the side view came before it
// or not: the switch draws in the scale and frame of the calculation. A T-beam with a wide
// left overhang shows it most plainly (the side view's frame puts its web at x = 0).
TEST_F(SivukuvantoFixture, TheSwitchDrawsEachViewAsWithoutTheSideView) {
    struct Tapaus {
        const char* nimi;
        platform::PictureBox Devezavi::*kuvake;
        const char* ulokeVasen;  // box 2, the T-beam's left overhang
    };
    const Tapaus tapaukset[] = {
        {"Suorakaide", &Devezavi::Picture1, nullptr},
        {"Laattapalkki", &Devezavi::Picture2, "600"},
        {"Leukapalkki", &Devezavi::Picture3, nullptr},
        {"Laatta", &Devezavi::Picture4, nullptr},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        kaynnista();
        app().userClick(dz().*c.kuvake);
        if (c.ulokeVasen) dz().Syottokotelo[2].setText(c.ulokeVasen);
        // The service view, then the design's view, each pressed for straight after the
        // calculation and again with the side view drawn in between.
        auto nakymat = [&](bool sivukuvanto) {
            paina();
            EXPECT_EQ(t().tyyppi, c.nimi);
            std::vector<std::vector<std::string>> v;
            for (int painallus = 0; painallus < 2; ++painallus) {
                if (sivukuvanto) app().userClick(kuva().Lisainfoa);
                app().userClick(kuva().Command2);
                v.push_back(kuva().dump());
                // The note box under the picture (a slab's spacing limits) is the view's too.
                v.push_back({kuva().Text1.Text(), kuva().Text1.Visible() ? "näkyy" : "piilossa",
                             std::to_string(kuva().Text1.ForeColor())});
            }
            return v;
        };
        const auto suoraan = nakymat(false);
        const auto sivukuvanJalkeen = nakymat(true);
        ASSERT_EQ(suoraan.size(), 4u);
        EXPECT_GT(suoraan[0].size(), 100u);
        EXPECT_GT(suoraan[2].size(), 100u);
        if (t().poikkileikkaus() == morvik::Tyyppi::Laatta) {
            EXPECT_NE(suoraan[1][0].find("Huom!"), std::string::npos);
        }
        EXPECT_EQ(sivukuvanJalkeen, suoraan);
        if (c.ulokeVasen) {
            // The service strips start at the web's right face, 600 + 300.
            const auto& palvelu = sivukuvanJalkeen[0];
            EXPECT_NE(std::find_if(palvelu.begin(), palvelu.end(),
                                   [](const std::string& r) { return r.rfind("line (900,0.", 0) == 0; }),
                      palvelu.end());
        }
    }
}

TEST_F(SivukuvantoFixture, TheSlabViewEmptiesTheTextBox) {
    laatta();
    kuva().Text1.setText("k 200");
    dz().Leikkauskaavio_laatta();
    EXPECT_EQ(kuva().Text1.Text(), "");
}

// Indexes and counts the record has no place for draw no bars (or fewer), never a throw.
TEST_F(SivukuvantoFixture, LayoutsBeyondTheRecordDrawWithoutAThrow) {
    for (double n : {0.0, 16.0, -3.0, 1e9}) {
        palkki().tankoIndeksi = n;
        EXPECT_NO_THROW(dz().Leikkauskaavio()) << n;
        EXPECT_TRUE(lajia(OpKind::FilledBox, kMusta).empty()) << n;
        EXPECT_TRUE(haat().empty()) << n;
        laatta().tankoIndeksi = n;
        EXPECT_NO_THROW(dz().Leikkauskaavio_laatta()) << n;
        EXPECT_TRUE(haat().empty()) << n;
    }
    // 25 rows and 40 bars a row: read as 20 rows of 30.
    Suunnittelutila& s = palkki();
    s.tankosijoittelu.asetaRivitKoko(5, 25);
    for (int r = 1; r <= 25; ++r) s.tankosijoittelu.asetaNRivi(5, r, 40);
    s.tankosijoitteluYla.asetaNRivi(5, 1, 40);
    EXPECT_NO_THROW(dz().Leikkauskaavio());
    EXPECT_EQ(lajia(OpKind::FilledBox, kMusta).size(), 20u * 30u + 30u);
}

}  // namespace
}  // namespace morvik::testing

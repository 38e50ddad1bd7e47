// The index of a drawing's texts and ink: over the pictures of a table of sections, in every
// view, the boxes it keeps as the drawing grows are those read from scratch, at every stage
// of the drawing; its ink query finds exactly what a scan of every item finds; and each kind
// of ink is where the painter puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "diagrams/kuva.h"
#include "drawing/ohitus.h"
#include "drawing/piirroshakemisto.h"
#include "drawing/pinta.h"
#include "drawing/tekstialat.h"
#include "input/devezavi.h"
#include "lettering/kirjaimisto.h"
#include "platform/draw/surface.h"
#include "platform/text/numbers.h"

using namespace morvik;
using namespace platform;

namespace {

std::array<Px, 4> laatikko(double x1, double y1, double x2, double y2) {
    return {Px{x1, y1}, Px{x2, y1}, Px{x2, y2}, Px{x1, y2}};
}

// What the index holds, read from scratch: its texts, and its ink read in one go.
void samatKuinAlusta(Piirroshakemisto& h, const DisplayList& lista, const std::string& missa) {
    ASSERT_EQ(h.tekstit(), tekstienAlat(lista)) << missa;
    Piirroshakemisto uusi(lista);
    const std::vector<Muste>& a = h.muste();
    const std::vector<Muste>& b = uusi.muste();
    ASSERT_EQ(a.size(), b.size()) << missa;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(a[i].laji == b[i].laji && a[i].a == b[i].a && a[i].b == b[i].b &&
                    a[i].puolileveys == b[i].puolileveys && a[i].maara == b[i].maara && a[i].vari == b[i].vari &&
                    a[i].op == b[i].op)
            << missa << ": item " << i;
        for (std::uint32_t k = 0; k < a[i].maara; ++k)
            EXPECT_EQ(h.kulmat()[a[i].alku + k], uusi.kulmat()[b[i].alku + k]) << missa << ": item " << i;
    }
}

// A section of the table and how it is entered.
struct Leikkaus {
    const char* nimi;
    int kuva;  // 1 rectangle, 2 T-beam, 3 ledge beam, 4 slab
    std::vector<std::pair<int, double>> laatikot;
    bool kapea = false, reuna1 = false, reuna2 = false;
};

std::ostream& operator<<(std::ostream& os, const Leikkaus& l) { return os << l.nimi; }

struct Hakemisto : morvik::testing::OhjelmaFixture, ::testing::WithParamInterface<Leikkaus> {
    void syota(const Leikkaus& l) {
        Devezavi& d = dz();
        platform::PictureBox* kuvat[] = {&d.Picture1, &d.Picture2, &d.Picture3, &d.Picture4};
        app().userClick(*kuvat[l.kuva - 1]);
        if (l.kapea) app().userClick(d.Check3);
        if (l.reuna1) app().userClick(d.Check1);
        if (l.reuna2) app().userClick(d.Check2);
        for (const auto& [i, v] : l.laatikot) {
            d.Syottokotelo[i].setText(defaultText(v, ','));
            // The service moments in the ratios an ordinary design has.
            if (i == 6) {
                d.Syottokotelo[20].setText(defaultText(std::round(0.7 * v), ','));
                d.Syottokotelo[21].setText(defaultText(std::round(0.5 * v), ','));
            }
        }
    }

    // The picture's own index, followed through every view, and an index following a copy
    // of its drawing op by op, against the boxes read from scratch; the query against a scan.
    void tarkista(const char* nakyma) {
        const morvik::Kuva& kuva = o().Kuva();
        const DisplayList& lista = kuva.displayList();
        ASSERT_FALSE(tekstienAlat(lista).empty()) << nakyma;
        samatKuinAlusta(kuva.hakemisto(), lista, nakyma);

        // Read at every few operations as the drawing grows.
        DisplayList kopio;
        Piirroshakemisto h(kopio);
        const std::vector<DrawOp>& ops = lista.ops();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            kopio.add(ops[i], lista.stateOf(ops[i]));
            if (i % 7 == 3) {
                ASSERT_EQ(h.tekstit(), tekstienAlat(kopio)) << nakyma << ": after " << i + 1 << " operations";
                if (i % 21 == 3) h.muste();
            }
        }
        samatKuinAlusta(h, kopio, nakyma);

        // Every text's box asked for the ink near it: the grid finds what a scan finds.
        const std::vector<Tekstiala>& tekstit = h.tekstit();
        const std::vector<Muste>& muste = h.muste();
        ASSERT_FALSE(muste.empty());
        for (std::size_t t = 0; t < tekstit.size(); ++t) {
            for (const double vara : {0.0, 2.0}) {
                std::vector<std::size_t> kaikki;
                for (std::size_t i = 0; i < muste.size(); ++i)
                    if (h.koskee(i, tekstit[t].kulmat, vara)) kaikki.push_back(i);
                EXPECT_EQ(h.osumat(tekstit[t].kulmat, vara), kaikki) << nakyma << ": " << tekstit[t].teksti;
                EXPECT_EQ(h.osuuko(tekstit[t].kulmat, vara), !kaikki.empty());
            }
        }
        // No item of ink was drawn by a written text's strokes.
        for (std::size_t i = 0; i < ops.size(); ++i) {
            if (ops[i].kind != OpKind::Annotation) continue;
            const std::size_t n = kirjoituksenVedot(ops[i].text);
            for (const Muste& m : muste)
                EXPECT_FALSE(m.op > i && m.op <= i + n) << nakyma << ": a stroke of \"" << ops[i].text << "\" read as ink";
        }
    }
};

TEST_P(Hakemisto, KeepsWhatTheDrawingShowsInEveryView) {
    kaynnista(',');
    syota(GetParam());
    ok(10);
    paina();
    ASSERT_TRUE(t().mitoitusHyvaksytty) << ::testing::PrintToString(viestit());
    morvik::Kuva& k = o().Kuva();
    tarkista("after the press");
    app().userClick(k.Command2);
    tarkista("the service view");
    app().userClick(k.Command2);
    tarkista("the ultimate view again");
    app().userClick(k.Lisainfoa);
    tarkista("the side view");
}

// Box numbers as the main window has them: 3 b, 4 h, 6 MEd, 9 VEd, 1 hf, 2 and 7 the
// overhangs, 8 and 14 the ledges, 11 the ledge height, 15 a slab's thickness, 16 its width.
// clang-format off
const Leikkaus kLeikkaukset[] = {
    {"suorakaide_alkutila", 1, {}},
    {"suorakaide_150x1500", 1, {{3, 150}, {4, 1500}, {6, 300}, {9, 150}}},
    {"t_300x500_reunat", 2, {{3, 300}, {4, 500}, {1, 120}, {2, 600}, {7, 600}, {6, 250}, {9, 150}}, false, true, true},
    {"l_300x600_1500_0", 2, {{3, 300}, {4, 600}, {1, 150}, {2, 1500}, {7, 0}, {6, 300}, {9, 200}}},
    {"leuka_300x600_150_150", 3, {{3, 300}, {4, 600}, {8, 150}, {14, 150}, {11, 240}, {6, 200}, {9, 150}}},
    {"laatta_220", 4, {{15, 220}, {6, 40}, {9, 60}}},
    {"kapea_600x120", 4, {{16, 600}, {15, 120}, {6, 10}, {9, 20}}, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Leikkaukset, Hakemisto, ::testing::ValuesIn(kLeikkaukset),
                         [](const ::testing::TestParamInfo<Leikkaus>& i) { return std::string(i.param.nimi); });

// A surface of 400 x 300 pixels showing (0,0)-(800,600): two units a pixel each way.
struct Pinta : morvik::testing::Pinta {
    Pinta() : morvik::testing::Pinta(400, 300, 800, 600) {}
};

// Each kind of ink where the painter puts it, in pixels: a box that reaches it is met; one
// that stays clear of it (beside a line by more than half its pen, inside an outline) is
// not, but is within two pixels of it where that says varalla.
TEST(Musteet, EachKindWhereItIsPainted) {
    struct Tapaus {
        const char* nimi;
        std::function<void(Surface&)> piirra;
        std::optional<std::array<Px, 4>> osuu;
        std::array<Px, 4> ohi;
        bool varalla;
    };
    const Tapaus tapaukset[] = {
        // A line from (50,50) to (150,50), one pixel wide: half a pixel either side.
        {"line", [](Surface& s) { s.Line(100, 100, 300, 100); }, laatikko(100, 50.5, 110, 60),
         laatikko(100, 51.6, 110, 60), true},
        // Three pixels wide.
        {"wide line",
         [](Surface& s) {
             s.setDrawWidth(3);
             s.Line(100, 100, 300, 100);
         },
         laatikko(100, 51.5, 110, 60), laatikko(100, 52.6, 110, 60), true},
        // Slanted to (150,150), which comes near the box's corner.
        {"slanted line", [](Surface& s) { s.Line(100, 100, 300, 300); }, laatikko(150.3, 150.3, 160, 160),
         laatikko(151, 151, 160, 160), true},
        // An invisible pen draws nothing.
        {"invisible line",
         [](Surface& s) {
             s.setDrawStyle(5);
             s.Line(100, 100, 300, 100);
         },
         std::nullopt, laatikko(90, 40, 160, 60), false},
        // A box outline from (50,50) to (150,150): its inside is clear.
        {"box outline", [](Surface& s) { s.Box(100, 100, 300, 300); }, laatikko(60, 50.5, 70, 60),
         laatikko(60, 51.6, 70, 60), true},
        // A filled box: all of it.
        {"filled box", [](Surface& s) { s.BoxFilled(100, 100, 300, 300, RGB(200, 200, 200)); },
         laatikko(60, 60, 70, 70), laatikko(151.6, 60, 160, 70), true},
        // A box filled by the fill style.
        {"box with fill",
         [](Surface& s) {
             s.setFillStyle(0);
             s.Box(100, 100, 300, 300);
         },
         laatikko(60, 60, 70, 70), laatikko(151.6, 60, 160, 70), true},
        // A circle of radius 40 about (200,150): its outline, not its inside.
        {"circle", [](Surface& s) { s.Circle(400, 300, 80); }, laatikko(239.3, 145, 250, 155),
         laatikko(230, 148, 237.5, 152), true},
        {"filled circle",
         [](Surface& s) {
             s.setFillStyle(0);
             s.Circle(400, 300, 80);
         },
         laatikko(190, 140, 210, 160), laatikko(241.9, 145, 250, 155), true},
        // The upper half of the circle only: below its centre nothing.
        {"arc", [](Surface& s) { s.Circle(400, 300, 80, std::nullopt, 0, std::numbers::pi); },
         laatikko(195, 109.5, 205, 111), laatikko(195, 189, 205, 195), false},
        // A dot of a pen four pixels wide at (100,100).
        {"dot",
         [](Surface& s) {
             s.setDrawWidth(4);
             s.PSet(200, 200);
         },
         laatikko(101.9, 98, 110, 102), laatikko(103, 98, 110, 102), true},
        // Another surface's drawing painted with its corner at (50,50): its line lies from
        // (60,60) to (80,60) here.
        {"picture",
         [](Surface& s) {
             Surface p{SurfaceKind::PictureBox};
             p.setClientPixels(100, 100);
             p.Scale(0, 0, 100, 100);
             p.Line(10, 10, 30, 10);
             s.PaintPicture(p, 100, 100);
         },
         laatikko(70, 60.4, 75, 65), laatikko(70, 61.6, 75, 65), true},
    };
    for (const Tapaus& t : tapaukset) {
        Pinta p;
        t.piirra(p.s);
        Piirroshakemisto h(p.s.displayList());
        if (t.osuu) {
            EXPECT_TRUE(h.osuuko(*t.osuu)) << t.nimi;
        }
        EXPECT_FALSE(h.osuuko(t.ohi)) << t.nimi;
        EXPECT_EQ(h.osuuko(t.ohi, 2), t.varalla) << t.nimi;
    }
}

// A slanted text's box meets what its turned corners reach, not its bounds.
TEST(Musteet, ASlantedBoxByItsCorners) {
    Pinta p;
    p.s.Line(0, 0, 80, 80);
    Piirroshakemisto h(p.s.displayList());
    // The line runs from (0,0) to (40,40). A diamond about (30,10): its bounds reach the
    // line, its corners not.
    const std::array<Px, 4> vino = {Px{30, 4}, Px{36, 10}, Px{30, 16}, Px{24, 10}};
    EXPECT_FALSE(h.osuuko(vino));
    EXPECT_TRUE(h.osuuko({Px{30, 4}, Px{36, 10}, Px{20, 26}, Px{14, 20}}));
    // A degenerate box is its segment: one across the line meets it, one beside it not.
    EXPECT_TRUE(h.osuuko({Px{5, 15}, Px{15, 5}, Px{15, 5}, Px{5, 15}}));
    EXPECT_FALSE(h.osuuko({Px{25, 5}, Px{35, 5}, Px{35, 5}, Px{25, 5}}));
}

// A written text's strokes are the text's, not ink: they never strike it, though the same
// figure written again over it leaves two sets; a line drawn across it does.
TEST(Musteet, AWrittenTextsOwnStrokesAreNotInItsWay) {
    Pinta p;
    kaavamerkki(p.s, kSigmaS, 400, 300, 1, 0);
    kaavamerkki(p.s, kSigmaS, 400, 300, 1, 0);
    Piirroshakemisto h(p.s.displayList());
    ASSERT_EQ(h.tekstit().size(), 1u);
    const Tekstiala& t = h.tekstit()[0];
    EXPECT_GT(t.vedot, 0u);
    EXPECT_FALSE(h.osuuko(t.kulmat));
    EXPECT_TRUE(h.muste().empty());
    p.s.Line(0, (t.minY() + t.maxY()), 800, (t.minY() + t.maxY()));
    const std::vector<std::size_t> osumat = h.osumat(t.kulmat);
    ASSERT_EQ(osumat.size(), 1u);
    EXPECT_EQ(h.muste()[osumat[0]].op, p.s.displayList().ops().size() - 1);
}

// Read after every operation, the index holds what one read from scratch holds, though a
// written figure's strokes are read while only some of them are drawn; and its bands, though
// one of them holds more items than one block of it takes, find what a scan of every item
// finds, in the order of the list.
TEST(Musteet, ReadAfterEveryOperationAsFromScratch) {
    Pinta p;
    for (int i = 0; i < 40; ++i) {
        p.s.Line(10 + 10 * i, 100, 15 + 10 * i, 104);
        if (i == 20) kaavamerkki(p.s, kSigmaS, 400, 100, 1, 0);
    }
    p.s.Line(5, 0, 5, 600);
    const DisplayList& lista = p.s.displayList();
    DisplayList kopio;
    Piirroshakemisto h(kopio);
    for (std::size_t i = 0; i < lista.ops().size(); ++i) {
        kopio.add(lista.ops()[i], lista.stateOf(lista.ops()[i]));
        h.muste();
        samatKuinAlusta(h, kopio, "after " + std::to_string(i + 1) + " operations");
    }
    ASSERT_EQ(h.muste().size(), 41u);
    for (const std::array<Px, 4>& b : {laatikko(0, 45, 400, 55), laatikko(0, 0, 400, 300), laatikko(190, 40, 210, 60),
                                       laatikko(0, 200, 400, 210)}) {
        std::vector<std::size_t> kaikki;
        for (std::size_t i = 0; i < h.muste().size(); ++i)
            if (h.koskee(i, b)) kaikki.push_back(i);
        EXPECT_EQ(h.osumat(b), kaikki);
        std::vector<std::size_t> lahella;
        h.musteLahella(b, lahella);
        std::sort(lahella.begin(), lahella.end());
        EXPECT_EQ(lahella, kaikki);
    }
}

// The index reads the list anew when it no longer only grew: cleared, replaced by another,
// or a coalesced line lengthened in place; a later change of scale moves nothing read.
TEST(Musteet, FollowsTheListThroughEveryChange) {
    Pinta p;
    Piirroshakemisto h(p.s.displayList());
    p.s.setCurrentX(100);
    p.s.setCurrentY(100);
    p.s.Print("ensimmäinen");
    p.s.Line(0, 400, 800, 400);
    samatKuinAlusta(h, p.s.displayList(), "drawn");
    p.s.Scale(0, 0, 400, 300);
    p.s.Line(0, 100, 400, 100);
    samatKuinAlusta(h, p.s.displayList(), "after a new scale");
    EXPECT_EQ(h.muste().front().a.y, 200);
    p.s.Cls();
    p.s.Print("toinen");
    samatKuinAlusta(h, p.s.displayList(), "after Cls");
    EXPECT_EQ(h.tekstit().size(), 1u);
    EXPECT_TRUE(h.muste().empty());

    // A list replaced by a copy of an earlier state that then grows past where it stood.
    DisplayList lista;
    Piirroshakemisto k(lista);
    DrawState tila;
    tila.scale = p.s.snapshot();
    DrawOp teksti;
    teksti.kind = OpKind::Text;
    teksti.text = "a";
    lista.add(teksti, tila);
    const DisplayList aiempi = lista;
    teksti.text = "b";
    lista.add(teksti, tila);
    samatKuinAlusta(k, lista, "grown");
    lista = aiempi;
    teksti.text = "c";
    lista.add(teksti, tila);
    lista.add(teksti, tila);
    teksti.text = "d";
    lista.add(teksti, tila);
    samatKuinAlusta(k, lista, "replaced and grown");

    // Step lines a window coalesces: a longer line in the same row lengthens the first.
    Pinta q;
    Piirroshakemisto m(q.s.displayList());
    const double y[] = {101}, lyhyt[] = {20}, pitka[] = {200};
    q.s.StepLines(100, y, lyhyt);
    ASSERT_EQ(m.muste().size(), 1u);
    q.s.StepLines(100, y, pitka);
    ASSERT_EQ(q.s.displayList().ops().size(), 1u);
    samatKuinAlusta(m, q.s.displayList(), "lengthened");
    EXPECT_EQ(m.muste()[0].b.x, 150);
}


// The whole measure the index's ink query must agree with to the last bit: every item whose
// bounds meet the box's, widened by vara, tested by the least distance between the item and
// the box as hypot gives it.
namespace kokonaan {

double risti(Px o, Px a, Px b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double pisteesta(Px p, Px a, Px b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double n = dx * dx + dy * dy;
    const double t = std::clamp(n > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / n : 0, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool janalla(Px a, Px b, Px q) {
    return std::min(a.x, b.x) <= q.x && q.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= q.y &&
           q.y <= std::max(a.y, b.y);
}

double janoista(Px a, Px b, Px c, Px d) {
    const double d1 = risti(c, d, a), d2 = risti(c, d, b), d3 = risti(a, b, c), d4 = risti(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
    if ((d1 == 0 && janalla(c, d, a)) || (d2 == 0 && janalla(c, d, b)) || (d3 == 0 && janalla(a, b, c)) ||
        (d4 == 0 && janalla(a, b, d)))
        return 0;
    return std::min({pisteesta(a, c, d), pisteesta(b, c, d), pisteesta(c, a, b), pisteesta(d, a, b)});
}

bool sisalla(Px p, const Px* q, std::size_t m) {
    if (m < 3) return false;
    bool plus = false, miinus = false;
    for (std::size_t i = 0; i < m; ++i) {
        const double r = risti(q[i], q[(i + 1) % m], p);
        plus |= r > 0;
        miinus |= r < 0;
    }
    return !(plus && miinus) && (plus || miinus);
}

double etaisyys(const Px* p, std::size_t n, const Px* q, std::size_t m) {
    if (sisalla(p[0], q, m) || sisalla(q[0], p, n)) return 0;
    double d = 1e300;
    for (std::size_t i = 0; i < (n < 3 ? 1 : n); ++i)
        for (std::size_t j = 0; j < (m < 3 ? 1 : m); ++j) {
            d = std::min(d, janoista(p[i], p[(i + 1) % n], q[j], q[(j + 1) % m]));
            if (d == 0) return 0;
        }
    return d;
}

std::vector<std::size_t> osumat(Piirroshakemisto& h, const std::array<Px, 4>& laatikko, double vara) {
    std::vector<Px> k;
    for (const Px p : laatikko)
        if (std::find(k.begin(), k.end(), p) == k.end()) k.push_back(p);
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const Px p : k) {
        minX = std::min(minX, p.x - vara);
        maxX = std::max(maxX, p.x + vara);
        minY = std::min(minY, p.y - vara);
        maxY = std::max(maxY, p.y + vara);
    }
    std::vector<std::size_t> v;
    for (std::size_t i = 0; i < h.muste().size(); ++i) {
        const Muste& m = h.muste()[i];
        if (m.maxX < minX || m.minX > maxX || m.maxY < minY || m.minY > maxY) continue;
        bool lahella = false;
        switch (m.laji) {
            case Muste::Laji::Viiva: {
                const Px jana[2] = {m.a, m.b};
                lahella = etaisyys(jana, 2, k.data(), k.size()) <= m.puolileveys + vara;
                break;
            }
            case Muste::Laji::Alue:
                lahella = etaisyys(&h.kulmat()[m.alku], m.maara, k.data(), k.size()) <= vara;
                break;
            case Muste::Laji::Kiekko: lahella = etaisyys(&m.a, 1, k.data(), k.size()) <= m.sade + vara; break;
            case Muste::Laji::Rengas: {
                double kaukaisin = 0;
                for (const Px p : k) kaukaisin = std::max(kaukaisin, std::hypot(p.x - m.a.x, p.y - m.a.y));
                lahella = etaisyys(&m.a, 1, k.data(), k.size()) <= m.sade + m.puolileveys + vara &&
                          kaukaisin >= m.sade - m.puolileveys - vara;
                break;
            }
        }
        if (lahella) v.push_back(i);
    }
    return v;
}

}  // namespace kokonaan

// Over drawings of slanted and level lines, outlines, fills, circles, arcs and dots, boxes
// level and turned, thin slanted bands (a figure's way to its line), boxes fallen to a
// segment and boxes standing at exactly their limit from a line, at each room asked for:
// the index finds what the whole measure finds, the same items in the same order, and finds
// them again after more is drawn, never what it answered before.
TEST(Musteet, EveryQueryAsTheWholeMeasure) {
    std::mt19937 g(7);
    auto tasan = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
    for (int piirros = 0; piirros < 12; ++piirros) {
        Pinta p;
        Piirroshakemisto h(p.s.displayList());
        std::vector<std::array<Px, 4>> kyselyt;
        // Level lines, and boxes at their limits from them to the last bits: beside a line,
        // and off its end, where the distance is slanted.
        for (int y = 0; y < 4; ++y) p.s.Line(40, 100 + 80 * y, 760, 100 + 80 * y);
        for (const double vara : {0.0, 0.5, 2.0})
            for (const double ero : {0.0, 1e-9, -1e-9, 1e-13, -1e-13}) {
                kyselyt.push_back(laatikko(100, 50 + 0.5 + vara + ero, 120, 60));
                const double d = 0.5 + vara + ero;
                const Px c{20 - 0.6 * d, 50 - 0.8 * d};
                kyselyt.push_back(laatikko(c.x - 10, c.y - 10, c.x, c.y));
            }
        for (int kierros = 0; kierros < 3; ++kierros) {
            for (int i = 0; i < 25; ++i) {
                const double x = tasan(0, 800), y = tasan(0, 600);
                switch (i % 7) {
                    case 0: p.s.Line(x, y, tasan(0, 800), tasan(0, 600)); break;
                    case 1: p.s.Box(x, y, x + tasan(0, 200), y + tasan(0, 100)); break;
                    case 2: p.s.BoxFilled(x, y, x + tasan(0, 60), y + tasan(0, 60), RGB(200, 200, 200)); break;
                    case 3: p.s.Circle(x, y, tasan(1, 120)); break;
                    case 4: p.s.Circle(x, y, tasan(5, 120), std::nullopt, tasan(0, 3), tasan(3, 6)); break;
                    case 5:
                        p.s.setDrawWidth(static_cast<int>(tasan(1, 5)));
                        p.s.PSet(x, y);
                        p.s.setDrawWidth(1);
                        break;
                    case 6:
                        p.s.setFillStyle(0);
                        p.s.Circle(x, y, tasan(1, 40));
                        p.s.setFillStyle(1);
                        break;
                }
            }
            for (int i = 0; i < 60; ++i) {
                const Px c{tasan(-20, 420), tasan(-20, 320)};
                const double kulma = tasan(0, 2 * std::numbers::pi), l = tasan(0, 60), k = tasan(0, 12);
                const Px u{std::cos(kulma), std::sin(kulma)}, n{-u.y, u.x};
                kyselyt.push_back(laatikko(c.x, c.y, c.x + l, c.y + k));
                kyselyt.push_back({Px{c.x, c.y}, Px{c.x + l * u.x, c.y + l * u.y},
                                   Px{c.x + l * u.x + k * n.x, c.y + l * u.y + k * n.y}, Px{c.x + k * n.x, c.y + k * n.y}});
                kyselyt.push_back(kaista(c, Px{tasan(0, 400), tasan(0, 300)}, 0.5));
                kyselyt.push_back({c, Px{c.x + l * u.x, c.y + l * u.y}, Px{c.x + l * u.x, c.y + l * u.y}, c});
            }
            for (const std::array<Px, 4>& b : kyselyt)
                for (const double vara : {0.0, 0.5, 2.0}) {
                    const std::vector<std::size_t> odotettu = kokonaan::osumat(h, b, vara);
                    ASSERT_EQ(h.osumat(b, vara), odotettu) << "drawing " << piirros << ", round " << kierros;
                    EXPECT_EQ(h.osuuko(b, vara), !odotettu.empty());
                    // With a condition: whether any of them meets it, the last of them too.
                    auto kolmas = [&](std::size_t i) { return h.muste()[i].op % 3 == 0; };
                    EXPECT_EQ(h.osuuko(b, vara, kolmas), std::any_of(odotettu.begin(), odotettu.end(), kolmas));
                    auto viimeinen = [&](std::size_t i) { return !odotettu.empty() && i == odotettu.back(); };
                    EXPECT_EQ(h.osuuko(b, vara, viimeinen), !odotettu.empty());
                    if (vara == 0) {
                        std::vector<std::size_t> lahella;
                        h.musteLahella(b, lahella);
                        std::sort(lahella.begin(), lahella.end());
                        EXPECT_EQ(lahella, odotettu);
                    }
                }
        }
    }
}


// The bounds of a figure apart, asked for before every label, are those of the drawing as it
// stands: the same run of operations drawn anew after a clearing gives the new figure's.
TEST(Musteet, AFigureApartsBoundsFollowTheDrawing) {
    Pinta p;
    Piirroshakemisto h(p.s.displayList());
    auto piirra = [&](double x) {
        p.s.Line(0, 0, 10, 10);
        const Erillinen e(h);
        p.s.Line(x, 100, x + 100, 100);
    };
    piirra(100);
    for (int kerta = 0; kerta < 2; ++kerta) {
        const std::vector<Rajat> r = h.erillistenRajat();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].minX, 49.5);
        EXPECT_EQ(r[0].maxX, 100.5);
    }
    p.s.Cls();
    piirra(300);
    const std::vector<Rajat> r = h.erillistenRajat();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].minX, 149.5);
    EXPECT_EQ(r[0].maxX, 200.5);
}

}  // namespace

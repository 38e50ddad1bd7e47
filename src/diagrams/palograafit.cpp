// The fire-table graphs on the window Graafeja: the axis distance a of the main bars
// against the beam width for a simply supported and a continuous beam, one line a fire
// class, and the slab's a by support kind as a step line a class. Each marks where the
// last calculation left the section. The lines are the tables' columns, fixed here; the
// graphs compute nothing that anything else reads.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "drawing/piirroshakemisto.h"
#include "drawing/tekstialat.h"
#include "input/devezavi.h"
#include "materials/graafeja.h"
#include "state/ohjelma.h"

namespace morvik {

using namespace platform;

namespace {

struct Kohta {
    double x, y;
};

// One fire class of a graph: its line, its label and, for a beam, the web's minimum
// thickness in the column at the right.
struct Luokka {
    std::vector<Kohta> viiva;
    Kohta nimenKohta;
    const char* nimi;
    const char* uuma = nullptr;
    double uumanY = 0;
};

struct Palkkigraafi {
    const char* otsikko;
    std::vector<Luokka> luokat;
    Color oma;  // the marker's colour while the section meets the table
};

const Palkkigraafi& vapaastiTuettu() {
    static const Palkkigraafi g{
        "Vapaasti tuetun palkin pääraudoituksen keskiöetäisyyden vähimmäisarvot",
        {{{{80, 25}, {160, 15}, {800, 15}}, {230, 20}, "R30", " 80", 18},
         {{{120, 40}, {200, 30}, {300, 25}, {800, 25}}, {310, 30}, "R60", "100", 27},
         {{{150, 55}, {200, 45}, {300, 40}, {400, 35}, {800, 35}}, {400, 40}, "R90", "100", 37},
         {{{200, 65}, {240, 60}, {300, 55}, {500, 50}, {800, 50}}, {520, 55}, "R120", "120", 52},
         {{{240, 80}, {300, 70}, {400, 65}, {600, 60}, {800, 60}}, {610, 65}, "R180", "140", 62},
         {{{280, 90}, {350, 80}, {500, 75}, {700, 70}, {800, 70}}, {700, 75}, "R240", "160", 72}},
        QBColor(2)};
    return g;
}

const Palkkigraafi& jatkuva() {
    static const Palkkigraafi g{
        "Jatkuvan palkin pääraudoituksen keskiöetäisyyden vähimmäisarvot",
        {{{{80, 15}, {160, 12}, {800, 12}}, {160, 10}, "R30", " 80", 13},
         {{{120, 25}, {200, 12}, {800, 12}}, {220, 18}, "R60", "100", 16},
         {{{150, 35}, {250, 25}, {800, 25}}, {300, 30}, "R90", "100", 31},
         {{{200, 45}, {300, 35}, {450, 35}, {500, 30}, {800, 30}}, {340, 40}, "R120", "120", 42},
         {{{240, 60}, {400, 50}, {550, 50}, {600, 40}, {800, 40}}, {440, 55}, "R180", "140", 52},
         {{{280, 75}, {500, 60}, {650, 60}, {700, 50}, {800, 50}}, {520, 66}, "R240", "160", 62}},
        QBColor(9)};
    return g;
}

const std::vector<Luokka>& laatanLuokat() {
    static const std::vector<Luokka> l{
        {{{0, 10}, {60, 10}}, {0, 15}, "REI 30 hs min= 60 "},
        {{{0, 20}, {32, 20}, {32, 15}, {62, 15}, {62, 10}, {100, 10}}, {0, 25}, "REI 60 hs min= 80 "},
        {{{0, 30}, {34, 30}, {34, 20}, {64, 20}, {64, 15}, {100, 15}}, {0, 35}, "REI 90 hs min= 100 "},
        {{{0, 40}, {36, 40}, {36, 25}, {66, 25}, {66, 20}, {100, 20}}, {0, 45}, "REI 120 hs min= 120"},
        {{{0, 55}, {38, 55}, {38, 40}, {68, 40}, {68, 30}, {100, 30}}, {0, 60}, "REI 180 hs min= 150"},
        {{{0, 65}, {40, 65}, {40, 50}, {70, 50}, {70, 40}, {100, 40}}, {0, 70}, "REI 240 hs min= 175"}};
    return l;
}

void teksti(Surface& g, double x, double y, const PrintArg& t) {
    g.setCurrentX(x);
    g.setCurrentY(y);
    g.Print(t);
}

// The window shown, cleared and captioned, in the graph's own scale.
Graafeja& alusta(Ohjelma& o, double x1, double y1, double x2, double y2) {
    Graafeja& g = o.Graafeja();
    g.Show();
    g.Cls();
    // Each graph sets its own pens and sizes from the window's start.
    g.resetPen();
    g.Caption = o.tila.ohjelmanNimi;
    g.Scale(x1, y1, x2, y2);
    return g;
}

// The class lines, pen 3 in black.
void luokkaviivat(Surface& g, const std::vector<Luokka>& luokat) {
    g.setDrawWidth(3);
    for (const Luokka& l : luokat) {
        g.Line(l.viiva[0].x, l.viiva[0].y, l.viiva[1].x, l.viiva[1].y, QBColor(0));
        for (std::size_t i = 2; i < l.viiva.size(); ++i) g.LineTo(l.viiva[i].x, l.viiva[i].y, QBColor(0));
    }
}

void nimet(Surface& g, const std::vector<Luokka>& luokat) {
    g.setFontSize(16);
    for (const Luokka& l : luokat) teksti(g, l.nimenKohta.x, l.nimenKohta.y, l.nimi);
}

// A drawing that stands for the graph while its labels are placed.
class Luonnos : public Surface {
public:
    Luonnos() : Surface(SurfaceKind::PictureBox) {}
};

// The slab's class labels, each in its row between the level lines, where it keeps clear of
// the steps and of the texts already on the graph, or else at the nearest place that does:
// the steps of the next classes stand close beside the left of the graph, where the longer
// labels reach. The level lines are the row's own bounds (a label's box is nearly as high as
// the row), so the place is sought on a sketch of the graph's steps and texts alone.
void nimetVapaaseen(Graafeja& g, const std::vector<Luokka>& luokat) {
    g.setFontSize(16);
    Luonnos luonnos;
    luonnos.setClientPixels(g.clientPixelWidth(), g.clientPixelHeight());
    luonnos.setLocale(g.locale());
    luonnos.Scale(g.ScaleLeft(), g.ScaleTop(), g.ScaleLeft() + g.ScaleWidth(), g.ScaleTop() + g.ScaleHeight());
    luonnos.setFontName(g.FontName());
    luonnos.setFontSize(g.FontSize());
    // Each step from level line to level line, without the pen's square ends, which lie on
    // those lines.
    luonnos.setDrawWidth(3);
    const double paa = 1.5 * std::abs(g.ScaleHeight()) / g.clientPixelHeight();
    for (const Luokka& l : luokat)
        for (std::size_t i = 1; i < l.viiva.size(); ++i) {
            const Kohta a = l.viiva[i - 1], b = l.viiva[i];
            if (a.x != b.x) continue;
            const double suunta = b.y > a.y ? 1 : -1;
            luonnos.Line(a.x, a.y + suunta * paa, b.x, b.y - suunta * paa);
        }
    for (const DrawOp& op : g.displayList().ops()) {
        if (op.kind != OpKind::Text) continue;
        luonnos.setFontSize(g.displayList().stateOf(op).fontSize);
        teksti(luonnos, op.x1, op.y1, op.text);
    }
    luonnos.setFontSize(g.FontSize());
    Piirroshakemisto hakemisto(luonnos.displayList());
    double ala = g.clientPixelHeight();
    for (const Control* c : {static_cast<const Control*>(&g.Command1), static_cast<const Control*>(&g.sulje_lomake)})
        if (c->Visible()) ala = std::min(ala, c->pixelRect().y);
    for (const Luokka& l : luokat) {
        auto piirra = [&l](Surface& s, double dx, double dy) {
            teksti(s, l.nimenKohta.x + dx, l.nimenKohta.y + dy, l.nimi);
        };
        const Siirto siirto = vapaaPaikka(luonnos, hakemisto, {g.clientPixelWidth(), ala}, piirra);
        piirra(luonnos, siirto.dx, siirto.dy);
        piirra(g, siirto.dx, siirto.dy);
    }
}

// The marker: up from the width axis to a, left to the a axis, and an arrow head there.
void merkki(Surface& g, double x, double a, double karki, double kanta) {
    g.Line(x, 0, x, a);
    g.LineTo(0, a);
    g.Line(0, a, karki, a + kanta);
    g.Line(0, a, karki, a - kanta);
}

void palkkigraafi(Ohjelma& o, const Palkkigraafi& p, float aVaadittu, std::int16_t kulmaLisa) {
    const Suunnittelutila& t = o.tila;
    Graafeja& g = alusta(o, -100, 120, 900, -20);
    luokkaviivat(g, p.luokat);

    // The grid: every 20 mm of width in grey, every 100 mm and every 5 mm of a in black.
    g.setDrawWidth(1);
    g.setForeColor(QBColor(8));
    for (int x = 0; x <= 800; x += 20) g.Line(x, 0, x, 100);
    g.setForeColor(QBColor(0));
    g.setDrawWidth(1);
    for (int x = 0; x <= 800; x += 100) g.Line(x, 0, x, 100);
    for (int y = 0; y <= 100; y += 5) g.Line(0, y, 800, y);

    g.setFontSize(12);
    teksti(g, 0, 115, p.otsikko);
    teksti(g, 0, 110, "Palkki kolmelta sivulta palolle alttiina.");
    teksti(g, 0, -5, "Palkin leveys(mm)");
    g.setFontSize(8);
    for (int v = 0; v <= 800; v += 100) teksti(g, v - 20, -2, v);
    for (int v = 0; v <= 100; v += 5) teksti(g, -35, v + 1, v);
    nimet(g, p.luokat);

    g.setFontSize(8);
    for (const Luokka& l : p.luokat) teksti(g, 810, l.uumanY, l.uuma);
    teksti(g, 810, 85, "Uuman");
    teksti(g, 810, 82, "vähimmäis-");
    teksti(g, 810, 79, "paksuus");
    if (kulmaLisa > 0)
        teksti(g, 0, 103,
               "Nurkkatankojen osalta keskiöetäisyyksiin lisättävä 10mm, jos raudoitus yhdessä kerroksessa.");

    // Red when the web is narrower than the class allows or the bars lie nearer the bottom
    // face than a; the web width is tested, the marker stands at the table's width.
    const bool vajaa = t.B < t.bminPalo || t.H - t.dTanko < aVaadittu;
    g.setDrawWidth(3);
    g.setForeColor(vajaa ? QBColor(12) : p.oma);
    merkki(g, t.bPalo, aVaadittu, 40, 2);
    g.setDrawWidth(1);
    g.setForeColor(QBColor(0));
}

}  // namespace

void Devezavi::PalografPaVaptu() {
    palkkigraafi(ohjelma_, vapaastiTuettu(), ohjelma_.tila.aPaloV, ohjelma_.tila.kulmaLisaPaloV);
}

void Devezavi::PalografPajatku() {
    palkkigraafi(ohjelma_, jatkuva(), ohjelma_.tila.aPaloJ, ohjelma_.tila.kulmaLisaPaloJ);
}

void Devezavi::PaloGrafLaatta() {
    const Suunnittelutila& t = ohjelma_.tila;
    Graafeja& g = alusta(ohjelma_, -20, 115, 120, -25);
    luokkaviivat(g, laatanLuokat());

    // The zones of the support kinds, in the size the window's font has now.
    g.setDrawWidth(1);
    teksti(g, 0, -2, "Yhteen suuntaan kantava laatta");
    teksti(g, 40, -2, "Ristiin kantava laatta");
    teksti(g, 40, -5, "1,5 < ly/lx <=2 ");
    teksti(g, 75, -2, "Ristiin kantava laatta");
    teksti(g, 75, -5, "ly/lx <=1,5");
    teksti(g, 75, -8, "Jatkuva laatta");

    g.setForeColor(QBColor(0));
    g.setDrawWidth(1);
    for (int y = 0; y <= 80; y += 5) g.Line(0, y, 100, y);
    g.setFontSize(12);
    teksti(g, 0, 100, "Laatan paksuuden ja raudoituksen keskiöetäisyyden vähimmäisarvot (mm)");
    g.setFontSize(8);
    teksti(g, 0, 92, "Ristiin kantavat laatat kaikilta sivuilta tuettuja.");
    teksti(g, 0, 89, "Keskiöetäisyydet alemman raudoitussuunnan teräksiin.");
    g.setFontSize(8);
    for (int v = 0; v <= 80; v += 5) {
        teksti(g, -5, v + 1, v);
        teksti(g, 100, v + 1, v);
    }
    nimetVapaaseen(g, laatanLuokat());

    g.setFontSize(8);
    g.setForeColor(QBColor(9));
    g.setDrawWidth(3);
    // A support kind below 0 has no zone.
    if (t.laattatyyppiPalo >= 0)
        merkki(g, t.laattatyyppiPalo == 0 ? 15 : t.laattatyyppiPalo == 1 ? 50 : 85, t.aPaloL, 4, 1);
    g.setDrawWidth(1);
    g.setForeColor(QBColor(0));
}

}  // namespace morvik

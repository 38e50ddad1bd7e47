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

// A drawing that stands for the graph while its labels are placed.
class Luonnos : public Surface {
public:
    Luonnos() : Surface(SurfaceKind::PictureBox) {}
};

// The sketch in the graph's size, scale and font.
void luonnokseksi(Luonnos& luonnos, const Surface& g) {
    luonnos.setClientPixels(g.clientPixelWidth(), g.clientPixelHeight());
    luonnos.setLocale(g.locale());
    luonnos.Scale(g.ScaleLeft(), g.ScaleTop(), g.ScaleLeft() + g.ScaleWidth(), g.ScaleTop() + g.ScaleHeight());
    luonnos.setFontName(g.FontName());
    luonnos.setFontSize(g.FontSize());
}

// The boxes the class labels ink at their places (moved by siirrot), in pixels.
std::vector<Tekstiala> nimienAlat(const Surface& g, const std::vector<Luokka>& luokat, const std::vector<Siirto>& siirrot) {
    Luonnos luonnos;
    luonnokseksi(luonnos, g);
    luonnos.setFontSize(16);
    for (std::size_t i = 0; i < luokat.size(); ++i)
        teksti(luonnos, luokat[i].nimenKohta.x + siirrot[i].dx, luokat[i].nimenKohta.y + siirrot[i].dy, luokat[i].nimi);
    return tekstienAlat(luonnos.displayList());
}

// A line from (x1, y1) to (x2, y2) in the surface's pen, drawn in pieces past the boxes
// (in pixels) its ink would reach into: each piece stops a pixel short of a box with its
// square end, and a line that only runs beside a box, its ink in it by no more than half a
// pixel (the box holds the font's whole cell), is drawn whole.
void viivaOhi(Surface& g, double x1, double y1, double x2, double y2, const std::vector<Tekstiala>& aukot) {
    const double puoli = g.DrawWidth() / 2.0;
    const double pitkin = 2 * puoli * std::sqrt(2.0) + 1;
    const double poikki = puoli - 0.5;
    const double yx = g.ScaleWidth() / g.clientPixelWidth(), yy = g.ScaleHeight() / g.clientPixelHeight();
    const double dx = x2 - x1, dy = y2 - y1;
    // The stretches of the line, 0 to 1 along it, that lie in a box.
    std::vector<std::pair<double, double>> pois;
    for (const Tekstiala& ala : aukot) {
        const double vx = dy == 0 ? pitkin : dx == 0 ? poikki : pitkin;
        const double vy = dx == 0 ? pitkin : dy == 0 ? poikki : pitkin;
        const double xa = g.ScaleLeft() + (ala.minX() - vx) * yx, xb = g.ScaleLeft() + (ala.maxX() + vx) * yx;
        const double ya = g.ScaleTop() + (ala.minY() - vy) * yy, yb = g.ScaleTop() + (ala.maxY() + vy) * yy;
        double t0 = 0, t1 = 1;
        bool ulkona = false;
        auto rajaa = [&](double d, double alku, double min, double max) {
            if (min > max) std::swap(min, max);
            if (d == 0) {
                ulkona = ulkona || alku <= min || alku >= max;
                return;
            }
            double ta = (min - alku) / d, tb = (max - alku) / d;
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
        };
        rajaa(dx, x1, xa, xb);
        rajaa(dy, y1, ya, yb);
        if (!ulkona && t0 < t1) pois.emplace_back(t0, t1);
    }
    if (pois.empty()) {
        g.Line(x1, y1, x2, y2);
        return;
    }
    std::sort(pois.begin(), pois.end());
    double alku = 0;
    // A piece shorter than twice the pen would read as a speck, not as part of the line.
    const double pituus = std::hypot(dx / yx, dy / yy);
    auto pala = [&](double ta, double tb) {
        if ((tb - ta) * pituus >= 4 * puoli) g.Line(x1 + ta * dx, y1 + ta * dy, x1 + tb * dx, y1 + tb * dy);
    };
    for (const auto& [ta, tb] : pois) {
        pala(alku, ta);
        alku = std::max(alku, tb);
    }
    pala(alku, 1);
}

// The marker: up from the width axis to a, left to the a axis, and an arrow head there. A
// section wider than the graph's end (loppu) has its upright off the graph: its level line
// comes in from the end, and stops there, short of the texts beside the graph. It is drawn
// after the class labels and passes them with a gap, as the grid does.
void merkki(Surface& g, double x, double a, double karki, double kanta, double loppu, const std::vector<Tekstiala>& aukot) {
    if (x <= loppu) {
        viivaOhi(g, x, 0, x, a, aukot);
        viivaOhi(g, x, a, 0, a, aukot);
    } else {
        viivaOhi(g, loppu, a, 0, a, aukot);
    }
    viivaOhi(g, 0, a, karki, a + kanta, aukot);
    viivaOhi(g, 0, a, karki, a - kanta, aukot);
}

// The class labels of a graph, each where it keeps clear of what the sketch holds (the class
// lines and the graph's texts), or else at the nearest place that does, sought one label
// after another in the graph's window above the buttons that show. The grid, finer than a
// label (a 20 mm square of the beam graphs is narrower than one, a row of the slab graph
// barely higher), and the marker, whose lines cross the graph wherever the section stands,
// give way to the labels instead: they are not on the sketch. Returns each label's move from
// its own place.
std::vector<Siirto> nimienPaikat(const Graafeja& g, Luonnos& luonnos, const std::vector<Luokka>& luokat) {
    luonnos.setFontSize(16);
    Piirroshakemisto hakemisto(luonnos.displayList());
    double ala = g.clientPixelHeight();
    for (const Control* c : {static_cast<const Control*>(&g.Command1), static_cast<const Control*>(&g.sulje_lomake)})
        if (c->Visible()) ala = std::min(ala, c->pixelRect().y);
    std::vector<Siirto> siirrot;
    for (const Luokka& l : luokat) {
        auto piirra = [&l](Surface& s, double dx, double dy) {
            teksti(s, l.nimenKohta.x + dx, l.nimenKohta.y + dy, l.nimi);
        };
        siirrot.push_back(vapaaPaikka(luonnos, hakemisto, {g.clientPixelWidth(), ala}, piirra));
        piirra(luonnos, siirrot.back().dx, siirrot.back().dy);
    }
    return siirrot;
}

void nimet(Surface& g, const std::vector<Luokka>& luokat, const std::vector<Siirto>& siirrot) {
    g.setFontSize(16);
    for (std::size_t i = 0; i < luokat.size(); ++i)
        teksti(g, luokat[i].nimenKohta.x + siirrot[i].dx, luokat[i].nimenKohta.y + siirrot[i].dy, luokat[i].nimi);
}

void palkkigraafi(Ohjelma& o, const Palkkigraafi& p, float aVaadittu, std::int16_t kulmaLisa) {
    const Suunnittelutila& t = o.tila;
    Graafeja& g = alusta(o, -100, 120, 900, -20);

    auto otsikot = [&p](Surface& s) {
        s.setFontSize(12);
        teksti(s, 0, 115, p.otsikko);
        teksti(s, 0, 110, "Palkki kolmelta sivulta palolle alttiina.");
        teksti(s, 0, -5, "Palkin leveys(mm)");
        s.setFontSize(8);
        for (int v = 0; v <= 800; v += 100) teksti(s, v - 20, -2, v);
        for (int v = 0; v <= 100; v += 5) teksti(s, -35, v + 1, v);
    };
    auto uumat = [&p, kulmaLisa](Surface& s) {
        s.setFontSize(8);
        for (const Luokka& l : p.luokat) teksti(s, 810, l.uumanY, l.uuma);
        teksti(s, 810, 85, "Uuman");
        teksti(s, 810, 82, "vähimmäis-");
        teksti(s, 810, 79, "paksuus");
        if (kulmaLisa > 0)
            teksti(s, 0, 103,
                   "Nurkkatankojen osalta keskiöetäisyyksiin lisättävä 10mm, jos raudoitus yhdessä kerroksessa.");
    };
    Luonnos luonnos;
    luonnokseksi(luonnos, g);
    luokkaviivat(luonnos, p.luokat);
    otsikot(luonnos);
    uumat(luonnos);
    const std::vector<Siirto> siirrot = nimienPaikat(g, luonnos, p.luokat);

    luokkaviivat(g, p.luokat);
    // The grid: every 20 mm of width in grey, every 100 mm and every 5 mm of a in black, each
    // line with a gap at the class labels.
    const std::vector<Tekstiala> nimille = nimienAlat(g, p.luokat, siirrot);
    g.setDrawWidth(1);
    g.setForeColor(QBColor(8));
    for (int x = 0; x <= 800; x += 20) viivaOhi(g, x, 0, x, 100, nimille);
    g.setForeColor(QBColor(0));
    g.setDrawWidth(1);
    for (int x = 0; x <= 800; x += 100) viivaOhi(g, x, 0, x, 100, nimille);
    for (int y = 0; y <= 100; y += 5) viivaOhi(g, 0, y, 800, y, nimille);

    otsikot(g);
    nimet(g, p.luokat, siirrot);
    uumat(g);

    // Red when the web is narrower than the class allows or the bars lie nearer the bottom
    // face than a; the web width is tested, the marker stands at the table's width.
    const bool vajaa = t.B < t.bminPalo || t.H - t.dTanko < aVaadittu;
    g.setDrawWidth(3);
    g.setForeColor(vajaa ? QBColor(12) : p.oma);
    merkki(g, t.bPalo, aVaadittu, 40, 2, 800, nimille);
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
    const std::vector<Luokka>& luokat = laatanLuokat();

    // The zones of the support kinds, in the size the window's font has now.
    auto vyohykkeet = [](Surface& s) {
        s.setDrawWidth(1);
        teksti(s, 0, -2, "Yhteen suuntaan kantava laatta");
        teksti(s, 40, -2, "Ristiin kantava laatta");
        teksti(s, 40, -5, "1,5 < ly/lx <=2 ");
        teksti(s, 75, -2, "Ristiin kantava laatta");
        teksti(s, 75, -5, "ly/lx <=1,5");
        teksti(s, 75, -8, "Jatkuva laatta");
    };
    auto otsikot = [](Surface& s) {
        s.setFontSize(12);
        teksti(s, 0, 100, "Laatan paksuuden ja raudoituksen keskiöetäisyyden vähimmäisarvot (mm)");
        s.setFontSize(8);
        teksti(s, 0, 92, "Ristiin kantavat laatat kaikilta sivuilta tuettuja.");
        teksti(s, 0, 89, "Keskiöetäisyydet alemman raudoitussuunnan teräksiin.");
        s.setFontSize(8);
        for (int v = 0; v <= 80; v += 5) {
            teksti(s, -5, v + 1, v);
            teksti(s, 100, v + 1, v);
        }
    };
    Luonnos luonnos;
    luonnokseksi(luonnos, g);
    luokkaviivat(luonnos, luokat);
    vyohykkeet(luonnos);
    otsikot(luonnos);
    const std::vector<Siirto> siirrot = nimienPaikat(g, luonnos, luokat);

    luokkaviivat(g, luokat);
    vyohykkeet(g);
    g.setForeColor(QBColor(0));
    g.setDrawWidth(1);
    const std::vector<Tekstiala> nimille = nimienAlat(g, luokat, siirrot);
    for (int y = 0; y <= 80; y += 5) viivaOhi(g, 0, y, 100, y, nimille);
    otsikot(g);
    nimet(g, luokat, siirrot);

    g.setFontSize(8);
    g.setForeColor(QBColor(9));
    g.setDrawWidth(3);
    // A support kind below 0 has no zone.
    if (t.laattatyyppiPalo >= 0)
        merkki(g, t.laattatyyppiPalo == 0 ? 15 : t.laattatyyppiPalo == 1 ? 50 : 85, t.aPaloL, 4, 1, 100, nimille);
    g.setDrawWidth(1);
    g.setForeColor(QBColor(0));
}

}  // namespace morvik

// The calculation after the driver's checks, in the order the program runs it:
// actions, stirrup data, section drawing, effective depth shown, top bars, stirrup
// detail at half scale, input sketch, reduced-factor colours, bending routine, and
// the effective depth of the laid-out bars shown last.
#include "analysis/laskennan_loppuosa.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "materials/detaljointi.h"
#include "analysis/leikkaus.h"
#include "analysis/taivutus.h"
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "drawing/ohitus.h"
#include "drawing/piirroshakemisto.h"
#include "drawing/tekstialat.h"
#include "input/devezavi.h"
#include "lettering/kirjaimisto.h"
#include "platform/draw/color.h"
#include "platform/draw/font_metrics.h"
#include "platform/text/numbers.h"

namespace morvik {

using namespace platform;

namespace {

// The vertical writing direction of the stroke font, reading upwards.
constexpr double kPystyyn = -1.5707;

void tehollinenKorkeusKoteloon(Ohjelma& o, const std::string& teksti) {
    o.Devezavi().Syottokotelo[5].setText(teksti);
}

// The section with its stirrups, each outline setting the frame of its type.
void poikkileikkaus(Ohjelma& o, Piirrot& p) {
    Suunnittelutila& t = o.tila;
    const double W = t.B - t.cSivu1 - t.cSivu2;
    const double Hs = t.H - t.cAla - t.cYla;
    switch (t.poikkileikkaus()) {
        case Tyyppi::Suorakaide:
            p.Poikkileikkauksen_piirto_suorakaide();
            if (t.hakatyyppi == "A") {
                p.Haan_ulkoreunan_piirto();
                p.Haan_sisareunan_piirto();
            } else if (t.hakatyyppi == "C") {
                double tela = 15;
                p.Haan_piirto_C(t.x0 + t.mk * t.cSivu1, t.y0 + t.mk * t.cYla, W, Hs, t.Dw, tela, 1);
            }
            break;
        case Tyyppi::Laattapalkki:
            // The detail shows the web's stirrup: a web too narrow for hooks keeps its closed
            // stirrup, also when a stirrup round the flange was drawn after it.
            p.Poikkileikkauksen_piirto_laattapalkki();
            // Assigned as a character: `= "A"` draws a false -Wrestrict from GCC 12 at -O3.
            t.hakatyyppi.assign(1, t.uumanHakatyyppi == "C" ? 'C' : 'A');
            break;
        case Tyyppi::Leukapalkki: p.Poikkileikkauksen_piirto_leukapalkki(); break;
        case Tyyppi::Laatta: p.Poikkileikkauksen_piirto_laatta(); break;
        case Tyyppi::Muu: break;
    }
}

// Where the web stirrup's detail draws its lines, in picture units from its frame's origin,
// mk its half scale: the stirrup between the covers, and the lines of its hook's dimension
// (shape A: two extension lines square to the hook and the dimension line along it; shape C:
// two extension lines to the right of its end leg and the dimension line beside them).
struct Alue {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    void lisaa(double x, double y) {
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
    }
};
// Shape A's top-right hook in its detail, in picture units from the frame's origin: the bend's
// radius R and outer radius Ro, the straight L, and E, where the extension line from near the
// hook's end stops and its dimension line starts.
struct Koukku {
    double R = 0, Ro = 0, L = 0, Ex = 0, Ey = 0;
};
Koukku koukku(const Suunnittelutila& t) {
    const double mk = t.mk, oikea = mk * (t.B - t.cSivu2);
    Koukku k;
    k.R = Taivutustelanhalk(t.terasLaatu, t.Dw) / 2;
    k.Ro = k.R + t.Dw;
    k.L = t.hakaSuora2;
    const double P2x = oikea - 1.732 * mk * k.Ro - 0.5 * mk * k.L;
    const double P2y = mk * t.cYla + 0.5 * mk * k.Ro + 0.866 * mk * k.L;
    k.Ex = P2x - 0.866 * 2.2 * mk * k.L;
    k.Ey = P2y - 0.5 * 2.2 * mk * k.L;
    return k;
}
Alue yksityiskohdanViivat(const Suunnittelutila& t, double SW, double SH) {
    const double mk = t.mk;
    Alue a;
    a.lisaa(mk * t.cSivu1, mk * t.cYla);
    a.lisaa(mk * (t.B - t.cSivu2), mk * (t.H - t.cAla));
    const double oikea = mk * (t.B - t.cSivu2);
    if (t.hakatyyppi == "A") {
        const Koukku k = koukku(t);
        const double Ro = k.Ro, L = k.L, Ex = k.Ex, Ey = k.Ey;
        const double P1x = oikea - 0.5 * mk * Ro, P1y = mk * t.cYla + 0.134 * mk * Ro;
        a.lisaa(P1x - 0.866 * 2 * mk * L, P1y - 0.5 * 2 * mk * L);
        a.lisaa(Ex, Ey);
        a.lisaa(Ex + 0.866 * mk * L + 0.5 * 2.5 * mk * L, Ey + mk * L - 0.866 * 2.5 * mk * L);
    } else {
        const double yt = mk * t.cYla + mk * t.piirtoY;
        a.lisaa(oikea + std::max(SH / 50, SW / 100), yt - 3 * SH / 200);
        a.lisaa(oikea, mk * (t.H - t.cAla) + mk * t.piirtoY);
    }
    return a;
}

// Where the web stirrup's hook figure of shape A is first written, in pixels, its frame where
// it stands: at the start of the hook's dimension line, three quarters of a figure's size.
// None for shape C, or where the figure inks nothing.
std::optional<Tekstiala> koukunLuku(const Suunnittelutila& t, const morvik::Kuva& kuva) {
    if (t.hakatyyppi != "A") return std::nullopt;
    const double mk = t.mk, SH = kuva.ScaleHeight();
    const Koukku k = koukku(t);
    Tekstiala ala;
    if (!kirjoituksenLaatikko(kuva.snapshot(), koukunTeksti(t.hakaSuora2 + k.R + t.Dw), t.x0 + k.Ex + 0.866 * mk * k.L,
                              t.y0 + k.Ey, 0.75 * SH / 6000.0, -1.047, ala))
        return std::nullopt;
    return ala;
}

// That box as the detail's lines are given: the box square to the axes about it, in picture
// units from the frame's origin.
Alue kehyksessa(const Suunnittelutila& t, const ScaleSnapshot& s, const Tekstiala& ala) {
    Alue a;
    for (const Px q : ala.kulmat) a.lisaa(q.x / s.pixelsPerUnitX + s.left - t.x0, q.y / s.pixelsPerUnitY + s.top - t.y0);
    return a;
}

// The ledge beam's stirrup round the ledges in its detail, in picture units from its frame's
// origin as the web's: the stirrup, its lap's extension lines and dimension line along the
// bottom, and its figures' lowest points (the lap's and the width's below the stirrup).
Alue leuanViivat(const Suunnittelutila& t, double SH) {
    const double mk = t.mk;
    Alue a;
    a.lisaa(0, 0);
    a.lisaa(mk * (t.bLeuka1 + t.B + t.bLeuka2 - t.cSivu1 - t.cSivu2), mk * (t.hLeuka - t.cAla - t.cYla));
    const double R = Taivutustelanhalk(t.terasLaatu, t.Dw) / 2, L = t.hakaSuoraB;
    a.lisaa(-SH / 100, mk * (t.hLeuka - t.cAla) + mk * L + SH / 100);
    a.lisaa(mk * (L + R + t.Dw) + SH / 100, mk * t.hLeuka + SH / 100);
    a.lisaa(0, mk * t.hLeuka + std::max(SH / 100 + SH / 40, t.H / 75));
    return a;
}

// The box in pixels that a detail's lines (a, from its frame's origin at x0, y0) take with a
// gap of rako about them.
Tekstiala kehyksenAla(const ScaleSnapshot& s, const Alue& a, double x0, double y0, double rako) {
    const double x1 = s.toDeviceX(x0 + a.x1 - rako), x2 = s.toDeviceX(x0 + a.x2 + rako);
    const double y1 = s.toDeviceY(y0 + a.y1 - rako), y2 = s.toDeviceY(y0 + a.y2 + rako);
    Tekstiala b;
    b.kulmat = {Px{x1, y1}, Px{x2, y1}, Px{x2, y2}, Px{x1, y2}};
    return b;
}

// A detail clear of what the section drawing shows: where its lines (a, from its frame's
// origin) would run into a figure, or come near a line or a fill, its frame moves by the least
// that keeps them clear of every figure and, with muste, of every line and fill: left, as far
// as leaves vasen of room at the window's edge for its own height figure, and up or down,
// keeping within ylin and alin. False where no such place is found; the frame stays then.
bool kehysVapaaksi(Ohjelma& o, const Alue& a, double vasen, double ylin, double alin, bool muste,
                   bool oikealle = false) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const double SW = kuva.ScaleWidth(), SH = kuva.ScaleHeight(), SL = kuva.ScaleLeft();
    const double rako = SW / 200;
    const std::vector<Tekstiala> tekstit = tekstienAlat(kuva.displayList());
    // The ink of the drawing as bands and boxes in pixels.
    std::vector<std::array<Px, 4>> viivat;
    for (const DeviceOp& d : muste ? kuva.deviceOps() : std::vector<DeviceOp>{}) {
        if (d.kind == DeviceOp::Kind::Line) {
            viivat.push_back(kaista(Px{d.x1, d.y1}, Px{d.x2, d.y2}, d.penWidth / 2.0));
        } else if (d.kind != DeviceOp::Kind::Text) {
            const double rx = d.kind == DeviceOp::Kind::Rect ? 0 : std::max(d.rx, d.penWidth / 2.0);
            const double ry = d.kind == DeviceOp::Kind::Rect ? 0 : std::max(d.ry, d.penWidth / 2.0);
            const double x2 = d.kind == DeviceOp::Kind::Rect ? d.x2 : d.x1, y2 = d.kind == DeviceOp::Kind::Rect ? d.y2 : d.y1;
            viivat.push_back({Px{d.x1 - rx, d.y1 - ry}, Px{x2 + rx, d.y1 - ry}, Px{x2 + rx, y2 + ry}, Px{d.x1 - rx, y2 + ry}});
        }
    }
    const ScaleSnapshot s = kuva.snapshot();
    auto laatikko = [&](double x0, double y0) { return kehyksenAla(s, a, x0, y0, rako); };
    const double x0 = t.x0, y0 = t.y0;
    // A detail that covers no finite box (a cover typed near the end of the number range) or
    // is taller than the room it may move in has no free place: the frame stays.
    {
        const Tekstiala b = laatikko(x0, y0);
        for (const Px q : b.kulmat)
            if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
        if (a.y2 - a.y1 > alin - ylin) return false;
    }
    // Two shapes overlap only where their bounding boxes do; the box test first keeps the
    // search quick over a drawing of thousands of strokes.
    auto rajat = [](const std::array<Px, 4>& k) {
        Tekstiala ala;
        ala.kulmat = k;
        return Rajat(ala);
    };
    auto limittain = [](const Rajat& p, const Rajat& q) {
        return std::min(p.maxX, q.maxX) > std::max(p.minX, q.minX) && std::min(p.maxY, q.maxY) > std::max(p.minY, q.minY);
    };
    std::vector<Rajat> tekstiRajat, viivaRajat;
    for (const Tekstiala& e : tekstit) tekstiRajat.emplace_back(e);
    for (const std::array<Px, 4>& e : viivat) viivaRajat.push_back(rajat(e));
    // The figures and the ink a column of places can meet: those whose boxes reach across the
    // box's stretch of x (the box's x does not change down a column). Texts are numbered
    // first, then the ink.
    std::vector<std::size_t> sarake;
    auto sarakkeeseen = [&](double x) {
        sarake.clear();
        const Rajat r(laatikko(x, y0));
        auto xLimittain = [&](const Rajat& q) { return std::min(r.maxX, q.maxX) > std::max(r.minX, q.minX); };
        for (std::size_t i = 0; i < tekstit.size(); ++i)
            if (xLimittain(tekstiRajat[i])) sarake.push_back(i);
        for (std::size_t i = 0; i < viivat.size(); ++i)
            if (xLimittain(viivaRajat[i])) sarake.push_back(tekstit.size() + i);
    };
    // A shape whose sides all run along the axes is its box: the box, square to the axes too,
    // overlaps it exactly where their boxes overlap, and the polygon test can be spared.
    auto suorassa = [](const std::array<Px, 4>& k) {
        for (std::size_t i = 0; i < 4; ++i)
            if (k[i].x != k[(i + 1) % 4].x && k[i].y != k[(i + 1) % 4].y) return false;
        return true;
    };
    std::vector<bool> suora(tekstit.size() + viivat.size());
    for (std::size_t i = 0; i < tekstit.size(); ++i) suora[i] = suorassa(tekstit[i].kulmat);
    for (std::size_t i = 0; i < viivat.size(); ++i) suora[tekstit.size() + i] = suorassa(viivat[i]);
    // A turned figure overlaps the box, square to the axes, where their boxes overlap and
    // they overlap across each of the figure's sides too (paallekkain's test, the box's own
    // axes being those of the boxes): each side's normal and the figure's reach along it
    // once, the box's reach along it for each place.
    struct Akseli {
        double nx, ny, p0, p1;
    };
    auto ulottuma = [](const std::array<Px, 4>& kulmat, double nx, double ny) {
        double p0 = 1e300, p1 = -1e300;
        for (const Px q : kulmat) {
            p0 = std::min(p0, q.x * nx + q.y * ny);
            p1 = std::max(p1, q.x * nx + q.y * ny);
        }
        return std::array<double, 2>{p0, p1};
    };
    std::vector<std::array<Akseli, 4>> akselit(tekstit.size());
    std::vector<int> akseleita(tekstit.size(), 0);
    for (std::size_t k = 0; k < tekstit.size(); ++k) {
        const std::array<Px, 4>& q = tekstit[k].kulmat;
        for (std::size_t i = 0; i < 4; ++i) {
            const Px p1 = q[i], p2 = q[(i + 1) % 4];
            const double n = std::hypot(p2.x - p1.x, p2.y - p1.y);
            if (n == 0) continue;
            const double nx = (p2.y - p1.y) / n, ny = (p1.x - p2.x) / n;
            const std::array<double, 2> u = ulottuma(q, nx, ny);
            akselit[k][static_cast<std::size_t>(akseleita[k]++)] = Akseli{nx, ny, u[0], u[1]};
        }
    }
    auto tekstissa = [&](std::size_t k, const Tekstiala& b) {
        for (int i = 0; i < akseleita[k]; ++i) {
            const Akseli& e = akselit[k][static_cast<std::size_t>(i)];
            const std::array<double, 2> u = ulottuma(b.kulmat, e.nx, e.ny);
            if (std::min(u[1], e.p1) - std::max(u[0], e.p0) <= 0) return false;
        }
        return true;
    };
    auto osuu = [&](std::size_t k, const Tekstiala& b, const Rajat& r) {
        const bool laatikot = limittain(r, k < tekstit.size() ? tekstiRajat[k] : viivaRajat[k - tekstit.size()]);
        if (!laatikot || suora[k]) return laatikot;
        return k < tekstit.size() ? tekstissa(k, b) : syvyys(b.kulmat, viivat[k - tekstit.size()]) > 0;
    };
    // What stopped the last place tried is tried first: the next place, a step away, is
    // most often stopped by the same.
    std::size_t esta = SIZE_MAX;
    auto ohi = [&](double x, double y) {
        const Tekstiala b = laatikko(x, y);
        // Its bounds as Rajat(b) reads them, from the two sides the box has across and down.
        Rajat r;
        r.minX = std::min(b.kulmat[0].x, b.kulmat[1].x);
        r.maxX = std::max(b.kulmat[0].x, b.kulmat[1].x);
        r.minY = std::min(b.kulmat[0].y, b.kulmat[2].y);
        r.maxY = std::max(b.kulmat[0].y, b.kulmat[2].y);
        if (esta != SIZE_MAX && osuu(esta, b, r)) return false;
        for (const std::size_t k : sarake)
            if (k != esta && osuu(k, b, r)) {
                esta = k;
                return false;
            }
        return true;
    };
    const double xMin = SL + rako + std::max(vasen, -a.x1);
    const double xMax = oikealle ? SL + SW - rako - a.x2 : x0;
    double paras = 1e300;
    const int N = 40;
    // The columns nearest first, the left one of two as near: past both ends' reach of the
    // best place found, no column can hold a nearer one.
    auto sarakkeessa = [&](double x) {
        sarakkeeseen(x);
        esta = SIZE_MAX;
        // A way (the steps back or on) whose height has left the room between ylin and alin
        // leaves it further with each step: its places need no test, and where both ways have
        // left it the column holds none.
        bool takanaPois = false, edessaPois = false;
        for (int j = 0; j <= 400; ++j) {
            // Steps 0, -1, 1, -2, 2, ... of SH / 400: the nearest heights first.
            const int askel = (j % 2 == 0 ? 1 : -1) * ((j + 1) / 2);
            const double dy = askel * SH / 400;
            // The distance is no less than the longer leg and less than half as long again:
            // where that is short of the best, it need not be worked out to know it is.
            const double jalka = std::max(std::abs(x - x0), std::abs(dy));
            if (1.5 * jalka >= paras && std::hypot(x - x0, dy) >= paras) break;
            bool& pois = askel < 0 ? takanaPois : edessaPois;
            if (pois) {
                if (takanaPois && edessaPois) break;
                continue;
            }
            const double y = y0 + dy;
            if (!(y + a.y1 >= ylin && y + a.y2 <= alin)) {
                pois = (dy < 0 && y + a.y1 < ylin) || (dy > 0 && y + a.y2 > alin);
                continue;
            }
            if (ohi(x, y)) {
                paras = std::hypot(x - x0, dy);
                t.x0 = x;
                t.y0 = y;
                break;
            }
        }
    };
    for (int i = 0; i <= N; ++i) {
        const double xv = x0 - (x0 > xMin ? (x0 - xMin) * i / N : 0);
        const double xo = x0 + (xMax - x0) * i / N;
        const bool oikeaKay = i > 0 && xMax > x0;
        if (std::abs(xv - x0) >= paras && (!oikeaKay || std::abs(xo - x0) >= paras)) break;
        if (std::abs(xv - x0) < paras) sarakkeessa(xv);
        if (oikeaKay && std::abs(xo - x0) < paras) sarakkeessa(xo);
    }
    return paras < 1e300;
}

// The web stirrup's detail clear of what the section drawing shows (the height dimension of a
// big square, the covers' figures of a small T-beam), with room for its figures around its
// lines: the height's at the left of an A, a hook figure above and the width's below; below
// the shear lines at the top left and above the span lines at the bottom. With luku (the
// hook figure's first box) its lines and that box together.
bool yksityiskohtaVapaaksi(Ohjelma& o, bool muste, const std::optional<Alue>& luku = std::nullopt) {
    const Suunnittelutila& t = o.tila;
    const morvik::Kuva& kuva = o.Kuva();
    const double SW = kuva.ScaleWidth(), SH = kuva.ScaleHeight(), ST = kuva.ScaleTop();
    const double ts = SH / 6000.0;
    const double vasen = t.hakatyyppi == "A" ? 100 * ts : 0;
    const double ylin = ST + 0.05 * SH + 8 * kuva.TextHeight("0") + 100 * ts;
    const double alin = ST + 0.8 * SH - 2 * 100 * ts;
    Alue a = yksityiskohdanViivat(t, SW, SH);
    if (luku) {
        a.lisaa(luku->x1, luku->y1);
        a.lisaa(luku->x2, luku->y2);
    }
    return kehysVapaaksi(o, a, vasen, ylin, alin, muste);
}

// A detail clear of what the section drawing shows by haku (a search of kehysVapaaksi's kind
// for its frame at the scale t.mk): where none is found at half the scale (a detail as big as
// the room beside the section leaves), the least smaller scale, in tenths of the half down to
// pienin tenths, that finds one; kuvioissa tells whether the frame as it starts is clear
// already at that scale. Failing every scale the frame and the scale stay as they were.
template <class Haku, class Kuvioissa>
bool vapaaksiPienempana(Suunnittelutila& t, int pienin, Haku haku, Kuvioissa kuvioissa) {
    const double xAlku = t.x0, yAlku = t.y0, puolet = t.mk;
    if (haku()) return true;
    for (int i = 9; i >= pienin; --i) {
        t.mk = puolet * i / 10;
        t.x0 = xAlku;
        t.y0 = yAlku;
        if (!kuvioissa() || haku()) return true;
    }
    t.mk = puolet;
    t.x0 = xAlku;
    t.y0 = yAlku;
    return false;
}

// Whether a detail's lines (a, from its frame's origin) run into a figure already written, or
// come near a line or a fill of the section's drawing.
bool kuvioissa(Ohjelma& o, const Alue& a) {
    const Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const Tekstiala b = kehyksenAla(kuva.snapshot(), a, t.x0, t.y0, kuva.ScaleWidth() / 200);
    Piirroshakemisto& hakemisto = kuva.hakemisto();
    const std::vector<Tekstiala>& tekstit = hakemisto.tekstit();
    return std::any_of(tekstit.begin(), tekstit.end(), [&](const Tekstiala& e) { return paallekkain(b, e) > 0; }) ||
           hakemisto.osuuko(b.kulmat);
}
bool yksityiskohtaKuvioissa(Ohjelma& o) {
    return kuvioissa(o, yksityiskohdanViivat(o.tila, o.Kuva().ScaleWidth(), o.Kuva().ScaleHeight()));
}

// The U round one flange end in its detail, in picture units from its frame's origin (mk its
// half scale; the top cover is added without mk, as the U is drawn): the U, its height's
// figure reading upwards beside its back and its length's figure above its upper leg, each
// with an advance of room. oikea: the U round the right end, its legs running left.
Alue uHaanViivat(const Suunnittelutila& t, bool oikea) {
    const double mk = t.mk, hf = t.hf, hl = t.hf - t.cYla - t.cAla, ts = t.tekstiKoko;
    const double selka = mk * t.cSivu1, varsi = mk * 2 * hf;
    Alue a;
    // A flange thinner than its covers and the U's two bends (bar 10, radius 15) draws its
    // back upwards past the upper leg.
    a.lisaa(oikea ? selka - varsi : selka, t.cYla + mk * std::min(0.0, hl - 2 * (15 + 10)));
    a.lisaa(oikea ? selka : selka + varsi, t.cYla + std::max(mk * hl, mk * hf));
    const double xKorkeus = oikea ? mk * t.cSivu2 + mk * hf / 2 : mk * t.cSivu2 - mk * hf / 3;
    // Reading upwards from the level of the flange's underside, as long and as wide as its
    // glyphs reach; where something is in its way there it slides down its line, by as much
    // as its length at the most.
    const Kirjoitusala k = kirjoituksenAla(defaultText(hl, ','));
    const double pituus = k.tyhja ? 0 : k.loppu * ts;
    a.lisaa(xKorkeus + std::min(-100.0, k.yla) * ts, t.cYla + mk * hf - pituus);
    a.lisaa(xKorkeus + std::max(0.0, k.ala) * ts, t.cYla + mk * hf - std::min(0.0, k.alku) * ts + pituus);
    const double xPituus = oikea ? selka - varsi : mk * t.cSivu2 + mk * hf / 2;
    a.lisaa(xPituus, t.cYla - mk * hf / 5 - 100 * ts);
    a.lisaa(xPituus + 4 * 100 * ts, t.cYla - mk * hf / 5 - 100 * ts);
    return a;
}

// Where the second end of the closed stirrup round a flange whose two ends are slab edges
// stops, in its detail, in picture units from its frame's origin (mk its scale, hl the
// stirrup's inner height, p the drawing's offset of its second round): the end runs up the
// left side from the bottom bend by the whole lap, so that in a flange not much thicker than
// its covers it rises past the stirrup's top.
double limityksenYla(const Suunnittelutila& t, double hl, double p) {
    return t.mk * (hl - (hakaTelaR(t) + t.Dw) - limityspituus(t.Dw)) - p;
}

// The closed stirrup round a flange whose two ends are slab edges, in its detail, in picture
// units from its frame's origin as the U's (mk its scale, leveys its drawn inner width): the
// stirrup, its lap's extension lines, dimension line and figure under it, its height's figure
// reading upwards at its left (beside the stirrup or, longer than the stirrup is high, past its
// top) and the width's figure above it, starting at half the flange's width.
Alue bHaanViivat(const Suunnittelutila& t, double SH, double leveys, double hl, const std::string& korkeus,
                 const std::string& leveysTeksti) {
    const double mk = t.mk, ts = t.tekstiKoko;
    Alue a;
    a.lisaa(0, 0);
    a.lisaa(mk * leveys, mk * hl + t.piirtoY);
    // The lap as the stirrup's drawing sets it.
    const double L = limityspituus(t.Dw), R = t.telaR;
    a.lisaa(0, limityksenYla(t, hl, t.piirtoY));
    const double paat = mk * (t.hf - t.cAla) + mk * L + SH / 100;
    const double yViiva = mk * t.hf + SH / 100;
    a.lisaa(-SH / 100, paat);
    a.lisaa(-SH / 100 + mk * (L + R + t.Dw) + SH / 50, yViiva);
    const Kirjoitusala lapi = kirjoituksenAla(koukunTeksti(L + R + t.Dw));
    if (!lapi.tyhja) {
        double y = yViiva + SH / 40;
        if (y + ts * lapi.yla < paat) y = paat + 100 * ts / 4 - ts * lapi.yla;
        a.lisaa(-SH / 100 + ts * lapi.loppu, y + ts * lapi.ala);
    }
    const Kirjoitusala k = kirjoituksenAla(korkeus);
    if (!k.tyhja) {
        const double pituus = (k.loppu - k.alku) * ts;
        const double x = -100 * ts / 4;
        a.lisaa(x + ts * std::min(k.yla, k.ala), 0);
        a.lisaa(x + ts * std::max(k.yla, k.ala), 0);
        if (mk * hl < pituus) a.lisaa(x, -100 * ts / 4 - pituus);
        else a.lisaa(x, mk * hl / 2 - pituus / 2);
    }
    const Kirjoitusala w = kirjoituksenAla(leveysTeksti);
    if (!w.tyhja) {
        const double x = mk * (t.B + t.bf1 + t.bf2) / 2, y = t.cYla - mk * t.hf / 5;
        a.lisaa(x + ts * w.loppu, y + ts * w.yla);
    }
    return a;
}

// The slab-edge stirrups of a T-beam, by the flange ends that are slab edges. The
//    cover cYla is added to y0 without mk, and the flange stirrup of a beam with two
//    slab edges is drawn at half its inner width while its text gives the whole width.
void laatanReunat(Ohjelma& o, Piirrot& p) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    Devezavi& dz = o.Devezavi();
    const double SW = kuva.ScaleWidth(), SH = kuva.ScaleHeight(), SL = kuva.ScaleLeft(), ST = kuva.ScaleTop();
    const char sep = o.locale().decimalSeparator;
    const double hl = t.hf - t.cYla - t.cAla;
    const double koko = t.tekstiKoko;
    const int vasen = dz.Check1.Value(), oikea = dz.Check2.Value();
    auto teksti = [sep](double v) { return defaultText(v, sep); };
    // A figure where nothing written is in its way, through the routines' writer. x is the
    // variable the writer moves: it is left where writing from the reference point leaves it.
    const Kirjoittaja kirjoittaja = [&p](Surface& k, const std::string& s, double& x, double& y, double koko,
                                         double kulma, int kyna) { p.kirjoita(k, s, x, y, koko, kulma, kyna); };
    auto luku = [&](const std::string& s, double& x, double y, double kulma, const Jana& jana) {
        mittaluku(o, s, x, y, koko, kulma, jana, &x, kirjoittaja);
    };
    // The detail's figures keep below the shear lines at the top left, eight at the most, by
    // a quarter of a figure's height, or the highest would read as a line of theirs (a pixel
    // short of that aside): its highest figure is the leg's or the width's above it, or the
    // height's reading upwards. With both edges the height figure stands beside the
    // stirrup's height, the lap's dimension being under the stirrup: in its middle, or one
    // longer than the stirrup is high beyond the stirrup's top, a quarter of an advance above
    // it, where it counts; and the stirrup's lap, where it rises past the stirrup's top.
    const double ylin = ST + 0.05 * SH + 8 * kuva.TextHeight("0") + kPinoVali * 100 * koko;
    const Kirjoitusala korkeus = kirjoituksenAla(teksti(hl));
    const double pituus = (korkeus.loppu - korkeus.alku) * koko;
    const bool korkeusYlla = vasen == 1 && oikea == 1 && t.mk * hl < pituus;
    if (vasen == 1 || oikea == 1) {
        double korkein = std::min(t.cYla - t.mk * t.hf / 5 - 100 * koko, t.cYla + t.mk * t.hf - korkeus.loppu * koko);
        if (korkeusYlla) korkein = std::min(korkein, -100 * koko / 4 - pituus);
        if (vasen == 1 && oikea == 1) korkein = std::min(korkein, limityksenYla(t, hl, SH / 200));
        if (t.y0 + korkein < ylin - kuva.TextHeight("0") / fontMetrics(kuva.font()).height) t.y0 = ylin - korkein;
    }

    // Either detail where it would lie on the section or its dimensions (a short overhang, a
    // thick flange): the nearest place clear of them, as the web stirrup's detail finds one,
    // at a smaller scale where half the section's leaves it none, below the shear lines as
    // above. The scale may go down to a tenth of the half: a thick flange's U, its legs
    // twice the flange's thickness, finds no room beside the section at larger ones.
    const double alin = ST + 0.8 * SH - 2 * 100 * koko;
    auto vapaaksi = [&](auto alue) {
        if (kuvioissa(o, alue()))
            vapaaksiPienempana(t, 1, [&] { return kehysVapaaksi(o, alue(), 0, ylin, alin, true, true); },
                               [&] { return kuvioissa(o, alue()); });
    };
    if (vasen + oikea == 1) {
        if (oikea == 1) t.x0 = 0.85 * SW + SL;
        vapaaksi([&] { return uHaanViivat(t, oikea == 1); });
    }

    if (vasen == 1 && oikea == 1) {
        t.piirtoY = SH / 200;
        t.x0 = SW / 15 + SL;
        double tela = 15;
        const double leveys = 0.5 * (t.bf1 + t.B + t.bf2 - t.cSivu1 - t.cSivu2);
        vapaaksi([&] {
            return bHaanViivat(t, SH, leveys, hl, teksti(hl), teksti(t.B + t.bf1 + t.bf2 - t.cSivu1 - t.cSivu2));
        });
        const bool ylla = t.mk * hl < pituus;
        p.Haan_piirto_B(t.x0, t.y0, leveys, hl, 10, tela, 2);
        // The lap along the bottom as the ledge beam's detail dimensions it, its lines and its
        // figure under the stirrup first; the height figure, longer than a thin flange's
        // stirrup is high, then goes past the stirrup's top.
        const Limitys lapi = limityksenViivat(o, t.x0, t.y0, t.hf, t.hakaSuoraB, t.telaR);
        double xLapi = lapi.x;
        limityksenLuku(o, lapi, t.hakaSuoraB + t.telaR + t.Dw, xLapi, kirjoittaja);
        // The height figure a quarter of an advance left of the stirrup's side.
        const double yla = t.y0 + t.cYla;
        double xKorkeus = t.x0 - 100 * koko / 4;
        const double yKorkeus = ylla ? t.y0 - 100 * koko / 4 + korkeus.alku * koko
                                            : t.y0 + t.mk * hl / 2 + (korkeus.alku + korkeus.loppu) / 2 * koko;
        luku(teksti(hl), xKorkeus, yKorkeus, kPystyyn, Jana{xKorkeus, t.y0, xKorkeus, t.y0 + t.mk * hl});
        double x = t.x0 + t.mk * (t.B + t.bf1 + t.bf2) / 2;
        const double y = yla - t.mk * t.hf / 5;
        luku(teksti(t.B + t.bf1 + t.bf2 - t.cSivu1 - t.cSivu2), x, y, 0, Jana{t.x0, y, t.x0 + t.mk * leveys, y});
    } else if (vasen == 1 && oikea == 0) {
        const double xu = t.x0 + t.mk * t.cSivu1, yu = t.y0 + t.cYla;
        p.U_hakaoik(kuva, t.mk, xu, yu, 2 * t.hf, hl, 10, 15, 1);
        double x = t.x0 + t.mk * t.cSivu2 - t.mk * t.hf / 3;
        luku(teksti(hl), x, yu + t.mk * t.hf, kPystyyn, Jana{x, yu, x, yu + t.mk * hl});
        x = t.x0 + t.mk * t.cSivu2 + t.mk * t.hf / 2;
        const double y = yu - t.mk * t.hf / 5;
        luku(teksti(2 * t.hf), x, y, 0, Jana{xu, y, xu + t.mk * 2 * t.hf, y});
    } else if (oikea == 1 && vasen == 0) {
        const double xu = t.x0 + t.mk * t.cSivu1, yu = t.y0 + t.cYla;
        p.U_hakavas(kuva, t.mk, xu, yu, 2 * t.hf, hl, 10, 15, 1);
        double x = t.x0 + t.mk * t.cSivu2 + t.mk * t.hf / 2;
        luku(teksti(hl), x, yu + t.mk * t.hf, kPystyyn, Jana{x, yu, x, yu + t.mk * hl});
        x = t.x0 + t.mk * t.cSivu1 - 2 * t.mk * t.hf;
        const double y = yu - t.mk * t.hf / 5;
        luku(teksti(2 * t.hf), x, y, 0, Jana{xu - t.mk * 2 * t.hf, y, xu, y});
    }
}

// The detail's frame clear of the height dimension at the left of a rectangle or a ledge beam,
// whose line stands 3u left of the section's (or the left ledge's) left face with its figure
// reading upwards beside it, siirto further left: the detail goes left just so far that its
// right side ends short of the figure, but no further than leaves room for its own figures at
// the window's edge; where that is not far enough (a big square), it also goes up just so far
// that its right side ends above the figure, the shear lines at the top left kept clear. The
// frame (x0, y0) is the detail's, mk its half scale; (xVasen, yYla) the section's top-left
// corner and ySuhde the share of the height at which the figure starts.
void yksityiskohtaMitanOhi(Ohjelma& o, double xVasen, double yYla, double ySuhde, double siirto, double kulma) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const double SW = kuva.ScaleWidth(), SH = kuva.ScaleHeight(), SL = kuva.ScaleLeft(), ST = kuva.ScaleTop();
    const double ts = SH / 6000.0;
    const float u = nearestSingle(SH / 40.0);
    const double rako = SW / 200;
    const Kirjoitusala k = kirjoituksenAla(defaultText(t.H, o.locale().decimalSeparator));
    if (k.tyhja) return;
    // The figure reads upwards: a glyph point a along and g across lies at
    // (x - g sin, y + a sin) from its reference point.
    const double sn = std::sin(kulma);
    const double xFiguuri = xVasen - 3 * u - siirto - std::max(k.yla * sn, k.ala * sn) * ts;
    const double yFiguuri = yYla + ySuhde * t.mk0 * t.H + std::min(k.alku * sn, k.loppu * sn) * ts;
    // The detail's right side (a C's hook dimension beyond it), its height figure's room on
    // the left, and its lowest point on the right.
    const bool C = t.hakatyyppi == "C";
    const double oikea = t.mk * (t.B - t.cSivu2) + (C ? SH / 50 : 0);
    const double vasen = C ? 0 : 100 * ts;
    const double ala = t.mk * (t.H - t.cAla) + (C ? t.mk * t.piirtoY : 0);
    // Clear: its right side short of the figure, or above the figure and short of the line
    // (or above the line's top too).
    const double xViiva = xVasen - 3 * u, yViiva = yYla - u;
    auto ohi = [&](double x0, double y0) {
        const double xo = x0 + oikea + rako, ya = y0 + ala + rako;
        return xo <= xFiguuri || (ya <= yFiguuri && (xo <= xViiva || ya <= yViiva));
    };
    if (ohi(t.x0, t.y0)) return;
    t.x0 = std::max(std::min(t.x0, xFiguuri - rako - oikea), SL + vasen + rako);
    if (ohi(t.x0, t.y0)) return;
    const double yla = t.x0 + oikea + rako <= xViiva ? yFiguuri : yViiva;
    const double ylin = ST + 0.05 * SH + 8 * kuva.TextHeight("0") + 3 * 100 * ts;
    t.y0 = std::max(std::min(t.y0, yla - rako - ala), ylin);
}

// The stirrup detail at half scale beside the section; the frame of the
// section comes back afterwards, for the bending routine and its diagrams.
void haanYksityiskohta(Ohjelma& o, Piirrot& p) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const double W = t.B - t.cSivu1 - t.cSivu2;
    const double Hs = t.H - t.cAla - t.cYla;

    // The detail's own frame: half the section's scale, at the left of the picture.
    kuva.setDrawWidth(1);
    t.mk0 = t.mk;
    const double x0 = t.x0, y0 = t.y0;
    double SW = kuva.ScaleWidth(), SH = kuva.ScaleHeight(), SL = kuva.ScaleLeft(), ST = kuva.ScaleTop();
    t.x0 = SW / 20 + SL;
    t.mk = t.mk / 2;
    if (t.B > t.H) t.y0 = SH / 4 + ST;
    if (t.poikkileikkaus() == Tyyppi::Laattapalkki) t.y0 = SH / 1.75 + ST;
    t.piirtoY = SH / 100;
    // Where the detail would run into the section's figures, a place clear of everything the
    // section drawing shows; failing that, for the rectangle and the ledge beam, clear at
    // least of the height's figure and dimension line at their left, for the T-beam of every
    // figure.
    // Where no such place is at half the scale (a low section as wide as the window leaves
    // room for), the least smaller scale, down to a quarter, that finds one.
    auto vapaaksi = [&] {
        return vapaaksiPienempana(t, 5, [&] { return yksityiskohtaVapaaksi(o, true); },
                                  [&] { return yksityiskohtaKuvioissa(o); });
    };
    const double xAlku = t.x0, yAlku = t.y0;
    bool selva = true;
    if ((t.hakatyyppi == "A" || t.hakatyyppi == "C") && yksityiskohtaKuvioissa(o) && !(selva = vapaaksi())) {
        if (t.poikkileikkaus() == Tyyppi::Suorakaide)
            yksityiskohtaMitanOhi(o, x0, y0, 5.0 / 8, SW / 200, kPystyyn);
        else if (t.poikkileikkaus() == Tyyppi::Leukapalkki)
            yksityiskohtaMitanOhi(o, x0 - t.mk0 * t.bLeuka1, y0, 4.0 / 8, 5, -1.57);
        else
            yksityiskohtaVapaaksi(o, false);
    }
    // Lines clear, but the section's ink runs through the hook figure's first place (a thick
    // flange's lines going on to the window's edge just over the detail): a figure apart's
    // figure may not step over that ink, and between it and the detail's own lines and
    // figures it most often finds no other room. The detail moves from where it started by
    // the least that clears its lines and that figure together; failing that, it keeps the
    // place its lines found.
    if (const std::optional<Tekstiala> luku = selva ? koukunLuku(t, kuva) : std::nullopt;
        luku && kuva.hakemisto().osuuko(luku->kulmat)) {
        const Alue ala = kehyksessa(t, kuva.snapshot(), *luku);
        const double xv = t.x0, yv = t.y0;
        t.x0 = xAlku;
        t.y0 = yAlku;
        if (!yksityiskohtaVapaaksi(o, true, ala)) {
            t.x0 = xv;
            t.y0 = yv;
        }
    }

    // The web stirrup by the shape it has now: a figure of its own, which nothing else drawn
    // on the picture may cross.
    {
        const Erillinen erillinen(kuva.hakemisto());
        if (t.hakatyyppi == "A") {
            p.Haan_ulkoreunan_piirto();
        } else if (t.hakatyyppi == "B") {
            p.Hakamittojen_tulostus_B();
        } else if (t.hakatyyppi == "C") {
            double tela = 15;
            p.Haan_piirto_C(t.x0 + t.mk * t.cSivu1, t.y0 + t.mk * t.cYla, W, Hs, t.Dw, tela, 2);
        }
        if (t.hakatyyppi == "C") p.Hakamittojen_tulostus_C();
        else if (t.hakatyyppi == "A") p.Hakamittojen_tulostus_A();
    }
    if (t.poikkileikkaus() == Tyyppi::Leukapalkki) {
        const Erillinen erillinen(kuva.hakemisto());
        SW = kuva.ScaleWidth(), SH = kuva.ScaleHeight(), SL = kuva.ScaleLeft(), ST = kuva.ScaleTop();
        t.piirtoY = SH / 200;
        t.x0 = SW / 15 + SL;
        t.y0 = 0.75 * SH + ST;
        // Its figures end on the lap's figure, SH/100 + SH/40 below the ledges' height (the
        // width's H/75 below it where that is lower); a high ledge would put them on the span
        // text below, which starts at 0.82 of the height: the detail goes up just so far that
        // they end above it.
        const double alin = t.mk * t.hLeuka + std::max(SH / 100 + SH / 40, t.H / 75);
        const double raja = ST + 0.82 * SH - SH / 200 - alin;
        if (t.y0 > raja) t.y0 = raja;
        // Where it would run into what the section drawing shows, the least move that clears
        // it, with room for its height figure at the left.
        const Alue a = leuanViivat(t, SH);
        if (kuvioissa(o, a))
            kehysVapaaksi(o, a, 100 * t.tekstiKoko + SW / 200, ST + 0.05 * SH + 8 * kuva.TextHeight("0"),
                          ST + 0.82 * SH - SH / 200, true);
        double tela = 15;
        p.Haan_piirto_B(t.x0, t.y0, t.bLeuka1 + t.B + t.bLeuka2 - t.cSivu1 - t.cSivu2, t.hLeuka - t.cAla - t.cYla,
                        t.Dw, tela, 2);
        p.Hakamittojen_tulostus_B();
    }

    // The slab-edge stirrups of a T-beam go higher up the picture.
    t.y0 = 0.2 * kuva.ScaleHeight() + kuva.ScaleTop();
    if (t.poikkileikkaus() == Tyyppi::Laattapalkki) {
        const Erillinen erillinen(kuva.hakemisto());
        laatanReunat(o, p);
    }

    // The section's own frame back, for the bending routine and its diagrams.
    t.x0 = x0;
    t.y0 = y0;
    t.mk = t.mk0;
}

}  // namespace

void Haan_tiedot(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    t.piirtoY = 0;
    t.telaR = Taivutustelanhalk(t.terasLaatu, t.Dw);
    t.telaR = t.telaR / 2;
    t.hakaSuora = 50;
    if (t.Dw > 10) t.hakaSuora = 5 * t.Dw;
    t.hakaSuora2 = t.hakaSuora;
    // A 135-degree hook that does not fit across the web makes a closed stirrup with
    // straight 90-degree legs.
    const double W = t.B - t.cSivu1 - t.cSivu2;
    // Assigned as a character: `= "C"` draws a false -Wrestrict from GCC 12 at -O3.
    t.hakatyyppi.assign(1, 1.866 * (t.telaR + t.Dw) + 0.5 * t.hakaSuora >= W ? 'C' : 'A');
}

void Osavarmuuksien_varit(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    t.toteutusluokka = 2;
    t.toleranssiluokka = 1;
    t.punainen = 255;
    t.vihrea = 183;
    t.sininen = 183;
    const Color valkoinen = RGB(255, 255, 255);
    dz.ComboBetOsav.setBackColor(valkoinen);
    dz.ComboTerOsav.setBackColor(valkoinen);
    dz.MitPoLoYmp.setBackColor(valkoinen);
    const Color pinkki = RGB(static_cast<int>(t.punainen), t.vihrea, static_cast<int>(t.sininen));
    // Compared as singles: the list's "1.15" read into a single is not below 1.15f,
    // though it is below the double 1.15.
    if (t.gammaC < 1.5f) {
        dz.ComboBetOsav.setBackColor(pinkki);
        t.toteutusluokka = 3;
        t.toleranssiluokka = 2;
    }
    if (t.gammaS < 1.15f) {
        dz.ComboTerOsav.setBackColor(pinkki);
        t.toteutusluokka = 3;
        t.toleranssiluokka = 2;
    }
    if (t.dcdev < 10) {
        dz.MitPoLoYmp.setBackColor(pinkki);
        t.toleranssiluokka = 2;
    }
}

bool Laskennan_loppuosa(Ohjelma& o, Piirrot& p) {
    Suunnittelutila& t = o.tila;

    // Without sound material values there is nothing to draw or design; the user
    // has been told.
    if (!Voimasuureiden_luku(o)) return false;

    // The stirrup's data, then the section drawn with it.
    Haan_tiedot(o);
    palkinRaportinTila(o, true);
    poikkileikkaus(o, p);

    // The slab's own depth; a beam shows the depth of the last layout until its
    // bending routine lays the bars out again.
    if (t.poikkileikkaus() == Tyyppi::Laatta) {
        t.dLaatta = t.hLaatta - t.cAla - t.D / 2;
        tehollinenKorkeusKoteloon(o, defaultText(t.dLaatta, o.locale().decimalSeparator));
    } else {
        tehollinenKorkeusKoteloon(o, defaultText(t.dTanko));
    }

    // A slab strip has no top bars and no detail figure.
    if (t.poikkileikkaus() != Tyyppi::Laatta) {
        t.Asp = t.As;
        if (t.Asmin > t.As) t.Asp = t.Asmin;
        Tangot_ylapinta(o);
        haanYksityiskohta(o, p);
    }

    // A ledge beam without ledges (of no width or of no height) is a rectangle from here
    // on, and the main window shows it so; a rectangle with ledge sizes left from a
    // ledge-beam input keeps its sketch.
    const bool eiLeukoja = (t.bLeuka1 == 0 && t.bLeuka2 == 0) || t.hLeuka == 0;
    if (t.poikkileikkaus() == Tyyppi::Suorakaide && eiLeukoja) p.Palkkikaavionpiirto();

    // The partial-factor lists show in colour whether reduced factors are in use.
    Osavarmuuksien_varit(o);

    // The bending design of the type. The rectangle runs before the service-view flag
    // goes down, the other types after it.
    const Tyyppi tyyppi = t.poikkileikkaus();
    t.taivutusKeskeytyi = false;
    // The diagrams are drawn in this frame now, and by the diagram switch later.
    laskennanKehysTalteen(o);
    if (tyyppi == Tyyppi::Suorakaide) p.Taivutuspuristus_suorakaide();
    t.piirraKayttotila = false;
    switch (tyyppi) {
        case Tyyppi::Laattapalkki: p.Taivutuspuristus_T_palkki(); break;
        case Tyyppi::Leukapalkki: p.Taivutuspuristus_leukapalkki(); break;
        case Tyyppi::Laatta: p.Taivutuspuristus_laatta(); break;
        case Tyyppi::Suorakaide:
        case Tyyppi::Muu: break;
    }
    laskennanHuomautusTalteen(o);

    // The depth of the bars as laid out; the run itself is counted by the driver. A
    // bending that found no design laid out no bars that are the section's: the box
    // keeps the depth from the covers.
    tehollinenKorkeusKoteloon(o, t.taivutusKeskeytyi
                                     ? defaultText(t.kansienTehollinenKorkeus(), o.locale().decimalSeparator)
                                     : defaultText(t.dTanko));
    return true;
}

bool Laskennan_loppuosa(Ohjelma& o) {
    Piirrot p(o);
    return Laskennan_loppuosa(o, p);
}

void Piirrot::Poikkileikkauksen_piirto_suorakaide() { morvik::Poikkileikkauksen_piirto_suorakaide(o_); }

void Piirrot::Poikkileikkauksen_piirto_laattapalkki() { morvik::Poikkileikkauksen_piirto_laattapalkki(o_); }

void Piirrot::Poikkileikkauksen_piirto_leukapalkki() { morvik::Poikkileikkauksen_piirto_leukapalkki(o_); }

void Piirrot::Poikkileikkauksen_piirto_laatta() { morvik::Poikkileikkauksen_piirto_laatta(o_); }

void Piirrot::Haan_ulkoreunan_piirto() { morvik::Haan_ulkoreunan_piirto(o_); }

void Piirrot::Haan_sisareunan_piirto() { morvik::Haan_sisareunan_piirto(o_); }

void Piirrot::Haan_piirto_B(double x, double y, double leveys, double korkeus, double hakaD, double& tela,
                            int laji) {
    morvik::Haan_piirto_B(o_, x, y, leveys, korkeus, hakaD, tela, laji);
}

void Piirrot::Haan_piirto_C(double x, double y, double leveys, double korkeus, double hakaD, double& tela,
                            int laji) {
    morvik::Haan_piirto_C(o_, x, y, leveys, korkeus, hakaD, tela, laji);
}

void Piirrot::U_hakaoik(platform::Surface& kohde, double mk, double x, double y, double pituus, double korkeus,
                        double D, double R, int laji) {
    morvik::U_hakaoik(kohde, mk, x, y, pituus, korkeus, D, R, laji);
}

void Piirrot::U_hakavas(platform::Surface& kohde, double mk, double x, double y, double pituus, double korkeus,
                        double D, double R, int laji) {
    morvik::U_hakavas(kohde, mk, x, y, pituus, korkeus, D, R, laji);
}

void Piirrot::Hakamittojen_tulostus_A() { morvik::Hakamittojen_tulostus_A(o_); }

void Piirrot::Hakamittojen_tulostus_B() { morvik::Hakamittojen_tulostus_B(o_); }

void Piirrot::Hakamittojen_tulostus_C() { morvik::Hakamittojen_tulostus_C(o_); }

void Piirrot::Palkkikaavionpiirto() { o_.Devezavi().Palkkikaavionpiirto(); }

void Piirrot::Taivutuspuristus_suorakaide() { morvik::Taivutuspuristus_suorakaide(o_); }

void Piirrot::Taivutuspuristus_T_palkki() { morvik::Taivutuspuristus_T_palkki(o_); }

void Piirrot::Taivutuspuristus_leukapalkki() { morvik::Taivutuspuristus_leukapalkki(o_); }

void Piirrot::Taivutuspuristus_laatta() { morvik::Taivutuspuristus_laatta(o_); }

void Piirrot::kirjoita(platform::Surface& kohde, const std::string& teksti, double& x, double& y, double koko,
                       double kulma, int kynanLeveys) {
    morvik::kirjoita(o_, kohde, std::string_view(teksti), x, y, koko, kulma, kynanLeveys);
}

}  // namespace morvik

// The boxes of a picture's texts, from its display list.
#include "drawing/tekstialat.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "diagrams/kuva.h"
#include "drawing/ohitus.h"
#include "drawing/piirroshakemisto.h"
#include "lettering/kirjaimisto.h"
#include "platform/draw/font_metrics.h"

namespace morvik {

using namespace platform;

bool samaTeksti(const DisplayList& lista, const DrawOp& a, const DrawOp& b) {
    const DrawState& sa = lista.stateOf(a);
    const DrawState& sb = lista.stateOf(b);
    return a.kind == b.kind && a.text == b.text && a.x1 == b.x1 && a.y1 == b.y1 && a.size == b.size &&
           a.angle == b.angle && sa.scale == sb.scale && sa.fontName == sb.fontName && sa.fontSize == sb.fontSize &&
           sa.fontBold == sb.fontBold && sa.fontItalic == sb.fontItalic;
}

namespace {

// The projection of a box on an axis.
std::array<double, 2> projektio(const Tekstiala& a, double nx, double ny) {
    double p0 = 1e300, p1 = -1e300;
    for (const Px q : a.kulmat) {
        p0 = std::min(p0, q.x * nx + q.y * ny);
        p1 = std::max(p1, q.x * nx + q.y * ny);
    }
    return {p0, p1};
}

}  // namespace

bool tekstinAla(const DisplayList& lista, const DrawOp& op, Tekstiala& ala) {
    const DrawState& tila = lista.stateOf(op);
    const ScaleSnapshot& s = tila.scale;
    if (op.kind == OpKind::Text) {
        ala = Tekstiala{};
        ala.teksti = op.text;
        const std::size_t alku = op.text.find_first_not_of(' ');
        if (alku == std::string::npos) return false;
        const std::size_t loppu = op.text.find_last_not_of(' ');
        const FontSpec f = tila.font();
        const double x = s.toDeviceX(op.x1), y = s.toDeviceY(op.y1);
        // (No leading blank is the common case: nothing to measure, and + 0.0 as the sum gives.)
        const double x1 = alku == 0 ? x + 0.0 : x + textWidthPx(f, std::string_view(op.text).substr(0, alku));
        const double x2 = x + textWidthPx(f, std::string_view(op.text).substr(0, loppu + 1));
        const double y2 = y + fontMetrics(f).height;
        ala.kulmat = {Px{x1, y}, Px{x2, y}, Px{x2, y2}, Px{x1, y2}};
        return true;
    }
    if (op.kind != OpKind::Annotation) return false;
    return kirjoituksenLaatikko(s, op.text, op.x1, op.y1, op.size, op.angle, ala);
}

namespace {

// What a note's text draws: a formula symbol by its name, any other text by the writer.
struct Kirjoitusmuoto {
    Kirjoitusala k;
    bool merkki = false;
};
// Walking a text's glyphs costs more than the rest of a figure's placement: the few texts a
// picture writes (its dimensions, again at every press) are walked once.
Kirjoitusmuoto kirjoitusmuoto(const std::string& teksti) {
    thread_local std::unordered_map<std::string, Kirjoitusmuoto> muistetut;
    if (const auto i = muistetut.find(teksti); i != muistetut.end()) return i->second;
    const std::optional<Kirjoitusala> merkki = kaavamerkinAla(teksti);
    Kirjoitusmuoto m = merkki ? Kirjoitusmuoto{*merkki, true} : Kirjoitusmuoto{kirjoituksenAla(teksti), false};
    if (muistetut.size() >= 1024) muistetut.clear();
    muistetut.emplace(teksti, m);
    return m;
}

// The box of what the text draws written at (x, y).
bool laatikko(const ScaleSnapshot& s, const std::string& teksti, const Kirjoitusmuoto& muoto, double x, double y,
              double koko, double kulma, Tekstiala& ala) {
    ala = Tekstiala{};
    ala.teksti = teksti;
    const Kirjoitusala& k = muoto.k;
    if (k.tyhja) return false;
    ala.laji = muoto.merkki ? Tekstiala::Laji::Merkki : Tekstiala::Laji::Kirjoitus;
    ala.kulma = kulma;
    const double c = std::cos(kulma), sn = std::sin(kulma);
    // A glyph point a along the writing direction and g across it lies at
    // start + a (c, s) + g (-s, c), as the glyphs turn their points.
    auto kohta = [&](double a, double g) {
        return Px{s.toDeviceX(x + koko * (a * c - g * sn)), s.toDeviceY(y + koko * (a * sn + g * c))};
    };
    ala.kulmat = {kohta(k.alku, k.yla), kohta(k.loppu, k.yla), kohta(k.loppu, k.ala), kohta(k.alku, k.ala)};
    ala.vedot = k.vedot;
    const Px p0 = kohta(0, 0), p1 = kohta(100, 0);
    ala.askel = std::hypot(p1.x - p0.x, p1.y - p0.y);
    if (ala.askel > 0) ala.suunta = Px{(p1.x - p0.x) / ala.askel, (p1.y - p0.y) / ala.askel};
    return true;
}

}  // namespace

bool kirjoituksenLaatikko(const ScaleSnapshot& s, const std::string& teksti, double x, double y, double koko,
                          double kulma, Tekstiala& ala) {
    return laatikko(s, teksti, kirjoitusmuoto(teksti), x, y, koko, kulma, ala);
}

std::vector<Tekstiala> tekstienAlat(const DisplayList& lista) {
    std::vector<Tekstiala> v;
    std::vector<const DrawOp*> nahdyt;
    for (const DrawOp& op : lista.ops()) {
        if (op.kind != OpKind::Text && op.kind != OpKind::Annotation) continue;
        if (std::any_of(nahdyt.begin(), nahdyt.end(), [&](const DrawOp* n) { return samaTeksti(lista, *n, op); }))
            continue;
        nahdyt.push_back(&op);
        Tekstiala a;
        if (tekstinAla(lista, op, a)) v.push_back(std::move(a));
    }
    return v;
}

double paallekkain(const Tekstiala& a, const Tekstiala& b) {
    double syvyys = 1e300;
    for (const Tekstiala* p : {&a, &b}) {
        for (std::size_t i = 0; i < 4; ++i) {
            const Px p1 = p->kulmat[i], p2 = p->kulmat[(i + 1) % 4];
            const double n = std::hypot(p2.x - p1.x, p2.y - p1.y);
            if (n == 0) continue;
            const auto pa = projektio(a, (p2.y - p1.y) / n, (p1.x - p2.x) / n);
            const auto pb = projektio(b, (p2.y - p1.y) / n, (p1.x - p2.x) / n);
            syvyys = std::min(syvyys, std::min(pa[1], pb[1]) - std::max(pa[0], pb[0]));
        }
    }
    return syvyys;
}

namespace {

// Whether b stands on a's line (across a's writing direction it covers at least osuus of the
// narrower of the two) less than an advance before or after a along it; rako the gap between
// their ink along a's line.
bool aanRivilla(const Tekstiala& a, const Tekstiala& b, double osuus, double askel, double& rako) {
    const Px u = a.suunta;
    const auto an = projektio(a, -u.y, u.x), bn = projektio(b, -u.y, u.x);
    const double yhteinen = std::min(an[1], bn[1]) - std::max(an[0], bn[0]);
    if (yhteinen <= 0 || yhteinen < osuus * std::min(an[1] - an[0], bn[1] - bn[0])) return false;
    const auto au = projektio(a, u.x, u.y), bu = projektio(b, u.x, u.y);
    rako = std::max(bu[0] - au[1], au[0] - bu[1]);
    return rako < askel;
}

}  // namespace

bool luetaanYhtena(const Tekstiala& a, const Tekstiala& b, double& rako, double& askel) {
    using L = Tekstiala::Laji;
    // A stroke-font figure against anything: a formula symbol is followed by its printed
    // value on purpose, and two printed texts are the program's own columns, but a figure
    // beside a symbol reads on into it ("200" and an epsilon just after it, "200e").
    if (a.laji != L::Kirjoitus && b.laji != L::Kirjoitus) return false;
    // One of them on the other's line, or in its column for figures reading upwards: across
    // the writing direction they share any of their height, so that a figure set aside by
    // most of a glyph still reads on ("35" under an upright "200", "20035"); a printed
    // text's box holds its font's whole height, of which a figure beside it shares a quarter.
    const double kOsuus = a.laji == L::Teksti || b.laji == L::Teksti ? 0.25 : 0;
    if (std::abs(a.kulma - b.kulma) > 0.01) {
        // Written different ways: one that stands on the other's line, closer than an
        // advance to its end, reads on from it ("103" with an upright "180" just after it
        // reads "1803"). A printed text is not read across a figure's turned line.
        if (a.laji == L::Teksti || b.laji == L::Teksti) return false;
        askel = a.laji == L::Kirjoitus ? a.askel : b.askel;
        if (aanRivilla(a, b, kOsuus, askel, rako)) return true;
        askel = b.laji == L::Kirjoitus ? b.askel : a.askel;
        return aanRivilla(b, a, kOsuus, askel, rako);
    }
    // The figure's advance; of two figures the smaller.
    askel = a.laji != L::Kirjoitus ? b.askel : b.laji != L::Kirjoitus ? a.askel : std::min(a.askel, b.askel);
    return aanRivilla(a, b, kOsuus, askel, rako);
}

bool vierekkainRivilla(const Tekstiala& a, const Tekstiala& b, double& rako) {
    // Level boxes only: a figure written at an angle is left to luetaanYhtena.
    if (std::abs(a.suunta.y) > 1e-3 || std::abs(b.suunta.y) > 1e-3 || a.suunta.x < 0 || b.suunta.x < 0) return false;
    const double yhteinen = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    if (yhteinen < 0.5 * std::min(a.maxY() - a.minY(), b.maxY() - b.minY())) return false;
    const Tekstiala& vasen = a.minX() <= b.minX() ? a : b;
    const Tekstiala& oikea = a.minX() <= b.minX() ? b : a;
    rako = oikea.minX() - vasen.maxX();
    if (rako < 0 || rako >= kVieriVali) return false;
    return !(vasen.laji == Tekstiala::Laji::Merkki && oikea.laji == Tekstiala::Laji::Teksti);
}

bool pinossa(const Tekstiala& a, const Tekstiala& b, double& rako, double& vali) {
    using L = Tekstiala::Laji;
    if (a.laji != L::Kirjoitus && b.laji != L::Kirjoitus) return false;
    if (std::abs(a.suunta.y) > 1e-3 || std::abs(b.suunta.y) > 1e-3 || a.suunta.x < 0 || b.suunta.x < 0) return false;
    if (std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()) <= 0) return false;
    const double korkeus = a.laji == L::Kirjoitus && b.laji == L::Kirjoitus
                               ? std::max(a.maxY() - a.minY(), b.maxY() - b.minY())
                               : (a.laji == L::Kirjoitus ? a : b).maxY() - (a.laji == L::Kirjoitus ? a : b).minY();
    const double v = kPinoVali * korkeus;
    const double r = std::max(b.minY() - a.maxY(), a.minY() - b.maxY());
    if (r < 0 || r >= v) return false;
    rako = r;
    vali = v;
    return true;
}

double vasenReunus(const Surface& kuva) {
    return kuva.ScaleLeft() + (kReunus + 1) * kuva.ScaleWidth() / kuva.clientPixelWidth();
}

bool omallaJannalla(const Tekstiala& luku, const Janna& oma, const std::vector<Janna>& muut) {
    const double pituus = std::hypot(oma.b.x - oma.a.x, oma.b.y - oma.a.y);
    // A span of no length, or beyond what a number holds, has nothing to stand by.
    if (!(pituus > 0.5) || !std::isfinite(pituus)) return true;
    const Px u{(oma.b.x - oma.a.x) / pituus, (oma.b.y - oma.a.y) / pituus};
    auto kohta = [&](Px p) { return (p.x - oma.a.x) * u.x + (p.y - oma.a.y) * u.y; };
    auto sivuun = [&](Px p) { return (p.x - oma.a.x) * u.y - (p.y - oma.a.y) * u.x; };
    const auto [p0, p1] = projektio(luku, u.x, u.y);
    const double alku = p0 - (oma.a.x * u.x + oma.a.y * u.y), loppu = p1 - (oma.a.x * u.x + oma.a.y * u.y);
    const double keski = (alku + loppu) / 2;
    if (keski >= 0 && keski <= pituus) return true;
    // Between the figure and its own span, with the figure itself.
    const double v0 = keski > pituus ? pituus : alku, v1 = keski > pituus ? loppu : 0;
    constexpr double kVara = 0.5;
    for (const Janna& j : muut) {
        // A span of the same line: both its ends on it, within half a pixel.
        if (std::abs(sivuun(j.a)) > kVara || std::abs(sivuun(j.b)) > kVara) continue;
        const double c0 = std::min(kohta(j.a), kohta(j.b)), c1 = std::max(kohta(j.a), kohta(j.b));
        // The own span itself, and a span of no length, stand in no one's way.
        if (c1 - c0 < kVara || (std::abs(c0) < kVara && std::abs(c1 - pituus) < kVara)) continue;
        if (std::min(c1, v1) - std::max(c0, v0) > kVara) return false;
    }
    return true;
}

bool jannanSuoralla(Px a, Px b, const Janna& janna) {
    const double dx = janna.b.x - janna.a.x, dy = janna.b.y - janna.a.y;
    const double n = std::hypot(dx, dy);
    if (!(n > 0)) return false;
    auto sivuun = [&](Px p) { return std::abs((p.x - janna.a.x) * dy - (p.y - janna.a.y) * dx) / n; };
    constexpr double kVara = 0.5;
    return sivuun(a) <= kVara && sivuun(b) <= kVara;
}

Piirtoala piirtoala(const Kuva& kuva) {
    double ala = kuva.clientPixelHeight();
    for (const Control* c : std::initializer_list<const Control*>{&kuva.Command2, &kuva.Lisainfoa, &kuva.Command3,
                                                                  &kuva.Command1, &kuva.Text1})
        if (c->Visible()) ala = std::min(ala, c->pixelRect().y);
    return {kuva.clientPixelWidth(), ala};
}

namespace {

// Overlaps below this many pixels are not in a label's way: boxes of lines printed one under
// the other touch.
constexpr double kSallittu = 0.5;
// A label moved past a text stands this far from it.
constexpr double kRako = 1;

// Whether two boxes may overlap by more than kSallittu. The depth paallekkain gives is the
// least overlap of their projections over the axes of their sides, which is the least over
// every direction, so no more than the overlap of their bounding boxes across or down: boxes
// whose bounding boxes overlap by less on either axis (by a margin far beyond the rounding)
// are clear of each other. Two boxes that are both single points are left to paallekkain.
bool voivatPeittaa(const Rajat& a, const Rajat& b) {
    constexpr double kRaja = kSallittu - 1e-6;
    if (a.minX == a.maxX && a.minY == a.maxY && b.minX == b.maxX && b.minY == b.maxY) return true;
    return std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX) > kRaja &&
           std::min(a.maxY, b.maxY) - std::max(a.minY, b.minY) > kRaja;
}

// Whether two figures may read as one (luetaanYhtena): figures that do share a line across
// their writing direction and lie along it less than an advance apart, so that some point of
// one lies within that advance and both their lengths of a point of the other. Bounds apart
// by more than that, with a pixel to spare for the rounding, are figures that do not.
// (A box's width and height together are no less than its diagonal.)
bool voivatLukeaYhtena(const Rajat& a, double askel, const Rajat& b) {
    const double raja = askel + (a.maxX - a.minX) + (a.maxY - a.minY) + (b.maxX - b.minX) + (b.maxY - b.minY) + 1;
    return std::max({b.minX - a.maxX, a.minX - b.maxX, b.minY - a.maxY, a.minY - b.maxY}) <= raja;
}

// Whether the kinds of two texts let them read as one number at all.
bool lajitVoivatLukeaYhtena(const Tekstiala& a, const Tekstiala& b) {
    return a.laji == Tekstiala::Laji::Kirjoitus || b.laji == Tekstiala::Laji::Kirjoitus;
}

bool samaKohta(const Tekstiala& a, const Tekstiala& b) {
    if (a.laji != b.laji || a.teksti != b.teksti) return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (std::abs(a.kulmat[i].x - b.kulmat[i].x) > 0.01 || std::abs(a.kulmat[i].y - b.kulmat[i].y) > 0.01)
            return false;
    return true;
}

// How far a box of the bounds a must move along one of the window's axes to leave the
// reserved room v.
double varauksenOhi(const Rajat& a, const Rajat& v, double ux, double uy) {
    return uy > 0 ? v.maxY - a.minY : uy < 0 ? a.maxY - v.minY : ux > 0 ? v.maxX - a.minX : a.maxX - v.minX;
}

// Whether a box of the bounds r reaches into the room reserved for texts printed later.
bool varatulla(const std::vector<Rajat>& varaukset, const Rajat& r) {
    return std::any_of(varaukset.begin(), varaukset.end(), [&](const Rajat& v) { return voivatPeittaa(r, v); });
}

// The ink a label keeps clear of: every line, arc, outline and dot drawn but the strokes of
// the stroke-font texts (those are texts, which it keeps clear of as boxes), and a fill in a
// shade the label does not read on (black on the bars, not on the concrete's grey). Each item
// is given as the convex polygons it inks: a line its pen's band, a fill its polygon, a disc
// a polygon about it, a circle's outline bands along it.
class Musteesteet {
public:
    Musteesteet(Piirroshakemisto& h, Color tekstinVari) : h_(h), vaaleus_(vaaleus(toRgb(tekstinVari))) {}

    // What reaches into a box: a convex polygon, and where the box and the item are both
    // rectangles square to the window (a level text and a level or upright line), their
    // bounds, by which the depth and the moves past it are the same figures found directly.
    struct Este {
        Kulmat kulmat;
        const Rajat* laatikko = nullptr;  // the box's bounds, where both are such rectangles
        Rajat rajat;                      // the item's bounds then
    };

    // Each polygon of the ink that reaches into the box by more than kSallittu, to f.
    template <class F>
    void kay(const Tekstiala& a, F&& f) {
        const Kulmat laatikko(a.kulmat);
        Rajat ra;
        const bool suora = suorakulmio(a, ra);
        const std::vector<Muste>& muste = h_.muste();
        const std::vector<Px>& kulmat = h_.kulmat();
        h_.musteLahella(a.kulmat, osumat_);
        for (const std::size_t i : osumat_) {
            const Muste& m = muste[i];
            auto tarkista = [&](Kulmat p) {
                if (syvyys(laatikko, p) <= kSallittu) return;
                Este e;
                e.kulmat = p;
                f(e);
            };
            switch (m.laji) {
                case Muste::Laji::Viiva:
                    if (suora && (m.a.x == m.b.x || m.a.y == m.b.y)) {
                        Este e;
                        e.laatikko = &ra;
                        e.rajat.minX = m.minX;
                        e.rajat.maxX = m.maxX;
                        e.rajat.minY = m.minY;
                        e.rajat.maxY = m.maxY;
                        if (std::min(std::min(ra.maxX - e.rajat.minX, e.rajat.maxX - ra.minX),
                                     std::min(ra.maxY - e.rajat.minY, e.rajat.maxY - ra.minY)) > kSallittu)
                            f(e);
                        break;
                    }
                    {
                        const std::array<Px, 4> k = kaista(m.a, m.b, m.puolileveys);
                        tarkista(k);
                    }
                    break;
                case Muste::Laji::Alue:
                    if (luettava(m)) break;
                    tarkista(Kulmat(&kulmat[m.alku], m.maara));
                    break;
                case Muste::Laji::Kiekko: {
                    if (luettava(m)) break;
                    const std::array<Px, kSivuja> k = ymparys(m.a, m.sade);
                    tarkista(k);
                    break;
                }
                case Muste::Laji::Rengas: {
                    const std::array<Px, kSivuja> k = ymparys(m.a, m.sade);
                    for (std::size_t j = 0; j < kSivuja; ++j) {
                        const std::array<Px, 4> p = kaista(k[j], k[(j + 1) % kSivuja], m.puolileveys);
                        tarkista(p);
                    }
                    break;
                }
            }
        }
    }
    // How far the box must move along the unit vector (ux, uy), one of the four along the
    // window's sides, to come clear of the item (ohitus).
    static double ohi(const Tekstiala& a, const Este& e, double ux, double uy) {
        if (!e.laatikko) return ohitus(Kulmat(a.kulmat), e.kulmat, ux, uy);
        const Rajat& ra = *e.laatikko;
        const Rajat& rb = e.rajat;
        if (ra.maxX <= rb.minX || rb.maxX <= ra.minX || ra.maxY <= rb.minY || rb.maxY <= ra.minY) return 0;
        return uy > 0 ? rb.maxY - ra.minY : uy < 0 ? ra.maxY - rb.minY : ux > 0 ? rb.maxX - ra.minX : ra.maxX - rb.minX;
    }
    // Whether any ink reaches into the box by more than kSallittu.
    bool tiella(const Tekstiala& a) {
        bool on = false;
        kay(a, [&](const Este&) { on = true; });
        return on;
    }

private:
    static constexpr std::size_t kSivuja = 16;
    // The box's bounds, where it is a rectangle square to the window.
    static bool suorakulmio(const Tekstiala& a, Rajat& r) {
        const std::array<Px, 4>& k = a.kulmat;
        const bool suora = (k[0].y == k[1].y && k[1].x == k[2].x && k[2].y == k[3].y && k[3].x == k[0].x) ||
                           (k[0].x == k[1].x && k[1].y == k[2].y && k[2].x == k[3].x && k[3].y == k[0].y);
        if (suora) r = Rajat(a);
        return suora;
    }
    // A fill the label reads on.
    bool luettava(const Muste& m) const { return std::abs(vaaleus(m.vari) - vaaleus_) >= kLukuero; }
    // A polygon about the circle, its sides touching it.
    static std::array<Px, kSivuja> ymparys(Px c, double r) {
        constexpr double kPii = 3.14159265358979323846;
        const double R = r / std::cos(kPii / kSivuja);
        std::array<Px, kSivuja> k{};
        for (std::size_t j = 0; j < kSivuja; ++j) {
            const double t = 2 * kPii * static_cast<double>(j) / kSivuja;
            k[j] = Px{c.x + R * std::cos(t), c.y + R * std::sin(t)};
        }
        return k;
    }

    Piirroshakemisto& h_;
    double vaaleus_;
    std::vector<std::size_t> osumat_;
};

// A sketch surface, which can be set back to a new surface's drawing state.
class Luonnospinta : public Surface {
public:
    Luonnospinta() : Surface(SurfaceKind::PictureBox) {}
    using Surface::resetState;
};

// A sketch kept for the labels, and whether a label is using it.
struct Luonnospohja {
    Luonnospinta pinta;
    bool kaytossa = false;
};

struct Vapautus {
    Luonnospohja* p;
    explicit Vapautus(Luonnospohja* q) : p(q) {}
    Vapautus(const Vapautus&) = delete;
    Vapautus& operator=(const Vapautus&) = delete;
    ~Vapautus() {
        if (p) p->kaytossa = false;
    }
};

}  // namespace

Siirto vapaaPaikka(const Kuva& kuva, const std::function<void(Surface&, double dx, double dy)>& piirra) {
    return vapaaPaikka(kuva, kuva.hakemisto(), piirtoala(kuva), piirra);
}

Siirto vapaaPaikka(const Surface& kuva, Piirroshakemisto& hakemisto, const Piirtoala& alue,
                   const std::function<void(Surface&, double dx, double dy)>& piirra) {
    // The texts of the picture, and the bounds of each figure apart (a stirrup's detail) as a
    // box of its own: a label stands neither on a text nor inside such a figure.
    // The index's own lists are read in place (the picture is not drawn on while the label is
    // sought), the figures apart after them.
    const std::vector<Tekstiala>& tekstit = hakemisto.tekstit();
    const std::vector<Rajat>& tekstienRajat = hakemisto.rajat();
    std::vector<Tekstiala> erillisetAlat;
    std::vector<Rajat> erillistenRajat;
    for (const Rajat& r : hakemisto.erillistenRajat()) {
        Tekstiala e;
        e.kulmat = {Px{r.minX, r.minY}, Px{r.maxX, r.minY}, Px{r.maxX, r.maxY}, Px{r.minX, r.maxY}};
        erillistenRajat.emplace_back(e);
        erillisetAlat.push_back(std::move(e));
    }
    const std::size_t tekstia = tekstit.size();
    const std::size_t piirrettyja = tekstia + erillisetAlat.size();
    auto piirretty = [&](std::size_t j) -> const Tekstiala& {
        return j < tekstia ? tekstit[j] : erillisetAlat[j - tekstia];
    };
    auto rajat = [&](std::size_t j) -> const Rajat& {
        return j < tekstia ? tekstienRajat[j] : erillistenRajat[j - tekstia];
    };
    // The label drawn on a sketch of the picture: its size, scale, font, print position and
    // separator. The sketch is kept from label to label, so that its list keeps its room, and
    // is set back to a new surface's state for each (a label drawn while another is sought
    // takes a sketch of its own).
    thread_local Luonnospohja pohjat;
    std::optional<Luonnospinta> erillinen;
    Luonnospohja* varattu = nullptr;
    if (!pohjat.kaytossa) {
        varattu = &pohjat;
        varattu->kaytossa = true;
    } else {
        erillinen.emplace();
    }
    const Vapautus vapautus{varattu};
    Luonnospinta& luonnos = varattu ? varattu->pinta : *erillinen;
    luonnos.Cls();
    luonnos.resetState();
    luonnos.setRecordsTextsOnly(true);
    luonnos.setClientPixels(kuva.clientPixelWidth(), kuva.clientPixelHeight());
    luonnos.setLocale(kuva.locale());
    luonnos.Scale(kuva.ScaleLeft(), kuva.ScaleTop(), kuva.ScaleLeft() + kuva.ScaleWidth(),
                  kuva.ScaleTop() + kuva.ScaleHeight());
    luonnos.setFontName(kuva.FontName());
    luonnos.setFontSize(kuva.FontSize());
    luonnos.setFontBold(kuva.FontBold());
    luonnos.setFontItalic(kuva.FontItalic());
    // The search asks again for the place it asked for last (the first step of each
    // direction starts where the label stands): that sketch is drawn once, as long as the
    // sketch's font and scale, which the drawing may change, are those it was drawn with.
    struct Luonnos {
        double dx = 0, dy = 0;
        FontSpec fontti;
        ScaleSnapshot mittakaava;
        std::vector<Tekstiala> alat;
    };
    std::optional<Luonnos> edellinen;
    auto alat = [&](double dx, double dy) -> const std::vector<Tekstiala>& {
        if (edellinen && edellinen->dx == dx && edellinen->dy == dy && edellinen->fontti == luonnos.font() &&
            edellinen->mittakaava == luonnos.snapshot())
            return edellinen->alat;
        Luonnos l{dx, dy, luonnos.font(), luonnos.snapshot(), {}};
        luonnos.Cls();
        luonnos.setCurrentX(kuva.CurrentX());
        luonnos.setCurrentY(kuva.CurrentY());
        piirra(luonnos, dx, dy);
        l.alat = tekstienAlat(luonnos.displayList());
        edellinen = std::move(l);
        return edellinen->alat;
    };
    // User units a pixel, across and down.
    const double yksikkoX = kuva.ScaleWidth() / kuva.clientPixelWidth();
    const double yksikkoY = kuva.ScaleHeight() / kuva.clientPixelHeight();

    Siirto s;
    std::vector<Tekstiala> oma = alat(0, 0);
    if (oma.empty()) return s;
    // In at the sides, the top and the bottom.
    double vasen = 1e300, oikea = -1e300, yla = 1e300, ala = -1e300;
    for (const Tekstiala& a : oma) {
        vasen = std::min(vasen, a.minX());
        oikea = std::max(oikea, a.maxX());
        yla = std::min(yla, a.minY());
        ala = std::max(ala, a.maxY());
    }
    const double reuna = kReunus + kRako;
    if (vasen < kReunus) s.dx = (reuna - vasen) * yksikkoX;
    else if (oikea > alue.leveys - kReunus && oikea - vasen < alue.leveys - 2 * reuna)
        s.dx = (alue.leveys - reuna - oikea) * yksikkoX;
    if (yla < kReunus) s.dy = (reuna - yla) * yksikkoY;
    else if (ala > alue.ala - kReunus && ala - yla < alue.ala - 2 * reuna) s.dy = (alue.ala - reuna - ala) * yksikkoY;

    // Past what it would cover, texts and ink: down below it, up above it, or beside it to
    // the right or the left, along one axis, as often as it must; the least of those moves
    // that keeps it in the area, down before up before right before left where two are equal.
    Musteesteet muste(hakemisto, kuva.ForeColor());
    const std::vector<Rajat> varaukset = hakemisto.varaukset();
    // The label's boxes at s, moved as a whole: the texts of a label moved by (dx, dy) are
    // those at s shifted by as many pixels.
    std::vector<Tekstiala> pohja;
    // How far a move takes it from s, in pixels.
    auto matkaPx = [&](const Siirto& t) { return std::hypot((t.dx - s.dx) / yksikkoX, (t.dy - s.dy) / yksikkoY); };
    // (oma holds pohja's boxes once the search starts: only their corners move.)
    auto siirretyt = [&](const Siirto& t) {
        const double px = (t.dx - s.dx) / yksikkoX, py = (t.dy - s.dy) / yksikkoY;
        for (std::size_t i = 0; i < oma.size(); ++i)
            for (std::size_t j = 0; j < 4; ++j) {
                oma[i].kulmat[j].x = pohja[i].kulmat[j].x + px;
                oma[i].kulmat[j].y = pohja[i].kulmat[j].y + py;
            }
    };
    // From the place tulos holds, giving up where the move reaches raja pixels.
    std::vector<std::size_t> lahella;
    auto etsi = [&](double ux, double uy, Siirto& tulos, double raja) {
        for (int kierros = 0; kierros < 60; ++kierros) {
            if (matkaPx(tulos) >= raja) return false;
            siirretyt(tulos);
            double matka = 0;
            // The label's bounds, and the most any of its boxes reaches (its advance, width and
            // height): a text farther from those bounds than that, its own reach and a pixel is
            // neither under a box nor on its line near it (voivatPeittaa, voivatLukeaYhtena).
            Rajat kaikki = Rajat::tyhjat();
            double ulottuma = 0;
            for (const Tekstiala& a : oma) {
                const Rajat ra(a);
                kaikki.lisaa(ra);
                ulottuma = std::max(ulottuma, a.askel + (ra.maxX - ra.minX) + (ra.maxY - ra.minY));
            }
            lahella.clear();
            for (std::size_t j = 0; j < piirrettyja; ++j) {
                const Rajat& rb = rajat(j);
                const double ero = std::max(
                    {rb.minX - kaikki.maxX, kaikki.minX - rb.maxX, rb.minY - kaikki.maxY, kaikki.minY - rb.maxY});
                if (!(ero > ulottuma + piirretty(j).askel + (rb.maxX - rb.minX) + (rb.maxY - rb.minY) + 2))
                    lahella.push_back(j);
            }
            for (const Tekstiala& a : oma) {
                const Rajat ra(a);
                for (const std::size_t j : lahella) {
                    const Tekstiala& b = piirretty(j);
                    const Rajat& rb = rajat(j);
                    // Over it, on its line so near a figure that the two read as one number, or
                    // just over or under a figure in its column: past it, along the line an
                    // advance beyond it, up or down the column's gap beyond it; the same drawn
                    // at the same place again is not in its way.
                    double rako = 0, askel = 0, vali = 0;
                    const bool paalla = voivatPeittaa(ra, rb) && paallekkain(a, b) > kSallittu;
                    if (!paalla && vierekkainRivilla(a, b, rako)) askel = kVieriVali;
                    else if (!paalla && !pinossa(a, b, rako, vali) &&
                             !(lajitVoivatLukeaYhtena(a, b) &&
                               voivatLukeaYhtena(ra, std::max(a.askel, b.askel), rb) &&
                               luetaanYhtena(a, b, rako, askel)))
                        continue;
                    if (samaKohta(a, b)) continue;
                    // A figure reading up or down the column reads on from what stands just
                    // past its end there ("230" over "σc"): up or down, an advance beyond it.
                    if (askel > 0 && (std::abs(a.suunta.y) > 0.5 || std::abs(b.suunta.y) > 0.5))
                        vali = std::max(vali, askel);
                    const double m = uy > 0   ? b.maxY() + vali - a.minY()
                                     : uy < 0 ? a.maxY() - b.minY() + vali
                                     : ux > 0 ? b.maxX() + askel - a.minX()
                                              : a.maxX() - b.minX() + askel;
                    matka = std::max(matka, m);
                }
                muste.kay(a,
                          [&](const Musteesteet::Este& e) { matka = std::max(matka, Musteesteet::ohi(a, e, ux, uy)); });
                for (const Rajat& v : varaukset)
                    if (voivatPeittaa(ra, v)) matka = std::max(matka, varauksenOhi(ra, v, ux, uy));
            }
            for (const Tekstiala& a : oma)
                if (a.minY() < kReunus || a.maxY() > alue.ala - kReunus ||
                    (ux != 0 && (a.minX() < kReunus || a.maxX() > alue.leveys - kReunus)))
                    return false;
            if (matka == 0) return true;
            if (matka > 1e6) return false;
            tulos.dx += ux * (matka + kRako) * yksikkoX;
            tulos.dy += uy * (matka + kRako) * yksikkoY;
        }
        return false;
    };
    // A label drawn again as it was drawn before (a diagram drawn twice), its copy still on the
    // picture, takes the move it was given then.
    std::vector<Piirroshakemisto::Sijoitus>& aiemmat = hakemisto.sijoitukset();
    for (const Piirroshakemisto::Sijoitus& a : aiemmat)
        if (a.alat == oma) return Siirto{a.dx, a.dy};
    std::vector<Tekstiala> alussa = oma;
    auto muista = [&](Siirto t) {
        aiemmat.push_back({std::move(alussa), t.dx, t.dy});
        return t;
    };
    pohja = s.dx == 0 && s.dy == 0 ? oma : alat(s.dx, s.dy);
    oma = pohja;
    std::optional<Siirto> paras;
    double parasMatka = 0;
    // A place found: kept where it is the nearest so far; its distance.
    auto ehdokas = [&](const Siirto& tulos) {
        const double m = matkaPx(tulos);
        if (!paras || m < parasMatka) {
            paras = tulos;
            parasMatka = m;
        }
        return m;
    };
    for (const auto& [sx, sy] : {std::pair{0.0, 1.0}, {0.0, -1.0}, {1.0, 0.0}, {-1.0, 0.0}}) {
        Siirto tulos = s;
        // A move no shorter than the least found cannot be the least.
        if (!etsi(sx, sy, tulos, paras ? parasMatka : 1e300)) continue;
        if (ehdokas(tulos) == 0) break;
    }
    // Where no move along one axis clears it (a line runs across it either way), beside its
    // place by steps of its first line's height, to either side, then down or up from there:
    // the least of those moves that keeps it in the window.
    const double askel = paras ? 0 : oma.front().maxY() - oma.front().minY();
    for (int k = 1; askel > 0 && k * askel < alue.leveys && (!paras || k * askel < parasMatka); ++k) {
        for (const double sx : {1.0, -1.0}) {
            if (vasen + sx * k * askel < kReunus || oikea + sx * k * askel > alue.leveys - kReunus) continue;
            for (const double sy : {1.0, -1.0}) {
                Siirto tulos{s.dx + sx * k * askel * yksikkoX, s.dy};
                if (etsi(0, sy, tulos, 1e300)) ehdokas(tulos);
            }
        }
    }
    return muista(paras ? *paras : s);
}

void rivitVapaaseen(Kuva& kuva, std::optional<double> x, double y, const std::vector<std::vector<PrintArg>>& rivit) {
    auto piirra = [&](Surface& s, double dx, double dy) {
        s.setCurrentY(y + dy);
        for (const std::vector<PrintArg>& r : rivit) {
            if (x) s.setCurrentX(*x + dx);
            else if (dx != 0) s.setCurrentX(s.CurrentX() + dx);
            s.Print(r);
        }
    };
    const Siirto siirto = vapaaPaikka(kuva, piirra);
    piirra(kuva, siirto.dx, siirto.dy);
}

namespace {

// A figure with what it draws, looked up once: its box's shape, and the writer's ink of its
// text, by which its span is narrow or not.
struct Luku {
    const Mittaluku& m;
    Kirjoitusmuoto muoto;
    Kirjoitusala k;

    explicit Luku(const Mittaluku& luku)
        : m(luku), muoto(kirjoitusmuoto(luku.teksti)), k(muoto.merkki ? kirjoituksenAla(luku.teksti) : muoto.k) {}
    bool laatikko(const ScaleSnapshot& s, Px p, Tekstiala& ala) const {
        return morvik::laatikko(s, m.teksti, muoto, p.x, p.y, m.koko, m.kulma, ala);
    }
    // A span narrower than the figure's ink: such a figure gives way to the others.
    bool kapeaJanna() const { return m.janna && !k.tyhja && m.jannaLoppu - m.jannaAlku < (k.loppu - k.alku) * m.koko; }
};

// What a figure keeps clear of: the picture's texts and ink, and the figures placed before
// it, each with its bounds; and the spans of the figures being placed, its neighbours' on
// its chain among them, which it keeps off.
struct Esteet {
    const std::vector<Tekstiala>& piirretyt;
    const std::vector<Rajat>& piirrettyjenRajat;
    Musteesteet muste;
    std::vector<Tekstiala> sijoitetut;
    std::vector<Rajat> sijoitettujenRajat;
    std::vector<Janna> jannat;
    // A figure apart being drawn, where its figures are: the ink drawn before it, which they
    // keep its room from.
    Piirroshakemisto& hakemisto;
    std::optional<std::size_t> erillinen;
    // The room reserved for texts printed later.
    std::vector<Rajat> varaukset;
    // Whether a line or an outline other than the figure's own dimension line (oma) comes
    // within kViivanVara of the box; fills are left to muste.
    bool viivanLahella(const Tekstiala& ala, const std::optional<Janna>& oma) const {
        const std::vector<Muste>& muste = hakemisto.muste();
        return hakemisto.osuuko(ala.kulmat, kViivanVara, [&](std::size_t i) {
            const Muste& v = muste[i];
            if (v.laji == Muste::Laji::Alue || v.laji == Muste::Laji::Kiekko) return false;
            return !(oma && v.laji == Muste::Laji::Viiva && jannanSuoralla(v.a, v.b, *oma));
        });
    }
    // Whether the box comes nearer than that room to the ink drawn before the figure apart;
    // or, for a figure of its own (oma, its span), whether such ink lies between the box and
    // the span: a figure apart's figure that steps over the section's lines ("≥ 73" above
    // the flange of a T-beam, its hook's detail below) reads as the section's.
    bool erillisenTiella(const Tekstiala& ala, const std::optional<Janna>& oma) const {
        if (!erillinen) return false;
        if (ennenErillista(ala.kulmat)) return true;
        if (!oma) return false;
        const std::vector<Muste>& muste = hakemisto.muste();
        const Px keski{(ala.kulmat[0].x + ala.kulmat[2].x) / 2, (ala.kulmat[0].y + ala.kulmat[2].y) / 2};
        const Px jannalla{(oma->a.x + oma->b.x) / 2, (oma->a.y + oma->b.y) / 2};
        for (const std::size_t i : hakemisto.osumat(kaista(keski, jannalla, 0.5)))
            if (muste[i].op < *erillinen) return true;
        return false;
    }
    // Whether a leader of the figure apart's figure, its pen's band, comes nearer than that
    // room to the ink drawn before the figure apart: the leader is the figure apart's line as
    // much as its stirrup is.
    bool johtoErillisenTiella(const std::array<Px, 2>& j) const {
        return erillinen && ennenErillista(kaista(j[0], j[1], 0.5));
    }
    // Whether ink drawn before the figure apart comes nearer than its room to the shape.
    bool ennenErillista(const std::array<Px, 4>& kulmat) const {
        const std::vector<Muste>& muste = hakemisto.muste();
        return hakemisto.osuuko(kulmat, Piirroshakemisto::kErillisenVara,
                                [&](std::size_t i) { return muste[i].op < *erillinen; });
    }
};

Janna jannaKuvassa(const ScaleSnapshot& s, const Jana& j) {
    return {Px{s.toDeviceX(j.ax), s.toDeviceY(j.ay)}, Px{s.toDeviceX(j.bx), s.toDeviceY(j.by)}};
}

// A figure too long for its span that had to stand beyond the span's end on its line gets
// its own leader, so that it reads as its span's: the dimension line drawn on from that end
// to the figure's far end, in pixels. None for a figure over its span or stepped off its
// line (which stands over its span's middle).
std::optional<std::array<Px, 2>> johto(const Tekstiala& ala, const Janna& j) {
    const double pituus = std::hypot(j.b.x - j.a.x, j.b.y - j.a.y);
    if (!(pituus > 0.5) || !std::isfinite(pituus)) return std::nullopt;
    const Px u{(j.b.x - j.a.x) / pituus, (j.b.y - j.a.y) / pituus}, n{-u.y, u.x};
    const auto pituudelta = projektio(ala, u.x, u.y), poikki = projektio(ala, n.x, n.y);
    const double a0 = pituudelta[0] - (j.a.x * u.x + j.a.y * u.y), a1 = pituudelta[1] - (j.a.x * u.x + j.a.y * u.y);
    // Only a figure longer than its span.
    if (a1 - a0 <= pituus) return std::nullopt;
    // Beside the line: not stepped off it by more than its own height.
    const double q0 = poikki[0] - (j.a.x * n.x + j.a.y * n.y), q1 = poikki[1] - (j.a.x * n.x + j.a.y * n.y);
    if (std::min(std::abs(q0), std::abs(q1)) > q1 - q0 && q0 * q1 > 0) return std::nullopt;
    const double keski = (a0 + a1) / 2;
    auto kohta = [&](double t) { return Px{j.a.x + t * u.x, j.a.y + t * u.y}; };
    if (keski > pituus) return std::array<Px, 2>{kohta(pituus), kohta(a1)};
    if (keski < 0) return std::array<Px, 2>{kohta(0), kohta(a0)};
    return std::nullopt;
}

// The leader's band, as wide as its pen and the room a figure keeps from a line, as a box.
Tekstiala johdonAla(const std::array<Px, 2>& j) {
    Tekstiala t;
    t.kulmat = kaista(j[0], j[1], 0.5 + kViivanVara);
    return t;
}

// The box grown by d on both sides across its writing direction.
Tekstiala korkeampi(const Tekstiala& a, double d) {
    Tekstiala b = a;
    const Px n{-a.suunta.y, a.suunta.x};
    const Px k{(a.kulmat[0].x + a.kulmat[2].x) / 2, (a.kulmat[0].y + a.kulmat[2].y) / 2};
    for (Px& p : b.kulmat) {
        const double puoli = (p.x - k.x) * n.x + (p.y - k.y) * n.y < 0 ? -d : d;
        p = Px{p.x + puoli * n.x, p.y + puoli * n.y};
    }
    return b;
}

// Where the figure stands, and whether it is clear there: where no move helps, its reference
// point, brought in where it would leave the window.
struct Paikka {
    Px p;
    bool vapaa = true;
};
Paikka paikka(const Luku& luku, Esteet& esteet, const Piirtoala& alue, const ScaleSnapshot& s) {
    const Mittaluku& m = luku.m;
    const double c = std::cos(m.kulma), sn = std::sin(m.kulma);
    Tekstiala ala;
    if (!luku.laatikko(s, Px{m.x, m.y}, ala)) return {Px{m.x, m.y}};
    // A figure that would leave the window at a side comes in by as much, off its line if
    // its line runs out of the window.
    Px kanta{m.x, m.y};
    const double ux = s.pixelsPerUnitX != 0 ? 1 / s.pixelsPerUnitX : 0;
    const double uy = s.pixelsPerUnitY != 0 ? 1 / s.pixelsPerUnitY : 0;
    const double reuna = kReunus + kSallittu;
    if (ala.minX() < kReunus) kanta.x += (reuna - ala.minX()) * ux;
    else if (ala.maxX() > alue.leveys - kReunus) kanta.x -= (ala.maxX() - alue.leveys + reuna) * ux;
    if (ala.minY() < kReunus) kanta.y += (reuna - ala.minY()) * uy;
    else if (ala.maxY() > alue.ala - kReunus) kanta.y -= (ala.maxY() - alue.ala + reuna) * uy;
    auto kohta = [&](double siirto) { return Px{kanta.x + siirto * c, kanta.y + siirto * sn}; };
    // A dimension figure's own line, which it may stand beside.
    const std::optional<Janna> oma = m.janna ? std::optional<Janna>(jannaKuvassa(s, m.viiva)) : std::nullopt;
    // First a place that keeps that room from every line but its own; where there is none,
    // one that only stays off them.
    bool tarkka = true;
    auto vapaaKohdassa = [&](Px p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        if (!luku.laatikko(s, p, ala)) return true;
        if (ala.minX() < kReunus || ala.maxX() > alue.leveys - kReunus || ala.minY() < kReunus ||
            ala.maxY() > alue.ala - kReunus)
            return false;
        double rako = 0, askel = 0, vali = 0;
        const Rajat r(ala);
        // Read for running on with a little more height than it has: a figure that only
        // touches another's line (a corner on a corner, down a step) is written where the
        // rounding of its point brings it onto that line.
        const Tekstiala kasvanut = korkeampi(ala, kViivanVara);
        auto tiella = [&](const std::vector<Tekstiala>& tekstit, const std::vector<Rajat>& rajat) {
            for (std::size_t j = 0; j < tekstit.size(); ++j) {
                const Tekstiala& e = tekstit[j];
                if (((voivatPeittaa(r, rajat[j]) && paallekkain(ala, e) > kSallittu) ||
                     (lajitVoivatLukeaYhtena(ala, e) && voivatLukeaYhtena(r, ala.askel + 2 * kViivanVara, rajat[j]) &&
                      luetaanYhtena(kasvanut, e, rako, askel)) ||
                     vierekkainRivilla(ala, e, rako) || pinossa(ala, e, rako, vali)) &&
                    !samaKohta(ala, e))
                    return true;
            }
            return false;
        };
        // Its leader, where it gets one, runs clear of every text as well, and in a figure
        // apart keeps that figure's room from the ink drawn before it.
        if (oma) {
            if (const std::optional<std::array<Px, 2>> j = johto(ala, *oma)) {
                const Tekstiala johdin = johdonAla(*j);
                const Rajat rj(johdin);
                for (const std::vector<Tekstiala>* tekstit : {&esteet.piirretyt, static_cast<const std::vector<Tekstiala>*>(&esteet.sijoitetut)})
                    for (const Tekstiala& e : *tekstit)
                        if (voivatPeittaa(rj, Rajat(e)) && paallekkain(johdin, e) > 0) return false;
                if (esteet.johtoErillisenTiella(*j)) return false;
            }
        }
        return (!m.janna || omallaJannalla(ala, jannaKuvassa(s, m.viiva), esteet.jannat)) &&
               !tiella(esteet.piirretyt, esteet.piirrettyjenRajat) &&
               !tiella(esteet.sijoitetut, esteet.sijoitettujenRajat) && !esteet.muste.tiella(ala) &&
               !esteet.erillisenTiella(ala, oma) && !varatulla(esteet.varaukset, r) &&
               !(tarkka && oma && esteet.viivanLahella(ala, oma));
    };
    auto vapaa = [&](double siirto) { return vapaaKohdassa(kohta(siirto)); };
    for (const bool t : {true, false}) {
        tarkka = t;
        if (vapaa(0)) return {kanta};
        // The moves to try, least first: outside the span (or along the line) on either side, a
        // quarter of an advance further each time, up to four advances; for a figure that fits
        // its span, also to the middle of it.
        const Kirjoitusala& k = luku.k;
        const double pykala = 100 * m.koko / 4;
        const double jalkeen = m.janna ? m.jannaLoppu + pykala - k.alku * m.koko : pykala;
        const double ennen = m.janna ? m.jannaAlku - pykala - k.loppu * m.koko : -pykala;
        std::vector<double> siirrot;
        // A figure that fits its span may also stand in its middle, or along it by quarter
        // advances with its own middle in the span's middle half: at an end of the span it
        // would meet what stands at that face (the diagram's arrows beside the section's top
        // and bottom faces, drawn after it).
        if (m.janna && !luku.kapeaJanna()) {
            siirrot.push_back((m.jannaAlku + m.jannaLoppu - (k.alku + k.loppu) * m.koko) / 2);
            const double neljannes = (m.jannaLoppu - m.jannaAlku) / 4;
            for (int i = 1; i <= 16; ++i)
                for (const double siirto : {i * pykala, -i * pykala}) {
                    const double keski = (k.alku + k.loppu) * m.koko / 2 + siirto;
                    if (k.alku * m.koko + siirto >= m.jannaAlku && k.loppu * m.koko + siirto <= m.jannaLoppu &&
                        keski >= m.jannaAlku + neljannes && keski <= m.jannaLoppu - neljannes)
                        siirrot.push_back(siirto);
                }
        }
        for (int i = 0; i <= 16; ++i) {
            siirrot.push_back(jalkeen + i * pykala);
            siirrot.push_back(ennen - i * pykala);
        }
        std::stable_sort(siirrot.begin(), siirrot.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
        for (const double siirto : siirrot)
            if (vapaa(siirto)) return {kohta(siirto)};
        // A figure of no span (a bend's radius in its detail) with no room along its
        // direction: stepped across it too, by quarter advances, nearest first, no further
        // than the moves along it go, so that it stays at what it names.
        if (!m.janna) {
            struct Sivuun {
                double matka, siirto, sivuun;
            };
            std::vector<Sivuun> sivuun;
            const double raja = 16.5 * pykala;
            std::vector<double> pitkin{0};
            pitkin.insert(pitkin.end(), siirrot.begin(), siirrot.end());
            for (const double siirto : pitkin)
                for (int i = -16; i <= 16; ++i)
                    if (i != 0 && std::hypot(siirto, i * pykala) <= raja)
                        sivuun.push_back({std::hypot(siirto, i * pykala), siirto, i * pykala});
            std::stable_sort(sivuun.begin(), sivuun.end(),
                             [](const Sivuun& a, const Sivuun& b) { return a.matka < b.matka; });
            for (const auto& [matka, siirto, poikki] : sivuun) {
                const Px q = kohta(siirto);
                const Px p{q.x - poikki * sn, q.y + poikki * c};
                if (vapaaKohdassa(p)) return {p};
            }
        }
        // A figure with no room along its line (a span too narrow for it between neighbours):
        // over the middle of its span, stepped off the line by quarter advances, up to four on
        // the side it stands on and six on the other, clear of the extension lines at its
        // span's ends.
        if (m.janna) {
            const double keski = (m.jannaAlku + m.jannaLoppu - (k.alku + k.loppu) * m.koko) / 2;
            const double puoli = (m.x - m.viiva.ax) * -sn + (m.y - m.viiva.ay) * c < 0 ? -1 : 1;
            // Nearest first; on the other side of the line where its own is taken (the web's
            // figure of a ledge beam, boxed in between the section and its line).
            // (Crossing over, the figure passes its line and the ends of its extension lines
            // first, so that side looks further.)
            for (int i = 1; i <= 24; ++i) {
                for (const double sivu : {puoli, -puoli}) {
                    if (sivu == puoli && i > 16) continue;
                    const Px p{m.x + keski * c - sivu * i * pykala * sn, m.y + keski * sn + sivu * i * pykala * c};
                    if (vapaaKohdassa(p)) return {p};
                }
            }
            // Still none that keeps its room from the lines: the places along the line again,
            // across it on the other side, nearest first, before any that touches a line (the
            // bottom cover's "35" of a ledge beam, its column below the span taken by the
            // ledge height's figure and its chain's end by the ledge widths' line).
            if (tarkka) {
                // Each place with its distance, measured once for the sort.
                struct Ristiin {
                    double matka, siirto, sivuun;
                };
                std::vector<Ristiin> ristiin;
                ristiin.reserve(siirrot.size() * 24);
                for (const double siirto : siirrot)
                    for (int i = 1; i <= 24; ++i)
                        ristiin.push_back({std::hypot(siirto, i * pykala), siirto, i * pykala});
                std::stable_sort(ristiin.begin(), ristiin.end(),
                                 [](const Ristiin& a, const Ristiin& b) { return a.matka < b.matka; });
                // Wholly across the line's run: beyond the span's end, where the line is not
                // drawn, a figure over it would be struck by its leader.
                auto tuolla = [&](const Tekstiala& a, double alkuun) {
                    const Janna j = *oma;
                    const double n = std::hypot(j.b.x - j.a.x, j.b.y - j.a.y);
                    return std::all_of(a.kulmat.begin(), a.kulmat.end(), [&](Px k) {
                        return ((k.x - j.a.x) * (j.b.y - j.a.y) - (k.y - j.a.y) * (j.b.x - j.a.x)) / n * alkuun <=
                               -(0.5 + kViivanVara);
                    });
                };
                Tekstiala alussa;
                if (oma && luku.laatikko(s, kanta, alussa)) {
                    const Px kp{(alussa.kulmat[0].x + alussa.kulmat[2].x) / 2, (alussa.kulmat[0].y + alussa.kulmat[2].y) / 2};
                    const double alkuun = (kp.x - oma->a.x) * (oma->b.y - oma->a.y) - (kp.y - oma->a.y) * (oma->b.x - oma->a.x);
                    for (const auto& [matka, siirto, sivuun] : ristiin) {
                        const Px q = kohta(siirto);
                        const Px p{q.x + puoli * sivuun * sn, q.y - puoli * sivuun * c};
                        // Which side the box stands on first: it is cheaper to know than
                        // whether the place is clear (which reads the box the same).
                        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
                        luku.laatikko(s, p, ala);
                        if (!tuolla(ala, alkuun > 0 ? 1 : -1)) continue;
                        if (vapaaKohdassa(p)) return {p};
                    }
                }
            }
        }
    }
    return {kanta, false};
}

}  // namespace

Mittaluku mittaluvuksi(const std::string& teksti, double x, double y, double koko, double kulma,
                       const std::optional<Jana>& jana) {
    Mittaluku m{teksti, x, y, koko, kulma, false, 0, 0, {}};
    if (!jana) return m;
    m.viiva = *jana;
    // The span's ends as distances along the writing direction from the reference point.
    const double c = std::cos(kulma), sn = std::sin(kulma);
    const double a = (jana->ax - x) * c + (jana->ay - y) * sn;
    const double b = (jana->bx - x) * c + (jana->by - y) * sn;
    m.janna = true;
    m.jannaAlku = std::min(a, b);
    m.jannaLoppu = std::max(a, b);
    return m;
}

namespace {

// A figure whose reference point stands farther along its line from its span than the
// search for its place reaches (four advances past the place just outside the span) would
// be placed out there, among what it does not measure (the web's figure of a T-beam with a
// thick flange, set below the section, beside the report block's figures): it starts from
// the middle of its span instead where it fits there, else from just outside the span's
// nearer end, where its leader joins it to its line.
Mittaluku janallaan(const Mittaluku& m) {
    if (!m.janna) return m;
    const Luku luku(m);
    const Kirjoitusala& k = luku.k;
    if (k.tyhja) return m;
    const double askel = 100 * m.koko, pykala = askel / 4;
    const double alku = k.alku * m.koko, loppu = k.loppu * m.koko;
    double siirto = 0;
    if (loppu < m.jannaAlku - pykala - 4 * askel) siirto = m.jannaAlku - pykala - loppu;
    else if (alku > m.jannaLoppu + pykala + 4 * askel) siirto = m.jannaLoppu + pykala - alku;
    if (siirto == 0) return m;
    if (m.jannaLoppu - m.jannaAlku >= loppu - alku) siirto = (m.jannaAlku + m.jannaLoppu - alku - loppu) / 2;
    Mittaluku t = m;
    t.x += siirto * std::cos(m.kulma);
    t.y += siirto * std::sin(m.kulma);
    t.jannaAlku -= siirto;
    t.jannaLoppu -= siirto;
    return t;
}

}  // namespace

std::vector<Px> mittaluvutVapaaksi(const Kuva& kuva, const std::vector<Mittaluku>& annetut) {
    std::vector<Mittaluku> luvut;
    luvut.reserve(annetut.size());
    for (const Mittaluku& m : annetut) luvut.push_back(janallaan(m));
    Piirroshakemisto& hakemisto = kuva.hakemisto();
    const std::vector<Tekstiala>& piirretyt = hakemisto.tekstit();
    Esteet esteet{piirretyt,
                  hakemisto.rajat(),
                  Musteesteet(hakemisto, kuva.ForeColor()),
                  {},
                  {},
                  {},
                  hakemisto,
                  hakemisto.avoinErillinen(),
                  hakemisto.varaukset()};
    const Piirtoala alue = piirtoala(kuva);
    const ScaleSnapshot s = kuva.snapshot();
    for (const Mittaluku& m : luvut)
        if (m.janna) esteet.jannat.push_back(jannaKuvassa(s, m.viiva));
    // The figures that fit their spans take their places first; those whose span is narrower
    // than they are give way to them.
    std::vector<Luku> kuvaukset;
    kuvaukset.reserve(luvut.size());
    for (const Mittaluku& m : luvut) kuvaukset.emplace_back(m);
    std::vector<std::size_t> jarjestys;
    for (std::size_t i = 0; i < luvut.size(); ++i)
        if (!kuvaukset[i].kapeaJanna()) jarjestys.push_back(i);
    for (std::size_t i = 0; i < luvut.size(); ++i)
        if (kuvaukset[i].kapeaJanna()) jarjestys.push_back(i);
    // The figures in that order, each where it stands clear, or at its reference point (kept
    // by the figures that found no place).
    const std::size_t sijoitettuja = esteet.sijoitetut.size();
    auto sijoita = [&](const std::vector<std::size_t>& j, std::vector<Px>& paikat, std::vector<std::size_t>& ilman) {
        esteet.sijoitetut.resize(sijoitettuja);
        esteet.sijoitettujenRajat.resize(sijoitettuja);
        for (const std::size_t i : j) {
            const Paikka p = paikka(kuvaukset[i], esteet, alue, s);
            if (!p.vapaa) ilman.push_back(i);
            paikat[i] = p.p;
            Tekstiala ala;
            if (kuvaukset[i].laatikko(s, paikat[i], ala)) {
                // Its leader, which the figures after it keep off.
                const std::optional<std::array<Px, 2>> j =
                    luvut[i].janna ? johto(ala, jannaKuvassa(s, luvut[i].viiva)) : std::nullopt;
                esteet.sijoitettujenRajat.emplace_back(ala);
                esteet.sijoitetut.push_back(std::move(ala));
                if (j) {
                    Tekstiala johdin = johdonAla(*j);
                    johdin.teksti.clear();
                    esteet.sijoitettujenRajat.emplace_back(johdin);
                    esteet.sijoitetut.push_back(std::move(johdin));
                }
            }
        }
    };
    std::vector<Px> paikat(luvut.size());
    std::vector<std::size_t> ilman;
    sijoita(jarjestys, paikat, ilman);
    if (ilman.empty()) return paikat;
    // A figure that found no place may find one before the figures that had to leave their
    // own spans, which have no claim to where they went: those go after it and look again.
    auto omallaan = [&](std::size_t i) {
        const Mittaluku& m = luvut[i];
        if (!m.janna) return true;
        const double c = std::cos(m.kulma), sn = std::sin(m.kulma);
        const double siirto = (paikat[i].x - m.x) * c + (paikat[i].y - m.y) * sn;
        const Kirjoitusala& k = kuvaukset[i].k;
        const double keski = siirto + (k.alku + k.loppu) * m.koko / 2;
        return keski >= m.jannaAlku && keski <= m.jannaLoppu;
    };
    std::vector<std::size_t> uusi;
    for (const std::size_t i : jarjestys)
        if (std::find(ilman.begin(), ilman.end(), i) == ilman.end() && omallaan(i)) uusi.push_back(i);
    for (const std::size_t i : ilman) uusi.push_back(i);
    for (const std::size_t i : jarjestys)
        if (std::find(ilman.begin(), ilman.end(), i) == ilman.end() && !omallaan(i)) uusi.push_back(i);
    std::vector<Px> toiset(luvut.size());
    std::vector<std::size_t> toisetIlman;
    sijoita(uusi, toiset, toisetIlman);
    return toisetIlman.size() < ilman.size() ? toiset : paikat;
}

namespace {

// Where the writer leaves the x it is given, writing the text from (x, y).
double kirjoituksenLoppuX(Ohjelma& o, const std::string& teksti, double x, double y, double koko, double kulma) {
    Surface luonnos(SurfaceKind::PictureBox);
    luonnos.setRecordsTextsOnly(true);
    kirjoita(o, luonnos, std::string_view(teksti), x, y, koko, kulma, 1);
    return x;
}

}  // namespace

namespace {

void johtoviiva(Kuva& kuva, const std::string& teksti, Px p, double koko, double kulma, const Jana& jana) {
    const ScaleSnapshot s = kuva.snapshot();
    Tekstiala ala;
    if (!kirjoituksenLaatikko(s, teksti, p.x, p.y, koko, kulma, ala)) return;
    const std::optional<std::array<Px, 2>> j = johto(ala, jannaKuvassa(s, jana));
    if (!j) return;
    auto kayttaja = [&](Px q) { return Px{q.x / s.pixelsPerUnitX + s.left, q.y / s.pixelsPerUnitY + s.top}; };
    const Px a = kayttaja((*j)[0]), b = kayttaja((*j)[1]);
    kuva.Line(a.x, a.y, b.x, b.y);
}

}  // namespace

void Mittaluvut::luku(const std::string& teksti, double x, double y, double koko, double kulma,
                      const std::optional<Jana>& jana, double* jaettu) {
    if (!piirretaan_) {
        luvut_.push_back(mittaluvuksi(teksti, x, y, koko, kulma, jana));
        arvot_.emplace_back();
        return;
    }
    const Px p = seuraava_ < paikat_.size() ? paikat_[seuraava_] : Px{x, y};
    ++seuraava_;
    // The span it dimensions, noted with the figure for what reads the picture.
    if (jana && !teksti.empty()) {
        const Janna j = jannaKuvassa(o_.Kuva().snapshot(), *jana);
        o_.Kuva().hakemisto().mittaTulossa(j.a, j.b, mitoitus_);
    }
    auto kirjoitaKuvaan = [&](double& kx, double& ky) {
        if (kirjoittaja_) kirjoittaja_(o_.Kuva(), teksti, kx, ky, koko, kulma, 1);
        else kirjoita(o_, o_.Kuva(), std::string_view(teksti), kx, ky, koko, kulma, 1);
    };
    double px = p.x, py = p.y;
    if (p.x == x && p.y == y) {
        // At its reference point, as the drawing gives it, to the last bit; the caller's
        // variable moves with the writer.
        kirjoitaKuvaan(jaettu ? (*jaettu = x, *jaettu) : px, py);
        return;
    }
    kirjoitaKuvaan(px, py);
    if (jaettu) *jaettu = kirjoituksenLoppuX(o_, teksti, x, y, koko, kulma);
    if (jana) johtoviiva(o_.Kuva(), teksti, p, koko, kulma, *jana);
}

void Mittaluvut::sijoita() {
    paikat_ = mittaluvutVapaaksi(o_.Kuva(), luvut_);
    mitoitus_ = o_.Kuva().hakemisto().uusiMitoitus();
    piirretaan_ = true;
    seuraava_ = 0;
}

void mittaluku(Ohjelma& o, const std::string& teksti, double x, double y, double koko, double kulma,
               const std::optional<Jana>& jana, double* jaettu, const Kirjoittaja& kirjoittaja) {
    Mittaluvut yksi(o, kirjoittaja);
    yksi.luku(teksti, x, y, koko, kulma, jana, jaettu);
    yksi.sijoita();
    yksi.luku(teksti, x, y, koko, kulma, jana, jaettu);
}

}  // namespace morvik

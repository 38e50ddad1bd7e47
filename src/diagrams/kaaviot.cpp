// The eight compression-zone diagrams, one engine. Every diagram runs the same steps in
// the same order: caption, stress strips, the strain line, the force arrows, the strain and
// stress symbols each followed by its value, the reinforcement lines of a beam's ultimate
// state, the two-bar check and the service moments. The labels come after the lines so that
// each can be placed clear of them. What sets a section type and
// a limit state apart (strip count, widths and colour, where each symbol stands and how
// far its value is raised, which arrow construction) is given by each routine below.
//
// Positions are those of the picture: several are given with bare widths and depths
// (b, h, ac, dTanko) where x0 + mk b and y0 + mk depth would be the frame's; in the frame
// the calculation leaves they are the same points.
#include "diagrams/kaaviot.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "drawing/ohitus.h"
#include "drawing/piirroshakemisto.h"
#include "drawing/tekstialat.h"
#include "lettering/kirjaimisto.h"
#include "materials/detaljointi.h"
#include "platform/draw/font_metrics.h"
#include "platform/text/numbers.h"

namespace morvik {

using namespace platform;

namespace {

constexpr Color kMusta = QBColor(0);

struct Piste {
    double x = 0, y = 0;
};

// A stroke-font symbol and the value printed after it. Its reference point is taken
// when it is drawn, since some follow the print position the text before left. Before
// the value CurrentY is raised by nousu, or set to yAsetus where that is given.
struct Merkinta {
    const Kaavamerkki* merkki;
    std::function<Piste(const Surface&)> kohta;
    double koko;
    double nousu = 0;
    std::optional<double> yAsetus;
    std::string teksti;
    // The highest the value's top may stand: a label the report's lines will be printed
    // over later keeps below them, though they are not on the picture yet.
    std::optional<double> ylin = std::nullopt;
};

// The stress strips: N strips of thickness x/N from the top face, each at the stress of
// its upper edge, drawn from the base line xe to the right, kF picture units a newton.
// Strip i is leveysYla wide while yla(i t) holds, else leveysAla.
struct Kaistat {
    int N = 200;
    double kF = 0;
    double leveysYla = 0, leveysAla = 0;
    std::function<bool(double alareuna)> yla;
    // The force as w t fcd times the parabola's factor, not w t times the stress.
    bool kerroinViimeisena = false;
    Color vari = RGB(196, 196, 196);
};

// The force arrows. Rectangle construction: the concrete arrow's shaft twice with its
// barbs to absolute points, at y0 + mk ac; the steel arrow at y0 + mk dTanko2, its tip
// set again at the given point, then the right edge from (reunaX, 0) to (reunaX,
// reunaAla). The other construction (T-beam, the slab's ultimate state): both arrows at
// the bare depths, each barb a step from the tip, the tip set again between them.
struct Nuolet {
    bool suorakaiteen = true;
    double xe = 0;
    double betoni = 0;           // depth of the concrete arrow, as the construction takes it
    double teras = 0;            // depth of the steel arrow
    Piste karki;                 // the steel arrow's tip as set again (rectangle construction)
    std::optional<Piste> reuna;  // the right edge redrawn down to (x, y)
};

// U12 to U14: the bar line, As0 raised to Asmin, the required area and the ratio.
struct Raudoitus {
    double X = 0;
    std::optional<double> Y;  // the bar line's height, where it is set
    int tyhjiaRiveja = 0;     // empty lines printed before the bar line
    bool ala = true;          // the provided area on the bar line
    const char* tarve = "As tarv= ";
};

struct Kaavio {
    double xe = 0;  // the base line: the section's right edge
    Kaistat kaistat;
    std::vector<Merkinta> merkinnat;
    std::optional<Raudoitus> raudoitus;
    double viivanSyvyys = 0;  // the strain line's lower end (d)
    Nuolet nuolet;
    bool kahdenTangon = false;
    std::optional<double> momentitJakaja;  // service moments at y0 - SH / this
};

double jannitys(double e, double fcd) {
    const double v = 1 - e / 0.002;
    return e > 0.002 ? fcd : fcd * (1 - v * v);
}

double tankoala(const Suunnittelutila& t) { return t.tankoA[static_cast<std::size_t>(t.tankoIndeksi)]; }

void kaistat(Ohjelma& o, const Kaavio& k, double x) {
    const Suunnittelutila& t = o.tila;
    Surface& kuva = o.Kuva();
    const Kaistat& s = k.kaistat;
    const double paksuus = x / s.N;
    for (int i = 1; i <= s.N; ++i) {
        const double e = t.epsC * (s.N - (i - 1)) / s.N;
        const double w = s.yla && !s.yla(i * paksuus) ? s.leveysAla : s.leveysYla;
        double F = 0;
        if (s.kerroinViimeisena) {
            const double v = 1 - e / 0.002;
            F = e > 0.002 ? w * paksuus * t.fcd : w * paksuus * t.fcd * (1 - v * v);
        } else {
            F = w * paksuus * jannitys(e, t.fcd);
        }
        const double y = (i - 1) * paksuus + paksuus / 2;
        kuva.Line(k.xe, t.y0 + t.mk * y, k.xe + s.kF * F, t.y0 + t.mk * y, s.vari);
    }
}

// Each symbol with its value, where nothing already drawn is in the way.
void merkinnat(Ohjelma& o, const Kaavio& k) {
    morvik::Kuva& kuva = o.Kuva();
    for (const Merkinta& m : k.merkinnat) {
        const Piste p = m.kohta(kuva);
        // The value's top as the label stands unmoved.
        double yla = 0;
        auto piirra = [&m, p, &yla](Surface& s, double dx, double dy) {
            kaavamerkki(s, *m.merkki, p.x + dx, p.y + dy, m.koko, 0);
            if (m.yAsetus) s.setCurrentY(*m.yAsetus + dy);
            else s.setCurrentY(s.CurrentY() - m.nousu);
            yla = s.CurrentY() - dy;
            s.Print(m.teksti);
        };
        Siirto siirto = vapaaPaikka(kuva, piirra);
        if (m.ylin && yla + siirto.dy < *m.ylin) {
            // Searched again from just below the limit.
            const double alas = *m.ylin - yla;
            siirto = vapaaPaikka(kuva, [&piirra, alas](Surface& s, double dx, double dy) { piirra(s, dx, dy + alas); });
            siirto.dy += alas;
        }
        piirra(kuva, siirto.dx, siirto.dy);
    }
}

void raudoitus(Ohjelma& o, const Raudoitus& r) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const double A = tankoala(t);
    for (int i = 0; i < r.tyhjiaRiveja; ++i) kuva.Print();
    const double y = r.Y ? *r.Y : kuva.CurrentY();
    std::string rivi = signBlank(t.tankolukuV) + " " + t.paaTeksti;
    if (r.ala) rivi += "    " + defaultText(Int(t.tankolukuV * A), o.locale().decimalSeparator);
    if (t.Asmin > t.As0) t.As0 = t.Asmin;
    const PrintArg tarve = Int(t.As0);
    const PrintArg suhde = Int(10000 * t.tankolukuV * A / t.B / t.d) / 100;
    // The three lines together, one under the other in the label column.
    rivitVapaaseen(kuva, r.X, y, {{rivi}, {r.tarve, tarve}, {"Raud suhde%", suhde}});
}

// The strain line's scale: a strain of 0.035 across the picture's width, or less where the
// line would run out of the drawing area or through a text already on the picture, or come
// near a figure that stands apart (the stirrup detail beside a web): then the largest that
// keeps it clear, in steps of 3 %, down to a quarter. Its zero stays at the neutral axis
// whatever the scale.
double venymaAsteikko(const morvik::Kuva& kuva, const Kaavio& k, const Suunnittelutila& t) {
    const double taysi = kuva.ScaleWidth() / 0.035;
    const ScaleSnapshot s = kuva.snapshot();
    const Piirtoala alue = piirtoala(kuva);
    Piirroshakemisto& hakemisto = kuva.hakemisto();
    const std::vector<Tekstiala>& tekstit = hakemisto.tekstit();
    const double y1 = s.toDeviceY(t.y0), y2 = s.toDeviceY(t.y0 + t.mk * k.viivanSyvyys);
    const std::vector<Rajat>& rajat = hakemisto.rajat();
    // The figures apart, read once: the boxes of their texts and of their ink (a line the band
    // its pen covers, anything else its bounds), and the bounds of them all.
    std::vector<Tekstiala> erillisten;
    Rajat erillistenRajat = Rajat::tyhjat();
    {
        const DisplayList& lista = kuva.displayList();
        const std::vector<Muste>& muste = hakemisto.muste();
        for (const Piirroshakemisto::Jakso& e : hakemisto.erilliset()) {
            for (std::size_t i = e.alku; i < e.loppu; ++i) {
                Tekstiala a;
                if (tekstinAla(lista, lista.ops()[i], a)) erillisten.push_back(std::move(a));
            }
            // The items are in the order of the list.
            const auto alku = std::lower_bound(muste.begin(), muste.end(), e.alku,
                                               [](const Muste& m, std::size_t op) { return m.op < op; });
            for (auto m = alku; m != muste.end() && m->op < e.loppu; ++m) {
                Tekstiala a;
                if (m->laji == Muste::Laji::Viiva) a.kulmat = kaista(m->a, m->b, m->puolileveys);
                else a.kulmat = {Px{m->minX, m->minY}, Px{m->maxX, m->minY}, Px{m->maxX, m->maxY}, Px{m->minX, m->maxY}};
                erillisten.push_back(std::move(a));
            }
        }
        for (const Tekstiala& a : erillisten) erillistenRajat.lisaa(Rajat(a));
    }
    // Twice the room the check asks for: the line ends where it reads apart from the detail.
    const double vara = 2 * Piirroshakemisto::kErillisenVara;
    auto erillisetOhi = [&](const Tekstiala& viiva) {
        const Rajat r(viiva);
        if (r.maxX < erillistenRajat.minX - vara || r.minX > erillistenRajat.maxX + vara ||
            r.maxY < erillistenRajat.minY - vara || r.minY > erillistenRajat.maxY + vara)
            return true;
        return std::none_of(erillisten.begin(), erillisten.end(),
                            [&](const Tekstiala& a) { return paallekkain(viiva, a) > -vara; });
    };
    // A segment as a band a pixel wide on each side of it, clear of every text (a text whose
    // bounds lie apart from the band's is clear of it).
    auto ohi = [&](Px a, Px b) {
        const double n = std::hypot(b.x - a.x, b.y - a.y);
        if (n == 0) return true;
        const double nx = -(b.y - a.y) / n, ny = (b.x - a.x) / n;
        Tekstiala viiva;
        viiva.kulmat = {Px{a.x + nx, a.y + ny}, Px{b.x + nx, b.y + ny}, Px{b.x - nx, b.y - ny}, Px{a.x - nx, a.y - ny}};
        const Rajat r(viiva);
        for (std::size_t i = 0; i < tekstit.size(); ++i) {
            const Rajat& e = rajat[i];
            if (e.maxX <= r.minX || e.minX >= r.maxX || e.maxY <= r.minY || e.minY >= r.maxY) continue;
            if (paallekkain(viiva, tekstit[i]) > 0) return false;
        }
        return erillisetOhi(viiva);
    };
    // The line and its return to the base line at the depth d.
    auto vapaa = [&](double kE) {
        const Px a{s.toDeviceX(k.xe + kE * t.epsC), y1}, b{s.toDeviceX(k.xe - kE * t.epsS1), y2};
        if (std::min(a.x, b.x) < 0 || std::max(a.x, b.x) > alue.leveys) return false;
        return ohi(a, b) && ohi(b, Px{s.toDeviceX(k.xe), y2});
    };
    for (double kE = taysi; kE >= taysi / 4; kE *= 0.97)
        if (vapaa(kE)) return kE;
    return taysi;
}

void venymaviiva(Ohjelma& o, const Kaavio& k) {
    const Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const double kE = venymaAsteikko(kuva, k, t);
    kuva.Line(k.xe + kE * t.epsC, t.y0, k.xe - kE * t.epsS1, t.y0 + t.mk * k.viivanSyvyys, kMusta);
    kuva.LineTo(k.xe, t.y0 + t.mk * k.viivanSyvyys);
}

void nuolet(Ohjelma& o, const Nuolet& n) {
    Surface& kuva = o.Kuva();
    const double La = kuva.ScaleHeight() / 20, Lb = kuva.ScaleHeight() / 70;
    const double xe = n.xe;
    if (n.suorakaiteen) {
        const double yc = n.betoni;
        kuva.Line(xe + La, yc, xe, yc, kMusta);
        kuva.LineTo(xe + Lb, yc - Lb, kMusta);
        kuva.Line(xe + La, yc, xe, yc, kMusta);
        kuva.LineTo(xe + Lb, yc + Lb, kMusta);
        const double ys = n.teras;
        kuva.Line(xe, ys, xe + La, ys, kMusta);
        kuva.LineTo(xe + La - Lb, ys - Lb, kMusta);
        kuva.PSet(n.karki.x, n.karki.y);
        kuva.LineStep(-Lb, Lb);
    } else {
        kuva.Line(xe + La, n.betoni, xe, n.betoni, kMusta);
        kuva.LineStep(Lb, -Lb, kMusta);
        kuva.PSet(xe, n.betoni);
        kuva.LineStep(Lb, Lb, kMusta);
        kuva.Line(xe, n.teras, xe + La, n.teras, kMusta);
        kuva.LineStep(-Lb, -Lb, kMusta);
        kuva.PSet(xe + La, n.teras);
        kuva.LineStep(-Lb, Lb, kMusta);
    }
    if (n.reuna) {
        kuva.PSet(n.reuna->x, 0);
        kuva.LineTo(n.reuna->x, n.reuna->y);
    }
}

// The box round the steel arrow's head as nuolet draws it, (x1, y1, x2, y2): the tip and
// its two barbs, Lb back from it and Lb above and below its level.
std::array<double, 4> teraksenKarki(const Nuolet& n, double SH) {
    const double La = SH / 20, Lb = SH / 70;
    const double xt = n.xe + La, ys = n.teras;
    std::array<double, 4> r{xt - Lb, ys - Lb, xt, ys + Lb};
    if (n.suorakaiteen) {
        // The lower barb starts again from the tip as set.
        r[0] = std::min(r[0], n.karki.x - Lb);
        r[2] = std::max(r[2], n.karki.x);
        r[1] = std::min(r[1], n.karki.y);
        r[3] = std::max(ys, n.karki.y + Lb);
    }
    return r;
}

void momentit(Ohjelma& o, double jakaja) {
    const Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const char sep = o.locale().decimalSeparator;
    const double y = t.y0 - kuva.ScaleHeight() / jakaja;
    const std::string Mk = "Käyttötilan mitoitusarvo       Mk=  " + formatNumber(t.Mk, "####.#", sep) + " kNm";
    const std::string Mkp = "Pitkäaik.kuormien mit. arvo Mkp=" + formatNumber(t.Mkp, "####.#", sep) + " kNm";
    // The second line starts at 0 as well, not at ScaleLeft where the first left it.
    rivitVapaaseen(kuva, 0, y, {{Mk}, {Mkp}});
}

void piirra(Ohjelma& o, const Kaavio& k, double x) {
    Suunnittelutila& t = o.tila;
    kaavionOtsikko(o);
    kaistat(o, k, x);
    // The strain line and the arrows before the labels, which keep clear of them; the
    // drawing position is left where the arrows leave it.
    venymaviiva(o, k);
    nuolet(o, k.nuolet);
    morvik::Kuva& kuva = o.Kuva();
    const float kohtaX = kuva.CurrentX(), kohtaY = kuva.CurrentY();
    merkinnat(o, k);
    if (k.raudoitus) raudoitus(o, *k.raudoitus);
    kuva.setCurrentX(kohtaX);
    kuva.setCurrentY(kohtaY);
    if (k.kahdenTangon && t.tankolukuV == 1) Kahden_tangon_tarkistus(o, t.B);
    if (k.momentitJakaja) momentit(o, *k.momentitJakaja);
}

// ---- The texts after the symbols ------------------------------------------------------

std::string muoto(Ohjelma& o, double v, const char* kuvio) {
    return formatNumber(v, kuvio, o.locale().decimalSeparator);
}
std::string muoto(Ohjelma& o, float v, const char* kuvio) {
    return formatNumber(v, kuvio, o.locale().decimalSeparator);
}
// "=" followed by the stress in MPa. Built by appending: "=" + ... draws a false -Wrestrict
// from GCC 12 at -O3.
std::string yhtaKuin(Ohjelma& o, double v) {
    std::string s(1, '=');
    s += muoto(o, v, "00.0");
    s += " MPa";
    return s;
}
std::string betoninJannitys(Ohjelma& o) { return yhtaKuin(o, jannitys(o.tila.epsC, o.tila.fcd)); }
std::string teraksenJannitys(Ohjelma& o, const char* alku) { return alku + muoto(o, o.tila.sigmaS, "00.0") + " MPa"; }
// The service stress as whole megapascals, cut.
std::string kokonaisJannitys(Ohjelma& o, const char* alku) {
    return alku + defaultText(Int(o.tila.sigmaS), o.locale().decimalSeparator) + " MPa";
}

Piste kiintea(double x, double y) { return {x, y}; }
std::function<Piste(const Surface&)> kohdassa(double x, double y) {
    return [x, y](const Surface&) { return kiintea(x, y); };
}
// Where the last text line left the print position.
Piste tulostuskohta(const Surface& k) { return {k.CurrentX(), k.CurrentY()}; }

// The force arrows of each beam's diagrams in the frame f, the concrete's resultant at depth
// ac and the steel's at ds. The T-beam's stand at the bare depths from the window's origin.
struct Kehys {
    double x0 = 0, y0 = 0, mk = 1;
};
Kehys kehys(const Suunnittelutila& t) { return {t.x0, t.y0, t.mk}; }
Nuolet suorakaiteenNuolet(const Suunnittelutila& t, Kehys f, double SH, double ac, double ds) {
    return {true, f.x0 + f.mk * t.B, f.y0 + f.mk * ac, f.y0 + f.mk * ds, kiintea(t.B + SH / 20, ds),
            kiintea(t.B, t.H)};
}
Nuolet tPalkinNuolet(const Suunnittelutila& t, Kehys f, double ac, double ds) {
    return {false, f.x0 + t.B, ac, ds, {}, kiintea(f.x0 + t.B, t.H)};
}
Nuolet leukapalkinNuolet(const Suunnittelutila& t, Kehys f, double SH, double ac, double ds) {
    const double oikea = f.x0 + t.B + t.bLeuka2;
    return {true,
            f.x0 + f.mk * (t.B + t.bLeuka2),
            f.y0 + f.mk * ac,
            f.y0 + f.mk * ds,
            kiintea(oikea + SH / 20, ds),
            kiintea(oikea, t.H)};
}

// ---- The rectangle ----------------------------------------------------------------------

Kaavio suorakaide(Ohjelma& o, double x, bool kayttotila) {
    const Suunnittelutila& t = o.tila;
    const Surface& kuva = o.Kuva();
    const double SL = kuva.ScaleLeft(), SW = kuva.ScaleWidth(), SH = kuva.ScaleHeight();
    const double b = t.B, h = t.H, tk = t.tekstiKoko;
    const double F1 = b * t.fcd * x / 200;
    const char* venymat = kayttotila ? "0.00000" : "0.0000";
    Kaavio k;
    k.xe = t.x0 + t.mk * b;
    k.kaistat.kF = SW / (20 * F1);
    k.kaistat.leveysYla = b;
    const double xl = kayttotila || h / b < 1 ? SL + 0.8 * SH : SL + 0.8 * SW;
    k.merkinnat.push_back(
        {&kEpsilonC, kohdassa(k.xe, t.y0 - t.mk * h / 30), tk, SH / 100, {}, muoto(o, t.epsC, venymat)});
    k.merkinnat.push_back({&kSigmaC, kohdassa(xl, t.y0 - t.mk * h / 13), 1.25 * tk, SH / 75, {}, betoninJannitys(o)});
    k.merkinnat.push_back({&kEpsilonS,
                           kohdassa(b + SH / 150, kayttotila ? t.y0 + 1.05 * h : t.y0 + h),
                           tk,
                           SH / 130,
                           {},
                           muoto(o, t.epsS1, venymat)});
    if (kayttotila) {
        k.merkinnat.push_back(
            {&kSigmaS, kohdassa(xl, t.y0 + 1.07 * h), 1.25 * tk, SH / 130, {}, kokonaisJannitys(o, "=")});
        k.momentitJakaja = 5;
    } else {
        // Just above the strain's line, or for a section at least twice as wide as high
        // below it.
        auto ys = [b, h, SH, xl](const Surface& s) {
            const double y = b / h < 2 ? s.CurrentY() - SH / 130 : s.CurrentY() + SH / 20;
            return kiintea(xl, static_cast<float>(y));
        };
        k.merkinnat.push_back({&kSigmaS, ys, 1.25 * tk, SH / 130, {}, teraksenJannitys(o, " =")});
        k.raudoitus = Raudoitus{xl, {}, 0, true, "As tarv= "};
        k.kahdenTangon = true;
    }
    k.viivanSyvyys = t.d;
    k.nuolet = suorakaiteenNuolet(t, kehys(t), SH, t.ac, t.dTanko2);
    return k;
}

// ---- The T-beam ------------------------------------------------------------------------

Kaavio tPalkki(Ohjelma& o, double x, bool kayttotila) {
    const Suunnittelutila& t = o.tila;
    const Surface& kuva = o.Kuva();
    const double SL = kuva.ScaleLeft(), ST = kuva.ScaleTop(), SW = kuva.ScaleWidth(), SH = kuva.ScaleHeight();
    const double b = t.B, h = t.H, tk = t.tekstiKoko;
    const double bT = t.B + t.bf1 + t.bf2;
    // Twice the force of a full-flange strip at fcd.
    const double Fref = (x / 100) * bT * t.fcd;
    const char* venymat = kayttotila ? "0.00000" : "0.0000";
    Kaavio k;
    k.xe = t.x0 + t.mk * b;
    k.kaistat.kF = SW / (20 * Fref);
    k.kaistat.leveysYla = bT;
    k.kaistat.leveysAla = b;
    // A strip whose lower edge lies in the flange or on its lower face is of the flange.
    k.kaistat.yla = [hf = t.hf](double alareuna) { return alareuna <= hf; };
    k.kaistat.kerroinViimeisena = true;
    k.kaistat.vari = kayttotila ? RGB(196, 196, 196) : QBColor(8);
    k.merkinnat.push_back(
        {&kEpsilonC, kohdassa(t.x0 + b + SH / 150, -SH / 150), tk, 0, -SH / 40, muoto(o, t.epsC, venymat)});
    if (kayttotila) {
        k.merkinnat.push_back({&kSigmaC, kohdassa(0, t.y0 - t.mk * h / 20), 1.25 * tk, SH / 80, {}, betoninJannitys(o)});
        k.merkinnat.push_back(
            {&kEpsilonS, kohdassa(t.x0 + b + SH / 150, h), tk, SH / 150, {}, muoto(o, t.epsS1, venymat)});
        k.merkinnat.push_back(
            {&kSigmaS, kohdassa(0, h + t.mk * h / 20), 1.25 * tk, SH / 130, {}, kokonaisJannitys(o, " =")});
        k.momentitJakaja = 5;
    } else {
        // At the print position, at the left: the report prints its shear lines at the top
        // left after the diagram, the flange joint's after the stirrups' where the joint
        // needs steel; the value keeps below them (a pixel of overlap aside).
        const int leikkausrivit = t.VRdmax >= t.VEd ? 6 + (t.vEdf1 > t.kFctd) + (t.vEdf2 > t.kFctd) : 2;
        const double rivi = kuva.TextHeight("0");
        const double ylin = ST + 0.05 * SH + leikkausrivit * rivi - rivi / fontMetrics(kuva.font()).height;
        k.merkinnat.push_back({&kSigmaC, tulostuskohta, 1.25 * tk, SH / 100, {}, betoninJannitys(o), ylin});
        k.merkinnat.push_back(
            {&kEpsilonS, kohdassa(t.x0 + b + SH / 150, h), tk, SH / 150, {}, muoto(o, t.epsS1, venymat)});
        // The symbol's height is taken right after the strain's line: a line above it on
        // a section of 400 mm or more, half the height below the section otherwise.
        const double X = bT / b <= 4 ? SL + 0.8 * SH : SW - SW / 1.7;
        auto ys = [X, h, SH, mk = t.mk](const Surface& s) {
            return kiintea(X, h >= 400 ? s.CurrentY() - SH / 40 : h + mk * h / 2);
        };
        k.merkinnat.push_back({&kSigmaS, ys, 1.25 * tk, SH / 130, {}, teraksenJannitys(o, " =")});
        const double Xr = SL + 0.8 * SH;
        k.raudoitus = h >= 400 ? Raudoitus{Xr, ST + 0.8 * SH, 0, true, "As tarv= "}
                               : Raudoitus{Xr, {}, 3, false, "Asv tarv= "};
        k.kahdenTangon = true;
    }
    k.viivanSyvyys = t.d;
    k.nuolet = tPalkinNuolet(t, kehys(t), t.ac, t.dTanko);
    return k;
}

// ---- The ledge beam ----------------------------------------------------------------------

Kaavio leukapalkki(Ohjelma& o, double x, bool kayttotila) {
    const Suunnittelutila& t = o.tila;
    const Surface& kuva = o.Kuva();
    const double SL = kuva.ScaleLeft(), ST = kuva.ScaleTop(), SW = kuva.ScaleWidth(), SH = kuva.ScaleHeight();
    const double tk = t.tekstiKoko;
    // The right ledge's outer face, as the frame places it and as the labels place it.
    const double oikea = t.x0 + t.B + t.bLeuka2;
    Kaavio k;
    k.xe = t.x0 + t.mk * (t.B + t.bLeuka2);
    k.kaistat.N = 100;
    k.kaistat.kF = SW / (20 * (t.B * t.fcd * x / 100));
    k.kaistat.leveysYla = t.B;
    k.kaistat.leveysAla = t.B + t.bLeuka1 + t.bLeuka2;
    // From the strip whose lower edge reaches the ledges' top down, the full width.
    k.kaistat.yla = [raja = t.H - t.hLeuka](double alareuna) { return !(alareuna >= raja); };
    k.kaistat.vari = RGB(192, 192, 192);
    const double xl = (t.bLeuka1 + t.B + t.bLeuka2) / t.H > 2 ? SL + SW / 2 : SL + 0.8 * SH;
    k.merkinnat.push_back(
        {&kEpsilonC, kohdassa(oikea + SH / 100, t.y0 - t.mk * t.H / 30), tk, t.H / 40, {}, muoto(o, t.epsC, "0.0000")});
    k.merkinnat.push_back({&kSigmaC, kohdassa(xl, t.y0 - t.mk * t.H / 25), 1.25 * tk, SH / 75, {}, betoninJannitys(o)});
    k.merkinnat.push_back(
        {&kEpsilonS, kohdassa(oikea + SH / 100, t.y0 + t.mk * t.H), tk, t.d / 50, {}, muoto(o, t.epsS1, "0.0000")});
    if (kayttotila) {
        k.merkinnat.push_back(
            {&kSigmaS, kohdassa(xl, t.y0 + 1.07 * t.H), 1.25 * tk, SH / 130, {}, kokonaisJannitys(o, " =")});
        k.momentitJakaja = 5;
    } else {
        // A fixed place in the window.
        const double xs = t.bLeuka2 < 100 ? SL + 0.75 * SH : SL + 0.8 * SH;
        k.merkinnat.push_back(
            {&kSigmaS, kohdassa(xs, ST + 0.7 * SH), 1.25 * tk, SH / 130, {}, teraksenJannitys(o, " =")});
        k.raudoitus = Raudoitus{xs, {}, 0, true, "As tarv= "};
        k.kahdenTangon = true;
    }
    k.viivanSyvyys = t.d;
    k.nuolet = leukapalkinNuolet(t, kehys(t), SH, t.ac, t.dTanko2);
    return k;
}

// ---- The slab strip ----------------------------------------------------------------------

Kaavio laatta(Ohjelma& o, double x, bool kayttotila) {
    const Suunnittelutila& t = o.tila;
    const Surface& kuva = o.Kuva();
    const double SW = kuva.ScaleWidth(), SH = kuva.ScaleHeight();
    const double bL = t.bLaatta, tk = t.tekstiKoko;
    Kaavio k;
    k.xe = t.x0 + t.mk * bL;
    // The ultimate diagram draws a strip a millimetre of the search's whole depth.
    k.kaistat.N = kayttotila ? 200 : static_cast<int>(Int(x));
    const double F1 = kayttotila ? bL * t.fcd * x / 200 : bL * t.fcd * 1;
    k.kaistat.kF = SW / (20 * F1);
    k.kaistat.leveysYla = bL;
    k.kaistat.vari = kayttotila ? RGB(196, 196, 196) : QBColor(8);
    const double alle = t.y0 + t.mk * t.hLaatta + SH / 50;
    k.merkinnat.push_back({&kEpsilonC, kohdassa(k.xe, t.y0 - SH / 90), tk, SH / 100, {}, muoto(o, t.epsC, "0.0000")});
    k.merkinnat.push_back(
        {&kSigmaC, kohdassa(t.x0 + bL / 2, t.y0 - SH / 90), 1.25 * tk, SH / 75, {}, betoninJannitys(o)});
    k.merkinnat.push_back({&kEpsilonS, kohdassa(t.x0 + bL, alle), tk, SH / 150, {}, muoto(o, t.epsS1, "0.0000")});
    k.viivanSyvyys = t.dLaatta;
    if (kayttotila) {
        k.merkinnat.push_back({&kSigmaS,
                               kohdassa(t.x0 + bL / 2, alle),
                               1.25 * tk,
                               SH / 130,
                               {},
                               yhtaKuin(o, t.sigmaSk)});
        k.nuolet = {true,
                    k.xe,
                    t.y0 + t.mk * t.ac,
                    t.y0 + t.mk * t.dTanko2,
                    kiintea(bL + SH / 20, t.dTanko2),
                    kiintea(bL, t.hLaatta)};
        k.momentitJakaja = 3;
    } else {
        k.nuolet = {false, t.x0 + bL, t.ac, static_cast<double>(t.dTanko), {}, {}};
    }
    return k;
}

// The limits of every diagram: a depth, a width and a strength above 0.
bool piirrettavissa(const Suunnittelutila& t, double x, double leveys) { return x > 0 && leveys > 0 && t.fcd > 0; }
// A beam's ultimate diagram also prints the ratio over b d and reads the bar catalogue.
bool raudoitusPiirrettavissa(const Suunnittelutila& t) {
    return t.d > 0 && t.tankoIndeksi >= 1 && t.tankoIndeksi <= 15 && t.tankoIndeksi == Int(t.tankoIndeksi);
}

}  // namespace

std::optional<std::array<double, 4>> teraksenNuolenKarki(const Suunnittelutila& t, double SH, double ds) {
    // The frame the diagrams are drawn in: the section's, its origin moved to the web's left
    // face (a T-beam) or the left ledge's outer face, where the stirrups' drawing leaves it.
    switch (t.poikkileikkaus()) {
        case Tyyppi::Suorakaide: return teraksenKarki(suorakaiteenNuolet(t, {}, SH, 0, ds), SH);
        case Tyyppi::Laattapalkki: return teraksenKarki(tPalkinNuolet(t, {t.bf1}, 0, ds), SH);
        case Tyyppi::Leukapalkki: return teraksenKarki(leukapalkinNuolet(t, {t.bLeuka1}, SH, 0, ds), SH);
        case Tyyppi::Laatta:
        case Tyyppi::Muu: break;
    }
    return std::nullopt;
}

void kaavionOtsikko(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    // Over the outline of the same calculation the outline's caption stands already.
    if (!t.tunnusKuvassa) kuvainfoa(o.Kuva(), 0.05, 0.02, "  " + t.tunnus);
    t.tunnusKuvassa = false;
}

void Puristuspinnan_piirto_suorakaide(Ohjelma& o, const double& x) {
    Suunnittelutila& t = o.tila;
    if (!piirrettavissa(t, x, t.B) || !raudoitusPiirrettavissa(t)) return;
    // The top strain from the depth of the laid-out bars.
    if (x <= 0.259 * t.dTanko) t.epsC = 0.01 * x / (t.dTanko - x);
    else t.epsC = 0.0035;
    piirra(o, suorakaide(o, x, false), x);
}

void Puristuspinnan_piirto_suorakaide_kt(Ohjelma& o, double& x) {
    if (!piirrettavissa(o.tila, x, o.tila.B)) return;
    piirra(o, suorakaide(o, x, true), x);
}

void Puristuspinnan_piirto_laattapalkki(Ohjelma& o, const double& x) {
    const Suunnittelutila& t = o.tila;
    if (!piirrettavissa(t, x, std::min(t.B, t.B + t.bf1 + t.bf2)) || !raudoitusPiirrettavissa(t)) return;
    piirra(o, tPalkki(o, x, false), x);
}

void Puristuspinnan_piirto_laattapalkki_kt(Ohjelma& o, double& x) {
    const Suunnittelutila& t = o.tila;
    if (!piirrettavissa(t, x, std::min(t.B, t.B + t.bf1 + t.bf2))) return;
    piirra(o, tPalkki(o, x, true), x);
}

void Puristuspinnan_piirto_leukapalkki(Ohjelma& o, const double& x) {
    const Suunnittelutila& t = o.tila;
    if (!piirrettavissa(t, x, std::min(t.B, t.H)) || !raudoitusPiirrettavissa(t)) return;
    piirra(o, leukapalkki(o, x, false), x);
}

void Puristuspinnan_piirto_leukapalkki_kt(Ohjelma& o, double& x) {
    const Suunnittelutila& t = o.tila;
    if (!piirrettavissa(t, x, std::min(t.B, t.H))) return;
    piirra(o, leukapalkki(o, x, true), x);
}

void Puristuspinnan_piirto_laatta(Ohjelma& o, const double& x) {
    if (!(Int(x) >= 1 && Int(x) <= INT_MAX) || !piirrettavissa(o.tila, x, o.tila.bLaatta)) return;
    piirra(o, laatta(o, x, false), x);
}

void Puristuspinnan_piirto_laatta_kt(Ohjelma& o, double& x) {
    if (!piirrettavissa(o.tila, x, o.tila.bLaatta)) return;
    piirra(o, laatta(o, x, true), x);
}

}  // namespace morvik

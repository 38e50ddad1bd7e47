// The stirrups: shape A (open, its top bends running on into hooks that slant into the
// section), shape C (closed, the top doubled and both ends hanging down as legs), shape B
// (closed around a flange or a ledge zone, the two ends lapped at the bottom-left corner),
// and shape B drawn edge by edge.
//
// A bar is drawn as two outlines Dw apart about shared corner centres: the inner edge of
// radius r, half the mandrel, and the outer edge of radius r + Dw. Each routine takes pi as
// its own shape has it (3.14 or 3.1415) and forms its angles from it.
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "input/devezavi.h"
#include "materials/detaljointi.h"
#include "platform/draw/color.h"
#include "platform/text/numbers.h"

namespace morvik {

using namespace platform;

void Hakakyna::piste(double u, double v, double px, double py) const {
    k_.PSet(ox_ + s_ * u + px, oy_ + s_ * v + py);
}

void Hakakyna::viiva(double du, double dv, double px, double py) const { k_.LineStep(s_ * du + px, s_ * dv + py); }

void Hakakyna::kaari(double u, double v, double r, double alku, double loppu, double px, double py) const {
    k_.Circle(ox_ + s_ * u + px, oy_ + s_ * v + py, s_ * r, {}, alku, loppu);
}

void Hakakyna::ympyra(double u, double v, double r, std::optional<Color> vari) const {
    k_.Circle(ox_ + s_ * u, oy_ + s_ * v, s_ * r, vari);
}

void Hakakyna::koukku(double cu, double cv, double rho, Vektori suunta, double L, Vektori haara,
                      std::optional<Vektori> kansi) const {
    piste(cu + rho * suunta.x, cv + rho * suunta.y);
    viiva(L * haara.x, L * haara.y);
    if (kansi) viiva(kansi->x, kansi->y);
}

std::int16_t ylaPudotus(const Suunnittelutila& t) {
    if (t.poikkileikkaus() != Tyyppi::Laattapalkki) return 0;
    return nearestInt16(t.ylareunaLisa - t.Dw);
}

double hakaTelaR(const Suunnittelutila& t) { return Taivutustelanhalk(t.terasLaatu, t.Dw) / 2; }

double koukunSuora(double Dw) { return Dw > 10 ? 5 * Dw : 50; }

double limityspituus(double Dw) { return 10 * Dw > 70 ? 10 * Dw : 70; }

void tankojenTayte(Surface& kuva) {
    kuva.setFillStyle(0);
    kuva.setFillColor(QBColor(0));
}

namespace {

Vektori peili(Vektori v) { return {-v.x, v.y}; }

// An open stirrup: a hook, the top-left bend, the left side, the bottom-left bend, the
// bottom, the bottom-right bend, the right side, the top-right bend and the right hook,
// which mirrors the left one. Nothing runs along the top between the bends.
struct AvoinMuoto {
    Vektori suunta;                // where the left hook leaves its bend, per unit of radius
    Vektori haara;                 // the left hook's direction
    std::optional<Vektori> kansi;  // the left hook's cap across the bar
    double ylaVasenAlku;           // the top-left bend runs from here to pi
    double ylaOikeaLoppu;          // the top-right bend runs from 0 to here
    double alaOikeaAlku;           // the bottom-right bend runs from here to 2 pi
    double pohja;                  // the bottom lies this far below the bends' lowest points
    double pi;
};

void avoinHaka(const Hakakyna& k, double CL, double CR, double CT, double CB, double rho, double L,
               const AvoinMuoto& m) {
    k.koukku(CL, CT, rho, m.suunta, L, m.haara, m.kansi);
    k.kaari(CL, CT, rho, m.ylaVasenAlku, m.pi);
    k.piste(CL - rho, CT);
    k.viiva(0, CB - CT);
    k.kaari(CL, CB, rho, m.pi, 1.5 * m.pi);
    k.piste(CL, CB + rho + m.pohja);
    k.viiva(CR - CL, 0);
    k.kaari(CR, CB, rho, m.alaOikeaAlku, 2 * m.pi);
    k.piste(CR + rho, CB);
    k.viiva(0, -(CB - CT));
    k.kaari(CR, CT, rho, 0, m.ylaOikeaLoppu);
    std::optional<Vektori> kansi;
    if (m.kansi) kansi = peili(*m.kansi);
    k.koukku(CR, CT, rho, peili(m.suunta), L, peili(m.haara), kansi);
}

// The 135-degree hook of shape A and of the links: it leaves its bend at 30 degrees above
// the centre and runs 60 degrees below the horizontal into the section.
constexpr Vektori kKoukku30{0.866, -0.5};
constexpr Vektori kHaara60{0.5, 0.866};

// The closed loop of shape B about its corner centres (vasen, oikea across; yla at the top
// left, ylaOikea at the top right, ala at the bottom), for an edge of radius r at t inside
// the outer faces, with the lap h. The segments are named by where they lie and which way
// they run; p lifts the bar's second pass by p picture units (and the second end also p to
// the right), so that the lap shows as two bars side by side.
struct Silmukka {
    const Hakakyna& k;
    double vasen, oikea, yla, ylaOikea, ala;
    double r, t, h, pi;

    double a() const { return ala - yla; }
    double b() const { return oikea - vasen; }

    void ylaVasenKaari() const { k.kaari(vasen, yla, r, pi / 2, pi); }
    void ylaOikeaKaari() const { k.kaari(oikea, ylaOikea, r, 0, pi / 2); }
    void alaVasenKaari(double p = 0) const { k.kaari(vasen, ala, r, pi, 1.5 * pi, p, -p); }
    void alaOikeaKaari(double p = 0) const { k.kaari(oikea, ala, r, 1.5 * pi, 2 * pi, 0, -p); }
    void vasenAlas() const {
        k.piste(vasen - r, yla);
        k.viiva(0, a());
    }
    void vasenYlos() const {
        k.piste(vasen - r, ala);
        k.viiva(0, -a());
    }
    // The second end of the bar, up the left face, and its cap.
    void vasenLimitys(double p, double kansi) const {
        k.piste(vasen - r, ala, p, -p);
        k.viiva(0, -h);
        k.viiva(kansi, 0);
    }
    // The first end of the bar, along the bottom, and its cap where it has one.
    void alaLimitys(std::optional<double> kansi) const {
        k.piste(vasen, ala + r);
        k.viiva(h, 0);
        if (kansi) k.viiva(0, *kansi);
    }
    void alaOikealle(double p = 0) const {
        k.piste(vasen, ala + r, p, -p);
        k.viiva(b(), 0, -p, 0);
    }
    void alaVasemmalle(double p) const {
        k.piste(oikea, ala + r, 0, -p);
        k.viiva(-b(), 0, p, 0);
    }
    void oikeaYlos(double p = 0) const {
        k.piste(oikea + r, ala, 0, -p);
        k.viiva(0, -a(), 0, p);
    }
    void oikeaAlas(double p) const {
        k.piste(oikea + r, ylaOikea);
        k.viiva(0, a(), 0, -p);
    }
    void ylaVasemmalle() const {
        k.piste(oikea, ylaOikea - r);
        k.viiva(-b(), 0);
    }
    void ylaOikealle() const {
        k.piste(vasen, yla - r);
        k.viiva(b(), 0);
    }
};

// One edge of shape A in the frame. The T-beam's stirrup top lies t lower.
void haanReunaA(Ohjelma& o, bool sisa) {
    Suunnittelutila& t = o.tila;
    t.hakatyyppi.assign(1, 'A');  // not = "A": a false -Wrestrict of GCC 12 at -O3
    const std::int16_t pudotus = ylaPudotus(t);
    if (sisa) {
        if (t.poikkileikkaus() == Tyyppi::Laattapalkki) t.x0 = t.x0 + t.mk * t.bf1;
        if (t.poikkileikkaus() == Tyyppi::Leukapalkki) t.x0 = t.x0 + t.mk * t.bLeuka1;
    }
    t.telaR = hakaTelaR(t);
    t.hakaSuora = koukunSuora(t.Dw);
    if (sisa) t.hakaSuora2 = t.hakaSuora;
    const double r = t.telaR;
    if (!sisa) t.telaR = r + t.Dw;
    const double rho = t.telaR;

    const double pi = 3.14;
    const double CL = t.cSivu1 + t.Dw + r, CR = t.B - t.cSivu2 - t.Dw - r;
    const double CT = t.cYla + t.Dw + r + pudotus, CB = t.H - t.cAla - t.Dw - r;
    // The outer edge's bottom straight lies a little nearer its bends, and its bottom-right
    // bend starts at pi / 0.6666.
    const AvoinMuoto muoto{kKoukku30,
                           kHaara60,
                           sisa ? std::optional<Vektori>(Vektori{0.866 * t.Dw, -0.5 * t.Dw}) : std::nullopt,
                           pi / 6,
                           5 * pi / 6,
                           sisa ? 1.5 * pi : pi / 0.6666,
                           sisa ? rho / 15 : rho / 20,
                           pi};
    avoinHaka(Hakakyna(o.Kuva(), t.x0, t.y0, t.mk), CL, CR, CT, CB, rho, t.hakaSuora, muoto);
    t.telaR = r;
}

// One edge of shape B drawn on its own: a rectangle gets the open stirrup with 45-degree
// hooks, every other type the closed loop around the ledge zone.
void haanReunaB(Ohjelma& o, bool sisa) {
    Suunnittelutila& t = o.tila;
    // Only the inner edge moves the origin to the web, as shape A's does; the outer edge
    // follows it there.
    if (sisa && t.poikkileikkaus() == Tyyppi::Laattapalkki) t.x0 = t.x0 + t.mk * t.bf1;
    const double P = sisa ? 3.1415 : 3.14;
    t.telaR = hakaTelaR(t);
    t.hakaSuora = limityspituus(t.Dw);
    t.hakaSuoraB = t.hakaSuora;
    const double R = t.telaR;
    const double reuna = sisa ? t.Dw : 0;
    if (!sisa) t.telaR = R + t.Dw;
    const double r = t.telaR, k = R + t.Dw, h = t.hakaSuora;
    const Hakakyna kyna(o.Kuva(), t.x0, t.y0, t.mk);

    if (t.poikkileikkaus() == Tyyppi::Suorakaide) {
        const AvoinMuoto muoto{{0.71, -0.71}, {0.71, 0.71}, Vektori{0.71 * reuna, -0.71 * reuna},
                               P / 4,         0.75 * P,     1.5 * P,
                               0,             P};
        avoinHaka(kyna, t.cSivu1 + k, t.B - t.cSivu2 - k, t.cYla + k, t.H - t.cAla - k, r, h, muoto);
        return;
    }

    const Silmukka s{kyna,
                     t.cSivu1 - t.bLeuka1 + k,
                     t.B + t.bLeuka2 - t.cSivu2 - k,
                     t.H - t.hLeuka + t.cYla + k,
                     t.H - t.hLeuka2 + t.cYla + k,
                     t.H - t.cAla - k,
                     r,
                     reuna,
                     h,
                     P};
    if (sisa) {
        s.ylaVasenKaari();
        s.vasenAlas();
        s.vasenLimitys(0, -reuna);
        s.alaVasenKaari();
        s.alaOikealle();
        s.alaLimitys(reuna);
        s.alaOikeaKaari();
        s.oikeaYlos();
        s.ylaOikeaKaari();
        s.ylaVasemmalle();
        return;
    }
    // The outer edge follows the bar from the tip of its first end once around and on
    // around the bottom-left corner a second time.
    const double p = t.piirtoY;
    s.alaVasenKaari();
    s.alaLimitys(std::nullopt);
    s.vasenYlos();
    s.ylaVasenKaari();
    s.ylaOikealle();
    s.ylaOikeaKaari();
    s.oikeaAlas(p);
    s.alaOikeaKaari(p);
    s.alaVasemmalle(p);
    s.alaVasenKaari(p);
    s.vasenLimitys(p, reuna);
    t.piirtoY = 0;
}

}  // namespace

void Haan_sisareunan_piirto(Ohjelma& o) { haanReunaA(o, true); }

void Haan_ulkoreunan_piirto(Ohjelma& o) { haanReunaA(o, false); }

void Haan_piirto_C(Ohjelma& o, double x, double y, double leveys, double korkeus, double /*Dw*/, double& tela,
                   int laji) {
    Suunnittelutila& t = o.tila;
    t.hakatyyppi.assign(1, 'C');  // not = "C": a false -Wrestrict of GCC 12 at -O3
    tela = hakaTelaR(t);
    t.hakaSuora = koukunSuora(t.Dw);
    t.hakaSuora90 = nearestSingle(t.hakaSuora);

    const double pi = 3.1415;
    const double W = leveys, K = korkeus, L = t.hakaSuora, p = t.piirtoY, Dw = t.Dw;
    const Hakakyna k(o.Kuva(), x, y, t.mk);
    double d = Dw;
    for (int i = laji; i <= 2; ++i) {
        if (i == 2) {
            d = 0;
            tela = tela + Dw;
        }
        const double R = tela;
        // Around once: the first top layer p lower and the right end leg, the left side,
        // the bottom and the right side.
        k.kaari(d + R, d + R + p, R, pi / 2, pi);
        k.piste(d + R, d + p);
        k.viiva(W - 2 * d - 2 * R, 0);
        k.kaari(W - d - R, d + R + p, R, 0, pi / 2);
        k.piste(W - d, d + R + p);
        k.viiva(0, L);
        k.piste(d, d + R + p);
        k.viiva(0, K - 2 * d - 2 * R - p);
        k.kaari(d + R, K - d - R, R, pi, 1.5 * pi);
        k.piste(d + R, K - d);
        k.viiva(W - 2 * d - 2 * R - p, 0);
        k.kaari(W - d - R - p, K - d - R, R, 1.5 * pi, 2 * pi);
        k.piste(W - d - p, K - d - R);
        k.viiva(0, -(K - 2 * d - 2 * R));
        // The second top layer, p to the left, and the left end leg.
        k.kaari(W - d - R - p, d + R, R, 0, pi / 2);
        k.piste(W - d - R - p, d);
        k.viiva(-(W - 2 * d - 2 * R), 0);
        k.kaari(d + R - p, d + R, R, pi / 2, pi);
        k.piste(d - p, d + R);
        k.viiva(0, L);
        // The caps where the two ends stop.
        k.piste(d, d + R + L);
        k.viiva(-d, 0);
        k.piste(W - d, d + R + L);
        k.viiva(d, 0);
    }
}

void Haan_piirto_B(Ohjelma& o, double x, double y, double leveys, double korkeus, double /*hakaD*/, double& tela,
                   int laji) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    t.hakatyyppi.assign(1, 'B');  // not = "B": a false -Wrestrict of GCC 12 at -O3
    const double P = 3.1415;
    tela = hakaTelaR(t);
    t.hakaSuora = limityspituus(t.Dw);
    t.hakaSuoraB = t.hakaSuora;

    const double k = tela + t.Dw, h = t.hakaSuora, p = t.piirtoY, s = t.mk;
    const Hakakyna kyna(kuva, x, y, s);
    for (int n = laji; n <= 2; ++n) {
        double reuna = t.Dw;
        if (n == 2) {
            tela = tela + t.Dw;
            reuna = 0;
        }
        const Silmukka m{kyna, k, leveys - k, k, k, korkeus - k, tela, reuna, h, P};
        m.ylaVasenKaari();
        m.vasenAlas();
        m.vasenLimitys(p, -reuna);
        m.alaVasenKaari();
        m.alaLimitys(reuna);
        m.alaVasenKaari(p);
        m.alaOikealle(p);
        m.alaOikeaKaari(p);
        m.oikeaYlos(p);
        m.ylaOikeaKaari();
        m.ylaVasemmalle();
    }

    // A T-beam flange whose two ends are slab edges holds a 10 mm bar in each corner on the
    // side of an overhang.
    Devezavi& dz = o.Devezavi();
    const bool reunat = dz.Check1.Value() == 1 && dz.Check2.Value() == 1;
    if (laji == 1 && t.poikkileikkaus() == Tyyppi::Laattapalkki && reunat && (t.bf1 > 0 || t.bf2 > 0)) {
        tankojenTayte(kuva);
        if (t.bf1 > 0) {
            kyna.ympyra(19.8, korkeus - 19.8, 5);
            kyna.ympyra(19.8, 19.8, 5);
        }
        if (t.bf2 > 0) {
            kyna.ympyra(leveys - 19.8, korkeus - 19.8, 5);
            kyna.ympyra(leveys - 19.8, 19.8, 5);
        }
    }
    t.piirtoY = 0;
}

void Devezavi::Haan_sisareunan_piirto_B() { haanReunaB(ohjelma_, true); }

void Devezavi::Haan_ulkoreunan_piirto_B() { haanReunaB(ohjelma_, false); }

// ---- Intermediate links -------------------------------------------------------------------

namespace {

// The hooks at the two ends of a link: where each leaves its bend (per unit of radius), its
// direction and its cap (per unit of Dw), and the angles of its bend.
struct Linkinpaa {
    Vektori suunta, haara, kansi;
    double alku, loppu;
};

// One link: the outer edge from the top hook down the leg to the bottom hook, with a bar in
// the top bend, then the inner edge with the caps. The leg's left face lies xSiirto mm
// right of the side cover.
void lenkki(Ohjelma& o, double xSiirto, const Linkinpaa& yla, const Linkinpaa& ala) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const std::int16_t pudotus = ylaPudotus(t);
    t.telaR = hakaTelaR(t);
    const double r = t.telaR;
    t.hakaSuora = koukunSuora(t.Dw);
    const double L = t.hakaSuora, Dw = t.Dw;
    t.telaR = r + Dw;
    const double R = t.telaR;

    const double a = t.cSivu1 + xSiirto;
    const double cu = a + R, ylaV = t.cYla + pudotus + R, alaV = t.H - t.cAla - R;
    const double jalka = t.H - t.cAla - t.cYla - 2 * R - pudotus;
    const Hakakyna k(kuva, t.x0, t.y0, t.mk);

    k.koukku(cu, ylaV, R, yla.suunta, L, yla.haara, std::nullopt);
    k.kaari(cu, ylaV, R, yla.alku, yla.loppu);
    tankojenTayte(kuva);
    k.ympyra(cu, ylaV, Dw / 2, QBColor(0));
    k.piste(a, t.cYla + pudotus + R);
    k.viiva(0, jalka);
    k.kaari(cu, alaV, R, ala.alku, ala.loppu);
    k.koukku(cu, alaV, R, ala.suunta, L, ala.haara, std::nullopt);

    t.telaR = r;
    k.koukku(cu, ylaV, r, yla.suunta, L, yla.haara, Vektori{yla.kansi.x * Dw, yla.kansi.y * Dw});
    k.kaari(cu, ylaV, r, yla.alku, yla.loppu);
    k.piste(a + Dw, t.cYla + pudotus + Dw + r);
    k.viiva(0, jalka);
    k.kaari(cu, alaV, r, ala.alku, ala.loppu);
    k.koukku(cu, alaV, r, ala.suunta, L, ala.haara, Vektori{ala.kansi.x * Dw, ala.kansi.y * Dw});
}

constexpr double kPiLenkki = 3.14;

}  // namespace

void Haka_1(Ohjelma& o, double xSiirto) {
    // 135-degree hooks, the bottom one the mirror of the top one about the horizontal.
    const Linkinpaa yla{kKoukku30, kHaara60, {0.866, -0.5}, kPiLenkki / 6, kPiLenkki};
    const Linkinpaa ala{{0.866, 0.5}, {0.5, -0.866}, {0.866, 0.5}, kPiLenkki, 11.0 / 6 * kPiLenkki};
    lenkki(o, xSiirto, yla, ala);
}

void Haka_1b(Ohjelma& o, double xSiirto) {
    // 180-degree hooks whose tails run parallel to the leg.
    const Linkinpaa yla{{1, 0}, {0, 1}, {1, 0}, 0, kPiLenkki};
    const Linkinpaa ala{{1, 0}, {0, -1}, {1, 0}, kPiLenkki, 2 * kPiLenkki};
    lenkki(o, xSiirto, yla, ala);
}

}  // namespace morvik

// The dimension lines of the beam sections: the heights and, for the T-beam and the ledge
// beam, the flange and ledge sizes; then for every type the web width, the side covers, the
// top cover and the bottom cover (with the ledge heights). Then those of the slab strip.
// Lines have no arrowheads; each figure is the plain value written with the stroke font
// beside its line, across for the widths and reading upwards for the heights.
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "input/devezavi.h"
#include "drawing/tekstialat.h"
#include "lettering/kirjaimisto.h"

namespace morvik {

namespace {

// The upward writing directions, each as the figures of its line use it.
constexpr double kYlos1 = -1.57;
constexpr double kYlos2 = -1.5707;
constexpr double kYlos3 = -1.5708;

}  // namespace

void Poikkileikkauksen_mittajanojen_piirto(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    Devezavi& dz = o.Devezavi();
    const Tyyppi tyyppi = t.poikkileikkaus();
    const float SH = kuva.ScaleHeight(), SW = kuva.ScaleWidth(), SL = kuva.ScaleLeft();

    // The offset unit, a fortieth of the picture's height, held as a single; the flange
    // clearance shrinks from u without a right overhang to nothing at 300 mm.
    const float u = platform::nearestSingle(SH / 40.0);
    const double e = t.bf2 <= 300 ? u * (300 - t.bf2) / 300 : 0;

    auto X = [&t](double a) { return t.x0 + t.mk * a; };
    auto Y = [&t](double b) { return t.y0 + t.mk * b; };
    // Run twice: the first run draws the lines and gathers the figures, which then get each
    // its place, clear of the lines and of each other; the second writes the figures in their
    // order.
    Mittaluvut luvut(o);
    luvut.viivoistaErilleen();
    auto viiva = [&kuva, &luvut](double x1, double y1, double x2, double y2) {
        if (!luvut.piirretaan()) kuva.Line(x1, y1, x2, y2);
    };
    // A figure in the writer's text form of its own type, from a copy of its point; the span
    // it dimensions runs from (ax, ay) to (bx, by) on its line.
    auto luku = [&](auto arvo, double x, double y, double kulma, double ax, double ay, double bx, double by) {
        luvut.luku(arvo, x, y, t.tekstiKoko, kulma, Jana{ax, ay, bx, by});
    };

    for (int kierros = 0; kierros < 2; ++kierros) {
        if (kierros == 1) luvut.sijoita();
        switch (tyyppi) {
            case Tyyppi::Suorakaide:
                // The height on the left.
                viiva(X(0) - 3 * u, Y(0) - u, X(0) - 3 * u, Y(t.H) + u);
                viiva(X(0), Y(0), X(0) - 4 * u, Y(0));
                viiva(X(0), Y(t.H), X(0) - 4 * u, Y(t.H));
                t.tekstiKoko = SH / 6000.0;
                luku(t.H, X(0) - 3 * u - SW / 200.0, t.y0 + 5.0 / 8 * t.mk * t.H, kYlos2, X(0) - 3 * u, Y(0), X(0) - 3 * u, Y(t.H));
                break;
            case Tyyppi::Laattapalkki: {
                // The heights on the right, beside the web and beyond the flange, and the flange
                // widths above.
                t.tekstiKoko = SH / 6000.0;
                const double xr = X(t.B + t.bf2);
                viiva(X(0), Y(t.H), X(0) - 2 * u, Y(t.H));
                viiva(X(t.B), Y(t.H), xr + 5.5 * u + e, Y(t.H));
                viiva(X(t.B) + 2.5 * u, Y(0) - 0.75 * u, X(t.B) + 2.5 * u, Y(t.H) + u);
                luku(t.H, X(t.B) + 2.5 * u - SW / 200.0, t.y0 + 6.0 / 8 * t.mk * t.H, kYlos2, X(t.B) + 2.5 * u, Y(0),
                     X(t.B) + 2.5 * u, Y(t.H));
                viiva(xr + 5 * u + e, Y(0) - u, xr + 5 * u + e, Y(t.H) + u);
                viiva(xr, Y(0), xr + 4 * u + e, Y(0));
                viiva(xr + 2 * u, Y(t.hf), xr + 4 * u + e, Y(t.hf));
                luku(t.hf, xr + 4.5 * u + e - SW / 200.0, t.y0 + 7.0 / 8 * t.mk * t.hf, kYlos3, xr + 5 * u + e, Y(0),
                     xr + 5 * u + e, Y(t.hf));
                // The web's figure moves down as the web gets shorter, below the section at last.
                double y9;
                if (t.hf <= 0.3 * t.H) y9 = t.y0 + 0.75 * t.mk * t.H;
                else if (t.hf <= t.H / 2) y9 = Y(t.H);
                else if (t.hf < 0.8 * t.H) y9 = Y(t.H + 0.5 * t.hf);
                else y9 = Y(t.H + t.hf);
                luku(t.H - t.hf, xr + 4.5 * u + e - SW / 200.0, y9, kYlos3, xr + 5 * u + e, Y(t.hf), xr + 5 * u + e, Y(t.H));

                // A flange end that is no slab edge: the width line runs on to the window's edge
                // (on the right to x = SW, which is the edge only when ScaleLeft is 0). A side
                // without an overhang has no slab to run on: the line stops beside the web.
                const int c1 = dz.Check1.Value(), c2 = dz.Check2.Value();
                double xa = X(-t.bf1) - SW / 100.0, xb = xr + SW / 100.0;
                if (c1 == 0 && (c2 == 0 || c2 == 1) && t.bf1 > 0) xa = SL;
                if (c2 == 0 && (c1 == 0 || c1 == 1) && t.bf2 > 0) xb = SW;
                viiva(xa, Y(0) - u, xb, Y(0) - u);
                for (const double a : {-t.bf1, 0.0, t.B, t.B + t.bf2}) viiva(X(a), Y(0) - u / 2.0, X(a), Y(0) - 2 * u);
                if (t.bf1 > 0) luku(t.bf1, X(-0.75 * t.bf1), Y(0) - 1.5 * u, 0, X(-t.bf1), Y(0) - u, X(0), Y(0) - u);
                luku(t.B, X(0.25 * t.B), Y(0) - 1.5 * u, 0, X(0), Y(0) - u, X(t.B), Y(0) - u);
                if (t.bf2 > 0) luku(t.bf2, X(t.B + 0.25 * t.bf2), Y(0) - 1.5 * u, 0, X(t.B), Y(0) - u, xr, Y(0) - u);
                break;
            }
            case Tyyppi::Leukapalkki: {
                // The height left of the left ledge, and the ledge widths below; the lettering
                // size stays as the ledge-beam outline set it.
                const double xl = X(-t.bLeuka1), xr = X(t.B + t.bLeuka2);
                viiva(xl - 3 * u, Y(0) - u, xl - 3 * u, Y(t.H) + u);
                viiva(X(0), Y(0), xl - 4 * u, Y(0));
                viiva(xl, Y(t.H), xl - 4 * u, Y(t.H));
                luku(t.H, xl - 3 * u - 5, t.y0 + 4.0 / 8 * t.mk * t.H, kYlos1, xl - 3 * u, Y(0), xl - 3 * u, Y(t.H));
                viiva(xl - u, Y(t.H) + 3 * u, X(t.B) + u, Y(t.H) + 3 * u);
                viiva(X(0) - u, Y(t.H) + 3 * u, xr + u, Y(t.H) + 3 * u);
                viiva(X(0), Y(t.H) + u, X(0), Y(t.H) + 4 * u);
                viiva(X(t.B), Y(t.H) + u, X(t.B), Y(t.H) + 4 * u);
                viiva(xl, Y(t.H), xl, Y(t.H) + 4 * u);
                if (t.bLeuka1 > 0)
                    luku(t.bLeuka1, X(-7.0 / 8 * t.bLeuka1), Y(t.H) + 3 * u - 5, 0, xl, Y(t.H) + 3 * u, X(0), Y(t.H) + 3 * u);
                viiva(xr, Y(t.H), xr, Y(t.H) + 4 * u);
                if (t.bLeuka2 > 0)
                    luku(t.bLeuka2, X(t.B + 1.0 / 8 * t.bLeuka2), Y(t.H) + 3 * u - 5, 0, X(t.B), Y(t.H) + 3 * u, xr,
                         Y(t.H) + 3 * u);
                break;
            }
            case Tyyppi::Laatta:
            case Tyyppi::Muu: break;
        }

        // The web width below the section.
        viiva(X(0) - u, Y(t.H) + 3 * u, X(t.B) + u, Y(t.H) + 3 * u);
        viiva(X(0), Y(t.H), X(0), Y(t.H) + 4 * u);
        viiva(X(t.B), Y(t.H), X(t.B), Y(t.H) + 4 * u);
        luku(t.B, t.B >= 600 ? X(0.3 * t.B) : X(t.B / 6), Y(t.H) + 3 * u - SH / 200.0, 0, X(0), Y(t.H) + 3 * u, X(t.B),
             Y(t.H) + 3 * u);

        // The side covers, from the web's faces or, for the ledge beam, from the ledges' ends.
        const bool uuma = tyyppi == Tyyppi::Suorakaide || tyyppi == Tyyppi::Laattapalkki;
        const double xL = uuma ? X(0) : X(-t.bLeuka1);
        const double xR = uuma ? X(t.B) : X(t.B + t.bLeuka2);
        const double g = t.mk * (uuma ? t.cSivu1 : t.cSivu2) / 20;
        viiva(xL - u, Y(t.H) + 1.5 * u, xL + t.mk * t.cSivu1 + u, Y(t.H) + 1.5 * u);
        viiva(xL + t.mk * t.cSivu1, Y(t.H) - t.mk * t.cAla / 2, xL + t.mk * t.cSivu1, Y(t.H) + 2 * u);
        luku(t.cSivu1, xL + t.mk * t.cSivu1, Y(t.H) + u, 0, xL, Y(t.H) + 1.5 * u, xL + t.mk * t.cSivu1, Y(t.H) + 1.5 * u);
        viiva(xR + u, Y(t.H) + 1.5 * u, xR - t.mk * t.cSivu2 - u, Y(t.H) + 1.5 * u);
        viiva(xR - t.mk * t.cSivu2, Y(t.H) - t.mk * t.cAla / 2, xR - t.mk * t.cSivu2, Y(t.H) + 2 * u);
        luku(t.cSivu2, xR + g, Y(t.H) + u, 0, xR - t.mk * t.cSivu2, Y(t.H) + 1.5 * u, xR, Y(t.H) + 1.5 * u);

        // The top cover at the upper left: from the flange's left end of a T-beam.
        const bool laattapalkki = tyyppi == Tyyppi::Laattapalkki;
        const double xT = laattapalkki ? X(-t.bf1) : X(0);
        const double d = laattapalkki ? SW / 200.0 : 5;
        viiva(xT - 1.5 * u, Y(0) - u, xT - 1.5 * u, Y(t.cYla) + u);
        viiva(xT - 2 * u, Y(t.cYla), xT + t.mk * t.cSivu1, Y(t.cYla));
        if (laattapalkki) viiva(xT - 2 * u, Y(0), xT + t.mk * t.cSivu1, Y(0));
        luku(t.cYla, xT - 1.5 * u - d, Y(0) - 0.1 * u, kYlos1, xT - 1.5 * u, Y(0), xT - 1.5 * u, Y(t.cYla));

        // The bottom cover at the lower left, and the ledge heights.
        const bool leuka = tyyppi == Tyyppi::Leukapalkki;
        const double xV = leuka ? X(-t.bLeuka1) - u : X(0) - 1.5 * u;
        const double xE = leuka ? X(-t.bLeuka1) : X(0);
        viiva(xV, Y(t.H) + u, xV, Y(t.H - t.cAla) - u);
        viiva(xE - 2 * u, Y(t.H - t.cAla), xE + t.mk * t.cSivu1, Y(t.H - t.cAla));
        luku(t.cAla, xV - 5, Y(t.H) + 3 * u, kYlos2, xV, Y(t.H - t.cAla), xV, Y(t.H));
        if (leuka) {
            const double xl = X(-t.bLeuka1);
            viiva(xl - 1.5 * u, Y(t.H) + u, xl - 1.5 * u, Y(0) - u);
            viiva(xl - 2 * u, Y(t.H - t.hLeuka), xl, Y(t.H - t.hLeuka));
            luku(t.hLeuka, xl - 1.5 * u - 5, Y(t.H - 0.3 * t.hLeuka), kYlos1, xl - 1.5 * u, Y(t.H - t.hLeuka), xl - 1.5 * u,
                 Y(t.H));
            luku(t.H - t.hLeuka, xl - 1.5 * u - 5, Y(0.7 * (t.H - t.hLeuka)), kYlos2, xl - 1.5 * u, Y(0), xl - 1.5 * u,
                 Y(t.H - t.hLeuka));
        }
    }
}

void Poikkileikkauksen_mittajanojen_piirto_laatta(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const float SH = kuva.ScaleHeight();
    const float u = platform::nearestSingle(SH / 40.0);
    t.tekstiKoko = SH / 6000.0;
    const double b = t.bLaatta, h = t.hLaatta, x0 = t.x0, y0 = t.y0, mk = t.mk;

    auto X = [&](double p) { return x0 + mk * p; };
    auto Y = [&](double q) { return y0 + mk * q; };
    // Run twice, as the beams' lines are: the lines drawn and the figures gathered and placed
    // clear of them, then the figures written. Each figure is written from a copy of its
    // point; the span it dimensions runs from (ax, ay) to (bx, by) on its line.
    Mittaluvut luvut(o);
    auto viiva = [&kuva, &luvut](double x1, double y1, double x2, double y2) {
        if (!luvut.piirretaan()) kuva.Line(x1, y1, x2, y2);
    };
    auto luku = [&](auto arvo, double x, double y, double kulma, double ax, double ay, double bx, double by) {
        luvut.luku(arvo, x, y, t.tekstiKoko, kulma, Jana{ax, ay, bx, by});
    };
    // The bottom cover: the line reaches past the depth cAla, the extension line and the
    // figure give the lower layer's cover, cAla - DristI (in 32 bits, so that no cover or
    // diameter stops the drawing).
    const int alaPeite = t.cAla - t.DristI;
    const double yAlaPeite = Y(h) - mk * t.cAla + mk * t.DristI;

    for (int kierros = 0; kierros < 2; ++kierros) {
        if (kierros == 1) luvut.sijoita();
        // The thickness on the left.
        viiva(x0 - 3 * u, y0 - u, x0 - 3 * u, Y(h) + u);
        viiva(x0, y0, x0 - 4 * u, y0);
        viiva(x0, Y(h), x0 - 4 * u, Y(h));
        luku(t.hLaatta, x0 - 3 * u - 5, y0 + 0.625 * mk * h, kYlos1, x0 - 3 * u, y0, x0 - 3 * u, Y(h));

        // The width below.
        viiva(x0 - u, Y(h) + 3 * u, X(b) + u, Y(h) + 3 * u);
        viiva(x0, Y(h) + u, x0, Y(h) + 4 * u);
        viiva(X(b), Y(h) + u, X(b), Y(h) + 4 * u);
        luku(t.bLaatta, x0 + mk * b / 2.2, Y(h) + 3 * u - 5, 0, x0, Y(h) + 3 * u, X(b), Y(h) + 3 * u);

        // A member narrower than a metre: the cover to its stirrup at each side face, which is
        // cAla there.
        if (b < 1000) {
            viiva(x0 - u, Y(h) + 1.5 * u, X(t.cAla) + u, Y(h) + 1.5 * u);
            viiva(X(t.cAla), Y(h) - mk * t.cAla / 2, X(t.cAla), Y(h) + 2 * u);
            luku(t.cAla, X(t.cAla), Y(h) + u, 0, x0, Y(h) + 1.5 * u, X(t.cAla), Y(h) + 1.5 * u);
            viiva(X(b) + u, Y(h) + 1.5 * u, X(b - t.cAla) - u, Y(h) + 1.5 * u);
            viiva(X(b - t.cAla), Y(h) - mk * t.cAla / 2, X(b - t.cAla), Y(h) + 2 * u);
            luku(t.cAla, X(b) - SH / 10.0, Y(h) + u, 0, X(b - t.cAla), Y(h) + 1.5 * u, X(b), Y(h) + 1.5 * u);
        }

        // The top cover on the left, its figure rising from just above the top face.
        viiva(x0 - 1.5 * u, y0 - u, x0 - 1.5 * u, Y(t.cYla) + u);
        viiva(x0 - 2 * u, Y(t.cYla), X(t.cAla), Y(t.cYla));
        luku(t.cYla, x0 - 1.5 * u - 5, y0 - 0.1 * u, kYlos1, x0 - 1.5 * u, y0, x0 - 1.5 * u, Y(t.cYla));

        // The bottom cover on the left.
        viiva(x0 - 1.5 * u, Y(h) + u, x0 - 1.5 * u, Y(h) - mk * t.cAla - u);
        viiva(x0 - 2 * u, yAlaPeite, X(t.cAla), yAlaPeite);
        luku(alaPeite, x0 - 1.5 * u - 5, Y(h) + 3 * u, kYlos1, x0 - 1.5 * u, yAlaPeite, x0 - 1.5 * u, Y(h));
    }
}

}  // namespace morvik

// The figures of the stirrup details: the stirrup's out-to-out width and height, and its hook
// measured from the outside of the bend, drawn as a dimension with two extension lines and a
// dimension line; shape A also gets its bend radius. Each is written in the detail's frame,
// which the driver set (half scale, its own origin) and drew the stirrup in.
//
// The lines come first and the figures after them, each where nothing drawn is in its way.
// The texts go through the stroke-font writer from the shared variable x, which it moves
// along the text. Offsets written as fractions of the picture's width or height do not follow
// mk; three offsets are section millimetres added without it (30, H/75 and H/20).
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "drawing/tekstialat.h"
#include "lettering/kirjaimisto.h"
#include "materials/detaljointi.h"
#include "platform/text/numbers.h"

namespace morvik {

using namespace platform;

namespace {

// Reading upwards.
constexpr double kPystyyn = -1.5707;

// What every figure starts from: tekstiKoko from the picture's height, the stirrup's bend
// radius R, the frame's scale and the picture's size, and the web stirrup's width and height
// between the covers, cut to whole millimetres. telaR is left as it was: writing the whole
// mandrel back into it would give the flange detail written after the web's, which adds
// telaR to its lap, a diameter where a radius belongs.
struct Alku {
    double R, ts, mk, SW, SH, W, Hs;
    explicit Alku(Ohjelma& o) {
        Suunnittelutila& t = o.tila;
        t.tekstiKoko = o.Kuva().ScaleHeight() / 6000.0;
        R = Taivutustelanhalk(t.terasLaatu, t.Dw) / 2;
        ts = t.tekstiKoko;
        mk = t.mk;
        SW = o.Kuva().ScaleWidth();
        SH = o.Kuva().ScaleHeight();
        W = Int(t.B - t.cSivu1 - t.cSivu2);
        Hs = Int(t.H - t.cYla - t.cAla);
    }
};

// A line from a set point by an offset.
void jana(Surface& kuva, double x, double y, double dx, double dy) {
    kuva.PSet(x, y);
    kuva.LineStep(dx, dy);
}

}  // namespace

std::string koukunTeksti(double V) {
    // Built by appending: ">" + ... draws a false -Wrestrict from GCC 12 at -O3.
    std::string s(1, '>');
    s += signBlank(V);
    return s;
}

Limitys limityksenViivat(Ohjelma& o, double x0, double y0, double korkeus, double L, double R) {
    const Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const double mk = t.mk, SH = kuva.ScaleHeight();
    kuva.setDrawWidth(1);
    const double yb = y0 + mk * (korkeus - t.cAla);
    jana(kuva, x0, yb, 0, mk * L + SH / 100);
    jana(kuva, x0 + mk * (L + t.Dw + R), yb, 0, mk * L + SH / 100);
    Limitys l;
    l.paat = yb + mk * L + SH / 100;
    l.x = x0 - SH / 100;
    l.y = y0 + mk * korkeus + SH / 100;
    l.pituus = mk * (L + R + t.Dw) + SH / 50;
    jana(kuva, l.x, l.y, l.pituus, 0);
    return l;
}

void limityksenLuku(Ohjelma& o, const Limitys& l, double V, double& x, const Kirjoittaja& kirjoittaja) {
    const double SH = o.Kuva().ScaleHeight(), koko = o.tila.tekstiKoko;
    const std::string teksti = koukunTeksti(V);
    // SH/40 under the line; where the extension lines reach below the figure's top (a lap
    // long against the picture's height), a quarter of an advance below their ends.
    double y = l.y + SH / 40;
    const Kirjoitusala k = kirjoituksenAla(teksti);
    if (!k.tyhja && y + koko * k.yla < l.paat) y = l.paat + 100 * koko / 4 - koko * k.yla;
    // Moved by a fiftieth of its own x coordinate.
    mittaluku(o, teksti, l.x + l.x / 50, y, koko, 0, Jana{l.x, l.y, l.x + l.pituus, l.y}, &x, kirjoittaja);
}

void Hakamittojen_tulostus_A(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const Alku a(o);
    const double R = a.R, ts = a.ts, mk = a.mk, SW = a.SW, SH = a.SH, W = a.W, Hs = a.Hs;

    // The width below the stirrup, the radius just below its bottom-left corner reading up at
    // 45 degrees, the height at the left reading upwards.
    // The top-right hook's lines first, so that every figure keeps clear of them: an extension
    // line square to it from where its bend reaches farthest back, a longer one from near its
    // end, and the dimension line parallel to the hook.
    kuva.setDrawWidth(1);
    const double Ro = R + t.Dw, L = t.hakaSuora2;
    jana(kuva, t.x0 + mk * (t.B - t.cSivu2) - 0.5 * mk * Ro, t.y0 + mk * t.cYla + 0.134 * mk * Ro,
         -0.866 * 2 * mk * L, -0.5 * 2 * mk * L);
    jana(kuva, t.x0 + mk * (t.B - t.cSivu2) - 1.732 * mk * Ro - 0.5 * mk * L,
         t.y0 + mk * t.cYla + 0.5 * mk * Ro + 0.866 * mk * L, -0.866 * 2.2 * mk * L, -0.5 * 2.2 * mk * L);
    const double Ex = kuva.CurrentX(), Ey = kuva.CurrentY();
    jana(kuva, Ex + 0.866 * mk * L, Ey + mk * L, 0.5 * 2.5 * mk * L, -0.866 * 2.5 * mk * L);

    const double vasen = t.x0 + mk * t.cSivu1, oikea = t.x0 + mk * (t.B - t.cSivu2);
    const double yla = t.y0 + mk * t.cYla, ala = t.y0 + mk * (t.H - t.cAla);
    const double y1 = t.y0 + t.mk * (Hs + t.cYla) + SH / 40;
    mittaluku(o, W, t.x0 + t.mk * (W + t.cSivu1) / 2 - SH / 40, y1, ts, 0, Jana{vasen, y1, oikea, y1}, &t.x);
    mittaluku(o, "R=" + defaultText(R, o.locale().decimalSeparator), t.x0 + t.mk * t.cSivu1 + SW / 300, y1 - SH / 50,
              0.75 * ts, -0.7854, {}, &t.x);
    mittaluku(o, Hs, t.x0, t.y0 + t.mk * (Hs + t.cYla) / 2 + 30, ts, kPystyyn, Jana{t.x0, yla, t.x0, ala}, &t.x);

    // The hook's figure along the dimension line, which is the span it stands for.
    const double V = t.hakaSuora2 + R + t.Dw;
    const double Dx = Ex + 0.866 * mk * L, Dy = Ey + mk * L;
    mittaluku(o, koukunTeksti(V), Ex + 0.866 * mk * L, Ey, 0.75 * ts, -1.047,
              Jana{Dx, Dy, Dx + 0.5 * 2.5 * mk * L, Dy - 0.866 * 2.5 * mk * L}, &t.x);
}

void Hakamittojen_tulostus_B(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    const Alku a(o);
    const double R = a.R, ts = a.ts, mk = a.mk, SW = a.SW;
    // Across both ledges.
    const double W = Int(t.B + t.bLeuka1 + t.bLeuka2 - t.cSivu1 - t.cSivu2);
    const double Hs = Int(t.hLeuka - t.cYla - t.cAla);

    // The lap along the bottom first, so that every figure keeps clear of its lines.
    const Limitys lapi = limityksenViivat(o, t.x0, t.y0, t.hLeuka, t.hakaSuoraB, R);

    if (t.poikkileikkaus() == Tyyppi::Leukapalkki) {
        // Below the stirrup; where the picture's scale brings its top up to the bottom leg
        // (the figure standing on the leg read on from it), three pixels below the leg.
        double y = t.y0 + mk * t.hLeuka + t.H / 75;
        const Kirjoitusala k = kirjoituksenAla(defaultText(W, o.locale().decimalSeparator));
        const double korkeus = o.Kuva().clientPixelHeight();
        const double pikseli = korkeus > 0 ? a.SH / korkeus : 0;
        const double pohja = t.y0 + mk * (t.hLeuka - t.cAla - t.cYla) + 3 * pikseli;
        if (!k.tyhja && y + ts * k.yla < pohja) y = pohja - ts * k.yla;
        mittaluku(o, W, t.x0 + mk * (t.B + t.bLeuka1 + t.bLeuka2) / 3, y, ts, 0, Jana{t.x0, y, t.x0 + mk * W, y},
                  &t.x);
    }
    mittaluku(o, Hs, t.x0 - SW / 200, t.y0 + mk * t.hLeuka / 1.2, ts, kPystyyn,
              Jana{t.x0, t.y0, t.x0, t.y0 + mk * Hs}, &t.x);
    limityksenLuku(o, lapi, t.hakaSuoraB + R + t.Dw, t.x);
}

void Hakamittojen_tulostus_C(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const Alku a(o);
    const double R = a.R, ts = a.ts, mk = a.mk, SW = a.SW, SH = a.SH, W = a.W, Hs = a.Hs;

    // The right end leg of the stirrup, lowered by piirtoY, first, so that every figure keeps
    // clear of its lines: extension lines to the right from its top and its end, and the
    // dimension line beside them.
    kuva.setDrawWidth(1);
    const double xr = t.x0 + mk * (t.B - t.cSivu2);
    const double yt = t.y0 + mk * t.cYla + mk * t.piirtoY;
    const double pituus = t.hakaSuora90 + R + t.Dw;
    jana(kuva, xr, yt, SH / 50, 0);
    jana(kuva, xr, yt + mk * pituus, SH / 50, 0);
    jana(kuva, xr + SW / 100, yt + mk * pituus + SH / 200, 0, -mk * pituus - SH / 50);

    const double vasen = t.x0 + mk * t.cSivu1, oikea = t.x0 + mk * (t.B - t.cSivu2);
    const double yla = t.y0 + mk * t.cYla, ala = t.y0 + mk * (t.H - t.cAla);
    const double y = t.y0 + mk * (t.H - t.cAla) + t.H / 20;
    mittaluku(o, W, t.x0, y, ts, 0, Jana{vasen, y, oikea, y}, &t.x);
    const double xh = t.x0 + mk * (t.B - t.cSivu2) + mk * t.H / 10;
    mittaluku(o, Hs, xh, t.y0 + mk * (t.H - t.cAla), ts, kPystyyn, Jana{xh, yla, xh, ala}, &t.x);

    mittaluku(o, koukunTeksti(pituus), xr + SW / 100, t.y0 - SH / 200, ts, kPystyyn,
              Jana{xr + SW / 100, yt, xr + SW / 100, yt + mk * pituus}, &t.x);
}

}  // namespace morvik

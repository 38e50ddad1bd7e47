// The outlines of the T-beam, the ledge beam and the slab strip. Each clears the picture,
// gives it a square scale of millimetres around the section, sets the frame with the
// section's top-left corner at the origin and draws its own stirrups, slab-edge stirrups,
// dimension lines and caption; the bars come later, from the bending routine.
#include <algorithm>

#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "drawing/piirroshakemisto.h"
#include "drawing/tekstialat.h"
#include "input/devezavi.h"
#include "lettering/kirjaimisto.h"
#include "platform/draw/color.h"
#include "platform/draw/font_metrics.h"

namespace morvik {

using namespace platform;

namespace {

const Color kHarmaa = RGB(175, 179, 188);
const Color kMusta = RGB(0, 0, 0);

// A box from (x, y) of the size (w, h), filled with the line colour whatever the fill.
void tayteLaatikko(Surface& kuva, double x, double y, double w, double h) {
    kuva.Line(Pt{x, y}, Pt{w, h, true}, {}, BoxKind::BoxFilled);
}

// The web stirrup of a T-beam or a ledge beam: type A where a 135-degree hook of the
// straight L fits across the web between the side covers (a tie fits), else type C. Both
// leave x0 at the web's left face, xUuma from the section's left end.
void uumanHaka(Ohjelma& o, double r, double L, double xUuma) {
    Suunnittelutila& t = o.tila;
    const double tarve = 1.866 * (r + t.Dw) + 0.5 * L;
    const double tilaa = t.B - t.cSivu1 - t.cSivu2;
    if (tarve <= tilaa) {
        // The inner edge moves x0 to the web itself.
        Haan_sisareunan_piirto(o);
        Haan_ulkoreunan_piirto(o);
        t.hakatyyppi.assign(1, 'A');  // not = "A": a false -Wrestrict of GCC 12 at -O3
    } else {
        t.x0 = t.x0 + t.mk * xUuma;
        t.hakatyyppi.assign(1, 'C');  // not = "C": a false -Wrestrict of GCC 12 at -O3
        double tela = 15;
        Haan_piirto_C(o, t.x0 + t.mk * t.cSivu1, t.y0 + t.mk * t.cYla, t.B - t.cSivu1 - t.cSivu2,
                      t.H - t.cYla - t.cAla, t.Dw, tela, 1);
    }
}

}  // namespace

void Poikkileikkauksen_piirto_laattapalkki(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    t.tunnusKuvassa = false;
    morvik::Kuva& kuva = o.Kuva();
    Devezavi& dz = o.Devezavi();
    const double B = t.B, H = t.H, hf = t.hf, bf1 = t.bf1, bf2 = t.bf2;
    const double W = bf1 + B + bf2;
    kuvaEsiin(o);
    kuvaTyhjaksi(kuva);
    t.uumanHakatyyppi.clear();
    // Without a section there is no scale to draw in.
    if (!(W > 0 && H > 0)) {
        kehyksenArvot(o, bf1);
        return;
    }

    // A square window: on a high section centred on the web's axis, on a wide one with
    // margins of 0.4 W beside the flange. A section within a tenth of its flange's width of
    // being as high as wide is framed no tighter than one as high as wide (2 H): at 1.8 W its
    // bottom came so near the window's foot that the chains under it and the guideline spans
    // printed below them had no room apart, and a web 2000 deep under a flange 2060 wide got
    // a larger picture than one under a flange 1990 wide.
    double S = 0;
    if (H >= W) {
        S = 2 * H;
        kuva.Scale(bf1 + B / 2 - S / 2, -0.5 * H, bf1 + B / 2 + S / 2, H + 0.5 * H);
    } else {
        S = std::max(1.8 * W, 2 * H);
        kuva.Scale(-0.4 * W, H / 2 - S / 2, S - 0.4 * W, H / 2 + S / 2);
    }
    kehyksenArvot(o, 0);
    // In this frame a section point is its own window point.
    const double SL = kuva.ScaleLeft(), SW = kuva.ScaleWidth();

    kuva.setForeColor(kHarmaa);
    tayteLaatikko(kuva, 0, 0, bf1, hf);
    tayteLaatikko(kuva, bf1, 0, B, H);
    tayteLaatikko(kuva, bf1 + B, 0, bf2, hf);

    // The outline: a flange end that is a slab edge gets its end face, and its top and
    // underside stop there; at an end where the slab runs on they run to the window's edge.
    // A side without an overhang has no slab: the web's face runs up to the top there, and
    // nothing of a flange is drawn beyond it.
    kuva.setForeColor(kMusta);
    const bool vasen = dz.Check1.Value() == 1, oikea = dz.Check2.Value() == 1;
    const bool vasenJatkuu = !vasen && bf1 > 0, oikeaJatkuu = !oikea && bf2 > 0;
    kuva.Line(bf1, 0, bf1, hf);
    if (vasenJatkuu) kuva.Line(SL, 0, 0, 0);
    else kuva.PSet(0, 0);
    kuva.LineTo(oikeaJatkuu ? SW : W, 0);
    if (oikeaJatkuu) {
        kuva.PSet(W, hf);
        kuva.LineTo(SW, hf);
        kuva.LineTo(bf1 + B, hf);
    } else {
        kuva.LineTo(W, hf);
        if (bf2 > 0) {
            kuva.Line(bf1 + B, hf, W, hf);
            kuva.LineTo(bf1 + B, hf);
        }
    }
    kuva.LineTo(bf1 + B, H);
    kuva.LineTo(bf1, H);
    kuva.LineTo(bf1, hf);
    if (vasenJatkuu) {
        kuva.LineTo(SL, hf);
        kuva.PSet(0, 0);
    } else if (bf1 > 0) {
        kuva.LineTo(0, hf);
        kuva.LineTo(0, 0);
    } else {
        kuva.PSet(0, 0);
    }
    kuva.LineTo(W, 0);

    // The slab bars, each drawn as its two edges the bar's thickness apart: top bars with
    // their upper edge on the top cover, bottom bars with their lower edge on the bottom
    // cover, which reach ten thicknesses into the web. A top bar that ends at a slab edge is
    // closed there by a short line down. A side without an overhang has no bottom bar, and
    // the top bar stops at the web's side cover there.
    const double tb = t.ylareunaLisa;
    const int kymmenen = 10 * t.ylareunaLisa;
    const double yt = t.cYla, ya = hf - t.cAla;
    const double hl = hf - t.cYla - t.cAla;
    auto alaVasemmalta = [&] {
        if (bf1 <= 0) return;
        kuva.Line(SL, ya, bf1 + kymmenen, ya);
        kuva.LineStep(0, -tb);
        kuva.LineTo(SL, ya - tb);
    };
    // Where the top bars end at a side without an overhang.
    auto vasenPaa = [&](double x) { return bf1 > 0 ? x : t.cSivu1; };
    auto oikeaPaa = [&](double x) { return bf2 > 0 ? x : W - t.cSivu2; };
    // The bars of the U-stirrup's two bends, 19.8 from its back and its legs.
    auto reunaTangot = [&](double x) {
        tankojenTayte(kuva);
        kuva.Circle(x, ya - 19.8, 5);
        kuva.Circle(x, yt + 19.8, 5);
    };
    if (!vasen && !oikea) {
        kuva.Line(vasenPaa(-SW / 40), yt, bf1 + B - t.cSivu2, yt);
        kuva.Line(vasenPaa(-SW / 30), yt + tb, bf1 + B - t.cSivu2, yt + tb);
        alaVasemmalta();
        // From the flange's left end, so that it overlaps the bar from the left.
        kuva.Line(B - t.cSivu2, yt, oikeaPaa(W + SW / 40), yt);
        kuva.Line(B - t.cSivu2, yt + tb, oikeaPaa(W + SW / 40), yt + tb);
        if (bf2 > 0) {
            kuva.Line(SW, ya, bf1 + B - kymmenen, ya);
            kuva.LineStep(0, -tb);
            kuva.LineStep(bf2 + kymmenen + S / 2, 0);
        }
    } else if (oikea && !vasen) {
        const double xe = W - t.cSivu2;
        kuva.PSet(xe, yt);
        kuva.LineStep(0, 10);
        kuva.Line(vasenPaa(-SW / 40), yt, xe, yt);
        kuva.Line(vasenPaa(-SW / 30), yt + tb, xe, yt + tb);
        alaVasemmalta();
        // An overhang of more than twice the flange's thickness has a bottom bar of its own.
        if (bf2 > 2 * hf) {
            kuva.Line(xe, ya, bf1 + B - kymmenen, ya);
            kuva.LineStep(0, -tb);
            kuva.LineTo(xe, ya - tb);
            kuva.LineStep(0, tb);
        }
        U_hakavas(kuva, t.mk, xe, yt, 2 * hf, hl, 10, 15, 2);
        reunaTangot(xe - 19.8);
    } else if (vasen && !oikea) {
        const double xe = t.cSivu1;
        kuva.PSet(xe, yt);
        kuva.LineStep(0, 10);
        // Their ends are fractions of the width from x = 0, not from the window's edge.
        kuva.Line(xe, yt, oikeaPaa(0.8 * SW), yt);
        kuva.Line(xe, yt + tb, oikeaPaa(0.75 * SW), yt + tb);
        if (bf1 > 2 * hf) {
            kuva.Line(xe, ya, bf1 + kymmenen, ya);
            kuva.LineStep(0, -tb);
            kuva.LineTo(xe, ya - tb);
            kuva.LineStep(0, tb);
        }
        if (bf2 > 0) {
            kuva.Line(SW, ya, bf1 + B - kymmenen, ya);
            kuva.LineStep(0, -tb);
            kuva.LineTo(SW, ya - tb);
        }
        U_hakaoik(kuva, t.mk, xe, yt, 2 * hf, hl, 10, 15, 2);
        reunaTangot(xe + 19.8);
    }

    // A bar in the flange one web width beyond each web face where the overhang is wider
    // than the web; x keeps the last centre.
    if (bf1 > B || bf2 > B) tankojenTayte(kuva);
    if (bf1 > B) {
        t.x = bf1 - B;
        kuva.Circle(t.x, ya - t.D - 5, 5);
    }
    if (bf2 > B) {
        t.x = bf1 + 2 * B;
        kuva.Circle(t.x, ya - t.D - 5, 5);
    }

    // The web's stirrup, and its letter kept for the detail figure.
    t.telaR = hakaTelaR(t);
    t.hakaSuora = koukunSuora(t.Dw);
    uumanHaka(o, t.telaR, t.hakaSuora, bf1);
    t.uumanHakatyyppi = t.hakatyyppi;

    // Both flange ends slab edges: a closed stirrup round the whole flange.
    if (vasen && oikea) {
        double tela = 15;
        Haan_piirto_B(o, t.cSivu1, t.cYla, W - t.cSivu1 - t.cSivu2, hl, 10, tela, 1);
    }

    Poikkileikkauksen_mittajanojen_piirto(o);
    leikkauksenTunnus(o);
}

void Poikkileikkauksen_piirto_leukapalkki(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    t.tunnusKuvassa = false;
    morvik::Kuva& kuva = o.Kuva();
    const double B = t.B, H = t.H, b1 = t.bLeuka1, b2 = t.bLeuka2;
    const double W = b1 + B + b2;
    kuvaEsiin(o);
    kuvaTyhjaksi(kuva);
    if (!(W > 0 && H > 0)) {
        t.piirtoY = 0;
        kehyksenArvot(o, b1);
        return;
    }
    if (H >= W) {
        const double k = 0.5 + 0.5 * W / H;
        const double S = (1 + 2 * k) * H;
        // The right edge is placed from the web's left face, not from the left ledge: a wide
        // left ledge takes its width from the room of the label column, which stands 0.8 of
        // the height from the left edge. The edge goes out just so far that the column's
        // widest line, its reinforcement ratio, fits in the window.
        const double vasen = -(S - W) / 2;
        double oikea = B + b2 + (S - W) / 2;
        const double r = (textWidthPx(kuva.font(), "Raud suhde% 9,99") + 1) / kuva.clientPixelWidth();
        if (r < 1) oikea = std::max(oikea, vasen + 0.8 * S / (1 - r));
        kuva.Scale(vasen, -k * H, oikea, H + k * H);
    } else {
        leveaKehys(kuva, W, H);
    }
    kehyksenArvot(o, 0);
    const double x0 = t.x0, y0 = t.y0, mk = t.mk;

    kuva.setForeColor(kHarmaa);
    tayteLaatikko(kuva, x0, y0 + mk * H - mk * t.hLeuka, mk * b1, mk * t.hLeuka);
    tayteLaatikko(kuva, x0 + mk * b1, y0, mk * B, mk * H);
    // The right ledge's fill is as high as hLeuka2.
    tayteLaatikko(kuva, x0 + mk * b1 + mk * B, y0 + mk * H - mk * t.hLeuka, mk * b2, mk * t.hLeuka2);

    // From the web's top-left corner clockwise round the web and both ledges.
    kuva.setForeColor(kMusta);
    kuva.PSet(x0 + mk * b1, y0);
    kuva.LineTo(x0 + mk * (B + b1), y0);
    kuva.LineTo(x0 + mk * (B + b1), y0 + mk * H - mk * t.hLeuka);
    kuva.LineTo(x0 + mk * W, y0 + mk * (H - t.hLeuka));
    kuva.LineTo(x0 + mk * W, y0 + mk * H);
    kuva.LineTo(x0, y0 + mk * H);
    kuva.LineTo(x0, y0 + mk * (H - t.hLeuka));
    kuva.LineTo(x0 + mk * b1, y0 + mk * H - mk * t.hLeuka);
    kuva.LineTo(x0 + mk * b1, y0);

    t.piirtoY = 0;
    // The stirrup round the ledges, from the ledges' top cover across both ledges.
    double tela = 15;
    Haan_piirto_B(o, t.cSivu1, H - t.hLeuka + t.cYla, W - t.cSivu1 - t.cSivu2, t.hLeuka - t.cAla - t.cYla, t.Dw,
                  tela, 1);
    // The web's hooks must fit beside the ledge stirrup's lap, which it left in hakaSuora,
    // with the bend radius the driver stored.
    uumanHaka(o, t.telaR, t.hakaSuora, b1);

    leikkauksenTunnus(o);
    Poikkileikkauksen_mittajanojen_piirto(o);
}

void Poikkileikkauksen_piirto_laatta(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    t.tunnusKuvassa = false;
    morvik::Kuva& kuva = o.Kuva();
    Devezavi& dz = o.Devezavi();
    const double b = t.bLaatta, h = t.hLaatta;
    kuva.Cls();
    kuvaEsiin(o);
    kuvaTyhjaksi(kuva);
    dz.Syottokotelo[15].setVisible(true);
    dz.Syottokotelo[4].setVisible(false);
    t.mk = 1;
    t.y0 = 0;
    t.x0 = 0;
    if (!(b > 0 && h > 0)) {
        t.tekstiKoko = kuva.ScaleHeight() / 6000.0;
        return;
    }
    if (h >= b) {
        const double k = 1 + 0.3 * b / h;
        const double S = (1 + 2 * k) * h;
        kuva.Scale(-(S - b) / 2, -k * h, b + (S - b) / 2, h + k * h);
    } else {
        leveaKehys(kuva, b, h);
    }
    t.mk = 1;
    t.y0 = 0;
    t.x0 = 0;
    const double x0 = t.x0, y0 = t.y0, mk = t.mk;
    auto X = [&](double p) { return x0 + mk * p; };
    auto Y = [&](double q) { return y0 + mk * q; };
    const double SL = kuva.ScaleLeft(), SW = kuva.ScaleWidth();
    const double ST = kuva.ScaleTop(), SH = kuva.ScaleHeight();

    kuva.setForeColor(kHarmaa);
    tayteLaatikko(kuva, x0, y0, mk * b, mk * h);

    const int kapeaValinta = dz.Check3.Value();
    if (b >= 1000 && kapeaValinta == 0) {
        // A strip of a wide slab: its faces across the window, and the layer that crosses
        // the section as a dashed band.
        kuva.setForeColor(kMusta);
        kuva.PSet(SL, y0);
        kuva.LineStep(SW, 0);
        kuva.Line(SL, Y(h), SW, Y(h));
        kuva.setForeColor(QBColor(0));
        kuva.setDrawStyle(1);
        if (t.DristI == 0) {
            kuva.Line(SL, Y(h) - mk * t.cAla - mk * t.D, SW, Y(h) - mk * t.cAla - mk * t.D);
            kuva.Line(SL, Y(h) - mk * t.cAla - 2 * mk * t.D, SW, Y(h) - mk * t.cAla - 2 * mk * t.D);
        } else if (t.DristI > 0) {
            kuva.Line(SL, Y(h) - mk * t.cAla, SW, Y(h) - mk * t.cAla);
            kuva.Line(SL, Y(h) - mk * t.cAla + mk * t.DristI, SW, Y(h) - mk * t.cAla + mk * t.DristI);
        }
        kuva.setForeColor(QBColor(0));
        kuva.setDrawStyle(0);
    }
    if (b < 1000 || kapeaValinta == 1) {
        // A member of finite width: its outline, the crossing layer between the side covers.
        kuva.setForeColor(kMusta);
        kuva.PSet(x0, y0);
        kuva.LineStep(mk * b, 0);
        kuva.LineStep(0, mk * h);
        kuva.LineStep(-mk * b, 0);
        kuva.LineStep(0, -mk * h);
        const double w = b - t.cSivu1 - t.cSivu2;
        if (t.DristI == 0) {
            // No lower layer: the band of the bars' depth is one line, drawn there and back.
            kuva.PSet(X(t.cSivu1), Y(h - t.cAla - t.D));
            kuva.LineStep(mk * w, 0);
            kuva.LineStep(0, -mk * t.DristI);
            kuva.LineStep(-mk * w, 0);
            kuva.LineStep(0, mk * t.DristI);
        } else if (t.DristI > 0) {
            kuva.setForeColor(QBColor(2));
            kuva.PSet(X(t.cSivu1), Y(h - t.cAla));
            kuva.LineStep(mk * w, 0);
            kuva.LineStep(0, mk * t.DristI);
            kuva.LineStep(-mk * w, 0);
            kuva.LineStep(0, -mk * t.DristI);
            kuva.setForeColor(QBColor(0));
        }

        // A U-stirrup at each side face, s from it. The lower layer's cover is worked out in
        // 32 bits, so that no cover or diameter stops the drawing.
        const int s = t.DristI == 0 ? t.cAla : t.cAla - t.DristI;
        const double korkeus = t.DristI == 0 ? h - t.cAla - t.cYla - t.D : h - t.cAla - t.cYla + 10;
        U_hakaoik(kuva, mk, X(s), Y(t.cYla), 2 * h, korkeus, 8, 15, 2);
        U_hakavas(kuva, mk, x0 + mk * b - mk * s, Y(t.cYla), 2 * h, korkeus, 8, 15, 2);
        t.tekstiKoko = SH / 6000.0;

        // Its detail a third of the window down, in line with the left face, with the
        // height reading upwards on its left and the leg's length above it.
        // Each figure where nothing drawn is in its way, beside the height or the leg it
        // gives.
        const float yD = nearestSingle(ST + SH / 3);
        const Erillinen erillinen(kuva.hakemisto());
        U_hakaoik(kuva, mk, x0, yD, 2 * h, korkeus, 8, 15, 1);
        mittaluku(o, korkeus, x0 - 5, yD + mk * korkeus / 1.2, t.tekstiKoko / 1.1, -1.57,
                  Jana{x0, yD, x0, yD + mk * korkeus});
        const double y = nearestSingle(yD - SH / 100);
        mittaluku(o, 2 * h, x0 + mk * h, y, t.tekstiKoko / 1.1, 0, Jana{x0, y, x0 + mk * 2 * h, y});
    }

    Poikkileikkauksen_mittajanojen_piirto_laatta(o);
}

}  // namespace morvik

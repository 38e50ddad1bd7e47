// The shear side view: a length of the member in elevation across the whole picture window,
// with three struts at the angle of the last shear design, the main bars as black bands, the
// stirrups at their spacing, cot theta with the angle, and the caption: the member id, then the
// stirrups or the crushing of the struts (a design without stirrups shows none). The beam and the
// slab strip share every step; they differ in the scale's margins, which items a shear state
// shows, the texts and the upper band.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "drawing/piirroshakemisto.h"
#include "drawing/tekstialat.h"
#include "input/devezavi.h"
#include "platform/draw/color.h"
#include "platform/text/numbers.h"
#include "state/ohjelma.h"

namespace morvik {

using namespace platform;

namespace {

constexpr Color kMusta = RGB(0, 0, 0);
constexpr Color kHarmaa = RGB(128, 128, 128);
constexpr Color kBetoni = RGB(175, 179, 188);

// The window in member millimetres, read once after the scale is set: its left edge L (always
// negative) and its width W. Lines run from L to W, so they end past the right edge L + W.
struct Ikkuna {
    float L = 0, W = 0;
};

// The scale of the side view and the frame it leaves: x0 = y0 = 0 at the member's top face,
// mk = 1, tekstiKoko = ScaleHeight / 6000. A member at least as high as wide gets margins of
// k h above and below, k = 0.5 + 0.5 b/h; the beam's left margin is 0.83 of its right one,
// the slab's k is 1 + 0.3 b/h with equal margins. A wider one gets the square of the
// section drawing.
Ikkuna kehys(Ohjelma& o, double b, double h, bool laatta) {
    morvik::Kuva& kuva = o.Kuva();
    if (h >= b) {
        const double k = laatta ? 1 + 0.3 * b / h : 0.5 + 0.5 * b / h;
        const double S = (1 + 2 * k) * h;
        const double vasen = laatta ? 1.0 : 0.83;
        kuva.Scale(-vasen * (S - b) / 2, -k * h, b + (S - b) / 2, h + k * h);
    } else {
        leveaKehys(kuva, b, h);
    }
    kehyksenArvot(o, 0);
    return Ikkuna{kuva.ScaleLeft(), kuva.ScaleWidth()};
}

// The concrete of height h across the window, with its top and bottom faces.
void rakenne(Surface& kuva, const Ikkuna& ik, double h) {
    kuva.setForeColor(kBetoni);
    kuva.Line(Pt{ik.L, 0}, Pt{ik.W, h, true}, {}, BoxKind::BoxFilled);
    kuva.setForeColor(kMusta);
    kuva.Line(ik.L, 0, ik.W, 0);
    kuva.Line(ik.L, h, ik.W, h);
}

// One black band across the window, its top at y, d high.
void nauha(Surface& kuva, const Ikkuna& ik, double y, double d) {
    kuva.Line(Pt{ik.L, y}, Pt{ik.W, d, true}, {}, BoxKind::BoxFilled);
}

// Three struts, each 40 grey lines h/200 apart rising from the bottom cover line by z over a
// run of ct z; the pen is black again afterwards.
void puristussauvat(Surface& kuva, const Ikkuna& ik, double h, double cAla, double z, float ct) {
    kuva.setForeColor(kHarmaa);
    for (int i = 1; i <= 40; ++i) {
        for (int j = 0; j <= 2; ++j) {
            kuva.PSet(ik.L + j * (ct * z) + i * h / 200, h - cAla);
            kuva.LineStep(ct * z, -z);
        }
    }
    kuva.setForeColor(kMusta);
}

// "Cot=" (the beam writes "Cot= ") and cot theta to one decimal with the user's separator, then
// the angle in whole degrees joined without a blank. Its place is h/5 into the window and
// halfway down the member, marked with a dot that becomes the print position. It is printed
// last, over the bar bands and the stirrups, which would hide it: where they or anything else
// drawn are in its way it moves clear of them, the dot with it.
void cotTeksti(Ohjelma& o, const Ikkuna& ik, double h, const char* alku) {
    const Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const std::string teksti = std::string(alku) + formatNumber(t.cotTheta, "0.0", o.locale().decimalSeparator) +
                               "  ( " + defaultText(t.kulmaI) + "ast )";
    auto piirra = [&](Surface& s, double dx, double dy) {
        s.PSet(ik.L + h / 5 + dx, h / 2 + dy);
        s.Print(teksti);
    };
    const Siirto siirto = vapaaPaikka(kuva, piirra);
    piirra(kuva, siirto.dx, siirto.dy);
}

// The bar index the layouts are read at, or none when the index is no catalogue size.
std::optional<int> tankoPaikka(double indeksi) {
    const int n = nearestInt16(indeksi);
    if (n < 1 || n > Tankosijoittelu::kKokoja) return std::nullopt;
    return n;
}

// Rows and bars as the layout counts them, within the rows and bars it has coordinates for.
int rivit(int luku) { return std::min(luku, Tankosijoittelu::kKoordinaattirivit); }
int tangot(int luku) { return std::min(luku, Tankosijoittelu::kRivinTankoja); }

// Every row of the tension bars of size n as one band D high.
void vetotangot(Surface& kuva, const Ikkuna& ik, const Tankosijoittelu& s, int n, double D) {
    for (int r = 1; r <= rivit(s.rivitKoko(n)); ++r)
        for (int j = 1; j <= tangot(s.nRivi(n, r)); ++j) nauha(kuva, ik, s.yTanko(n, r, j) - D / 2, D);
}

// The stirrup spacing drawn: the spacing of the result texts, or the largest allowed when that
// is smaller.
double hakavali(const Suunnittelutila& t) { return t.smaxHaka < t.hakajako ? t.smaxHaka : t.hakajako; }

// Whether the design has stirrups. Without them (a slab that the concrete carries alone)
// the spacing is none of this design's: it was written by an earlier one, or never.
bool haatMitoitettu(const Suunnittelutila& t) { return t.AswMit > 0; }

// The second caption: the stirrup designation, or the crushing message when VEd > VRdmax;
// a design without stirrups has no second caption.
void haattenRivi(Ohjelma& o, const char* murtuminen) {
    Suunnittelutila& t = o.tila;
    if (t.VEd > t.VRdmax) t.haatTeksti = murtuminen;
    else if (haatMitoitettu(t)) t.haatTeksti = "Haat T" + signBlank(t.Dw) + " k" + signBlank(hakavali(t));
    else t.haatTeksti.clear();
    if (!t.haatTeksti.empty()) kuvainfoa(o.Kuva(), 0.05, 0.05, t.haatTeksti);
}

// Stirrups at L + s, L + 2s, ...: each is drawn, then the row stops once i s is past the
// window's width; at most 100.
void haat(const Ikkuna& ik, double s, const std::function<void(double)>& piirra) {
    for (int i = 1; i <= 100; ++i) {
        piirra(ik.L + i * s);
        if (i * s > ik.W) break;
    }
}

}  // namespace

void Devezavi::Leikkauskaavio() {
    Suunnittelutila& t = ohjelma_.tila;
    morvik::Kuva& kuva = ohjelma_.Kuva();
    kuva.Show();
    kuvaTyhjaksi(kuva);
    kuva.hakemisto().varaa({});
    const double h = t.H;
    // Without a section there is no scale to draw in.
    if (!(t.B > 0 && h > 0)) return;
    const Ikkuna ik = kehys(ohjelma_, t.B, h, false);
    const Tyyppi tyyppi = t.poikkileikkaus();
    rakenne(kuva, ik, h);
    // The underside of the flange, or the top of the ledge.
    auto tyyppiviiva = [&] {
        if (tyyppi == Tyyppi::Laattapalkki) kuva.Line(ik.L, t.hf, ik.W, t.hf);
        if (tyyppi == Tyyppi::Leukapalkki) kuva.Line(ik.L, h - t.hLeuka, ik.W, h - t.hLeuka);
    };
    tyyppiviiva();

    // A crushed strut is drawn at 45 degrees, and the shear design keeps that until it runs
    // again.
    if (t.VEd > t.VRdmax) t.cotTheta = 1;
    puristussauvat(kuva, ik, h, t.cAla, h - t.cAla - t.cYla, t.cotTheta);
    // The ledge's top lies over the struts as well.
    if (tyyppi == Tyyppi::Leukapalkki) tyyppiviiva();

    kuva.setFillStyle(0);
    kuva.setFillColor(QBColor(0));
    const std::optional<int> n = tankoPaikka(t.tankoIndeksi);
    const Tankosijoittelu& ala = t.tankosijoittelu;
    const Tankosijoittelu& yla = t.tankosijoitteluYla;
    double D = 0;
    if (n) {
        D = t.tankoD[static_cast<std::size_t>(*n)];
        vetotangot(kuva, ik, ala, *n, D);
        for (int j = 1; j <= tangot(yla.nRivi(*n, 1)); ++j) nauha(kuva, ik, yla.yTanko(*n, 1, j) - t.Dw / 2, t.Dw);
    }
    if (tyyppi == Tyyppi::Leukapalkki) nauha(kuva, ik, h - t.hLeuka + t.cYla, t.Dw);

    kuvainfoa(kuva, 0.05, 0.02, t.tunnus);
    haattenRivi(ohjelma_, " PURISTUSSAUVAN LEIKKAUSKESTÄVYYS YLITTYY !");

    if (n && t.VEd <= t.VRdmax && haatMitoitettu(t)) {
        const double alaPaa = ala.yTanko(*n, 1, 1) + D / 2 + t.Dw;
        const double ylaPaa = yla.yTanko(*n, 1, 1) - D / 2 - t.Dw;
        haat(ik, hakavali(t), [&](double x) { kuva.Line(x, alaPaa, x, ylaPaa); });
    }

    // The strut label in Arial 12, the window's font back afterwards.
    const std::string fontti = kuva.FontName();
    const float koko = kuva.FontSize();
    kuva.setFontName("Arial");
    kuva.setFontSize(12);
    if (t.VEd < t.VRdmax) cotTeksti(ohjelma_, ik, h, "Cot= ");
    kuva.setFontName(fontti);
    kuva.setFontSize(koko);
}

void Devezavi::Leikkauskaavio_laatta() {
    Suunnittelutila& t = ohjelma_.tila;
    morvik::Kuva& kuva = ohjelma_.Kuva();
    kuva.Show();
    kuvaTyhjaksi(kuva);
    kuva.hakemisto().varaa({});
    kuva.Text1.setText("");
    const double h = t.hLaatta;
    if (!(t.bLaatta > 0 && h > 0)) return;
    const Ikkuna ik = kehys(ohjelma_, t.bLaatta, h, true);
    rakenne(kuva, ik, h);

    // A slab that carries the shear without stirrups shows no truss.
    const bool ristikko = t.VEd > t.VRdc;
    const double z = h - t.cAla - t.cYla;
    if (ristikko) {
        if (t.VEd > t.VRdmax) t.cotTheta = 1;
        puristussauvat(kuva, ik, h, t.cAla, z, t.cotTheta);
    }

    kuva.setFillStyle(0);
    kuva.setFillColor(QBColor(0));
    const std::optional<int> n = tankoPaikka(t.tankoIndeksi);
    double D = 0;
    if (n) {
        D = t.tankoD[static_cast<std::size_t>(*n)];
        vetotangot(kuva, ik, t.tankosijoittelu, *n, D);
    }
    if (ristikko) nauha(kuva, ik, t.cYla + t.Dw / 2, t.Dw);

    kuvainfoa(kuva, 0.05, 0.02, t.tunnus);
    haattenRivi(ohjelma_, "LEIKKAUSKESTÄVYYS MENEE YLI");

    if (n && ristikko && t.VEd < t.VRdmax && haatMitoitettu(t)) {
        const double alaPaa = t.tankosijoittelu.yTanko(*n, 1, 1) + D / 2 + t.Dw;
        haat(ik, hakavali(t), [&](double x) {
            kuva.PSet(x, alaPaa);
            kuva.LineStep(0, -z);
        });
    }
    if (ristikko && t.VEd < t.VRdmax) cotTeksti(ohjelma_, ik, h, "Cot=");
}

}  // namespace morvik

// The section and stirrup routines whose drawing is not built yet, and the
// bending routines of the T-beam, the ledge beam and the slab strip. The drawing
// routines draw nothing; each sets what the later steps of the calculation read of it.
#include <algorithm>

#include "analysis/detaljointi.h"
#include "analysis/laskennan_loppuosa.h"
#include "analysis/taivutus.h"
#include "diagrams/kuva.h"

namespace morvik {

namespace {

// The frame of a section wider than high that the rectangle, the ledge beam and the
// slab share: a square window with the section in its centre.
void leveaKehys(morvik::Kuva& kuva, double b, double h) {
    const double k = 0.5 + 0.5 * h / b;
    const double S = (1 + 2 * k) * b;
    kuva.Scale(-k * b, h / 2 - S / 2, b + k * b, h / 2 + S / 2);
}

// After the scale: one unit a millimetre, the top face at y0 = 0, the origin x0 where
// the outline leaves it, the lettering from the picture's height.
void kehyksenArvot(Ohjelma& o, double x0) {
    Suunnittelutila& t = o.tila;
    t.mk = 1;
    t.y0 = 0;
    t.x0 = x0;
    t.tekstiKoko = o.Kuva().ScaleHeight() / 6000.0;
}

// The frame every section outline sets: the picture cleared and fitted to a section
// of width b and height h with margins for the diagrams and the report, one unit a
// millimetre, the section's top-left corner at the origin.
void leikkauksenKehys(Ohjelma& o, double b, double h) {
    morvik::Kuva& kuva = o.Kuva();
    kuva.Cls();
    if (b > 0 && h > 0) {
        if (h >= b) {
            const double k = 0.5 + 0.5 * b / h;
            const double S = (1 + 2 * k) * h;
            kuva.Scale(-0.83 * (S - b) / 2, -k * h, b + (S - b) / 2, h + k * h);
        } else {
            leveaKehys(kuva, b, h);
        }
    }
    kehyksenArvot(o, 0);
}

}  // namespace

void Piirrot::Poikkileikkauksen_piirto_suorakaide() { leikkauksenKehys(o_, o_.tila.B, o_.tila.H); }

// The other outlines set their own frames: a square window around the section, and
// the origin where their drawing leaves it (a T-beam's and a ledge beam's at the web's
// left face, where the web stirrup moves it).
void Piirrot::Poikkileikkauksen_piirto_laattapalkki() {
    Suunnittelutila& t = o_.tila;
    morvik::Kuva& kuva = o_.Kuva();
    const double W = t.bf1 + t.B + t.bf2, H = t.H;
    kuva.Cls();
    if (W > 0 && H > 0) {
        if (H >= W) {
            const double S = 2 * H;
            kuva.Scale(t.bf1 + t.B / 2 - S / 2, -0.5 * H, t.bf1 + t.B / 2 + S / 2, H + 0.5 * H);
        } else {
            const double S = 1.8 * W;
            kuva.Scale(-0.4 * W, H / 2 - S / 2, S - 0.4 * W, H / 2 + S / 2);
        }
    }
    kehyksenArvot(o_, t.bf1);
}

void Piirrot::Poikkileikkauksen_piirto_leukapalkki() {
    Suunnittelutila& t = o_.tila;
    morvik::Kuva& kuva = o_.Kuva();
    const double W = t.bLeuka1 + t.B + t.bLeuka2, H = t.H;
    kuva.Cls();
    if (W > 0 && H > 0) {
        if (H >= W) {
            const double k = 0.5 + 0.5 * W / H;
            const double S = (1 + 2 * k) * H;
            // The right edge is placed from the web's left face, not from the left ledge.
            kuva.Scale(-(S - W) / 2, -k * H, t.B + t.bLeuka2 + (S - W) / 2, H + k * H);
        } else {
            leveaKehys(kuva, W, H);
        }
    }
    t.piirtoY = 0;
    kehyksenArvot(o_, t.bLeuka1);
}

void Piirrot::Poikkileikkauksen_piirto_laatta() {
    Suunnittelutila& t = o_.tila;
    morvik::Kuva& kuva = o_.Kuva();
    const double b = t.bLaatta, h = t.hLaatta;
    kuva.Cls();
    if (b > 0 && h > 0) {
        if (h >= b) {
            const double k = 1 + 0.3 * b / h;
            const double S = (1 + 2 * k) * h;
            kuva.Scale(-(S - b) / 2, -k * h, b + (S - b) / 2, h + k * h);
        } else {
            leveaKehys(kuva, b, h);
        }
    }
    kehyksenArvot(o_, 0);
}

void Piirrot::Haan_ulkoreunan_piirto() { o_.tila.hakatyyppi = "A"; }

void Piirrot::Haan_sisareunan_piirto() { o_.tila.hakatyyppi = "A"; }

void Piirrot::Haan_piirto_B(double, double, double, double, double, double& tela, int) {
    Suunnittelutila& t = o_.tila;
    t.hakatyyppi = "B";
    tela = Taivutustelanhalk(t.terasLaatu, t.Dw);
    t.hakaSuora = std::max(70.0, 10 * t.Dw);
    t.hakaSuoraB = t.hakaSuora;
}

void Piirrot::Haan_piirto_C(double, double, double, double, double, double& tela, int) {
    Suunnittelutila& t = o_.tila;
    t.hakatyyppi = "C";
    tela = Taivutustelanhalk(t.terasLaatu, t.Dw);
    t.hakaSuora = 50;
    if (5 * t.Dw > 50) t.hakaSuora = 5 * t.Dw;
    t.hakaSuora90 = static_cast<float>(t.hakaSuora);
}

void Piirrot::U_hakaoik(platform::Surface&, double, double, double, double, double, double, double, int) {}
void Piirrot::U_hakavas(platform::Surface&, double, double, double, double, double, double, double, int) {}

void Piirrot::Hakamittojen_tulostus_A() {}
void Piirrot::Hakamittojen_tulostus_B() {}
void Piirrot::Hakamittojen_tulostus_C() {}

void Piirrot::Taivutuspuristus_T_palkki() { morvik::Taivutuspuristus_T_palkki(o_); }
void Piirrot::Taivutuspuristus_leukapalkki() { morvik::Taivutuspuristus_leukapalkki(o_); }
void Piirrot::Taivutuspuristus_laatta() { morvik::Taivutuspuristus_laatta(o_); }

}  // namespace morvik

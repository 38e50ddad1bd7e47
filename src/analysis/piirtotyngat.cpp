// The outlines of the T-beam, the ledge beam and the slab strip, the slab-edge stirrups
// and the stirrup detail figures, whose drawing is not built yet, and the bending routines
// of those types. The outlines set the frame the later steps read and draw nothing.
#include "analysis/laskennan_loppuosa.h"
#include "analysis/taivutus.h"
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"

namespace morvik {

// These outlines set their own frames: a square window around the section, and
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

void Piirrot::U_hakaoik(platform::Surface&, double, double, double, double, double, double, double, int) {}
void Piirrot::U_hakavas(platform::Surface&, double, double, double, double, double, double, double, int) {}

void Piirrot::Hakamittojen_tulostus_A() {}
void Piirrot::Hakamittojen_tulostus_B() {}
void Piirrot::Hakamittojen_tulostus_C() {}

void Piirrot::Taivutuspuristus_T_palkki() { morvik::Taivutuspuristus_T_palkki(o_); }
void Piirrot::Taivutuspuristus_leukapalkki() { morvik::Taivutuspuristus_leukapalkki(o_); }
void Piirrot::Taivutuspuristus_laatta() { morvik::Taivutuspuristus_laatta(o_); }

}  // namespace morvik

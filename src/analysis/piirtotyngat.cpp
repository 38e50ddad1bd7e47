// The section, stirrup and lettering routines whose drawing is not built yet, and the
// bending routines of the T-beam, the ledge beam and the slab strip. They draw
// nothing; each sets what the later steps of the calculation read of it.
#include <algorithm>

#include "analysis/detaljointi.h"
#include "analysis/laskennan_loppuosa.h"
#include "diagrams/kuva.h"

namespace morvik {

namespace {

// The frame every section outline sets: the picture cleared and fitted to a section
// of width b and height h with margins for the diagrams and the report, one unit a
// millimetre, the section's top-left corner at the origin.
void leikkauksenKehys(Ohjelma& o, double b, double h) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    kuva.Cls();
    if (b > 0 && h > 0) {
        if (h >= b) {
            const double k = 0.5 + 0.5 * b / h;
            const double S = (1 + 2 * k) * h;
            kuva.Scale(-0.83 * (S - b) / 2, -k * h, b + (S - b) / 2, h + k * h);
        } else {
            const double k = 0.5 + 0.5 * h / b;
            const double S = (1 + 2 * k) * b;
            kuva.Scale(-k * b, h / 2 - S / 2, b + k * b, h / 2 + S / 2);
        }
    }
    t.mk = 1;
    t.y0 = 0;
    t.x0 = 0;
    t.tekstiKoko = kuva.ScaleHeight() / 6000.0;
}

}  // namespace

void Piirrot::Poikkileikkauksen_piirto_suorakaide() { leikkauksenKehys(o_, o_.tila.B, o_.tila.H); }

void Piirrot::Poikkileikkauksen_piirto_laattapalkki() {
    const Suunnittelutila& t = o_.tila;
    leikkauksenKehys(o_, t.bf1 + t.B + t.bf2, t.H);
}

void Piirrot::Poikkileikkauksen_piirto_leukapalkki() {
    const Suunnittelutila& t = o_.tila;
    leikkauksenKehys(o_, t.bLeuka1 + t.B + t.bLeuka2, t.H);
}

void Piirrot::Poikkileikkauksen_piirto_laatta() { leikkauksenKehys(o_, o_.tila.bLaatta, o_.tila.hLaatta); }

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

void Piirrot::kirjoita(platform::Surface&, const std::string&, double&, double&, double, double, int) {}

void Piirrot::Taivutuspuristus_T_palkki() {}
void Piirrot::Taivutuspuristus_leukapalkki() {}
void Piirrot::Taivutuspuristus_laatta() {}

}  // namespace morvik

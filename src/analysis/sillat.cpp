// Stand-ins for the routines the bending design calls that are not built yet: the
// stress diagrams, the bar drawing and the service-state diagrams. Each does the part of
// its routine that the later steps of the calculation read, and draws nothing.
#include "materials/detaljointi.h"
#include "analysis/taivutus.h"

namespace morvik {

using namespace platform;

void Puristuspinnan_piirto_suorakaide(Ohjelma& o, const double& x) {
    Suunnittelutila& t = o.tila;
    // The top strain with the depth of the laid-out bars.
    if (x <= 0.259 * t.dTanko) t.epsC = 0.01 * x / (t.dTanko - x);
    else t.epsC = 0.0035;
    if (t.Asmin > t.As0) t.As0 = t.Asmin;
    if (t.tankolukuV == 1) Kahden_tangon_tarkistus(o, t.B);
}

// The T-beam's and the ledge beam's diagrams keep the strain of the search.
void Puristuspinnan_piirto_laattapalkki(Ohjelma& o, const double&) {
    Suunnittelutila& t = o.tila;
    if (t.Asmin > t.As0) t.As0 = t.Asmin;
    if (t.tankolukuV == 1) Kahden_tangon_tarkistus(o, t.B);
}

void Puristuspinnan_piirto_leukapalkki(Ohjelma& o, const double& x) { Puristuspinnan_piirto_laattapalkki(o, x); }

// The slab's diagram leaves As0 as the search left it.
void Puristuspinnan_piirto_laatta(Ohjelma&, const double&) {}

// The service-state diagrams: nothing drawn, nothing written.
void Puristuspinnan_piirto_suorakaide_kt(Ohjelma&, double&) {}
void Puristuspinnan_piirto_laattapalkki_kt(Ohjelma&, double&) {}
void Puristuspinnan_piirto_leukapalkki_kt(Ohjelma&, double&) {}
void Puristuspinnan_piirto_laatta_kt(Ohjelma&, double&) {}

}  // namespace morvik

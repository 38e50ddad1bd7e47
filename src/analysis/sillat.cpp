// Stand-in for the bar drawing, which is not built yet: it does the part of its routine
// that the later steps of the calculation read, and draws nothing.
#include "analysis/taivutus.h"

namespace morvik {

using namespace platform;

void tankojenpiirto(Ohjelma& o, double) {
    Suunnittelutila& t = o.tila;
    if (t.mitoituskuva != -1) return;
    // The legs across the width: as few as keep the leg spacing within s.
    const bool kapea = t.poikkileikkaus() == Tyyppi::Laatta && t.laattatyyppi == "Kapea";
    const double w = kapea ? t.bLaatta - t.cSivu2 - t.cSivu1 - t.Dw : t.B - t.cSivu2 - t.cSivu1 - t.Dw;
    double s = kapea ? 1.5 * t.dLaatta : 0.75 * t.d;
    if (!(s < 600)) s = 600;
    if (w <= s) {
        t.leikkeisyys = 2;
    } else {
        t.leikkeisyys = 12;
        for (int n = 3; n <= 11; ++n)
            if (w / (n - 1) <= s) {
                t.leikkeisyys = n;
                break;
            }
    }
    // A shear-reinforced wide slab: links across the strip.
    if (t.poikkileikkaus() == Tyyppi::Laatta && t.laattatyyppi == "Leveä" && t.VEd > t.VRdc) {
        if (t.hLaatta < 200)
            o.app().MsgBox(" Leikkausraudoitetun laatan vähimmäispaksuus on 200 mm!" + t.rivinvaihto +
                           " SFS-EN 1992-1-1 kohta 9.3.2");
        double sl = 1.5 * t.dLaatta;
        if (!(sl < 600)) sl = 600;
        if (sl > 0) t.leikkeisyys = Int(t.bLaatta / sl) + 1;
    }
}

}  // namespace morvik

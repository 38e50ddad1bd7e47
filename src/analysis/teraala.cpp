// The quick closed-form design of the tension steel with the rectangular stress block,
// made once per calculation before the detailed search: relative moment, mechanical
// ratio, required and maximum area, the over-utilisation flag, the minimum area by
// concrete class, the moment at the balanced depth, the cracking moment and the
// surface steel of a deep web.
#include <cmath>

#include "analysis/taivutus.h"

namespace morvik {

bool Teraalan_mitoitus(Ohjelma& o, double& MEd, double& B, double& d, double& fcd, float& fyd, std::int32_t& fyk,
                       double& As, double& Asmax, std::int16_t& rasitusaste) {
    Suunnittelutila& t = o.tila;

    // This is the only place where a calculation starts with the flag cleared.
    rasitusaste = 0;
    t.Aspinta = 0;
    t.tukimomPienennys = 0;
    t.Mr = 0;

    // The balanced depth ratio is a single; the limiting moment follows from it.
    t.xTasapainoSuhde = yksittainen(3.5 / (3.5 + fyk / 200.0));
    const double xi = t.xTasapainoSuhde;
    const double myyRaja = xi - xi * xi / 2;

    // The flange counts in the relative moment of a T-beam, the strip in a slab's.
    double bMyy = B, dMyy = d, bMin = B, dMin = d;
    if (t.poikkileikkaus() == Tyyppi::Laattapalkki) bMyy = B + t.bf1 + t.bf2;
    if (t.poikkileikkaus() == Tyyppi::Laatta) {
        bMyy = bMin = t.bLaatta;
        dMyy = dMin = t.dLaatta;
    }

    // The moment at the balanced depth takes the widths of the minimum steel: the web's for
    // a beam, the strip's own for a slab (its B and d are those of the rectangle the slab's
    // inputs hide). A depth near the top of the double range squares to infinity: the
    // moment is then not known, and stays 0 as the cracking moment does below, never an
    // infinity on the report.
    const double Mumax = myyRaja * bMin * (dMin * dMin) * fcd / 1000000;
    t.Mumax = std::isfinite(Mumax) ? Mumax : 0;
    const double jakaja = bMyy * (dMyy * dMyy) * fcd;
    const double myy = MEd * 1000000 / jakaja;
    const bool kantaa = jakaja > 0 && std::isfinite(myy);
    if (kantaa) t.myy = myy;

    // A section without depth or width carries nothing, as an over-utilised one.
    Asmax = 0.04 * B * t.H;
    if (!kantaa || t.myy > myyRaja) {
        rasitusaste = 1;
        As = 0;
        return true;
    }

    // The minimum ratios hold for the three classes of the list only.
    const float fck = t.fckLuokka;
    double suhde = 0;
    if (fck == 25) suhde = 0.00133;
    if (fck == 30) suhde = 0.00151;
    if (fck == 35) suhde = 0.00167;
    // A width and depth near the top of the double range overflow the area: it is not known,
    // and no earlier run's may stand for it.
    if (suhde != 0) {
        const double Asmin = suhde * bMin * dMin;
        if (!std::isfinite(Asmin)) return false;
        t.Asmin = Asmin;
    }

    // Mechanical ratio, the neutral axis under the rectangular block, the required area.
    t.omega = 1 - std::sqrt(1 - 2 * t.myy);
    t.x = 1.25 * t.omega * d;
    // A slab's relative moment is its strip's, but this area stays the hidden rectangle's;
    // that rectangle typed near the top of the double range overflows it. The area is then
    // not known and stays 0, as the limiting moment does: a run stopped after this step must
    // not leave an infinity for the report. The slab's own search sets its area later.
    const double AsLaskettu = t.omega * B * d * fcd / fyd;
    As = std::isfinite(AsLaskettu) ? AsLaskettu : 0;

    // Cracking moment of the uncracked section with both steels transformed. The
    // top steel is the one the previous calculation chose.
    const double h = t.H;
    const double n1 = t.nSuhde - 1;
    auto nelio = [](double v) { return v * v; };
    const double y = (B * nelio(h) / 2 + n1 * As * d + n1 * t.Asp * t.a) / (B * h + n1 * (As + t.Asp));
    const double I = B * (h * h * h) / 12 + B * h * nelio(h / 2 - y) + n1 * As * nelio(d - y) +
                     n1 * t.Asp * nelio(y - t.a);
    const double Mr = 1.7 * I * t.fctk / (h - y) / 1000000;
    if (std::isfinite(Mr)) t.Mr = Mr;

    // Side steel per 300 mm of a deep web's face.
    if (h > 800 && As >= 400) t.Aspinta = 0.12 * t.fctk / fyk * B * 300;
    return true;
}

}  // namespace morvik

// The tension side of a service-state trial: the bars stay where the bending design
// laid them; each takes the strain of its depth, the steel force and the depth of its
// resultant are summed bar by bar, and the provided area is added up.
#include <cmath>

#include "serviceability/kayttotila.h"

namespace morvik {

using namespace platform;

void Taivutusveto_kt(Ohjelma& o, const double& x, const double& Fc) {
    Suunnittelutila& t = o.tila;
    Tankosijoittelu& ts = t.tankosijoittelu;
    t.AsvKt = 0;
    t.Fs = 0;
    const double ki = t.tankoIndeksi;
    if (!(ki >= 1 && ki <= Tankosijoittelu::kKokoja)) return;
    const int k = static_cast<int>(ki);
    const double A = t.tankoA[static_cast<std::size_t>(k)];
    const bool laatta = t.tyyppi == "Laatta";

    // The outer bars of the bottom row go back to the depths they had before the
    // bending design lifted them for the stirrup's bend; the record keeps them so.
    const int n1 = ts.nRivi(k, 1);
    if (n1 >= 1) ts.asetaYTanko(k, 1, 1, t.yTankoTalteen);
    if (n1 >= 2) ts.asetaYTanko(k, 1, n1, t.yTankoTalteen2);

    double summa = 0;  // first moment of the bar forces about the top face
    const int riveja = std::min<int>(ts.rivitKoko(k), Tankosijoittelu::kKoordinaattirivit);
    for (int rivi = 1; rivi <= riveja; ++rivi) {
        const int n = std::min<int>(ts.nRivi(k, rivi), Tankosijoittelu::kRivinTankoja);
        for (int tanko = 1; tanko <= n; ++tanko) {
            const double y = ts.yTanko(k, rivi, tanko);
            const double eps = (y - x) / x * t.epsC;
            if (rivi == 1) t.epsS1 = yksittainen(eps);
            double sigma = 200000 * eps;
            if (sigma >= t.fyd) sigma = t.fyd;
            t.sigmaS = sigma;

            // A slab's given spacing may leave the bar at that position of its row
            // with only a share of the calculation width.
            const bool osuus = laatta && tanko == t.tankoluku && t.viimeisenTangonOsuus > 0;
            const double Aeff = osuus ? static_cast<double>(yksittainen(A * t.viimeisenTangonOsuus)) : A;
            t.Fs = yksittainen(t.Fs + Aeff * sigma);
            summa += Aeff * sigma * y;
            if (osuus) t.AsvKt = nearestInt32(yksittainen(t.AsvKt + Aeff));
            else t.AsvKt = t.AsvKt + static_cast<std::int32_t>(A);

            // The resultant's depth, cut to whole millimetres. The force is a single
            // and the moment a double, so the quotient of bars all at one depth falls
            // a hair below that depth: the tolerance keeps it from cutting to the
            // millimetre above. Without a tensile force there is no resultant and the
            // depth stays.
            if (t.Fs > 0) {
                std::int16_t dT = 0;
                if (storeInt16(dT, Fix(summa / t.Fs + 0.001))) {
                    t.dTanko = dT;
                    t.dTanko2 = dT;
                }
            }
        }
    }
}

}  // namespace morvik

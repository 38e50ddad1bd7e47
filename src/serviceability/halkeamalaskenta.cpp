#include "serviceability/halkeamalaskenta.h"

#include <cmath>

#include "platform/text/numbers.h"

namespace morvik {

std::optional<Halkeamatulokset> halkeamanLaskenta(const Halkeamalahtotiedot& s) {
    for (double v : {s.b, s.d, s.D, s.As, s.Mk, static_cast<double>(s.kw), s.Es, s.Ec})
        if (!(v > 0)) return std::nullopt;
    Halkeamatulokset r;

    // Cracked elastic section, tension concrete ignored.
    const double nE = s.Es / s.Ec;
    const double rho = s.As / (s.b * s.d);
    r.x = s.d * nE * rho * (std::sqrt(1 + 2 / (nE * rho)) - 1);
    // The lever arm is held as a single, and the stresses use the held value.
    if (!platform::storeSingle(r.z, s.d - r.x / 3) || !(r.z > 0)) return std::nullopt;

    r.Mr = 1.7 * s.b * s.h * s.h / 6 * s.fctk;
    r.sigmaS = s.Mk / (r.z * s.As) * 1e6;
    r.sigmaSr = r.Mr / (r.z * s.As);

    // Mean strain, with its floor 0.4 sigma_s / Es; both values are held as singles.
    float f = 0;
    if (!platform::storeSingle(f, (1.0 / 25) / s.kw)) return std::nullopt;
    const double suhde = r.sigmaSr / r.sigmaS;
    if (!platform::storeSingle(r.epsSm, r.sigmaS / s.Es * (1 - suhde * suhde * f))) return std::nullopt;
    if (r.epsSm < 0.4 * r.sigmaS / s.Es && !platform::storeSingle(r.epsSm, 0.4 * r.sigmaS / s.Es))
        return std::nullopt;

    // Crack width at the surface; As / Ace is the effective reinforcement ratio.
    if (!platform::storeSingle(r.wk, r.epsSm * (3.5 * s.cMin + s.kw * s.D / (s.As / s.Ace)))) return std::nullopt;

    for (double v : {r.x, r.Mr, r.sigmaS, r.sigmaSr})
        if (!std::isfinite(v)) return std::nullopt;
    return r;
}

}  // namespace morvik

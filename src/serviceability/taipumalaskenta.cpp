#include "serviceability/taipumalaskenta.h"

#include <cmath>
#include <cstdint>

#include "platform/text/numbers.h"

namespace morvik {

std::optional<Taipumatulokset> taipumanLaskenta(const Taipumalahtotiedot& s) {
    // Every division below needs tension steel and a moment; the root needs
    // non-negative areas.
    if (!(s.As > 0) || !(s.Asp >= 0) || s.Mk == 0 || !(s.B > 0) || !(s.d > 0) || !(s.Ec > 0)) return std::nullopt;
    Taipumatulokset r;
    const double B = s.B, H = s.H, d = s.d, c = s.a, n = s.n;

    // Reinforcement ratios.
    const double rho = s.As / (B * d);
    const double rhoP = s.Asp / (B * d);

    // Uncracked transformed section, the compression steel at depth c'.
    const double y =
        (B * H * H / 2 + (n - 1) * s.As * d + s.Asp * c * (n - 1)) / (B * H + (n - 1) * (s.As + s.Asp));
    const double I = B * H * H * H / 12 + B * H * (H / 2 - y) * (H / 2 - y) + (n - 1) * s.As * (d - y) * (d - y) +
                     (n - 1) * s.Asp * (y - c) * (y - c);
    r.yPainop = y;
    r.EIid = I * s.Ec * 1e-12;

    // Cracked section: the depth is held in whole millimetres and that value is used
    // from here on.
    const double juurenAlle = n * n * (rho + rhoP) * (rho + rhoP) + 2 * n * rhoP * c / d + 2 * n * rho;
    if (!(juurenAlle >= 0)) return std::nullopt;
    if (!platform::storeInt16(r.x, d * (-n * (rho + rhoP) + std::sqrt(juurenAlle)))) return std::nullopt;
    const double x = r.x;
    r.EIhalk = (B * x * x * x / 3 + (n - 1) * s.Asp * (x - c) * (x - c) + n * s.As * (d - x) * (d - x)) * s.Ec * 1e-12;

    // Cracking moment 1.7 W fctk, the section modulus to the tension face.
    if (!(H - y > 0)) return std::nullopt;
    r.Mr = 1.7 * (r.EIid / s.Ec) / (H - y) * s.fctk * 1e6;

    // Interpolation between the two stiffnesses, capped at the uncracked one.
    r.k = (r.Mr / s.Mk) * (r.Mr / s.Mk) * (r.Mr / s.Mk);
    if (r.k > 1) r.k = 1;
    r.EIef = r.k * r.EIid + (1 - r.k) * r.EIhalk;
    if (!(r.EIef > 0)) return std::nullopt;

    r.kaarevuus = s.Mk / r.EIef * 0.001;
    // 0.104 L^2 in m2, the span factor of a uniform load on a simple span.
    const double F = s.L * 0.104 * s.L * 1e-6;
    r.fKimm = r.kaarevuus * F * 1000;
    const double puristusteraksenVaikutus = 1 - 0.6 * rhoP / rho;
    r.fViruma = r.fKimm + s.MkpMk * s.viruma * (x / d) * puristusteraksenVaikutus * r.kaarevuus * F * 1000;
    r.fKok = r.fViruma + (s.kutistuma / d) * F * 1000 * puristusteraksenVaikutus;

    for (double v : {r.yPainop, r.EIid, r.EIhalk, r.Mr, r.k, r.EIef, r.kaarevuus, r.fKimm, r.fViruma, r.fKok})
        if (!std::isfinite(v)) return std::nullopt;
    // The window and the report show these as whole numbers: one that a near-zero area
    // or stiffness has blown up is no result.
    for (double v : {r.EIid, r.EIhalk, r.Mr, r.EIef, r.fKimm, r.fViruma, r.fKok})
        if (!(std::abs(v) + 0.5 <= INT32_MAX)) return std::nullopt;
    return r;
}

}  // namespace morvik

// Shear design of the section by the variable-angle truss: strut crushing limits,
// the resistance without shear reinforcement, the stirrup area and the largest
// stirrup spacing, and for a T-beam the transverse steel of the flange-web joint.
//
// The precision of every step is deliberate: the results are single where the
// program keeps them as singles, and products of singles and 16-bit integers are
// formed in single precision as the program forms them. The strut search in
// particular steps its cot in single precision, so that its last trial lands a hair
// above 1.0 and a 45-degree strut is always tried.
#include <cmath>

#include "analysis/leikkaus.h"
#include "analysis/taivutus.h"
#include "platform/text/numbers.h"

namespace morvik {

namespace {

// Crushing limit of the struts for cot θ, kN.
double vrdMax(double b, std::int16_t z, float nyy, double fcd, float cot) {
    return b * z * nyy * fcd / (cot + 1.0 / cot) / 1000;
}

// Stirrup area per 1000 mm for VEd at cot θ. The denominator is a product of a
// 16-bit integer and singles, formed in single precision.
double asw(double VEd, std::int16_t z, float fywd, float cot) {
    const float nimittaja = static_cast<float>(z) * fywd * cot;
    return VEd * 1e6 / nimittaja;
}

// The strut angle in whole degrees as the reports show it: 6.28 stands for a full
// turn, and a half goes to the even neighbour.
std::int16_t kulmaAsteina(float cot) { return platform::nearestInt16(std::atan(1.0 / cot) * 360 / 6.28); }

// Area of the laid-out tension bars of the main bar size, or nothing when the index
// names no slot of the record. A wide strip's is its steel per metre at the spacing its
// bars are named by, A · 1000 / s: the layout lays the metre's last, partial bar whole,
// and only its share of it lies in the metre. A beam's and a narrow slab's bars are
// whole bars, as laid.
bool laidOutArea(const Suunnittelutila& t, double& ala) {
    const double i = t.tankoIndeksi;
    if (!(i >= 1 && i <= Tankosijoittelu::kKokoja) || i != std::floor(i)) return false;
    if (t.poikkileikkaus() == Tyyppi::Laatta && t.laattatyyppi == "Leveä") {
        if (!(t.tankojako > 0)) return false;
        ala = t.tankoA[static_cast<std::size_t>(i)] * 1000 / t.tankojako;
        return std::isfinite(ala);
    }
    ala = t.tankosijoittelu.AsTaulu(static_cast<int>(i));
    return true;
}

}  // namespace

void Leikkausmitoitus(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    const bool laatta = t.poikkileikkaus() == Tyyppi::Laatta;

    // Every formula below divides by one of these. The input checks keep them
    // positive; should one slip through, the results of the previous calculation stay
    // rather than turning into infinities.
    const double b = laatta ? t.bLaatta : t.B;
    // The effective depth is that of the tension steel as the bending design laid it, the
    // centroid of its bars: with bars in more than one row it lies above the first row's
    // depth from the covers, and the spacing limit, the size factor and the steel ratio
    // belong to the steel that is there. The legs across the width are spaced by it too.
    const double d = laitetunTeraksenSyvyys(t);
    t.dLeikkaus = d;
    double AsL = 0;
    if (!(b > 0) || !(d > 0) || t.z <= 0 || !(t.fywd > 0) || t.fywk <= 0 || !laidOutArea(t, AsL)) return;

    // A slab is designed as a strip of its own width; only the web width goes back
    // to its value at the end, H and d stay the slab's.
    const double Bsaved = t.B;
    if (laatta) {
        t.B = t.bLaatta;
        t.H = t.hLaatta;
        t.d = t.dLaatta;
    }

    // Strength reduction factor of cracked concrete, and the crushing limit at 45 degrees.
    t.nyy = yksittainen(0.6 * (1 - t.fck / 250.0));
    t.VRdmax45 = yksittainen(b * t.z * t.nyy * t.fcd / 2 / 1000);
    t.VRdmax = t.VRdmax45;

    // Largest stirrup spacing along the member: 0.75 d for vertical links, in a slab as in
    // a beam (1.5 d is a slab's limit across its width, which the leg count keeps).
    t.smaxHaka = platform::Int(0.75 * d);
    if (t.smaxHaka > 600) t.smaxHaka = 600;

    // Minimum stirrups, with the characteristic strength of the stirrup steel.
    t.AswMin = 0.08 * std::sqrt(static_cast<double>(t.fck)) / t.fywk * b * 1000;

    // Resistance without shear reinforcement. The factor 0.12 is 0.18/1.5 with
    // the code's fixed 1.5, whatever partial factor of concrete was chosen.
    double k = 1 + std::sqrt(200 / d);
    if (k > 2) k = 2;
    const double CRdc = 0.18 / 1.5;
    double rhoL = AsL * t.toimivaOsuus / (b * d);
    if (rhoL > 0.02) rhoL = 0.02;
    double vrdc = CRdc * k * std::pow(100 * rhoL * t.fck, 1.0 / 3) * b * d / 1000;
    const double vMin = 0.035 * std::pow(k, 1.5) * std::pow(static_cast<double>(t.fck), 0.5);
    if (vMin * b * d / 1000 > vrdc) vrdc = vMin * b * d / 1000;
    t.VRdc = yksittainen(vrdc);

    // Crushing limits at cot 2.5 and at 45 degrees.
    t.VRdmax25 = b * t.z * t.nyy * t.fcd / 2.9 / 1000;
    t.VRdmax45 = yksittainen(b * t.z * t.nyy * t.fcd / 2 / 1000);
    t.VRdmax = t.VRdmax45;

    // The struts crush at every allowed angle: the callers report it by
    // VEd > VRdmax, and the stirrup results of the last calculation stay.
    if (t.VEd > t.VRdmax45) {
        t.B = Bsaved;
        return;
    }

    // The flattest strut is enough.
    if (t.VEd <= t.VRdmax25) {
        t.cotTheta = 2.5f;
        t.kulmaI = kulmaAsteina(t.cotTheta);
        // Here the 2.5 is a double: only z·fywd is formed in single precision.
        const float zf = static_cast<float>(t.z) * t.fywd;
        t.AswS = t.VEd * 1e6 / (static_cast<double>(zf) * 2.5);
    }

    // A given strut angle, converted with 3.14.
    const float annettu = t.kulma > 0 ? yksittainen(1 / std::tan(t.kulma * 3.14 / 180)) : 0.0f;
    if (annettu > 0) {
        t.cotTheta = annettu;
        t.VRdmax = yksittainen(vrdMax(b, t.z, t.nyy, t.fcd, t.cotTheta));
        if (t.VRdmax > t.VEd) {
            t.AswS = asw(t.VEd, t.z, t.fywd, t.cotTheta);
            t.kulmaI = platform::nearestInt16(t.kulma);
        }
    }

    // Between the two limits the angle is searched from cot 2.5 downwards, in
    // single precision, whether or not an angle was given. Should rounding leave
    // even the last trial short of VEd, VRdmax keeps that trial and the callers
    // report crushing.
    if (t.VEd > t.VRdmax25 && t.VEd <= t.VRdmax45) {
        const float askel = 0.1f;
        for (float cot = 2.5f; cot >= 1.0f; cot -= askel) {
            t.VRdmax = yksittainen(vrdMax(b, t.z, t.nyy, t.fcd, cot));
            if (t.VRdmax >= t.VEd) {
                t.cotTheta = cot;
                t.AswS = asw(t.VEd, t.z, t.fywd, cot);
                t.kulmaI = kulmaAsteina(cot);
                break;
            }
        }
    }

    // A hung load needs its own vertical steel on top of the truss steel. The load
    // is a single and so is its product with 1000, unless that would overflow.
    const float ripustus = t.ripustettu * 1000.0f;
    const double q = std::isfinite(ripustus) ? ripustus : t.ripustettu * 1000.0;
    t.AswS = t.AswS + q / static_cast<double>(t.fywd);

    // At least the minimum; a slab that the concrete carries alone needs none.
    t.AswMit = t.AswS;
    if (t.AswMin > t.AswS) t.AswMit = t.AswMin;
    if (laatta && t.VEd <= t.VRdc) {
        t.AswS = 0;
        t.AswMin = 0;
        t.AswMit = 0;
    }

    // The web width back from the slab strip's.
    t.B = Bsaved;

    // Flange-web joint of a T-beam: the change of flange force over z is VEd,
    // shared by the overhangs in proportion to their widths; struts at cot 2.0,
    // steel at the main bars' design strength.
    if (t.poikkileikkaus() != Tyyppi::Laattapalkki) return;
    const double bt = t.B + t.bf1 + t.bf2;
    if (!(bt > 0) || !(t.hf > 0) || !(t.fyd > 0)) return;
    t.kFctd = 0.4 * t.fctd;
    const double dF1 = t.bf1 / bt * t.VEd;
    const double dF2 = t.bf2 / bt * t.VEd;
    t.vEdf1 = dF1 * 1000 / (t.z * t.hf);
    t.vEdf2 = yksittainen(dF2 * 1000 / (t.z * t.hf));
    const float terakset = static_cast<float>(t.z) * t.fyd * 2;
    t.AsfSf1 = dF1 * 1e6 / terakset;
    t.AsfSf2 = yksittainen(dF2 * 1e6 / terakset);
}

}  // namespace morvik

#pragma once
// Crack width by the older national method: the cracked elastic section without
// compression steel, the cracking moment, the steel stress, the mean steel strain and
// the characteristic crack width at the surface. A pure function of its inputs.
#include <optional>

namespace morvik {

struct Halkeamalahtotiedot {
    double b = 0, h = 0, d = 0;  // width of the tension side, height, effective depth, mm
    double D = 0;                // bar diameter, mm
    double As = 0;               // tension steel, mm2
    double cMin = 0;             // minimum cover, mm
    double Ace = 0;              // effective concrete area round the bars, mm2
    double Mk = 0;               // service moment, kNm
    float kw = 0;                // steel-type factor
    double Es = 0, Ec = 0;       // moduli, MPa
    double fctk = 0;             // tensile strength fctk,0.05, MPa
};

struct Halkeamatulokset {
    double x = 0;       // neutral-axis depth, mm
    float z = 0;        // lever arm, mm, held as the shared lever arm is
    double Mr = 0;      // cracking moment, N mm
    double sigmaS = 0;  // steel stress under Mk, MPa
    double sigmaSr = 0; // steel stress under the cracking moment, MPa
    float epsSm = 0;    // mean steel strain
    float wk = 0;       // characteristic crack width, mm
};

// Nothing when a division would have no divisor or a result would not be a finite
// number (a width, depth, diameter, area, moment, factor or modulus that is not
// positive gives no crack width).
std::optional<Halkeamatulokset> halkeamanLaskenta(const Halkeamalahtotiedot& s);

}  // namespace morvik

#pragma once
// Deflection of a single-span, simply supported member under a uniform load, from the
// uncracked and the fully cracked section and the effective stiffness between them.
// A pure function of its inputs, so the window and the timing programs share it.
#include <cstdint>
#include <optional>

namespace morvik {

struct Taipumalahtotiedot {
    double B = 0, H = 0, d = 0;  // width, height, effective depth, mm
    double a = 0;                // depth of the compression steel, mm
    double As = 0, Asp = 0;      // tension and compression steel, mm2
    double n = 0;                // Es / Ec
    double Ec = 0;               // modulus of the concrete, MPa
    double fctk = 0;             // tensile strength fctk,0.05, MPa
    double Mk = 0;               // service moment, kNm
    float L = 0;                 // span, mm
    double viruma = 0;           // creep coefficient
    double kutistuma = 0;        // free shrinkage strain, per mille
    double MkpMk = 0;            // long-term share of the service moment
};

struct Taipumatulokset {
    double yPainop = 0;    // centroid of the uncracked section, mm
    double EIid = 0;       // MN m2
    std::int16_t x = 0;    // cracked neutral-axis depth, whole mm
    double EIhalk = 0;     // MN m2
    double Mr = 0;         // cracking moment, kNm
    double k = 0;          // share of the uncracked stiffness, at most 1
    double EIef = 0;       // MN m2
    double kaarevuus = 0;  // 1/m
    double fKimm = 0, fViruma = 0, fKok = 0;  // mm
};

// Nothing when the inputs give no sound deflection: no tension steel, negative
// compression steel, no moment, a cracked depth that has no real value or does not fit
// a 16-bit integer, a centroid at or below the bottom face, a stiffness that is not
// positive, any result that is not a finite number, or a result the window shows as a
// whole number that does not fit 32 bits.
std::optional<Taipumatulokset> taipumanLaskenta(const Taipumalahtotiedot& s);

}  // namespace morvik

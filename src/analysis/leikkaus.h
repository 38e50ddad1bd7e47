#pragma once
// Shear design, the top bars and the side bars of deep webs.
#include "state/ohjelma.h"

namespace morvik {

// Stirrups for the shear force of the last calculation.
void Leikkausmitoitus(Ohjelma& o);
// Lays out the top bars for the area `Asp`.
void Tangot_ylapinta(Ohjelma& o);
// The side bars of a deep web and the top corner bars, drawn on the picture window.
void Pintaraudat(Ohjelma& o);

}  // namespace morvik

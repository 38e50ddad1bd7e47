// The shear design and the side bars are not built yet: the bending routines call
// these at their places and they leave every result as it is.
#include "analysis/leikkaus.h"

namespace morvik {

void Leikkausmitoitus(Ohjelma&) {}
void Tangot_ylapinta(Ohjelma&) {}
void Pintaraudat(Ohjelma&) {}

}  // namespace morvik

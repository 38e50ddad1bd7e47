// The shear reinforcement's side view, of a beam and of a slab: not drawn yet. The
// picture window's side-view button reaches them; until they are built a press leaves
// the picture as it is.
#include "input/devezavi.h"

namespace morvik {

void Devezavi::Leikkauskaavio() {}

void Devezavi::Leikkauskaavio_laatta() {}

}  // namespace morvik

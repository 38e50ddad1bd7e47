// Routines of the main window that start-up already calls at their place but that
// are not built yet: each does nothing until its own code lands here.
#include "input/devezavi.h"

namespace morvik {

void Devezavi::Palkkikaavionpiirto() {}
void Devezavi::Tyyppikuva_valittu(platform::PictureBox&) {}
void Devezavi::kytkeTyyppitapahtumat() {}

}  // namespace morvik

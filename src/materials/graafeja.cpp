#include "materials/graafeja.h"

#include "input/devezavi.h"
#include "state/ohjelma.h"

namespace morvik {

// Client area 10725 x 10380 twips; the buttons are placed in twips.
Graafeja::Graafeja(Ohjelma& o)
    : Form(o.app(), "Graafeja", 715, 692),
      Command1(*this, nullptr, "Command1"),
      sulje_lomake(*this, nullptr, "sulje_lomake"),
      ohjelma_(o) {
    Command1.Caption = "Command1";
    Command1.Move(5880, 9360, 1815, 615);
    sulje_lomake.Caption = "Sulje lomake";
    sulje_lomake.Move(7920, 9360, 1815, 615);
    Command1.onClick = [this] { Command1_Click(); };
    sulje_lomake.onClick = [this] { sulje_lomake_Click(); };
}

void Graafeja::Form_Load() { Caption = ohjelma_.tila.ohjelmanNimi; }

void Graafeja::Command1_Click() {
    Devezavi& dz = ohjelma_.Devezavi();
    if (ohjelma_.tila.tyyppi != "Laatta") {
        // Any other caption never shows: the picture window sets one of the two before it
        // shows the button.
        if (Command1.Caption == kJatkuvaKehote) {
            dz.PalografPajatku();
            Command1.Caption = kVapaaKehote;
        } else if (Command1.Caption == kVapaaKehote) {
            dz.PalografPaVaptu();
            Command1.Caption = kJatkuvaKehote;
        }
    }
    if (ohjelma_.tila.tyyppi == "Laatta") dz.PaloGrafLaatta();
}

void Graafeja::sulje_lomake_Click() { Hide(); }

}  // namespace morvik

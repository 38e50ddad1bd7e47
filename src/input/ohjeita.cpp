#include "input/ohjeita.h"

#include "state/ohjelma.h"
#include "input/devezavi.h"

namespace morvik {

Ohjeita::Ohjeita(Ohjelma& o)
    : Form(o.app(), "Ohjeita", 500, 400), Text1(*this, nullptr, "Text1"), Command1(*this, nullptr, "Command1"),
      ohjelma_(o) {
    Caption = "Ohjeita";
    Text1.MultiLine = true;
    Text1.Move(120, 120, 7260, 4920);
    Text1.TabIndex = 0;
    Command1.Caption = "Poistu";
    Command1.Move(5640, 5280, 1695, 495);
    Command1.TabIndex = 1;
    Command1.onClick = [this] { Command1_Click(); };
}

// The list's guide entry is no value: closing the guide puts the list back on the
// default tolerance, without a handler, so the boxes keep what they hold.
void Ohjeita::Command1_Click() {
    Hide();
    platform::ComboBox& lista = ohjelma_.Devezavi().MitPoLoYmp;
    if (lista.Text() == "Ohje") lista.setText("10 mm");
}

}  // namespace morvik

#include "diagrams/kuva.h"

#include "state/ohjelma.h"

namespace morvik {

using namespace platform;

// Client area 10965 x 10950 twips; the controls are placed in twips.
Kuva::Kuva(Ohjelma& o)
    : Form(o.app(), "Kuva", 731, 730),
      Command2(*this, nullptr, "Command2"),
      Lisainfoa(*this, nullptr, "Lisainfoa"),
      Command3(*this, nullptr, "Command3"),
      Command1(*this, nullptr, "Command1"),
      Text1(*this, nullptr, "Text1"),
      ohjelma_(o) {
    setBackColor(RGB(255, 255, 255));
    // It opens beside the main window so that the result column stays in sight.
    opensBesideFrame = true;
    // The design caption of the toggle is neither state text: a press before the
    // first calculation draws nothing.
    Command2.Caption = "Näytä murtorajatilan jännitysvoima-muodonmuutostyhteys";
    Command2.Move(240, 10200, 3135, 615);
    Command2.TabIndex = 2;
    Lisainfoa.Caption = "Näytä sivukuvanto  (leikkuasraud)";
    Lisainfoa.Move(3480, 10200, 2295, 615);
    Lisainfoa.TabIndex = 1;
    Command3.Caption = "Näytä palomitoitusarvoja";
    Command3.Move(5880, 10200, 2295, 615);
    Command3.TabIndex = 4;
    Command1.Caption = "Tulosta tämä näyttökuva";
    Command1.Move(8280, 10200, 2295, 615);
    Command1.TabIndex = 0;
    Text1.setText("Text1");
    Text1.Move(240, 9480, 10335, 615);
    Text1.TabIndex = 3;
}

void Kuva::Form_Load() { Caption = ohjelma_.tila.ohjelmanNimi; }

}  // namespace morvik

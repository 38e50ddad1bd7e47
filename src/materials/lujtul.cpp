#include "materials/lujtul.h"

#include "app/ohjelma.h"

namespace morvik {

using namespace platform;

// Client area 7560 x 3795 twips, controls placed in twips.
Lujtul::Lujtul(Ohjelma& o)
    : Form(o.app(), "Lujtul", 504, 253),
      Text1(*this, nullptr, "Text1"),
      Text4(*this, nullptr, "Text4"),
      Text3(*this, nullptr, "Text3"),
      Text2(*this, nullptr, "Text2"),
      Command1(*this, nullptr, "Command1") {
    Caption = o.tila.ohjelmanNimi.empty() ? std::string(kProgramTitle) : o.tila.ohjelmanNimi;
    Text1.Move(240, 240, 4935, 2415);
    Text4.Move(5160, 240, 735, 2415);
    Text3.Move(5880, 240, 375, 2415);
    Text2.Move(6240, 240, 1215, 2415);
    for (TextBox* t : {&Text1, &Text4, &Text3, &Text2}) t->MultiLine = true;
    Command1.Move(5760, 2880, 1695, 495);
    Command1.Caption = "&Poistu";
    Command1.onClick = [this] { Command1_Click(); };
}

void Lujtul::Command1_Click() { Hide(); }

}  // namespace morvik

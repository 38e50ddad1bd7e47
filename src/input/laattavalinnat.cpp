// The slab's two check boxes: a slab-like member of given width (bar count instead
// of bar spacing) and the upper layer of a two-way slab (crossing bar diameter).
#include "state/ohjelma.h"
#include "input/devezavi.h"
#include "state/moduuli1.h"
#include "platform/text/numbers.h"
#include "state/tyyppi.h"

namespace morvik {

using namespace platform;

void Devezavi::Check3_Click() {
    muuta_jakoteksti();
    metrinKaista();
    static_cast<void>(muutoksenTarkistus(Check3));
}

void Devezavi::muuta_jakoteksti() {
    // No count: the one in the state is the last calculation's, of another width kind or
    // section type.
    tankolukuOtsikko();
    // The given count or spacing no longer means what it did; the next calculation
    // enables the box again.
    Syottokotelo[17].setEnabled(false);
}

void Devezavi::metrinKaista() {
    if (Check3.Value() == 0 && Desimaaliluku(Syottokotelo[16].Text()) != 1000) Syottokotelo[16].setText("1000");
}

void Devezavi::tankolukuOtsikko() {
    if (ohjelma_.tila.poikkileikkaus() != Tyyppi::Laatta) Tankoluku_label[0].Caption = " Pääterästankoja kpl";
    else if (Check3.Value() == 1) Tankoluku_label[0].Caption = "Tankoja kpl";
    else Tankoluku_label[0].Caption = "Tankojako k/k";
}

void Devezavi::CheckSuLi_Click() {
    // Shown on unticking too: the list goes only when the box is left unticked.
    ComboSuLi.setVisible(true);
    ComboSuLi.setListIndex(2);
    Label5.setVisible(true);
    static_cast<void>(muutoksenTarkistus(CheckSuLi));
}

void Devezavi::CheckSuLi_LostFocus() {
    if (CheckSuLi.Value() != 0) return;
    ComboSuLi.setVisible(false);
    Label5.setVisible(false);
    ohjelma_.tila.DristI = 0;
}

// Raises the required steel to the minimum; no control calls it.
void Devezavi::Tankojaon_arvio(double& D) {
    Suunnittelutila& t = ohjelma_.tila;
    if (t.As < t.Asmin) t.As = t.Asmin;
}

}  // namespace morvik

// Marking results stale: the red warning on the picture window and in the first
// result row, and the small steps that the input handlers combine.
#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "materials/graafeja.h"
#include "state/ohjelma.h"

namespace morvik {

using namespace platform;

void Devezavi::kuvavaroitus(Surface& kohde, const std::string& teksti) {
    const float koko = kohde.FontSize();
    kohde.setForeColor(QBColor(12));
    Tulostuskotelo[0].setForeColor(QBColor(12));
    Tulostuskotelo[0].setText("Uudista laskenta!");
    ohjelma_.Graafeja().Hide();
    kohde.setFontSize(20);
    kohde.setCurrentX(kohde.ScaleLeft() + kohde.ScaleWidth() / 3);
    kohde.setCurrentY(kohde.ScaleTop() + kohde.ScaleHeight() / 2);
    // Not cleared first: the warning stands over the last calculation's drawing.
    kohde.Print(teksti);
    kohde.setForeColor(QBColor(0));
    kohde.setFontSize(koko);
}

void Devezavi::PoikkLeikk_Click() { vanhaVaroitus(); }

void Devezavi::vanhaVaroitus() { kuvavaroitus(ohjelma_.Kuva(), " Uudista laskenta!"); }

void Devezavi::kotelo5Tyhjaksi() { Syottokotelo[5].setText(""); }

void Devezavi::kaaviokytkinPois() { ohjelma_.Kuva().Command2.setEnabled(false); }

void Devezavi::taipumanappiPois() { Command3.setEnabled(false); }

void Devezavi::ilmanMitoitusta() {
    if (ohjelma_.tila.mitoitusHyvaksytty) return;
    kaaviokytkinPois();
    taipumanappiPois();
}

void Devezavi::rivitHarmaiksi() {
    for (int i = 0; i <= 17; ++i) Tulostuskotelo[i].setForeColor(QBColor(8));
}

void Devezavi::rivitTyhjiksi(int ensimmainen, int viimeinen) {
    for (int i = ensimmainen; i <= viimeinen; ++i) Tulostuskotelo[i].setText(" ");
}

}  // namespace morvik

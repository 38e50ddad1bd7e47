// Advice on the indicative minimum strength class of the exposure classes.
#include <algorithm>
#include <string>

#include "input/devezavi.h"
#include "materials/materiaalit.h"

namespace morvik {

namespace {

// The indicative class a face asks for beyond the chosen one: 0 none, 1 C30/37, 2 C35/45.
int vaadittuLuokka(const std::string& r, const std::string& luokka) {
    if ((r == "XD3" || r == "XS2" || r == "XS3") && (luokka == "C25/30" || luokka == "C30/37")) return 2;
    if ((r == "XC3" || r == "XC4" || r == "XD1" || r == "XD2" || r == "XS1") && luokka == "C25/30") return 1;
    return 0;
}

}  // namespace

void Ohjeelliset_minimilujuusluokat(Ohjelma& o) {
    Devezavi& dz = o.Devezavi();
    const std::string& luokka = dz.Bet_lokero.Text();
    // Every face is examined and the most demanding one is named: advice taken from the
    // first face alone could name a class that another face's exposure still forbids.
    int vaadittu = 0;
    for (const platform::TextBox* kotelo : {&dz.Text5, &dz.Text4, &dz.Text3, &dz.Text2})
        vaadittu = std::max(vaadittu, vaadittuLuokka(kotelo->Text(), luokka));
    if (vaadittu == 2)
        o.app().MsgBox("Ohjeellinen minimilujuusluokka C35/45 ", platform::MsgButtons::OK, "HUOM!");
    else if (vaadittu == 1)
        o.app().MsgBox("Ohjeellinen minimilujuusluokka C30/37 ", platform::MsgButtons::OK, "HUOM!");
}

}  // namespace morvik

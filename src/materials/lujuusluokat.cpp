// Advice on the indicative minimum strength class of the exposure classes.
#include <string>

#include "input/devezavi.h"
#include "materials/materiaalit.h"

namespace morvik {

void Ohjeelliset_minimilujuusluokat(Ohjelma& o) {
    Devezavi& dz = o.Devezavi();
    const std::string& luokka = dz.Bet_lokero.Text();
    // Faces top, right, bottom, left: the first face that asks for more decides.
    for (const platform::TextBox* kotelo : {&dz.Text5, &dz.Text4, &dz.Text3, &dz.Text2}) {
        const std::string& r = kotelo->Text();
        if ((r == "XC3" || r == "XC4" || r == "XD1" || r == "XD2" || r == "XS1") && luokka == "C25/30") {
            o.app().MsgBox("Ohjeellinen minimilujuusluokka C30/37 ", platform::MsgButtons::OK, "HUOM!");
            return;
        }
        if ((r == "XD3" || r == "XS2" || r == "XS3") && (luokka == "C25/30" || luokka == "C30/37")) {
            o.app().MsgBox("Ohjeellinen minimilujuusluokka C35/45 ", platform::MsgButtons::OK, "HUOM!");
            return;
        }
    }
}

}  // namespace morvik

// The screen copies of the picture window and of the main window. Each asks first, makes
// the window fit for the sheet, prints it, and puts back everything it changed; a copy
// that could not be printed is told after the window is back as it was.
#include <functional>
#include <string>

#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "state/ohjelma.h"

namespace morvik {

using namespace platform;

namespace {

bool tulostetaanko(Application& a) {
    return a.MsgBox("Tulostetaan oletuskirjoittimella", MsgButtons::OKCancel, std::string("Kirjoitintulostus")) ==
           MsgAnswer::OK;
}

void naytonkopio(Form& f, const std::function<void()>& valmista, const std::function<void()>& palauta) {
    valmista();
    const bool tulostui = f.app().printScreenCopy(f);
    palauta();
    if (!tulostui) f.app().MsgBox(" Ei voitu tulostaa.");
}

}  // namespace

void Kuva::Command1_Click() {
    if (!tulostetaanko(app())) return;
    // The buttons stay off the sheet; the text box above them is printed when it shows.
    CommandButton* napit[] = {&Lisainfoa, &Command1, &Command2, &Command3};
    bool nakyvissa[4] = {};
    naytonkopio(
        *this,
        [&] {
            for (int i = 0; i < 4; ++i) {
                nakyvissa[i] = napit[i]->Visible();
                napit[i]->setVisible(false);
            }
        },
        [&] {
            for (int i = 0; i < 4; ++i) napit[i]->setVisible(nakyvissa[i]);
        });
}

void Devezavi::Command4_Click() {
    if (!tulostetaanko(app())) return;
    const Color ikkuna = BackColor(), luonnos = PoikkLeikk.BackColor(), laske = Laskentakasky.BackColor();
    // A new background erases the sketch: the chosen type's is drawn again, without
    // touching what the boxes hold.
    auto tyypinLuonnos = [this] {
        switch (ohjelma_.tila.poikkileikkaus()) {
            case Tyyppi::Laattapalkki: laattapalkinLuonnos(); break;
            case Tyyppi::Leukapalkki: leukapalkinLuonnos(); break;
            case Tyyppi::Laatta: laatanLuonnos(); break;
            case Tyyppi::Suorakaide:
            case Tyyppi::Muu: Palkkikaavionpiirto(); break;
        }
    };
    naytonkopio(
        *this,
        [&] {
            setBackColor(RGB(255, 255, 255));
            PoikkLeikk.setBackColor(RGB(255, 255, 255));
            tyypinLuonnos();
            Laskentakasky.setBackColor(RGB(255, 255, 255));
        },
        [&] {
            setBackColor(ikkuna);
            PoikkLeikk.setBackColor(luonnos);
            tyypinLuonnos();
            Laskentakasky.setBackColor(laske);
        });
}

}  // namespace morvik

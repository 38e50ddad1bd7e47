// The service-life, fire-class, beam-continuity and slab-support lists of the main
// window, and the label that opens the service-life guide.
#include "input/devezavi.h"
#include "materials/graafeja.h"
#include "materials/kayttoaikaohje.h"
#include "state/ohjelma.h"
#include "materials/materiaalit.h"

namespace morvik {

using namespace platform;

// The covers follow the service life at once, after the results have gone: the effective
// depth of the new covers stands in box 5.
void Devezavi::ComboKayttoika_Click() {
    Suunnittelutila& t = ohjelma_.tila;
    t.aktiivinenKotelo = static_cast<std::int16_t>(ComboKayttoika.TabIndex);
    static_cast<void>(muutoksenTarkistus(ComboKayttoika));
    const std::string& k = ComboKayttoika.Text();
    if (k == "10" || k == "10-25" || k == "15-30" || k == "50" || k == "100") t.kayttoika = k;
    suojabNimLaskenta(ohjelma_, Mitoista::Syotteista);
}

void Devezavi::LabelKayttoika_Click() { ohjelma_.Kayttoaikaohje().Show(); }

void Devezavi::ComboPalo_Click() {
    Suunnittelutila& t = ohjelma_.tila;
    static_cast<void>(muutoksenTarkistus(ComboPalo));
    ohjelma_.Graafeja().Hide();
    t.paloluokka = ComboPalo.Text();
    t.aktiivinenKotelo = static_cast<std::int16_t>(ComboPalo.TabIndex);
}

void Devezavi::ComboPalo_LostFocus() {
    Suunnittelutila& t = ohjelma_.tila;
    t.aktiivinenKotelo = static_cast<std::int16_t>(ComboPalo.TabIndex);
    t.paloluokka = ComboPalo.Text();
}

// A typed continuity is neither checked nor stored on leaving; a pick stores the
// entry and writes back the one of the two words its index stands for.
void Devezavi::Combo_palkin_jatkuvuus_Click() {
    static_cast<void>(muutoksenTarkistus(Combo_palkin_jatkuvuus));
    ohjelma_.Graafeja().Hide();
    ohjelma_.tila.tuenta = Combo_palkin_jatkuvuus.Text();
    Combo_palkin_jatkuvuus.setText(Combo_palkin_jatkuvuus.ListIndex() == 0 ? "Vapaa" : "Jatkuva");
}

// A finite-width slab-like member is designed as spanning one way; a two-way kind
// gets advice but is kept as chosen.
void Devezavi::ComboLaatanTy_Click() {
    Suunnittelutila& t = ohjelma_.tila;
    t.laatanTuenta = ComboLaatanTy.Text();
    if (tuentaOhjauksessa()) return;
    t.aktiivinenKotelo = static_cast<std::int16_t>(ComboLaatanTy.TabIndex);
    const int i = ComboLaatanTy.ListIndex();
    if ((i == 1 || i == 2 || i == 4) && Check3.Value() == 1)
        ohjelma_.app().MsgBox("Laatan tuentatavaksi valittavissa vain:" + t.rivinvaihto +
                              "Vapaa yhteen suuntaan kantava laatta" + t.rivinvaihto +
                              "Jatkuva yhteen suuntaan kantava");
    static_cast<void>(muutoksenTarkistus(ComboLaatanTy));
}

}  // namespace morvik

// What is typed into a list with an edit field: the text that names an entry is that
// entry picked; a bar size the catalogue holds is taken as typed; anything else is
// refused, and the list shows again the entry the calculation will use. Nothing typed
// stays on the screen unused.
#include <charconv>
#include <string>

#include "input/devezavi.h"
#include "state/ohjelma.h"

namespace morvik {

using namespace platform;

namespace {

constexpr const char* kEpakelpo = "Epäkelpo syöte. Valitse vain listalta!";
constexpr const char* kEpakelpoKoko = "Epäkelpo syöte. Valitse 3,4,5,6,7,8,9,10,11,12,14,16,20,25,32";

std::string ilmanReunavalia(const std::string& s) {
    const auto alku = s.find_first_not_of(" \t");
    if (alku == std::string::npos) return {};
    return s.substr(alku, s.find_last_not_of(" \t") - alku + 1);
}

}  // namespace

void Devezavi::listaanKirjoitettu(const ComboBox& lista) {
    if (kaynti_.ohjain == &lista) kaynti_.kirjoitettu = true;
    static_cast<void>(muutoksenTarkistus(lista));
}

int Devezavi::nimettyRivi(const ComboBox& lista, const std::string& teksti) const {
    const std::string t = ilmanReunavalia(teksti);
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.List(i) == t) return i;
    return -1;
}

bool Devezavi::kelpaaKirjoitettuna(const ComboBox& lista, const std::string& teksti) const {
    const bool tankokoko = &lista == &Combo_paater_D || &lista == &Combo_haan_koko || &lista == &ComboSuLi;
    if (!tankokoko) return false;
    const std::string t = ilmanReunavalia(teksti);
    // Left empty, the lower layer's bars are taken of the main bars' size.
    if (t.empty()) return &lista == &ComboSuLi;
    int koko = 0;
    const auto [loppu, virhe] = std::from_chars(t.data(), t.data() + t.size(), koko);
    if (virhe != std::errc() || loppu != t.data() + t.size()) return false;
    // The grades that have the sizes beyond the list are delivered in them; whether the
    // grade chosen has this one is the calculation's check.
    const Suunnittelutila& tila = ohjelma_.tila;
    for (std::size_t i = 1; i < tila.tankoD.size(); ++i)
        if (tila.tankoD[i] == koko) return true;
    return false;
}

bool Devezavi::kirjoitetunArvio(ComboBox& lista) {
    if (kaynti_.ohjain != &lista || !kaynti_.kirjoitettu) return false;
    kaynti_.kirjoitettu = false;
    const std::string teksti = lista.Text();
    if (teksti == kaynti_.kaytossa) return false;
    const int rivi = nimettyRivi(lista, teksti);
    if (rivi >= 0) {
        // The pick of that entry, with everything a pick does.
        lista.setListIndex(rivi);
        return false;
    }
    if (kelpaaKirjoitettuna(lista, teksti)) return false;

    Application& app = ohjelma_.app();
    if (&lista == &Combo_paater_D)
        app.MsgBox(kEpakelpoKoko, MsgButtons::OK, std::string("Pääterästen koko"));
    else if (&lista == &Combo_haan_koko)
        app.MsgBox(kEpakelpoKoko, MsgButtons::OK, std::string("Haan koko"));
    else if (&lista == &ComboSuLi)
        app.MsgBox(kEpakelpoKoko);
    else if (&lista == &MitPoLoYmp || &lista == &ComboTerOsav)
        app.MsgBox(kEpakelpo, MsgButtons::OK, std::string("MorvikEC"));
    else if (&lista == &ComboBetOsav)
        app.MsgBox(kEpakelpo, MsgButtons::OK, std::string(" "));
    else
        app.MsgBox(kEpakelpo);
    // Typed while the user was in the list, it keeps the focus there for another choice; a
    // paste from outside leaves the focus where the user is.
    const bool takaisin = !kaynti_.ilmanFokusta;
    if (takaisin) lista.SetFocus();
    lista.setText(kaynti_.kaytossa);
    return takaisin;
}

}  // namespace morvik

// The input boxes of the main window: focus marking, type-over, the results withdrawn
// at the first change, and what leaving a box brings up to date. Also the wiring of
// every editing handler of the window.
#include <cmath>
#include <functional>
#include <string>

#include "input/devezavi.h"
#include "input/mittakotelot.h"
#include "state/ohjelma.h"
#include "state/moduuli1.h"
#include "platform/text/numbers.h"

namespace morvik {

using namespace platform;

namespace {
constexpr Color kKeltainen = RGB(255, 255, 0);
constexpr Color kValkoinen = RGB(255, 255, 255);
}  // namespace

void Devezavi::kytkeMuokkaustapahtumat() {
    for (int i : Syottokotelo.indexes()) {
        TextBox& k = Syottokotelo[i];
        k.onGotFocus = [this, i] { Syottokotelo_GotFocus(i); };
        k.onKeyDown = [this, i](int& code, int shift) { Syottokotelo_KeyDown(i, code, shift); };
        k.onKeyPress = [this, i](int& ascii) { Syottokotelo_KeyPress(i, ascii); };
        k.onUserEdit = [this, i] { Syottokotelo_UserEdit(i); };
        k.onLostFocus = [this, i] { Syottokotelo_LostFocus(i); };
        k.onEditWithoutFocus = [this, &k](const std::string& ennen) { muokkausIlmanFokusta(k, ennen); };
    }
    // The bar sizes, the aggregate size and the lower layer's bar size have no steps of
    // their own: a pick in them withdraws the results as a change in an input box does.
    for (ComboBox* lista : {&Combo_paater_D, &Combo_haan_koko, &ComboMaxRae, &ComboSuLi})
        lista->onClick = [this, lista] { static_cast<void>(muutoksenTarkistus(*lista)); };
    // A class or tolerance typed into a face box.
    for (TextBox* c : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9}) {
        c->onUserEdit = [this, c] { static_cast<void>(muutoksenTarkistus(*c)); };
        c->onEditWithoutFocus = [this, c](const std::string& ennen) { muokkausIlmanFokusta(*c, ennen); };
    }
    // Whatever is typed into a list with an edit field: a bar size, a partial factor, the
    // tolerance, the frost class, the continuity.
    for (ComboBox* lista : {&Combo_paater_D, &Combo_haan_koko, &ComboSuLi, &ComboTerOsav, &ComboBetOsav,
                            &MitPoLoYmp, &Ras_lokeroF, &Combo_palkin_jatkuvuus}) {
        lista->onUserEdit = [this, lista] { listaanKirjoitettu(*lista); };
        lista->onEditWithoutFocus = [this, lista](const std::string& ennen) { muokkausIlmanFokusta(*lista, ennen); };
    }
    PoikkLeikk.onClick = [this] { PoikkLeikk_Click(); };
    Check1.onClick = [this] { static_cast<void>(muutoksenTarkistus(Check1)); };
    Check2.onClick = [this] { static_cast<void>(muutoksenTarkistus(Check2)); };
    Check3.onClick = [this] { Check3_Click(); };
    CheckSuLi.onClick = [this] { CheckSuLi_Click(); };
    CheckSuLi.onLostFocus = [this] { CheckSuLi_LostFocus(); };
    Ohjelokero.onClick = [this] { Ohjelokero_Click(); };
}

// After every other handler is wired: each input of the calculation other than the boxes
// starts its visit when it gets the focus and ends it when it loses it, around its own
// focus handlers. A list's visit also follows its picks, and judges at its end what was
// typed into the list, before the list's own leave steps: those run only once the list is
// really left.
void Devezavi::kytkeKaynnit() {
    for (Control* c : std::initializer_list<Control*>{
             &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Combo_paater_D, &Combo_haan_koko,
             &ComboMaxRae, &ComboSuLi, &MitPoLoYmp, &Ras_lokero1, &Ras_lokeroF, &Bet_lokero, &Ter_lokero,
             &ComboBetOsav, &ComboTerOsav, &ComboKayttoika, &ComboPalo, &Combo_palkin_jatkuvuus, &ComboLaatanTy,
             &Check1, &Check2, &Check3, &CheckSuLi}) {
        std::function<void()> saanti = std::move(c->onGotFocus);
        std::function<void()> jatto = std::move(c->onLostFocus);
        c->onGotFocus = [this, c, saanti] {
            kayntiAlkaa(*c);
            if (saanti) saanti();
        };
        auto* lista = c->kind() == ControlKind::ComboBox ? static_cast<ComboBox*>(c) : nullptr;
        c->onLostFocus = [this, c, lista, jatto] {
            if (lista && kirjoitetunArvio(*lista)) return;
            static_cast<void>(kayntiPaattyy(*c));
            if (jatto) jatto();
        };
        if (!lista) continue;
        std::function<void()> valinta = std::move(c->onClick);
        c->onClick = [this, lista, valinta] {
            if (valinta) valinta();
            if (kaynti_.ohjain != lista) return;
            kaynti_.kaytossa = lista->Text();
            kaynti_.kirjoitettu = false;
        };
    }
}

std::string Devezavi::syotteenArvo(const Control& c, const std::string* teksti) const {
    auto yhdessa = [](std::initializer_list<const TextBox*> laatikot) {
        std::string s;
        for (const TextBox* b : laatikot) s += b->Text() + '\n';
        return s;
    };
    auto oma = [&c, teksti](const Control& k) -> std::string {
        if (teksti && &k == &c) return *teksti;
        switch (k.kind()) {
            case ControlKind::TextBox: return static_cast<const TextBox&>(k).Text();
            case ControlKind::ComboBox: return static_cast<const ComboBox&>(k).Text();
            case ControlKind::CheckBox: return std::to_string(static_cast<const CheckBox&>(k).Value());
            default: return {};
        }
    };
    // A pick in these lists writes into other controls, and those are what the calculation
    // reads: the tolerance and the class of the faces, the factor pair.
    if (&c == &MitPoLoYmp) return yhdessa({&Text6, &Text7, &Text8, &Text9});
    if (&c == &Ras_lokero1) return yhdessa({&Text2, &Text3, &Text4, &Text5});
    if (&c == &ComboTerOsav || &c == &ComboBetOsav) return oma(ComboTerOsav) + '\n' + oma(ComboBetOsav);
    return oma(c);
}

std::string Devezavi::syotteet() const {
    std::string s = ohjelma_.tila.tyyppi + '\n';
    // Each box by the number the calculation reads from it: " 30" written back by a
    // calculation and "30" written by the slab's picture are the same input. Boxes 0 and 5
    // show what is computed from the others.
    for (int i : Syottokotelo.indexes())
        if (i != 0 && i != 5) s += defaultText(Desimaaliluku(Syottokotelo[i].Text()), '.') + '\n';
    for (const Control* c : std::initializer_list<const Control*>{
             &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Combo_paater_D, &Combo_haan_koko,
             &ComboMaxRae, &ComboSuLi, &Bet_lokero, &Ter_lokero, &ComboBetOsav, &ComboTerOsav, &ComboKayttoika,
             &ComboPalo, &Combo_palkin_jatkuvuus, &ComboLaatanTy, &Ras_lokeroF, &Check1, &Check2, &Check3,
             &CheckSuLi})
        s += syotteenArvo(*c) + '\n';
    return s;
}

void Devezavi::kayntiAlkaa(const Control& c) {
    kaynti_ = Kaynti{&c, syotteenArvo(c), false, {}, false, false};
    if (c.kind() == ControlKind::ComboBox) kaynti_.kaytossa = static_cast<const ComboBox&>(c).Text();
}

bool Devezavi::kayntiPaattyy(const Control& c) {
    if (kaynti_.ohjain != &c) return false;
    const bool muuttui = kaynti_.muuttunut;
    kaynti_ = Kaynti{};
    return muuttui;
}

bool Devezavi::muutoksenTarkistus(const Control& c) {
    // Once a visit: the results stay withdrawn whatever the user does after. A control
    // the user is not visiting was set by the program, which withdraws nothing by that.
    if (kaynti_.ohjain != &c || kaynti_.muuttunut || syotteenArvo(c) == kaynti_.alkuarvo) return false;
    kaynti_.muuttunut = true;
    tuloksetPois(c);
    return true;
}

void Devezavi::muuttuiMuualta(const Control& c) {
    if (kaynti_.ohjain && kaynti_.ohjain->kind() == ControlKind::ComboBox) {
        kaynti_.kaytossa = static_cast<const ComboBox*>(kaynti_.ohjain)->Text();
        kaynti_.kirjoitettu = false;
    }
    // The visit in hand has withdrawn them already.
    if (kaynti_.muuttunut) return;
    tuloksetPois(c);
}

void Devezavi::muokkausIlmanFokusta(Control& c, const std::string& ennen) {
    // The focus and the visit in hand stay as they were; this visit begins with the text
    // before the edit and ends at once, as leaving the control ends it: a box's leave
    // rules run, a list's text is judged.
    Kaynti kesken = std::move(kaynti_);
    kaynti_ = Kaynti{&c, syotteenArvo(c, &ennen), false, ennen, c.kind() == ControlKind::ComboBox, true};
    static_cast<void>(muutoksenTarkistus(c));
    if (c.onLostFocus) c.onLostFocus();
    kaynti_ = std::move(kesken);
}

void Devezavi::tuloksetPois(const Control& muuttunut) {
    tuloksetPoistettu_ = true;
    rivitTyhjiksi(0, 17);
    vanhaVaroitus();
    // Box 5 counts as emptied before the key that changed it: what the user typed into it
    // stays; the slab's picture writes the slab's effective depth there.
    if (&muuttunut != &Syottokotelo[5] && &muuttunut != &Picture4) kotelo5Tyhjaksi();
    kaaviokytkinPois();
    taipumanappiPois();
    // A new design moment drops the service moments; leaving the box derives them again.
    if (&muuttunut == &Syottokotelo[6]) {
        Syottokotelo[20].setText("");
        Syottokotelo[21].setText("");
    }
}

bool Devezavi::tuloksetVoimassa() const { return ohjelma_.tila.mitoitusHyvaksytty && !tuloksetPoistettu_; }

void Devezavi::Syottokotelo_GotFocus(int Index) {
    ohjelma_.tila.kirjoitusAlkanut = 0;
    Syottokotelo[Index].setBackColor(kKeltainen);
    kayntiAlkaa(Syottokotelo[Index]);
}

void Devezavi::Syottokotelo_KeyPress(int Index, int& KeyAscii) {
    Kotelon_tyhjennys(ohjelma_.tila, Syottokotelo[Index], KeyAscii);
    taipumanappiPois();
}

void Devezavi::Syottokotelo_UserEdit(int Index) { static_cast<void>(muutoksenTarkistus(Syottokotelo[Index])); }

void Devezavi::Syottokotelo_LostFocus(int Index) {
    Suunnittelutila& t = ohjelma_.tila;
    const char erotin = ohjelma_.locale().decimalSeparator;

    Syottokotelo[Index].setBackColor(kValkoinen);
    // The results stand while the text is what they were computed from.
    const bool muuttunut = kayntiPaattyy(Syottokotelo[Index]);

    if (Index == 6 && muuttunut) {
        t.MEd = Desimaaliluku(Syottokotelo[6].Text());
        // The service moments keep the proportions of the last calculation. A moment
        // too large for them (Mk beyond a double, Mkp beyond a single) leaves both
        // moments and their boxes as they were rather than showing a broken number.
        float f = 0;
        if (storeSingle(f, 10.0f * t.MkMEd)) {
            const double mk = Int(t.MEd * f) / 10;
            float mkp = 0;
            if (std::isfinite(mk) && storeSingle(mkp, Int(10 * mk * t.MkpMk) / 10)) {
                t.Mk = mk;
                Syottokotelo[20].setText(defaultText(t.Mk, erotin));
                t.Mkp = mkp;
                Syottokotelo[21].setText(defaultText(t.Mkp, erotin));
            }
        }
    }

    storeInt16(t.aktiivinenKotelo, Index);

    if (Index == 4) {
        // Read without the comma step: a decimal comma ends the number here.
        const double h = readLeadingNumber(Syottokotelo[4].Text());
        const double Dw = readLeadingNumber(Combo_haan_koko.Text());
        const double D = readLeadingNumber(Combo_paater_D.Text());
        const double cYla = readLeadingNumber(Text10.Text());
        const double cAla = readLeadingNumber(Text13.Text());
        const double d = h - cAla - Dw - D / 2;
        const double a = cYla + Dw + D / 2;
        // Bar sizes typed near the double range make these infinite, and a height beyond
        // what its box takes is no height: the depths and box 0 then stay as they were
        // rather than showing a broken number.
        const bool luettavat = std::isfinite(d) && std::isfinite(a) && std::abs(h) <= suurinKoko(4);
        if (luettavat) {
            t.d = d;
            t.a = a;
        }
        // Box 5 shows the depth of the last calculation's bar layout, not the d above, and
        // only while that calculation's results stand: withdrawn, they leave it empty.
        if (tuloksetVoimassa()) Syottokotelo[5].setText(defaultText(t.dTanko));
        if (luettavat) Syottokotelo[0].setText(defaultText(t.a, erotin));
    }

    if (Index == 16) {
        if (Check3.Value() == 0 && Desimaaliluku(Syottokotelo[16].Text()) != 1000) {
            ohjelma_.app().MsgBox("anna leveydeksi 1000 mm");
            Syottokotelo[16].setText("1000");
        }
        if (Check3.Value() == 1 && Desimaaliluku(Syottokotelo[16].Text()) > 1500) {
            ohjelma_.app().MsgBox("Laske leveä laatta 1 metrin laattakaistana ");
            Syottokotelo[16].setText("1000");
        }
    }
}

}  // namespace morvik

// The input boxes of the main window: focus marking, type-over, the results withdrawn
// at the first change, and what leaving a box brings up to date. Also the wiring of
// every editing handler of the window.
#include <cmath>

#include "input/devezavi.h"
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
    }
    // The bar sizes and the aggregate size have no steps of their own: a pick or a typed
    // change in them withdraws the results as a change in an input box does.
    for (ComboBox* lista : {&Combo_paater_D, &Combo_haan_koko, &ComboMaxRae}) {
        lista->onGotFocus = [this, lista] { kayntiAlkaa(*lista, lista->Text()); };
        lista->onLostFocus = [this, lista] { static_cast<void>(kayntiPaattyy(*lista)); };
        lista->onUserEdit = [this, lista] { muutoksenTarkistus(*lista, lista->Text()); };
        lista->onClick = lista->onUserEdit;
    }
    PoikkLeikk.onClick = [this] { PoikkLeikk_Click(); };
    Check3.onClick = [this] { Check3_Click(); };
    CheckSuLi.onClick = [this] { CheckSuLi_Click(); };
    CheckSuLi.onLostFocus = [this] { CheckSuLi_LostFocus(); };
    Ohjelokero.onClick = [this] { Ohjelokero_Click(); };
}

void Devezavi::kayntiAlkaa(const Control& c, const std::string& teksti) {
    kaynti_ = Kaynti{&c, teksti, false};
}

bool Devezavi::kayntiPaattyy(const Control& c) {
    if (kaynti_.ohjain != &c) return false;
    const bool muuttui = kaynti_.muuttunut;
    kaynti_ = Kaynti{};
    return muuttui;
}

void Devezavi::muutoksenTarkistus(const Control& c, const std::string& teksti) {
    // Once a visit: the results stay withdrawn whatever the user types after.
    if (kaynti_.ohjain != &c || kaynti_.muuttunut || teksti == kaynti_.alkuteksti) return;
    kaynti_.muuttunut = true;
    tuloksetPois(c);
}

void Devezavi::tuloksetPois(const Control& muuttunut) {
    rivitTyhjiksi(0, 17);
    vanhaVaroitus();
    // Box 5 counts as emptied before the key that changed it: what the user typed
    // into it stays.
    if (&muuttunut != &Syottokotelo[5]) kotelo5Tyhjaksi();
    kaaviokytkinPois();
    // A new design moment drops the service moments; leaving the box derives them again.
    if (&muuttunut == &Syottokotelo[6]) {
        Syottokotelo[20].setText("");
        Syottokotelo[21].setText("");
    }
}

void Devezavi::Syottokotelo_GotFocus(int Index) {
    ohjelma_.tila.kirjoitusAlkanut = 0;
    Syottokotelo[Index].setBackColor(kKeltainen);
    kayntiAlkaa(Syottokotelo[Index], Syottokotelo[Index].Text());
}

void Devezavi::Syottokotelo_KeyPress(int Index, int& KeyAscii) {
    Kotelon_tyhjennys(ohjelma_.tila, Syottokotelo[Index], KeyAscii);
    taipumanappiPois();
}

void Devezavi::Syottokotelo_UserEdit(int Index) { muutoksenTarkistus(Syottokotelo[Index], Syottokotelo[Index].Text()); }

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
        // Bar sizes typed near the double range make these infinite: the depths and
        // box 0 then stay as they were rather than showing a broken number.
        const bool luettavat = std::isfinite(d) && std::isfinite(a);
        if (luettavat) {
            t.d = d;
            t.a = a;
        }
        // Box 5 shows the depth of the last calculation's bar layout, not the d above.
        Syottokotelo[5].setText(defaultText(t.dTanko));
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

// The main window's openers of the two serviceability windows: the deflection window
// behind "T&aipuma", and the crack-width window of the older national method.
#include <cmath>

#include "input/devezavi.h"
#include "platform/text/numbers.h"
#include "serviceability/halkeama.h"
#include "serviceability/taipuma.h"
#include "state/moduuli1.h"
#include "state/ohjelma.h"

namespace morvik {

using namespace platform;

void Devezavi::Command3_Click() {
    Suunnittelutila& t = ohjelma_.tila;
    morvik::Taipuma& ikkuna = ohjelma_.Taipuma();
    ikkuna.Show();
    ikkuna.Caption = t.lyhytNimi + "Morvik-2:n mukainen yksinkertainen likimääräislaskenta (vertaileva)";
    ikkuna.Tulosta_nappi.setVisible(false);
    ikkuna.laatikotTilasta();
    // The results of the window's last calculation were not computed from these inputs.
    ikkuna.tuloksetTyhjiksi();
    ikkuna.Syottokotelo[2].SetFocus();
}

void Devezavi::Halkeamaikkunan_avaus() {
    Suunnittelutila& t = ohjelma_.tila;
    // The window starts from the tension bars of a finished calculation; without them
    // it would index a layout slot that holds nothing.
    const auto AsTaulu = laskettuTankoala(t);
    if (!AsTaulu) {
        ohjelma_.app().MsgBox("Laske poikkileikkaus ensin!");
        return;
    }
    // The window's own copy of what it computes from.
    Suunnittelutila::Halkeamanarvot& oma = t.halkeama;
    oma.avattu = true;
    oma.Mk = t.Mk;
    oma.terasLaatu = t.terasLaatu;
    oma.kw = t.kw;
    oma.Es = t.Es;
    oma.Ec = t.Ec;
    oma.fctk = t.fctk;
    oma.AsLaskettu = *AsTaulu;
    oma.tunnus = t.tunnus;
    morvik::Halkeama& ikkuna = ohjelma_.Halkeama();
    ikkuna.Show();
    ikkuna.Laskettu_varoitus.Caption = "Halkeaman leveys laskematta. LASKE!";
    ikkuna.Tulosta_nappi.setEnabled(false);
    // The result block of the window's last calculation belongs to other inputs.
    ikkuna.htulostuslaatikko.Cls();

    // A slab's own dimensions: B and H hold the hidden beam boxes then.
    const bool laatta = t.poikkileikkaus() == Tyyppi::Laatta;
    const double b = laatta ? t.bLaatta : t.B;
    const double h = laatta ? t.hLaatta : t.H;
    const double d = laatta ? t.dLaatta : t.d;
    const double D = t.D;

    // Estimate of Ace: the zone of depth h_ce below the bars, on a one-metre strip at
    // most 15 bar diameters of width per bar.
    const double hce = (h - d) + 7.5 * D;
    double Ace = 0;
    if (b == 1000) {
        const double A2 = hce * b;
        // No spacing yet means no per-bar limit: the whole strip.
        const double A1 = t.tankojako > 0 ? hce * 15 * D * (1000 / t.tankojako) : A2;
        Ace = A1 > A2 ? Int(A2) : Int(A1);
    } else {
        Ace = Int(b * hce);
    }
    // A width near the top of the double range makes the estimate overflow. It is then not
    // known: its box stays empty (never an earlier run's estimate), and the window's own
    // calculation refuses to run without it.
    const bool arvioTiedossa = std::isfinite(Ace);
    t.Ace = arvioTiedossa ? Ace : 0;
    t.AceArvio = t.Ace;

    const char sep = ohjelma_.locale().decimalSeparator;
    auto laatikko = [sep](auto v) { return laatikkoon(v, sep); };
    ikkuna.Mk_lokero.setText(laatikko(t.Mk));
    ikkuna.kw_lokero.setText(laatikko(t.kw));
    ikkuna.Asv_lokero.setText(laatikko(Int(*AsTaulu)));
    ikkuna.Paater_koko_lokero.setText(laatikko(D));
    ikkuna.Ace_lokero.setText(arvioTiedossa ? laatikko(t.Ace) : std::string());
    ikkuna.cvahimm_lokero.setText(laatikko((h - d) - D / 2));

    t.bHalk = b;
    t.hHalk = h;
    t.dHalk = d;
    ikkuna.Bhalk_lokero.setText(laatikko(t.bHalk));
    ikkuna.Hhalk_lokero.setText(laatikko(t.hHalk));
    ikkuna.Dhalk_lokero.setText(laatikko(t.dHalk));
    ikkuna.Oik_lokero.setText(t.tyhjaTeksti);
}

}  // namespace morvik

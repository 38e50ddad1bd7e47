// The allowance for deviation of the cover: the tolerance list, its check on
// leaving, the guide in the help window and the help window's close button.
#include <string>

#include "input/devezavi.h"
#include "input/ohjeita.h"
#include "state/ohjelma.h"
#include "state/moduuli1.h"
#include "materials/materiaalit.h"
#include "platform/text/numbers.h"

namespace morvik {

using namespace platform;

namespace {

bool onMittapoikkeama(const std::string& t) {
    for (const char* k : {"5 mm", "10 mm", "20 mm", "30 mm", "40 mm"})
        if (t == k) return true;
    return false;
}

}  // namespace

void Devezavi::MitPoLoYmp_Click() {
    Suunnittelutila& t = ohjelma_.tila;
    t.aktiivinenKotelo = static_cast<std::int16_t>(MitPoLoYmp.TabIndex);
    const std::string teksti = MitPoLoYmp.Text();
    if (onMittapoikkeama(teksti)) {
        const std::string v = defaultText(Desimaaliluku(teksti), ohjelma_.locale().decimalSeparator);
        const std::string& p = t.valittuPinta;
        if (p == "Kaikkip") {
            for (TextBox* b : {&Text6, &Text7, &Text8, &Text9}) b->setText(v);
        } else if (p == "Ylap") {
            Text6.setText(v);
        } else if (p == "Oikp") {
            Text7.setText(v);
        } else if (p == "Alap") {
            Text8.setText(v);
        } else if (p == "Vasp") {
            Text9.setText(v);
        }
    } else {
        mittapoikkeamatekstit();
    }
    // Withdrawn when a face's tolerance changed, before the covers give box 5 the
    // effective depth of the new covers.
    static_cast<void>(muutoksenTarkistus(MitPoLoYmp));
    suojabNimLaskenta(ohjelma_, Mitoista::Syotteista);
}

// A typed text has been applied as its pick or refused before this runs (the list's
// visit).
void Devezavi::MitPoLoYmp_LostFocus() { ohjelma_.tila.dcdev = Desimaaliluku(MitPoLoYmp.Text()); }

void Devezavi::mittapoikkeamatekstit() {
    Ohjeita& ikkuna = ohjelma_.Ohjeita();
    // Built anew each time, so a second choice does not append a second guide.
    ikkuna.Text1.setText("");
    ikkuna.Text1.setFontBold(false);
    const std::string& rv = ohjelma_.tila.rivinvaihto;
    const char* kappaleet[] = {
        "Suunnittelussa huomioitavat mittapoikkeamat, jotka lisätään rasitusluokan, käyttöiän, betonin lujuuden "
        "ja rakenneluokan mukaan määräytyviin betonipeitteen vähimmäisarvoihin (Cmin,dur). HUOM! PINNAN "
        "PROFILOINTI, KUTEN HARJAUS, URITUS JA VESIKÄSITTELY PESUBETONIKSI OTETTAVA LISÄKSI HUOMIOON. "
        "PESUBETONILLA LISÄYS VÄHINTÄÄN 5 MM.",
        "5 mm, elementtirakenteissa enintään(muottipinta), kun se on varmennetun laadunvalvontajärjestelmän "
        "mukaan perusteltua.",
        "10 mm, kun rakenneosan tarkasteltava sivu valetaan muottipintaa, tasausbetonia tai kovaa eristettä "
        "vasten.",
        "20 mm, kun rakenneosan tarkasteltava sivu valetaan tasattua ja tiivistettyä soraa/hiekkaa vasten ja "
        "käytettäessä lineaarisia raudoitusvälikkeitä.",
        "30 mm, kun rakenneosan tarkasteltava sivu valetaan tasattua ja tiivistettyä soraa/hiekkaa vasten ja "
        "käytettäessä pistemäisiä raudoitusvälikkeitä.",
        "30 mm, kun rakenneosan tarkasteltava sivu valetaan tasattua mutta tiivistämätöntä soraa/hiekkaa vasten "
        "ja käytettäessä lineaarisia raudoitusvälikkeitä.",
        "40 mm, kun rakenneosan tarkasteltava sivu valetaan tasattua mutta tiivistämätöntä soraa/hiekkaa vasten "
        "ja käytettäessä pistemäisiä raudoitusvälikkeitä.",
    };
    std::string ohje;
    for (const char* k : kappaleet) {
        ohje += k;
        ohje += rv;
        ohje += rv;
    }
    ikkuna.Text1.setText(ohje);
    ikkuna.Show();
}

}  // namespace morvik

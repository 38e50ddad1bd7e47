// The picture window's diagram switch. Its caption is the state: the service text asks
// for the service view, the ultimate text for the design's view, and any other (the
// caption the window is designed with) for nothing; each press shows what the caption
// asked for and flips it. A view is drawn by the routine alone on the cleared window, in
// the scale and frame the calculation drew its diagrams in, so that it stands over the
// bars whichever view (the side view, say) came before: no outline, dimensions or
// stirrups.
#include "analysis/taivutus.h"
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "drawing/piirroshakemisto.h"
#include "input/devezavi.h"

namespace morvik {

void Kuva::Command2_Click() {
    Suunnittelutila& t = ohjelma_.tila;
    // Without an accepted design of the last calculation there is nothing to draw from:
    // the press leaves the picture and the caption as they are.
    if (!t.mitoitusHyvaksytty) return;

    kuvaTyhjaksi(*this);
    // The service view prints no report; the ultimate one reserves its room again.
    hakemisto().varaa({});
    laskennanKehysKayttoon(ohjelma_);
    t.piirraKayttotila = true;
    if (Command2.Caption == kMurtorajatilanTeksti) {
        switch (t.poikkileikkaus()) {
            case Tyyppi::Laatta: Taivutuspuristus_laatta(ohjelma_); break;
            case Tyyppi::Suorakaide: Taivutuspuristus_suorakaide(ohjelma_); break;
            case Tyyppi::Laattapalkki: Taivutuspuristus_T_palkki(ohjelma_); break;
            case Tyyppi::Leukapalkki: Taivutuspuristus_leukapalkki(ohjelma_); break;
            case Tyyppi::Muu: break;
        }
    }
    if (Command2.Caption == kKayttotilanTeksti) {
        t.mitoituskuva = 0;
        switch (t.poikkileikkaus()) {
            case Tyyppi::Suorakaide: Taivutuspuristus_suorakaide_kt(ohjelma_); break;
            case Tyyppi::Laattapalkki: Taivutuspuristus_T_palkki_kt(ohjelma_); break;
            case Tyyppi::Leukapalkki: Taivutuspuristus_leukapalkki_kt(ohjelma_); break;
            case Tyyppi::Laatta: taivutuspuristus_laatta_kt(ohjelma_); break;
            case Tyyppi::Muu: break;
        }
    }
    Command2.Caption = Command2.Caption == kKayttotilanTeksti ? kMurtorajatilanTeksti : kKayttotilanTeksti;
    // The design drawn again ends as the calculation did; should it not, there is no
    // design left to switch to or to open.
    ohjelma_.Devezavi().ilmanMitoitusta();
}

}  // namespace morvik

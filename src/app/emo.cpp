#include "app/emo.h"

#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "platform/draw/color.h"
#include "state/ohjelma.h"

namespace morvik {

// The client area holds the menu bar and the main window with its own frame whole.
Emo::Emo(Ohjelma& o)
    : Form(o.app(), "Emo", 747, 777),
      Lopetus(*this, nullptr, "Lopetus"),
      MIkkuna(*this, nullptr, "MIkkuna"),
      Lujuudet(*this, &MIkkuna, "Lujuudet"),
      MTietoja(*this, nullptr, "MTietoja"),
      MTietojaohjelmasta(*this, &MTietoja, "MTietojaohjelmasta"),
      MOhjeita(*this, &MTietoja, "MOhjeita"),
      ohjelma_(o) {
    isMdiFrame = true;
    // The picture window opens beside the main window: the two are placed as a pair.
    partnerWidth = outerWidthOf(Kuva::kLeveys);
    partnerHeight = outerHeightOf(Kuva::kKorkeus);
    Lopetus.Caption = "&Lopeta";
    MIkkuna.Caption = "&Ikkuna";
    Lujuudet.Caption = "&Lujuusarvojen tulostus";
    MTietoja.Caption = "Ti&etoja";
    MTietojaohjelmasta.Caption = "T&ietoja ohjelmasta";
    MOhjeita.Caption = "O&hjeita";
}

void Emo::MDIForm_Load() {
    // The title holds its text before the frame is loaded; the main window's load
    // handler assigns the same text again.
    Caption = ohjelma_.tila.ohjelmanNimi;
    Show();
    ohjelma_.Devezavi().Show();
}

void Emo::closeBoxPressed() { ohjelma_.Devezavi().Command2_Click(); }

// A client area of 3645 x 765 twips, white.
TulostusKaynnissa::TulostusKaynnissa(Ohjelma& o) : Form(o.app(), "TulostusKaynnissa", 243, 51) {
    Caption = "Tulostus käynnissä, odota ...";
    setBackColor(platform::RGB(255, 255, 255));
}

}  // namespace morvik

#include "diagrams/kuva.h"

#include "drawing/piirroshakemisto.h"
#include "input/devezavi.h"
#include "materials/graafeja.h"
#include "state/ohjelma.h"

namespace morvik {

using namespace platform;

namespace {

// Width and Height as they read by name: a window's outer size in twips, a picture box's in
// its container's units, the printer's page in twips.
double leveysNimella(const Surface& s) {
    if (const auto* f = dynamic_cast<const Form*>(&s)) return f->Width();
    if (const auto* p = dynamic_cast<const PictureBox*>(&s)) return p->Width();
    return s.clientPixelWidth() * kTwipsPerPixel;
}
double korkeusNimella(const Surface& s) {
    if (const auto* f = dynamic_cast<const Form*>(&s)) return f->Height();
    if (const auto* p = dynamic_cast<const PictureBox*>(&s)) return p->Height();
    return s.clientPixelHeight() * kTwipsPerPixel;
}

}  // namespace

// The controls are placed in twips.
Kuva::Kuva(Ohjelma& o)
    : Form(o.app(), "Kuva", kLeveys, kKorkeus),
      Command2(*this, nullptr, "Command2"),
      Lisainfoa(*this, nullptr, "Lisainfoa"),
      Command3(*this, nullptr, "Command3"),
      Command1(*this, nullptr, "Command1"),
      Text1(*this, nullptr, "Text1"),
      ohjelma_(o) {
    setBackColor(RGB(255, 255, 255));
    // It opens beside the main window so that the result column stays in sight.
    opensBesideFrame = true;
    // The design caption of the toggle is neither state text: a press before the
    // first calculation draws nothing.
    Command2.Caption = "Näytä murtorajatilan jännitysvoima-muodonmuutostyhteys";
    Command2.Move(240, 10200, 3135, 615);
    Command2.TabIndex = 2;
    Lisainfoa.Caption = "Näytä sivukuvanto  (leikkuasraud)";
    Lisainfoa.Move(3480, 10200, 2295, 615);
    Lisainfoa.TabIndex = 1;
    Command3.Caption = "Näytä palomitoitusarvoja";
    Command3.Move(5880, 10200, 2295, 615);
    Command3.TabIndex = 4;
    Command1.Caption = "Tulosta tämä näyttökuva";
    Command1.Move(8280, 10200, 2295, 615);
    Command1.TabIndex = 0;
    Text1.setText("Text1");
    Text1.Move(240, 9480, 10335, 615);
    Text1.TabIndex = 3;
    // The slab's note is read whole on the screen and on paper: the box shows it on as many
    // lines as it takes, growing upward into the empty margin under the drawing.
    Text1.MultiLine = true;
    Text1.growUpward(kText1Rivit);
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Lisainfoa.onClick = [this] { Lisainfoa_Click(); };
}

void Kuva::Form_Load() { Caption = ohjelma_.tila.ohjelmanNimi; }

void Kuva::Command3_Click() {
    const Suunnittelutila& t = ohjelma_.tila;
    morvik::Graafeja& g = ohjelma_.Graafeja();
    morvik::Devezavi& dz = ohjelma_.Devezavi();
    g.Show();
    g.Command1.setVisible(false);
    if (t.tyyppi != "Laatta") {
        g.Command1.setVisible(true);
        // The switch names the graph that its next press shows.
        if (t.tuenta == "Vapaa") {
            dz.PalografPaVaptu();
            g.Command1.Caption = morvik::Graafeja::kJatkuvaKehote;
        }
        if (t.tuenta == "Jatkuva") {
            dz.PalografPajatku();
            g.Command1.Caption = morvik::Graafeja::kVapaaKehote;
        }
    }
    if (t.tyyppi == "Laatta") dz.PaloGrafLaatta();
}

Kuva::~Kuva() = default;

Piirroshakemisto& Kuva::hakemisto() const {
    if (!hakemisto_) hakemisto_ = std::make_unique<Piirroshakemisto>(displayList());
    return *hakemisto_;
}

void Kuva::Lisainfoa_Click() {
    // Without an accepted design of the last calculation there is no shear design to show.
    if (!ohjelma_.tila.mitoitusHyvaksytty) return;
    if (ohjelma_.tila.tyyppi != "Laatta") ohjelma_.Devezavi().Leikkauskaavio();
    else ohjelma_.Devezavi().Leikkauskaavio_laatta();
}

void Kuva::PrintAnywhere(Surface& Src, Surface& Dest) {
    Dest.PaintPicture(Src, leveysNimella(Dest) / 2, korkeusNimella(Dest) / 2);
    if (Dest.surfaceKind() == SurfaceKind::Printer) static_cast<Printer&>(Dest).EndDoc();
}

}  // namespace morvik

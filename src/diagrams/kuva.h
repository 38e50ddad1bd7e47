#pragma once
// The picture window: the drawing surface of the calculation, with its four
// buttons along the bottom edge and the text box above them.
#include <memory>

#include "platform/ui/application.h"

namespace morvik {

class Ohjelma;
class Piirroshakemisto;

class Kuva : public platform::Form {
public:
    explicit Kuva(Ohjelma& ohjelma);
    ~Kuva() override;
    // The client area in pixels (10965 x 10950 twips).
    static constexpr int kLeveys = 731;
    static constexpr int kKorkeus = 730;
    // The most lines the text box above the buttons grows to: the slab's note takes two and
    // the line after its closing line break, and the drawing leaves the room empty.
    static constexpr int kText1Rivit = 4;

    platform::CommandButton Command2, Lisainfoa, Command3, Command1;
    platform::TextBox Text1;

    void Form_Load() override;
    // The screen copy of this window, its buttons hidden for the sheet.
    void Command1_Click();
    // The diagram switch: its caption says which view the next press draws. Defined with
    // the calculation, whose bending routines and service twins it runs again.
    void Command2_Click();
    // The fire-table graphs, by the section type and the beam's continuity.
    void Command3_Click();
    // The shear reinforcement's side view of a beam or a slab.
    void Lisainfoa_Click();
    // Paints the drawing of Src onto Dest with its upper-left corner at half Dest's Width
    // and Height, and ends the document when Dest is the printer. No control starts it.
    void PrintAnywhere(platform::Surface& Src, platform::Surface& Dest);

    static constexpr const char* kKayttotilanTeksti = "Näytä käyttötilan jännitysvoima-muodonmuutosyhteys";
    static constexpr const char* kMurtorajatilanTeksti = "Näytä murtorajatilan jännitysvoima-muodonmuutosyhteys";

    // The texts and the ink of the drawing as it stands, read from it once and kept as it
    // grows (the placements of the labels consult it).
    Piirroshakemisto& hakemisto() const;

private:
    Ohjelma& ohjelma_;
    mutable std::unique_ptr<Piirroshakemisto> hakemisto_;
};

}  // namespace morvik

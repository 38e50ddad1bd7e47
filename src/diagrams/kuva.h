#pragma once
// The picture window: the drawing surface of the calculation, with its four
// buttons along the bottom edge and the text box above them.
#include "platform/ui/application.h"

namespace morvik {

class Ohjelma;

class Kuva : public platform::Form {
public:
    explicit Kuva(Ohjelma& ohjelma);

    platform::CommandButton Command2, Lisainfoa, Command3, Command1;
    platform::TextBox Text1;

    void Form_Load() override;

    static constexpr const char* kKayttotilanTeksti = "Näytä käyttötilan jännitysvoima-muodonmuutosyhteys";
    static constexpr const char* kMurtorajatilanTeksti = "Näytä murtorajatilan jännitysvoima-muodonmuutosyhteys";

private:
    Ohjelma& ohjelma_;
};

}  // namespace morvik

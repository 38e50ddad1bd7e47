#pragma once
// The crack-width window of the older national method: opened pre-filled from the last
// calculation of the main window, it computes the characteristic crack width from four
// editable boxes and the design state, prints a result block and can be printed.
#include <cstdint>
#include <optional>

#include "state/suunnittelutila.h"
#include "platform/ui/application.h"

namespace morvik {

class Ohjelma;

// The tension steel area the last calculation laid out, when there is one to start
// from: the bar index names a slot of the layout record and that slot holds bars. A
// slab's is the steel its bending named, the last bar with its share.
std::optional<double> laskettuTankoala(const Suunnittelutila& t);

class Halkeama : public platform::Form {
public:
    explicit Halkeama(Ohjelma& ohjelma);

    platform::Label Laskettu_varoitus;
    platform::Label Label1, Label2, Label3, Label4, Label6, Label7, Label8, Label9, Label5;
    platform::TextBox Mk_lokero, kw_lokero, Asv_lokero, Paater_koko_lokero, cvahimm_lokero, Bhalk_lokero,
        Hhalk_lokero, Dhalk_lokero, Ace_lokero;
    platform::CommandButton Laskehalk_nappula;
    platform::PictureBox htulostuslaatikko;
    platform::CommandButton Tulosta_nappi, Paluu_halkeamasta;
    platform::TextBox kohdelokero, Oik_lokero;

    // Which editable box had the focus last: 1 Asv, 2 bar diameter, 3 c_min, 4 Ace.
    std::int16_t aktiivinenKoteloHalk = 0;

    void Form_Load() override;
    void Form_Click();
    void Laskehalk_nappula_Click();
    void Tulosta_nappi_Click();
    void Paluu_halkeamasta_Click();
    void cvahimm_korostus();
    void Tyhja_proseduuri() {}

private:
    Ohjelma& ohjelma_;
    void kytkeLokero(platform::TextBox& lokero, std::int16_t numero);
    void tuloslohko(double As, double D, double Ace, double x, float z, double Mr, double sigmaS, float epsSm,
                    float wk);
    void pysaytys(const char* viesti);
};

}  // namespace morvik

#pragma once
// Material design values, covers per face, the strength-class advice, the filling of
// the strength-values window and the fire tables. These are procedures of the main
// window in the program's terms; here they are free functions on the program object,
// reading and writing its design state and the main window's controls.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "state/ohjelma.h"

namespace morvik {

// The modulus of elasticity of reinforcing steel, MPa.
inline constexpr std::int32_t kTeraksenKimmomoduuli = 200000;

// The ten exposure classes a face of the section can have, in the order the main window's
// class list offers them, each with the durability part of its minimum cover (Finnish
// values, mm). The frost classes XF are no face classes.
struct Pintaluokka {
    std::string_view luokka;
    int cminDur;
};
inline constexpr std::array<Pintaluokka, 10> kPintaluokat = {{{"XC1", 10},
                                                             {"XC2", 20},
                                                             {"XC3", 25},
                                                             {"XC4", 25},
                                                             {"XD1", 30},
                                                             {"XD2", 35},
                                                             {"XD3", 40},
                                                             {"XS1", 30},
                                                             {"XS2", 35},
                                                             {"XS3", 40}}};

// The row of a face class, compared exactly (case-sensitive, no trimming); none for any
// other text.
inline const Pintaluokka* pintaluokanRivi(std::string_view teksti) {
    for (const Pintaluokka& r : kPintaluokat)
        if (r.luokka == teksti) return &r;
    return nullptr;
}

// The concrete's modulus and tensile strength from its strength fck, by the rules every
// calculation uses: fctk,0.05 = 0.21 fck^(2/3), and for fck 25, 30 and 35 MPa the table's Ecm,
// fctm and fctk,0.05; any other strength keeps the modulus and fctm it is given. Nothing for
// an fck that is 0 or less or not finite, a modulus of 0 to divide by, or a value that is not
// finite.
struct Betoniarvot {
    std::int32_t Ec = 0, Ecm = 0;
    float fctm = 0;
    double fctk = 0;       // fctk,0.05, the table's where it has one
    double fctkKaava = 0;  // 0.21 fck^(2/3) whatever the table says
    double nSuhde = 0;     // Es / Ec
};
[[nodiscard]] std::optional<Betoniarvot> betoninArvot(float fck, const Betoniarvot& edelliset);

// Design values of steel and concrete from `terasLaatu`, `fckLuokka` and the texts of
// the two partial-factor lists.
//
// Returns false, and leaves the whole design state as it was, when an input cannot give
// sound values: a partial factor that reads as 0 or less or does not fit a single, an
// fck that is 0 or less or not finite, a modulus Ec of 0 to divide by (a strength other
// than 25, 30 and 35 before any table value was set), or any result that would not be
// finite. The caller then stops and tells the user. On true every output is written.
[[nodiscard]] bool betelu(Ohjelma& o);

// Where the covers take the bar and stirrup sizes and the height from: the design state, as
// a calculation has just read it from the inputs, or the lists and boxes on the screen, for
// what an input handler shows between calculations (the state then holds the last
// calculation's, which may be of another bar or section).
enum class Mitoista { Tilasta, Syotteista };

// Minimum cover of each face from its class box, raised to the bar criterion.
void suojabminLaskenta(Ohjelma& o, Mitoista mista = Mitoista::Tilasta);
// Nominal covers from the minimum covers, the allowances, service life and strength;
// writes the cover boxes and d (or dLaatta) and a into input boxes 5 and 0.
void suojabNimLaskenta(Ohjelma& o, Mitoista mista = Mitoista::Tilasta);

// Tells the user, in at most one message box, when the concrete class is below the
// indicative minimum class of a face's exposure class.
void Ohjeelliset_minimilujuusluokat(Ohjelma& o);

// Fills the four columns of the strength-values window (created hidden if needed).
void Lujuustaulukko(Ohjelma& o);

// Fire tables of SFS-EN 1992-1-2: 5.5 simply supported beams, 5.6 continuous beams,
// 5.8 slabs.
void PalomitatV(Ohjelma& o);
void PalomitatJ(Ohjelma& o);
void PalomitatLaatta(Ohjelma& o);

}  // namespace morvik

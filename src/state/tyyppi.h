#pragma once
// The section type as a type. The design state keeps the type as its text (the windows
// write and read "Suorakaide", "Laattapalkki", "Leukapalkki", "Laatta"); the calculation and
// the drawings switch on this enum instead, so the compiler names every switch that lacks a
// branch for a type.
#include <string_view>

namespace morvik {

enum class Tyyppi {
    Suorakaide,
    Laattapalkki,
    Leukapalkki,
    Laatta,
    Muu,  // no type chosen yet, or a text that names none of the four
};

inline Tyyppi tyyppiTekstista(std::string_view teksti) {
    if (teksti == "Suorakaide") return Tyyppi::Suorakaide;
    if (teksti == "Laattapalkki") return Tyyppi::Laattapalkki;
    if (teksti == "Leukapalkki") return Tyyppi::Leukapalkki;
    if (teksti == "Laatta") return Tyyppi::Laatta;
    return Tyyppi::Muu;
}

// The text the state keeps for a type ("" for none).
inline const char* tyyppiTekstina(Tyyppi tyyppi) {
    switch (tyyppi) {
        case Tyyppi::Suorakaide: return "Suorakaide";
        case Tyyppi::Laattapalkki: return "Laattapalkki";
        case Tyyppi::Leukapalkki: return "Leukapalkki";
        case Tyyppi::Laatta: return "Laatta";
        case Tyyppi::Muu: break;
    }
    return "";
}

}  // namespace morvik

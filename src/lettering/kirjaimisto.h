#pragma once
// The stroke font of the picture window: every digit, sign, capital letter and formula
// symbol is a glyph procedure that draws straight strokes through its fixed grid points,
// scaled by `kike` and turned by `kikulma` about the glyph origin (x, y); the writer
// `kirjoita` walks a text character by character and calls one glyph for each.
//
// Glyph units: a capital is 100 high; the baseline is y = 0 and points above it have
// negative y, as on the picture window, whose y grows downward. x runs along the writing
// direction. An angle of 0 writes left to right; -pi/2 (the drawings pass -1.5707) writes
// upward on the picture window, the tops of the glyphs towards -x.
//
// What every glyph procedure does and leaves:
//  - sets the target's CurrentX, CurrentY to (x, y) first;
//  - draws its first stroke with Line calls only, and begins every further stroke with a
//    PSet at that stroke's first point (Fii deviates, see below);
//  - sets no colour, pen width or line style: strokes take the target's ForeColor and
//    DrawWidth as the caller left them;
//  - changes none of its arguments;
//  - leaves the target's current point at the end of its last segment (the glyph's last
//    point, turned like the others). The stress and strain diagrams print their value from
//    there, so the table of each formula symbol below says where that is.
// Scaled points are doubles, turned offsets singles; each point handed to the target is
// x + offset formed in double and rounded to single.
#include <cmath>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw/surface.h"
#include "platform/text/numbers.h"
#include "state/ohjelma.h"

namespace morvik {

// ---- The rotation ----------------------------------------------------------------------

namespace kirjaimet {
// The rotation with its cosine and sine taken: a glyph turns all its points by one angle.
template <std::floating_point T>
void kaannaPiste(double c, double s, double xv, double yv, T& xu, T& yu) {
    xu = static_cast<T>(xv * c - yv * s);
    yu = static_cast<T>(xv * s + yv * c);
}
}  // namespace kirjaimet

// Turns the point (xv, yv) about (0, 0) by kulma radians and stores it into the caller's
// places, rounded to their type: xu = xv cos - yv sin, yu = xv sin + yv cos, in double. On
// the picture window a positive angle turns clockwise. The first two arguments are never
// read (the glyphs pass 0 and 0, the test figure 200 and 100).
template <std::floating_point T>
void kierto(double /*x*/, double /*y*/, double kulma, double xv, double yv, T& xu, T& yu) {
    kirjaimet::kaannaPiste(std::cos(kulma), std::sin(kulma), xv, yv, xu, yu);
}

// ---- Glyph procedures -------------------------------------------------------------------
// All take (formi, x, y, kike, kikulma): the target, the glyph origin in its units, target
// units per glyph unit, and the writing direction in radians.

// Digits and signs. At angle 0 each ends where its single stroke (or its last one) ends:
// Yksi (-5,-75), Kaksi (0,-82), Kolme (-17,-82), Nelja (15,-35), Viisi (50,-100),
// Kuusi (0,0), Seitseman (-15,-100), Kahdeksan (0,0), Yhdeksan (50,-50), Nolla (0,0),
// Pilkku (-8,17), Suurempi (0,-75), Pienempi (50,-75), Yhtasuuri (25,-65). Suurempi and
// Pienempi draw their bar on the baseline first; Yhtasuuri is centred on the origin.
void Yksi(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Kaksi(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Kolme(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Nelja(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Viisi(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Kuusi(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Seitseman(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Kahdeksan(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Yhdeksan(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Nolla(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Pilkku(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Suurempi(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Pienempi(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Yhtasuuri(platform::Surface& formi, double x, double y, double kike, double kikulma);

// Capitals: 66 wide (Iii 32, Www 100), 100 high, the origin at the lower left corner. One
// stroke each but Quu (two) and Äää, Ööö (three). The writer has no key for Exx (X) and
// Zzz (Z). At angle 0 Eee leaves the current point at (66,-100).
void Aaa(platform::Surface& formi, double x, double y, double kike, double kikulma);
void bee(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Cee(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Dee(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Eee(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Eff(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Gee(platform::Surface& formi, double x, double y, double kike, double kikulma);
void hoo(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Iii(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Jii(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Koo(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Ell(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Emm(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Enn(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Ooo(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Pee(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Quu(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Err(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Ess(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Tee(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Uuu(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Vee(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Www(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Exx(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Yyy(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Zzz(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Äää(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Ööö(platform::Surface& formi, double x, double y, double kike, double kikulma);

// Formula symbols. Where each leaves the current point at angle 0, in glyph units from
// the origin (at another angle that point turned like the others):
//   Sigma_s    (39,-17)   sigma with subscript s; the diagrams then move CurrentY up and
//                         print the steel stress
//   Sigma_c    (39,-15)   sigma with subscript c; the same before the concrete stress
//   Epsilon_c  (150,-50)  epsilon, c and "=": the upper bar first, so it ends on the
//                         lower bar's right end, where the concrete strain is printed
//   Epsilon_s  (150,-70)  epsilon, s and "=": the lower bar first, so it ends on the
//                         upper bar's right end, 20 units higher than Epsilon_c
//   Roo_l (30,-40), Roo_w (62,-20), Alfa (31,-68), Gammac (61,-52), Gammas (61,-52),
//   Lambda (37,-7), Epsilon (16,-47)
//   Fii        (0,-42)    the centre of its circle; see below
// The diagrams pass Kuva, 1.25 tekstiKoko (sigma) or tekstiKoko (epsilon) and angle 0.
void Sigma_s(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Sigma_c(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Roo_l(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Roo_w(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Alfa(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Gammac(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Gammas(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Lambda(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Epsilon(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Epsilon_c(platform::Surface& formi, double x, double y, double kike, double kikulma);
void Epsilon_s(platform::Surface& formi, double x, double y, double kike, double kikulma);
// Phi: a dot at (-15,0), the stem to (15,-83), a dot at the centre (0,-42), then FillStyle 1
// (transparent, left so) and a full circle of radius 22 kike about the turned centre, in
// the target's ForeColor. It is the one glyph that changes a setting of its target.
void Fii(platform::Surface& formi, double x, double y, double kike, double kikulma);

// The four symbols the diagrams letter their values with, each with the name of the note
// that records it ("σs", "σc", "εc=", "εs="): drawn with kaavamerkki, a symbol is noted as
// the writer notes its texts, so that what stands where can be read back.
struct Kaavamerkki {
    const char* nimi;
    void (*glyfi)(platform::Surface&, double, double, double, double);
};
inline constexpr Kaavamerkki kSigmaS{"σs", Sigma_s};
inline constexpr Kaavamerkki kSigmaC{"σc", Sigma_c};
inline constexpr Kaavamerkki kEpsilonC{"εc=", Epsilon_c};
inline constexpr Kaavamerkki kEpsilonS{"εs=", Epsilon_s};
inline constexpr Kaavamerkki kKaavamerkit[] = {kSigmaS, kSigmaC, kEpsilonC, kEpsilonS};
// Records the symbol's note (its name, x, y, kike, kikulma), then draws it.
void kaavamerkki(platform::Surface& formi, const Kaavamerkki& merkki, double x, double y, double kike,
                 double kikulma);

// ---- The writer -------------------------------------------------------------------------

// A writing position: the caller's own variable, double or single.
template <class T>
concept Kirjoituskohta = std::same_as<T, double> || std::same_as<T, float>;

// A number the writer turns into text: a double, a single or a whole number (16-bit in
// the drawings).
template <class T>
concept Kirjoitettava_luku = std::floating_point<T> ||
    (platform::WholeNumber<T> && !std::same_as<T, char> && !std::same_as<T, signed char> &&
     !std::same_as<T, unsigned char> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
     !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>);

// Writes the text in the stroke font on formi:
//  - first sets DrawWidth of Kuva (created if need be), whatever formi is, to viivanpaks
//    rounded half to even (not restored; a width below 1 draws 1 pixel), also for "";
//  - records one note (the text, x, y as on entry, kike, kikulma) before the strokes; an
//    empty text records none and draws nothing;
//  - for each character (Ä and Ö are one each): moves (x, y) along kikulma by k = 100 kike
//    (0.9 k for "1"), then from the second character on by -0.2 k after "1", +0.3 k on a
//    "4", -0.5 k after "4", -0.4 k after ",", -0.6 k after ">", -0.5 k after "I", each a
//    store of its own into the caller's variable; then calls the character's glyph at
//    (x, y). The keys are 0-9 , > < = and the capitals A-W, Y, Ä, Ö, compared exactly;
//    any other character (blank, ".", "-", lower case, X, Z) is a gap of its advance.
// x and y are the caller's variables and are left at the origin of the last character; a
// shared variable passed here moves. The text is written whole, however long.
void kirjoita(Ohjelma& o, platform::Surface& formi, std::string_view teksti, double& x, double& y, double kike,
              double kikulma, double viivanpaks);
void kirjoita(Ohjelma& o, platform::Surface& formi, std::string_view teksti, float& x, float& y, double kike,
              double kikulma, double viivanpaks);

// A number is written in the default text form of its own type with the user's decimal
// separator: a single 150.1 as "150,1" (never widened first), a 16-bit 35 as "35". Only a
// comma has a glyph; a decimal point leaves a gap.
template <Kirjoitettava_luku L, Kirjoituskohta P>
void kirjoita(Ohjelma& o, platform::Surface& formi, L luku, P& x, P& y, double kike, double kikulma,
              double viivanpaks) {
    const std::string teksti = platform::defaultText(luku, o.locale().decimalSeparator);
    kirjoita(o, formi, std::string_view(teksti), x, y, kike, kikulma, viivanpaks);
}

// ---- What a text occupies ------------------------------------------------------------------

// The ink of a stroke-font text in glyph units (kike = 1), in the frame of its writing
// direction: along it from alku to loppu measured from the start point the writer was given,
// across it from yla (above the baseline, negative) to ala. A text that draws nothing (blanks,
// lower case) is tyhja. vedot is the number of operations its glyphs record, which follow the
// note the writer records (for a text written at a positive size, every coordinate finite).
struct Kirjoitusala {
    double alku = 0, loppu = 0, yla = 0, ala = 0;
    bool tyhja = true;
    std::size_t vedot = 0;
    void lisaa(double pitkin, double poikki);
};
// What kirjoita draws of the text, by its advances and corrections and each glyph's strokes.
Kirjoitusala kirjoituksenAla(std::string_view teksti);
// What a formula symbol draws about its origin, by the name of its note; none for another name.
std::optional<Kirjoitusala> kaavamerkinAla(std::string_view nimi);
// How many drawing operations follow the note of a text on its target: the lines, dots and
// circles of its glyphs as kirjoita (or kaavamerkki, for a symbol's name) records them.
std::size_t kirjoituksenVedot(std::string_view teksti);

// ---- Formula notation in the sans font --------------------------------------------------

// Prints merkinta on Kuva in its current scale: the first character in italics at 12 pt at
// (x, y), the rest upright at 9 pt at (x + 9, y + 6), and a trailing "=" upright at 12 pt at
// (x + 10 (n - 1), y), n the length with the "=". The "=" is cut from the caller's text; y
// comes back + 6 without an "=", unchanged with one. Kuva keeps the font "Arial" (mapped to
// the platform's face), italics off and the last size. An empty notation prints nothing and
// changes nothing.
void Kaavamerkinta(Ohjelma& o, std::string& merkinta, double x, double& y);

}  // namespace morvik

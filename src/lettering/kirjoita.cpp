// The stroke-font writer: one advance and the spacing corrections per character, then the
// character's glyph at the moved position.
#include <cmath>
#include <string>

#include "diagrams/kuva.h"
#include "lettering/kirjaimisto.h"
#include "platform/text/chars.h"

namespace morvik {

namespace {

using Glyfi = void (*)(platform::Surface&, double, double, double, double);

struct Avain {
    char32_t merkki;
    Glyfi glyfi;
};

// One character a key, compared exactly. X and Z have glyphs but no key.
constexpr Avain kAvaimet[] = {
    {U'1', Yksi},      {U'2', Kaksi},     {U'3', Kolme},    {U'4', Nelja},      {U'5', Viisi},
    {U'6', Kuusi},     {U'7', Seitseman}, {U'8', Kahdeksan}, {U'9', Yhdeksan},  {U'0', Nolla},
    {U',', Pilkku},    {U'>', Suurempi},  {U'<', Pienempi}, {U'=', Yhtasuuri},  {U'A', Aaa},
    {U'B', bee},       {U'C', Cee},       {U'D', Dee},      {U'E', Eee},        {U'F', Eff},
    {U'G', Gee},       {U'H', hoo},       {U'I', Iii},      {U'J', Jii},        {U'K', Koo},
    {U'L', Ell},       {U'M', Emm},       {U'N', Enn},      {U'O', Ooo},        {U'P', Pee},
    {U'Q', Quu},       {U'R', Err},       {U'S', Ess},      {U'T', Tee},        {U'U', Uuu},
    {U'V', Vee},       {U'W', Www},       {U'Y', Yyy},      {U'\u00C4', Äää},   {U'\u00D6', Ööö},
};

Glyfi glyfiOf(char32_t c) {
    for (const Avain& a : kAvaimet)
        if (a.merkki == c) return a.glyfi;
    return nullptr;
}

// The spacing corrections, tested and applied in this order from the second character on,
// each a move of f k along the writing direction: on the previous character, or on this one.
struct Korjaus {
    bool edellinen;
    char32_t merkki;
    double f;
};
constexpr Korjaus kKorjaukset[] = {
    {true, U'1', -0.2}, {false, U'4', 0.3}, {true, U'4', -0.5},
    {true, U',', -0.4}, {true, U'>', -0.6}, {true, U'I', -0.5},
};

template <Kirjoituskohta P>
void kirjoitaMerkit(Ohjelma& o, platform::Surface& formi, std::string_view teksti, P& x, P& y, double kike,
                    double kikulma, double viivanpaks) {
    // The pen width of the picture window, whatever the target; it stays so.
    o.Kuva().setDrawWidth(platform::nearestInt16(viivanpaks));
    if (teksti.empty()) return;
    formi.Annotation(std::string(teksti), x, y, kike, kikulma);

    const std::u32string s = platform::toU32(teksti);
    const double k = 100 * kike;
    const double c = std::cos(kikulma), sn = std::sin(kikulma);
    // Each move is a store of its own into the caller's variable, in the caller's precision.
    auto siirra = [&](double matka) {
        x = static_cast<P>(x + matka * c);
        y = static_cast<P>(y + matka * sn);
    };
    char32_t edellinen = 0;  // none before the first character
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char32_t ch = s[i];
        siirra(ch == U'1' ? 0.9 * k : k);
        if (i > 0) {
            for (const Korjaus& kj : kKorjaukset)
                if ((kj.edellinen ? edellinen : ch) == kj.merkki) siirra(kj.f * k);
        }
        if (const Glyfi g = glyfiOf(ch)) g(formi, x, y, kike, kikulma);
        edellinen = ch;
    }
}

}  // namespace

void kirjoita(Ohjelma& o, platform::Surface& formi, std::string_view teksti, double& x, double& y, double kike,
              double kikulma, double viivanpaks) {
    kirjoitaMerkit(o, formi, teksti, x, y, kike, kikulma, viivanpaks);
}

void kirjoita(Ohjelma& o, platform::Surface& formi, std::string_view teksti, float& x, float& y, double kike,
              double kikulma, double viivanpaks) {
    kirjoitaMerkit(o, formi, teksti, x, y, kike, kikulma, viivanpaks);
}

}  // namespace morvik

// The stroke-font writer: one advance and the spacing corrections per character, then the
// character's glyph at the moved position.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The writer's walk along a text: for each character the advance before it (0.9 k for a
// "1"), then from the second character on the corrections in their order, each handed to
// siirra as a move of its own along the writing direction; then the character to merkki.
template <class Siirto, class Merkki>
void kulje(const std::u32string& s, double k, Siirto siirra, Merkki merkki) {
    char32_t edellinen = 0;  // none before the first character
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char32_t ch = s[i];
        siirra(ch == U'1' ? 0.9 * k : k);
        if (i > 0) {
            for (const Korjaus& kj : kKorjaukset)
                if ((kj.edellinen ? edellinen : ch) == kj.merkki) siirra(kj.f * k);
        }
        merkki(ch);
        edellinen = ch;
    }
}

template <Kirjoituskohta P>
void kirjoitaMerkit(Ohjelma& o, platform::Surface& formi, std::string_view teksti, P& x, P& y, double kike,
                    double kikulma, double viivanpaks) {
    // The pen width of the picture window, whatever the target; it stays so.
    o.Kuva().setDrawWidth(platform::nearestInt16(viivanpaks));
    if (teksti.empty()) return;
    formi.Annotation(std::string(teksti), x, y, kike, kikulma);

    const double k = 100 * kike;
    const double c = std::cos(kikulma), sn = std::sin(kikulma);
    // Each move is a store of its own into the caller's variable, in the caller's precision.
    auto siirra = [&](double matka) {
        x = static_cast<P>(x + matka * c);
        y = static_cast<P>(y + matka * sn);
    };
    kulje(platform::toU32(teksti), k, siirra, [&](char32_t ch) {
        if (const Glyfi g = glyfiOf(ch)) g(formi, x, y, kike, kikulma);
    });
}

// The ink of one glyph at scale 1 and angle 0 about its origin, as its strokes reach.
Kirjoitusala glyfinAla(Glyfi g) {
    platform::Surface s(platform::SurfaceKind::PictureBox);
    g(s, 0, 0, 1, 0);
    Kirjoitusala a;
    a.vedot = s.displayList().ops().size();
    for (const platform::DrawOp& op : s.displayList().ops()) {
        if (op.kind != platform::OpKind::Line && op.kind != platform::OpKind::Dot &&
            op.kind != platform::OpKind::Circle)
            continue;
        const double r = op.kind == platform::OpKind::Circle ? op.radius : 0;
        const double x2 = op.kind == platform::OpKind::Line ? op.x2 : op.x1;
        const double y2 = op.kind == platform::OpKind::Line ? op.y2 : op.y1;
        a.lisaa(std::min<double>(op.x1, x2) - r, std::min<double>(op.y1, y2) - r);
        a.lisaa(std::max<double>(op.x1, x2) + r, std::max<double>(op.y1, y2) + r);
    }
    return a;
}

}  // namespace

void Kirjoitusala::lisaa(double pitkin, double poikki) {
    if (tyhja) {
        alku = loppu = pitkin;
        yla = ala = poikki;
        tyhja = false;
        return;
    }
    alku = std::min(alku, pitkin);
    loppu = std::max(loppu, pitkin);
    yla = std::min(yla, poikki);
    ala = std::max(ala, poikki);
}

Kirjoitusala kirjoituksenAla(std::string_view teksti) {
    // Each glyph's ink once: the digits and capitals the drawings write over and over.
    static const std::vector<std::pair<char32_t, Kirjoitusala>> kAlat = [] {
        std::vector<std::pair<char32_t, Kirjoitusala>> v;
        for (const Avain& a : kAvaimet) v.emplace_back(a.merkki, glyfinAla(a.glyfi));
        return v;
    }();
    Kirjoitusala ala;
    double matka = 0;
    kulje(platform::toU32(teksti), 100, [&](double m) { matka += m; }, [&](char32_t ch) {
        // A character has one key at most.
        for (const auto& [merkki, g] : kAlat) {
            if (merkki != ch) continue;
            ala.vedot += g.vedot;
            if (!g.tyhja) {
                ala.lisaa(matka + g.alku, g.yla);
                ala.lisaa(matka + g.loppu, g.ala);
            }
            break;
        }
    });
    return ala;
}

namespace {

// How many operations a glyph records on its target.
std::size_t glyfinVedot(Glyfi g) {
    platform::Surface s(platform::SurfaceKind::PictureBox);
    g(s, 0, 0, 1, 0);
    return s.displayList().ops().size();
}

}  // namespace

std::size_t kirjoituksenVedot(std::string_view teksti) {
    for (const Kaavamerkki& m : kKaavamerkit)
        if (teksti == m.nimi) return glyfinVedot(m.glyfi);
    static const std::vector<std::pair<char32_t, std::size_t>> kVedot = [] {
        std::vector<std::pair<char32_t, std::size_t>> v;
        for (const Avain& a : kAvaimet) v.emplace_back(a.merkki, glyfinVedot(a.glyfi));
        return v;
    }();
    std::size_t n = 0;
    for (const char32_t ch : platform::toU32(teksti))
        for (const auto& [merkki, vedot] : kVedot)
            if (merkki == ch) n += vedot;
    return n;
}

std::optional<Kirjoitusala> kaavamerkinAla(std::string_view nimi) {
    // Each symbol's ink once.
    static const std::vector<Kirjoitusala> kAlat = [] {
        std::vector<Kirjoitusala> v;
        for (const Kaavamerkki& m : kKaavamerkit) v.push_back(glyfinAla(m.glyfi));
        return v;
    }();
    for (std::size_t i = 0; i < std::size(kKaavamerkit); ++i)
        if (nimi == kKaavamerkit[i].nimi) return kAlat[i];
    return std::nullopt;
}

void kaavamerkki(platform::Surface& formi, const Kaavamerkki& merkki, double x, double y, double kike,
                 double kikulma) {
    formi.Annotation(merkki.nimi, x, y, kike, kikulma);
    merkki.glyfi(formi, x, y, kike, kikulma);
}

void kirjoita(Ohjelma& o, platform::Surface& formi, std::string_view teksti, double& x, double& y, double kike,
              double kikulma, double viivanpaks) {
    kirjoitaMerkit(o, formi, teksti, x, y, kike, kikulma, viivanpaks);
}

void kirjoita(Ohjelma& o, platform::Surface& formi, std::string_view teksti, float& x, float& y, double kike,
              double kikulma, double viivanpaks) {
    kirjoitaMerkit(o, formi, teksti, x, y, kike, kikulma, viivanpaks);
}

}  // namespace morvik

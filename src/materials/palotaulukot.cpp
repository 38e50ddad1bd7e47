// Minimum dimensions and axis distances of the tabulated fire design of
// SFS-EN 1992-1-2: table 5.5 (simply supported beams), 5.6 (continuous beams) and
// 5.8 (slabs).
#include <cstdint>
#include <limits>
#include <string>

#include "materials/materiaalit.h"
#include "platform/text/numbers.h"

namespace morvik {

namespace {

struct Sarake {
    int b, a;  // width and axis distance, mm
};

constexpr int kAaret = std::numeric_limits<int>::max();

struct Palkkirivi {
    const char* luokka;
    int sarakkeita;
    Sarake s[4];
    // Below the first column: the first column's a (true) or the first segment's
    // line extended, so that a grows as b falls (false).
    bool vakioAlle;
    // The corner-bar increment is 0 for the whole widths b with nollaYli < b < nollaAlle.
    int nollaYli, nollaAlle;
};

// Table 5.5: the increment falls away beyond column 3; for R30 only from column 4
// on (b >= 200, the width being whole).
const Palkkirivi kTaulukko55[] = {
    {"R30", 4, {{80, 25}, {120, 20}, {160, 15}, {200, 15}}, false, 199, kAaret},
    {"R60", 4, {{120, 40}, {160, 35}, {200, 30}, {300, 25}}, false, 200, kAaret},
    {"R90", 4, {{150, 55}, {200, 45}, {300, 40}, {400, 35}}, false, 300, kAaret},
    {"R120", 4, {{200, 65}, {240, 60}, {300, 55}, {500, 50}}, false, 300, kAaret},
    {"R180", 4, {{240, 80}, {300, 70}, {400, 65}, {600, 60}}, false, 400, kAaret},
    {"R240", 4, {{280, 90}, {350, 80}, {500, 75}, {700, 70}}, true, 500, kAaret},
};

// Table 5.6: the increment falls away only strictly between columns 2 and 3 of R180
// and R240.
const Palkkirivi kTaulukko56[] = {
    {"R30", 2, {{80, 15}, {160, 12}}, false, 0, 0},
    {"R60", 2, {{120, 25}, {200, 12}}, false, 0, 0},
    {"R90", 2, {{150, 35}, {250, 25}}, false, 0, 0},
    {"R120", 4, {{200, 45}, {300, 35}, {450, 35}, {500, 30}}, false, 0, 0},
    {"R180", 4, {{240, 60}, {400, 50}, {550, 50}, {600, 40}}, false, 400, 550},
    {"R240", 4, {{280, 75}, {500, 60}, {650, 60}, {700, 50}}, false, 500, 650},
};

// Straight line through two columns, in floating point (a whole-number division
// would turn 17.5 into 17).
double suora(const Sarake& s1, const Sarake& s2, int b) {
    if (s1.a == s2.a) return s1.a;
    return s1.a + static_cast<double>(s2.a - s1.a) * (b - s1.b) / (s2.b - s1.b);
}

double akseliEtaisyys(const Palkkirivi& r, int b) {
    const Sarake& viimeinen = r.s[r.sarakkeita - 1];
    if (b >= viimeinen.b) return viimeinen.a;
    if (b < r.s[0].b) return r.vakioAlle ? r.s[0].a : suora(r.s[0], r.s[1], b);
    int i = 0;
    while (b >= r.s[i + 1].b) ++i;
    return suora(r.s[i], r.s[i + 1], b);
}

template <std::size_t N>
void palkkitaulukko(Ohjelma& o, const Palkkirivi (&taulu)[N], float& aPalo, std::int16_t& kulmaLisa) {
    Suunnittelutila& t = o.tila;
    // Whole width, ties to even, for every section type; the ledge beam is entered
    // with its whole bottom width. A width beyond the 16-bit range keeps the nearest
    // value in range.
    const double b = t.poikkileikkaus() == Tyyppi::Leukapalkki ? t.B + t.bLeuka1 + t.bLeuka2 : t.B;
    t.bPalo = platform::nearestInt16(b);
    if (t.poikkileikkaus() != Tyyppi::Suorakaide && t.poikkileikkaus() != Tyyppi::Laattapalkki && t.poikkileikkaus() != Tyyppi::Leukapalkki) return;
    // An unknown class still leaves the increment at 10.
    kulmaLisa = 10;
    const Palkkirivi* rivi = nullptr;
    for (const Palkkirivi& r : taulu)
        if (t.paloluokka == r.luokka) {
            rivi = &r;
            break;
        }
    if (!rivi) return;
    // The value stored is the interpolated one; rounding up is the caller's.
    t.bminPalo = rivi->s[0].b;
    aPalo = static_cast<float>(akseliEtaisyys(*rivi, t.bPalo));
    if (t.bPalo > rivi->nollaYli && t.bPalo < rivi->nollaAlle) kulmaLisa = 0;
}

struct Laattarivi {
    const char* luokka;
    int hmin;
    int a0, a1, a234;  // by slab support kind
};

// Table 5.8; the continuous slabs (kinds 3 and 4) take the column of the two-way
// slab with ly/lx <= 1.5.
const Laattarivi kTaulukko58[] = {
    {"R30", 60, 10, 10, 10},    {"R60", 80, 20, 15, 10},    {"R90", 100, 30, 20, 15},
    {"R120", 120, 40, 25, 20},  {"R180", 150, 55, 40, 30},  {"R240", 175, 65, 50, 40},
};

}  // namespace

void PalomitatV(Ohjelma& o) { palkkitaulukko(o, kTaulukko55, o.tila.aPaloV, o.tila.kulmaLisaPaloV); }

void PalomitatJ(Ohjelma& o) { palkkitaulukko(o, kTaulukko56, o.tila.aPaloJ, o.tila.kulmaLisaPaloJ); }

void PalomitatLaatta(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    if (t.poikkileikkaus() != Tyyppi::Laatta) return;
    for (const Laattarivi& r : kTaulukko58) {
        if (t.paloluokka != r.luokka) continue;
        t.hminPalo = r.hmin;
        t.aPaloL = static_cast<std::int16_t>(r.a0);
        if (t.laattatyyppiPalo == 1) t.aPaloL = static_cast<std::int16_t>(r.a1);
        if (t.laattatyyppiPalo >= 2 && t.laattatyyppiPalo <= 4) t.aPaloL = static_cast<std::int16_t>(r.a234);
        return;
    }
}

}  // namespace morvik

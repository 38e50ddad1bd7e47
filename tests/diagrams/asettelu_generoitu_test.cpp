// The layout check over sections no one chose: a seeded generator spans every type and the
// less common ranges (flanges on one side or both, slab edges ticked, overhangs up to 3000,
// thick and thin flanges, ledges from the lowest height that holds their stirrup, narrow webs
// under wide flanges, deep and shallow T-beams, thick strips and narrow ones, rectangles from
// 150 x 150 to 5000 x 5000, bars 8 to 32 in one row or several, runs the program refuses, fire
// classes R30 to R240), and every view of each reads cleanly: after the press, on the printed
// page, after each press of the diagram switch, the side view and the fire graphs. A refused
// run is checked as the picture window then shows it.
//
// The seed is fixed; MORVIK_ASETTELU_MAARA sets how many sections (default 320), and
// MORVIK_ASETTELU_SIEMEN another seed, for a longer run by hand. A fault names the section
// with everything needed to enter it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "diagrams/asettelu_fixture.h"

using namespace morvik;
using morvik::testing::Asettelu;
using morvik::testing::Laji;
using morvik::testing::Leikkaus;

namespace {

// splitmix64: the same numbers on every platform and library, unlike the standard
// distributions.
class Arpa {
public:
    explicit Arpa(std::uint64_t siemen) : tila_(siemen) {}
    std::uint64_t seuraava() {
        std::uint64_t z = (tila_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A whole number from a to b, both included.
    int vali(int a, int b) { return a + static_cast<int>(seuraava() % static_cast<std::uint64_t>(b - a + 1)); }
    // A size from a to b in steps of askel, most often nearer a: the square of an even draw.
    double koko(double a, double b, double askel) {
        const double u = static_cast<double>(seuraava() >> 11) / 9007199254740992.0;
        return a + std::round((b - a) * u * u / askel) * askel;
    }
    bool kolikko(int prosentti) { return vali(1, 100) <= prosentti; }
    template <class T, std::size_t N>
    T yksi(const T (&v)[N]) {
        return v[seuraava() % N];
    }

private:
    std::uint64_t tila_;
};

std::uint64_t ymparistosta(const char* nimi, std::uint64_t oletus) {
    const char* s = std::getenv(nimi);
    if (!s || !*s) return oletus;
    return std::strtoull(s, nullptr, 10);
}

constexpr int kTangot[] = {8, 10, 12, 16, 20, 25, 32};
constexpr const char* kPaloluokat[] = {"R30", "R60", "R90", "R120", "R180", "R240"};

// A stirrup that suits the bar.
int haka(Arpa& a, int D) {
    if (D <= 10) return a.kolikko(50) ? 6 : 8;
    if (D <= 20) return a.kolikko(70) ? 8 : 10;
    return a.kolikko(50) ? 10 : 12;
}

// The moment: most often one that gives a design, in one row of bars or in several; now and
// then one the section cannot carry.
double kuormitus(Arpa& a, Leikkaus& l) {
    l.MEd = 0;
    const double M = morvik::testing::momentti(l);
    const int arpa = a.vali(1, 100);
    const double kerroin = arpa <= 12 ? 0.3 : arpa <= 55 ? 1 : arpa <= 85 ? 2.2 : arpa <= 93 ? 3.5 : 8;
    return std::max(1.0, std::round(M * kerroin));
}

Leikkaus suorakaide(Arpa& a) {
    Leikkaus l{"suorakaide", Laji::Suorakaide, 0, 0};
    switch (a.vali(0, 5)) {
        case 0:  // square-ish, small to large
            l.b = a.koko(150, 5000, 10);
            l.h = std::max(150.0, l.b + a.koko(-100, 400, 10) - 100);
            break;
        case 1:  // wide and low
            l.b = a.koko(1000, 5000, 100);
            l.h = a.koko(150, 600, 10);
            break;
        case 2:  // narrow and deep
            l.b = a.koko(150, 400, 10);
            l.h = a.koko(400, 2500, 50);
            break;
        default:
            l.b = a.koko(150, 1500, 10);
            l.h = a.koko(150, 1500, 10);
            break;
    }
    return l;
}

Leikkaus tpalkki(Arpa& a) {
    Leikkaus l{"t", Laji::TPalkki, 0, 0};
    const bool kapeaUuma = a.kolikko(35);
    l.b = kapeaUuma ? a.koko(150, 250, 10) : a.koko(150, 800, 10);
    auto ulkonema = [&] {
        switch (a.vali(0, 3)) {
            case 0: return a.koko(0, 300, 10);
            case 1: return a.koko(200, 1000, 50);
            default: return a.koko(kapeaUuma ? 800 : 0, 3000, 50);
        }
    };
    l.bf1 = ulkonema();
    l.bf2 = ulkonema();
    // A flange on one side only.
    const int puoli = a.vali(0, 3);
    if (puoli == 1) l.bf1 = 0;
    if (puoli == 2) l.bf2 = 0;
    if (l.bf1 + l.bf2 == 0) l.bf2 = 400;
    l.hf = a.koko(50, 400, 10);
    // Deep and shallow ones: H / W from 0.5 to 2.5, W the web or the whole flange.
    const double W = a.kolikko(25) ? l.b + l.bf1 + l.bf2 : l.b;
    l.h = std::round(W * (0.5 + 2.0 * a.vali(0, 100) / 100.0) / 10) * 10;
    l.h = std::min(3000.0, std::max(l.h, l.hf + a.koko(60, 600, 10)));
    l.reuna1 = l.bf1 > 0 && a.kolikko(40);
    l.reuna2 = l.bf2 > 0 && a.kolikko(40);
    return l;
}

Leikkaus leukapalkki(Arpa& a, int D, int Dw) {
    Leikkaus l{"leuka", Laji::Leukapalkki, 0, 0};
    l.b = a.kolikko(30) ? a.koko(150, 250, 10) : a.koko(150, 700, 10);
    l.h = a.koko(300, 1500, 10);
    l.bl1 = a.kolikko(25) ? 0 : a.koko(0, 500, 10);
    l.bl2 = a.kolikko(25) ? 0 : a.koko(0, 500, 10);
    if (l.bl1 + l.bl2 == 0) l.bl1 = 200;
    // From the lowest that holds the covers (35 each), its stirrup and a bar to 400.
    const double pienin = 70 + 2 * Dw + D;
    l.hl = a.kolikko(30) ? pienin + a.vali(0, 3) * 5 : a.koko(pienin, 400, 5);
    l.h = std::max(l.h, l.hl + a.koko(D + Dw + 40, 800, 10));
    return l;
}

Leikkaus laatta(Arpa& a) {
    Leikkaus l{"laatta", Laji::Laatta, 1000, 0};
    l.kapea = a.kolikko(40);
    l.h = a.koko(100, 1200, 10);
    if (l.kapea) {
        l.nimi = "kapea";
        l.b = a.koko(300, 5000, 50);
        // A narrow strip at least five times as wide as thick, now and then one that is not.
        if (!a.kolikko(10)) l.h = std::min(l.h, std::floor(l.b / 5 / 10) * 10);
        l.h = std::max(l.h, 60.0);
    }
    return l;
}

// The corners the ranges name, under a moderate moment, then drawn sections of every type.
std::vector<Leikkaus> generoi(std::uint64_t siemen, std::size_t maara) {
    std::vector<Leikkaus> v = {
        {"suorakaide", Laji::Suorakaide, 150, 150, 8, 6},
        {"suorakaide", Laji::Suorakaide, 5000, 5000, 32, 12},
        {"suorakaide", Laji::Suorakaide, 5000, 300, 16, 8},
        {"suorakaide", Laji::Suorakaide, 300, 5000, 25, 10},
        {"laatta", Laji::Laatta, 1000, 100, 8, 6},
        {"laatta", Laji::Laatta, 1000, 1200, 32, 8},
        {"kapea", Laji::Laatta, 300, 60, 8, 6, 0, 0, 0, 0, 0, 0, true},
        {"kapea", Laji::Laatta, 5000, 1000, 32, 8, 0, 0, 0, 0, 0, 0, true},
        {"t", Laji::TPalkki, 150, 700, 16, 8, 50, 3000, 3000},
        {"t", Laji::TPalkki, 250, 900, 20, 8, 400, 0, 3000, 0, 0, 0, false, false, true},
    };
    for (Leikkaus& l : v) l.palo = "R60";
    Arpa a(siemen);
    while (v.size() < maara) {
        const int D = a.yksi(kTangot), Dw = haka(a, D);
        Leikkaus l;
        switch (a.vali(0, 9)) {
            case 0:
            case 1: l = suorakaide(a); break;
            case 2:
            case 3:
            case 4:
            case 5: l = tpalkki(a); break;
            case 6:
            case 7: l = leukapalkki(a, D, Dw); break;
            default: l = laatta(a); break;
        }
        l.D = D;
        l.Dw = Dw;
        l.palo = a.yksi(kPaloluokat);
        l.MEd = kuormitus(a, l);
        v.push_back(l);
    }
    return v;
}

std::string kuvaus(const Leikkaus& l) {
    char s[320];
    const char* laji[] = {"rectangle", "T-beam", "ledge beam", "slab"};
    std::snprintf(s, sizeof s,
                  "%s %s b=%g h=%g D=%d Dw=%d hf=%g overhangs=%g/%g edges=%d%d ledges=%g/%g hl=%g narrow=%d "
                  "MEd=%g fire=%s",
                  laji[static_cast<int>(l.laji)], l.nimi, l.b, l.h, l.D, l.Dw, l.hf, l.bf1, l.bf2, l.reuna1, l.reuna2,
                  l.bl1, l.bl2, l.hl, l.kapea, l.MEd, l.palo ? l.palo : "");
    return s;
}

struct Generoitu : Asettelu {
    const std::vector<Leikkaus> leikkaukset =
        generoi(ymparistosta("MORVIK_ASETTELU_SIEMEN", 20260312), ymparistosta("MORVIK_ASETTELU_MAARA", 320));

    // The section entered and calculated, the message boxes answered as they come; whether it
    // got a design.
    bool laskettu(const Leikkaus& l) {
        boxes = platform::ScriptedMessageBoxes(false);
        kaynnista(',');
        syota(l);
        paina();
        return t().mitoitusHyvaksytty;
    }
    // The faults of the views nakymat gives of each section, with the section that shows them.
    template <class F>
    std::string kaikkienViat(F nakymat, int& mitoitettuja) {
        std::string viat;
        mitoitettuja = 0;
        for (std::size_t i = 0; i < leikkaukset.size(); ++i) {
            const Leikkaus& l = leikkaukset[i];
            const bool mitoitettu = laskettu(l);
            mitoitettuja += mitoitettu;
            const std::string v = nakymat();
            if (!v.empty()) viat += "\n#" + std::to_string(i) + " " + kuvaus(l) + (mitoitettu ? "" : " (refused)") + v;
        }
        return viat;
    }
};

// The picture window's views: after the press, on paper, after each press of the diagram
// switch and the side view.
TEST_F(Generoitu, EveryPictureOfGeneratedSectionsReadsCleanly) {
    int mitoitettuja = 0;
    EXPECT_EQ(kaikkienViat([this] { return kaikkiNakymat(); }, mitoitettuja), "");
    // Most of the set gets a design, so it checks the designed pictures it spans; some runs
    // are refused, so it checks those too.
    EXPECT_GT(mitoitettuja, static_cast<int>(leikkaukset.size()) * 6 / 10);
    EXPECT_LT(mitoitettuja, static_cast<int>(leikkaukset.size()));
}

// The fire graphs the picture window opens for the same sections, each graph of a beam.
TEST_F(Generoitu, TheFireGraphsOfGeneratedSectionsReadCleanly) {
    int mitoitettuja = 0;
    EXPECT_EQ(kaikkienViat([this] { return palograafit(); }, mitoitettuja), "");
}

}  // namespace

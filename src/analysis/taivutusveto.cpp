// The tension-bar layout of one trial depth: bars of the chosen size placed from the
// bottom row upwards, left to right, each at the stress its strain gives, until their
// force reaches the concrete force; then the spacing and the centre of every bar.
// Beams, narrow slabs and the wide slab strip differ in the free width, the bar depth
// and the spacing.
//
// The searches lay the bars out at every depth they try, up to 300 bars each time, so
// the placing of the bars and their coordinates are written twice: bar by bar, every
// record field through its checked setter and the row width asked of the rule for
// every bar, as the steps read; and row by row, with what a row shares worked out once
// (how many bars fit, the depth, the strain and the stress, the bars' x), the record's
// slot resolved once and its fields written once a row. Both leave the same state and
// the same record, bit for bit: each bar's force is still added on its own, in single
// precision, and every early end leaves what it leaves bar by bar.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "materials/detaljointi.h"
#include "analysis/taivutus.h"
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "materials/materiaalit.h"

namespace morvik {

using namespace platform;

namespace {

enum class Leveys { Palkki, Kapea, Levea };

// How the placing of the bars ended: a value that does not fit its store, a bar in the
// compression zone (the call ends there), or the layout complete or out of rows.
enum class Loppu { EiMahdu, Puristusvyohyke, Valmis };

// What the preparation settles for the whole layout.
struct Asettelu {
    int k = 0;  // bar index
    double D = 0, A = 0;
    Leveys laji = Leveys::Palkki;
    bool laatta = false;
    double sc = 0;  // corner shift
    // A slab's named steel: its tankoluku bars are all laid, whatever the concrete force.
    bool kiintea = false;

    // Whether the layout holds what it is to hold once bars of force Fs are placed.
    bool valmis(const Suunnittelutila& t, double Fs, double Fc) const {
        return kiintea ? t.tankolukuV >= t.tankoluku : Fs >= Fc;
    }

    // Depth of a bar centre of a row, before the corner shift.
    double syvyys(const Suunnittelutila& t, int rivi) const {
        return laatta ? laatanRivinSyvyys(t, D, rivi) : palkinRivinSyvyys(t, D, rivi);
    }
};

// The width a beam's bars have inside the side covers and the stirrup's legs.
float palkinVapaaLeveys(const Suunnittelutila& t) { return yksittainen(t.B - t.cSivu1 - t.cSivu2 - 2 * t.Dw); }

// Whether the row-width rule fits this many bars of diameter D at the clear spacing in the
// free width.
bool mahtuu(double D, double tankovali, float vapaaLeveys, int tankoja) {
    double leveys = 0;
    Tankorivin_leveys(tankoja, D, 0, 0, tankovali, leveys);
    return !(leveys > vapaaLeveys);
}
bool mahtuu(const Suunnittelutila& t, const Asettelu& a, int tankoja) {
    return mahtuu(a.D, t.tankovali, t.vapaaLeveys, tankoja);
}

// Steps 1 to 6: the working quantities, the minimum bar count, an empty layout.
Asettelu valmistelu(Suunnittelutila& t, int k) {
    Asettelu a;
    a.k = k;
    a.D = t.tankoD[static_cast<std::size_t>(k)];
    a.A = t.tankoA[static_cast<std::size_t>(k)];
    a.laji = t.poikkileikkaus() != Tyyppi::Laatta ? Leveys::Palkki
             : t.laattatyyppi == "Kapea"          ? Leveys::Kapea
                                                  : Leveys::Levea;
    a.laatta = a.laji != Leveys::Palkki;
    a.kiintea = a.laatta && t.tankoluku > 0;

    // The steel force and the bars' depth start from nothing. So does the depth of the
    // topmost row: only a layout that runs to its coordinates gives one, and a layout cut
    // short must not hand on the depth of an earlier one (of another section, perhaps) to
    // the side bars of the web.
    t.Fs = 0;
    t.dTanko2 = 0;
    t.yRivi2 = 0;

    // The stirrup's bend moves the outer bars of the bottom row in and up, and
    // sets the pitch of the rows.
    const Rivijako r = rivijako(t, a.D);
    t.telaD28 = r.telaD28;
    a.sc = r.sc;
    t.tankovali = r.tankovali;
    t.rivivali = r.rivivali;

    // The width free for bars, and the fewest bars it takes.
    if (a.laji == Leveys::Palkki) t.vapaaLeveys = palkinVapaaLeveys(t);
    if (a.laji == Leveys::Kapea) t.vapaaLeveys = yksittainen(t.bLaatta - t.cSivu1 - t.cSivu2 - 2 * t.Dw);
    if (a.laji == Leveys::Levea) t.vapaaLeveys = yksittainen(1000.0 - t.tankovali);
    const double w = t.vapaaLeveys;
    if (w >= 900) t.tankolukuMin = 5;
    else if (w >= 600) t.tankolukuMin = 4;
    else if (w >= 300) t.tankolukuMin = 3;
    else if (w >= 80) t.tankolukuMin = 2;
    else if (w >= 36) t.tankolukuMin = 1;

    // The layout starts empty.
    t.tankolukuV = 0;
    t.tankosijoittelu.nollaaRivit(k);
    return a;
}

// The bar's area that counts: the last bar of a slab's given spacing may count in part.
double tehollinenAla(const Suunnittelutila& t, const Asettelu& a) {
    if (osuustanko(t, t.tankolukuV)) return a.A * t.viimeisenTangonOsuus;
    return a.A;
}

// The stress of a bar at depth y of row `rivi` from the plane section, capped at the
// design strength; the bottom row's strain and the last bar's stress go to the state.
double jannitys(Suunnittelutila& t, double x, double y, int rivi) {
    const double eps = t.epsC * (y - x) / x;
    double sigma = kTeraksenKimmomoduuli * eps;
    if (sigma >= t.fyd) sigma = t.fyd;
    if (rivi == 1) t.epsS1 = yksittainen(eps);
    t.sigmaS = sigma;
    return sigma;
}

// Steps 7 to 13, bar by bar.
Loppu sijoitaTangoittain(Suunnittelutila& t, const Asettelu& a, double x, double Fc) {
    Tankosijoittelu& ts = t.tankosijoittelu;
    const int k = a.k;
    double summa = 0;  // first moment of the bar forces about the top face
    bool valmis = false;
    for (int rivi = 1; rivi <= 10 && !valmis; ++rivi) {
        int rivissa = 0;
        for (int tanko = 1; tanko <= Tankosijoittelu::kRivinTankoja; ++tanko) {
            if (!mahtuu(t, a, tanko)) break;
            t.tankolukuV = t.tankolukuV + 1;
            ++rivissa;
            ts.asetaAsTaulu(k, a.A * t.tankolukuV);
            ts.asetaRivitKoko(k, rivi);
            ts.asetaNRivi(k, rivi, rivissa);

            // The bar's depth is the whole millimetre the record holds; it serves
            // the compression-zone test, the strain and the moment sum alike.
            const double yTarkka = t.y0 + t.mk * a.syvyys(t, rivi);
            if (!ts.asetaYTanko(k, rivi, tanko, yTarkka)) return Loppu::EiMahdu;
            ts.asetaYRivi(k, rivi, yTarkka);
            const double y = ts.yTanko(k, rivi, tanko);
            if (y <= x) {
                t.rasitusaste = 1;
                return Loppu::Puristusvyohyke;
            }

            const double sigma = jannitys(t, x, y, rivi);

            const double Aeff = tehollinenAla(t, a);
            t.Fs = yksittainen(t.Fs + sigma * Aeff);
            summa += sigma * Aeff * y;

            // The depth of the steel's resultant, to the whole millimetre.
            std::int16_t dT = 0;
            if (!storeInt16(dT, summa / t.Fs)) return Loppu::EiMahdu;
            t.dTanko = dT;
            t.dTanko2 = dT;

            // Enough steel: the layout is complete.
            if (a.valmis(t, t.Fs, Fc)) {
                valmis = true;
                break;
            }
        }
        if (a.valmis(t, t.Fs, Fc)) valmis = true;
    }
    return Loppu::Valmis;
}

// The bars a row holds by the row-width rule, asked for 1, 2, ... bars until one more
// does not fit. The rule depends only on the bar, the clear spacing and the free width,
// so the last answer is kept.
int rivinTangot(double D, double tankovali, float vapaaLeveys) {
    thread_local double viimeD = -1, vali = -1;
    thread_local float vapaa = -1;
    thread_local int n = 0;
    if (D == viimeD && tankovali == vali && vapaaLeveys == vapaa) return n;
    int m = 0;
    while (m < Tankosijoittelu::kRivinTankoja && mahtuu(D, tankovali, vapaaLeveys, m + 1)) ++m;
    viimeD = D;
    vali = tankovali;
    vapaa = vapaaLeveys;
    n = m;
    return m;
}
int rivinTangot(const Suunnittelutila& t, const Asettelu& a) { return rivinTangot(a.D, t.tankovali, t.vapaaLeveys); }

// What rows laid out before left, bar by bar: the force and its moment after each bar and
// the depth of the resultant (or that it fits no store). A row's bars give the same
// numbers whenever the rows below it did and it has the same depth and stress: deep in a
// section every bar yields, and the searches lay out the same full rows at depth after
// depth.
struct Rivimuisti {
    static constexpr int kTankoja = 10 * Tankosijoittelu::kRivinTankoja;
    // For the whole layout.
    double A = -1, tankoluku = -1;
    float osuus = -1;
    bool laatta = false;
    int mahtuvat = -1;
    // Rows 1..rivit are known, with the depth and the stress each had.
    int rivit = 0;
    std::array<std::int16_t, 11> y{};
    std::array<double, 11> sigma{};
    std::array<float, 11> FsSuurin{};  // the greatest force within the row
    std::array<int, 11> eiMahdu{};      // the row's first bar whose resultant fits no store, or 0
    // For bar k of the layout, k = 1..; element 0 is the start of the layout.
    std::array<float, kTankoja + 1> Fs{};
    std::array<double, kTankoja + 1> summa{};
    std::array<std::int16_t, kTankoja + 1> dT{};
};

// Steps 7 to 13 row by row, ending as sijoitaTangoittain ends.
Loppu sijoitaRiveittain(Suunnittelutila& t, const Asettelu& a, double x, double Fc) {
    Tankosijoittelu::Kentat p = t.tankosijoittelu.kentat(a.k);
    const int mahtuvat = rivinTangot(t, a);
    thread_local Rivimuisti m;
    if (m.A != a.A || m.tankoluku != t.tankoluku || m.osuus != t.viimeisenTangonOsuus || m.laatta != a.laatta ||
        m.mahtuvat != mahtuvat) {
        m.A = a.A;
        m.tankoluku = t.tankoluku;
        m.osuus = t.viimeisenTangonOsuus;
        m.laatta = a.laatta;
        m.mahtuvat = mahtuvat;
        m.rivit = 0;
    }
    float Fs = t.Fs;
    // The depth of the resultant after the last bar placed, once the call has one.
    std::int16_t dT = 0;
    bool dAsetettu = false;
    // At every end of a row and of the call: the row's fields as bar by bar leaves them
    // after its last bar counted (yTankoja of them with a depth stored), the force and
    // the depth.
    int rivi = 1, rivissa = 0;
    double yTarkka = 0;  // the row's depth to the fraction
    auto kirjaa = [&](int yTankoja, std::int16_t yRivi) {
        p.AsTaulu = a.A * t.tankolukuV;
        p.rivitKoko = static_cast<std::int16_t>(rivi);
        p.nRivi[static_cast<std::size_t>(rivi)] = static_cast<std::int16_t>(rivissa);
        std::fill_n(p.yTanko[static_cast<std::size_t>(rivi)].begin() + 1, yTankoja, yRivi);
        if (yTankoja > 0) p.yRivi[static_cast<std::size_t>(rivi)] = yTarkka;
        t.Fs = Fs;
        if (dAsetettu) t.dTanko = t.dTanko2 = dT;
    };

    bool valmis = false;
    for (; rivi <= 10 && !valmis; ++rivi) {
        rivissa = 0;
        if (mahtuvat > 0) {
            std::int16_t yRivi = 0;
            yTarkka = t.y0 + t.mk * a.syvyys(t, rivi);
            const bool yMahtuu = storeInt16(yRivi, yTarkka);
            const double y = yRivi;
            // The row's first bar: counted, then its depth stored and tested.
            t.tankolukuV = t.tankolukuV + 1;
            rivissa = 1;
            if (!yMahtuu) {
                kirjaa(0, 0);
                return Loppu::EiMahdu;
            }
            if (y <= x) {
                kirjaa(1, yRivi);
                t.rasitusaste = 1;
                return Loppu::Puristusvyohyke;
            }
            const double sigma = jannitys(t, x, y, rivi);
            // Every row below was laid out whole, so this row's bars follow bar `alku`.
            const auto r = static_cast<std::size_t>(rivi);
            const int alku = (rivi - 1) * mahtuvat;
            auto ix = [alku](int j) { return static_cast<std::size_t>(alku) + static_cast<std::size_t>(j); };
            if (!(rivi <= m.rivit && m.y[r] == yRivi && m.sigma[r] == sigma)) {
                // The row's bars worked out and kept, each bar's force added on its own.
                float F = m.Fs[ix(0)];
                double S = m.summa[ix(0)];
                float suurin = F;
                int ensin = 0;
                for (int j = 1; j <= mahtuvat; ++j) {
                    const auto k = ix(j);
                    const double Aeff = osuustanko(t, alku + j) ? a.A * t.viimeisenTangonOsuus : a.A;
                    F = yksittainen(F + sigma * Aeff);
                    S += sigma * Aeff * y;
                    m.Fs[k] = F;
                    m.summa[k] = S;
                    if (!storeInt16(m.dT[k], S / F) && ensin == 0) ensin = j;
                    if (j == 1 || F > suurin) suurin = F;
                }
                m.y[r] = yRivi;
                m.sigma[r] = sigma;
                m.FsSuurin[r] = suurin;
                m.eiMahdu[r] = ensin;
                m.rivit = rivi;
            }
            // The bar with which the force reaches Fc (a named steel: its last bar), or the
            // row's last one.
            int j = mahtuvat;
            if (a.kiintea) {
                if (alku + mahtuvat >= t.tankoluku) {
                    j = 1;
                    while (alku + j < t.tankoluku) ++j;
                    valmis = true;
                }
            } else if (m.FsSuurin[r] >= Fc) {
                j = 1;
                while (m.Fs[ix(j)] < Fc) ++j;
                valmis = true;
            }
            // A resultant beyond the store ends the layout at its bar.
            const int vika = m.eiMahdu[r];
            const int loppu = vika != 0 && vika <= j ? vika : j;
            t.tankolukuV = t.tankolukuV + (loppu - 1);
            rivissa = loppu;
            Fs = m.Fs[ix(loppu)];
            if (loppu > 1) {
                dT = m.dT[ix(loppu - 1)];
                dAsetettu = true;
            }
            if (loppu == vika) {
                kirjaa(rivissa, yRivi);
                return Loppu::EiMahdu;
            }
            dT = m.dT[ix(loppu)];
            dAsetettu = true;
            kirjaa(rivissa, yRivi);
        }
        if (a.valmis(t, Fs, Fc)) valmis = true;
    }
    return Loppu::Valmis;
}

// Step 14 and the spacing of step 15.
void sulkeminen(Suunnittelutila& t, const Asettelu& a) {
    Tankosijoittelu& ts = t.tankosijoittelu;
    const int k = a.k;
    // The bar count, the lever arm and the area this layout requires.
    ts.asetaNKoko(k, t.tankolukuV);
    t.tankolukuI = nearestInt16(t.tankolukuV);
    t.zV = yksittainen(static_cast<float>(t.dTanko) - t.ac);
    // A named steel is no design of its own: the required area stays the free design's.
    const double As0 = t.MEd / t.zV / t.fyd * 1000000;
    if (std::isfinite(As0) && !a.kiintea) t.As0 = As0;

    // The spacing spreads row 1 over the free width; a wide slab takes the spacing
    // that gives the required area per metre, or the spacing of its named bars.
    if (ts.rivitKoko(k) < 1) return;
    int n1 = ts.nRivi(k, 1);
    if (n1 > 1) ts.asetaJako(k, (t.vapaaLeveys - a.D) / (n1 - 1));
    else {
        n1 = 1;
        ts.asetaNRivi(k, 1, 1);
    }
    if (a.laji == Leveys::Levea) {
        // No required area (no design moment): the widest spacing.
        double j = t.As0 != 0 ? ts.AsTaulu(k) * (1000.0 / n1) / t.As0 : 1000.0;
        if (a.kiintea && t.tankojako > 0) j = t.tankojako;
        if (!(yksittainen(j) <= 1000)) j = 1000;
        ts.asetaJako(k, j);
    }
}

// The coordinates of the last layout laid row by row, with every input they were worked
// out from, bit for bit: the searches lay the same rows at depth after depth (the count
// changes now and then, and not at all once the rows are full; a slab's named bars stay
// the same through the whole balance search), and a layout of the same inputs is given
// the same coordinates from here instead of working them out again.
struct Koordinaattimuisti {
    static constexpr int kRivit = Tankosijoittelu::kKoordinaattirivit;
    // The inputs: the section's, the layout's, and each row's bar count and depth.
    static constexpr std::size_t kAvaimia = 17 + 2 * kRivit;
    using Avain = std::array<std::uint64_t, kAvaimia>;
    Avain avain{};
    bool kelpaa = false;
    // What the working wrote: rows 1..rivit, bars 1..tankoja[r] of each.
    int rivit = 0;
    std::array<int, kRivit + 1> tankoja{};
    Tankosijoittelu::Koordinaatit x{}, y{};
    // What it left in the state besides the record.
    bool yRivi2Asetettu = false, talteen = false, talteen2 = false;
    float yRivi2 = 0;
    double yTankoTalteen = 0, yTankoTalteen2 = 0;
};

// The inputs of a layout's coordinates, bit for bit: every value the working below reads,
// into v, its slots past them zero (asked at every depth: written once, not cleared first).
void koordinaattiavain(Koordinaattimuisti::Avain& v, const Suunnittelutila& t, const Asettelu& a, int riveja, int n1,
                       double jako, const Tankosijoittelu::Rivit& nRivi) {
    std::size_t i = 0;
    auto lisaa = [&](double d) { v[i++] = std::bit_cast<std::uint64_t>(d); };
    for (double d : {static_cast<double>(a.k), static_cast<double>(riveja), static_cast<double>(n1),
                     static_cast<double>(a.laji), static_cast<double>(a.laatta), a.D, a.sc, jako, t.cSivu1, t.Dw,
                     static_cast<double>(t.DristI), t.bLaatta, t.cSivu2, t.B, t.x0, t.y0, t.mk})
        lisaa(d);
    for (int rivi = 1; rivi <= riveja && rivi <= Koordinaattimuisti::kRivit; ++rivi) {
        lisaa(nRivi[static_cast<std::size_t>(rivi)]);
        lisaa(a.syvyys(t, rivi));
    }
    std::fill(v.begin() + static_cast<std::ptrdiff_t>(i), v.end(), std::uint64_t{0});
}

// Steps 16 and 17: every bar's centre across the width, the outer bars of the bottom row
// shifted by the bend; a narrow slab's circles. Row by row, each row's bars' x and depth
// are worked out once and a row like the one before it takes its x from there.
template <bool Riveittain>
bool koordinaatit(Ohjelma& o, const Asettelu& a) {
    Suunnittelutila& t = o.tila;
    Tankosijoittelu& ts = t.tankosijoittelu;
    const int k = a.k, riveja = ts.rivitKoko(k), n1 = std::max<int>(ts.nRivi(k, 1), 1);
    const double D = a.D, sc = a.sc, jako = ts.jako(k);
    // A beam's and a wide slab's coordinates may come from the last layout (a wide slab's
    // free design has its spacing follow the lever arm, which changes with every depth, but
    // its named bars keep theirs). A narrow slab's layout draws its circles, and its row of
    // a few bars is worked out in less than its inputs take to compare.
    thread_local Koordinaattimuisti muisti;
    const bool muistista = Riveittain && a.laji != Leveys::Kapea;
    // Only a layout taken from or kept in the memory has its key written and read.
    Koordinaattimuisti::Avain avain;
    if (muistista) {
        koordinaattiavain(avain, t, a, riveja, n1, jako, ts.kentat(k).nRivi);
        if (muisti.kelpaa && muisti.avain == avain) {
            Tankosijoittelu::Kentat p = ts.kentat(k);
            for (int rivi = 1; rivi <= muisti.rivit; ++rivi) {
                const auto r = static_cast<std::size_t>(rivi);
                const auto m = static_cast<std::size_t>(muisti.tankoja[r]);
                std::copy_n(muisti.x[r].begin() + 1, m, p.xTanko[r].begin() + 1);
                std::copy_n(muisti.y[r].begin() + 1, m, p.yTanko[r].begin() + 1);
            }
            if (muisti.yRivi2Asetettu) t.yRivi2 = muisti.yRivi2;
            if (muisti.talteen) t.yTankoTalteen = muisti.yTankoTalteen;
            if (muisti.talteen2) t.yTankoTalteen2 = muisti.yTankoTalteen2;
            return true;
        }
        muisti.kelpaa = false;
    }
    const double L = t.cAla + t.DristI + 4 + sc;
    const double ympyraY = t.y0 + t.mk * (t.cYla + 8) + 4;
    // The bars in the bends of a narrow slab's U-stirrups are black discs like every bar of
    // the picture, whatever fill an earlier drawing left.
    if (a.laji == Leveys::Kapea) tankojenTayte(o.Kuva());
    Tankosijoittelu::Kentat p = ts.kentat(k);
    int nEdella = -1;
    for (int rivi = 1; rivi <= riveja && rivi <= Tankosijoittelu::kKoordinaattirivit; ++rivi) {
        const auto r = static_cast<std::size_t>(rivi);
        const int n = Riveittain ? p.nRivi[r] : ts.nRivi(k, rivi);
        // What the bars of the row share: the left end of the spacing and the depth.
        double xAlku = 0;
        if (a.laji == Leveys::Palkki) xAlku = t.cSivu1 + t.Dw + D / 2;
        if (a.laji == Leveys::Kapea) xAlku = t.cSivu1 + t.DristI + D / 2;
        if (a.laji == Leveys::Levea) xAlku = kaistanRivinAlku(n, jako);
        const double oikea = a.laatta ? t.bLaatta - t.cSivu2 - D / 2 : t.B - t.cSivu2 - t.Dw - D / 2;
        const double yRivi = a.syvyys(t, rivi);
        std::int16_t yTallenne = 0;
        const bool yMahtuu = storeInt16(yTallenne, t.y0 + t.mk * yRivi);
        // An upper row of as many bars as the one below it, above row 2, has its x, and
        // every bar the row's depth.
        const bool kuinEdella = Riveittain && rivi > 2 && n == nEdella && a.laji != Leveys::Kapea;
        nEdella = n;
        if (kuinEdella && n >= 1 && n <= Tankosijoittelu::kRivinTankoja) {
            if (!a.laatta) t.yRivi2 = yksittainen(yRivi);
            p.xTanko[r][1] = p.xTanko[r - 1][1];
            if (!yMahtuu) return false;
            std::copy_n(p.xTanko[r - 1].begin() + 1, n, p.xTanko[r].begin() + 1);
            std::fill_n(p.yTanko[r].begin() + 1, n, yTallenne);
            continue;
        }
        for (int tanko = 1; tanko <= n && tanko <= Tankosijoittelu::kRivinTankoja; ++tanko) {
            const auto j = static_cast<std::size_t>(tanko);
            const bool ensimmainen = rivi == 1 && tanko == 1;
            const bool viimeinen = rivi == 1 && tanko == n;
            double y = yRivi;
            if (!a.laatta) t.yRivi2 = yksittainen(y);
            if (ensimmainen) {
                t.yTankoTalteen = y;
                y -= sc;
            }
            if (viimeinen) {
                t.yTankoTalteen2 = y;
                y -= sc;
            }
            if (kuinEdella) {
                p.xTanko[r][j] = p.xTanko[r - 1][j];
            } else {
                // A shorter upper row keeps its last bar at the right-hand side.
                const double xt = tankorivinX(xAlku, jako, rivi, tanko, n, n1, sc, oikea);
                if constexpr (Riveittain) {
                    if (!storeInt16(p.xTanko[r][j], t.x0 + t.mk * xt)) return false;
                } else {
                    if (!ts.asetaXTanko(k, rivi, tanko, t.x0 + t.mk * xt)) return false;
                }
            }
            if constexpr (Riveittain) {
                if (ensimmainen || viimeinen) {
                    if (!storeInt16(p.yTanko[r][j], t.y0 + t.mk * y)) return false;
                } else {
                    if (!yMahtuu) return false;
                    p.yTanko[r][j] = yTallenne;
                }
            } else {
                if (!ts.asetaYTanko(k, rivi, tanko, t.y0 + t.mk * y)) return false;
            }

            if (a.laji == Leveys::Kapea) {
                morvik::Kuva& kuva = o.Kuva();
                if (tanko == 1) kuva.Circle(t.x0 + t.mk * L, ympyraY, 4 * t.mk);
                if (tanko == n) kuva.Circle(t.x0 + t.mk * (t.bLaatta - L), ympyraY, 4 * t.mk);
            }
        }
    }
    if (muistista) {
        // What was written: every bar of each row up to the record's thirty, the
        // depths of row 1's outer bars where the row has bars (the last one only where
        // the row ends within the thirty), a beam's top row where any row has bars.
        muisti.avain = avain;
        muisti.rivit = std::min<int>(riveja, Koordinaattimuisti::kRivit);
        muisti.yRivi2Asetettu = false;
        for (int rivi = 1; rivi <= muisti.rivit; ++rivi) {
            const auto r = static_cast<std::size_t>(rivi);
            const int n = ts.nRivi(k, rivi);
            const int m = n >= 1 ? std::min(n, Tankosijoittelu::kRivinTankoja) : 0;
            muisti.tankoja[r] = m;
            std::copy_n(p.xTanko[r].begin() + 1, m, muisti.x[r].begin() + 1);
            std::copy_n(p.yTanko[r].begin() + 1, m, muisti.y[r].begin() + 1);
            muisti.yRivi2Asetettu |= !a.laatta && m > 0;
        }
        const int ensimmaisella = muisti.rivit >= 1 ? ts.nRivi(k, 1) : 0;
        muisti.talteen = ensimmaisella >= 1;
        muisti.talteen2 = ensimmaisella >= 1 && ensimmaisella <= Tankosijoittelu::kRivinTankoja;
        muisti.yRivi2 = t.yRivi2;
        muisti.yTankoTalteen = t.yTankoTalteen;
        muisti.yTankoTalteen2 = t.yTankoTalteen2;
        muisti.kelpaa = true;
    }
    return true;
}

}  // namespace

namespace {

// The stirrup's mandrel, from the grade's name: every layout of a search asks for it again,
// so the last answer is kept.
std::int16_t telanHalkaisija(const std::string& laatu, double Dw) {
    thread_local std::string viimeLaatu;
    thread_local double viimeDw = -1;
    thread_local std::int16_t halkaisija = 0;
    if (!(Dw == viimeDw) || laatu != viimeLaatu) {
        halkaisija = nearestInt16(Taivutustelanhalk(laatu, Dw));
        viimeLaatu = laatu;
        viimeDw = Dw;
    }
    return halkaisija;
}

}  // namespace

Rivijako rivijako(const Suunnittelutila& t, double D) {
    Rivijako r;
    r.telaD28 = telanHalkaisija(t.terasLaatu, t.Dw);
    r.sc = 0.16 * (r.telaD28 - D);
    r.tankovali = t.raekoko >= 17 ? static_cast<std::int16_t>(t.raekoko + 3) : std::int16_t{20};
    if (D > r.tankovali) r.tankovali = nearestInt16(D);
    r.rivivali = nearestInt16(D + r.tankovali + r.sc);
    return r;
}

int arvioidutRivit(const Suunnittelutila& t, double D, const Rivijako& r) {
    const int rivissa = rivinTangot(D, r.tankovali, palkinVapaaLeveys(t));
    const double d1 = t.H - (t.cAla + t.Dw + D / 2);
    const double A = std::numbers::pi * D * D / 4;
    if (rivissa == 0 || !(d1 > 0) || !(t.fyd > 0) || !(t.MEd > 0) || !(A > 0)) return 1;
    // A layout that reaches above half the depth leaves the compression no room: the design
    // fails there, and no more rows are laid.
    const double ylin = std::clamp(std::floor(d1 / 2 / std::max<double>(r.rivivali, 1)) + 1, 1.0, 10.0);
    // The lever arm from the resultant's depth, which the rows raise: a few rounds settle it.
    double rivit = 1;
    for (int kierros = 0; kierros < 4; ++kierros) {
        const double d = d1 - (rivit - 1) / 2 * r.rivivali;
        if (!(d > 0)) break;
        const double tangot = std::ceil(t.MEd * 1e6 / (0.9 * d) / (t.fyd * A));
        rivit = std::clamp(std::ceil(tangot / rivissa), 1.0, ylin);
    }
    return static_cast<int>(rivit);
}

bool osuustanko(const Suunnittelutila& t, double n) {
    return t.poikkileikkaus() == Tyyppi::Laatta && n == t.tankoluku && t.viimeisenTangonOsuus > 0;
}

std::int32_t laitettuTerasala(const Suunnittelutila& t) {
    const Tankosijoittelu& ts = t.tankosijoittelu;
    const double ki = t.tankoIndeksi;
    if (!(ki >= 1 && ki <= Tankosijoittelu::kKokoja)) return 0;
    const int k = static_cast<int>(ki);
    const double A = t.tankoA[static_cast<std::size_t>(k)];
    std::int32_t As = 0;
    int n = 0;
    const int riveja = std::min<int>(ts.rivitKoko(k), Tankosijoittelu::kKoordinaattirivit);
    for (int rivi = 1; rivi <= riveja; ++rivi) {
        const int rivissa = std::min<int>(ts.nRivi(k, rivi), Tankosijoittelu::kRivinTankoja);
        for (int tanko = 1; tanko <= rivissa; ++tanko) {
            if (osuustanko(t, ++n)) {
                const double osuus = yksittainen(A * t.viimeisenTangonOsuus);
                As = nearestInt32(yksittainen(static_cast<double>(As) + osuus));
            } else {
                As = As + static_cast<std::int32_t>(A);
            }
        }
    }
    return As;
}

double laitetunTeraksenSyvyys(const Suunnittelutila& t) {
    const Tankosijoittelu& ts = t.tankosijoittelu;
    const double ki = t.tankoIndeksi;
    if (!(ki >= 1 && ki <= Tankosijoittelu::kKokoja) || ki != std::floor(ki)) return 0;
    const int k = static_cast<int>(ki);
    const double A = t.tankoA[static_cast<std::size_t>(k)];
    // Every bar at its row's depth as the layout worked it out, not the whole millimetre
    // its coordinate keeps for the drawing (a T25 row at 499.5 is not at 500), nor lifted
    // by the stirrup's bend, which is for the drawing too.
    double ala = 0, momentti = 0;
    int n = 0;
    const int riveja = std::min<int>(ts.rivitKoko(k), Tankosijoittelu::kKoordinaattirivit);
    for (int rivi = 1; rivi <= riveja; ++rivi) {
        const int rivissa = std::min<int>(ts.nRivi(k, rivi), Tankosijoittelu::kRivinTankoja);
        const double y = ts.yRivi(k, rivi);
        for (int tanko = 1; tanko <= rivissa; ++tanko) {
            const double Aeff = osuustanko(t, ++n) ? A * t.viimeisenTangonOsuus : A;
            ala += Aeff;
            momentti += Aeff * y;
        }
    }
    const double d = momentti / ala;
    return ala > 0 && std::isfinite(d) ? d : 0;
}

void jaonTangot(Suunnittelutila& t, double s) {
    t.tankoluku = Int(1000 / s);
    t.viimeisenTangonOsuus = nearestSingle(1000 / s - t.tankoluku);
    if (t.viimeisenTangonOsuus > 0) t.tankoluku = t.tankoluku + 1;
}

bool Taivutusveto(Ohjelma& o, const double& x, const double& Fc) {
    Suunnittelutila& t = o.tila;
    const double ki = t.tankoIndeksi;
    if (!(ki >= 1 && ki <= Tankosijoittelu::kKokoja)) return false;
    const Asettelu a = valmistelu(t, static_cast<int>(ki));
    const bool riveittain = o.nopeutukset.riveittainenAsettelu;
    const Loppu loppu = riveittain ? sijoitaRiveittain(t, a, x, Fc) : sijoitaTangoittain(t, a, x, Fc);
    if (loppu == Loppu::EiMahdu) return false;
    // A bar in the compression zone ends the call before the closing steps.
    if (loppu == Loppu::Puristusvyohyke) return true;
    sulkeminen(t, a);
    return riveittain ? koordinaatit<true>(o, a) : koordinaatit<false>(o, a);
}

}  // namespace morvik

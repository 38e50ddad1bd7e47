// The tension side of a service-state trial: the bars stay where the bending design
// laid them; each takes the strain of its depth, the steel force and the depth of its
// resultant are summed bar by bar, and the provided area is added up.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "materials/materiaalit.h"
#include "serviceability/kayttotila.h"

namespace morvik {

using namespace platform;

Vetotangot vetotangot(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Tankosijoittelu& ts = t.tankosijoittelu;
    Vetotangot v;
    const double ki = t.tankoIndeksi;
    if (!(ki >= 1 && ki <= Tankosijoittelu::kKokoja)) return v;
    const int k = static_cast<int>(ki);
    const double A = t.tankoA[static_cast<std::size_t>(k)];

    // The outer bars of the bottom row go back to the depths they had before the
    // bending design lifted them for the stirrup's bend; the record keeps them so.
    const int n1 = ts.nRivi(k, 1);
    if (n1 >= 1) ts.asetaYTanko(k, 1, 1, t.yTankoTalteen);
    if (n1 >= 2) ts.asetaYTanko(k, 1, n1, t.yTankoTalteen2);

    const int riveja = std::min<int>(ts.rivitKoko(k), Tankosijoittelu::kKoordinaattirivit);
    int laskettu = 0;
    for (int rivi = 1; rivi <= riveja; ++rivi) {
        const int n = std::min<int>(ts.nRivi(k, rivi), Tankosijoittelu::kRivinTankoja);
        for (int tanko = 1; tanko <= n; ++tanko) {
            // A slab's spacing may leave its last bar with only a share of the metre, as
            // the layout counted it.
            const bool osuus = osuustanko(t, ++laskettu);
            const double Aeff = osuus ? static_cast<double>(yksittainen(A * t.viimeisenTangonOsuus)) : A;
            v.tangot.push_back({static_cast<double>(ts.yTanko(k, rivi, tanko)), A, Aeff, osuus, rivi == 1});
        }
    }
    v.ryhmittain = o.nopeutukset.kayttotilaRyhmittain;
    for (std::size_t i = 0; i < v.tangot.size(); ++i) {
        const Vetotangot::Tanko& b = v.tangot[i];
        if (i > 0) {
            const Vetotangot::Tanko& e = v.tangot[i - 1];
            if (b.y == e.y && b.Aeff == e.Aeff && b.A == e.A && b.osuus == e.osuus && b.alarivi == e.alarivi) {
                ++v.ryhmat.back().loppu;
                continue;
            }
        }
        v.ryhmat.push_back({i, i + 1});
    }
    v.AsvKt = laitettuTerasala(t);
    return v;
}

namespace {

// A bar's stress at the trial depth x, capped at fyd in tension.
inline double jannitys(const Suunnittelutila& t, const Vetotangot::Tanko& b, double x) {
    double sigma = kTeraksenKimmomoduuli * ((b.y - x) / x * t.epsC);
    if (sigma >= t.fyd) sigma = t.fyd;
    return sigma;
}

// The resultant's depth after a bar, cut to whole millimetres. The force is a single
// and the moment a double, so the quotient of bars all at one depth falls a hair below
// that depth: the tolerance keeps it from cutting to the millimetre above.
inline double resultantinSyvyys(double summa, float Fs) {
    const double q = summa / Fs + 0.001;
    // Toward zero; through a whole number of 64 bits where q is one of that range.
    if (q > -1e15 && q < 1e15) return static_cast<double>(static_cast<long long>(q));
    return std::trunc(q);
}
inline bool mahtuu(double q) { return q >= INT16_MIN && q <= INT16_MAX; }

}  // namespace

void vetoKt(Suunnittelutila& t, const Vetotangot& v, double x) {
    t.AsvKt = 0;
    t.Fs = 0;
    double summa = 0;  // first moment of the bar forces about the top face
    // The depth is formed after every bar that leaves a tensile force; the last one
    // formed stands. Without a tensile force there is no resultant, and a depth beyond
    // the 16-bit store is not taken: the depth before stays.
    double summaViimeksi = 0;
    float FsViimeksi = 0;
    bool muodostettu = false;
    if (v.ryhmittain) {
        float Fs = 0;
        for (const Vetotangot::Ryhma& r : v.ryhmat) {
            const Vetotangot::Tanko& b = v.tangot[r.alku];
            if (b.alarivi) t.epsS1 = yksittainen((b.y - x) / x * t.epsC);
            const double sigma = jannitys(t, b, x);
            t.sigmaS = sigma;
            const double F = b.Aeff * sigma, Fy = F * b.y;
            for (std::size_t i = r.alku; i < r.loppu; ++i) {
                Fs = yksittainen(Fs + F);
                summa += Fy;
                if (Fs > 0) {
                    summaViimeksi = summa;
                    FsViimeksi = Fs;
                    muodostettu = true;
                }
            }
        }
        t.Fs = Fs;
        t.AsvKt = v.AsvKt;
    } else {
        for (const Vetotangot::Tanko& b : v.tangot) {
            if (b.alarivi) t.epsS1 = yksittainen((b.y - x) / x * t.epsC);
            const double sigma = jannitys(t, b, x);
            t.sigmaS = sigma;

            t.Fs = yksittainen(t.Fs + b.Aeff * sigma);
            summa += b.Aeff * sigma * b.y;
            if (b.osuus) t.AsvKt = nearestInt32(yksittainen(t.AsvKt + b.Aeff));
            else t.AsvKt = t.AsvKt + static_cast<std::int32_t>(b.A);
            if (t.Fs > 0) {
                summaViimeksi = summa;
                FsViimeksi = t.Fs;
                muodostettu = true;
            }
        }
    }
    if (!muodostettu) return;
    double q = resultantinSyvyys(summaViimeksi, FsViimeksi);
    if (!mahtuu(q)) {
        // The last depth does not fit: the last one that did, bar by bar.
        bool saatu = false;
        double s = 0;
        float F = 0;
        for (const Vetotangot::Tanko& b : v.tangot) {
            const double sigma = jannitys(t, b, x);
            F = yksittainen(F + b.Aeff * sigma);
            s += b.Aeff * sigma * b.y;
            if (F > 0 && mahtuu(resultantinSyvyys(s, F))) {
                q = resultantinSyvyys(s, F);
                saatu = true;
            }
        }
        if (!saatu) return;
    }
    t.dTanko = static_cast<std::int16_t>(q);
    t.dTanko2 = t.dTanko;
}

float vetovoima(const Suunnittelutila& t, const Vetotangot& v, double x) {
    float Fs = 0;
    if (v.ryhmittain) {
        for (const Vetotangot::Ryhma& r : v.ryhmat) {
            const Vetotangot::Tanko& b = v.tangot[r.alku];
            const double F = b.Aeff * jannitys(t, b, x);
            for (std::size_t i = r.alku; i < r.loppu; ++i) Fs = yksittainen(Fs + F);
        }
        return Fs;
    }
    for (const Vetotangot::Tanko& b : v.tangot) Fs = yksittainen(Fs + b.Aeff * jannitys(t, b, x));
    return Fs;
}

void Taivutusveto_kt(Ohjelma& o, const double& x, const double&) { vetoKt(o.tila, vetotangot(o), x); }

}  // namespace morvik

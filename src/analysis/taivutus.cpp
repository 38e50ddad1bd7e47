// The neutral-axis search that the four bending routines share: from the top face
// down in small steps, a parabola-rectangle block over the compression strips, the
// tension bars laid out for it at every full step, until the section type's
// acceptance holds or the depth limit is reached.
#include <cmath>

#include "analysis/taivutus.h"
#include "input/devezavi.h"
#include "input/devezavi.h"

namespace morvik {

using namespace platform;

namespace {

// Stress of the parabola-rectangle law at strain e: fcd beyond 0.002, the parabola up
// to it (0.002 itself on the parabola, which gives fcd there too).
inline double paraabeli(double e) {
    const double v = 1 - e / 0.002;
    return 1 - v * v;
}

// The sums are part of the results: they are taken strip by strip, in order.
template <bool Leveysraja, bool Piirto>
void kaistat(const Kaistaleveys& k, int N, double x, double epsC, double fcd, double& Fc, double& M,
             const std::function<void(double, double)>& piirto) {
    const float t = yksittainen(x / N);
    const double td = t;
    const double puoli = td / 2;
    const double tasainen = td * k.ylaLeveys * fcd;
    double fc = 0, m = 0;
    for (int i = 1; i <= N; ++i) {
        const double e = epsC * (N - i + 1) / N;
        double tbf = tasainen;
        if constexpr (Leveysraja) {
            const double alareuna = i * td;
            const bool yla = k.tapa == Kaistaleveys::Raja::AlareunaEnintaan ? alareuna <= k.raja : alareuna < k.raja;
            tbf = td * (yla ? k.ylaLeveys : k.alaLeveys) * fcd;
        }
        const double F = e > 0.002 ? tbf : tbf * paraabeli(e);
        const double y = (i - 1) * td + puoli;
        fc += F;
        m += y * F;
        if constexpr (Piirto) piirto(y, F);
    }
    Fc = fc;
    M = m;
}

// A search without a solution: the previous section's results must not stand as if
// they were this one's, so the rows are blanked as leaving an input box blanks them.
bool eiRatkaisua(Ohjelma& o) {
    o.Devezavi().rivitTyhjiksi(1, 17);
    return false;
}

}  // namespace

void puristuskaistat(const Kaistaleveys& k, int N, double x, double epsC, double fcd, double& Fc, double& M,
                     const std::function<void(double y, double F)>& piirto) {
    const bool raja = k.tapa != Kaistaleveys::Raja::Ei;
    const bool piirretaan = static_cast<bool>(piirto);
    if (raja && piirretaan) kaistat<true, true>(k, N, x, epsC, fcd, Fc, M, piirto);
    else if (raja) kaistat<true, false>(k, N, x, epsC, fcd, Fc, M, piirto);
    else if (piirretaan) kaistat<false, true>(k, N, x, epsC, fcd, Fc, M, piirto);
    else kaistat<false, false>(k, N, x, epsC, fcd, Fc, M, piirto);
}

void minimiraudoitus(Suunnittelutila& t, double b, double d) {
    t.Asmin = 0.26 * t.fctm / t.fyk * b * d;
    if (t.Asmin < 0.0013 * b * d) t.Asmin = 0.0013 * b * d;
}

bool neutraaliakselinHaku(Ohjelma& o, const Hakusaannot& s) {
    Suunnittelutila& t = o.tila;

    // 2: the strain rule works with the rounded depth, the step with the exact one.
    std::int16_t dr = 0;
    if (!storeInt16(dr, s.d) || !(s.dx > 0) || !std::isfinite(s.dx)) return eiRatkaisua(o);
    t.dTanko = dr;
    t.x = 0;
    const double tarve = t.MEd * 1000000 / (0.95 * s.d);

    for (;;) {
        // 3
        const double edellinen = t.x;
        t.x = t.x + s.dx;
        if (!(t.x > edellinen)) return eiRatkaisua(o);
        t.Fc = 0;
        double M = 0;

        // 4, 5
        if (t.x <= 0.259 * dr) t.epsC = 0.01 * t.x / (dr - t.x);
        else t.epsC = 0.0035;
        const double sc = t.epsC > 0.002 ? t.fcd : t.fcd * paraabeli(t.epsC);

        // 6: only a depth where a rectangular block could carry MEd at 0.95 d pays
        // for the strips and the bar layout.
        if (!s.esitesti || 0.8 * t.x * s.esitestiLeveys * sc > tarve) {
            // 7
            puristuskaistat(s.kaistat, s.kaistoja ? s.kaistoja(t.x) : 1000, t.x, t.epsC, t.fcd, t.Fc, M,
                            s.kaistanPiirto);
            t.ac = yksittainen(M / t.Fc);
            // 8
            if (!Taivutusveto(o, t.x, t.Fc)) return eiRatkaisua(o);
            // 9, 10
            bool hyvaksytty = false;
            if (!s.hyvaksynta(o, hyvaksytty)) return eiRatkaisua(o);
            if (hyvaksytty) return true;
        }

        // 11: with dTanko as the latest layout left it.
        const double raja = s.rajaYksinkertaisena ? static_cast<double>(yksittainen(s.rajaKerroin * t.dTanko))
                                                  : s.rajaKerroin * t.dTanko;
        if (t.x >= raja) return eiRatkaisua(o);
    }
}

bool suorakaiteenHyvaksynta(Ohjelma& o, bool& hyvaksytty) {
    Suunnittelutila& t = o.tila;
    // 9
    t.zV = yksittainen(t.dTanko - t.ac);
    t.zInt = Int(t.zV);
    t.xInt = Int(t.x);
    const double As0 = t.MEd * 1000000 / (t.zV * static_cast<double>(t.fyd));
    if (!std::isfinite(As0)) return false;
    t.As0 = Int(As0);

    // 10. A layout that placed no bar has no force ratio: the step is not accepted.
    const double Fs = t.Fs;
    const bool a = (t.Fc + Fs) / 2 * t.zV / 1000000 >= t.MEd;
    const bool b = Fs != 0 && t.Fc / Fs >= 0.99;
    const bool c = Fs > t.Asmin * t.fyd;
    const bool d = t.tankolukuI >= t.tankoluku;
    const bool e = t.tankolukuI >= t.tankolukuMin;
    hyvaksytty = a && b && c && d && e;
    return true;
}

}  // namespace morvik

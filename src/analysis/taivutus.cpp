// The neutral-axis search that the four bending routines share: from the top face
// down in small steps, a parabola-rectangle block over the compression strips, the
// tension bars laid out for it at every full step, until the section type's
// acceptance holds or the depth limit is reached.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "analysis/taivutus.h"
#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "materials/materiaalit.h"

namespace morvik {

using namespace platform;

namespace {

// Stress of the parabola-rectangle law at strain e: fcd beyond 0.002, the parabola up
// to it (0.002 itself on the parabola, which gives fcd there too).
inline double paraabeli(double e) {
    const double v = 1 - e / 0.002;
    return 1 - v * v;
}

// The stress factor of every strip's upper edge: 1 beyond 0.002, the parabola up to
// it. The strain of the upper edges falls strip by strip, so the strips beyond 0.002
// are the first ones, found by halving; the parabola of the others does not depend on
// its neighbours and is worked out two at a time where the processor has paired
// doubles. Each factor is the same number, by the same operations in the same order,
// as one worked out alone.
void kertoimet(int N, double epsC, double* k) {
    auto venyma = [N, epsC](int i) { return epsC * (N - i + 1) / N; };
    // The first strip not beyond 0.002: every strip before it is, none from it on. A
    // strain that is not positive has no strip beyond 0.002.
    int ala = 1, yla = N + 1;
    while (epsC >= 0 && ala < yla) {
        const int keski = ala + (yla - ala) / 2;
        if (venyma(keski) > 0.002) ala = keski + 1;
        else yla = keski;
    }
    int i = 1;
    for (; i < ala && i <= N; ++i) k[i - 1] = 1.0;
#if defined(__SSE2__)
    if (epsC >= 0) {
        const __m128d eps = _mm_set1_pd(epsC);
        const __m128d n = _mm_set1_pd(N);
        const __m128d raja = _mm_set1_pd(0.002);
        const __m128d yksi = _mm_set1_pd(1.0);
        for (; i + 1 <= N; i += 2) {
            const __m128d j = _mm_set_pd(N - i, N - i + 1);  // N - i + 1 for i and for i + 1
            const __m128d e = _mm_div_pd(_mm_mul_pd(eps, j), n);
            const __m128d v = _mm_sub_pd(yksi, _mm_div_pd(e, raja));
            _mm_storeu_pd(k + i - 1, _mm_sub_pd(yksi, _mm_mul_pd(v, v)));
        }
    }
#endif
    for (; i <= N; ++i) {
        const double e = venyma(i);
        k[i - 1] = e > 0.002 ? 1.0 : paraabeli(e);
    }
}

// The factors of the last strip set, kept while the top strain and the strip count
// stay the same from one depth to the next (always beyond 0.259 of the depth).
const double* kaistojenKertoimet(int N, double epsC) {
    thread_local std::vector<double> kerroin;
    thread_local int viimeN = -1;
    thread_local double viimeEps = 0;
    if (N != viimeN || epsC != viimeEps) {
        if (kerroin.size() < static_cast<std::size_t>(N)) kerroin.resize(static_cast<std::size_t>(N));
        kertoimet(N, epsC, kerroin.data());
        viimeN = N;
        viimeEps = epsC;
    }
    return kerroin.data();
}

// The factor of strip i alone, the same number the table holds for it.
double kerroinYksin(int N, double epsC, int i) {
    const double e = epsC * (N - i + 1) / N;
    return e > 0.002 ? 1.0 : paraabeli(e);
}

// How many strips from the top have the upper width: those whose lower edge i·td lies
// within the boundary (at it too, or short of it, by the rule). The lower edges deepen
// strip by strip, so they are the first ones.
int ylaKaistoja(const Kaistaleveys& k, int N, double td) {
    if (k.tapa == Kaistaleveys::Raja::Ei) return N;
    auto yla = [&](int i) {
        const double alareuna = i * td;
        return k.tapa == Kaistaleveys::Raja::AlareunaEnintaan ? alareuna <= k.raja : alareuna < k.raja;
    };
    const double arvio = k.raja / td;
    int K = !(arvio > 0) ? 0 : arvio >= N ? N : static_cast<int>(arvio);
    while (K < N && yla(K + 1)) ++K;
    while (K > 0 && !yla(K)) --K;
    return K;
}

}  // namespace

double Kaistajako::k(int i) const { return kerroin ? kerroin[i - 1] : kerroinYksin(N, epsC, i); }

Kaistajako kaistajako(const Kaistaleveys& k, int N, double x, double epsC, double fcd, bool taulukko) {
    Kaistajako j;
    j.N = N;
    j.epsC = epsC;
    if (N <= 0) return j;
    if (taulukko) j.kerroin = kaistojenKertoimet(N, epsC);
    const float t = yksittainen(x / N);
    j.td = t;
    j.puoli = j.td / 2;
    j.K = ylaKaistoja(k, N, j.td);
    j.ylempi = j.td * k.ylaLeveys * fcd;
    j.alempi = j.td * k.alaLeveys * fcd;
    return j;
}

namespace {

// The sums are part of the results: they are taken strip by strip, in order. A
// strip's force is its full force times its factor (times 1 exactly beyond 0.002).
void kaistat(const Kaistaleveys& k, int N, double x, double epsC, double fcd, double& Fc, double& M,
             const Kaistojenpiirto& piirto) {
    if (N <= 0) {
        Fc = M = 0;
        return;
    }
    const Kaistajako j = kaistajako(k, N, x, epsC, fcd);
    // As j.F(i) and j.y(i) give them, written out: the loop is the search's hottest.
    const double* kk = j.kerroin;
    const double ylempi = j.ylempi, alempi = j.alempi, td = j.td, puoli = j.puoli;
    const int K = j.K;
    double fc = 0, m = 0;
    for (int i = 1; i <= N; ++i) {
        const double F = (i <= K ? ylempi : alempi) * kk[i - 1];
        const double y = (i - 1) * td + puoli;
        fc += F;
        m += y * F;
    }
    if (piirto) piirto(j);
    Fc = fc;
    M = m;
}

// Strain of the top fibre at depth x, with the effective depth dr rounded to whole mm: the
// steel at dr held at 0.01 while x is at most 0.259 dr, beyond that 0.0035 at the top.
double venymaSyvyydella(double x, double dr) { return x <= 0.259 * dr ? 0.01 * x / (dr - x) : 0.0035; }

// No single-precision number lies from a to b (0 < a <= b): every comparison of a
// single with a number of that range comes out alike.
bool eiYksittaistaValilla(double a, double b) {
    if (!(a > 0 && a <= b && b < static_cast<double>(FLT_MAX))) return false;
    float f = static_cast<float>(b);
    if (static_cast<double>(f) > b) f = std::nextafter(f, 0.0f);
    return static_cast<double>(f) < a;
}

}  // namespace

bool puristuskaistojenRajat(const Kaistaleveys& k, int N, double x, double epsC, double fcd, double& FcAla,
                            double& FcYla, double& MAla, double& MYla) {
    // Below this strain the parabola's rounding (a few 2^-53 on factors near 0) would
    // weigh in the sums; the search never comes near it once a block can carry MEd. Up to
    // ten thousand strips the sums of j^3 below are whole numbers held exactly.
    if (N <= 0 || N > 10000 || !(epsC >= 1e-5 && epsC <= 1)) return false;
    const float t = yksittainen(x / N);
    const double td = t;
    const double ylempi = td * k.ylaLeveys * fcd, alempi = td * k.alaLeveys * fcd;
    const int K = ylaKaistoja(k, N, td);
    if (!(td > 1e-100 && td < 1e100)) return false;
    for (double w : {ylempi, alempi})
        if (!(w > 1e-100 && w < 1e100)) return false;
    // Counted from the bottom strip j = 1, the upper edge of strip j has the strain
    // epsC·j/N, that is rho·j of 0.002. The J lowest strips lie on the parabola, the ones
    // above them at full strength. The K strips at the top (j > N - K) have the upper width.
    const double n = N;
    const double rho = epsC / n / 0.002;
    double J = rho * n <= 1 ? n : std::floor(1 / rho);
    if (J > n) J = n;
    if (J < 0) J = 0;
    // Sums of j, j^2 and j^3 from 1 to q, whole numbers held exactly.
    auto T1 = [](double q) { return q * (q + 1) / 2; };
    auto T2 = [](double q) { return q * (q + 1) * (2 * q + 1) / 6; };
    auto T3 = [&](double q) { return T1(q) * T1(q); };
    // Over the strips j = a..b: the factors summed, plain and weighted by the strip centre
    // depth in thicknesses, i - 1/2 = N - j + 1/2. On the parabola the factor is
    // 2·rho·j - (rho·j)^2, at full strength 1.
    auto summat = [&](double a, double b, double& summa, double& momentti) {
        summa = momentti = 0;
        const double pa = a, pb = std::min(b, J);
        if (pa <= pb) {
            const double S1 = T1(pb) - T1(pa - 1), S2 = T2(pb) - T2(pa - 1), S3 = T3(pb) - T3(pa - 1);
            const double parabeli = 2 * rho * S1 - rho * rho * S2;
            summa += parabeli;
            momentti += (n + 0.5) * parabeli - (2 * rho * S2 - rho * rho * S3);
        }
        const double ta = std::max(a, J + 1), tb = b;
        if (ta <= tb) {
            const double m = tb - ta + 1;
            summa += m;
            momentti += m * (n + 0.5) - (T1(tb) - T1(ta - 1));
        }
    };
    double sy = 0, my = 0, sa = 0, ma = 0;
    summat(n - K + 1, n, sy, my);
    summat(1, n - K, sa, ma);
    const double Fc = ylempi * sy + alempi * sa;
    const double M = (ylempi * my + alempi * ma) * td;
    if (!(Fc > 1e-100 && Fc < 1e100 && M > 1e-100 && M < 1e100)) return false;
    // The strips summed in order and this closed form differ by rounding alone: some
    // (N + 8)·2^-53 of the sums, a few dozen times that where a few wide strips sit over
    // many narrow ones, and never 4e-13 over a wide random sweep of blocks. A ten-billionth
    // leaves a wide margin and is narrow enough that a step seldom falls back on the strips.
    constexpr double vara = 1e-10;
    FcAla = Fc * (1 - vara);
    FcYla = Fc * (1 + vara);
    MAla = M * (1 - vara);
    MYla = M * (1 + vara);
    return true;
}

// The previous section's results must not stand as if they were this one's: the rows
// are blanked as a changed input box blanks them. The help panel opens as it opens
// for the notes, and says why there are no results instead.
bool eiRatkaisua(Ohjelma& o, Keskeytys syy) {
    Devezavi& dz = o.Devezavi();
    Suunnittelutila& t = o.tila;
    t.taivutusKeskeytyi = true;
    t.mitoitusHyvaksytty = false;
    // Nor has it a service state: an earlier section's must not be read as this one's
    // (the deflection window shows its depth).
    t.kayttotilaLaskettu = t.jannemitatLaskettu = t.kayttotilaEiLoytynyt = false;
    dz.rivitTyhjiksi(1, 17);
    dz.Ohjelokero_esille();
    dz.Ohjelokero.Cls();
    // The numeric report gives the same words in place of the design.
    t.keskeytysSelitys = keskeytyksenSelitys(syy);
    dz.Ohjelokero.Print(t.keskeytysSelitys);
    tankolukuHuomautus(o);
    return false;
}

void kieltaydy(Ohjelma& o, const std::string& viesti) {
    o.tila.keskeytysSelitys = viesti;
    o.app().MsgBox(viesti);
}

void tankolukuHuomautus(Ohjelma& o) {
    if (!o.tila.tankolukuHuomautus.empty()) o.Devezavi().Ohjelokero.Print(o.tila.tankolukuHuomautus);
}

bool haettavissa(const Suunnittelutila& t, double leveys, double d) {
    return leveys > 0 && d > 0 && t.fcd > 0 && std::isfinite(leveys) && std::isfinite(d) && std::isfinite(t.fcd);
}

void puristuskaistat(const Kaistaleveys& k, int N, double x, double epsC, double fcd, double& Fc, double& M,
                     const Kaistojenpiirto& piirto) {
    kaistat(k, N, x, epsC, fcd, Fc, M, piirto);
}

bool minimiraudoitus(Suunnittelutila& t, double b, double d) {
    double Asmin = 0.26 * t.fctm / t.fyk * b * d;
    if (Asmin < 0.0013 * b * d) Asmin = 0.0013 * b * d;
    // A width near the ends of the double range (a ledge typed near 1E308 makes the mean
    // width so) overflows the area: it is not known, and no earlier run's may stand for it.
    if (!std::isfinite(Asmin)) return false;
    t.Asmin = Asmin;
    return true;
}

bool neutraaliakselinHaku(Ohjelma& o, const Hakusaannot& s) {
    Suunnittelutila& t = o.tila;

    // Set-up: the strain rule works with the rounded depth, the step with the exact
    // one. A section without width, depth or strength has nothing to search.
    std::int16_t dr = 0;
    if (!storeInt16(dr, s.d) || !(s.dx > 0) || !std::isfinite(s.dx)) return eiRatkaisua(o);
    if (!haettavissa(t, std::min(s.kaistat.ylaLeveys, s.kaistat.alaLeveys), s.d))
        return eiRatkaisua(o, Keskeytys::Mitat);
    t.dTanko = dr;
    t.x = 0;
    const double tarve = t.MEd * 1000000 / (0.95 * s.d);

    // A step may be judged on bounds of the strip sums instead of the sums themselves
    // (see below).
    const bool rajoista = s.summaRajoista;
    // Set once the type has accepted a step whose bars fell short of the concrete force,
    // and once bars have been laid out at all.
    bool tangotVajaat = false, tangotAsetettu = false;
    // What the steps showed, for the reason a search without result gives: a depth that
    // passed the pre-test, a layout that carried the concrete force, one that fell short of
    // it, and one that found no room for a single bar in a row.
    bool esitestiLapi = false, tasapainossa = false, vajaaAsettelu = false, eiTankoaRiviin = false;
    // The balance of a fixed steel: the deepest depth so far whose bars all reach the
    // concrete force.
    bool onEhdokas = false;
    double ehdokas = 0;
    // Whether the bounds of the strip sums at the depth t.x fix all a step does with them
    // (see below): then Fc holds the upper bound of the force and ac its lever, and the
    // bounds are left in FcAla and FcYla.
    auto rajoillaRatkeaa = [&](int N, double& FcAla, double& FcYla) {
        double MAla = 0, MYla = 0;
        if (!(rajoista && puristuskaistojenRajat(s.kaistat, N, t.x, t.epsC, t.fcd, FcAla, FcYla, MAla, MYla) &&
              yksittainen(MAla / FcYla) == yksittainen(MYla / FcAla) && eiYksittaistaValilla(FcAla, FcYla)))
            return false;
        t.Fc = FcYla;
        t.ac = yksittainen(MAla / FcYla);
        return true;
    };
    auto ylapinnanVenyma = [&] { t.epsC = venymaSyvyydella(t.x, dr); };

    for (;;) {
        // Next depth.
        const double edellinen = t.x;
        t.x = t.x + s.dx;
        if (!(t.x > edellinen)) return eiRatkaisua(o);
        t.Fc = 0;
        double M = 0;
        // Set while Fc holds the upper bound of the block's force instead of the force.
        bool rajalla = false;
        // The strips of a depth are drawn once.
        bool piirretty = false;
        auto kaistoittain = [&] {
            puristuskaistat(s.kaistat, s.kaistoja ? s.kaistoja(t.x) : 1000, t.x, t.epsC, t.fcd, t.Fc, M,
                            piirretty ? Kaistojenpiirto{} : s.kaistanPiirto);
            piirretty = true;
            t.ac = yksittainen(M / t.Fc);
        };
        // Whatever ends the search leaves the force itself, strip by strip.
        auto loppuu = [&](Keskeytys syy = Keskeytys::Lukualue) {
            if (rajalla) kaistoittain();
            return eiRatkaisua(o, syy);
        };

        // Top strain and stress.
        ylapinnanVenyma();
        const double sc = t.epsC > 0.002 ? t.fcd : t.fcd * paraabeli(t.epsC);

        // Pre-test: only a depth where a rectangular block could carry MEd at 0.95 d pays
        // for the strips and the bar layout.
        if (!s.esitesti || 0.8 * t.x * s.esitestiLeveys * sc > tarve) {
            esitestiLapi = true;
            // Strips, then the bars laid out for their force, then the type's judgement.
            const int N = s.kaistoja ? s.kaistoja(t.x) : 1000;
            // The sums need not be taken strip by strip where their bounds already fix
            // all the step does with them: ac rounds to the same single from every
            // force and moment within the bounds, and no single (every steel force of
            // the layout is one) lies within the force's bounds, so the layout stops at
            // the same bar. The upper bound then stands in for Fc; the acceptance only
            // grows with Fc, so a step it rejects with the bound is one it rejects.
            double FcAla = 0, FcYla = 0;
            rajalla = rajoillaRatkeaa(N, FcAla, FcYla);
            if (rajalla) {
                if (s.kaistanPiirto) {
                    s.kaistanPiirto(kaistajako(s.kaistat, N, t.x, t.epsC, t.fcd, false));
                    piirretty = true;
                }
            } else {
                kaistoittain();
            }
            if (!Taivutusveto(o, t.x, t.Fc)) return loppuu();
            tangotAsetettu = true;
            // Every layout places the first bar of a row that has room for one.
            if (t.tankolukuV == 0) eiTankoaRiviin = true;
            // An acceptance that does not only grow with Fc is judged on the force itself
            // unless both bounds give it the same.
            if (rajalla && s.rajoillaAvoin && s.rajoillaAvoin(o, FcAla, FcYla)) {
                kaistoittain();
                rajalla = false;
            }
            bool hyvaksytty = false;
            if (!s.hyvaksynta(o, hyvaksytty)) return loppuu();
            // Bars that stopped short of the concrete force (the rows full, a bar at or
            // above x, or no bar at all) cannot carry what the type's conditions credit
            // them with: such a step is never accepted. Fs against the bound decides as
            // against the force itself, since no single lies within the bounds.
            const bool vajaa = !(t.Fs >= t.Fc);
            (vajaa ? vajaaAsettelu : tasapainossa) = true;
            if (s.tasapainoon) {
                // Whether the bars reach the concrete force does not depend on where within
                // the bounds it lies; the depth accepted is worked out again in full.
                if (hyvaksytty && !vajaa) {
                    onEhdokas = true;
                    ehdokas = t.x;
                } else if (onEhdokas) {
                    // Past the balance: it lies between the depth before and this one. The
                    // step is halved ten times (to a thousandth of a millimetre, as the bars'
                    // force only falls and the concrete's only grows with the depth), and
                    // the deepest depth whose bars still reach the concrete force is laid out
                    // again and accepted: its forces are then the same to a hair, and so is
                    // the capacity worked from their mean.
                    // A halving step only asks whether the depth is short of the balance:
                    // it may be judged on the bounds of the strip sums as a full step is
                    // (the layout and the answer are the same within them); the depth
                    // accepted is summed strip by strip.
                    piirretty = true;
                    rajalla = false;
                    auto riittaa = [&](double xk, bool& ok, bool tarkasti) {
                        t.x = xk;
                        ylapinnanVenyma();
                        double FcA = 0, FcY = 0;
                        bool rajoilla = !tarkasti && rajoillaRatkeaa(s.kaistoja ? s.kaistoja(t.x) : 1000, FcA, FcY);
                        if (!rajoilla) kaistoittain();
                        ok = Taivutusveto(o, t.x, t.Fc);
                        if (ok && rajoilla && s.rajoillaAvoin && s.rajoillaAvoin(o, FcA, FcY)) {
                            kaistoittain();
                            rajoilla = false;
                        }
                        ok = ok && s.hyvaksynta(o, hyvaksytty);
                        // A step that ends the search leaves the force itself.
                        if (!ok && rajoilla) kaistoittain();
                        return ok && hyvaksytty && t.Fs >= t.Fc;
                    };
                    double ala = ehdokas, yla = t.x;
                    bool ok = true;
                    for (int i = 0; i < 10; ++i) {
                        const double keski = (ala + yla) / 2;
                        if (riittaa(keski, ok, false)) ala = keski;
                        else yla = keski;
                        if (!ok) return eiRatkaisua(o);
                    }
                    if (!riittaa(ala, ok, true)) return eiRatkaisua(o);
                    t.mitoitusHyvaksytty = true;
                    return true;
                }
                hyvaksytty = false;
            }
            // Once such a step is known, the next one is refused without its strips.
            if (hyvaksytty && rajalla && !(vajaa && tangotVajaat)) {
                // Accepted on the bound: judged again on the force itself.
                kaistoittain();
                rajalla = false;
                if (!s.hyvaksynta(o, hyvaksytty)) return eiRatkaisua(o);
            }
            if (hyvaksytty && vajaa) {
                hyvaksytty = false;
                tangotVajaat = true;
            }
            if (hyvaksytty) {
                t.mitoitusHyvaksytty = true;
                return true;
            }
        }

        // Depth limit, with dTanko as the latest layout left it. The user is told the cause
        // the steps established: bars that fell short where the type would have accepted,
        // not one bar in a row, a given count that even the deepest layout did not reach,
        // layouts that carried the concrete force (or a concrete block that could carry the
        // moment at no depth) without equilibrium, bars that never reached the concrete force.
        // Where none was seen, only that there is no result.
        const double raja = s.rajaYksinkertaisena ? static_cast<double>(yksittainen(s.rajaKerroin * t.dTanko))
                                                  : s.rajaKerroin * t.dTanko;
        auto syy = [&] {
            // A fixed steel whose bars still outweigh the concrete at the limit: a given one
            // is told it did not come about, a designed one as a section without balance.
            if (onEhdokas)
                return s.lukuVajaa == Keskeytys::AnnettuLuku ? Keskeytys::AnnettuLuku : Keskeytys::Tasapaino;
            if (tangotVajaat) return Keskeytys::Tangot;
            if (eiTankoaRiviin) return Keskeytys::EiMahdu;
            if (tangotAsetettu && t.tankoluku > 0 && t.tankolukuV < t.tankoluku) return s.lukuVajaa;
            if (tasapainossa || !esitestiLapi) return Keskeytys::Tasapaino;
            return vajaaAsettelu ? Keskeytys::Tangot : Keskeytys::EiRatkaisua;
        };
        if (t.x >= raja) return loppuu(syy());
    }
}

bool palkinHyvaksynta(Ohjelma& o, const Palkkiehdot& e, bool& hyvaksytty) {
    Suunnittelutila& t = o.tila;
    hyvaksytty = false;
    // Lever arm and required steel.
    const float z = yksittainen(static_cast<float>(t.dTanko) - t.ac);
    if (e.varsiTalteen) {
        t.zV = z;
        t.zInt = Int(t.zV);
        t.xInt = Int(t.x);
    }
    // A step without a lever arm carries nothing: not accepted, and nothing divides by it.
    if (!(z > 0)) return true;
    // The area needed at the stress the bars reach.
    const double sigma = teraksenJannitys(t);
    double As0 = 0;
    if (e.As0LeikatustaVarresta) {
        if (!(t.zInt > 0)) return true;
        As0 = t.MEd / t.zInt / sigma * 1000000;
    } else {
        As0 = Int(t.MEd * 1000000 / (z * sigma));
    }
    if (!std::isfinite(As0)) return false;
    t.As0 = As0;

    // Acceptance. A layout that placed no bar has no force ratio: not accepted.
    const double Fs = t.Fs;
    const bool a = (t.Fc + Fs) / 2 * z / 1000000 >= t.MEd;
    const bool b = Fs != 0 && t.Fc / Fs >= 0.99;
    const bool c = e.terasTiukasti ? Fs > t.Asmin * t.fyd : Fs >= t.Asmin * t.fyd;
    const bool d = t.tankolukuI >= t.tankoluku;
    const bool ee = !e.vahimmaisTankoluku || t.tankolukuI >= t.tankolukuMin;
    hyvaksytty = a && b && c && d && ee;
    return true;
}

bool suorakaiteenHyvaksynta(Ohjelma& o, bool& hyvaksytty) { return palkinHyvaksynta(o, Palkkiehdot{}, hyvaksytty); }

double teraksenJannitys(const Suunnittelutila& t) {
    const double fyd = t.fyd;
    // The last bar laid is the least strained: where it yields, every bar does.
    if (!(t.sigmaS < fyd)) return fyd;
    const double ki = t.tankoIndeksi;
    if (!(ki >= 1 && ki <= Tankosijoittelu::kKokoja)) return fyd;
    const double A = t.tankoA[static_cast<std::size_t>(ki)] * t.tankolukuV;
    const double Fs = t.Fs;
    if (!(A > 0) || !(Fs > 0)) return fyd;
    return Fs / A;
}

bool tasapainonTeraala(const Suunnittelutila& t, const Hakusaannot& s, double dT, double& As) {
    As = 0;
    if (!(t.MEd > 0)) return true;
    std::int16_t dr = 0;
    if (!storeInt16(dr, s.d) || !(dT > 0) || !std::isfinite(dT) || !(t.fcd > 0)) return false;
    const double tarve = t.MEd * 1000000;
    // The block at depth x: its force and its lever arm to the steel. Where the closed sums
    // hold they stand for the strips (within a ten-billionth), which a depth found to a
    // billionth of dT does not feel; the depth found is summed strip by strip.
    struct Lohko {
        double Fc = 0, z = 0, epsC = 0;
        double M() const { return Fc * z; }
    };
    auto lohko = [&](double x, bool kaistoittain) {
        Lohko l;
        l.epsC = venymaSyvyydella(x, dr);
        const int N = s.kaistoja ? s.kaistoja(x) : 1000;
        double FcAla = 0, FcYla = 0, MAla = 0, MYla = 0, Mc = 0;
        if (!kaistoittain && puristuskaistojenRajat(s.kaistat, N, x, l.epsC, t.fcd, FcAla, FcYla, MAla, MYla)) {
            l.Fc = (FcAla + FcYla) / 2;
            Mc = (MAla + MYla) / 2;
        } else {
            puristuskaistat(s.kaistat, N, x, l.epsC, t.fcd, l.Fc, Mc);
        }
        l.z = l.Fc > 0 ? dT - Mc / l.Fc : 0;
        return l;
    };
    // The block grows stronger with the depth as far as the steel (its lever arm shortens
    // much more slowly than its force grows): the depth that carries MEd, halved down to.
    if (!(lohko(dT, false).M() >= tarve)) return false;
    double ala = 0, yla = dT;
    for (int i = 0; i < 64 && yla - ala > 1e-9 * dT; ++i) {
        const double keski = (ala + yla) / 2;
        (lohko(keski, false).M() >= tarve ? yla : ala) = keski;
    }
    const Lohko l = lohko(yla, true);
    const double epsS = l.epsC * (dT - yla) / yla;
    const double sigma = std::min(kTeraksenKimmomoduuli * epsS, static_cast<double>(t.fyd));
    As = tarve / (l.z * sigma);
    return std::isfinite(As) && As > 0;
}

namespace {

// What the slab's two acceptances share: the lever arm, uncut in zInt until a depth is
// accepted. False, with nothing more to judge, for a step without a lever arm or forces.
bool laatanVarsi(Suunnittelutila& t) {
    const float z = yksittainen(static_cast<float>(t.dTanko) - t.ac);
    t.zInt = z;
    const double Fs = t.Fs;
    return z > 0 && t.Fc + Fs > 0;
}

}  // namespace

double laatanKapasiteetti(const Suunnittelutila& t) { return (t.Fc + t.Fs) / 2 * t.zInt / 1000000; }

bool laatanTasapaino(Ohjelma& o, bool& hyvaksytty) {
    Suunnittelutila& t = o.tila;
    hyvaksytty = laatanVarsi(t) && t.tankolukuI >= t.tankoluku;
    return true;
}

bool laatanHyvaksynta(Ohjelma& o, bool& hyvaksytty) {
    Suunnittelutila& t = o.tila;
    hyvaksytty = false;
    const double Fs = t.Fs;
    if (!laatanVarsi(t)) return true;

    // The capacity as computed must reach MEd as typed.
    const bool a = laatanKapasiteetti(t) >= t.MEd;
    const bool b = std::abs(t.Fc - Fs) / ((t.Fc + Fs) / 2) <= 0.15;
    const bool c = Fs >= t.Asmin * t.fyd;
    const bool d = t.tankolukuI >= t.tankoluku;
    hyvaksytty = a && b && c && d;
    return true;
}

bool laatanRajatAvoimet(Ohjelma& o, double FcAla, double FcYla) {
    Suunnittelutila& t = o.tila;
    const double Fc = t.Fc;
    // The acceptance at either bound; what it writes does not depend on Fc, and the
    // capacity only grows with it.
    bool hyvaksytty[2] = {false, false};
    const double rajat[2] = {FcAla, FcYla};
    bool avoin = false;
    for (int i = 0; i < 2; ++i) {
        t.Fc = rajat[i];
        if (!laatanHyvaksynta(o, hyvaksytty[i])) avoin = true;
        // The forces' difference rule is taken as decided only well clear of its limit.
        const double Fs = t.Fs;
        const double ero = std::abs(t.Fc - Fs) / ((t.Fc + Fs) / 2);
        if (!(std::abs(ero - 0.15) > 1e-9)) avoin = true;
    }
    t.Fc = Fc;
    return avoin || hyvaksytty[0] != hyvaksytty[1];
}

Hakusaannot suorakaiteenHakusaannot(Ohjelma& o) {
    const Suunnittelutila& t = o.tila;
    Hakusaannot s;
    s.d = t.d;
    s.dx = t.d / 10000;
    s.esitestiLeveys = t.B;
    s.kaistat.ylaLeveys = t.B;
    s.kaistat.alaLeveys = t.B;
    s.kaistoja = [](double) { return 1000; };
    s.hyvaksynta = suorakaiteenHyvaksynta;
    s.summaRajoista = true;
    s.rajaKerroin = t.xRajaSuhde;
    return s;
}

Hakusaannot tPalkinHakusaannot(Ohjelma& o) {
    const Suunnittelutila& t = o.tila;
    Hakusaannot s = suorakaiteenHakusaannot(o);
    // The whole flange width in the pre-test and in the strips wholly within the
    // flange; the strip the flange underside cuts counts with the web only.
    const double bt = t.B + t.bf1 + t.bf2;
    s.esitestiLeveys = bt;
    s.kaistat = {bt, t.B, t.hf, Kaistaleveys::Raja::AlareunaEnintaan};
    s.kaistoja = [](double) { return 100; };
    s.hyvaksynta = [](Ohjelma& oo, bool& h) {
        Palkkiehdot e;
        e.terasTiukasti = false;
        e.vahimmaisTankoluku = false;
        e.As0LeikatustaVarresta = true;
        return palkinHyvaksynta(oo, e, h);
    };
    return s;
}

Hakusaannot leukapalkinHakusaannot(Ohjelma& o) {
    const Suunnittelutila& t = o.tila;
    Hakusaannot s = suorakaiteenHakusaannot(o);
    // The ledges join the strips that reach their top face; the pre-test never counts them.
    s.kaistat = {t.B, t.B + t.bLeuka1 + static_cast<double>(t.bLeuka2), t.H - t.hLeuka,
                 Kaistaleveys::Raja::AlareunaAlle};
    s.hyvaksynta = [](Ohjelma& oo, bool& h) {
        Palkkiehdot e;
        e.vahimmaisTankoluku = false;
        e.varsiTalteen = false;
        return palkinHyvaksynta(oo, e, h);
    };
    s.rajaKerroin = 0.5;
    s.rajaYksinkertaisena = false;
    return s;
}

Hakusaannot laatanHakusaannot(Ohjelma& o, bool nimetty) {
    const Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    Hakusaannot s;
    s.d = t.dLaatta;
    s.dx = 1;
    s.esitesti = false;
    s.kaistat.ylaLeveys = t.bLaatta;
    s.kaistat.alaLeveys = t.bLaatta;
    s.kaistoja = [](double x) {
        const double n = Int(x) + 100;
        return n > 1000 ? 1000 : static_cast<int>(n);
    };
    // Every strip of every depth tried leaves a grey line of its force beside the slab:
    // Line (xe, y0 + y mk)-Step(F kF, 0), strip by strip.
    const double kF = kuva.ScaleWidth() / (20 * t.fcd * t.bLaatta);
    const double xe = t.x0 + t.bLaatta * t.mk;
    const double y0 = t.y0, mk = t.mk;
    s.kaistanPiirto = [&kuva, kF, xe, y0, mk](const Kaistajako& j) {
        StepLineRun r;
        r.x1 = static_cast<float>(xe);
        r.y0 = y0;
        r.ky = mk;
        r.kx = kF;
        r.n = static_cast<std::size_t>(j.N);
        r.upper = static_cast<std::size_t>(j.K);
        r.yStep = j.td;
        r.yStart = j.puoli;
        r.lenUpper = j.ylempi;
        r.lenLower = j.alempi;
        // The strain of the strips' upper edges falls strip by strip, and the factor with
        // it: every step of its working (a product and quotient by positive numbers, the
        // parabola on [0, 1]) keeps the order.
        r.factorsNeverGrow = true;
        // Each factor worked out when a line needs it, as the table holds it: the strip
        // count and the top strain are all it takes.
        r.factorState = {static_cast<double>(j.N), j.epsC, 0, 0};
        r.factorOf = [](const std::array<double, 4>& s, std::size_t i) {
            return kerroinYksin(static_cast<int>(s[0]), s[1], static_cast<int>(i) + 1);
        };
        // And each strip's factor grows with the top strain, for the same reason.
        r.factorsRiseWithState = true;
        kuva.StepLines(r, QBColor(8));
    };
    s.hyvaksynta = laatanHyvaksynta;
    // The forces' difference does not only grow with Fc: a step is judged on the bounds
    // where both give the same answer, clear of the 15 % rule.
    s.summaRajoista = true;
    s.rajoillaAvoin = laatanRajatAvoimet;
    s.rajaKerroin = t.xRajaSuhde;
    if (nimetty) {
        s.hyvaksynta = laatanTasapaino;
        s.rajoillaAvoin = {};
        s.tasapainoon = true;
    }
    return s;
}


}  // namespace morvik

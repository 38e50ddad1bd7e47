// The tension-bar layout of one trial depth: bars of the chosen size placed from the
// bottom row upwards, left to right, each at the stress its strain gives, until their
// force reaches the concrete force; then the spacing and the centre of every bar.
// Beams, narrow slabs and the wide slab strip differ in the free width, the bar depth
// and the spacing.
#include <cmath>

#include "materials/detaljointi.h"
#include "analysis/taivutus.h"
#include "diagrams/kuva.h"
#include "materials/materiaalit.h"

namespace morvik {

using namespace platform;

namespace {

enum class Leveys { Palkki, Kapea, Levea };

}  // namespace

bool Taivutusveto(Ohjelma& o, const double& x, const double& Fc) {
    Suunnittelutila& t = o.tila;
    Tankosijoittelu& ts = t.tankosijoittelu;
    const double ki = t.tankoIndeksi;
    if (!(ki >= 1 && ki <= Tankosijoittelu::kKokoja)) return false;
    const int k = static_cast<int>(ki);
    const double D = t.tankoD[static_cast<std::size_t>(k)];
    const double A = t.tankoA[static_cast<std::size_t>(k)];

    const Leveys laji = t.poikkileikkaus() != Tyyppi::Laatta          ? Leveys::Palkki
                        : t.laattatyyppi == "Kapea" ? Leveys::Kapea
                                                    : Leveys::Levea;
    const bool laatta = laji != Leveys::Palkki;

    // The steel force, its moment sum and the bars' depth start from nothing. So does the
    // depth of the topmost row: only a layout that runs to its coordinates gives one, and a
    // layout cut short must not hand on the depth of an earlier one (of another section,
    // perhaps) to the side bars of the web.
    t.Fs = 0;
    double summa = 0;  // first moment of the bar forces about the top face
    t.dTanko2 = 0;
    t.yRivi2 = 0;

    // The stirrup's bend moves the outer bars of the bottom row in and up, and
    // sets the pitch of the rows.
    t.telaD28 = nearestInt16(Taivutustelanhalk(t.terasLaatu, t.Dw));
    const double sc = 0.16 * (t.telaD28 - t.tankoD[static_cast<std::size_t>(k)]);
    t.tankovali = t.raekoko >= 17 ? static_cast<std::int16_t>(t.raekoko + 3) : std::int16_t{20};
    if (D > t.tankovali) t.tankovali = nearestInt16(D);
    t.rivivali = nearestInt16(D + t.tankovali + sc);

    // The width free for bars, and the fewest bars it takes.
    if (laji == Leveys::Palkki) t.vapaaLeveys = yksittainen(t.B - t.cSivu1 - t.cSivu2 - 2 * t.Dw);
    if (laji == Leveys::Kapea) t.vapaaLeveys = yksittainen(t.bLaatta - t.cSivu1 - t.cSivu2 - 2 * t.Dw);
    if (laji == Leveys::Levea) t.vapaaLeveys = yksittainen(1000.0 - t.tankovali);
    const double w = t.vapaaLeveys;
    if (w >= 900) t.tankolukuMin = 5;
    else if (w >= 600) t.tankolukuMin = 4;
    else if (w >= 300) t.tankolukuMin = 3;
    else if (w >= 80) t.tankolukuMin = 2;
    else if (w >= 36) t.tankolukuMin = 1;

    // The layout starts empty.
    t.tankolukuV = 0;
    ts.nollaaRivit(k);

    // Depth of a bar centre of a row, before the corner shift.
    auto syvyys = [&](int rivi) {
        return laatta ? t.hLaatta - (t.cAla + D / 2 + (rivi - 1) * t.rivivali)
                      : t.H - (t.cAla + t.Dw + D / 2 + (rivi - 1) * t.rivivali);
    };

    // Bars are added row by row, each as wide as the free width allows, until the steel
    // force balances the concrete's.
    bool valmis = false;
    for (int rivi = 1; rivi <= 10 && !valmis; ++rivi) {
        int rivissa = 0;
        for (int tanko = 1; tanko <= Tankosijoittelu::kRivinTankoja; ++tanko) {
            double leveys = 0;
            Tankorivin_leveys(tanko, D, 0, 0, t.tankovali, leveys);
            if (leveys > t.vapaaLeveys) break;
            t.tankolukuV = t.tankolukuV + 1;
            ++rivissa;
            ts.asetaAsTaulu(k, A * t.tankolukuV);
            ts.asetaRivitKoko(k, rivi);
            ts.asetaNRivi(k, rivi, rivissa);

            // The bar's depth is the whole millimetre the record holds; it serves
            // the compression-zone test, the strain and the moment sum alike.
            if (!ts.asetaYTanko(k, rivi, tanko, t.y0 + t.mk * syvyys(rivi))) return false;
            const double y = ts.yTanko(k, rivi, tanko);
            if (y <= x) {
                t.rasitusaste = 1;
                return true;
            }

            // The bar's strain from the plane section, and its stress, capped at the design strength.
            const double eps = t.epsC * (y - x) / x;
            if (rivi == 1) t.epsS1 = yksittainen(eps);
            double sigma = kTeraksenKimmomoduuli * eps;
            if (sigma >= t.fyd) sigma = t.fyd;
            t.sigmaS = sigma;

            // The last bar of a slab's given spacing may count in part.
            double Aeff = A;
            if (laatta && t.tankolukuV == t.tankoluku && t.viimeisenTangonOsuus > 0) Aeff = A * t.viimeisenTangonOsuus;
            t.Fs = yksittainen(t.Fs + sigma * Aeff);
            summa += sigma * Aeff * y;

            // The depth of the steel's resultant, to the whole millimetre.
            std::int16_t dT = 0;
            if (!storeInt16(dT, summa / t.Fs)) return false;
            t.dTanko = dT;
            t.dTanko2 = dT;

            // Enough steel: the layout is complete.
            if (t.Fs >= Fc) {
                valmis = true;
                break;
            }
        }
        if (t.Fs >= Fc) valmis = true;
    }

    // The bar count, the lever arm and the area this layout requires.
    ts.asetaNKoko(k, t.tankolukuV);
    t.tankolukuI = nearestInt16(t.tankolukuV);
    t.zV = yksittainen(static_cast<float>(t.dTanko) - t.ac);
    const double As0 = t.MEd / t.zV / t.fyd * 1000000;
    if (std::isfinite(As0)) t.As0 = As0;

    // The spacing spreads row 1 over the free width; a wide slab takes the spacing
    // that gives the required area per metre, or the one the user gave.
    const int riveja = ts.rivitKoko(k);
    if (riveja < 1) return true;
    int n1 = ts.nRivi(k, 1);
    if (n1 > 1) ts.asetaJako(k, (t.vapaaLeveys - D) / (n1 - 1));
    else {
        n1 = 1;
        ts.asetaNRivi(k, 1, 1);
    }
    if (laji == Leveys::Levea) {
        // No required area (no design moment): the widest spacing.
        double j = t.As0 != 0 ? ts.AsTaulu(k) * (1000.0 / n1) / t.As0 : 1000.0;
        if (t.annettuTankolukuI != 0) j = t.annettuJako;
        if (!(yksittainen(j) <= 1000)) j = 1000;
        ts.asetaJako(k, j);
    }
    const double jako = ts.jako(k);

    // Every bar's centre across the width, the outer bars of the bottom row shifted by the bend.
    const double L = t.cAla + t.DristI + 4 + sc;
    const double ympyraY = t.y0 + t.mk * (t.cYla + 8) + 4;
    for (int rivi = 1; rivi <= riveja && rivi <= Tankosijoittelu::kKoordinaattirivit; ++rivi) {
        const int n = ts.nRivi(k, rivi);
        for (int tanko = 1; tanko <= n && tanko <= Tankosijoittelu::kRivinTankoja; ++tanko) {
            const bool ensimmainen = rivi == 1 && tanko == 1;
            const bool viimeinen = rivi == 1 && tanko == n;
            double xt = 0;
            if (laji == Leveys::Palkki) xt = t.cSivu1 + t.Dw + D / 2 + (tanko - 1) * jako;
            if (laji == Leveys::Kapea) xt = t.cSivu1 + t.DristI + D / 2 + (tanko - 1) * jako;
            if (laji == Leveys::Levea) xt = (1000 - (n - 1) * jako) / 2 + (tanko - 1) * jako;
            if (ensimmainen) xt += sc;
            if (viimeinen) xt -= sc;

            double y = syvyys(rivi);
            if (!laatta) t.yRivi2 = yksittainen(y);
            if (ensimmainen) {
                t.yTankoTalteen = y;
                y -= sc;
            }
            if (viimeinen) {
                t.yTankoTalteen2 = y;
                y -= sc;
            }
            // A shorter upper row keeps its last bar at the right-hand side.
            if (rivi > 1 && tanko == n && n <= n1) xt = laatta ? t.bLaatta - t.cSivu2 - D / 2 : t.B - t.cSivu2 - t.Dw - D / 2;

            if (!ts.asetaXTanko(k, rivi, tanko, t.x0 + t.mk * xt)) return false;
            if (!ts.asetaYTanko(k, rivi, tanko, t.y0 + t.mk * y)) return false;

            if (laji == Leveys::Kapea) {
                morvik::Kuva& kuva = o.Kuva();
                if (tanko == 1) kuva.Circle(t.x0 + t.mk * L, ympyraY, 4 * t.mk);
                if (tanko == n) kuva.Circle(t.x0 + t.mk * (t.bLaatta - L), ympyraY, 4 * t.mk);
            }
        }
    }
    return true;
}

}  // namespace morvik

// Layout of the top (compression-face) bars of a beam: how many bars of the main
// size supply the area Asp, how they fall into rows between the stirrup legs, and
// the centre of every bar. Results go into the top set of the bar-layout record.
#include <cmath>

#include "materials/detaljointi.h"
#include "analysis/leikkaus.h"
#include "analysis/taivutus.h"
#include "platform/text/numbers.h"

namespace morvik {

namespace {

constexpr int kYlaRiveja = 5;      // rows of top bars at most
constexpr int kYlaRivinTankoja = 20;  // bars of a row at most

// A coordinate as the record keeps it: the nearest whole number, halves to even.
double pyorista(double v) { return platform::nearestInt16(v); }

}  // namespace

void Tangot_ylapinta(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    const double indeksi = t.tankoIndeksi;
    if (!(indeksi >= 1 && indeksi <= Tankosijoittelu::kKokoja) || indeksi != std::floor(indeksi)) return;
    const int i = static_cast<int>(indeksi);
    const std::int16_t D = t.tankoD[static_cast<std::size_t>(i)];
    const std::int16_t A1 = t.tankoA[static_cast<std::size_t>(i)];
    Tankosijoittelu& yla = t.tankosijoitteluYla;
    const bool tPalkki = t.poikkileikkaus() == Tyyppi::Laattapalkki;

    // Free width inside the stirrup, the stirrup's mandrel and the clear spacing of the
    // bars (20 mm, or the aggregate size plus 3 mm for coarse aggregate; never below
    // the bar size).
    const double lisa = tPalkki ? t.ylareunaLisa : 0;
    const double A = t.Asp;
    t.vapaaLeveys = yksittainen(t.B - t.cSivu2 - t.cSivu1 - 2 * t.Dw);
    t.tankolukuV = 0;
    const Rivijako jako = rivijako(t, D);
    t.telaD28 = jako.telaD28;
    double k = jako.sc;
    t.tankovali = jako.tankovali;

    // Counting: rows as full as the free width allows, until the area exceeds A.
    // The slot starts empty, so that a web too narrow for one bar does not inherit
    // the rows and the area of an earlier calculation.
    yla.asetaNKoko(i, 0);
    yla.asetaRivitKoko(i, 0);
    yla.nollaaRivit(i);
    yla.asetaAsTaulu(i, 0);
    t.tankolukuV = 0;
    bool riittaa = false;
    for (int r = 1; r <= kYlaRiveja && !riittaa; ++r) {
        yla.asetaRivitKoko(i, r);
        int n = 0;
        for (int j = 1; j <= kYlaRivinTankoja; ++j) {
            double leveys = 0;
            Tankorivin_leveys(j, D, 0, 0, t.tankovali, leveys);
            if (leveys > t.vapaaLeveys) break;
            t.tankolukuV = t.tankolukuV + 1;
            ++n;
            yla.asetaAsTaulu(i, t.tankolukuV * A1);
            yla.asetaRivitKoko(i, r);
            yla.asetaNRivi(i, r, n);
            if (yla.AsTaulu(i) > A) break;
        }
        riittaa = yla.AsTaulu(i) > A;
    }
    yla.asetaNKoko(i, t.tankolukuV);

    // Positions. The row pitch takes 20 mm, not the clear spacing.
    t.telaD28 = platform::nearestInt16(Taivutustelanhalk(t.terasLaatu, t.Dw));
    k = 0.16 * (t.telaD28 - D);
    const double p = D + 20 + k;
    const float puoliD = static_cast<float>(D) / 2;
    const double mk = t.mk;
    for (int r = 1; r <= yla.rivitKoko(i); ++r) {
        if (yla.nRivi(i, 1) > 1)
            yla.asetaJako(i, (t.vapaaLeveys - static_cast<float>(D)) / static_cast<double>(yla.nRivi(i, 1) - 1));
        else
            yla.asetaNRivi(i, 1, 1);
        const int nRivilla = yla.nRivi(i, r);
        const int nEka = yla.nRivi(i, 1);
        for (int j = 1; j <= nRivilla && j <= Tankosijoittelu::kRivinTankoja; ++j) {
            double x = pyorista(t.x0 + mk * (t.cSivu1 + t.Dw + puoliD) + mk * (j - 1) * yla.jako(i));
            // The outer bars of the first row sit in the bends of the stirrup.
            if (!tPalkki && r == 1) {
                if (j == 1) x = pyorista(x + mk * k);
                if (j == nEka) x = pyorista(x - mk * k);
            }
            double y = tPalkki ? pyorista(t.y0 + mk * (t.cYla + 10 + puoliD + (r - 1) * p))
                               : pyorista(t.y0 + mk * (t.cYla + t.Dw + lisa + puoliD + (r - 1) * p));
            if (!tPalkki && r == 1) {
                if (j == 1) y = pyorista(y + mk * k);
                if (j == nEka) y = pyorista(y + mk * k);
            }
            // The last bar of a shorter upper row stands against the right leg.
            if (r > 1 && j == nRivilla && nRivilla <= nEka)
                x = pyorista(t.x0 + mk * t.B - mk * (t.cSivu2 + t.Dw) - mk * puoliD);
            if (r <= Tankosijoittelu::kKoordinaattirivit) {
                yla.asetaXTanko(i, r, j, x);
                yla.asetaYTanko(i, r, j, y);
            }
        }
    }
}

}  // namespace morvik

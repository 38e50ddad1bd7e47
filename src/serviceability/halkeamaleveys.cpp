// Crack width of the accepted service state (SFS-EN 1992-1-1 7.3.4) and the
// guideline spans of the span/depth rule (7.4.2).
#include <cmath>
#include <cstdint>

#include "serviceability/kayttotila.h"

namespace morvik {

using namespace platform;

namespace {

// The bar size of the tension bars, when it addresses a catalogue slot.
bool tankokoko(const Suunnittelutila& t, int& k) {
    const double ki = t.tankoIndeksi;
    if (!(ki >= 1 && ki <= Tankosijoittelu::kKokoja)) return false;
    k = static_cast<int>(ki);
    return true;
}

// The effective height: the least of 2.5 (h - d), (h - x)/3 with x in whole
// millimetres and h/2, a later candidate taking over only when strictly smaller.
double tehollinenKorkeus(double h, double dTanko, double x) {
    double hc = 2.5 * (h - dTanko);
    const double kolmannes = (h - Fix(x)) / 3;
    if (kolmannes < hc) hc = kolmannes;
    if (h / 2 < hc) hc = h / 2;
    return hc;
}

// rho_p,eff of the tension steel As and eps_sm - eps_cm for the stress sigma into the
// state; false when the ratio or a modulus is not positive.
bool venymaero(Suunnittelutila& t, double As, double sigma) {
    const float rho = yksittainen(As / t.AcEff);
    if (!(rho > 0) || !(t.Es > 0) || !(t.Ecm > 0)) return false;
    t.rhoPEff = rho;
    // Both moduli are whole numbers; their ratio is not.
    const double alfa = static_cast<double>(t.Es) / t.Ecm;
    t.epsSmCm = yksittainen((sigma - 0.4 * (static_cast<double>(t.fctm) / rho) * (1 + alfa * rho)) / t.Es);
    const double lattia = 0.6 * sigma / t.Es;
    if (t.epsSmCm < lattia) t.epsSmCm = yksittainen(lattia);
    return true;
}

// The crack spacing of the general formula: 3.4 times the cover of the main bars plus
// 0.17 D / rho_p,eff.
float halkeamavali(double peite, double D, float rho) { return yksittainen(3.4 * peite + 0.17 * D / rho); }

}  // namespace

bool halkeamaleveys(Ohjelma& o, const Kayttotilasaannot& s) {
    Suunnittelutila& t = o.tila;
    const Tankosijoittelu& ts = t.tankosijoittelu;
    int k = 0;
    if (!tankokoko(t, k)) return false;

    const double hc = tehollinenKorkeus(s.korkeus, t.dTanko, t.x);
    // The ledges add their width up to their own height.
    double AcEff = (s.leveys + s.leukaleveys) * hc;
    if (s.leukaleveys != 0 && hc > s.hLeuka) AcEff -= s.leukaleveys * (hc - s.hLeuka);
    if (!(hc > 0) || !(AcEff > 0)) return false;
    t.AcEff = AcEff;
    // The steel laid, a slab's last bar with the share of it its spacing names.
    if (!venymaero(t, t.AsvKt, t.sigmaSqp)) return false;

    // The bar spacing of the bottom row, kept for the stand-alone crack width.
    if (s.sTankoJaosta) {
        t.sTanko = nearestInt16(ts.jako(k));
    } else {
        const int n1 = ts.nRivi(k, 1);
        if (n1 > 2) t.sTanko = nearestInt16(ts.xTanko(k, 1, 2) - ts.xTanko(k, 1, 1));
        if (n1 == 2) t.sTanko = nearestInt16(t.B / 2);
        if (t.tankolukuV == 1) t.sTanko = nearestInt16(t.B);
    }

    // A slab has no stirrup between its cover and its bars.
    const double peite = s.hakaPeitteessa ? t.cAla + t.Dw : t.cAla;
    t.srMax = halkeamavali(peite, t.tankoD[static_cast<std::size_t>(k)], t.rhoPEff);
    t.wk = yksittainen(static_cast<double>(t.srMax) * t.epsSmCm);
    return true;
}

void Ec_halk(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    const Tankosijoittelu& ts = t.tankosijoittelu;
    int k = 0;
    if (!tankokoko(t, k)) return;

    const double hc = tehollinenKorkeus(t.H, t.dTanko, t.x);
    const double AcEff = t.B * hc;
    if (!(hc > 0) || !(AcEff > 0)) return;
    t.AcEff = AcEff;
    if (!venymaero(t, t.tankolukuV * t.tankoA[static_cast<std::size_t>(k)], t.sigmaSk)) return;

    if (ts.nRivi(k, 1) >= 2) t.sTanko = nearestInt16(ts.xTanko(k, 1, 2) - ts.xTanko(k, 1, 1));

    // Bars spaced wider than 5 (c + D/2) crack at 1.3 (h - x) apart.
    const double D = t.tankoD[static_cast<std::size_t>(k)];
    if (5 * (t.cAla + D / 2) < t.sTanko) t.srMax = yksittainen(1.3 * (t.H - t.xKt));
    else t.srMax = halkeamavali(t.cAla + t.Dw, D, t.rhoPEff);
    t.wk = yksittainen(static_cast<double>(t.srMax) * t.epsSmCm);
}

bool ohjeellisetJannemitat(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    // The steel stress under the service moment.
    const double sigma = t.sigmaSk;
    if (!(sigma > 0) || !(t.dTanko > 0) || !(t.fck >= 0)) return false;
    // A slab is taken by its calculation width; B itself stays.
    const double b = t.poikkileikkaus() == Tyyppi::Laatta ? t.bLaatta : t.B;

    const double juuri = std::sqrt(static_cast<double>(t.fck));
    const double rho0 = juuri * 0.001;
    const double rho = t.As0 / (b * t.dTanko);
    // Without a steel ratio the base ratio grows without bound: the caps govern.
    const bool katot = !(rho > 0);
    double ld = 0;
    if (!katot) {
        if (rho <= rho0) ld = 11 + 1.5 * juuri * rho0 / rho + 3.2 * juuri * std::pow(rho0 / rho - 1, 1.5);
        else ld = 11 + 1.5 * juuri * rho0 / rho;
    }
    const double f = 310 / sigma;

    struct Jarjestelma {
        double K, katto;
        double* L;
        double* korjattu;
    };
    const Jarjestelma jarjestelmat[] = {
        {1.0, 20, &t.Lmax1, &t.LmaxKorj1}, {1.3, 26, &t.Lmax2, &t.LmaxKorj2}, {1.5, 30, &t.Lmax3, &t.LmaxKorj3},
        {1.2, 24, &t.Lmax4, nullptr},      {0.4, 8, &t.Lmax5, &t.LmaxKorj5},
    };
    // Worked out first and written only when every span is a whole number the report
    // can show.
    double L[5] = {}, korjattu[5] = {};
    for (std::size_t i = 0; i < 5; ++i) {
        const Jarjestelma& j = jarjestelmat[i];
        // The cap before the stress factor.
        double l = katot ? j.katto : j.K * ld;
        if (l > j.katto) l = j.katto;
        l = l * f;
        L[i] = Int(l * t.dTanko / 100) * 100;
        // Members carrying brittle partitions: the ratio times 7/L beyond 7 m.
        korjattu[i] = L[i];
        if (L[i] > 7000) korjattu[i] = Int(std::sqrt(7000 * l * t.dTanko) / 100) * 100;
        if (!(std::abs(L[i]) <= INT32_MAX && std::abs(korjattu[i]) <= INT32_MAX)) return false;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        *jarjestelmat[i].L = L[i];
        if (jarjestelmat[i].korjattu) *jarjestelmat[i].korjattu = korjattu[i];
    }
    return true;
}

void Taipumatarkasteluja(Ohjelma& o) { ohjeellisetJannemitat(o); }

}  // namespace morvik

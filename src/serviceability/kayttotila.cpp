// The service-state search of the four section types: top strains from small to the
// crushing strain, at each the neutral axis stepped down from near the top face until
// the concrete block and the laid-out bars balance and carry the service moment. The
// accepted state gives the steel stresses, the crack width and the guideline spans,
// and, when the picture window asks for it, its diagram, the bars and the depths.
#include <algorithm>
#include <cmath>

#include "analysis/selitykset.h"
#include "diagrams/kaaviot.h"
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "drawing/tekstialat.h"
#include "materials/materiaalit.h"
#include "serviceability/kayttotila.h"

namespace morvik {

using namespace platform;

Kayttotilasaannot kayttotilanSaannot(const Suunnittelutila& t, Kayttotilatyyppi tyyppi) {
    Kayttotilasaannot s;
    // The beams work with the effective depth in whole millimetres; a depth that does
    // not fit leaves no step, and the search finds nothing.
    std::int16_t dI = 0;
    if (!storeInt16(dI, t.d)) dI = 0;
    s.xAlku = 0.01 * dI;
    s.dx = (0.05 * dI) / 100;
    s.kaistat.ylaLeveys = t.B;
    s.kaistat.alaLeveys = t.B;
    s.korkeus = t.H;
    s.leveys = t.B;
    s.kaavio = Puristuspinnan_piirto_suorakaide_kt;

    switch (tyyppi) {
    case Kayttotilatyyppi::Suorakaide:
        break;
    case Kayttotilatyyppi::TPalkki:
        // Fine strains; each starts where the steel at dI is at 0.0021. The flange
        // counts while a strip's lower edge is within it.
        s.epsAlku = 0.00001;
        s.epsAskel = 0.00001;
        s.terasraja = true;
        s.dRaja = dI;
        s.kaistat = {t.B + t.bf1 + t.bf2, t.B, t.hf, Kaistaleveys::Raja::AlareunaEnintaan};
        s.jatkoEnintaan = false;
        s.epsS1Skaalataan = false;
        s.kaavio = Puristuspinnan_piirto_laattapalkki_kt;
        break;
    case Kayttotilatyyppi::Leukapalkki:
        // The ledges count from the strip whose lower edge reaches their top, and join
        // the effective tension area up to their height.
        s.kaistat = {t.B, t.B + t.bLeuka1 + t.bLeuka2, t.H - t.hLeuka, Kaistaleveys::Raja::AlareunaAlle};
        s.jatkoEnintaan = false;
        s.epsS1Skaalataan = false;
        s.xKtKatkaistaan = false;
        s.leukaleveys = t.bLeuka1 + t.bLeuka2;
        s.hLeuka = t.hLeuka;
        s.kaavio = Puristuspinnan_piirto_leukapalkki_kt;
        s.kaavioKahdesti = true;
        break;
    case Kayttotilatyyppi::Laatta: {
        const double dS = yksittainen(t.dLaatta);
        s.epsAlku = 0.0001;
        s.epsAskel = 0.0001;
        s.xAlku = 0.05 * dS;
        s.dx = 0.0005 * dS;
        s.kaistat = {t.bLaatta, t.bLaatta, 0, Kaistaleveys::Raja::Ei};
        s.tasapainoBetonista = true;
        s.laatta = true;
        s.korkeus = t.hLaatta;
        s.leveys = t.bLaatta;
        s.sTankoJaosta = true;
        s.hakaPeitteessa = false;
        s.kaavio = Puristuspinnan_piirto_laatta_kt;
        break;
    }
    }
    return s;
}

bool kayttotilanHaku(Ohjelma& o, const Kayttotilasaannot& s) {
    Suunnittelutila& t = o.tila;
    // Without a service moment there is no state to find.
    if (!(t.Mk > 0)) return false;
    if (!s.terasraja && !(s.dx > 0 && std::isfinite(s.dx))) return false;
    if (s.terasraja && !(s.dRaja > 0)) return false;

    // The layout does not change during the search.
    const Vetotangot tangot = vetotangot(o);
    // The concrete force can only grow with the depth where no strip narrows as it
    // deepens (a strip moves from the upper width to the lower one); the T-beam's
    // strips leave the flange, and its force is bounded below by the web's alone.
    const bool kapeneva =
        s.kaistat.tapa != Kaistaleveys::Raja::Ei && s.kaistat.ylaLeveys > s.kaistat.alaLeveys;
    const double kapein = std::min(s.kaistat.ylaLeveys, s.kaistat.alaLeveys);
    const Kaistaleveys uuma{kapein, kapein, 0, Kaistaleveys::Raja::Ei};
    // Each bar's stress falls as the axis deepens only for a bar below the top face.
    const bool laskeva = std::all_of(tangot.tangot.begin(), tangot.tangot.end(),
                                     [](const Vetotangot::Tanko& b) { return b.y > 0; });
    // All bars at one depth: the resultant stays within a millimetre of it, and a run
    // of trials short of the balance can be passed over where even the widest block
    // at the run's last depth is well short of the steel force there. Each trial of
    // the run would have been rejected (the block only grows and the steel force only
    // falls along it) and would have gone on to the next depth; the last depth of the
    // run is then tried in full.
    const bool yksiSyvyys = laskeva && !tangot.tangot.empty() &&
                            std::all_of(tangot.tangot.begin(), tangot.tangot.end(), [&](const Vetotangot::Tanko& b) {
                                return b.y == tangot.tangot.front().y;
                            });
    const double hyppyraja = yksiSyvyys ? 0.5 * (tangot.tangot.front().y - 2) : 0;
    // An upper bound of the block over the depths from x0 to x: the strips at x, each
    // as wide as it is at x0 or deeper. Where strips narrow as they deepen, a strip
    // counts as wide at x when it was at x0 (the boundary scaled by x/x0, with a
    // margin that only widens more strips); otherwise the block at x is the largest.
    auto ylaraja = [&](double x0, double x) {
        Kaistaleveys k = s.kaistat;
        if (kapeneva) k.raja = s.kaistat.raja * (x / x0) * 1.000001;
        double F = 0, M = 0;
        puristuskaistat(k, 10, x, t.epsC, t.fcd, F, M);
        return F;
    };
    auto vajaa = [&](double x0, double x) {
        const float Fs = vetovoima(t, tangot, x);
        if (!(Fs > 0)) return false;
        return ylaraja(x0, x) < 0.98 * Fs;
    };
    // Runs of k trials, the last of which is then made in full: k doubling while they
    // pass; from the first run that does not, k halves at every run that does not pass
    // (and stays at every one that does), and the passing ends when not even a run of
    // two passes. Long runs leap over the depths far
    // short of the balance, the short ones close in on it: every run passed has been
    // checked alike, whatever its length.
    auto ohita = [&](double dx, int& k, bool& kasvaa) {
        double ennen = t.x, x = t.x;
        for (int i = 0; i < k; ++i) {
            ennen = x;
            x = x + dx;
        }
        if (x <= hyppyraja && vajaa(t.x + dx, x)) {
            t.x = ennen;
            if (kasvaa && k < 4096) k *= 2;
            return true;
        }
        // A run of one trial passes none over: the trial is made in full.
        kasvaa = false;
        k = k / 2 >= 2 ? k / 2 : 0;
        return k > 0;
    };

    auto ohi = [&](double Fc) {
        const double Fs = t.Fs;
        if (!(Fs > 0)) return true;
        if (!(Fc > Fs)) return false;
        return (Fc - Fs) / (s.tasapainoBetonista ? Fc : Fs) > 0.01;
    };

    // The depth a strain's trials start from, and their step.
    auto alku = [&](double eps, double& x0, double& dx) {
        x0 = s.xAlku;
        dx = s.dx;
        if (s.terasraja) {
            x0 = eps * s.dRaja / (eps + 0.0021);
            dx = x0 / 100;
        }
    };
    // A strain none of whose trials can carry Mk is passed over whole. The steel force
    // only falls as the axis deepens, so it is at most that of the strain's first trial;
    // the concrete force is at most that of the widest block down to the deepest trial
    // (half the deepest bar, and a step); an accepted trial's two forces are within about
    // 1 % of each other, and its lever arm is short of the deepest bar. What the trials
    // write the next strain's trials write again, the resultant's depth included, when
    // every bar lies below the next strain's first axis.
    double ySuurin = 0, yPienin = 0;
    for (std::size_t i = 0; i < tangot.tangot.size(); ++i) {
        const double y = tangot.tangot[i].y;
        ySuurin = i == 0 ? y : std::max(ySuurin, y);
        yPienin = i == 0 ? y : std::min(yPienin, y);
    }
    auto kantamaton = [&] {
        if (s.kaikkiKokeet || !laskeva || tangot.tangot.empty()) return false;
        double x0 = 0, dx = 0;
        alku(t.epsC, x0, dx);
        const double x1 = x0 + dx;
        if (!(x1 > x0)) return false;
        const float Fs = vetovoima(t, tangot, x1);
        if (!(Fs > 0)) return false;
        const double Fc = ylaraja(x1, 0.5 * ySuurin + 2 * dx);
        if (!(1.02 * std::min(static_cast<double>(Fs), Fc) * ySuurin / 1000000 * (1 + 1e-6) < t.Mk)) return false;
        const double seuraava = t.epsC + s.epsAskel;
        alku(seuraava, x0, dx);
        return x0 + dx > x0 && x0 + dx < yPienin;
    };

    t.epsC = s.epsAlku;
    for (;;) {
        t.epsC = t.epsC + s.epsAskel;
        // Only the last strain's trials are all made: a search that finds nothing
        // leaves its last trial in the state.
        const bool viimeinen = t.epsC >= 0.0035;
        double dx = s.dx;
        alku(t.epsC, t.x, dx);
        if (!viimeinen && kantamaton()) continue;

        int k = yksiSyvyys && !s.kaikkiKokeet ? 8 : 0;
        bool kasvaa = true;
        for (;;) {
            while (k > 0 && ohita(dx, k, kasvaa)) {
            }
            const double edellinen = t.x;
            t.x = t.x + dx;
            if (!(t.x > edellinen)) return false;

            double M = 0;
            puristuskaistat(s.kaistat, 10, t.x, t.epsC, t.fcd, t.Fc, M);
            t.ac = yksittainen(M / t.Fc);
            vetoKt(t, tangot, t.x);
            const float vipuvarsi = yksittainen(t.dTanko - static_cast<double>(t.ac));
            t.Mkt = (t.Fc + t.Fs) / 2 * vipuvarsi / 1000000;

            // A trial without a tensile steel force (or a concrete force, where that
            // is the measure) cannot be in equilibrium.
            const double mittari = s.tasapainoBetonista ? t.Fc : static_cast<double>(t.Fs);
            if (t.Fs > 0 && mittari > 0 && t.Mkt >= t.Mk && std::abs(t.Fs - t.Fc) / mittari <= 0.01) return true;

            const double raja = 0.5 * t.dTanko;
            if (s.jatkoEnintaan ? !(t.x <= raja) : !(t.x < raja)) break;

            // Past the equilibrium at this strain a deeper axis only adds concrete
            // force and takes steel force away, so no deeper trial can be accepted;
            // the next strain follows at once, as it would after the last depth.
            if (!s.kaikkiKokeet && !viimeinen && laskeva && ohi(t.Fc)) {
                if (!kapeneva) break;
                // A lower bound of the block at every depth left: the strips at x,
                // each only as wide as it is at the last depth (with one bar depth,
                // half of it and a step; otherwise the web alone).
                Kaistaleveys alaraja = uuma;
                if (yksiSyvyys) {
                    alaraja = s.kaistat;
                    alaraja.raja = s.kaistat.raja * (t.x / (0.5 * tangot.tangot.front().y + dx)) * 0.999999;
                }
                double Fu = 0, Mu = 0;
                puristuskaistat(alaraja, 10, t.x, t.epsC, t.fcd, Fu, Mu);
                if (ohi(Fu)) break;
            }
        }
        if (viimeinen) return false;
    }
}

namespace {

// The service view: the bars, the diagram, whose labels keep clear of the bars, and the
// depths beside them.
void kayttotilanKuva(Ohjelma& o, const Kayttotilasaannot& s) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& k = o.Kuva();
    tankojenpiirto(o, t.tankoIndeksi);
    s.kaavio(o, t.x);
    // The ledge beam draws its diagram a second time after the main window's empty
    // results procedure; both draw the same picture.
    if (s.kaavioKahdesti) {
        Taivutuspuristustuloksia(o);
        s.kaavio(o, t.x);
    }

    double X = k.ScaleLeft() + 0.8 * k.ScaleHeight();
    double Y = t.y0 + t.mk * t.H / 3;
    if (s.laatta) {
        // Right of the slab, past a third of the plotted top strain, and below it.
        X = t.x0 + t.mk * t.bLaatta + (k.ScaleWidth() / 0.035) * t.epsC / 3;
        Y = t.y0 + t.hLaatta + t.mk * t.hLaatta / 3;
    }
    if (!s.xKtKatkaistaan) t.xKt = Fix(t.xKt);
    t.zKt = yksittainen(Fix(t.dTanko2 - static_cast<double>(t.ac)));
    // The three lines together, below what they would cover.
    rivitVapaaseen(k, X, Y,
                   {{"x=" + signBlank(t.xKt) + t.rivinvaihto}, {"z=" + signBlank(t.zKt) + t.rivinvaihto},
                    {"d=" + signBlank(t.dTanko2) + t.rivinvaihto}});
}

// The service view without a state: the caption, the bars and, in place of the diagram
// and the depths, one line that says why there is none.
void tilatonKuva(Ohjelma& o, const char* syy) {
    kaavionOtsikko(o);
    tankojenpiirto(o, o.tila.tankoIndeksi);
    kuvainfoa(o.Kuva(), 0.05, 0.05, syy);
}

}  // namespace

bool kayttotila(Ohjelma& o, const Kayttotilasaannot& s) {
    Suunnittelutila& t = o.tila;
    // Nothing of an earlier section may stand as this run's result.
    t.kayttotilaLaskettu = false;
    t.kayttotilaEiLoytynyt = false;
    t.jannemitatLaskettu = false;
    t.wk = 0;
    t.sigmaSqp = 0;
    t.Lmax1 = t.Lmax2 = t.Lmax3 = t.Lmax4 = t.Lmax5 = 0;
    t.LmaxKorj1 = t.LmaxKorj2 = t.LmaxKorj3 = t.LmaxKorj4 = t.LmaxKorj5 = 0;
    // A slab's steel area is its bending's, set before.
    if (s.laatta) t.sigmaSk = 0;
    if (t.rasitusaste != 0) {
        if (t.piirraKayttotila) tilatonKuva(o, kYliraudoitettuKuvassa);
        return false;
    }
    // The trials move the depth of the bars; without a state none of theirs is the
    // section's, and the bending's depth stays for box 5, z/d and the report.
    const std::int16_t dTanko = t.dTanko, dTanko2 = t.dTanko2;
    auto eiTilaa = [&] {
        t.dTanko = dTanko;
        t.dTanko2 = dTanko2;
        t.kayttotilaEiLoytynyt = true;
        if (t.piirraKayttotila) tilatonKuva(o, kEiKayttotilaaKuvassa);
        return false;
    };
    if (!kayttotilanHaku(o, s)) return eiTilaa();

    // The slab's stress comes from the provided area; without one there is no state.
    const float zA = yksittainen(static_cast<double>(yksittainen(t.dTanko - static_cast<double>(t.ac))) * t.AsvKt);
    if (s.laatta && !(zA > 0)) return eiTilaa();

    t.sigmaS = kTeraksenKimmomoduuli * static_cast<double>(t.epsS1);
    t.xKt = s.xKtKatkaistaan ? Fix(t.x) : t.x;
    t.zKt = yksittainen(t.dTanko - static_cast<double>(t.ac));
    if (s.laatta) {
        t.sigmaSk = t.Mk * 1000000 / zA;
        t.epsS1 = yksittainen(t.sigmaSk / kTeraksenKimmomoduuli);
    } else {
        // Scaled linearly from the state's moment to the service moment.
        t.sigmaS = t.sigmaS * t.Mk / t.Mkt;
        if (s.epsS1Skaalataan) t.epsS1 = yksittainen(t.sigmaS / kTeraksenKimmomoduuli);
        t.sigmaSk = t.sigmaS;
    }
    t.sigmaSqp = t.sigmaSk * t.Mkp / t.Mk;

    // Spans too long to be numbers (a tiny service stress) are left out alone: the state
    // and its crack width stand.
    t.kayttotilaLaskettu = halkeamaleveys(o, s);
    t.jannemitatLaskettu = ohjeellisetJannemitat(o);

    if (t.piirraKayttotila) kayttotilanKuva(o, s);
    return t.kayttotilaLaskettu;
}

void Taivutuspuristus_suorakaide_kt(Ohjelma& o) {
    kayttotila(o, kayttotilanSaannot(o.tila, Kayttotilatyyppi::Suorakaide));
}

void Taivutuspuristus_T_palkki_kt(Ohjelma& o) { kayttotila(o, kayttotilanSaannot(o.tila, Kayttotilatyyppi::TPalkki)); }

void Taivutuspuristus_leukapalkki_kt(Ohjelma& o) {
    kayttotila(o, kayttotilanSaannot(o.tila, Kayttotilatyyppi::Leukapalkki));
}

void taivutuspuristus_laatta_kt(Ohjelma& o) { kayttotila(o, kayttotilanSaannot(o.tila, Kayttotilatyyppi::Laatta)); }

}  // namespace morvik

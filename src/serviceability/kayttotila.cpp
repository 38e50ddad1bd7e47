// The service-state search of the four section types: top strains from small to the
// crushing strain, at each the neutral axis stepped down from near the top face until
// the concrete block and the laid-out bars balance and carry the service moment. The
// accepted state gives the steel stresses, the crack width and the guideline spans,
// and, when the picture window asks for it, its diagram, the bars and the depths.
#include <algorithm>
#include <cmath>
#include <string>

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
    s.kantokyky = tyyppi == Kayttotilatyyppi::Laatta ? t.MRdL : t.MRd;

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

Kayttotilanpuute kayttotilanHaun(Ohjelma& o, const Kayttotilasaannot& s) {
    Suunnittelutila& t = o.tila;
    // Without a service moment there is no state to find.
    if (!(t.Mk > 0)) return Kayttotilanpuute::EiMomenttia;
    if (!s.terasraja && !(s.dx > 0 && std::isfinite(s.dx))) return Kayttotilanpuute::EiTerasta;
    if (s.terasraja && !(s.dRaja > 0)) return Kayttotilanpuute::EiTerasta;

    // The layout does not change during the search; without steel there is nothing to
    // carry Mk.
    const Vetotangot tangot = vetotangot(o);
    double ala = 0;
    for (const Vetotangot::Tanko& b : tangot.tangot) ala += b.Aeff;
    if (!(ala > 0)) return Kayttotilanpuute::EiTerasta;
    // The concrete force can only grow with the depth where no strip narrows as it
    // deepens (a strip moves from the upper width to the lower one); the T-beam's
    // strips leave the flange, and its force grows only between the depths where one does.
    const bool kapeneva =
        s.kaistat.tapa != Kaistaleveys::Raja::Ei && s.kaistat.ylaLeveys > s.kaistat.alaLeveys;
    // Each bar's stress falls as the axis deepens only for a bar below the top face.
    const bool laskeva = std::all_of(tangot.tangot.begin(), tangot.tangot.end(),
                                     [](const Vetotangot::Tanko& b) { return b.y > 0; });
    double ySuurin = 0, yPienin = 0;
    for (std::size_t i = 0; i < tangot.tangot.size(); ++i) {
        const double y = tangot.tangot[i].y;
        ySuurin = i == 0 ? y : std::max(ySuurin, y);
        yPienin = i == 0 ? y : std::min(yPienin, y);
    }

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

    // The deepest trial a strain makes: the deepest bar, and a step.
    auto syvinKoe = [&](double dx) { return ySuurin + 2 * dx; };
    // Whether no trial from x down to xLoppu at this strain can be in equilibrium. The steel
    // force only falls as the axis deepens, and the block grows with it wherever the strips
    // keep their widths; a strip changes its width only where its lower edge crosses the
    // boundary, at the depths 10 raja / i. Between two such depths a and b the block is at
    // least that of the strips at a, each as wide as it is at a or at b, whichever is the
    // narrower: the range holds no balance when in each piece that block is 2 % above the
    // steel force at a.
    auto eiValilla = [&](double x, double xLoppu) {
        if (!laskeva) return false;
        double rajat[12];
        int n = 0;
        rajat[n++] = x;
        if (s.kaistat.tapa != Kaistaleveys::Raja::Ei && s.kaistat.raja > 0)
            for (int i = 10; i >= 1; --i) {
                const double r = 10 * s.kaistat.raja / i;
                if (r > rajat[n - 1] && r < xLoppu) rajat[n++] = r;
            }
        for (int j = 0; j < n; ++j) {
            const double a = rajat[j], b = j + 1 < n ? rajat[j + 1] : xLoppu;
            const float Fs = vetovoima(t, tangot, a);
            // Without a tensile steel force here none deeper has one.
            if (!(Fs > 0)) return true;
            // Strips that narrow as they deepen: as wide as at b (the boundary scaled by
            // a / b, with a margin that only narrows more strips); strips that widen are at
            // their narrowest at a.
            Kaistaleveys kapein = s.kaistat;
            if (kapeneva) kapein.raja = s.kaistat.raja * (a / b) * 0.999999;
            double Fc = 0, M = 0;
            puristuskaistat(kapein, 10, a, t.epsC, t.fcd, Fc, M);
            if (!(Fc > 1.02 * static_cast<double>(Fs))) return false;
        }
        return true;
    };

    // Each top strain's trials run from near the top face down to about half the depth of
    // the steel's resultant, the window in which the states of ordinary sections lie. Where
    // the window ends short of the balance, the balance lies deeper, and the strain's trials
    // go on down to the deepest bar: a section of much steel has its neutral axis there.
    // Bars above the axis are then in compression; they count against the steel force, so
    // that the force and its resultant are those of the steel as a whole, and a trial whose
    // steel is in compression as a whole has no resultant and is not in equilibrium.
    //
    // A run of trials short of the balance can be passed over where even the widest block
    // at the run's last depth is well short of the steel force there. Each trial of the run
    // would have been rejected (the block only grows and the steel force only falls along
    // it) and would have gone on to the next depth, so long as the run stays short of the
    // depth at which the trials end or turn: in the window, half the shallowest bar's depth
    // less a millimetre (with every bar below the axis the resultant lies no higher than a
    // millimetre above that bar, so the window has not ended there); below the window the
    // deepest bar; above it, the window's first trial. The last depth of the run is then
    // tried in full.
    const double ikkunanHyppyraja = laskeva ? std::nextafter(0.5 * (yPienin - 2), HUGE_VAL) : -HUGE_VAL;
    auto hyppaa = [&](double raja) { return !s.kaikkiKokeet && laskeva && raja > -HUGE_VAL; };
    // Runs of k trials, the last of which is then made in full: k doubling while they
    // pass; from the first run that does not, k halves at every run that does not pass
    // (and stays at every one that does), and the passing ends when not even a run of
    // two passes. Long runs leap over the depths far short of the balance, the short
    // ones close in on it: every run passed has been checked alike, whatever its length.
    auto ohita = [&](double raja, double dx, int& k, bool& kasvaa) {
        // The depths of the run one addition at a time, as the trials step (to the bit), four
        // to a turn of the loop: runs reach thousands of trials.
        double ennen = t.x, x = t.x;
        if (k > 0) {
            int i = 1;
            for (; i + 4 <= k; i += 4) {
                x = x + dx;
                x = x + dx;
                x = x + dx;
                x = x + dx;
            }
            for (; i < k; ++i) x = x + dx;
            ennen = x;
            x = x + dx;
        }
        if (x < raja && vajaa(t.x + dx, x)) {
            t.x = ennen;
            if (kasvaa && k < 4096) k *= 2;
            return true;
        }
        // A run of one trial passes none over: the trial is made in full.
        kasvaa = false;
        k = k / 2 >= 2 ? k / 2 : 0;
        return k > 0;
    };
    // At a strain's first depth x1: the steel force and the block of the strips at their
    // widest (no block at x1 or above is larger), each worked out once for the strain.
    struct Ensin {
        double x1 = 0;
        bool onFs = false, onFy = false;
        float Fs = 0;
        double Fy = 0;
    };
    auto ensinFs = [&](Ensin& e) {
        if (!e.onFs) e.Fs = vetovoima(t, tangot, e.x1);
        e.onFs = true;
        return e.Fs;
    };
    auto ensinFy = [&](Ensin& e) {
        if (!e.onFy) {
            Kaistaleveys leveimmat = s.kaistat;
            if (kapeneva) leveimmat = {s.kaistat.ylaLeveys, s.kaistat.ylaLeveys, 0, Kaistaleveys::Raja::Ei};
            double M = 0;
            puristuskaistat(leveimmat, 10, e.x1, t.epsC, t.fcd, e.Fy, M);
        }
        e.onFy = true;
        return e.Fy;
    };
    // A strain none of whose trials can carry Mk is passed over whole. An accepted trial's
    // two forces are within about 1 % of each other, and where every bar lies below the
    // axis its lever arm is short of the deepest bar. The trials of the window, from its
    // first depth x1 to half the deepest bar and a step, have at most the steel force at
    // x1 and at most the widest block down to that depth; the trials above the window, from
    // near the top face to x1, at most the block at x1 of the strips at their widest; and no
    // trial below the window may balance. What the trials write the next strain's trials
    // write again, the resultant's depth included, when every bar lies below the next
    // strain's first axis.
    auto kantamaton = [&](Ensin& ensin) {
        if (s.kaikkiKokeet || !laskeva) return false;
        double x0 = 0, dx = 0;
        alku(t.epsC, x0, dx);
        const double x1 = ensin.x1;
        if (!(x1 > x0)) return false;
        const double xw = 0.5 * ySuurin + 2 * dx;
        if (!(xw < yPienin)) return false;
        const float Fs = ensinFs(ensin);
        if (!(Fs > 0)) return false;
        const double Fy = ensinFy(ensin);
        const double F = std::max(std::min(static_cast<double>(Fs), ylaraja(x1, xw)), Fy);
        if (!(1.02 * F * ySuurin / 1000000 * (1 + 1e-6) < t.Mk)) return false;
        if (!eiValilla(xw, syvinKoe(dx))) return false;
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
        double x0 = 0, dx = 0;
        alku(t.epsC, x0, dx);
        Ensin ensin;
        ensin.x1 = x0 + dx;
        if (!viimeinen && kantamaton(ensin)) continue;

        // One trial at t.x: the block, the bars, the moment; true when it is the state.
        auto koe = [&]() __attribute__((always_inline)) {
            double M = 0;
            puristuskaistat(s.kaistat, 10, t.x, t.epsC, t.fcd, t.Fc, M);
            t.ac = yksittainen(M / t.Fc);
            vetoKt(t, tangot, t.x);
            const float vipuvarsi = yksittainen(t.dTanko - static_cast<double>(t.ac));
            t.Mkt = (t.Fc + t.Fs) / 2 * vipuvarsi / 1000000;
            // A trial without a tensile steel force (or a concrete force, where that
            // is the measure) cannot be in equilibrium.
            const double mittari = s.tasapainoBetonista ? t.Fc : static_cast<double>(t.Fs);
            return t.Fs > 0 && mittari > 0 && t.Mkt >= t.Mk && std::abs(t.Fs - t.Fc) / mittari <= 0.01;
        };
        // The depths above the window's first one, from near the top face, at the same steps,
        // before the window: much steel near its yield strain balances a block shallower than
        // that depth (a T-beam's window starts where the steel is strained to 0.0021), and a
        // T-beam's block is no smaller up there where more of its strips lie within the flange
        // (a strip counts with the web alone once its lower edge is below the flange), so that
        // a balance above may stand over a first depth short of it.
        auto ylempana = [&](double xEnsin) {
            const double raja = xEnsin - 0.5 * dx;
            if (!s.kaikkiKokeet && laskeva) {
                // Short of the balance all the way: no block above xEnsin is larger than the
                // one at xEnsin of the strips at their widest, and the steel force there is
                // the smallest.
                const float Fs = ensinFs(ensin);
                if (!(Fs > 0)) return false;
                if (ensinFy(ensin) < 0.98 * static_cast<double>(Fs)) return false;
            }
            t.x = 0;
            int k = hyppaa(raja) ? 8 : 0;
            bool kasvaa = true;
            for (;;) {
                while (k > 0 && ohita(raja, dx, k, kasvaa)) {
                }
                const double edellinen = t.x;
                t.x = t.x + dx;
                if (!(t.x < raja) || !(t.x > edellinen)) return false;
                if (koe()) return true;
                // Past the balance a deeper trial only adds concrete force (a block that
                // does not narrow, or where none up to the first depth balances) and takes
                // steel force away.
                if (!s.kaikkiKokeet && laskeva && ohi(t.Fc) && (!kapeneva || eiValilla(t.x, xEnsin))) return false;
            }
        };
        if (ylempana(ensin.x1)) return Kayttotilanpuute::Ei;

        // The window's trials, and below it where it ends short of the balance.
        t.x = x0;
        bool syva = false;
        int k = hyppaa(ikkunanHyppyraja) ? 8 : 0;
        bool kasvaa = true;
        for (;;) {
            while (k > 0 && ohita(syva ? ySuurin : ikkunanHyppyraja, dx, k, kasvaa)) {
            }
            const double edellinen = t.x;
            t.x = t.x + dx;
            if (!(t.x > edellinen)) return Kayttotilanpuute::EiTerasta;
            if (koe()) return Kayttotilanpuute::Ei;

            if (syva) {
                if (!(t.x < ySuurin)) break;
            } else {
                const double raja = 0.5 * t.dTanko;
                if (s.jatkoEnintaan ? !(t.x <= raja) : !(t.x < raja)) {
                    // The end of the window; the strain's trials go on only where a deeper
                    // one may balance.
                    if (!(t.x < ySuurin) || eiValilla(t.x, syvinKoe(dx))) break;
                    syva = true;
                    k = hyppaa(ySuurin) ? 8 : 0;
                    kasvaa = true;
                }
            }

            // Past the equilibrium at this strain a deeper axis only adds concrete
            // force and takes steel force away, so no deeper trial can be accepted;
            // the next strain follows at once, as it would after the last depth.
            if (!s.kaikkiKokeet && !viimeinen && laskeva && ohi(t.Fc) && (!kapeneva || eiValilla(t.x, syvinKoe(dx))))
                break;
        }
        // Every strain up to the crushing strain was tried, to the deepest bar where its
        // balance lay below the window.
        if (viimeinen) return Kayttotilanpuute::EiKanna;
    }
}

bool kayttotilanHaku(Ohjelma& o, const Kayttotilasaannot& s) { return kayttotilanHaun(o, s) == Kayttotilanpuute::Ei; }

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
void tilatonKuva(Ohjelma& o, const std::string& syy) {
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
    t.kayttotilanPuute.clear();
    t.jannemitatLaskettu = false;
    t.wk = 0;
    t.sigmaSqp = 0;
    t.Lmax1 = t.Lmax2 = t.Lmax3 = t.Lmax4 = t.Lmax5 = 0;
    t.LmaxKorj1 = t.LmaxKorj2 = t.LmaxKorj3 = t.LmaxKorj4 = t.LmaxKorj5 = 0;
    // A slab's steel area is its bending's, set before.
    if (s.laatta) t.sigmaSk = 0;
    if (t.rasitusaste != 0) {
        if (t.piirraKayttotila) tilatonKuva(o, std::string(kKayttotilanJannityksia) + kYliraudoitettu);
        return false;
    }
    // The trials move the depth of the bars; without a state none of theirs is the
    // section's, and the bending's depth stays for box 5, z/d and the report.
    const std::int16_t dTanko = t.dTanko, dTanko2 = t.dTanko2;
    auto eiTilaa = [&](Kayttotilanpuute syy) {
        t.dTanko = dTanko;
        t.dTanko2 = dTanko2;
        t.kayttotilaEiLoytynyt = true;
        t.kayttotilanPuute = kayttotilanPuute(syy);
        if (t.piirraKayttotila) tilatonKuva(o, kKayttotilanJannityksia + t.kayttotilanPuute);
        return false;
    };
    // No service state carries a moment the section does not carry. The bars are read
    // first all the same: that puts the bottom row's corners back where they lie, and the
    // view draws them there as it does after a search.
    if (s.kantokyky > 0 && !(t.Mk < s.kantokyky)) {
        vetotangot(o);
        return eiTilaa(Kayttotilanpuute::EiKanna);
    }
    const Kayttotilanpuute syy = kayttotilanHaun(o, s);
    if (syy != Kayttotilanpuute::Ei) return eiTilaa(syy);
    // Carried only with the concrete crushed and the steel yielded: the ultimate state.
    if (t.epsC >= 0.0035 && kTeraksenKimmomoduuli * static_cast<double>(t.epsS1) > t.fyd)
        return eiTilaa(Kayttotilanpuute::EiKanna);

    // The slab's stress comes from the provided area; without one there is no state.
    const float zA = yksittainen(static_cast<double>(yksittainen(t.dTanko - static_cast<double>(t.ac))) * t.AsvKt);
    if (s.laatta && !(zA > 0)) return eiTilaa(Kayttotilanpuute::EiTerasta);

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
